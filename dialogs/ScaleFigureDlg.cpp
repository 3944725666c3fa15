/*
 * Draws a scaled side view of the shaft for the outer-frame sections, taken from the opening
 * outer-frame page when there is one and from the stored globals otherwise. ReadRows copies the
 * sections once, at initialisation. Each paint builds a CFigureDC, fits a scale to the framed
 * control's rectangle, and draws the plate bands, ring marks, ring brackets with labels and the
 * ring dimension chains. m_dc is set only for the length of DrawFigure, so the drawing helpers and
 * RingLabelReach work only inside a paint. A resize moves the controls through the anchor layout
 * and repaints at once.
 */
#include "dialogs/ScaleFigureDlg.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "calc/Enums.h"
#include "dialogs/OuterFrameDlg.h"
#include "figures/FigureDC.h"
#include "figures/GroundSymbol.h"
#include "figures/LinerPlateSide.h"
#include "figures/RoundTol.h"
#include "figures/SpecialFont.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "ui/DialogLayout.h"

namespace {

// A pitch repeated this often becomes one "p @ n = total" dimension; other pitches never do.
int RunLengthToGroup(int pitchMm)
{
    // Pitches arrive as whole millimetres from RoundTol, so only exact matches group; for example,
    // three 1000 mm spans in a row give "1000 @ 3 = 3000", while two do not.
    switch (pitchMm) {
    case 500: return 4;
    case 1000: case 1500: return 3;
    default: return 0;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CScaleFigureDlg, CDialog)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_PAINT()
END_MESSAGE_MAP()

CScaleFigureDlg::CScaleFigureDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// m_frame is never drawn into; only its rectangle is used, to bound the figure painted on the
// dialog.
void CScaleFigureDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDC_FIGURE, m_frame);
}

BOOL CScaleFigureDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ReadRows();
    // OnSize ignores every size until Record has run, because WM_SIZE can arrive before the
    // controls exist.
    m_layout.Record(this);
    m_layout.Add(IDOK, AnchorMode::CenterHMoveDown);
    m_layout.Add(IDC_FIGURE, AnchorMode::StretchBoth);
    return TRUE;
}

// The sections of the outer-frame page that opened the dialog; the stored ones otherwise.
void CScaleFigureDlg::ReadRows()
{
    // Any other parent, or none, falls back to the stored globals; the count is clamped to
    // 0..kMaxOuterFrames, while the whole array is copied whatever the count.
    if (auto* opener = dynamic_cast<COuterFrameDlg*>(GetParent())) {
        m_nFrameCount = std::clamp(opener->m_nFrameCount, 0, (int)kMaxOuterFrames);
        std::copy(opener->m_Frames, opener->m_Frames + kMaxOuterFrames, m_Frames);
    } else {
        m_nFrameCount = std::clamp(g_OuterFrameCount, 0, (int)kMaxOuterFrames);
        std::copy(g_OuterFrames, g_OuterFrames + kMaxOuterFrames, m_Frames);
    }
    // -1 marks a section without a ring; only the first m_nFrameCount sections are looked at.
    m_bHasRings = std::any_of(m_Frames, m_Frames + m_nFrameCount, [](const OuterFrame& f) { return f.ringSection != -1; });
}

void CScaleFigureDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_layout.IsRecorded()) return;
    m_layout.Resize(cx, cy);
    // RDW_UPDATENOW repaints immediately, so the refitted figure follows the drag.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CScaleFigureDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    m_layout.LimitTracking(info);
    CDialog::OnGetMinMaxInfo(info);
}

void CScaleFigureDlg::OnPaint()
{
    CPaintDC dc(this);
    DrawFigure(&dc);
}

void CScaleFigureDlg::DrawFigure(CDC* dc)
{
    CSpecialFont font;
    font.CreateSpecialFont(dc, "ＭＳ 明朝", 108, FW_NORMAL, TRUE);
    CFont* previous = dc->SelectObject(&font);
    auto context = std::make_unique<CFigureDC>(dc);
    context->Enable(TRUE);
    context->CreateFonts();
    // m_dc borrows the unique_ptr's object and is cleared before that object is destroyed at the
    // end of the function, so no helper may keep it.
    m_dc = context.get();
    m_dc->MoveTo(CPoint(0, 0));
    const CRect frame = GetCtrlRect(&m_frame);
    m_dc->DrawRect(frame);
    // Labels are always shown here; the flag widens the right margin in DrawSideView and gates the
    // bracket labels in DrawRingSymbols.
    m_bShowLabels = TRUE;
    DrawSideView(frame);
    // The previous font goes back into the DC before the special font is destroyed.
    dc->SelectObject(previous);
    m_dc = nullptr;
}

void CScaleFigureDlg::DrawSideView(const CRect& rect)
{
    CFigureDC* dc = m_dc;
    const int shape = g_ShaftShape;
    const double B = g_DesignConditions.shortSide, L = g_DesignConditions.longSide;
    const double H = g_DesignConditions.shaftDepth, Ht = g_DesignConditions.topDepth;

    BOOL allSame = TRUE;
    // Compares each section's liner-plate index with the first one's; with zero or one section,
    // allSame stays TRUE.
    for (int i = 1; i < m_nFrameCount; ++i)
        if (m_Frames[i].linerPlate != m_Frames[0].linerPlate) allSame = FALSE;
    const int topMm = RoundTol(Ht * 1000);
    const int top = dc->MmToDevice(shape == ShaftShape::Rectangular ? 10 : 5);
    const int bottom = dc->MmToDevice(5);
    const int left = dc->MmToDevice(10);
    // The left band is 15 mm when every section uses one plate and the top depth rounds to 0 mm,
    // and 20 mm otherwise.
    const int band = dc->MmToDevice(allSame && topMm == 0 ? 15 : 20);
    int right = dc->MmToDevice(m_bHasRings && m_bShowLabels ? 55 : 25);

    // A circular shaft is drawn at its width B, any other shape at its long side L.
    const double P = shape == ShaftShape::Circular ? B : L;
    const double height = std::max(Ht, 0.0) + H;
    auto fit = [&]() {
        const double roomX = rect.Width() - left - band - right, roomY = rect.Height() - top - bottom;
        m_dScale = 0;
        // Picks the smaller of the horizontal and vertical pixels per metre; for example, roomX
        // 600 with P 6 gives 100, and roomY 400 with height 10 gives 40, so the scale is 40. A
        // zero scale later skips all section drawing.
        if (P > 0 && height > 0 && roomX > 0 && roomY > 0) m_dScale = std::min(roomX / P, roomY / height);
    };
    fit();
    // The ring dimensions stand right of the ring labels, their own labels beside them: a long
    // member name widens the margin (a smaller scale only narrows the ring symbols, so one
    // refit is enough).
    const int labelBand = dc->SmallTextExtent("0").cy * 3 / 2 + dc->MmToDevice(2);
    if (m_bHasRings && m_bShowLabels) {
        // Half a ring symbol (0.2 m at the scale, halved), plus the bracket and the widest label,
        // plus 2 mm; the margin only ever grows.
        const int reach = (int)(m_dScale * 0.2) / 2 + RingLabelReach() + dc->MmToDevice(2);
        if (reach + labelBand > right) {
            right = reach + labelBand;
            fit();
        }
    }
    const double s = m_dScale;

    CRect side;
    // With a negative Ht the side starts RoundTol(|Ht|·s) lower and is (Ht+H)·s tall, so its
    // bottom still lies about H·s below the top margin; for example, Ht −1, H 10 and s 20 give 20
    // + 180.
    side.top = rect.top + top + (Ht < 0 ? RoundTol(std::fabs(Ht) * s) : 0);
    side.bottom = side.top + (int)((Ht + H) * s);
    side.left = rect.left + left + band;
    side.right = side.left + (int)(P * s);
    const int needL = (int)(P / 2 * s) + left + band, needR = (int)(P / 2 * s) + right, mid = rect.Width() / 2;
    // The shaft is centred when both halves fit around the frame's midpoint. Otherwise, when the
    // left need is smaller, it is shifted so that the right margin ends at the frame edge. For
    // example, with width 600, needL 150 and needR 350, the offset is 100. In the remaining case
    // it stays against the left margin.
    if (mid >= needL && mid >= needR) side.OffsetRect(mid - needL, 0);
    else if (needL < needR) side.OffsetRect(rect.Width() - needL - needR, 0);
    const int cx = side.CenterPoint().x;
    // The centre line comes last, over everything; labels keep clear of it, inside the frame.
    dc->KeepLabelsWithin(rect);
    dc->KeepClearOf(CPoint(cx, rect.top), CPoint(cx, side.bottom + bottom));

    dc->DrawText(rect.left, rect.top, "側面図", TextBelow, TextRightOf);
    dc->DrawText(rect.right, rect.top, "単位(mm)", TextBelow, TextLeftOf);
    const int groundY = side.top;
    DrawGroundSymbol(dc, CPoint(rect.left, groundY));
    // When the top depth is negative, the ground line breaks around the shaft instead of crossing
    // it.
    if (Ht < 0) {
        dc->DrawLine(rect.left, groundY, side.left, groundY);
        dc->DrawLine(side.right, groundY, rect.right, groundY);
    } else {
        dc->DrawLine(rect.left, groundY, rect.right, groundY);
    }

    // Symbol sizes follow the scale: a ring symbol is 0.2 m across, the small symbol 0.02 m.
    m_nHalfMm = dc->MmToDevice(0.5);
    m_nSymbol = (int)(s * 0.2);
    m_nHalfSymbol = m_nSymbol / 2;
    m_nSmallSymbol = (int)(s * 0.02);
    if (m_nFrameCount >= 1 && s > 0) {
        // The top depth in device units, truncated; it is negative when the top lies above ground.
        const int ht = (int)(Ht * s);
        LinerPlateDimensionStyle style;
        style.extraMm = 0;
        style.newChainAfterAboveGround = FALSE;
        style.thicknessFormat = "t =%3.1lfmm";
        DrawLinerPlateSide(dc, side, ht, m_nHalfMm, BuildPlateBands(m_Frames, m_nFrameCount, side, ht, s, Ht), Ht, H, style);
        if (m_bHasRings) {
            m_rings = BuildRingMarks(m_Frames, m_nFrameCount, side, s, Ht, H, side.right + (m_nSymbol - m_nHalfMm) / 2);
            const int markX = side.right + (m_nSymbol - m_nHalfMm) / 2;
            // The dimension line stands at least 26 mm right of the side, or further right, beyond
            // the bracket labels, when they are shown.
            m_nRingDimensionX = std::max(side.right + dc->MmToDevice(26),
                                         m_bShowLabels ? markX + RingLabelReach() + dc->MmToDevice(2) : 0);
            // The members and their labels first, so that the dimension labels keep clear of them.
            DrawRingSymbols();
            DrawRingDimensions(side, Ht, H);
        }
    }
    // Drawn last, so that the centre line lies over everything else.
    dc->DrawChainLine(CPoint(cx, rect.top), CPoint(cx, side.bottom + bottom));
}

void CScaleFigureDlg::DrawRingDimensions(const CRect& side, double topDepth, double depth)
{
    CFigureDC* dc = m_dc;
    const std::vector<RingMark>& marks = m_rings.marks;
    if (marks.empty()) return;
    // off is the horizontal distance from the first mark to the dimension line; one sets both 1 mm
    // values of each dimension.
    const int off = m_nRingDimensionX - marks[0].position.x, one = dc->MmToDevice(1);
    std::vector<FigureDimension> dimensions;
    auto add = [&](const CString& text, CPoint from, CPoint to, bool newChain) {
        dimensions.push_back(FigureDimension{DimensionRight, off, one, one, text, from, to, CPoint(), newChain});
    };

    // The first span runs from the shaft top to the first mark; it starts its own chain and is
    // skipped when it rounds to 0 mm.
    if (RoundTol(marks[0].span * 1000) != 0)
        add(WholeMm(marks[0].span * 1000), CPoint(side.right, side.top + (int)(topDepth * m_dScale)), marks[0].position,
            true);

    // Runs of one repeated pitch become one dimension; every other ring is dimensioned alone.
    CPoint from = marks[0].position;
    size_t k = 1;
    // For example, with later spans 1000, 1000, 1000 and 500, the first pass groups k = 1..3 into
    // "1000 @ 3 = 3000", and the 500 stands alone because it needs four.
    while (k < marks.size()) {
        const int pitch = RoundTol(marks[k].span * 1000);
        size_t end = k;
        while (end + 1 < marks.size() && RoundTol(marks[end + 1].span * 1000) == pitch) ++end;
        const int count = (int)(end - k + 1);
        const int needed = RunLengthToGroup(pitch);
        if (needed > 0 && count >= needed) {
            CString label;
            label.Format("%d @ %d = %d", pitch, count, pitch * count);
            // Only the very first dimension added opens a new chain; the rest continue it.
            add(label, from, marks[end].position, dimensions.empty());
            from = marks[end].position;
            k = end + 1;
        } else {
            add(WholeMm(pitch), from, marks[k].position, dimensions.empty());
            from = marks[k].position;
            ++k;
        }
    }

    // The depth below the last ring is the top plus H, minus the top plus all spans; for example,
    // H 10, Ht 0.5 and spans summing 8 leave 2 m.
    if (m_rings.endsWithoutRings) {
        double ringDepth = topDepth;
        for (const RingMark& mark : marks) ringDepth += mark.span;
        add(WholeMm((depth + topDepth - ringDepth) * 1000), marks.back().position, CPoint(side.right, side.bottom),
            true);
    }

    // Every dimension is known before the first label is placed, so that none stands where a
    // later one draws its lines.
    dc->AnnounceDimensions(dimensions);
    dc->DrawDimensions(dimensions);
}

void CScaleFigureDlg::DrawRingSymbols()
{
    CFigureDC* dc = m_dc;
    const std::vector<RingMark>& marks = m_rings.marks;
    // Every mark gets its H-section symbol, whether or not labels are shown.
    for (const RingMark& mark : marks) dc->DrawHSection(mark.position, HSectionLeft, m_nSmallSymbol, m_nSymbol);
    if (!m_bShowLabels) return;

    // One bracket and member label per run of one ring section.
    for (size_t start = 0; start < marks.size();) {
        size_t end = start;
        while (end + 1 < marks.size() && !marks[end + 1].runStart) ++end;
        const CPoint a = marks[start].position, b = marks[end].position;
        const int x0 = a.x + dc->MmToDevice(1);
        // The bracket spans from half a symbol above the run's first mark to half a symbol below
        // its last.
        const int yTop = a.y - m_nHalfSymbol, yBottom = b.y + m_nHalfSymbol;
        const int X = x0 + dc->MmToDevice(4), midY = (yTop + yBottom) / 2;
        dc->DrawLine(x0, yTop, X, yTop);
        dc->DrawLine(X, yTop, X, yBottom);
        dc->DrawLine(x0, yBottom, X, yBottom);
        // The tick leaves the bracket at mid-height; the label starts at the tick's root and reads
        // to the right.
        dc->DrawLine(X, midY, X + dc->MmToDevice(1), midY);
        dc->DrawSmallText(X, midY, RingLabel(marks[start].ringSection), TextCentred, TextRightOf);
        start = end + 1;
    }
}

CString CScaleFigureDlg::RingLabel(int ringSection)
{
    CString label;
    // A section index outside the loaded catalogue yields an empty label, which RingLabelReach
    // skips.
    if (IsLoadedSteelSection(ringSection)) {
        const SteelSection& steel = g_SteelSections[ringSection];
        label.Format("H-%3.0lf×%3.0lf×%3.1lf×%3.1lf", steel.height, steel.width, steel.webThickness,
                     steel.flangeThickness);
    }
    return label;
}

int CScaleFigureDlg::RingLabelReach()
{
    // The bracket: 1 mm off the mark, 4 mm across, its tick 1 mm; a small text begins two of
    // its average characters beyond the tick's root (CFigureDC::DrawSmallText).
    int widest = 0;
    for (int i = 0; i < m_nFrameCount; ++i) {
        const CString label = RingLabel(m_Frames[i].ringSection);
        if (label.IsEmpty()) continue;
        const CSize size = m_dc->SmallTextExtent(label);
        // Each label's width plus two average characters; for example, 300 px over 30 characters
        // adds 20 px. GetLength is never zero here because empty labels were skipped.
        widest = std::max(widest, size.cx + 2 * size.cx / label.GetLength());
    }
    // The 5 mm covers the bracket up to the tick's root; the label part is at least 1 mm even when
    // no section has a catalogued ring.
    return m_dc->MmToDevice(5) + std::max(widest, m_dc->MmToDevice(1));
}
