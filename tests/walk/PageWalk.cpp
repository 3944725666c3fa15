/*
 * Drives the program's input pages in random walks over the fixture projects and judges each
 * state. When the stored results count as complete, the report written from them must match the
 * report written after a recalculation, and the limit-depth table must open showing what its trial
 * calculation gives. Walk draws actions from a generator seeded per fixture, and Do scripts the
 * dialogs and sends the commands. Judge, through Difference and IncompleteAfterPages, snapshots
 * the model, recalculates and puts the model back, so the walk goes on from where it was. A
 * failing path is shortened by Reduce, which replays candidate paths with Replay from the fixture
 * and the catalogues SetUp read.
 */
#include "tests/walk/PageWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>

#include "app/Recalculation.h"
#include "calc/Enums.h"
#include "dialogs/ConstructionStepDlg.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/GroundWaterDlg.h"
#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/LimitDepthDlg.h"
#include "dialogs/LinerPlateCatalogueDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/ShaftTypeDlg.h"
#include "dialogs/SoilConditionsDlg.h"
#include "dialogs/SpecialDesignDlg.h"
#include "dialogs/SteelSectionCatalogueDlg.h"
#include "dialogs/StrutDepthDlg.h"
#include "dialogs/StrutDlg.h"
#include "dialogs/VerticalBeamDlg.h"
#include "dialogs/WaleDlg.h"
#include "dxf/shape/ShapeDrawing.h"
#include "framework/core/Paths.h"
#include "model/PageChecks.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "report/UnitLabels.h"
#include "reportdriver/CalculationReport.h"
#include "tests/dialogs/PageFixture.h"

namespace {

// Diagnostics are printed in UTF-8.
const char* const kKindNames[] = {
    u8"外枠 OK", u8"外枠 縦梁本数", u8"外枠 changed, Cancel", u8"外枠 限界深度", u8"土質条件 method", u8"地下水",
    u8"腹起しを使用しない", u8"切梁深度 +2 mm", u8"立坑形式 shape", u8"立坑形式 unit",
    u8"ﾗｲﾅｰﾌﾟﾚｰﾄ typed over, 登録", u8"形鋼 typed over, 登録", u8"save, open again", u8"再計算",
    u8"open project", u8"施工ｽﾃｯﾌﾟ name", u8"縦梁 腹起し 切梁 均し OK"};
// Fails the build when an action kind is added without a name here, since DescribeAction indexes
// this array by the kind.
static_assert(sizeof kKindNames / sizeof kKindNames[0] == WalkAction::Count, "a name per action");

// The same value one to three units of its last printed place away (never below zero), as a
// user types a neighbour over a catalogue value or a depth.
CString Nudged(const CString& text, std::uint32_t choice, int placesIfNone = 3)
{
    std::string s = CString(text).ToUtf8();
    const double value = std::atof(s.c_str());
    const size_t dot = s.find('.');
    // Places are counted after the dot; a text without one is printed with placesIfNone places, so
    // "12" with choice 0 becomes "12.001".
    int places = dot == std::string::npos ? placesIfNone : (int)(s.size() - dot - 1);
    while (places > 0 && (s.back() == ' ')) s.pop_back(), --places;
    const double unit = std::pow(10.0, -places);
    // Odd choices go down and even ones up, by one to three units: choice 3 on "1.250" gives 1.250
    // − 2 × 0.001 = 1.248.
    double next = value + (choice % 2 ? -1.0 : 1.0) * unit * (1 + choice / 2 % 3);
    // A step to zero or below goes up one unit instead: "0.001" with choice 1 becomes "0.002".
    if (next <= 0) next = value + unit;
    CString out;
    // %.*f prints as many places as the text had, so the nudge stays visible in the cell.
    out.Format("%.*f", places, next);
    return out;
}

CString Trimmed(CString s)
{
    s.Trim();
    return s;
}

// The report's lines, the creation date's line left out.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    const std::string date = CString("作成日").Bytes();
    // Splitting on LF and then dropping a CR reads CR LF reports and bare LF ones alike.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Two reports written moments apart differ in their creation date, so any line holding
        // that label is left out before comparing.
        if (line.find(date) == std::string::npos) lines.push_back(line);
    }
    return lines;
}

std::string Utf8(const std::string& cp932) { return CString(cp932.c_str()).ToUtf8(); }

// What differs between two reports: the count of lines that differ and the first few pairs.
std::string ReportDifference(const std::string& stored, const std::string& recalculated)
{
    const std::vector<std::string> a = Lines(stored), b = Lines(recalculated);
    // An empty result means the reports match; callers treat any non-empty text as a finding.
    if (a == b) return {};
    std::ostringstream out;
    size_t differ = 0, shown = 0;
    // The shorter report is padded with "(none)", so lines that only one side has count as
    // differing; all differences are counted, but only the first four are printed.
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x == y) continue;
        ++differ;
        if (shown++ < 4) out << "\n    line " << i + 1 << " stored:       " << Utf8(x) << "\n    line " << i + 1
                             << " recalculated: " << Utf8(y);
    }
    std::ostringstream head;
    // The counts in the heading are of lines after the date lines were dropped.
    head << "the report from the stored results differs from the recalculated report (" << differ << " of "
         << a.size() << "/" << b.size() << " lines)";
    return head.str() + out.str();
}

// Which catalogue row shows a member: the row whose first cell numbers it.
int RowNumbered(CInputGrid& g, int number)
{
    // Rows below the fixed header are scanned, and the trimmed first cell is read with atoi. A
    // blank or non-numeric cell reads as 0, which matches no member number from 1 up.
    for (int r = g.GetFixedRowCount(); r < g.GetRowCount(); ++r)
        if (std::atoi(Trimmed(CellText(g, 0, r)).ToUtf8().c_str()) == number) return r;
    return -1;
}

// A member the project names: the outer frame's sections first, then the vertical beam, the
// wales and the struts. -1 when none.
int PlateInUse(std::uint32_t choice)
{
    // Indices of the liner plates that the outer frames and the limit-depth rows use, duplicates
    // kept, so a plate used in more places is picked more often.
    std::vector<int> used;
    // The loop stops at both the count and kMaxOuterFrames, so a count above the array's size
    // reads no further.
    for (int i = 0; i < g_OuterFrameCount && i < kMaxOuterFrames; ++i)
        if (g_OuterFrames[i].linerPlate >= 0) used.push_back(g_OuterFrames[i].linerPlate);
    for (const LimitDepthRow& row : g_LimitDepthRows)
        if (row.linerPlate >= 0) used.push_back(row.linerPlate);
    // The choice picks among them modulo their count; a -1 makes the row finder in Do return -1 as
    // well.
    return used.empty() ? -1 : used[choice % used.size()];
}

int SectionInUse(std::uint32_t choice)
{
    std::vector<int> used;
    for (int i = 0; i < g_OuterFrameCount && i < kMaxOuterFrames; ++i)
        if (g_OuterFrames[i].ringSection >= 0) used.push_back(g_OuterFrames[i].ringSection);
    // The vertical beam's section counts only when the shaft has beams on a side.
    if (g_VerticalBeamsPerSide > 0 && g_VerticalBeamSection >= 0) used.push_back(g_VerticalBeamSection);
    for (const LimitDepthRow& row : g_LimitDepthRows)
        if (row.ringSection >= 0) used.push_back(row.ringSection);
    return used.empty() ? -1 : used[choice % used.size()];
}

}  // namespace

std::string DescribeAction(const WalkAction& a)
{
    std::ostringstream out;
    // The choice is printed modulo 1000 for reading only; a replay needs the full value held in
    // the WalkAction.
    out << kKindNames[a.kind];
    // OpenProject also names the fixture its choice selects, by the same modulo Do uses.
    if (a.kind == WalkAction::OpenProject) out << " " << WalkFixtures()[a.choice % WalkFixtures().size()];
    out << " [" << a.choice % 1000 << "]";
    return out.str();
}

std::string DescribePath(const std::vector<WalkAction>& path)
{
    std::string s;
    for (const WalkAction& a : path) s += (s.empty() ? "" : u8" → ") + DescribeAction(a);
    return s.empty() ? "(the project as opened)" : s;
}

const std::vector<const char*>& WalkFixtures()
{
    // Do and Walk index this list by position, so reordering it changes which fixture a given
    // choice opens.
    static const std::vector<const char*> names = {
        "circular.zkr",   "circular.zkq",         "circular_inputs.zkr",   "oval_beams.zkr",
        "oval_beams.zkq", "oval_free.zkr",        "oval_free.zkq",         "rectangular_beams.zkr",
        "rectangular_beams.zkq", "rectangular_rings.zkr", "rectangular_rings.zkq"};
    return names;
}

void PageWalk::SetUp()
{
    ShellTest::SetUp();
    RegisterDialogTemplates();
    // The catalogues as built are read before UseDataFolder and kept as bytes, so that
    // RestoreCatalogues can put them back after a walk types over them.
    const CString built = AfxGetProgramFolder();
    m_plates = testing_support::ReadFileBytes(built + "lp_data.bzi");
    m_steel = testing_support::ReadFileBytes(built + "hk_data.bzi");
    UseDataFolder();
    ASSERT_TRUE(Start());
    RegisterProgramCommands();
    // Which box or page comes next depends on the walk: a question is answered by its first
    // button (はい, OK), the special-design question is accepted as the projects stored with
    // results accepted it, a page the walk did not ask for (the results overview, a page the
    // recalculation opens) is closed with Cancel.
    UI().AnswerUnforeseen([](CDialogDriver& d) { d.Click(d.Dialog()->GetTemplateId() == CSpecialDesignDlg::IDD ? IDOK : IDCANCEL); },
                          [](const RecordedMessageBox& box) {
                              // Yes answers the yes/no boxes, Retry the retry/cancel ones, and OK
                              // every other button set.
                              const UINT b = box.Buttons();
                              return b == MB_YESNO || b == MB_YESNOCANCEL ? (int)IDYES
                                     : b == MB_RETRYCANCEL              ? (int)IDRETRY
                                                                        : (int)IDOK;
                          });
}

void PageWalk::TearDown()
{
    // The unforeseen handlers are cleared before the base tear-down, so they do not answer boxes
    // for whatever test runs next.
    UI().AnswerUnforeseen(nullptr, nullptr);
    ShellTest::TearDown();
}

void PageWalk::OpenFixture(const char* name)
{
    OpenProject(CString(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/") + name);
}

void PageWalk::OpenProject(const CString& path)
{
    ASSERT_TRUE(Doc()->OnOpenDocument(path)) << path.ToUtf8();
    // Setting the path and clearing the modified flag make the document count as saved at that
    // path; the input tree is then rebuilt for the shape the project just loaded.
    Doc()->SetPathName(path, FALSE);
    Doc()->SetModifiedFlag(FALSE);
    View()->BuildTree(g_ShaftShape);
}

void PageWalk::UseCatalogue(const char* fileName, const CString& source)
{
    ASSERT_TRUE(AfxCopyFile(source, m_folder.File(fileName), FALSE));
    // Only the name lp_data.bzi reloads the liner plate catalogue; any other name reloads the
    // steel one.
    ASSERT_TRUE(CString(fileName) == "lp_data.bzi" ? Doc()->LoadLinerPlateCatalogue() : Doc()->LoadSteelCatalogue());
}

void PageWalk::RestoreCatalogues()
{
    // The bytes kept by SetUp are written back and both catalogues reloaded, so a replay starts
    // from the catalogues the fixture first saw.
    testing_support::WriteFileBytes(m_folder.File("lp_data.bzi"), m_plates);
    testing_support::WriteFileBytes(m_folder.File("hk_data.bzi"), m_steel);
    Doc()->LoadLinerPlateCatalogue();
    Doc()->LoadSteelCatalogue();
}

void PageWalk::Do(const WalkAction& a)
{
    const std::uint32_t c = a.choice;
    // 外枠 with its settings changed as the choice says (the beam count where the shape has one,
    // else the bending check).
    auto changeOuterFrame = [c](CDialogDriver& d) {
        // Picks a beam count other than the current one: the choice modulo the count, moved on by
        // one when it lands on the selection. With the combo disabled or holding a single entry,
        // the bending check is toggled instead.
        auto* beams = static_cast<CComboBox*>(d.Item(COuterFrameDlg::IDC_BEAM_COUNT));
        if (beams && beams->IsWindowEnabled() && beams->GetCount() > 1) {
            const int now = beams->GetCurSel();
            int pick = (int)(c % (UINT)beams->GetCount());
            if (pick == now) pick = (pick + 1) % beams->GetCount();
            d.Pick(COuterFrameDlg::IDC_BEAM_COUNT, pick);
        } else {
            d.Click(COuterFrameDlg::IDC_BENDING_CHECK);
        }
    };
    switch (a.kind) {
    case WalkAction::OuterFrameOk:
        // Each script is registered before the command that opens its dialog; Do drops any script
        // left unused at its end.
        UI().OnDialog(COuterFrameDlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
        Command(ID_OUTER_FRAME);
        break;
    case WalkAction::OuterFrameBeams:
        UI().OnDialog(COuterFrameDlg::IDD, [&](CDialogDriver& d) {
            changeOuterFrame(d);
            d.Click(IDOK);
        });
        Command(ID_OUTER_FRAME);
        break;
    case WalkAction::OuterFrameCancel:
        UI().OnDialog(COuterFrameDlg::IDD, [&](CDialogDriver& d) {
            changeOuterFrame(d);
            d.Click(IDCANCEL);
        });
        Command(ID_OUTER_FRAME);
        break;
    case WalkAction::LimitDepth: {
        // Whenever the table opens it shows the rows its trial calculation gives: the settings it
        // computes with are the ones it shows rows for.
        auto limitPage = [this](CDialogDriver& d) {
            // Snapshots every cell, clicks 仮算出 and compares; the first cell that changed is
            // recorded with its row and column, and the page is closed with OK either way.
            auto* page = static_cast<CLimitDepthDlg*>(d.Dialog());
            CInputGrid& g = page->m_Grid;
            std::vector<CString> shown;
            for (int r = 0; r < g.GetRowCount(); ++r)
                for (int col = 0; col < g.GetColCount(); ++col) shown.push_back(CellText(g, col, r));
            d.Click(CLimitDepthDlg::IDC_TRIAL);
            size_t k = 0;
            for (int r = 0; r < g.GetRowCount(); ++r)
                for (int col = 0; col < g.GetColCount(); ++col, ++k) {
                    const CString now = CellText(g, col, r);
                    if (now != shown[k]) {
                        m_limitFindings.push_back("the limit-depth page opened showing \"" + Trimmed(shown[k]).ToUtf8() +
                                                  "\" in row " + std::to_string(r) + " column " + std::to_string(col) +
                                                  u8" where its 仮算出 gives \"" + Trimmed(now).ToUtf8() + "\"");
                        d.Click(IDOK);
                        return;
                    }
                }
            d.Click(IDOK);
        };
        // Two scripts, one for each opening, because the outer-frame script clicks the limit-depth
        // button twice.
        UI().OnDialog(CLimitDepthDlg::IDD, limitPage);
        UI().OnDialog(CLimitDepthDlg::IDD, limitPage);
        UI().OnDialog(COuterFrameDlg::IDD, [&](CDialogDriver& d) {
            // A choice divisible by 4 opens the table without changing the frame, and one
            // divisible by 3 cancels the frame afterwards; choice 12 does both.
            if (c % 4 != 0) changeOuterFrame(d);
            d.Click(COuterFrameDlg::IDC_LIMIT_DEPTH);
            d.Click(COuterFrameDlg::IDC_LIMIT_DEPTH);
            d.Click(c % 3 == 0 ? IDCANCEL : IDOK);
        });
        Command(ID_OUTER_FRAME);
        break;
    }
    case WalkAction::SoilMethod:
        UI().OnDialog(CSoilConditionsDlg::IDD, [](CDialogDriver& d) {
            // Switches to whichever of at-rest and Coulomb is not the method now set.
            d.Click(g_EarthPressureMethod == EarthPressureMethod::AtRest ? CSoilConditionsDlg::IDC_COULOMB
                                                                          : CSoilConditionsDlg::IDC_AT_REST);
            d.Click(IDOK);
        });
        Command(ID_SOIL_CONDITIONS);
        break;
    case WalkAction::GroundWater:
        UI().OnDialog(CGroundWaterDlg::IDD, [c](CDialogDriver& d) {
            d.Click(CGroundWaterDlg::IDC_CONSIDER_WATER);
            // The water level is typed only when its box is enabled after the toggle, which
            // depends on whether water is now considered.
            if (d.Item(CGroundWaterDlg::IDC_TOP)->IsWindowEnabled())
                d.Type(CGroundWaterDlg::IDC_TOP, c % 2 ? "1.200" : "2.500");
            d.Click(IDOK);
        });
        Command(ID_GROUND_WATER);
        break;
    case WalkAction::NoWales:
        UI().OnDialog(CWaleDlg::IDD, [](CDialogDriver& d) {
            d.Click(CWaleDlg::IDC_NO_WALES);
            d.Click(IDOK);
        });
        Command(ID_WALES);
        break;
    case WalkAction::StrutDepth:
        UI().OnDialog(CStrutDepthDlg::IDD, [c](CDialogDriver& d) {
            CInputGrid& g = static_cast<CStrutDepthDlg*>(d.Dialog())->m_Grid;
            // Row 1 holds the first depth; a blank cell is left as it is, and the page is still
            // closed with OK.
            const CString depth = Trimmed(CellText(g, CStrutDepthDlg::kDepthCol, 1));
            if (!depth.IsEmpty()) TypeInCell(d, g, CStrutDepthDlg::kDepthCol, 1, Nudged(depth, (c % 2) * 2 + 2 * 0));
            d.Click(IDOK);
        });
        Command(ID_STRUT_DEPTHS);
        break;
    case WalkAction::Shape:
        UI().OnDialog(CShaftTypeDlg::IDD, [c](CDialogDriver& d) {
            const int ids[] = {CShaftTypeDlg::IDC_CIRCULAR, CShaftTypeDlg::IDC_OVAL, CShaftTypeDlg::IDC_RECTANGULAR};
            int pick = (int)(c % 3);
            // A shape other than the current one: the choice modulo 3, moved on by one when it
            // names the current shape. The tree is rebuilt afterwards, since the pages it lists
            // depend on the shape.
            if (pick == g_ShaftShape) pick = (pick + 1) % 3;
            d.Click(ids[pick]);
            d.Click(IDOK);
        });
        Command(ID_SHAFT_TYPE);
        View()->BuildTree(g_ShaftShape);
        break;
    case WalkAction::Units:
        UI().OnDialog(CShaftTypeDlg::IDD, [](CDialogDriver& d) {
            auto* unit = static_cast<CComboBox*>(d.Item(CShaftTypeDlg::IDC_UNIT));
            // Switches the unit selection between its first two entries.
            d.Pick(CShaftTypeDlg::IDC_UNIT, unit->GetCurSel() == 0 ? 1 : 0);
            d.Click(IDOK);
        });
        Command(ID_SHAFT_TYPE);
        break;
    case WalkAction::PlateTypedOver: {
        // Column 2, 3 or 4 by the choice; the row is the one whose catalogue number is the plate
        // index in use plus one.
        const int plate = PlateInUse(c);
        TypeOverCatalogue<CLinerPlateCatalogueDlg>(
            ID_LINER_PLATE_CATALOGUE, [plate](CInputGrid& g) { return plate >= 0 ? RowNumbered(g, plate + 1) : -1; },
            2 + (int)(c / 7 % 3),  // A, Z or I
            [c](const CString& shown) { return Nudged(shown, c); });
        break;
    }
    case WalkAction::SteelTypedOver: {
        const int section = SectionInUse(c);
        // The column is picked by the choice divided by 7, modulo 4.
        const int cols[] = {6, 8, 9, 10};  // A, I, i_x, i_y
        TypeOverCatalogue<CSteelSectionCatalogueDlg>(
            ID_STEEL_SECTION_CATALOGUE,
            [section](CInputGrid& g) { return section >= 0 ? RowNumbered(g, section + 1) : -1; }, cols[c / 7 % 4],
            [c](const CString& shown) { return Nudged(shown, c); });
        break;
    }
    case WalkAction::SaveAndOpen: {
        // Saved to one file in the test folder and opened again from it, so that round trip must
        // keep what the report shows.
        const CString path = m_folder.File("walk.zkr");
        ASSERT_TRUE(Doc()->OnSaveDocument(path));
        OpenProject(path);
        break;
    }
    case WalkAction::Recalculate:
        Command(ID_RECALCULATE);
        break;
    case WalkAction::OpenProject:
        OpenFixture(WalkFixtures()[c % WalkFixtures().size()]);
        break;
    case WalkAction::StepName:
        UI().OnDialog(CConstructionStepDlg::IDD, [c](CDialogDriver& d) {
            CInputGrid& g = static_cast<CConstructionStepDlg*>(d.Dialog())->m_Grid;
            if (!Trimmed(CellText(g, CConstructionStepDlg::kNameCol, 1)).IsEmpty())
                TypeInCell(d, g, CConstructionStepDlg::kNameCol, 1, c % 2 ? "一次掘削A" : "一次掘削B");
            d.Click(IDOK);
        });
        Command(ID_CONSTRUCTION_STEPS);
        break;
    case WalkAction::MemberPagesOk: {
        // In the order of the input tree; a rectangular shaft has no wale page.
        struct Page {
            UINT command;
            UINT dialog;
        };
        const Page pages[] = {{ID_VERTICAL_BEAM, CVerticalBeamDlg::IDD},
                              {ID_WALES, CWaleDlg::IDD},
                              {ID_STRUTS, CStrutDlg::IDD},
                              {ID_LEVELLING_CONCRETE, CLevellingConcreteDlg::IDD}};
        // Reset for each action, so a refusal in an earlier member-pages action does not stop this
        // one from being judged.
        m_memberPageRefused = false;
        for (const Page& page : pages) {
            // Of the four pages, the wale page is visited only for an oval shaft.
            if (page.command == ID_WALES && g_ShaftShape != ShaftShape::Oval) continue;
            // A page may refuse a value the recalculation admits (a wider stored range): then
            // the user has a value to change there first.
            UI().OnDialog(page.dialog, [this](CDialogDriver& d) {
                d.Click(IDOK);
                // If OK leaves the page open, the page refused a value; the walk records that and
                // cancels, and IncompleteAfterPages then judges nothing for this action.
                if (d.Ended()) return;
                m_memberPageRefused = true;
                d.Click(IDCANCEL);
            });
            Command(page.command);
            // Pumped and purged after each page, so a script for a page whose command did not open
            // it cannot answer the next page's dialog.
            AfxPumpMessages();
            UI().DropPendingScripts();
        }
        break;
    }
    default:
        break;
    }
    // Messages the command left are handled before anything is judged.
    AfxPumpMessages();
    // A page whose command was not enabled (the wales of a circular shaft) never opened.
    UI().DropPendingScripts();
}

std::string PageWalk::ReportText()
{
    const CString folder = m_folder.File("report/");
    // The report folder is made on first use; WriteReportFolder writes into it.
    if (!AfxFolderExists(folder)) AfxCreateFolder(folder);
    // The drawing first, as the report command does: the quantity chapter prints what it counted.
    ResetQuantityTally();
    const BOOL drawn = WriteShapeDrawing(m_folder.File("keijyo.dxf"), 0.0, ShapeSheet::A4, Doc()->m_bSpecialDesign);
    // A drawing that failed may have counted part of the quantities, so the tally is reset and the
    // report counts none rather than some.
    if (!drawn) ResetQuantityTally();
    const CString path = WriteReportFolder(Doc(), ReportUnitSystemOf(g_UnitSystem), folder, drawn);
    // Counted for every report asked for, whether or not one was written.
    ++m_reportCount;
    // A missing report reads as "(no report)", which Lines turns into a single line to compare.
    return path.IsEmpty() ? std::string("(no report)") : testing_support::ReadFileBytes(path);
}

std::string PageWalk::Difference()
{
    // Only states whose results count as complete are judged; any other state gives no finding.
    if (!Doc()->AreResultsComplete()) return {};
    // The model, the special-design flag and the modified flag are kept, so the recalculation
    // below leaves the walk where it was.
    const auto asOpened = std::make_unique<ProjectModel>(g_ProjectModel);
    const BOOL special = Doc()->m_bSpecialDesign;
    const BOOL modified = Doc()->IsModified();
    // Every chapter is switched on so the comparison covers the whole report; these switches are
    // not put back.
    g_ReportCoverPage = g_ReportInputData = g_ReportStructuralCalc = g_ReportSummary = g_ReportQuantities = 1;
    const std::string stored = ReportText();
    std::string what;
    // A nonzero return is the page at which the recalculation stopped.
    if (const UINT page = RecalculateModel(nullptr, Doc())) {
        what = "the results count as complete, but the recalculation stops at page " + std::to_string(page);
    } else if (!Doc()->AreResultsComplete()) {
        what = "the recalculation leaves the results not complete";
    } else {
        what = ReportDifference(stored, ReportText());
    }
    g_ProjectModel = *asOpened;
    Doc()->m_bSpecialDesign = special;
    Doc()->SetModifiedFlag(modified);
    return what;
}

std::string PageWalk::IncompleteAfterPages()
{
    // The verdict first: what it sets aside the pages before the member pages compute again.
    if (Doc()->AreResultsComplete() || m_memberPageRefused || !VisitsMemberPages(g_ProjectModel)) return {};
    // Without valid pressure and outer-frame stages the member pages had nothing to compute from,
    // so such a state is not judged.
    if (!g_ResultsValid[ResultStage::Pressures] || !g_ResultsValid[ResultStage::OuterFrame]) return {};
    const auto asLeft = std::make_unique<ProjectModel>(g_ProjectModel);
    const BOOL special = Doc()->m_bSpecialDesign;
    const BOOL modified = Doc()->IsModified();
    std::string what;
    // A finding arises only when the recalculation runs through and completes what the member
    // pages' OK left incomplete; the stage flags printed are the ones the pages left.
    if (RecalculateModel(nullptr, Doc()) == 0 && Doc()->AreResultsComplete()) {
        what = "the member pages' OK leaves the results not complete (stages";
        for (int stage = 0; stage < kResultStages; ++stage) what += " " + std::to_string(asLeft->resultsValid[stage]);
        what += "), the recalculation completes them";
    }
    g_ProjectModel = *asLeft;
    Doc()->m_bSpecialDesign = special;
    Doc()->SetModifiedFlag(modified);
    return what;
}

std::string PageWalk::Judge(const WalkAction& a)
{
    // IncompleteAfterPages is asked only after a member-pages action, and only when the report
    // comparison found nothing.
    std::string what = Difference();
    if (what.empty() && a.kind == WalkAction::MemberPagesOk) what = IncompleteAfterPages();
    return what;
}

std::string PageWalk::Replay(const char* fixture, const std::vector<WalkAction>& path, bool limitPage)
{
    RestoreCatalogues();
    OpenFixture(fixture);
    for (const WalkAction& a : path) {
        // Findings are cleared before each action, so in limit-page mode the result is the first
        // finding of the last action.
        m_limitFindings.clear();
        Do(a);
    }
    if (limitPage) return m_limitFindings.empty() ? std::string() : m_limitFindings.front();
    // An empty path judges the project as opened, as Walk does before its first action.
    return path.empty() ? Difference() : Judge(path.back());
}

std::vector<WalkAction> PageWalk::Reduce(const char* fixture, std::vector<WalkAction> path, bool limitPage)
{
    // One action left out at a time, from the first: kept out when the failure stays.
    for (size_t i = 0; i < path.size();) {
        std::vector<WalkAction> shorter = path;
        shorter.erase(shorter.begin() + (long)i);
        if (!shorter.empty() && !Replay(fixture, shorter, limitPage).empty()) path = shorter;
        else ++i;
    }
    return path;
}

WalkAction PageWalk::NextAction(std::mt19937& random)
{
    // The recalculation comes three times as often as any other action, so that the walk keeps
    // reaching complete results to judge.
    const std::uint32_t k = random() % (WalkAction::Count + 2);
    // The choice is a separate draw, so the same kind gets different settings each time.
    const std::uint32_t choice = random();
    return WalkAction{k >= WalkAction::Count ? (int)WalkAction::Recalculate : (int)k, choice};
}

std::vector<PageWalk::Finding> PageWalk::Walk(const char* fixture, std::uint32_t seed, int actions, int* checks)
{
    std::vector<Finding> findings;
    // Each fixture walks its own sequence of the seed.
    std::seed_seq seeds(fixture, fixture + std::strlen(fixture));
    std::vector<std::uint32_t> mixed(1);
    seeds.generate(mixed.begin(), mixed.end());
    std::mt19937 random(seed ^ mixed[0]);
    RestoreCatalogues();
    OpenFixture(fixture);
    std::vector<WalkAction> path;
    bool limitPageFound = false;
    // The project as opened is the first state the rule holds for.
    std::string what = Difference();
    // checks counts the states with complete results, the only ones Difference compares.
    if (checks && Doc()->AreResultsComplete()) ++*checks;
    if (!what.empty()) findings.push_back({fixture, {}, what, 0});
    // ZELKORA_WALK_TRACE=1 prints each action and whether the results count as complete after it.
    const bool trace = std::getenv("ZELKORA_WALK_TRACE") && *std::getenv("ZELKORA_WALK_TRACE") == '1';
    // A project left without complete results for a while (a shape whose new sizes the walk
    // never types) is opened again, as a user starts over: the walk keeps judging results.
    const auto& names = WalkFixtures();
    // A fixture missing from the list gives the list's size, which Do's modulo reads as the first
    // fixture.
    const std::uint32_t self = (std::uint32_t)(std::find_if(names.begin(), names.end(),
                                                             [&](const char* n) { return std::strcmp(n, fixture) == 0; }) -
                                               names.begin());
    int incomplete = 0;
    for (int step = 0; step < actions; ++step) {
        WalkAction a = NextAction(random);
        // Counted before the action: seven states in a row without complete results turn the next
        // action into reopening this fixture.
        incomplete = Doc()->AreResultsComplete() ? 0 : incomplete + 1;
        if (incomplete > 6) a = WalkAction{WalkAction::OpenProject, self}, incomplete = 0;
        path.push_back(a);
        m_limitFindings.clear();
        Do(a);
        if (trace)
            std::printf("  %s %d: %s%s\n", fixture, step + 1, DescribeAction(a).c_str(),
                        Doc()->AreResultsComplete() ? "  (complete)" : "");
        // The limit-depth page's finding changes nothing stored: recorded once, the walk goes on.
        if (!m_limitFindings.empty() && !limitPageFound) {
            limitPageFound = true;
            const std::string seen = m_limitFindings.front();
            // Reduced to a shorter path that still shows a limit-page finding; the step number is
            // 1-based.
            Finding f{fixture, Reduce(fixture, path, true), {}, (size_t)step + 1};
            f.what = Replay(fixture, f.path, true);
            // When the reduced path no longer shows a finding on replay, the whole path and the
            // finding first seen are kept.
            if (f.what.empty()) f.path = path, f.what = seen;
            findings.push_back(f);
            // Back where the walk was.
            Replay(fixture, path, true);
        }
        if (checks && Doc()->AreResultsComplete()) ++*checks;
        what = Judge(a);
        if (what.empty()) continue;
        Finding f{fixture, Reduce(fixture, path, false), {}, (size_t)step + 1};
        // The reduced path is replayed once more to record what it shows.
        f.what = Replay(fixture, f.path, false);
        if (f.what.empty()) f.path = path, f.what = what;  // the reduction lost it: keep the whole path
        findings.push_back(f);
        // Start again from the fixture, the random sequence going on.
        path.clear();
        // Catalogues and project are reset because the replays left them in whatever state the
        // last candidate path did.
        RestoreCatalogues();
        OpenFixture(fixture);
    }
    return findings;
}
