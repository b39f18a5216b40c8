/*
 * Builds the drill window and steers a drill through its states. StartDrill prepares a
 * RecognitionDrill and sets Ready; the start key leads to Begin, whose timer calls PlayCurrent to
 * render and sound an item and set Awaiting. Key presses on the prompt, or caught by eventFilter
 * on another control, meet in keyPressEvent, which collects the text for Answer; that starts the
 * timer for the next item or calls Finish. Ready and Awaiting decide what a key means and are not
 * true together. Drill, Lesson_ and DrillKind_ belong together, so an interrupted drill is handed
 * on before the other two change.
 */
#include "practice/window/TRecognitionForm.h"

#include "history/HistoryStore.h"
#include "platform/WaveOut.h"
#include "signal/MorseCode.h"
#include "store/TrainerSettings.h"
#include "widgets/AccessibleRoles.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace {

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // Leaves out Qt::ItemIsEditable, so a result can be selected and read but not changed.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A number as the interface's locale writes it, without group separators
// ("1197 ms"), whatever the default locale was made with.
QString number(int value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

// "What the drill plays: " and every kind's offer, the last after "or".
QString kindTip()
{
    QStringList offers;
    for (const DrillKinds::Row& row : DrillKinds::Table)
        offers << DrillKinds::shown(row.offer);
    // Takes the last offer out of the list, so the join below covers the others: a, b and c become
    // "a, b or c". The table needs at least one row, as takeLast must not be called on an empty
    // list.
    const QString last = offers.takeLast();
    const QString all = offers.isEmpty() ? last
                                         : QCoreApplication::translate("TRecognitionForm", "%1 or %2")
                                               .arg(offers.join(QStringLiteral(", ")), last);
    return QCoreApplication::translate("TRecognitionForm", "What the drill plays: %1").arg(all);
}

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// What a key types as an answer: its printable text, none for Esc, Tab,
// Backspace and the like (whose text is a control character) or a blank.
QString answerText(const QKeyEvent* event)
{
    // Trimming turns Space, Tab and Return into empty text, so they are no answer; Backspace and
    // Esc survive it and fail the isPrint test below.
    const QString text = event->text().trimmed();
    for (QChar c : text)
        if (!c.isPrint())
            return QString();
    return text;
}

QString readyPrompt()
{
    return QCoreApplication::translate("TRecognitionForm", "Press Space or Enter to start");
}

QString toGo(int remaining)
{
    return QCoreApplication::translate("TRecognitionForm", "?  (%1 to go)").arg(number(remaining));
}

}  // namespace

TRecognitionForm::TRecognitionForm(RandomNumber& random, QWidget* parent, Services services)
    : QDialog(parent), Random(random), Services_(std::move(services))
{
    setObjectName("RecognitionForm");
    setWindowTitle(tr("Instant Recognition"));
    resize(460, 460);
    auto* column = new QVBoxLayout(this);
    auto* help = new QLabel(tr("Type each item as soon as you recognise it: a character by its key, a word or call "
                               "sign in full, then Enter. The time from the end of its sound to your first key is "
                               "measured; a missed or slow item comes again. Space or Enter starts the drill; Space "
                               "plays the item again: its time then runs from the end of that playing, and it comes "
                               "again as a slow item does."),
                            this);
    help->setWordWrap(true);
    column->addWidget(help);
    auto* choices = new QFormLayout;
    KindCombo = new QComboBox(this);
    KindCombo->setObjectName("KindCombo");
    for (const DrillKinds::Row& row : DrillKinds::Table)
        KindCombo->addItem(DrillKinds::shown(row.caption), int(row.kind));
    KindCombo->setToolTip(kindTip());
    choices->addRow(tr("&Drill:"), KindCombo);
    AccessibleRoles::nameComboBox(KindCombo, tr("Drill"));
    LimitSpin = new QSpinBox(this);
    LimitSpin->setObjectName("LimitSpin");
    LimitSpin->setRange(TrainerSettings::RecognitionLimitMinimum, TrainerSettings::RecognitionLimitMaximum);
    LimitSpin->setSingleStep(50);
    LimitSpin->setSuffix(tr(" ms"));
    LimitSpin->setValue(TrainerSettings::RecognitionLimitDefault);
    LimitSpin->setToolTip(tr("A slower answer comes again; a new character is offered only when the "
                             "newest is recognised faster (%1 to %2 ms)")
                              .arg(number(TrainerSettings::RecognitionLimitMinimum),
                                   number(TrainerSettings::RecognitionLimitMaximum)));
    choices->addRow(tr("Recognition &limit:"), LimitSpin);
    AccessibleRoles::describe(LimitSpin, tr("Recognition limit"), LimitSpin->toolTip());
    column->addLayout(choices);
    PromptLabel = new QLabel(this);
    PromptLabel->setObjectName("PromptLabel");
    QFont big = PromptLabel->font();
    big.setPointSize(big.pointSize() * 2);
    PromptLabel->setFont(big);
    PromptLabel->setAlignment(Qt::AlignCenter);
    // The drill's own keys come here: it has the focus while a drill runs,
    // and a screen reader reads its text (the start cue, the item to go) as it changes.
    PromptLabel->setFocusPolicy(Qt::StrongFocus);
    PromptLabel->setAccessibleDescription(
        tr("The drill: Space or Enter starts it; type each item as you recognise it; Space plays the item again"));
    column->addWidget(PromptLabel);
    FeedbackLabel = new QLabel(this);
    FeedbackLabel->setObjectName("FeedbackLabel");
    FeedbackLabel->setAlignment(Qt::AlignCenter);
    FeedbackLabel->setWordWrap(true);
    // Each answer's feedback and the drill's summary are read out as they appear.
    AccessibleRoles::makeNotice(FeedbackLabel);
    column->addWidget(FeedbackLabel);
    ResultTable = new QTableWidget(0, 4, this);
    ResultTable->setObjectName("ResultTable");
    ResultTable->setHorizontalHeaderLabels({tr("Character"), tr("Right"), tr("Median time"), tr("At once")});
    ResultTable->verticalHeader()->hide();
    ResultTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ResultTable->setAccessibleName(tr("Recognition results"));
    ResultTable->setAccessibleDescription(tr("Per item: how often it was right, its median time and how often it "
                                             "was right at once (within the limit, heard once)"));
    // Read from the keyboard with the arrows; Tab leaves it.
    ResultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultTable->setTabKeyNavigation(false);
    column->addWidget(ResultTable, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    StartButton = new QPushButton(tr("&Start Again"), this);
    // An auto-default button would be pressed by the dialog on an Enter the drill does not take,
    // such as one in the pause between two items, and would start a new drill by accident.
    StartButton->setAutoDefault(false);
    StartButton->setToolTip(tr("A new drill, ready to start (the answers of one in progress are kept)"));
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setAutoDefault(false);
    CloseButton->setToolTip(tr("Close this window (Esc); the answers of a drill in progress are kept"));
    buttons->addWidget(StartButton);
    buttons->addWidget(CloseButton);
    column->addLayout(buttons);
    // Passes the form's own lesson, with any limit changed since, so StartDrill must cope with an
    // argument that is Lesson_ itself.
    connect(StartButton, &QPushButton::clicked, this, [this] { StartDrill(Lesson_); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // A new kind makes a new drill ready at once; the one it interrupts is kept.
    connect(KindCombo, &QComboBox::activated, this, [this] {
        // The activated signal comes from the user's choice, not from SetKind. In a hidden window
        // the choice just waits for the next StartDrill.
        if (isVisible())
            StartDrill(Lesson_);
    });
    connect(LimitSpin, &QSpinBox::valueChanged, this, [this](int milliseconds) {
        // Stored in the lesson as well, so that Start Again keeps the new limit and Finish judges
        // the items by it.
        Lesson_.limitMilliseconds = milliseconds;
        if (Drill)
            Drill->setLimit(milliseconds);
        emit LimitChanged(milliseconds);
    });
    // While an item waits for its answer, typing answers it wherever the focus is.
    for (QWidget* control : std::initializer_list<QWidget*>{KindCombo, LimitSpin, ResultTable, StartButton, CloseButton})
        control->installEventFilter(this);
    setTabOrder(KindCombo, LimitSpin);
    setTabOrder(LimitSpin, PromptLabel);
    setTabOrder(PromptLabel, ResultTable);
    setTabOrder(ResultTable, StartButton);
    setTabOrder(StartButton, CloseButton);
    NextTimer = new QTimer(this);
    // One pause plays one item: starting the timer while it runs restarts it and does not queue a
    // second item.
    NextTimer->setSingleShot(true);
    connect(NextTimer, &QTimer::timeout, this, &TRecognitionForm::PlayCurrent);
}

TRecognitionForm::~TRecognitionForm()
{
    KeepUnfinished();  // a drill still open when the trainer closes is kept too
    CloseOutput();
}

std::int64_t TRecognitionForm::Now() const
{
    if (Services_.steadyMicroseconds)
        return Services_.steadyMicroseconds();
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Detaches the voice before the device closes, and only if it was attached. Clearing both members
// makes a second call harmless, as when done() is followed by the destructor, and lets the next
// StartDrill open a new device.
void TRecognitionForm::CloseOutput()
{
    if (Output && Attached)
        Output->detachLive(&Voice);
    Attached = false;
    if (Output)
        Output->close();
    Output.reset();
}

DrillKind TRecognitionForm::kind() const
{
    return DrillKind(KindCombo->currentData().toInt());
}

void TRecognitionForm::SetKind(DrillKind kind)
{
    // Setting the index in code does not emit activated, so a running drill goes on; DrillKind_
    // follows in StartDrill.
    KindCombo->setCurrentIndex(KindCombo->findData(int(kind)));
}

DrillPlaying TRecognitionForm::Playing() const
{
    // Asks DrillKind_ and not the combo box, which can already show another kind after SetKind
    // while the old drill still runs.
    return DrillKinds::row(DrillKind_).playing;
}

// Works in a fixed order: stop what is pending, hand on the old drill, take over the lesson, clear
// all state of the last item, make the drill, open the output, and only then set Ready. On failure
// Drill stays null, which makes both key tests refuse the drill's keys.
bool TRecognitionForm::StartDrill(const Lesson& lesson)
{
    // A pause still running from the drill before would otherwise call PlayCurrent and sound the
    // new drill's first item before its start key.
    NextTimer->stop();
    // Kept under the lesson and kind it was drilled with.
    QString feedback = KeepUnfinished();
    if (&lesson != &Lesson_)
        Lesson_ = lesson;
    {
        // Without the blocker this would emit LimitChanged as if the learner had set the limit.
        const QSignalBlocker quiet(LimitSpin);
        LimitSpin->setValue(Lesson_.limitMilliseconds);
    }
    // An item of the drill before that still sounds is cut off.
    Voice.cancel();
    Ready = false;
    Awaiting = false;
    Typed.clear();
    FirstKeyTaken = false;
    RenderedFrames = 0;
    ResultTable->setRowCount(0);
    Summary.clear();
    FeedbackLabel->clear();
    DrillItems::Source source;
    for (const MorseEntry& entry : Lesson_.characters)
        source.characters << QString::fromLatin1(entry.display);
    source.wordLines = Lesson_.wordLines;
    QString problem;
    DrillKind_ = kind();
    Drill = RecognitionDrill::ofKind(DrillKind_, source, DrillLength, Random, Lesson_.limitMilliseconds, &problem);
    if (!Drill) {
        PromptLabel->clear();
        // The message about the kept answers goes first, so it is not lost when the new drill
        // cannot be made.
        AccessibleRoles::announce(FeedbackLabel, feedback.isEmpty() ? problem : feedback + QLatin1Char(' ') + problem);
        return false;
    }
    ResultTable->setHorizontalHeaderItem(0, new QTableWidgetItem(DrillKinds::shown(DrillKinds::row(DrillKind_).column)));
    // The device is opened with the first drill and reused by later ones until CloseOutput drops
    // it.
    if (!Output) {
        Output = Services_.device ? Services_.device() : WaveOut::createDevice();
        // The voice needs an open device to be heard; without one the drill still counts.
        if (Output && Output->openWindow(this))
            Attached = Output->attachLive(&Voice);
        if (!Attached)
            feedback += (feedback.isEmpty() ? QString() : QStringLiteral(" ")) +
                        tr("No sound output: the drill cannot be heard.");
    }
    Ready = true;
    PromptLabel->setText(readyPrompt());
    // The label does not handle keys itself, so they travel up to this dialog's keyPressEvent.
    PromptLabel->setFocus();
    if (!feedback.isEmpty())
        AccessibleRoles::announce(FeedbackLabel, feedback);
    return true;
}

void TRecognitionForm::Begin()
{
    // With Ready off and Awaiting not yet on, a second press of the start key during the pause
    // does nothing to the drill.
    Ready = false;
    PromptLabel->setText(tr("Listen..."));
    // A moment for the hand to leave the start key before the first item sounds.
    NextTimer->start(Services_.pauseMilliseconds);
}

// Needs a drill to exist: KeepUnfinished and Finish both call it while Drill is still set. It also
// reads Lesson_ and DrillKind_, so these must still be the ones the drill ran with.
HistoryStore::Drill TRecognitionForm::Record() const
{
    QList<HistoryStore::Recognition> kept;
    for (const RecognitionDrill::Result& r : Drill->results())
        kept.append({r.item, r.attempts, r.right, r.medianMilliseconds});
    return {QDateTime::currentDateTime(), Lesson_.characterWpm, kept, DrillKind_, Drill->medianMilliseconds()};
}

QString TRecognitionForm::KeepUnfinished()
{
    if (!Drill || !Drill->unfinished())
        return QString();
    const int answered = int(Drill->answers().size());
    emit DrillRecorded(Record());
    // Dropping the drill after the signal keeps it from being handed on twice, for example by
    // done() and then by the destructor.
    Drill.reset();
    return answered == 1 ? tr("Kept: the 1 answer of the unfinished drill.")
                         : tr("Kept: the %1 answers of the unfinished drill.").arg(number(answered));
}

// Searches the lesson first and the whole alphabet second. The pointer leads into Lesson_ and
// holds only until a new lesson is assigned; it is null when neither list has the display.
const MorseEntry* TRecognitionForm::EntryFor(const QString& display) const
{
    for (const MorseEntry& entry : Lesson_.characters)
        if (QString::fromLatin1(entry.display) == display)
            return &entry;
    for (const MorseEntry& entry : Lesson_.alphabet)
        if (QString::fromLatin1(entry.display) == display)
            return &entry;
    return nullptr;
}

void TRecognitionForm::PlayCurrent()
{
    if (!Drill || Drill->finished())
        return;
    const QString item = Drill->current();
    // A character is one entry (its display may be longer than one letter);
    // a spelt item is played letter by letter, each character followed by
    // its own character space at the lesson's speed.
    std::vector<const MorseEntry*> spelt;
    switch (Playing()) {
    case DrillPlaying::Character:
        spelt.push_back(EntryFor(item));
        break;
    case DrillPlaying::Spelt:
        // Looks up one character at a time, so each must be an entry's whole display.
        for (QChar c : item)
            spelt.push_back(EntryFor(QString(c)));
        break;
    }
    Rendered.clear();
    for (const MorseEntry* entry : spelt) {
        if (!entry)
            return;
        MorseCode renderer(*entry, Lesson_.characterWpm, Lesson_.pitch, 1000);
        // Kept as an index because the resize may move the buffer; the pointer for MixInto is
        // taken afterwards. The added values are zero, so the entry is mixed into silence directly
        // after the one before.
        const size_t at = Rendered.size();
        Rendered.resize(at + size_t(renderer.SlotLength()), 0);
        renderer.MixInto(Rendered.data() + at, 0, false, 100);
    }
    // The sound ends at its last value that is not silence; the gap after it is not played.
    size_t values = Rendered.size();
    while (values > 0 && Rendered[values - 1] == 0)
        --values;
    // Two values make a frame, and an odd count is rounded up so the last sound is not lost: 9
    // values give 5 frames.
    const int frames = int((values + 1) / 2);
    RenderedFrames = frames;
    Typed.clear();
    FirstKeyTaken = false;
    PromptLabel->setText(toGo(Drill->remaining()));
    if (frames <= 0)
        return;
    if (Voice.playing()) {
        // A drill started again while an item of the last one sounds: that
        // one is cut off, and this one follows once the output let it go.
        Voice.cancel();
        // The voice can still be playing straight after cancel, so the timer calls PlayCurrent
        // again shortly, as often as it takes. Awaiting stays off meanwhile and no key counts as
        // an answer.
        if (Voice.playing()) {
            NextTimer->start(RetryMilliseconds);
            return;
        }
    }
    // Answers are accepted only from here on, and only if the voice took the item.
    Awaiting = Voice.play(Rendered.data(), frames);
}

void TRecognitionForm::Replay()
{
    // Once the item has sounded whole; its end, and so the answer's time,
    // is then that of this playing.
    if (!Awaiting || RenderedFrames <= 0 || Voice.playing())
        return;
    // Counted only when the voice accepted the playing, so a refused one does not mark the answer
    // as heard again.
    if (Voice.play(Rendered.data(), RenderedFrames))
        Drill->replayed();
}

// Tells whether a key belongs to the answer without changing anything, so eventFilter and
// keyPressEvent can both ask. Repeats of a held key are refused, or holding one down could answer
// the next item too.
bool TRecognitionForm::TakesAnswerKey(const QKeyEvent* event) const
{
    if (!Drill || Drill->finished() || !Awaiting || event->isAutoRepeat())
        return false;
    // These two keys have no printable text but edit or end a spelt answer. In a character drill
    // they fall through and are not taken.
    if (Playing() == DrillPlaying::Spelt && (isEnter(event) || event->key() == Qt::Key_Backspace))
        return true;
    return !answerText(event).isEmpty();
}

bool TRecognitionForm::TakesDrillKey(const QKeyEvent* event) const
{
    if (!Drill || event->isAutoRepeat())
        return false;
    // Before the start both Space and Enter count; once an item waits, only Space does, which
    // leaves Enter to end a word.
    if (Ready)
        return event->key() == ReplayKey || isEnter(event);
    return Awaiting && event->key() == ReplayKey;
}

bool TRecognitionForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A focused button keeps Space, as buttons do; a list or a spinner gives
    // the drill its keys.
    const bool button = watched == StartButton || watched == CloseButton;
    // Returning true keeps the key from the control, so a digit typed as an answer does not also
    // change the limit. Keys the drill does not take, such as Tab and the arrows, still reach the
    // control.
    if (TakesAnswerKey(key) || (!button && TakesDrillKey(key))) {
        keyPressEvent(key);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TRecognitionForm::ShowTyped()
{
    // When everything has been erased the count of items to go comes back.
    PromptLabel->setText(Typed.isEmpty() ? toGo(Drill->remaining()) : Typed);
}

void TRecognitionForm::keyPressEvent(QKeyEvent* event)
{
    if (TakesDrillKey(event)) {
        if (Ready)
            Begin();
        else
            Replay();
        return;
    }
    if (!TakesAnswerKey(event)) {
        // The dialog handles the rest, such as Esc, which closes the window through done().
        QDialog::keyPressEvent(event);
        return;
    }
    if (isEnter(event)) {
        if (!Typed.isEmpty())
            Answer(Typed);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        // Does nothing on empty text. FirstKeyTaken stays set, so erasing a word does not restart
        // its time.
        Typed.chop(1);
        ShowTyped();
        return;
    }
    // Lower case makes Shift and Caps Lock irrelevant to the typed text.
    const QString text = answerText(event).toLower();
    if (!FirstKeyTaken) {
        // The output's frame count now, against the frame after the sound; a
        // key while it still sounds counts as at once.
        FirstKeyPress = Voice.framesAt(Now());
        // During the sound both frames are equal and their difference is 0. Afterwards, an end at
        // frame 48000 and a press at 60000 lie 12000 frames apart.
        FirstKeyEnd = Voice.playing() ? FirstKeyPress : Voice.soundEndFrame();
        FirstKeyTaken = true;
    }
    if (Playing() == DrillPlaying::Character) {
        Answer(text);
        return;
    }
    // Text that would pass the limit is dropped: with 20 characters typed, a further one changes
    // nothing.
    if (Typed.size() + text.size() <= LongestAnswer)
        Typed += text;
    ShowTyped();
}

void TRecognitionForm::Answer(const QString& typed)
{
    // Closes the item first, so keys pressed in the pause before the next one are not taken as
    // answers.
    Awaiting = false;
    const RecognitionDrill::Answer answer = Drill->answer(typed, FirstKeyEnd, FirstKeyPress);
    QString feedback = answer.right ? tr("%1: right, %2 ms").arg(answer.item, number(answer.milliseconds))
                                    : tr("%1, not %2 (%3 ms)").arg(answer.item, answer.typed, number(answer.milliseconds));
    if (answer.slow)
        feedback += tr(", slow: over the %1 ms limit").arg(number(Drill->limit()));
    // The first playing counts as well: one replay reads "heard 2 times".
    if (answer.replays > 0)
        feedback += tr(", heard %1 times").arg(number(answer.replays + 1));
    AccessibleRoles::announce(FeedbackLabel, feedback);
    PromptLabel->setText(answer.item);
    // Cleared only now because typed may refer to this very string: Enter passes Typed itself.
    Typed.clear();
    FirstKeyTaken = false;
    if (Drill->finished())
        Finish();
    else
        NextTimer->start(Services_.pauseMilliseconds);
}

// Fills the table with one row per item and builds the summary from two sources: the results per
// item give the percentage and the items to practise, the single answers give the counts of slow
// and repeated hearings. Drill is not dropped here, so drill() still returns it afterwards.
void TRecognitionForm::Finish()
{
    const QList<RecognitionDrill::Result> results = Drill->results();
    ResultTable->setRowCount(int(results.size()));
    QStringList slow;
    int attempts = 0;
    int right = 0;
    for (int row = 0; row < results.size(); ++row) {
        const RecognitionDrill::Result& r = results[row];
        ResultTable->setItem(row, 0, cell(r.item));
        ResultTable->setItem(row, 1, cell(tr("%1 of %2").arg(number(r.right), number(r.attempts))));
        ResultTable->setItem(row, 2, cell(tr("%1 ms").arg(number(r.medianMilliseconds))));
        // With 5 right, 2 of them slow, in 6 attempts this shows "3 of 6".
        ResultTable->setItem(row, 3, cell(tr("%1 of %2").arg(number(r.right - r.slow), number(r.attempts))));
        attempts += r.attempts;
        right += r.right;
        if (!r.recognisedAtOnce(Lesson_.limitMilliseconds))
            slow << r.item;
    }
    int overLimit = 0;
    int heardAgain = 0;
    for (const RecognitionDrill::Answer& a : Drill->answers()) {
        // Counts answers, not replays: an item heard four times before its answer adds one to
        // heardAgain.
        overLimit += a.slow ? 1 : 0;
        heardAgain += a.replays > 0 ? 1 : 0;
    }
    // Whole-number division rounds down, so 2 right of 3 gives 66; no attempts give 0 instead of a
    // division by zero.
    Summary = tr("Drill finished: %1 percent right.").arg(number(attempts ? 100 * right / attempts : 0));
    const QString limit = number(Drill->limit());
    if (overLimit > 0)
        Summary += QLatin1Char(' ') + (overLimit == 1 ? tr("1 answer was slower than the %1 ms limit.").arg(limit)
                                                      : tr("%1 answers were slower than the %2 ms limit.")
                                                            .arg(number(overLimit), limit));
    if (heardAgain > 0)
        Summary += QLatin1Char(' ') + (heardAgain == 1 ? tr("1 answer was given after hearing the item again.")
                                                       : tr("%1 answers were given after hearing the item again.")
                                                             .arg(number(heardAgain)));
    Summary += QLatin1Char(' ') + (slow.isEmpty() ? DrillKinds::shown(DrillKinds::row(DrillKind_).allAtOnce)
                                                  : tr("Practise %1 more.").arg(slow.join(QStringLiteral(", "))));
    PromptLabel->setText(tr("Done"));
    AccessibleRoles::announce(FeedbackLabel, Summary);
    emit DrillRecorded(Record());
    emit DrillFinished(Summary);
}

void TRecognitionForm::done(int result)
{
    // The timer and both flags go first, so no item can sound and no key can count once the window
    // is closing. The drill is handed on before the base class hides the window and reports the
    // result.
    NextTimer->stop();
    Ready = false;
    Awaiting = false;
    KeepUnfinished();
    CloseOutput();
    QDialog::done(result);
}
