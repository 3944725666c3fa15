// The program itself, run offscreen: it starts, shows its main window and saves a picture of
// it; without a display it says so and ends instead of waiting.
#include <clocale>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include "framework/core/Paths.h"
#include "tests/qt/QtFixture.h"

namespace {

using ProgramQtTest = QtTest;

QString Program() { return QString::fromStdString((AfxGetProgramFolder() + "Zelkora").ToUtf8()); }

TEST_F(ProgramQtTest, OffscreenRunGrabsTheMainWindow)
{
    QString png = QString::fromStdString(m_folder.File("main.png").ToUtf8());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(Program(), {"--grab", png});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(0, program.exitCode()) << program.readAllStandardError().toStdString();
    QImage picture(png);
    EXPECT_FALSE(picture.isNull());
    // The frame's 640 × 480 client area, with the menu bar above it.
    EXPECT_EQ(640, picture.width());
    EXPECT_GT(picture.height(), 480);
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
