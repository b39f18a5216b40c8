// The end of a check or a drill told without the screen: the results
// announcer speaks it and sends it in Morse; the window shows its notice in
// the status bar, where a screen reader announces it.
#include "app/TDorvaneMainForm.h"

#include "progress/ResultsAnnouncer.h"
#include "session/LessonSession.h"
#include "settings/TConfigureForm.h"
#include "widgets/AccessibleRoles.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSizePolicy>
#include <QSpinBox>
#include <QStatusBar>

void TDorvaneMainForm::ConnectResults()
{
    ResultsNotice = new QLabel(StatusBar1);
    ResultsNotice->setObjectName("ResultsNotice");
    ResultsNotice->setAccessibleDescription("The result of the last check or drill");
    ResultsNotice->setFont(QApplication::font());
    // A long result is cut off rather than widening the window; the tooltip holds all of it.
    ResultsNotice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    AccessibleRoles::makeNotice(ResultsNotice);
    StatusBar1->addWidget(ResultsNotice, 2);
    ResultsNotice->hide();

    // A result in Morse sounds as the lesson in the window does, and never beside a session.
    const auto lesson = [this]() -> ResultsAnnouncer::MorseLesson {
        if (!isIdle())
            return {};
        return {&characterTable(), Lesson.characterWpm(), PitchSpinner->value()};
    };
    Announcer = std::make_unique<ResultsAnnouncer>(Settings_, *Preview, lesson, Services.speechLibrary);
    connect(Announcer.get(), &ResultsAnnouncer::NoticeShown, this,
            [this](const QString& text) { AccessibleRoles::announce(ResultsNotice, text); });
    connect(Announcer.get(), &ResultsAnnouncer::NoticeHidden, ResultsNotice, &QLabel::hide);
    connect(Announcer.get(), &ResultsAnnouncer::SpeechStatusChanged, this, [this](const QString& text) {
        if (ConfigureForm)
            ConfigureForm->SetSpeechStatus(text);
    });
    connect(Session.get(), &LessonSession::RunningChanged, Announcer.get(), &ResultsAnnouncer::sessionRunningChanged);
}

void TDorvaneMainForm::ConnectSpeakResultsBox()
{
    // Ticking the box connects at once, so the dialog can say whether it works.
    connect(ConfigureForm->SpeakResultsCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            Announcer->prepareSpeech();
    });
}

void TDorvaneMainForm::ShowSpeechStatus()
{
    if (ConfigureForm)
        ConfigureForm->SetSpeechStatus(Announcer->speechStatus());
}
