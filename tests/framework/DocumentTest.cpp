// A document through its whole life: new, saved under a chosen name, modified, the save prompt
// on reopening (Cancel keeps the edits, No drops them), failed saves and unreadable files.
#include <filesystem>

#include "framework/core/Paths.h"
#include "framework/headless/HeadlessTest.h"
#include "framework/ui/DocTemplate.h"
#include "framework/ui/Document.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/View.h"
#include "framework/ui/WinApp.h"
#include "framework/core/Archive.h"
#include "tests/support/TestSupport.h"

namespace {

// Resource id that links the document template to its entry in kStrings.
const UINT IDR_TESTDOC = 9128;

// Newline-separated template substrings. The tests rely on "Project" as the untitled title and the
// initial file name, and on ".zkt" as the extension a save adds.
const std::vector<AfxStringTemplate> kStrings = {
    {IDR_TESTDOC, "\nProject\nProject\nテスト Data Files (*.zkt)\n.zkt\nZelkora.Test\nZelkora Test"},
};

// Document with two persisted fields. DeleteContents zeroes both, and the unreadable-file tests
// check for exactly that to see a fresh document.
class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    int m_value = 0;
    CString m_name;
    void DeleteContents() override
    {
        m_value = 0;
        m_name.Empty();
    }
    void Serialize(CArchive& ar) override
    {
        // Writes m_value and then m_name, and reads them back in that same order. The byte check
        // in the save test pins this layout.
        if (ar.IsStoring()) ar << m_value << m_name;
        else ar >> m_value >> m_name;
    }
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    // Counts OnInitialUpdate calls so that tests can see when the framework initialises the view
    // again.
    int initialUpdates = 0;
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override
    {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
};
IMPLEMENT_DYNCREATE(CTestView, CView)

class DocumentTest : public CHeadlessTest {
protected:
    // Order matters: the strings are registered before the template that reads them is added, and
    // OnFileNew then creates the main frame, the view and the one document that every test reaches
    // through doc.
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        AfxRegisterStrings(&kStrings);
        app.SetRegistryKey("Korvane");
        // Enables the recent-file list; the save test reads its entry 0.
        app.LoadStdProfileSettings(4);
        app.AddDocTemplate(new CSingleDocTemplate(IDR_TESTDOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CFrameWnd),
                                                  RUNTIME_CLASS(CTestView)));
        app.OnFileNew();
        ASSERT_NE(nullptr, app.m_pMainWnd);
        // A single-document template holds at most one document, and this is it.
        doc = static_cast<CTestDoc*>(app.GetFirstDocTemplate()->GetOnlyDocument());
        ASSERT_NE(nullptr, doc);
    }
    void TearDown() override
    {
        // Checked because the closing test may leave no frame; otherwise the frame is destroyed
        // before the base teardown runs.
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        CHeadlessTest::TearDown();
    }
    // Sets both fields, marks the document modified and queues the answer "proj", which has no
    // extension. DoFileSave asks for that name because the document has no path yet. The helper
    // returns the path with the ".zkt" the save appends.
    CString Saved(int value)
    {
        doc->m_value = value;
        doc->m_name = "立坑";
        doc->SetModifiedFlag();
        UI().AnswerFileDialog(folder.File("proj"));
        EXPECT_TRUE(doc->DoFileSave());
        return folder.File("proj.zkt");
    }

    // Declared before app, so it is constructed before the application and destroyed after it.
    testing_support::ProfileSandbox profile{"ゼルコラテスト"};
    testing_support::TempFolder folder;
    CWinApp app{"ゼルコラテスト"};
    CTestDoc* doc = nullptr;
};

TEST_F(DocumentTest, NewDocumentHasTheTemplateTitleAndAnInitialisedView)
{
    EXPECT_EQ(CString("Project"), doc->GetTitle());
    EXPECT_FALSE(doc->IsModified());
    CFrameWnd* frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
    CTestView* view = dynamic_cast<CTestView*>(frame->GetActiveView());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(doc, view->GetDocument());
    EXPECT_EQ(1, view->initialUpdates);
    EXPECT_EQ(doc, frame->GetActiveDocument());
}

TEST_F(DocumentTest, SaveAsAsksForANameAddsTheExtensionAndClearsTheModifiedFlag)
{
    CString path = Saved(5);
    // Exactly one dialog: a save dialog, with the extension given without its dot and the template
    // name as the initial file name.
    ASSERT_EQ(1u, UI().FileDialogs().size());
    const AfxFileDialogRequest& asked = UI().FileDialogs()[0].request;
    EXPECT_FALSE(asked.open);
    EXPECT_EQ(CString("zkt"), asked.defaultExt);
    EXPECT_EQ(CString("Project"), asked.initialName);
    EXPECT_TRUE(asked.flags & OFN_OVERWRITEPROMPT);
    EXPECT_TRUE(AfxFileExists(path));
    EXPECT_EQ(path, doc->GetPathName());
    // After the save, the title becomes the file name with its extension.
    EXPECT_EQ(CString("proj.zkt"), doc->GetTitle());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(path, (*app.m_pRecentFileList)[0]);
    CString title;
    app.m_pMainWnd->GetWindowText(title);
    // The frame title is the document title, a dash, then the application name.
    EXPECT_EQ(CString("proj.zkt - ゼルコラテスト"), title);
    // Nothing but the file itself is left in the folder.
    std::string os;
    ASSERT_TRUE(AfxPathToOs(folder.Path(), os));
    // A single entry means the save left no temporary or backup file beside proj.zkt.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(os), std::filesystem::directory_iterator()));
    // The 9 bytes are m_value 5 as four bytes, low byte first, then a length byte of 4, then the
    // four bytes of "立坑".
    EXPECT_EQ(std::string("\x05\0\0\0\x04立坑", 9), testing_support::ReadFileBytes(path));
}

TEST_F(DocumentTest, ReopeningAModifiedDocumentAsksFirst)
{
    CString path = Saved(5);
    doc->m_value = 9;
    doc->SetModifiedFlag();

    // Cancel on the save prompt aborts the open: nullptr comes back and the unsaved 9 stays, still
    // marked modified.
    UI().AnswerMessageBox(IDCANCEL);
    EXPECT_EQ(nullptr, app.OpenDocumentFile(path));
    EXPECT_EQ(9, doc->m_value);
    EXPECT_TRUE(doc->IsModified());

    // No drops the edits, and the same document is reloaded from the file with value 5.
    UI().AnswerMessageBox(IDNO);
    EXPECT_EQ(doc, app.OpenDocumentFile(path));
    EXPECT_EQ(5, doc->m_value);
    EXPECT_EQ(CString("立坑"), doc->m_name);
    EXPECT_FALSE(doc->IsModified());

    // One prompt for each open attempt; the first one is checked here.
    ASSERT_EQ(2u, UI().MessageBoxes().size());
    const RecordedMessageBox& box = UI().MessageBoxes()[0];
    EXPECT_EQ(CString("proj.zkt への変更を保存しますか?"), box.text);
    EXPECT_EQ((UINT)MB_YESNOCANCEL, box.Buttons());
    EXPECT_EQ(CString("ゼルコラテスト"), box.caption);
}

TEST_F(DocumentTest, ClosingTheFrameAsksOnceAndSavesOnlyOnYes)
{
    // For each answer to the close prompt: whether the frame ends up closed, and the file's first
    // byte. That byte is 7 only when Yes saved the edit; otherwise it stays the 5 that Saved
    // wrote.
    struct Case {
        int answer;
        BOOL closed;
        char firstByte;  // of the file afterwards
    } cases[] = {{IDYES, TRUE, 7}, {IDNO, TRUE, 5}, {IDCANCEL, FALSE, 5}};
    for (const Case& c : cases) {
        // Yes and No close the frame, so the next case first opens a new document.
        if (!app.m_pMainWnd) app.OnFileNew();
        CString path = Saved(5);
        doc->m_value = 7;
        doc->SetModifiedFlag();
        size_t boxes = UI().MessageBoxes().size();
        UI().AnswerMessageBox(c.answer);
        app.m_pMainWnd->SendMessage(WM_CLOSE);
        EXPECT_EQ(boxes + 1, UI().MessageBoxes().size()) << c.answer;
        // m_pMainWnd is null once the frame has closed.
        EXPECT_EQ(c.closed, app.m_pMainWnd == nullptr) << c.answer;
        EXPECT_EQ(c.firstByte, testing_support::ReadFileBytes(path)[0]) << c.answer;
        // The document stays modified only when Cancel kept the frame open.
        EXPECT_EQ(!c.closed, doc->IsModified()) << c.answer;
        // Removed so that the next case's Saved does not meet an existing proj.zkt and raise an
        // overwrite question that no queued answer covers.
        AfxDeleteFile(path);
    }
}

TEST_F(DocumentTest, FailedSaveIsReportedAndLeavesTheDocumentModified)
{
    doc->m_value = 3;
    doc->SetModifiedFlag();
    // The folder "missing" does not exist, so the file cannot be created.
    CString target = folder.File("missing/x.zkt");
    EXPECT_FALSE(doc->DoSave(target));
    EXPECT_TRUE(doc->IsModified());
    // The failed save leaves the document without a path; it does not take over the target name.
    EXPECT_TRUE(doc->GetPathName().IsEmpty());
    EXPECT_FALSE(AfxFileExists(target));
    ASSERT_EQ(1u, UI().MessageBoxes().size());
    // The failure is reported once, with the exclamation icon.
    EXPECT_EQ((UINT)MB_ICONEXCLAMATION, UI().MessageBoxes()[0].Icon());
}

TEST_F(DocumentTest, UnreadableFileLeavesAFreshDocumentNotAHalfReadOne)
{
    CString bad = folder.File("bad.zkt");
    // After the four bytes of value 5 comes a name length of 9 with no name bytes behind it, so
    // reading stops partway.
    testing_support::WriteFileBytes(bad, std::string("\x05\0\0\0\x09", 5));  // the name is cut short
    // Changed without SetModifiedFlag, so no save prompt appears and the single box counted below
    // is the read error.
    doc->m_value = 4;
    EXPECT_EQ(nullptr, app.OpenDocumentFile(bad));
    // Both fields are reset: the value 5 read before the failure is not kept.
    EXPECT_EQ(0, doc->m_value);
    EXPECT_TRUE(doc->m_name.IsEmpty());
    EXPECT_TRUE(doc->GetPathName().IsEmpty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(CString("Project"), doc->GetTitle());
    EXPECT_EQ(1u, UI().MessageBoxes().size());
}

TEST_F(DocumentTest, AnUnreadableFileGivesEveryViewTheUpdateOfANewDocument)
{
    // A view that builds what it shows in its initial update (as a tree of the document's
    // parts does) must get it again once a failed read has made the document new, each view of
    // the document, and a file that could not be opened at all must leave the views alone.
    CFrameWnd* frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
    // A second view of the same document in the same frame, with its own pane id.
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CTestView);
    context.m_pCurrentDoc = doc;
    auto* second = dynamic_cast<CTestView*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST + 1));
    ASSERT_NE(nullptr, second);
    auto* first = dynamic_cast<CTestView*>(frame->GetActiveView());
    ASSERT_NE(nullptr, first);
    ASSERT_NE(first, second);
    // Gives the document a path, so the title "proj.zkt" tells a document that was left alone from
    // one that was made new.
    Saved(5);
    const CString bad = folder.File("bad.zkt");
    testing_support::WriteFileBytes(bad, std::string("\x05\0\0\0\x09", 5));  // the name is cut short

    const struct {
        CString file;
        bool madeNew;
    } cases[] = {{folder.File("gone.zkt"), false}, {bad, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<LPCTSTR>(c.file));
        const int before[] = {first->initialUpdates, second->initialUpdates};
        EXPECT_EQ(nullptr, app.OpenDocumentFile(c.file));
        EXPECT_EQ(before[0] + (c.madeNew ? 1 : 0), first->initialUpdates);
        EXPECT_EQ(before[1] + (c.madeNew ? 1 : 0), second->initialUpdates);
        CString title;
        frame->GetWindowText(title);
        EXPECT_EQ(CString(c.madeNew ? "Project - ゼルコラテスト" : "proj.zkt - ゼルコラテスト"), title);
        // The failed opens do not change which view is active.
        EXPECT_EQ(first, frame->GetActiveView());
    }
}

TEST_F(DocumentTest, AFileThatCannotBeOpenedLeavesTheDocumentAsItWas)
{
    // Nothing of the file was read, so nothing of the open project is given up: neither its
    // name nor its edits (kept after No, as they were before the open was tried).
    const CString path = Saved(5);
    // A missing file, and a file inside a missing folder.
    const CString missing[] = {folder.File("gone.zkt"), folder.File("no-such-folder/proj.zkt")};
    for (const CString& other : missing) {
        SCOPED_TRACE(static_cast<LPCTSTR>(other));
        // When unmodified, only the failure box appears. When modified, the save prompt answered
        // No comes first, so 2 boxes instead of 1.
        for (BOOL modified : {FALSE, TRUE}) {
            doc->m_value = modified ? 9 : 5;
            // Passing FALSE clears the flag, so each pass starts from the stated state.
            doc->SetModifiedFlag(modified);
            const size_t boxes = UI().MessageBoxes().size();
            if (modified) UI().AnswerMessageBox(IDNO);
            EXPECT_EQ(nullptr, app.OpenDocumentFile(other));
            EXPECT_EQ(boxes + (modified ? 2u : 1u), UI().MessageBoxes().size());
            EXPECT_EQ(modified ? 9 : 5, doc->m_value);
            EXPECT_EQ(CString("立坑"), doc->m_name);
            EXPECT_EQ(path, doc->GetPathName());
            EXPECT_EQ(CString("proj.zkt"), doc->GetTitle());
            EXPECT_EQ(modified, doc->IsModified());
        }
    }
}

TEST_F(DocumentTest, OverwritePromptAnsweredNoAsksForAnotherName)
{
    // Saved has already written proj.zkt, so picking it again raises the overwrite question.
    Saved(5);
    doc->SetModifiedFlag();
    // Queued in the order asked: the existing name, No to overwriting it, then a second name,
    // which gets ".zkt" added.
    UI().AnswerFileDialog(folder.File("proj.zkt"));
    UI().AnswerMessageBox(IDNO);
    UI().AnswerFileDialog(folder.File("other"));
    // A null path makes DoSave ask for a name even though the document already has one.
    EXPECT_TRUE(doc->DoSave(nullptr));
    EXPECT_EQ(folder.File("other.zkt"), doc->GetPathName());
    // One dialog from Saved plus the two this save showed.
    EXPECT_EQ(3u, UI().FileDialogs().size());
}

}  // namespace
