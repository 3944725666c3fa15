// The reports the text-area tests lay out and read back as PDF: the chapter tests' golden reports
// as the writer writes them, the report of every batch fixture, the reports derived from the
// oval shaft's, and a PDF of each fixture and derived report made by `qorin --pdf`.
//
// Writing them takes the batch program and the viewer a long while, and CTest runs every test
// in a process of its own; so a CTest run writes them once, in a set-up test
// (`test_viewer --write-text-area-reports <folder>`), names the folder to the tests in
// ZELKORA_TEXT_AREA_REPORTS and removes them in a clean-up test
// (`test_viewer --remove-text-area-reports <folder>`). Each run keeps them in a folder of its own
// under that folder (RunFolder), so that two runs at once in one build tree neither overwrite
// nor remove each other's. A run of test_viewer without it writes them itself, once.
#pragma once

#include <QString>
#include <QStringList>

struct TextAreaReports {
    QStringList golden;    // the golden reports, CP932 with CR LF
    QStringList fixtures;  // the batch fixtures' reports, in the fixtures' order
    QStringList derived;   // reports derived from the oval shaft on vertical beams
    QStringList failures;  // what could not be written or is not there

    // The PDF that Write made of a fixture or derived report.
    static QString PdfOf(const QString& report) { return report + ".pdf"; }

    // Writes every report and every PDF into `folder` (which ends in "/"), with a list of them
    // that Read takes back.
    static TextAreaReports Write(const QString& folder);
    // The reports a Write into `folder` made; a report or PDF that is not there is a failure.
    static TextAreaReports Read(const QString& folder);

    // The folder (ending in "/") under `base` of the CTest run this process belongs to: named
    // after the CTest process, which starts the set-up test, the tests and the clean-up test
    // alike as its own children.
    static QString RunFolder(const QString& base);
    // Removes the folder of this run under `base`, and those of runs that ended without
    // removing theirs (stopped midway). FALSE when one could not be removed.
    static bool RemoveRuns(const QString& base);
};
