#pragma once

#include "audio/WaveDevice.h"
#include "signal/OutputMixer.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace WaveOut {

// What drives a mixer: the sound card's callback or a virtual clock. One
// engine per backend and process, shared by every device open on it and
// stopped when the last of them closes.
class OutputEngine : public OutputWake {
public:
    virtual ~OutputEngine() = default;
    OutputMixer& mixer() { return mixer_; }
    // New buffers or requests for an audio side that sleeps while idle.
    virtual void wake() {}
    // Something new for a live source, for an output that stops asking for
    // periods while its live sources rest (OutputMixer::resting()); one that
    // keeps asking while any is attached has nothing to do.
    void wakeForLive() override {}
    virtual std::uint64_t underruns() const { return 0; }
    virtual bool paced() const { return true; }
    // Short periods while a live source plays, so that it is heard at once.
    virtual void setLowLatency(bool on) {}
    // A voice was bound or has said how short its buffers are
    // (MixerVoice::shortestFrames); called on that device's caller's thread.
    virtual void shortestBufferChanged() {}

private:
    OutputMixer mixer_;
};

// Hands out the running engine, starting it when none runs.
using EngineSource = std::function<Result(std::shared_ptr<OutputEngine>& engine)>;

// A device on whichever engine `source` gives at open.
std::unique_ptr<Device> createMixerDevice(EngineSource source);

}  // namespace WaveOut
