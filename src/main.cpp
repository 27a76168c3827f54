#include <cstdio>
#include <exception>

#include "platform/cp932.h"
#include "platform/failure.h"

int main() {
    try {
        return 0;
    } catch (const platform::Failure& f) {
        std::fprintf(stderr, "%s\n", platform::cp932_to_utf8(f.what()).c_str());
        return 1;
    }
}
