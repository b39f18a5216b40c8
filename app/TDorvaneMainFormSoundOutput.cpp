// The sound output as the window shows it: the trainer's SoundOutputState's
// tooltip for the status bar, its "No sound output" panel and its boxes.
#include "app/TDorvaneMainForm.h"

#include "soundoutput/SoundOutputState.h"

#include <QLabel>
#include <QStatusBar>

void TDorvaneMainForm::ConnectSoundOutput()
{
    SoundOutputState* output = &trainer_.soundOutput();
    connect(output, &SoundOutputState::deviceTextChanged, StatusBar1, &QStatusBar::setToolTip);
    connect(output, &SoundOutputState::outputMissingChanged, this, &TDorvaneMainForm::ShowSoundOutputMissing);
    connect(output, &SoundOutputState::message, this,
            [this](const QString& caption, const QString& text) { ShowMessage(caption, text); });
}

void TDorvaneMainForm::ShowSoundOutputMissing(bool missing, const QString& why)
{
    if (!SoundPanel) {
        // A permanent widget: the session's messages beside it never hide it.
        SoundPanel = new QLabel(QStringLiteral("No sound output"), StatusBar1);
        SoundPanel->setObjectName("SoundPanel");
        QFont font = SoundPanel->font();
        font.setBold(true);
        SoundPanel->setFont(font);
        SoundPanel->setAccessibleName(SoundPanel->text());
        StatusBar1->addPermanentWidget(SoundPanel);
    }
    SoundPanel->setVisible(missing);
    SoundPanel->setToolTip(why);
    SoundPanel->setAccessibleDescription(why);
}
