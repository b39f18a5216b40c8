#pragma once

#include <QString>

#include <array>

class IniFile;
class TrainerSettings;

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

List Read(TrainerSettings& settings);  // the defaults where nothing is stored
void Write(TrainerSettings& settings, const List& devices);
List Read(IniFile& ini);  // the settings of that store

}  // namespace RigPortDevices
