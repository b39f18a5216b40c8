#pragma once

#include "audio/WaveDevice.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class WindowMessageEvent;

// A self-contained CW station: sends a text in Morse on a wave device of its
// own, one character per buffer, two buffers in flight. Device notifications
// are always handled on the thread the sender lives on: in window mode the
// device posts them to the sender, in callback mode the device's callback
// only posts them there.
class TCWSender : public QObject {
    Q_OBJECT
public:
    enum WSampleRate : std::uint8_t { sr8000, sr11025, sr22050, sr44100 };
    enum SigStrength : std::uint8_t { S0, S1, S2, S3, S4, S5, S6, S7, S8, S9 };

    static constexpr int HeaderCount = 4;
    static constexpr int BlockBytes = 1764000;  // 10 s of 44100 Hz 16-bit stereo
    // dwUser states of a header.
    static constexpr std::uintptr_t HeaderFree = 0;
    static constexpr std::uintptr_t HeaderQueued = 1;
    static constexpr std::uintptr_t HeaderEndOfText = 3;

    // Every failure box goes through messageBox.
    // applicationOwned: owned by the active window, else by no window.
    using MessageBoxFunction = std::function<void(const QString& caption, const QString& text,
                                                  bool errorIcon, bool applicationOwned)>;
    using DeviceFactory = std::function<std::unique_ptr<WaveOut::Device>()>;
    // What the sender needs from outside: its wave device and its failure
    // boxes. The device is made at the first Open; an empty factory (or one
    // that makes no device) leaves the sender without one, and Open then
    // reports "waveOutOpen" as for a device that fails to open.
    struct Services {
        DeviceFactory deviceFactory;
        MessageBoxFunction messageBox;  // empty: failures stay silent
    };

    explicit TCWSender(Services services, QObject* owner = nullptr);
    ~TCWSender() override;

    WSampleRate SampleRate() const { return sampleRate_; }
    void SetSampleRate(WSampleRate rate) { sampleRate_ = rate; }  // output stays 44100 Hz
    bool UseCallbacks() const { return useCallbacks_; }
    void SetUseCallbacks(bool on) { useCallbacks_ = on; }  // applies from the next Open
    QString TextToSend() const { return text_; }
    void SetCodeString(const QString& text);
    void ResetCodeString(const QString& text);
    int Pitch() const { return pitch_; }
    void SetPitch(int hertz) { pitch_ = hertz; }
    // Kept as given; rendering clamps it to 3..705 wpm.
    int Speed() const { return speed_; }
    void SetSpeed(int wpm);
    bool Connected() const { return connected_; }
    void SetConnected(bool on);
    SigStrength Amplitude() const { return amplitude_; }
    void SetSigStrength(SigStrength level);
    int Noise() const { return noise_; }
    void SetNoiseLevel(int level);
    int QRMToneAmplitude() const { return qrmToneAmplitude_; }
    void SetQRMToneAmplitude(int amplitude) { qrmToneAmplitude_ = amplitude; }
    int QRMTonePitch() const { return qrmTonePitch_; }
    void SetQRMTonePitch(int hertz) { qrmTonePitch_ = hertz; }
    bool Buzz() const { return buzz_; }
    void SetBuzz(bool on) { buzz_ = on; }
    bool Staccato() const { return staccato_; }
    void SetStaccato(bool on) { staccato_ = on; }
    bool Chirp() const { return chirp_; }
    void SetChirp(bool on) { chirp_ = on; }

    int ToneLevel() const { return toneLevel_; }
    int CharIndex() const { return charIndex_; }
    const WaveOut::Header& SenderHeader(int index) const { return headers_[size_t(index)]; }

    // Opens the device in the mode UseCallbacks selects and allocates the
    // four blocks; does nothing while connected.
    void Open();
    // Resets and closes the device, drops its pending notifications and
    // releases the blocks, then raises OnStop; does nothing while closed.
    void Close();
    // With a text: empties it and resets the device; the buffers handed back
    // are freed without queueing anything, two end pauses are queued, OnStop
    // is raised, and the sender stays open and idles.
    void Stop();

    void SendCharacter();
    WaveOut::Header* FindEmptyBuffer();
    void SilenceOutput();
    void DoCallback(const WindowMessageEvent& message);

signals:
    // Emitted when the pause after the last character of a text has played.
    // "A handler is assigned" means a receiver is connected to this signal.
    void MorseSent(TCWSender* sender);
    void OnStart(TCWSender* sender);
    void OnStop(TCWSender* sender);

protected:
    bool event(QEvent* event) override;

private:
    static void DeviceCallback(WaveOut::Device* device, int message, void* instance,
                               std::uintptr_t param1, std::uintptr_t param2);
    bool HasMorseSentHandler() const;
    int IndexOf(const WaveOut::Header* header) const;
    void ReleaseBlocks();
    void TellShortestBuffer();
    void Report(const QString& caption, const QString& text, bool errorIcon,
                bool applicationOwned) const;
    void ReportInformation(const QString& text) const;

    Services services_;

    std::array<WaveOut::Header, HeaderCount> headers_{};
    std::array<std::unique_ptr<char[]>, HeaderCount> blocks_;
    // Written to the device and not yet handed back through DoCallback.
    std::array<bool, HeaderCount> inDevice_{};
    // Returned by a Stop's reset: freed on return, queues nothing.
    std::array<bool, HeaderCount> dropOnReturn_{};
    std::unique_ptr<WaveOut::Device> senderDevice_;
    WSampleRate sampleRate_ = sr44100;
    bool useCallbacks_ = false;
    bool connected_ = false;
    QString text_;
    int charIndex_ = 0;
    int pitch_ = 550;
    int speed_ = 15;
    int toneLevel_ = 16000;
    SigStrength amplitude_ = S0;
    int noise_ = 0;
    int qrmToneAmplitude_ = 0;
    int qrmTonePitch_ = 575;
    bool buzz_ = false;
    bool staccato_ = false;
    bool chirp_ = false;
    // Bumped by Open and by Stop, so a handler that reopens or stops the
    // sender is noticed by the notification that raised it.
    std::uint64_t openSerial_ = 0;
    std::uint64_t stopSerial_ = 0;
};
