// One report opened for viewing: its records, its settings, its figures and its laid-out
// pages.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "viewer/FigureCache.h"
#include "viewer/MarkupRecord.h"
#include "viewer/PageItem.h"
#include "viewer/ReportSettings.h"
#include "viewer/SheetNumbers.h"

class CReportDocument {
public:
    // Reads the report and its settings (qorin.ini beside the report, else `settingsPath`'s
    // fallback, see CReportSettings::Locate) and lays it out. FALSE, with the reason in
    // `error`, when the file cannot be read or is not text.
    bool Open(const QString& path, const QString& programFolder, QString* error);
    // As Open, with the settings given.
    bool OpenWith(const QString& path, const CReportSettings& settings, QString* error);

    const QString& Path() const { return m_path; }
    // The name of the project file the report was written from, without its extension, as
    // the report's cover or input data give it; empty when the report does not tell.
    const QString& ProjectName() const { return m_projectName; }
    // The file name offered for the report where it leaves the viewer (saving as PDF, printing
    // to a file): the project file's name, else the report file's name without its extension.
    QString DocumentName() const;
    // The project's name (物件名) as the report's cover or input data give it, else as the
    // settings file gives it (the report command writes it there for a report that holds
    // neither); empty when none does.
    const QString& Title() const { return m_title; }
    // What the report is called where it leaves the viewer (a PDF's title, a print job): its
    // Title, else the project file's name; never the report file's own name, which only tells
    // the unit system.
    QString DocumentTitle() const;
    const CReportSettings& Settings() const { return m_settings; }
    const std::vector<ReportPage>& Pages() const { return m_pages; }
    const std::vector<ContentsEntry>& Contents() const { return m_contents; }
    // Which sheet carries which page number, as the footers and the contents print them.
    const CSheetNumbers& Numbers() const { return m_numbers; }
    CFigureCache& Figures() { return *m_figures; }
    // Reads every figure file the pages show (opening reads only what the layout needs, drawing
    // reads the rest), so that Problems names every damaged one.
    void ReadFigures();
    // One line naming the records and the figure files read so far that could not be read (""
    // when there were none), to be shown once.
    QString Problems() const;
    const std::vector<int>& MalformedLines() const { return m_malformed; }
    const std::vector<int>& UndecodableLines() const { return m_undecodable; }
    QString SettingsProblems() const { return m_settingsProblems; }

private:
    QString m_path;
    CReportSettings m_settings;
    std::unique_ptr<CFigureCache> m_figures = std::make_unique<CFigureCache>();
    std::vector<ReportPage> m_pages;
    std::vector<ContentsEntry> m_contents;
    CSheetNumbers m_numbers;
    std::vector<int> m_malformed;
    std::vector<int> m_undecodable;
    QString m_settingsProblems;
    QString m_projectName;
    QString m_title;
};
