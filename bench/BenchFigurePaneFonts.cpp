// bench_figure_pane_fonts: the figure pane painted as the screen paints it, through the Qt
// backend with real fonts (IPAMincho and IPAGothic, QT_QPA_PLATFORM=offscreen), in a real window
// resized to each pane in turn: what a user waits for while dragging the window's edge. Every
// paint timed is the first at its size after a resize (the window changes size between any two
// paints), in the painting thread's CPU time, so that a loaded machine does not count against it.
//
// Shafts: those the figure sweep draws (the handed short-sections project, the batch's sample
// projects, every shaft of the label grid), the handed side-view projects found in a folder
// (default the batch tests' damaged projects: project-*side*, project-rect-rings-longside-50.zkr,
// project-ring-pitch-1.68e-5.zkq), and shafts drawn at random (RandomShaft). Panes: those the
// sweep names, from the first window's 476 x 415 to a maximised 1920 x 1061 window's, and those of
// common screens' windows up to 1920 x 1160.
//
// Each pane of each shaft is painted `repeats` times; its median is its time. Printed: the
// slowest panes, how many take over 10 ms, and BENCH lines for the slowest pane and the median
// pane (goal 10 ms: a repaint within a frame). With --cases every pane's median, one line each,
// to compare two builds case by case; with --record FILE every drawing call of every pane as
// measured with the same fonts, one line each, so that two builds can be shown to draw the same.
#include <time.h>

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/ZelkoDoc.h"
#include "figures/ScaleFigurePane.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/DC.h"
#include "framework/ui/Wnd.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/PaneSweep.h"
#include "tests/figures/RandomShaft.h"
#include "tests/figures/RecordingDC.h"

using namespace figure_testing;

namespace {

const char kUsage[] =
    "usage: bench_figure_pane_fonts [--repeats N] [--random N] [--handed FOLDER] [--grid-parts P] [--cases]\n"
    "                               [--record FILE] [--seed S] [--project FILE]... [--pane WxH]...\n"
    "Paints the figure pane with real fonts (Qt offscreen) in a window resized to each pane, every\n"
    "paint the first at its size; N repeats per pane (default 5), N random shafts (default 300),\n"
    "the handed side-view projects of FOLDER, every P-th shaft of the label grid (default 1, 0:\n"
    "none). --cases prints every pane's median; --record writes every drawing call of every pane to\n"
    "FILE (one paint each, not timed), to compare what two builds draw. Random shafts from seed S\n"
    "(default 1); --project: the projects named instead of the sweep's and the handed ones; --pane:\n"
    "the panes named (width x height) instead of the sweep's and the common screens' (to profile one).\n";

const double kGoalMs = 10;

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The program's figure pane, its paint timed: from the paint context's making to its end.
class CTimedFigurePane : public CWnd {
public:
    double LastPaintMs() const { return m_lastMs; }
    int Paints() const { return m_paints; }
    CSize LastPaintSize() const { return m_lastSize; }

protected:
    void OnPaint()
    {
        const double start = ThreadCpuMs();
        {
            CPaintDC dc(this);
            CRect client;
            GetClientRect(&client);
            DrawScaleFigurePane(&dc, client);
            m_lastSize = client.Size();
        }
        m_lastMs = ThreadCpuMs() - start;
        ++m_paints;
    }
    DECLARE_MESSAGE_MAP()

private:
    double m_lastMs = 0;
    int m_paints = 0;
    CSize m_lastSize;
};

BEGIN_MESSAGE_MAP(CTimedFigurePane, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

struct PaneTime {
    std::string what;
    double medianMs = 0;
};

// The handed projects of folder the bench paints, those that are there.
std::vector<std::string> HandedProjects(const std::string& folder)
{
    std::vector<std::string> found;
    for (const char* name :
         {"project-oval-beams-per-side-1.zkr", "project-oval-long-side-80.zkr", "project-rect-beams-per-side-3.zkq",
          "project-rect-beams-per-side-6.zkq", "project-rect-rings-longside-50.zkr",
          "project-rev1-special-rect-nan-side.zkr", "project-side-figure-plate-above-the-shaft-top.zkq",
          "project-side-figure-thickness-beside-another-band.zkr", "project-side-view-inputs-only-top-1m.zkr",
          "project-side-view-short-sections.zkr", "project-ring-pitch-1.68e-5.zkq"}) {
        const std::string path = folder + "/" + name;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            std::fclose(f);
            found.push_back(path);
        }
    }
    return found;
}

// Every drawing call of the pane, one line each, with everything that shows of it.
void Record(FILE* out, const std::string& what, const CRect& pane)
{
    CRecordingDC dc;
    if (!dc.Create()) {
        std::fprintf(out, "%s: no memory context\n", what.c_str());
        return;
    }
    DrawScaleFigurePane(&dc, pane);
    std::fprintf(out, "%s\n", what.c_str());
    for (const RecordedDrawCall& c : dc.Drawing()) {
        std::fprintf(out, "  op %d rect %d %d %d %d clip %d %d %d %d pen %d %d %06x brush %u %06x %d", (int)c.op,
                     c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, c.clip.left, c.clip.top, c.clip.right,
                     c.clip.bottom, c.pen.style, c.pen.width, (unsigned)c.pen.color, c.brush.style,
                     (unsigned)c.brush.color, c.brush.hatch);
        for (const CPoint& p : c.points) std::fprintf(out, " (%d,%d)", p.x, p.y);
        if (c.op == AfxDrawCall::Text)
            std::fprintf(out, " font %ld %ld %ld %d align %u flags %u colours %06x %06x %d text \"%s\"", (long)c.font.lfHeight,
                         (long)c.font.lfEscapement, (long)c.font.lfWeight, (int)c.font.lfItalic, c.textAlign, c.flags,
                         (unsigned)c.textColor, (unsigned)c.bkColor, c.bkMode, c.text.ToUtf8().c_str());
        std::fputc('\n', out);
    }
}

// A whole number of at least least, or -1.
int Count(const char* text, int least)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && v >= least && v <= 1000000 ? (int)v : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    int repeats = 5, random = 300, gridParts = 1, seed = 1;
    std::vector<std::string> only;
    std::vector<CRect> namedPanes;
    bool cases = false;
    const char* record = nullptr;
    std::string handed = ZELKORA_SOURCE_DIR "/tests/batch/damaged";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cases") == 0) {
            cases = true;
            continue;
        }
        if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc) {
            record = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--project") == 0 && i + 1 < argc) {
            only.push_back(argv[++i]);
            continue;
        }
        if (std::strcmp(argv[i], "--pane") == 0 && i + 1 < argc) {
            int w = 0, h = 0;
            char rest = 0;
            if (std::sscanf(argv[++i], "%dx%d%c", &w, &h, &rest) != 2 || w < 1 || h < 1 || w > 10000 || h > 10000) {
                std::fputs(kUsage, stderr);
                return 2;
            }
            namedPanes.push_back(CRect(0, 0, w, h));
            continue;
        }
        if (std::strcmp(argv[i], "--handed") == 0 && i + 1 < argc) {
            handed = argv[++i];
            continue;
        }
        int* value = std::strcmp(argv[i], "--repeats") == 0      ? &repeats
                     : std::strcmp(argv[i], "--random") == 0     ? &random
                     : std::strcmp(argv[i], "--grid-parts") == 0 ? &gridParts
                     : std::strcmp(argv[i], "--seed") == 0       ? &seed
                                                                 : nullptr;
        if (!value || i + 1 >= argc || (*value = Count(argv[i + 1], value == &repeats ? 1 : 0)) < 0) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        ++i;
    }
    // A handed project may be refused or warned of: the box takes its default answer.
    AfxQtInitialize(argc, argv).SetUnattended(TRUE);
    ResetModel();
    std::vector<CRect> panes = namedPanes;
    if (panes.empty()) {
        for (const CRect& p : NamedPanes())
            if (std::find(panes.begin(), panes.end(), p) == panes.end()) panes.push_back(p);
        for (const auto& [w, h] : {std::pair{1024, 600}, {1280, 720}, {1366, 768}, {1280, 1024}, {1920, 1160}})
            panes.push_back(PaneOfWindow(w, h));
    }
    CTimedFigurePane window;
    if (!window.CreateEx(0, "ZkFigurePane", "figure", WS_POPUP | WS_VISIBLE, 0, 0, panes[0].Width(),
                         panes[0].Height(), nullptr, nullptr)) {
        std::fprintf(stderr, "bench_figure_pane_fonts: no window (QT_QPA_PLATFORM=offscreen without a display)\n");
        return 1;
    }
    QWidget* widget = AfxQtWidget(&window);
    // The process's first paint loads what every later one finds ready (the fonts, their glyphs,
    // the painter's buffers): 15-25 ms here whatever the shaft, which the program pays once when
    // its window first shows, and a resize of the running program never sees. It is painted
    // here, untimed.
    QCoreApplication::processEvents();
    if (window.Paints() == 0) widget->repaint();
    FILE* recording = record ? std::fopen(record, "w") : nullptr;
    if (record && !recording) {
        std::fprintf(stderr, "bench_figure_pane_fonts: cannot write %s\n", record);
        return 1;
    }
    std::vector<PaneTime> times;
    bool missed = false;
    // Every pane of the shaft set now, each repeat over all panes, so that the window changes size
    // before every paint.
    auto paint = [&](const std::string& shaft) {
        std::vector<std::vector<double>> ms(panes.size());
        for (int r = 0; r < repeats; ++r)
            for (size_t p = 0; p < panes.size(); ++p) {
                // A pane of the size the window has (the first, or the only one named) is reached
                // through a size a unit wider, so that its paint too is the first after a resize.
                CRect client;
                window.GetClientRect(&client);
                if (client.Size() == panes[p].Size()) {
                    window.MoveWindow(0, 0, panes[p].Width() + 1, panes[p].Height(), TRUE);
                    QCoreApplication::processEvents();
                }
                const int before = window.Paints();
                window.MoveWindow(0, 0, panes[p].Width(), panes[p].Height(), TRUE);
                // The resize and the paint it asks for, as the event loop delivers them.
                QCoreApplication::processEvents();
                if (window.Paints() == before) widget->repaint();
                if (window.Paints() == before || window.LastPaintSize() != panes[p].Size()) missed = true;
                ms[p].push_back(window.LastPaintMs());
            }
        for (size_t p = 0; p < panes.size(); ++p) {
            const std::string what =
                shaft + " pane " + std::to_string(panes[p].Width()) + "x" + std::to_string(panes[p].Height());
            times.push_back(PaneTime{what, Median(ms[p])});
            if (recording) Record(recording, what, panes[p]);
        }
    };
    if (only.empty() && !ForEachSweepFixture(paint, gridParts)) {
        std::fprintf(stderr, "bench_figure_pane_fonts: a sample project could not be read\n");
        return 1;
    }
    size_t handedRead = 0;
    for (const std::string& project : only.empty() ? HandedProjects(handed) : only) {
        CZelkoDoc doc;
        if (!doc.LoadLinerPlateCatalogue() || !doc.OnOpenDocument(CString(project.c_str()))) {
            std::printf("%s could not be read: left out\n", project.c_str());
            continue;
        }
        paint(project.substr(project.rfind('/') + 1));
        ++handedRead;
    }
    for (int k = 0; k < random; ++k) {
        const RandomShaft shaft = SetRandomShaft((unsigned)seed + (unsigned)k);
        paint("random seed " + std::to_string(shaft.seed));
    }
    window.DestroyWindow();
    if (recording && std::fclose(recording) != 0) {
        std::fprintf(stderr, "bench_figure_pane_fonts: could not write all of %s\n", record);
        return 1;
    }
    if (missed) {
        std::fprintf(stderr, "bench_figure_pane_fonts: a resize was not painted at its size\n");
        return 1;
    }
    if (cases)
        for (const PaneTime& t : times) std::printf("case %s median_ms=%.3f\n", t.what.c_str(), t.medianMs);
    std::vector<double> medians;
    for (const PaneTime& t : times) medians.push_back(t.medianMs);
    const size_t over = (size_t)std::count_if(medians.begin(), medians.end(), [](double m) { return m > kGoalMs; });
    std::vector<PaneTime> slowest = times;
    std::sort(slowest.begin(), slowest.end(),
              [](const PaneTime& a, const PaneTime& b) { return a.medianMs > b.medianMs; });
    slowest.resize(std::min<size_t>(slowest.size(), 5));
    std::printf("handed projects %zu from %s, random shafts %d, panes %zu (%zu sizes), repeats %d\n", handedRead,
                handed.c_str(), random, times.size(), panes.size(), repeats);
    std::printf("panes over %.0f ms: %zu of %zu\n", kGoalMs, over, times.size());
    for (const PaneTime& t : slowest) std::printf("slow pane %.3f ms: %s\n", t.medianMs, t.what.c_str());
    std::printf("BENCH figure_pane_fonts_median median_ms=%.3f goal_ms=%.0f\n", Median(medians), kGoalMs);
    std::printf("BENCH figure_pane_fonts_slowest median_ms=%.3f goal_ms=%.0f\n",
                slowest.empty() ? 0 : slowest.front().medianMs, kGoalMs);
    return 0;
}
