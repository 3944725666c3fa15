// The random walk over the pages with the recalculation as oracle. The shell started headless
// on a private copy of the data files (登録 writes its catalogues there), one of the batch
// projects opened, then ordinary user actions through the real pages: the outer frame and its
// limit-depth table, the soil conditions, the groundwater, the wales, the strut depths, a step's
// name, the member pages OK'ed as they stand, the shape
// and the unit system, a catalogue member typed over and registered, save and open again, a page
// cancelled, the recalculation, another project opened. After each action where the results
// count as complete (the report command prints without asking), the report written from the
// stored results must be the report written after a recalculation of the project as it stands
// (the creation date aside); after the member pages' OK the results are complete wherever the
// recalculation would complete them (their pages compute what it computes); and the limit-depth
// table, whenever it opens, shows the rows its own trial calculation gives for the settings it
// computes with.
//
// A walk is a list of actions drawn from a seed; a failing list is replayed from the start and
// cut down to the actions the failure needs.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/app/ShellFixture.h"
#include "tests/dialogs/PageFixture.h"

// One user action: what is done, and a number that picks among its choices (which shape, which
// beam count, which catalogue value, which project).
struct WalkAction {
    enum Kind : int {
        OuterFrameOk,          // 外枠 opened, OK as it stands
        OuterFrameBeams,       // 外枠 縦梁本数(片側) changed, OK
        OuterFrameCancel,      // 外枠 changed (beams, bending check), Cancel
        LimitDepth,            // 外枠 changed, 限界深度 OK, 限界深度 again, then OK or Cancel
        SoilMethod,            // 土質条件 Ks / Coulomb switched, OK
        GroundWater,           // 地下水 ticked or unticked, OK
        NoWales,               // 腹起し 腹起しを使用しない switched, OK
        StrutDepth,            // 切梁深度 the first depth moved by 2 mm, OK
        Shape,                 // 立坑形式 another shape, OK, はい
        Units,                 // 立坑形式 the other unit system, OK
        PlateTypedOver,        // ﾗｲﾅｰﾌﾟﾚｰﾄ a value of a plate in use typed over, 登録
        SteelTypedOver,        // 形鋼 a value of a section in use typed over, 登録
        SaveAndOpen,           // saved, then opened again
        Recalculate,           // 再計算の実行
        OpenProject,           // another batch project opened
        StepName,              // 施工ステップ the first step's name changed, OK
        MemberPagesOk,         // 縦梁, 腹起し (oval), 切梁, 均しｺﾝｸﾘｰﾄ each opened, OK as it stands
        Count
    };
    int kind = OuterFrameOk;
    std::uint32_t choice = 0;
};

std::string DescribeAction(const WalkAction& a);
std::string DescribePath(const std::vector<WalkAction>& path);

// The batch fixtures the walk starts on (file names in tests/batch/fixtures).
const std::vector<const char*>& WalkFixtures();

class PageWalk : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a batch fixture by name, or a project by full path.
    void OpenFixture(const char* name);
    void OpenProject(const CString& path);
    // A catalogue beside the program replaced by a handed file (full path), read again.
    void UseCatalogue(const char* fileName, const CString& source);
    // Puts the data files back as the build made them and reads the catalogues again.
    void RestoreCatalogues();

    // Does one action through the pages; the limit-depth check's findings go to m_limitFindings.
    void Do(const WalkAction& a);

    // Empty while the rule holds: the results are not complete, or the report from the stored
    // results is the recalculated report. Else what differs. The project, the document and the
    // catalogues stay as they were.
    std::string Difference();
    // After the member pages' OK: empty while the results are complete, or the shaft has no
    // member pages, or one of them refused its OK, or the pages before them are not complete, or
    // the recalculation would not complete them either. Else what is missing. The project, the
    // document and the catalogues stay as they were.
    std::string IncompleteAfterPages();
    // What breaks a rule after the action a: Difference, and IncompleteAfterPages after the
    // member pages' OK.
    std::string Judge(const WalkAction& a);

    // The report written from the results the model holds now (every chapter, the A4 drawing
    // beside it, the creation date left out).
    std::string ReportText();

    // A seeded walk of `actions` actions from `fixture`: the first failure, reduced to its
    // shortest path (empty when none).
    struct Finding {
        std::string fixture;
        std::vector<WalkAction> path;  // reduced
        std::string what;
        size_t step = 0;  // where the unreduced walk met it
    };
    std::vector<Finding> Walk(const char* fixture, std::uint32_t seed, int actions, int* checks = nullptr);

    // Replays a path from a fresh start on the fixture; the failure after its last action (the
    // limit-depth page's, or the stored report's).
    std::string Replay(const char* fixture, const std::vector<WalkAction>& path, bool limitPage);
    std::vector<WalkAction> Reduce(const char* fixture, std::vector<WalkAction> path, bool limitPage);
    static WalkAction NextAction(std::mt19937& random);

    // A catalogue page, the data folder's copy behind it: the cell in column col of the row that
    // `row` finds (none: -1) typed over with what `value` makes of its text, then 登録.
    template <class Dlg>
    void TypeOverCatalogue(UINT command, std::function<int(CInputGrid&)> row, int col,
                           std::function<CString(const CString&)> value)
    {
        UI().OnDialog(Dlg::IDD, [=](CDialogDriver& d) {
            CInputGrid& g = static_cast<Dlg*>(d.Dialog())->m_grid;
            const int r = row(g);
            if (r > 0) {
                CString shown = CellText(g, col, r);
                shown.Trim();
                TypeInCell(d, g, col, r, value(shown));
            }
            d.Click(IDOK);
        });
        Command(command);
    }

    std::vector<std::string> m_limitFindings;
    bool m_memberPageRefused = false;  // by the last member pages' OK
    std::string m_plates, m_steel;  // the build's catalogues, as bytes
    int m_reportCount = 0;
};
