#include "logging/columnar_section.h"

#include <cmath>
#include <optional>
#include <vector>

#include "logging/section_patterns.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "toolkit/field_splitter.h"
#include "toolkit/file_lookup.h"

namespace logging {
namespace {

// The other tool writes at most eight short fields or one geology name on a line: a
// longer line is no borehole log file's, and the file is read no further.
constexpr std::size_t BOR_LINE_BYTES = 4096;
constexpr int HEADER_FIELDS = 24;
constexpr int IDENTIFIER_FIELDS = 21;  // header lines 1 to 5
constexpr int COUNTS_FIELD = 5;        // line 3, field 3
constexpr int FIRST_IDENTIFIER = 16;   // line 5, field 1

// The fields of a borehole log file, read one at a time; nothing of the file is trusted.
class BorReader {
public:
    explicit BorReader(const std::string& path) : file_(path, platform::FileMode::input, BOR_LINE_BYTES) {}

    // The next field, or nothing at the end of the file or where it cannot be read.
    std::optional<std::string> field() {
        try {
            if (file_.at_end()) return std::nullopt;
            return file_.input_text();
        } catch (const platform::Failure&) {
            return std::nullopt;
        }
    }
    // The first n fields, or nothing when the file ends before them.
    std::optional<std::vector<std::string>> fields(int n) {
        std::vector<std::string> out(1);  // 1-based
        for (int i = 1; i <= n; ++i) {
            std::optional<std::string> f = field();
            if (!f) return std::nullopt;
            out.push_back(std::move(*f));
        }
        return out;
    }

private:
    platform::TextFile file_;
};

std::optional<float> number(const std::string& text) { return platform::try_val_single(text); }

int count_of(const std::string& text) {
    std::optional<float> v = number(text);
    if (!v || *v < 1) return 0;
    return int(std::min(std::nearbyint(*v), 32767.0f));
}

std::string comparison_name(const std::string& name) { return platform::upper_ascii(platform::trim(name)); }

using Match = bool (*)(const std::string& field, const std::string& name);

bool equal(const std::string& field, const std::string& name) { return field == name; }

// Equal, or equal in all but the last two characters, or the field's head is the name.
bool prefix_match(const std::string& field, const std::string& name) {
    if (field == name) return true;
    const long f = long(platform::char_length(field)) - 2, n = long(platform::char_length(name)) - 2;
    if (f < 1 || n < 1) return false;
    const std::string head = platform::char_mid(field, 1, f);
    return head == platform::char_mid(name, 1, n) || head == name;
}

void search(const std::string& folder, const std::string& wanted, int identifier, Match match,
            std::string& found_file, int& found) {
    int count = 0;
    std::vector<std::string> names, dates, times, disk_names;
    std::vector<float> sizes;
    toolkit::F_SEARCH(folder, "", "BOR", count, names, dates, times, sizes, disk_names);
    found = 0;
    for (int i = 1; i <= count; ++i) {
        found_file = names[i];
        std::optional<std::vector<std::string>> header;
        try {
            BorReader reader(folder + disk_names[i]);
            header = reader.fields(IDENTIFIER_FIELDS);
        } catch (const platform::Failure&) {
            continue;  // a file that cannot be opened is not the one
        }
        if (!header) continue;  // nor one that ends before its identifiers
        if (match(platform::upper_ascii((*header)[FIRST_IDENTIFIER + identifier - 1]), wanted)) {
            found = 1;
            return;
        }
    }
}

struct Layer {
    float bottom_depth;
    std::string geology_name, pattern_code, full_width_flag;
};
struct Strip {
    float top_depth, bottom_depth;
    std::string style;
};

// The layers and strips of a file, up to its first missing or unreadable field.
void read_section(const std::string& path, std::vector<Layer>& layers, std::vector<Strip>& strips) {
    BorReader reader(path);
    std::optional<std::vector<std::string>> header = reader.fields(HEADER_FIELDS);
    if (!header) return;
    int parts = 0;
    std::vector<std::string> counts;
    toolkit::MCOUNTER((*header)[COUNTS_FIELD], "/", parts, counts);
    const int layer_count = parts >= 1 ? count_of(counts[1]) : 0;
    const int strip_count = parts >= 2 ? count_of(counts[2]) : 0;
    for (int k = 1; k <= layer_count; ++k) {
        std::optional<std::vector<std::string>> f = reader.fields(6);
        if (!f) return;
        std::optional<float> bottom = number((*f)[1]);
        if (!bottom) return;
        layers.push_back({*bottom, (*f)[2], (*f)[3], (*f)[4]});
    }
    for (int k = 1; k <= strip_count; ++k) {
        std::optional<std::vector<std::string>> f = reader.fields(2);
        if (!f) return;
        std::vector<std::string> depths;
        int n = 0;
        toolkit::MCOUNTER((*f)[1], "/", n, depths);
        if (n < 2) continue;  // an interval without its bottom depth
        std::optional<float> top = number(depths[1]), bottom = number(depths[2]);
        if (!top || !bottom) return;
        strips.push_back({*top, *bottom, (*f)[2]});
    }
}

}  // namespace

void BOR_SERCH1(const std::string& folder, std::string& name, std::string& found_file, int& found) {
    name = comparison_name(name);
    search(folder, name, 3, prefix_match, found_file, found);
}

void BOR_SERCH2(const std::string& folder, const std::string& name, std::string& found_file, int& found) {
    search(folder, comparison_name(name), 2, equal, found_file, found);
}

void BOR_SERCH3(const std::string& folder, const std::string& name, std::string& found_file, int& found) {
    search(folder, comparison_name(name), 4, equal, found_file, found);
}

void BOR_SERCH4(const std::string& folder, const std::string& name, std::string& found_file, int& found) {
    search(folder, comparison_name(name), 1, equal, found_file, found);
}

void DRAW_COLUMNAR_SECTION(const std::string& folder, const std::string& file_name, const ColumnarLayout& layout) {
    std::string by_second, by_first;
    int second_found = 0, first_found = 0;
    BOR_SERCH2(folder, file_name, by_second, second_found);
    BOR_SERCH4(folder, file_name, by_first, first_found);
    const std::string chosen = second_found == 1 ? by_second : first_found == 1 ? by_first : "";
    if (chosen.empty()) return;

    std::vector<Layer> layers;
    std::vector<Strip> strips;
    try {
        read_section(folder + chosen + ".BOR", layers, strips);
    } catch (const platform::Failure&) {
        // The file went away or became unreadable since the search: draw what was read.
    }
    auto y_of = [&](float depth) { return layout.depth_top_y - depth * layout.mm_per_metre; };
    SectionBudget budget;
    float previous_bottom = 0;
    for (const Layer& layer : layers) {
        const float top = y_of(previous_bottom), bottom = y_of(layer.bottom_depth);
        CHUJO_MOYOU1(layer.pattern_code, layer.full_width_flag, layout.pattern_left, layout.pattern_right, top,
                     bottom, 1, 1, budget);
        CHUJO_GEONAME(layer.pattern_code, layer.geology_name, layout.geology_left, layout.geology_right, top,
                      bottom, 1, budget);
        previous_bottom = layer.bottom_depth;
    }
    for (const Strip& strip : strips)
        CHUJO_MOYOU2(strip.style, layout.pattern_left, layout.pattern_right, y_of(strip.top_depth),
                     y_of(strip.bottom_depth), 1, budget);
}

}  // namespace logging
