#include "platform/WaveOut.h"

#include "platform/PortAudioOutput.h"
#include "platform/VirtualOutput.h"
#include "signal/OutputMixerDevice.h"

#include <QtGlobal>

#include <mutex>

namespace WaveOut {

std::unique_ptr<Device> createDevice()
{
    return createDevice(qEnvironmentVariable("DORVANE_AUDIO"));
}

std::unique_ptr<Device> createDevice(const QString& backend)
{
    if (backend.isEmpty() || backend == QLatin1String("portaudio"))
        return createMixerDevice(&acquirePortAudioOutput);

    const qsizetype colon = backend.indexOf(QLatin1Char(':'));
    const QString kind = colon < 0 ? backend : backend.left(colon);
    VirtualOutputConfig config;
    config.capturePath = colon < 0 ? QString() : backend.mid(colon + 1);
    if ((kind == QLatin1String("virtual") || kind == QLatin1String("virtual-fast"))
        && (colon < 0 || !config.capturePath.isEmpty())) {
        config.paced = kind == QLatin1String("virtual");
        return createVirtualDevice(config);
    }

    const QString message =
        QStringLiteral("unknown sound output \"%1\" (DORVANE_AUDIO takes portaudio, virtual, "
                       "virtual:FILE.wav, virtual-fast or virtual-fast:FILE.wav)")
            .arg(backend);
    return createMixerDevice([message](std::shared_ptr<OutputEngine>&) {
        return Result::failure(message);
    });
}

namespace {

const QString VirtualDeviceName = QStringLiteral("Virtual output");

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

bool isPortAudio(const QString& backend)
{
    return backend.isEmpty() || backend == QLatin1String("portaudio");
}

}  // namespace

QStringList outputDeviceNames()
{
    return outputDeviceNames(qEnvironmentVariable("DORVANE_AUDIO"));
}

QStringList outputDeviceNames(const QString& backend)
{
    if (isPortAudio(backend))
        return portAudioOutputNames();
    return {VirtualDeviceName};
}

void chooseOutputDevice(const QString& name)
{
    {
        std::lock_guard lock(choice().mutex);
        if (choice().name == name)
            return;
        choice().name = name;
    }
    movePortAudioOutput();  // nothing when no PortAudio stream runs
}

QString chosenOutputDevice()
{
    std::lock_guard lock(choice().mutex);
    return choice().name;
}

OutputInUse outputInUse()
{
    return outputInUse(qEnvironmentVariable("DORVANE_AUDIO"));
}

OutputInUse outputInUse(const QString& backend)
{
    if (isPortAudio(backend))
        return portAudioOutputInUse();
    const QString name = chosenOutputDevice();
    return {VirtualDeviceName, !name.isEmpty() && name != VirtualDeviceName};
}

}  // namespace WaveOut

namespace WaveOut {

bool backendIsPaced()
{
    return backendIsPaced(qEnvironmentVariable("DORVANE_AUDIO"));
}

bool backendIsPaced(const QString& backend)
{
    const qsizetype colon = backend.indexOf(QLatin1Char(':'));
    return (colon < 0 ? backend : backend.left(colon)) != QLatin1String("virtual-fast");
}

}  // namespace WaveOut

namespace WaveOut {

QString openFailureAdvice()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Check that a sound output device is connected and switched on, then press Start "
                          "again.");
#else
    return QStringLiteral("The trainer plays through a sound server. Start PulseAudio or PipeWire (for "
                          "example \"systemctl --user start pipewire-pulse\" or \"pulseaudio --start\") and "
                          "press Start again, or run the trainer with DORVANE_AUDIO=virtual to use it "
                          "without sound.");
#endif
}

}  // namespace WaveOut
