// CFigureCanvas: the drawing surface of the report figures. Each figure generator creates one
// canvas, draws in integer canvas units (y grows upward) and saves the figure as a DXF file.
// Every primitive goes at once to the drawing component; the canvas adds text placement by
// anchor codes with a width estimate for Japanese text, arrowheads, triangles, H-section
// outlines, fractions, load arrows and the number formats of figure labels.
//
// A figure the component cannot complete is ended with one message and left out: the calls
// after the failure draw nothing and SaveAs writes no file.
#pragma once

#include <memory>
#include <vector>

#include "figuredrawing/FigureDrawing.h"
#include "framework/core/String.h"

struct FigurePoint {
    int x = 0;
    int y = 0;
    bool operator==(const FigurePoint& p) const { return x == p.x && y == p.y; }
    bool operator!=(const FigurePoint& p) const { return !(*this == p); }
};

// Creates the drawing component; tests put a component of their own in its place.
typedef HRESULT (*FigureDrawingFactory)(IFigureDrawing** drawing);

class CFigureCanvas {
public:
    // Anchor codes of texts: horizontal part (bits 0-3) and vertical part (bits 4-7).
    enum Anchor {
        anchorCentre = 0x00, anchorLeftOf = 0x01, anchorRightOf = 0x02, anchorFarLeftOf = 0x04, anchorFarRightOf = 0x08,
        anchorAbove = 0x10, anchorBelow = 0x20,
    };
    // Text positions along a segment (bits 8-11).
    enum { atMiddle = 0x000, atStart = 0x100, atEnd = 0x200 };
    // The parts of a code: its horizontal and vertical anchor, both, and its position.
    enum { horizontalMask = 0x0F, verticalMask = 0xF0, anchorMask = 0xFF, positionMask = 0xF00 };

    CFigureCanvas();
    virtual ~CFigureCanvas();
    CFigureCanvas(const CFigureCanvas&) = delete;
    CFigureCanvas& operator=(const CFigureCanvas&) = delete;

    // Creates the component; on failure shows "REGDB_E_CLASSNOTREG", "CLASS_E_NOAGGREGATION"
    // or "error" and the figure is left out.
    void Create();
    void SetDrawingArea(int left, int top, int right, int bottom);
    // Saves the figure at path and lets go of the component. FALSE, after a message, when the
    // figure could not be completed; no file is left at path then.
    BOOL SaveAs(LPCTSTR path);
    // TRUE once a call of the component has failed or was made without one.
    BOOL IsFailed() const { return m_bFailed; }

    static FigureDrawingFactory SetDrawingFactory(FigureDrawingFactory factory);  // nullptr: the real one

    // Primitives
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawBox(int x1, int y1, int x2, int y2);
    void DrawPolyline(const FigurePoint* points, int count, int mode);
    void DrawCircle(int x, int y, int r);
    void DrawArc(int x, int y, int r, int startAngle, int endAngle);
    // Ground mark at (x, y); a width or height of 0 leaves the size to the component.
    void DrawGroundMark(int x, int y, int width, int height);
    void DrawGroundMarkAlt(int x, int y, int width, int height);
    // Set a byte property of the component and return the old value.
    BYTE SetColorIndex(BYTE index);
    BYTE SetFlag(BYTE flag);

    // Texts placed by anchor code; the result is where a following text can start.
    FigurePoint DrawText(int x, int y, LPCTSTR text, int anchor, BOOL vertical);
    FigurePoint DrawSmallText(int x, int y, LPCTSTR text, int anchor, BOOL vertical);
    // A box in canvas units (y up) that a text takes.
    struct Box {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
    };
    // Where a text drawn by DrawText (small: DrawSmallText) with these arguments stands as the
    // viewer sets it: half its height wide per byte, its height above the baseline.
    Box TextBox(int x, int y, LPCTSTR text, int anchor, BOOL vertical, BOOL small) const;
    // TRUE when box meets no text or box drawn so far and no line, arc or circle drawn so far
    // passes through it, so that a label can be put where nothing stands.
    BOOL IsClear(const Box& box) const;
    // A line or a box (a text, a face, hatching) the figure draws only after some of its labels:
    // IsClear keeps those labels off it already, while the drawing keeps its order.
    void KeepClearOf(int x1, int y1, int x2, int y2) { m_lines.push_back(Segment{x1, y1, x2, y2}); }
    void KeepClearOf(const Box& box) { m_boxes.push_back(box); }
    // A place for a small label: a point and an anchor code.
    struct LabelPlace {
        int x, y, code;
    };
    // The place from which a text drawn with this code has the middle of what it prints, as the
    // viewer sets it (TextBox, without its blanks), at (x, y) along its reading direction. A
    // centred code goes by the width estimate, a character as wide as the text is high, and
    // leaves a text of half-width digits ending near its point instead of centred on it.
    LabelPlace CentredAsPrinted(int x, int y, LPCTSTR text, int code, BOOL vertical, BOOL small) const;
    // How far a label with no free place steps aside on its leader, and how often at most.
    static constexpr int kLabelStep = 20;
    static constexpr int kMaxLabelSteps = 12;
    // Draws a small label at the first of places where it stands clear of what is drawn and keeps
    // a character's width from any text it would stand end to end with (two such texts read as
    // one, "0.5000.500"); where none is, it moves along `away` (+1 right, -1 left) from `aside`
    // in steps and a horizontal leader joins it to that point (an upright text keeps the anchor
    // of `aside`); where no step level with `aside` is clear, or its leader would run through a
    // text, it stands a line or more below or above on a slanting leader, inside the drawing
    // area. Returns its box; *movedAside, when given, tells whether it took a leader.
    Box DrawClearSmallText(LPCTSTR text, const std::vector<LabelPlace>& places, LabelPlace aside, int away,
                           BOOL vertical, BOOL* movedAside = nullptr);
    // The same for a label of full size (small FALSE) or small size.
    Box DrawClearText(LPCTSTR text, const std::vector<LabelPlace>& places, LabelPlace aside, int away,
                      BOOL vertical, BOOL small, BOOL* movedAside = nullptr);

    // Width of a text in character cells: every double-byte character, ASCII character and
    // half-width katakana counts one cell (ﾗ ﾘ ﾙ ﾚ ﾛ and control bytes half a cell), rounded down.
    static int TextWidth(LPCTSTR text);

    // Composite symbols
    // Direction 0 points down, 1 up, 2 left, 3 right; the tip is at (x, y).
    void DrawArrowHead(int x, int y, int direction);
    void DrawArrow(int x1, int y1, int x2, int y2);
    void DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3);
    // Closed H-section outline (types 1-4); returns the centre of the far flange.
    FigurePoint DrawHSection(FigurePoint position, int type, int flangeWidth, int depth, int thickness);
    FigurePoint DrawFraction(int x, int y, LPCTSTR numerator, LPCTSTR denominator, LPCTSTR suffix);
    FigurePoint DrawTextOnSegment(int x1, int y1, int x2, int y2, LPCTSTR text, int code, int verticalOverride);
    void DrawLoadArrows(FigurePoint baseStart, FigurePoint loadStart, FigurePoint baseEnd, FigurePoint loadEnd,
                        int direction, BOOL withBase, int spacing);
    void DrawLoadLines(FigurePoint baseStart, FigurePoint loadStart, FigurePoint baseEnd, FigurePoint loadEnd,
                       int direction, BOOL withBase, int spacing);

    // Number formats of figure labels: every double is moved 1e-10 away from zero first. Each
    // result is a text of its own.
    static double Nudge(double v);
    static CString FormatNumber(LPCTSTR format, double v);
    static CString FormatNumber2(LPCTSTR format, double a, double b);
    static CString FormatNumber3(LPCTSTR format, double a, double b, double c);
    static CString FormatNumber4(LPCTSTR format, double a, double b, double c, double d);
    static CString FormatFixed0(double v);
    static CString FormatFixed1(double v);
    static CString FormatFixed2(double v);
    static CString FormatFixed3(double v);
    static CString FormatIntBuffer(int n);
    static CString FormatInt(LPCTSTR format, int n);
    static CString FormatInt2(LPCTSTR format, int a, int b);
    static CString FormatInt3(LPCTSTR format, int a, int b, int c);
    static CString FormatIntRing(LPCTSTR format, int n);

private:
    // Runs one call of the component; a failure (or no component) fails the figure.
    template <typename Call>
    void Use(Call call);
    FigurePoint PlaceText(int x, int y, LPCTSTR text, int anchor, BOOL vertical, double sizeFactor, int* width) const;
    FigurePoint WriteText(int x, int y, LPCTSTR text, int anchor, BOOL vertical, double sizeFactor);
    void LoadArrows(FigurePoint baseStart, FigurePoint loadStart, FigurePoint baseEnd, FigurePoint loadEnd,
                    int direction, BOOL withBase, int spacing, bool heads);

    // What has been drawn, for IsClear.
    struct Segment {
        int x1, y1, x2, y2;
    };
    std::vector<Segment> m_lines;
    struct ArcPiece {
        int x, y, r, start, end;  // a circle from 0 to 360
    };
    std::vector<ArcPiece> m_arcs;
    std::vector<Box> m_boxes;
    // The texts among m_boxes without their blanks at either end, with the way they read and the
    // width of one half-width character.
    struct PlacedText {
        Box box;
        BOOL vertical;
        double cell;
    };
    std::vector<PlacedText> m_texts;
    // TRUE when a text at box, reading upwards when vertical, with characters `cell` wide, would
    // stand end to end with a text drawn so far with less than the wider character of the two
    // between them (TextTooClose).
    BOOL StandsEndToEnd(const Box& box, BOOL vertical, double cell) const;
    // The part of a text's box (TextBox) that its characters print on, without its blanks.
    Box InkedBox(const Box& box, LPCTSTR text, BOOL vertical, BOOL small) const;

    std::unique_ptr<IFigureDrawing> m_pDrawing;
    BOOL m_bFailed = FALSE;
    BOOL m_bMessageShown = FALSE;
    int m_area[4] = {0, 0, 0, 0};

    double m_dOuterGap = 15.0;
    double m_dInnerGap = 5.0;
    double m_dTextOffset = 8.0;
    double m_dTextHeight = 30.0;
};

// The anchor codes of the figures' texts by name: where a text stands on or beside its point, the
// horizontal and the vertical part together.
namespace figure_anchor {
constexpr int kCentre = CFigureCanvas::anchorCentre;
constexpr int kLeftOf = CFigureCanvas::anchorLeftOf;
constexpr int kRightOf = CFigureCanvas::anchorRightOf;
constexpr int kFarLeftOf = CFigureCanvas::anchorFarLeftOf;
constexpr int kFarRightOf = CFigureCanvas::anchorFarRightOf;
constexpr int kAbove = CFigureCanvas::anchorAbove;
constexpr int kBelow = CFigureCanvas::anchorBelow;
constexpr int kLeftAbove = kLeftOf | kAbove;
constexpr int kRightAbove = kRightOf | kAbove;
constexpr int kLeftBelow = kLeftOf | kBelow;
constexpr int kRightBelow = kRightOf | kBelow;
constexpr int kFarLeftAbove = kFarLeftOf | kAbove;
constexpr int kFarLeftBelow = kFarLeftOf | kBelow;
constexpr int kFarRightAbove = kFarRightOf | kAbove;
constexpr int kFarRightBelow = kFarRightOf | kBelow;
}  // namespace figure_anchor
