// The program itself, run offscreen: it starts, shows its main window and saves a picture of
// it; without a display it says so and ends instead of waiting.
#include <sys/stat.h>

#include <clocale>
#include <vector>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include "calc/Enums.h"
#include "document/ZelkoDoc.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"
#include "tests/qt/QtFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using ProgramQtTest = QtTest;

QString Program() { return QString::fromStdString((AfxGetProgramFolder() + "Zelkora").ToUtf8()); }

// The program's environment: offscreen, with its profile and its desktop registration in the
// test's folder rather than the user's.
QProcessEnvironment OffscreenEnvironment(const testing_support::TempFolder& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(folder.File("config").ToUtf8()));
    env.insert("XDG_DATA_HOME", QString::fromStdString(folder.File("share").ToUtf8()));
    return env;
}

TEST_F(ProgramQtTest, OffscreenRunGrabsTheMainWindow)
{
    QString png = QString::fromStdString(m_folder.File("main.png").ToUtf8());
    QProcess program;
    program.setProcessEnvironment(OffscreenEnvironment(m_folder));
    program.start(Program(), {"--grab", png});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(0, program.exitCode()) << program.readAllStandardError().toStdString();
    QImage picture(png);
    EXPECT_FALSE(picture.isNull());
    // The frame's 640 × 480 client area, with the menu bar above it.
    EXPECT_EQ(640, picture.width());
    EXPECT_GT(picture.height(), 480);
}

TEST_F(ProgramQtTest, TheProgramOpensAProjectNamedOnItsCommandLineAndRegistersWithTheDesktop)
{
    CString path = m_folder.File("矩形.zkr");
    {
        CZelkoDoc writer;
        writer.OnNewDocument();
        g_ShaftShape = ShaftShape::Rectangular;
        ASSERT_TRUE(writer.OnSaveDocument(path));
    }
    // The user's recent files, the project further down and an entry an older run kept relative:
    // a grab is a scripted run, not a user opening a file, and leaves the list as it was.
    const CString ini = m_folder.File("config/Korvane/Zelkora.ini");
    ASSERT_TRUE(AfxCreateFolders(m_folder.File("config/Korvane")));
    const std::string profile = "[Recent File List]\nFile1=" + m_folder.File("earlier.zkr").ToUtf8() +
                                "\nFile2=" + path.ToUtf8() + "\nFile3=old.zkr\n\n[PrintSetting]\ncoverpage=0\n";
    testing_support::WriteFileBytes(ini, profile);
    QString png = QString::fromStdString(m_folder.File("project.png").ToUtf8());
    QProcess program;
    program.setProcessEnvironment(OffscreenEnvironment(m_folder));
    program.start(Program(), {QString::fromStdString(path.ToUtf8()), "--grab", png});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(0, program.exitCode()) << program.readAllStandardError().toStdString();
    EXPECT_FALSE(QImage(png).isNull());
    EXPECT_EQ(profile, testing_support::ReadFileBytes(ini));

    QFile entry(QString::fromStdString(m_folder.File("share/applications/zelkora.desktop").ToUtf8()));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(entry.readAll());
    // The program as it stands, without quotes; a build folder whose path would need them is
    // named through the link the program keeps in the data folder.
    const QString link = QString::fromStdString(m_folder.File("share/zelkora/Zelkora").ToUtf8());
    EXPECT_TRUE(text.contains("\nExec=" + Program() + " %f\n") ||
                (QFile::symLinkTarget(link) == Program() && text.contains("\nExec=" + link + " %f\n")))
        << text.toStdString();
    // The registration's files; a second start finds them in place and writes none of them.
    std::vector<ino_t> files;
    for (const char* name : {"share/applications/zelkora.desktop", "share/mime/packages/zelkora.xml",
                             "share/icons/hicolor/32x32/apps/zelkora.png"}) {
        struct stat info {};
        ASSERT_EQ(0, stat(m_folder.File(name).ToUtf8().c_str(), &info)) << name;
        files.push_back(info.st_ino);
    }
    program.start(Program(), {"--grab", png});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(0, program.exitCode());
    size_t i = 0;
    for (const char* name : {"share/applications/zelkora.desktop", "share/mime/packages/zelkora.xml",
                             "share/icons/hicolor/32x32/apps/zelkora.png"}) {
        struct stat info {};
        ASSERT_EQ(0, stat(m_folder.File(name).ToUtf8().c_str(), &info)) << name;
        EXPECT_EQ(files[i++], info.st_ino) << name;
    }
    EXPECT_EQ(profile, testing_support::ReadFileBytes(ini));
}

TEST_F(ProgramQtTest, GrabTakesItsPicturePathFromTheCurrentFolderNotFromTheProjects)
{
    // The program runs in w/ and opens ../files/oval_beams.zkr, which moves its current folder
    // to the project's: a picture path given on the command line still names a place from w/.
    const CString work = m_folder.File("w"), files = m_folder.File("files");
    ASSERT_TRUE(AfxCreateFolders(work + "/grab"));
    ASSERT_TRUE(AfxCreateFolder(files));
    ASSERT_TRUE(AfxCopyFile(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/oval_beams.zkr", files + "/oval_beams.zkr", FALSE));
    const struct {
        CString argument;  // as typed
        CString written;   // where the picture must be
    } cases[] = {
        {"rel.png", work + "/rel.png"},
        {"grab/x.png", work + "/grab/x.png"},
        {"./grab/../dot.png", work + "/dot.png"},
        {"../up.png", m_folder.File("up.png")},
        {m_folder.File("files/abs.png"), files + "/abs.png"},
    };
    for (const auto& [argument, written] : cases) {
        SCOPED_TRACE(argument.ToUtf8());
        QProcess program;
        program.setProcessEnvironment(OffscreenEnvironment(m_folder));
        program.setWorkingDirectory(QString::fromStdString(work.ToUtf8()));
        program.start(Program(), {"../files/oval_beams.zkr", "--grab", QString::fromStdString(argument.ToUtf8())});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(0, program.exitCode()) << program.readAllStandardError().toStdString();
        EXPECT_FALSE(QImage(QString::fromStdString(written.ToUtf8())).isNull());
    }
    // Nothing went to the project's folder but the absolute case's picture.
    EXPECT_FALSE(AfxFileExists(files + "/rel.png"));
    EXPECT_FALSE(AfxFileExists(files + "/grab/x.png"));
    EXPECT_FALSE(AfxFileExists(files + "/dot.png"));
}

TEST_F(ProgramQtTest, GrabWaitsForNobodyAndEndsWithAnErrorOnARefusedProject)
{
    // A damaged project the reader refuses and a file of one byte: the refusal goes to standard
    // error instead of a box that would wait for a click, and the program ends at once.
    const CString damaged = m_folder.File("damaged.zkr");
    ASSERT_TRUE(AfxCopyFile(ZELKORA_SOURCE_DIR "/fuzz/corpus/project/project-corner-hole-counts-int-min.zkr", damaged, FALSE));
    const CString oneByte = m_folder.File("one-byte.zkr");
    testing_support::WriteFileBytes(oneByte, "\x01");
    const struct {
        CString project;
        const char* refusal;
    } cases[] = {{damaged, u8"ファイルの形式が正しくありません。"}, {oneByte, u8"ファイルの終わりを越えて読み込もうとしました。"}};
    for (const auto& [project, refusal] : cases) {
        SCOPED_TRACE(project.ToUtf8());
        const QString png = QString::fromStdString(m_folder.File("refused.png").ToUtf8());
        QFile::remove(png);
        QProcess program;
        program.setProcessEnvironment(OffscreenEnvironment(m_folder));
        program.start(Program(), {QString::fromStdString(project.ToUtf8()), "--grab", png});
        ASSERT_TRUE(program.waitForFinished(20000)) << "still waiting after 20 s";
        EXPECT_EQ(QProcess::NormalExit, program.exitStatus());
        EXPECT_NE(0, program.exitCode());
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(errors.contains(QString::fromUtf8(refusal))) << errors.toStdString();
        // The window the project was to open in, as a new project's.
        EXPECT_FALSE(QImage(png).isNull());
    }
}

TEST_F(ProgramQtTest, GrabSaysOnStandardErrorWhereStoredResultsAreSetAside)
{
    // Judged once the catalogues are loaded at start: a project whose stored results no longer
    // hold, or hold a number that is not finite (set aside as it is read), says so, a sound one
    // says nothing; either opens.
    const struct {
        const char* project;
        bool setAside;
    } cases[] = {
        {ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-thin-rings-stale-results.zkr", true},
        {ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-stored-result-nan.zkr", true},
        {ZELKORA_SOURCE_DIR "/tests/batch/fixtures/rectangular_rings.zkr", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        const QString png = QString::fromStdString(m_folder.File("judged.png").ToUtf8());
        QProcess program;
        program.setProcessEnvironment(OffscreenEnvironment(m_folder));
        program.start(Program(), {QString::fromUtf8(c.project), "--grab", png});
        ASSERT_TRUE(program.waitForFinished(30000));
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(0, program.exitCode()) << errors.toStdString();
        EXPECT_EQ(errors.contains(QString::fromUtf8(u8"保存されている［土圧強度］以降の計算結果は")), c.setAside)
            << errors.toStdString();
        EXPECT_EQ(errors.contains(QString::fromUtf8(u8"計算結果")), c.setAside) << errors.toStdString();
    }
}

TEST_F(ProgramQtTest, WithoutADisplayTheProgramSaysSoAndEnds)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
    program.setProcessEnvironment(env);
    program.start(Program(), {});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(1, program.exitCode());
    EXPECT_TRUE(program.readAllStandardError().contains("no display"));
}

TEST_F(ProgramQtTest, NumbersKeepTheirDecimalPointWhateverTheUserLocale)
{
    // The test program starts with a user locale of its own (see its main); the backend must
    // leave the numbers of files and texts in the C form.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    CString text;
    text.Format("%.2f", 1.5);
    EXPECT_EQ(text, "1.50");
    EXPECT_EQ(std::atof("2.25"), 2.25);
}

}  // namespace
