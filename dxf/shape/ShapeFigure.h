// CShapeFigure: one run of the shape drawing (形状図) of the shaft, written as DXF. It holds the
// sheet and its scale, the drawing sizes, the view origins, the lining model (one LiningRing
// per 500 mm of depth), the plate-division table read from warituke.dat, the short lists the
// layouts fill for the quantity tally, the handle counter and one reused object of each DXF
// entity class. Every record is written to the file the moment its values are known.
//
// A run: construct, LoadProject, WriteDxf (once), destroy. The drawing routines live in the
// files of dxf/shape/ named after what they draw; they all write through the short helpers
// below (a line by role, line type and two points...), which take the file, the handle counter
// and the role's layer and colour from the figure.
#pragma once

#include <vector>

#include "calc/Records.h"
#include "dxf/DxfArc.h"
#include "dxf/DxfArrow.h"
#include "dxf/DxfCircle.h"
#include "dxf/DxfLine.h"
#include "dxf/DxfText.h"
#include "dxf/Geometry2D.h"
#include "framework/core/StdioFile.h"

// One liner plate of a lining ring, as the tally counts it.
struct PlatePiece {
    int kind = 0;  // 1 CP, 2 JP, 3 SP, 4 LP, 5 corner angle
    int size = 0;  // length in 157-mm bolt pitches (0 for a corner angle)
};

// One segment of a reinforcement ring.
struct RingSegment {
    double length = 0.0;  // mm
};

// The lining at one joint: the plate ring above it and the ring member on it.
struct LiningRing {
    CString memberName;            // empty: no reinforcement-ring member on this joint
    double plateThickness = 0.0;   // t (mm) of the plates between joint i - 1 and joint i
    double H = 0.0, B = 0.0, t1 = 0.0, t2 = 0.0;  // mm of the member; 0 = none
    double jointPlateWidth = 0.0, jointPlateThickness = 0.0, jointPlateLength = 0.0;  // mm
    int boltsPerPlate = 0;
    int boltDiameter = 0;          // mm
    double boltLength = 0.0;       // mm

    bool HasMember() const { return B > 0.0; }
};

// Drawing roles: role k draws on layer k with the role's colour.
namespace ShapeRole {
enum Value : int { Frame = 0, Title = 1, Centre = 2, Label = 3, Dimension = 4, Outline = 5, Ground = 6 };
}

// Rows of the plate-division table: diameters 1.2 m to 6.5 m in steps of 0.1 m.
constexpr int kPlateDivisionRows = 54;
// Most pieces one lining ring can have.
constexpr int kMaxRingPieces = 40;
// Seam positions each of the four seam lists can hold.
constexpr int kMaxSeams = 20;
// Distinct members a label lists.
constexpr int kMaxLabelMembers = 10;

// FALSE when value is -1, else TRUE when value is one of the first count entries of list.
BOOL ContainsIndex(int value, const int* list, int count);
// a / b, or 0 when b is zero within the tolerance.
double DivideOrZero(double a, double b);
// The catalogue entry of a member index, or nullptr for a member not chosen (-1) or outside
// the catalogue: nothing is ever read at such an index.
const SteelSection* SteelSectionAt(int index);
// Wales stand at the strut levels: an oval shaft with wales chosen (a rectangular shaft has none,
// and a wale member kept on the page while wales are not used is not there).
bool WalesUsed();
// The thickness (mm) of a liner-plate index, 0 outside the catalogue.
double LinerPlateThickness(int index);
// The catalogue name without its trailing blanks.
CString TrimmedName(const SteelSection& section);

class CShapeFigure {
public:
    CShapeFigure();
    ~CShapeFigure();
    CShapeFigure(const CShapeFigure&) = delete;
    CShapeFigure& operator=(const CShapeFigure&) = delete;

    // ---- the run ----
    // Builds the lining model from the shape, the design conditions (m) and the used outer-frame
    // sections, and writes g_HasReinforcementRings. cornerType is not used.
    void LoadProject(int shape, int cornerType, const DesignConditions& dims, const OuterFrame* frames, int count);
    // Writes the whole drawing: sheet 1 is A1 at the given scale (below 0.1: automatic), sheet 2
    // A4 at the automatic scale. TRUE when the file was written completely; FALSE after a
    // message when it could not be (the table of plate divisions is unusable, or the file or
    // its templates cannot be written). Clears the quantity tally first and fills it again
    // unless the design is special.
    BOOL WriteDxf(LPCTSTR path, double scale, int sheet, BOOL special);

    // The sheet's sizes, bands and text sizes, and the scale: the given one from 0.1 on, else
    // the automatic one (on A1 the first of 40, 60, 80... that fits).
    void SetSheet(double scale, int sheet);

    // ---- plate-division table (warituke.dat) ----
    BOOL ReadPlateDivisionTable();
    // Reads the table from path: TRUE when it has all 54 rows and each is usable; otherwise
    // FALSE with the reason in m_strTableError (the rows read stay, nothing beyond the table).
    BOOL ReadPlateDivisionTable(LPCTSTR path);
    static CString GetProgramFilePath(LPCTSTR name);
    // round(diameter × 10) - 12, half up: the table row of a diameter in metres.
    static int DiameterIndex(double diameter);
    void SetRingMember(int ring, int member);

    // ---- shared drawing routines ----
    void DrawSheetFrame();
    void ComputeLayout();
    static int TextWidth(LPCTSTR text);
    void DrawHSection(double cx, double cy, double B, double H, double t1, double t2, int flangesVertical);
    double GetLiningLength() const;
    // One position per vertical beam of one side (mm from the first beam); out holds
    // g_VerticalBeamsPerSide values (at most 14).
    void GetVerticalBeamPositions(double* out) const;
    void DrawSectionSeams(int ring, double depth, int section);
    void DrawGroundHatch(const Point2D& start, int repeats);
    void DrawGroundLevel(int section);

    // ---- figure frames ----
    void DrawPlanView();
    void DrawLinerPlateLayout();
    void DrawRingLayout();
    void DrawViewTitle(const Point2D& origin, LPCTSTR title, bool withTitleBand, Point2D& centre);
    void DrawSectionCutMarkers(const Point2D& centre);

    // ---- circular shaft ----
    void DrawCircularShaft(int mode, double cx, double cy);
    void DrawCircularPlates(double cx, double cy, int mode);
    void DrawCircularRingLayout(double cx, double cy);
    void DrawPlatePieceLabels(const Point2D& centre, double degreesPerPitch, double startAngle, const double* sizes,
                              int count, double tickDiameter, double outerLabelDiameter, double innerLabelDiameter,
                              BOOL firstRing);
    void DrawRingSegmentLabels(const Point2D& centre, double stepAngle, double startAngle, int count,
                               double tickDiameter, double outerLabelDiameter, double innerLabelDiameter,
                               double length);
    void DrawArcPieceLabel(const Point2D& tickEnd, const Point2D& tickStart, LPCTSTR text, const Point2D& pointA,
                           const Point2D& pointB, double angle);

    // ---- oval shaft (plan, dimensions, ring layout, plate layout) ----
    void DrawOvalShaft(int mode, double cx, double cy);
    void DrawOvalWidthAndRadius(double xL, double yT, double xR, double yB, int mode);
    void DrawOvalDimensions(double xL, double yT, double xR, double yB, int mode);
    void DrawOvalRingLayout(double xL, double yT, double xR, double yB);
    static int SplitPitchLength(int* pieces, double lengthMm);
    // Entries SplitPitchLength can write for that length: n / 38 + 2 for its n pitches.
    static int PitchPieceCapacity(double lengthMm);
    void DrawOvalPlateLayout(double xL, double yT, double xR, double yB, double cx, double cy);
    void DrawOvalSidePlates(double xL, double yT, double xR, double yB, int jpStart, const int* pair, int size,
                            int count, int jpEnd, BOOL bottomSide, BOOL oddPattern);
    static void SplitPlateRemainder(int n, int type, int* first, int* second, int* fullCount);

    // A strut of flange width sb across the plan from yI to yJ at xs; on A1 its label, the
    // leader at yLabel to leaderEnd and the title and members at textX.
    void DrawPlanStrut(double xs, double sb, double yI, double yJ, double yLabel, double leaderEnd, double textX);

    // ---- rectangular shaft ----
    void DrawRectangularShaft(int mode, Point2D centre);
    void DrawRectRingSegments(double xL, double yT, double xR, double yB);
    // Draws the joint chains; appends the ring's segments when appendSegments is set (the plan
    // does, the ring layout draws the same chains without counting the ring a second time).
    void DrawRectDimensions(double xL, double yT, double xR, double yB, bool appendSegments = true);
    void DrawRingJoint(double plateLength, double plateThickness, double halfDepth, Point2D at, int orientation);
    void DrawCornerDetail(double inset, double thickness, Point2D at, int corner);
    void DrawRectPlateLayout(double xL, double yT, double xR, double yB);
    void DrawRectLongSidePlates(double xL, double yT, double xR, double yB, int firstCount, const int* groups,
                                int groupCount, int lastCount, int side, int ring);
    void DrawRectShortSidePlates(double xL, double yT, double xR, double yB, int firstCount, const int* groups,
                                 int groupCount, int lastCount, int side, int ring);
    void DrawRectSidePlates(bool longSide, double xL, double yT, double xR, double yB, int firstCount,
                            const int* groups, int groupCount, int lastCount, int side, int ring);
    // Straight plates of at most 10 pitches for a straight part of count pitches (none for a
    // part of no pitches or less); the number written (groups: count / 10 + 3 entries).
    static int SplitIntoGroups(int count, int* groups);

    // ---- sections ----
    void DrawSection11();
    void DrawSection22();
    void DrawSection(int which);
    void DrawSectionDimensions(int which);
    void DrawSectionLabels(int which);
    void DrawSection11Members();
    void DrawSection22Members();

    // ---- quantity tally ----
    void TallyQuantities();
    void ClearTally();
    void TallyPlatePiece(int kind, int size, double t, double tNext, double memberH, BOOL noJoint);

    // ---- the short helpers every drawing routine writes through ----
    // The file the helpers write to (WriteDxf attaches the file it opened; a test may attach
    // one of its own to run a single routine).
    void AttachFile(CStdioFile& file) { m_pFile = &file; }
    void Line(int role, DxfLineType lineType, const Point2D& a, const Point2D& b);
    void Line(int role, const Point2D& a, const Point2D& b) { Line(role, 1, a, b); }
    void CentreLine(const Point2D& a, const Point2D& b) { Line(ShapeRole::Centre, 2, a, b); }
    void Text(int role, const Point2D& at, int justification, LPCTSTR text, double height, double rotation = 0.0);
    void Arrow(const Point2D& tip, double direction);  // on the dimension role
    void Circle(int role, DxfLineType lineType, const Point2D& centre, double diameter);
    void Arc(int role, DxfLineType lineType, const Point2D& centre, const Point2D& start, const Point2D& end);
    void Arc(int role, const Point2D& centre, const Point2D& start, const Point2D& end) { Arc(role, 1, centre, start, end); }
    void SuppressEntities(BOOL suppress);
    // Lists the distinct members of a label (first seen first, -1 and unknown indices left out,
    // at most kMaxLabelMembers).
    static int DistinctMembers(const int* indices, int count, int* listed);
    // The label line of a member: "H-H×B×t1×t2 name".
    static CString MemberSizeAndName(const SteelSection& section);
    // Label lines below a title at `at`: the k-th (k from 1) at at.y - k × step, left-justified.
    // The distinct members of the indices, "H-H×B×t1×t2 name" each:
    void DrawMemberList(const int* indices, int count, const Point2D& at, double step);
    // The ring section of every used outer-frame section (out: kMaxOuterFrames), and the wale or
    // strut section of every strut level (out: kMaxWaleStrutLevels); the number written.
    static int FrameRingSections(int* out);
    static int LevelSections(bool wales, int* out);
    // The distinct liner plates of the used outer-frame sections, "t = %3.1lf" each:
    void DrawPlateThicknessList(const Point2D& at, double step);
    // Appends a seam position to list k unless the list is full.
    void AddSeam(int list, double x);
    void ClearSeams();

    // ---- the model (units: drawing units = mm of the shaft; paper sizes in paper mm) ----
    int m_nRingHeight = 500;
    double m_dBandTop = 0, m_dBandTitle = 0, m_dBandMiddle = 0, m_dBandBottom = 0, m_dBandLeft = 0, m_dBandRight = 0;
    double m_dTextScale = 1.0;
    int m_nSheet = 1;
    CString m_strPath;
    int m_nSeamCount[4] = {};
    double m_dSeamX[4][kMaxSeams] = {};
    int m_bRingJointMarks = 0;
    double m_dRingJointX11[2] = {};
    double m_dRingJointX22[2] = {};
    int m_nLayer[7] = {0, 1, 2, 3, 4, 5, 6};
    int m_nColour[7] = {0, 0, 6, 2, 1, 4, 6};
    double m_dSheetWidth = 0, m_dSheetHeight = 0;
    double m_dBorderLeft = 0, m_dBorderRight = 0, m_dBorderTop = 0, m_dBorderBottom = 0;
    double m_dPaperUnit = 1.0;
    double m_dScale = 1.0;
    double m_dTextHeight = 0, m_dTextGap = 0, m_dDimOffset = 0;
    std::vector<PlatePiece> m_OddRingPieces;
    std::vector<PlatePiece> m_EvenRingPieces;
    std::vector<RingSegment> m_RingSegments;
    std::vector<LiningRing> m_Rings;
    int m_nHandle = 1;
    int m_nPiecesPerRing = 0;
    int m_nRingPitches[kPlateDivisionRows] = {};
    int m_nPieceCounts[kPlateDivisionRows][3] = {};
    int m_nDivisionRow = -1;  // -1: no usable row (no layout)
    double m_dWallInnerOffset = 25.0;
    double m_dWallOuterOffset = 27.5;
    double m_dRingMemberHeight = 0.0;
    double m_dShaftWidth = 0, m_dShaftLength = 0, m_dShaftDepth = 0, m_dTopDepth = 0;
    int m_nShape = 0;
    double m_dDrawDepth = 0;
    double m_dDepthExcess = 0;
    int m_bSpecial = 0;
    double m_dLabelSpace = 0, m_dDimSpace = 0;
    Point2D m_ptPlan, m_ptSection11, m_ptSection22, m_ptPlateLayout, m_ptRingLayout;
    double m_dLayoutOffsetX = 0;
    double m_dLeaderDiameter[6] = {};
    DxfLine m_Line;
    DxfArrow m_Arrow;
    DxfCircle m_Circle;
    DxfText m_Text;
    DxfArc m_Arc;

    // The strut spacings (m) this drawing places its struts by: LoadProject copies g_StrutSpacings,
    // and the oval shaft's corrections change the copy, so that drawing never changes saved input.
    double m_dStrutSpacings[kMaxStrutSpacings] = {};
    // The plate-division table: TRUE when it was read whole and every row is usable.
    BOOL m_bTableValid = FALSE;
    CString m_strTableError;

private:
    CStdioFile* m_pFile = nullptr;
};
