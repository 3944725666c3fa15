#include "framework/qtlocale/JapaneseFileModel.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace {

enum Column { Name, Size, Type, Modified };

// Room around a cell's text, and what the dialog takes beside its side bar and details view
// (margins, the splitter's handle, the view's frame and scroll bar).
constexpr int kCellPadding = 24;
constexpr int kDialogChrome = 64;

const QLocale& Japanese()
{
    static const QLocale locale(QLocale::Japanese, QLocale::Japan);
    return locale;
}

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QString TypeOf(const QFileInfo& info)
{
    if (info.isDir()) return info.isRoot() ? Text(u8"ドライブ") : Text(u8"ファイル フォルダー");
    if (info.isFile()) {
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? Text(u8"ファイル") : Text(u8"%1 ファイル").arg(suffix.toUpper());
    }
    return Text(u8"不明");
}

}  // namespace

QVariant CJapaneseFileModel::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid() || index.column() == Name)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QFileInfo info = files->fileInfo(source);
    switch (index.column()) {
    case Size:
        // A folder shows no size, as in Qt's own model.
        if (info.isDir()) return QString();
        return Japanese().formattedDataSize(files->size(source), info.size() < 1024 ? 0 : 1,
                                            QLocale::DataSizeTraditionalFormat);
    case Type: return TypeOf(info);
    case Modified: return Japanese().toString(files->lastModified(source), QLocale::ShortFormat);
    default: return QIdentityProxyModel::data(index, role);
    }
}

void CJapaneseFileModel::Install(QFileDialog& dialog)
{
    dialog.setProxyModel(new CJapaneseFileModel(&dialog));
    // The details view gives each column of the file system model a default width, too narrow
    // for "ファイル フォルダー" and a date with its time; the dialog grows to show them all.
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details) return;
    const QFontMetrics metrics(details->font());
    QHeaderView* header = details->header();
    header->resizeSection(Type, metrics.horizontalAdvance(Text(u8"ファイル フォルダー")) + kCellPadding);
    header->resizeSection(Modified, metrics.horizontalAdvance(QStringLiteral("0000/00/00 00:00")) + kCellPadding);
    const QWidget* sidebar = dialog.findChild<QWidget*>(QStringLiteral("sidebar"));
    const int needed = header->length() + (sidebar ? sidebar->sizeHint().width() : 0) + kDialogChrome;
    if (dialog.width() < needed) dialog.resize(needed, dialog.height());
}
