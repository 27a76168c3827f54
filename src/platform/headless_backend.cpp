#include "platform/headless_backend.h"

#include "platform/failure.h"
#include "platform/screen.h"

namespace platform {

void HeadlessBackend::script(std::string_view keys) { script(parse_key_script(keys)); }

void HeadlessBackend::script(const KeyScript& keys) {
    script_.insert(script_.end(), keys.begin(), keys.end());
}

// One scripted key enters the buffer only when the buffer is empty, so a function key
// gives what it is programmed with at the moment it is read.
void HeadlessBackend::serve_events(Keyboard& keyboard) {
    if (keyboard.has_key()) return;
    if (!script_.empty()) {
        std::optional<ScriptedKey> k = std::move(script_.front());
        script_.pop_front();
        empty_polls_ = 0;
        if (!k) throw WindowClosed();
        if (k->is_key) keyboard.press(k->key);
        else keyboard.type(k->text);
        return;
    }
    if (closes_) throw WindowClosed();
    if (++empty_polls_ > empty_poll_limit_) {
        empty_polls_ = 0;
        fail("key script used up: the screen still waits for a key");
    }
}

void HeadlessBackend::resize(WindowSize size) {
    size_ = size;
    resizes_.push_back(size);
}

}  // namespace platform
