#pragma once

#include <QString>

#include <vector>

// A serial port the system reports, USB adapters included.
struct SerialPortEntry {
    QString device;       // what to open: "/dev/ttyUSB0", "COM3"
    QString description;  // the driver's or adapter's name; may be empty
};

// The ports present now, sorted by device name.
std::vector<SerialPortEntry> listSerialPorts();
