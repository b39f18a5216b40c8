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
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1};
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
    errno = savedErrno;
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
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGINT, &action, &previousInterrupt) != 0
        || ::sigaction(SIGTERM, &action, &previousTerminate) != 0) {
        ::sigaction(SIGINT, &previousInterrupt, nullptr);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    // A closed terminal or a logout ends the program as SIGTERM does, unless
    // it was started to outlive them (nohup leaves SIGHUP ignored).
    watchingHangUp = ::sigaction(SIGHUP, nullptr, &previousHangUp) == 0 && previousHangUp.sa_handler != SIG_IGN
        && ::sigaction(SIGHUP, &action, nullptr) == 0;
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
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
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
