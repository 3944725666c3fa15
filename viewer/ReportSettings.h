// The viewer's settings file qorin.ini: the sheet, its margins, the unit of a figure's width
// and the project's name. Every value has a default, so a missing file or key leaves the
// default in place.
#pragma once

#include <QString>

class CReportSettings {
public:
    // Sheet and margins, millimetres.
    double pageWidth = 210.0;
    double pageHeight = 297.0;
    double marginTop = 20.0;
    double marginBottom = 20.0;
    double marginLeft = 20.0;
    double marginRight = 15.0;
    // Millimetres per unit of a figure record's width: by default one full-width character of
    // the 10-point text, so a figure of width 45 spans about the text width of an A4 sheet.
    double figureUnit = 3.528;
    // Draw the figures in their DXF colours (yellow darkened to stay readable on paper);
    // false draws them black.
    bool figureColours = true;
    // Number the pages after the contents at the foot of each page.
    bool pageNumbers = true;
    // The project's name (物件名), which names the report where the report itself does not.
    QString projectName;

    // Reads the file; FALSE when it cannot be read (the defaults stay). A value that does not
    // read as a number, or lies outside its range, keeps its default and is named in `problems`.
    bool Load(const QString& path, QString* problems = nullptr);
    // The settings file the viewer uses for a report: qorin.ini beside the report, else beside
    // the viewer program; empty when there is none.
    static QString Locate(const QString& reportPath, const QString& programFolder);

    double PointsPerMm() const { return 72.0 / 25.4; }
    double PageWidthPt() const { return pageWidth * PointsPerMm(); }
    double PageHeightPt() const { return pageHeight * PointsPerMm(); }
    // The text area inside the margins, points.
    double TextWidthPt() const { return (pageWidth - marginLeft - marginRight) * PointsPerMm(); }
    double TextHeightPt() const { return (pageHeight - marginTop - marginBottom) * PointsPerMm(); }
};
