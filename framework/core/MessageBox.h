// The one entry point of every message box, below any window library: the writers, the model
// and the chapters tell the user through it and are tested without a window backend. A window
// backend installs the handler that shows the box; without one a box is written to standard
// error and answered by its default button, so nothing waits for a user who is not there.
#pragma once

#include "framework/core/Types.h"

// Message box types and icons.
enum : UINT {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5, MB_TYPEMASK = 0xF,
    MB_ICONHAND = 0x10, MB_ICONSTOP = 0x10, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
    MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200, MB_DEFMASK = 0xF00,
    MB_APPLMODAL = 0x0, MB_TASKMODAL = 0x2000,
};

// The answers (they are also the command ids of the buttons).
enum : UINT { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Shows text with the type's buttons and icon and returns the button chosen.
typedef int (*AfxMessageBoxHandler)(LPCTSTR text, UINT type);

// Installs the handler that shows every box from now on and returns the one it replaces;
// nullptr goes back to standard error and the default button.
AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler);

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);

// The button a box of that type answers when nobody chooses: its default button.
int AfxDefaultMessageBoxAnswer(UINT type);

// A box where nobody is there to answer it: its text goes to standard error (UTF-8) and its
// default button answers. What AfxMessageBox does without a handler, and a backend told not to
// wait for a user.
int AfxAnswerUnattended(LPCTSTR text, UINT type);
