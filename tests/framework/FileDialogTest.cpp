// The file dialog and the current folder: a dialog ended with OK makes the chosen file's folder
// the current one, so the next dialog starts there; Cancel and OFN_NOCHANGEDIR leave it.
#include "framework/core/Paths.h"
#include "framework/headless/HeadlessTest.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/WinApp.h"
#include "tests/support/TestSupport.h"

namespace {

class FileDialogTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        // Three sibling folders. Each case starts with the current folder set to "start".
        ASSERT_TRUE(AfxCreateFolder(root.File("start")));
        ASSERT_TRUE(AfxCreateFolder(root.File("chosen")));
        ASSERT_TRUE(AfxCreateFolder(root.File("other")));
        ASSERT_TRUE(AfxSetCurrentFolder(root.File("start")));
    }

    testing_support::TempFolder root;
    CWinApp app{"ゼルコラテスト"};
};

TEST_F(FileDialogTest, OkMovesTheCurrentFolderToTheChosenFilesFolderAndCancelDoesNot)
{
    // An existing file, so opening it succeeds and saving under its name raises the overwrite
    // question.
    testing_support::WriteFileBytes(root.File("chosen/p.zkr"), "old");
    struct Case {
        const char* name;
        BOOL open;
        DWORD flags;
        std::vector<const char*> answers;  // file-dialog answers in order; "" cancels
        int overwriteAnswer;               // 0: no overwrite question
        int result;
        const char* folderAfter;
    } cases[] = {
        {"open, OK", TRUE, OFN_HIDEREADONLY, {"chosen/p.zkr"}, 0, IDOK, "chosen"},
        {"save, OK on a new name", FALSE, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, {"chosen/q"}, 0, IDOK, "chosen"},
        {"save, overwrite yes", FALSE, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, {"chosen/p.zkr"}, IDYES, IDOK, "chosen"},
        // Only the name finally taken counts.
        {"save, overwrite no, then elsewhere", FALSE, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
         {"chosen/p.zkr", "other/q.zkr"}, IDNO, IDOK, "other"},
        {"save, overwrite no, then cancel", FALSE, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, {"chosen/p.zkr", ""}, IDNO,
         IDCANCEL, "start"},
        {"open, cancel", TRUE, OFN_HIDEREADONLY, {""}, 0, IDCANCEL, "start"},
        {"save, cancel", FALSE, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, {""}, 0, IDCANCEL, "start"},
        {"open, OK, no change of folder", TRUE, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, {"chosen/p.zkr"}, 0, IDOK, "start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AfxSetCurrentFolder(root.File("start")));
        // Answers are queued before DoModal, in the order the dialogs appear: a path, or "" to
        // cancel.
        for (const char* a : c.answers) {
            if (*a) UI().AnswerFileDialog(root.File(a));
            else UI().CancelFileDialog();
        }
        // Asked only when an existing name is chosen under OFN_OVERWRITEPROMPT.
        if (c.overwriteAnswer) UI().AnswerMessageBox(c.overwriteAnswer);
        CFileDialog dlg(c.open, "zkr", nullptr, c.flags, "Data Files (*.zkr)|*.zkr||");
        // Index of this case's first dialog in the record, used to find the second one.
        const size_t shown = UI().FileDialogs().size();
        EXPECT_EQ(c.result, dlg.DoModal());
        EXPECT_EQ(root.File(c.folderAfter), AfxGetCurrentFolder());
        // After No to the overwrite question the dialog comes back where the user had gone.
        if (c.answers.size() == 2) {
            // The second dialog opens in "chosen", where the first answer pointed, although the
            // current folder is still "start".
            EXPECT_EQ(root.File("chosen"), UI().FileDialogs().at(shown + 1).request.initialDir);
        }
    }
}

TEST_F(FileDialogTest, TheNextDialogStartsWhereTheLastOneEndedUnlessItIsGivenAFolder)
{
    testing_support::WriteFileBytes(root.File("chosen/p.zkr"), "old");
    // The open ends with OK, so the current folder becomes "chosen".
    UI().AnswerFileDialog(root.File("chosen/p.zkr"));
    CFileDialog open(TRUE, "zkr", nullptr, OFN_HIDEREADONLY, "Data Files (*.zkr)|*.zkr||");
    ASSERT_EQ(IDOK, open.DoModal());

    // Cancelled; it shows where it started, and the folder stays "chosen".
    UI().CancelFileDialog();
    CFileDialog save(FALSE, "zkr", "p.zkr", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Data Files (*.zkr)|*.zkr||");
    save.DoModal();

    const CString given = root.File("other");
    UI().CancelFileDialog();
    CFileDialog placed(FALSE, "zkr", "p.zkr", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Data Files (*.zkr)|*.zkr||");
    // An explicit initial folder overrides the current folder.
    placed.m_ofn.lpstrInitialDir = given;
    placed.DoModal();

    ASSERT_EQ(3u, UI().FileDialogs().size());
    // The first dialog starts in the folder SetUp made current, and the second in the folder the
    // OK moved to.
    EXPECT_EQ(root.File("start"), UI().FileDialogs()[0].request.initialDir);
    EXPECT_EQ(root.File("chosen"), UI().FileDialogs()[1].request.initialDir);
    EXPECT_EQ(given, UI().FileDialogs()[2].request.initialDir);
}

}  // namespace
