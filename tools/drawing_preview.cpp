// Shows the analysis drawings of a sample data set as the preview window does.
// `drawing_preview FORM [FILE.png]`: FORM 1..5 for the first drawing in that output form,
// 6 for the enlarged drawing; with a file name the window's image is saved there and the
// program ends, without one it stays open until Esc.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "support/logging_sample.h"

int main(int argc, char** argv) {
    const int form = argc > 1 ? std::atoi(argv[1]) : 1;
    if (form < 1 || form > 6) {
        std::fprintf(stderr, "usage: drawing_preview 1..6 [FILE.png]\n");
        return 2;
    }
    try {
        platform::Screen& s = platform::open_window();
        s.set_window_title("TAVRO analysis drawing");
        s.grow_window();
        testing_support::LoggingSampleShape shape;
        shape.output_form = form == 6 ? 1 : form;
        shape.times = form == 3 ? 4 : 5;
        const auto ds = testing_support::logging_sample(shape);
        testing_support::framed_drawing(ds, form == 6, "CONS:", [&] {
            s.refresh();
            if (argc > 2) {
                s.save_png(argv[2]);
                return;
            }
            while (s.poll_key() != "\x1B") {
            }
        });
        return 0;
    } catch (const platform::WindowClosed&) {
        return 0;
    } catch (const platform::Failure& f) {
        std::fprintf(stderr, "%s\n", platform::cp932_to_utf8(f.what()).c_str());
        return 1;
    }
}
