// The driver for AFL++: the set-up runs once, the fork server forks after it, and each
// forked process takes many inputs from shared memory (persistent mode), every one from
// the program's start values. Outside afl-fuzz it runs the one input on standard input.
#include <unistd.h>

#include <cstdlib>

#include "fuzz_support.h"

__AFL_FUZZ_INIT();

int main() {
    fuzz_support::set_up();
    __AFL_INIT();
    const unsigned char* input = __AFL_FUZZ_TESTCASE_BUF;
    while (__AFL_LOOP(10000)) fuzz_support::run_input(input, __AFL_FUZZ_TESTCASE_LEN);
    // Under afl-fuzz the scratch folder belongs to the fork server, and nothing after the
    // loop may count as the last input's coverage.
    if (std::getenv("__AFL_SHM_ID")) ::_exit(0);
    return 0;
}
