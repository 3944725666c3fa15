// Helpers of the offscreen tests: act on a dialog once it shows, type and click as a user
// through Qt events, and answer Qt's own dialogs (message boxes, file dialogs) when they open.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "framework/qt/QtBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Resource.h"
#include "framework/ui/WinApp.h"
#include "framework/ui/WinTypes.h"
#include "model/ProjectModel.h"
#include "tests/support/TestSupport.h"

class QtTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One action per showing of the dialog with the template id, in order; it runs once the
    // dialog is on screen, inside its modal loop.
    void OnDialog(UINT templateId, std::function<void(CDialog*)> action);
    // Once a top-level Qt widget of the class (QMessageBox, QFileDialog...) shows, runs action
    // inside its own loop.
    void WhenShown(const char* className, std::function<void(QWidget*)> action);

    static QWidget* Peer(CWnd* dialog, int id);
    // Types text into the widget as key presses: what a keyboard or an input method delivers.
    static void TypeKeys(QWidget* widget, const QString& text);
    static void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    static void Click(QWidget* widget, QPoint at = QPoint());
    // A key on the focused widget; what it posted is handled before it is let go, as the
    // message loop does between the two events.
    static void FocusedKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    static CString TextOf(CWnd* window);
    // What the window shows now, also saved under the test's folder as name.png.
    QImage Grab(CWnd* window, const char* name);
    // Presses Tab in the dialog steps times from where the focus is and checks that each stop
    // shows where the focus is: the picture after the key differs from the one before inside
    // the control that took the focus. The pictures are kept as name-<stop>.png.
    void ExpectEveryTabStopShows(CDialog* dialog, int steps, const char* name);

    testing_support::TempFolder m_folder;
    CWinApp m_app{"Zelkora"};

private:
    std::map<UINT, std::deque<std::function<void(CDialog*)>>> m_actions;
    CString m_startFolder;
    // The registry, the project model and the pointer as the test found them, put back at its
    // end: a table, a project or a pointer over a menu a test leaves behind would be the next
    // test's.
    CResourceRegistryState m_resources;
    ProjectModel m_model;
    QPoint m_pointer;
    std::vector<QObject*> m_watchers;
};

// How many pixels inside rect (2 pixels in from its edges) differ from its top-left pixel: the
// ink a control shows.
int InkIn(const QImage& image, const CRect& rect);

// What a grab of a dialog shows: its whole client area, and each control of the list visible
// with more than its number of pixels of ink (text, lines, cells) inside it.
void ExpectGrabShows(CWnd* dialog, const QImage& image, const std::vector<std::pair<int, int>>& inkedControls);

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
