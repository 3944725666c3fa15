#include "viewer/ReportDocument.h"

#include <QFileInfo>

#include "viewer/InlineMarkup.h"
#include "viewer/MarkupParser.h"
#include "viewer/ReportLayout.h"

namespace {

// What the lines of the report that begin with one of the two labels give after them, in the
// report's order: the cover's "label：value" and the input-data chapter's "label   value".
QStringList LabelledValues(const MarkupDocument& document, const QString& cover, const QString& chapter)
{
    QStringList values;
    for (const MarkupRecord& r : document.records) {
        if (r.kind != MarkupRecord::Text) continue;
        // Most lines hold neither label: they are not parsed (a report holds tens of thousands).
        if (!r.text.contains(cover) && !r.text.contains(chapter)) continue;
        const QString text = CInlineMarkup::PlainText(CInlineMarkup::ParseText(r.text)).trimmed();
        if (text.startsWith(cover)) values << text.mid(cover.size()).trimmed();
        else if (text.startsWith(chapter + ' ')) values << text.mid(chapter.size()).trimmed();
    }
    return values;
}

// The project file the report was written from, as its cover ("データファイル：name") or its
// input-data chapter ("ファイル名   name") names it, without its extension; empty when neither does.
QString ProjectNameOf(const MarkupDocument& document)
{
    for (QString file : LabelledValues(document, QString::fromUtf8(u8"データファイル："), QString::fromUtf8(u8"ファイル名"))) {
        file.replace('/', '_');
        file.replace('\\', '_');
        file = QFileInfo(file).completeBaseName();
        if (!file.isEmpty()) return file;
    }
    return QString();
}

// The project's name (物件名) as the report's cover ("データタイトル：name") or its input-data
// chapter ("物件名   name") gives it; empty when neither does or the name is empty.
QString ProjectTitleOf(const MarkupDocument& document)
{
    for (const QString& name : LabelledValues(document, QString::fromUtf8(u8"データタイトル："), QString::fromUtf8(u8"物件名")))
        if (!name.isEmpty()) return name;
    return QString();
}

// "count 件 ... （行 1, 2, ...）": at most ten line numbers.
QString LineList(const std::vector<int>& lines)
{
    QStringList shown;
    for (size_t i = 0; i < lines.size() && i < 10; ++i) shown << QString::number(lines[i]);
    if (lines.size() > 10) shown << "...";
    return shown.join(", ");
}

}  // namespace

bool CReportDocument::Open(const QString& path, const QString& programFolder, QString* error)
{
    CReportSettings settings;
    QString ini = CReportSettings::Locate(path, programFolder);
    QString problems;
    if (!ini.isEmpty()) settings.Load(ini, &problems);
    bool ok = OpenWith(path, settings, error);
    if (!problems.isEmpty())
        m_settingsProblems = QString::fromUtf8(u8"%1 の次の値を読めないため既定値を使います：%2").arg(ini, problems);
    return ok;
}

bool CReportDocument::OpenWith(const QString& path, const CReportSettings& settings, QString* error)
{
    m_path = path;
    m_settings = settings;
    m_figures = std::make_unique<CFigureCache>();
    m_pages.clear();
    m_contents.clear();
    m_numbers = CSheetNumbers();
    m_malformed.clear();
    m_undecodable.clear();
    m_settingsProblems.clear();
    m_projectName.clear();
    m_title.clear();
    MarkupDocument document;
    QString why;
    if (!CMarkupParser::ParseFile(path, document, &why, m_settings)) {
        if (error) *error = QString("%1: %2").arg(path, why);
        return false;
    }
    m_malformed = document.malformedLines;
    m_undecodable = document.undecodableLines;
    m_projectName = ProjectNameOf(document);
    m_title = ProjectTitleOf(document);
    if (m_title.isEmpty()) m_title = m_settings.projectName.trimmed();
    CReportLayout layout(m_settings, *m_figures, QFileInfo(path).absolutePath());
    layout.Run(document);
    m_pages = layout.Pages();
    m_contents = layout.Contents();
    m_numbers = CSheetNumbers(m_pages, layout.ContentsPage());
    return true;
}

QString CReportDocument::DocumentName() const
{
    return m_projectName.isEmpty() ? QFileInfo(m_path).completeBaseName() : m_projectName;
}

QString CReportDocument::DocumentTitle() const { return m_title.isEmpty() ? m_projectName : m_title; }

void CReportDocument::ReadFigures()
{
    for (const ReportPage& page : m_pages)
        for (const PageItem& item : page.items)
            if (item.kind == PageItem::Figure) m_figures->Get(item.text);
}

QString CReportDocument::Problems() const
{
    QStringList said;
    if (!m_undecodable.empty())
        said << QString::fromUtf8(u8"%1: CP932 でない文字を含む行 %2 件を置換文字（\uFFFD）で表示しました（行 %3）。")
                    .arg(m_path)
                    .arg(m_undecodable.size())
                    .arg(LineList(m_undecodable));
    if (!m_malformed.empty())
        said << QString::fromUtf8(u8"%1: 読めない記述 %2 件をそのまま文字で表示しました（行 %3）。")
                    .arg(m_path)
                    .arg(m_malformed.size())
                    .arg(LineList(m_malformed));
    // A figure file that cannot be read is drawn as a marked box; those read so far are named.
    QStringList damaged;
    for (const ReportPage& page : m_pages)
        for (const PageItem& item : page.items) {
            const CFigureCache::Entry* figure = item.kind == PageItem::Figure ? m_figures->Find(item.text) : nullptr;
            if (figure && figure->state == CFigureCache::Damaged && !damaged.contains(item.label)) damaged << item.label;
        }
    if (!damaged.isEmpty())
        said << QString::fromUtf8(u8"%1: 読めない図のファイル %2 件を枠で表示しました（%3）。")
                    .arg(m_path)
                    .arg(damaged.size())
                    .arg(damaged.join(", "));
    return said.join(' ');
}
