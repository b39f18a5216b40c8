/*
 * Keys a rig through the SerialLines object it owns. Open has to succeed first: valid_ gates
 * Raise, Release, SetLine and Close, which do nothing without it. raised_ remembers whether Close
 * still has lines to drop.
 */
#include "platform/RigPort.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

RigPort::RigPort(std::unique_ptr<SerialLines> lines) : lines_(std::move(lines)) {}

RigPort::~RigPort()
{
    Close();
}

void RigPort::Open(int port, const Devices& devices)
{
    // An open port is kept: another Open is ignored until Close has run.
    if (valid_ || !lines_ || port < 1 || port > PortCount)
        return;
#ifdef Q_OS_WIN
    Q_UNUSED(devices);
    const QString name = QStringLiteral("COM%1").arg(port);
#else
    const QString name = devices[size_t(port - 1)];
#endif
    if (!DeviceAcceptable(name) || !lines_->Open(name))
        return;
    valid_ = true;
    deviceName_ = name;
    // Opening raises both lines on most systems.
    lines_->SetLines(false);
}

void RigPort::Raise()
{
    if (!valid_)
        return;
    lines_->SetLines(true);
    raised_ = true;
}

void RigPort::Release()
{
    if (!valid_)
        return;
    lines_->SetLines(false);
    raised_ = false;
}

void RigPort::SetLine(SerialLines::Line line, bool high)
{
    if (!valid_)
        return;
    lines_->SetLine(line, high);
    // A line going low leaves raised_ set, as the other may still be high. With DTR and RTS raised
    // and RTS then lowered, Close still drops DTR.
    if (high)
        raised_ = true;
}

void RigPort::Close()
{
    if (!valid_)
        return;
    // Must come before the port is closed and valid_ cleared, or Release would return without
    // lowering the lines.
    if (raised_)
        Release();
    lines_->Close();
    valid_ = false;
    deviceName_.clear();
}

bool RigPort::DeviceAcceptable(const QString& deviceName)
{
#ifdef Q_OS_WIN
    return !deviceName.isEmpty();
#else
    if (deviceName.isEmpty())
        return false;
    struct stat info {};
    // Followed through links, as /dev/serial/by-id names are.
    if (::stat(QFile::encodeName(deviceName).constData(), &info) != 0)
        return false;
    if (!S_ISCHR(info.st_mode))
        return false;
    // Another user's terminal is not a rig port, even when we could open it.
    return info.st_uid == 0 || info.st_uid == ::geteuid();
#endif
}
