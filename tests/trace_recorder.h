#pragma once
// Records the segments of the monitor trace while it lives, for tests that check geometry.
#include "monitor/ekg_trace.h"

#include <vector>

namespace vantrel::test {

struct Segment {
    float x1, y1, x2, y2;
    float dx() const { return x2 - x1; }
    float dy() const { return y2 - y1; }
};

class TraceRecorder {
  public:
    TraceRecorder() {
        recorded().clear();
        trace_segment_hook = &record;
    }
    ~TraceRecorder() {
        trace_segment_hook = nullptr;
        recorded().clear();
    }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    const std::vector<Segment>& segments() const { return recorded(); }
    void clear() { recorded().clear(); }

  private:
    static std::vector<Segment>& recorded() {
        static std::vector<Segment> segments;
        return segments;
    }
    static void record(float x1, float y1, float x2, float y2) {
        recorded().push_back({x1, y1, x2, y2});
    }
};

// A part drawn from a pen, summarised: where it went and how far up and down it reached.
struct PartShape {
    int segments = 0;
    float width = 0, end_y = 0, top = 0, bottom = 0; // top = smallest y, bottom = largest
    bool starts_at_pen = true;
};

inline PartShape shape_of(const std::vector<Segment>& segs, float x0, float y0) {
    PartShape s;
    s.segments = static_cast<int>(segs.size());
    s.top = s.bottom = s.end_y = y0;
    if (segs.empty()) return s;
    s.starts_at_pen = segs.front().x1 == x0 && segs.front().y1 == y0;
    for (const auto& g : segs) {
        if (g.y2 < s.top) s.top = g.y2;
        if (g.y2 > s.bottom) s.bottom = g.y2;
    }
    s.width = segs.back().x2 - x0;
    s.end_y = segs.back().y2;
    return s;
}

} // namespace vantrel::test
