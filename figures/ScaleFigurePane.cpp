#include "figures/ScaleFigurePane.h"

#include <memory>

#include "figures/FigureDC.h"
#include "figures/ScaleFigure.h"
#include "figures/SpecialFont.h"

void DrawScaleFigurePane(CDC* dc, const CRect& client)
{
    const int saved = dc->SaveDC();
    dc->FillSolidRect(&client, RGB(255, 255, 255));
    CSpecialFont font;
    font.CreateSpecialFont(dc, "ＭＳ 明朝", 118, FW_NORMAL, TRUE);
    dc->SelectObject(&font);
    auto context = std::make_unique<CFigureDC>(dc);
    context->Enable(TRUE);
    context->CreateFonts();
    CScaleFigure figure;
    figure.Init(context.get(), TRUE, TRUE);
    figure.Draw(client);
    dc->RestoreDC(saved);
}
