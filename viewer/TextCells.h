// Widths in half-width cells, the unit of every margin, column and table width of a report:
// a character that CP932 writes in one byte takes one cell, every other character two.
#pragma once

#include <QString>

class CTextCells {
public:
    static int Of(QChar c)
    {
        ushort u = c.unicode();
        return (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
    }
    static int Of(const QString& text)
    {
        int n = 0;
        for (QChar c : text) n += Of(c);
        return n;
    }
};
