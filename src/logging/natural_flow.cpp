#include "logging/natural_flow.h"

#include <cmath>
#include <string>

#include "platform/number_text.h"
#include "platform/screen.h"
#include "plot/single.h"

namespace logging {

using plot::single_of;

namespace {

constexpr float residual_tolerance = 0.0001f;
constexpr int refinement_passes = 100;
constexpr int halving_rounds = 20;
constexpr int fine_passes = 10;
constexpr int decades = 11;

struct StepFlows {
    float q1 = 0;
    float q2 = 0;
    float mismatch() const { return single_of(static_cast<double>(q1) - q2); }
};

class Search {
public:
    Search(float V, float t1, float t2, float S1, float S2, float& status)
        : V_(V), t1_(t1), t2_(t2), S1_(S1), S2_(S2), status_(status) {}

    // Each step's flow at the through-flow x.
    StepFlows at(float x) {
        StepFlows f;
        HASAMI_K_CALC(V_, t1_, S1_, x, f.q1, status_);
        HASAMI_K_CALC(V_, t2_, S2_, x, f.q2, status_);
        return f;
    }

private:
    float V_, t1_, t2_, S1_, S2_;
    float& status_;
};

float next_tolerance(float last) {
    if (last == 0.0001f) return 0.001f;
    if (last == 0.001f) return 0.01f;
    return 0.1f;
}

}  // namespace

void S_TAVRO_CALC(float V, float t, float measured, float qn, float Q, float& model, float& residual) {
    const double s = static_cast<double>(Q) + qn;
    if (s <= 0) {
        model = 0;
        residual = measured;
        return;
    }
    const float e = single_of(std::exp(-s * t / V));
    model = single_of(Q * (1 - static_cast<double>(e)) / s);
    residual = single_of(static_cast<double>(measured) - model);
}

void HASAMI_K_CALC(float V, float t, float measured, float qn, float& Q, float& status) {
    status = 0;
    float trial = 10000;
    float previous_residual = -1;
    float previous_trial = 0;
    float low = 0, high = 0;
    float model = 0, residual = 0;

    for (int n = 1; n <= 11; ++n) {
        trial = single_of(trial * 0.1);
        S_TAVRO_CALC(V, t, measured, qn, trial, model, residual);
        if (static_cast<double>(residual) * previous_residual < 0) {
            low = trial;
            high = previous_trial;
        }
        if (n <= 10) {
            previous_trial = trial;
            previous_residual = residual;
        }
    }

    for (int pass = 1; pass <= refinement_passes; ++pass) {
        if (std::fabs(residual) < residual_tolerance) {
            Q = trial;
            return;
        }
        const float step = single_of((static_cast<double>(high) - low) / 10);
        trial = low;
        for (int j = 0; j <= 10; ++j) {
            if (j > 0) trial = single_of(static_cast<double>(trial) + step);
            S_TAVRO_CALC(V, t, measured, qn, trial, model, residual);
            if (std::fabs(residual) < residual_tolerance) {
                Q = trial;
                return;
            }
            if (model >= measured) {
                low = single_of(static_cast<double>(trial) - step);
                high = trial;
                break;
            }
        }
    }
    Q = trial;
}

NaturalFlow natural_flow_search(float V, float t1, float t2, float S1, float S2, const Progress& progress) {
    NaturalFlow r;
    float& qn = r.qn;
    float& Q1 = r.Q1;
    float& Q2 = r.Q2;
    float& Qm = r.Qm;
    float& tolerance = r.tolerance;
    float& status = r.status;
    auto show = [&](const std::string& text) { progress(text, false); };
    Search search(V, t1, t2, S1, S2, status);
    auto take = [&](float x, const StepFlows& f) {
        qn = x;
        Q1 = f.q1;
        Q2 = f.q2;
    };
    auto mean = [&] { Qm = single_of((static_cast<double>(Q1) + Q2) / 2); };

    show("  STEP=");
    int retries = 0;
    bool retry = false;
    tolerance = 0.0001f;
    float last_tolerance = -1;

    for (;;) {
        show(">");
        if (retry) {
            ++retries;
            show("^" + platform::integer_text(retries) + " ^");
            if (last_tolerance == 0.1f) {
                status = NO_TOLERANCE;
                mean();
                return r;
            }
            tolerance = next_tolerance(last_tolerance);
        }
        show(">");
        retry = false;

        // Flows that drift further apart as qn grows never meet.
        const StepFlows at0 = search.at(0);
        take(0, at0);
        const float d0 = at0.mismatch();
        const float d1 = search.at(0.01f).mismatch();
        if (static_cast<double>(d0) * d1 > 0 && std::fabs(d1) > std::fabs(d0)) {
            status = NO_CROSSING;
            mean();
            return r;
        }

        bool found = false;
        bool bracketed = false;
        float x = 0.000001f;
        StepFlows f = search.at(x);
        take(x, f);
        float previous = f.mismatch();
        for (int n = 0; n < decades; ++n) {
            x = single_of(x * 10.0);
            f = search.at(x);
            take(x, f);
            const float d = f.mismatch();
            if (std::fabs(d) < tolerance) {
                found = true;
                break;
            }
            if (static_cast<double>(previous) * d <= 0) {
                bracketed = true;
                break;
            }
            previous = d;
        }

        if (bracketed) {
            const StepFlows saved{Q1, Q2};
            const float top = x;
            float upper = top;
            float lower = single_of(top / 10.0);
            show("*");
            for (int round = 0; round < halving_rounds && !found; ++round) {
                const StepFlows a = search.at(upper);
                const StepFlows b = search.at(lower);
                const float eu = std::fabs(a.mismatch());
                if (eu < tolerance) {
                    take(upper, a);
                    found = true;
                    break;
                }
                const float el = std::fabs(b.mismatch());
                const float middle = single_of((static_cast<double>(upper) + lower) / 2);
                if (eu >= el) upper = middle;
                else lower = middle;
            }
            if (!found) {
                show("/");
                Q1 = saved.q1;
                Q2 = saved.q2;
                lower = single_of(top / 10.0);
                upper = top;
                // A match is taken before the pass count, so one found in the last pass counts.
                for (int pass = 1;; ++pass) {
                    if (std::fabs(static_cast<double>(Q1) - Q2) < tolerance) {
                        found = true;
                        break;
                    }
                    if (pass > fine_passes) break;
                    const float step = single_of((static_cast<double>(upper) - lower) / 10);
                    float trial = lower;
                    for (int j = 0; j <= 10; ++j) {
                        if (j > 0) trial = single_of(static_cast<double>(trial) + step);
                        take(trial, search.at(trial));
                        if (std::fabs(static_cast<double>(Q1) - Q2) < tolerance) break;
                        if (Q2 >= Q1) {
                            lower = single_of(static_cast<double>(trial) - step);
                            upper = trial;
                            break;
                        }
                    }
                }
            }
        }

        if (found) {
            mean();
            progress("", true);
            return r;
        }
        last_tolerance = tolerance;
        retry = true;
    }
}

void SIN_TAVRO_Q(float V, float t1, float t2, float S1, float S2, float& qn, float& Q1, float& Q2,
                 float& Qm, float& tolerance, float& status) {
    const NaturalFlow r = natural_flow_search(V, t1, t2, S1, S2, [](const std::string& text, bool line_end) {
        platform::screen().print(text, line_end);
    });
    qn = r.qn;
    Q1 = r.Q1;
    Q2 = r.Q2;
    Qm = r.Qm;
    tolerance = r.tolerance;
    status = r.status;
}

}  // namespace logging
