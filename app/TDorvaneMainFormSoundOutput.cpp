// The sound output as the window shows it: SoundOutputState's tooltip for the
// status bar, its "No sound output" panel and its boxes.
#include "app/TDorvaneMainForm.h"

#include "platform/WaveOut.h"

#include <QLabel>
#include <QStatusBar>

void TDorvaneMainForm::ConnectSoundOutput()
{
    SoundOutput = std::make_unique<SoundOutputState>(
        [this] {
            return Session->OpenDevice(Services.waveDevice ? Services.waveDevice() : WaveOut::createDevice(),
                                       Lesson.values().useCallbacks);
        },
        [this] { return Session->deviceOpen(); });
    connect(SoundOutput.get(), &SoundOutputState::deviceTextChanged, StatusBar1, &QStatusBar::setToolTip);
    connect(SoundOutput.get(), &SoundOutputState::outputMissingChanged, this,
            &TDorvaneMainForm::ShowSoundOutputMissing);
    connect(SoundOutput.get(), &SoundOutputState::message, this,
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
