#pragma once
// A serial port that records what rig keying asks of it: "open DEVICE",
// "high", "low", "close". A note function, when set, is appended to each
// line and close call ("high@0/0") so a test sees where in a session it came.

#include "platform/RigPort.h"

#include <QStringList>

#include <functional>
#include <memory>

struct SerialLog {
    QStringList calls;
    bool openSucceeds = true;
    std::function<QString()> note;
};

class FakeSerialLines : public SerialLines {
public:
    explicit FakeSerialLines(std::shared_ptr<SerialLog> log) : log_(std::move(log)) {}

    bool Open(const QString& deviceName) override
    {
        log_->calls << "open " + deviceName;
        return log_->openSucceeds;
    }
    void SetLines(bool high) override { log_->calls << (high ? "high" : "low") + suffix(); }
    void Close() override { log_->calls << "close" + suffix(); }

private:
    QString suffix() const { return log_->note ? "@" + log_->note() : QString(); }
    std::shared_ptr<SerialLog> log_;
};
