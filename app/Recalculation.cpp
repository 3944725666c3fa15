/*
 * Ties the recalculation walk to the view. RecalculateModel builds the validators with a
 * message-box prompt and turns the page where the walk stopped into that page's command. The two
 * view commands wrap it with the wait cursor, the status text and what follows: opening the failed
 * page or showing the results. RegisterRecalculationCommands must run before either command, or
 * the special-design dialog, can be reached.
 */
#include "app/Recalculation.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/ZelkoView.h"
#include "dialogs/SpecialDesignDlg.h"
#include "document/ZelkoDoc.h"
#include "framework/core/MessageBox.h"
#include "stages/RecalculationWalk.h"

namespace {

// The page command of each page the walk may stop at, by WalkPage.
const UINT kPageCommands[] = {
    0, ID_SHAFT_TYPE, ID_DESIGN_CONDITIONS, ID_GROUND_WATER, ID_SOIL_CONDITIONS, ID_SOIL_LAYERS,
    ID_EARTH_PRESSURE_CORRECTION, ID_OUTER_FRAME, ID_JOINT_POSITIONS, ID_REINFORCEMENT_JOINTS, ID_STRUT_DEPTHS,
    ID_CONSTRUCTION_STEPS, ID_VERTICAL_BEAM, ID_WALES, ID_STRUTS, ID_LEVELLING_CONCRETE,
};
// Index 0 means no page failed and maps to command 0. The assertion keeps the table one longer
// than WalkPage's last value, and its entries must follow WalkPage's order.
static_assert(sizeof kPageCommands / sizeof kPageCommands[0] == WalkPage::LevellingConcrete + 1);

// The special-design dialog, without a parent, for the section that does not fit.
int AskWithSpecialDesignDialog(int mode, double zTop, double zBottom, double value)
{
    // The dialog's end code is the answer, so its IDOK (1) and IDCANCEL (2) are the question's
    // accept and refuse.
    CSpecialDesignDlg dlg(mode, nullptr);
    dlg.m_dDepthFrom = zTop;
    dlg.m_dDepthTo = zBottom;
    dlg.m_dValue = value;
    return (int)dlg.DoModal();
}

const char kReadyPrompt[] = "ﾍﾙﾌﾟを表示するには [F1] を押してください。";

}  // namespace

UINT RecalculateModel(CWnd* owner, CZelkoDoc* doc)
{
    // With a null document nothing is dropped, and the validators get no special-section flag.
    if (doc) doc->DropResultsReadNotFinite();
    // Both branches return the box's answer; the windowless branch drops the caption.
    auto prompt = [owner](const char* text, const char* caption, UINT type) {
        if (owner) return owner->MessageBox(text, caption, type);
        // Without windows the box goes to whoever answers the program's messages.
        return AfxMessageBox(text, type);
    };
    CPageValidators validators(prompt, doc ? &doc->m_bSpecialSections : nullptr, InstalledSpecialDesignQuestion());
    return kPageCommands[RunRecalculationWalk(validators)];
}

void RunRecalculationCommand(CZelkoView& view)
{
    CMainFrame* frame = dynamic_cast<CMainFrame*>(view.GetParentFrame());
    view.BeginWaitCursor();
    // The status text is skipped when the view's frame is not a CMainFrame. The ready prompt is
    // restored before any page opens.
    if (frame) frame->SetStatusText(0, "再計算を行っています", TRUE);
    const UINT failed = RecalculateModel(&view, view.GetDocument());
    view.EndWaitCursor();
    if (frame) frame->SetStatusText(0, kReadyPrompt, TRUE);
    // A failure opens its page and leaves the document unmarked, even though the earlier pages'
    // results are kept.
    if (failed) {
        view.OpenPage(failed);
        return;
    }
    if (CZelkoDoc* doc = view.GetDocument()) {
        doc->SetModifiedFlag(TRUE);
        doc->SetDataChanged(1);
    }
    view.OnShowResults();
    view.RefreshTreeState();
}

void RunShowResultsCommand(CZelkoView& view)
{
    CZelkoDoc* doc = view.GetDocument();
    // A null document counts as incomplete and leads to the offer to recalculate.
    if (doc && doc->AreResultsComplete()) {
        RunPageRunner(ID_SHOW_RESULTS);
        return;
    }
    if (view.MessageBox("未計算のﾃﾞｰﾀがあります。\n再計算を行いますか？", nullptr, MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
        view.OnRecalculate();
}

void RegisterRecalculationCommands()
{
    SetViewCommand(ID_RECALCULATE, RunRecalculationCommand);
    SetViewCommand(ID_SHOW_RESULTS, RunShowResultsCommand);
    SetSpecialDesignQuestion(AskWithSpecialDesignDialog);
}
