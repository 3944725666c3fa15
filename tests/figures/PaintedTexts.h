// What the screen shows of a drawn text: the ink it leaves when the Qt backend paints it alone,
// in the font and from the reference point of its drawing call (AfxQtTextInk). The placer's box of a text is
// its advance and cell height as measured; what a reader sees is the ink, and between two texts
// end to end the white between their inks, measured against the white a text leaves between
// its own words.
#pragma once

#include <map>
#include <string>

#include "framework/headless/HeadlessBackend.h"

namespace figure_testing {

struct PaintedText {
    CRect ink;                // where the text leaves ink (empty: none)
    CSize advance;            // its size unturned as the backend measures it (the placer's box)
    int innerWhite = 0;       // the widest white between its own inks along its reading
};

class CPaintedTexts {
public:
    // The text of a drawing call as painted alone. Needs the Qt backend (FigureQtTest).
    PaintedText Of(const RecordedDrawCall& text);

private:
    // Painted from the origin: the ink and white do not change with where it stands (whole units).
    std::map<std::string, PaintedText> m_painted;
};

}  // namespace figure_testing
