/*
 * Runs the viewer's report, figure and settings readers over fuzzed bytes and turns what they
 * produce into a Verdict. Each Read entry first writes the bytes into a fresh ReaderSandbox and
 * then hands the file or the bytes to a Check function. The Check functions open or parse the
 * input, test the rules on the result, then draw it onto a CheckingCanvas that paints nothing and
 * only records the first call carrying a non-finite number. A refusal counts as sound when the
 * reader gave a message, and the rules found earlier outrank the canvas's finding.
 */
#include "fuzz/ViewerTargets.h"

#include <cmath>

#include "viewer/DxfDrawing.h"
#include "viewer/DxfSurvey.h"
#include "viewer/FigureCache.h"
#include "viewer/FigureRenderer.h"
#include "viewer/PageRenderer.h"
#include "viewer/ReportDocument.h"
#include "viewer/ReportSettings.h"

namespace fuzz {

namespace {

bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
// A rectangle counts as finite when its corner and its two sizes are, so an empty QRectF passes.
bool Finite(const QRectF& r) { return Finite(r.topLeft()) && std::isfinite(r.width()) && std::isfinite(r.height()); }

// A canvas that draws nothing and notes the first call with a coordinate or a size that is not
// a finite number (what a painter, a printer or a PDF writer could not take).
class CheckingCanvas : public CPageCanvas {
public:
    // Stays empty until a check fails, then keeps the first failure's message.
    std::string broken;

    void DrawText(const TextFace& face, QPointF origin, const QString&, double advance, double angle,
                  const QColor&) override
    {
        // Only the numbers are checked; the text and the colour are passed over.
        Need(Finite(origin) && std::isfinite(face.size) && std::isfinite(face.scale) && std::isfinite(advance) &&
                 std::isfinite(angle),
             "a text drawn at a coordinate that is not finite");
    }
    void DrawLine(QPointF from, QPointF to, const Stroke& stroke) override
    {
        Need(Finite(from) && Finite(to), "a line drawn at a coordinate that is not finite");
        Pen(stroke);
    }
    void DrawPath(const QPainterPath& path, const Stroke& stroke, const QColor&) override
    {
        // Checking the bounding box covers every point of the path, since any non-finite point
        // makes the box non-finite.
        Need(Finite(path.boundingRect()), "a path drawn at a coordinate that is not finite");
        Pen(stroke);
    }

private:
    // A painter divides each dash by the pen's width.
    void Pen(const Stroke& stroke)
    {
        Need(std::isfinite(stroke.width), "a pen width that is not finite");
        // With a zero or negative width no division is made. With width 1e-310 and a dash of 1,
        // the quotient 1e310 overflows to infinity and is recorded.
        for (qreal d : stroke.dashes)
            Need(stroke.width <= 0 || (d >= 0 && std::isfinite(d / stroke.width)), "a dash a painter cannot take");
    }
    void Need(bool ok, const char* what)
    {
        // Later failures leave the first message in place, so the verdict names the earliest bad
        // call.
        if (!ok && broken.empty()) broken = what;
    }
};

// A small sound figure beside the report, so that figure records are laid out and drawn.
const char kFigure[] =
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n100\n21\n50\n0\nTEXT\n10\n5\n20\n5\n40\n3\n1\nA\n"
    "0\nENDSEC\n0\nEOF\n";

// On a failed write, `path` is left as it was and the caller reports the input as not written.
bool Put(const ReaderSandbox& sandbox, LPCTSTR name, const std::string& bytes, QString& path)
{
    if (!sandbox.Put(name, bytes)) return false;
    path = QString::fromUtf8(sandbox.File(name).ToUtf8().c_str());
    return true;
}

}  // namespace

Verdict ReadViewerReport(const std::string& bytes)
{
    ReaderSandbox sandbox;
    QString path, figure;
    // The figure is written before the report is opened; if either write fails, the input is
    // counted as refused.
    if (!Put(sandbox, "ZELKOSI.OUT", bytes, path) || !Put(sandbox, "f.dxf", kFigure, figure))
        return Verdict{false, "the input could not be written"};
    return CheckViewerReport(path);
}

Verdict CheckViewerReport(const QString& path)
{
    CReportDocument document;
    QString error;
    const bool opened = document.OpenWith(path, CReportSettings(), &error);
    // A refusal that carries the reader's message leaves `broken` empty; only a silent refusal is
    // flagged.
    if (!opened) return Verdict{false, error.isEmpty() ? "refused without a reason" : ""};
    Verdict v;
    v.accepted = true;
    if (document.Pages().empty()) v.broken = "no page";
    // A report that kept malformed lines but listed no problem is flagged, unless a missing page
    // was already found.
    if (!document.MalformedLines().empty() && document.Problems().isEmpty() && v.broken.empty())
        v.broken = "damaged records not told";
    CheckingCanvas canvas;
    for (const ReportPage& page : document.Pages()) {
        // Figure boxes are tested before their page is rendered and share the canvas's
        // first-failure slot. A bad box therefore outranks a drawing failure on the same or a
        // later page.
        for (const PageItem& item : page.items)
            if (item.kind == PageItem::Figure && !Finite(item.rect) && canvas.broken.empty())
                canvas.broken = "a figure box that is not finite";
        CPageRenderer::Render(page, document, canvas);
    }
    // The report-level rules keep precedence over anything the canvas noted.
    if (v.broken.empty()) v.broken = canvas.broken;
    return v;
}

Verdict ReadViewerFigure(const std::string& bytes)
{
    ReaderSandbox sandbox;
    QString path;
    if (!Put(sandbox, "f.dxf", bytes, path)) return Verdict{false, "the input could not be written"};
    // The check reads the bytes again rather than the written file.
    return CheckViewerFigure(bytes);
}

Verdict CheckViewerFigure(const std::string& bytes)
{
    // What the layout's quick pass finds: the header's extents and what is drawn.
    const CDxfSurvey survey = CDxfSurvey::Of(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    CDxfDrawing drawing;
    QString error;
    if (!drawing.LoadBytes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error))
        return Verdict{false, error.isEmpty() ? "refused without a reason" : ""};
    Verdict v;
    v.accepted = true;
    // A null declared rectangle means the header gave no extents and is not judged; otherwise it
    // must be finite with a positive area.
    if (!survey.declared.isNull() &&
        (!Finite(survey.declared) || survey.declared.width() <= 0 || survey.declared.height() <= 0))
        v.broken = "header extents";
    // These checks assign without testing `broken`, so the last failing one is reported.
    if (!Finite(survey.drawn)) v.broken = "drawn extents that are not finite";
    const QRectF extents = drawing.Extents();
    if (!Finite(extents)) v.broken = "extents that are not finite";
    // What the layout lays the figure out by.
    const QRectF shown = CFigureCache::ShownExtents(survey.declared, survey.drawn);
    if (!Finite(shown)) v.broken = "shown extents that are not finite";
    CheckingCanvas canvas;
    // Drawn into a box as a report figure is, when it has something to scale to: as declared,
    // and as the layout shows it.
    if (extents.width() > 0 && extents.height() > 0) {
        CFigureRenderer::Draw(drawing, QRectF(50, 60, 400, 300), false, true, canvas);
        // The second pass draws again, scaled to the extents the layout would show.
        if (shown.width() > 0 && shown.height() > 0)
            CFigureRenderer::Draw(drawing, QRectF(50, 60, 400, 300), false, true, canvas, shown);
    }
    if (v.broken.empty()) v.broken = canvas.broken;
    return v;
}

Verdict ReadViewerSettings(const std::string& bytes)
{
    ReaderSandbox sandbox;
    QString path;
    if (!Put(sandbox, "qorin.ini", bytes, path)) return Verdict{false, "the input could not be written"};
    CReportSettings s;
    QString problems;
    // The ranges are checked whether or not the load succeeded, so the fields must stay in range
    // after a failed load as well.
    const bool loaded = s.Load(path, &problems);
    Verdict v;
    v.accepted = loaded;
    auto within = [&](double value, double low, double high, const char* what) {
        // Written as a negated range test so that a NaN value also counts as out of range.
        if (!(value >= low && value <= high) && v.broken.empty()) v.broken = std::string(what) + " out of range";
    };
    within(s.pageWidth, 50, 2000, "page width");
    within(s.pageHeight, 50, 2000, "page height");
    within(s.marginTop, 0, 200, "top margin");
    within(s.marginBottom, 0, 200, "bottom margin");
    within(s.marginLeft, 0, 200, "left margin");
    within(s.marginRight, 0, 200, "right margin");
    within(s.figureUnit, 0.1, 100, "figure unit");
    // The text area keeps room for a line and a column.
    within(s.TextWidthPt(), 20 * s.PointsPerMm(), 2000 * s.PointsPerMm(), "text width");
    within(s.TextHeightPt(), 20 * s.PointsPerMm(), 2000 * s.PointsPerMm(), "text height");
    return v;
}

}  // namespace fuzz
