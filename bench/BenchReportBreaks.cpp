// Sweeps the page breaks of reports as a reader meets them: each project's report, written by
// zelkora_batch, laid out with its body shifted down by 0..N empty lines after every page feed
// (default N = 60) and every layout checked (tests/viewer/PageBreakSweep.h: no empty page, no
// page of headings only, no heading at a page's foot, no verdict apart from its comparison, no
// table head alone at a foot, no figure cut or a page high among smaller ones). The viewer tests
// run a smaller grid of the same sweep with every build; this runs the whole one.
//
// Usage: bench_report_breaks [--most N] [PROJECT...]
//   (default: every project of the batch tests: fixtures, damaged and stored-out-of-range ones;
//   a project the batch refuses is named and left out)
// Prints each report's faults per rule and the time of one layout, and exits 1 when a fault is
// found.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "framework/core/Paths.h"
#include "tests/viewer/FixtureReports.h"
#include "tests/viewer/PageBreakSweep.h"

namespace {

QStringList BatchProjects()
{
    const QDir batch(ZELKORA_SOURCE_DIR "/tests/batch");
    QStringList projects;
    for (const char* folder : {"fixtures", "fixtures/stored-out-of-range", "fixtures/refused-by-page", "damaged"}) {
        const QDir dir(batch.filePath(folder));
        for (const QString& name : dir.entryList({"*.zkr", "*.zkq"}, QDir::Files, QDir::Name))
            projects << dir.filePath(name);
    }
    return projects;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    int most = 60;
    QStringList projects;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--most" && i + 1 < argc) most = std::max(0, std::atoi(argv[++i]));
        else projects << QFileInfo(arg).absoluteFilePath();
    }
    if (projects.isEmpty()) projects = BatchProjects();

    CString temp;
    if (!AfxCreateTempFolder(AfxGetTempFolder(), "bench_report_breaks", temp)) return 1;
    const QString folder = QString::fromUtf8(temp.Bytes().c_str()) + "/";
    int reports = 0, refused = 0, layouts = 0, pages = 0, faults = 0;
    std::vector<double> perLayout;
    for (int p = 0; p < projects.size(); ++p) {
        const QString out = folder + QString::number(p) + "/";
        QDir().mkpath(out);
        QStringList failures;
        const QStringList written = fixture_reports::Write(out, failures, {projects[p]});
        const QString name = QFileInfo(projects[p]).fileName();
        if (written.isEmpty()) {
            ++refused;
            std::printf("%s: refused by the batch\n", qPrintable(name));
            continue;
        }
        page_break_sweep::Result result;
        QString error;
        const auto start = std::chrono::steady_clock::now();
        if (!page_break_sweep::Sweep(written[0], most, result, &error)) {
            std::printf("%s: %s\n", qPrintable(name), qPrintable(error));
            ++faults;
            continue;
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        perLayout.push_back(ms / std::max(1, result.layouts));
        ++reports;
        layouts += result.layouts;
        pages += result.pages;
        faults += result.faults.count;
        std::printf("%s: %d sheets, %d body pages over %d shifts, %d faults\n", qPrintable(name), result.firstPages,
                    result.pages, result.layouts, result.faults.count);
        for (const auto& [rule, count] : result.faults.rules) std::printf("  %s: %d\n", qPrintable(rule), count);
        for (const QString& shown : result.faults.shown) std::printf("    %s\n", qPrintable(shown));
    }
    std::sort(perLayout.begin(), perLayout.end());
    std::printf("%d reports (%d projects refused), shifts 0..%d: %d layouts, %d body pages, %d faults\n", reports,
                refused, most, layouts, pages, faults);
    std::printf("BENCH report_breaks_layout median_ms=%.2f goal_ms=20\n",
                perLayout.empty() ? 0.0 : perLayout[perLayout.size() / 2]);
    std::system(("rm -rf '" + folder.toStdString() + "'").c_str());
    return faults == 0 ? 0 : 1;
}
