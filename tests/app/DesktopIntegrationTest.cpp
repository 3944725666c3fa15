// The program registered with the desktop under a temporary XDG data folder: the files and
// their content, the databases refreshed for what changed, a second start writing nothing,
// and program paths that need quoting in the desktop entry.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/DesktopIntegration.h"
#include "app/DesktopTools.h"
#include "framework/core/Paths.h"
#include "tests/support/TestSupport.h"

namespace {

class DesktopIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"XDG_DATA_HOME", "PATH", "HOME"}) {
            const char* value = std::getenv(name);
            m_saved.push_back(value ? value : "");
        }
        AfxPathToOs(m_data.Path(), m_dataOs);
        m_dataOs.pop_back();  // without the trailing "/"
        setenv("XDG_DATA_HOME", m_dataOs.c_str(), 1);
        AfxPathToOs(m_tools.Path(), m_toolsOs);
        // The databases' tools record their calls in calls.txt.
        for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
            std::string script = "#!/bin/sh\necho \"" + std::string(tool) + " $1\" >> '" + m_toolsOs + "calls.txt'\n";
            testing_support::WriteFileBytes(m_tools.File(tool), script);
            chmod((m_toolsOs + tool).c_str(), 0755);
        }
        setenv("PATH", m_toolsOs.c_str(), 1);
    }
    void TearDown() override
    {
        setenv("XDG_DATA_HOME", m_saved[0].c_str(), 1);
        setenv("PATH", m_saved[1].c_str(), 1);
        setenv("HOME", m_saved[2].c_str(), 1);
    }
    std::string Read(const std::string& relative) { return testing_support::ReadFileBytes(m_data.File(relative.c_str())); }
    std::string Calls() { return testing_support::ReadFileBytes(m_tools.File("calls.txt")); }

    testing_support::TempFolder m_data, m_tools;
    std::string m_dataOs, m_toolsOs;
    std::vector<std::string> m_saved;
};

const char kProgram[] = "/opt/zelkora/bin/Zelkora";
const std::string kIcon = "\x89PNG icon";

TEST_F(DesktopIntegrationTest, TheFirstStartWritesEntryTypesAndIconAndASecondWritesNothing)
{
    std::vector<std::string> written = RegisterWithDesktop(kProgram, kIcon);
    EXPECT_EQ((std::vector<std::string>{"applications/zelkora.desktop", "mime/packages/zelkora.xml",
                                        "icons/hicolor/32x32/apps/zelkora.png"}),
              written);

    std::string entry = Read("applications/zelkora.desktop");
    EXPECT_EQ(0u, entry.find("[Desktop Entry]\nType=Application\n"));
    EXPECT_NE(std::string::npos, entry.find("\nName=Zelkora\n"));
    EXPECT_NE(std::string::npos, entry.find("\nExec=/opt/zelkora/bin/Zelkora %f\n"));
    EXPECT_NE(std::string::npos, entry.find("\nIcon=zelkora\n"));
    EXPECT_NE(std::string::npos, entry.find("\nMimeType=application/x-zelkora-si;application/x-zelkora-conventional;\n"));

    std::string types = Read("mime/packages/zelkora.xml");
    size_t si = types.find("<mime-type type=\"application/x-zelkora-si\">");
    size_t conventional = types.find("<mime-type type=\"application/x-zelkora-conventional\">");
    ASSERT_NE(std::string::npos, si);
    ASSERT_NE(std::string::npos, conventional);
    EXPECT_NE(std::string::npos, types.find("<glob pattern=\"*.zkr\"/>", si));
    EXPECT_LT(types.find("<glob pattern=\"*.zkr\"/>", si), conventional);
    EXPECT_NE(std::string::npos, types.find("<glob pattern=\"*.zkq\"/>", conventional));
    EXPECT_NE(std::string::npos, types.find("<icon name=\"zelkora\"/>"));
    EXPECT_EQ(kIcon, Read("icons/hicolor/32x32/apps/zelkora.png"));

    EXPECT_EQ("update-desktop-database " + m_dataOs + "/applications\nupdate-mime-database " + m_dataOs + "/mime\n",
              Calls());

    // A second start finds everything in place: nothing written, nothing refreshed.
    EXPECT_TRUE(RegisterWithDesktop(kProgram, kIcon).empty());
    std::string calls = Calls();
    EXPECT_EQ(2, std::count(calls.begin(), calls.end(), '\n'));

    // A program that moved rewrites its entry alone.
    EXPECT_EQ(std::vector<std::string>{"applications/zelkora.desktop"}, RegisterWithDesktop("/usr/bin/Zelkora", kIcon));
    EXPECT_NE(std::string::npos, Read("applications/zelkora.desktop").find("\nExec=/usr/bin/Zelkora %f\n"));

    // An entry an older version wrote, with the path quoted, is brought up to date.
    std::string old = Read("applications/zelkora.desktop");
    old.replace(old.find("Exec=/usr/bin/Zelkora"), 21, "Exec=\"/usr/bin/Zelkora\"");
    testing_support::WriteFileBytes(m_data.File("applications/zelkora.desktop"), old);
    EXPECT_EQ(std::vector<std::string>{"applications/zelkora.desktop"}, RegisterWithDesktop("/usr/bin/Zelkora", kIcon));
    EXPECT_NE(std::string::npos, Read("applications/zelkora.desktop").find("\nExec=/usr/bin/Zelkora %f\n"));
}

TEST_F(DesktopIntegrationTest, ProgramPathsAreQuotedOnlyWhereTheyMustBe)
{
    struct Case {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/opt/zelkora/bin/Zelkora", "/opt/zelkora/bin/Zelkora"},
        {"/opt/立坑設計/Zelkora", "/opt/立坑設計/Zelkora"},
        {"/opt/a=b,c+d@e/Zelkora", "/opt/a=b,c+d@e/Zelkora"},
        {"/opt/100%/Zelkora", "/opt/100%%/Zelkora"},
        {"/opt/my programs/Zelkora", "\"/opt/my programs/Zelkora\""},
        {"/opt/$HOME/Zelkora", "\"/opt/\\\\$HOME/Zelkora\""},
        {"/opt/a\"b/Zelkora", "\"/opt/a\\\\\"b/Zelkora\""},
        {"/opt/a\\b/Zelkora", "\"/opt/a\\\\\\\\b/Zelkora\""},
        {"/opt/`x`/Zelkora", "\"/opt/\\\\`x\\\\`/Zelkora\""},
        {"/opt/100% sure/Zelkora", "\"/opt/100%% sure/Zelkora\""},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(c.exec), DesktopExecArgument(c.path)) << c.path;
    // Each of the other reserved characters alone asks for the quotes.
    for (char c : std::string("'<>~|&;*?#()")) {
        const std::string path = std::string("/opt/a") + c + "b/Zelkora";
        EXPECT_EQ("\"" + path + "\"", DesktopExecArgument(path)) << path;
    }
    // A path a desktop entry cannot hold registers nothing.
    EXPECT_TRUE(DesktopIntegrationFiles("/opt/a\nb/Zelkora", kIcon).empty());
    EXPECT_TRUE(DesktopIntegrationFiles("Zelkora", kIcon).empty());
}

// A program whose path would be quoted is named in Exec by a link under the data folder (the
// generic xdg-open cannot start a quoted path); the link follows the program and goes once
// the program's path is plain. A data folder that itself needs quoting gets the quoted path.
TEST_F(DesktopIntegrationTest, AProgramPathThatNeedsQuotesIsNamedThroughALink)
{
    const std::string spaced = "/opt/my programs/Zelkora";
    const std::string link = m_dataOs + "/zelkora/Zelkora";
    auto target = [&]() {
        char buffer[4096];
        ssize_t n = readlink(link.c_str(), buffer, sizeof buffer);
        return n < 0 ? std::string() : std::string(buffer, (size_t)n);
    };
    std::vector<std::string> written = RegisterWithDesktop(spaced, kIcon);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ("zelkora/Zelkora", written[0]);
    EXPECT_EQ(spaced, target());
    EXPECT_NE(std::string::npos, Read("applications/zelkora.desktop").find("\nExec=" + link + " %f\n"));
    EXPECT_TRUE(RegisterWithDesktop(spaced, kIcon).empty());

    // Moved to another such folder: the link alone changes.
    EXPECT_EQ(std::vector<std::string>{"zelkora/Zelkora"}, RegisterWithDesktop("/opt/other (2)/Zelkora", kIcon));
    EXPECT_EQ("/opt/other (2)/Zelkora", target());

    // Moved to a plain path: named as it stands, the link taken away.
    EXPECT_EQ(std::vector<std::string>{"applications/zelkora.desktop"}, RegisterWithDesktop(kProgram, kIcon));
    EXPECT_EQ("", target());
    EXPECT_NE(std::string::npos, Read("applications/zelkora.desktop").find("\nExec=/opt/zelkora/bin/Zelkora %f\n"));

    // A data folder with a blank in it cannot give a plain link: the path is quoted.
    const std::string spacedData = m_dataOs + "/data home";
    setenv("XDG_DATA_HOME", spacedData.c_str(), 1);
    RegisterWithDesktop(spaced, kIcon);
    EXPECT_NE(std::string::npos, Read("data home/applications/zelkora.desktop").find("\nExec=\"/opt/my programs/Zelkora\" %f\n"));
    struct stat st;
    EXPECT_NE(0, lstat((spacedData + "/zelkora/Zelkora").c_str(), &st));
}

TEST_F(DesktopIntegrationTest, AFolderThatCannotBeWrittenCostsOnlyTheRegistration)
{
    testing_support::WriteFileBytes(m_data.File("applications"), "a file where the folder belongs");
    std::vector<std::string> written = RegisterWithDesktop(kProgram, kIcon);
    EXPECT_EQ((std::vector<std::string>{"mime/packages/zelkora.xml", "icons/hicolor/32x32/apps/zelkora.png"}), written);
    EXPECT_EQ("update-mime-database " + m_dataOs + "/mime\n", Calls());
}

TEST_F(DesktopIntegrationTest, TheDataFolderFollowsXdgDataHomeElseHome)
{
    setenv("XDG_DATA_HOME", "/somewhere/share/", 1);
    EXPECT_EQ("/somewhere/share", XdgDataHome());
    setenv("XDG_DATA_HOME", "relative/share", 1);
    setenv("HOME", "/home/someone", 1);  // set here: the machine's own may be anything
    EXPECT_EQ("/home/someone/.local/share", XdgDataHome());
    setenv("HOME", "relative", 1);  // no absolute folder anywhere: no data folder
    EXPECT_EQ("", XdgDataHome());
}

}  // namespace
