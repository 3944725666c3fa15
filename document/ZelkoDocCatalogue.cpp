// The member catalogues beside the program: a 32-bit count, then fixed-size records, and
// nothing after them. A file is read whole into a scratch table first, so a damaged one leaves
// the catalogue as it was.
// Where the user may not write the program's folder (an installed copy), the user's own copies
// are saved in the user's data folder and read in place of the shipped ones.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "model/CatalogueRanges.h"
#include "model/ProjectModel.h"
#include "model/ReplacingFile.h"
#include "document/ZelkoApp.h"
#include "document/ZelkoDoc.h"
#include "framework/core/Cp932.h"
#include "framework/core/MessageBox.h"
#include "framework/core/Paths.h"
#include "framework/ui/Dialog.h"

const char* const g_LinerPlateCatalogueName = "lp_data.bzi";
const char* const g_SteelCatalogueName = "hk_data.bzi";

namespace {

constexpr int kSteelNameTextBytes = kSteelFileNameBytes - 1;

// A damaged catalogue named with what is wrong with it, unless the caller names it itself.
void ReportFileError(CException* e, bool report)
{
    if (report) AfxMessageBox(e->GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    e->Delete();
}

// Opens a catalogue for reading; FALSE without a message when it does not open (start-up
// reports a missing catalogue itself).
BOOL OpenCatalogue(CFile& file, const CString& path)
{
    return file.Open(path, CFile::modeRead | CFile::typeBinary);
}

// Reads a catalogue through `read` (a path, and whether to report a damaged file): the user's
// own copy when the program's folder is not the user's to write and one was saved, else the
// shipped one beside the program. A user's copy that cannot be read is named in one message, and
// the shipped catalogue read instead, so that the program starts with members; the next save
// replaces the damaged copy.
BOOL ReadCatalogue(LPCTSTR name, const std::function<BOOL(const CString&, bool)>& read)
{
    const CString shipped = AfxGetProgramFolder() + name;
    const CString own = AfxGetUserDataFolder() + name;
    if (own == shipped || !AfxFileExists(own)) return read(shipped, true);
    if (read(own, false)) return TRUE;
    CString text;
    text.Format("%s\nを読み込めません。ﾌﾟﾛｸﾞﾗﾑ付属の部材ﾌｧｲﾙ\n%s\nを使います。", static_cast<LPCTSTR>(own),
                static_cast<LPCTSTR>(shipped));
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return read(shipped, true);
}

// Where a catalogue is saved: beside the program while the user may write there, else in the
// user's own data folder, made when missing; "" after a message when it cannot be made.
CString CatalogueSavePath(LPCTSTR name)
{
    const CString folder = AfxGetUserDataFolder();
    if (folder != AfxGetProgramFolder() && !EnsureFolder(folder)) return CString();
    return folder + name;
}

// A table the file format cannot describe is not written at all.
void CheckCatalogueCount(int count, int capacity)
{
    if (count < 0 || count > capacity)
        AfxThrowArchiveException(CArchiveException::badIndex);
}

int ReadCatalogueCount(CArchive& ar, const CString& path, int capacity)
{
    int count;
    ar >> count;
    if (count < 0 || count > capacity)
        AfxThrowArchiveException(CArchiveException::badSchema, path);
    return count;
}

// The count names every row: a file that holds more after the rows it counts (a count written
// short, bytes appended) is damaged, and reading it short would lose the rest at the next save.
// A count beyond the rows has already ended the read at the end of the file.
void RequireEndAfterRows(CArchive& ar, const CString& path)
{
    char beyond;
    if (ar.Read(&beyond, 1) != 0)
        AfxThrowArchiveException(CArchiveException::badSchema, path);
}

// A catalogue row with a number that is not finite is damaged: no program writes one, and the
// standard-size tests and the calculation would turn it into nonsense or an unchecked cast.
void RequireFinite(std::initializer_list<double> values, const CString& path)
{
    for (double v : values)
        if (!std::isfinite(v))
            AfxThrowArchiveException(CArchiveException::badSchema, path);
}

// A catalogue value the catalogue page refuses is damage as well: the calculation divides by
// the section values, the drawings count with the joint data. A joint value may be 0 (the
// page leaves the joint data of a section optional).
struct CatalogueValue {
    double value;
    const InputField& field;
    bool optional;
};

void RequireAdmitted(std::initializer_list<CatalogueValue> values, const CString& path)
{
    for (const CatalogueValue& v : values) {
        if (v.optional && v.value == 0.0)
            continue;
        if (!(v.value >= v.field.min && v.value <= v.field.max))
            AfxThrowArchiveException(CArchiveException::badSchema, path);
    }
}

// The name as it goes into its 21-byte field: at most 20 bytes, cut before a double-byte
// character that would not fit whole, and always followed by NULs.
void NameToField(const CString& name, char (&field)[kSteelFileNameBytes])
{
    std::memset(field, 0, sizeof field);
    const std::string& bytes = name.Bytes();
    size_t used = 0;
    while (used < bytes.size()) {
        size_t length = cp932::CharLength(bytes.data(), used, bytes.size());
        if (used + length > static_cast<size_t>(kSteelNameTextBytes) || bytes[used] == '\0')
            break;
        used += length;
    }
    std::memcpy(field, bytes.data(), used);
}

// The name up to the first NUL of its field, never beyond its 20 text bytes, and cut to whole
// characters as a project's texts are: a lead byte left alone at its end would take the next
// byte written after the name (a report's cell delimiter) as its own.
CString NameFromField(const char (&field)[kSteelFileNameBytes])
{
    const size_t length = cp932::StoredTextLength(std::string_view(field, kSteelNameTextBytes));
    return CString(field, static_cast<int>(length));
}

}  // namespace

BOOL CZelkoDoc::LoadLinerPlateCatalogue()
{
    return ReadCatalogue(g_LinerPlateCatalogueName,
                         [this](const CString& path, bool report) { return LoadLinerPlateCatalogue(path, report); });
}

BOOL CZelkoDoc::LoadLinerPlateCatalogue(const CString& path, bool reportDamage)
{
    CFile file;
    if (!OpenCatalogue(file, path))
        return FALSE;
    LinerPlate rows[kMaxLinerPlates];
    int count = 0;
    try {
        CArchive ar(&file, CArchive::load);
        count = ReadCatalogueCount(ar, path, kMaxLinerPlates);
        for (int i = 0; i < count; ++i) {
            LinerPlate& p = rows[i];
            ar >> p.thickness >> p.area >> p.modulus >> p.inertia >> p.radius;
            RequireFinite({p.thickness, p.area, p.modulus, p.inertia, p.radius}, path);
            RequireAdmitted({{p.thickness, kPlateThicknessField, false},
                             {p.area, kPlateAreaField, false},
                             {p.modulus, kPlateSectionModulusField, false},
                             {p.inertia, kPlateSecondMomentField, false},
                             {p.radius, kPlateGyrationRadiusField, false}},
                            path);
        }
        RequireEndAfterRows(ar, path);
    } catch (CException* e) {
        ReportFileError(e, reportDamage);
        return FALSE;
    }
    g_LinerPlateCount = count;
    std::copy(rows, rows + count, g_LinerPlates);
    return TRUE;
}

BOOL CZelkoDoc::SaveLinerPlateCatalogue()
{
    const CString path = CatalogueSavePath(g_LinerPlateCatalogueName);
    return !path.IsEmpty() && WriteFileReplacing(path, [](CArchive& ar) {
        CheckCatalogueCount(g_LinerPlateCount, kMaxLinerPlates);
        ar << g_LinerPlateCount;
        for (int i = 0; i < g_LinerPlateCount; ++i) {
            const LinerPlate& p = g_LinerPlates[i];
            ar << p.thickness << p.area << p.modulus << p.inertia << p.radius;
        }
    });
}

BOOL CZelkoDoc::LoadSteelCatalogue()
{
    return ReadCatalogue(g_SteelCatalogueName,
                         [this](const CString& path, bool report) { return LoadSteelCatalogue(path, report); });
}

BOOL CZelkoDoc::LoadSteelCatalogue(const CString& path, bool reportDamage)
{
    CFile file;
    if (!OpenCatalogue(file, path))
        return FALSE;
    auto rows = std::make_unique<SteelSection[]>(kMaxSteelSections);
    int count = 0;
    try {
        CArchive ar(&file, CArchive::load);
        count = ReadCatalogueCount(ar, path, kMaxSteelSections);
        for (int i = 0; i < count; ++i) {
            SteelSection& s = rows[i];
            char name[kSteelFileNameBytes];
            if (ar.Read(name, sizeof name) != sizeof name)
                AfxThrowArchiveException(CArchiveException::endOfFile, path);
            s.name = NameFromField(name);
            ar >> s.height >> s.width >> s.webThickness >> s.flangeThickness >> s.area >> s.modulus >>
                s.inertia >> s.radiusX >> s.radiusY >> s.plateWidth >> s.plateThickness >>
                s.holeDiameter >> s.plateLength >> s.boltsPerPlate >> s.boltArea >> s.boltSize >>
                s.boltLength;
            RequireFinite({s.height, s.width, s.webThickness, s.flangeThickness, s.area, s.modulus, s.inertia,
                           s.radiusX, s.radiusY, s.plateWidth, s.plateThickness, s.holeDiameter, s.plateLength,
                           s.boltArea},
                          path);
            RequireAdmitted({{s.height, kSectionHeightField, false},
                             {s.width, kSectionWidthField, false},
                             {s.webThickness, kWebThicknessField, false},
                             {s.flangeThickness, kFlangeThicknessField, false},
                             {s.area, kSectionAreaField, false},
                             {s.modulus, kSectionModulusField, false},
                             {s.inertia, kSectionSecondMomentField, false},
                             {s.radiusX, kGyrationRadiusXField, false},
                             {s.radiusY, kGyrationRadiusYField, false},
                             {s.plateWidth, kSectionJointPlateWidthField, true},
                             {s.plateThickness, kSectionJointPlateThicknessField, true},
                             {s.holeDiameter, kSectionBoltHoleField, true},
                             {s.plateLength, kSectionJointPlateLengthField, true},
                             {double(s.boltsPerPlate), kSectionBoltsPerPlateField, true},
                             {s.boltArea, kSectionBoltAreaField, true},
                             {double(s.boltSize), kBoltSizeField, true},
                             {double(s.boltLength), kBoltLengthField, true}},
                            path);
        }
        RequireEndAfterRows(ar, path);
    } catch (CException* e) {
        ReportFileError(e, reportDamage);
        return FALSE;
    }
    g_SteelSectionCount = count;
    for (int i = 0; i < count; ++i)
        g_SteelSections[i] = rows[i];
    return TRUE;
}

BOOL CZelkoDoc::SaveSteelCatalogue()
{
    const CString path = CatalogueSavePath(g_SteelCatalogueName);
    return !path.IsEmpty() && WriteFileReplacing(path, [](CArchive& ar) {
        CheckCatalogueCount(g_SteelSectionCount, kMaxSteelSections);
        ar << g_SteelSectionCount;
        for (int i = 0; i < g_SteelSectionCount; ++i) {
            const SteelSection& s = g_SteelSections[i];
            char name[kSteelFileNameBytes];
            NameToField(s.name, name);
            ar.Write(name, sizeof name);
            ar << s.height << s.width << s.webThickness << s.flangeThickness << s.area << s.modulus
               << s.inertia << s.radiusX << s.radiusY << s.plateWidth << s.plateThickness
               << s.holeDiameter << s.plateLength << s.boltsPerPlate << s.boltArea << s.boltSize
               << s.boltLength;
        }
    });
}
