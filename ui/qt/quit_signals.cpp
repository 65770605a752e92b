/*
 * Carries the three quit signals into the event loop through one file-scope socket pair: the
 * constructor opens it, installs the handler and watches the read end; readSignal passes each byte
 * to the callback; the destructor restores default handling and closes both ends. Only an instance
 * made while no pair is open installs anything, so any other keeps notifier_ null and ok() is
 * false.
 */
#include "ui/qt/quit_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace ui {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
int pair[2] = {-1, -1};  // [0] written by the handler, [1] read by the notifier

// Async-signal-safe: one write, errno kept.
void onSignal(int number) {
    const int saved = errno;
    // The number travels as one byte, which readSignal hands back unchanged.
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(pair[0], &byte, 1);
    errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(int)> quit) : quit_(std::move(quit)) {
    if (pair[0] >= 0) return;  // one instance per process
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        pair[0] = pair[1] = -1;
        return;
    }
    // A full socket never blocks the handler; the signals already written are enough.
    ::fcntl(pair[0], F_SETFL, ::fcntl(pair[0], F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(pair[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readSignal(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the signal interrupts instead of failing them with EINTR.
    action.sa_flags = SA_RESTART;
    for (int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    // An instance that installed nothing leaves the handlers and the pair to the one that did.
    if (!notifier_) return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : kSignals)
        ::sigaction(number, &action, nullptr);
    delete notifier_;
    notifier_ = nullptr;
    ::close(pair[0]);
    ::close(pair[1]);
    // Reset so that a later instance can install again.
    pair[0] = pair[1] = -1;
}

void QuitSignals::readSignal() {
    unsigned char byte = 0;
    // One signal per activation; a failed read passes nothing on.
    if (::read(pair[1], &byte, 1) != 1) return;
    if (quit_) quit_(byte);
}

}  // namespace ui
