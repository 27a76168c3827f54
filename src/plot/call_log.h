// A record of the primitives a composition sends to the plot, for tests and tools that
// check a drawing call by call. Only outermost calls are kept: the lines of a box or of a
// mark are part of that call, not calls of their own.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace plot {

struct PlotCall {
    std::string name;            // "P_LINE", "P_KANJI", ...
    std::vector<float> numbers;  // the numeric parameters in their order
    std::string text;            // the text or pattern parameter, if any
};

// Records every primitive called while it lives. One at a time.
class PlotCallLog {
public:
    PlotCallLog();
    ~PlotCallLog();
    PlotCallLog(const PlotCallLog&) = delete;
    PlotCallLog& operator=(const PlotCallLog&) = delete;
    const std::vector<PlotCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    friend class CallScope;
    std::vector<PlotCall> calls_;
};

// Opened at the start of each primitive: logs the call when a log is live and no other
// primitive is running.
class CallScope {
public:
    CallScope(const char* name, std::initializer_list<float> numbers, std::string_view text = {});
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    // Adds numbers to the call being logged (the points of a polygon).
    void add(float value);

private:
    PlotCall* call_ = nullptr;
};

}  // namespace plot
