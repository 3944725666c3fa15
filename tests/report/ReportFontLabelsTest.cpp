// The vertical-beam figure's labels measured in the fonts the viewer sets a figure's texts in,
// not by the canvas's own estimate: each text is as wide as the viewer makes it (its cells at
// half its height) and covers what its glyphs in IPAMincho or IPAGothic cover when stretched to
// that width. A width estimate of the canvas that strays from what is printed shows here even
// where the canvas and the model check agree.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cstdlib>

#include "model/ProjectModel.h"
#include "report/ReportFigures.h"
#include "tests/report/FigureLabelCheck.h"
#include "tests/report/RecordingDrawing.h"
#include "tests/report/VerticalBeamSteps.h"
#include "viewer/TextCells.h"

namespace {

// The pixel size the glyphs are measured at, as the viewer shapes them, scaled to each text.
constexpr double kReferenceSize = 100;

class ReportFontLabels : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { g_ProjectModel = ProjectModel(); }
    void TearDown() override { g_ProjectModel = ProjectModel(); }
};

// What a text covers as the viewer sets it in font: its glyphs' ink, stretched along the
// baseline to the text's cells at half its height each.
figure_check::TextMeasure ViewerMeasure(const QFont& font)
{
    return [font](const std::string& text, double height) {
        const QString s = QString::fromStdString(CString(text.c_str()).ToUtf8());
        const QFontMetricsF metrics(font);
        const double natural = metrics.horizontalAdvance(s);
        const double advance = CTextCells::Of(s) * height / 2;
        const double along = natural > 0 ? advance / natural : 0, across = height / kReferenceSize;
        const QRectF ink = metrics.tightBoundingRect(s);
        return figure_check::TextExtent{ink.left() * along, ink.right() * along, ink.bottom() * across,
                                        -ink.top() * across};
    };
}

}  // namespace

TEST_P(ReportFontLabels, VerticalBeamLabelsStandClearOverTheGridOfSteps)
{
    QFont font(QString::fromLatin1(GetParam()));
    font.setPixelSize(static_cast<int>(kReferenceSize));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    // Measured in a stand-in font, the check would prove nothing of the viewer's.
    ASSERT_EQ(QString::fromLatin1(GetParam()), QFontInfo(font).family());
    const figure_check::TextMeasure measure = ViewerMeasure(font);
    ForEachBeamStep([&](const std::string& what) {
        RecordingScope rec;
        DrawVerticalBeamFigure("/tmp/", "a.dxf", 0);
        const auto faults = figure_check::LabelConflicts(rec.Take(), measure);
        EXPECT_TRUE(faults.empty()) << what << ": " << faults.size() << " faults, first: " << faults.front();
    });
}

INSTANTIATE_TEST_SUITE_P(ViewerFaces, ReportFontLabels, testing::Values("IPAMincho", "IPAGothic"));

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
