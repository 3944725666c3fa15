// Small project files of each shape laid out by hand, item by item, in the order the file
// format gives, independently of the program's own writer: each must open and save back byte
// for byte. The reinforcement-ring flag closes the joint results, so a circular or oval file has
// no item after its last section and a rectangular file goes on with its member sections after
// the flag.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "document/ProjectFileFields.h"
#include "model/ProjectModel.h"
#include "tests/document/ModelFixture.h"
#include "tests/support/SampleProjects.h"

using model_testing::Bytes;
using model_testing::LoadProject;
using model_testing::Sandbox;
using model_testing::SaveProject;

namespace {

// Lays out one file. Doubles come from a counter of exactly representable values, so that
// every item is distinct and a misplaced item shows; ints that the model reads as flags,
// kinds or indices are chosen by hand.
class Layout {
public:
    Layout(int shape, int beamsPerSide, int ring) : m_shape(shape), m_beams(beamsPerSide), m_ring(ring) {}

    std::string File()
    {
        Header();
        Section1();
        Section2();
        Section3();
        Section4();
        Section5();
        Section6();
        if (m_shape == ShaftShape::Rectangular) Section12();
        if (m_shape != ShaftShape::Circular) {
            Section7();
            Section8();
            Section9();
            Section10();
            Section11();
        }
        Section13();
        Section14();
        Section15();
        Section16();
        if (m_shape == ShaftShape::Rectangular) Section21();
        if (m_shape != ShaftShape::Circular) {
            Section17();
            Section18();
            Section19();
            Section20();
        }
        return m_b.Data();
    }

    size_t flagOffset = 0;  // where the rectangular file's ring flag lies

private:
    double D() { return m_next += 0.25; }
    void Ds(int n) { for (int i = 0; i < n; ++i) m_b.Double(D()); }

    void Header()
    {
        m_b.String("Version 4.00.000").Int(11).Int(UnitSystem::SI);
        m_b.Int(0).Double(0.15).Double(100.0).Double(0.0);  // levelling mode, thickness, scale, spare
        m_b.Int(1).Int(3).Int(4).Int(1).Int(2);               // corner-hole choice, counts [2] [3] [0] [1]
        m_b.Int(1).Int(0).Int(1).Int(1).Int(1);               // report items
        m_b.Int(3);                                           // corner type
        m_b.Ints(1, 10);                                      // report steps
    }
    void Section1() { m_b.String("T-1").Int(120 + m_shape); }
    void Section2() { m_b.Int(1).Double(2.0).Double(9.0).Double(9.81); }
    void Section3() { m_b.Int(0).Int(0).Double(0.0); }
    void Section4()
    {
        m_b.Int(1).Int(0);
        Ds(8);  // one soil layer
        m_b.Int(1);
        Ds(4);  // one adopted earth-pressure row
    }
    void Section5()
    {
        m_b.Double(10.0).Double(3.0).Double(m_shape == ShaftShape::Circular ? 0.0 : 5.0).Double(9.0).Double(0.0);
        m_b.Double(-100.0).String("").Double(140.0).Double(140.0).Double(100.0).Double(2.0);
    }
    void Section6()
    {
        m_b.Int(1).Int(1).Int(0).Int(m_beams);
        m_b.Int(0).Int(m_ring).Double(0.5).Double(0.0).Double(9.0).Double(9.0);
        m_b.Int(0);                  // automatic method
        m_b.Int(1).Int(0);           // plate candidates
        m_b.Int(1).Int(0);           // ring candidates
        m_b.Int(1).Double(0.5);      // pitch candidates
        for (int row = 0; row < 10; ++row) {
            m_b.Int(0).Int(-1);
            Ds(4);
        }
    }
    void Section7() { m_b.Int(1).Double(2.0).Int(0); }
    void Section8() { m_b.Int(1).Double(3.0).String("S1").Int(1); }
    void Section9() { m_b.Int(0).Int(0).Int(1).Int(0); }
    void Section10()
    {
        // A shaft that is not oval has no wales: the load sets the flag, so the file holds it set.
        m_b.Int(1).Int(m_shape == ShaftShape::Oval ? 0 : 1);
        m_b.Double(2.0).Int(0).Int(0).Int(1).Int(1);
        m_b.Double(0.0).Int(2).Int(0);   // eccentricity, struts in plan, layout
        m_b.Double(1.5);                 // one strut spacing
        m_b.Int(1).Int(0).Int(1);        // wale candidates, wale stack
        m_b.Int(1).Int(0).Int(2);        // strut candidates, strut stack
    }
    // Thickness, reduction factor (at most 1) and allowable stress of the levelling concrete.
    void Section11() { m_b.Double(D()).Double(0.75).Double(D()); }
    void Section12()
    {
        m_b.Int(4);
        Ds(8);                     // four pairs of joint positions
        m_b.Int(0);
        Ds(3);                     // joint plate of the one section
        m_b.Int(4).Double(1.5);    // joint bolts
    }
    void Section13() { m_b.Ints(1, 11).Ints(1, 7); }
    void Section14() { m_b.Int(0).Int(0); }
    void Section15()
    {
        Ds(5);                    // the earth-pressure row and its coefficient
        m_b.Int(1);
        Ds(4);                    // water pressure
        m_b.Int(1);
        Ds(4);                    // one lateral-pressure row
        Ds(1);                    // design pressure of the section
    }
    void MemberCheck() { Ds(4); m_b.Int(1).Int(1); }
    void Section16()
    {
        Ds(4);
        Ds(5);
        if (m_ring != -1) {
            m_b.String("H-150");
            Ds(9);
        }
        Ds(17);
        m_b.Int(1).Int(1).Int(1);
        for (int side = 0; side < 2; ++side) {
            Ds(1);
            MemberCheck();
            MemberCheck();
            Ds(2);
        }
        if (m_shape != ShaftShape::Circular && m_beams != 0) Ds(64 + 64);
        if ((m_shape == ShaftShape::Oval && m_beams == 0) || m_shape == ShaftShape::Rectangular) Ds(5 + 5);
    }
    void Section17()
    {
        const int n = 1;
        m_b.Int(n).Int(0);
        Ds(1);               // load width
        Ds(n + 1);           // span lengths
        Ds(n + 1);           // support reactions
        Ds(2 * (n + 2));     // line loads and point pressures
        Ds(n + 2);           // point depths
        Ds(5);
        m_b.Int(1).Int(1);   // ok, one part
        Ds(14);
        m_b.Int(0).Int(0);
        m_b.Int(0);
        Ds(2);
        m_b.Int(1);
    }
    void Wale()
    {
        const int t = 2;
        Ds(2 * m_beams);
        Ds(2 * (t - 1));
        Ds(2 * t);
        Ds(4);
        m_b.Int(1).Int(0);
        Ds(2 + m_beams);
    }
    void Section18()
    {
        m_b.Int(1);
        Ds(1);
        Wale();
        Wale();  // the envelope of the one strut level
    }
    void Strut() { Ds(6); m_b.Int(1).Int(0).Int(0); }
    void Section19()
    {
        Strut();
        Strut();
    }
    void Section20()
    {
        m_b.Int(0);
        Ds(3);
        m_b.Int(1);
    }
    void Section21()
    {
        Ds(2);
        Ds(8);
        for (int side = 0; side < 2; ++side) {
            Ds(7);
            m_b.Int(1);
            Ds(2);
            m_b.Int(1).Int(side);
            Ds(4);
        }
        flagOffset = m_b.Data().size();
        m_b.Int(1);
    }

    int m_shape, m_beams, m_ring;
    double m_next = 0.0;
    Bytes m_b;
};

// The hand-laid values are no project the recalculation accepts, so the open marks the results
// the file stores as valid (all seven 1) as not valid; put back, the project saves as it was read.
void ExpectResultsMarkedNotValid()
{
    for (int& valid : g_ResultsValid) {
        EXPECT_EQ(valid, 0);
        valid = 1;
    }
}

}  // namespace

TEST(ProjectFileLayout, HandLaidFilesOpenAndSaveBackByteForByte)
{
    struct Case {
        const char* name;
        int shape, beamsPerSide, ring;
    };
    const Case cases[] = {
        {"circular with a ring", ShaftShape::Circular, 0, 0},
        {"oval on two beams per side", ShaftShape::Oval, 2, -1},
        {"rectangular with a ring, steps and strut levels", ShaftShape::Rectangular, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sandbox sandbox;
        Layout layout(c.shape, c.beamsPerSide, c.ring);
        const std::string file = layout.File();
        CZelkoDoc doc;
        doc.OnNewDocument();
        const int resetFlag = g_HasReinforcementRings;
        ASSERT_TRUE(LoadProject(doc, sandbox, file)) << (sandbox.Messages().empty() ? "" : sandbox.Messages()[0].ToUtf8());
        EXPECT_TRUE(sandbox.MessagesButResultsSetAside().empty());
        EXPECT_EQ(g_ShaftShape, c.shape);
        EXPECT_EQ(g_ProjectName, CString("T-1"));
        EXPECT_EQ(g_CornerHoleCounts[2], 3);
        EXPECT_EQ(g_CornerHoleCounts[1], 2);
        if (c.shape == ShaftShape::Rectangular) {
            // Read at its place inside the joint results: the member sections that follow it
            // are read from the right bytes.
            EXPECT_EQ(g_HasReinforcementRings, 1);
            EXPECT_EQ(g_ConstructionStepCount, 1);
            EXPECT_EQ(g_ConstructionSteps[0].name, CString("S1"));
            EXPECT_EQ(g_StrutLevelCount, 1);
            EXPECT_EQ(g_StrutMaxStack, 2);
            EXPECT_EQ(g_WaleCounts[0], 1);
            EXPECT_EQ(g_ConcreteResults[0].ok, 1);
        } else {
            EXPECT_EQ(g_HasReinforcementRings, resetFlag);  // no joint results, no flag
        }
        ExpectResultsMarkedNotValid();
        EXPECT_EQ(SaveProject(doc, sandbox), file);
    }
}

TEST(ProjectFileLayout, BytesAfterTheLastSectionAreIgnored)
{
    // Circular and oval files written before the flag moved into the joint results carry four
    // more bytes at their end; they still open.
    Sandbox sandbox;
    Layout layout(ShaftShape::Circular, 0, -1);
    const std::string file = layout.File();
    Bytes trailing;
    trailing.Int(1);
    CZelkoDoc doc;
    doc.OnNewDocument();
    ASSERT_TRUE(LoadProject(doc, sandbox, file + trailing.Data()));
    ExpectResultsMarkedNotValid();
    EXPECT_EQ(SaveProject(doc, sandbox), file);
}

TEST(ProjectFileLayout, RectangularFlagOfZeroIsReadAtItsPlace)
{
    Sandbox sandbox;
    Layout layout(ShaftShape::Rectangular, 0, 0);
    std::string file = layout.File();
    Bytes zero;
    zero.Int(0);
    file.replace(layout.flagOffset, 4, zero.Data());
    CZelkoDoc doc;
    doc.OnNewDocument();
    g_HasReinforcementRings = 1;
    ASSERT_TRUE(LoadProject(doc, sandbox, file));
    EXPECT_EQ(g_HasReinforcementRings, 0);
    ExpectResultsMarkedNotValid();
    EXPECT_EQ(SaveProject(doc, sandbox), file);
}

// The writer's list of the values it lays out (what the stored-value tests change one at a time):
// the file it writes is the saved file, and each value listed lies at its place, in file order.
// Every field of the projects is distinct, so a place one value off shows.
TEST(ProjectFileLayout, TheWritersListOfValuesPointsAtEachValue)
{
    for (int shape : {ShaftShape::Circular, ShaftShape::Oval, ShaftShape::Rectangular}) {
        SCOPED_TRACE(shape);
        Sandbox sandbox;
        CZelkoDoc doc;
        doc.OnNewDocument();
        testing_support::BuildEveryFieldDistinctProject(doc, shape, UnitSystem::SI);
        const CString path = sandbox.File("listed.zkr");
        const std::vector<ProjectFileField> fields = WriteProjectFileFields(doc, path);
        const std::string file = testing_support::ReadFileBytes(path);
        EXPECT_EQ(file, SaveProject(doc, sandbox));
        ASSERT_GT(fields.size(), 300u);
        size_t end = 0;
        for (const ProjectFileField& f : fields) {
            ASSERT_GE(f.offset, end) << "file order";
            const char* at = file.data() + f.offset;
            switch (f.kind) {
            case ProjectFileField::Int:
                ASSERT_LE(f.offset + 4, file.size());
                EXPECT_EQ(std::memcmp(at, f.field, 4), 0) << "int at " << f.offset;
                end = f.offset + 4;
                break;
            case ProjectFileField::Double:
                ASSERT_LE(f.offset + 8, file.size());
                EXPECT_EQ(std::memcmp(at, f.field, 8), 0) << "double at " << f.offset;
                end = f.offset + 8;
                break;
            case ProjectFileField::Text: {
                const std::string& text = static_cast<const CString*>(f.field)->Bytes();
                ASSERT_LT(text.size(), 0xFFu);
                ASSERT_LE(f.offset + 1 + text.size(), file.size());
                EXPECT_EQ((size_t)(unsigned char)at[0], text.size()) << "text at " << f.offset;
                EXPECT_EQ(std::string(at + 1, text.size()), text) << "text at " << f.offset;
                end = f.offset + 1 + text.size();
                break;
            }
            }
        }
    }
}
