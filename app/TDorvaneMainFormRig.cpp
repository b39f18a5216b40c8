// Rig keying: the serial port opened at creation, both lines raised just
// before a session queues its first buffer and dropped when its last is back.
#include "app/TDorvaneMainForm.h"

#include "app/TSendingPracticeForm.h"

void TDorvaneMainForm::OpenRigPortHook()
{
    if (RigPort_)
        return;
    RigPort_ = std::make_unique<RigPort>(Services.serialLines ? Services.serialLines() : createSerialLines());
    RigPort_->Open(Port, PortDevices);
    if (!RigPort_->IsValid())
        RigPort_.reset();
}

void TDorvaneMainForm::RaiseRigLineHook()
{
    if (RigPort_)
        RigPort_->Raise();
}

void TDorvaneMainForm::ReleaseRigLineHook()
{
    if (RigPort_)
        RigPort_->Release();
}

void TDorvaneMainForm::CloseRigPortHook()
{
    // Sending practice reads and keys the port: it goes first, its reading
    // thread stopped, and its lines dropped.
    delete SendingPracticeForm;
    SendingPracticeForm = nullptr;
    if (RigPort_)
        RigPort_->Close();
    RigPort_.reset();
}
