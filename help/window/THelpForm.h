#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTextBrowser;

// The help page shown inside the program, for when no browser opens it: the
// page as Qt's rich text shows it, its links followed inside the window, and
// a line above it that says why it is shown here (or that the page is not
// installed). Not modal: the trainer can be used beside it. Esc or Close
// closes it.
class THelpForm : public QDialog {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    // Loads the page, or says that it is missing, and shows the window.
    void ShowPage(const QString& page);
    // The same in owner's one help window, made the first time.
    static THelpForm* ShowFor(QWidget* owner, const QString& page);

    QLabel* NoteLabel = nullptr;
    QTextBrowser* Browser = nullptr;
    QPushButton* CloseButton = nullptr;
};
