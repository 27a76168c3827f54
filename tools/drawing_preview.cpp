// Shows the analysis drawings of a sample data set as the preview window does.
// `drawing_preview FORM [FILE.png]`: FORM 1..5 for the first drawing in that output form,
// 6 for the enlarged drawing; with a file name the window's image is saved there and the
// program ends, without one it stays open until Esc. The first drawing shows the columnar
// section of a sample borehole log file, written into a temporary data folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "preview_main.h"
#include "support/logging_sample.h"

namespace {

// Topsoil, sand, sandy gravel, clay and mudstone down to 30 m, cased to 12 m.
constexpr const char* SAMPLE_LOG =
    "\"BORING LOG\"\r\n\"v2\"\r\n1,2,5/1,4,5\r\n1,2,3,4,5,6,7,8\r\n"
    "\"\",\"BH-1\",\"\",\"\",e,f\r\na,b\r\nz\r\n"
    "3,\"表土\",1,x,,\r\n9,\"砂\",2,x,,\r\n17,\"砂礫\",5,x,,\r\n24,\"粘土\",3,x,,\r\n30,\"泥岩\",7,x,,\r\n"
    "\"0/12\",Black\r\n";

}  // namespace

int main(int argc, char** argv) {
    const int form = argc > 1 ? std::atoi(argv[1]) : 1;
    if (form < 1 || form > 6) {
        std::fprintf(stderr, "usage: drawing_preview 1..6 [FILE.png]\n");
        return 2;
    }
    return preview_main(argc, argv, [&] {
        platform::Screen& s = platform::open_window();
        s.set_window_title("TAVRO analysis drawing");
        s.grow_window();
        testing_support::LoggingSampleShape shape;
        shape.output_form = form == 6 ? 1 : form;
        shape.times = form == 3 ? 4 : 5;
        const auto ds = testing_support::logging_sample(shape);
        const std::string png = argc > 2 ? std::filesystem::absolute(argv[2]).string() : "";
        const auto folder = std::filesystem::temp_directory_path() / ("tavro-drawing-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        std::ofstream("sample.BOR", std::ios::binary) << SAMPLE_LOG;
        testing_support::framed_drawing(ds, form == 6, "CONS:", [&] { save_or_show(s, png); });
        std::filesystem::remove_all(folder);
    });
}
