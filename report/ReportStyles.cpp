/*
 * Builds a heading style and a text style, and gives the text style to tables and equations too.
 */
#include "report/ReportStyles.h"

#include "report/QorinFile.h"

void SetReportStyles(CQorinFile& f)
{
    CMarkupStyle heading;
    heading.SetName("ＭＳ ゴシック");
    heading.fontSize = 10.0;
    heading.externalLeading = 5;
    CMarkupStyle text;
    text.SetName("ＭＳ 明朝");
    text.fontSize = 10.0;
    text.externalLeading = 5;
    f.SetStyles(heading, text, text, text);
}
