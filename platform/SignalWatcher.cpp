#include "platform/SignalWatcher.h"

#include <QSocketNotifier>

#include <csignal>

#ifdef Q_OS_WIN
#include <QWinEventNotifier>

#include <atomic>

#include <windows.h>
#endif

const char* SignalWatcher::signalName(int signalNumber)
{
#ifdef SIGHUP
    if (signalNumber == SIGHUP)
        return "SIGHUP";
#endif
    return signalNumber == SIGINT ? "SIGINT" : "SIGTERM";
}

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1};
// The deadline thread's own pipe: a signal's number wakes it, 0 lets it go.
int deadlineEnds[2] = {-1, -1};
std::thread deadline;
volatile std::sig_atomic_t deadlineWoken = 0;
volatile std::sig_atomic_t caught = 0;
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};
struct sigaction previousHangUp {};
bool watchingHangUp = false;

// Runs in signal context: write() is async-signal-safe, and errno is put back
// for the code that was interrupted.
void onSignal(int number)
{
    const int savedErrno = errno;
    caught = number;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    deadlineWoken = 1;
    [[maybe_unused]] const ssize_t woken = ::write(deadlineEnds[1], &byte, 1);
    errno = savedErrno;
}

// Waits for the first signal; from it the program has the grace time to end
// on its own, else the signal ends it as though it had no handler.
void awaitDeadline(int readEnd)
{
    unsigned char number = 0;
    ssize_t got;
    do
        got = ::read(readEnd, &number, 1);
    while (got < 0 && errno == EINTR);
    if (got != 1 || number == 0)
        return;
    timespec left{SignalWatcher::GraceMilliseconds / 1000, (SignalWatcher::GraceMilliseconds % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
    ::signal(number, SIG_DFL);
    ::raise(number);
    ::_exit(128 + number);
}

void closeBoth(int ends[2])
{
    ::close(ends[0]);
    ::close(ends[1]);
    ends[0] = ends[1] = -1;
}

}  // namespace

SignalWatcher::SignalWatcher(QObject* parent) : QObject(parent)
{
    if (pipeEnds[0] >= 0)
        return;  // another watcher is active
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    // The deadline thread blocks on its end; the handler never does on its own.
    if (::pipe2(deadlineEnds, O_CLOEXEC) != 0) {
        deadlineEnds[0] = deadlineEnds[1] = -1;
        closeBoth(pipeEnds);
        return;
    }
    if (::fcntl(deadlineEnds[1], F_SETFL, O_NONBLOCK) != 0) {
        closeBoth(deadlineEnds);
        closeBoth(pipeEnds);
        return;
    }
    deadlineWoken = 0;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGINT, &action, &previousInterrupt) != 0
        || ::sigaction(SIGTERM, &action, &previousTerminate) != 0) {
        ::sigaction(SIGINT, &previousInterrupt, nullptr);
        closeBoth(pipeEnds);
        closeBoth(deadlineEnds);
        return;
    }
    // A closed terminal or a logout ends the program as SIGTERM does, unless
    // it was started to outlive them (nohup leaves SIGHUP ignored).
    watchingHangUp = ::sigaction(SIGHUP, nullptr, &previousHangUp) == 0 && previousHangUp.sa_handler != SIG_IGN
        && ::sigaction(SIGHUP, &action, nullptr) == 0;
    deadline = std::thread(awaitDeadline, deadlineEnds[0]);
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalWatcher::readPipe);
}

SignalWatcher::~SignalWatcher()
{
    if (!notifier)
        return;
    ::sigaction(SIGINT, &previousInterrupt, nullptr);
    ::sigaction(SIGTERM, &previousTerminate, nullptr);
    if (watchingHangUp)
        ::sigaction(SIGHUP, &previousHangUp, nullptr);
    watchingHangUp = false;
    delete notifier;
    if (deadlineWoken) {
        // Counting down to the signal's end: the program ends before it, or by it.
        deadline.detach();
    } else {
        const unsigned char letGo = 0;
        [[maybe_unused]] const ssize_t written = ::write(deadlineEnds[1], &letGo, 1);
        deadline.join();
        closeBoth(deadlineEnds);
    }
    closeBoth(pipeEnds);
}

int SignalWatcher::caughtSignal()
{
    return caught;
}

void SignalWatcher::readPipe()
{
    unsigned char bytes[16];
    ssize_t count;
    while ((count = ::read(pipeEnds[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit terminationRequested(bytes[i]);
    }
}

#elif defined(Q_OS_WIN)

namespace {

std::atomic<int> caught{0};
// Made once and kept for the run: a handler still running when the watcher
// goes may set it.
HANDLE requested = nullptr;
bool watching = false;

BOOL WINAPI onConsoleEvent(DWORD event)
{
    const bool closing = event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
    if (!closing && event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    caught = closing ? SIGTERM : SIGINT;
    ::SetEvent(requested);
    // The process ends when this returns from a close (or some seconds
    // after it came): the program's own exit ends this thread first.
    if (closing)
        ::Sleep(INFINITE);
    return TRUE;
}

}  // namespace

SignalWatcher::SignalWatcher(QObject* parent) : QObject(parent)
{
    if (watching)
        return;  // another watcher is active
    if (!requested)
        requested = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!requested || !::SetConsoleCtrlHandler(onConsoleEvent, TRUE))
        return;
    watching = true;
    notifier = new QWinEventNotifier(requested, this);
    connect(notifier, &QWinEventNotifier::activated, this, &SignalWatcher::readPipe);
}

SignalWatcher::~SignalWatcher()
{
    if (!notifier)
        return;
    ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    delete notifier;
    watching = false;
}

int SignalWatcher::caughtSignal()
{
    return caught;
}

// The event is reset as it is taken: one request for all that came meanwhile.
void SignalWatcher::readPipe()
{
    if (const int number = caught)
        emit terminationRequested(number);
}

#else  // No signals to watch.

SignalWatcher::SignalWatcher(QObject* parent) : QObject(parent) {}
SignalWatcher::~SignalWatcher() = default;
int SignalWatcher::caughtSignal() { return 0; }
void SignalWatcher::readPipe() {}

#endif
