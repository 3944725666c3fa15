/*
 * Owns the report document it is given and shows one sheet at a time in a page view inside a
 * scroll area, with a contents tree docked on the left and page and zoom controls on a toolbar.
 * Every way of moving between sheets (toolbar actions and keys, the page box, the contents tree,
 * the wheel at a sheet's edge) goes through ShowPage. ShowPage sets the view's page, scrolls to
 * the top and calls UpdateState, which brings the page box, count, zoom label and status line in
 * line with the view. Zoom changes also end in UpdateState. Print and SaveAsPdf both offer
 * SuggestedPdfPath as the file to write.
 */
#include "viewer/ViewerWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QWheelEvent>
#include <vector>

#include "framework/qtlocale/JapaneseFileModel.h"
#include "viewer/PageBox.h"
#include "viewer/PageRenderer.h"
#include "viewer/PageView.h"
#include "viewer/ReportPrinter.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The toolbar shows an action's marked letter ("印刷(P)"): Alt with that letter runs it from
// anywhere in the window, besides the action's own shortcut and its letter in the open menu.
void AddMarkedLetter(QAction* action)
{
    // Gives Alt plus the letter after "&" in the text, or an empty sequence when the text has no
    // marked letter.
    const QKeySequence letter = QKeySequence::mnemonic(action->text());
    if (letter.isEmpty()) return;
    // The letter is appended to the existing shortcuts, so Print and Save keep their standard keys
    // as well.
    QList<QKeySequence> keys = action->shortcuts();
    keys.append(letter);
    action->setShortcuts(keys);
}

}  // namespace

CViewerWindow::CViewerWindow(std::unique_ptr<CReportDocument> document, QWidget* parent)
    : QMainWindow(parent), m_document(std::move(document))
{
    setWindowTitle(QFileInfo(m_document->Path()).fileName() + U(u8" - 計算書ビューア"));
    m_view = new CPageView;
    m_view->SetDocument(m_document.get());
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(m_scroll);
    // The filter sees wheel events on the viewport before the scroll area scrolls with them.
    m_scroll->viewport()->installEventFilter(this);

    QMenu* file = menuBar()->addMenu(U(u8"ファイル(&F)"));
    QAction* print = file->addAction(U(u8"印刷(&P)..."), this, &CViewerWindow::Print);
    print->setShortcut(QKeySequence::Print);
    QAction* pdf = file->addAction(U(u8"PDF として保存(&A)..."), this, &CViewerWindow::SaveAsPdf);
    pdf->setShortcut(QKeySequence::Save);
    file->addSeparator();
    QAction* quit = file->addAction(U(u8"終了(&X)"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QToolBar* bar = addToolBar(U(u8"ページ"));
    bar->setObjectName("pages");
    for (QAction* action : {print, pdf}) {
        bar->addAction(action);
        AddMarkedLetter(action);
    }
    bar->addSeparator();
    // The page keys turn the sheets wherever the focus is (the sheet's scroll area would only
    // scroll with them).
    auto pageAction = [&](const QString& text, QKeySequence key, auto go) {
        QAction* action = bar->addAction(text, this, go);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    };
    pageAction(U(u8"先頭"), QKeySequence(Qt::Key_Home), [this] { ShowPage(0); });
    pageAction(U(u8"前"), QKeySequence(Qt::Key_PageUp), [this] { ShowPage(CurrentPage() - 1); });
    m_pageBox = new CPageBox(m_document->Numbers());
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel;
    bar->addWidget(m_pageCount);
    pageAction(U(u8"次"), QKeySequence(Qt::Key_PageDown), [this] { ShowPage(CurrentPage() + 1); });
    pageAction(U(u8"最後"), QKeySequence(Qt::Key_End),
               [this] { ShowPage(static_cast<int>(m_document->Pages().size()) - 1); });
    bar->addSeparator();
    QAction* zoomOut = bar->addAction(U(u8"縮小"), this, &CViewerWindow::ZoomOut);
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    QAction* zoomIn = bar->addAction(U(u8"拡大"), this, &CViewerWindow::ZoomIn);
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    bar->addAction(U(u8"幅に合わせる"), this, &CViewerWindow::FitWidth);
    m_zoomLabel = new QLabel;
    bar->addWidget(m_zoomLabel);
    // UpdateState blocks the box's signals while it sets the value, so only a sheet the user picks
    // reaches this handler; the comparison also skips re-showing the sheet already shown.
    connect(m_pageBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int sheet) {
        if (sheet != CurrentPage()) ShowPage(sheet);
    });
    // Until the next sheet is shown, the status line says what was refused.
    m_pageBox->SetRefusalSink([this](const QString& message) { statusBar()->showMessage(message); });
    m_pageBox->SetWithdrawalSink([this] { ShowSheetStatus(); });

    m_contents = new QTreeWidget;
    m_contents->setHeaderLabels({U(u8"見出し"), U(u8"ページ")});
    m_contents->header()->setStretchLastSection(false);
    m_contents->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_contents->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // BuildContents stores each entry's sheet index under Qt::UserRole in column 0.
    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ShowPage(item->data(0, Qt::UserRole).toInt()); });
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowPage(item->data(0, Qt::UserRole).toInt()); });
    QDockWidget* dock = new QDockWidget(U(u8"目次"));
    dock->setObjectName("contents");
    dock->setWidget(m_contents);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    BuildContents();

    resize(1000, 900);
    // This runs last because it reads the page box and both labels, which must exist by now.
    UpdateState();
}

void CViewerWindow::BuildContents()
{
    // parents[k] is the latest item at level k + 1, or null when no open section exists at that
    // level.
    QTreeWidgetItem* parents[3] = {nullptr, nullptr, nullptr};
    for (const ContentsEntry& e : m_document->Contents()) {
        // Levels outside 1 to 3 are clamped, so a level 5 entry is placed as level 3.
        const int level = std::clamp(e.level, 1, 3);
        QTreeWidgetItem* parent = nullptr;
        // The nearest shallower open item becomes the parent. For a level 3 entry right after a
        // level 1 entry, parents[1] is null, so it hangs under the level 1 item. A level 1 entry
        // starts at l = -1 and goes to the top.
        for (int l = level - 2; l >= 0 && !parent; --l) parent = parents[l];
        const int number = m_document->Numbers().Number(e.page);
        // A number of 0 or less marks a sheet without a page number, so the page column stays
        // blank.
        QStringList columns{e.text, number > 0 ? QString::number(number) : QString()};
        QTreeWidgetItem* item = parent ? new QTreeWidgetItem(parent, columns) : new QTreeWidgetItem(m_contents, columns);
        item->setData(0, Qt::UserRole, e.page);
        parents[level - 1] = item;
        // Deeper levels are closed so that a later deep entry does not attach to an item from an
        // earlier section.
        for (int l = level; l < 3; ++l) parents[l] = nullptr;
    }
    m_contents->expandAll();
}

int CViewerWindow::CurrentPage() const { return m_view->Page(); }

void CViewerWindow::ShowPage(int index)
{
    m_view->SetPage(index);
    // A newly shown sheet starts at its top.
    m_scroll->verticalScrollBar()->setValue(0);
    UpdateState();
}

double CViewerWindow::NextZoomStep(double zoom, int direction)
{
    // A zoom within rounding of a step stands at that step.
    const double slack = 1e-6;
    // The steps are ascending: going up takes the first step above the zoom, going down takes the
    // last step below it.
    static const std::vector<double> steps{0.1, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0};
    // Example: a fitted zoom of 1.0000004 counts as standing at 100 %, so going up gives 1.25
    // rather than 1.0. From 0.8, going up gives 1.0 and going down gives 0.75.
    if (direction > 0) {
        for (double step : steps)
            if (step > zoom * (1 + slack)) return step;
        // Above the last step (8.0) the zoom stays unchanged.
        return zoom;
    }
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if (*it < zoom * (1 - slack)) return *it;
    return zoom;
}

void CViewerWindow::ZoomIn()
{
    m_view->SetZoom(NextZoomStep(m_view->Zoom(), 1));
    UpdateState();
}

void CViewerWindow::ZoomOut()
{
    m_view->SetZoom(NextZoomStep(m_view->Zoom(), -1));
    UpdateState();
}

double CViewerWindow::Zoom() const { return m_view->Zoom(); }

void CViewerWindow::FitWidth()
{
    // 30 pixels of the viewport's width are left free around the sheet.
    const double available = m_scroll->viewport()->width() - 30;
    // This is the sheet's width in pixels at zoom 1. Example: a 595 pt page at 1.333 px/pt is
    // about 793 px, so an 830 px viewport (800 px available) gives a zoom of about 1.009.
    const double page = m_document->Settings().PageWidthPt() * m_view->PixelsPerPoint();
    // The check prevents dividing by a zero page width.
    if (page > 0) m_view->SetZoom(available / page);
    UpdateState();
}

void CViewerWindow::UpdateState()
{
    const CSheetNumbers& numbers = m_document->Numbers();
    const int sheet = CurrentPage();
    // With signals blocked, setting the value does not fire valueChanged and re-enter ShowPage.
    m_pageBox->blockSignals(true);
    m_pageBox->setValue(sheet);
    m_pageBox->blockSignals(false);
    // The count is of the numbered pages, as the box shows them; the sheets are in the status
    // line.
    m_pageCount->setText(numbers.Last() > 0 ? QString(" / %1 ").arg(numbers.Last()) : QString());
    // Shows the zoom as a rounded percentage, so 1.009 is shown as 101%.
    m_zoomLabel->setText(QString(" %1%").arg(qRound(m_view->Zoom() * 100)));
    ShowSheetStatus();
}

void CViewerWindow::ShowSheetStatus()
{
    const CSheetNumbers& numbers = m_document->Numbers();
    const int sheet = CurrentPage();
    const QString sheetOf = U(u8"%1 / %2 枚目").arg(sheet + 1).arg(numbers.Sheets());
    const int number = numbers.Number(sheet);
    // A numbered sheet reads like "3 / 10 ページ（4 / 12 枚目）". An unnumbered sheet shows its name in
    // place of the page number.
    statusBar()->showMessage(number > 0 ? U(u8"%1 / %2 ページ（%3）").arg(number).arg(numbers.Last()).arg(sheetOf)
                                        : U(u8"%1（%2）").arg(numbers.Name(sheet), sheetOf));
}

bool CViewerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Other objects and other events are passed on to the base class.
    if (watched != m_scroll->viewport() || event->type() != QEvent::Wheel) return QMainWindow::eventFilter(watched, event);
    const QWheelEvent* wheel = static_cast<QWheelEvent*>(event);
    const int delta = wheel->angleDelta().y();
    // A purely horizontal wheel movement is left to the scroll area.
    if (delta == 0) return false;
    if (wheel->modifiers() & Qt::ControlModifier) {
        if (delta > 0) ZoomIn();
        else ZoomOut();
        return true;
    }
    QScrollBar* bar = m_scroll->verticalScrollBar();
    const int count = static_cast<int>(m_document->Pages().size());
    // Scrolling down while already at the bottom moves to the next sheet, and ShowPage puts it at
    // its top.
    if (delta < 0 && bar->value() >= bar->maximum() && CurrentPage() + 1 < count) {
        ShowPage(CurrentPage() + 1);
        return true;
    }
    if (delta > 0 && bar->value() <= bar->minimum() && CurrentPage() > 0) {
        ShowPage(CurrentPage() - 1);
        // The previous sheet is shown from its foot, so reading upward continues without a jump.
        bar->setValue(bar->maximum());
        return true;
    }
    // Everywhere else the scroll area scrolls as usual.
    return false;
}

void CViewerWindow::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    CReportPrinter::SetUp(printer, *m_document);
    QPrintDialog dialog(&printer, this);
    // Printing to a file offers the same file as saving as PDF.
    if (QLineEdit* file = dialog.findChild<QLineEdit*>("filename")) file->setText(SuggestedPdfPath());
    // The range is of page numbers, as the contents and the footers give them.
    const int last = m_document->Numbers().Last();
    // The minimum of 1 keeps the range valid when no page is numbered; in that case choosing a
    // range is switched off.
    dialog.setMinMax(1, std::max(1, last));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, last > 0);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    if (dialog.exec() != QDialog::Accepted) return;
    // The current sheet is passed along for the dialog's "current page" option.
    if (!CReportPrinter::Print(printer, *m_document, CurrentPage()))
        QMessageBox::warning(this, windowTitle(), U(u8"印刷できませんでした。"));
}

QString CViewerWindow::SuggestedPdfPath() const
{
    // The report itself lies in a temporary folder the user would not find again.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder is used when no documents folder exists.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return QDir(folder).filePath(m_document->DocumentName() + ".pdf");
}

void CViewerWindow::SaveAsPdf()
{
    QFileDialog dialog(this, U(u8"PDF として保存"), SuggestedPdfPath(), U(u8"PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    CJapaneseFileModel::Install(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().first();
    // An extension is added only when it is missing in any letter case, so "report.PDF" is kept as
    // it is.
    if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
    QString error;
    // The confirmation message stays in the status line for 5000 ms.
    if (!CPageRenderer::WritePdf(*m_document, path, &error)) QMessageBox::warning(this, windowTitle(), error);
    else statusBar()->showMessage(U(u8"%1 に保存しました。").arg(path), 5000);
}
