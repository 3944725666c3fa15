// Text and fonts at the edge between the framework and Qt: CP932 inside, UTF-16 in Qt; the
// Windows font names of the templates map to the IPA fonts installed on this system.
#pragma once

#include <QFont>
#include <QString>

#include "framework/core/String.h"
#include "framework/ui/Gdi.h"

// CP932 text for Qt. Bytes that are not CP932 show as replacement characters (display only).
QString AfxQtString(const CString& text);
QString AfxQtString(const char* text, int length);
// Text from Qt as CP932; FALSE (and out untouched) when a character has no CP932 form.
BOOL AfxQtFromString(const QString& text, CString& out);
// Character (not byte) index of a byte offset in CP932 text, and back.
int AfxQtIndexOfByte(const CString& text, int byteOffset);
int AfxQtByteOfIndex(const CString& text, int index);

// A control's text as it reads without its letter mark: "設計方法(&T)" is "設計方法(T)", "&&"
// one ampersand. Qt shows the mark as the window system does (an underlined letter) where it
// draws with Qt::TextShowMnemonic.
QString AfxQtWithoutMnemonic(const QString& text);

// The Qt font of a logical font: "ＭＳ ゴシック" is IPAGothic, "ＭＳ 明朝" IPAMincho (and their
// proportional forms); the height follows the sign rule of lfHeight. Each font is made once and
// kept.
QFont AfxQtFont(const LOGFONT& font);
// The family a Windows face name maps to (the name itself when it is not one of them).
QString AfxQtFamily(const char* faceName);
// Average character width and character height of a font in pixels, as the window system
// computes dialog base units (the 52 Latin letters' width / 26, rounded; the cell height).
CSize AfxQtDialogBaseUnits(const LOGFONT& font);
// Text set in lines at most width pixels wide in font, broken where the program's line-break
// rule lets text break (CLineBreakRule); the text's own line ends stay.
QString AfxQtBreakLines(const QString& text, const QFont& font, int width);
