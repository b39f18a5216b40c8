// Session control of the main window: the session made and shown, start,
// stop, the controls passed into the session as they change, and the
// word-list and text-file starts.
#include "app/TDorvaneMainForm.h"

#include "platform/WaveOut.h"
#include "sender/TCWSender.h"
#include "settings/TConfigureForm.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"
#include "sources/SharedLessonPlayer.h"
#include "sources/TextSources.h"
#include "store/TrainerSettings.h"
#include "widgets/SteadyLabel.h"
#include "widgets/TRadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTextEdit>
#include <QToolButton>

namespace {

void setToolEnabled(QToolButton* button, bool enabled)
{
    if (button && button->defaultAction())
        button->defaultAction()->setEnabled(enabled);
}

void setToolVisible(QToolButton* button, bool visible)
{
    if (button && button->defaultAction())
        button->defaultAction()->setVisible(visible);
}

// The session's clock: the one the maker was given, else the played audio on
// an output that plays unpaced, else the wall clock.
SessionClock clockFor(const TrainerServices& services)
{
    if (services.millisecondClock)
        return SessionClock::wall(services.millisecondClock);
    if (!services.waveDevice && !WaveOut::backendIsPaced())
        return SessionClock::audio();
    return SessionClock::wall();
}

}  // namespace

void TDorvaneMainForm::CreateSession()
{
    Random = Services.randomSeed ? std::make_unique<RandomNumber>(*Services.randomSeed)
                                 : std::make_unique<RandomNumber>();
    LessonSession::Services sessionServices;
    TCWSender::Services stationServices;
    stationServices.deviceFactory = Services.stationDevice
                                        ? Services.stationDevice
                                        : std::function<std::unique_ptr<WaveOut::Device>()>(
                                              [] { return WaveOut::createDevice(); });
    if (Services.messageBox) {
        auto box = Services.messageBox;
        stationServices.messageBox = [box](const QString& caption, const QString& text, bool, bool) {
            box(caption, text);
        };
    } else {
        // A station's failure is told in a modal box, over the active window
        // when the station asks for it.
        stationServices.messageBox = [](const QString& caption, const QString& text, bool errorIcon,
                                        bool applicationOwned) {
            QWidget* owner = applicationOwned ? QApplication::activeWindow() : nullptr;
            QMessageBox box(errorIcon ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text, QMessageBox::Ok,
                            owner);
            box.exec();
        };
    }
    sessionServices.stations = stationServices;
    Session = std::make_unique<LessonSession>(Settings_, *Random, clockFor(Services), sessionServices);
    ConnectSession();
}

void TDorvaneMainForm::ConnectSession()
{
    LessonSession* session = Session.get();
    connect(session, &LessonSession::RunningChanged, this, &TDorvaneMainForm::ShowRunning);
    connect(session, &LessonSession::ClockText, this, [this](const QString& text) { setSteadyText(Label1, text); });
    connect(session, &LessonSession::SentCountChanged, this, &TDorvaneMainForm::ShowSentCount);
    connect(session, &LessonSession::CopyAppended, this, &TDorvaneMainForm::AppendCopy);
    connect(session, &LessonSession::CopyCleared, this, &TDorvaneMainForm::ClearCopy);
    connect(session, &LessonSession::CopyCursorToEnd, this, &TDorvaneMainForm::MoveCopyCursorToEnd);
    connect(session, &LessonSession::HideNoticeDue, this, &TDorvaneMainForm::ShowHideNotice);
    connect(session, &LessonSession::TrayHintChanged, this,
            [this](const QString& hint) { TrayIcon1->setToolTip(hint); });
    connect(session, &LessonSession::LessonChanged, this, &TDorvaneMainForm::ShowLesson);
    connect(session, &LessonSession::MessageDue, this,
            [this](const QString& caption, const QString& text) { ShowMessage(caption, text); });
    // Kept by the journal first, then offered to be checked.
    connect(session, &LessonSession::Ended, Journal.get(), &SessionJournal::keepSession);
    connect(session, &LessonSession::Ended, this, [this] {
        ShowEndedSession();
        emit SessionEnded();
    });
}

// Called before any handler of a control that the session reads, once the
// control's change has been told to the lesson, so the session sees the
// change at the character where the control would have been read.
void TDorvaneMainForm::PassControls()
{
    // A shared lesson plays with its own settings, whatever the controls say.
    if (Session && Label1)
        Session->SetParameters(Lessons->playsLesson() ? Lessons->lessonParameters() : Lesson.parameters());
}

void TDorvaneMainForm::SetRunningControls(bool running)
{
    Session->SetRunning(running);
}

void TDorvaneMainForm::ShowRunning(bool running, bool startable)
{
    StartButton->setEnabled(startable);
    setToolEnabled(ToolButton3, startable);
    StopButton->setEnabled(running);
    setToolEnabled(ToolButton4, running);
    SendFile->setEnabled(startable);
    CommonWords->setEnabled(startable);
    QSOFiles->setEnabled(startable);
    setToolEnabled(ToolButton6, startable);
    setToolEnabled(ToolButton7, startable);
    setToolEnabled(ToolButton8, startable);
    CharacterCountSpinEdit->setEnabled(!running);
    if (!running)
        update();
    // A shared lesson's table and settings give way to the window's own once it is over.
    Lessons->RunningShown(running);
}

void TDorvaneMainForm::StartButtonClick()
{
    if (!isIdle() || Closing)
        return;
    // A session nobody hears is not run: one box says why instead.
    if (!SoundOutputReady(nullptr)) {
        TellNoSoundOutput();
        return;
    }
    PassControls();
    const int pause = Lesson.countdownSeconds();
    if (Lesson.values().weakFirst)
        Session->SetCharacterWeights(WeakCharacterWeights());
    Lessons->notePlayed({});
    if (!Session->Start(pause))
        return;
    Sent->setFocus();
}

void TDorvaneMainForm::StopButtonClick()
{
    if (Sources->isLoading()) {
        Sources->EndLoading();
        return;
    }
    PassControls();
    Session->Stop();
}

void TDorvaneMainForm::RadioGroup1Click()
{
    const int item = qMax(0, RadioGroup1->ItemIndex());
    const int characterWpm = Lesson.characterWpm();
    SpeedStepCheckBox->setEnabled(false);
    if (item > 0 && CodeSpeedRadioGroup->ItemIndex() == 0)
        SpeedStepCheckBox->setEnabled(true);
    static const char* const fractionNames[] = {"7/8", "3/4", "5/8", "1/2", "3/8", "1/4", "1/8"};
    // The screen shows the speeds; a screen reader hears the fraction too.
    CodeSpeedRadioGroup->SetItemCaption(0, QString::number(characterWpm));
    CodeSpeedRadioGroup->Button(0)->setAccessibleName(QStringLiteral("Full, %1 WPM").arg(characterWpm));
    for (int i = 1; i < 8; ++i) {
        const int wpm = characterWpm * LessonSettings::effectiveThousandths(i) / 1000;
        CodeSpeedRadioGroup->SetItemCaption(i, QString::number(wpm));
        CodeSpeedRadioGroup->Button(i)->setAccessibleName(QStringLiteral("%1, %2 WPM").arg(fractionNames[i - 1]).arg(wpm));
    }
    CodeSpeedRadioGroup->SetItemIndex(0);
    CodeSpeedRadioGroup->update();
    PassControls();
}

void TDorvaneMainForm::CodeSpeedRadioGroupClick()
{
    SpeedStepCheckBox->setEnabled(false);
    const int item = qMax(0, CodeSpeedRadioGroup->ItemIndex());
    if (item == 0 && RadioGroup1->ItemIndex() > 0)
        SpeedStepCheckBox->setEnabled(true);
    PassControls();
    if (FirstShowDone)
        ModeSpinEditChange();
}

void TDorvaneMainForm::CharacterCountSpinEditChange()
{
    IncludeWholeLesson();
    ModeSpinEditChange();
}

void TDorvaneMainForm::IncludeWholeLesson()
{
    Settings_.setInclusionBits(InclusionBits::forCount(CharacterCountSpinEdit->value()));
    Settings_.flush();
}

void TDorvaneMainForm::ModeSpinEditChange()
{
    if (!FirstShowDone)
        return;
    if (ConfigureForm)
        ConfigureForm->ShowCharacterBoxes(CharacterCountSpinEdit->value());
    BuildCharacterList();
    ShowTextSources(CharacterCountSpinEdit->value() == CharacterCountSpinEdit->maximum());
}

void TDorvaneMainForm::ShowTextSources(bool shown)
{
    SendFile->setVisible(shown);
    setToolVisible(ToolButton6, shown);
    setToolVisible(ToolButton7, shown);
    setToolVisible(ToolButton8, shown);
    ToolButton12->setVisible(shown);
    ToolButton13->setVisible(shown);
    ToolButton14->setVisible(shown);
    if (!shown) {
        CommonWords->setVisible(false);
        QSOFiles->setVisible(false);
    }
}

void TDorvaneMainForm::LoadCharacterTable()
{
    Session->LoadCharacterTable(Lesson.values().useMfjOrder);
    const CharacterTable& table = Session->characterTable();
    if (ConfigureForm)
        for (int p = 1; p < table.count(); ++p)
            ConfigureForm->SetCharacterBoxCaption(p - 1, QString::fromLatin1(table.at(p).display));
    // Lowering the maximum lowers a count above it, which raises the change handler.
    CharacterCountSpinEdit->setMaximum(qMax(2, table.count() - 1));
    ShowTextSources(CharacterCountSpinEdit->value() == CharacterCountSpinEdit->maximum());
}

void TDorvaneMainForm::BuildCharacterList()
{
    Session->BuildCharacterList(CharacterCountSpinEdit->value(), CharacterCountSpinEdit->maximum());
}

// Word-list and text-file starts.

bool TDorvaneMainForm::BeginWordListSession(const QStringList& entries, bool oneEntryOnly)
{
    // The text sources rely on the lesson holding the whole table, position for position.
    if (!isIdle() || Closing || !FirstShowDone ||
        CharacterCountSpinEdit->value() != CharacterCountSpinEdit->maximum())
        return false;
    if (!SoundOutputReady(nullptr))
        return false;
    IncludeWholeLesson();
    ModeSpinEditChange();
    PassControls();
    switch (Session->BeginWordList(entries, oneEntryOnly)) {
    case LessonSession::Begun::Empty:
        Sent->setFocus();
        return false;
    case LessonSession::Begun::Failed:
    case LessonSession::Begun::Refused:
        return false;
    case LessonSession::Begun::Started:
        break;
    }
    CharacterCountSpinEdit->setEnabled(false);
    Sent->setFocus();
    return true;
}

bool TDorvaneMainForm::BeginTextFileSession(const QStringList& lines)
{
    if (!isIdle() || Closing || !FirstShowDone || lines.isEmpty() ||
        CharacterCountSpinEdit->value() != CharacterCountSpinEdit->maximum())
        return false;
    if (!SoundOutputReady(nullptr))
        return false;
    // The lesson is made whole before the session takes it; nothing of the
    // session's own state depends on the lesson until it begins sending.
    IncludeWholeLesson();
    ModeSpinEditChange();
    PassControls();
    return Session->BeginTextFile(lines);
}

void TDorvaneMainForm::Timer1Timer()
{
    Session->Timer1Timer();
}
