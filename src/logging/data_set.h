// The record of one logging run: header items, logging times, the resistivity table,
// the daily report and the calculation's results. The analysis driver owns one for the
// length of a run and hands it by reference to each step; nothing else keeps any of it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace logging {

inline constexpr int MAX_DEPTH_INDEX = 1000;  // array bound; the screens hold at most 600
inline constexpr int MAX_SCREEN_DEPTHS = 600;
inline constexpr int MAX_TIME_INDEX = 7;      // time index 0 is the 0-minute reading
inline constexpr int MAX_CAPTION_INDEX = 20;
inline constexpr int MAX_REPORT_INDEX = 100;
inline constexpr int MAX_REPORT_DAYS = 10;
inline constexpr float NO_WATER = 999;        // a report level meaning "no water"

template <typename T, int UpperBound>
using Indexed = std::array<T, UpperBound + 1>;  // indices 0..UpperBound, as the file layouts count

struct LOGGING_DATA_SET {
    // Header.
    std::string FILE_NAME;
    std::string BOREHOLE_NAME;
    std::string SURVEY_NAME;
    std::string MEASURER_NAME;
    std::string COMPANY_NAME;
    std::string COMPANY_INFO;
    std::string LOGGING_DATE;
    float HYDRAULIC_GRADIENT = 0;  // %
    float DRILLED_LENGTH = 0;      // m
    float LOGGING_WATER_LEVEL = 0; // GL-m
    float FIRST_DEPTH = 0;         // GL-m
    float LAST_DEPTH = 0;          // GL-m
    int TIME_COUNT = 0;
    int DEPTH_POINTS = 0;
    int REPORT_DAYS = 0;
    float PIPE_DIAMETER = 4;       // cm
    float PLOT_TOP = 0;            // m
    float PLOT_BOTTOM = 0;         // m
    int COLOUR_MODE = 0;           // 1 colour, anything else monochrome
    int OUTPUT_FORM = 0;           // 1..5
    std::string OUTPUT_METHOD;     // "CONS:", "PRINTER", "DXF", "XDF"
    int FLOW_METHOD = 2;           // 1..3
    float DEPTH_PITCH = 0;         // m
    float TIME_T1 = 0;             // min
    float TIME_T2 = 0;             // min
    std::string PACKED_SETTINGS;

    // Logging table: depth index first, index 0 unused.
    Indexed<float, MAX_DEPTH_INDEX> DEPTHS{};
    Indexed<float, MAX_DEPTH_INDEX> BG_VALUES{};  // <= 0 marks a row not entered
    Indexed<Indexed<float, MAX_TIME_INDEX>, MAX_DEPTH_INDEX> READINGS{};  // 0 = no reading
    Indexed<std::string, MAX_CAPTION_INDEX> TIME_CAPTIONS{};

    // Daily drilling report, row index 0 unused.
    Indexed<std::string, MAX_REPORT_INDEX> REPORT_DATES{};  // "7/1"
    Indexed<float, MAX_REPORT_INDEX> REPORT_BORING_DEPTHS{};
    Indexed<float, MAX_REPORT_INDEX> REPORT_CASING_DEPTHS{};
    Indexed<float, MAX_REPORT_INDEX> REPORT_LEVELS_AFTER{};   // 999 = no water
    Indexed<float, MAX_REPORT_INDEX> REPORT_LEVELS_BEFORE{};  // 999 = no water

    // Results of the flow calculation; never stored in the data files.
    Indexed<float, MAX_DEPTH_INDEX> FLOWS{};           // cc/min
    Indexed<float, MAX_DEPTH_INDEX> PERMEABILITIES{};  // cm/s
    Indexed<float, MAX_DEPTH_INDEX> K_TIMES_I{};
    float MAX_FLOW = 0;
    int TIME_CAPTION_COUNT = 0;

    // Resistivity cells typed but not yet accepted when the user went back a screen, with
    // the table shape they were typed for; shown again while that shape holds. Never stored.
    struct TypedTable {
        int depth_points = 0, time_count = 0;
        float first_depth = 0, last_depth = 0, depth_pitch = 0;
        std::vector<std::vector<std::string>> cells;
    };
    TypedTable TYPED_RESISTIVITY;
};

// MEASURER_NAME, LOGGING_WATER_LEVEL, PIPE_DIAMETER, HYDRAULIC_GRADIENT, PLOT_TOP,
// PLOT_BOTTOM and FLOW_METHOD joined by "/", numbers as plain number text (" 2.5").
// A "/" in the measurer's name is stored as "／", so the items after it keep their place.
std::string pack_settings(const LOGGING_DATA_SET& ds);

// The seven items of PACKED_SETTINGS into their fields; a missing item counts as 0, and
// a 0 flow method, plot bottom, pipe diameter or gradient takes its default (2,
// DRILLED_LENGTH, 4, 1). A number too large for its field is a failure.
void unpack_settings(LOGGING_DATA_SET& ds);

// The plot bottom a drawing spans: 0, a bottom left blank, stands for DRILLED_LENGTH, as
// unpack_settings makes it, so a run draws the same before and after its file is reopened.
float plotted_bottom(const LOGGING_DATA_SET& ds);

// 1 + INT(|last - first| / pitch) in single precision, with 0.001 added before the
// truncation so that 0.1 .. 2.1 at 0.5 gives 5, not 4. A pitch that is not positive
// gives 1; the count never exceeds 32767.
int depth_point_count(float first, float last, float pitch);

// The non-empty captions among 1..TIME_COUNT (at most 7): captions left over from a
// larger count are not counted.
int time_caption_count(const LOGGING_DATA_SET& ds);

}  // namespace logging
