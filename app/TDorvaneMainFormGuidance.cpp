// Guidance for a learner: how to begin, what to do when a session has ended,
// and any character of the lesson (or one being defined) to listen to, with
// its dots and dashes in the status line.
#include "app/TDorvaneMainForm.h"

#include "alphabet/MorseEntry.h"
#include "alphabet/TDefineMorseForm.h"
#include "progress/TCheckCopyForm.h"
#include "session/CharacterPreview.h"
#include "session/LessonSession.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QSpinBox>

#include <cstring>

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
    return QStringLiteral("Press Start (F5) to begin a session; click a character under the count to hear it.");
}

void TDorvaneMainForm::ConnectGuidance()
{
    // Beside the count: how to begin, what to do after a session, the code of
    // a character heard. Its text is its accessible name, so it is announced.
    HintPanel = new QLabel(StatusBar1);
    HintPanel->setObjectName("HintPanel");
    HintPanel->setAccessibleDescription("What to do next");
    // Its own font: the count beside it is set large and bold once characters are sent.
    HintPanel->setFont(QApplication::font());
    StatusBar1->addWidget(HintPanel, 2);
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
    HintPanel->setText(LaunchHint());
}

void TDorvaneMainForm::ConnectDefineMorseForm()
{
    connect(DefineMorseForm, &TDefineMorseForm::PlayRequested, this,
            [this](const QString& display, const QString& code) {
                // As the table stores it: at most 9 display and 10 code characters.
                MorseEntry entry{};
                const QByteArray shown = display.left(9).toLatin1();
                const QByteArray keyed = code.left(10).toLatin1();
                std::memcpy(entry.display, shown.constData(), size_t(shown.size()));
                std::memcpy(entry.code, keyed.constData(), size_t(keyed.size()));
                PlayCharacter(entry);
            });
}

void TDorvaneMainForm::PlayCharacter(const MorseEntry& entry)
{
    const QString display = QString::fromLatin1(entry.display);
    const QString code = QString::fromLatin1(entry.code);
    // A session's sound is not to be mixed with anything else.
    if (!trainer_.isIdle()) {
        HintPanel->setText(QStringLiteral("%1 is %2 (%3); characters are played between sessions.")
                                 .arg(display, code, spoken(code)));
        return;
    }
    CharacterPreview& preview = trainer_.characterPreview();
    if (preview.Play(entry, trainer_.lessonSettings().characterWpm(), PitchSpinner->value()))
        HintPanel->setText(QStringLiteral("%1 is %2 (%3)").arg(display, code, spoken(code)));
    else if (!preview.isPlaying())
        HintPanel->setText(QStringLiteral("%1 is %2 (%3); it cannot be played: %4")
                                 .arg(display, code, spoken(code), preview.problem()));
}

void TDorvaneMainForm::ShowEndedSession()
{
    CheckCopy1->setEnabled(toolActions_[0]->isEnabled());
    if (CheckCopyForm && CheckCopyForm->isVisible())
        CheckCopyForm->close();
    HintPanel->setText(QStringLiteral("Ended: Check Copy scores your paper copy."));
}
