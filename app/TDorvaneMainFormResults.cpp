// The end of a check or a drill told without the screen: the results
// announcer speaks it and sends it in Morse; the window shows its notice in
// the status bar, where a screen reader announces it.
#include "app/TDorvaneMainForm.h"

#include "progress/ResultsAnnouncer.h"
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

    ResultsAnnouncer* announcer = &trainer_.resultsAnnouncer();
    connect(announcer, &ResultsAnnouncer::NoticeShown, this,
            [this](const QString& text) { AccessibleRoles::announce(ResultsNotice, text); });
    connect(announcer, &ResultsAnnouncer::NoticeHidden, ResultsNotice, &QLabel::hide);
    connect(announcer, &ResultsAnnouncer::SpeechStatusChanged, this, [this](const QString& text) {
        if (ConfigureForm)
            ConfigureForm->SetSpeechStatus(text);
    });
}

void TDorvaneMainForm::ConnectSpeakResultsBox()
{
    // Ticking the box connects at once, so the dialog can say whether it works.
    connect(ConfigureForm->SpeakResultsCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            trainer_.resultsAnnouncer().prepareSpeech();
    });
}

void TDorvaneMainForm::ShowSpeechStatus()
{
    if (ConfigureForm)
        ConfigureForm->SetSpeechStatus(trainer_.resultsAnnouncer().speechStatus());
}
