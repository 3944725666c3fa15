// Times the report viewer on a report as large as the program writes: opening it and drawing
// its first page, and converting it whole to PDF; in the same run, poppler's pdftoppm renders
// the first page of the PDF the viewer wrote, which is what a user compares the viewer with.
//
// The report is written through the program's own report writer and drawing component: every
// kind of record, 20 chapters, 180 figures (more than the largest project's 162). A report
// written by the program (the report driver's folder) can be timed instead.
//
// Usage: bench_viewer [runs] [REPORT]   (default 9 runs, the written report)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "framework/core/Paths.h"
#include "tests/viewer/SampleReport.h"
#include "viewer/PageRenderer.h"
#include "viewer/PainterCanvas.h"
#include "viewer/ReportDocument.h"

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double TimeMs(const std::function<bool()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    if (!work()) {
        std::fprintf(stderr, "bench_viewer: a run failed\n");
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    CString folder;
    if (!AfxCreateTempFolder(AfxGetTempFolder(), "bench_viewer", folder)) return 1;
    folder += "/";
    QString report;
    if (argc > 2) {
        report = QString::fromLocal8Bit(argv[2]);
    } else {
        sample_report::Options options;
        options.chapters = 20;
        options.extraFigures = 8;
        options.textLines = 60;
        report = QString::fromUtf8(sample_report::Write(folder, options).Bytes().c_str());
    }
    const QString pdf = QString::fromUtf8(folder.Bytes().c_str()) + "bench.pdf";

    size_t pages = 0;
    std::vector<double> open, convert, poppler;
    for (int r = 0; r < runs; ++r) {
        open.push_back(TimeMs([&] {
            CReportDocument document;
            QString error;
            if (!document.Open(report, QString(), &error) || document.Pages().empty()) return false;
            pages = document.Pages().size();
            // The first page as the window shows it: A4 at 96 dots per inch.
            const double k = 96.0 / 72.0;
            QImage image(static_cast<int>(document.Settings().PageWidthPt() * k),
                         static_cast<int>(document.Settings().PageHeightPt() * k), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(k, k);
            CPainterCanvas canvas(painter);
            CPageRenderer::Render(document.Pages()[0], document, canvas);
            return true;
        }));
        convert.push_back(TimeMs([&] {
            CReportDocument document;
            QString error;
            return document.Open(report, QString(), &error) && CPageRenderer::WritePdf(document, pdf, &error);
        }));
        poppler.push_back(TimeMs([&] {
            QProcess p;
            p.start("pdftoppm", {"-f", "1", "-l", "1", "-r", "96", "-png", pdf, pdf + "-page"});
            return p.waitForFinished(60000) && p.exitCode() == 0;
        }));
    }
    std::printf("Report viewer, %zu pages, %d runs: open and draw the first page, convert to PDF; "
                "pdftoppm drawing the first page of that PDF at 96 dpi\n", pages, runs);
    std::printf("BENCH viewer_open_first_page median_ms=%.2f goal_ms=500\n", Median(open));
    std::printf("BENCH viewer_convert_pdf median_ms=%.2f goal_ms=5000\n", Median(convert));
    std::printf("BENCH pdftoppm_first_page median_ms=%.2f goal_ms=500\n", Median(poppler));
    std::printf("BENCH viewer_vs_pdftoppm_first_page ratio=%.2f goal_ratio=1.00\n", Median(open) / Median(poppler));
    std::system(("rm -rf '" + std::string(static_cast<LPCTSTR>(folder)) + "'").c_str());
    return 0;
}
