// The plot spool file read back by the printing, whatever it holds.
#include "fuzz_support.h"
#include "plot/spool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::write_file("spool.txt", fuzz_support::as_text(data, size));
    fuzz_support::refusal_allowed([] {
        plot::open_spool_input(1, "spool.txt");
        plot::GRAPH_SPOOL_RECORD record;
        int k = 0;
        while (k < 10000 && plot::read_spool_record(1, record)) ++k;
        fuzz_support::note(k);
    });
    return 0;
}
