/*
 * Runs a window for practising Morse sending. Edges from the keyboard or a serial source meet in
 * Edge(), which feeds them to Practice; Practice calls back Keyed(), which sounds the sidetone and
 * keys the rig, while ShowProgress() moves decoded text and statistics into the widgets. Between
 * edges a one-shot timer, set by Schedule(), lets Practice advance with time alone. Restart()
 * reports the practice in hand through EndPractice() and puts a new one in its place. The serial
 * source and the sound device are held only between showing and hiding.
 */
#include "keying/window/TSendingPracticeForm.h"

#include "keying/window/TFistChart.h"
#include "platform/RigPort.h"
#include "checking/CopyScore.h"
#include "platform/WaveOut.h"
#include "store/TrainerSettings.h"
#include "widgets/AccessibleRoles.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Keying::KeyLine;

// X11 key symbols of the two Ctrl keys.
constexpr quint32 ControlLeftSymbol = 0xffe3;
constexpr quint32 ControlRightSymbol = 0xffe4;

// The text to send back shows this many lines; a longer one scrolls.
constexpr int SendBackLines = 3;

// The choice is InputBox's index, so the items added in the constructor must keep the order of the
// enumerators compared here and in isPaddle.
bool isSerial(int choice)
{
    return choice == TSendingPracticeForm::SerialKey || choice == TSendingPracticeForm::SerialPaddle;
}

bool isPaddle(int choice)
{
    return choice == TSendingPracticeForm::KeyboardPaddle || choice == TSendingPracticeForm::SerialPaddle;
}

// The line a key stands for, or none.
std::optional<KeyLine> lineOf(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space: return KeyLine::Straight;
    case Qt::Key_Comma: return KeyLine::Dot;
    case Qt::Key_Period: return KeyLine::Dash;
    case Qt::Key_Control:
#if defined(Q_OS_WIN)
        // The right Ctrl key is an extended key.
        if (event->nativeScanCode() & 0x100)
            return KeyLine::Dash;
#endif
        // On X11 the native virtual key is the key symbol, which tells the two Ctrl keys apart
        // where Qt::Key_Control does not.
        if (event->nativeVirtualKey() == ControlRightSymbol)
            return KeyLine::Dash;
        Q_UNUSED(ControlLeftSymbol);
        // A Ctrl key not recognised as the right one counts as the left, so the dot paddle still
        // works where the platform does not tell them apart.
        return KeyLine::Dot;
    default: return std::nullopt;
    }
}

// Centres `window` over the window `over` belongs to, kept wholly on that
// one's screen where it fits: a window of its own, with no window manager to
// place it, would otherwise open at the screen's corner.
void centreOver(QWidget* window, const QWidget* over)
{
    const QWidget* main = over->window();
    const QRect parent = main->frameGeometry();
    const QScreen* screen = main->screen();
    // With no screen known, the parent's own frame is the area to stay within.
    const QRect area = screen ? screen->availableGeometry() : parent;
    // Before the first showing the frame is not known; the client size stands for it.
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    QPoint at = parent.center() - QPoint(size.width() / 2, size.height() / 2);
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow; a window wider than the screen then starts at its left edge. On a screen 1280 wide
    // from 0, a window of 640 may stand from 0 to 640, so a wanted -220 becomes 0.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.left() + area.width() - size.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.top() + area.height() - size.height())));
    window->move(at);
}

}  // namespace

// Qt::Window makes this a window of its own although it has a parent, which still owns it. The
// widgets take their values from the settings before the signals are connected; otherwise filling
// them in would run OptionsChanged() while no Practice exists and write half-set options back.
TSendingPracticeForm::TSendingPracticeForm(TrainerSettings& settings, MorseCodebook codebook, RigPort* rig,
                                           Services services, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Settings(settings),
      Codebook(std::move(codebook)),
      Rig(rig),
      Services_(std::move(services)),
      Tone(settings.pitch())
{
    setObjectName(QStringLiteral("SendingPracticeForm"));
    setWindowTitle(tr("Sending Practice"));

    InputBox = new QComboBox(this);
    InputBox->setObjectName(QStringLiteral("InputBox"));
    InputBox->addItems({tr("Keyboard: straight key"), tr("Keyboard: paddle"), tr("Serial port: straight key"),
                        tr("Serial port: paddle")});
    // A stored choice out of range takes the nearest item, so currentIndex() is a valid choice
    // from the start.
    InputBox->setCurrentIndex(std::clamp(settings.sendingInput(), 0, TrainerSettings::SendingInputItems - 1));
    InputBox->setToolTip(tr("What you key with: the keyboard, or a key or paddle on the rig port"));
    AccessibleRoles::nameComboBox(InputBox, tr("Key"));
    ModeBox = new QComboBox(this);
    ModeBox->setObjectName(QStringLiteral("ModeBox"));
    ModeBox->addItems({tr("Mode A"), tr("Mode B")});
    // Stored modes other than 0 show as mode B, as Restart() reads index 0 as A and the rest as B.
    ModeBox->setCurrentIndex(settings.keyerMode() == 0 ? 0 : 1);
    ModeBox->setToolTip(tr("The paddle keyer's mode: B sends one more element when a squeeze is let go"));
    AccessibleRoles::nameComboBox(ModeBox, tr("Keyer mode"));
    SpeedSpin = new QSpinBox(this);
    SpeedSpin->setObjectName(QStringLiteral("SpeedSpin"));
    SpeedSpin->setRange(TrainerSettings::KeyerSpeedMinimum, TrainerSettings::KeyerSpeedMaximum);
    SpeedSpin->setValue(std::clamp(settings.keyerSpeed(), TrainerSettings::KeyerSpeedMinimum,
                                   TrainerSettings::KeyerSpeedMaximum));
    SpeedSpin->setSuffix(tr(" wpm"));
    SpeedSpin->setAccessibleName(tr("Keyer speed"));
    SpeedSpin->setToolTip(tr("The paddle keyer's speed, and where the decoder starts"));
    SidetoneCheck = new QCheckBox(tr("Sidetone"), this);
    SidetoneCheck->setObjectName(QStringLiteral("SidetoneCheck"));
    SidetoneCheck->setChecked(settings.sidetone());
    SidetoneCheck->setToolTip(tr("Hear a tone at the lesson pitch as you key"));
    RigCheck = new QCheckBox(tr("Key the rig"), this);
    RigCheck->setObjectName(QStringLiteral("RigCheck"));
    RigCheck->setChecked(settings.keyRigWhileSending());
    RigCheck->setToolTip(tr("Key the transmitter on the rig port's DTR and RTS lines as you send"));
    ClearButton = new QPushButton(tr("Clear"), this);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    ClearButton->setToolTip(tr("Start a new practice"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("Key:"), this));
    controls->addWidget(InputBox);
    controls->addWidget(ModeBox);
    controls->addWidget(SpeedSpin);
    controls->addWidget(SidetoneCheck);
    controls->addWidget(RigCheck);
    controls->addStretch();
    controls->addWidget(ClearButton);

    auto* area = new QFrame(this);
    area->setObjectName(QStringLiteral("KeyArea"));
    area->setFrameShape(QFrame::StyledPanel);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setAccessibleName(tr("Keying area"));
    area->setMinimumHeight(48);
    KeyArea = area;
    KeyHint = new QLabel(area);
    KeyHint->setWordWrap(true);
    KeyHint->setAlignment(Qt::AlignCenter);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->addWidget(KeyHint);
    // Keys are caught at the keying area alone, so Space still presses a focused button and the
    // arrow keys still move in the text boxes.
    KeyArea->installEventFilter(this);

    DecodedText = new QPlainTextEdit(this);
    DecodedText->setObjectName(QStringLiteral("DecodedText"));
    DecodedText->setReadOnly(true);
    // Read-only, but selectable and copyable from the keyboard; Tab leaves it.
    DecodedText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    DecodedText->setFocusPolicy(Qt::StrongFocus);
    DecodedText->setTabChangesFocus(true);
    AccessibleRoles::describe(DecodedText, tr("Decoded text"), tr("What you keyed, decoded"));
    AccessibleRoles::describe(DecodedText->verticalScrollBar(), tr("Decoded text scroll bar"),
                              tr("Scrolls the decoded text"));
    QFont big = DecodedText->font();
    big.setPointSize(big.pointSize() + 4);
    DecodedText->setFont(big);
    PendingLabel = new QLabel(this);
    PendingLabel->setObjectName(QStringLiteral("PendingLabel"));
    PendingLabel->setFont(big);
    PendingLabel->setAccessibleName(tr("Being keyed"));
    FistChart = new TFistChart(this);
    AdviceLabel = new QLabel(this);
    AdviceLabel->setObjectName(QStringLiteral("AdviceLabel"));
    AdviceLabel->setWordWrap(true);
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setWordWrap(true);

    // A session's whole text can be long: the box keeps to a few lines and
    // scrolls. Read-only, but a Tab stop, selectable from the keyboard and
    // read by a screen reader; Tab leaves it.
    SendBackBox = new QPlainTextEdit(this);
    SendBackBox->setObjectName(QStringLiteral("SendBackBox"));
    SendBackBox->setReadOnly(true);
    SendBackBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    SendBackBox->setFocusPolicy(Qt::StrongFocus);
    SendBackBox->setTabChangesFocus(true);
    SendBackBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    {
        // The lines below the document's top margin and within the frame.
        const int frame = 2 * SendBackBox->frameWidth() + int(SendBackBox->document()->documentMargin());
        // With a font height of 16, a frame 1 wide and a document margin of 4, this gives 3 * 16 +
        // 2 * 1 + 4 = 54 pixels.
        SendBackBox->setFixedHeight(SendBackLines * SendBackBox->fontMetrics().height() + frame);
    }
    AccessibleRoles::describe(SendBackBox, tr("Text to send back"), tr("The session's text, to be keyed back"));
    AccessibleRoles::describe(SendBackBox->verticalScrollBar(), tr("Text to send back scroll bar"),
                              tr("Scrolls the text to send back"));
    // The send-back widgets stay hidden until SendBack() is given a text that is not blank.
    SendBackBox->hide();
    ScoreButton = new QPushButton(tr("Score"), this);
    ScoreButton->setObjectName(QStringLiteral("ScoreButton"));
    ScoreButton->setToolTip(tr("Compare what you sent with the session's text"));
    ScoreButton->hide();
    ScoreLabel = new QLabel(this);
    ScoreLabel->setObjectName(QStringLiteral("ScoreLabel"));
    ScoreLabel->setWordWrap(true);
    ScoreLabel->hide();
    auto* sendBack = new QHBoxLayout;
    sendBack->addWidget(SendBackBox, 1);
    sendBack->addWidget(ScoreButton, 0, Qt::AlignTop);
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setToolTip(tr("Close this window (Esc); the practice is kept"));
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(StatusLabel, 1);
    closeRow->addWidget(CloseButton, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addLayout(sendBack);
    layout->addWidget(ScoreLabel);
    layout->addWidget(KeyArea);
    layout->addWidget(DecodedText, 2);
    layout->addWidget(PendingLabel);
    layout->addWidget(FistChart, 2);
    layout->addWidget(AdviceLabel);
    layout->addLayout(closeRow);
    resize(640, 520);
    // Reading order; the keying area, which has the focus at the start, in the middle.
    QWidget* order[] = {InputBox,   ModeBox,     SpeedSpin, SidetoneCheck, RigCheck,   ClearButton,
                        SendBackBox, ScoreButton, KeyArea,   DecodedText,   CloseButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    WakeTimer = new QTimer(this);
    // One shot, as the next wake differs each time: Wake() ends by calling Schedule(), which sets
    // the timer again.
    WakeTimer->setSingleShot(true);
    // Qt's default coarse timer may shift a timeout by a few percent, and a late wake passes on
    // late key changes, for which the sidetone has little margin.
    WakeTimer->setTimerType(Qt::PreciseTimer);
    connect(WakeTimer, &QTimer::timeout, this, &TSendingPracticeForm::Wake);
    connect(ClearButton, &QPushButton::clicked, this, &TSendingPracticeForm::Restart);
    connect(ScoreButton, &QPushButton::clicked, this, &TSendingPracticeForm::ScoreClick);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    for (QComboBox* box : {InputBox, ModeBox})
        connect(box, &QComboBox::currentIndexChanged, this, &TSendingPracticeForm::OptionsChanged);
    connect(SpeedSpin, &QSpinBox::valueChanged, this, &TSendingPracticeForm::OptionsChanged);
    // The box is already in its new state when toggled arrives, so StartSidetone()'s own test of
    // it passes. In a hidden window the choice is just saved; showEvent() starts the tone later.
    connect(SidetoneCheck, &QCheckBox::toggled, this, [this](bool on) {
        Settings.setSidetone(on);
        if (on && isVisible())
            StartSidetone();
        else
            StopSidetone();
    });
    connect(RigCheck, &QCheckBox::toggled, this, [this](bool on) {
        Settings.setKeyRigWhileSending(on);
        // Once the box is off, Keyed() leaves the rig alone, so a key held at this moment would
        // never be let up there. While DTR feeds the key, RTS alone is dropped, so that keying on
        // the port goes on working.
        if (!on && RigRaised && Rig) {
            if (SupplyRaised)
                Rig->SetLine(SerialLines::Line::Rts, false);
            else
                Rig->Release();
            RigRaised = false;
        }
    });
    // Makes the first Practice. Edge(), Wake(), Schedule() and ShowProgress() use it without a
    // null check, so it must exist before the constructor ends.
    Restart();
}

// The practice is reported while Practice and the services still exist. The serial source is
// stopped before the form goes, as it was started with this form as its receiver, and the tone is
// detached before the Tone member is destroyed. The last release covers a rig keyed without the
// DTR supply, which StopInput() does not touch.
TSendingPracticeForm::~TSendingPracticeForm()
{
    EndPractice();  // a practice still open when the trainer closes is kept too
    StopInput();
    StopSidetone();
    if (RigRaised && Rig)
        Rig->Release();
}

// Time in microseconds. Keyboard edges, wakes and the end of a practice are all measured with it,
// and Schedule() subtracts it from Practice's times, so edges from a serial source must be on the
// same clock.
std::int64_t TSendingPracticeForm::Now() const
{
    return Services_.clock ? Services_.clock->now() : SteadyClock_.now();
}

QString TSendingPracticeForm::decodedText() const
{
    return DecodedText->toPlainText();
}

// A change of input, mode or speed ends the practice in hand, as its options are fixed when it is
// made. StopInput() has to come before StartInput(), which does nothing while a source is held.
void TSendingPracticeForm::OptionsChanged()
{
    Settings.setSendingInput(InputBox->currentIndex());
    Settings.setKeyerMode(ModeBox->currentIndex());
    Settings.setKeyerSpeed(SpeedSpin->value());
    Restart();
    if (isVisible()) {
        StopInput();
        StartInput();
    }
}

// Replaces the practice and brings the window back to its starting state. The order matters: the
// old practice is reported first, then a key it still holds down is let up, and then it is
// destroyed.
void TSendingPracticeForm::Restart()
{
    EndPractice();
    // The new practice starts with the key up and knows nothing of the old one's key-down, so
    // without this the tone and the rig would stay on.
    if (Practice && Practice->keyed())
        Keyed(false, Now());
    const int choice = InputBox->currentIndex();
    SendingPractice::Options options;
    options.input = isPaddle(choice) ? SendingPractice::Input::Paddle : SendingPractice::Input::StraightKey;
    options.mode = ModeBox->currentIndex() == 0 ? IambicKeyer::Mode::A : IambicKeyer::Mode::B;
    options.wpm = SpeedSpin->value();
    // The callback holds a bare this, which is sound because the form owns the practice.
    Practice = std::make_unique<SendingPractice>(Codebook, options,
                                                 [this](bool down, std::int64_t time) { Keyed(down, time); });
    // A key held across the restart counts as up from here, so its later release matches the
    // stored state and KeyboardEdge() drops it.
    std::fill(std::begin(KeyboardDown), std::end(KeyboardDown), false);
    WakeTimer->stop();
    // ShowProgress() just appends, so the old text has to be cleared here.
    DecodedText->clear();
    ModeBox->setEnabled(isPaddle(choice));
    // Enabled for a straight key as well, since the decoder starts from this speed.
    SpeedSpin->setEnabled(true);
    if (isSerial(choice)) {
        KeyHint->setText(isPaddle(choice)
                             ? tr("Key with the paddle on the rig port: CTS the dot, DSR the dash, "
                                  "the common on DTR (held high; the rig keys on RTS).")
                             : tr("Key with the straight key on the rig port: CTS against DTR "
                                  "(held high; the rig keys on RTS)."));
    } else {
        KeyHint->setText(isPaddle(choice)
                             ? tr("Click here, then key: Left Ctrl (or ,) is the dot paddle, "
                                  "Right Ctrl (or .) the dash paddle.")
                             : tr("Click here, then key with the Space bar."));
    }
    KeyArea->setAccessibleDescription(KeyHint->text());
    ShowProgress();
}

// Starts a fresh practice, so that the score covers just what is keyed from now on. A blank text
// hides the send-back widgets and restores the plain title. Restart() leaves SendBackText alone,
// so after Clear the same text can be tried again.
void TSendingPracticeForm::SendBack(const QString& sentText)
{
    Restart();
    SendBackText = sentText.trimmed();
    const bool on = !SendBackText.isEmpty();
    // The sent text shows prosigns as "^BT"; the display drops the marker.
    QString shown = SendBackText;
    // Only the shown copy loses the marker; SendBackText keeps it for scoring.
    shown.remove(u'^');
    SendBackBox->setPlainText(tr("Send it back: %1").arg(shown));
    SendBackBox->setVisible(on);
    ScoreButton->setVisible(on);
    ScoreLabel->clear();
    ScoreLabel->setVisible(on);
    setWindowTitle(on ? tr("Sending Practice - Send It Back") : tr("Sending Practice"));
}

// Turns the decoder's notation into plain copy for scoring. A prosign loses its brackets, so
// "<AR>" becomes "AR", and an undecoded code such as "[......]" becomes the single character
// U+FFFD, so its dots and dashes are not compared as characters.
QString TSendingPracticeForm::AsCopy(const QString& decoded)
{
    static const QRegularExpression prosign(QStringLiteral("<([^<>]*)>"));
    static const QRegularExpression unknown(QStringLiteral("\\[[.-]*\\]"));
    QString copy = decoded;
    copy.replace(prosign, QStringLiteral("\\1"));
    copy.replace(unknown, QString(QChar(0xFFFD)));
    return copy;
}

void TSendingPracticeForm::ScoreClick()
{
    if (SendBackText.isEmpty())
        return;
    Practice->advance(Now());  // the character in hand ends here
    // Puts the character that advance() may just have ended into the window, so the text shown and
    // the text scored agree.
    ShowProgress();
    // text() gives the whole practice, where the takeText() used for the display gives just what
    // is new.
    const CopyScore score = CopyScore::score(SendBackText, AsCopy(Practice->text()).trimmed());
    // Counts without group separators ("1234 characters"), whatever the default locale was made with.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    ScoreLabel->setText(tr("%1 %: %2 of %3 characters right, %4 wrong, %5 missed, %6 extra.")
                            .arg(locale.toString(score.accuracy(), 'f', 1), locale.toString(score.rightCount()),
                                 locale.toString(score.sentLength()), locale.toString(score.wrongCount()),
                                 locale.toString(score.missedCount()), locale.toString(score.extraCount())));
}

// Reports the practice if it has statistics and someone asked to be told. It leaves Practice as it
// is, so a second call would report the same one again; Restart() avoids that by replacing it
// straight after, and a form closed before its destruction holds a new, empty one.
void TSendingPracticeForm::EndPractice()
{
    if (Practice && !Practice->statistics().isEmpty() && Services_.practiceEnded) {
        PracticeSummary summary;
        summary.text = Practice->text();
        summary.fist = Practice->statistics();
        const SendingPractice::Options& options = Practice->options();
        // The history keeps the key's name as it stands, whatever the interface's language.
        summary.input = options.input == SendingPractice::Input::StraightKey ? QStringLiteral("Straight key")
                        : options.mode == IambicKeyer::Mode::A       ? QStringLiteral("Paddle, mode A")
                                                                      : QStringLiteral("Paddle, mode B");
        summary.startedAt = PracticeStarted;
        // Rounded to the nearest second: edges at 1000000 and 13600000 are 12600000 apart, and
        // (12600000 + 500000) / 1000000 gives 13.
        summary.seconds = int((LastEdge - FirstEdge + 500000) / 1000000);
        Services_.practiceEnded(summary);
    }
    // -1 marks that no edge has come yet; Edge() then takes the next one as the start of a
    // practice.
    FirstEdge = LastEdge = -1;
}

bool TSendingPracticeForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == KeyArea && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        // Keys that stand for no line, such as Tab and Esc, are not consumed: they go on to the
        // area, and Esc from there to keyPressEvent().
        if (KeyboardEdge(static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress))
            return true;
    }
    if (watched == KeyArea && event->type() == QEvent::FocusOut) {
        // A key held while the focus leaves would never come up.
        const std::int64_t now = Now();
        // The held lines come up with one shared time, read before the loop, so the work done for
        // one does not lengthen the next.
        for (int line = 0; line < 3; ++line) {
            if (KeyboardDown[line])
                Edge({KeyLine(line), false, now});
        }
        std::fill(std::begin(KeyboardDown), std::end(KeyboardDown), false);
    }
    return QWidget::eventFilter(watched, event);
}

// Returns whether the key was consumed, which is wider than whether it keyed anything: repeats,
// duplicates and keys of the other kind are swallowed too, so they do not reach the widgets
// behind.
bool TSendingPracticeForm::KeyboardEdge(QKeyEvent* event, bool down)
{
    const std::optional<KeyLine> line = lineOf(event);
    if (!line)
        return false;
    // Read before the other work, so that the edge's time lies as close to the key event as it can
    // here.
    const std::int64_t now = Now();
    // Held keys repeat; only the first press and the last release count.
    if (event->isAutoRepeat())
        return true;
    // With a key on the serial port the keyboard must not key as well, or the two would mix in one
    // practice.
    if (isSerial(InputBox->currentIndex()))
        return true;
    const int index = int(*line);
    // Drops an edge that changes nothing, such as the release of a key whose state was cleared by
    // Restart() or by a loss of focus.
    if (KeyboardDown[index] == down)
        return true;
    KeyboardDown[index] = down;
    const bool paddle = isPaddle(InputBox->currentIndex());
    // Lets the straight line through for a straight key and the dot and dash lines for a paddle.
    // Space with a paddle compares true with true and is dropped; Space with a straight key
    // compares false with true and goes on.
    if (paddle == (*line == KeyLine::Straight))
        return true;  // the other kind's keys
    Edge({*line, down, now});
    return true;
}

// Hands the edge over to the form's thread through its event queue, as a source may call from a
// thread of its own and the widgets may not be touched there. The edge is copied and carries its
// own time, so waiting in the queue does not alter the lengths keyed.
void TSendingPracticeForm::keyEdge(const Keying::KeyEdge& edge)
{
    QMetaObject::invokeMethod(this, [this, edge] { Edge(edge); }, Qt::QueuedConnection);
}

// The one way in for edges, whether from the keyboard, a loss of focus or the serial port.
// Schedule() comes last because the edge can change when Practice next wants to wake.
void TSendingPracticeForm::Edge(const Keying::KeyEdge& edge)
{
    if (FirstEdge < 0) {
        FirstEdge = edge.time;
        // Edge times serve for differences; the date for the history has to come from the calendar
        // clock.
        PracticeStarted = QDateTime::currentDateTime();
    }
    // The later time is kept, so an edge with an earlier time cannot shorten the practice.
    LastEdge = std::max(LastEdge, edge.time);
    Practice->edge(edge);
    ShowProgress();
    Schedule();
}

// Called by Practice for its key changes and by Restart() to let a held key up. The tone gets the
// time of the change and places it itself, whereas the rig's line is switched at the moment of the
// call.
void TSendingPracticeForm::Keyed(bool down, std::int64_t time)
{
    if (ToneAttached)
        Tone.key(down, time);
    // Comparing with RigRaised skips changes the rig already shows, such as a key-up after the rig
    // was released by other means.
    if (Rig && RigCheck->isChecked() && Rig->IsValid() && down != RigRaised) {
        // With the key on the port, DTR feeds the key: the rig keys on RTS alone.
        if (SupplyRaised)
            Rig->SetLine(SerialLines::Line::Rts, down);
        else if (down)
            Rig->Raise();
        else
            Rig->Release();
        RigRaised = down;
    }
}

void TSendingPracticeForm::Wake()
{
    Practice->advance(Now());
    ShowProgress();
    Schedule();
}

// Sets the timer for Practice's next wake; a negative time means it waits for nothing but an edge.
// It must run after each edge and each advance, since both can move that time.
void TSendingPracticeForm::Schedule()
{
    const std::int64_t wake = Practice->nextWake();
    if (wake < 0) {
        WakeTimer->stop();
        return;
    }
    // A wake already past gives 0, so it runs on the next turn of the event loop and not within
    // this call.
    const std::int64_t wait = std::max<std::int64_t>(0, wake - Now());
    // Rounded up to whole milliseconds: 1200 microseconds give (1200 + 999) / 1000 = 2. Rounded
    // down to 1, the timer could fire before the wake is due and have to be set again.
    WakeTimer->start(int((wait + 999) / 1000));
}

void TSendingPracticeForm::ShowProgress()
{
    const QString fresh = Practice->takeText();
    if (!fresh.isEmpty()) {
        // textCursor() returns a copy, and it is not set back, so inserting at the end leaves the
        // user's own cursor and selection in place.
        QTextCursor cursor = DecodedText->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(fresh);
        DecodedText->verticalScrollBar()->setValue(DecodedText->verticalScrollBar()->maximum());
    }
    PendingLabel->setText(Practice->pendingCode());
    const FistStatistics& fist = Practice->statistics();
    FistChart->setStatistics(fist);
    AdviceLabel->setText(fist.advice().join(u'\n'));
}

// Opens the serial source when the choice needs one and none is held. SerialSource is set only
// after a successful start, so a failure leaves it null and the next showing or change of options
// tries again.
void TSendingPracticeForm::StartInput()
{
    if (!isSerial(InputBox->currentIndex()) || SerialSource)
        return;
    StatusLabel->clear();
    std::unique_ptr<Keying::KeyEdgeSource> source = Services_.serialKeys ? Services_.serialKeys() : nullptr;
    if (!source) {
        StatusLabel->setText(tr("No serial port to key on: choose one under \"Rig Control Port\" in Setup."));
        return;
    }
    std::string reason;
    if (!source->start(this, reason)) {
        StatusLabel->setText(tr("The serial port cannot be read: %1").arg(QString::fromStdString(reason)));
        return;
    }
    SerialSource = std::move(source);
    // DTR is raised once the source is running, as it supplies the voltage the key's contacts
    // switch. SupplyRaised then makes Keyed() use RTS alone.
    if (Rig && Rig->IsValid()) {
        Rig->SetLine(SerialLines::Line::Dtr, true);
        SupplyRaised = true;
    }
}

void TSendingPracticeForm::StopInput()
{
    if (SerialSource) {
        SerialSource->stop();
        SerialSource.reset();
    }
    // SupplyRaised is set only where Rig was not null, so Rig needs no test here. The release ends
    // a key-down on the rig too, hence RigRaised is cleared with it.
    if (SupplyRaised) {
        SupplyRaised = false;
        RigRaised = false;
        Rig->Release();
    }
}

void TSendingPracticeForm::StartSidetone()
{
    if (ToneAttached || !SidetoneCheck->isChecked())
        return;
    // The lesson pitch may have changed since the form was made or last shown.
    Tone.setPitch(Settings.pitch());
    if (!ToneDevice) {
        ToneDevice = Services_.waveDevice ? Services_.waveDevice() : WaveOut::createDevice();
        // Made once and kept when the device is closed, so later openings use the same object.
        if (!ToneTarget)
            ToneTarget = new QObject(this);
        if (WaveOut::Result opened = ToneDevice->openWindow(ToneTarget); !opened) {
            StatusLabel->setText(tr("No sidetone: %1").arg(opened.message));
            // The device is dropped so that the next start makes a new one and does not take this
            // one as open.
            ToneDevice.reset();
            return;
        }
    }
    // If this fails the device stays open without the tone; StopSidetone() tests the two
    // separately and still closes it.
    ToneAttached = ToneDevice->attachLive(&Tone);
    if (!ToneAttached)
        StatusLabel->setText(tr("No sidetone: this sound output cannot play one."));
}

void TSendingPracticeForm::StopSidetone()
{
    if (ToneAttached) {
        // Detached before the device closes, as until then the audio side may still be asking Tone
        // for frames.
        ToneDevice->detachLive(&Tone);
        ToneAttached = false;
    }
    if (ToneDevice) {
        ToneDevice->close();
        ToneDevice.reset();
    }
}

void TSendingPracticeForm::showEvent(QShowEvent* event)
{
    // Placed once, at the first showing by the program, so a place the user has moved the window
    // to is kept. Spontaneous events come from the window system, as when a minimised window is
    // restored.
    if (!Placed && !event->spontaneous() && parentWidget()) {
        centreOver(this, parentWidget());
        Placed = true;
    }
    QWidget::showEvent(event);
    StartSidetone();
    StartInput();
    // The keys are caught at this widget, so with the focus here keying works as soon as the
    // window opens.
    KeyArea->setFocus();
}

void TSendingPracticeForm::hideEvent(QHideEvent* event)
{
    StopInput();
    StopSidetone();
    // Reached when the rig was keyed without the DTR supply; otherwise StopInput() has already
    // released it and cleared the flag.
    if (RigRaised && Rig) {
        Rig->Release();
        RigRaised = false;
    }
    QWidget::hideEvent(event);
}

void TSendingPracticeForm::keyPressEvent(QKeyEvent* event)
{
    // Esc closes, as it does a dialog (the keying area passes it on).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TSendingPracticeForm::closeEvent(QCloseEvent* event)
{
    // Closing hides the window without destroying it, so the practice is reported here. The close
    // event comes before the hiding, so a key still down is let up while the tone and the rig are
    // still connected.
    Restart();
    QWidget::closeEvent(event);
}
