// A device context's surface over QPainter: every drawing call of a CDC is painted on a Qt
// paint device (a window's backing image, an image for tests, or a printer), with the pen,
// brush, font, colours, modes and clip the call carries.
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/ui/Gdi.h"

class CQtDeviceFont;
class QPrinter;

// The ink a text call leaves when painted alone on white: its box from the call's reference
// point, and along its reading (rightwards, or upwards in a font turned by 90 degrees) which
// units from the box's start hold ink. A reader sees this, not the advance a text is measured by.
struct AfxQtInk {
    QRect box;  // empty: no ink
    std::vector<bool> inked;
};
AfxQtInk AfxQtTextInk(const AfxDrawCall& text);

class CQtSurface : public CDrawSurface {
public:
    // Paints on device (not owned). done runs when the surface goes (a window shows what was
    // drawn then) with the area drawn on: the limit, or an empty rectangle for anywhere.
    explicit CQtSurface(QPaintDevice* device, std::function<void(const QRect& drawn)> done = {});
    // Paints on an image of its own: text is measured, the drawing is not kept (memory DCs,
    // windows without a canvas).
    explicit CQtSurface(const QSize& scratch);
    // Prints: pages follow EndPage; the job ends with the surface.
    explicit CQtSurface(std::unique_ptr<QPrinter> printer);
    ~CQtSurface() override;

    void Draw(const AfxDrawCall& call) override;
    CSize TextExtent(const LOGFONT& font, const char* text, int length) override;
    void Metrics(const LOGFONT& font, TEXTMETRIC& tm) override;
    ABC CharWidths(const LOGFONT& font, const char* character, int length) override;
    int DeviceCaps(int index) override;
    void EndPage() override;
    void LimitTo(const CRect& area) override;

    // FALSE when the device could not be opened (a printer that refused the job).
    BOOL IsOpen() const { return m_painter.isActive(); }

private:
    // The painter keeps its pen, brush, background and clip from call to call: each is set only
    // when a call needs another one (saving and restoring the painter around every call cost
    // as much as the drawing).
    void UsePen(const AfxPen& pen);
    void UseTextPen(COLORREF color);
    void UseBrush(const AfxBrush& brush);
    // Without a background (TRANSPARENT) the painter fills rectangles and draws glyphs itself;
    // with one it goes through an emulation that draws it, several times slower.
    void UseBackground(int mode, COLORREF color);
    // The call's clip within the paint's limit, and within also when given.
    void UseClip(const AfxDrawCall& call, const QRect* within = nullptr);
    // Forgets what the painter holds, after a restore or a change made behind the cache's back.
    void Forget();
    void DrawText(const AfxDrawCall& call);
    // TRUE when the call's text may be drawn from glyphs shaped once (see the definition).
    BOOL CanDrawGlyphs(const AfxDrawCall& call, CQtDeviceFont& font);
    void DrawEdge(const AfxDrawCall& call);
    void DrawBitmap(const AfxDrawCall& call);
    void ScrollArea(const AfxDrawCall& call);

    std::unique_ptr<QImage> m_scratch;
    std::unique_ptr<QPrinter> m_printer;
    QPaintDevice* m_device = nullptr;
    QPainter m_painter;
    std::function<void(const QRect&)> m_done;
    QRect m_limit;  // empty: no limit
    BOOL m_pageEnded = FALSE;
    struct Background {
        int mode;
        COLORREF color;
    };
    struct Clip {
        BOOL on;
        QRect rect;
    };
    std::optional<AfxPen> m_pen;
    std::optional<COLORREF> m_textPen;  // the pen is a text colour (then m_pen is empty)
    std::optional<AfxBrush> m_brush;
    std::optional<Background> m_background;
    std::optional<Clip> m_clip;
};
