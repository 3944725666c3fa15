// Installs a fresh headless backend and lists the texts of the message boxes shown since.
// For tests of code that only tells the user something (OK boxes need no queued answer).
#pragma once

#include <vector>

#include "framework/headless/HeadlessBackend.h"

namespace testing_support {

class MessageBoxRecorder {
public:
    MessageBoxRecorder() : m_ui(CHeadlessBackend::Install()) {}
    std::vector<CString> Shown() const
    {
        std::vector<CString> texts;
        for (const RecordedMessageBox& box : m_ui.MessageBoxes()) texts.push_back(box.text);
        return texts;
    }
    CHeadlessBackend& UI() const { return m_ui; }

private:
    CHeadlessBackend& m_ui;
};

}  // namespace testing_support
