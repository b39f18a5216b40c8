#include "app/DesktopRequests.h"

#include "app/TDorvaneMainForm.h"
#include "commandline/CommandLine.h"
#include "app/Trainer.h"
#include "session/LessonSession.h"
#include "session/SessionRecord.h"
#include "sources/TextSources.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

DesktopRequests::DesktopRequests(TDorvaneMainForm& window, Trainer& trainer, Notify notify)
    : QObject(&window), window_(window), trainer_(trainer), notify_(std::move(notify))
{
    if (!notify_) {
        notify_ = [tray = QPointer<QSystemTrayIcon>(window.TrayIcon1)](const QString& title, const QString& text) {
            if (tray && tray->isVisible())
                tray->showMessage(title, text, QSystemTrayIcon::Information);
        };
    }
    connect(&trainer.session(), &LessonSession::Ended, this, &DesktopRequests::sessionEnded);
}

QString DesktopRequests::handle(const QString& command, const QString& argument)
{
    if (command == QLatin1String("show")) {
        if (trainer_.closing())
            return QStringLiteral(QT_TRANSLATE_NOOP("Refusal", "the trainer is closing"));
        bringToFront();
        return QString();
    }
    if (command != QLatin1String("open"))
        return window_.RemoteCommand(command, argument);
    if (trainer_.closing())
        return QStringLiteral(QT_TRANSLATE_NOOP("Refusal", "the trainer is closing"));
    bringToFront();
    const QString refusal = window_.RemoteCommand(QStringLiteral("play"), argument);
    if (refusal.isEmpty())
        return refusal;
    // Shown once the request has been answered: the one who opened the file
    // may have no terminal to read the answer on.
    const QString caption = TextSources::isLessonFile(argument) ? tr("Open Lesson") : tr("Play Text File");
    // The answer over the socket stays as it is; the box reads in the interface's language.
    QTimer::singleShot(0, &window_, [this, caption, refusal = CommandLine::shownRefusal(refusal)] {
        if (trainer_.closing())
            return;
        if (trainer_.services().messageBox) {
            trainer_.services().messageBox(caption, refusal);
            return;
        }
        // Without a loop of its own, so that the socket is still served while
        // it stands; over the setup dialog when that holds the window.
        QWidget* over = QApplication::activeModalWidget();
        auto* box = new QMessageBox(QMessageBox::Warning, caption, refusal, QMessageBox::Ok, over ? over : &window_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    });
    return refusal;
}

void DesktopRequests::bringToFront()
{
    window_.TrayIcon1Click();
    window_.raise();
    window_.activateWindow();
    // The setup dialog stands over the window and holds its buttons.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &window_) {
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->show();
        modal->raise();
        modal->activateWindow();
    }
}

QString DesktopRequests::sessionEndedText(const SessionRecord& record)
{
    const int minutes = record.durationSeconds / 60;
    const int seconds = record.durationSeconds % 60;
    const QString sent = record.charactersSent == 1 ? tr("1 character")
                                                    : tr("%1 characters").arg(QLocale().toString(record.charactersSent));
    return tr("%1 sent in %2:%3. Check Copy scores your paper copy.")
        .arg(sent)
        .arg(minutes)
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

void DesktopRequests::sessionEnded(const SessionRecord& record)
{
    // Seen in the window, the end needs no notification.
    if (trainer_.closing() || (window_.isVisible() && !window_.isMinimized()))
        return;
    notify_(tr(SessionEndedTitle), sessionEndedText(record));
}
