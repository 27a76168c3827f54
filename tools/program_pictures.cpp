// Runs the program in the current folder on the headless screen, its keys from a script,
// and saves the window's image wherever the script names a file:
//   program_pictures 'KEYS{>FILE.png}KEYS{>FILE.png}...'
// Keys are written as the tests script them ("1{DOWN}{ENTER}", "{ESC}", "{F1}"); an image
// is saved when the program first waits for the key after it. The window is closed when
// the script is used up.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/screen.h"
#include "preview_main.h"
#include "shell/start_up.h"

namespace {

struct Picture {
    std::size_t after_keys;  // scripted keys delivered before the image is taken
    std::string file;
};

// The headless window that saves an image when the script reaches a picture's place.
class PictureWindow : public PassingWindow<platform::HeadlessBackend> {
public:
    PictureWindow(const platform::KeyScript& keys, std::vector<Picture> pictures)
        : total_(keys.size()), pictures_(std::move(pictures)) {
        inner_.script(keys);
        inner_.close_when_script_ends();
    }
    void serve_events(platform::Keyboard& keyboard) override {
        if (!keyboard.has_key()) {
            const std::size_t delivered = total_ - inner_.keys_left();
            for (; next_ < pictures_.size() && pictures_[next_].after_keys == delivered; ++next_)
                platform::screen().save_png(pictures_[next_].file);
        }
        inner_.serve_events(keyboard);
    }

private:
    std::size_t total_;
    std::vector<Picture> pictures_;
    std::size_t next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: program_pictures 'KEYS{>FILE.png}KEYS...'   (run in the working folder)\n");
        return 2;
    }
    return preview_main(argc, argv, [&] {
        const std::string script = argv[1];
        platform::KeyScript keys;
        std::vector<Picture> pictures;
        for (std::size_t at = 0;;) {
            const std::size_t mark = script.find("{>", at);
            const platform::KeyScript part = platform::parse_key_script(script.substr(at, mark - at));
            keys.insert(keys.end(), part.begin(), part.end());
            if (mark == std::string::npos) break;
            const std::size_t close = script.find('}', mark);
            if (close == std::string::npos) platform::fail("key script: unclosed picture name");
            pictures.push_back({keys.size(), script.substr(mark + 2, close - mark - 2)});
            at = close + 1;
        }
        shell::compose_program();
        platform::Screen& s = platform::screen();
        s.replace_backend(std::make_unique<PictureWindow>(keys, std::move(pictures)));
        s.graphics().set_logging(false);
        s.set_window_title("Velmo for WIN ver.3");
        shell::run_program();
    });
}
