// The reports the viewer tests lay out as a user's project gives them: the report of every batch
// fixture, written by zelkora_batch, and reports derived from them as the writer writes them for
// other projects.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace fixture_reports {

// The file names of the batch fixtures, in order.
QStringList Names();

// One run of a program: what to run, then whether it ended with status 0 within its time and
// what it wrote.
struct Run {
    QString program;
    QStringList arguments;
    bool ok = false;
    QString output;
};
// Runs every one of `runs`, as many side by side as the machine has processors, each within
// `timeoutMs`.
void RunAll(std::vector<Run>& runs, int timeoutMs);

// Writes the report of every batch fixture (of those `names`, where given: paths from the
// fixtures' folder, "../damaged/…" for a damaged project of the batch tests) into `folder`
// (which ends in "/"); the reports' paths, in the order given. What failed is added to
// `failures`.
QStringList Write(const QString& folder, QStringList& failures, const QStringList& names = Names());

// The report of the oval shaft on vertical beams (`fixture`) as the writer writes it when its
// levelling concrete is checked in `steps` construction steps, each failing: the concrete's step
// as the fixture has it, once per step, its stress above the allowable one and the verdict
// below. Written beside the fixture's report (its figures and settings); the path, or empty.
QString SeveralLevellingSteps(const QString& fixture, int steps);

}  // namespace fixture_reports
