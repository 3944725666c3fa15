// The fixture of the page tests: a headless backend, the dialogs' templates, the application
// object with its applied standards, a project document and a program folder of its own (the
// defaults, catalogue and applied-standard files are written there).
#pragma once

#include <functional>
#include <vector>

#include "dialogs/DialogTemplates.h"
#include "document/ZelkoApp.h"
#include "document/ZelkoDoc.h"
#include "framework/core/Paths.h"
#include "framework/headless/HeadlessTest.h"
#include "model/ProjectModel.h"
#include "tests/support/TestSupport.h"
#include "ui/InputGrid.h"

class PageTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        RegisterDialogTemplates();
        AfxSetProgramFolder(m_folder.Path());
        app.SetAppName("Zelkora");
        g_ProjectModel = ProjectModel();
        doc.ResetProject();
        app.SyncAppliedStandards();
        m_seen = UI().MessageBoxes().size();
    }
    void TearDown() override
    {
        g_ProjectModel = ProjectModel();
        AfxSetProgramFolder("");
        CHeadlessTest::TearDown();
    }

    // The texts of the message boxes shown since the last call.
    std::vector<CString> Messages()
    {
        std::vector<CString> texts;
        for (size_t i = m_seen; i < UI().MessageBoxes().size(); ++i) texts.push_back(UI().MessageBoxes()[i].text);
        m_seen = UI().MessageBoxes().size();
        return texts;
    }
    const RecordedMessageBox& LastBox() { return UI().MessageBoxes().back(); }

    // A page of the fixture's document, run modally with a script; returns how it ended.
    template <class Dlg>
    int RunPage(std::function<void(CDialogDriver&, Dlg&)> script)
    {
        Dlg dlg;
        dlg.SetDocument(&doc);
        UI().OnDialog(Dlg::IDD, [&](CDialogDriver& d) { script(d, dlg); });
        return (int)dlg.DoModal();
    }

    CString File(LPCTSTR name) const { return m_folder.File(name); }
    std::string FileBytes(LPCTSTR name) const { return testing_support::ReadFileBytes(m_folder.File(name)); }
    void WriteFile(LPCTSTR name, const std::string& bytes) { testing_support::WriteFileBytes(m_folder.File(name), bytes); }

    testing_support::TempFolder m_folder;
    CZelkoApp app;
    CZelkoDoc doc;

private:
    size_t m_seen = 0;
};

// The window that has the focus, as a control id (0 for none).
int FocusId();
// The text of a dialog's hint pane.
CString HintOf(CDialogDriver& d);
// Everything a control drew as text on its last paint, joined.
CString DrawnText(CDialogDriver& d, int id);

// Types text into a cell as a user does: the grid focused, the cell made current, the
// characters typed over its text, then the focus moved on (to Cancel) so that the cell commits.
void TypeInCell(CDialogDriver& d, CInputGrid& g, int col, int row, LPCTSTR text);
CString CellText(CInputGrid& g, int col, int row);
// The grid (or its cell editor) has the focus and (col, row) is the current cell.
void ExpectCurrentCell(CInputGrid& g, int col, int row);
