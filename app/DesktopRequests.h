#pragma once
// What the desktop asks of a running trainer, beside the window's own remote
// commands: a second launch brings the window to the front ("show"), and a
// file opened from the desktop or given on the command line ("open <path>")
// is played as a file dropped on the window is, with the window brought to
// the front and a refusal shown there as well as answered, so that a double
// click on a lesson file is never met by nothing. A session that ends while
// the window is hidden in the tray is told in a desktop notification.

#include <QObject>
#include <QString>

#include <functional>

class TDorvaneMainForm;
class Trainer;
struct SessionRecord;

class DesktopRequests : public QObject {
    Q_OBJECT
public:
    // The notification's title and text; empty: the tray icon's message,
    // which goes to the desktop's notification service where there is one.
    using Notify = std::function<void(const QString& title, const QString& text)>;

    DesktopRequests(TDorvaneMainForm& window, Trainer& trainer, Notify notify = {});

    // A request from the local socket or from the command line of the
    // trainer's own start: "show" and "open" here, the rest the window's
    // (TDorvaneMainForm::RemoteCommand). Empty when accepted, else the reason.
    QString handle(const QString& command, const QString& argument);

    // Back from the tray or the task bar as a click on the tray icon brings
    // it, then raised and activated; a dialog the window waits on comes too.
    void bringToFront();

    // What the notification says of an ended session.
    static QString sessionEndedText(const SessionRecord& record);
    static constexpr const char* SessionEndedTitle = QT_TRANSLATE_NOOP("DesktopRequests", "Session ended");

private:
    void sessionEnded(const SessionRecord& record);

    TDorvaneMainForm& window_;
    Trainer& trainer_;
    Notify notify_;
};
