#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

// Tells the user how MP3 recording becomes available: the encoder is a
// separate library that the trainer uses once it is installed.
class TMP3RecordingForm : public QDialog {
    Q_OBJECT
public:
    explicit TMP3RecordingForm(QWidget* parent = nullptr);

    // The explanation, as plain text with one paragraph per line.
    static QString ExplanationText();

    QLabel* Label1 = nullptr;        // "MP3 Support"
    QTextBrowser* Memo1 = nullptr;   // the explanation
    QPushButton* OKButton = nullptr;
};
