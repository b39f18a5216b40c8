#pragma once

#include "practice/DrillVoice.h"
#include "practice/RecognitionDrill.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class RandomNumber;
class SessionHistory;
struct MorseEntry;
namespace WaveOut {
class Device;
}

// "Instant Recognition": one character at a time at the lesson's character
// speed, typed as soon as it is recognised; the time from the end of its
// sound to the key is taken from the drill voice's frame count. A missed or
// slow character comes again. The results go to the history.
class TRecognitionForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int DrillLength = 20;       // characters drawn for one drill
    static constexpr int PauseMilliseconds = 700;  // after an answer, before the next character

    struct Services {
        // The output the voice plays on; empty: the platform's; returning null: no sound.
        std::function<std::unique_ptr<WaveOut::Device>()> device;
        // A steady clock in microseconds, the one the output's periods carry.
        std::function<std::int64_t()> steadyMicroseconds;
        int pauseMilliseconds = PauseMilliseconds;
    };

    struct Lesson {
        std::vector<const MorseEntry*> characters;  // the lesson's, in order
        int characterWpm = 25;
        int pitch = 750;
        int limitMilliseconds = 1000;
    };

    TRecognitionForm(SessionHistory* history, RandomNumber& random, QWidget* parent, Services services);
    ~TRecognitionForm() override;

    // A new drill of the lesson's characters; the first one sounds at once.
    void StartDrill(const Lesson& lesson);
    const RecognitionDrill* drill() const { return Drill.get(); }
    DrillVoice& voice() { return Voice; }
    // What the end of the last drill said, as text to be read or spoken.
    QString summary() const { return Summary; }

    QLabel* PromptLabel = nullptr;
    QLabel* FeedbackLabel = nullptr;
    QTableWidget* ResultTable = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* CloseButton = nullptr;

signals:
    void DrillFinished(const QString& summary);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlayCurrent();
    void Finish();
    void CloseOutput();
    std::int64_t Now() const;

    SessionHistory* History;
    RandomNumber& Random;
    Services Services_;
    Lesson Lesson_;
    DrillVoice Voice;
    std::unique_ptr<WaveOut::Device> Output;
    bool Attached = false;
    std::unique_ptr<RecognitionDrill> Drill;
    bool Awaiting = false;  // the current character sounded or sounds, no key yet
    QTimer* NextTimer = nullptr;
    QString Summary;
    std::vector<std::int16_t> Rendered;
};
