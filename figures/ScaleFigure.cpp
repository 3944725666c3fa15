#include "figures/ScaleFigure.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/Enums.h"
#include "figures/GroundSymbol.h"
#include "figures/RoundTol.h"
#include "model/ProjectModel.h"

namespace {

int StoredFrameCount() { return std::clamp(g_OuterFrameCount, 0, (int)kMaxOuterFrames); }

const char kPlanTitle[] = "平面図";
const char kSideTitle[] = "側面図";
const char kUnitTitle[] = "単位(mm)";

}  // namespace

void CScaleFigure::Init(CFigureDC* dc, BOOL showStruts, BOOL showLabels)
{
    m_dc = dc;
    m_showStruts = showStruts;
    m_showLabels = showLabels;
}

void CScaleFigure::UpdateRingFlag() { g_HasReinforcementRings = HasRing() ? 1 : 0; }

BOOL CScaleFigure::HasRing()
{
    const int count = StoredFrameCount();
    return std::any_of(g_OuterFrames, g_OuterFrames + count, [](const OuterFrame& f) { return f.ringSection != -1; });
}

CScaleFigure::Margins CScaleFigure::HorizontalMargins() const
{
    const CFigureDC* dc = m_dc;
    const int shape = g_ShaftShape;
    const int frames = StoredFrameCount();
    BOOL allSame = TRUE;
    for (int i = 1; i < frames; ++i)
        if (g_OuterFrames[i].linerPlate != g_OuterFrames[0].linerPlate) allSame = FALSE;
    const int topMm = RoundTol(g_DesignConditions.topDepth * 1000);
    Margins m;
    m.left = dc->MmToDevice(10);
    const int extra = m_showStruts && m_showLabels && g_VerticalBeamsPerSide >= 2 ? dc->MmToDevice(10) : 0;
    m.band = extra + dc->MmToDevice(allSame && topMm == 0 ? 15 : 20);
    const BOOL wideRight = m_showLabels && (HasRing() || (shape == ShaftShape::Oval && g_VerticalBeamsPerSide > 0));
    m.right = dc->MmToDevice(wideRight ? 55 : 25);
    return m;
}

void CScaleFigure::Draw(const CRect& client)
{
    CFigureDC* dc = m_dc;
    const int shape = g_ShaftShape;
    const double B = g_DesignConditions.shortSide, L = g_DesignConditions.longSide;
    const double H = g_DesignConditions.shaftDepth, Ht = g_DesignConditions.topDepth;
    m_frameCount = StoredFrameCount();
    m_beams = std::clamp(g_VerticalBeamsPerSide, 0, shape == ShaftShape::Oval ? (int)kMaxVerticalBeamsPerSide : 2);
    if (shape == ShaftShape::Circular) m_beams = 0;
    m_struts = std::clamp(g_StrutsInPlan, 2, (int)kMaxStrutsInPlan);

    // 1-2. Margins and the label band left of the figure.
    const int top = dc->MmToDevice(shape == ShaftShape::Rectangular ? 10 : 5);
    const int gap = dc->MmToDevice(shape == ShaftShape::Circular ? 15 : 30);
    const int bottom = dc->MmToDevice(5);
    UpdateRingFlag();
    const Margins margins = HorizontalMargins();
    const int left = margins.left, band = margins.band, right = margins.right;

    // 3-5. One scale for plan and side view, the plan no wider than its limit. Before B, L or
    // the depth are entered there is no scale, and only the empty frame is drawn.
    const double P = shape == ShaftShape::Circular ? B : L;
    const double heightUsed = B + std::max(Ht, 0.0) + H;
    const double roomX = client.Width() - left - band - right, roomY = client.Height() - top - gap - bottom;
    m_scale = 0;
    if (B > 0 && P > 0 && heightUsed > 0 && roomX > 0 && roomY > 0) {
        m_scale = std::min(roomX / P, roomY / heightUsed);
        const int limit = dc->MmToDevice(shape == ShaftShape::Circular ? 50 : shape == ShaftShape::Oval ? 80 : 60);
        if (P * m_scale > limit) m_scale = limit / P;
        // Sizes so small that the pane over them overflows (a denormal B) give no scale either.
        if (!std::isfinite(m_scale)) m_scale = 0;
    }
    const double s = m_scale;

    // 6-8. Plan and side-view rectangles, the ground line between them.
    m_plan.top = client.top + top;
    m_plan.bottom = m_plan.top + ToDevice(B * s);
    m_plan.left = client.left + left + band;
    m_plan.right = m_plan.left + ToDevice(P * s);
    const int aboveGround = Ht < 0 ? RoundTol(std::fabs(Ht) * s) : 0;
    const int groundY = client.top + m_plan.Height() + gap + top + aboveGround;
    m_side = CRect(m_plan.left, groundY, m_plan.right, groundY + ToDevice((Ht + H) * s));
    m_ht = ToDevice(Ht * s);

    // 9. The centre line in the middle of the pane, unless that gives up a margin.
    const int halfPlan = ToDevice(P / 2 * s);
    const int needL = halfPlan + left + band, needR = halfPlan + right, mid = client.Width() / 2;
    int shift = 0;
    if (mid >= needL && mid >= needR) shift = mid - needL;
    else if (needL < needR) shift = client.Width() - needL - needR;
    m_plan.OffsetRect(shift, 0);
    m_side.OffsetRect(shift, 0);
    const int cx = m_plan.CenterPoint().x;
    // The centre line comes last, over everything; labels keep clear of it, inside the pane.
    dc->KeepLabelsWithin(client);
    dc->KeepClearOf(CPoint(cx, client.top), CPoint(cx, m_side.bottom + bottom), true);
    // The centre line is a face of the side view. In the plan a dimension symmetric about it (the
    // width, the strut spacing) is centred on it by the label rule, and the line breaks there.
    dc->KeepOffFace(CPoint(cx, m_side.top + std::min(0, m_ht)), CPoint(cx, m_side.bottom + bottom));
    dc->KeepOffFace(CPoint(client.left, groundY), CPoint(client.right, groundY), true);

    // 10-11. Titles, ground symbol and ground line.
    dc->DrawText(client.left, client.top, kPlanTitle, TextBelow, TextRightOf);
    dc->DrawText(client.right, client.top, kUnitTitle, TextBelow, TextLeftOf);
    // The side view's title stands above the ground line and a shaft top above it, also where
    // the font is taller than the margin. A shaft top below the ground leaves it there: lifted by
    // that depth it would stand on the plan's title or beyond the pane's top edge.
    const int titleY = groundY - top - aboveGround;
    const int titleHeight = dc->TextExtent(kSideTitle).cy;
    const int titleAt = std::min(titleY, groundY - aboveGround - titleHeight - titleHeight / 5);
    dc->DrawText(client.left, titleAt, kSideTitle, TextBelow, TextRightOf);
    m_sideTitleTop = titleAt;
    m_sideTitleBottom = titleAt + titleHeight / 5 + titleHeight;
    DrawGroundSymbol(dc, CPoint(client.left, groundY));
    if (Ht < 0) {
        dc->DrawLine(client.left, groundY, m_side.left, groundY);
        dc->DrawLine(m_side.right, groundY, client.right, groundY);
    } else {
        dc->DrawLine(client.left, groundY, client.right, groundY);
    }

    // 12-14. Member sizes, positions and tables, then the views of the shape.
    m_halfMm = dc->MmToDevice(0.5);
    m_symbol = ToDevice(s * 0.2);
    m_halfSymbol = m_symbol / 2;
    m_smallSymbol = ToDevice(s * 0.02);
    if (m_frameCount >= 1 && s > 0) {
        ComputeMemberPositions();
        m_bands = BuildPlateBands(g_OuterFrames, m_frameCount, m_side, m_ht, s, Ht);
        m_rings = g_HasReinforcementRings
                      ? BuildRingMarksKeptApart(g_OuterFrames, m_frameCount, m_side, s, Ht, H,
                                                m_side.right + (m_symbol - m_halfMm) / 2)
                      : RingMarks();
        m_levels.clear();
        if (shape != ShaftShape::Circular && m_beams > 0) BuildSupportLevels();

        if (shape == ShaftShape::Circular) DrawCircularPlan();
        else if (shape == ShaftShape::Oval) DrawOvalPlan();
        else DrawRectangularPlan();
        DrawSideView();
    }

    // 15. The centre line through plan and side view.
    dc->DrawChainLine(CPoint(cx, client.top), CPoint(cx, m_side.bottom + bottom));
}

int CScaleFigure::NarrowestWidth(CDC* dc) const
{
    // A title stands one average character in from its edge (CFigureDC::DrawText); each half
    // of the pane holds the wider title, so the centre line of a centred figure passes between
    // them, a character clear of both.
    int half = 0;
    for (const char* title : {kPlanTitle, kUnitTitle}) {
        const CSize size = dc->GetTextExtent(title);
        const int character = size.cx / (int)std::strlen(title);
        half = std::max(half, character + size.cx + character);
    }
    // Draw gives the plan and the side view only what its margins leave of the width: the
    // shaft shows while a plan a centimetre wide fits between them.
    const Margins m = HorizontalMargins();
    return std::max(2 * half, m.left + m.band + m_dc->MmToDevice(10) + m.right);
}

void CScaleFigure::ComputeMemberPositions()
{
    const double B = g_DesignConditions.shortSide, L = g_DesignConditions.longSide, s = m_scale;
    const int halfB = ToDevice(B / 2 * s);
    m_beamX.clear();
    m_strutX.clear();
    if (m_beams == 0) return;
    if (g_ShaftShape == ShaftShape::Oval && m_beams >= 2) {
        // From the centre of one end semicircle to the other.
        for (int i = 0; i < m_beams - 1; ++i)
            m_beamX.push_back(m_plan.left + halfB + ToDevice(i * s * (L - B) / (m_beams - 1)));
        m_beamX.push_back(m_plan.right - halfB);
    }
    const int e0 = ToDevice(g_StrutEccentricity * s);
    m_strutX.assign(m_struts, 0);
    m_strutX[0] = m_plan.left + halfB - e0;
    double sum = 0;
    for (int i = 1; i < m_struts - 1; ++i) {
        sum += g_StrutSpacings[i - 1];
        m_strutX[i] = m_strutX[0] + ToDevice(sum * s);
    }
    m_strutX[m_struts - 1] = m_plan.right - halfB + e0;
}
