// The recalculation (再計算の実行) and the results command (計算結果の表示) of the input tree.
// The recalculation walks the input pages in their fixed order, checks each page's stored
// values and runs its calculation at once (CPageValidators); the first page that fails ends
// the walk, keeping what the earlier pages computed, and is opened for the user.
#pragma once

#include "framework/core/Types.h"

class CWnd;
class CZelkoDoc;
class CZelkoView;

// The walk itself, with no window of its own: owner (may be null) owns the message boxes, doc
// holds the special-section flag. Returns the page command of the first page that failed, 0
// when every page that applies to the shaft passed. Marks nothing modified and opens nothing,
// so a program without windows (a batch run) can recalculate a project it has read.
UINT RecalculateModel(CWnd* owner, CZelkoDoc* doc);

// The view's commands: the recalculation under the wait cursor, opening the failed page or,
// when all passed, marking the document modified and showing the results; the results overview
// when the results are complete, else the offer to recalculate. The overview is the page
// runner of ID_SHOW_RESULTS in the command table (nothing opens while it has none).
void RunRecalculationCommand(CZelkoView& view);
void RunShowResultsCommand(CZelkoView& view);

// Puts both commands into the shell's command table, and the special-design dialog behind the
// outer-frame page's question (a program without windows asks nothing).
void RegisterRecalculationCommands();
