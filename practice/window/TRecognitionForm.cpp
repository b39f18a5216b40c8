#include "practice/window/TRecognitionForm.h"

#include "history/HistoryStore.h"
#include "platform/WaveOut.h"
#include "signal/MorseCode.h"
#include "store/TrainerSettings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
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
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// "What the drill plays: " and every kind's offer, the last after "or".
QString kindTip()
{
    QStringList offers;
    for (const DrillKinds::Row& row : DrillKinds::Table)
        offers << QString::fromLatin1(row.offer);
    const QString last = offers.takeLast();
    return QStringLiteral("What the drill plays: ") +
           (offers.isEmpty() ? last : offers.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last);
}

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

TRecognitionForm::TRecognitionForm(RandomNumber& random, QWidget* parent, Services services)
    : QDialog(parent), Random(random), Services_(std::move(services))
{
    setObjectName("RecognitionForm");
    setWindowTitle("Instant Recognition");
    resize(460, 460);
    auto* column = new QVBoxLayout(this);
    auto* help = new QLabel("Type each item as soon as you recognise it: a character by its key, a word or call "
                            "sign in full, then Enter. The time from the end of its sound to your first key is "
                            "measured; a missed or slow item comes again.",
                            this);
    help->setWordWrap(true);
    column->addWidget(help);
    auto* choices = new QFormLayout;
    KindCombo = new QComboBox(this);
    KindCombo->setObjectName("KindCombo");
    for (const DrillKinds::Row& row : DrillKinds::Table)
        KindCombo->addItem(QString::fromLatin1(row.caption), int(row.kind));
    KindCombo->setToolTip(kindTip());
    choices->addRow("&Drill:", KindCombo);
    LimitSpin = new QSpinBox(this);
    LimitSpin->setObjectName("LimitSpin");
    LimitSpin->setRange(TrainerSettings::RecognitionLimitMinimum, TrainerSettings::RecognitionLimitMaximum);
    LimitSpin->setSingleStep(50);
    LimitSpin->setSuffix(" ms");
    LimitSpin->setValue(TrainerSettings::RecognitionLimitDefault);
    LimitSpin->setToolTip(QStringLiteral("A slower answer comes again; a new character is offered only when the "
                                         "newest is recognised faster (%1 to %2 ms)")
                              .arg(TrainerSettings::RecognitionLimitMinimum)
                              .arg(TrainerSettings::RecognitionLimitMaximum));
    choices->addRow("Recognition &limit:", LimitSpin);
    column->addLayout(choices);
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
    ResultTable->setFocusPolicy(Qt::NoFocus);
    column->addWidget(ResultTable, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    StartButton = new QPushButton("&Start Again", this);
    StartButton->setFocusPolicy(Qt::NoFocus);  // every key goes to the drill
    StartButton->setAutoDefault(false);
    CloseButton = new QPushButton("Close", this);
    CloseButton->setFocusPolicy(Qt::NoFocus);
    CloseButton->setAutoDefault(false);
    buttons->addWidget(StartButton);
    buttons->addWidget(CloseButton);
    column->addLayout(buttons);
    connect(StartButton, &QPushButton::clicked, this, [this] { StartDrill(Lesson_); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // A new kind starts a new drill at once; the one it interrupts is not kept.
    connect(KindCombo, &QComboBox::activated, this, [this] {
        if (isVisible())
            StartDrill(Lesson_);
    });
    connect(LimitSpin, &QSpinBox::valueChanged, this, [this](int milliseconds) {
        Lesson_.limitMilliseconds = milliseconds;
        if (Drill)
            Drill->setLimit(milliseconds);
        emit LimitChanged(milliseconds);
    });
    // While an item waits for its answer, typing answers it wherever the focus is.
    KindCombo->installEventFilter(this);
    LimitSpin->installEventFilter(this);
    NextTimer = new QTimer(this);
    NextTimer->setSingleShot(true);
    connect(NextTimer, &QTimer::timeout, this, &TRecognitionForm::PlayCurrent);
}

TRecognitionForm::~TRecognitionForm()
{
    CloseOutput();
}

std::int64_t TRecognitionForm::Now() const
{
    if (Services_.steadyMicroseconds)
        return Services_.steadyMicroseconds();
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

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
    KindCombo->setCurrentIndex(KindCombo->findData(int(kind)));
}

DrillPlaying TRecognitionForm::Playing() const
{
    return DrillKinds::row(DrillKind_).playing;
}

bool TRecognitionForm::StartDrill(const Lesson& lesson)
{
    if (&lesson != &Lesson_)
        Lesson_ = lesson;
    {
        const QSignalBlocker quiet(LimitSpin);
        LimitSpin->setValue(Lesson_.limitMilliseconds);
    }
    NextTimer->stop();
    Awaiting = false;
    Typed.clear();
    FirstKeyTaken = false;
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
        FeedbackLabel->setText(problem);
        return false;
    }
    ResultTable->setHorizontalHeaderItem(0, new QTableWidgetItem(DrillKinds::caption(DrillKind_).chopped(1)));
    if (!Output) {
        Output = Services_.device ? Services_.device() : WaveOut::createDevice();
        // The voice needs an open device to be heard; without one the drill still counts.
        if (Output && Output->openWindow(this))
            Attached = Output->attachLive(&Voice);
        if (!Attached)
            FeedbackLabel->setText("No sound output: the drill cannot be heard.");
    }
    PlayCurrent();
    return true;
}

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
        for (QChar c : item)
            spelt.push_back(EntryFor(QString(c)));
        break;
    }
    Rendered.clear();
    for (const MorseEntry* entry : spelt) {
        if (!entry)
            return;
        MorseCode renderer(*entry, Lesson_.characterWpm, Lesson_.pitch, 1000);
        const size_t at = Rendered.size();
        Rendered.resize(at + size_t(renderer.SlotLength()), 0);
        renderer.MixInto(Rendered.data() + at, 0, false, 100);
    }
    // The sound ends at its last value that is not silence; the gap after it is not played.
    size_t values = Rendered.size();
    while (values > 0 && Rendered[values - 1] == 0)
        --values;
    const int frames = int((values + 1) / 2);
    Typed.clear();
    FirstKeyTaken = false;
    PromptLabel->setText(QStringLiteral("?  (%1 to go)").arg(Drill->remaining()));
    if (frames <= 0)
        return;
    if (Voice.playing()) {
        // A drill started again while an item of the last one sounds: that
        // one is cut off, and this one follows once the output let it go.
        Voice.cancel();
        if (Voice.playing()) {
            NextTimer->start(RetryMilliseconds);
            return;
        }
    }
    Awaiting = Voice.play(Rendered.data(), frames);
}

bool TRecognitionForm::TakesAnswerKey(const QKeyEvent* event) const
{
    if (!Drill || Drill->finished() || !Awaiting || event->isAutoRepeat())
        return false;
    if (Playing() == DrillPlaying::Spelt && (isEnter(event) || event->key() == Qt::Key_Backspace))
        return true;
    return !event->text().trimmed().isEmpty();
}

bool TRecognitionForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && TakesAnswerKey(static_cast<QKeyEvent*>(event))) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TRecognitionForm::ShowTyped()
{
    PromptLabel->setText(Typed.isEmpty() ? QStringLiteral("?  (%1 to go)").arg(Drill->remaining()) : Typed);
}

void TRecognitionForm::keyPressEvent(QKeyEvent* event)
{
    if (!TakesAnswerKey(event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (isEnter(event)) {
        if (!Typed.isEmpty())
            Answer(Typed);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        Typed.chop(1);
        ShowTyped();
        return;
    }
    const QString text = event->text().trimmed().toLower();
    if (!FirstKeyTaken) {
        // The output's frame count now, against the frame after the sound; a
        // key while it still sounds counts as at once.
        FirstKeyPress = Voice.framesAt(Now());
        FirstKeyEnd = Voice.playing() ? FirstKeyPress : Voice.soundEndFrame();
        FirstKeyTaken = true;
    }
    if (Playing() == DrillPlaying::Character) {
        Answer(text);
        return;
    }
    if (Typed.size() + text.size() <= LongestAnswer)
        Typed += text;
    ShowTyped();
}

void TRecognitionForm::Answer(const QString& typed)
{
    Awaiting = false;
    const RecognitionDrill::Answer answer = Drill->answer(typed, FirstKeyEnd, FirstKeyPress);
    FeedbackLabel->setText(answer.right ? QStringLiteral("%1: right, %2 ms").arg(answer.item).arg(answer.milliseconds)
                                        : QStringLiteral("%1, not %2 (%3 ms)")
                                              .arg(answer.item, answer.typed)
                                              .arg(answer.milliseconds));
    PromptLabel->setText(answer.item);
    Typed.clear();
    FirstKeyTaken = false;
    if (Drill->finished())
        Finish();
    else
        NextTimer->start(Services_.pauseMilliseconds);
}

void TRecognitionForm::Finish()
{
    const QList<RecognitionDrill::Result> results = Drill->results();
    ResultTable->setRowCount(int(results.size()));
    QList<HistoryStore::Recognition> kept;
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
        if (r.medianMilliseconds >= Lesson_.limitMilliseconds || 10 * r.right < 9 * r.attempts)
            slow << r.item;
    }
    Summary = QStringLiteral("Drill finished: %1 percent right.").arg(attempts ? 100 * right / attempts : 0);
    const QString itemName = QString::fromLatin1(DrillKinds::row(DrillKind_).itemName);
    Summary += slow.isEmpty() ? QStringLiteral(" Every %1 recognised at once.").arg(itemName)
                              : QStringLiteral(" Practise %1 more.").arg(slow.join(QStringLiteral(", ")));
    PromptLabel->setText(QStringLiteral("Done"));
    FeedbackLabel->setText(Summary);
    FeedbackLabel->setAccessibleName(Summary);
    emit DrillRecorded({QDateTime::currentDateTime(), Lesson_.characterWpm, kept, DrillKind_, Drill->medianMilliseconds()});
    emit DrillFinished(Summary);
}

void TRecognitionForm::closeEvent(QCloseEvent* event)
{
    NextTimer->stop();
    Awaiting = false;
    CloseOutput();
    QDialog::closeEvent(event);
}
