// The platform's side of rig keying. Qt SerialPort is not used to open the
// port: its open puts the port into raw mode at its own speed and framing,
// while rig keying must change nothing but DTR and RTS.
#include "platform/RigPort.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_WIN
class WindowsSerialLines : public SerialLines {
public:
    ~WindowsSerialLines() override { Close(); }

    bool Open(const QString& deviceName) override
    {
        // The device namespace form also reaches COM10 and above.
        const QString path = QStringLiteral("\\\\.\\") + deviceName;
        handle_ = ::CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                                0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        return handle_ != INVALID_HANDLE_VALUE;
    }

    void SetLines(bool high) override
    {
        if (handle_ == INVALID_HANDLE_VALUE)
            return;
        DCB state{};
        state.DCBlength = sizeof(state);
        // Only a state read from the port may be written back.
        if (!::GetCommState(handle_, &state))
            return;
        state.fDtrControl = high ? DTR_CONTROL_ENABLE : DTR_CONTROL_DISABLE;
        state.fRtsControl = high ? RTS_CONTROL_ENABLE : RTS_CONTROL_DISABLE;
        ::SetCommState(handle_, &state);
    }

    void SetLine(Line line, bool high) override
    {
        if (handle_ == INVALID_HANDLE_VALUE)
            return;
        if (line == Line::Dtr)
            ::EscapeCommFunction(handle_, high ? SETDTR : CLRDTR);
        else
            ::EscapeCommFunction(handle_, high ? SETRTS : CLRRTS);
    }

    std::intptr_t NativeHandle() const override
    {
        return handle_ == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(handle_);
    }

    void Close() override
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};
using PlatformSerialLines = WindowsSerialLines;
#else
class PosixSerialLines : public SerialLines {
public:
    ~PosixSerialLines() override { Close(); }

    bool Open(const QString& deviceName) override
    {
        Close();
        // Non-blocking: a port without carrier would otherwise hold the open.
        int fd = -1;
        do
            fd = ::open(QFile::encodeName(deviceName).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            return false;
        // The lock tells another trainer (or any program that locks) the port is
        // taken; it goes with the process, however that ends.
        if (!::isatty(fd) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        // Later opens by other users fail with EBUSY.
        ::ioctl(fd, TIOCEXCL);
        fd_ = fd;
        return true;
    }

    void SetLines(bool high) override
    {
        if (fd_ < 0)
            return;
        int bits = TIOCM_DTR | TIOCM_RTS;
        // A vanished device answers EIO; the lines are then gone anyway.
        ::ioctl(fd_, high ? TIOCMBIS : TIOCMBIC, &bits);
    }

    void SetLine(Line line, bool high) override
    {
        if (fd_ < 0)
            return;
        int bits = line == Line::Dtr ? TIOCM_DTR : TIOCM_RTS;
        ::ioctl(fd_, high ? TIOCMBIS : TIOCMBIC, &bits);
    }

    std::intptr_t NativeHandle() const override { return fd_; }

    void Close() override
    {
        if (fd_ < 0)
            return;
        // The flag outlives this descriptor while others hold the port.
        ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};
using PlatformSerialLines = PosixSerialLines;
#endif
}  // namespace

std::unique_ptr<SerialLines> createSerialLines()
{
    return std::make_unique<PlatformSerialLines>();
}
