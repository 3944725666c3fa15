// The side view of the scale figure: the liner plate with its bands and thicknesses, the
// reinforcement rings, and for shafts with vertical beams the beams, wales, struts and the
// levelling concrete of the last construction step with the distances between the supports.
#include <algorithm>
#include <cmath>
#include <functional>

#include "calc/Enums.h"
#include "calc/MemberLayout.h"
#include "figures/LinerPlateSide.h"
#include "figures/RoundTol.h"
#include "figures/ScaleFigure.h"
#include "model/ProjectModel.h"

namespace {

// The figure pane of the program's first window (640 x 480), the least a user works in: from it
// up the side view keeps every label; below it (a frame made smaller) a label may give way.
constexpr int kFirstWindowPaneWidth = 476, kFirstWindowPaneHeight = 415;

// The model keeps the levelling-concrete thickness in mm (SI) or cm (conventional units).
double ConcreteThicknessInMm()
{
    return g_UnitSystem == UnitSystem::Conventional ? g_LevellingConcrete[0] * 10 : g_LevellingConcrete[0];
}

}  // namespace

void CScaleFigure::BuildSupportLevels()
{
    const double Ht = g_DesignConditions.topDepth, H = g_DesignConditions.shaftDepth, s = m_scale;
    const double B = g_DesignConditions.shortSide, d = g_VerticalBeamSpacing;
    const int topMm = RoundTol(Ht * 1000), depthMm = RoundTol(H * 1000);
    const int rows = std::clamp(g_StrutDepthCount, 0, (int)kMaxStrutDepths);
    const int steps = std::clamp(g_ConstructionStepCount, 0, (int)kMaxConstructionSteps);
    const bool rectangular = g_ShaftShape == ShaftShape::Rectangular;

    m_concreteBottom = m_concreteTop = 0;
    if (rows > 0 && g_StrutDepths[rows - 1].kind == SupportKind::LevellingConcrete) {
        m_concreteBottom = ToDevice((Ht + H - g_StrutDepths[rows - 1].depth) * s);
        m_concreteTop = ToDevice(ConcreteThicknessInMm() * s * 0.001);
    }

    double prev = 0;
    // 1. The shaft top, when the uppermost support lies below it.
    if (steps > 0 && g_VerticalBeamResults[steps - 1].hasTopOverhang) {
        SupportLevel top;
        top.labelX = m_side.right;
        top.labelY = m_side.top + m_ht;
        top.span = Ht;
        m_levels.push_back(top);
        prev = Ht;
    }

    // 2. Every support in place in the last construction step.
    int lastAtEnd = 0;
    bool anyInstalled = false;
    for (int k = 0; k < rows && steps > 0; ++k) {
        if (!g_ConstructionSteps[steps - 1].installed[k]) continue;
        anyInstalled = true;
        const double depth = g_StrutDepths[k].depth;
        const int depthRowMm = RoundTol(depth * 1000);
        const int atEnd = depthRowMm == topMm ? 1 : depthRowMm == depthMm + topMm ? -1 : 0;
        lastAtEnd = atEnd;
        SupportLevel level;
        level.span = depth - prev;
        prev = depth;
        if (g_StrutDepths[k].kind == SupportKind::LevellingConcrete) {
            level.waleSection = -2;
            level.member[0] = CRect(m_side.left + m_halfMm, m_side.bottom - m_concreteBottom - m_concreteTop,
                                    m_side.right - m_halfMm, m_side.bottom - m_concreteBottom);
            level.labelX = m_side.right;
            level.labelY = level.member[0].bottom;
            level.fixedX = TRUE;
            m_levels.push_back(level);
            continue;
        }
        const WaleStrutLevel& row = g_StrutLevels[k];
        level.strutRow = k;
        level.stack = std::clamp((int)row.waleCount, 1, 3);
        const int y = m_side.top + ToDevice(depth * s);
        CRect& m0 = level.member[0];
        if (g_StrutEccentricity >= 0) {
            m0.left = m_strutX.front() - m_halfSymbol;
            m0.right = m_strutX.back() + m_halfSymbol;
        } else {
            m0.left = ToDevice(m_side.left + B / 2 * s - m_halfSymbol);
            m0.right = ToDevice(m_side.right - B / 2 * s + m_halfSymbol + m_halfMm);
        }
        m0.top = y - m_halfSymbol;
        m0.bottom = y + m_halfSymbol;
        level.labelY = y;
        level.labelX = m0.right;
        if (rectangular)
            level.labelX = m_beams >= 2 ? ToDevice(m_side.right - d * s + m_halfSymbol)
                                        : ToDevice(m_side.left + d * s + m_halfSymbol);
        // Members at the shaft top or bottom stay inside the shaft.
        if (level.stack == 1) {
            m0.OffsetRect(0, m_halfSymbol * atEnd);
        } else if (level.stack == 2) {
            level.member[1] = m0;
            m0.OffsetRect(0, m_symbol * atEnd - m_halfSymbol);
            level.member[1].OffsetRect(0, m_symbol * atEnd + m_halfSymbol);
        } else {
            const int q = (3 * m_symbol / 2) * atEnd;
            level.member[1] = level.member[2] = m0;
            level.member[0].OffsetRect(0, q - m_symbol);
            level.member[1].OffsetRect(0, q);
            level.member[2].OffsetRect(0, q + m_symbol);
        }
        level.waleSection = g_NoWales ? -1 : row.waleSection;
        level.strutSection = row.strutSection;
        for (int l = 0; l < level.stack; ++l) {
            for (int m = 0; m < m_struts; ++m) {
                int x;
                if (!rectangular) x = m_strutX[m];
                else x = m == 0 ? ToDevice(m_side.left + d * s) : ToDevice(m_side.right - d * s);
                level.strutPoint[level.pointCount++] = CPoint(x, level.member[l].top);
            }
        }
        m_levels.push_back(level);
    }

    // 3. The shaft bottom, unless the last support stands at the top or the bottom.
    if (!anyInstalled || lastAtEnd == 0) {
        SupportLevel bottom;
        bottom.labelX = m_side.right;
        bottom.labelY = m_side.bottom;
        bottom.span = H + Ht - prev;
        bottom.fixedX = TRUE;
        m_levels.push_back(bottom);
    }
}

void CScaleFigure::DrawSideView()
{
    const double Ht = g_DesignConditions.topDepth, H = g_DesignConditions.shaftDepth;
    const int shape = g_ShaftShape;

    // 4. A ring on both walls at every ring mark; first, so that the band labels keep clear of
    // the rings standing out of the wall.
    if (g_HasReinforcementRings) {
        for (const RingMark& mark : m_rings.marks) {
            m_dc->DrawHSection(mark.position, HSectionLeft, m_smallSymbol, m_symbol);
            m_dc->DrawHSection(CPoint(m_side.left + m_halfSymbol + m_halfMm, mark.position.y), HSectionLeft,
                               m_smallSymbol, m_symbol);
        }
    }

    // 3. An oval shaft's beams end on the levelling concrete; 5. a rectangular shaft's reach the
    // bottom. Beams, the members at their levels and the lines of the levels' dimensions come
    // before the bands' labels, so that a label that finds no room beside its band and stands
    // inside the shaft keeps clear of them (or gives way). Every dimension of the levels' chain
    // is known before its first label is placed, so that none stands where a later one draws
    // its lines (supports close together at a small scale); their labels come last.
    const bool ovalBeams = shape == ShaftShape::Oval && m_beams > 0 && m_showStruts;
    const bool rectangularBeams = shape == ShaftShape::Rectangular && m_beams > 0;
    std::vector<FigureDimension> levels;
    std::vector<double> middles;  // of the levels' distances
    std::vector<std::pair<double, double>> exactEnds;
    if (ovalBeams) DrawVerticalBeams(m_side.bottom - m_concreteTop - m_concreteBottom);
    if (rectangularBeams) DrawVerticalBeams(m_side.bottom);
    if (ovalBeams || rectangularBeams) {
        DrawLevelMembers();
        levels = LevelDimensions(&middles, &exactEnds);
        m_dc->AnnounceDimensions(levels);
    }

    // 1. Liner plate with its bands.
    LinerPlateDimensionStyle style;
    style.scale = m_scale;
    style.extraMm = shape == ShaftShape::Oval && m_beams >= 2 && m_showStruts && m_showLabels ? 10 : 0;
    // The sections' and supports' spans stand end to end on their straights, a unit or a few
    // long where the shaft is deep: half a unit of ink may carry a label onto the next one's.
    m_dc->MindInkOffItsBox(true);
    // The column of callouts: the labels with no room beside their own spans, the liner plate's
    // and the supports' distances (those on leaders to their own line right of the shaft).
    CSideCalloutColumn callouts(CalloutRooms(levels, style.extraMm));
    // Level i's distance into a column, led to its own line: no longer labelled by it.
    auto intoColumn = [&](CSideCalloutColumn& column, std::vector<FigureDimension>& dimensions, size_t i) {
        FigureDimension& d = dimensions[i];
        d.labelled = false;
        column.Add(m_dc, d.text, std::min(d.p1.y, d.p2.y), std::max(d.p1.y, d.p2.y),
                   std::max(d.p1.x, d.p2.x) + d.offset, true, CRect(), middles[i], exactEnds[i]);
    };
    std::vector<FigureDimension> levelsLabelledBeside = levels;
    for (size_t i = 0; i < levels.size(); ++i) {
        FigureDimension& d = levels[i];
        d.mayGiveWay = false;
        const int lineX = std::max(d.p1.x, d.p2.x) + d.offset;
        if (CSideCalloutColumn::FitsBeside(m_dc, d.text, d.p1.y, d.p2.y, m_side.top) &&
            CSideCalloutColumn::ClearBeside(m_dc, d.text, d.p1.y, d.p2.y, lineX))
            continue;
        intoColumn(callouts, levels, i);
    }
    style.callouts = &callouts;
    style.columnWithoutDistances = m_dc->LabelArea().Width() >= kFirstWindowPaneWidth &&
                                   m_dc->LabelArea().Height() >= kFirstWindowPaneHeight;
    style.belowTheFirstWindow = !style.columnWithoutDistances;
    const bool distancesInColumn = callouts.HoldsRightOnly();
    // The supports' labels first, then the column, whose leaders keep clear of them; the
    // liner plate's labels last, clear of the leaders (the total depth moves along its line).
    style.beforeTheLabels = [&] {
        // Where the pane has no room for the supports' column either, their labels stand by
        // their spans as they may, giving way where they find no place.
        if (!callouts.Fits(m_dc)) {
            callouts.Clear();
            levels = levelsLabelledBeside;
        } else if (distancesInColumn && !callouts.HoldsRightOnly()) {
            levels = levelsLabelledBeside;
            // Those that would give way there (a unit or less long, the labels beside their
            // neighbours' spans taking every place about them) keep a column of their own beyond
            // their line, where it holds them beside the liner plate's labels: from the first
            // window's pane up no distance goes missing.
            // A distance by its line whose label would stand across from a text of the column out
            // of their spans' order (below one whose span lies below its own: the distance just
            // above one giving way; above one whose span lies above: the column gone below the
            // side view, past the labels by the line) joins it there too, where the column still
            // holds them all: a reader takes texts one above the other for a column in its spans'
            // order. So does one that gives way beside the column as it then stands.
            const std::vector<bool> givingWay = m_dc->LabelsGivingWay(levels);
            auto withThose = [&](CSideCalloutColumn& column, std::vector<FigureDimension>& others,
                                 const std::vector<bool>& into) {
                column = callouts;
                others = levels;
                for (size_t i = 0; i < levels.size(); ++i)
                    if (into[i]) intoColumn(column, others, i);
                return column.HoldsRightOnly() && column.Fits(m_dc);
            };
            // Marks in into the distances by their line whose labels stand out of their spans'
            // order across from a text of column, drawn in the order they would be.
            auto readOutOfOrder = [&](const CSideCalloutColumn& column, const std::vector<FigureDimension>& others,
                                      std::vector<bool>& into) {
                // The column goes first where the labels at their places leave a leader of it no
                // way past them (below): then the labels keep clear of its texts.
                m_dc->BeginTrial();
                m_dc->DrawDimensions(others);
                const bool first = column.Faults(m_dc) > 0;
                m_dc->EndTrial();
                std::vector<CRect> labels;
                std::vector<CSideCalloutColumn::PlacedText> texts;
                if (!first) labels = m_dc->LabelBoxes(others);
                m_dc->BeginTrial();
                if (first) {
                    texts = column.TextBoxes(m_dc);
                    column.Draw(m_dc);
                    labels = m_dc->LabelBoxes(others);
                } else {
                    m_dc->DrawDimensions(others);
                    texts = column.TextBoxes(m_dc);
                }
                m_dc->EndTrial();
                bool any = false;
                for (size_t j = 0; j < others.size(); ++j) {
                    const CRect& label = labels[j];
                    if (into[j]) continue;
                    // One that gives way beside the column as it now stands joins it as well.
                    if (label.IsRectEmpty()) {
                        if (others[j].labelled) any = into[j] = true;
                        continue;
                    }
                    const std::pair<double, double>& span = exactEnds[j];
                    for (const CSideCalloutColumn::PlacedText& text : texts) {
                        const CRect& box = text.box;
                        if (label.left >= box.right || box.left >= label.right || label.top == box.top) continue;
                        // The lower of the two texts names a span lying wholly above the upper's.
                        const bool above = label.top < box.top;
                        if (above ? text.span.second <= span.first : span.second <= text.span.first) {
                            any = into[j] = true;
                            break;
                        }
                    }
                }
                return any;
            };
            CSideCalloutColumn withThem = callouts;
            std::vector<FigureDimension> others;
            std::vector<bool> into = givingWay;
            bool joined = withThose(withThem, others, into);
            // The distances marked in those join the column where it holds them and keep agrees
            // with the labels then left by their line.
            auto joinWhereHeld = [&](std::vector<bool> those,
                                     const std::function<bool(const std::vector<FigureDimension>&)>& keep) {
                CSideCalloutColumn column = callouts;
                std::vector<FigureDimension> columnOthers;
                if (!withThose(column, columnOthers, those) || (keep && !keep(columnOthers))) return false;
                withThem = std::move(column);
                others = std::move(columnOthers);
                into = std::move(those);
                joined = true;
                return true;
            };
            // into with distance i as well.
            auto andOne = [&](size_t i) {
                std::vector<bool> one = into;
                one[i] = true;
                return one;
            };
            // Where it holds not all of those giving way at once (one by the leader of a distance
            // written across above it reads as that one's and gives way too), they join one at a
            // time, from the top, each the column still holds: else none would join, and all of
            // them would go missing.
            if (!joined) {
                into.assign(levels.size(), false);
                for (size_t i = 0; i < levels.size(); ++i)
                    if (givingWay[i]) joinWhereHeld(andOne(i), nullptr);
            }
            // One the column holds not (five figures reaching past the pane's edge beyond the
            // line) may still stand by its line where the distance next to it, written across
            // beside the line in its place (its own span too short for its text), joins the
            // column instead.
            std::vector<CRect> boxes;
            for (size_t i = 0; i < levels.size(); ++i) {
                if (!givingWay[i] || into[i]) continue;
                if (boxes.empty()) boxes = m_dc->LabelBoxes(levels);
                for (const size_t j : {i - 1, i + 1}) {
                    if (j >= levels.size() || into[j] || givingWay[j] || boxes[j].Width() <= boxes[j].Height())
                        continue;
                    const auto byItsLine = [&](const std::vector<FigureDimension>& left) {
                        return !m_dc->LabelsGivingWay(left)[i];
                    };
                    if (joinWhereHeld(andOne(j), byItsLine)) break;
                }
            }
            if (joined) {
                // Each distance joining moves the column's texts and the labels by their line:
                // asked again until none reads out of order or the column holds no more. Where it
                // holds not all of those at once, they join one at a time, from the top, each the
                // column still holds (one of them joining may bring the others back in order).
                for (size_t round = 0; round < levels.size(); ++round) {
                    std::vector<bool> more = into;
                    if (!readOutOfOrder(withThem, others, more)) break;
                    bool joins = joinWhereHeld(more, nullptr);
                    for (size_t i = 0; !joins && i < levels.size(); ++i)
                        if (more[i] && !into[i]) joins = joinWhereHeld(andOne(i), nullptr);
                    if (!joins) break;
                }
                callouts = std::move(withThem);
                levels = std::move(others);
            }
        }
        // Where the supports' labels at their places would leave a leader of the column no way
        // past them, the column goes first and they keep clear of its leaders.
        bool columnFirst = false;
        if (!levels.empty()) {
            m_dc->BeginTrial();
            m_dc->DrawDimensions(levels);
            columnFirst = callouts.Faults(m_dc) > 0;
            m_dc->EndTrial();
        }
        if (columnFirst) {
            // Every distance between supports joins the column then, where it has the room: no
            // leader passes a label beside the supports' line.
            CSideCalloutColumn all = callouts;
            std::vector<FigureDimension> inColumn = levels;
            for (size_t i = 0; i < inColumn.size(); ++i)
                if (inColumn[i].labelled) intoColumn(all, inColumn, i);
            // Where some stay beside their line, they were weighed against the leaders at their
            // ends' depths: those keep them.
            if (all.Fits(m_dc)) {
                callouts = all;
                levels = inColumn;
            } else {
                callouts.KeepLeadersPlain();
                // Below the first window's pane a distance may give way: one the leaders leave
                // no clear place beside its span does so rather than stand with them through it.
                if (style.belowTheFirstWindow)
                    for (FigureDimension& d : levels) d.mayGiveWay = d.givesWayEvenWhereItFits = true;
            }
            callouts.Draw(m_dc);
        }
        if (!levels.empty()) m_dc->DrawDimensions(levels);
        if (!columnFirst) callouts.Draw(m_dc);
    };
    DrawLinerPlateSide(m_dc, m_side, m_ht, m_halfMm, m_bands, Ht, H, style);
    m_dc->MindInkOffItsBox(false);
}

std::vector<SideCalloutRoom> CScaleFigure::CalloutRooms(const std::vector<FigureDimension>& levels, int extraMm) const
{
    const bool withLevels = !levels.empty();
    const CRect& area = m_dc->LabelArea();
    const int stickOut = g_HasReinforcementRings ? std::max(0, (m_symbol - m_halfMm) / 2) : 0;
    SideCalloutRoom right;
    right.groundY = m_side.top;
    right.bottomY = m_side.bottom;
    right.lowerTop = m_side.top + 2;
    right.lowerBottom = area.bottom - 2;
    // Above the ground, below the plan's dimensions (below the plan of an oval or rectangular
    // shaft, beside a circle's).
    right.upperTop = m_plan.bottom + (g_ShaftShape == ShaftShape::Circular ? 2 : m_dc->MmToDevice(18));
    SideCalloutRoom left = right;
    // Right of the shaft: clear of the rings standing out of the wall, with room for a leader;
    // beyond the supports' dimension line and its labels where the side view has them.
    right.wallX = m_side.right;
    right.kneeX = m_side.right + stickOut + m_dc->MmToDevice(2);
    if (withLevels) right.kneeX = m_side.right + m_dc->MmToDevice((m_showLabels ? 10 : 0) + 10 + 2);
    right.x = right.kneeX + m_dc->MmToDevice(5);
    right.limit = area.right - 2;
    // Left of the chains of the liner plate and of the total depth's label (a small text's
    // height beyond its line), below the ground symbol and the side view's title.
    left.left = true;
    left.toLines = true;
    left.wallX = m_side.left;
    const int textHeight = m_dc->SmallTextExtent("0").cy;
    left.kneeX = m_side.left - m_dc->MmToDevice(extraMm + 16 + 1) - textHeight * 5 / 4;
    left.x = left.kneeX - m_dc->MmToDevice(5);
    left.limit = area.left + 2;
    left.lowerTop = m_side.top + ToDevice(2 * m_dc->GetHalfHeight()) + 2;
    left.upperTop = std::max(left.upperTop, m_sideTitleBottom + 2);
    // Last, where neither holds the column (a squat side view under a wide plan): right of the
    // shaft up beside the plan, below the unit's title; the column keeps clear of what the plan
    // draws by moving away from the shaft.
    SideCalloutRoom besideThePlan = right;
    besideThePlan.upperTop = area.top + 2 * textHeight;
    besideThePlan.onlyClear = true;
    // From the first window's pane up, its texts may step over the lines at the plan's top and
    // bottom (the extension lines, the dimension line's ends) where they reach across a
    // thickness's width from where the texts begin (a plan nearly as wide as the pane; an oval's
    // lie a unit or two inside its bounds). Below that pane a label gives way rather than join a
    // column whose leaders bunch in a pane too short for them.
    const bool firstWindowOrLarger =
        area.Width() >= kFirstWindowPaneWidth && area.Height() >= kFirstWindowPaneHeight;
    const int thicknessWidth = m_dc->SmallTextExtent("t = 0.0mm").cx;
    for (const int edge : {m_plan.top, m_plan.bottom})
        for (int y = edge - 2; firstWindowOrLarger && y <= edge + 1; ++y)
            if (m_dc->LinesThrough(CRect(besideThePlan.x, y, besideThePlan.x + thicknessWidth, y + 1)) > 0)
                besideThePlan.planLines.push_back(y);
    // Last of all where the supports' dimensions stand right of the shaft and the pane leaves
    // no room beyond them (a side view filling a narrow pane): right of the wall and up beside
    // the plan, its texts above the ground, where the supports' line does not reach, its
    // leaders crossing the ground line into the room between the wall and that line.
    SideCalloutRoom besideTheWall = besideThePlan;
    besideTheWall.kneeX = m_side.right + stickOut + m_dc->MmToDevice(2);
    besideTheWall.x = besideTheWall.kneeX + m_dc->MmToDevice(5);
    besideTheWall.besideTheWall = true;
    // Last of all where the supports' dimensions stand right of the shaft and the pane leaves
    // room beyond their line for no column but a tight one (a plan filling a narrow pane): its
    // knee a millimetre off that line, its texts a millimetre beyond.
    SideCalloutRoom tight = right;
    tight.kneeX = m_side.right + m_dc->MmToDevice((m_showLabels ? 10 : 0) + 10 + 1);
    tight.x = tight.kneeX + m_dc->MmToDevice(1);
    tight.lastResort = true;
    // Last of all, where no room above holds the column (a squat side view under a wide plan,
    // its chains' room below the title too short for every label): left of the chains up beside
    // the plan, its texts stepping over the side view's title, their slants to the knee shorter
    // by two millimetres for the widest text's sake. Only from the first window's pane up: below
    // it labels may give way, which reads better than a column whose leaders bunch at its foot.
    SideCalloutRoom aboveTheTitle = left;
    aboveTheTitle.x = left.kneeX - m_dc->MmToDevice(3);
    aboveTheTitle.upperTop = besideThePlan.upperTop;
    aboveTheTitle.stepOverTop = m_sideTitleTop - 2;
    aboveTheTitle.stepOverBottom = m_sideTitleBottom + 2;
    aboveTheTitle.onlyClear = true;
    aboveTheTitle.lastOfAll = true;
    // Last of all, where no room above holds the column (a side view filling the pane's width,
    // its supports' line near the pane's edge, the chains' room too narrow): below the side
    // view right of the wall, its texts under the bottom line, their leaders rising between the
    // wall and the supports' line. From the first window's pane up, as above.
    SideCalloutRoom belowTheSideView = right;
    belowTheSideView.kneeX = besideTheWall.kneeX;
    belowTheSideView.x = besideTheWall.x;
    belowTheSideView.upperTop = belowTheSideView.lowerTop = m_side.bottom + 2;
    belowTheSideView.onlyClear = true;
    belowTheSideView.lastOfAll = true;
    // The supports' labels stand right of the shaft: the column takes the left where it has them.
    std::vector<SideCalloutRoom> rooms{right, left, besideThePlan};
    if (withLevels) rooms = {left, right, besideThePlan, besideTheWall, tight};
    if (firstWindowOrLarger) rooms.push_back(aboveTheTitle);
    // The whole column only where the pane beyond the supports' line is too narrow for a
    // distance's label; else only the liner plate's labels, the supports' distances keeping
    // their own column beyond their line.
    belowTheSideView.othersOnly = tight.x + m_dc->SmallTextExtent("00000").cx <= tight.limit;
    if (firstWindowOrLarger && withLevels) rooms.push_back(belowTheSideView);
    // Last of all, where the tight column is a row or two short below the ground (a squat side
    // view under a wide plan on many supports a few units apart): it rises up beside the plan as
    // well, where its texts stand clear.
    if (firstWindowOrLarger && withLevels) {
        SideCalloutRoom tightBesideThePlan = tight;
        tightBesideThePlan.upperTop = besideThePlan.upperTop;
        tightBesideThePlan.onlyClear = true;
        tightBesideThePlan.lastResort = false;
        tightBesideThePlan.lastOfAll = true;
        rooms.push_back(tightBesideThePlan);
    }
    // Last of all, where even the tight column leaves a distance of four figures no room before
    // the pane's edge (a side view filling the first window's pane across) and no room above
    // holds the column: tighter still, its knees two units off that line and its texts two
    // units beyond, for the supports' distances at least.
    if (firstWindowOrLarger && withLevels && tight.x + m_dc->SmallTextExtent("0000").cx > tight.limit) {
        SideCalloutRoom tighter = tight;
        tighter.kneeX = m_side.right + m_dc->MmToDevice((m_showLabels ? 10 : 0) + 10) + 2;
        tighter.x = tighter.kneeX + 2;
        tighter.lastOfAll = true;
        rooms.push_back(tighter);
        // A squat side view under a wide plan, its supports within a few units of depth, leaves
        // that column too short a room below the ground: it rises up beside the plan as well,
        // where its texts stand clear.
        SideCalloutRoom tighterBesideThePlan = tighter;
        tighterBesideThePlan.upperTop = besideThePlan.upperTop;
        tighterBesideThePlan.onlyClear = true;
        rooms.push_back(tighterBesideThePlan);
    }
    // After all, where no room above holds the liner plate's labels (a side view filling the
    // first window's pane across, the room past its title too narrow for a thickness and below
    // it too short): right of the wall below the ground, short of where the supports' labels
    // stand beside their line, its texts stepping over the supports' lines and its leaders
    // short, level into the wall.
    if (firstWindowOrLarger && withLevels) {
        SideCalloutRoom byTheWall = right;
        byTheWall.kneeX = m_side.right + stickOut + 2;
        byTheWall.limit = m_side.right + m_dc->MmToDevice((m_showLabels ? 10 : 0) + 10 - 1) - textHeight - 2;
        byTheWall.x = std::max(byTheWall.kneeX + 2, byTheWall.limit - m_dc->SmallTextExtent("t = 0.0mm").cx);
        byTheWall.upperTop = besideThePlan.upperTop;
        for (const FigureDimension& d : levels) {
            byTheWall.stepOverLines.push_back(d.p1.y);
            byTheWall.stepOverLines.push_back(d.p2.y);
        }
        // Rising up beside the plan, over the extension lines at its corners as well.
        for (const int y : {m_plan.top, m_plan.top + 1, m_plan.bottom, m_plan.bottom + 1})
            byTheWall.stepOverLines.push_back(y);
        byTheWall.onlyClear = true;
        byTheWall.afterAll = true;
        rooms.push_back(byTheWall);
    }
    return rooms;
}

void CScaleFigure::DrawVerticalBeams(int lowerEnd)
{
    const double d = g_VerticalBeamSpacing, s = m_scale;
    std::vector<int> xs = m_beamX;
    if (g_ShaftShape == ShaftShape::Rectangular) {
        xs.clear();
        for (int i = 0; i < m_beams; ++i)
            xs.push_back(i == 0 ? ToDevice(m_side.left + d * s) : ToDevice(m_side.right - d * s));
    }
    const int top = m_side.top + m_ht;
    for (int x : xs) {
        m_dc->DrawLine(x - m_halfSymbol, top, x - m_halfSymbol, lowerEnd);
        m_dc->DrawLine(x + m_halfSymbol, top, x + m_halfSymbol, lowerEnd);
    }
}

void CScaleFigure::DrawLevelMembers()
{
    const bool oval = g_ShaftShape == ShaftShape::Oval;
    for (const SupportLevel& level : m_levels) {
        if (level.waleSection == -2) {
            m_dc->FillRectGray(level.member[0]);
            continue;
        }
        if (level.waleSection >= 0)
            for (int l = 0; l < level.stack; ++l) m_dc->DrawRect(level.member[l]);
        if (level.strutSection == -1) continue;
        auto strut = [this](CPoint p) { m_dc->DrawHSection(p, HSectionDown, m_smallSymbol, m_symbol); };
        if (!oval) {
            const int n = std::min(m_beams >= 2 ? 2 : 1, level.pointCount);
            for (int i = 0; i < n; ++i) strut(level.strutPoint[i]);
            continue;
        }
        // Two struts per stacked strut member, taken from the points in their order (member by
        // member, strut by strut): with three wales from the third point on, with two half a
        // member down. Further struts in plan are not shown in the side view.
        const WaleStrutLevel& row = g_StrutLevels[level.strutRow];
        const int stacked = std::clamp((int)row.strutCount, 1, 3);
        const int waleCount = level.stack;
        for (int r = 0; r < 2 * stacked; ++r) {
            const int i = waleCount == 3 ? r + 2 : r;
            if (i >= level.pointCount) break;
            CPoint p = level.strutPoint[i];
            if (waleCount == 2) p.y += m_halfSymbol;
            strut(p);
        }
    }
}

std::vector<FigureDimension> CScaleFigure::LevelDimensions(std::vector<double>* middles,
                                                        std::vector<std::pair<double, double>>* exact) const
{
    if (m_levels.size() < 2) return {};
    const int off = m_dc->MmToDevice((m_showLabels ? 10 : 0) + 10);
    const int adj = off + m_side.right - m_levels[1].labelX;
    const int one = m_dc->MmToDevice(1);
    std::vector<FigureDimension> chain;
    CPoint from(m_side.right, m_levels[0].labelY);
    double depth = m_levels[0].span;  // of the level above, below the ground
    for (size_t i = 1; i < m_levels.size(); ++i) {
        const SupportLevel& level = m_levels[i];
        const CPoint to(level.labelX, level.labelY);
        // A support sharing the level of the one above has no distance from it to dimension.
        if (!IsSameLevel(level.span, 0.0)) {
            const CString text = WholeMm(level.span * 1000);
            chain.push_back(FigureDimension{DimensionRight, i == 1 || level.fixedX ? off : adj, one, one, text, from, to,
                                            CPoint(), chain.empty()});
            // The supports' levels stand drawn at scale with their extension lines: a distance
            // longer than its span with no place clear of the faces about it (a column between
            // the ground and the bottom line shorter than the label) gives way.
            chain.back().mayGiveWay = true;
            // Written across beside its line before it gives way (a squat side view whose
            // supports lie within a few units of depth, the column beyond their line too narrow).
            chain.back().acrossBeforeGivingWay = true;
            if (middles) middles->push_back(std::min(from.y, to.y) + std::fabs(level.span) * m_scale / 2);
            if (exact) {
                const double a = m_side.top + depth * m_scale, b = m_side.top + (depth + level.span) * m_scale;
                exact->emplace_back(std::min(a, b), std::max(a, b));
            }
        }
        depth += level.span;
        from = to;
    }
    return chain;
}
