#pragma once

#include "audio/WaveDevice.h"
#include "signal/OutputMixerDevice.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace WaveOut {

// The output device a backend plays on.
struct OutputInUse {
    QString name;           // the device playing; "" when no output is open
    bool fellBack = false;  // the chosen device was not found and the default plays
};

// One kind of sound output, a row of the table of backends (WaveOut.cpp):
// the engine its devices play through and the output devices it offers. Which
// of them plays is the process's one choice (chosenOutputDevice()).
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Hands out the backend's running engine, starting it when none runs.
    virtual Result acquireEngine(std::shared_ptr<OutputEngine>& engine) const = 0;
    // False for a backend that plays as fast as it is fed, whose sessions
    // keep time by the audio played.
    virtual bool paced() const { return true; }
    // The output devices it can play on, by the backend's own names, the
    // system default's first.
    virtual QStringList devices() const = 0;
    // The device playing, and whether it stands in for a chosen one that is
    // not there.
    virtual OutputInUse inUse() const = 0;
    // The choice has changed: a running output moves to the device chosen.
    virtual void followChoice() const {}
};

// A device on `backend`, whose engine is acquired as the device opens.
std::unique_ptr<Device> createDevice(std::shared_ptr<const SoundBackend> backend);

// The output device every device of the process plays on, "" for the system
// default. chooseOutputDevice (WaveOut.h) stores it and moves the running
// outputs; storing alone says whether it changed.
QString chosenOutputDevice();
bool storeChosenOutputDevice(const QString& name);

}  // namespace WaveOut
