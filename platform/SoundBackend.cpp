#include "platform/SoundBackend.h"

#include <mutex>

namespace WaveOut {

std::unique_ptr<Device> createDevice(std::shared_ptr<const SoundBackend> backend)
{
    return createMixerDevice([backend = std::move(backend)](std::shared_ptr<OutputEngine>& engine) {
        return backend->acquireEngine(engine);
    });
}

namespace {

// The chosen device, "" for the system default. Never destroyed: a start
// thread stuck in a sound server may read it after main() has returned.
struct Choice {
    std::mutex mutex;
    QString name;
};

Choice& choice()
{
    static auto* instance = new Choice;
    return *instance;
}

}  // namespace

QString chosenOutputDevice()
{
    std::lock_guard lock(choice().mutex);
    return choice().name;
}

bool storeChosenOutputDevice(const QString& name)
{
    std::lock_guard lock(choice().mutex);
    if (choice().name == name)
        return false;
    choice().name = name;
    return true;
}

}  // namespace WaveOut
