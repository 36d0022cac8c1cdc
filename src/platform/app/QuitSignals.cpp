// QuitSignals: a handler that only notes the signal, and hands the next one back to the system.
#include "platform/app/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace engine {

namespace {

std::atomic<int> s_Received{0};
static_assert(std::atomic<int>::is_always_lock_free, "read and written from a signal handler");

void Note(int sig) {
    s_Received.store(sig);
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // The handler is used once: a second signal finds the system's own action again.
    action.sa_flags = SA_RESETHAND;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

int QuitSignals::received() {
    return s_Received.load();
}

void QuitSignals::Clear() {
    s_Received.store(0);
}

}  // namespace engine
