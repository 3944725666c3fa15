#include "tests/figures/PaintedTexts.h"

#include <QImage>
#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/qt/QtSurface.h"

namespace figure_testing {

PaintedText CPaintedTexts::Of(const RecordedDrawCall& call)
{
    std::string key(reinterpret_cast<const char*>(&call.font), sizeof call.font);
    key.append(reinterpret_cast<const char*>(&call.textAlign), sizeof call.textAlign);
    key.append(static_cast<const char*>(call.text), call.text.GetLength());
    const CPoint at = call.points.empty() ? CPoint() : call.points[0];
    auto found = m_painted.find(key);
    if (found == m_painted.end()) {
        PaintedText painted;
        // Room for the text each way from its reference point, whichever way it is turned and aligned.
        QImage image(1, 1, QImage::Format_RGB32);
        LOGFONT unturned = call.font;
        unturned.lfEscapement = unturned.lfOrientation = 0;
        {
            CQtSurface measure(&image);
            painted.advance = measure.TextExtent(unturned, static_cast<const char*>(call.text), call.text.GetLength());
        }
        const int reach = std::max(painted.advance.cx, painted.advance.cy) + 8;
        image = QImage(2 * reach, 2 * reach, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            CQtSurface surface(&image);
            AfxDrawCall alone = call;
            alone.points = {CPoint(reach, reach)};
            alone.clip.SetRectEmpty();
            alone.flags &= ~UINT(ETO_CLIPPED | ETO_OPAQUE);
            alone.bkMode = TRANSPARENT;
            surface.Draw(alone);
        }
        // Ink: every pixel the text changed, however faint.
        const bool upright = call.font.lfEscapement == 900;
        std::vector<bool> along(upright ? image.height() : image.width(), false);
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if ((row[x] & 0xFFFFFF) == 0xFFFFFF) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                along[upright ? y : x] = true;
            }
        }
        if (right >= 0) {
            painted.ink = CRect(left - reach, top - reach, right + 1 - reach, bottom + 1 - reach);
            const int from = upright ? top : left, to = upright ? bottom : right;
            for (int i = from, white = 0; i <= to; ++i) {
                white = along[i] ? 0 : white + 1;
                painted.innerWhite = std::max(painted.innerWhite, white);
            }
        }
        found = m_painted.emplace(key, painted).first;
    }
    PaintedText painted = found->second;
    if (!painted.ink.IsRectEmpty()) painted.ink.OffsetRect(at.x, at.y);
    return painted;
}

}  // namespace figure_testing
