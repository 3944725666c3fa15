// Lists the texts of the message boxes shown while it lives, answering each with its default
// button. For tests of code that only tells the user something; it needs no window backend,
// so the writers and the chapters are tested without one.
#pragma once

#include <vector>

#include "framework/core/MessageBox.h"
#include "framework/core/String.h"

namespace testing_support {

class MessageBoxRecorder {
public:
    MessageBoxRecorder() : m_previous(AfxSetMessageBoxHandler(&Record)) { Texts().clear(); }
    ~MessageBoxRecorder() { AfxSetMessageBoxHandler(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<CString> Shown() const { return Texts(); }

private:
    static std::vector<CString>& Texts()
    {
        static std::vector<CString> texts;
        return texts;
    }
    static int Record(LPCTSTR text, UINT type)
    {
        Texts().push_back(text);
        return AfxDefaultMessageBoxAnswer(type);
    }

    AfxMessageBoxHandler m_previous;
};

}  // namespace testing_support
