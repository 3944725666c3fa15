#include "fuzz/SeedFiles.h"

#include <cstring>

#include "document/ZelkoApp.h"
#include "document/ZelkoDoc.h"
#include "dxf/shape/ShapeFigure.h"
#include "framework/core/File.h"
#include "fuzz/CapacitySeeds.h"
#include "fuzz/ReaderCheck.h"
#include "fuzz/ReaderTargets.h"
#include "fuzz/SeedDictionaries.h"
#include "fuzz/TableLayouts.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"

namespace fuzz {

int32_t IntAt(const std::string& bytes, size_t at)
{
    int32_t v = 0;
    if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

void PutInt(std::string& bytes, size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); }

// A project of the shape with one or two rows in each table and a ring on its first section.
void FillProject(int shape)
{
    g_ShaftShape = shape;
    g_DesignConditions.shortSide = 3.0;
    g_DesignConditions.longSide = shape == ShaftShape::Circular ? 0.0 : 5.0;
    g_DesignConditions.shaftDepth = 9.0;
    g_SoilLayerCount = 2;
    g_SoilLayers[0].bottomDepth = 4.0;
    g_SoilLayers[1].bottomDepth = 12.0;
    g_EarthPressureCount = 1;
    g_OuterFrameCount = 2;
    g_OuterFrames[0] = OuterFrame{0, 0, 0.5, 0.0, 4.5, 4.5};
    g_OuterFrames[1] = OuterFrame{1, -1, 0.0, 4.5, 9.0, 4.5};
    g_VerticalBeamsPerSide = shape == ShaftShape::Circular ? 0 : 2;
    g_StrutDepthCount = 2;
    g_StrutDepths[0] = StrutDepth{2.0, SupportKind::Strut};
    g_StrutDepths[1] = StrutDepth{6.0, SupportKind::Strut};
    g_ConstructionStepCount = 2;
    g_ConstructionSteps[0].excavationDepth = 3.0;
    g_ConstructionSteps[0].name = "一次掘削";
    g_ConstructionSteps[1].excavationDepth = 9.0;
    g_ConstructionSteps[1].name = "最終掘削";
    g_StrutLevelCount = 2;
    g_StrutsInPlan = 3;
    g_LateralPressureCount = 1;
}

// A circular shaft of 6.5 m, the widest the drawings' plate-division table holds, whose lining
// carries it (7.0 mm plates stiffened by H-300 rings at 0.5 m) so that the whole pipeline passes:
// a wider diameter is one mutation of the number away, and still recalculates.
void FillWideCircularProject()
{
    enum { kPlate53 = 4, kPlate70 = 6, kH300 = 6 };
    g_ProjectModel = ProjectModel();
    g_ProjectName = "広幅円形立坑";
    g_UnitSystem = UnitSystem::SI;
    g_CornerType = CornerType::TypeI;
    g_ShaftShape = ShaftShape::Circular;
    DesignConditions& dc = g_DesignConditions;
    dc.shortSide = dc.longSide = 6.5;
    dc.shaftDepth = 12.0;
    dc.topDepth = 0.0;
    dc.surcharge = 10.0;
    dc.sigmaLa = dc.sigmaHa = 140.0;
    dc.tauA = 80.0;
    dc.elasticModulus = 2.0;
    g_WaterUnitWeight = 10.0;
    g_BendingCompressionCheck = 1;
    g_CompressionCheckMode = CompressionCheck::Separate;
    g_NoWales = 1;
    g_StrutsInPlan = 2;
    g_JointCount = 4;
    for (WaleStrutLevel& level : g_StrutLevels) level = WaleStrutLevel{0, -1, -1, 1, 1};
    g_GroundWaterOn = 1;
    g_GroundWaterTop = 3.0;
    g_GroundWaterBottom = 0.0;
    g_EarthPressureMethod = EarthPressureMethod::Coulomb;
    g_SoilLayerCount = 2;
    g_SoilLayers[0] = SoilLayer{0.5, 0, 6.0, 18.0, 9.0, 30.0, 15.0, 0.0};
    g_SoilLayers[1] = SoilLayer{0.5, 0, 12.0, 18.2, 9.0, 30.0, 15.0, 5.0};
    g_OuterFrameCount = 2;
    g_OuterFrames[0] = OuterFrame{kPlate53, kH300, 0.5, 0, 6.0, 0};
    g_OuterFrames[1] = OuterFrame{kPlate70, kH300, 0.5, 0, 12.0, 0};
    for (LimitDepthRow& row : g_LimitDepthRows) row = LimitDepthRow{-1, -1, 0, 0, 0, 0};
    g_LimitDepthRows[0] = LimitDepthRow{kPlate70, kH300, 0.5, 0, 0, 0};
}

double LastDiameterOfDivisionRow(int row)
{
    // A row stands at its tenth of a metre (the table's last, row 53, at the wide seed's 6.5 m),
    // the next row a tenth further. The row rises with the diameter, so halving the gap between
    // the two ends on the last double of the row, whatever rounding the drawing gives the
    // diameter.
    double inside = (row + 12) / 10.0, beyond = (row + 13) / 10.0;
    for (;;) {
        const double middle = inside + (beyond - inside) / 2.0;
        if (middle == inside || middle == beyond) return inside;
        (CShapeFigure::DiameterIndex(middle) <= row ? inside : beyond) = middle;
    }
}

double WidestDivisionTableDiameter() { return LastDiameterOfDivisionRow(kPlateDivisionRows - 1); }

void FillWideCircularProjectAtTableEnd()
{
    FillWideCircularProject();
    g_DesignConditions.shortSide = g_DesignConditions.longSide = WidestDivisionTableDiameter();
}

void FillWideCircularFullLimitDepthProject(bool lastPlateBeyond)
{
    // The 7.0 mm plate is the last of the shipped catalogue's seven.
    enum { kPlate70 = 6 };
    FillWideCircularProject();
    // The report's chapters as a new project has them: the calculation and the summary each
    // print the table.
    g_ReportCoverPage = g_ReportStructuralCalc = g_ReportSummary = g_ReportQuantities = 1;
    // Each row the first one again: the lining of the deeper outer frame.
    for (LimitDepthRow& row : g_LimitDepthRows) row = g_LimitDepthRows[0];
    if (lastPlateBeyond) g_LimitDepthRows[kLimitDepthRows - 1].linerPlate = kPlate70 + 1;
}

namespace {

// A report of every record kind the viewer reads, as the report writer writes them (CP932,
// CR LF), with a figure named f.dxf, which the report reader puts beside it.
const char kReport[] =
    "@TitlePage_Begin;\r\n@Font;Name=ＭＳ 明朝;FontSize=20.0;Scale=1.0;ExternalLeading=5;Align=center;LeftMargin=0;"
    "UnderLine=0;Text=構造計算書\r\n\r\n@TitlePage_End;\r\n"
    "@Contents_Begin;FontSize=12.0;\r\n@Head=目　次;\r\n@Section1;FontSize=11.0;Line=1;\r\n@Contents_End;\r\n"
    "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Section=1;"
    "Text=1. 設計条件;\r\n"
    "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=6;UnderLine=1;Text=ｐ_{h} ＝ 12.5\r\n"
    "@equation_Begin;LeftMargin=8;\r\nＭ ＝ @frac{1}{8}ｗ･ｌ^{2} ＝ @sqrt{2}\r\n@equation_End\r\n"
    "@Grap=f.dxf;Width=25;LeftMargin=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n"
    "@Chart_Begin;Name=ＭＳ 明朝;FontSize=9.0;LeftMargin=4;TableBorder=0.8;CellBorder=0.4;\r\n"
    "Column=3;10;12;8;Switch=4;\r\n0;\r\n項目@2c;;値@r;\r\n0,3;\r\nA@l/2;{@Grap=f.dxf;}@c;1.0@r;\r\n"
    "0;\r\n;B@c;2.0@r;\r\n@Chart_End;\r\n@f;\r\nplain line\r\n";

// A drawing of every entity kind, with a layer table and a dashed line type.
const char kFigure[] =
    "  0\nSECTION\n  2\nHEADER\n  9\n$EXTMIN\n 10\n0.0\n 20\n0.0\n  9\n$EXTMAX\n 10\n200.0\n 20\n100.0\n"
    "  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n  0\nLTYPE\n  2\nDASHED\n 49\n5.0\n 49\n-2.5\n"
    "  0\nLAYER\n  2\nCENTRE\n 62\n1\n  6\nDASHED\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nCENTRE\n 10\n0\n 20\n0\n 11\n200\n 21\n100\n"
    "  0\nCIRCLE\n  8\n0\n 62\n3\n 10\n50\n 20\n50\n 40\n20\n"
    "  0\nARC\n 10\n100\n 20\n50\n 40\n30\n 50\n10\n 51\n170\n"
    "  0\nTEXT\n 10\n20\n 20\n10\n 11\n60\n 21\n10\n 40\n5\n 41\n0.8\n 50\n15\n 72\n1\n 73\n2\n  1\n%%c20 中央\n"
    "  0\nSOLID\n 10\n0\n 20\n0\n 11\n5\n 21\n0\n 12\n0\n 22\n5\n"
    "  0\nLWPOLYLINE\n 70\n1\n 10\n10\n 20\n10\n 42\n0.5\n 10\n40\n 20\n10\n 10\n40\n 20\n40\n"
    "  0\nPOLYLINE\n 70\n0\n  0\nVERTEX\n 10\n150\n 20\n10\n  0\nVERTEX\n 10\n190\n 20\n90\n 42\n-0.3\n"
    "  0\nSEQEND\n  0\nENDSEC\n  0\nEOF\n";

// A list of registered standards as the program saves it. The list shipped beside the program is
// empty, four bytes of a count: a campaign seldom grows those into a record of a name and three
// stresses, so without this one the engine never reaches the records' reading.
std::string RegisteredStandards()
{
    CAppliedStandard list[3];
    const struct {
        const char* name;
        double sigmaHa, sigmaLa, tauA;
    } rows[] = {{"仮設構造物設計指針", 140.0, 210.0, 120.0},
                {"立坑標準設計", 137.5, 185.25, 105.0},
                {"特記仕様", 160.0, 240.0, 135.5}};
    for (int i = 0; i < 3; ++i) {
        list[i].m_strName = rows[i].name;
        list[i].m_sigmaHa = rows[i].sigmaHa, list[i].m_sigmaLa = rows[i].sigmaLa, list[i].m_tauA = rows[i].tauA;
    }
    // Saved into a scratch program folder, the list in memory and the unit system put back.
    ReaderSandbox scratch;
    CAppliedStandard* const kept = theApp.m_pAppliedStandards;
    const int keptCount = theApp.m_nAppliedStandards, keptUnit = theApp.m_nAppliedStandardsUnit;
    const int keptSystem = g_UnitSystem;
    g_UnitSystem = UnitSystem::SI;
    theApp.m_pAppliedStandards = list;
    theApp.m_nAppliedStandards = 3;
    theApp.m_nAppliedStandardsUnit = -1;
    std::string bytes;
    std::string os;
    if (!theApp.SaveAppliedStandards() || !AfxPathToOs(scratch.File("Kijun.dat"), os) || !ReadOsFile(os, bytes))
        bytes.clear();
    theApp.m_pAppliedStandards = kept;
    theApp.m_nAppliedStandards = keptCount;
    theApp.m_nAppliedStandardsUnit = keptUnit;
    g_UnitSystem = keptSystem;
    return bytes;
}

}  // namespace

bool WriteSeedFile(const CString& path, const std::string& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return false;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
    return true;
}

std::string ReadSeedFile(const CString& path)
{
    std::string os, bytes;
    return AfxPathToOs(path, os) && ReadOsFile(os, bytes) ? bytes : std::string();
}

bool WriteSeeds(const CString& folder, const CString& programFolder)
{
    bool ok = true;
    AfxCreateFolder(folder);
    for (const std::string& r : ReaderNames()) AfxCreateFolder(folder + r.c_str());
    const char* names[] = {"circular.zkr", "oval.zkr", "rectangular.zkr"};
    for (int shape = ShaftShape::Circular; shape <= ShaftShape::Rectangular; ++shape) {
        CZelkoDoc doc;
        doc.OnNewDocument();
        FillProject(shape);
        ok = doc.OnSaveDocument(folder + "project/" + names[shape]) && ok;
    }
    {
        // The pipeline's own seed as well: the drawings' table ends at this diameter.
        CZelkoDoc doc;
        doc.OnNewDocument();
        FillWideCircularProject();
        AfxCreateFolder(folder + "project-report");
        ok = doc.OnSaveDocument(folder + "project/circular-wide.zkr") && ok;
        ok = AfxCopyFile(folder + "project/circular-wide.zkr", folder + "project-report/circular-wide.zkr", FALSE) && ok;
    }
    {
        // The same shaft as wide as the table's last row goes, to the last bit of its diameter:
        // any change that raises the number (a bit set or a byte raised in any byte of its
        // fraction, the lowest byte by one) draws a row past the table. From the 6.5 m seed it
        // takes a change of one bit of one byte among the file's 2,000.
        CZelkoDoc doc;
        doc.OnNewDocument();
        FillWideCircularProjectAtTableEnd();
        ok = doc.OnSaveDocument(folder + "project-report/circular-wide-one-byte-from-table-end.zkr") && ok;
    }
    {
        // Its limit-depth table at capacity, the last row's plate one past the catalogue: a
        // mutation of one byte fills the table, which a report prints to its last row.
        CZelkoDoc doc;
        doc.OnNewDocument();
        FillWideCircularFullLimitDepthProject(false);
        ok = doc.OnSaveDocument(folder + "project-report/circular-wide-limit-depth-capacity.zkr") && ok;
        FillWideCircularFullLimitDepthProject(true);
        ok = doc.OnSaveDocument(folder + "project-report/circular-wide-limit-depth-capacity-last-plate-beyond.zkr") && ok;
    }
    const struct {
        const char* reader;
        const char* file;
    } copies[] = {
        {"liner-plates", "lp_data.bzi"}, {"steel", "hk_data.bzi"},       {"standards", "Kijun.dat"},
        {"defaults", "zelkosi_j.def"},   {"dxf-template", "Header.dx$"}, {"dxf-template", "Footer.dx$"},
        {"plate-division", "warituke.dat"}, {"viewer-settings", "qorin.ini"},
    };
    for (const auto& c : copies)
        ok = AfxCopyFile(programFolder + c.file, folder + c.reader + "/" + c.file, FALSE) && ok;
    const std::string standards = RegisteredStandards();
    ok = !standards.empty() && WriteSeedFile(folder + "standards/Kijun-registered.dat", standards) && ok;
    ok = WriteSeedFile(folder + "report/ZELKOSI.OUT", kReport) && ok;
    ok = WriteSeedFile(folder + "figure/figure.dxf", kFigure) && ok;
    ok = WriteCapacitySeeds(folder, programFolder) && ok;
    AfxCreateFolder(folder + "dict");
    ok = WriteDictionaries(folder + "dict/", programFolder) && ok;
    return WriteTableLayouts(folder) && ok;
}

}  // namespace fuzz
