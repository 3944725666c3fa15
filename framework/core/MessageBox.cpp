/*
 * Sends every box to the installed handler or, without one, prints its text and answers with the
 * default button that the type bits select. The handler is one global pointer.
 */
#include "framework/core/MessageBox.h"

#include <cstdio>

#include "framework/core/String.h"

namespace {

AfxMessageBoxHandler g_handler = nullptr;

}  // namespace

AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler)
{
    AfxMessageBoxHandler previous = g_handler;
    g_handler = handler;
    return previous;
}

int AfxDefaultMessageBoxAnswer(UINT type)
{
    static const int kButtons[][3] = {
        {IDOK, IDOK, IDOK},            // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},    // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},  // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},       // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},           // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL}, // MB_RETRYCANCEL
    };
    // Rows follow the MB_ type values. An unknown type counts as MB_OK, and an unknown
    // default-button index counts as the first button. For example, MB_YESNO|MB_DEFBUTTON2 (0x104)
    // gives row 4, column 1: IDNO.
    UINT kind = type & MB_TYPEMASK;
    if (kind > MB_RETRYCANCEL) kind = MB_OK;
    UINT which = (type & MB_DEFMASK) >> 8;
    if (which > 2) which = 0;
    return kButtons[kind][which];
}

int AfxAnswerUnattended(LPCTSTR text, UINT type)
{
    std::fprintf(stderr, "%s\n", CString(text ? text : "").ToUtf8().c_str());
    return AfxDefaultMessageBoxAnswer(type);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    if (g_handler) return g_handler(text ? text : "", type);
    return AfxAnswerUnattended(text, type);
}
