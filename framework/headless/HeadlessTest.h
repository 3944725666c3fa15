// Base fixture of tests that use windows: installs a fresh headless backend and, at the end,
// fails the test when it left queued answers or scripts that nothing asked for. A file dialog
// answered with a path moves the current folder there, as the real one does; the folder the
// test started in is restored at the end, before the test's own folders are removed.
#pragma once

#include <gtest/gtest.h>

#include "framework/core/Paths.h"
#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"

class CHeadlessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ui = &CHeadlessBackend::Install();
        m_startFolder = AfxGetCurrentFolder();
    }
    void TearDown() override
    {
        EXPECT_EQ(0, m_ui->PendingScripts()) << "a dialog script was never run";
        EXPECT_EQ(0, m_ui->PendingMessageBoxAnswers()) << "a message box answer was never asked for";
        EXPECT_EQ(0, m_ui->PendingFileDialogAnswers()) << "a file dialog answer was never asked for";
        EXPECT_EQ(0, m_ui->PendingPopupMenuAnswers()) << "a popup menu answer was never asked for";
        AfxPumpMessages();
        if (!m_startFolder.IsEmpty()) AfxSetCurrentFolder(m_startFolder);
    }
    CHeadlessBackend& UI() { return *m_ui; }

private:
    CHeadlessBackend* m_ui = nullptr;
    CString m_startFolder;
};
