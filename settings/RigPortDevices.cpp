/*
 * Keeps the device path of each rig port in the settings section "Setup", under one key per port.
 * Ports count from 1 but list indexes and default device numbers from 0, so port 1 defaults to
 * /dev/ttyS0.
 */
#include "settings/RigPortDevices.h"

#include "settings/IniFile.h"

namespace RigPortDevices {

QString Key(int port)
{
    return QStringLiteral("Port Device%1").arg(port);
}

QString DefaultDevice(int port)
{
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

List Read(IniFile& ini)
{
    List devices;
    for (int port = 1; port <= int(devices.size()); ++port)
        devices[size_t(port - 1)] = ini.ReadString(QStringLiteral("Setup"), Key(port), DefaultDevice(port));
    return devices;
}

void Write(IniFile& ini, const List& devices)
{
    for (int port = 1; port <= int(devices.size()); ++port)
        ini.WriteString(QStringLiteral("Setup"), Key(port), devices[size_t(port - 1)]);
}

}  // namespace RigPortDevices
