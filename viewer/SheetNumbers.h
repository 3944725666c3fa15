// Which sheet of a laid-out report carries which page number, and what a sheet without one is.
// The numbers are the ones the layout gives the pages, so the page box, its count, the status
// line and the print range count as the contents and the printed footers do; the cover, the
// contents and a title page carry none and go by their names.
#pragma once

#include <QString>
#include <vector>

#include "viewer/PageItem.h"

class CSheetNumbers {
public:
    CSheetNumbers() = default;
    // `contentsSheet`: the first sheet of the contents, -1 when the report has none.
    CSheetNumbers(const std::vector<ReportPage>& pages, int contentsSheet);

    int Sheets() const { return static_cast<int>(m_sheets.size()); }
    // The page number sheet `sheet` carries; 0 when it carries none.
    int Number(int sheet) const;
    // The highest page number; 0 when no sheet carries one.
    int Last() const { return m_last; }
    // The sheet carrying page number `number`; -1 when none does.
    int SheetOf(int number) const;
    // The sheets printing pages `from` to `to` prints: from the first sheet numbered `from` or
    // above to the last numbered `to` or below, with the unnumbered sheets (a title page)
    // between them. FALSE when no sheet carries a number in that range.
    bool SheetRange(int from, int to, int* first, int* last) const;
    // What the sheet is shown as: its page number, else 表紙 (before the body), 目次 or 扉
    // (a title page within the body).
    QString Name(int sheet) const;
    // The sheet a text typed for one stands for: a page number some sheet carries, or the name
    // of an unnumbered sheet (its first sheet); -1 when it stands for none.
    int SheetNamed(const QString& text) const;

    // How a text typed for a sheet reads: full-width digits (an input method left on) as the
    // numbers they are, blanks around it left out; `isNumber` tells whether it is a whole number.
    struct Typed {
        QString text;
        bool isNumber = false;
        int number = 0;
    };
    static Typed ReadTyped(const QString& text);

private:
    enum Kind { Numbered, Cover, Contents, Title };
    struct Sheet {
        Kind kind = Numbered;
        int number = 0;
    };
    std::vector<Sheet> m_sheets;
    int m_last = 0;
};
