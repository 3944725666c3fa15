/*
 * Wraps the backend's memory surface so each draw call is copied into a list before it is
 * forwarded, while measuring passes straight through; Create must come before drawing.
 */
#include "tests/figures/RecordingDC.h"

#include <memory>
#include <utility>

namespace {

// Passes every call on to the backend's surface and keeps a copy.
class CRecordingSurface : public CDrawSurface {
public:
    CRecordingSurface(std::unique_ptr<CDrawSurface> inner, std::vector<RecordedDrawCall>* calls)
        : m_inner(std::move(inner)), m_calls(calls)
    {
    }
    void Draw(const AfxDrawCall& call) override
    {
        RecordedDrawCall copy;
        // Only the AfxDrawCall part is assigned; fields RecordedDrawCall adds keep their defaults.
        static_cast<AfxDrawCall&>(copy) = call;
        m_calls->push_back(copy);
        m_inner->Draw(call);
    }
    CSize TextExtent(const LOGFONT& font, const char* text, int length) override
    {
        return m_inner->TextExtent(font, text, length);
    }
    void Metrics(const LOGFONT& font, TEXTMETRIC& tm) override { m_inner->Metrics(font, tm); }
    ABC CharWidths(const LOGFONT& font, const char* character, int length) override
    {
        return m_inner->CharWidths(font, character, length);
    }
    int DeviceCaps(int index) override { return m_inner->DeviceCaps(index); }

private:
    std::unique_ptr<CDrawSurface> m_inner;
    // Points at the DC's own m_calls and does not own it.
    std::vector<RecordedDrawCall>* m_calls;
};

}  // namespace

BOOL CRecordingDC::Create()
{
    if (!CreateCompatibleDC(nullptr)) return FALSE;
    // Must follow CreateCompatibleDC, so a backend surface is in m_surface to move inside the
    // recorder.
    m_surface = std::make_unique<CRecordingSurface>(std::move(m_surface), &m_calls);
    return TRUE;
}

CSize CRecordingDC::Measure(const LOGFONT& font, const CString& text)
{
    LOGFONT upright = font;
    // Zeroing the turn makes the extent the text's own width and height.
    upright.lfEscapement = upright.lfOrientation = 0;
    return m_surface->TextExtent(upright, text, text.GetLength());
}
