#include "plot/call_log.h"

#include "platform/failure.h"

namespace plot {

namespace {

PlotCallLog* live = nullptr;
int depth = 0;

}  // namespace

PlotCallLog::PlotCallLog() {
    if (live) platform::fail("a plot call log is already recording");
    live = this;
}

PlotCallLog::~PlotCallLog() { live = nullptr; }

CallScope::CallScope(const char* name, std::initializer_list<float> numbers, std::string_view text) {
    if (live && depth == 0) {
        live->calls_.push_back(PlotCall{name, numbers, std::string(text)});
        call_ = &live->calls_.back();
    }
    ++depth;
}

CallScope::~CallScope() { --depth; }

void CallScope::add(float value) {
    if (call_) call_->numbers.push_back(value);
}

}  // namespace plot
