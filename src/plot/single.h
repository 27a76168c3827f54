// Storing a value computed in double into a SINGLE, as the plot layer does at every
// assignment to a single-precision variable.
#pragma once

#include <cmath>

#include "platform/failure.h"

namespace plot {

// A finite value beyond the single-precision range is the numeric failure of an overflow.
inline float single_of(double v) {
    const float f = static_cast<float>(v);
    if (std::isinf(f) && std::isfinite(v)) platform::fail(platform::OVERFLOW_MESSAGE);
    return f;
}

}  // namespace plot
