// The Qt backend: real windows for the framework. Every framework window gets a peer of Qt
// widgets (QtPeer.h); keys, clicks, focus, resizing and the close box come back to the framework
// as its own messages and notifications; modal dialogs run a nested Qt event loop that also
// delivers the framework's posted messages; message boxes, file and print dialogs are Qt's.
//
// Start-up: AfxQtInitialize(argc, argv) before the first window. With QT_QPA_PLATFORM=offscreen
// everything works without a display, and AfxQtGrabWindow saves what a window shows as PNG.
#pragma once

#include <functional>
#include <memory>

#include "framework/ui/Backend.h"

class QApplication;
class QWidget;
class CWnd;
class CQtInput;

class CQtBackend : public CUiBackend {
public:
    CQtBackend();
    ~CQtBackend() override;

    static CQtBackend& Get();

    // Runs with every modal dialog once it is shown and before it waits for the user (tests
    // drive dialogs from here; the grab folder uses it too).
    void SetModalHook(std::function<void(CDialog*)> hook) { m_modalHook = std::move(hook); }
    // Grabs every modal dialog, once shown, to "<folder>/dialog-<template id>[-n].png"; empty: off.
    void SetGrabFolder(const CString& folder) { m_grabFolder = folder; }
    // Nobody is there to answer (a picture taken without a user): no box, question or dialog
    // waits. A message box writes its text to standard error and takes its default button; a
    // file or print dialog is cancelled; a modal dialog, once shown (and grabbed), is closed as
    // by its close box.
    void SetUnattended(BOOL unattended) { m_unattended = unattended; }

    void WindowCreated(HWND h) override;
    void WindowDestroyed(HWND h) override;
    void WindowChanged(HWND h, UINT what) override;
    void WindowInvalidated(HWND h) override;
    void RunModalLoop(CDialog* dialog) override;
    int MessageBox(const AfxMessageBoxRequest& request) override;
    BOOL FileDialog(AfxFileDialogRequest& request, CString& path) override;
    std::unique_ptr<CDrawSurface> CreateSurface(HWND window) override;
    BOOL PrintDialog(CPrintInfo& info) override;
    std::unique_ptr<CDrawSurface> CreatePrinterSurface(const CPrintInfo& info) override;
    int RunMainLoop() override;
    CSize DialogBaseUnits(const LOGFONT& font) override;
    int GetSystemMetrics(int index) override;
    COLORREF GetSysColor(int index) override;
    short GetKeyState(int virtualKey) override;
    BOOL SetClipboardText(const CString& text) override;
    BOOL GetClipboardText(CString& text) override;
    void SetWaitCursor(BOOL on) override;
    UINT TrackPopupMenu(CMenu* menu, HWND owner, CPoint screenPoint) override;
    CRect WorkAreaAt(CPoint point) override;

private:
    void GrabDialog(CDialog* dialog);
    // One round of the loop: the framework's posted messages and idle work, then Qt's events,
    // waiting for one when there is nothing else to do.
    void LoopOnce();

    std::unique_ptr<CQtInput> m_input;
    std::function<void(CDialog*)> m_modalHook;
    CString m_grabFolder;
    BOOL m_unattended = FALSE;
};

// TRUE when Qt can open windows here: a display, or a platform chosen by QT_QPA_PLATFORM.
BOOL AfxQtHasDisplay();
// Creates the Qt application (when there is none) and installs the Qt backend. argc and argv
// must live as long as the program (Qt keeps them).
CQtBackend& AfxQtInitialize(int& argc, char** argv);

// The real window showing a framework window (a top-level window's whole window, else the
// control's widget); null when it has none.
QWidget* AfxQtWidget(const CWnd* window);
// Paints the window as it is now into a PNG file (path in CP932); FALSE when it cannot.
BOOL AfxQtGrabWindow(const CWnd* window, const CString& path);
