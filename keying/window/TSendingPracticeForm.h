#pragma once

#include "keying/KeyEdge.h"
#include "keying/MorseCodebook.h"
#include "keying/SendingPractice.h"
#include "keying/Sidetone.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class RigPort;
class TFistChart;
class TrainerSettings;
namespace WaveOut {
class Device;
}

// "Sending Practice": key with the keyboard or with a key or paddle on the
// rig's serial port, hear the sidetone, read what was decoded and see the
// fist measured. The practice itself is a SendingPractice; this window feeds
// it edges, runs its timer, plays its key to the sidetone (and the rig) and
// shows what it makes. Everything here runs on the user-interface thread;
// the serial port's edges are posted here from its own thread.
class TSendingPracticeForm : public QWidget, private Keying::KeyEdgeSink {
    Q_OBJECT
public:
    // The choices of the "Key" list, as stored.
    enum InputChoice { KeyboardKey, KeyboardPaddle, SerialKey, SerialPaddle };

    // A practice that ended with something keyed.
    using PracticeSummary = SendingPractice::Summary;

    struct Services {
        // The sidetone's device; empty: the platform's.
        std::function<std::unique_ptr<WaveOut::Device>()> waveDevice;
        // The serial port's key lines; empty: none (the serial choices then say so).
        std::function<std::unique_ptr<Keying::KeyEdgeSource>()> serialKeys;
        // The clock the keyboard's edges and the timer go by; null: the steady clock.
        const Keying::MonotonicClock* clock = nullptr;
        // The practice ended (Clear, another key, the window closed) with
        // something keyed.
        std::function<void(const PracticeSummary& practice)> practiceEnded;
    };

    // settings and rig (may be null) must outlive the window.
    TSendingPracticeForm(TrainerSettings& settings, MorseCodebook codebook, RigPort* rig, Services services,
                         QWidget* parent = nullptr);
    ~TSendingPracticeForm() override;

    const SendingPractice& practice() const { return *Practice; }
    QString decodedText() const;
    Sidetone& sidetone() { return Tone; }
    bool sidetoneAttached() const { return ToneAttached; }
    bool serialRunning() const { return SerialSource != nullptr; }

    // Begins a new practice with the controls as they stand (Clear).
    void Restart();
    // "Send It Back": the text a session sent, to be keyed back and scored
    // against it as Check Copy scores a copy. An empty text ends it.
    void SendBack(const QString& sentText);
    QString sendBackText() const { return SendBackText; }
    // Scores what has been decoded so far against the text to send back.
    void ScoreClick();
    // Decoded text as a copy: prosigns as their letters ("<BT>" is "bt", as
    // the sent text's "^BT" is), an unknown code as one character that
    // matches nothing.
    static QString AsCopy(const QString& decoded);

    // Runs what is due by now (the timer's work; tests on a fake clock call it).
    void Wake();

    QComboBox* InputBox = nullptr;
    QComboBox* ModeBox = nullptr;
    QSpinBox* SpeedSpin = nullptr;
    QCheckBox* SidetoneCheck = nullptr;
    QCheckBox* RigCheck = nullptr;
    QPushButton* ClearButton = nullptr;
    QWidget* KeyArea = nullptr;  // has the focus; the keyboard keys here
    QLabel* KeyHint = nullptr;
    QPlainTextEdit* DecodedText = nullptr;
    QLabel* PendingLabel = nullptr;  // dots and dashes of the character being keyed
    TFistChart* FistChart = nullptr;
    QLabel* AdviceLabel = nullptr;
    QLabel* StatusLabel = nullptr;
    QPlainTextEdit* SendBackBox = nullptr;  // the text to send back
    QPushButton* ScoreButton = nullptr;
    QLabel* ScoreLabel = nullptr;
    QPushButton* CloseButton = nullptr;  // as Esc does

    // Keyboard keys: Space the straight key; Left Ctrl (or ',') the dot and
    // Right Ctrl (or '.') the dash paddle.
    static constexpr int StraightKeyKey = Qt::Key_Space;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void keyEdge(const Keying::KeyEdge& edge) override;  // serial thread
    void Edge(const Keying::KeyEdge& edge);
    void Keyed(bool down, std::int64_t time);
    void Schedule();
    void ShowProgress();
    void OptionsChanged();
    void StartInput();
    void StopInput();
    void StartSidetone();
    void StopSidetone();
    void EndPractice();
    bool KeyboardEdge(QKeyEvent* event, bool down);
    std::int64_t Now() const;

    TrainerSettings& Settings;
    MorseCodebook Codebook;
    RigPort* Rig;
    Services Services_;
    Keying::SteadyClock SteadyClock_;
    std::unique_ptr<SendingPractice> Practice;
    Sidetone Tone;
    std::unique_ptr<WaveOut::Device> ToneDevice;
    QObject* ToneTarget = nullptr;
    bool ToneAttached = false;
    std::unique_ptr<Keying::KeyEdgeSource> SerialSource;
    QTimer* WakeTimer = nullptr;
    bool RigRaised = false;
    bool SupplyRaised = false;
    QString SendBackText;
    QDateTime PracticeStarted;
    std::int64_t FirstEdge = -1;
    std::int64_t LastEdge = -1;  // DTR held high for a key on the port
    bool KeyboardDown[3] = {false, false, false};
    bool Placed = false;  // put over the window it was opened from, at its first showing
};
