// A drawing component that records every call as a line of text, so canvas tests can assert
// exactly what reaches the component. It fails the call numbered failAt (counted from 0).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "report/FigureCanvas.h"

// Every drawing call appends one text line to a shared log and returns S_OK, except the call whose
// log index equals FailAt, which returns E_FAIL. Values set through PutFlag and PutColorIndex are
// kept per instance and read back by the matching getters.
class RecordingDrawing : public IFigureDrawing {
public:
    static std::vector<std::string>& Log()
    {
        // The log is a function-local static, so every instance created during a test writes to
        // the same sequence. The log outlives each test until RecordingScope clears it.
        static std::vector<std::string> log;
        return log;
    }
    static int& FailAt()
    {
        // The default of -1 never matches, because log indices start at 0.
        static int failAt = -1;
        return failAt;
    }
    // Each call creates a new instance, so the flag and colour start at 0 for every component the
    // canvas creates.
    static HRESULT Create(IFigureDrawing** drawing)
    {
        *drawing = new RecordingDrawing;
        return S_OK;
    }

    HRESULT SaveAs(LPCTSTR path) override { return Record("save " + std::string(path)); }
    HRESULT AreaCorner(double x, double y) override { return Record("area " + N(x) + " " + N(y)); }
    HRESULT GetFlag(BYTE* v) override { *v = m_flag; return Record("getflag"); }
    HRESULT PutFlag(BYTE v) override { m_flag = v; return Record("putflag " + N(v)); }
    HRESULT Line(double x1, double y1, double x2, double y2) override
    {
        return Record("line " + N(x1) + " " + N(y1) + " " + N(x2) + " " + N(y2));
    }
    HRESULT GetColorIndex(BYTE* v) override { *v = m_colour; return Record("getcolour"); }
    HRESULT PutColorIndex(BYTE v) override { m_colour = v; return Record("putcolour " + N(v)); }
    HRESULT Arc(double cx, double cy, double r, double a, double b) override
    {
        return Record("arc " + N(cx) + " " + N(cy) + " " + N(r) + " " + N(a) + " " + N(b));
    }
    HRESULT Circle(double cx, double cy, double r) override { return Record("circle " + N(cx) + " " + N(cy) + " " + N(r)); }
    HRESULT Text(double x, double y, LPCTSTR text, double h) override
    {
        return Record("text " + N(x) + " " + N(y) + " " + N(h) + " " + text);
    }
    HRESULT TextAngle(double a) override { return Record("angle " + N(a)); }
    // A missing fourth corner prints as "missing", which keeps the word count fixed for tests that
    // split the line on spaces.
    HRESULT Face(double x1, double y1, double x2, double y2, double x3, double y3, std::optional<double> x4,
                 std::optional<double> y4) override
    {
        return Record("face " + N(x1) + " " + N(y1) + " " + N(x2) + " " + N(y2) + " " + N(x3) + " " + N(y3) + " " +
                      O(x4) + " " + O(y4));
    }
    HRESULT PolylineBegin(int32_t mode) override { return Record("pbegin " + N(mode)); }
    HRESULT PolylineVertex(double x, double y, double b, bool last) override
    {
        return Record("pvertex " + N(x) + " " + N(y) + " " + N(b) + (last ? " last" : ""));
    }
    HRESULT GroundMark(double x, double y, std::optional<double> w, std::optional<double> h) override
    {
        return Record("ground " + N(x) + " " + N(y) + " " + O(w) + " " + O(h));
    }
    HRESULT GroundMarkAlt(double x, double y, std::optional<double> w, std::optional<double> h) override
    {
        return Record("ground2 " + N(x) + " " + N(y) + " " + O(w) + " " + O(h));
    }

private:
    static std::string N(double v)
    {
        char b[64];
        // "%g" keeps six significant digits and drops trailing zeros, so 700 logs as "700" and 0.5
        // as "0.5". Tests compare against these exact strings.
        std::snprintf(b, sizeof b, "%g", v);
        return b;
    }
    static std::string O(const std::optional<double>& v) { return v ? N(*v) : std::string("missing"); }
    HRESULT Record(const std::string& call)
    {
        // The index is taken before the push, so the first call is index 0. A failing call is
        // still logged.
        int index = static_cast<int>(Log().size());
        Log().push_back(call);
        return index == FailAt() ? E_FAIL : S_OK;
    }
    BYTE m_flag = 0;
    BYTE m_colour = 0;
};

// Installs the recording component for the life of the object and clears the log.
class RecordingScope {
public:
    RecordingScope()
    {
        // The log and the failure index are reset before the factory is installed, so the scope
        // starts from an empty log with no failure set.
        RecordingDrawing::Log().clear();
        RecordingDrawing::FailAt() = -1;
        // The factory that was installed before is kept and restored by the destructor.
        m_previous = CFigureCanvas::SetDrawingFactory(&RecordingDrawing::Create);
    }
    ~RecordingScope() { CFigureCanvas::SetDrawingFactory(m_previous); }
    const std::vector<std::string>& Log() const { return RecordingDrawing::Log(); }
    // The calls recorded since the last Take.
    std::vector<std::string> Take()
    {
        // Only the entries past m_taken are returned. Because the constructor empties the log, the
        // first Take returns everything recorded since then.
        std::vector<std::string> calls(RecordingDrawing::Log().begin() + m_taken, RecordingDrawing::Log().end());
        m_taken = RecordingDrawing::Log().size();
        return calls;
    }

private:
    FigureDrawingFactory m_previous;
    size_t m_taken = 0;
};
