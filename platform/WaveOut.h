#pragma once

#include "audio/WaveDevice.h"

#include <QString>
#include <QStringList>

#include <memory>

// The wave-output backends: one device per caller, all devices of a process
// heard mixed.
namespace WaveOut {

// A new device of the backend that DORVANE_AUDIO selects: "portaudio"
// (default), "virtual", "virtual:FILE.wav" (paced, captured),
// "virtual-fast" (unpaced) or "virtual-fast:FILE.wav" (unpaced, captured).
std::unique_ptr<Device> createDevice();
// The same for a backend named like DORVANE_AUDIO's values. An unknown name
// gives a device whose open fails with a message naming the accepted values.
std::unique_ptr<Device> createDevice(const QString& backend);
// False for the backend that plays as fast as it is fed ("virtual-fast"),
// whose sessions keep time by the audio played.
bool backendIsPaced();
bool backendIsPaced(const QString& backend);

// What a person can do when no device opens: on Linux, start a sound server
// or run on the virtual backend.
QString openFailureAdvice();

// The sound output device every device of the process plays on. The names
// are the backend's own (PortAudio's device names; the virtual backends have
// one, "Virtual output"), the system default's first.
QStringList outputDeviceNames();                          // backend of DORVANE_AUDIO
QStringList outputDeviceNames(const QString& backend);
// "" for the system default. A running output moves to it at once; a name
// that is not found (a device that is gone) plays on the default instead.
void chooseOutputDevice(const QString& name);
QString chosenOutputDevice();
struct OutputInUse {
    QString name;           // the device playing; "" when no output is open
    bool fellBack = false;  // the chosen device was not found and the default plays
};
OutputInUse outputInUse();
OutputInUse outputInUse(const QString& backend);

}  // namespace WaveOut
