// The viewer's command line, in the forms the program's launcher and a user give it.
#include <gtest/gtest.h>

#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/ViewerCommandLine.h"

TEST(ViewerCommandLine, Forms)
{
    const struct {
        QStringList args;
        const char* report;
        const char* ini;
        const char* pdf;
        int page;
    } cases[] = {
        {{"qorin", "/tmp/VXR1/ZELKOSI.OUT"}, "/tmp/VXR1/ZELKOSI.OUT", "", "", 1},
        // The launcher's settings form, its quotes taken off by the process start or not.
        {{"qorin", "/ini/tmp/VXR1/qorin.ini", "/tmp/VXR1/R.OUT"}, "/tmp/VXR1/R.OUT", "/tmp/VXR1/qorin.ini", "", 1},
        {{"qorin", "/ini\"/tmp/a b/qorin.ini\"", "\"/tmp/a b/R.OUT\""}, "/tmp/a b/R.OUT", "/tmp/a b/qorin.ini", "", 1},
        {{"qorin", "--pdf", "out.pdf", "--page", "3", "R.OUT"}, "R.OUT", "", "out.pdf", 3},
        {{"qorin", "R.OUT", "--ini", "s.ini"}, "R.OUT", "s.ini", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        ViewerCommandLine line;
        ASSERT_TRUE(line.Parse(c.args)) << line.error.toStdString();
        EXPECT_EQ(line.report, QString(c.report));
        EXPECT_EQ(line.ini, QString(c.ini));
        EXPECT_EQ(line.pdf, QString(c.pdf));
        EXPECT_EQ(line.page, c.page);
    }
    const QStringList refused[] = {
        {"qorin"},                              // no report
        {"qorin", "a.OUT", "b.OUT"},            // two reports
        {"qorin", "--frobnicate", "a.OUT"},     // an option it does not know
        {"qorin", "--page", "0", "a.OUT"},      // no such page
        {"qorin", "a.OUT", "--pdf"},            // an option without its file
    };
    for (const QStringList& args : refused) {
        ViewerCommandLine line;
        EXPECT_FALSE(line.Parse(args)) << args.join(' ').toStdString();
        EXPECT_FALSE(line.error.isEmpty());
    }
}
