/*
 * Paints the scale figure and measures the narrowest pane for it, each time on a fresh CFigureDC
 * and CScaleFigure over the pane's font; SaveDC first and RestoreDC last undo the font selection
 * and every other change made to the device context.
 */
#include "figures/ScaleFigurePane.h"

#include <memory>

#include "figures/FigureDC.h"
#include "figures/ScaleFigure.h"
#include "figures/SpecialFont.h"

namespace {

void SelectPaneFont(CDC* dc, CSpecialFont& font)
{
    font.CreateSpecialFont(dc, "ＭＳ 明朝", 118, FW_NORMAL, TRUE);
    dc->SelectObject(&font);
}

}  // namespace

void DrawScaleFigurePane(CDC* dc, const CRect& client, CDrawnLines::Filing filing)
{
    const int saved = dc->SaveDC();
    dc->FillSolidRect(&client, RGB(255, 255, 255));
    CSpecialFont font;
    SelectPaneFont(dc, font);
    auto context = std::make_unique<CFigureDC>(dc, filing);
    context->Enable(TRUE);
    context->CreateFonts();
    CScaleFigure figure;
    figure.Init(context.get(), TRUE, TRUE);
    figure.Draw(client);
    dc->RestoreDC(saved);
}

int ScaleFigurePaneMinWidth(CDC* dc)
{
    const int saved = dc->SaveDC();
    CSpecialFont font;
    SelectPaneFont(dc, font);
    // Measuring needs no filing and no Enable: only the context's fonts and millimetre conversion
    // are read here.
    CFigureDC context(dc);
    context.CreateFonts();
    CScaleFigure figure;
    figure.Init(&context, TRUE, TRUE);
    const int width = figure.NarrowestWidth(dc);
    dc->RestoreDC(saved);
    return width;
}
