// After a session: checking the copy, the progress window, the drill and
// sending practice, each shown over what the trainer's journal keeps; the
// end of a check or a drill told without the screen (the results announcer
// speaks it and sends it in Morse, the window shows its notice, which screen
// readers announce); and guidance for a learner: how to begin, what to do
// when a session has ended (the guide's answers too), any character of the
// lesson (or one being defined) to listen to, with its dots and dashes in the
// status line, and the help page shown in the program when no browser opens it.
#include "app/TDorvaneMainForm.h"

#include "alphabet/MorseEntry.h"
#include "keying/window/TSendingPracticeForm.h"
#include "history/HistoryStore.h"
#include "keying/MorseCodebook.h"
#include "progress/ProgressModule.h"
#include "progress/ResultSummary.h"
#include "progress/ResultsAnnouncer.h"
#include "progress/SessionJournal.h"
#include "checking/window/TCheckCopyForm.h"
#include "guide/FirstSessionsGuide.h"
#include "help/HelpPageOpener.h"
#include "help/window/THelpForm.h"
#include "progress/window/TProgressForm.h"
#include "practice/window/TRecognitionForm.h"
#include "rig/RigKeying.h"
#include "session/CharacterPreview.h"
#include "session/LessonSession.h"
#include "settings/window/TConfigureForm.h"
#include "store/TrainerSettings.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/LessonCharactersLabel.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>

namespace {

// ".-." as it is spoken: "di-dah-dit".
QString spoken(const QString& code)
{
    QStringList sounds;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == QLatin1Char('.'))
            sounds << (i == code.size() - 1 ? QStringLiteral("dit") : QStringLiteral("di"));
        else if (code[i] == QLatin1Char('-'))
            sounds << QStringLiteral("dah");
    }
    return sounds.join(QLatin1Char('-'));
}

}  // namespace

QString TDorvaneMainForm::LaunchHint()
{
    return tr("Press Start (F5) to begin a session; click a character under the count to hear it.");
}

void TDorvaneMainForm::ConnectProgress()
{
    // Check Copy follows Start: off while a session runs.
    connect(toolActions_[0], &QAction::changed, this,
            [this] { checkCopyAction->setEnabled(trainer_.journal().lastSession() && toolActions_[0]->isEnabled()); });
    // What the journal has written shows at once in an open progress window.
    SessionJournal* journal = &trainer_.journal();
    connect(journal, &SessionJournal::HistoryChanged, this, [this] {
        if (ProgressForm && ProgressForm->dialog()->isVisible())
            ProgressForm->Reload();
    });
    // The box waits until the steps of whatever failed (a session's end) are over.
    connect(
        journal, &SessionJournal::HistoryFailed, this,
        [this](const QString& text) { ShowMessage(tr("Session History"), text); }, Qt::QueuedConnection);
    connect(checkCopyAction, &QAction::changed, this, [this] { sendItBackAction->setEnabled(checkCopyAction->isEnabled()); });
    // Sending practice reads and keys the rig port: it goes before the port
    // closes, its reading thread stopped and its lines dropped.
    connect(&trainer_.rigKeying(), &RigKeying::PortClosing, this, [this] {
        delete SendingPracticeForm;
        SendingPracticeForm = nullptr;
    });

    connect(&trainer_.session(), &LessonSession::RunningChanged, this, [this](bool running) {
        if (running)
            HintPanel->clear();
    });
    connect(LessonLabel, &QLabel::linkActivated, this, [this](const QString& link) {
        bool number = false;
        const int index = link.toInt(&number);
        // The label shows the lesson from its first character on; 0 is the word space.
        const CharacterList& lesson = trainer_.session().characterList();
        if (number && index >= 0 && index + 1 < lesson.count())
            PlayCharacter(lesson.at(index + 1));
    });

    // The guide's "Hide" is the list's own item, chosen as the learner would.
    connect(&trainer_.guide(), &FirstSessionsGuide::HideChosen, this,
            [this] { DisplayDelayComboBox->setCurrentIndex(FirstSessionsGuide::HideItem); });
    connect(&trainer_.helpPage(), &HelpPageOpener::ShowInProgram, this,
            [this](const QString& page) { THelpForm::ShowFor(this, page); });

    ResultsAnnouncer* announcer = &trainer_.resultsAnnouncer();
    connect(announcer, &ResultsAnnouncer::NoticeShown, this,
            [this](const QString& text) { AccessibleRoles::announce(ResultsNotice, text); });
    connect(announcer, &ResultsAnnouncer::NoticeHidden, ResultsNotice, &QLabel::hide);
    connect(announcer, &ResultsAnnouncer::SpeechStatusChanged, this, [this](const QString& text) {
        if (ConfigureForm)
            ConfigureForm->SetSpeechStatus(text);
    });
}

void TDorvaneMainForm::PlayCharacter(const MorseEntry& entry)
{
    const QString display = QString::fromLatin1(entry.display);
    const QString code = QString::fromLatin1(entry.code);
    // A session's sound is not to be mixed with anything else.
    if (!trainer_.isIdle()) {
        HintPanel->setText(tr("%1 is %2 (%3); characters are played between sessions.")
                                 .arg(display, code, spoken(code)));
        return;
    }
    CharacterPreview& preview = trainer_.characterPreview();
    if (preview.Play(entry, trainer_.lessonSettings().characterWpm(), PitchSpinner->value()))
        HintPanel->setText(tr("%1 is %2 (%3)").arg(display, code, spoken(code)));
    else if (!preview.isPlaying())
        HintPanel->setText(tr("%1 is %2 (%3); it cannot be played: %4")
                                 .arg(display, code, spoken(code), preview.problem()));
}

// The progress window's type information lives in the module, not in the
// program; the undefined-behaviour checker's type check of this cast would
// make the program need it at link time.
#if defined(__GNUC__)
__attribute__((no_sanitize("vptr")))
#endif
TProgressForm* TDorvaneMainForm::progressForm() const
{
    // The module makes no other kind of window.
    return static_cast<TProgressForm*>(ProgressForm);
}

void TDorvaneMainForm::openCheckCopy()
{
    SessionJournal& journal = trainer_.journal();
    const std::optional<SessionRecord>& ended = journal.lastSession();
    if (!ended)
        return;
    if (!CheckCopyForm) {
        CheckCopyForm = new TCheckCopyForm(this);
        connect(CheckCopyForm, &TCheckCopyForm::CopyChecked, &journal, &SessionJournal::keepCheck);
        connect(CheckCopyForm, &TCheckCopyForm::CopyChecked, this, [this](const QString&, const CopyScore& score) {
            const TCheckCopyForm::Session& checked = CheckCopyForm->session();
            trainer_.resultsAnnouncer().announce(
                ResultSummary::fromCheck(score, CheckCopyForm->advice(), checked.randomGroups, checked.newest));
            trainer_.guide().copyChecked(CheckCopyForm->advice());
        });
        connect(CheckCopyForm, &TCheckCopyForm::AddNextCharacter, this, [this] {
            // As the spinner's own arrow does; its change handler follows.
            if (!CharacterCountSpinEdit->isEnabled())
                return;
            CharacterCountSpinEdit->setValue(CharacterCountSpinEdit->value() + 1);
            const CharacterList& lesson = trainer_.session().characterList();
            if (lesson.count() > 1) {
                const MorseEntry& added = lesson.at(lesson.count() - 1);
                CheckCopyForm->ShowAddedCharacter(QString::fromLatin1(added.display),
                                                  QString::fromLatin1(added.code), CharacterCountSpinEdit->value());
            }
        });
    }
    // The drill's latest word on the newest character, when it has been drilled.
    const NewestRecognition newest = journal.newestRecognition(LessonCharacters(trainer_.session().characterList()),
                                                               trainer_.settings().recognitionLimit());
    CheckCopyForm->SetSession({ended->sentText, ended->mode == SessionRecord::Mode::RandomGroups,
                               CharacterCountSpinEdit->value(), CharacterCountSpinEdit->maximum(),
                               journal.endedSessions(), newest});
    CheckCopyForm->open();
}

void TDorvaneMainForm::openProgress()
{
    SessionJournal& journal = trainer_.journal();
    HistoryStore* history = journal.historyForView();
    const ProgressModule* module = journal.module();
    if (!module) {
        // Said each time it is asked for; the history's own box (once per run) may come too.
        ShowMessage(tr("Progress"),
                    tr("The progress window is not available: %1.").arg(journal.moduleProblem()));
        return;
    }
    const bool made = !ProgressForm;
    if (made)
        ProgressForm = module->progressWindow(history, this, trainer_.services().progress);
    ProgressForm->SetLesson(trainer_.progressLesson());
    if (!made)
        ProgressForm->Reload();
    QDialog* dialog = ProgressForm->dialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void TDorvaneMainForm::openInstantRecognition()
{
    // The drill plays on the sound output as a session does; not beside one.
    if (!trainer_.isIdle() || trainer_.closing())
        return;
    // Without the module the drill still runs; its results are not kept
    // (the history's box says why).
    trainer_.journal().historyForView();
    if (!RecognitionForm) {
        RecognitionForm = new TRecognitionForm(trainer_.random(), this, trainer_.services().recognition);
        connect(RecognitionForm, &TRecognitionForm::DrillRecorded, &trainer_.journal(), &SessionJournal::keepDrill);
        connect(RecognitionForm, &TRecognitionForm::LimitChanged, this, [this](int milliseconds) {
            trainer_.setRecognitionLimit(milliseconds);
            if (ProgressForm && ProgressForm->dialog()->isVisible()) {
                ProgressForm->SetLesson(trainer_.progressLesson());
                ProgressForm->Reload();
            }
        });
        connect(RecognitionForm, &TRecognitionForm::DrillFinished, this, [this] {
            if (const RecognitionDrill* drill = RecognitionForm->drill())
                trainer_.resultsAnnouncer().announce(ResultSummary::fromDrill(drill->results(), drill->limit()));
        });
    }
    const TRecognitionForm::Lesson lesson = trainer_.drillLesson();
    RecognitionForm->show();
    RecognitionForm->raise();
    RecognitionForm->activateWindow();
    RecognitionForm->StartDrill(lesson);
}

void TDorvaneMainForm::sendItBack()
{
    const std::optional<SessionRecord>& ended = trainer_.journal().lastSession();
    if (!ended)
        return;
    openSendingPractice();
    SendingPracticeForm->SendBack(ended->sentText);
}

void TDorvaneMainForm::openSendingPractice()
{
    if (!SendingPracticeForm)
        SendingPracticeForm =
            new TSendingPracticeForm(trainer_.settings(), MorseCodebook::forTable(trainer_.session().characterTable()),
                                     trainer_.rigKeying().port(), trainer_.sendingPracticeServices(), this);
    SendingPracticeForm->show();
    SendingPracticeForm->raise();
    SendingPracticeForm->activateWindow();
}
