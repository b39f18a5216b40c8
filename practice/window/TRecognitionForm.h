#pragma once

#include "alphabet/MorseEntry.h"
#include "history/HistoryStore.h"
#include "practice/DrillKinds.h"
#include "practice/DrillVoice.h"
#include "practice/RecognitionDrill.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class RandomNumber;
namespace WaveOut {
class Device;
}

// "Instant Recognition": one item at a time at the lesson's character speed
// (a character, a short word of the lesson's characters or a call sign made
// of them), typed as soon as it is recognised. A character is answered by
// its key; a word or call sign is typed in full and ended with Enter, and
// its time is that of the first key, as what follows is typing, not
// recognising. Times run from the end of the item's sound and are taken from
// the drill voice's frame count. A missed or slow item comes again. The
// results are handed on (DrillRecorded) to be kept under the drill's kind.
//
// A drill waits for its start key (Space or Enter) before its first item
// sounds; Space then plays the item waiting for its answer again (it is
// timed from the end of that playing and marked as heard again). A drill
// interrupted with something answered (Start Again, another kind, the
// window closed) is handed on with what was answered.
class TRecognitionForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int DrillLength = 20;       // items drawn for one drill
    static constexpr int PauseMilliseconds = 700;  // after an answer, before the next item
    static constexpr int LongestAnswer = 20;     // characters typed for one item
    static constexpr int RetryMilliseconds = 10;  // while a cut-off item leaves the output
    static constexpr int ReplayKey = Qt::Key_Space;  // also starts the drill, as Enter does

    struct Services {
        // The output the voice plays on; empty: the platform's; returning null: no sound.
        std::function<std::unique_ptr<WaveOut::Device>()> device;
        // A steady clock in microseconds, the one the output's periods carry.
        std::function<std::int64_t()> steadyMicroseconds;
        int pauseMilliseconds = PauseMilliseconds;
    };

    struct Lesson {
        std::vector<MorseEntry> characters;  // the lesson's, in order
        // Every character the trainer knows, to spell the digit of a call
        // sign when the lesson has none.
        std::vector<MorseEntry> alphabet;
        // The lines of the word list to draw words from; on failure empty
        // with the reason set. Called when a word drill starts.
        std::function<QStringList(QString* problem)> wordLines;
        int characterWpm = 25;
        int pitch = 750;
        int limitMilliseconds = 1000;
    };

    TRecognitionForm(RandomNumber& random, QWidget* parent, Services services);
    ~TRecognitionForm() override;

    // A new drill of the lesson, of the kind chosen in the window, ready:
    // its first item sounds once Space or Enter is pressed. A drill in
    // progress with something answered is handed on first (DrillRecorded).
    // False, with the reason shown, when the lesson makes no item of that kind.
    bool StartDrill(const Lesson& lesson);
    // Prepared and waiting for the start key.
    bool ready() const { return Ready; }
    DrillKind kind() const;
    void SetKind(DrillKind kind);  // takes effect at the next drill
    const RecognitionDrill* drill() const { return Drill.get(); }
    DrillVoice& voice() { return Voice; }
    // What the end of the last drill said, as text to be read or spoken.
    QString summary() const { return Summary; }

    QLabel* PromptLabel = nullptr;
    QLabel* FeedbackLabel = nullptr;
    QComboBox* KindCombo = nullptr;
    QSpinBox* LimitSpin = nullptr;  // "Recognition Limit", the setting's range
    QTableWidget* ResultTable = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* CloseButton = nullptr;

signals:
    // A drill has ended: what the history keeps of it, then its summary.
    void DrillRecorded(const HistoryStore::Drill& drill);
    void DrillFinished(const QString& summary);
    // The learner set the limit in the window.
    void LimitChanged(int milliseconds);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Closed, by Close, Esc or the window's close box.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How the drill running or last run plays its items.
    DrillPlaying Playing() const;
    const MorseEntry* EntryFor(const QString& display) const;
    void Begin();
    void PlayCurrent();
    void Replay();
    void Answer(const QString& typed);
    void ShowTyped();
    void Finish();
    // What the history keeps of the drill as answered so far.
    HistoryStore::Drill Record() const;
    // Hands on a drill interrupted with something answered, then drops it;
    // what to tell the learner (empty when there was nothing to keep).
    QString KeepUnfinished();
    void CloseOutput();
    std::int64_t Now() const;
    bool TakesAnswerKey(const QKeyEvent* event) const;
    // The start key while ready, the replay key while an item waits.
    bool TakesDrillKey(const QKeyEvent* event) const;

    RandomNumber& Random;
    Services Services_;
    Lesson Lesson_;
    DrillVoice Voice;
    std::unique_ptr<WaveOut::Device> Output;
    bool Attached = false;
    std::unique_ptr<RecognitionDrill> Drill;
    DrillKind DrillKind_ = DrillKind::Characters;  // of the drill running or last run
    bool Ready = false;     // prepared, waiting for the start key
    bool Awaiting = false;  // the current item sounded or sounds, not answered yet
    // A word's answer so far, and the frames at its first key.
    QString Typed;
    bool FirstKeyTaken = false;
    std::int64_t FirstKeyEnd = 0;
    std::int64_t FirstKeyPress = 0;
    QTimer* NextTimer = nullptr;
    QString Summary;
    std::vector<std::int16_t> Rendered;  // the current item's sound, kept to play it again
    int RenderedFrames = 0;
};
