/*
 * Opens the lesson's sound device through the callables given to the constructor and turns each
 * outcome into signals for the window. The opening at start and ready() both go through open(),
 * which leaves the failure text in problem_ for showState(), ready() and tellNotReady() to use. So
 * tellNotReady() has a cause to name only after an attempt has failed.
 */
#include "soundoutput/SoundOutputState.h"

#include "platform/WaveOut.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

// The advice as a window shows it, in the interface's language.
QString shownAdvice()
{
    // The English advice is itself the key of the translation, and comes back unchanged where
    // there is none.
    return QCoreApplication::translate("WaveOut", WaveOut::openFailureAdvice().toUtf8().constData());
}

}  // namespace

SoundOutputState::SoundOutputState(std::function<WaveOut::Result()> openDevice, std::function<bool()> deviceOpen,
                                   std::shared_ptr<const WaveOut::SoundBackend> backend, QObject* parent)
    : QObject(parent),
      openDevice_(std::move(openDevice)),
      deviceOpen_(std::move(deviceOpen)),
      backend_(std::move(backend))
{
}

std::shared_ptr<const WaveOut::SoundBackend> SoundOutputState::backend() const
{
    return backend_ ? backend_ : WaveOut::backend();
}

void SoundOutputState::choose(const QString& name)
{
    // Stored first, since noteDevice() reads the choice back.
    WaveOut::chooseOutputDevice(name);
    noteDevice();
}

QString SoundOutputState::deviceText() const
{
    const WaveOut::OutputInUse use = backend()->inUse();
    const QString chosen = WaveOut::chosenOutputDevice();
    if (use.name.isEmpty())
        return tr("Sound output: none (the sound device could not be opened)");
    // Both names go in with one arg() call, so that a "%1" within a device's name is not taken for
    // a place to fill.
    if (use.fellBack)
        return tr("Sound output: %1, the system default (\"%2\" is not connected)").arg(use.name, chosen);
    if (chosen.isEmpty())
        return tr("Sound output: %1 (the system default)").arg(use.name);
    return tr("Sound output: %1").arg(use.name);
}

void SoundOutputState::noteDevice()
{
    emit deviceTextChanged(deviceText());
    const WaveOut::OutputInUse use = backend()->inUse();
    const QString chosen = WaveOut::chosenOutputDevice();
    // Only the last name reported is kept: choosing A twice while it is gone gives one box, but A,
    // B, A gives three.
    if (!use.fellBack || fallbackNoticeFor_ == chosen)
        return;
    // Kept before the signal goes out, so that a slot leading back here does not show the box
    // again.
    fallbackNoticeFor_ = chosen;
    emit message(tr("Sound Output"), tr("The sound output \"%1\" is not connected. The Morse plays on the system "
                                        "default (\"%2\") instead.")
                                         .arg(chosen, use.name));
}

void SoundOutputState::showState()
{
    const bool missing = !problem_.isEmpty();
    const QString why = missing ? tr("The sound output could not be opened (%1). %2").arg(problem_, shownAdvice())
                                : QString();
    emit outputMissingChanged(missing, why);
    emit deviceTextChanged(deviceText());
}

void SoundOutputState::open(bool tell)
{
    tried_ = true;
    const WaveOut::Result result = openDevice_();
    // Set before showState(), which takes an empty problem_ to mean that a device is open.
    problem_ = result ? QString() : result.message;
    showState();
    if (result || !tell)
        return;
    // Told on the terminal too: a box may stand behind other windows, or
    // the trainer may have been started from a script.
    const QString advice = WaveOut::openFailureAdvice();
    std::fprintf(stderr, "dorvane-trainer: %s. %s\n", qPrintable(result.message), qPrintable(advice));
    std::fflush(stderr);
    emit message(QStringLiteral("waveOutOpen"), result.message + QStringLiteral("\n\n") + shownAdvice());
}

bool SoundOutputState::ready(QString* reason)
{
    if (deviceOpen_())
        return true;
    // Quiet, as the caller gets the reason and can tell it in its own way; the panel and the
    // tooltip still change.
    open(false);
    if (deviceOpen_()) {
        noteDevice();
        return true;
    }
    // A refusal for the local socket's client, which takes it in English.
    if (reason)
        *reason = QStringLiteral("no sound output (%1). %2").arg(problem_, WaveOut::openFailureAdvice());
    return false;
}

void SoundOutputState::tellNotReady()
{
    emit message(tr("No sound output"), tr("The session cannot start: the sound output "
                                           "could not be opened (%1).\n\n%2")
                                            .arg(problem_, shownAdvice()));
}

void SoundOutputState::openSoon()
{
    // With this object as the timer's context, the call is dropped if the object is destroyed
    // first.
    QTimer::singleShot(OpenDelayMilliseconds, this, &SoundOutputState::openAtStart);
}

void SoundOutputState::openAtStart()
{
    // A ready() during the delay has set tried_, even if it failed, so the device is not opened a
    // second time here.
    if (cancelled_ || tried_)
        return;
    open(true);
    noteDevice();
}

void SoundOutputState::cancelOpeningAtStart()
{
    // The timer still fires; openAtStart() then returns at once. ready() does not look at this
    // flag.
    cancelled_ = true;
}
