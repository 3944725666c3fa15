// A judge of the figure pane as the screen paints it that shares nothing with the label placer:
// it reads the shaft's faces from the lines drawn, each text as the ink the Qt backend leaves,
// and holds them to what a reader needs with constants of its own (below), so that a fault of
// the placer's rules, or of how the placer measures a text, fails it.
//
//   - No face of the shaft runs across a text's ink: a wall, the shaft's top, its bottom line (read on
//     across the pane through the extension lines at its level), the ground line (across the
//     pane), the centre line from the higher of the ground and the shaft's top down (in the plan
//     a dimension symmetric about it is centred on it and the line breaks there). A face on a
//     row or column the text inks runs across it; one beside its ink bounds it (the ground line
//     above a short span's label that reaches its end).
//   - No text's ink reaches the pane's edge or beyond.
//   - No leader of a label meets more than kMostUprightFacesALeaderMeets of the walls and the
//     centre line: a label may stand inside the shaft over the wall on its own side, never on
//     a leader across the shaft (over the centre line or both walls), nor on one that meets the
//     ground line or the shaft's top, even at its end: it stands beyond that face, away from the
//     span it measures. Below the bottom line nothing of the figure stands: a label there on a
//     leader stands alone, its span's.
//   - Two texts reading the same way on one line keep between their inks more white than either
//     leaves between its own words, and at least kEndToEndInkHeights of the taller ink's height;
//     texts side by side keep kSideBySideWhite units of white between their inks.
//
// The faces are found as the figure draws them: the ground line is the horizontal line from the
// pane's left or right edge; the side view's outline is the lowest rectangle drawn as four lines
// in turn; the centre line is the run of vertical dashes on one x drawn last.
#pragma once

#include <string>
#include <vector>

#include "framework/headless/HeadlessBackend.h"
#include "tests/figures/PaintedTexts.h"

namespace figure_testing {

class CPaintedPaneJudge {
public:
    // White between two texts end to end, as a share of the taller ink's height: a character
    // of the figures' digits is about half as wide as it is high.
    static constexpr double kEndToEndInkHeights = 0.5;
    // White a text keeps between its ink and another's beside it.
    static constexpr int kSideBySideWhite = 2;
    // Upright faces a leader may meet: the wall on its label's own side.
    static constexpr int kMostUprightFacesALeaderMeets = 1;

    // Whether the shaft's faces and the leaders across them are judged (the first two rules).
    enum class Faces { Judged, NotJudged };

    explicit CPaintedPaneJudge(CPaintedTexts& painted, Faces faces = Faces::Judged) : m_painted(painted), m_faces(faces)
    {
    }

    // One line per fault of the drawing in the pane.
    std::vector<std::string> Faults(const std::vector<RecordedDrawCall>& calls, const CRect& pane);

    struct Face {
        CPoint from, to;
        const char* name;
        bool openBeyond = false;  // nothing of the figure lies beyond it (the shaft's bottom line)
    };
    // The faces of the shaft as drawn.
    static std::vector<Face> FacesOf(const std::vector<RecordedDrawCall>& calls, const CRect& pane);

private:
    CPaintedTexts& m_painted;
    Faces m_faces;
};

}  // namespace figure_testing
