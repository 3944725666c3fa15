// The viewer's main window: the page, the contents as a side pane, page navigation, zoom,
// printing through the system's print dialog and saving as PDF.
#pragma once

#include <QMainWindow>
#include <memory>

#include "viewer/ReportDocument.h"

class CPageBox;
class CPageView;
class QLabel;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

class CViewerWindow : public QMainWindow {
public:
    explicit CViewerWindow(std::unique_ptr<CReportDocument> document, QWidget* parent = nullptr);

    void ShowPage(int index);
    int CurrentPage() const;
    // One zoom step up or down from the zoom shown.
    void ZoomIn();
    void ZoomOut();
    double Zoom() const;
    // The zoom step next to a zoom upwards (`direction` > 0) or downwards, from 10 % to 800 %
    // with 100 %, the sheet at its real size, among them; the zoom itself where there is none
    // further.
    static double NextZoomStep(double zoom, int direction);
    void FitWidth();
    void Print();
    void SaveAsPdf();
    // Where saving as PDF and printing to a file offer to write: the user's documents folder
    // (else the home folder), the file named after the report's project.
    QString SuggestedPdfPath() const;

protected:
    // The wheel turns the page at the foot or the head of a sheet; with Ctrl it zooms.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildContents();
    void UpdateState();
    // The status line for the sheet shown.
    void ShowSheetStatus();

    std::unique_ptr<CReportDocument> m_document;
    CPageView* m_view = nullptr;
    QScrollArea* m_scroll = nullptr;
    CPageBox* m_pageBox = nullptr;
    QLabel* m_pageCount = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QTreeWidget* m_contents = nullptr;
};
