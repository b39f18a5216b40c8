#include "platform/SerialKeyInput.h"

#include <QCoreApplication>

#include <chrono>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <linux/serial.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#endif

using Keying::KeyEdge;
using Keying::KeyLine;

namespace {

// A reason as the window shows it, in the interface's language; detail is
// the system's own text.
std::string text(const char* reason, const char* detail = nullptr)
{
    QString translated = QCoreApplication::translate("SerialKeyInput", reason);
    if (detail)
        translated = translated.arg(QString::fromLocal8Bit(detail));
    return translated.toStdString();
}

#ifndef _WIN32
// Sent to the waiting thread to end its TIOCMIWAIT; the handler does nothing,
// and without SA_RESTART the wait returns EINTR.
int wakeSignal()
{
    return SIGRTMIN + 4;
}

void installWakeHandler()
{
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        return ::sigaction(wakeSignal(), &action, nullptr) == 0;
    }();
    (void)installed;
}
#endif

}  // namespace

SerialKeyInput::SerialKeyInput(std::intptr_t handle) : handle_(handle) {}

SerialKeyInput::~SerialKeyInput()
{
    stop();
}

bool SerialKeyInput::readLines(std::intptr_t handle, bool& cts, bool& dsr, std::string& reason)
{
    if (handle < 0) {
        reason = text(QT_TRANSLATE_NOOP("SerialKeyInput", "no serial port is open"));
        return false;
    }
#ifdef _WIN32
    DWORD status = 0;
    if (!::GetCommModemStatus(reinterpret_cast<HANDLE>(handle), &status)) {
        reason = text(QT_TRANSLATE_NOOP("SerialKeyInput", "the port's modem lines cannot be read (error %1)"),
                      std::to_string(::GetLastError()).c_str());
        return false;
    }
    cts = status & MS_CTS_ON;
    dsr = status & MS_DSR_ON;
#else
    int lines = 0;
    if (::ioctl(int(handle), TIOCMGET, &lines) != 0) {
        reason = text(QT_TRANSLATE_NOOP("SerialKeyInput", "the port has no modem lines to read (%1)"),
                      std::strerror(errno));
        return false;
    }
    cts = lines & TIOCM_CTS;
    dsr = lines & TIOCM_DSR;
#endif
    return true;
}

bool SerialKeyInput::start(Keying::KeyEdgeSink* sink, std::string& reason)
{
    if (thread_.joinable()) {
        reason = text(QT_TRANSLATE_NOOP("SerialKeyInput", "already reading the port"));
        return false;
    }
    bool cts = false, dsr = false;
    if (!readLines(handle_, cts, dsr, reason))
        return false;
#ifndef _WIN32
    // A wait the driver does not offer would fail on the thread, unseen.
    serial_icounter_struct counts {};
    if (::ioctl(int(handle_), TIOCGICOUNT, &counts) != 0) {
        reason = text(QT_TRANSLATE_NOOP("SerialKeyInput", "the port cannot wait for its lines (%1)"),
                      std::strerror(errno));
        return false;
    }
    installWakeHandler();
#endif
    sink_ = sink;
    stopping_ = false;
    finished_ = false;
    thread_ = std::thread(&SerialKeyInput::run, this, cts, dsr);
    return true;
}

void SerialKeyInput::stop()
{
    if (!thread_.joinable())
        return;
    stopping_.store(true);
#ifdef _WIN32
    // The port is opened for plain (not overlapped) calls: the waiting call
    // is cancelled from here.
    const HANDLE thread = reinterpret_cast<HANDLE>(thread_.native_handle());
    while (!finished_.load()) {
        ::CancelSynchronousIo(thread);
        ::SetCommMask(reinterpret_cast<HANDLE>(handle_), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
#else
    // The signal may come just before the thread enters its wait: sent again
    // until the thread is out.
    while (!finished_.load()) {
        ::pthread_kill(thread_.native_handle(), wakeSignal());
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
#endif
    thread_.join();
}

void SerialKeyInput::run(bool cts, bool dsr)
{
    auto hand = [&](KeyLine line, bool down, std::int64_t time) {
        if (sink_)
            sink_->keyEdge(KeyEdge{line, down, time});
    };
    const std::int64_t first = Keying::SteadyClock::microseconds();
    // A key already down when reading starts is pressed now.
    if (cts)
        hand(KeyLine::Dot, true, first);
    if (dsr)
        hand(KeyLine::Dash, true, first);
#ifdef _WIN32
    const HANDLE port = reinterpret_cast<HANDLE>(handle_);
    ::SetCommMask(port, EV_CTS | EV_DSR);
    while (!stopping_.load()) {
        DWORD events = 0;
        if (!::WaitCommEvent(port, &events, nullptr))
            break;  // cancelled, or the port is gone
        const std::int64_t time = Keying::SteadyClock::microseconds();
        DWORD status = 0;
        if (!::GetCommModemStatus(port, &status))
            break;
        const bool nowCts = status & MS_CTS_ON;
        const bool nowDsr = status & MS_DSR_ON;
        if (nowCts != cts)
            hand(KeyLine::Dot, nowCts, time);
        if (nowDsr != dsr)
            hand(KeyLine::Dash, nowDsr, time);
        cts = nowCts;
        dsr = nowDsr;
    }
#else
    const int fd = int(handle_);
    serial_icounter_struct before {};
    ::ioctl(fd, TIOCGICOUNT, &before);
    while (!stopping_.load()) {
        if (::ioctl(fd, TIOCMIWAIT, TIOCM_CTS | TIOCM_DSR) != 0) {
            if (errno == EINTR)
                continue;
            break;  // the port is gone (EIO)
        }
        const std::int64_t time = Keying::SteadyClock::microseconds();
        int lines = 0;
        serial_icounter_struct after {};
        if (::ioctl(fd, TIOCMGET, &lines) != 0 || ::ioctl(fd, TIOCGICOUNT, &after) != 0)
            break;
        const bool nowCts = lines & TIOCM_CTS;
        const bool nowDsr = lines & TIOCM_DSR;
        // A press and release both over before the lines were read show only
        // in the counts: handed over as a mark of no length, not lost.
        auto follow = [&](KeyLine line, bool& state, bool now, int changes) {
            if (now != state) {
                hand(line, now, time);
                --changes;
            }
            state = now;
            for (; changes >= 2; changes -= 2) {
                hand(line, !now, time);
                hand(line, now, time);
            }
        };
        follow(KeyLine::Dot, cts, nowCts, after.cts - before.cts);
        follow(KeyLine::Dash, dsr, nowDsr, after.dsr - before.dsr);
        before = after;
    }
#endif
    finished_.store(true);
}
