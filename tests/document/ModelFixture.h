// Shared set-up of the model and document tests: a sandbox for the data files and messages,
// and the project file as bytes (the project with every field distinct is in SampleProjects.h).
#pragma once

#include <string>
#include <vector>

#include "document/ZelkoDoc.h"
#include "framework/headless/HeadlessBackend.h"
#include "tests/support/TestSupport.h"

namespace model_testing {

// Points the data folder at a fresh temporary folder, shows messages through a fresh headless
// backend (answers are queued with Answer) and gives the application a main window that counts
// the new-document commands posted to it; undoes it all at the end.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const testing_support::TempFolder& Folder() const { return m_folder; }
    CString File(LPCTSTR name) const { return m_folder.File(name); }

    // Texts of the message boxes shown since the sandbox began or ClearMessages.
    std::vector<CString> Messages() const;
    // The same but the open's word that stored results were set aside, which a project of
    // made-up results gives.
    std::vector<CString> MessagesButResultsSetAside() const;
    void ClearMessages() { m_seen = m_ui.MessageBoxes().size(); }
    // Queues the answer of the next message box that asks a question.
    void Answer(int answer) { m_ui.AnswerMessageBox(answer); }
    // New-document commands that have reached the main window (posted ones are delivered first).
    int NewDocumentRequests();

private:
    testing_support::TempFolder m_folder;
    CHeadlessBackend& m_ui;
    size_t m_seen = 0;
    class CCountingApp* m_app = nullptr;
};

// The project file of the current model, and a load from bytes (TRUE on success).
std::string SaveProject(CZelkoDoc& doc, const Sandbox& sandbox);
BOOL LoadProject(CZelkoDoc& doc, const Sandbox& sandbox, const std::string& bytes);

// A byte builder for hand-made project files in older layouts.
class Bytes {
public:
    Bytes& Int(int v);
    Bytes& Double(double v);
    Bytes& String(const char* text);  // short strings only (one-byte length)
    Bytes& Ints(int v, int n) { for (int i = 0; i < n; ++i) Int(v); return *this; }
    Bytes& Doubles(double v, int n) { for (int i = 0; i < n; ++i) Double(v); return *this; }
    const std::string& Data() const { return m_data; }

private:
    std::string m_data;
};

}  // namespace model_testing
