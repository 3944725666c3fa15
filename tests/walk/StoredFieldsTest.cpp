// Every value the project file holds, changed one at a time as a hand edit of the file would
// change it, in a project of each kind: the file is refused, or the open sets its results aside,
// or what the program shows from the stored results (the report, its quantities counted from the
// drawing, and the results overview) is what it showed before (the value is read nowhere), or
// else what it shows after a recalculation (an input taken as it stands, such as a step's name).
// The values are the ones the writer lays out (WriteProjectFileFields), so a value the file
// gains is covered at once.
//
// One open (with its verdict) per value; the report is written only for the few values the
// verdict keeps, and the recalculation only for those the report then prints otherwise.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "app/Recalculation.h"
#include "dialogs/ResultOverviewDlg.h"
#include "document/ProjectFileFields.h"
#include "model/ProjectModel.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/walk/PageWalk.h"

namespace {

struct Kind {
    const char* name;
    const char* fixture;
    bool withWales;  // recalculated with wales first (no fixture stores wale results read with them)
};

const Kind kKinds[] = {
    {"circular", "circular.zkr", false},
    {"oval, free frame", "oval_free.zkr", false},
    {"oval on beams", "oval_beams.zkr", false},
    {"oval on beams with wales", "oval_beams.zkr", true},
    {"rectangular on rings", "rectangular_rings.zkr", false},
    {"rectangular on beams", "rectangular_beams.zkr", false},
};

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The value at the field's place changed in place, as plainly as it reads: a whole number one
// less (0 made 1), a number by a quarter of its size (at least 0.25), a text's first character
// another. What it was and what it is now, for the message; empty when the value cannot be
// changed in place (an empty text).
std::string Change(std::string& bytes, const ProjectFileField& f)
{
    char* at = &bytes[f.offset];
    std::ostringstream out;
    switch (f.kind) {
    case ProjectFileField::Int: {
        int32_t v;
        std::memcpy(&v, at, sizeof v);
        const int32_t now = v == 0 ? 1 : v - 1;
        std::memcpy(at, &now, sizeof now);
        out << v << " -> " << now;
        break;
    }
    case ProjectFileField::Double: {
        double v;
        std::memcpy(&v, at, sizeof v);
        const double now = v + std::max(1.0, std::fabs(v)) * 0.25;
        std::memcpy(at, &now, sizeof now);
        out.precision(10);
        out << v << " -> " << now;
        break;
    }
    case ProjectFileField::Text: {
        const unsigned char length = (unsigned char)at[0];
        if (length == 0 || length == 0xFF) return {};
        const bool pair = IsLeadByte((unsigned char)at[1]) && length >= 2;
        const char x = at[1] == 'X' ? 'Y' : 'X';
        out << "text, first character -> " << x;
        at[1] = x;
        if (pair) at[2] = x;
        break;
    }
    }
    return out.str();
}

// The first line that differs between two texts, for the message.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream x(a), y(b);
    std::string p, q;
    for (int line = 1;; ++line) {
        const bool more = (bool)std::getline(x, p), moreToo = (bool)std::getline(y, q);
        if (!more && !moreToo) return "(none)";
        if (!more || !moreToo || p != q)
            return "line " + std::to_string(line) + ": \"" + CString(p.c_str()).ToUtf8() + "\" / \"" +
                   CString(q.c_str()).ToUtf8() + "\"";
    }
}

class StoredFields : public PageWalk {
protected:
    // What the program shows from the results the model holds: the report (the drawing written
    // first, as the report command does) and every table of the results overview, cell by cell.
    std::string Shown()
    {
        std::string shown = ReportText();
        CResultOverviewDlg dlg;
        UI().OnDialog(CResultOverviewDlg::IDD, [&](CDialogDriver& d) {
            for (int tab = 0; tab < dlg.GetTabCount(); ++tab) {
                CResultGrid& g = dlg.GridOf(dlg.KindAt(tab));
                shown += "\n[overview table " + std::to_string(dlg.KindAt(tab)) + "]\n";
                for (int r = 0; r < g.GetRowCount(); ++r) {
                    for (int c = 0; c < g.GetColCount(); ++c) shown += CellText(g, c, r).Bytes() + "|";
                    shown += "\n";
                }
            }
            d.Close();
        });
        dlg.DoModal();
        return shown;
    }

    // Every value of the kind's project changed in turn; what breaks the rule goes to the findings.
    void CheckEveryValue(const Kind& kind)
    {
        SCOPED_TRACE(kind.name);
        OpenFixture(kind.fixture);
        if (kind.withWales) {
            g_NoWales = 0;
            Do(WalkAction{WalkAction::Recalculate, 0});
        }
        g_ReportCoverPage = g_ReportInputData = g_ReportStructuralCalc = g_ReportSummary = g_ReportQuantities = 1;
        const CString path = m_folder.File("stored.zkr"), changed = m_folder.File("changed.zkr");
        const std::vector<ProjectFileField> fields = WriteProjectFileFields(*Doc(), path);
        ASSERT_GT(fields.size(), 100u);
        const std::string bytes = testing_support::ReadFileBytes(path);
        ASSERT_TRUE(Doc()->OnOpenDocument(path));
        ASSERT_TRUE(Doc()->AreResultsComplete());
        const std::string shown = Shown();

        int refused = 0, setAside = 0, readNowhere = 0, asRecalculated = 0;
        for (const ProjectFileField& f : fields) {
            std::string edited = bytes;
            const std::string what = Change(edited, f);
            if (what.empty()) continue;
            testing_support::WriteFileBytes(changed, edited);
            if (!Doc()->OnOpenDocument(changed)) {
                ++refused;
                continue;
            }
            if (!Doc()->AreReportStagesValid()) {
                ++setAside;
                continue;
            }
            const std::string stored = Shown();
            if (stored == shown) {
                ++readNowhere;
                continue;
            }
            const UINT page = RecalculateModel(nullptr, Doc());
            const std::string recalculated = page ? std::string("(stopped at a page)") : Shown();
            if (recalculated == stored) {
                ++asRecalculated;
                continue;
            }
            const size_t modelOffset = (size_t)((const char*)f.field - (const char*)&g_ProjectModel);
            m_findings << kind.name << ": the value at file offset " << f.offset << " (model offset " << modelOffset
                       << "), " << what << ", keeps the results, and what they show differs from the recalculated: "
                       << FirstDifference(stored, recalculated) << "\n";
        }
        std::printf("%s: %zu values: %d refused, %d set aside, %d read nowhere, %d shown as recalculated\n",
                    kind.name, fields.size(), refused, setAside, readNowhere, asRecalculated);
        // Most values are results or feed them: the verdict is what sets them aside.
        EXPECT_GT(setAside, 100);
    }

    std::ostringstream m_findings;
};

TEST_F(StoredFields, EveryValueOfTheFileChangedAloneIsSetAsideOrShownAsRecalculated)
{
    for (const Kind& kind : kKinds) CheckEveryValue(kind);
    EXPECT_EQ(m_findings.str(), "");
}

}  // namespace
