/*
 * Parses the viewer's arguments into this struct's fields, starting from the defaults on every
 * call. Argument 0 is skipped. Parsing stops at the first argument that cannot be used, with the
 * reason left in error.
 */
#include "viewer/ViewerCommandLine.h"

namespace {

QString Unquote(QString s)
{
    if (s.size() >= 2 && s.startsWith('"') && s.endsWith('"')) s = s.mid(1, s.size() - 2);
    return s;
}

}  // namespace

bool ViewerCommandLine::Parse(const QStringList& arguments)
{
    *this = ViewerCommandLine();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Takes the following argument and advances i, so an option's value is never read again as
        // an option or as the report. When no argument follows, it sets error and returns false.
        auto value = [&](QString& out) {
            if (i + 1 >= arguments.size()) {
                error = QString::fromUtf8(u8"%1 の後にファイル名がありません。").arg(a);
                return false;
            }
            out = arguments[++i];
            return true;
        };
        if (a == "--pdf") {
            if (!value(pdf)) return false;
        } else if (a == "--ini") {
            if (!value(ini)) return false;
        } else if (a == "--grab") {
            if (!value(grab)) return false;
        } else if (a == "--page") {
            QString n;
            if (!value(n)) return false;
            bool ok = false;
            page = n.toInt(&ok);
            if (!ok || page < 1) {
                error = QString::fromUtf8(u8"ページ番号が正しくありません：%1").arg(n);
                return false;
            }
        } else if (a.startsWith("/ini", Qt::CaseInsensitive)) {
            // The launcher's second form: "/ini" immediately followed by the settings file.
            ini = Unquote(a.mid(4));
        } else if (a.startsWith("--") || (a.startsWith('-') && a.size() > 1)) {
            error = QString::fromUtf8(u8"知らないオプションです：%1").arg(a);
            return false;
        } else if (report.isEmpty()) {
            report = Unquote(a);
        } else {
            error = QString::fromUtf8(u8"開く計算書は一つです：%1").arg(a);
            return false;
        }
    }
    if (report.isEmpty()) {
        error = QString::fromUtf8(u8"計算書のファイルが指定されていません。");
        return false;
    }
    return true;
}

QString ViewerCommandLine::Usage()
{
    return QStringLiteral("usage: qorin [--pdf OUT.pdf] [--ini qorin.ini] [--page N] [--grab OUT.png] REPORT");
}
