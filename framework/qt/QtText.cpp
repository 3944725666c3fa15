#include "framework/qt/QtText.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringList>

#include <cstring>
#include <string>
#include <vector>

#include "framework/core/LineBreakRule.h"

QString AfxQtString(const CString& text)
{
    // Bytes below 0x80 are the same characters in CP932 and Latin-1 (the numbers a grid draws,
    // most of its texts): no conversion to set up for them.
    const char* bytes = text;
    int length = text.GetLength();
    for (int i = 0; i < length; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) return QString::fromStdString(text.ToUtf8());
    return QString::fromLatin1(bytes, length);
}

QString AfxQtString(const char* text, int length) { return AfxQtString(CString(text, length)); }

BOOL AfxQtFromString(const QString& text, CString& out)
{
    // A lone surrogate would turn into "?" on the way to UTF-8: refused like any other
    // character without a CP932 form.
    if (!text.isValidUtf16()) return FALSE;
    CString converted;
    if (!CString::FromUtf8(text.toStdString(), converted)) return FALSE;
    out = converted;
    return TRUE;
}

int AfxQtIndexOfByte(const CString& text, int byteOffset)
{
    if (byteOffset <= 0) return 0;
    if (byteOffset >= text.GetLength()) return (int)AfxQtString(text).size();
    return (int)AfxQtString(text.Left(byteOffset)).size();
}

int AfxQtByteOfIndex(const CString& text, int index)
{
    QString q = AfxQtString(text);
    if (index <= 0) return 0;
    if (index >= q.size()) return text.GetLength();
    CString prefix;
    if (!AfxQtFromString(q.left(index), prefix)) return text.GetLength();
    return prefix.GetLength();
}

QString AfxQtFamily(const char* faceName)
{
    // Plain literals are CP932, so the comparison is on the template's own bytes.
    static const struct {
        const char* windows;
        const char* family;
    } kMap[] = {
        {"ＭＳ ゴシック", "IPAGothic"},   {"ＭＳ 明朝", "IPAMincho"},  {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},    {"System", "IPAPGothic"},  {"MS Shell Dlg", "IPAPGothic"},
    };
    if (!faceName || !*faceName) return QStringLiteral("IPAPGothic");
    for (const auto& m : kMap)
        if (std::strcmp(faceName, m.windows) == 0) return QString::fromLatin1(m.family);
    return AfxQtString(CString(faceName));
}

namespace {

QFont MakeFont(const LOGFONT& lf)
{
    QFont font;
    // Japanese text never falls back to a font without the glyphs.
    font.setFamilies(QStringList{AfxQtFamily(lf.lfFaceName), QStringLiteral("IPAGothic")});
    font.setStyleStrategy(QFont::PreferDefault);
    font.setHintingPreference(QFont::PreferFullHinting);
    int height = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    if (height == 0) height = 12;
    font.setPixelSize(height);
    if (lf.lfHeight > 0) {
        // A positive height is the cell height (ascent + descent), not the character height.
        QFontMetrics fm(font);
        if (fm.height() > 0) font.setPixelSize(qMax(1, height * height / fm.height()));
    }
    font.setWeight(lf.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

}  // namespace

QFont AfxQtFont(const LOGFONT& lf)
{
    // Painting asks for the same few fonts thousands of times; a font kept keeps its loaded
    // font engine too. The key is the whole record, so no field can be forgotten.
    static QHash<QByteArray, QFont> cache;
    QByteArray key(reinterpret_cast<const char*>(&lf), sizeof lf);
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    if (cache.size() >= 512) cache.clear();  // a program that makes fonts without end stays bounded
    return *cache.insert(key, MakeFont(lf));
}

CSize AfxQtDialogBaseUnits(const LOGFONT& lf)
{
    QFontMetrics fm(AfxQtFont(lf));
    int width = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return CSize((width / 26 + 1) / 2, fm.height());
}

QString AfxQtWithoutMnemonic(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

QString AfxQtBreakLines(const QString& text, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    QStringList out;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        std::vector<CLineBreakRule::Piece> pieces;
        std::vector<int> starts;  // UTF-16 index of each piece
        for (int i = 0; i < paragraph.size();) {
            const int length = paragraph[i].isHighSurrogate() && i + 1 < paragraph.size() ? 2 : 1;
            const QString character = paragraph.mid(i, length);
            CLineBreakRule::Piece p;
            p.width = metrics.horizontalAdvance(character);
            p.character = character.toUcs4().value(0);
            p.blank = CLineBreakRule::IsBlank(p.character);
            pieces.push_back(p);
            starts.push_back(i);
            i += length;
        }
        starts.push_back((int)paragraph.size());
        for (const auto& [first, end] : CLineBreakRule::Lines(pieces, width))
            out << paragraph.mid(starts[first], starts[end] - starts[first]);
    }
    return out.join(QLatin1Char('\n'));
}
