#include "plot/plot_device.h"

#include "common/globals.h"
#include "platform/screen.h"

namespace plot {

void PlotDevice::open() {}
void PlotDevice::close() {}
void PlotDevice::choose_paper() {}
void PlotDevice::line(float, float, float, float, int, int) {}
bool PlotDevice::box(const char*, float, float, float, float, int, int) { return false; }
void PlotDevice::arc(float, float, float, float, float, int, int) {}
void PlotDevice::text(float, float, float, float, int, int, const std::string&) {}
void PlotDevice::stroke_text(float, float, float, float, int, int, const std::string&, const std::string&, float) {}
void PlotDevice::number_stroke(const PlacedStroke&) {}
void PlotDevice::pen(int weight) { common::PEN_GROUP = weight; }

namespace {

// The preview alone; on "CONS:" a plot starts and ends on a cleared screen.
class ScreenPreview final : public PlotDevice {
public:
    constexpr explicit ScreenPreview(bool clears) : clears_(clears) {}
    void open() override { clear(); }
    void close() override { clear(); }

private:
    void clear() {
        if (clears_) platform::screen().cls();
    }
    bool clears_;
};

// Ready before any other start-up code could draw.
constinit ScreenPreview console{true};
constinit ScreenPreview preview_only{false};
constinit PlotDevice* current = &preview_only;

}  // namespace

PlotDevice& plot_device() { return *current; }

void choose_plot_device(const std::string& name) {
    if (name == "CONS:") current = &console;
    else if (name == "PRINTER") current = &printer_device();
    else if (name == "XDF") current = &xdf_device();
    else if (name == "DXF") current = &dxf_device();
    else current = &preview_only;
}

void end_plot_device() { current = &preview_only; }

}  // namespace plot
