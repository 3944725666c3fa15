/*
 * Writes the text-area tests' reports once, lists them, and lets later processes read that list
 * back instead of writing them again. Write copies the golden chapters as the writer writes them,
 * writes every fixture's report, derives levelling-step reports from the oval-beams one, converts
 * fixture and derived reports to PDF, and only then writes the list. Read checks every listed
 * report and PDF against the disk. RunFolder and RemoveRuns keep each CTest run's files apart by
 * its parent process id.
 */
#include "tests/viewer/TextAreaReports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "tests/viewer/FixtureReports.h"
#include "tests/viewer/ViewerTestSupport.h"

namespace {

// The list of what Write made, one "<kind> <path>" a line, beside the reports.
const char* const kList = "reports.list";

// A run's folder is this followed by the process id of its CTest.
const char* const kRunPrefix = "run-";

// The lists of a TextAreaReports by the kind a line of the list names.
struct Kind {
    // The word a list line starts with, and the member list it fills; Write and Read both go
    // through kKinds, so they always agree on the names.
    const char* name;
    QStringList TextAreaReports::*list;
};
const Kind kKinds[] = {
    {"golden", &TextAreaReports::golden},
    {"fixture", &TextAreaReports::fixtures},
    {"derived", &TextAreaReports::derived},
};

}  // namespace

TextAreaReports TextAreaReports::Write(const QString& folder)
{
    TextAreaReports r;
    if (!QDir().mkpath(folder)) {
        r.failures << "cannot make " + folder;
        return r;
    }
    const QDir golden(ZELKORA_SOURCE_DIR "/tests/chapters/golden");
    for (const QString& name : golden.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        QFile out(folder + name + ".OUT");
        const QByteArray bytes = viewer_test::AsWritten(golden.filePath(name));
        // Empty bytes, a failed open and a short write all count as a failure, but the path is
        // still listed.
        if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            r.failures << "cannot write " + out.fileName();
        r.golden << out.fileName();
    }
    r.fixtures = fixture_reports::Write(folder, r.failures);
    for (const QString& report : r.fixtures)
        if (report.contains("oval_beams.zkr/"))
            for (int steps : {3, 6, 9}) {
                const QString derived = fixture_reports::SeveralLevellingSteps(report, steps);
                if (derived.isEmpty()) r.failures << "no levelling steps derived from " + report;
                else r.derived << derived;
            }
    std::vector<fixture_reports::Run> conversions;
    for (const QString& report : r.fixtures + r.derived)
        conversions.push_back(fixture_reports::Run{QORIN_PROGRAM, {"--pdf", PdfOf(report), report}, false, {}});
    fixture_reports::RunAll(conversions, 300000);
    for (const fixture_reports::Run& run : conversions)
        if (!run.ok) r.failures << "qorin " + run.arguments.join(' ') + ": " + run.output;

    // Written after every conversion, so a folder whose Write stopped early has no list and Read
    // reports that.
    QFile list(folder + kList);
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        r.failures << "cannot write " + list.fileName();
        return r;
    }
    QTextStream out(&list);
    for (const Kind& kind : kKinds)
        for (const QString& path : r.*kind.list) out << kind.name << ' ' << path << '\n';
    return r;
}

TextAreaReports TextAreaReports::Read(const QString& folder)
{
    TextAreaReports r;
    QFile list(folder + kList);
    if (!list.open(QIODevice::ReadOnly)) {
        r.failures << "no list of reports in " + folder + " (did the set-up test write them?)";
        return r;
    }
    QTextStream in(&list);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        // A line without a blank gives -1 here, so name is the whole line and the blank > 0 test
        // rejects it; "golden /x/a.txt.OUT" gives "golden" and "/x/a.txt.OUT".
        const qsizetype blank = line.indexOf(' ');
        const QString name = line.left(blank), path = line.mid(blank + 1);
        const Kind* kind = nullptr;
        for (const Kind& k : kKinds)
            if (blank > 0 && name == k.name) kind = &k;
        if (!kind) {
            r.failures << "not a line of the list: " + line;
            continue;
        }
        (r.*kind->list) << path;
        if (!QFileInfo::exists(path)) r.failures << "missing: " + path;
        // Golden reports have no PDF of their own.
        if (kind->list != &TextAreaReports::golden && !QFileInfo::exists(PdfOf(path)))
            r.failures << "missing: " + PdfOf(path);
    }
    return r;
}

QString TextAreaReports::RunFolder(const QString& base)
{
    // The set-up test, the tests and the clean-up test share one parent, so all three name the
    // same folder.
    return base + "/" + kRunPrefix + QString::number(getppid()) + "/";
}

bool TextAreaReports::RemoveRuns(const QString& base)
{
    bool removed = true;
    const QDir runs(base);
    for (const QString& name : runs.entryList({QString(kRunPrefix) + "*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t ctest = name.mid(int(std::strlen(kRunPrefix))).toInt(&number);
        // Another run's CTest still there is using its reports.
        const bool ours = ctest == getppid();
        // Signal 0 only probes the process: another run's folder goes only when its process no
        // longer exists (ESRCH); any other error keeps it.
        if (!number || ctest <= 0 || (!ours && (kill(ctest, 0) == 0 || errno != ESRCH))) continue;
        // One failed removal makes the result false, but the loop goes on with the others.
        removed = QDir(runs.filePath(name)).removeRecursively() && removed;
    }
    return removed;
}
