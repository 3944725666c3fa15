#include "viewer/ReportLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "viewer/InlineLayout.h"
#include "viewer/InlineMarkup.h"
#include "viewer/KeepTogether.h"
#include "viewer/LineClass.h"
#include "viewer/LineBreaker.h"

namespace {

// The font of a line shown as it stands, and of the page numbers.
RecordFont PlainFont()
{
    RecordFont f;
    f.leading = 5;
    return f;
}

TextFace Face(const RecordFont& font)
{
    TextFace face;
    face.gothic = CReportLayout::IsGothic(font.name);
    face.size = font.size;
    face.scale = font.scale;
    return face;
}

double Cell(const RecordFont& font) { return font.CellWidth(); }

// What was measured of record `at` before it was laid out, taken from `measured`; else made now.
template <typename T, typename Make>
T Measured(std::map<size_t, T>& measured, size_t at, Make make)
{
    auto it = measured.find(at);
    if (it == measured.end()) return make();
    T value = std::move(it->second);
    measured.erase(it);
    return value;
}

PageItem LineItem(QPointF a, QPointF b, double width, QVector<qreal> dashes = {})
{
    PageItem item;
    item.kind = PageItem::Line;
    item.from = a;
    item.to = b;
    item.stroke.width = width;
    item.stroke.dashes = std::move(dashes);
    return item;
}

PageItem TextItem(const TextFace& face, QPointF origin, const QString& text)
{
    PageItem item;
    item.kind = PageItem::Text;
    item.face = face;
    item.from = origin;
    item.text = text;
    item.advance = CInlineLayout::Advance(text, face);
    return item;
}

// "{@Grap=name;}": a table cell holding a figure; the name, or empty.
QString CellFigure(const QString& text)
{
    static const QRegularExpression figure("^\\{@Grap=([^;}]*);?\\}$");
    QRegularExpressionMatch m = figure.match(text.trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

// A table's natural width in points: its columns, or a cell text reaching further.
double TableWidth(const MarkupRecord& record, const std::vector<std::vector<int>>& owner)
{
    const Chart& chart = record.chart;
    const TextFace face = Face(record.font);
    const double cell = Cell(record.font);
    std::vector<double> colX(static_cast<size_t>(chart.columns) + 1, 0.0);
    for (int c = 0; c < chart.columns; ++c) colX[c + 1] = colX[c] + chart.widths[c] * cell;
    double width = colX.back();
    for (size_t r = 0; r < owner.size(); ++r)
        for (int c = 0; c < chart.columns; ++c) {
            if (owner[r][c] != static_cast<int>(r) * chart.columns + c) continue;
            const ChartCell& a = chart.rows[r][c];
            if (a.text.isEmpty() || !CellFigure(a.text).isEmpty()) continue;
            const double text = CInlineLayout::Measure(CInlineMarkup::ParseText(a.text), face).width;
            const double from = colX[c], to = colX[c + a.colSpan];
            const double end = a.align == 0 ? from + cell / 2 + text : a.align == 2 ? to : (from + to + text) / 2;
            width = std::max(width, end);
        }
    return width;
}

}  // namespace

CReportLayout::CReportLayout(const CReportSettings& settings, CFigureCache& figures, const QString& folder)
    : m_settings(settings), m_figures(figures), m_folder(folder)
{
}

bool CReportLayout::IsGothic(const QString& faceName)
{
    return faceName.contains(QString::fromUtf8(u8"ゴシック")) || faceName.contains("Gothic", Qt::CaseInsensitive);
}

double CReportLayout::LineWidth(const RecordFont& font, const QString& text)
{
    return CInlineLayout::Measure(CInlineMarkup::ParseText(text), Face(font)).width;
}

QString CReportLayout::FigurePath(const QString& name) const
{
    QString n = name.trimmed();
    n.replace('\\', '/');
    if (QDir::isAbsolutePath(n)) return n;
    return QDir(m_folder).filePath(n);
}

double CReportLayout::TextLeft() const { return m_settings.marginLeft * m_settings.PointsPerMm(); }
double CReportLayout::TextRight() const { return (m_settings.pageWidth - m_settings.marginRight) * m_settings.PointsPerMm(); }
double CReportLayout::TextTop() const { return m_settings.marginTop * m_settings.PointsPerMm(); }
double CReportLayout::TextBottom() const
{
    return (m_settings.pageHeight - m_settings.marginBottom) * m_settings.PointsPerMm();
}

double CReportLayout::Indent(double cells, double cellWidth) const
{
    return TextLeft() + std::clamp(cells * cellWidth, 0.0, kMaxIndent * (TextRight() - TextLeft()));
}

void CReportLayout::NewPage(bool explicitFeed)
{
    // A page that shows nothing (empty lines at most) is never left behind: what follows begins
    // on it instead.
    if (!m_pages.empty() && m_pages.back().items.empty()) m_pages.pop_back();
    m_pages.emplace_back();
    m_y = TextTop();
    m_pageUsed = false;
    m_fedPage = explicitFeed;
}

void CReportLayout::BreakPage()
{
    NewPage(false);
    m_pages.back().overflow = true;
}

void CReportLayout::Place(double height)
{
    if (m_pageUsed && !Fits(height)) BreakPage();
}

void CReportLayout::Blank(double height)
{
    Place(height);
    // A page that filled up or follows a block of its own does not start with empty lines.
    if (!m_pageUsed && !m_fedPage && m_pages.size() > 1) return;
    m_y += height;
    m_pageUsed = true;
}

void CReportLayout::Run(const MarkupDocument& document)
{
    m_pages.clear();
    m_contents.clear();
    m_pending.clear();
    m_contentsPage = -1;
    m_firstNumbered = 0;
    m_document = &document;
    m_groupEnd = m_stretchEnd = 0;
    m_keep = std::make_unique<CKeepTogether>(document);
    m_extents.assign(document.records.size(), -1.0);
    m_broken.clear();
    m_tables.clear();
    NewPage(true);
    for (size_t i = 0; i < document.records.size();) Record(document, i);
    // A page feed at the very end leaves nothing to show.
    while (m_pages.size() > 1 && m_pages.back().items.empty()) m_pages.pop_back();
    NumberPages();
    FillContents();
    m_document = nullptr;
    m_keep.reset();
}

void CReportLayout::Record(const MarkupDocument& document, size_t& index)
{
    m_at = index;
    const size_t record = index, firstPage = m_pages.size() - 1, firstItem = Items().size();
    Lay(document, index);
    // What it drew, on each page it reached, says where it came from (a title page's records
    // have said so themselves).
    for (size_t p = firstPage; p < m_pages.size(); ++p) {
        std::vector<PageItem>& items = m_pages[p].items;
        for (size_t i = p == firstPage ? firstItem : 0; i < items.size(); ++i)
            if (items[i].record == SIZE_MAX) items[i].record = record;
    }
}

void CReportLayout::Lay(const MarkupDocument& document, size_t& index)
{
    const MarkupRecord& r = document.records[index++];
    if (!m_titlePage && !CKeepTogether::BeginsPage(r) && (m_at >= m_groupEnd || m_keep->At(m_at) == CKeepTogether::Free))
        KeepGroup(m_at);
    switch (r.kind) {
    case MarkupRecord::Blank:
        Blank(kBlankLine * m_blankFactor);
        break;
    case MarkupRecord::Text:
        if (r.text.isEmpty()) Blank((r.font.size + r.font.leading) * m_blankFactor);
        else TextLine(r.font, r.text, false, 0, m_at);
        break;
    case MarkupRecord::Heading: {
        const double line = r.font.size + r.font.leading;
        const bool afterLine = AfterLine(m_at);
        Place((afterLine ? 2 : 1) * line);
        if (afterLine && m_pageUsed) m_y += line;
        TextLine(r.font, r.text, true, r.level, m_at);
        break;
    }
    case MarkupRecord::Plain:
        TextLine(PlainFont(), r.text, false, -1, m_at);
        break;
    case MarkupRecord::Equation:
        // Equations that follow each other are one block: never split over a page break, unless
        // a page cannot hold it; then it goes on from where it stands, below what leads into it.
        if (index < 2 || document.records[index - 2].kind != MarkupRecord::Equation) {
            const double block = EquationBlock(index - 1);
            if (FitsAPage(block)) Place(block);
        }
        Equation(r);
        break;
    case MarkupRecord::Figure:
        Figure(r.figure);
        break;
    case MarkupRecord::Table:
        Table(r);
        break;
    case MarkupRecord::PageFeed:
        // A feed on a page that is still empty after a page that filled up adds no page.
        if (m_pageUsed || m_fedPage) {
            if (m_pageUsed || m_pages.size() > 1) NewPage(true);
        }
        break;
    case MarkupRecord::Contents:
        ContentsPages(r.contents, document, index);
        break;
    case MarkupRecord::TitlePageBegin:
        --index;
        TitlePage(document, index);
        break;
    case MarkupRecord::TitlePageEnd:
        break;
    }
}

bool CReportLayout::AfterLine(size_t heading) const
{
    if (heading == 0) return false;
    const MarkupRecord& before = m_document->records[heading - 1];
    return CLineClass::IsLine(before) || before.kind == MarkupRecord::Equation;
}

CReportLayout::SetLines CReportLayout::Break(const RecordFont& font, const QString& text, bool plain) const
{
    SetLines set;
    set.face = Face(font);
    std::vector<MarkupNode> nodes;
    if (plain) nodes.push_back(MarkupNode{MarkupNode::Run, text, {}, {}});  // shown as it stands
    else nodes = CInlineMarkup::ParseText(text);
    set.left = Indent(font.margin, Cell(font));
    // A line longer than the text area goes on below, from its own margin.
    set.lines = CLineBreaker::Break(nodes, set.face, TextRight() - set.left);
    return set;
}

void CReportLayout::KeepGroup(size_t at)
{
    const MarkupDocument& document = *m_document;
    if (at >= m_stretchEnd) m_stretchEnd = CKeepTogether::StretchEnd(document, at);
    // The group: the records from `at` on that are bound together.
    double height = Extent(at);
    size_t end = at + 1;
    for (; end < m_stretchEnd && m_keep->At(end) != CKeepTogether::Free; ++end) {
        const double next = Added(end, height);
        if (!FitsAPage(height + next)) {
            TallGroup(at);
            return;
        }
        height += next;
    }
    m_groupEnd = end;
    if (!m_pageUsed) return;
    if (!Fits(height)) {
        BreakPage();
        return;
    }
    // Where what follows the group to the end of its stretch would not fit either, the group
    // goes on with it rather than leave one or two lines alone on the stretch's last page.
    const int tail = CKeepTogether::LinesIn(document, end, m_stretchEnd, CKeepTogether::kFewestLines);
    if (tail == 0 || tail >= CKeepTogether::kFewestLines) return;
    const double whole = height + ExtentOf(end, m_stretchEnd);
    if (!Fits(whole) && FitsAPage(whole)) BreakPage();
}

void CReportLayout::TallGroup(size_t at)
{
    // It begins on this page where the page has a point to break at; else on the next.
    size_t end = m_pageUsed ? LastBreak(at, false) : 0;
    if (end == 0) {
        if (m_pageUsed) BreakPage();
        end = LastBreak(at, true);
    }
    m_groupEnd = std::max(end, at + 1);
}

size_t CReportLayout::LastBreak(size_t at, bool full)
{
    size_t keep = 0, whole = 0, last = 0;
    double height = Extent(at);
    for (size_t end = at + 1; end < m_stretchEnd && Fits(height); ++end) {
        const CKeepTogether::Bond bond = m_keep->At(end);
        last = end;
        if (bond <= CKeepTogether::Keep) keep = end;
        if (bond <= CKeepTogether::Whole) whole = end;
        if (bond == CKeepTogether::Free) break;
        height += Added(end, height);
    }
    return keep ? keep : whole ? whole : full ? last : 0;
}

double CReportLayout::Added(size_t at, double height)
{
    const MarkupRecord& r = m_document->records[at];
    if (r.kind != MarkupRecord::Figure) return Extent(at);
    // A figure behind its heading and lead-in shares their page, set smaller than its own size
    // where it must.
    const FigureSizes sizes = SizeFigure(r.figure);
    return std::clamp(PageHeight() - height, sizes.gap + kFigureShare * sizes.own.height(), Extent(at));
}

bool CReportLayout::OnlyItsGroup(size_t at) const
{
    const std::vector<PageItem>& items = m_pages.back().items;
    if (items.empty() || items.front().record >= at) return false;
    for (size_t r = items.front().record + 1; r <= at; ++r)
        if (m_keep->At(r) == CKeepTogether::Free) return false;
    return true;
}

double CReportLayout::ExtentOf(size_t from, size_t to)
{
    while (to > from && CLineClass::IsBlank(m_document->records[to - 1])) --to;
    double height = 0;
    for (size_t i = from; i < to; ++i) height += Extent(i);
    return height;
}

double CReportLayout::Extent(size_t at)
{
    if (m_extents[at] >= 0) return m_extents[at];
    const MarkupRecord& r = m_document->records[at];
    double height = 0;
    switch (r.kind) {
    case MarkupRecord::Blank:
        height = kBlankLine * m_blankFactor;
        break;
    case MarkupRecord::Text:
    case MarkupRecord::Heading:
    case MarkupRecord::Plain: {
        const RecordFont font = r.kind == MarkupRecord::Plain ? PlainFont() : r.font;
        const double line = font.size + font.leading;
        if (r.text.isEmpty() && r.kind == MarkupRecord::Text) {
            height = line;
            break;
        }
        SetLines set = Break(font, r.text, r.kind == MarkupRecord::Plain);
        height = static_cast<double>(set.lines.size()) * line;
        if (r.kind == MarkupRecord::Heading && AfterLine(at)) height += line;
        m_broken[at] = std::move(set);
        break;
    }
    case MarkupRecord::Equation:
        for (double h : Set(r).heights) height += h;
        break;
    case MarkupRecord::Figure: {
        const FigureSizes sizes = SizeFigure(r.figure);
        height = sizes.gap + sizes.least.height();
        break;
    }
    case MarkupRecord::Table: {
        // Its first rows (its head with its first row of values, two blocks at least): a heading
        // or a lead-in never ends a page above a table. Where the rows after them and the lines
        // after the table would stand alone as fewer lines than a page holds, the table goes on
        // whole (as Table sets it).
        SetTable set = SetChart(r);
        height = set.gap;
        const int rows = static_cast<int>(r.chart.rows.size());
        int row = 0;
        for (int blocks = 0; row < rows && (blocks < 2 || row < set.headEnd); ++blocks)
            for (const int end = set.BlockEnd(r.chart, row); row < end; ++row) height += set.rowH[row];
        const int rest = rows - row + CKeepTogether::LinesIn(*m_document, at + 1, CKeepTogether::StretchEnd(*m_document, at),
                                                              CKeepTogether::kFewestLines);
        if (rest > 0 && rest < CKeepTogether::kFewestLines)
            for (; row < rows; ++row) height += set.rowH[row];
        m_tables[at] = std::move(set);
        break;
    }
    default:
        break;
    }
    return m_extents[at] = height;
}

void CReportLayout::TextLine(const RecordFont& font, const QString& text, bool heading, int level, size_t at)
{
    const SetLines set = Measured(m_broken, at, [&] { return Break(font, text, level < 0); });
    const TextFace face = set.face;
    const double height = font.size + font.leading;
    const double left = set.left;
    const auto& lines = set.lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const InlineBox box = CInlineLayout::Measure(lines[i], face);
        Place(height);
        if (heading && i == 0)
            m_contents.push_back(ContentsEntry{level, CInlineMarkup::PlainText(CInlineMarkup::ParseText(text)).trimmed(),
                                               static_cast<int>(m_pages.size()) - 1});
        double x = left;
        if (font.align == RecordFont::AlignCenter) x += (TextRight() - x - box.width) / 2;
        else if (font.align == RecordFont::AlignRight) x = TextRight() - box.width;
        const double baseline = m_y + CInlineLayout::kAscent * font.size;
        CInlineLayout::Emit(lines[i], face, QPointF(x, baseline), Qt::black, Items());
        if (font.underline) {
            const double y = baseline + 0.1 * font.size;
            Items().push_back(LineItem(QPointF(x, y), QPointF(x + box.width, y), 0.05 * font.size));
        }
        m_y += height;
        m_pageUsed = true;
    }
}

CReportLayout::SetEquation CReportLayout::Set(const MarkupRecord& record) const
{
    SetEquation set;
    set.face = Face(record.font);
    set.x = Indent(record.font.margin, Cell(record.font));
    // A formula cannot be broken: a block wider than the text area is set smaller as a whole.
    double widest = 0;
    for (const QString& line : record.formula) {
        set.lines.push_back(CInlineMarkup::ParseFormula(line));
        widest = std::max(widest, CInlineLayout::Measure(set.lines.back(), set.face).width);
    }
    const double fit = widest > TextRight() - set.x ? (TextRight() - set.x) / widest : 1.0;
    set.face.size *= fit;
    set.size = record.font.size * fit;
    for (const std::vector<MarkupNode>& nodes : set.lines) {
        const InlineBox box = CInlineLayout::Measure(nodes, set.face);
        set.heights.push_back(std::max(set.size, box.ascent + box.descent) + record.font.leading * fit);
    }
    return set;
}

double CReportLayout::EquationBlock(size_t from)
{
    double height = 0;
    for (size_t i = from; i < m_document->records.size() && m_document->records[i].kind == MarkupRecord::Equation; ++i)
        height += Extent(i);
    return height;
}

void CReportLayout::Equation(const MarkupRecord& record)
{
    const SetEquation set = Set(record);
    for (size_t i = 0; i < set.lines.size(); ++i) {
        const InlineBox box = CInlineLayout::Measure(set.lines[i], set.face);
        Place(set.heights[i]);
        // A tall formula keeps the room of a line above and below its baseline.
        const double above = std::max(box.ascent, CInlineLayout::kAscent * set.size);
        CInlineLayout::Emit(set.lines[i], set.face, QPointF(set.x, m_y + above), Qt::black, Items());
        m_y += set.heights[i];
        m_pageUsed = true;
    }
}

QSizeF CReportLayout::FigureSize(const QString& path, double width, double height) const
{
    const QRectF extents = m_figures.Extents(path);
    double aspect = 0.5;  // the box of a figure that cannot be drawn
    if (extents.width() > 0 && extents.height() > 0) aspect = extents.height() / extents.width();
    if (width <= 0 && height > 0) width = height / aspect;
    if (height <= 0) height = width * aspect;
    return QSizeF(width, height);
}

CReportLayout::FigureSizes CReportLayout::SizeFigure(const FigureRef& figure) const
{
    const double unit = m_settings.figureUnit * m_settings.PointsPerMm();
    const QString path = FigurePath(figure.file);
    const QSizeF size = FigureSize(path, figure.width * unit, figure.height * unit);
    // Never wider than the text area, never taller than a page.
    const double room = std::min((TextRight() - TextLeft()) / size.width(), PageHeight() / size.height());
    FigureSizes sizes;
    sizes.gap = figure.top * kBlankLine;
    sizes.own = sizes.least = sizes.full = size * std::min(1.0, room);
    // Its width is where it starts: a figure whose lettering would stand smaller than can be
    // read on paper is drawn larger, as far as that room allows.
    const double smallest = m_figures.SmallestText(path);
    const QRectF extents = m_figures.Extents(path);
    if (smallest > 0 && extents.width() > 0 && extents.height() > 0 && size.width() > 0 && size.height() > 0) {
        // The drawing keeps its proportions in the box a Height may give it too.
        const double lettering = smallest * std::min(size.width() / extents.width(), size.height() / extents.height());
        auto grown = [&](double points) {
            return lettering < points ? size * std::max(1.0, std::min(points / lettering, room)) * std::min(1.0, room)
                                      : sizes.own;
        };
        sizes.full = grown(kFigureText);
        sizes.least = grown(kFigureLeast);
    }
    return sizes;
}

void CReportLayout::Figure(const FigureRef& figure)
{
    const double cell = kBaseSize / 2;
    const QString path = FigurePath(figure.file);
    const double left = Indent(figure.margin + figure.left, cell);
    const double avail = TextRight() - left;
    const FigureSizes sizes = SizeFigure(figure);
    const double gap = sizes.gap;
    // Where it fits on this page at its own size, it grows only as far as the room left allows;
    // else it starts the next page and grows there, unless this page holds only what goes on
    // with it (the lines that head it, the lines bound to those): it never leaves them alone,
    // set smaller to stay with them.
    QSizeF size = sizes.full;
    const double room = TextBottom() - m_y - gap;
    const bool fits = Fits(gap + sizes.own.height()) ||
                      (Fits(gap + kFigureShare * sizes.own.height()) && OnlyItsGroup(m_at));
    if (m_pageUsed && size.height() > room && fits && size.height() > 0) size *= std::max(0.0, room) / size.height();
    Place(gap + size.height());
    PageItem item;
    item.kind = PageItem::Figure;
    // Centred right of its margin; one wider than the space there moves left as far as it must.
    const double x = std::max(TextLeft(), std::min(left + (avail - size.width()) / 2, TextRight() - size.width()));
    item.rect = QRectF(x, m_y + gap, size.width(), size.height());
    item.text = path;
    item.label = figure.file;
    item.face.gothic = IsGothic(figure.fontName);
    Items().push_back(item);
    m_y += gap + size.height() + figure.leading;
    m_pageUsed = true;
}

int CReportLayout::SetTable::BlockEnd(const Chart& chart, int r) const
{
    // Rows joined by a row span stay on one page.
    int end = r + 1;
    for (int k = r; k < end; ++k)
        for (int c = 0; c < chart.columns; ++c)
            if (IsAnchor(k, c)) end = std::max(end, k + chart.rows[k][c].rowSpan);
    return std::min(end, static_cast<int>(chart.rows.size()));
}

CReportLayout::SetTable CReportLayout::SetChart(const MarkupRecord& record) const
{
    const Chart& chart = record.chart;
    const RecordFont& font = record.font;
    const int nCols = chart.columns;
    const int nRows = static_cast<int>(chart.rows.size());
    SetTable set;
    double x0 = Indent(font.margin, Cell(font));
    if (chart.left >= 0 && chart.top >= 0) {
        x0 = Indent(chart.left, Cell(font));
        set.gap = chart.top * kBlankLine;
    }

    // Which anchor cell covers each position of the grid.
    std::vector<std::vector<int>>& owner = set.owner;
    owner.assign(static_cast<size_t>(nRows), std::vector<int>(static_cast<size_t>(nCols), -1));
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c) {
            if (owner[r][c] != -1) continue;
            const ChartCell& a = chart.rows[r][c];
            for (int rr = r; rr < r + a.rowSpan; ++rr)
                for (int cc = c; cc < c + a.colSpan; ++cc)
                    if (owner[rr][cc] == -1) owner[rr][cc] = r * nCols + c;
        }
    auto isAnchor = [&](int r, int c) { return owner[r][c] == r * nCols + c; };

    // A table wider than the room right of its margin is set smaller as a whole: columns,
    // texts and rules alike.
    const double fit = std::min(1.0, (TextRight() - x0) / TableWidth(record, owner));
    set.fit = fit;
    TextFace& face = set.face;
    face = Face(font);
    face.size *= fit;
    const double size = set.size = font.size * fit;
    const double cell = set.cell = Cell(font) * fit;
    std::vector<double>& colX = set.colX;
    colX.assign(static_cast<size_t>(nCols) + 1, x0);
    for (int c = 0; c < nCols; ++c) colX[c + 1] = colX[c] + chart.widths[c] * cell;

    // Row heights: a line of the table font, more where a figure needs it.
    const double pad = 0.3 * size;
    std::vector<double>& rowH = set.rowH;
    rowH.assign(static_cast<size_t>(nRows), size + font.leading * fit);
    auto cellWidth = [&](int c, const ChartCell& a) { return colX[c + a.colSpan] - colX[c]; };
    auto needed = [&](int c, const ChartCell& a) {
        QString fig = CellFigure(a.text);
        if (!fig.isEmpty()) return FigureSize(FigurePath(fig), cellWidth(c, a) - 2 * pad, 0).height() + 2 * pad;
        InlineBox box = CInlineLayout::Measure(CInlineMarkup::ParseText(a.text), face);
        return box.ascent + box.descent + pad;
    };
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c)
            if (isAnchor(r, c) && chart.rows[r][c].rowSpan == 1) rowH[r] = std::max(rowH[r], needed(c, chart.rows[r][c]));
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c) {
            const ChartCell& a = chart.rows[r][c];
            if (!isAnchor(r, c) || a.rowSpan == 1) continue;
            double sum = 0;
            for (int rr = r; rr < r + a.rowSpan; ++rr) sum += rowH[rr];
            double need = needed(c, a);
            if (need > sum) rowH[r + a.rowSpan - 1] += need - sum;
        }
    // A head never ends a page without a row of values below it: its rows of titles and units
    // go with the first row of values, through the rows a span joins to it.
    const int values = CLineClass::FirstValueRow(record);
    if (values >= 0)
        while (set.headEnd <= values) set.headEnd = set.BlockEnd(chart, set.headEnd);
    return set;
}

void CReportLayout::Table(const MarkupRecord& record)
{
    const Chart& chart = record.chart;
    const int nCols = chart.columns;
    const int nRows = static_cast<int>(chart.rows.size());
    const SetTable set = Measured(m_tables, m_at, [&] { return SetChart(record); });
    if (set.gap > 0) {
        Place(set.gap);
        m_y += set.gap;
    }
    const std::vector<std::vector<int>>& owner = set.owner;
    auto isAnchor = [&](int r, int c) { return set.IsAnchor(r, c); };
    const TextFace& face = set.face;
    const double size = set.size, cell = set.cell, pad = 0.3 * size;
    const std::vector<double>& colX = set.colX;
    const std::vector<double>& rowH = set.rowH;
    auto cellWidth = [&](int c, const ChartCell& a) { return colX[c + a.colSpan] - colX[c]; };
    const double tableBorder = chart.tableBorder * set.fit;
    const double cellBorder = chart.cellBorder * set.fit;
    const double x0 = colX[0];
    const double right = colX[nCols];
    auto border = [&](double y) { Items().push_back(LineItem(QPointF(x0, y), QPointF(right, y), tableBorder)); };
    // The lines after the table to the end of its stretch: its last rows do not stand alone
    // on a page with fewer.
    if (m_at >= m_stretchEnd) m_stretchEnd = CKeepTogether::StretchEnd(*m_document, m_at);
    const int after = CKeepTogether::LinesIn(*m_document, m_at + 1, m_stretchEnd, CKeepTogether::kFewestLines);

    int r = 0;
    bool segmentOpen = false;
    while (r < nRows) {
        const int end = r == 0 ? std::max(set.BlockEnd(chart, r), set.headEnd) : set.BlockEnd(chart, r);
        double blockH = 0;
        for (int k = r; k < end; ++k) blockH += rowH[k];
        double need = blockH;
        const int rest = nRows - end + after;
        if (m_pageUsed && rest > 0 && rest < CKeepTogether::kFewestLines) {
            double whole = ExtentOf(m_at + 1, m_stretchEnd);
            for (int k = r; k < nRows; ++k) whole += rowH[k];
            if (!Fits(whole) && FitsAPage(whole)) need = whole;
        }
        const size_t pageBefore = m_pages.size();
        if (segmentOpen && !Fits(need)) border(m_y);  // close the part on this page
        Place(need);
        if (!segmentOpen || m_pages.size() != pageBefore) border(m_y);
        segmentOpen = true;
        for (; r < end; ++r) {
            const double y0 = m_y;
            const std::set<int>& blank = chart.blankEdges[r];
            for (int c = 0; c < nCols; ++c) {
                // Left edge of this position.
                bool drawLeft = c == 0 ? !blank.count(0) : !blank.count(2 * c) && owner[r][c] != owner[r][c - 1];
                if (drawLeft)
                    Items().push_back(LineItem(QPointF(colX[c], y0), QPointF(colX[c], y0 + rowH[r]),
                                               c == 0 ? tableBorder : cellBorder));
                // Lower edge.
                bool last = r == nRows - 1;
                bool drawBelow = !blank.count(2 * c + 1) && (last || owner[r][c] != owner[r + 1][c]);
                if (drawBelow)
                    Items().push_back(LineItem(QPointF(colX[c], y0 + rowH[r]), QPointF(colX[c + 1], y0 + rowH[r]),
                                               last ? tableBorder : cellBorder));
                if (!isAnchor(r, c)) continue;
                const ChartCell& a = chart.rows[r][c];
                double h = 0;
                for (int rr = r; rr < r + a.rowSpan; ++rr) h += rowH[rr];
                const QRectF box(colX[c], y0, cellWidth(c, a), h);
                const QString fig = CellFigure(a.text);
                if (!fig.isEmpty()) {
                    QSizeF size = FigureSize(FigurePath(fig), box.width() - 2 * pad, 0);
                    size *= std::min(1.0, (box.height() - 2 * pad) / size.height());
                    double fx = a.align == 0 ? box.left() + pad
                                : a.align == 2 ? box.right() - pad - size.width()
                                               : box.center().x() - size.width() / 2;
                    PageItem item;
                    item.kind = PageItem::Figure;
                    item.rect = QRectF(fx, box.center().y() - size.height() / 2, size.width(), size.height());
                    item.text = FigurePath(fig);
                    item.label = fig;
                    Items().push_back(item);
                    continue;
                }
                if (a.text.isEmpty()) continue;
                const std::vector<MarkupNode> nodes = CInlineMarkup::ParseText(a.text);
                const InlineBox tb = CInlineLayout::Measure(nodes, face);
                const double inner = cell / 2;
                double tx = a.align == 0 ? box.left() + inner
                            : a.align == 2 ? box.right() - inner - tb.width
                                           : box.center().x() - tb.width / 2;
                const double baseline = box.center().y() + (CInlineLayout::kAscent - CInlineLayout::kDescent) * size / 2;
                CInlineLayout::Emit(nodes, face, QPointF(tx, baseline), Qt::black, Items());
            }
            if (!blank.count(2 * nCols))
                Items().push_back(LineItem(QPointF(right, y0), QPointF(right, y0 + rowH[r]), tableBorder));
            m_y += rowH[r];
            m_pageUsed = true;
        }
    }
}

void CReportLayout::ContentsPages(const ContentsStyle& style, const MarkupDocument& document, size_t from)
{
    if (m_pageUsed) NewPage(true);
    m_contentsPage = static_cast<int>(m_pages.size()) - 1;
    // The title.
    RecordFont head = style.headFont;
    head.align = RecordFont::AlignCenter;
    head.leading = static_cast<int>(head.size);
    TextLine(head, style.head.isEmpty() ? QString::fromUtf8(u8"目　次") : style.head, false, 0);
    m_y += kBlankLine;
    // One line per heading that follows, its page number filled in once the body is laid out.
    size_t entry = m_contents.size();
    for (size_t i = from; i < document.records.size(); ++i) {
        const MarkupRecord& r = document.records[i];
        if (r.kind != MarkupRecord::Heading) continue;
        const int level = std::clamp(r.level, 1, 3);
        RecordFont font = style.levelFont[level - 1];
        if (font.size <= 0) font.size = 10;
        const TextFace face = Face(font);
        const double height = font.size * 1.8;
        const double cell = Cell(font);
        const QString text = CInlineMarkup::PlainText(CInlineMarkup::ParseText(r.text)).trimmed();
        const double labelX = Indent((level - 1) * 4, cell);
        // The leader runs from the text to the room kept for the number; a heading longer than
        // the room before it goes on below, the number at its last line.
        const double leaderEnd = TextRight() - 5 * kBaseSize / 2;
        const auto lines = CLineBreaker::Break({MarkupNode{MarkupNode::Run, text, {}, {}}}, face, leaderEnd - labelX);
        for (size_t k = 0; k < lines.size(); ++k) {
            Place(height);
            const double baseline = m_y + height - 0.5 * font.size;
            PageItem label = TextItem(face, QPointF(labelX, baseline), lines[k].empty() ? QString() : lines[k][0].text);
            const double textEnd = label.from.x() + label.advance;
            Items().push_back(label);
            m_y += height;
            m_pageUsed = true;
            if (k + 1 < lines.size()) continue;
            const int leader = style.leader[level - 1];
            if (leader != 0 && leaderEnd > textEnd + 2 * cell) {
                QVector<qreal> dashes;
                if (leader == 2) dashes = {3, 2};
                if (leader == 3) dashes = {0.8, 2.2};
                const double y = baseline - 0.3 * font.size;
                Items().push_back(LineItem(QPointF(textEnd + cell, y), QPointF(leaderEnd, y), leader == 3 ? 0.8 : 0.3, dashes));
            }
            Items().push_back(TextItem(face, QPointF(TextRight(), baseline), QString()));
            m_pending.push_back(PendingNumber{static_cast<int>(m_pages.size()) - 1, Items().size() - 1, entry++, TextRight()});
        }
    }
    NewPage(false);
    m_firstNumbered = static_cast<int>(m_pages.size()) - 1;
}

void CReportLayout::TitlePage(const MarkupDocument& document, size_t& index)
{
    if (m_pageUsed) NewPage(true);
    m_pages.back().titlePage = true;
    ++index;  // past the begin record
    // Empty lines give way when the page would not hold everything.
    double blank = 0, fixed = 0;
    for (size_t i = index; i < document.records.size(); ++i) {
        const MarkupRecord& r = document.records[i];
        if (r.kind == MarkupRecord::TitlePageEnd) break;
        if (r.kind == MarkupRecord::Blank) blank += kBlankLine;
        else if (r.kind == MarkupRecord::Text && r.text.isEmpty()) blank += r.font.size + r.font.leading;
        else if (r.kind == MarkupRecord::Text || r.kind == MarkupRecord::Heading) fixed += r.font.size + r.font.leading;
        else if (r.kind == MarkupRecord::Plain) fixed += PlainFont().size + PlainFont().leading;
    }
    const double room = TextBottom() - m_y;
    if (blank > 0 && blank + fixed > room) m_blankFactor = std::max(0.0, (room - fixed) / blank);
    m_titlePage = true;
    while (index < document.records.size() && document.records[index].kind != MarkupRecord::TitlePageEnd)
        Record(document, index);
    m_titlePage = false;
    if (index < document.records.size()) ++index;  // past the end record
    m_blankFactor = 1.0;
    NewPage(false);
}

void CReportLayout::NumberPages()
{
    int number = 0;
    for (size_t p = 0; p < m_pages.size(); ++p) {
        ReportPage& page = m_pages[p];
        if (static_cast<int>(p) < m_firstNumbered || page.titlePage) continue;
        page.number = ++number;
        if (!m_settings.pageNumbers) continue;
        TextFace face;
        face.size = 9;
        const QString text = QString("- %1 -").arg(page.number);
        const double advance = CInlineLayout::Advance(text, face);
        const double y = m_settings.PageHeightPt() - m_settings.marginBottom * m_settings.PointsPerMm() / 2;
        page.items.push_back(TextItem(face, QPointF((TextLeft() + TextRight() - advance) / 2, y), text));
    }
}

void CReportLayout::FillContents()
{
    for (const PendingNumber& p : m_pending) {
        if (p.entry >= m_contents.size()) continue;
        ContentsEntry& entry = m_contents[p.entry];
        PageItem& item = m_pages[p.page].items[p.item];
        const int number = m_pages[static_cast<size_t>(entry.page)].number;
        item.text = number > 0 ? QString::number(number) : QString();
        item.advance = CInlineLayout::Advance(item.text, item.face);
        item.from.setX(p.right - item.advance);
    }
}
