/*
 * Lists the serial ports Qt finds, ordered by the location that opens them.
 */
#include "platform/SerialPortList.h"

#include <QSerialPortInfo>

#include <algorithm>

std::vector<SerialPortEntry> listSerialPorts()
{
    std::vector<SerialPortEntry> ports;
    const auto available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available)
        ports.push_back({info.systemLocation(), info.description()});
    // Names compare character by character, so "COM10" sorts before "COM3".
    std::sort(ports.begin(), ports.end(),
              [](const SerialPortEntry& a, const SerialPortEntry& b) { return a.device < b.device; });
    return ports;
}
