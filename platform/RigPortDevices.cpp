/*
 * Copies the port device names between the settings and a fixed array, one entry per port.
 */
#include "platform/RigPortDevices.h"

#include "store/TrainerSettings.h"

namespace RigPortDevices {

// The loops below run over the array's size, so it must equal the settings' highest port number.
static_assert(std::tuple_size_v<List> == TrainerSettings::PortMaximum);

List Read(TrainerSettings& settings)
{
    List devices;
    // Ports count from 1, entries from 0: port 4 is devices[3].
    for (int port = 1; port <= int(devices.size()); ++port)
        devices[size_t(port - 1)] = settings.portDevice(port);
    return devices;
}

void Write(TrainerSettings& settings, const List& devices)
{
    for (int port = 1; port <= int(devices.size()); ++port)
        settings.setPortDevice(port, devices[size_t(port - 1)]);
}

List Read(IniFile& ini)
{
    TrainerSettings settings(ini);
    return Read(settings);
}

}  // namespace RigPortDevices
