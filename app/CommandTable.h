// What the shell's commands open: a table from command id to the dialog it shows, the work it
// does on the input tree (the recalculation) and the three steps of the report. The shell holds
// no stand-in: a command without an entry is disabled (menu, toolbar, tree item), and the
// wizard stops before a page that has none.
//
// The program's own entries are listed in one place, RegisterProgramCommands
// (app/ProgramCommands.cpp); a test installs small pages of its own with SetPageRunner.
#pragma once

#include <functional>

#include "framework/core/String.h"

class CZelkoDoc;
class CZelkoView;

// Shows one dialog modally (built on the stack without a parent) and returns its end code;
// for an input page: 1 OK, 2 Cancel, 10 next page (≫), 11 previous page (≪).
using PageRunner = std::function<int()>;

// A command that works on the input tree view (the recalculation): it may open pages through
// CZelkoView::OpenPage, refresh the tree and reach the document through the view.
using ViewCommand = std::function<void(CZelkoView& view)>;

// The three steps of the report command; the command is enabled only when all three are set.
struct ReportSteps {
    // The report-output dialog; 1 (OK) when it stored the choices, 2 when cancelled.
    std::function<int()> runDialog;
    // Builds the shape drawing from the model and writes it to path on an A4 sheet at a scale
    // chosen automatically, filling the quantity tally unless specialDesign. FALSE when no
    // complete drawing was written (its message has been shown).
    std::function<BOOL(const CString& path, int specialDesign)> writeShapeDrawing;
    // Writes the report (reportUnit 0 SI, 1 conventional) and starts the viewer; drawingWritten
    // tells whether the shape drawing is there for the report to embed.
    std::function<void(CZelkoDoc* doc, int reportUnit, BOOL drawingWritten)> writeReport;

    BOOL IsComplete() const { return runDialog && writeShapeDrawing && writeReport; }
};

// Sets (or, with an empty runner, removes) the dialog a command opens: the 15 page commands,
// the two catalogue commands, the two range-table commands and the results overview.
void SetPageRunner(UINT command, PageRunner runner);
BOOL HasPageRunner(UINT command);
// Runs the entry of a command; -1 when it has none.
int RunPageRunner(UINT command);

void SetViewCommand(UINT command, ViewCommand run);
BOOL HasViewCommand(UINT command);
const ViewCommand* FindViewCommand(UINT command);

void SetReportSteps(ReportSteps steps);
const ReportSteps& GetReportSteps();

// Empties the whole table (tests).
void ClearCommandTable();

// Fills the table with every dialog and command of the program.
void RegisterProgramCommands();
