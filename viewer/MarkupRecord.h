// The records of a report file as the viewer reads them: one value per record, with the
// attributes the record carried. Texts are held in Unicode; widths and margins are counted in
// half-width cells, as the writer counts them (a full-width character takes two).
#pragma once

#include <QString>
#include <QStringList>
#include <set>
#include <vector>

// The font and placement attributes of a text, heading, equation or table record.
struct RecordFont {
    enum Align { AlignNone, AlignLeft, AlignCenter, AlignRight };

    QString name;          // face name as written ("ＭＳ 明朝"); empty: the default face
    double size = 10.0;    // points
    double scale = 1.0;    // width factor of the characters
    int leading = 0;       // points added below every line
    int margin = 0;        // left margin in half-width cells
    bool underline = false;
    Align align = AlignNone;

    // Points of one half-width cell of this font, the unit of its margin.
    double CellWidth() const { return size * scale / 2.0; }
};

// One cell of a table as the cell line gives it.
struct ChartCell {
    QString text;          // markup text; "{@Grap=name;}" is a figure
    int align = 0;         // 0 left, 1 centre, 2 right
    int colSpan = 1;
    int rowSpan = 1;
};

struct Chart {
    int columns = 0;
    std::vector<int> widths;                 // half-width cells of the table font
    std::vector<std::vector<ChartCell>> rows;
    // Per row, the edges the rule line leaves blank: 2c the left edge of column c, 2c + 1 its
    // lower edge, 2 × columns the right edge of the table.
    std::vector<std::set<int>> blankEdges;
    int left = -1;                           // explicit position, -1 when the record has none
    int top = -1;
    double tableBorder = 0.4;                // line widths in points
    double cellBorder = 0.4;
};

// A figure record: a DXF file drawn at a width given in the settings' figure unit.
struct FigureRef {
    QString file;
    int width = 0;
    int height = 0;        // 0: from the drawing's proportions
    int left = 0;          // figure box: left offset in half-width cells
    int top = 0;           // figure box: lines of space above
    int margin = 0;        // left margin in half-width cells
    int leading = 0;       // points below the figure
    QString fontName;      // face of the drawing's texts
    bool box = false;      // written with an explicit box
};

// The contents block: the title and the look of the entries of each heading level.
struct ContentsStyle {
    QString head;
    RecordFont headFont;
    RecordFont levelFont[3];
    int leader[3] = {3, 3, 3};   // 0 none, 1 solid, 2 dashed, 3 dotted
};

struct MarkupRecord {
    enum Kind {
        Blank,           // an empty line
        Text,            // "@Font;": one line of text
        Heading,         // "@Title;"
        Equation,        // "@equation_Begin;" … "@equation_End"
        PageFeed,        // "@f;"
        Figure,          // "@Grap="
        Table,           // "@Chart_Begin;" … "@Chart_End;"
        Contents,        // "@Contents_Begin;" … "@Contents_End;"
        TitlePageBegin,
        TitlePageEnd,
        Plain            // a line shown as it stands (also every malformed record)
    };

    Kind kind = Blank;
    int line = 0;          // line number (from 1) of the record's first line
    RecordFont font;
    QString text;          // Text, Heading, Plain
    int level = 0;         // Heading: 1-3
    QStringList formula;   // Equation: one entry per formula line
    FigureRef figure;
    Chart chart;
    ContentsStyle contents;
};

struct MarkupDocument {
    std::vector<MarkupRecord> records;
    std::vector<int> malformedLines;   // first line of every record that could not be read
    std::vector<int> undecodableLines; // every line holding a character that is not CP932
};
