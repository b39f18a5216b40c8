#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

// Tells the user how MP3 recording becomes available: the encoder is a
// separate library that the trainer uses once it is installed.
class TMP3RecordingForm : public QDialog {
    Q_OBJECT
protected:
    // Centred on the window it is asked from (the about box, else the owner).
    void showEvent(QShowEvent* event) override;

public:
    explicit TMP3RecordingForm(QWidget* parent = nullptr);

    // The explanation, as plain text with one paragraph per line.
    static QString ExplanationText();
    // What the look-up at the first showing of the window found: the line
    // under the heading says whether MP3 recording is offered now.
    // problem: why a library that is there cannot be used (empty: none is there).
    void SetEncoderFound(bool found, const QString& libraryName, const QString& problem = QString());
    // Shown modally, centred over `over` (the about box it is asked from);
    // null: over the owner.
    int ExecOver(QWidget* over);
    QLabel* FoundLabel = nullptr;

    QLabel* Label1 = nullptr;        // "MP3 Support"
    QTextBrowser* Memo1 = nullptr;   // the explanation
    QPushButton* OKButton = nullptr;

private:
    QWidget* Over = nullptr;  // for the showing under way only
};
