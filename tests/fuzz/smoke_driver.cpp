// A small stand-in for a fuzzing engine, so every target runs in ctest with the program's
// own compiler and flags:
//   target CORPUS_FOLDER [SECONDS] [SEED]   replays the corpus, then mutated corpus inputs
//                                           for that many seconds;
//   target INPUT                            replays one input (to reproduce a finding);
//   target --compare CORPUS_FOLDER [MUTATIONS] [SEED]
//       runs the corpus and mutations of it each alone, in a process forked after the
//       set-up as AFL++'s fork server runs them, then all in this one process, as its
//       persistent mode does; every input's outcome must be the same both ways.
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz_support.h"

extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

namespace {

// The input being run, written out as "crash-input" in the starting folder when the
// process dies on it.
const std::string* current = nullptr;
std::string crash_file;

void save_current() {
    if (!current) return;
    const int fd = ::open(crash_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    if (::write(fd, current->data(), current->size()) < 0) {
    }
    ::close(fd);
}

extern "C" void on_signal(int signal) {
    save_current();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// <chrono> holds a literal CP932 cannot encode.
double now_seconds() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::uint64_t run(const std::string& input) {
    current = &input;
    return fuzz_support::run_input(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Byte flips, inserted and removed bytes, interesting bytes and splices of two inputs.
std::string mutate(std::string s, const std::vector<std::string>& corpus, std::mt19937_64& random) {
    static const char interesting[] = {'\0', '\r', '\n', '\x1A', ',', ':', '"', ' ', '.', '-',
                                       'E', 'D', '#', '^', '&', '/', '\x81', '\x82', '\xFC', '\x7F', '9'};
    const int steps = 1 + static_cast<int>(random() % 4);
    for (int k = 0; k < steps; ++k) {
        const std::size_t at = s.empty() ? 0 : random() % (s.size() + 1);
        switch (random() % 6) {
        case 0:
            if (at < s.size()) s[at] = static_cast<char>(s[at] ^ (1 << (random() % 8)));
            break;
        case 1:
            s.insert(at, 1, interesting[random() % sizeof interesting]);
            break;
        case 2:
            if (at < s.size()) s.erase(at, 1 + random() % std::min<std::size_t>(8, s.size() - at));
            break;
        case 3:
            if (at < s.size()) s[at] = interesting[random() % sizeof interesting];
            break;
        case 4: {
            const std::string& other = corpus[random() % corpus.size()];
            if (!other.empty()) {
                const std::size_t from = random() % other.size();
                s.insert(at, other, from, 1 + random() % std::min<std::size_t>(64, other.size() - from));
            }
            break;
        }
        default:
            if (at < s.size()) s.insert(at, s.substr(at, 1 + random() % std::min<std::size_t>(32, s.size() - at)));
            break;
        }
    }
    if (s.size() > 4096) s.resize(4096);
    return s;
}

std::vector<std::string> read_corpus(const std::filesystem::path& folder) {
    std::vector<std::string> corpus;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) corpus.push_back(read_all(e.path()));
    std::sort(corpus.begin(), corpus.end());
    if (corpus.empty()) corpus.emplace_back();
    return corpus;
}

// The outcome of an input run alone in a child forked from this process: its digest, or
// how the child ended.
std::string outcome_alone(const std::string& input) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) std::abort();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) std::abort();
    if (child == 0) {
        ::close(pipe_fds[0]);
        const std::uint64_t digest = run(input);
        if (::write(pipe_fds[1], &digest, sizeof digest) != sizeof digest) ::_exit(3);
        ::_exit(0);  // the scratch folder is the parent's
    }
    ::close(pipe_fds[1]);
    std::uint64_t digest = 0;
    const auto got = ::read(pipe_fds[0], &digest, sizeof digest);
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != sizeof digest || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "ended with status " + std::to_string(status);
    return std::to_string(digest);
}

int compare(const std::vector<std::string>& corpus, long mutations, std::mt19937_64& random) {
    std::vector<std::string> inputs = corpus;
    for (long k = 0; k < mutations; ++k) inputs.push_back(mutate(corpus[random() % corpus.size()], corpus, random));
    std::vector<std::string> alone;
    for (const auto& input : inputs) alone.push_back(outcome_alone(input));
    int differing = 0;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const std::string together = std::to_string(run(inputs[k]));
        if (together == alone[k]) continue;
        if (differing++ == 0) {
            current = &inputs[k];
            save_current();
        }
        std::fprintf(stderr, "input %zu: %s alone, %s after the inputs before it\n", k, alone[k].c_str(),
                     together.c_str());
    }
    std::printf("%zu inputs compared, %d differ%s\n", inputs.size(), differing,
                differing ? " (the first kept as crash-input)" : "");
    return differing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool comparing = argc > 1 && std::strcmp(argv[1], "--compare") == 0;
    if (comparing) --argc, ++argv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [--compare] CORPUS_FOLDER|INPUT [SECONDS|MUTATIONS] [SEED]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path where = std::filesystem::absolute(argv[1]);
    crash_file = (std::filesystem::current_path() / "crash-input").string();
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(save_current);
    for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(s, on_signal);
    std::set_terminate([] {
        save_current();
        std::abort();
    });
    fuzz_support::set_up();
    if (std::filesystem::is_regular_file(where)) {
        run(read_all(where));
        return 0;
    }
    const std::vector<std::string> corpus = read_corpus(where);
    std::mt19937_64 random(argc > 3 ? std::stoull(argv[3]) : 1);
    if (comparing) return compare(corpus, argc > 2 ? std::stol(argv[2]) : 100, random);

    for (const auto& input : corpus) run(input);
    const double seconds = argc > 2 ? std::stod(argv[2]) : 0;
    const double until = now_seconds() + seconds;
    long runs = static_cast<long>(corpus.size());
    while (now_seconds() < until) {
        for (int k = 0; k < 100; ++k, ++runs) run(mutate(corpus[random() % corpus.size()], corpus, random));
    }
    std::printf("%ld inputs run\n", runs);
    return 0;
}
