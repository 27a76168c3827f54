#include "logging/data_set.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/number_text.h"
#include "toolkit/field_splitter.h"

namespace logging {

namespace {

constexpr int SETTINGS_ITEM_COUNT = 7;
constexpr int MAX_INTEGER = 32767;

std::string without_slashes(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = platform::char_size_at(name, i);
        if (n == 1 && name[i] == '/') out += "／";
        else out.append(name, i, n);
        i += n;
    }
    return out;
}

}  // namespace

std::string pack_settings(const LOGGING_DATA_SET& ds) {
    using platform::single_text;
    return without_slashes(ds.MEASURER_NAME) + "/" + single_text(ds.LOGGING_WATER_LEVEL) + "/" +
           single_text(ds.PIPE_DIAMETER) + "/" + single_text(ds.HYDRAULIC_GRADIENT) + "/" +
           single_text(ds.PLOT_TOP) + "/" + single_text(ds.PLOT_BOTTOM) + "/" +
           platform::integer_text(ds.FLOW_METHOD);
}

float plotted_bottom(const LOGGING_DATA_SET& ds) { return ds.PLOT_BOTTOM == 0 ? ds.DRILLED_LENGTH : ds.PLOT_BOTTOM; }

void unpack_settings(LOGGING_DATA_SET& ds) {
    std::vector<std::string> items(SETTINGS_ITEM_COUNT + 1);
    int count = 0;
    toolkit::MCOUNTER(ds.PACKED_SETTINGS, "/", count, items);
    const auto item = [&](int k) -> const std::string& { return items[static_cast<std::size_t>(k)]; };

    ds.MEASURER_NAME = item(1);
    ds.LOGGING_WATER_LEVEL = platform::val_single(item(2));
    ds.PIPE_DIAMETER = platform::val_single(item(3));
    ds.HYDRAULIC_GRADIENT = platform::val_single(item(4));
    ds.PLOT_TOP = platform::val_single(item(5));
    ds.PLOT_BOTTOM = platform::val_single(item(6));
    const double method = std::nearbyint(platform::val(item(7)));  // halves to even
    if (std::fabs(method) > MAX_INTEGER)
        platform::fail("流量計算方法の値が大きすぎます: \"" + platform::message_field(item(7)) + "\"");
    ds.FLOW_METHOD = static_cast<int>(method);

    if (ds.FLOW_METHOD == 0) ds.FLOW_METHOD = 2;
    ds.PLOT_BOTTOM = plotted_bottom(ds);
    if (ds.PIPE_DIAMETER == 0) ds.PIPE_DIAMETER = 4;
    if (ds.HYDRAULIC_GRADIENT == 0) ds.HYDRAULIC_GRADIENT = 1;
}

int depth_point_count(float first, float last, float pitch) {
    if (!(pitch > 0)) return 1;
    const float distance = std::fabs(last - first);
    const float steps = distance / pitch + 0.001f;
    if (!(steps < MAX_INTEGER - 1)) return MAX_INTEGER;
    return 1 + static_cast<int>(steps);
}

int time_caption_count(const LOGGING_DATA_SET& ds) {
    const int last = std::min(ds.TIME_COUNT, MAX_TIME_INDEX);
    int count = 0;
    for (int k = 1; k <= last; ++k)
        if (!ds.TIME_CAPTIONS[static_cast<std::size_t>(k)].empty()) ++count;
    return count;
}

}  // namespace logging
