#pragma once

#include "alphabet/MorseDefinitions.h"

#include <QDialog>

#include <memory>

class TrainerSettings;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Define New Morse Characters": makes, changes and deletes the learner's own
// characters. Loads the store at every showing and writes it back at every
// hiding; the logic is MorseDefinitionEditor's.
class TDefineMorseForm : public QDialog {
    Q_OBJECT
public:
    explicit TDefineMorseForm(QWidget* parent = nullptr);
    ~TDefineMorseForm() override;

    const MorseDefinitionEditor& editor() const { return Editor; }

    QComboBox* DefinedComboBox = nullptr;
    QLineEdit* DisplayEdit = nullptr;
    QLineEdit* ContentEdit = nullptr;
    QPushButton* NewButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* DoneButton = nullptr;  // "Finish"
    QPushButton* PlayButton = nullptr;  // the code being edited, to listen to

signals:
    // "Play": whoever listens plays the code with the lesson's speed and pitch.
    void PlayRequested(const QString& display, const QString& code);

public slots:
    void DefinedComboBoxChange();
    void DisplayEditChange();
    void ContentEditChange();
    void NewButtonClick();
    void DeleteButtonClick();
    void DoneButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormShow();
    void FormHide();
    void FillSelector(int selected);
    void ShowCurrent();
    void ShowPlayable();

    std::unique_ptr<TrainerSettings> Settings_;
    MorseDefinitionEditor Editor;
};
