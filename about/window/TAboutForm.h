#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "About Dorvane Method Trainer": the program's name and version, the help
// text on the method, a link to the trainer's own help page and where to
// send reports.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    // Opens an address with the desktop's default action; tests replace it.
    using OpenUrlFunction = std::function<void(const QUrl& url)>;
    // What the box asks of the desktop; an empty member is the real thing.
    struct Services {
        OpenUrlFunction openUrl;  // empty: QDesktopServices
    };

    explicit TAboutForm(QWidget* parent = nullptr, Services services = {});

    QString HelpPage;  // full path of the help page the link opens
    QString VersionText;  // formatted anew at every showing

    QLabel* Label2 = nullptr;  // program and maker
    QLabel* Label1 = nullptr;  // the method it follows
    QLabel* Label4 = nullptr;  // link to the help page
    QLabel* VersionLabel = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;  // "MP3 Recording"
    QLabel* Label5 = nullptr;
    QLabel* Image2 = nullptr;  // the address for reports
    QPushButton* BitBtn1 = nullptr;  // OK

public slots:
    void Label4Click();
    void Button1Click();

signals:
    // "MP3 Recording": the MP3 help dialog is shown modally by whoever listens.
    void Mp3RecordingRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();

    Services Services_;
};
