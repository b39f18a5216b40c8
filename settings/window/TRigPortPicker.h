#pragma once

#include "platform/SerialPortList.h"
#include "platform/RigPortDevices.h"

#include <QWidget>

#include <functional>
#include <vector>

class TrainerSettings;
class QComboBox;
class QLabel;
class TRadioGroup;

// The setup dialog's "Rig Control Port" group and, beside it, a drop-down of
// the serial ports the system reports, to assign one to the chosen item.
// Each item shows its device: "COM1 (/dev/ttyUSB0)". On Windows the items
// are the COM ports themselves and the drop-down is not shown.
class TRigPortPicker : public QWidget {
    Q_OBJECT
public:
    using PortListFunction = std::function<std::vector<SerialPortEntry>()>;
    // What the picker asks of the system; an empty member is the real thing.
    struct Services {
        PortListFunction portList;  // empty: listSerialPorts()
    };

    explicit TRigPortPicker(QWidget* parent = nullptr, Services services = {});

    // "Port Device1" to "Port Device4" in and out; the port list is taken anew.
    void Load(TrainerSettings& settings);
    void Store(TrainerSettings& settings) const;

    const RigPortDevices::List& Devices() const { return devices_; }

    TRadioGroup* ComPortRadioGroup = nullptr;
    QComboBox* PortDeviceComboBox = nullptr;

private:
    void ComPortRadioGroupClick();
    void PortDeviceComboBoxChange(int index);
    void showCaptions();

    Services services_;
    RigPortDevices::List devices_;
    std::vector<SerialPortEntry> ports_;
    QLabel* deviceLabel_ = nullptr;
};
