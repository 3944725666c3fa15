// Shows one page of the report as a white sheet at the chosen zoom.
#pragma once

#include <QWidget>

class CReportDocument;

class CPageView : public QWidget {
public:
    explicit CPageView(QWidget* parent = nullptr);

    void SetDocument(CReportDocument* document);
    void SetPage(int index);
    int Page() const { return m_page; }
    // 1.0 shows the sheet at its real size on the screen.
    void SetZoom(double zoom);
    double Zoom() const { return m_zoom; }
    // Pixels per point at zoom 1.
    double PixelsPerPoint() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Resize();

    CReportDocument* m_document = nullptr;
    int m_page = 0;
    double m_zoom = 1.0;
    static constexpr int kGap = 12;   // pixels of grey round the sheet
};
