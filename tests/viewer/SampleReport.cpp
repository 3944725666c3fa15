/*
 * Writes a sample report through CQorinFile into a folder, as CP932 text. Options choose the
 * parts: a cover, either as a title-page block or ended by a page feed and followed by a contents
 * block, then chapters. Each chapter holds headings, text and columns with script markup,
 * equations, a table with spans and partial rules, and figures. The figures come from two DXF
 * writers, and the report also names one figure file that is never created and one that is written
 * cut short. Headings rebuilds the heading texts in the order Write emits them, converted to
 * UTF-8, so tests can look for them in what a reader shows.
 */
#include "tests/viewer/SampleReport.h"

#include "dxf/DxfFile.h"
#include "dxf/DxfLine.h"
#include "dxf/DxfText.h"
#include <cstring>

#include "figuredrawing/FigureDrawing.h"
#include "framework/core/Cp932.h"
#include "report/QorinFile.h"

namespace sample_report {
namespace {

// A nonzero sub picks the numbered-item form, otherwise a nonzero section picks the section form,
// otherwise the chapter form. For example, Heading(2, 1, 0) gives "2.1 荷重の計算 1".
CString Heading(int chapter, int section, int sub)
{
    CString text;
    if (sub) text.Format("(%d) 検討その%d", sub, sub);
    else if (section) text.Format("%d.%d 荷重の計算 %d", chapter, section, section);
    else text.Format("%d．設計条件 第%d章", chapter, chapter);
    return text;
}

// A figure drawn through the drawing component: every kind of entity it writes.
void ComponentFigure(const CString& path, int variant)
{
    IFigureDrawing* d = nullptr;
    // If the drawing object cannot be created, no file is written, yet the report still names the
    // figure.
    if (FAILED(CreateFigureDrawing(&d))) return;
    d->AreaCorner(400, 260);
    d->PutColorIndex(0);
    d->Line(0, 0, 400, 0);
    d->Line(400, 0, 400, 260);
    d->Line(400, 260, 0, 260);
    d->Line(0, 260, 0, 0);
    d->PutColorIndex(1);
    // The radius follows the variant, so figures differ by chapter: variant 3 gives 63, and
    // variant % 20 keeps it between 60 and 79.
    d->Circle(100, 130, 60 + variant % 20);
    d->PutColorIndex(5);
    d->Arc(100, 130, 90, 30, 150);
    d->PutColorIndex(3);
    d->Face(220, 40, 220, 100, 300, 40, 300.0, 100.0);
    d->PutColorIndex(6);
    d->PolylineBegin(1);
    d->PolylineVertex(220, 140, 0, false);
    d->PolylineVertex(360, 140, 0.5, false);
    d->PolylineVertex(360, 220, 0, false);
    d->PolylineVertex(220, 220, 0, true);
    d->PutColorIndex(2);
    d->TextAngle(0);
    d->Text(20, 20, "断面力図 M=12.5kN･m", 14);
    // The angle holds for later texts, so it is set back to 0 after the vertical one.
    d->TextAngle(90);
    d->Text(390, 40, "縦書き 90°", 12);
    d->TextAngle(0);
    d->GroundMark(10, 250, 120, 10);
    d->SaveAs(path);
    // The object from CreateFigureDrawing is deleted here by the caller.
    delete d;
}

// A figure written by the shape-drawing writer: line types by layer and aligned texts.
void ShapeFigure(const CString& path)
{
    CStdioFile file;
    // The sheet is 297 × 210. If the file cannot be opened, no figure is written.
    if (!DxfFile::Open(file, path, 297, 210, 1.0)) return;
    // The same counter is handed to every entity write in this file.
    int counter = 0;
    DxfLine line;
    DxfText text;
    line.Write(file, &counter, 0, 1, 0, Point2D(10, 10), Point2D(287, 10));
    line.Write(file, &counter, 0, 1, 0, Point2D(287, 10), Point2D(287, 200));
    line.Write(file, &counter, 0, 1, 0, Point2D(287, 200), Point2D(10, 200));
    line.Write(file, &counter, 0, 1, 0, Point2D(10, 200), Point2D(10, 10));
    line.Write(file, &counter, 2, 2, 6, Point2D(20, 105), Point2D(277, 105));   // centre line
    line.Write(file, &counter, 5, 3, 4, Point2D(60, 40), Point2D(240, 40));     // hidden
    line.Write(file, &counter, 5, 5, 1, Point2D(60, 170), Point2D(240, 170));   // dashed
    text.Write(file, &counter, 3, 1, 2, Point2D(148.5, 120), Point2D(148.5, 120), 1, "中央揃え", 8, 0, 1.0);
    text.Write(file, &counter, 3, 1, 2, Point2D(270, 60), Point2D(270, 60), 2, "右揃え R=1500", 6, 0, 1.0);
    text.Write(file, &counter, 3, 1, 7, Point2D(30, 60), Point2D(30, 60), 0, "左 45°", 6, 45, 1.0);
    DxfFile::Close(file);
}

}  // namespace

// The order per chapter (the chapter, section 1, its item 1, then section 2) matches the
// WriteHeading calls in Write.
std::vector<std::string> Headings(const Options& options)
{
    std::vector<std::string> out;
    for (int c = 1; c <= options.chapters; ++c) {
        out.push_back(cp932::ToUtf8Lossy(Heading(c, 0, 0).Bytes()));
        out.push_back(cp932::ToUtf8Lossy(Heading(c, 1, 0).Bytes()));
        out.push_back(cp932::ToUtf8Lossy(Heading(c, 1, 1).Bytes()));
        out.push_back(cp932::ToUtf8Lossy(Heading(c, 2, 0).Bytes()));
    }
    return out;
}

CString Write(const CString& folder, const Options& options)
{
    CQorinFile f;
    CMarkupStyle heading, text;
    strcpy(heading.name, "ＭＳ ゴシック");
    heading.fontSize = 10.0;
    heading.externalLeading = 5;
    strcpy(text.name, "ＭＳ 明朝");
    text.fontSize = 10.0;
    text.externalLeading = 5;
    f.SetOutputFolder(folder);
    f.SetStyles(heading, text, text, text);
    // An empty path means the report could not be opened, and it is returned as is so callers can
    // tell.
    CString path = f.OpenReport("ZELKOSI.OUT");
    if (path.IsEmpty()) return path;

    if (options.cover) {
        const int gap = options.titlePage ? 50 : 33;
        if (options.titlePage) f.WriteLine("@TitlePage_Begin;");
        for (int i = 0; i < 13; ++i) f.WriteLine("");
        f.WriteLine("@Font;Name=ＭＳ ゴシック;FontSize=22.0;Scale=1.0;ExternalLeading=6;Align=center;UnderLine=0;Text="
                    "ライナープレート設計計算書");
        for (int i = 0; i < 6; ++i) f.WriteLine("");
        f.WriteLine("@Font;Name=ＭＳ ゴシック;FontSize=14.0;Scale=1.0;ExternalLeading=6;Align=center;UnderLine=1;Text="
                    "小判形立坑設計");
        for (int i = 0; i < gap; ++i) f.WriteLine("");
        const char* data[] = {"データファイル：sample", "データタイトル：試験立坑", "作成日　　　　：2026/12/12"};
        for (const char* d : data)
            f.WriteLine(CString("@Font;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;Align=left;"
                                "LeftMargin=12;UnderLine=0;Text=") + d);
        // A title page is closed by its end tag, otherwise the cover ends with a page feed.
        f.WriteLine(options.titlePage ? "@TitlePage_End;" : "@f;");
        f.WriteContentsBlock();
    }

    for (int c = 1; c <= options.chapters; ++c) {
        // Each chapter after the first starts on a new page.
        if (c > 1) f.PageFeed(1);
        f.WriteHeading(1, 0, Heading(c, 0, 0));
        f.BlankLines(1);
        f.WriteText(6, "地表面載荷重 q = 10.0 kN/m@^{2}，土の単位体積重量 γ@_{t} = 18.0 kN/m@^{3}");
        f.WriteColumns(6, "許容応力度", 30, "σ@_{a}", 50, "= 180.0 N/mm@^{2}");
        f.WriteColumns(6, "ａ", 30, "b");
        f.WriteHeading(2, 1, Heading(c, 1, 0));
        f.WriteEquation(8, "Ｋ_{a } ＝ @frac{cos^{2}(φ－α)}{cos^{2}α･cos(δ＋α)@[１＋@sqrt{@frac{sin(φ＋δ)･sin(φ－β)}"
                           "{cos(δ＋α)･cos(α－β)}}@]^{2}}");
        f.WriteEquation(8, "ｘ_{   } ＝ @frac{－ｂ＋@sqrt{ｂ^{2}－4ａｃ}}{2ａ}");
        f.WriteHeading(3, 6, Heading(c, 1, 1));
        // A table: a heading row spanning two columns, a cell spanning rows, partial rules.
        const int widths[4] = {12, 10, 10, 16};
        f.BeginTable(widths, 4, 4);
        f.SetColumnRule(1, -1, -1);
        f.SetColumnRule(2, 1, -1);
        f.SetColumnRule(3, -1, -1);
        f.SetRowRule(1, -1, -1);
        f.SetRowRule(3, 1, -1);
        f.SetCell(0, 0, "部材", 1, -1, -1);
        f.SetCell(1, 0, "応力度 N/mm@^{2}", 1, 2, -1);
        f.SetCell(3, 0, "図", 1, -1, -1);
        f.SetCell(0, 1, "外枠", 0, -1, 2);
        f.SetCell(1, 1, "σ@_{c}", 1, -1, -1);
        f.SetCell(2, 1, "120.5", 2, -1, -1);
        f.SetCell(1, 2, "τ", 1, -1, -1);
        f.SetCell(2, 2, "30.25", 2, -1, -1);
        // Cell.dxf is referenced by name here and only written after the report is closed.
        f.SetCellGraphic(3, 1, "Cell.dxf", 1, -1, 2);
        f.SetCell(0, 3, "判定", 0, -1, -1);
        f.SetCell(1, 3, "ＯＫ", 1, 3, -1);
        f.WriteTable(8, -1, -1, TRUE);
        f.BlankLines(1);
        CString figure;
        // Each chapter writes its own Zu<c>.dxf into the output folder before the report refers to
        // it.
        figure.Format("Zu%d.dxf", c);
        ComponentFigure(f.GetOutputFolder() + figure, c);
        f.WriteFigure(figure, 25, 10, 6);
        f.WriteHeading(2, 1, Heading(c, 2, 0));
        // Only chapter 1 adds the shape figure, a name with no file behind it, and the truncated
        // file written at the end.
        if (c == 1) {
            ShapeFigure(f.GetOutputFolder() + "keijyo.dxf");
            f.WriteFigure("keijyo.dxf", 45, 0, 6);
            f.WriteFigure("nothere.dxf", 15, 10, 6);
            f.WriteFigure("broken.dxf", 15, 10, 6);
        }
        // Chapter 2 with k = 3 writes Zu2-3.dxf with variant 5, a circle radius of 65.
        for (int k = 1; k <= options.extraFigures; ++k) {
            CString name;
            name.Format("Zu%d-%d.dxf", c, k);
            ComponentFigure(f.GetOutputFolder() + name, c + k);
            f.WriteFigure(name, 15, 15, 6);
            f.BlankLines(1);
        }
        for (int i = 1; i <= options.textLines; ++i) {
            CString line;
            // For c = 1 and i = 12, this gives "第1章の計算 12 行目：Ｍ@_{max} = 36.2 kN･m".
            line.Format("第%d章の計算 %d 行目：Ｍ@_{max} = %d.%d kN･m", c, i, i * 3, i % 10);
            f.WriteText(8, line);
        }
    }
    f.CloseReport();
    // The figure of the table cell, and a figure file that was cut short.
    ComponentFigure(folder + "Cell.dxf", 0);
    CStdioFile broken;
    if (broken.Open(folder + "broken.dxf", CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
        // An ENTITIES section holding a LINE with only its first coordinate, and no section or
        // file end after it.
        broken.WriteString("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n0.0\n");
        broken.Close();
    }
    // The path returned by OpenReport, now closed.
    return path;
}

}  // namespace sample_report
