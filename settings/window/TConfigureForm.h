#pragma once

#include "settings/window/TRigPortPicker.h"
#include "store/TrainerSettings.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TRadioGroup;

// "Configure Codes": which lesson positions take part, the general options and
// the word-list filters. Created at its first showing; from then on its
// session-length field and character boxes stay live while it is hidden.
class TConfigureForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int CharacterBoxTotal = 70;  // tags 0..69; 64..69 never shown
    static constexpr int LetterBoxTotal = 26;
    static constexpr int CallbackTag = 100;
    static constexpr int MfjOrderTag = 101;
    static constexpr int RecentAdditionsTag = 102;

    // rigPortServices go to the "Rig Control Port" picker.
    // What the dialog asks of the system; an empty member is the real thing.
    struct Services {
        TRigPortPicker::Services rigPort;
        // The sound output devices to offer; empty: the backend's own list.
        std::function<QStringList()> outputDeviceNames;
    };

    explicit TConfigureForm(QWidget* parent = nullptr, Services services = {});
    ~TConfigureForm() override;

    // The choices as the dialog holds them, for the window to copy when it returns.
    bool mfjOrder() const;
    bool favourRecent() const;
    bool weakCharactersFirst() const;
    bool speakResults() const;
    bool sendResultsInMorse() const;
    // Beside "Speak results": whether speech works here, or why not.
    void SetSpeechStatus(const QString& text);
    int maxWordLength() const;  // letters
    quint32 wordFilter() const { return WordFilter; }  // bit n = words starting with letter A+n
    // The session-length field: minutes, live also while the dialog is hidden.
    int sessionLength() const;

    // Shows the boxes below count, ticked from "Session1"/"Session2"; hides and
    // unticks the rest.
    void ShowCharacterBoxes(int count);
    // Caption of the box for lesson position tag, in upper case.
    void SetCharacterBoxCaption(int tag, const QString& text);
    void SetCommonWordsPageVisible(bool visible);

    QCheckBox* CharacterBox(int tag) const { return characterBoxes_[size_t(tag)]; }
    QCheckBox* LetterBox(int tag) const { return letterBoxes_[size_t(tag)]; }

    int CharacterBoxCount = 0;
    quint32 WordFilter = TrainerSettings::WordFilterDefault;  // working copy of "Word Filter", bit n = letter A+n

    QTabWidget* PageControl = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* GeneralSetupPage = nullptr;
    QWidget* TabSheet3 = nullptr;
    QSpinBox* SessionLengthSpinEdit = nullptr;  // minutes, read live by the session timing
    QSpinBox* StartingPauseSpinEdit = nullptr;  // seconds
    QCheckBox* CallbackCheckBox = nullptr;
    TRadioGroup* ComPortRadioGroup = nullptr;  // inside RigPortPicker
    TRigPortPicker* RigPortPicker = nullptr;
    QCheckBox* MFJOrderCheckBox = nullptr;
    QCheckBox* RecentAdditionsCheckBox = nullptr;
    QCheckBox* WeakCharactersCheckBox = nullptr;
    QCheckBox* SpeakResultsCheckBox = nullptr;
    QCheckBox* MorseResultsCheckBox = nullptr;
    QLabel* SpeechStatusLabel = nullptr;
    TRadioGroup* SpeedDitherSize = nullptr;
    TRadioGroup* StraightKeyFistRadioGroup = nullptr;
    TRadioGroup* CommonWordsGroupBox = nullptr;
    QSpinBox* WordLengthSpinEdit = nullptr;
    QPushButton* OkayButton = nullptr;
    QPushButton* CancelButton = nullptr;  // and Escape: leaves without storing anything
    QPushButton* BitBtn2 = nullptr;  // "Define"
    QPushButton* UncheckButton = nullptr;
    QPushButton* CheckButton = nullptr;
    QPushButton* CommonWordsUncheckAllButton = nullptr;
    QPushButton* Button2 = nullptr;  // letter page "Check All"
    QComboBox* SoundOutputComboBox = nullptr;  // "Sound Output": item data is the stored name
    // The device chosen in the list: "" for the system default.
    QString SoundOutput() const;
    QComboBox* LanguageComboBox = nullptr;  // "Language": item data is the stored code

public slots:
    void OkayButtonClick();
    void BitBtn2Click();
    void UncheckButtonClick();
    void CheckButtonClick();
    void CommonWordsUncheckAllButtonClick();
    void Button2Click();
    void reject() override;  // Cancel and Escape: the stored values stay and show again

signals:
    // "Define": the character editor is shown modally by whoever listens.
    void DefineRequested();
    // The session-length field took a new value, whoever set it.
    void SessionLengthChanged(int minutes);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A window manager that draws minimise and maximise buttons anyway (it
    // ignores the hint that asks for none) has its change undone at once, so
    // the dialog, and the window under it, never vanish while it is open.
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    // The showing's values from the store, all but the rig port's and the
    // sound output's lists.
    void LoadStoredValues();
    void RzCheckBox1Click(int tag);
    void buildCharacterPage();
    void buildGeneralPage(TRigPortPicker::Services rigPortServices);
    void buildWordsPage();
    // The "Sound Output" group (TConfigureFormSoundOutput.cpp).
    void buildSoundOutputGroup(QGridLayout* page, int row);
    void buildResultsGroup(QGridLayout* page, int row);
    void LoadSoundOutput();
    void StoreSoundOutput();
    // The "Language" group (TConfigureFormLanguage.cpp).
    void buildLanguageGroup(QGridLayout* page, int row);
    void LoadLanguage();
    void StoreLanguage();
    // Accessible names and descriptions (TConfigureFormAccessibility.cpp).
    void DescribeControls();

    Services Services_;
    std::unique_ptr<TrainerSettings> Settings_;
    std::array<QCheckBox*, CharacterBoxTotal> characterBoxes_{};
    std::array<QCheckBox*, LetterBoxTotal> letterBoxes_{};
    bool accepting_ = false;
};
