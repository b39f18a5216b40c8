#pragma once

#include "audio/WaveDevice.h"
#include "platform/SoundBackend.h"

#include <QString>

#include <memory>

// The wave-output backends: one device per caller, all devices of a process
// heard mixed.
namespace WaveOut {

// The backend DORVANE_AUDIO selects: "portaudio" (default), "virtual",
// "virtual:FILE.wav" (paced, captured), "virtual-fast" (unpaced) or
// "virtual-fast:FILE.wav" (unpaced, captured).
std::shared_ptr<const SoundBackend> backend();
// The one named like DORVANE_AUDIO's values. An unknown name gives one whose
// devices fail to open with a message naming the accepted values.
std::shared_ptr<const SoundBackend> backend(const QString& name);

// A new device of backend() or of the backend named.
std::unique_ptr<Device> createDevice();
std::unique_ptr<Device> createDevice(const QString& backend);
// False for the backend that plays as fast as it is fed ("virtual-fast"),
// whose sessions keep time by the audio played.
bool backendIsPaced();
bool backendIsPaced(const QString& backend);

// What a person can do when no device opens: on Linux, start a sound server
// or run on the virtual backend.
QString openFailureAdvice();

// Chooses the sound output device every device of the process plays on by
// its backend's name for it, "" for the system default. A running output of
// any backend moves to it at once; a name that is not found (a device that is
// gone) plays on the default instead.
void chooseOutputDevice(const QString& name);

}  // namespace WaveOut
