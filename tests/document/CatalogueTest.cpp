#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "tests/document/ModelFixture.h"

using model_testing::Bytes;
using model_testing::Sandbox;
using testing_support::Hex;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

struct CatalogueGuard {
    ~CatalogueGuard()
    {
        g_LinerPlateCount = 0;
        g_SteelSectionCount = 0;
        for (LinerPlate& p : g_LinerPlates)
            p = LinerPlate{};
        for (SteelSection& s : g_SteelSections)
            s = SteelSection{};
    }
};

SteelSection Section(const char* name, double seed)
{
    SteelSection s{};
    s.name = name;
    double* values[] = {&s.height, &s.width, &s.webThickness, &s.flangeThickness, &s.area, &s.modulus,
                        &s.inertia, &s.radiusX, &s.radiusY, &s.plateWidth, &s.plateThickness,
                        &s.holeDiameter, &s.plateLength, &s.boltArea};
    for (double* v : values)
        *v = seed += 1.0 / 3.0;
    s.boltSize = 20;
    s.boltLength = 65;
    s.boltsPerPlate = 8;
    return s;
}

// A one-row steel catalogue file as the program writes it, of a section spoilt by `spoil`.
std::string SteelFileOf(CZelkoDoc& doc, const Sandbox& sandbox, void (*spoil)(SteelSection&))
{
    const int count = g_SteelSectionCount;
    const SteelSection kept = g_SteelSections[0];
    g_SteelSectionCount = 1;
    spoil(g_SteelSections[0] = Section("H-250", 5.0));
    EXPECT_TRUE(doc.SaveSteelCatalogue());
    g_SteelSectionCount = count;
    g_SteelSections[0] = kept;
    return ReadFileBytes(sandbox.File("hk_data.bzi"));
}

}  // namespace

TEST(Catalogue, LinerPlatesRoundTripBitForBit)
{
    Sandbox sandbox;
    CatalogueGuard guard;
    CZelkoDoc doc;
    g_LinerPlateCount = 3;
    // Bits no decimal text gives back, at and beside the bounds the catalogue page admits.
    g_LinerPlates[0] = LinerPlate{2.7, 1.0 / 3.0, std::nextafter(1.0, 2.0), std::nextafter(0.001, 1.0), 99.999};
    g_LinerPlates[1] = LinerPlate{3.2, 41.25, 50.5, 125.0, 1.75};
    g_LinerPlates[2] = LinerPlate{7.0, 0.1, 0.2, 0.3, 0.4};
    ASSERT_TRUE(doc.SaveLinerPlateCatalogue());
    std::string bytes = ReadFileBytes(sandbox.File("lp_data.bzi"));
    ASSERT_EQ(bytes.size(), 4u + 3 * 40);
    EXPECT_EQ(Hex(bytes.substr(0, 12)), "03 00 00 00 9A 99 99 99 99 99 05 40");  // 3, then 2.7

    LinerPlate saved[3] = {g_LinerPlates[0], g_LinerPlates[1], g_LinerPlates[2]};
    for (LinerPlate& p : g_LinerPlates)
        p = LinerPlate{9, 9, 9, 9, 9};
    g_LinerPlateCount = 0;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    EXPECT_EQ(g_LinerPlateCount, 3);
    EXPECT_EQ(std::memcmp(g_LinerPlates, saved, sizeof saved), 0);
    EXPECT_EQ(g_LinerPlates[3].thickness, 9.0);  // rows beyond the count keep what they held
}

TEST(Catalogue, SteelSectionsRoundTripWithTheirFieldOrder)
{
    Sandbox sandbox;
    CatalogueGuard guard;
    CZelkoDoc doc;
    g_SteelSectionCount = 2;
    g_SteelSections[0] = Section("H-200x200x8x12", 10.0);
    g_SteelSections[1] = Section("ＨＨＨＨＨＨＨＨＨＨ", 20.0);  // exactly 20 bytes
    ASSERT_TRUE(doc.SaveSteelCatalogue());
    std::string bytes = ReadFileBytes(sandbox.File("hk_data.bzi"));
    ASSERT_EQ(bytes.size(), 4u + 2 * 145);
    // The 21-byte name field: the text, then NULs.
    EXPECT_EQ(bytes.substr(4, 21), std::string("H-200x200x8x12") + std::string(7, '\0'));
    // The 20-byte name keeps its NUL in byte 21.
    EXPECT_EQ(bytes[4 + 145 + 20], '\0');
    // After the thirteen doubles: bolts per plate, bolt area, bolt size, bolt length.
    EXPECT_EQ(Hex(bytes.substr(4 + 21 + 13 * 8, 4)), "08 00 00 00");
    EXPECT_EQ(Hex(bytes.substr(4 + 21 + 13 * 8 + 12, 8)), "14 00 00 00 41 00 00 00");

    const SteelSection first = g_SteelSections[0];
    g_SteelSections[0] = SteelSection{};
    g_SteelSections[1] = SteelSection{};
    ASSERT_TRUE(doc.LoadSteelCatalogue());
    ASSERT_EQ(g_SteelSectionCount, 2);
    EXPECT_EQ(g_SteelSections[0].name, first.name);
    EXPECT_EQ(g_SteelSections[1].name, CString("ＨＨＨＨＨＨＨＨＨＨ"));
    EXPECT_EQ(g_SteelSections[0].boltArea, first.boltArea);
    EXPECT_EQ(g_SteelSections[0].plateLength, first.plateLength);
    EXPECT_EQ(g_SteelSections[0].boltsPerPlate, 8);
    EXPECT_EQ(g_SteelSections[0].boltSize, 20);
    EXPECT_EQ(g_SteelSections[0].boltLength, 65);
    EXPECT_EQ(ReadFileBytes(sandbox.File("hk_data.bzi")), bytes);
    ASSERT_TRUE(doc.SaveSteelCatalogue());
    EXPECT_EQ(ReadFileBytes(sandbox.File("hk_data.bzi")), bytes);
}

TEST(Catalogue, SteelNamesAreBoundedByTheirField)
{
    Sandbox sandbox;
    CatalogueGuard guard;
    CZelkoDoc doc;
    g_SteelSectionCount = 2;
    // 25 bytes, and one that would split a double-byte character at byte 20.
    g_SteelSections[0] = Section("H-300x300x10x15-SS400-X", 1.0);
    g_SteelSections[1] = Section("A補強リング材ＨＨＨＨ", 2.0);  // 1 + 20 bytes
    ASSERT_TRUE(doc.SaveSteelCatalogue());
    std::string bytes = ReadFileBytes(sandbox.File("hk_data.bzi"));
    EXPECT_EQ(bytes[4 + 20], '\0');
    EXPECT_EQ(bytes[4 + 145 + 19], '\0');  // the last whole character ends at byte 19
    ASSERT_TRUE(doc.LoadSteelCatalogue());
    EXPECT_EQ(g_SteelSections[0].name, CString("H-300x300x10x15-SS40"));
    EXPECT_EQ(g_SteelSections[1].name, CString("A補強リング材ＨＨＨ"));

    // A file whose name field has no NUL at all is read to 20 bytes, never beyond.
    std::string noNul = bytes;
    noNul.replace(4, 21, std::string(21, 'N'));
    WriteFileBytes(sandbox.File("hk_data.bzi"), noNul);
    ASSERT_TRUE(doc.LoadSteelCatalogue());
    EXPECT_EQ(g_SteelSections[0].name, CString(std::string(20, 'N')));
    EXPECT_EQ(g_SteelSections[0].height, 1.0 + 1.0 / 3.0);

    // A one-byte name reads back as that byte whatever follows its NUL.
    std::string oneByte = bytes;
    oneByte.replace(4, 21, std::string("Q\0garbage-after-nul!", 21));
    WriteFileBytes(sandbox.File("hk_data.bzi"), oneByte);
    ASSERT_TRUE(doc.LoadSteelCatalogue());
    EXPECT_EQ(g_SteelSections[0].name, CString("Q"));
}

// A name is cut to whole characters as a project's texts are: a lead byte left alone at its end
// (or before the field's NUL) would take the byte written after the name as its own.
TEST(Catalogue, SteelNamesAreReadAsWholeCharacters)
{
    Sandbox sandbox;
    CatalogueGuard guard;
    CZelkoDoc doc;
    const std::string file = SteelFileOf(doc, sandbox, [](SteelSection&) {});
    struct Case {
        const char* what;
        std::string field;  // the 21 bytes of the name field
        std::string name;
    } const cases[] = {
        {"20 bytes ending in a lone lead byte", std::string(19, 'a') + "\x82" + '\0', std::string(19, 'a')},
        {"a lone lead byte before the NUL", std::string("AB\x82\0xyz", 7) + std::string(14, '\0'), "AB"},
        {"pairs of 0x82, the last alone", "H \x82\x82\x82\x82\x82" + std::string(14, '\0'), "H \x82\x82\x82\x82"},
        {"a lead byte at byte 20, its trail in the field's last byte", std::string(19, 'b') + "\x82\xa0", std::string(19, 'b')},
        {"a whole character at bytes 19 and 20", std::string(18, 'c') + "\x82\xa0" + '\0', std::string(18, 'c') + "\x82\xa0"},
        {"a single-byte katakana at the end", std::string("\xb1\xb2", 2) + std::string(19, '\0'), "\xb1\xb2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.field.size(), (size_t)kSteelFileNameBytes);
        std::string bytes = file;
        bytes.replace(4, kSteelFileNameBytes, c.field);
        WriteFileBytes(sandbox.File("hk_data.bzi"), bytes);
        ASSERT_TRUE(doc.LoadSteelCatalogue());
        EXPECT_EQ(Hex(g_SteelSections[0].name), Hex(c.name));
    }

    // The handed catalogue: rows 6 and 7 named "H-250x250x9x14 " and five 0x82 bytes.
    ASSERT_TRUE(AfxCopyFile(ZELKORA_SOURCE_DIR "/tests/batch/damaged/hk_data-name-ends-in-lone-lead-byte.bzi",
                            sandbox.File("hk_data.bzi"), FALSE));
    ASSERT_TRUE(doc.LoadSteelCatalogue());
    ASSERT_EQ(g_SteelSectionCount, 9);
    for (int i : {5, 6}) EXPECT_EQ(g_SteelSections[i].name.ToUtf8(), u8"H-250x250x9x14 ｂｂ") << i;
    // Saved again, the names go out as they were read.
    ASSERT_TRUE(doc.SaveSteelCatalogue());
    const std::string saved = ReadFileBytes(sandbox.File("hk_data.bzi"));
    EXPECT_EQ(saved.substr(4 + 5 * kSteelFileRecordBytes, kSteelFileNameBytes),
              std::string("H-250x250x9x14 \x82\x82\x82\x82", 19) + std::string(2, '\0'));
}

TEST(Catalogue, DamagedOrMissingFilesLeaveTheCatalogueAsItWas)
{
    Sandbox sandbox;
    CatalogueGuard guard;
    CZelkoDoc doc;
    EXPECT_FALSE(doc.LoadLinerPlateCatalogue());  // no file: no message
    EXPECT_FALSE(doc.LoadSteelCatalogue());
    EXPECT_TRUE(sandbox.Messages().empty());

    g_LinerPlateCount = 2;
    g_LinerPlates[0] = LinerPlate{2.7, 1, 2, 3, 4};
    g_SteelSectionCount = 1;
    g_SteelSections[0] = Section("H-100", 3.0);
    auto plate = [](double t, double a, double z, double i, double r) {
        return Bytes().Int(1).Double(t).Double(a).Double(z).Double(i).Double(r).Data();
    };
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
    } cases[] = {
        {"plate count 51", "lp_data.bzi", Bytes().Int(51).Doubles(1.0, 5 * 51).Data()},
        {"plate count -1", "lp_data.bzi", Bytes().Int(-1).Data()},
        {"plates short", "lp_data.bzi", Bytes().Int(3).Doubles(1.0, 5 * 2 + 3).Data()},
        {"plate count cut", "lp_data.bzi", std::string("\x01\x00", 2)},
        // Values the catalogue page refuses: divisors of the stress checks, and lengths.
        {"plate area 0", "lp_data.bzi", plate(2.7, 0, 20, 30, 1.5)},
        {"plate modulus 0", "lp_data.bzi", plate(2.7, 10, 0, 30, 1.5)},
        {"plate inertia 0", "lp_data.bzi", plate(2.7, 10, 20, 0, 1.5)},
        {"plate radius 0", "lp_data.bzi", plate(2.7, 10, 20, 30, 0)},
        {"plate thickness negative", "lp_data.bzi", plate(-2.7, 10, 20, 30, 1.5)},
        {"plate area beyond the page", "lp_data.bzi", plate(2.7, 10000, 20, 30, 1.5)},
        {"steel count 101", "hk_data.bzi", Bytes().Int(101).Data()},
        {"steel short", "hk_data.bzi", Bytes().Int(1).Data() + std::string(100, '\0')},
        {"section height 0", "hk_data.bzi", SteelFileOf(doc, sandbox, [](SteelSection& s) { s.height = 0; })},
        {"section area 0", "hk_data.bzi", SteelFileOf(doc, sandbox, [](SteelSection& s) { s.area = 0; })},
        {"section modulus negative", "hk_data.bzi", SteelFileOf(doc, sandbox, [](SteelSection& s) { s.modulus = -1; })},
        {"section inertia 0", "hk_data.bzi", SteelFileOf(doc, sandbox, [](SteelSection& s) { s.inertia = 0; })},
        {"section radius 0", "hk_data.bzi", SteelFileOf(doc, sandbox, [](SteelSection& s) { s.radiusY = 0; })},
        {"web thickness negative", "hk_data.bzi",
         SteelFileOf(doc, sandbox, [](SteelSection& s) { s.webThickness = -9; })},
        // Joint data may be left out (0), but a count or a length given must be one the page takes.
        {"bolts per plate INT_MAX", "hk_data.bzi",
         SteelFileOf(doc, sandbox, [](SteelSection& s) { s.boltsPerPlate = std::numeric_limits<int>::max(); })},
        {"bolts per plate -1", "hk_data.bzi", SteelFileOf(doc, sandbox, [](SteelSection& s) { s.boltsPerPlate = -1; })},
        {"joint plate length 1e9", "hk_data.bzi", SteelFileOf(doc, sandbox, [](SteelSection& s) { s.plateLength = 1e9; })},
        {"bolt size 100", "hk_data.bzi", SteelFileOf(doc, sandbox, [](SteelSection& s) { s.boltSize = 100; })},
    };
    for (const Case& c : cases) {
        sandbox.ClearMessages();
        WriteFileBytes(sandbox.File(c.file), c.bytes);
        BOOL loaded = std::string(c.file) == "lp_data.bzi" ? doc.LoadLinerPlateCatalogue()
                                                           : doc.LoadSteelCatalogue();
        EXPECT_FALSE(loaded) << c.what;
        EXPECT_EQ(sandbox.Messages().size(), 1u) << c.what;
        EXPECT_EQ(g_LinerPlateCount, 2) << c.what;
        EXPECT_EQ(g_LinerPlates[0].modulus, 2.0) << c.what;
        EXPECT_EQ(g_SteelSectionCount, 1) << c.what;
        EXPECT_EQ(g_SteelSections[0].name, CString("H-100")) << c.what;
    }

    // A count of 0 empties the catalogue and leaves the rows alone.
    WriteFileBytes(sandbox.File("lp_data.bzi"), Bytes().Int(0).Data());
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    EXPECT_EQ(g_LinerPlateCount, 0);
    EXPECT_EQ(g_LinerPlates[0].thickness, 2.7);

    // Joint data left out, and values at the bounds of the page, are read.
    WriteFileBytes(sandbox.File("hk_data.bzi"), SteelFileOf(doc, sandbox, [](SteelSection& s) {
                       s.plateWidth = s.plateThickness = s.holeDiameter = s.plateLength = s.boltArea = 0;
                       s.boltsPerPlate = s.boltSize = s.boltLength = 0;
                       s.height = 999;
                       s.area = 0.001;
                   }));
    ASSERT_TRUE(doc.LoadSteelCatalogue());
    EXPECT_EQ(g_SteelSections[0].height, 999.0);
    WriteFileBytes(sandbox.File("lp_data.bzi"), plate(0.1, 9999.999, 0.001, 999999.999, 99.999));
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    EXPECT_EQ(g_LinerPlates[0].area, 9999.999);
}

// The count names every row the file holds, no more and no fewer: a count written short (or 0)
// over more rows, or bytes after the last row, refuse the file as a count beyond its rows does,
// with one message naming it, and the catalogue stays as it was. The largest table a catalogue
// holds is read whole.
TEST(Catalogue, ACountOtherThanTheRowsTheFileHoldsRefusesTheFile)
{
    Sandbox sandbox;
    CatalogueGuard guard;
    CZelkoDoc doc;
    const std::string plateRow = Bytes().Double(2.7).Double(10).Double(20).Double(30).Double(1.5).Data();
    const std::string steelRow = SteelFileOf(doc, sandbox, [](SteelSection&) {}).substr(4);
    ASSERT_EQ(steelRow.size(), (size_t)kSteelFileRecordBytes);
    struct Catalogue {
        const char* file;
        const std::string& row;
        int capacity;
        BOOL (CZelkoDoc::*load)();
        const int& count;
    } const catalogues[] = {
        {"lp_data.bzi", plateRow, kMaxLinerPlates, &CZelkoDoc::LoadLinerPlateCatalogue, g_LinerPlateCount},
        {"hk_data.bzi", steelRow, kMaxSteelSections, &CZelkoDoc::LoadSteelCatalogue, g_SteelSectionCount},
    };
    struct Case {
        const char* what;
        int count;
        int rows;  // a negative number: the table's capacity and this many rows more (-1: capacity)
        std::string after;    // bytes after the rows
        const char* refusal;  // nullptr: read
    } const cases[] = {
        {"count = rows", 7, 7, "", nullptr},
        {"count 0 of no rows", 0, 0, "", nullptr},
        {"the largest count the table holds", -1, -1, "", nullptr},
        {"count = rows - 1", 6, 7, "", "ファイルの形式が正しくありません。"},
        {"count 5 of 7 rows", 5, 7, "", "ファイルの形式が正しくありません。"},
        {"count 3 of 9 rows", 3, 9, "", "ファイルの形式が正しくありません。"},
        {"count 0 of 7 rows", 0, 7, "", "ファイルの形式が正しくありません。"},
        {"count 0 and one byte", 0, 0, "\x01", "ファイルの形式が正しくありません。"},
        {"one trailing byte", 7, 7, std::string(1, '\0'), "ファイルの形式が正しくありません。"},
        {"count = rows + 1", 8, 7, "", "ファイルの終わりを越えて読み込もうとしました。"},
        {"one more than the table holds", -2, -2, "", "ファイルの形式が正しくありません。"},
    };
    for (const Catalogue& k : catalogues) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.file) + ": " + c.what);
            // What the catalogues hold before: two plates and one section, marked.
            g_LinerPlateCount = 2;
            g_LinerPlates[0] = LinerPlate{4.5, 1, 2, 3, 4};
            g_SteelSectionCount = 1;
            g_SteelSections[0] = Section("H-100", 3.0);
            const int count = c.count < 0 ? k.capacity - 1 - c.count : c.count;
            const int rows = c.rows < 0 ? k.capacity - 1 - c.rows : c.rows;
            std::string bytes = Bytes().Int(count).Data();
            for (int i = 0; i < rows; ++i) bytes += k.row;
            bytes += c.after;
            WriteFileBytes(sandbox.File(k.file), bytes);
            sandbox.ClearMessages();
            const BOOL read = (doc.*k.load)();
            if (!c.refusal) {
                EXPECT_TRUE(read);
                EXPECT_EQ(k.count, count);
                EXPECT_TRUE(sandbox.Messages().empty());
                continue;
            }
            EXPECT_FALSE(read);
            EXPECT_EQ(g_LinerPlateCount, 2);
            EXPECT_EQ(g_LinerPlates[0].thickness, 4.5);
            EXPECT_EQ(g_SteelSectionCount, 1);
            EXPECT_EQ(g_SteelSections[0].name, CString("H-100"));
            ASSERT_EQ(sandbox.Messages().size(), 1u);
            EXPECT_EQ(sandbox.Messages()[0], sandbox.File(k.file) + "\n" + c.refusal);
        }
    }
}

TEST(Catalogue, FailedSaveKeepsTheEarlierFile)
{
    Sandbox sandbox;
    CatalogueGuard guard;
    CZelkoDoc doc;
    g_LinerPlateCount = 1;
    g_LinerPlates[0] = LinerPlate{2.7, 1, 2, 3, 4};
    ASSERT_TRUE(doc.SaveLinerPlateCatalogue());
    const std::string earlier = ReadFileBytes(sandbox.File("lp_data.bzi"));
    g_LinerPlateCount = 51;  // a table the file format cannot describe
    EXPECT_FALSE(doc.SaveLinerPlateCatalogue());
    EXPECT_EQ(sandbox.Messages().size(), 1u);
    EXPECT_EQ(ReadFileBytes(sandbox.File("lp_data.bzi")), earlier);
}
