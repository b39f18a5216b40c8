#pragma once

#include "audio/WaveDevice.h"
#include "platform/SoundBackend.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The lesson's sound output as the trainer tells of it: the device chosen in
// the setup dialog and the one that plays, the opening a moment after the
// window first shows and again whenever sound is wanted and no device is
// open, and what is said when that fails. The window shows what it emits:
// the status bar's tooltip, the "No sound output" panel, the boxes.
class SoundOutputState : public QObject {
    Q_OBJECT
public:
    // From the window's first showing to the opening at start: finding the
    // sound devices (PortAudio opens every ALSA device it is told of, and the
    // plugins they need) takes longer than making the window.
    static constexpr int OpenDelayMilliseconds = 150;

    // `openDevice` opens the lesson's device and `deviceOpen` says whether it
    // is open; `backend` lists the devices and names the one in use (null:
    // the one DORVANE_AUDIO names when asked).
    SoundOutputState(std::function<WaveOut::Result()> openDevice, std::function<bool()> deviceOpen,
                     std::shared_ptr<const WaveOut::SoundBackend> backend = nullptr, QObject* parent = nullptr);

    // The device chosen in the setup dialog, "" for the system default: it
    // plays at once, and a chosen device that is gone is told of once.
    void choose(const QString& name);
    // What the status bar's tooltip says about the device in use.
    QString deviceText() const;
    // Sound is wanted: a device that failed is opened again (a sound server
    // may have started since). False, with the reason, when it still fails.
    bool ready(QString* reason);
    // A start refused for want of a device: one box saying why and what to do.
    void tellNotReady();

    // The opening at start, OpenDelayMilliseconds from now.
    void openSoon();
    // The opening at start itself (once; nothing when the device has been
    // opened or tried already, or the opening is cancelled), with its box
    // when it fails. Tests call it to have it at once.
    void openAtStart();
    // The window closes: the opening at start does not come.
    void cancelOpeningAtStart();
    bool tried() const { return tried_; }
    // The last open failure, "" while the device is open.
    const QString& problem() const { return problem_; }

signals:
    // The status bar's tooltip (deviceText()).
    void deviceTextChanged(const QString& text);
    // The "No sound output" panel: shown while no device is open, `why`
    // (the reason and what to do) as its tooltip and description.
    void outputMissingChanged(bool missing, const QString& why);
    // A box with a caption.
    void message(const QString& caption, const QString& text);

private:
    // Opens the lesson's device; a failure is told (box and stderr) when `tell`.
    void open(bool tell);
    void showState();
    // The tooltip, and the one message when the chosen device is gone.
    void noteDevice();
    std::shared_ptr<const WaveOut::SoundBackend> backend() const;

    std::function<WaveOut::Result()> openDevice_;
    std::function<bool()> deviceOpen_;
    std::shared_ptr<const WaveOut::SoundBackend> backend_;
    QString problem_;
    bool tried_ = false;  // the device has been opened (or tried) once
    bool cancelled_ = false;
    QString fallbackNoticeFor_;  // the chosen device whose fallback has been reported
};
