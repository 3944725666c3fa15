// The catalogues of an installed copy: where the user may not write the program's folder, a save
// goes to the user's own data folder and start-up reads it there; the shipped files stay as they
// were. Root passes every permission check, so the runs that must be refused the program's folder
// happen in a child process that becomes "nobody" when the tests run as root.
#include <gtest/gtest.h>

#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "document/ZelkoDoc.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "tests/document/ModelFixture.h"

using model_testing::Bytes;
using model_testing::Sandbox;
using testing_support::EnvironmentOverride;
using testing_support::ProfileSandbox;
using testing_support::OsPath;
using testing_support::ReadFileBytes;
using testing_support::TempFolder;
using testing_support::WriteFileBytes;

namespace {

// Runs `body` in a child process as a user who may not write a folder that only its owner may;
// under root the child becomes "nobody". Gives what body returned (CP932 text).
CString InChildAsAnotherUser(const std::function<std::string()>& body)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        std::string out;
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                out = "could not become nobody";
        }
        if (out.empty()) out = body();
        ssize_t written = write(pipeFds[1], out.data(), out.size());
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 1);
    }
    close(pipeFds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += " [the child failed]";
    return CString(out);
}

// An installed copy: the program's folder holding the shipped catalogues, that only its owner
// may write (mode 0555, and owned by root when the tests run as root), and a data folder of the
// user's ($XDG_DATA_HOME) that the user of the child may write. The profile is named as the
// program's, which names the user's own folder in the data folder.
class InstalledCopy {
public:
    InstalledCopy()
    {
        // The data folder first: a save that goes wrong never reaches the real user's.
        m_dataVariable = std::make_unique<EnvironmentOverride>("XDG_DATA_HOME", Data());
        chmod(OsPath(m_root.Path()).c_str(), 0755);
        AfxCreateFolder(Install());
        AfxCreateFolder(m_root.File("data"));
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            EXPECT_TRUE(nobody && chown(OsPath(m_root.File("data")).c_str(), nobody->pw_uid, nobody->pw_gid) == 0);
        }
        // The shipped catalogues: two liner plates and one steel section.
        AfxSetProgramFolder(Install());
        g_LinerPlateCount = 2;
        g_LinerPlates[0] = LinerPlate{2.7, 10, 20, 30, 1.5};
        g_LinerPlates[1] = LinerPlate{3.2, 11, 21, 31, 1.6};
        g_SteelSectionCount = 1;
        g_SteelSections[0] = Section("H-100", 3.0);
        CZelkoDoc doc;
        EXPECT_TRUE(doc.SaveLinerPlateCatalogue());
        EXPECT_TRUE(doc.SaveSteelCatalogue());
        m_shippedPlates = ReadFileBytes(Install() + "lp_data.bzi");
        m_shippedSteel = ReadFileBytes(Install() + "hk_data.bzi");
        Forget();
        chmod(OsPath(Install()).c_str(), 0555);
    }
    ~InstalledCopy()
    {
        chmod(OsPath(Install()).c_str(), 0755);
        Forget();
    }

    CString Install() const { return m_root.File("install/"); }
    CString Data() const { return m_root.File("data"); }
    CString Own(LPCTSTR name) const { return m_root.File("data/Korvane/Zelkora/") + name; }
    // The shipped files are still as they were installed, and nothing else lies beside them.
    void ExpectShippedUntouched() const
    {
        EXPECT_EQ(m_shippedPlates, ReadFileBytes(Install() + "lp_data.bzi"));
        EXPECT_EQ(m_shippedSteel, ReadFileBytes(Install() + "hk_data.bzi"));
        EXPECT_EQ("hk_data.bzi lp_data.bzi", Listing(Install()));
    }

    static SteelSection Section(const char* name, double seed)
    {
        SteelSection s{};
        s.name = name;
        s.height = 100 + seed;
        s.width = 100;
        s.webThickness = 6;
        s.flangeThickness = 8;
        s.area = 21.59;
        s.modulus = 76.5;
        s.inertia = 378;
        s.radiusX = 4.18;
        s.radiusY = 2.49;
        return s;
    }
    // The catalogues as a new process has them: empty.
    static void Forget()
    {
        g_LinerPlateCount = 0;
        g_SteelSectionCount = 0;
        for (LinerPlate& p : g_LinerPlates) p = LinerPlate{};
        for (SteelSection& s : g_SteelSections) s = SteelSection{};
    }
    // The catalogues in a few words: counts, the last plate's thickness, the last section's name.
    static std::string Summary()
    {
        std::ostringstream out;
        out << g_LinerPlateCount << " plates";
        if (g_LinerPlateCount > 0) out << " to t=" << g_LinerPlates[g_LinerPlateCount - 1].thickness;
        out << ", " << g_SteelSectionCount << " sections";
        if (g_SteelSectionCount > 0) out << " to " << g_SteelSections[g_SteelSectionCount - 1].name.ToUtf8();
        return out.str();
    }
    // The names in a folder, sorted, blank-separated.
    static std::string Listing(const CString& folder)
    {
        std::vector<std::string> names;
        if (DIR* dir = opendir(OsPath(folder).c_str())) {
            while (const dirent* entry = readdir(dir))
                if (entry->d_name[0] != '.') names.push_back(entry->d_name);
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        std::string text;
        for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
        return text;
    }

private:
    TempFolder m_root;
    std::unique_ptr<EnvironmentOverride> m_dataVariable;
    std::string m_shippedPlates, m_shippedSteel;
};

// What a child's loads and saves came to, with the texts of the messages shown meanwhile.
std::string Outcome(const Sandbox& sandbox, const std::string& what)
{
    std::string text = what;
    for (const CString& message : sandbox.Messages()) text += " | " + message.Bytes();
    return text;
}

class CatalogueUserCopy : public ::testing::Test {
protected:
    Sandbox m_sandbox;
    ProfileSandbox m_profile{"Zelkora"};
    InstalledCopy m_copy;
};

TEST_F(CatalogueUserCopy, ARegisteredMemberOfAnInstalledCopyOutlivesARestartAndTheShippedFilesStay)
{
    // 登録 of one more plate and one more section by a user who may not write the program's folder.
    const CString saved = InChildAsAnotherUser([&] {
        CZelkoDoc doc;
        BOOL read = doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue();
        const std::string before = InstalledCopy::Summary();
        g_LinerPlates[g_LinerPlateCount++] = LinerPlate{4.5, 12, 22, 32, 1.7};
        g_SteelSections[g_SteelSectionCount++] = InstalledCopy::Section("H-NEW", 50.0);
        BOOL written = doc.SaveLinerPlateCatalogue() && doc.SaveSteelCatalogue();
        return Outcome(m_sandbox, before + (read ? ", read" : ", not read") + (written ? ", saved" : ", not saved"));
    });
    EXPECT_EQ(CString("2 plates to t=3.2, 1 sections to H-100, read, saved"), saved);
    m_copy.ExpectShippedUntouched();
    EXPECT_EQ("hk_data.bzi lp_data.bzi", InstalledCopy::Listing(m_copy.Data() + "/Korvane/Zelkora"));
    EXPECT_EQ(4u + 3 * 40, ReadFileBytes(m_copy.Own("lp_data.bzi")).size());

    // The next start of the program reads the user's copies.
    const CString restarted = InChildAsAnotherUser([&] {
        CZelkoDoc doc;
        BOOL read = doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue();
        return Outcome(m_sandbox, InstalledCopy::Summary() + (read ? ", read" : ", not read"));
    });
    EXPECT_EQ(CString("3 plates to t=4.5, 2 sections to H-NEW, read"), restarted);

    // Whoever may write the program's folder (its owner) keeps using the shipped files there.
    if (geteuid() == 0) {
        CZelkoDoc doc;
        ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
        EXPECT_EQ("2 plates to t=3.2, 1 sections to H-100", InstalledCopy::Summary());
    }
}

TEST_F(CatalogueUserCopy, AProgramFolderTheUserMayWriteIsUsedAsBeforeAndAUserCopyIsLeftAlone)
{
    // A user copy from an earlier install lies in the data folder; this program folder is writable.
    chmod(OsPath(m_copy.Install()).c_str(), 0755);
    ASSERT_TRUE(AfxCreateFolders(m_copy.Data() + "/Korvane/Zelkora"));
    const std::string userCopy = Bytes().Int(1).Double(9.0).Doubles(1.0, 4).Data();
    WriteFileBytes(m_copy.Own("lp_data.bzi"), userCopy);
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue() && doc.LoadSteelCatalogue());
    EXPECT_EQ("2 plates to t=3.2, 1 sections to H-100", InstalledCopy::Summary());
    g_LinerPlates[g_LinerPlateCount++] = LinerPlate{4.5, 12, 22, 32, 1.7};
    ASSERT_TRUE(doc.SaveLinerPlateCatalogue());
    // Beside the program, in the file's own layout: 3 rows, the last one 4.5 mm.
    const std::string beside = ReadFileBytes(m_copy.Install() + "lp_data.bzi");
    ASSERT_EQ(4u + 3 * 40, beside.size());
    EXPECT_EQ(Bytes().Int(3).Data(), beside.substr(0, 4));
    EXPECT_EQ(Bytes().Double(4.5).Double(12).Data(), beside.substr(4 + 2 * 40, 16));
    EXPECT_EQ(userCopy, ReadFileBytes(m_copy.Own("lp_data.bzi")));
    EXPECT_EQ("lp_data.bzi", InstalledCopy::Listing(m_copy.Data() + "/Korvane/Zelkora"));
    EXPECT_TRUE(m_sandbox.Messages().empty());
}

// A user's copy that cannot be read is named in one message, the shipped catalogue read in its
// place, and the copy left as it was; the next 登録 writes the catalogue the program holds.
TEST_F(CatalogueUserCopy, AUserCopyThatCannotBeReadIsNamedOnceAndTheShippedCatalogueReadInstead)
{
    ASSERT_TRUE(AfxCreateFolders(m_copy.Data() + "/Korvane/Zelkora"));
    const std::string own = m_copy.Own("lp_data.bzi").Bytes();
    const std::string shipped = (m_copy.Install() + "lp_data.bzi").Bytes();
    const std::string fallback = " | " + own + "\nを読み込めません。ﾌﾟﾛｸﾞﾗﾑ付属の部材ﾌｧｲﾙ\n" + shipped + "\nを使います。";
    const std::string plates7 = Bytes().Doubles(1.0, 5 * 7).Data();
    struct Case {
        const char* what;
        std::string bytes;
        mode_t mode;
    } cases[] = {
        {"a count beyond the table", Bytes().Int(51).Doubles(1.0, 5 * 51).Data(), 0644},
        {"cut short", Bytes().Int(3).Doubles(1.0, 7).Data(), 0644},
        {"a plate the page refuses", Bytes().Int(1).Double(2.7).Double(0).Doubles(1.0, 3).Data(), 0644},
        {"not readable by the user", Bytes().Int(1).Double(9.0).Doubles(1.0, 4).Data(), 0000},
        {"a count of 5 over 7 rows", ReadFileBytes(ZELKORA_SOURCE_DIR "/tests/batch/damaged/lp_data-count-5-of-7-rows.bzi"),
         0644},
        {"a count of 0 over 7 rows", Bytes().Int(0).Data() + plates7, 0644},
        {"one byte after the rows", Bytes().Int(7).Data() + plates7 + "\n", 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(m_copy.Own("lp_data.bzi"), c.bytes);
        chmod(OsPath(m_copy.Own("lp_data.bzi")).c_str(), c.mode);
        const CString outcome = InChildAsAnotherUser([&] {
            m_sandbox.ClearMessages();
            CZelkoDoc doc;
            BOOL read = doc.LoadLinerPlateCatalogue();
            return Outcome(m_sandbox, InstalledCopy::Summary() + (read ? ", read" : ", not read"));
        });
        EXPECT_EQ(CString("2 plates to t=3.2, 0 sections, read" + fallback), outcome);
        chmod(OsPath(m_copy.Own("lp_data.bzi")).c_str(), 0644);
        EXPECT_EQ(c.bytes, ReadFileBytes(m_copy.Own("lp_data.bzi")));
    }

    // Started on the damaged copy, 登録 of one more plate writes the shipped two and it. (The
    // folders were made here: under root they are given to the child's user, whose own they are.)
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        for (const CString& path : {m_copy.Data() + "/Korvane", m_copy.Data() + "/Korvane/Zelkora", m_copy.Own("lp_data.bzi")})
            ASSERT_EQ(chown(OsPath(path).c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    const CString registered = InChildAsAnotherUser([&] {
        CZelkoDoc doc;
        BOOL read = doc.LoadLinerPlateCatalogue();
        g_LinerPlates[g_LinerPlateCount++] = LinerPlate{4.5, 12, 22, 32, 1.7};
        return Outcome(m_sandbox, std::string(read ? "read" : "not read") + (doc.SaveLinerPlateCatalogue() ? ", saved" : ", not saved"));
    });
    EXPECT_EQ(CString("read, saved" + fallback), registered);
    const std::string saved = ReadFileBytes(m_copy.Own("lp_data.bzi"));
    ASSERT_EQ(4u + 3 * 40, saved.size());
    EXPECT_EQ(Bytes().Int(3).Data(), saved.substr(0, 4));
    EXPECT_EQ(Bytes().Double(4.5).Data(), saved.substr(4 + 2 * 40, 8));
    m_copy.ExpectShippedUntouched();
}

TEST_F(CatalogueUserCopy, AUserFolderThatCannotBeMadeRefusesTheSaveWithTheReason)
{
    WriteFileBytes(m_copy.Data() + "/Korvane", "a file where the folder belongs");
    const CString outcome = InChildAsAnotherUser([&] {
        CZelkoDoc doc;
        g_LinerPlateCount = 1;
        g_LinerPlates[0] = LinerPlate{4.5, 12, 22, 32, 1.7};
        return Outcome(m_sandbox, doc.SaveLinerPlateCatalogue() ? "saved" : "not saved");
    });
    EXPECT_EQ(CString("not saved | Error No 20\n\nフォルダの作成に失敗しました。\n\n") + m_copy.Data() +
                  "/Korvane/Zelkora/\nパスが正しくありません。",
              outcome);
    m_copy.ExpectShippedUntouched();
}

}  // namespace
