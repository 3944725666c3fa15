// The document's life through the file commands: new, edit, save, reopen; the Save As that a
// file of the other unit system's extension leads to; the save question before an open, with
// every answer, and what a cancelled dialog leaves.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Paths.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/FileDialog.h"
#include "model/ProjectModel.h"
#include "tests/app/ShellFixture.h"
#include "tests/support/TestSupport.h"

namespace {

const char kSiFilter[] = "Data Files (*.zkr)|*.zkr||";
const char kConventionalFilter[] = "Data Files (*.zkq)|*.zkq||";

class FileCommandsFixture : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
    }
    // A project named name saved under path, then left unmodified.
    void SaveProjectAs(const CString& name, const CString& path)
    {
        g_ProjectName = name;
        ASSERT_TRUE(Doc()->OnSaveDocument(path));
        Doc()->SetPathName(path);
    }
    void Edit(const CString& name)
    {
        g_ProjectName = name;
        Doc()->SetModifiedFlag(TRUE);
    }
    // The project name stored in a file, read without touching the open project.
    CString StoredName(const CString& path)
    {
        ProjectModel open = g_ProjectModel;
        CZelkoDoc reader;
        EXPECT_TRUE(reader.OnOpenDocument(path));
        CString name = g_ProjectName;
        g_ProjectModel = open;
        return name;
    }
};

TEST_F(FileCommandsFixture, NewEditSaveReopenWithTheModifiedMarkInTheTitle)
{
    EXPECT_EQ(CString("新規 - Zelkora"), Title());
    Edit("第1立坑");
    Idle();
    EXPECT_EQ(CString("新規 - Zelkora*"), Title());

    UI().AnswerFileDialog(m_folder.File("first"));
    Command(ID_FILE_SAVE);
    ASSERT_EQ(1u, UI().FileDialogs().size());
    const AfxFileDialogRequest& saveAs = UI().FileDialogs()[0].request;
    EXPECT_FALSE(saveAs.open);
    EXPECT_EQ(CString("zkr"), saveAs.defaultExt);
    EXPECT_EQ(CString("新規"), saveAs.initialName);
    EXPECT_EQ(CString(kSiFilter), saveAs.filter);
    EXPECT_TRUE(saveAs.flags & OFN_OVERWRITEPROMPT);
    const CString path = m_folder.File("first.zkr");
    EXPECT_TRUE(AfxFileExists(path));
    EXPECT_EQ(path, Doc()->GetPathName());
    EXPECT_EQ(1, Doc()->m_bDataChanged);
    Idle();
    EXPECT_EQ(CString("first.zkr - Zelkora"), Title());

    Command(ID_FILE_NEW);
    EXPECT_EQ(CString("新規"), g_ProjectName);
    EXPECT_TRUE(Doc()->GetPathName().IsEmpty());

    UI().AnswerFileDialog(path);
    Command(ID_FILE_OPEN);
    ASSERT_EQ(2u, UI().FileDialogs().size());
    const AfxFileDialogRequest& open = UI().FileDialogs()[1].request;
    EXPECT_TRUE(open.open);
    EXPECT_EQ(CString("zkr"), open.defaultExt);
    EXPECT_EQ(CString("ＳＩ単位 Data Files (*.zkr)|*.zkr|従来単位 Data Files (*.zkq)|*.zkq||"), open.filter);
    EXPECT_EQ(CString("第1立坑"), g_ProjectName);
    EXPECT_EQ(path, Doc()->GetPathName());
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(path, (*m_app->m_pRecentFileList)[0]);
    EXPECT_TRUE(UI().MessageBoxes().empty());
}

TEST_F(FileCommandsFixture, SavingGoesThroughSaveAsWhenTheExtensionDoesNotFitTheUnitSystem)
{
    struct Case {
        int unitSystem;
        const char* file;
        const char* proposed;  // null: saved in place without a dialog
        const char* ext;
        const char* filter;
    } cases[] = {
        {UnitSystem::SI, "p.zkq", "p.zkr", "zkr", kSiFilter},
        {UnitSystem::Conventional, "p.zkr", "p.zkq", "zkq", kConventionalFilter},
        {UnitSystem::SI, "p.ZKQ", "p.zkr", "zkr", kSiFilter},
        {UnitSystem::SI, "p.zkr", nullptr, nullptr, nullptr},
        {UnitSystem::Conventional, "p.zkq", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        g_UnitSystem = c.unitSystem;
        const CString path = m_folder.File(c.file);
        SaveProjectAs("前", path);
        Edit("後");
        size_t dialogs = UI().FileDialogs().size();
        if (c.proposed) {
            UI().CancelFileDialog();
            Command(ID_FILE_SAVE);
            ASSERT_EQ(dialogs + 1, UI().FileDialogs().size());
            const AfxFileDialogRequest& asked = UI().FileDialogs().back().request;
            EXPECT_EQ(CString(c.proposed), asked.initialName);
            EXPECT_EQ(CString(c.ext), asked.defaultExt);
            EXPECT_EQ(CString(c.filter), asked.filter);
            // Cancelled: nothing written, and the project still counts as unsaved.
            EXPECT_TRUE(Doc()->IsModified());
            EXPECT_EQ(CString("前"), StoredName(path));
            UI().CancelFileDialog();
            EXPECT_FALSE(Doc()->DoSave(path));
        } else {
            Command(ID_FILE_SAVE);
            EXPECT_EQ(dialogs, UI().FileDialogs().size());
            EXPECT_FALSE(Doc()->IsModified());
            EXPECT_EQ(CString("後"), StoredName(path));
        }
        AfxDeleteFile(path);
    }
}

TEST_F(FileCommandsFixture, SaveAsProposesTheNameWithTheUnitSystemsExtensionAndTakesThePathOnlyAfterASave)
{
    g_UnitSystem = UnitSystem::Conventional;
    SaveProjectAs("従来", m_folder.File("old.zkr"));
    UI().AnswerFileDialog(m_folder.File("missing/old.zkq"));
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(CString("old.zkq"), UI().FileDialogs().back().request.initialName);
    // The save failed: the path stays the old one.
    EXPECT_EQ(m_folder.File("old.zkr"), Doc()->GetPathName());
    ASSERT_EQ(1u, UI().MessageBoxes().size());

    UI().AnswerFileDialog(m_folder.File("old.zkq"));
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_folder.File("old.zkq"), Doc()->GetPathName());
    EXPECT_EQ(CString("従来"), StoredName(m_folder.File("old.zkq")));
}

TEST_F(FileCommandsFixture, TheSaveQuestionBeforeAnOpenWithEveryAnswer)
{
    const CString other = m_folder.File("other.zkr");
    SaveProjectAs("別", other);
    AfxCreateFolder(m_folder.File("sub"));
    const CString path = m_folder.File("sub/mine.zkr");

    struct Case {
        const char* name;
        int answer;
        BOOL saveFails;
        BOOL openChosen;  // the open dialog gets OK with `other` (else Cancel), when it is shown
        BOOL dialogShown;
        const char* projectAfter;
        BOOL modifiedAfter;
        const char* storedAfter;  // in mine.zkr; none when it could not be written
    } cases[] = {
        {"yes", IDYES, FALSE, TRUE, TRUE, "別", FALSE, "編集"},
        {"yes, save fails", IDYES, TRUE, TRUE, FALSE, "編集", TRUE, nullptr},
        {"no, open cancelled", IDNO, FALSE, FALSE, TRUE, "編集", TRUE, "元"},
        {"no, other opened", IDNO, FALSE, TRUE, TRUE, "別", FALSE, "元"},
        {"cancel", IDCANCEL, FALSE, TRUE, FALSE, "編集", TRUE, "元"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AfxCreateFolder(m_folder.File("sub"));
        SaveProjectAs("元", path);
        Edit("編集");
        if (c.saveFails) {
            AfxDeleteFile(path);
            AfxRemoveFolder(m_folder.File("sub"));
        }
        size_t boxes = UI().MessageBoxes().size(), dialogs = UI().FileDialogs().size();
        UI().AnswerMessageBox(c.answer);
        if (c.dialogShown) {
            if (c.openChosen) UI().AnswerFileDialog(other);
            else UI().CancelFileDialog();
        }
        Command(ID_FILE_OPEN);

        ASSERT_LT(boxes, UI().MessageBoxes().size());
        const RecordedMessageBox& question = UI().MessageBoxes()[boxes];
        EXPECT_EQ(path + " への変更を保存しますか?", question.text);
        EXPECT_EQ((UINT)MB_YESNOCANCEL, question.Buttons());
        // One question only (a failed save adds its own error message).
        EXPECT_EQ(boxes + (c.saveFails ? 2 : 1), UI().MessageBoxes().size());
        EXPECT_EQ(dialogs + (c.dialogShown ? 1 : 0), UI().FileDialogs().size());
        EXPECT_EQ(CString(c.projectAfter), g_ProjectName);
        EXPECT_EQ(c.modifiedAfter, Doc()->IsModified());
        if (c.storedAfter) {
            EXPECT_EQ(CString(c.storedAfter), StoredName(path));
        } else {
            EXPECT_FALSE(AfxFileExists(path));  // its folder was taken away: nothing written
        }
        EXPECT_EQ(c.openChosen && c.dialogShown ? other : path, Doc()->GetPathName());
    }
}

TEST_F(FileCommandsFixture, NoAndACancelledOpenLoseNothingAtSaveOrExit)
{
    const CString path = m_folder.File("mine.zkr");
    SaveProjectAs("元", path);
    Edit("編集");
    UI().AnswerMessageBox(IDNO);
    UI().CancelFileDialog();
    Command(ID_FILE_OPEN);

    // Saving writes the project's own file, not its title into the current folder.
    testing_support::TempFolder elsewhere;
    AfxSetCurrentFolder(elsewhere.Path());
    Command(ID_FILE_SAVE);
    EXPECT_EQ(CString("編集"), StoredName(path));
    EXPECT_FALSE(AfxFileExists(elsewhere.File("mine.zkr")));

    // Closing a modified project asks before anything is lost.
    Edit("再編集");
    size_t boxes = UI().MessageBoxes().size();
    UI().AnswerMessageBox(IDCANCEL);
    Frame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(boxes + 1, UI().MessageBoxes().size());
    ASSERT_NE(nullptr, m_app->m_pMainWnd);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(FileCommandsFixture, RecentFileOneAsksWithThePathTheOthersWithTheFrameworksQuestion)
{
    const CString b = m_folder.File("b.zkr"), a = m_folder.File("a.zkr");
    UI().AnswerFileDialog(b);
    Command(ID_FILE_SAVE_AS);
    g_ProjectName = "Ａ";
    UI().AnswerFileDialog(a);
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(a, (*m_app->m_pRecentFileList)[0]);
    ASSERT_EQ(b, (*m_app->m_pRecentFileList)[1]);

    // Recent file 1 is the open project itself: No reads it again from its file.
    Edit("編集");
    UI().AnswerMessageBox(IDNO);
    Command(ID_FILE_MRU_FILE1);
    ASSERT_EQ(1u, UI().MessageBoxes().size());
    EXPECT_EQ(a + " への変更を保存しますか?", UI().MessageBoxes()[0].text);
    EXPECT_EQ(CString("Ａ"), g_ProjectName);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(a, Doc()->GetPathName());

    Edit("編集");
    UI().AnswerMessageBox(IDNO);
    Command(ID_FILE_MRU_FILE1 + 1);
    ASSERT_EQ(2u, UI().MessageBoxes().size());
    EXPECT_EQ(CString("a.zkr への変更を保存しますか?"), UI().MessageBoxes()[1].text);
    EXPECT_EQ(b, Doc()->GetPathName());
    EXPECT_EQ(CString("新規"), g_ProjectName);
}

TEST_F(FileCommandsFixture, ARecentFileLeavesTheListOnlyWhenItWasTriedAndFailed)
{
    const CString b = m_folder.File("b.zkr"), a = m_folder.File("a.zkr");
    UI().AnswerFileDialog(b);
    Command(ID_FILE_SAVE_AS);
    UI().AnswerFileDialog(a);
    Command(ID_FILE_SAVE_AS);
    auto recent = [this] {
        std::vector<CString> files;
        for (int i = 0; i < m_app->m_pRecentFileList->GetCount(); ++i) files.push_back((*m_app->m_pRecentFileList)[i]);
        return files;
    };
    ASSERT_EQ((std::vector<CString>{a, b}), recent());

    // The open project cannot be let go: its save fails or the question is cancelled. b is
    // never tried. (An oval shaft with more struts in plan than a file holds stops the writer
    // part way: the tests run as a user no file permission stops.)
    const ProjectModel before = g_ProjectModel;
    for (int answer : {IDYES, IDCANCEL}) {
        SCOPED_TRACE(answer);
        Edit("編集");
        g_ShaftShape = ShaftShape::Oval;
        g_StrutsInPlan = 9;
        const size_t boxes = UI().MessageBoxes().size();
        UI().AnswerMessageBox(answer);
        Command(ID_FILE_MRU_FILE1 + 1);
        EXPECT_EQ(boxes + (answer == IDYES ? 2u : 1u), UI().MessageBoxes().size());
        EXPECT_EQ(a, Doc()->GetPathName());
        EXPECT_TRUE(Doc()->IsModified());
        EXPECT_EQ(CString("編集"), g_ProjectName);
        EXPECT_EQ((std::vector<CString>{a, b}), recent());
    }
    g_ProjectModel = before;

    // A file that was tried and could not be read is taken off.
    ASSERT_TRUE(AfxDeleteFile(b));
    UI().AnswerMessageBox(IDNO);
    Command(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(std::vector<CString>{a}, recent());
}

TEST_F(FileCommandsFixture, AnOpenThatFailsKeepsTheProjectUnlessTheFileWasPartlyRead)
{
    // A file that is not there cannot take anything of the open project with it; one that
    // turns out damaged part way leaves a new project, never a mixture.
    const CString mine = m_folder.File("mine.zkr"), damaged = m_folder.File("damaged.zkr");
    testing_support::WriteFileBytes(damaged, "これはテキストです\n");
    const struct {
        CString path;
        BOOL kept;
    } cases[] = {{m_folder.File("gone.zkr"), TRUE}, {damaged, FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<LPCTSTR>(c.path));
        SaveProjectAs("元", mine);
        const size_t boxes = UI().MessageBoxes().size();
        UI().AnswerFileDialog(c.path);
        Command(ID_FILE_OPEN);
        ASSERT_EQ(boxes + 1, UI().MessageBoxes().size());
        EXPECT_EQ((UINT)MB_ICONEXCLAMATION, UI().MessageBoxes().back().Icon());
        Idle();
        EXPECT_EQ(c.kept ? CString("元") : CString("新規"), g_ProjectName);
        EXPECT_EQ(c.kept ? mine : CString(), Doc()->GetPathName());
        EXPECT_EQ(c.kept ? CString("mine.zkr - Zelkora") : CString("新規 - Zelkora"), Title());
        EXPECT_FALSE(Doc()->IsModified());
    }
}

// What the main window shows, part by part, once the idle update has run: the title, every
// tree item (text, icon, open or shut, and which is selected), the status panes, every menu
// item as its popup shows it, the toolbar buttons, and what a paint of the figure pane draws
// (nothing when the pane was not invalidated).
struct WindowState {
    std::string title;
    std::vector<std::string> tree, panes, menus, figure;
    std::vector<bool> toolbar;
};

void ExpectSameWindow(const WindowState& expected, const WindowState& actual, bool figure = true)
{
    EXPECT_EQ(expected.title, actual.title);
    EXPECT_EQ(expected.tree, actual.tree);
    EXPECT_EQ(expected.panes, actual.panes);
    EXPECT_EQ(expected.menus, actual.menus);
    EXPECT_EQ(expected.toolbar, actual.toolbar);
    if (figure) {
        EXPECT_EQ(expected.figure, actual.figure);
    }
}

// The program's own pages and commands, so that the tree and the menus light what a user sees lit.
class RefusedOpenFixture : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterProgramCommands();
        ASSERT_TRUE(Start());
    }
    WindowState Window()
    {
        Idle();
        WindowState w;
        w.title = Title().ToUtf8();
        CTreeCtrl& tree = View()->GetTreeCtrl();
        std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int level) {
            for (; item; item = tree.GetNextSiblingItem(item)) {
                int image = -1, selected = -1;
                tree.GetItemImage(item, image, selected);
                w.tree.push_back(std::string(2 * level, ' ') + tree.GetItemText(item).ToUtf8() + " " +
                                 std::to_string(image) + "/" + std::to_string(selected) +
                                 (tree.IsExpanded(item) ? " open" : "") +
                                 (tree.GetSelectedItem() == item ? " selected" : ""));
                walk(tree.GetChildItem(item), level + 1);
            }
        };
        walk(tree.GetRootItem(), 0);
        CStatusBar& status = Frame()->GetStatusBar();
        for (int i = 0; i < status.GetCount(); ++i) w.panes.push_back(status.GetPaneText(i).ToUtf8());
        std::function<void(CMenu*)> items = [&](CMenu* menu) {
            Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
            for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
                CString text;
                menu->GetMenuString(i, text, MF_BYPOSITION);
                const UINT state = menu->GetMenuState(i, MF_BYPOSITION);
                w.menus.push_back(text.ToUtf8() + ((state & MF_GRAYED) ? " grayed" : "") +
                                  ((state & MF_CHECKED) ? " checked" : ""));
                if (CMenu* sub = menu->GetSubMenu((int)i)) items(sub);
            }
        };
        for (UINT i = 0; i < Frame()->GetMenu()->GetMenuItemCount(); ++i)
            if (CMenu* popup = Frame()->GetMenu()->GetSubMenu((int)i)) items(popup);
        CFlatToolBar& bar = Frame()->GetToolBar();
        for (int i = 0; i < bar.GetCount(); ++i) w.toolbar.push_back(bar.IsButtonEnabled(i));
        UI().ClearDrawing();
        CWindowDriver(Frame()).Paint();
        for (const RecordedDrawCall& call : UI().DrawingOf(Frame()->GetSplitter().GetPane(0, 1))) {
            std::string line = std::to_string(call.op) + " " + call.text.ToUtf8();
            for (const CPoint& p : call.points) line += " " + std::to_string(p.x) + "," + std::to_string(p.y);
            w.figure.push_back(line);
        }
        return w;
    }
    void Open(const CString& path)
    {
        UI().AnswerFileDialog(path);
        Command(ID_FILE_OPEN);
    }
    // A file of the source tree, copied into the test's folder.
    CString Copied(const char* folder, const char* name)
    {
        const CString copy = m_folder.File(name);
        EXPECT_TRUE(AfxCopyFile(CString(ZELKORA_SOURCE_DIR "/") + folder + "/" + name, copy, FALSE)) << name;
        return copy;
    }
};

TEST_F(RefusedOpenFixture, ARefusedFileLeavesTheWindowOfANewProjectAndAMissingOneTheWindowAsItWas)
{
    // Whatever the shape of the open project, a file the reader refuses (an oval shaft on one
    // vertical beam per side) leaves the document new, and the tree, the figure, the menus, the
    // toolbar, the status bar and the title show it exactly as ファイル > 新規 does: no page of
    // the project before stays listed or lit. A file that cannot be opened at all touches
    // nothing.
    const CString refused = Copied("fuzz/corpus/project", "project-oval-beams-per-side-1.zkr");
    const CString missing = m_folder.File("gone.zkr");
    for (const char* fixture : {"circular.zkr", "oval_beams.zkr", "rectangular_beams.zkr"}) {
        SCOPED_TRACE(fixture);
        const CString project = Copied("tests/batch/fixtures", fixture);
        Open(project);
        ASSERT_EQ(project, Doc()->GetPathName());
        const WindowState opened = Window();

        const size_t boxes = UI().MessageBoxes().size();
        Open(missing);
        ASSERT_EQ(boxes + 1, UI().MessageBoxes().size());
        const WindowState kept = Window();
        ExpectSameWindow(opened, kept, false);
        EXPECT_TRUE(kept.figure.empty());

        Open(refused);
        ASSERT_EQ(boxes + 2, UI().MessageBoxes().size());
        EXPECT_EQ((UINT)MB_ICONEXCLAMATION, UI().MessageBoxes().back().Icon());
        const WindowState afterRefusal = Window();
        EXPECT_TRUE(Doc()->GetPathName().IsEmpty());

        Command(ID_FILE_NEW);
        const WindowState fresh = Window();
        ExpectSameWindow(fresh, afterRefusal);
        EXPECT_EQ(CString("新規 - Zelkora").ToUtf8(), afterRefusal.title);
        EXPECT_NE(opened.tree, afterRefusal.tree);
    }
}

// Files in a folder, names only.
std::vector<std::string> FilesIn(const CString& folder)
{
    std::vector<std::string> names;
    std::string os;
    if (!AfxPathToOs(folder, os)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(os)) names.push_back(entry.path().filename().string());
    return names;
}

TEST_F(FileCommandsFixture, SaveAsOfAnOpenedProjectProposesItsOwnFolderAndEnterRewritesIt)
{
    // The program runs in one folder; the project lies in another. However it was opened,
    // Enter in Save As asks to overwrite and writes the project where it was, nothing else.
    const CString start = m_folder.File("start"), elsewhere = m_folder.File("elsewhere");
    ASSERT_TRUE(AfxCreateFolder(start));
    ASSERT_TRUE(AfxCreateFolder(elsewhere));
    const CString p = elsewhere + "/p.zkr", other = elsewhere + "/other.zkr";
    const struct {
        const char* name;
        std::function<void()> open;
    } ways[] = {
        {"open dialog", [&] {
             UI().AnswerFileDialog(p);
             Command(ID_FILE_OPEN);
         }},
        {"second recent file", [&] { Command(ID_FILE_MRU_FILE1 + 1); }},
        {"dropped file", [&] {
             Frame()->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(AfxMakeDrop({p})));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        SaveProjectAs("元", p);
        SaveProjectAs("他", other);  // recent files: other, then p
        Command(ID_FILE_NEW);
        ASSERT_TRUE(AfxSetCurrentFolder(start));

        way.open();
        ASSERT_EQ(p, Doc()->GetPathName());
        Edit("変更");
        const size_t boxes = UI().MessageBoxes().size();
        UI().AcceptProposedFile();
        UI().AnswerMessageBox(IDYES);
        Command(ID_FILE_SAVE_AS);

        const AfxFileDialogRequest& saveAs = UI().FileDialogs().back().request;
        EXPECT_EQ(elsewhere, saveAs.initialDir);
        EXPECT_EQ(CString("p.zkr"), saveAs.initialName);
        ASSERT_EQ(boxes + 1, UI().MessageBoxes().size());
        EXPECT_EQ(CString("p.zkr は既に存在します。\n上書きしますか?"), UI().MessageBoxes().back().text);
        EXPECT_EQ(CString("変更"), StoredName(p));
        EXPECT_EQ(p, Doc()->GetPathName());
        EXPECT_FALSE(Doc()->IsModified());
        EXPECT_TRUE(FilesIn(start).empty());
    }
}

TEST_F(FileCommandsFixture, SaveAsOfAProjectWithoutAFolderOfItsOwnStartsInTheCurrentFolder)
{
    // The current folder is where the last file dialog ended with OK.
    const CString chosen = m_folder.File("chosen"), gone = m_folder.File("gone");
    ASSERT_TRUE(AfxCreateFolder(chosen));
    ASSERT_TRUE(AfxCreateFolder(gone));
    SaveProjectAs("開く", chosen + "/a.zkr");
    SaveProjectAs("消える", gone + "/b.zkr");
    ASSERT_TRUE(AfxSetCurrentFolder(m_folder.Path()));
    UI().AnswerFileDialog(chosen + "/a.zkr");
    Command(ID_FILE_OPEN);
    ASSERT_EQ(chosen, AfxGetCurrentFolder());

    const struct {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {
        {"untitled", [&] { Command(ID_FILE_NEW); }},
        {"its folder has gone", [&] {
             Command(ID_FILE_MRU_FILE1 + 1);
             ASSERT_EQ(gone + "/b.zkr", Doc()->GetPathName());
             ASSERT_TRUE(AfxDeleteFile(gone + "/b.zkr"));
             ASSERT_TRUE(AfxRemoveFolder(gone));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        UI().CancelFileDialog();
        Command(ID_FILE_SAVE_AS);
        EXPECT_EQ(chosen, UI().FileDialogs().back().request.initialDir);
        EXPECT_EQ(chosen, AfxGetCurrentFolder());
    }
}

}  // namespace
