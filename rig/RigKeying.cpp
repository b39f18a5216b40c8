/*
 * Session signals drive the serial lines through one owned port, whose null pointer stands for
 * "not open" and turns keying into a no-op.
 */
#include "rig/RigKeying.h"

#include "platform/RigPortDevices.h"
#include "session/LessonSession.h"
#include "store/TrainerSettings.h"

RigKeying::RigKeying(const LessonSession& session, LinesMaker lines, QObject* parent)
    : QObject(parent), lines_(std::move(lines))
{
    connect(&session, &LessonSession::KeyingStarted, this, &RigKeying::raise);
    connect(&session, &LessonSession::KeyingEnded, this, &RigKeying::release);
}

RigKeying::~RigKeying() = default;

void RigKeying::openStored(TrainerSettings& settings)
{
    if (port_)
        return;
    portNumber_ = settings.port();
    if (RigPortDevices::Named)
        devices_ = RigPortDevices::Read(settings);
    // Number and devices are already stored, so their getters reflect the settings even without a
    // port.
    if (portNumber_ <= 0)
        return;
    port_ = std::make_unique<RigPort>(lines_ ? lines_() : createSerialLines());
    port_->Open(portNumber_, devices_);
    if (!port_->IsValid())
        port_.reset();
}

void RigKeying::raise()
{
    if (port_)
        port_->Raise();
}

void RigKeying::release()
{
    if (port_)
        port_->Release();
}

void RigKeying::close()
{
    // Emitted even with no port open; directly connected slots still find an open one through
    // port().
    emit PortClosing();
    if (port_)
        port_->Close();
    port_.reset();
}
