#include "logging/flow_calculation.h"

#include <algorithm>
#include <cmath>

#include "logging/result_tables.h"
#include "platform/failure.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "plot/single.h"

namespace logging {

using plot::single_of;

namespace {

// Permeability of one depth point from its mean inflow Q (cc/min).
struct Permeability {
    float area = 0;          // A, cm²
    float gradient = 0;      // i as a fraction
    float q_per_second = 0;  // cc/s
    float k = 0;             // cm/s
    float k_times_i = 0;
};

Permeability permeability(float q, float length, float diameter, float hydraulic_gradient) {
    Permeability p;
    p.area = single_of(static_cast<double>(length) * diameter);
    p.q_per_second = single_of(q / 60.0);
    p.gradient = single_of(hydraulic_gradient / 100.0);
    // No interval or no gradient gives no permeability rather than a division by zero.
    if (p.area != 0 && p.gradient != 0) {
        p.k = single_of(static_cast<double>(p.q_per_second) / p.area / p.gradient);
        p.k_times_i = single_of(static_cast<double>(p.k) * p.gradient);
    }
    return p;
}

// Method 2: the first step from 0 minutes to t1, the second from t1 over dt with the
// t1 reading as its start value.
struct TwoSteps {
    float q1 = 0;
    float q2 = 0;
    float mean = 0;
};

TwoSteps method_two(float V, const LOGGING_DATA_SET& ds, int d, float t1, float dt) {
    TwoSteps s;
    const auto& r = ds.READINGS[static_cast<std::size_t>(d)];
    QCALC1(V, r[1], ds.BG_VALUES[static_cast<std::size_t>(d)], r[0], t1, s.q1);
    QCALC1(V, r[2], ds.BG_VALUES[static_cast<std::size_t>(d)], r[1], dt, s.q2);
    s.mean = single_of((static_cast<double>(s.q1) + s.q2) / 2);
    return s;
}

void check_depth_points(const LOGGING_DATA_SET& ds) {
    if (ds.DEPTH_POINTS > MAX_DEPTH_INDEX)
        platform::fail("測定点数が多すぎます: " + std::to_string(ds.DEPTH_POINTS));
}

// The step count of the tables: the number of times for method 1, otherwise 2.
int checked_step_count(const LOGGING_DATA_SET& ds) {
    check_depth_points(ds);
    const int n = ds.FLOW_METHOD == 1 ? ds.TIME_CAPTION_COUNT : 2;
    if (n < 0 || n > MAX_TIME_INDEX) platform::fail("測定時間数が範囲外です: " + std::to_string(n));
    return n;
}

float caption_value(const LOGGING_DATA_SET& ds, int k) {
    return platform::val_single(ds.TIME_CAPTIONS[static_cast<std::size_t>(k)]);
}

// The natural-flow search over steps k and k + 1 of depth point d.
DepthFlow::StepPair natural_flow_step(const LOGGING_DATA_SET& ds, int d, int k, float V, const Progress& progress) {
    const auto& r = ds.READINGS[static_cast<std::size_t>(d)];
    const float rho0 = r[0];
    const float rho_w = ds.BG_VALUES[static_cast<std::size_t>(d)];
    const float rho_k = r[static_cast<std::size_t>(k)];
    const float rho_k1 = r[static_cast<std::size_t>(k) + 1];
    const float t_k = single_of(60 * platform::val(ds.TIME_CAPTIONS[static_cast<std::size_t>(k)]));
    const float t_k1 = single_of(60 * platform::val(ds.TIME_CAPTIONS[static_cast<std::size_t>(k) + 1]));
    float s_k = 0, s_k1 = 0;
    KISHAKU(rho0, rho_k, rho_w, s_k);
    KISHAKU(rho0, rho_k1, rho_w, s_k1);
    // The model works in fractions, the dilution rates are in %.
    const NaturalFlow flow =
        natural_flow_search(V, t_k, t_k1, single_of(s_k / 100.0), single_of(s_k1 / 100.0), progress);
    return {t_k, rho_k, s_k, t_k1, rho_k1, s_k1, static_cast<double>(flow.Qm) * 60};
}

}  // namespace

void KISHAKU(float rho0, float rho, float rho_w, float& S) {
    if (rho == 0 || rho_w == 0) {
        S = 0;
        return;
    }
    if (rho0 == rho_w) {
        S = 100;
        return;
    }
    const double r0 = rho0;
    S = single_of((1 - r0 / rho) / (1 - r0 / rho_w));
    S = single_of(S * 100.0);
    if (S < -15) S = -15;
}

float dilution_rate(float rho0, float rho, float rho_w) {
    float s = 0;
    KISHAKU(rho0, rho, rho_w, s);
    return s;
}

void QCALC1(float V, float rho, float rho_w, float rho0, float t, float& Q) {
    if (rho == 0 || static_cast<double>(rho_w) - rho0 == 0) {
        Q = 0;
        return;
    }
    const float a = single_of(static_cast<double>(rho0) * (static_cast<double>(rho_w) - rho) / rho /
                              (static_cast<double>(rho_w) - rho0));
    if (a <= 0 || t == 0) {
        Q = 0;
        return;
    }
    Q = single_of((-static_cast<double>(V) / t) * std::log(static_cast<double>(a)));
}

void VLM0(float D, float L, float& V) {
    V = single_of(static_cast<double>(SINGLE_PI) * L * ((D / 2.0) * (D / 2.0)));
}

float interval_length(const LOGGING_DATA_SET& ds) {
    float length = 0;
    if (ds.DEPTH_POINTS >= 2 && ds.DEPTHS[1] != ds.DEPTHS[2]) {
        const float lower = single_of(ds.DEPTHS[2] * 100.0);
        const float upper = single_of(ds.DEPTHS[1] * 100.0);
        length = single_of(std::fabs(static_cast<double>(lower) - upper));
    } else {
        length = single_of(ds.DEPTH_PITCH * 100.0);
    }
    return length > 0 ? length : 0;
}

FlowResults calculate_flows(const LOGGING_DATA_SET& ds, int natural_flow_switch, const Progress& progress) {
    const int n = checked_step_count(ds);
    FlowResults results;
    results.flow_method = ds.FLOW_METHOD;
    results.step_count = n;

    const float length = interval_length(ds);
    float V = 0;
    VLM0(ds.PIPE_DIAMETER, length, V);
    results.depths.reserve(static_cast<std::size_t>(std::max(ds.DEPTH_POINTS, 0)));

    for (int d = 1; d <= ds.DEPTH_POINTS; ++d) {
        const auto i = static_cast<std::size_t>(d);
        progress(platform::picture(" ####", d), true);
        const auto& r = ds.READINGS[i];
        DepthFlow& row = results.depths.emplace_back();
        row.depth = ds.DEPTHS[i];
        row.bg = ds.BG_VALUES[i];
        row.rho0 = r[0];
        auto add_step = [&row](float t, float rho, float q_step) { row.steps[row.step_count++] = {t, rho, q_step}; };

        float q = 0;
        if (ds.FLOW_METHOD != 2) {
            float sum = 0;
            for (int k = 1; k <= n; ++k) {
                const float t = caption_value(ds, k);
                const float rho = r[static_cast<std::size_t>(k)];
                float q_step = 0;
                QCALC1(V, rho, row.bg, row.rho0, t, q_step);
                sum = single_of(static_cast<double>(sum) + q_step);
                add_step(t, rho, q_step);
                if (natural_flow_switch == 999 && k < n)
                    row.pairs[row.pair_count++] = natural_flow_step(ds, d, k, V, progress);
            }
            // A step without a result counts as 0: the divisor stays n.
            if (n > 0) q = single_of(static_cast<double>(sum) / n);
        } else {
            const float t1 = caption_value(ds, 1);
            const float dt = single_of(platform::val(ds.TIME_CAPTIONS[2]) - t1);
            const TwoSteps s = method_two(V, ds, d, t1, dt);
            add_step(t1, r[1], s.q1);
            add_step(dt, r[2], s.q2);
            q = s.mean;
        }
        if (length <= 0) q = 0;

        const Permeability p = permeability(q, length, ds.PIPE_DIAMETER, ds.HYDRAULIC_GRADIENT);
        row.q = q;
        row.area = p.area;
        row.gradient = p.gradient;
        row.q_per_second = p.q_per_second;
        row.k = p.k;
        row.k_times_i = p.k_times_i;
    }
    return results;
}

void store_flows(const FlowResults& results, LOGGING_DATA_SET& ds) {
    ds.MAX_FLOW = NO_MAX_FLOW;
    std::size_t i = 1;
    for (const DepthFlow& row : results.depths) {
        ds.PERMEABILITIES[i] = row.k;
        ds.K_TIMES_I[i] = row.k_times_i;
        ds.FLOWS[i] = row.q;
        if (row.q > ds.MAX_FLOW) ds.MAX_FLOW = row.q;
        ++i;
    }
}

void write_result_tables(const FlowResults& results, const std::string& folder, const std::string& file_name) {
    ResultTables tables(folder, file_name);
    tables.write_headers(results.flow_method, results.step_count);
    for (const DepthFlow& row : results.depths) {
        tables.begin_rows(row.depth, row.bg, row.rho0);
        for (int k = 0; k < row.step_count; ++k) {
            const DepthFlow::Step& s = row.steps[static_cast<std::size_t>(k)];
            tables.flow_step(s.t, s.rho, s.q);
            // The step table's pair k follows the flow table's step k, as the search ran.
            if (k < row.pair_count) {
                const DepthFlow::StepPair& p = row.pairs[static_cast<std::size_t>(k)];
                tables.step_pair(p.t_k, p.rho_k, p.s_k, p.t_k1, p.rho_k1, p.s_k1, p.mean_flow);
            }
        }
        tables.end_rows(row.q, row.area, row.gradient, row.q_per_second, row.k_times_i, row.k);
    }
    tables.close();
}

namespace detail {

void flow_calculation(const std::string& folder, LOGGING_DATA_SET& ds, int natural_flow_switch) {
    checked_step_count(ds);  // refused before the screen changes
    platform::Screen& screen = platform::screen();
    screen.cls();
    const FlowResults results = calculate_flows(ds, natural_flow_switch, [&screen](const std::string& text, bool line_end) {
        screen.print(text, line_end);
    });
    store_flows(results, ds);
    write_result_tables(results, folder, ds.FILE_NAME);
    screen.cls();
}

}  // namespace detail

void QCALC_1(const std::string& folder, LOGGING_DATA_SET& ds) {
    constexpr int NATURAL_FLOW_SWITCH = 0;  // the natural-flow search is not in use
    detail::flow_calculation(folder, ds, NATURAL_FLOW_SWITCH);
}

void QCALC0(LOGGING_DATA_SET& ds, float t1, float t2) {
    check_depth_points(ds);
    const float length = interval_length(ds);
    float V = 0;
    VLM0(ds.PIPE_DIAMETER, length, V);
    ds.MAX_FLOW = NO_MAX_FLOW;
    const float dt = single_of(static_cast<double>(t2) - t1);
    for (int d = 1; d <= ds.DEPTH_POINTS; ++d) {
        const auto i = static_cast<std::size_t>(d);
        float q = length > 0 ? method_two(V, ds, d, t1, dt).mean : 0;
        const Permeability p = permeability(q, length, ds.PIPE_DIAMETER, ds.HYDRAULIC_GRADIENT);
        ds.PERMEABILITIES[i] = p.k;
        ds.FLOWS[i] = q;
        if (q > ds.MAX_FLOW) ds.MAX_FLOW = q;
    }
}

}  // namespace logging
