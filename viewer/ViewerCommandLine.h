// The viewer's command line: the report file, and optionally a settings file and a PDF file
// to convert to without a window.
//   qorin [--pdf OUT] [--ini FILE | /iniFILE] [--page N] [--grab PNG] REPORT
#pragma once

#include <QString>
#include <QStringList>

struct ViewerCommandLine {
    QString report;
    QString pdf;        // --pdf OUT: convert and exit
    QString ini;        // settings file given on the command line
    QString grab;       // --grab PNG: save a picture of the window and exit
    int page = 1;       // page shown first (from 1)
    QString error;      // why the arguments cannot be used

    // FALSE with `error` set when the arguments cannot be used.
    bool Parse(const QStringList& arguments);
    static QString Usage();
};
