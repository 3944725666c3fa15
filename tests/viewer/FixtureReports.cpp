/*
 * Produces the reports that the viewer tests open by running the batch program on the fixture
 * projects, and derives from one report a variant with several failing construction steps. RunAll
 * keeps no more processes running than there are processors: before it starts run i, it waits for
 * the run that many places earlier, and at the end it waits for the remaining runs. Write makes
 * one Run for each name in order, then returns the report paths of the runs that succeeded and
 * adds the output of those that failed to `failures`. SeveralLevellingSteps decodes a CP932
 * report, repeats one step's block with changed numbers and verdicts, and writes the result back
 * as CP932.
 */
#include "tests/viewer/FixtureReports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <memory>
#include <string>

#include "framework/core/Cp932.h"

namespace {

const char* const kFixtures = ZELKORA_SOURCE_DIR "/tests/batch/fixtures";

}  // namespace

QStringList fixture_reports::Names()
{
    return QDir(kFixtures).entryList({"*.zkr", "*.zkq"}, QDir::Files, QDir::Name);
}

void fixture_reports::RunAll(std::vector<Run>& runs, int timeoutMs)
{
    // idealThreadCount may report less than 1; with a count of 0, the loop would finish run i
    // before starting it.
    const size_t sideBySide = static_cast<size_t>(std::max(1, QThread::idealThreadCount()));
    // A slot is empty before its run starts and is reset after the run is finished, so at most
    // sideBySide processes exist at once.
    std::vector<std::unique_ptr<QProcess>> processes(runs.size());
    auto finish = [&](size_t i) {
        QProcess& p = *processes[i];
        // The run is ok only if the process ended within the time, normally, and with code 0. A
        // timeout or a crash gives false.
        runs[i].ok = p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        // After a timeout the process is still running, so it is killed and waited for before its
        // output is read and the process is destroyed.
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
        // Standard output comes first and standard error follows it; the two are joined, not
        // interleaved.
        runs[i].output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        processes[i].reset();
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        // With 4 processors and 10 runs, starting run 4 first waits for run 0, and starting run 9
        // waits for run 5.
        if (i >= sideBySide) finish(i - sideBySide);
        processes[i] = std::make_unique<QProcess>();
        processes[i]->start(runs[i].program, runs[i].arguments);
    }
    // This finishes the last sideBySide runs: runs 6 to 9 in that example, or every run when there
    // are no more runs than processors.
    for (size_t i = runs.size() > sideBySide ? runs.size() - sideBySide : 0; i < runs.size(); ++i) finish(i);
}

QStringList fixture_reports::Write(const QString& folder, QStringList& failures, const QStringList& names)
{
    const QDir fixtures(kFixtures);
    std::vector<Run> runs;
    for (const QString& name : names)
        runs.push_back(Run{ZELKORA_BATCH, {fixtures.filePath(name), folder + QFileInfo(name).fileName()}, false, {}});
    // 300000 ms gives each run five minutes.
    RunAll(runs, 300000);
    QStringList reports;
    // Runs and names share indices, because exactly one run was pushed for each name, in the same
    // order.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        if (!runs[static_cast<size_t>(i)].ok) {
            failures << name + ": " + runs[static_cast<size_t>(i)].output;
            continue;
        }
        // The extension picks the report file: ".zkr" gives ZELKOSI.OUT, and anything else gives
        // ZELKOMKS.OUT.
        reports << folder + QFileInfo(name).fileName() +
                       (name.endsWith(".zkr") ? "/report/ZELKOSI.OUT" : "/report/ZELKOMKS.OUT");
    }
    return reports;
}

QString fixture_reports::SeveralLevellingSteps(const QString& fixture, int steps)
{
    QFile in(fixture);
    if (!in.open(QIODevice::ReadOnly)) return QString();
    const QByteArray raw = in.readAll();
    std::string utf8;
    if (!cp932::ToUtf8(std::string(raw.constData(), static_cast<size_t>(raw.size())), utf8)) return QString();
    // Lines are split on CR LF only, so a file with bare LF endings reads as one line and the
    // searches below fail.
    const QStringList lines = QString::fromStdString(utf8).split("\r\n");
    // (A list finds a line that the expression matches whole.)
    const qsizetype chapter = lines.indexOf(QRegularExpression(QString::fromUtf8(u8"@Title;.*Text=コンクリートの応力照査;")));
    // The search for the step line starts at the chapter heading, and the search for the page feed
    // starts at the step line, so all three are found in order.
    const qsizetype step = lines.indexOf(QRegularExpression(QString::fromUtf8(u8".*Text=施工ステップ .*")), chapter);
    const qsizetype end = lines.indexOf("@f;", step);
    // Requiring step ≥ 1 also ensures there is a line above the step, since the block starts from
    // that line.
    if (chapter < 0 || step < 1 || end < 0) return QString();
    const QStringList one = lines.mid(step - 1, end - step + 1);  // from the empty line above it
    QStringList out = lines.mid(0, step - 1);
    for (int s = 1; s <= steps; ++s) {
        // The line is taken by value, so the replacements edit a copy and `one` stays intact for
        // the next step.
        for (QString line : one) {
            line.replace(QRegularExpression(QString::fromUtf8(u8"施工ステップ \\d+")), QString::fromUtf8(u8"施工ステップ %1").arg(s));
            line.replace(QRegularExpression(QString::fromUtf8(u8"第\\d+次掘削")), QString::fromUtf8(u8"第%1次掘削").arg(s));
            // Each copy gets its step number and its ordinal set to s, its compared value set to
            // 12.8, and its sign flipped. A fixed verdict line follows each copy.
            line.replace(QRegularExpression(QString::fromUtf8(u8"＝ [0-9.]+ ≦ σ_\\{ca\\}")), QString::fromUtf8(u8"＝ 12.8 ＞ σ_{ca}"));
            out << line;
        }
        out << QString::fromUtf8(u8"@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=12;UnderLine=0;"
                                 u8"Text=よって危険である。");
    }
    // Everything from the page feed to the end is kept as it was.
    out << lines.mid(end);
    std::string bytes;
    if (!cp932::FromUtf8(out.join("\r\n").toStdString(), bytes)) return QString();
    // The file is written in the fixture's folder, so it sits beside that report's figures and
    // settings.
    QFile file(QFileInfo(fixture).dir().filePath(QString("LEVELLING%1.OUT").arg(steps)));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return QString();
    return file.fileName();
}
