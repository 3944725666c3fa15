/*
 * Gathers every non-zero count from the global quantity tally into a list of name, size and count
 * texts, then writes that list as a three-column table under the heading "数量概算表".
 * CollectQuantities fixes the row order: liner plates, assembly bolts, corner angles,
 * reinforcement rings, joint plates, joint bolts, the vertical beam, wales and struts.
 * QuantityList turns each count into six-character text and formats member sizes as
 * H×B×t1×t2×length.
 */
#include "report/chapters/QuantityChapter.h"

#include <cstdio>
#include <vector>

#include "model/QuantityTally.h"
#include "report/QorinFile.h"
#include "report/chapters/ChapterText.h"

namespace {

// The plate rows of the tally, in row order; each name five characters.
const char* const kPlateRowNames[20] = {"SP-10", "SP-9 ", "SP-8 ", "SP-7 ", "SP-6 ", "SP-5 ", "SP-4 ",
                                        "SP-3 ", "SP-2 ", "SP-1 ", "CP-10", "CP-8 ", "CP-6 ", "JP-10",
                                        "JP-8 ", "JP-6 ", "LP-10", "LP-8 ", "LP-6 ", "LP-4 "};

struct QuantityEntry {
    CString name;
    CString size;
    CString count;
};

// Plain printf-style formatting: the tally holds sizes as counted, with no values to nudge.
template <typename... Args>
CString Printf(const char* format, Args... args)
{
    char text[160];
    // snprintf cuts any text longer than 159 characters and ends it with a terminator, so the
    // buffer cannot overrun.
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

class QuantityList {
public:
    void Add(LPCTSTR name, const CString& size, int count) { m_entries.push_back({name, size, Printf("%6d", count)}); }
    void AddMembers(LPCTSTR name, const MemberTallyRow* rows, const int* counts)
    {
        // Stops at the first zero count, so a tally's rows are listed only from its start up to
        // the first empty row.
        for (int i = 0; i < kTallyRows && counts[i] != 0; ++i) AddMember(name, rows[i], counts[i]);
    }
    void AddMember(LPCTSTR name, const MemberTallyRow& row, int count)
    {
        // For example, H 300, B 150, t1 6.5, t2 9, length 2000 give "H300×150×6.5×9.0×2000.0".
        Add(name, Printf("H%.0lf×%.0lf×%.1lf×%.1lf×%.1lf", row.H, row.B, row.t1, row.t2, row.length), count);
    }
    const std::vector<QuantityEntry>& Entries() const { return m_entries; }

private:
    std::vector<QuantityEntry> m_entries;
};

QuantityList CollectQuantities()
{
    QuantityList list;
    // Each non-zero cell of the plate grid becomes one entry. The row name is padded to 10
    // characters and the thickness has one decimal, e.g. "SP-10      t=2.7".
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < kTallyThicknessColumns; ++c)
            if (g_TallyPlateCounts[r][c] != 0)
                list.Add("ライナープレート", Printf("%-10s t=%3.1lf", kPlateRowNames[r], g_TallyPlateThicknesses[c]),
                         g_TallyPlateCounts[r][c]);

    if (g_BoltsM16x30 != 0) list.Add("組立ボルト", "M16×30  (4.6 LP用)", g_BoltsM16x30);
    if (g_BoltsM16x35 != 0) list.Add("組立ボルト", "M16×35  (4.6 LP用)", g_BoltsM16x35);
    if (g_BoltsM16x45 != 0) list.Add("組立ボルト", "M16×45  (8.8 LP用)", g_BoltsM16x45);
    if (g_BoltsM16x45Ring != 0) list.Add("組立ボルト", "M16×45  (8.8 HR用)", g_BoltsM16x45Ring);
    if (g_CornerAngleCount != 0) {
        // Eight bolts hold each corner angle.
        list.Add("組立ボルト", "M16×45  (8.8 CA用)", 8 * g_CornerAngleCount);
        list.Add("コーナーアングル", "L75×75×6×500", g_CornerAngleCount);
    }

    list.AddMembers("補強リング", g_TallyRingRows, g_TallyRingCounts);
    // Joint plates and joint bolts follow the same stop-at-first-zero rule as AddMembers.
    for (int i = 0; i < kTallyRows && g_TallyJointPlateCounts[i] != 0; ++i) {
        const JointPlateTallyRow& plate = g_TallyJointPlateRows[i];
        list.Add("継手板", Printf("PL%.0lf×%.0lf×%.0lf", plate.width, plate.thickness, plate.length),
                 g_TallyJointPlateCounts[i]);
    }
    for (int i = 0; i < kTallyRows && g_TallyJointBoltCounts[i] != 0; ++i) {
        const JointBoltTallyRow& bolt = g_TallyJointBoltRows[i];
        list.Add("継手ボルト", Printf("M%d×%d", bolt.diameter, bolt.length), g_TallyJointBoltCounts[i]);
    }
    if (g_TallyVerticalBeamCount != 0) list.AddMember("縦梁", g_TallyVerticalBeamRow, g_TallyVerticalBeamCount);
    list.AddMembers("腹起し", g_TallyWaleRows, g_TallyWaleCounts);
    list.AddMembers("切梁", g_TallyStrutRows, g_TallyStrutCounts);
    return list;
}

}  // namespace

void WriteQuantityChapter(CQorinFile& f, const ChapterColumns& columns)
{
    const QuantityList list = CollectQuantities();
    const std::vector<QuantityEntry>& entries = list.Entries();
    const int n = static_cast<int>(entries.size());

    f.WriteHeading(1, 0, "数量概算表");
    f.BlankLines(1);
    const int widths[3] = {20, 40, 10};
    // There are two header rows (the titles, then "(mm)" under the size), so entry k is written at
    // row 2 + k.
    f.BeginTable(widths, 3, n + 2);
    f.SetColumnRule(1, -1, -1);
    f.SetColumnRule(2, -1, -1);
    for (int row = 2; row <= n + 1; ++row) f.SetRowRule(row, -1, -1);
    SetCentredCell(f, 0, 0, "名称");
    SetCentredCell(f, 1, 0, "サイズ");
    SetCentredCell(f, 1, 1, "(mm)");
    SetCentredCell(f, 2, 0, "数量");
    for (int k = 0; k < n; ++k) {
        const int row = 2 + k;
        // Name and size are placed with SetCell rather than centred; only the count column is
        // centred.
        f.SetCell(0, row, entries[k].name, 0, -1, -1);
        f.SetCell(1, row, entries[k].size, 0, -1, -1);
        SetCentredCell(f, 2, row, entries[k].count);
    }
    // Unlike the other tables, no blank line is written after this one.
    f.WriteTable(columns.indent, -1, -1, 1);
}
