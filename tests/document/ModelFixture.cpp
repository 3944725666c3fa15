/*
 * Builds the sandbox and byte helpers that the model and document tests share. A sandbox installs
 * a headless backend, points the program folder at a temporary folder and makes an application
 * whose main window counts new-document commands; its destructor deletes the application, delivers
 * what is still queued and clears the folder again. Messages are read from the backend's record of
 * message boxes, starting after the last ClearMessages. SaveProject and LoadProject pass a project
 * through a file in the sandbox folder, and Bytes builds hand-made file contents.
 */
#include "tests/document/ModelFixture.h"
#include "framework/core/Paths.h"

#include <gtest/gtest.h>

#include <cstring>

#include "document/ZelkoApp.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/WinApp.h"

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace model_testing {

// The application of the sandbox: a main window and a count of the new-document commands.
class CCountingApp : public CWinApp {
public:
    CCountingApp() : CWinApp("ZelkoraTest")
    {
        auto* frame = new CFrameWnd;  // deletes itself with its window
        // The frame becomes the main window only if LoadFrame succeeds, and the destructor
        // destroys a window only when one was set.
        if (frame->LoadFrame(0, WS_OVERLAPPEDWINDOW)) m_pMainWnd = frame;
    }
    ~CCountingApp() override
    {
        if (m_pMainWnd) m_pMainWnd->DestroyWindow();
    }
    // The message map routes ID_FILE_NEW here, so the command is counted and no document is made.
    void OnFileNew() { ++newDocuments; }
    int newDocuments = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

Sandbox::Sandbox() : m_ui(CHeadlessBackend::Install())
{
    AfxSetProgramFolder(m_folder.Path());
    m_app = new CCountingApp;
}

Sandbox::~Sandbox()
{
    delete m_app;
    AfxPumpMessages();
    AfxSetProgramFolder("");
    EXPECT_EQ(m_ui.PendingMessageBoxAnswers(), 0) << "a message box answer was never asked for";
}

std::vector<CString> Sandbox::Messages() const
{
    std::vector<CString> texts;
    // Starting at m_seen hides the boxes shown before the last ClearMessages.
    for (size_t i = m_seen; i < m_ui.MessageBoxes().size(); ++i) texts.push_back(m_ui.MessageBoxes()[i].text);
    return texts;
}

std::vector<CString> Sandbox::MessagesButResultsSetAside() const
{
    std::vector<CString> texts;
    for (const CString& text : Messages())
        if (text.Find("以降の計算結果は") < 0) texts.push_back(text);
    return texts;
}

int Sandbox::NewDocumentRequests()
{
    // Pumping first delivers posted commands, so they are counted as well.
    AfxPumpMessages();
    return m_app->newDocuments;
}

std::string SaveProject(CZelkoDoc& doc, const Sandbox& sandbox)
{
    CString path = sandbox.File("project.zkr");
    // A failed save gives an empty string.
    if (!doc.OnSaveDocument(path))
        return std::string();
    return ReadFileBytes(path);
}

BOOL LoadProject(CZelkoDoc& doc, const Sandbox& sandbox, const std::string& bytes)
{
    CString path = sandbox.File("input.zkr");
    WriteFileBytes(path, bytes);
    return doc.OnOpenDocument(path);
}

Bytes& Bytes::Int(int v)
{
    for (int i = 0; i < 4; ++i)
        m_data.push_back(static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF));
    return *this;
}

Bytes& Bytes::Double(double v)
{
    char raw[8];
    // The eight bytes in the host's own order.
    std::memcpy(raw, &v, 8);
    m_data.append(raw, 8);
    return *this;
}

Bytes& Bytes::String(const char* text)
{
    // One length byte, then the text: String("ab") gives 02 'a' 'b'.
    m_data.push_back(static_cast<char>(std::strlen(text)));
    m_data += text;
    return *this;
}

}  // namespace model_testing
