#pragma once

#include "platform/RigPort.h"

#include <QObject>

#include <functional>
#include <memory>

class LessonSession;
class TrainerSettings;

// Rig keying as the trainer does it: the port of the stored "Port" item is
// opened once at start, both its lines go up when the session starts keying
// and down when its keying ends, and the port is closed when the trainer
// ends. A port that cannot be opened is passed over without a message, and
// sessions run as usual.
class RigKeying : public QObject {
    Q_OBJECT
public:
    using LinesMaker = std::function<std::unique_ptr<SerialLines>()>;

    // Keys for the session's sending. lines: the serial port to open; empty:
    // the platform's (createSerialLines).
    explicit RigKeying(const LessonSession& session, LinesMaker lines = {}, QObject* parent = nullptr);
    ~RigKeying() override;

    // Reads "Port" and the devices behind its items, and opens the port when
    // "Port" names one; nothing while a port is open.
    void openStored(TrainerSettings& settings);
    // Drops raised lines and closes the port (PortClosing first).
    void close();

    int portNumber() const { return portNumber_; }
    const RigPort::Devices& devices() const { return devices_; }
    // The open port; null while none is (none named, or it could not be opened).
    RigPort* port() const { return port_.get(); }

signals:
    // The port is about to close: whatever else reads or keys it lets go first.
    void PortClosing();

private:
    void raise();
    void release();

    LinesMaker lines_;
    int portNumber_ = 0;
    RigPort::Devices devices_;
    std::unique_ptr<RigPort> port_;
};
