// The one way the model and file code talks to the user, until the window layer exists: a
// message box request with a Windows-style type word, answered with the button pressed. The
// window layer installs a handler that shows the real message box; tests install one that
// records the text and answers from a queue. Without a handler the text goes to stderr and
// the answer is the box's default button (OK, or No for a Yes/No question, so nothing is
// deleted or overwritten unasked).
#pragma once

#include <functional>

#include "framework/core/String.h"

// Buttons and icons of the type word (the values of the Windows message-box flags, so the
// word passes straight to the framework's message box).
enum AppMessageType : UINT {
    kAppMsgOk = 0x00000000,
    kAppMsgYesNo = 0x00000004,
    kAppMsgYesNoCancel = 0x00000003,
    kAppMsgIconStop = 0x00000010,
    kAppMsgIconQuestion = 0x00000020,
    kAppMsgIconExclamation = 0x00000030,
    kAppMsgIconInformation = 0x00000040,
};
// Answers (the framework's button ids).
enum AppMessageAnswer : int { kAppAnswerOk = 1, kAppAnswerCancel = 2, kAppAnswerYes = 6, kAppAnswerNo = 7 };

using AppMessageHandler = std::function<int(const CString& text, UINT type)>;
using AppNewDocumentHandler = std::function<void()>;

// Shows text with the buttons and icon of type; returns the answer.
int AppMessageBox(const CString& text, UINT type);
// Asks the main window for a new, untitled document once the current command has finished
// (the posted File/New command).
void AppRequestNewDocument();

// Installs handlers; an empty function restores the default. Returns the previous handler.
AppMessageHandler SetAppMessageHandler(AppMessageHandler handler);
AppNewDocumentHandler SetAppNewDocumentHandler(AppNewDocumentHandler handler);
