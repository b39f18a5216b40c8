#pragma once

#include <QString>

#include <array>

class IniFile;

// The devices behind the "Rig Control Port" items "COM1" to "COM4": settings
// "Port Device1" to "Port Device4", by default /dev/ttyS0 to /dev/ttyS3.
// Windows opens "COMn" itself and keeps no device names.
namespace RigPortDevices {

#ifdef Q_OS_WIN
constexpr bool Named = false;
#else
constexpr bool Named = true;
#endif

using List = std::array<QString, 4>;

QString Key(int port);           // port 1..4
QString DefaultDevice(int port);
List Read(IniFile& ini);         // the defaults where nothing is stored
void Write(IniFile& ini, const List& devices);

}  // namespace RigPortDevices
