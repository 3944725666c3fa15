// A headless test drawing through the figures' drawing context onto the recording device
// context: a memory DC whose selected font is lfHeight -20 (small fonts -13), 96 dots per inch.
#pragma once

#include <memory>
#include <vector>

#include "figures/FigureDC.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/headless/HeadlessTest.h"

namespace figure_testing {

class FigureDCFixture : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        m_dc.CreateCompatibleDC(nullptr);
        LOGFONT lf;
        lf.lfHeight = -20;
        m_font.CreateFontIndirect(&lf);
        m_dc.SelectObject(&m_font);
        FreshFigure();
    }
    // A new figure context on the same DC, nothing drawn yet: for each case of a table.
    void FreshFigure()
    {
        UI().ClearDrawing();
        m_fig = std::make_unique<CFigureDC>(&m_dc);
        m_fig->Enable(TRUE);
        m_fig->CreateFonts();
    }
    std::vector<RecordedDrawCall> Calls() const { return CHeadlessBackend::Get().Drawing(); }

    CDC m_dc;
    CFont m_font;
    std::unique_ptr<CFigureDC> m_fig;
};

}  // namespace figure_testing
