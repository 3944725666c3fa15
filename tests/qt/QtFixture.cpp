/*
 * Test fixture for the offscreen Qt tests. SetUp saves the current folder, the resource registry,
 * the project model and the pointer position, and TearDown puts them back. SetUp also installs a
 * modal hook on the Qt backend. The hook hands each CDialog, once its modal loop runs, the next
 * action queued for its template id by OnDialog. Qt's own dialogs are answered instead by
 * ShowWatcher filters that WhenShown installs on the application. Further helpers send keys and
 * clicks, and compare grabbed pictures pixel by pixel to check focus and ink.
 */
#include "tests/qt/QtFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QtTest/QTest>
#include <algorithm>
#include <string>

#include "framework/core/Paths.h"
#include "tests/framework/res/ExampleDialog.h"
#include "ui/DialogLayout.h"

namespace {

// Watches for a top-level widget of one class to show, then acts on it from inside its loop.
class ShowWatcher : public QObject {
public:
    ShowWatcher(const char* className, std::function<void(QWidget*)> action)
        : m_className(className), m_action(std::move(action))
    {
    }

protected:
    // Fires only once, for the first matching top-level window. It returns false so the show event
    // carries on as usual.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (m_done || event->type() != QEvent::Show) return false;
        auto* w = qobject_cast<QWidget*>(object);
        if (!w || !w->isWindow() || !w->inherits(m_className)) return false;
        m_done = true;
        // The QPointer skips the action if the widget is destroyed before the queued call runs.
        // The action is copied into the lambda so the call does not need the watcher, which
        // TearDown deletes.
        QPointer<QWidget> target = w;
        auto action = m_action;
        // Queued: the widget's own event loop is running by then.
        QMetaObject::invokeMethod(qApp, [target, action] { if (target) action(target); }, Qt::QueuedConnection);
        return false;
    }

private:
    const char* m_className;
    std::function<void(QWidget*)> m_action;
    bool m_done = false;
};

}  // namespace

void QtTest::SetUp()
{
    // A file dialog ended with OK moves the current folder; the test gives it back at the end.
    m_startFolder = AfxGetCurrentFolder();
    m_resources = CResourceRegistryState::Save();
    m_model = g_ProjectModel;
    m_pointer = QCursor::pos();
    RegisterExampleDialogs();
    // The actions run first in, first out: the first showing of a template id gets its first
    // action. A dialog with nothing queued fails the test and is cancelled, so the test never
    // hangs in a modal loop waiting for input.
    CQtBackend::Get().SetModalHook([this](CDialog* dialog) {
        auto it = m_actions.find(dialog->GetTemplateId());
        if (it == m_actions.end() || it->second.empty()) {
            ADD_FAILURE() << "dialog " << dialog->GetTemplateId() << " shown without an action; it is cancelled";
            dialog->EndDialog(IDCANCEL);
            return;
        }
        auto action = std::move(it->second.front());
        it->second.pop_front();
        action(dialog);
    });
}

void QtTest::TearDown()
{
    // The hook is cleared before anything else, so no dialog opened during cleanup reaches this
    // fixture's actions.
    CQtBackend::Get().SetModalHook({});
    for (QObject* w : m_watchers) {
        qApp->removeEventFilter(w);
        delete w;
    }
    // An action still queued means its dialog never opened the expected number of times.
    for (const auto& a : m_actions) EXPECT_TRUE(a.second.empty()) << "dialog " << a.first << " was not shown";
    // Objects queued for deleteLater are destroyed now, before the saved state is put back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!m_startFolder.IsEmpty()) AfxSetCurrentFolder(m_startFolder);
    g_ProjectModel = m_model;
    QCursor::setPos(m_pointer);
    m_resources.Restore();
}

void QtTest::OnDialog(UINT templateId, std::function<void(CDialog*)> action)
{
    m_actions[templateId].push_back(std::move(action));
}

void QtTest::WhenShown(const char* className, std::function<void(QWidget*)> action)
{
    auto* watcher = new ShowWatcher(className, std::move(action));
    qApp->installEventFilter(watcher);
    m_watchers.push_back(watcher);
}

QWidget* QtTest::Peer(CWnd* dialog, int id)
{
    // A null dialog gives a null widget and a recorded failure, not a crash.
    CWnd* item = dialog ? dialog->GetDlgItem(id) : nullptr;
    QWidget* w = AfxQtWidget(item);
    EXPECT_NE(nullptr, w) << "no widget for control " << id;
    return w;
}

void QtTest::TypeKeys(QWidget* widget, const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        // A character beyond the basic plane comes as one key with both surrogates.
        QString typed = c.isHighSurrogate() && i + 1 < text.size() ? text.mid(i++, 2) : QString(c);
        int key = 0;
        // Qt's letter keys are the upper-case ones, so 'a' and 'A' both give Key_A; the case
        // travels in the text. For "a1", 'a' is sent as Key_A with text "a" and '1' as Key_0 + 1.
        // Any other character goes with key 0.
        if (c >= 'a' && c <= 'z') key = Qt::Key_A + (c.unicode() - 'a');
        else if (c >= 'A' && c <= 'Z') key = Qt::Key_A + (c.unicode() - 'A');
        else if (c >= '0' && c <= '9') key = Qt::Key_0 + (c.unicode() - '0');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void QtTest::PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods) { QTest::keyClick(widget, key, mods); }

void QtTest::FocusedKey(Qt::Key key, Qt::KeyboardModifiers mods)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(nullptr, target);
    QTest::keyPress(target, key, mods);
    // Events posted while handling the press are handled before the release is sent.
    AfxPumpMessages();
    QTest::keyRelease(target, key, mods);
    QApplication::processEvents();
}

CString QtTest::TextOf(CWnd* window)
{
    CString s;
    window->GetWindowText(s);
    return s;
}

void QtTest::Click(QWidget* widget, QPoint at)
{
    // QPoint(0, 0) counts as null, so a click at the top-left corner cannot be asked for; it goes
    // to the centre instead.
    if (at.isNull()) at = widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

QImage QtTest::Grab(CWnd* window, const char* name)
{
    // Kept beside the build for a look: <build>/test-grabs/<name>.png.
    QString folder = QString::fromStdString((AfxGetProgramFolder() + "../test-grabs").ToUtf8());
    QDir().mkpath(folder);
    CString path;
    // The path goes from QString to CString through UTF-8. The picture is then read back from the
    // file, so a failed save gives a null image.
    CString::FromUtf8((folder + "/" + name + ".png").toStdString(), path);
    EXPECT_TRUE(AfxQtGrabWindow(window, path)) << name;
    return QImage(QString::fromStdString(path.ToUtf8()));
}

void QtTest::ExpectEveryTabStopShows(CDialog* dialog, int steps, const char* name)
{
    QImage before = Grab(dialog, (std::string(name) + "-0").c_str());
    for (int stop = 1; stop <= steps; ++stop) {
        CWnd* from = CWnd::GetFocus();
        ASSERT_NE(nullptr, from);
        PressKey(AfxQtWidget(from), Qt::Key_Tab);
        CWnd* to = CWnd::GetFocus();
        ASSERT_NE(from, to) << "stop " << stop;
        const QImage after = Grab(dialog, (std::string(name) + "-" + std::to_string(stop)).c_str());
        // The comparison below is per pixel, so both grabs must be the same size.
        ASSERT_EQ(before.size(), after.size());
        const CRect r = GetCtrlRect(to);
        int changed = 0;
        // The focused control's rectangle is clamped to the picture. Each stop is compared with
        // the stop before it, since before takes the new picture at the end of the loop.
        for (int y = std::max(0, (int)r.top); y < std::min(after.height(), (int)r.bottom); ++y)
            for (int x = std::max(0, (int)r.left); x < std::min(after.width(), (int)r.right); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y);
        EXPECT_GT(changed, 0) << "stop " << stop << ": control " << to->GetDlgCtrlID() << " shows no focus";
        before = after;
    }
}

int InkIn(const QImage& image, const CRect& rect)
{
    // Pixel (left + 2, top + 2) is taken as the background. Only pixels 2 in from each edge are
    // counted: a 10 × 10 rectangle scans 6 × 6 = 36 pixels, and one 4 or fewer pixels wide counts
    // none.
    const QRgb background = image.pixel(rect.left + 2, rect.top + 2);
    int ink = 0;
    for (int y = rect.top + 2; y < rect.bottom - 2; ++y)
        for (int x = rect.left + 2; x < rect.right - 2; ++x) ink += image.pixel(x, y) != background;
    return ink;
}

void ExpectGrabShows(CWnd* dialog, const QImage& image, const std::vector<std::pair<int, int>>& inkedControls)
{
    ASSERT_FALSE(image.isNull());
    CRect client;
    dialog->GetClientRect(&client);
    // The grab must cover the whole client area. Each control listed must then be visible and hold
    // more ink than its minimum.
    EXPECT_EQ(QSize(client.Width(), client.Height()), image.size());
    for (const auto& [id, minInk] : inkedControls) {
        CWnd* control = dialog->GetDlgItem(id);
        ASSERT_NE(control, nullptr) << "control " << id;
        EXPECT_TRUE(control->IsWindowVisible()) << "control " << id;
        EXPECT_GT(InkIn(image, GetCtrlRect(control)), minInk) << "control " << id;
    }
}
