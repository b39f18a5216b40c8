#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// The trainer's help page (the Help menu, F1, the about box's link): opened
// in the desktop's browser, or, when the desktop opens none (no browser, no
// launcher, as on a bare window manager) or the page is not there, shown in
// the program's own help window instead, so that asking for help never does
// nothing.
class HelpPageOpener : public QObject {
    Q_OBJECT
public:
    // Opens an address with the desktop's default action; false when it could not.
    using DesktopOpener = std::function<bool(const QUrl& url)>;

    // page: the help page in the interface's language, as AboutText::helpPagePath finds it.
    HelpPageOpener(QString page, DesktopOpener desktop, QObject* parent = nullptr);

    // The page's full path.
    const QString& page() const { return Page; }
    void open();

signals:
    // The desktop did not open it: the program shows the page itself.
    void ShowInProgram(const QString& page);

private:
    QString Page;
    DesktopOpener Desktop;
};
