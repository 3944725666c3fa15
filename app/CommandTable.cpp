/*
 * Holds the one command table in a function-local static built on first use: two maps keyed by
 * command id, one for page runners and one for view commands, plus a single set of report steps.
 * Setting an empty function erases the entry instead of storing it, so the Has functions report
 * only callable entries.
 */
#include "app/CommandTable.h"

#include <map>

namespace {

struct Table {
    std::map<UINT, PageRunner> pages;
    std::map<UINT, ViewCommand> viewCommands;
    ReportSteps report;
};

Table& TheTable()
{
    static Table table;
    return table;
}

}  // namespace

void SetPageRunner(UINT command, PageRunner runner)
{
    if (runner) TheTable().pages[command] = std::move(runner);
    else TheTable().pages.erase(command);
}

BOOL HasPageRunner(UINT command) { return TheTable().pages.count(command) != 0; }

int RunPageRunner(UINT command)
{
    auto it = TheTable().pages.find(command);
    // -1 marks a missing entry, distinct from the page end codes 1, 2, 10 and 11.
    if (it == TheTable().pages.end()) return -1;
    // A copy, so that a page that changes the table while it runs cannot pull its own code away.
    PageRunner run = it->second;
    return run();
}

void SetViewCommand(UINT command, ViewCommand run)
{
    if (run) TheTable().viewCommands[command] = std::move(run);
    else TheTable().viewCommands.erase(command);
}

BOOL HasViewCommand(UINT command) { return TheTable().viewCommands.count(command) != 0; }

const ViewCommand* FindViewCommand(UINT command)
{
    auto it = TheTable().viewCommands.find(command);
    // The pointer addresses the map's own entry and is valid only until that entry is removed or
    // the table is cleared.
    return it == TheTable().viewCommands.end() ? nullptr : &it->second;
}

void SetReportSteps(ReportSteps steps) { TheTable().report = std::move(steps); }

const ReportSteps& GetReportSteps() { return TheTable().report; }

void ClearCommandTable()
{
    TheTable().pages.clear();
    TheTable().viewCommands.clear();
    // A default-built ReportSteps empties all three steps, so IsComplete turns false.
    TheTable().report = ReportSteps{};
}
