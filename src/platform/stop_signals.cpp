#include "platform/stop_signals.h"

#include <signal.h>
#include <unistd.h>

namespace platform {

namespace {

volatile sig_atomic_t noted = 0;

constexpr int stop_signals[] = {SIGTERM, SIGINT, SIGHUP};

// Async-signal-safe only. The signal stays blocked while a handler runs, so the default
// action ends the process as soon as the handler returns.
void die_when_returned(int signal_number) {
    ::signal(signal_number, SIG_DFL);
    ::kill(::getpid(), signal_number);
}

void on_stop_signal(int signal_number) {
    if (noted != 0) {
        die_when_returned(signal_number);
        return;
    }
    noted = signal_number;
    ::alarm(grace_seconds);
}

void on_grace_over(int) {
    if (noted != 0) die_when_returned(noted);
}

}  // namespace

void catch_stop_signals() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    for (int s : stop_signals) sigaddset(&action.sa_mask, s);
    sigaddset(&action.sa_mask, SIGALRM);
    action.sa_flags = SA_RESTART;
    action.sa_handler = on_stop_signal;
    for (int s : stop_signals) {
        // One ignored from the start stays so: a background job of a shell ignores SIGINT,
        // and one started by nohup SIGHUP.
        struct sigaction was {};
        if (::sigaction(s, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &action, nullptr);
    }
    action.sa_handler = on_grace_over;
    ::sigaction(SIGALRM, &action, nullptr);
}

int stop_signal() { return noted; }

void end_by_stop_signal() {
    const int s = noted != 0 ? noted : SIGTERM;
    ::signal(s, SIG_DFL);
    ::raise(s);
    ::_exit(128 + s);  // not reached: the signal is not blocked outside its handler
}

void forget_stop_signal() {
    ::alarm(0);
    noted = 0;
}

}  // namespace platform
