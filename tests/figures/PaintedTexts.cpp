/*
 * Works out each drawing call's text as the Qt backend paints it alone, caching the result by
 * font, alignment and text so each distinct text is painted once. Of paints the text at the
 * origin, turns the backend's inclusive ink box into a CRect one past its last inked unit, records
 * the longest run of unset entries in the ink's inked sequence as innerWhite, measures the
 * unturned advance, then shifts a copy of the cached ink to the call's first point.
 */
#include "tests/figures/PaintedTexts.h"

#include <algorithm>

#include "framework/qt/QtSurface.h"

namespace figure_testing {

PaintedText CPaintedTexts::Of(const RecordedDrawCall& call)
{
    // The key is the font's and alignment's raw bytes followed by the text's characters, so texts
    // that differ in any of them get entries of their own.
    std::string key(reinterpret_cast<const char*>(&call.font), sizeof call.font);
    key.append(reinterpret_cast<const char*>(&call.textAlign), sizeof call.textAlign);
    key.append(static_cast<const char*>(call.text), size_t(call.text.GetLength()));
    auto found = m_painted.find(key);
    if (found == m_painted.end()) {
        PaintedText painted;
        AfxDrawCall alone = call;
        alone.points = {CPoint(0, 0)};
        const AfxQtInk ink = AfxQtTextInk(alone);
        LOGFONT unturned = call.font;
        // Escapement and orientation are zeroed, so an upright text's advance is its unturned
        // width and height.
        unturned.lfEscapement = unturned.lfOrientation = 0;
        painted.advance = CQtSurface(QSize(1, 1)).TextExtent(unturned, call.text, call.text.GetLength());
        if (!ink.box.isEmpty()) {
            painted.ink = CRect(ink.box.left(), ink.box.top(), ink.box.right() + 1, ink.box.bottom() + 1);
            int white = 0;
            for (bool inked : ink.inked) {
                // The run resets at each inked entry: inked, unset, unset, inked counts 0, 1, 2,
                // 0, giving innerWhite 2.
                white = inked ? 0 : white + 1;
                painted.innerWhite = std::max(painted.innerWhite, white);
            }
        }
        found = m_painted.emplace(key, painted).first;
    }
    PaintedText painted = found->second;
    if (!painted.ink.IsRectEmpty() && !call.points.empty()) painted.ink.OffsetRect(call.points[0].x, call.points[0].y);
    return painted;
}

}  // namespace figure_testing
