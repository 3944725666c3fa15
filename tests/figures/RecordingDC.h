// A memory device context of the running backend (real fonts under Qt) that keeps a copy of
// every drawing call, so that a figure drawn with real text metrics can be read back as boxes
// and lines like the headless recording.
#pragma once

#include <vector>

#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DC.h"

class CRecordingDC : public CDC {
public:
    // A memory context of the current backend; FALSE when it has none.
    BOOL Create();
    const std::vector<RecordedDrawCall>& Drawing() const { return m_calls; }
    // The size of a text in a font, unturned, as the backend measures it.
    CSize Measure(const LOGFONT& font, const CString& text);

private:
    std::vector<RecordedDrawCall> m_calls;
};
