#include "platform/WaveOut.h"

#include "platform/PortAudioOutput.h"
#include "platform/VirtualOutput.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

namespace WaveOut {

namespace {

// A value of DORVANE_AUDIO: a backend's name, or its name, a colon and its
// argument where it takes one.
struct BackendRow {
    const char* name;
    // What may follow "name:", as the message about an unknown value shows
    // it; null when nothing may. The name alone passes an empty argument.
    const char* argument;
    std::shared_ptr<const SoundBackend> (*make)(const QString& argument);
};

// Every backend; an empty DORVANE_AUDIO picks the first. A new backend is a
// file of its own and a row here.
const BackendRow Backends[] = {
    {"portaudio", nullptr, [](const QString&) { return makePortAudioBackend(); }},
    {"virtual", "FILE.wav",
     [](const QString& capture) { return makeVirtualBackend(VirtualOutputConfig{true, capture}); }},
    {"virtual-fast", "FILE.wav",
     [](const QString& capture) { return makeVirtualBackend(VirtualOutputConfig{false, capture}); }},
};

// "a, b or c" of every value the table takes.
QString acceptedValues()
{
    QStringList values;
    for (const BackendRow& row : Backends) {
        values.append(QLatin1String(row.name));
        if (row.argument)
            values.append(QStringLiteral("%1:%2").arg(QLatin1String(row.name), QLatin1String(row.argument)));
    }
    const QString last = values.takeLast();
    return values.isEmpty()
        ? last
        : QCoreApplication::translate("WaveOut", "%1 or %2").arg(values.join(QStringLiteral(", ")), last);
}

// A value that names no backend, or an argument its backend does not take:
// its devices fail to open, saying which values there are. Like the virtual
// backends it plays on no sound card, so it lists and names their one
// device; a value whose name is a backend's keeps that backend's pacing.
class UnknownBackend final : public SoundBackend {
public:
    UnknownBackend(const QString& value, bool paced)
        : message_(QCoreApplication::translate("WaveOut", "unknown sound output \"%1\" (DORVANE_AUDIO takes %2)")
                       .arg(value, acceptedValues())),
          paced_(paced),
          listed_(makeVirtualBackend(VirtualOutputConfig{}))
    {
    }

    Result acquireEngine(std::shared_ptr<OutputEngine>&) const override { return Result::failure(message_); }
    bool paced() const override { return paced_; }
    QStringList devices() const override { return listed_->devices(); }
    OutputInUse inUse() const override { return listed_->inUse(); }

private:
    QString message_;
    bool paced_;
    std::shared_ptr<const SoundBackend> listed_;
};

}  // namespace

std::shared_ptr<const SoundBackend> backend()
{
    return backend(qEnvironmentVariable("DORVANE_AUDIO"));
}

std::shared_ptr<const SoundBackend> backend(const QString& name)
{
    if (name.isEmpty())
        return Backends[0].make(QString());
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    const QString kind = colon < 0 ? name : name.left(colon);
    const QString argument = colon < 0 ? QString() : name.mid(colon + 1);
    for (const BackendRow& row : Backends) {
        if (kind != QLatin1String(row.name))
            continue;
        if (colon < 0 || (row.argument && !argument.isEmpty()))
            return row.make(argument);
        return std::make_shared<const UnknownBackend>(name, row.make(QString())->paced());
    }
    return std::make_shared<const UnknownBackend>(name, true);
}

std::unique_ptr<Device> createDevice()
{
    return createDevice(backend());
}

std::unique_ptr<Device> createDevice(const QString& name)
{
    return createDevice(backend(name));
}

bool backendIsPaced()
{
    return backend()->paced();
}

bool backendIsPaced(const QString& name)
{
    return backend(name)->paced();
}

void chooseOutputDevice(const QString& name)
{
    if (!storeChosenOutputDevice(name))
        return;
    // The choice is the process's: whichever backend's output runs follows it.
    for (const BackendRow& row : Backends)
        row.make(QString())->followChoice();
}

// In English, as the terminal and the local socket take it; a window shows
// it translated (its text is the source text of the translation).
QString openFailureAdvice()
{
#if defined(Q_OS_WIN)
    return QString::fromUtf8(QT_TRANSLATE_NOOP("WaveOut", "Check that a sound output device is connected and "
                                                          "switched on, then press Start again."));
#else
    return QString::fromUtf8(QT_TRANSLATE_NOOP(
        "WaveOut", "The trainer plays through a sound server. Start PulseAudio or PipeWire (for "
                   "example \"systemctl --user start pipewire-pulse\" or \"pulseaudio --start\") and "
                   "press Start again, or run the trainer with DORVANE_AUDIO=virtual to use it "
                   "without sound."));
#endif
}

}  // namespace WaveOut
