#pragma once

#include <QFrame>

class FirstSessionsGuide;
class QAction;
class QLabel;
class QPushButton;
class QToolButton;

// The guide for the first sessions as the main window shows it, above the
// copy area: the three steps and the rule, what to do now, why the copy is
// hidden with the offer of "Hide", and a button that puts it away. A view of
// its FirstSessionsGuide, which must outlive it; it shows only while the
// guide does.
class FirstSessionsGuidePanel : public QFrame {
    Q_OBJECT
public:
    FirstSessionsGuidePanel(FirstSessionsGuide& guide, QWidget* parent);

    QLabel* heading() const { return Heading; }
    QLabel* now() const { return Now; }
    QLabel* hideText() const { return HideText; }
    QPushButton* hideButton() const { return HideButton; }
    QPushButton* keepButton() const { return KeepButton; }
    QToolButton* dismissButton() const { return DismissButton; }
    // "First Sessions Guide" for a menu: ticked while the guide shows,
    // unticked puts it away and ticked brings it back; off for a lesson the
    // guide is not for.
    QAction* menuAction() const { return MenuAction; }

private:
    void showGuide();

    FirstSessionsGuide& Guide;
    QLabel* Heading;
    QLabel* Now;
    QLabel* HideText;
    QPushButton* HideButton;
    QPushButton* KeepButton;
    QToolButton* DismissButton;
    QAction* MenuAction;
};
