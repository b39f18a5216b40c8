/*
 * Runs a timed drill: it plays one character, waits for a key and measures the delay from the end
 * of the sound in frames of the output. StartDrill sets up the questions and the device and calls
 * PlayCurrent, which renders the character and opens the wait for a key. keyPressEvent passes the
 * answer to the drill, then either starts NextTimer, which leads back to PlayCurrent, or calls
 * Finish for the results. Awaiting joins the steps: it lets one key through for each sound played.
 */
#include "progress/TRecognitionForm.h"

#include "alphabet/MorseEntry.h"
#include "history/SessionHistory.h"
#include "platform/WaveOut.h"
#include "signal/MorseCode.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace {

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

TRecognitionForm::TRecognitionForm(SessionHistory* history, RandomNumber& random, QWidget* parent, Services services)
    : QDialog(parent), History(history), Random(random), Services_(std::move(services))
{
    setObjectName("RecognitionForm");
    setWindowTitle("Instant Recognition");
    resize(460, 420);
    auto* column = new QVBoxLayout(this);
    auto* help = new QLabel("Type each character as soon as you recognise it. The time from the end of its "
                            "sound to your key is measured; a missed or slow character comes again.",
                            this);
    help->setWordWrap(true);
    column->addWidget(help);
    PromptLabel = new QLabel(this);
    PromptLabel->setObjectName("PromptLabel");
    QFont big = PromptLabel->font();
    big.setPointSize(big.pointSize() * 2);
    PromptLabel->setFont(big);
    PromptLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(PromptLabel);
    FeedbackLabel = new QLabel(this);
    FeedbackLabel->setObjectName("FeedbackLabel");
    FeedbackLabel->setAlignment(Qt::AlignCenter);
    FeedbackLabel->setWordWrap(true);
    column->addWidget(FeedbackLabel);
    ResultTable = new QTableWidget(0, 3, this);
    ResultTable->setObjectName("ResultTable");
    ResultTable->setHorizontalHeaderLabels({"Character", "Right", "Median time"});
    ResultTable->verticalHeader()->hide();
    ResultTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ResultTable->setAccessibleName("Recognition results");
    // The table takes no focus, so a click on it cannot draw the keys away from the drill.
    ResultTable->setFocusPolicy(Qt::NoFocus);
    column->addWidget(ResultTable, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    StartButton = new QPushButton("&Start Again", this);
    StartButton->setFocusPolicy(Qt::NoFocus);  // every key goes to the drill
    CloseButton = new QPushButton("Close", this);
    CloseButton->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(StartButton);
    buttons->addWidget(CloseButton);
    column->addLayout(buttons);
    // Repeats the lesson last given to StartDrill.
    connect(StartButton, &QPushButton::clicked, this, [this] { StartDrill(Lesson_); });
    // close() leads through closeEvent, which stops the timer and releases the output.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    NextTimer = new QTimer(this);
    // Fires once after an answer, leaving a pause in which the feedback can be read before the
    // next sound.
    NextTimer->setSingleShot(true);
    NextTimer->setInterval(Services_.pauseMilliseconds);
    connect(NextTimer, &QTimer::timeout, this, &TRecognitionForm::PlayCurrent);
}

// Covers a window destroyed without having been closed: the device must let go of Voice before
// that member is gone.
TRecognitionForm::~TRecognitionForm()
{
    CloseOutput();
}

// Uses a steady clock, so setting the computer's time during a drill does not distort the reaction
// times. A clock supplied through Services_ takes its place.
std::int64_t TRecognitionForm::Now() const
{
    if (Services_.steadyMicroseconds)
        return Services_.steadyMicroseconds();
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Detaches the voice first, then closes the device and lets it go. Both closeEvent and the
// destructor come here; the second call finds no output and does nothing.
void TRecognitionForm::CloseOutput()
{
    if (Output && Attached)
        Output->detachLive(&Voice);
    Attached = false;
    if (Output)
        Output->close();
    Output.reset();
}

void TRecognitionForm::StartDrill(const Lesson& lesson)
{
    // Start Again passes Lesson_ itself, so this can be an assignment to itself.
    Lesson_ = lesson;
    QStringList items;
    // The display text serves as the question's name; PlayCurrent finds the entry again by the
    // same text.
    for (const MorseEntry* entry : lesson.characters)
        items << QString::fromLatin1(entry->display);
    // Replaces a drill still under way. Its answers are dropped, since only Finish writes to the
    // history.
    Drill = std::make_unique<RecognitionDrill>(items, DrillLength, Random, lesson.limitMilliseconds);
    ResultTable->setRowCount(0);
    Summary.clear();
    FeedbackLabel->clear();
    // An output opened for an earlier drill is kept and used again; after the window was closed
    // there is none, and a new one is made.
    if (!Output) {
        Output = Services_.device ? Services_.device() : WaveOut::createDevice();
        // The voice needs an open device to be heard; without one the drill still counts.
        if (Output && Output->openWindow(this))
            Attached = Output->attachLive(&Voice);
        if (!Attached)
            FeedbackLabel->setText("No sound output: the drill cannot be heard.");
    }
    PlayCurrent();
}

void TRecognitionForm::PlayCurrent()
{
    if (!Drill || Drill->finished())
        return;
    const QString item = Drill->current();
    const MorseEntry* entry = nullptr;
    for (const MorseEntry* candidate : Lesson_.characters)
        if (QString::fromLatin1(candidate->display) == item)
            entry = candidate;
    if (!entry)
        return;
    MorseCode renderer(*entry, Lesson_.characterWpm, Lesson_.pitch, 1000);
    // Filled with zeros because the sound is mixed into it, and because zeros at the end are then
    // taken as silence.
    Rendered.assign(size_t(renderer.SlotLength()), 0);
    renderer.MixInto(Rendered.data(), 0, false, 100);
    // The sound ends at its last value that is not silence; the gap after it is not played.
    size_t values = Rendered.size();
    while (values > 0 && Rendered[values - 1] == 0)
        --values;
    // Two values make one frame. Rounding up keeps a last frame that is only half sounding: 5
    // values give 3 frames.
    const int frames = int((values + 1) / 2);
    PromptLabel->setText(QStringLiteral("?  (%1 to go)").arg(Drill->remaining()));
    // If nothing but silence was rendered or the voice refuses the sound, no key is accepted as an
    // answer.
    Awaiting = frames > 0 && Voice.play(Rendered.data(), frames);
}

// Keys that are no answer go on to QDialog: those without text, such as Shift and the arrows, the
// repeats of a held key, and anything pressed between two sounds.
void TRecognitionForm::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text().trimmed();
    if (!Drill || Drill->finished() || !Awaiting || typed.isEmpty() || event->isAutoRepeat()) {
        QDialog::keyPressEvent(event);
        return;
    }
    // The output's frame count now, against the frame after the sound; a key
    // while it still sounds counts as at once.
    const std::int64_t press = Voice.framesAt(Now());
    const std::int64_t end = Voice.playing() ? press : Voice.soundEndFrame();
    // Closed before the answer is handled, so a second key during the pause is not counted against
    // the next character.
    Awaiting = false;
    // The drill gets lower case, so Shift and Caps Lock make no difference to what it is given;
    // the feedback shows the key as typed.
    const RecognitionDrill::Answer answer = Drill->answer(typed.toLower(), end, press);
    FeedbackLabel->setText(answer.right ? QStringLiteral("%1: right, %2 ms").arg(answer.item).arg(answer.milliseconds)
                                        : QStringLiteral("%1, not %2 (%3 ms)").arg(answer.item, typed).arg(answer.milliseconds));
    PromptLabel->setText(answer.item);
    // After the last answer the results appear at once, without the pause.
    if (Drill->finished())
        Finish();
    else
        NextTimer->start();
}

void TRecognitionForm::Finish()
{
    const QList<RecognitionDrill::Result> results = Drill->results();
    ResultTable->setRowCount(int(results.size()));
    QList<SessionHistory::Recognition> kept;
    QStringList slow;
    int attempts = 0;
    int right = 0;
    for (int row = 0; row < results.size(); ++row) {
        const RecognitionDrill::Result& r = results[row];
        ResultTable->setItem(row, 0, cell(r.item));
        ResultTable->setItem(row, 1, cell(QStringLiteral("%1 of %2").arg(r.right).arg(r.attempts)));
        ResultTable->setItem(row, 2, cell(QStringLiteral("%1 ms").arg(r.medianMilliseconds)));
        kept.append({r.item, r.attempts, r.right, r.medianMilliseconds});
        attempts += r.attempts;
        right += r.right;
        // A character needs more practice when its median time reaches the limit or fewer than
        // nine in ten answers were right. Whole numbers avoid rounding: 9 of 10 gives 90 < 90 and
        // passes, 8 of 9 gives 80 < 81 and is listed.
        if (r.medianMilliseconds >= Lesson_.limitMilliseconds || 10 * r.right < 9 * r.attempts)
            slow << r.item;
    }
    // Whole division rounds down: 17 of 18 right shows 94 percent. Without attempts it shows 0
    // instead of dividing by zero.
    Summary = QStringLiteral("Drill finished: %1 percent right.").arg(attempts ? 100 * right / attempts : 0);
    Summary += slow.isEmpty() ? QStringLiteral(" Every character recognised at once.")
                              : QStringLiteral(" Practise %1 more.").arg(slow.join(QStringLiteral(", ")));
    PromptLabel->setText(QStringLiteral("Done"));
    FeedbackLabel->setText(Summary);
    FeedbackLabel->setAccessibleName(Summary);
    // A history that is not open is left alone and the drill goes unwritten; the results are shown
    // and DrillFinished is emitted all the same.
    if (History && History->isOpen())
        History->addDrill(QDateTime::currentDateTime(), Lesson_.characterWpm, kept);
    emit DrillFinished(Summary);
}

// The timer is stopped first, so that no further character is started once the output is gone. A
// drill left half way is not written to the history.
void TRecognitionForm::closeEvent(QCloseEvent* event)
{
    NextTimer->stop();
    Awaiting = false;
    CloseOutput();
    QDialog::closeEvent(event);
}
