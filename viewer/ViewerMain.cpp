// The report viewer: shows a calculation report as pages, prints it and saves it as PDF;
// with --pdf it converts without a window and exits.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "framework/qtlocale/QtTranslations.h"
#include "viewer/PageRenderer.h"
#include "viewer/ReportDocument.h"
#include "viewer/ViewerCommandLine.h"
#include "viewer/ViewerWindow.h"

namespace {

void Say(const QString& text) { std::fprintf(stderr, "qorin: %s\n", text.toUtf8().constData()); }

// The settings for the report: the file named on the command line, else qorin.ini beside the
// report, else beside the viewer.
CReportSettings Settings(const ViewerCommandLine& command, QStringList& notes)
{
    CReportSettings settings;
    QString path = command.ini;
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
        notes << QString::fromUtf8(u8"設定ファイル %1 がありません。既定値を使います。").arg(path);
        path.clear();
    }
    if (path.isEmpty()) path = CReportSettings::Locate(command.report, QCoreApplication::applicationDirPath());
    QString problems;
    if (!path.isEmpty() && settings.Load(path, &problems) && !problems.isEmpty())
        notes << QString::fromUtf8(u8"%1 の次の値を読めないため既定値を使います：%2").arg(path, problems);
    return settings;
}

}  // namespace

int main(int argc, char** argv)
{
    bool headless = false;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--pdf") headless = true;
    // Converting needs no display.
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QGuiApplication> app(headless ? new QGuiApplication(argc, argv) : new QApplication(argc, argv));
    AfxQtLoadJapanese(app.get());

    ViewerCommandLine command;
    if (!command.Parse(QCoreApplication::arguments())) {
        Say(command.error);
        Say(ViewerCommandLine::Usage());
        if (!headless) QMessageBox::critical(nullptr, "qorin", command.error);
        return 2;
    }
    QStringList notes;
    const CReportSettings settings = Settings(command, notes);
    auto document = std::make_unique<CReportDocument>();
    QString error;
    if (!document->OpenWith(command.report, settings, &error)) {
        Say(error);
        if (!headless) QMessageBox::critical(nullptr, "qorin", error);
        return 1;
    }

    if (headless) {
        // Converted, every figure has been read: what could not be read is told in one line.
        const bool written = CPageRenderer::WritePdf(*document, command.pdf, &error);
        document->ReadFigures();
        if (!document->Problems().isEmpty()) notes << document->Problems();
        for (const QString& note : notes) Say(note);
        if (!written) {
            Say(error);
            return 1;
        }
        return 0;
    }

    CReportDocument& report = *document;
    CViewerWindow window(std::move(document));
    window.show();
    window.ShowPage(command.page - 1);
    // The sheet starts as wide as the window shows it.
    QApplication::processEvents();
    window.FitWidth();
    if (!command.grab.isEmpty()) {
        report.ReadFigures();
        if (!report.Problems().isEmpty()) notes << report.Problems();
        for (const QString& note : notes) Say(note);
        QApplication::processEvents();
        return window.grab().save(command.grab) ? 0 : 1;
    }
    // What could not be read is told once, after the window shows (the figures not on the first
    // page are read then).
    QTimer::singleShot(0, &window, [&window, &report, notes]() mutable {
        report.ReadFigures();
        if (!report.Problems().isEmpty()) notes << report.Problems();
        if (!notes.isEmpty()) QMessageBox::warning(&window, "qorin", notes.join("\n"));
    });
    return app->exec();
}
