/*
 * Writes the shaft's shape drawing as a DXF file. LoadProject reads the plate division table and
 * builds one LiningRing per joint down the drawn depth, with its plate thickness and any ring
 * member taken from the outer frames. WriteDxf then clears the quantity tally, checks that the
 * table is valid when it is needed, and sets the sheet and scale. It opens the file and draws the
 * frame, plan, layouts and sections before tallying and closing. Every entity goes through the
 * Line, Text, Arrow, Circle and Arc helpers, which need m_pFile attached and share one handle
 * counter.
 */
#include "dxf/shape/ShapeFigure.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "dxf/DxfFile.h"
#include "framework/core/MessageBox.h"
#include "framework/core/Paths.h"
#include "model/FullWidth.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "model/Tolerance.h"

// -1 is never reported as found, even when the list holds -1; only the first count entries are
// searched.
BOOL ContainsIndex(int value, const int* list, int count)
{
    if (value == -1) return FALSE;
    for (int i = 0; i < count; ++i) {
        if (list[i] == value) return TRUE;
    }
    return FALSE;
}

// Returns 0 instead of dividing when b is zero within tolerance.
double DivideOrZero(double a, double b)
{
    return IsZeroTol(b) ? 0.0 : a / b;
}

// Returns nullptr for any index outside the table, -1 included, so callers can use it both to
// check an index and to fetch the section.
const SteelSection* SteelSectionAt(int index)
{
    return (index >= 0 && index < kMaxSteelSections) ? &g_SteelSections[index] : nullptr;
}

// Wales are drawn only for oval shafts whose g_NoWales is 0.
bool WalesUsed() { return g_ShaftShape == ShaftShape::Oval && g_NoWales == 0; }

// An index outside the table, such as -1, gives a thickness of 0.
double LinerPlateThickness(int index)
{
    return (index >= 0 && index < kMaxLinerPlates) ? g_LinerPlates[index].thickness : 0.0;
}

// Works on a copy, so the table's name keeps its trailing blanks.
CString TrimmedName(const SteelSection& section)
{
    CString name = section.name;
    name.TrimRight();
    return name;
}

CShapeFigure::CShapeFigure() = default;
CShapeFigure::~CShapeFigure() = default;

// ---------------------------------------------------------------------------------------------
// The helpers every drawing routine writes through.

void CShapeFigure::Line(int role, DxfLineType lineType, const Point2D& a, const Point2D& b)
{
    // Each entity takes the layer and colour of its role and the next handle through m_nHandle;
    // m_pFile must be attached, which WriteDxf ensures only between opening and closing the file.
    m_Line.Write(*m_pFile, &m_nHandle, m_nLayer[role], lineType, m_nColour[role], a, b);
}

void CShapeFigure::Text(int role, const Point2D& at, int justification, LPCTSTR text, double height,
                        double rotation)
{
    // The same point is given as both alignment points, with a width factor of 1.
    m_Text.Write(*m_pFile, &m_nHandle, m_nLayer[role], 1, m_nColour[role], at, at, justification, text, height,
                 rotation, 1.0);
}

void CShapeFigure::Arrow(const Point2D& tip, double direction)
{
    // Arrows always go on the dimension role's layer and colour; the direction is in degrees.
    m_Arrow.Write(*m_pFile, &m_nHandle, m_nLayer[ShapeRole::Dimension], 1, m_nColour[ShapeRole::Dimension], tip,
                  direction);
}

void CShapeFigure::Circle(int role, DxfLineType lineType, const Point2D& centre, double diameter)
{
    m_Circle.Write(*m_pFile, &m_nHandle, m_nLayer[role], lineType, m_nColour[role], centre, diameter);
}

void CShapeFigure::Arc(int role, DxfLineType lineType, const Point2D& centre, const Point2D& start, const Point2D& end)
{
    m_Arc.Write(*m_pFile, &m_nHandle, m_nLayer[role], lineType, m_nColour[role], centre, start, end);
}

// Keeps valid section indices in first-seen order without repeats, up to kMaxLabelMembers; for
// example, {3, -1, 3, 5} fills listed with {3, 5} and returns 2.
int CShapeFigure::DistinctMembers(const int* indices, int count, int* listed)
{
    int n = 0;
    for (int i = 0; i < count && n < kMaxLabelMembers; ++i) {
        if (SteelSectionAt(indices[i]) && !ContainsIndex(indices[i], listed, n)) listed[n++] = indices[i];
    }
    return n;
}

CString CShapeFigure::MemberSizeAndName(const SteelSection& section)
{
    CString text;
    // For example, a section 300 high and 300 wide with a 10 web and a 15 flange gives
    // "H-300×300×10.0×15.0 " followed by the name.
    text.Format("H-%.0lf×%.0lf×%.1lf×%.1lf %s", section.height, section.width, section.webThickness,
                section.flangeThickness, static_cast<LPCTSTR>(section.name));
    return text;
}

void CShapeFigure::SuppressEntities(BOOL suppress)
{
    // The arrow's two barbs are writers of their own and need the flag as well, so all five
    // helpers and both barbs switch together.
    int flag = suppress ? 1 : 0;
    m_Line.m_bSuppressed = flag;
    m_Arrow.m_bSuppressed = flag;
    m_Arrow.m_barb1.m_bSuppressed = flag;
    m_Arrow.m_barb2.m_bSuppressed = flag;
    m_Circle.m_bSuppressed = flag;
    m_Text.m_bSuppressed = flag;
    m_Arc.m_bSuppressed = flag;
}

void CShapeFigure::AddSeam(int list, double x)
{
    // Once a list holds kMaxSeams positions, further seams are dropped.
    if (m_nSeamCount[list] < kMaxSeams) m_dSeamX[list][m_nSeamCount[list]++] = x;
}

void CShapeFigure::ClearSeams()
{
    // Four lists are kept, indexed as DrawSectionSeams reads them: odd or even ring, times section
    // 1-1 or 2-2.
    for (int k = 0; k < 4; ++k) {
        m_nSeamCount[k] = 0;
        std::fill_n(m_dSeamX[k], kMaxSeams, 0.0);
    }
}

// The first member goes one step below at, and each following one a further step down.
void CShapeFigure::DrawMemberList(const int* indices, int count, const Point2D& at, double step)
{
    int listed[kMaxLabelMembers];
    const int n = DistinctMembers(indices, count, listed);
    for (int k = 0; k < n; ++k) {
        Text(ShapeRole::Label, Point2D(at.x, at.y - (k + 1) * step), 0, MemberSizeAndName(g_SteelSections[listed[k]]),
             m_dTextHeight);
    }
}

int CShapeFigure::FrameRingSections(int* out)
{
    // The count is clamped, so out must hold kMaxOuterFrames entries.
    const int count = std::clamp(g_OuterFrameCount, 0, kMaxOuterFrames);
    for (int j = 0; j < count; ++j) out[j] = g_OuterFrames[j].ringSection;
    return count;
}

int CShapeFigure::LevelSections(bool wales, int* out)
{
    // wales chooses each level's wale section; otherwise its strut section is used.
    const int count = std::clamp(g_StrutLevelCount, 0, kMaxWaleStrutLevels);
    for (int i = 0; i < count; ++i) out[i] = wales ? g_StrutLevels[i].waleSection : g_StrutLevels[i].strutSection;
    return count;
}

void CShapeFigure::DrawPlateThicknessList(const Point2D& at, double step)
{
    // n counts only the plates that are listed, so the thickness lines stay contiguous even when
    // frames are skipped or repeated.
    int listed[kMaxOuterFrames];
    int n = 0;
    for (int j = 0; j < std::clamp(g_OuterFrameCount, 0, kMaxOuterFrames); ++j) {
        const int plate = g_OuterFrames[j].linerPlate;
        if (plate < 0 || plate >= kMaxLinerPlates || ContainsIndex(plate, listed, n)) continue;
        listed[n++] = plate;
        CString text;
        // %3.1lf prints one decimal, for example "t = 4.5".
        text.Format("t = %3.1lf", g_LinerPlates[plate].thickness);
        Text(ShapeRole::Label, Point2D(at.x, at.y - n * step), 0, text, m_dTextHeight);
    }
}

void CShapeFigure::DrawPlanStrut(double xs, double sb, double yI, double yJ, double yLabel, double leaderEnd,
                                 double textX)
{
    // The strut is drawn as a rectangle sb wide between yI and yJ; only the A1 sheet adds the
    // leader and labels.
    Line(ShapeRole::Outline, Point2D(xs - sb / 2, yI), Point2D(xs - sb / 2, yJ));
    Line(ShapeRole::Outline, Point2D(xs + sb / 2, yI), Point2D(xs + sb / 2, yJ));
    Line(ShapeRole::Outline, Point2D(xs - sb / 2, yI), Point2D(xs + sb / 2, yI));
    Line(ShapeRole::Outline, Point2D(xs - sb / 2, yJ), Point2D(xs + sb / 2, yJ));
    if (m_nSheet != 1) return;
    // Every strut gets the label with a leader of its own; the texts fall on one another.
    Line(ShapeRole::Dimension, Point2D(xs + sb / 2, yLabel), Point2D(leaderEnd, yLabel));
    Arrow(Point2D(xs + sb / 2, yLabel), 0);
    Text(ShapeRole::Label, Point2D(textX, yLabel), 0, "切　梁", m_dTextHeight);
    int sections[kMaxWaleStrutLevels];
    // Lists every level's strut section once, one step apart below the label.
    DrawMemberList(sections, LevelSections(false, sections), Point2D(textX, yLabel), 5 * m_dScale * m_dTextScale);
}

// ---------------------------------------------------------------------------------------------
// The lining model.

CString CShapeFigure::GetProgramFilePath(LPCTSTR name)
{
    return AfxGetProgramFolder() + name;
}

int CShapeFigure::DiameterIndex(double diameter)
{
    // The diameter in metres is taken to tenths, rounded half up, minus 12: 1.2 gives row 0 and
    // 2.0 gives row 8. Smaller diameters give a negative index.
    return static_cast<int>(RoundPow10(diameter * 10.0, 0, RoundHalfUp)) - 12;
}

BOOL CShapeFigure::ReadPlateDivisionTable()
{
    return ReadPlateDivisionTable(GetProgramFilePath("warituke.dat"));
}

BOOL CShapeFigure::ReadPlateDivisionTable(LPCTSTR path)
{
    // The table is marked invalid before reading, so every early return leaves it invalid together
    // with a message.
    m_bTableValid = FALSE;
    m_strTableError.Empty();
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText)) {
        m_strTableError = "プレート割付表 warituke.dat を開けません。";
        return FALSE;
    }
    CString line;
    int rows = 0;
    // At most kPlateDivisionRows lines are read; anything after them is ignored.
    while (rows < kPlateDivisionRows && file.ReadString(line)) {
        // Read wider than int, so that a count beyond int is refused here rather than wrapped
        // into a small one; each count is checked before the three are added.
        double diameter = 0.0;
        long long pitches = 0, counts[3] = {0, 0, 0};
        int read = std::sscanf(line, "%lf %lld %lld %lld %lld", &diameter, &pitches, &counts[0], &counts[1], &counts[2]);
        int lineNumber = rows + 1;
        if (read != 5) {
            m_strTableError.Format("プレート割付表 warituke.dat の %d 行目が読めません。", lineNumber);
            break;
        }
        // The pitch count must lie between 1 and INT_MAX before it is narrowed to int.
        if (pitches <= 0 || pitches > INT_MAX) {
            m_strTableError.Format("プレート割付表 warituke.dat の %d 行目のピッチ数が正しくありません。", lineNumber);
            break;
        }
        bool countsFit = true;
        // Each count is checked to lie within 0 to kMaxRingPieces before they are added, so the
        // sum stays small. The sum must then be between 1 and kMaxRingPieces: 4, 4 and 2 give 10
        // pieces.
        for (long long c : counts) countsFit = countsFit && c >= 0 && c <= kMaxRingPieces;
        const long long pieces = countsFit ? counts[0] + counts[1] + counts[2] : 0;
        if (!countsFit || pieces == 0 || pieces > kMaxRingPieces) {
            m_strTableError.Format("プレート割付表 warituke.dat の %d 行目のピース数が正しくありません。", lineNumber);
            break;
        }
        // A row is stored only after all its checks pass; a bad line stops reading, leaving the
        // earlier rows stored but the table invalid.
        m_nRingPitches[rows] = static_cast<int>(pitches);
        for (int k = 0; k < 3; ++k) m_nPieceCounts[rows][k] = static_cast<int>(counts[k]);
        ++rows;
    }
    file.Close();
    // A short file is reported only when no earlier line failed, so the first error's message is
    // kept.
    if (m_strTableError.IsEmpty() && rows < kPlateDivisionRows) {
        m_strTableError.Format("プレート割付表 warituke.dat の行が足りません（%d 行、必要な行数 %d）。", rows,
                               kPlateDivisionRows);
    }
    m_bTableValid = m_strTableError.IsEmpty();
    return m_bTableValid;
}

void CShapeFigure::SetRingMember(int ring, int member)
{
    const SteelSection* section = SteelSectionAt(member);
    // An invalid section or ring index is ignored.
    if (!section || ring < 0 || ring >= static_cast<int>(m_Rings.size())) return;
    LiningRing& r = m_Rings[ring];
    // A ring that already has a member at least as tall keeps it, so a ring named by several
    // frames ends with the tallest section.
    if (r.HasMember() && r.H >= section->height) return;
    r.memberName = section->name;
    r.H = section->height;
    r.B = section->width;
    r.t1 = section->webThickness;
    r.t2 = section->flangeThickness;
    // The plate sizes are stored at ten times their table values.
    r.jointPlateWidth = section->plateWidth * 10.0;
    r.jointPlateThickness = section->plateThickness * 10.0;
    r.jointPlateLength = section->plateLength * 10.0;
    r.boltsPerPlate = section->boltsPerPlate;
    r.boltDiameter = section->boltSize;
    r.boltLength = section->boltLength;
}

void CShapeFigure::LoadProject(int shape, int /*cornerType*/, const DesignConditions& dims, const OuterFrame* frames,
                               int count)
{
    // The count is clamped before frames is indexed.
    count = std::clamp(count, 0, kMaxOuterFrames);
    // The table is read on every load; its result stays in m_bTableValid and m_strTableError for
    // WriteDxf to check.
    ReadPlateDivisionTable();

    // The flag is set when any frame has a ring section; WriteDxf reads it to decide whether to
    // draw the ring layout.
    g_HasReinforcementRings = 0;
    for (int j = 0; j < count; ++j) {
        if (frames[j].ringSection != -1) g_HasReinforcementRings = 1;
    }

    m_dShaftWidth = dims.shortSide * 1000.0;
    // Circular shafts use the short side for both spans.
    m_dShaftLength = shape == ShaftShape::Circular ? dims.shortSide * 1000.0 : dims.longSide * 1000.0;
    m_dShaftDepth = dims.shaftDepth * 1000.0;
    m_dTopDepth = dims.topDepth * 1000.0;
    m_nShape = shape;
    const double ht = dims.topDepth;
    std::copy_n(g_StrutSpacings, kMaxStrutSpacings, m_dStrutSpacings);

    m_Rings.clear();
    // The drawn depth is the shaft depth rounded up by RoundUpToStep; m_dDepthExcess is how far it
    // passes the real depth, or 0 when they match within tolerance.
    m_dDrawDepth = RoundUpToStep(dims.shaftDepth * 1000.0, 5, 2) * 0.001;
    m_dDepthExcess = IsEqualTol(m_dDrawDepth * 1000.0, m_dShaftDepth) ? 0.0 : m_dDrawDepth * 1000.0 - m_dShaftDepth;
    int r = static_cast<int>(RoundPow10(m_dDrawDepth * 1000.0, 0, RoundHalfUp));
    // There is one ring per joint, including the top joint: a drawn depth of 3000 with a ring
    // height of 500 gives 3000 / 500 + 1 = 7 rings.
    int n = std::max(r / m_nRingHeight + 1, 1);
    m_Rings.assign(n, LiningRing());

    // Plate thickness of each ring, from the section its depth falls in.
    if (count > 0) {
        // Ring 0 keeps its default thickness, and ring i lies at i × 0.5 m. The frame index
        // advances after the ring that reaches the frame's bottom below the shaft top, so the
        // boundary ring still takes the upper frame's plate.
        double d = 0.5;
        int j = 0;
        for (int i = 1; m_dDrawDepth + 0.001 > d && i < n; ++i, d += 0.5) {
            m_Rings[i].plateThickness = LinerPlateThickness(frames[j].linerPlate);
            if (j < count - 1 && d >= frames[j].zBottom - ht - kDrawingDepthTolerance) ++j;
        }
    }

    // Ring members of each section with a ring: on its own top joint, then every pitch down to
    // its bottom joint; the shaft's bottom joint only for the last section without levelling
    // concrete and with a depth of whole rings.
    for (int j = 0; j < count; ++j) {
        const OuterFrame& frame = frames[j];
        if (frame.ringSection == -1) continue;
        // The top joint is the frame's top below the shaft top, in metres, times 2, rounded up
        // with a small tolerance: 1.5 m gives joint 3.
        int top = static_cast<int>(std::ceil((frame.zTop - ht) * 2.0 - 0.0002));
        // The length and pitch are converted to whole rings. With a ring height of 500, a 3.0 m
        // length and a 1.0 m pitch give 6 and 2, so members go on joints top, top+2, top+4 and
        // top+6.
        int nLen = static_cast<int>(RoundPow10(frame.length * 1000.0, 0, RoundHalfUp)) / m_nRingHeight;
        int nPitch = static_cast<int>(RoundPow10(frame.ringPitch * 1000.0, 0, RoundHalfUp)) / m_nRingHeight;
        int last = top + nLen;
        SetRingMember(top, frame.ringSection);
        if (nPitch > 0) {
            for (int k = top + nPitch; k <= last; k += nPitch) {
                // The shaft's bottom joint, n - 1, is skipped here; only the check below may give
                // it a member.
                if (k != n - 1) SetRingMember(k, frame.ringSection);
            }
        }
        // Only the last frame, with no levelling concrete and a drawn depth equal to the real
        // depth, puts a member on its bottom joint.
        if (j == count - 1 && g_LevellingConcreteMode != 1 && IsZeroTol(m_dDepthExcess)) {
            SetRingMember(last, frame.ringSection);
        }
    }

    // The plate division of circular and oval shafts: the table row of the diameter, when the
    // table has one (a diameter outside it gets no layout).
    m_nDivisionRow = -1;
    m_nPiecesPerRing = 0;
    if (shape == ShaftShape::Circular || shape == ShaftShape::Oval) {
        int row = DiameterIndex(dims.shortSide);
        if (row >= 0 && row < kPlateDivisionRows) {
            m_nDivisionRow = row;
            m_nPiecesPerRing = m_nPieceCounts[row][0] + m_nPieceCounts[row][1] + m_nPieceCounts[row][2];
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The run.

BOOL CShapeFigure::WriteDxf(LPCTSTR path, double scale, int sheet, BOOL special)
{
    // Nothing of an earlier drawing may be printed as this one's quantities.
    ResetQuantityTally();

    // Any sheet other than 2 is treated as A1.
    m_bSpecial = special ? 1 : 0;
    m_nSheet = sheet == 2 ? 2 : 1;
    m_strPath = path;
    // The table matters only for a design that is not special, on a circular or oval shaft whose
    // diameter has a row.
    bool needsTable = !m_bSpecial && m_nDivisionRow >= 0 &&
                      (m_nShape == ShaftShape::Circular || m_nShape == ShaftShape::Oval);
    if (needsTable && !m_bTableValid) {
        AfxMessageBox(m_strTableError + "\n形状図を作成できません。", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }

    SetSheet(scale, m_nSheet);
    const bool a1 = m_nSheet == 1;

    CStdioFile file;
    // If the file cannot be opened, the function returns with the tally already cleared.
    if (!DxfFile::Open(file, path, m_dSheetWidth, m_dSheetHeight, m_dScale)) return FALSE;
    AttachFile(file);

    DrawSheetFrame();
    ComputeLayout();
    DrawPlanView();
    // On A4 the plate and ring layouts still run, but their entities are suppressed; writing is
    // switched back on before the sections are drawn.
    if (!a1) SuppressEntities(TRUE);
    if (!m_bSpecial) {
        DrawLinerPlateLayout();
        if (g_HasReinforcementRings == 1) DrawRingLayout();
    }
    if (!a1) SuppressEntities(FALSE);
    DrawSection11();
    if (a1) DrawSection22();
    if (!m_bSpecial) TallyQuantities();
    // The pointer is cleared before the stack file is closed and destroyed.
    m_pFile = nullptr;
    if (!DxfFile::Close(file)) {
        // If closing fails, the tally is cleared so quantities are not reported for a file that
        // was not written whole.
        ResetQuantityTally();
        return FALSE;
    }
    return TRUE;
}

void CShapeFigure::SetSheet(double scale, int sheet)
{
    m_nSheet = sheet == 2 ? 2 : 1;
    const bool a1 = m_nSheet == 1;
    // Sheet sizes are in paper millimetres: 841 × 594 for A1 and 210 × 297 for A4. The borders and
    // bands are also in paper millimetres.
    m_dSheetWidth = a1 ? 841 : 210;
    m_dSheetHeight = a1 ? 594 : 297;
    m_dBorderLeft = m_dBorderRight = m_dBorderTop = m_dBorderBottom = a1 ? 20 : 0;
    m_dPaperUnit = a1 ? 1.0 : 0.5;
    m_dBandTop = a1 ? 80 : 30;
    m_dBandTitle = a1 ? 20 : 0;
    m_dBandMiddle = a1 ? 120 : 30;
    m_dBandBottom = a1 ? 20 : 10;
    m_dBandLeft = a1 ? 120 : 40;
    m_dBandRight = a1 ? 350 : 45;

    if (scale < 0.1) {
        // The automatic scale is the larger of two ratios: width plus depth plus positive top
        // depth over the free height, and length over the free width. For A1 with width 3000,
        // depth 10000 and length 5000, this gives 13000 / 334 ≈ 38.9 against 5000 / 331 ≈ 15.1.
        double v = (m_dShaftWidth + m_dShaftDepth + std::max(m_dTopDepth, 0.0)) /
                   (m_dSheetHeight -
                    (m_dBorderTop + m_dBorderBottom + m_dBandTop + m_dBandMiddle + m_dBandBottom));
        double h = m_dShaftLength / (m_dSheetWidth - (m_dBandLeft + m_dBandRight + m_dBorderLeft + m_dBorderRight));
        scale = RoundPow10(std::max(v, h), 0, RoundUp);
        // A1 scales snap up to 40, 60, 80 and so on: 39 becomes 40, and 45 becomes 60.
        if (a1) {
            double step = 40.0;
            while (step + 1.0 < scale) step += 20.0;
            scale = step;
        }
    }
    m_dScale = scale;
    // From here the paper unit is in drawing units.
    m_dPaperUnit *= scale;

    const double s = scale;
    g_DxfArrowLength = (a1 ? 3.5 : 1.75) * s;
    g_DxfArrowHalfAngle = 15.0;
    m_dTextHeight = (a1 ? 3.5 : 1.75) * s;
    m_dTextGap = (a1 ? 1.0 : 0.5) * s;
    m_dDimOffset = (a1 ? 4.5 : 2.25) * s;
    m_dLabelSpace = m_dDimSpace = (a1 ? 60.0 : 30.0) * s;
    static const double leaderA1[6] = {30, 60, 20, 50, 25, 55};
    // Each leader diameter is the shaft width plus a paper offset, halved on A4.
    for (int k = 0; k < 6; ++k) m_dLeaderDiameter[k] = m_dShaftWidth + leaderA1[k] * (a1 ? 1.0 : 0.5) * s;
    m_dTextScale = a1 ? 1.0 : 0.5;
}

void CShapeFigure::DrawSheetFrame()
{
    const double s = m_dScale;
    auto rectangle = [&](double x1, double y1, double x2, double y2) {
        Line(ShapeRole::Frame, Point2D(x1, y2), Point2D(x1, y1));
        Line(ShapeRole::Frame, Point2D(x1, y1), Point2D(x2, y1));
        Line(ShapeRole::Frame, Point2D(x2, y1), Point2D(x2, y2));
        Line(ShapeRole::Frame, Point2D(x2, y2), Point2D(x1, y2));
    };
    // The sheet's outer edge comes first, then the border line; on A4 the border is 0, so the two
    // coincide.
    rectangle(0, 0, m_dSheetWidth * s, m_dSheetHeight * s);
    rectangle(m_dBorderLeft * s, m_dBorderBottom * s, (m_dSheetWidth - m_dBorderRight) * s,
              (m_dSheetHeight - m_dBorderTop) * s);
}

void CShapeFigure::ComputeLayout()
{
    const double s = m_dScale;
    const double a = m_dShaftWidth;
    const double l = m_dShaftLength;
    // The plate and ring layouts sit to the right of the plan, beyond the shaft length and the
    // right, middle and border bands.
    m_dLayoutOffsetX = (m_dBandRight + m_dBandMiddle + m_dBorderRight) * s + l;
    m_ptPlan = Point2D((m_dBandLeft + m_dBorderLeft) * s, m_dSheetHeight * s - ((m_dBorderTop + m_dBandTop) * s + a));
    // The origin of section 1-1 is the shaft top. It sits the middle band, the shaft width and any
    // positive top depth below the plan, leaving room for the ground line above it.
    m_ptSection11 = Point2D((m_dBandLeft + m_dBorderLeft) * s,
                            m_dSheetHeight * s - ((m_dBorderTop + m_dBandTop + m_dBandMiddle) * s + a +
                                                  std::max(m_dTopDepth, 0.0)));
    // Section 2-2 sits to the right of section 1-1, past the length, the label space and the
    // dimension space.
    m_ptSection22 = Point2D(m_ptSection11.x + 4 * m_dBorderLeft * s + l + m_dLabelSpace + m_dDimSpace, m_ptSection11.y);
    m_ptPlateLayout = Point2D(m_ptPlan.x + m_dLayoutOffsetX, m_ptPlan.y);
    m_ptRingLayout = Point2D(m_ptPlan.x + m_dLayoutOffsetX, m_ptPlan.y - m_dBandMiddle * s - a);
    // Seam counts and joint marks start empty for each layout.
    for (int k = 0; k < 4; ++k) m_nSeamCount[k] = 0;
    m_bRingJointMarks = 0;
}

int CShapeFigure::TextWidth(LPCTSTR text)
{
    // The width is half the length of the text converted to full width.
    return ToFullWidth(text).GetLength() / 2;
}

void CShapeFigure::DrawHSection(double cx, double cy, double B, double H, double t1, double t2, int flangesVertical)
{
    // The outline of the level section, from the top flange's outer face round the section.
    const double b = B / 2, h = H / 2, w = t1 / 2;
    // The 13th point repeats the first, closing the outline with 12 edges.
    const double pts[13][2] = {
        {-b, h}, {b, h}, {b, h - t2}, {w, h - t2}, {w, -h + t2}, {b, -h + t2}, {b, -h},
        {-b, -h}, {-b, -h + t2}, {-w, -h + t2}, {-w, h - t2}, {-b, h - t2}, {-b, h},
    };
    for (int k = 0; k < 12; ++k) {
        double ax = pts[k][0], ay = pts[k][1], bx = pts[k + 1][0], by = pts[k + 1][1];
        // Swapping x and y mirrors the outline about the diagonal, which turns the flanges
        // upright.
        if (flangesVertical) {  // flanges upright: the first edge is the right flange's outer face
            std::swap(ax, ay);
            std::swap(bx, by);
        }
        Line(ShapeRole::Outline, Point2D(cx + ax, cy + ay), Point2D(cx + bx, cy + by));
    }
}

double CShapeFigure::GetLiningLength() const
{
    // Starts from the real depth and adds each ring member's web thickness, half for the first and
    // last ring. Three rings with a web of 10 add 5 + 10 + 5 = 20.
    double length = m_dShaftDepth;
    const int n = static_cast<int>(m_Rings.size());
    for (int i = 0; i < n; ++i) {
        double t1 = m_Rings[i].HasMember() ? m_Rings[i].t1 : 0.0;
        length += (i == 0 || i == n - 1) ? t1 / 2 : t1;
    }
    return length;
}

void CShapeFigure::GetVerticalBeamPositions(double* out) const
{
    // Places up to 14 beams from 0 at the spacing in millimetres. When beams sit in the straight
    // part, the first and last move inward by half the beam width.
    const int n = std::clamp(g_VerticalBeamsPerSide, 0, 14);
    for (int i = 0; i < n; ++i) out[i] = i * g_VerticalBeamSpacing * 1000.0;
    if (n > 0 && g_VerticalBeamLayout == VerticalBeamLayout::InStraightPart) {
        const SteelSection* beam = SteelSectionAt(g_VerticalBeamSection);
        double half = beam ? beam->width / 2 : 0.0;
        out[0] += half;
        out[n - 1] -= half;
    }
}

void CShapeFigure::DrawSectionSeams(int ring, double depth, int section)
{
    const Point2D o = section == 0 ? m_ptSection11 : m_ptSection22;
    const double span = section == 0 ? m_dShaftLength : m_dShaftWidth;
    const int n = static_cast<int>(m_Rings.size());
    // The flange width of ring k, or 0 when k is out of range or the ring has no member.
    auto flange = [&](int k) { return (k >= 0 && k < n && m_Rings[k].HasMember()) ? m_Rings[k].B : 0.0; };
    // The seam runs from above this joint's member flange up to below the previous joint's flange,
    // one ring height higher, so it covers only the plate between them.
    const double y1 = o.y - depth + flange(ring) / 2;
    const double y2 = o.y - depth + m_nRingHeight - flange(ring - 1) / 2;
    const double xw = o.x + span + m_dWallOuterOffset;
    Line(ShapeRole::Outline, Point2D(xw, y1), Point2D(xw, y2));
    // Picks the list: 0 for odd rings and 1 for even ones, plus 2 for section 2-2. Ring 3 in
    // section 2-2 uses list 2.
    const int list = (ring % 2 == 1 ? 0 : 1) + (section == 0 ? 0 : 2);
    for (int k = 0; k < m_nSeamCount[list]; ++k) {
        const double x = m_dSeamX[list][k];
        Line(ShapeRole::Outline, Point2D(x, y1), Point2D(x, y2));
    }
}

void CShapeFigure::DrawGroundHatch(const Point2D& start, int repeats)
{
    const double u = m_dScale * m_dTextScale;
    const double y0 = start.y;
    for (int r = 0; r < repeats; ++r) {
        // Each repeat is 5u wide: three long strokes and three short ones.
        const double x = start.x + 5 * u * r;
        for (int j = 0; j < 3; ++j) {
            Line(ShapeRole::Ground, Point2D(x + (3 + j) * u, y0), Point2D(x + j * u, y0 - 3 * u));
        }
        Line(ShapeRole::Ground, Point2D(x + 6 * u, y0), Point2D(x + 7 * u, y0 - u));
        Line(ShapeRole::Ground, Point2D(x + 4.5 * u, y0 - 0.5 * u), Point2D(x + 6 * u, y0 - 2 * u));
        Line(ShapeRole::Ground, Point2D(x + 3.5 * u, y0 - 1.5 * u), Point2D(x + 5 * u, y0 - 3 * u));
    }
}

void CShapeFigure::DrawGroundLevel(int section)
{
    const Point2D o = section == 0 ? m_ptSection11 : m_ptSection22;
    const double span = section == 0 ? m_dShaftLength : m_dShaftWidth;
    const double u = m_dScale * m_dTextScale;
    // A positive top depth puts the ground line above the shaft top.
    const double yG = o.y + m_dTopDepth;
    const double xL = o.x - m_dWallOuterOffset;
    const double xR = o.x + span + m_dWallOuterOffset;
    Line(ShapeRole::Ground, Point2D(xL, yG), Point2D(xL - 20 * u, yG));
    Text(ShapeRole::Ground, Point2D(xL - 20 * u, yG + m_dTextGap), 0, "G.L.", m_dTextHeight);
    DrawGroundHatch(Point2D(xL - 20 * u, yG), 3);
    Line(ShapeRole::Ground, Point2D(xR, yG), Point2D(xR + 10 * u, yG));
    DrawGroundHatch(Point2D(xR + 3 * u, yG), 1);
    // With a top depth of zero there is no dimension.
    if (IsZeroTol(m_dTopDepth)) return;

    const double q = o.x + span + 10 * u;
    CString text;
    // When the shaft top is below ground, the wall lines are extended up to the ground and
    // dimensioned at q + m_dDimSpace. Otherwise the top stands above ground, is dimensioned at q,
    // and its size is printed as a magnitude.
    if (m_dTopDepth > 0) {
        Line(ShapeRole::Ground, Point2D(xL, o.y), Point2D(xL, yG));
        Line(ShapeRole::Ground, Point2D(xR, o.y), Point2D(xR, yG));
        const double xd = q + m_dDimSpace;
        Line(ShapeRole::Dimension, Point2D(xd, o.y), Point2D(xd, yG));
        Arrow(Point2D(xd, o.y), 90);
        Arrow(Point2D(xd, yG), 270);
        Line(ShapeRole::Dimension, Point2D(q, yG), Point2D(xd, yG));
        text.Format("%.0lf", m_dTopDepth);
        Text(ShapeRole::Label, Point2D(xd - m_dTextGap, o.y + m_dTopDepth / 2), 1, text, m_dTextHeight, 90);
    } else {
        Line(ShapeRole::Dimension, Point2D(q, o.y), Point2D(q, yG));
        Arrow(Point2D(q, o.y), 270);
        Arrow(Point2D(q, yG), 90);
        text.Format("%.0lf", std::fabs(m_dTopDepth));
        Text(ShapeRole::Label, Point2D(q + m_dDimOffset, o.y + m_dTopDepth / 2), 1, text, m_dTextHeight, 90);
    }
}
