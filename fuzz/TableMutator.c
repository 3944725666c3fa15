/* A mutator the engine loads beside its own (AFL_CUSTOM_MUTATOR_LIBRARY) for the readers whose
 * faults sit at a table's edge: it changes an input a table at a time, where byte-wise mutation
 * would have to change a count and add or remove whole rows in one input and break nothing else.
 *
 * The tables are described in the file named by ZELKORA_TABLES, which `zelkora_fuzz --seeds`
 * writes from the program's own capacities and from the files it saves (dict/<reader>.tables),
 * one table a line:
 *
 *   counted COUNT_AT ROWS_AT ROW_BYTES CAPACITY ROW
 *       a 32-bit count at COUNT_AT and that many rows of ROW_BYTES from ROWS_AT (a catalogue), and
 *       a sound row of the table in hexadecimal;
 *   marked ROWS ROW_BYTES FIRST_BELOW SECOND_BELOW
 *       ROWS rows of ROW_BYTES somewhere in the file, each starting with two 32-bit indices
 *       (-1 for none, below FIRST_BELOW and SECOND_BELOW) followed by doubles; a row is in use
 *       when its first index is not -1, and every row in use is the table at its capacity (the
 *       project's limit-depth table). The table is found by its shape, the last place where
 *       every row has it;
 *   lines CAPACITY END LINE
 *       a text table of one row a line, CAPACITY rows at most, its line end END in hexadecimal
 *       (0d0a): no count, the rows the file holds are the table (the drawings' plate-division
 *       table), and a sound line of it with its end, in hexadecimal. A line of the file without
 *       its end gets END where another follows it;
 *   width AT LAST PAST FURTHER
 *       a double at AT, a width that picks a row of a table the file does not hold (a project's
 *       shaft: the drawings take their plate-division row from its diameter or short side), and
 *       the widths around that table's end it is set to: the last of its last row, the first past
 *       it, the first a row further. The file holds one there when the double is positive and of
 *       a size a value has.
 *
 * Each input the engine picks gets a few changes of this kind (afl_custom_fuzz_count), each the
 * input with one table changed (or, half the time, another entry's: its add_buf): its count and
 * rows set to the capacity, one less or one more (rows copied from the table's own, from another
 * entry's or the layout's sound row), the count alone or the rows alone changed, a row copied
 * over another; a text table's lines set to the capacity, one less or one more, or one line added
 * or taken away, each added line a copy of one of the file's own, or every line another entry's
 * or the layout's sound line; a width (one change in kWidthShare, beside a project's table) set
 * to one of its widths. The engine's own mutation runs after them as before.
 *
 * Compiled by the plain C compiler: it runs inside the engine, not in the program under test. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* A catalogue's changes are read in a fraction of a millisecond; a project with its limit-depth
 * table filled mostly goes through the whole pipeline, a second or so: fewer of those an entry,
 * so that the engine's own mutation keeps most of the pipeline's time. */
enum { kMaxTables = 8, kChangesPerEntry = 32, kPipelineChangesPerEntry = 8 };

/* The widest sound row a layout may give (a steel section is 145 bytes). */
enum { kMaxRowBytes = 1024 };

/* A project's width set past the table it indexes is a sound project through the whole pipeline,
 * as a filled limit-depth table is: one change in this many is the width's, the table keeping the
 * rest. Most entries the engine picks come from a project whose recalculation stops before the
 * drawings, and only a width set in another entry of the wide shaft's layout that completes is
 * drawn: at one an entry (one in eight) that pairing seldom came within a few minutes, at two
 * (one in four) it did, and six changes still fill the table. */
enum { kWidthShare = 4, kWidths = 3 };

enum { kCounted, kMarked, kLines, kWidth };

/* Where the rows a table (a catalogue, a text table) is grown with come from. */
typedef enum { kRowsOwn, kRowsAdded, kRowsSound } RowSource;

typedef struct {
    int kind;
    long countAt, rowsAt, rowBytes, capacity;           /* counted (capacity shared with lines) */
    unsigned char sound[kMaxRowBytes];                  /* counted and lines: a sound row */
    size_t soundBytes;
    long rows, firstBelow, secondBelow;                 /* marked (rowBytes shared) */
    unsigned char end[4];                               /* lines: the line end, endBytes long */
    size_t endBytes;
    long widthAt;                                       /* width: its place and its values */
    double widths[kWidths];
} Table;

/* Where each line of a text starts and how long it is, its end included. */
typedef struct {
    size_t* at;
    size_t* length;
    size_t count, atRoom, lengthRoom;
} Lines;

typedef struct {
    Table tables[kMaxTables];
    int tableCount;
    uint64_t random;
    unsigned char* out;
    size_t outSize;
    Lines own, other;
    size_t* pick;  /* the lines a changed text table is made of, in order */
    size_t pickRoom;
    char what[96];
} Mutator;

static uint64_t Next(Mutator* m)
{
    m->random ^= m->random << 13;
    m->random ^= m->random >> 7;
    m->random ^= m->random << 17;
    return m->random;
}

static long Below(Mutator* m, long n) { return n > 0 ? (long)(Next(m) % (uint64_t)n) : 0; }

static int32_t IntAt(const unsigned char* b, size_t at)
{
    int32_t v;
    memcpy(&v, b + at, 4);
    return v;
}

static void PutInt(unsigned char* b, size_t at, int32_t v) { memcpy(b + at, &v, 4); }

static int Reserve(Mutator* m, size_t size)
{
    if (size <= m->outSize) return 1;
    unsigned char* grown = realloc(m->out, size);
    if (!grown) return 0;
    m->out = grown;
    m->outSize = size;
    return 1;
}

/* Bytes written in hexadecimal, two digits a byte, at most `room` of them; how many, or 0. */
static size_t ParseHex(unsigned char* into, size_t room, const char* hex)
{
    const size_t digits = strlen(hex);
    if (digits == 0 || digits % 2 != 0 || digits / 2 > room) return 0;
    for (size_t i = 0; i < digits / 2; ++i) {
        unsigned byte;
        if (sscanf(hex + 2 * i, "%2x", &byte) != 1) return 0;
        into[i] = (unsigned char)byte;
    }
    return digits / 2;
}

/* A line end written in hexadecimal, ending in a line feed (the lines are split after it). */
static int ParseEnd(Table* t, const char* hex)
{
    t->endBytes = ParseHex(t->end, sizeof t->end, hex);
    return t->endBytes > 0 && t->end[t->endBytes - 1] == '\n';
}

void* afl_custom_init(void* afl, unsigned int seed)
{
    (void)afl;
    Mutator* m = calloc(1, sizeof *m);
    if (!m) return NULL;
    m->random = 0x9E3779B97F4A7C15ull ^ seed;
    const char* path = getenv("ZELKORA_TABLES");
    FILE* f = path ? fopen(path, "r") : NULL;
    if (!f) {
        fprintf(stderr, "zelkora table mutator: no tables (ZELKORA_TABLES)\n");
        free(m);
        return NULL;
    }
    char kind[16], end[2 * sizeof m->tables[0].end + 1], row[2 * kMaxRowBytes + 1];
    while (m->tableCount < kMaxTables && fscanf(f, "%15s", kind) == 1) {
        Table* t = &m->tables[m->tableCount];
        memset(t, 0, sizeof *t);
        if (strcmp(kind, "counted") == 0 &&
            fscanf(f, "%ld %ld %ld %ld %2048s", &t->countAt, &t->rowsAt, &t->rowBytes, &t->capacity, row) == 5 &&
            t->rowBytes > 0 && t->capacity > 0 &&
            (t->soundBytes = ParseHex(t->sound, sizeof t->sound, row)) == (size_t)t->rowBytes) {
            t->kind = kCounted;
            ++m->tableCount;
        } else if (strcmp(kind, "marked") == 0 &&
                   fscanf(f, "%ld %ld %ld %ld", &t->rows, &t->rowBytes, &t->firstBelow, &t->secondBelow) == 4 &&
                   t->rows > 0 && t->rowBytes >= 8) {
            t->kind = kMarked;
            ++m->tableCount;
        } else if (strcmp(kind, "lines") == 0 && fscanf(f, "%ld %8s %2048s", &t->capacity, end, row) == 3 &&
                   t->capacity > 0 && ParseEnd(t, end) &&
                   (t->soundBytes = ParseHex(t->sound, sizeof t->sound, row)) > 0 &&
                   t->sound[t->soundBytes - 1] == '\n' && !memchr(t->sound, '\n', t->soundBytes - 1)) {
            t->kind = kLines;
            ++m->tableCount;
        } else if (strcmp(kind, "width") == 0 &&
                   fscanf(f, "%ld %lf %lf %lf", &t->widthAt, &t->widths[0], &t->widths[1], &t->widths[2]) == 4 &&
                   t->widthAt >= 0) {
            t->kind = kWidth;
            ++m->tableCount;
        } else {
            fprintf(stderr, "zelkora table mutator: a line of %s not understood\n", path);
            fclose(f);
            free(m);
            return NULL;
        }
    }
    fclose(f);
    return m;
}

void afl_custom_deinit(void* data)
{
    Mutator* m = data;
    free(m->own.at);
    free(m->own.length);
    free(m->other.at);
    free(m->other.length);
    free(m->pick);
    free(m->out);
    free(m);
}

/* Where a marked table starts in the bytes, or -1: every row a first index in range and a second
 * in range or none, or both none (a row not in use), then doubles that are 0 or of a size a value
 * has (not the tiny or huge numbers other fields' bytes read as), the rows in use first, at least
 * one in use, and no row of zeros alone (a stretch of zeros would pass for rows of first
 * indices). Rows of the same shape may stand before it (a project's outer frames, the row before
 * its table): the last place that has the shape is taken. */
static int PlausibleDouble(double v) { return v == 0.0 || (fabs(v) > 1e-9 && fabs(v) < 1e9); }

static long FindMarked(const Table* t, const unsigned char* b, size_t size)
{
    const size_t length = (size_t)(t->rows * t->rowBytes);
    long found = -1;
    for (size_t at = 0; at + length <= size; ++at) {
        int ok = 1, inUse = 0, ended = 0;
        for (long r = 0; ok && r < t->rows; ++r) {
            const size_t row = at + (size_t)(r * t->rowBytes);
            const int32_t first = IntAt(b, row), second = IntAt(b, row + 4);
            ok = first == -1 ? second == -1
                             : first >= 0 && first < t->firstBelow && second >= -1 && second < t->secondBelow;
            int zeros = first == 0 && second == 0;
            for (long d = 8; ok && d + 8 <= t->rowBytes; d += 8) {
                double v;
                memcpy(&v, b + row + d, 8);
                ok = PlausibleDouble(v);
                zeros = zeros && v == 0.0;
            }
            ok = ok && !zeros;
            if (!ok) break;
            if (first == -1) ended = 1;
            else if (ended) ok = 0;
            else ++inUse;
        }
        if (ok && inUse > 0) found = (long)at;
    }
    return found;
}

/* Whether the bytes hold a width where the table says: a positive double of a size a value has
 * (not a file of another layout, nor one cut before it, as far as its bytes there show). */
static int HoldsWidth(const Table* t, const unsigned char* b, size_t size)
{
    if (!b || (size_t)t->widthAt + 8 > size) return 0;
    double v;
    memcpy(&v, b + t->widthAt, 8);
    return v > 0.0 && PlausibleDouble(v);
}

/* The width in m->out set to one of the table's widths. */
static void ChangeWidth(Mutator* m, const Table* t)
{
    const double width = t->widths[Below(m, kWidths)];
    memcpy(m->out + t->widthAt, &width, 8);
    snprintf(m->what, sizeof m->what, "table-width-%.17g", width);
}

/* The rows in use of the marked table at `at`. */
static long InUse(const Table* t, const unsigned char* b, long at)
{
    long n = 0;
    while (n < t->rows && IntAt(b, (size_t)(at + n * t->rowBytes)) != -1) ++n;
    return n;
}

static size_t ChangeMarked(Mutator* m, const Table* t, size_t size, long at)
{
    unsigned char* b = m->out;
    const long w = t->rowBytes, inUse = InUse(t, b, at);
    const long source = at + Below(m, inUse > 0 ? inUse : t->rows) * w;
    switch (Below(m, 4)) {
    case 0:
    case 1: {/* more rows in use, copies of one in use: every row (the capacity), one less, or one more */
        const long pick = Below(m, 3);
        const long upTo = pick == 0 ? t->rows : pick == 1 ? t->rows - 1 : inUse + 1;
        for (long r = inUse; r < upTo && r < t->rows; ++r) memmove(b + at + r * w, b + source, (size_t)w);
        snprintf(m->what, sizeof m->what, "table-rows-%ld", upTo);
        break;
    }
    case 2: {/* one row over another, the capacity's last one most often */
        const long to = Below(m, 2) == 0 ? t->rows - 1 : Below(m, t->rows);
        memmove(b + at + to * w, b + at + Below(m, t->rows) * w, (size_t)w);
        snprintf(m->what, sizeof m->what, "table-row-over-%ld", to);
        break;
    }
    default: {/* the last row in use emptied: one row less */
        if (inUse == 0) break;
        unsigned char* row = b + at + (inUse - 1) * w;
        memset(row, 0, (size_t)w);
        PutInt(row, 0, -1);
        PutInt(row, 4, -1);
        snprintf(m->what, sizeof m->what, "table-rows-%ld", inUse - 1);
        break;
    }
    }
    return size;
}

/* The count and the rows of a counted table in m->out (size bytes): set to a count near the
 * capacity or the rows the file holds, with as many rows, or the count or the rows alone. The
 * rows added are copies of the file's own, or every row is one of `add`'s (another entry of the
 * queue) or the layout's sound row, a third of the time each: a refused row before the edge
 * hides it, and the file and the entry beside it may hold no sound row (a queue of corpus files
 * and what was made of them). A count past the capacity by more than one is not used to grow the
 * file: the edge is one past the capacity, and a file of thousands of rows only slows the
 * reader. */
static size_t ChangeCounted(Mutator* m, const Table* t, size_t size, const unsigned char* add, size_t addSize,
                            size_t maxSize)
{
    const long w = t->rowBytes, start = t->rowsAt;
    const long held = ((long)size - start) / w;
    const long count = IntAt(m->out, (size_t)t->countAt);
    /* One past the capacity most often: the edge a missing capacity check shows at. */
    const long near[] = {t->capacity - 1, t->capacity, t->capacity + 1, t->capacity + 1,
                         t->capacity + 1, count + 1,   count - 1,       held + 1};
    long n = near[Below(m, 8)];
    if (n < 0) n = 0;
    /* count and rows together half the time, the count alone or the rows alone a quarter each */
    const long how = Below(m, 4) < 2 ? 0 : Below(m, 2) + 1;
    long rows = held;
    if (how != 1) rows = how == 2 ? held + (Below(m, 2) == 0 ? 1 : -1) : n;
    if (rows < 0) rows = 0;
    if (rows > t->capacity + 1 && rows > held) rows = t->capacity + 1;
    if (how == 2) n = count;
    const size_t grown = (size_t)(start + rows * w);
    if (grown > maxSize || !Reserve(m, grown)) return size;
    const long addHeld = add && addSize >= (size_t)start ? ((long)addSize - start) / w : 0;
    const long pick = Below(m, 3);
    const RowSource from = pick == 0 && held > 0 ? kRowsOwn : pick == 1 && addHeld > 0 ? kRowsAdded : kRowsSound;
    for (long r = from == kRowsOwn ? held : 0; r < rows; ++r) {
        unsigned char* row = m->out + start + r * w;
        if (from == kRowsAdded) memcpy(row, add + start + (r % addHeld) * w, (size_t)w);
        else if (from == kRowsOwn) memcpy(row, m->out + start + Below(m, held) * w, (size_t)w);
        else memcpy(row, t->sound, (size_t)w);
    }
    PutInt(m->out, (size_t)t->countAt, (int32_t)n);
    snprintf(m->what, sizeof m->what, "table-count-%ld-rows-%ld%s", n, rows,
             from == kRowsAdded ? "-spliced" : from == kRowsSound ? "-sound" : "");
    return grown;
}

/* Room for `need` entries in the array. */
static int Room(size_t** array, size_t* room, size_t need)
{
    if (need <= *room) return 1;
    size_t grown = *room > 0 ? *room : 64;
    while (grown < need) grown *= 2;
    size_t* a = realloc(*array, grown * sizeof *a);
    if (!a) return 0;
    *array = a;
    *room = grown;
    return 1;
}

/* The lines of the bytes, each with its line feed (the last one without, when the bytes end
 * before one). FALSE when there is no room for them. */
static int SplitLines(Lines* l, const unsigned char* b, size_t size)
{
    l->count = 0;
    for (size_t at = 0; at < size;) {
        const unsigned char* feed = memchr(b + at, '\n', size - at);
        const size_t length = feed ? (size_t)(feed - (b + at)) + 1 : size - at;
        if (!Room(&l->at, &l->atRoom, l->count + 1) || !Room(&l->length, &l->lengthRoom, l->count + 1)) return 0;
        l->at[l->count] = at;
        l->length[l->count++] = length;
        at += length;
    }
    return 1;
}

/* A text table of a row a line in m->out (size bytes, the entry's `b`): its lines set to a number
 * near the capacity or the lines it holds. Grown, each line added is a copy of one of the file's
 * own put where a line starts, or every line is one of `add`'s (another entry of the queue) or
 * the layout's sound line, a third of the time each (a refused row before the edge hides it, and
 * the file and the entry beside it may hold no sound row); cut, the
 * lines after the number go, or one line anywhere for one less; as many, a line copied over
 * another. No file is grown past one line beyond the capacity. */
static size_t ChangeLines(Mutator* m, const Table* t, const unsigned char* b, size_t size, const unsigned char* add,
                          size_t addSize, size_t maxSize)
{
    if (!SplitLines(&m->own, b, size)) return size;
    const long held = (long)m->own.count;
    /* One past the capacity most often: the edge a missing row bound shows at. */
    const long near[] = {t->capacity - 1, t->capacity, t->capacity + 1, t->capacity + 1,
                         t->capacity + 1, held + 1,    held - 1,        held + 1};
    long n = near[Below(m, 8)];
    if (n < 0) n = 0;
    if (n > t->capacity + 1 && n > held) n = t->capacity + 1;
    const long pick = Below(m, 3);
    RowSource origin = pick == 0 && held > 0 ? kRowsOwn : kRowsSound;
    if (pick == 1 && add && addSize > 0 && SplitLines(&m->other, add, addSize) && m->other.count > 0)
        origin = kRowsAdded;
    if (origin == kRowsSound && !SplitLines(&m->other, t->sound, t->soundBytes)) return size;
    const int fromAdd = origin != kRowsOwn; /* every line another's: the entry's or the layout's */
    const Lines* from = fromAdd ? &m->other : &m->own;
    const unsigned char* source = origin == kRowsAdded ? add : origin == kRowsSound ? t->sound : b;
    const size_t lines = (size_t)(n > held ? n : held);
    if (!Room(&m->pick, &m->pickRoom, lines)) return size;
    size_t picked = 0;
    if (fromAdd) {
        for (long r = 0; r < n; ++r) m->pick[picked++] = (size_t)r % from->count;
    } else {
        for (long r = 0; r < held; ++r) m->pick[picked++] = (size_t)r;
        if (n == held - 1) {
            const size_t gone = (size_t)Below(m, held);
            memmove(m->pick + gone, m->pick + gone + 1, (picked - gone - 1) * sizeof *m->pick);
            --picked;
        } else if (n < held) {
            picked = (size_t)n;
        } else if (n == held) {
            m->pick[Below(m, held)] = (size_t)Below(m, held); /* as many: a line copied over another */
        }
        while ((long)picked < n) {
            const size_t to = (size_t)Below(m, (long)picked + 1);
            memmove(m->pick + to + 1, m->pick + to, (picked - to) * sizeof *m->pick);
            m->pick[to] = (size_t)Below(m, held);
            ++picked;
        }
    }
    /* A line without its end (a file's last) gets the table's where another follows it. */
    size_t made = 0;
    for (size_t i = 0; i < picked; ++i) {
        const size_t line = m->pick[i], length = from->length[line];
        const int ended = length > 0 && source[from->at[line] + length - 1] == '\n';
        made += length + (!ended && i + 1 < picked ? t->endBytes : 0);
    }
    if (made == 0 || made > maxSize || !Reserve(m, made)) return size;
    unsigned char* o = m->out;
    for (size_t i = 0; i < picked; ++i) {
        const size_t line = m->pick[i], length = from->length[line];
        memcpy(o, source + from->at[line], length);
        o += length;
        if (source[from->at[line] + length - 1] != '\n' && i + 1 < picked) {
            memcpy(o, t->end, t->endBytes);
            o += t->endBytes;
        }
    }
    snprintf(m->what, sizeof m->what, "table-lines-%ld%s", n,
             origin == kRowsAdded ? "-spliced" : origin == kRowsSound ? "-sound" : "");
    return made;
}

unsigned int afl_custom_fuzz_count(void* data, const unsigned char* buf, size_t size)
{
    Mutator* m = data;
    /* (a marked table is also taken from another entry: every entry gets its changes) */
    for (int i = 0; i < m->tableCount; ++i) {
        const Table* t = &m->tables[i];
        if (t->kind == kMarked || t->kind == kWidth) return kPipelineChangesPerEntry;
        if (t->kind == kLines && size > 0) return kChangesPerEntry;
        if (t->kind == kCounted && size >= (size_t)t->rowsAt && t->rowsAt >= t->countAt + 4) return kChangesPerEntry;
    }
    (void)buf;
    return 0;
}

/* The table an input's change is made to: a width one time in kWidthShare beside other tables, any
 * other table alike. */
static const Table* PickTable(Mutator* m)
{
    int widths = 0;
    for (int i = 0; i < m->tableCount; ++i) widths += m->tables[i].kind == kWidth;
    const int others = m->tableCount - widths;
    const int width = widths > 0 && (others == 0 || Below(m, kWidthShare) == 0);
    long pick = Below(m, width ? widths : others);
    for (int i = 0; i < m->tableCount; ++i)
        if ((m->tables[i].kind == kWidth) == width && pick-- == 0) return &m->tables[i];
    return &m->tables[0];
}

size_t afl_custom_fuzz(void* data, unsigned char* buf, size_t size, unsigned char** out, unsigned char* add,
                       size_t addSize, size_t maxSize)
{
    Mutator* m = data;
    snprintf(m->what, sizeof m->what, "table-unchanged");
    if (!Reserve(m, size > 0 ? size : 1)) {
        *out = buf;
        return size;
    }
    memcpy(m->out, buf, size);
    *out = m->out;
    if (m->tableCount == 0 || size == 0) return size > 0 ? size : 1;
    const Table* t = PickTable(m);
    size_t made = size;
    if (t->kind == kWidth) {
        /* Another entry's width when the picked entry holds none, and half the time when it does:
         * as with a table, the picked entry's project may never reach its drawings (a shaft
         * whose lining is not sized for the width). */
        const int own = HoldsWidth(t, buf, size), other = add && HoldsWidth(t, add, addSize);
        if (other && (!own || Below(m, 2) == 0) && Reserve(m, addSize)) {
            memcpy(m->out, add, addSize);
            made = addSize;
            ChangeWidth(m, t);
            strncat(m->what, "-spliced", sizeof m->what - strlen(m->what) - 1);
        } else if (own) {
            ChangeWidth(m, t);
        }
    } else if (t->kind == kLines) {
        made = ChangeLines(m, t, buf, size, add, addSize, maxSize);
    } else if (t->kind == kCounted) {
        if (size >= (size_t)t->rowsAt && t->rowsAt >= t->countAt + 4) made = ChangeCounted(m, t, size, add, addSize, maxSize);
    } else {
        /* Half the time the table of another entry of the queue: the picked entry's project may
         * never reach where the table is used (a recalculation that fails before the report),
         * and the engine may spend a run on that entry and what it derives from it. */
        const long other = add && Below(m, 2) == 0 ? FindMarked(t, add, addSize) : -1;
        if (other >= 0 && Reserve(m, addSize)) {
            memcpy(m->out, add, addSize);
            made = ChangeMarked(m, t, addSize, other);
            strncat(m->what, "-spliced", sizeof m->what - strlen(m->what) - 1);
        } else {
            const long at = FindMarked(t, m->out, size);
            if (at >= 0) made = ChangeMarked(m, t, size, at);
        }
    }
    *out = m->out;
    return made > 0 ? made : 1;
}

const char* afl_custom_describe(void* data, size_t maxLength)
{
    Mutator* m = data;
    if (maxLength < sizeof m->what) m->what[maxLength > 0 ? maxLength - 1 : 0] = '\0';
    return m->what;
}
