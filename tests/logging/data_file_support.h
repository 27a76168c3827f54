// Helpers of the tests of the logging data files.
#pragma once

#include <functional>
#include <string>

#include "platform/failure.h"

namespace testing_support {

// The message of the platform::Failure the action throws, or "" when it throws none.
inline std::string failure_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Failure& f) {
        return f.what();
    }
    return "";
}

}  // namespace testing_support
