// Records what the file writers tell the user, for the life of the object.
#pragma once

#include <vector>

#include "dxf/WriterMessage.h"
#include "framework/core/String.h"

class WriterMessageRecorder {
public:
    WriterMessageRecorder() { m_previous = SetWriterMessageSink(&Record); Messages().clear(); }
    ~WriterMessageRecorder() { SetWriterMessageSink(m_previous); }
    const std::vector<CString>& Shown() const { return Messages(); }

private:
    static std::vector<CString>& Messages()
    {
        static std::vector<CString> messages;
        return messages;
    }
    static void Record(LPCTSTR text) { Messages().push_back(CString(text)); }
    WriterMessageSink m_previous;
};
