#include "platform/abandon.h"

#include <utility>
#include <vector>

#include "platform/text_file.h"

namespace platform {

namespace {

using Holds = std::vector<std::pair<std::string, std::function<void()>>>;

Holds& holds() {
    static Holds h;
    return h;
}

}  // namespace

void hold_until_abandoned(const std::string& name, std::function<void()> drop) {
    release_hold(name);
    holds().emplace_back(name, std::move(drop));
}

void release_hold(const std::string& name) {
    auto& h = holds();
    std::erase_if(h, [&](const auto& held) { return held.first == name; });
}

void abandon_run() {
    abandon_all_files();
    Holds dropping = std::exchange(holds(), {});
    for (auto it = dropping.rbegin(); it != dropping.rend(); ++it) {
        try {
            it->second();
        } catch (...) {
            // Cleaning up after a failure must not fail again: the rest still runs.
        }
    }
}

void forget_holds() { holds().clear(); }

}  // namespace platform
