#pragma once

#include "audio/WaveDevice.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

struct MorseEntry;

// Plays one character (or a short message) on a wave device of its own, at full level without
// noise, so the learner can hear any character of the lesson (or one being
// defined) between sessions. The device is opened for the character and
// closed when it has played; its done notification is a posted event.
class CharacterPreview : public QObject {
    Q_OBJECT
public:
    using DeviceFactory = std::function<std::unique_ptr<WaveOut::Device>()>;

    explicit CharacterPreview(DeviceFactory factory, QObject* parent = nullptr);
    ~CharacterPreview() override;

    // False while one is still playing or when no device opens (then `problem` says why).
    bool Play(const MorseEntry& entry, int wpm, int pitch);
    // Plays characters one after another (word spaces among them) as one
    // buffer, each with its gaps at the spacing of effectiveThousandths, as
    // a session sends them. False as Play is, or for nothing to play.
    bool PlaySequence(const std::vector<const MorseEntry*>& entries, int wpm, int pitch, int effectiveThousandths);
    bool isPlaying() const { return playing_; }
    // Stops what plays and closes the device; no Finished follows.
    void Stop() { closeDevice(); }
    const QString& problem() const { return problem_; }

signals:
    void Finished();

protected:
    bool event(QEvent* event) override;

private:
    void closeDevice();
    bool openDevice();
    bool playSamples();

    DeviceFactory factory_;
    std::unique_ptr<WaveOut::Device> device_;
    WaveOut::Header header_{};
    std::vector<char> samples_;  // the header's data while the device holds it
    bool playing_ = false;
    QString problem_;
};
