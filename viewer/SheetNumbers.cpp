/*
 * Classifies each laid-out page as numbered, cover, contents or title page by walking the pages in
 * order. It then answers lookups between sheet indices, page numbers and the names of unnumbered
 * sheets. The body flag, set by the first numbered page, decides whether an unnumbered page counts
 * as a cover or as a title page.
 */
#include "viewer/SheetNumbers.h"

#include <algorithm>

CSheetNumbers::CSheetNumbers(const std::vector<ReportPage>& pages, int contentsSheet)
{
    bool body = false;  // a numbered sheet has been passed
    for (size_t i = 0; i < pages.size(); ++i) {
        const ReportPage& page = pages[i];
        Sheet sheet;
        sheet.number = page.number;
        if (page.number > 0) {
            body = true;
            sheet.kind = Numbered;
        } else if (page.titlePage) {
            sheet.kind = body ? Title : Cover;
        } else if (contentsSheet >= 0 && static_cast<int>(i) >= contentsSheet && !body) {
            // The contents run from their first sheet to the body's first page.
            sheet.kind = Contents;
        } else {
            sheet.kind = body ? Title : Cover;
        }
        m_last = std::max(m_last, page.number);
        m_sheets.push_back(sheet);
    }
}

int CSheetNumbers::Number(int sheet) const
{
    return sheet >= 0 && sheet < Sheets() ? m_sheets[static_cast<size_t>(sheet)].number : 0;
}

int CSheetNumbers::SheetOf(int number) const
{
    if (number <= 0) return -1;
    for (int i = 0; i < Sheets(); ++i)
        if (m_sheets[static_cast<size_t>(i)].number == number) return i;
    return -1;
}

bool CSheetNumbers::SheetRange(int from, int to, int* first, int* last) const
{
    int a = -1, b = -1;
    for (int i = 0; i < Sheets(); ++i) {
        const int n = m_sheets[static_cast<size_t>(i)].number;
        // The caller prints the whole index range, so unnumbered sheets between the matches come
        // along. With sheets cover, contents, 1, 2, title, 3, the range 2 to 3 gives first 3 and
        // last 5, so the title page at 4 is included.
        if (n <= 0 || n < from || n > to) continue;
        if (a < 0) a = i;
        b = i;
    }
    if (a < 0) return false;
    *first = a;
    *last = b;
    return true;
}

QString CSheetNumbers::Name(int sheet) const
{
    if (sheet < 0 || sheet >= Sheets()) return QString();
    const Sheet& s = m_sheets[static_cast<size_t>(sheet)];
    switch (s.kind) {
    case Numbered: return QString::number(s.number);
    case Cover: return QString::fromUtf8(u8"表紙");
    case Contents: return QString::fromUtf8(u8"目次");
    case Title: return QString::fromUtf8(u8"扉");
    }
    return QString();
}

CSheetNumbers::Typed CSheetNumbers::ReadTyped(const QString& text)
{
    Typed typed;
    // NFKC folds full-width digits to ASCII, so typing "１２" reads as 12.
    typed.text = text.normalized(QString::NormalizationForm_KC).trimmed();
    typed.number = typed.text.toInt(&typed.isNumber);
    return typed;
}

int CSheetNumbers::SheetNamed(const QString& text) const
{
    const Typed typed = ReadTyped(text);
    if (typed.text.isEmpty()) return -1;
    // Numeric text is looked up only as a page number, never as a name.
    if (typed.isNumber) return SheetOf(typed.number);
    for (int i = 0; i < Sheets(); ++i)
        if (m_sheets[static_cast<size_t>(i)].kind != Numbered && Name(i) == typed.text) return i;
    return -1;
}
