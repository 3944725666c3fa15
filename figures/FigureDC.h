// The drawing context of the screen figures: a thin layer over a device context that turns
// millimetres into device units at the device's vertical resolution, keeps two small fonts
// derived from the font the painter selected, and draws the pieces the figures are made of:
// lines, a chain line, rectangles, ellipses, the stadium outline of an oval shaft, texts
// placed by anchor codes, dimensions whose labels keep clear of what is already drawn, and the
// outline of an H-section member.
//
// The context remembers the lines and texts it has drawn: a dimension label stays where the
// chain's rule puts it wherever nothing crosses or touches it there, and only else moves to
// the first clear place a drawing would use (figures/DimensionLabelPlacer.h).
//
// Coordinates are device units of the wrapped context (x to the right, y downwards); all
// arithmetic on them is integer arithmetic, and real values are truncated toward zero (ToDevice,
// figures/RoundTol.h).
#pragma once

#include <utility>
#include <vector>

#include "figures/DimensionLabelPlacer.h"
#include "figures/DimensionLinesAbout.h"
#include "figures/DimensionOrderSearch.h"
#include "figures/DrawnLines.h"
#include "framework/core/BoxGeometry.h"
#include "framework/ui/Object.h"
#include "framework/ui/DC.h"

// Anchor codes of DrawText and DrawSmallText: where the text stands relative to its point.
enum FigureTextAnchor : int {
    TextAbove = 0,     // vertical: the text ends a fifth of its height above the point
    TextCentred = 1,   // vertical: centred on the point
    TextBelow = 2,     // vertical: the text starts a fifth of its height below the point
    TextRightOf = 3,   // horizontal: one average character right of the point
    TextLeftOf = 4,    // horizontal: ends one average character left of the point
};

// Kinds of dimension of DrawDimension.
enum FigureDimensionType : int {
    DimensionAbove = 1,         // horizontal line above the points
    DimensionBelow = 2,         // horizontal line below the points
    DimensionLeft = 3,          // vertical line left of the points
    DimensionRight = 4,         // vertical line right of the points
    DimensionBelowOutside = 5,  // below the points, label on a leader beyond the second point
};

// One dimension with the arguments of DrawDimension, for a figure that names all of its
// dimensions before it draws the first (AnnounceDimensions, then DrawDimensions).
struct FigureDimension {
    int type = DimensionAbove;
    int offset = 0;     // device units
    int gap = 0;
    int overshoot = 0;
    CString text;
    CPoint p1, p2, base;
    bool newChain = false;  // the first of a chain: ResetDimensionLabels before it
    // The label may be left out where it is longer than its span and has no place a reader
    // sees clear (CDimensionLabelPlacer::LeftOutAt): a value another label beside it locates
    // already, such as a section's thickness beside the column of section lengths, or a
    // distance between two supports whose levels the side view draws, or a span of the plan's
    // joint chains, whose joint its mark locates; in a pane too short for the shaft a section's
    // length as well, its section's extension lines drawn.
    bool mayGiveWay = false;
    // What a reader misses where it is left out, as the search for the labels' order weighs it
    // (CDimensionOrderSearch): a section's length names its section and weighs more than a value
    // the labels beside it locate.
    int missedWhenLeftOut = 1;
    // The label stands elsewhere (a callout beside the figure): only the lines are drawn.
    bool labelled = true;
    // An upright label that would give way is written across instead, beside its line and
    // centred on its span, where the span is taller than the text and that place is clear (the
    // total depth of a squat side view, which gives way last of all).
    bool acrossWhereLeftOut = false;
    // Only where it would give way, written across so (a supports' distance at the first
    // window's pane, which the column beside the side view has no room for).
    bool acrossBeforeGivingWay = false;
    // One that may give way does so even where it fits its span, wherever a reader sees it wrong
    // there (in a pane below the first window's, a label by its line that the column's leaders,
    // drawn before it, cross wherever it stands).
    bool givesWayEvenWhereItFits = false;
};

// The label of a length in whole millimetres, as every screen figure writes one ("%5.0lf"; the
// leading blanks go when it is drawn).
CString WholeMm(double mm);

// Directions in which DrawHSection builds the member from its point.
enum FigureHSectionDirection : int { HSectionUp = 1, HSectionDown = 2, HSectionLeft = 3, HSectionRight = 4 };

class CFigureDC : public CObject {
public:
    // The lines labels keep clear of are filed by where they lie unless filing says otherwise
    // (CDrawnLines).
    explicit CFigureDC(CDC* dc, CDrawnLines::Filing filing = CDrawnLines::BySquares);
    ~CFigureDC() override;
    CFigureDC(const CFigureDC&) = delete;
    CFigureDC& operator=(const CFigureDC&) = delete;

    // The drawing switch; a new context draws nothing until it is enabled.
    CFigureDC* Enable(BOOL on);
    // Reads the selected font and the device's resolution; call once the base font is selected.
    void CreateFonts();

    int MmToDevice(int mm) const;
    int MmToDevice(double mm) const;
    int GetResolution() const { return m_resolution; }
    // Half the height of the base font (what the ground symbol is sized from).
    double GetHalfHeight() const { return m_halfHeight; }

    // Starts a new chain of dimensions.
    CFigureDC* ResetDimensionLabels();
    // The area labels must stay in (the pane); none until set.
    void KeepLabelsWithin(const RECT& area) { m_area = area; }
    // A line the figure draws later (the centre line) that labels placed before it keep clear of;
    // breaksAtTexts: it is drawn with DrawChainLine, which breaks it where a text stands.
    void KeepClearOf(POINT from, POINT to, bool breaksAtTexts = false);
    // How many of the lines named by KeepClearOf that break at texts pass through box: where a
    // label stands on one, that line leaves it clear when drawn.
    int LinesBreakingThrough(const RECT& box) const;
    // A face of the shaft (a wall, its top and bottom lines, the ground line, the centre line):
    // no label stands across it, and no leader runs across it to a label on its other side. A
    // horizontal face drawn acrossThePane reads on through the extension lines at its level
    // beside the shaft: it counts across the whole area labels stay in. Faces are not lines a
    // label merely meets: a label takes any place, cut or misread, before one across a face.
    // openBeyond: nothing of the figure lies beyond the face (the shaft's bottom line), so that a
    // label on a leader past it stands alone at the end of its column, still its span's.
    void KeepOffFace(POINT from, POINT to, bool acrossThePane = false, bool openBeyond = false);
    // Whether a face runs through box (one along its edge bounds it).
    BOOL MeetsFace(const RECT& box) const;
    // How many faces standing upright (the walls, the centre line), or lying flat (the ground,
    // the shaft's top and bottom lines), the segment from-to (a leader from its line) meets;
    // without those open beyond (KeepOffFace) unless withOpenBeyond.
    int FacesCrossed(POINT from, POINT to, bool upright, bool withOpenBeyond = true) const;
    // Whether a face lying flat (the ground, the shaft's top or bottom line) lies from row y1
    // to y2, wherever across.
    bool FlatFaceAtRows(int y1, int y2) const;
    // Every line the dimensions will draw, so that a label placed early keeps clear of a line
    // drawn later, and a label of a chain put beyond an end on a leader does not stand beside a
    // neighbouring span of it; a figure announces all its chains before the first label.
    void AnnounceDimensions(const std::vector<FigureDimension>& dimensions);
    // Draws the dimensions, each chain begun afresh where newChain says: the labels placed in
    // their order, or where that leaves one a reader sees wrong (CDimensionLabelPlacer::Seen),
    // with neighbours of a chain placed the other way round where that leaves less wrong
    // (CDimensionOrderSearch).
    void DrawDimensions(const std::vector<FigureDimension>& dimensions);
    // A trial of dimensions: between the two calls DrawDimension places and remembers its
    // lines and label but draws nothing; EndTrial forgets them again and returns how many
    // labels of the trial meet a text or a line (and lines of it a text from before), so that a
    // figure can choose among ways of drawing the same dimensions (the report figures try
    // theirs otherwise; why: framework/core/FigureLabelRules.h).
    void BeginTrial();
    int EndTrial();
    // Which of the dimensions' labels DrawDimensions would leave out (they give way), placed as
    // it places them; nothing stays drawn.
    std::vector<bool> LabelsGivingWay(const std::vector<FigureDimension>& dimensions);
    // Where DrawDimensions would write each label, as it places them (an empty box for one it
    // leaves out or draws no label for); nothing stays drawn.
    std::vector<CRect> LabelBoxes(const std::vector<FigureDimension>& dimensions);
    // The size of a text in the selected font and in the small font.
    CSize TextExtent(const CString& text) const { return m_dc->GetTextExtent(text); }
    CSize SmallTextExtent(const CString& text);
    // What a text of that size in the font selected now keeps from another end to end
    // (TextEndToEndRoom): its character's width, and more than the widest white it leaves
    // between its words (the spaces and the white beside the ink of the characters each side).
    TextEndToEnd EndToEndRoom(const CString& text, CSize size) const;
    // TRUE when box meets no text and crosses no line drawn so far (or named by KeepClearOf).
    BOOL IsClear(const RECT& box) const;
    // How much of what is drawn so far box meets: a line once, a text twice.
    int Conflicts(const RECT& box) const;
    // How many texts drawn so far box overlaps.
    int TextsOn(const RECT& box) const;
    // The texts drawn so far about a text at box, in one look over them: how many stand on it
    // (TextsOn), too close to it (framework/core/FigureLabelRules.h: the least room of either),
    // and closer than either wants (TextEndToEnd::wanted).
    struct TextsNear {
        int on = 0, tooClose = 0, closerThanWanted = 0;
    };
    TextsNear TextsAbout(const RECT& box, bool readsAlongX, const TextEndToEnd& room) const;
    // How many lines drawn so far (or named) pass through box.
    int LinesThrough(const RECT& box) const;
    // How many of the lines through box are extension lines at the ends of a span
    // (DimensionSpanEnds).
    int EndLinesThrough(const RECT& box, const DimensionSpanEnds& ends) const;
    // Both in one look: the lines through box, and of them in endLines those at the span's ends.
    int LinesThrough(const RECT& box, const DimensionSpanEnds& ends, int& endLines) const;
    // Hands visit the ends of each line drawn so far (or named) that passes through box, until
    // visit returns true; returns whether it did.
    template <typename Visit>
    bool AnyLineThrough(const RECT& box, Visit visit) const
    {
        return m_lines.AnyNear(box.left, box.top, box.right, box.bottom, [&](const CDrawnLines::Segment& l) {
            return SegmentCrossesBox(l.from.x, l.from.y, l.to.x, l.to.y, box.left, box.top, box.right, box.bottom) &&
                   visit(l.from, l.to);
        });
    }
    // The same of the lines turned from the x axis (upright: from the y axis) by at most a
    // quarter, rise over run, each handed on once however many times it was drawn.
    template <typename Visit>
    bool AnyLineRunningThrough(const RECT& box, bool upright, Visit visit) const
    {
        return m_lines.AnyRunningNear(upright, box.left, box.top, box.right, box.bottom, [&](POINT from, POINT to) {
            return SegmentCrossesBox(from.x, from.y, to.x, to.y, box.left, box.top, box.right, box.bottom) &&
                   visit(from, to);
        });
    }
    // The area labels stay in; empty when none was set.
    const CRect& LabelArea() const { return m_area; }
    // Where an upright dimension's label written across beside its line from a to b (the total
    // depth where it has no place along the line) stands between its span's ends, with its
    // leader's way to the line: empty where the span is not as deep as the text is tall.
    // towardsTheFigure: on the line's other side, as DrawLabelAcross may put it.
    CRect AcrossWay(int type, CSize size, CPoint a, CPoint b, bool towardsTheFigure = false) const;
    // TRUE when the segment runs through a text drawn so far.
    BOOL CrossesText(POINT from, POINT to) const;
    // TRUE when the horizontal or vertical segment shares more than a point with a line drawn
    // so far (or named) on the same straight.
    BOOL RunsAlongLine(POINT from, POINT to) const;
    // TRUE when the horizontal or vertical segment meets a line drawn so far (or named).
    BOOL CrossesLine(POINT from, POINT to) const;
    // TRUE when a dimension line drawn or announced so far, other than the one from-to, stands
    // as near the point as that one or nearer, or, off that one's straight, farther by no more
    // than share of that one's distance: a label whose middle stands there reads as that line's.
    // onItsStraight: only the lines on that one's straight (the spans next to it in its chain).
    BOOL NearerAnotherDimension(double x, double y, POINT from, POINT to, double share,
                                bool onItsStraight = false) const;
    // The dimension lines drawn or announced so far about the one from-to, to weigh many points
    // against at once as NearerAnotherDimension does (they stand as they are until the next
    // dimension is drawn or announced).
    CDimensionLinesAbout DimensionLinesAbout(POINT from, POINT to) const
    {
        return CDimensionLinesAbout(m_dimensionLines, from, to);
    }
    // A text's ink is a unit shorter than its box along its reading (the bearing at one of its
    // ends), so its middle may stand half a unit off the box's: a box whose middle stands within
    // that of its span's end counts as read as the next span's everywhere
    // (CDimensionLabelPlacer::ReadsAsAnothers). Where the labels of a column of spans on one
    // straight are minded so (the side view's sections and supports, a unit or a few long at a
    // small scale), they also weigh their ties and leave-outs as such a column does.
    void MindInkOffItsBox(bool mind) { m_mindInkOffItsBox = mind; }
    bool MindsInkOffItsBox() const { return m_mindInkOffItsBox; }

    // These draw only while the context is enabled and then return nonzero; disabled they
    // return 0.
    BOOL MoveTo(POINT point);
    BOOL DrawLine(POINT from, POINT to);
    BOOL DrawLine(int x1, int y1, int x2, int y2);
    // Joined lines through the points, drawn as one (a leader with a knee).
    BOOL DrawPolyline(const std::vector<CPoint>& points);
    // Vertical only; broken where it meets a text drawn before it.
    BOOL DrawChainLine(POINT from, POINT to);
    BOOL FillRectGray(const RECT& rect);
    BOOL DrawRect(const RECT& rect);
    BOOL DrawRectOutline(const RECT& rect);
    BOOL DrawEllipse(const RECT& rect);
    BOOL DrawStadium(const RECT& rect);
    BOOL DrawArc(const RECT& rect, POINT start, POINT end);

    // Texts and H-sections draw whatever the switch says. An empty text draws nothing.
    void DrawText(int x, int y, const CString& text, int vAlign, int hAlign);
    // The same in the small font, with twice the character distance; returns the top-right
    // corner of the text.
    CPoint DrawSmallText(int x, int y, const CString& text, int vAlign, int hAlign);

    // Distances in device units; the label is text with its leading blanks removed.
    BOOL DrawDimension(int fontChoice, int type, int offset, int gap, int overshoot, const CString& text,
                       POINT p1, POINT p2, POINT base);

    // The closed outline of an H-section of overall depth size and plate thickness thickness,
    // built from point in the direction given; returns the middle of the far flange, so that
    // members can be chained.
    CPoint DrawHSection(POINT point, int direction, int thickness, int size);
    void DrawHSection(POINT point, int direction, int thickness, int size, POINT& end);

private:
    using PlacedLabel = CDimensionOrderSearch::PlacedLabel;
    // The trial the labels of DrawDimensions are placed in (FigureDC.cpp).
    class DimensionTrial;
    // How many lines, texts and dimension lines stand: a trial forgets what came after.
    struct Drawn {
        size_t lines = 0, texts = 0, dimensionLines = 0;
    };
    Drawn WhatIsDrawn() const;
    void ForgetAfter(const Drawn& drawn);
    // One dimension (its first extension line too when withFirst), its label at the given place
    // or where the placer chooses; placed, where given, learns where it went.
    void DrawOneDimension(const FigureDimension& d, bool withFirst, const CDimensionLabelPlacer::Place* given,
                          PlacedLabel* placed);
    // The label of a dimension whose line runs from a to b; missedWhenLeftOut 0 where it may not
    // give way (FigureDimension).
    void DrawDimensionLabel(int type, const CString& text, int missedWhenLeftOut, CPoint a, CPoint b,
                            const CDimensionLabelPlacer::Place* given = nullptr, PlacedLabel* placed = nullptr,
                            bool acrossWhereLeftOut = false, bool acrossBeforeGivingWay = false,
                            bool evenWhereItFits = false);
    // An upright dimension's label written across beside its line from a to b, centred on the
    // span, where the span is taller than it and the place is clear; whether it was.
    // towardsTheFigure: on the line's other side, between it and what it dimensions.
    bool DrawLabelAcross(int type, const CString& label, CSize size, const TextEndToEnd& endToEnd, CPoint a, CPoint b,
                         bool towardsTheFigure = false);
    // The same label written across below its span's lower end where that is the shaft's bottom
    // line (nothing of the figure stands beyond it), on a short slanting leader ending on the
    // line inside the span; where the place is clear and the pane holds it; whether it was.
    bool DrawLabelBelowTheSpan(int type, const CString& label, CSize size, const TextEndToEnd& endToEnd, CPoint a,
                               CPoint b);
    // A dimension's label written across in the small font at box (nothing drawn in a trial), and
    // remembered.
    void WriteAcross(const CRect& box, const CString& label, const TextEndToEnd& endToEnd);
    int TextTop(int y, int cy, int vAlign) const;
    // The lines of a dimension (its first extension line too when withFirst), each handed to
    // line; returns the ends of the dimension line.
    template <typename Line>
    std::pair<CPoint, CPoint> DimensionLines(const FigureDimension& d, bool withFirst, Line line) const;
    void RememberLine(POINT from, POINT to);
    // A text's box and what it keeps from another end to end (EndToEndRoom; none for a filled face).
    void RememberText(const CRect& box, const TextEndToEnd& characterWidth)
    {
        m_texts.push_back(box);
        m_textCharacters.push_back(characterWidth);
    }

    struct Segment {
        CPoint from;
        CPoint to;
    };
    struct Face : Segment {
        bool openBeyond = false;
    };
    CDrawnLines m_lines;
    std::vector<CDrawnLines::Segment> m_dimensionLines;  // what each dimension measures along
    std::vector<Face> m_faces;              // KeepOffFace, those across the pane reaching its edges
    std::vector<Segment> m_breakingLines;   // KeepClearOf, breaking at texts
    std::vector<CRect> m_texts;
    std::vector<TextEndToEnd> m_textCharacters;  // beside m_texts
    CRect m_area;

    double m_halfHeight = 0;
    int m_resolution = 0;
    DimensionLabelChain m_chain;
    BOOL m_enabled = FALSE;
    BOOL m_trial = FALSE;
    bool m_mindInkOffItsBox = false;
    Drawn m_trialStart;  // what stood when BeginTrial began the trial
    CFont m_smallFont;
    CFont m_smallRotatedFont;
    CDC* m_dc;
};
