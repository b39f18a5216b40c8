#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// Rig keying: the DTR and RTS lines of one serial port, driven together. Only
// the two lines ever change; speed, framing and handshaking stay as the
// system has them.

// What rig keying needs of a serial port. Results of the line calls are not
// reported: a failure leaves the lines as they were.
class SerialLines {
public:
    virtual ~SerialLines() = default;
    // Exclusive use; false when the port is missing, in use or no serial port.
    virtual bool Open(const QString& deviceName) = 0;
    virtual void SetLines(bool high) = 0;  // DTR and RTS together
    virtual void Close() = 0;
    // One line alone: a key on the port's input lines takes its supply from
    // DTR while the rig is keyed on RTS.
    enum class Line { Dtr, Rts };
    virtual void SetLine(Line line, bool high) {}
    // The open port (a file descriptor; a HANDLE on Windows) for reading its
    // input lines; -1 while closed.
    virtual std::intptr_t NativeHandle() const { return -1; }
};

// The platform's serial port: on Windows "\\.\COMn" with its comm state,
// elsewhere the device node with the modem-control calls.
std::unique_ptr<SerialLines> createSerialLines();

// The main window's rig port: opened once for the stored "Port" item, lines
// low at once, raised for a session and dropped after it.
class RigPort {
public:
    static constexpr int PortCount = 4;  // items "COM1" to "COM4"
    using Devices = std::array<QString, PortCount>;

    explicit RigPort(std::unique_ptr<SerialLines> lines);
    ~RigPort();
    RigPort(const RigPort&) = delete;
    RigPort& operator=(const RigPort&) = delete;

    // Item 1..4 opens that port: "COMn" on Windows, devices[n-1] elsewhere.
    // Anything else, a device that fails DeviceAcceptable, or a failed open
    // leaves the port invalid without a message.
    void Open(int port, const Devices& devices);
    void Raise();
    void Release();
    // Drops raised lines first, so a program ended mid-session leaves no rig keyed.
    void Close();

    // One line alone (see SerialLines::SetLine); Release drops both.
    void SetLine(SerialLines::Line line, bool high);
    std::intptr_t NativeHandle() const { return valid_ ? lines_->NativeHandle() : -1; }

    bool IsValid() const { return valid_; }
    bool IsRaised() const { return raised_; }
    QString DeviceName() const { return deviceName_; }

    // A device node worth opening: a character device of root or of this user.
    // Always true on Windows, where ports are named "COMn".
    static bool DeviceAcceptable(const QString& deviceName);

private:
    std::unique_ptr<SerialLines> lines_;
    QString deviceName_;
    bool valid_ = false;
    bool raised_ = false;
};
