// The span lengths of a vertical-beam figure read back from its recorded calls: a span length
// reads as its own span's only when its middle, as the viewer prints it, lies within that span.
// The spans are cut by the ticks from x 100 to 170 (the beam's top and foot and every span's
// upper support); the upright texts are the span lengths, drawn from the top span down.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/report/FigureLabelCheck.h"

namespace span_label_check {

struct Result {
    int labels = 0;
    std::vector<std::string> faults;  // a label whose middle lies outside its own span, or a count that does not match
};

inline Result SpanLabelsOffTheirSpans(const std::vector<std::string>& calls)
{
    const label_check::Drawn d = figure_check::ReadDrawing(calls);
    std::vector<double> cuts;
    for (const label_check::Segment& l : d.lines)
        if (l.y1 == l.y2 && std::min(l.x1, l.x2) == 100 && std::max(l.x1, l.x2) == 170) cuts.push_back(l.y1);
    std::sort(cuts.rbegin(), cuts.rend());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<label_check::Text> labels;
    for (const label_check::Text& t : d.texts)
        if (t.upright) labels.push_back(t);
    Result r;
    r.labels = static_cast<int>(labels.size());
    if (cuts.size() != labels.size() + 1) {
        std::ostringstream o;
        o << labels.size() << " span labels on " << (cuts.empty() ? 0 : cuts.size() - 1) << " spans";
        r.faults.push_back(o.str());
        return r;
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        const double middle = (labels[i].box.low + labels[i].box.high) / 2;
        if (middle <= cuts[i] && middle >= cuts[i + 1]) continue;
        std::ostringstream o;
        o << label_check::Describe(labels[i]) << ": its middle " << middle << " is outside its span " << cuts[i + 1]
          << "-" << cuts[i];
        r.faults.push_back(o.str());
    }
    return r;
}

}  // namespace span_label_check
