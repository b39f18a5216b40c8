// The sound output device: chosen in the setup dialog, shown in the status
// bar's tooltip, and reported once when it is gone and the default plays.
#include "app/TDorvaneMainForm.h"

#include "platform/WaveOut.h"

#include <QLabel>
#include <QStatusBar>

void TDorvaneMainForm::ApplySoundOutput(const QString& name)
{
    WaveOut::chooseOutputDevice(name);
    NoteSoundOutput();
}

QString TDorvaneMainForm::SoundOutputText() const
{
    const WaveOut::OutputInUse use = WaveOut::backend()->inUse();
    const QString chosen = WaveOut::chosenOutputDevice();
    if (use.name.isEmpty())
        return QStringLiteral("Sound output: none (the sound device could not be opened)");
    if (use.fellBack)
        return QStringLiteral("Sound output: %1, the system default (\"%2\" is not connected)").arg(use.name, chosen);
    if (chosen.isEmpty())
        return QStringLiteral("Sound output: %1 (the system default)").arg(use.name);
    return QStringLiteral("Sound output: %1").arg(use.name);
}

void TDorvaneMainForm::NoteSoundOutput()
{
    StatusBar1->setToolTip(SoundOutputText());
    const WaveOut::OutputInUse use = WaveOut::backend()->inUse();
    const QString chosen = WaveOut::chosenOutputDevice();
    if (!use.fellBack || FallbackNoticeFor == chosen)
        return;
    FallbackNoticeFor = chosen;
    ShowMessage("Sound Output",
                QStringLiteral("The sound output \"%1\" is not connected. The Morse plays on the system "
                               "default (\"%2\") instead.")
                    .arg(chosen, use.name));
}

void TDorvaneMainForm::ShowSoundOutputState()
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
    const bool missing = !SoundOutputProblem.isEmpty();
    SoundPanel->setVisible(missing);
    const QString why = missing ? QStringLiteral("The sound output could not be opened (%1). %2")
                                      .arg(SoundOutputProblem, WaveOut::openFailureAdvice())
                                : QString();
    SoundPanel->setToolTip(why);
    SoundPanel->setAccessibleDescription(why);
    StatusBar1->setToolTip(SoundOutputText());
}

bool TDorvaneMainForm::SoundOutputReady(QString* reason)
{
    if (Session->deviceOpen())
        return true;
    openDevice(false);
    if (Session->deviceOpen()) {
        NoteSoundOutput();
        return true;
    }
    if (reason)
        *reason = QStringLiteral("no sound output (%1)").arg(SoundOutputProblem);
    return false;
}

void TDorvaneMainForm::TellNoSoundOutput()
{
    ShowMessage("No sound output", QStringLiteral("The session cannot start: the sound output could not be "
                                                  "opened (%1).\n\n%2")
                                       .arg(SoundOutputProblem, WaveOut::openFailureAdvice()));
}
