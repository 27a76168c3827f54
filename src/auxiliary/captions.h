// The key captions of the auxiliary screens: F1 "前頁", F2 "破棄", the Esc box "次頁".
#pragma once

#include <string>
#include <vector>

namespace auxiliary {

inline std::vector<std::string> page_captions() {
    std::vector<std::string> c(12);
    c[1] = "前頁";
    c[2] = "破棄";
    c[11] = "次頁";
    return c;
}

}  // namespace auxiliary
