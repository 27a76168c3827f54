#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <time.h>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "platform/sdl_backend.h"
#include "platform/stop_signals.h"
#include "shell/start_up.h"

namespace {

// With TAVRO_STARTUP_TIMING set to the launch time in nanoseconds since the epoch
// (date +%s%N), the program prints the milliseconds from launch to the first frame that
// shows the main menu, and ends there.
class StartupTiming : public platform::Backend {
public:
    StartupTiming(std::unique_ptr<platform::Backend> inner, long long launch_ns)
        : inner_(std::move(inner)), launch_ns_(launch_ns) {}
    void serve_events(platform::Keyboard& keyboard) override { inner_->serve_events(keyboard); }
    bool shows_frames() const override { return true; }
    void show(const platform::Frame& frame) override {
        inner_->show(frame);
        if (platform::screen().text().row_text(2).find("Velmo for WIN ver.3") == std::string::npos &&
            platform::screen().text().row_text(1).find("Velmo for WIN ver.3") == std::string::npos)
            return;
        timespec t{};
        clock_gettime(CLOCK_REALTIME, &t);
        const long long now = static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
        std::printf("main menu shown after %.1f ms\n", static_cast<double>(now - launch_ns_) / 1e6);
        std::fflush(stdout);
        std::_Exit(0);
    }
    void beep() override { inner_->beep(); }
    void set_title(const std::string& cp932) override { inner_->set_title(cp932); }
    void resize(platform::WindowSize size) override { inner_->resize(size); }
    platform::WindowSize size() const override { return inner_->size(); }

private:
    std::unique_ptr<platform::Backend> inner_;
    long long launch_ns_;
};

}  // namespace

int main(int argc, char** argv) {
    platform::catch_stop_signals();
    try {
        shell::compose_program();
        // The message a missing display gives suggests the command that started the
        // program: tools/run.sh names itself with its arguments, else the program's own path
        // as it was called.
        const char* command = std::getenv("TAVRO_START_COMMAND");
        const std::string start = command && *command ? command : platform::command_line(argc > 0 ? 1 : 0, argv);
        if (!start.empty()) platform::set_start_command(platform::utf8_to_cp932_lossy(start, "?"));
        platform::Screen& s = platform::screen();
        if (const char* launch = std::getenv("TAVRO_STARTUP_TIMING"))
            s.replace_backend(std::make_unique<StartupTiming>(std::make_unique<platform::SdlBackend>(),
                                                              std::atoll(launch)));
        else
            platform::open_window();
        s.set_window_title("Velmo for WIN ver.3");
        const int status = shell::run_program();
        if (platform::stop_signal() != 0) platform::end_by_stop_signal();
        return status;
    } catch (const platform::Failure& f) {
        std::fprintf(stderr, "%s\n", platform::cp932_to_utf8(f.what()).c_str());
        return 1;
    }
}
