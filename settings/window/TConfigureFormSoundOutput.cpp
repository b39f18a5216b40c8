// The setup dialog's "Sound Output" choice: the output devices the sound
// backend reports, the system default first, stored by name.
#include "settings/window/TConfigureForm.h"

#include "platform/WaveOut.h"
#include "store/TrainerSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

void TConfigureForm::buildSoundOutputGroup(QGridLayout* page, int row)
{
    auto* group = new QGroupBox(tr("Sound Output"), GeneralSetupPage);
    auto* layout = new QVBoxLayout(group);
    SoundOutputComboBox = new QComboBox(group);
    SoundOutputComboBox->setObjectName("SoundOutputComboBox");
    SoundOutputComboBox->setToolTip(tr("Select the sound card that plays the Morse and the interfering stations."));
    SoundOutputComboBox->setAccessibleName(tr("Sound Output"));
    SoundOutputComboBox->setAccessibleDescription(SoundOutputComboBox->toolTip());
    SoundOutputComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SoundOutputComboBox->setMinimumContentsLength(30);
    layout->addWidget(SoundOutputComboBox);
    page->addWidget(group, row, 0, 1, 2);
}

// A stored device that is not connected now stays listed and chosen, so that
// OK keeps it for when it comes back.
void TConfigureForm::LoadSoundOutput()
{
    const QString stored = Settings_->soundOutput();
    SoundOutputComboBox->clear();
    SoundOutputComboBox->addItem(tr("System default"), QString());
    const QStringList names =
        Services_.outputDeviceNames ? Services_.outputDeviceNames() : WaveOut::backend()->devices();
    // The first device is the system default itself (ALSA's "default"):
    // listed again it would read as the same choice twice. Only a stored
    // choice of it by name keeps it in the list.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (i > 0 || names.at(i) == stored)
            SoundOutputComboBox->addItem(names.at(i), names.at(i));
    int index = SoundOutputComboBox->findData(stored);
    if (index < 0) {
        SoundOutputComboBox->addItem(tr("%1 (not connected)").arg(stored), stored);
        index = SoundOutputComboBox->count() - 1;
    }
    SoundOutputComboBox->setCurrentIndex(index);
}

void TConfigureForm::StoreSoundOutput()
{
    Settings_->setSoundOutput(SoundOutput());
}

QString TConfigureForm::SoundOutput() const
{
    return SoundOutputComboBox->currentData().toString();
}
