// The setup dialog's "Language" choice: the desktop's language or one of the
// trainer's own, stored as its code and taken when the program next starts.
#include "settings/window/TConfigureForm.h"

#include "language/InterfaceLanguage.h"
#include "store/TrainerSettings.h"
#include "widgets/AccessibleRoles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

void TConfigureForm::buildLanguageGroup(QGridLayout* page, int row)
{
    auto* group = new QGroupBox(tr("Language"), GeneralSetupPage);
    auto* layout = new QHBoxLayout(group);
    LanguageComboBox = new QComboBox(group);
    LanguageComboBox->setObjectName("LanguageComboBox");
    for (const InterfaceLanguage::Choice& choice : InterfaceLanguage::choices())
        LanguageComboBox->addItem(choice.translated ? QCoreApplication::translate("InterfaceLanguage", choice.caption)
                                                    : QString::fromUtf8(choice.caption),
                                  QString::fromLatin1(choice.code));
    LanguageComboBox->setToolTip(tr("The language of the trainer's windows and messages."));
    AccessibleRoles::nameComboBox(LanguageComboBox, tr("Language"));
    LanguageComboBox->setAccessibleDescription(LanguageComboBox->toolTip());
    auto* note = new QLabel(tr("Takes effect when the trainer is next started."), group);
    note->setWordWrap(true);
    layout->addWidget(LanguageComboBox);
    layout->addWidget(note, 1);
    page->addWidget(group, row, 0, 1, 2);
}

// A stored code the list does not hold is shown as the desktop's language,
// and kept unless another is chosen.
void TConfigureForm::LoadLanguage()
{
    const int index = LanguageComboBox->findData(Settings_->language());
    LanguageComboBox->setCurrentIndex(index < 0 ? 0 : index);
}

// Written only when changed, so that an untouched store stays as it was.
void TConfigureForm::StoreLanguage()
{
    const QString chosen = LanguageComboBox->currentData().toString();
    const int stored = LanguageComboBox->findData(Settings_->language());
    if (LanguageComboBox->currentIndex() != (stored < 0 ? 0 : stored))
        Settings_->setLanguage(chosen);
}
