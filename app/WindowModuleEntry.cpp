// The window module's side: the window, its application object and the
// remote control it answers, run for the program that loads the module.
#include "commandline/CommandLine.h"
#include "app/DesktopRequests.h"
#include "app/TDorvaneMainForm.h"
#include "app/Trainer.h"
#include "app/TrainerClient.h"
#include "app/WindowModule.h"
#include "language/InterfaceLanguage.h"
#include "platform/LocalControl.h"
#include "platform/WindowMessageFilter.h"
#include "platform/SignalWatcher.h"
#include "sources/ProgramFolder.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QThread>

#include <exception>
#include <memory>
#include <optional>

namespace {

using TrainerClient::askRunningTrainer;
using TrainerClient::finish;
using TrainerClient::print;

// The lock beside the socket is held by a trainer that may not listen yet.
// Asks it until it answers; takes the socket over if the holder ended
// meanwhile (nothing then, the caller opens the window). Never opens a
// second window beside a live holder.
std::optional<CommandLine::Outcome> handOn(LocalControlServer& control, const CommandLine& commandLine,
                                           const QString& socketPath, const QString& folderError)
{
    const QDeadlineTimer deadline(15000);
    for (;;) {
        const CommandLine::Outcome outcome = askRunningTrainer(commandLine, socketPath, folderError);
        if (!outcome.openWindow)
            return outcome;
        switch (control.listen(socketPath)) {
        case LocalControlServer::ListenResult::Listening:
            return std::nullopt;
        case LocalControlServer::ListenResult::Failed:
            print(stderr, CommandLine::tr("Remote control is off: %1").arg(control.errorString()) + QLatin1Char('\n'));
            return std::nullopt;
        case LocalControlServer::ListenResult::AlreadyRunning:
            break;
        }
        if (deadline.hasExpired()) {
            CommandLine::Outcome stuck;
            stuck.exitStatus = 1;
            stuck.standardError = CommandLine::tr("Another trainer is starting but does not answer at %1.")
                                      .arg(socketPath) + QLatin1Char('\n');
            return stuck;
        }
        // The holder is between taking its lock and listening: a few ms.
        QThread::msleep(20);
    }
}

// An exception escaping an event handler is shown, and the program goes on.
class TrainerApplication : public QApplication {
public:
    TrainerApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& exception) {
            showException(QString::fromLocal8Bit(exception.what()));
        } catch (...) {
            showException(QApplication::translate("TrainerApplication", "Unknown exception"));
        }
        return false;
    }

    static void showException(const QString& text)
    {
        static bool showing = false;
        if (showing) {  // one box at a time; an exception repeated under it goes to the terminal
            print(stderr, text + QLatin1Char('\n'));
            return;
        }
        showing = true;
        QMessageBox::critical(nullptr, QApplication::applicationName(), text);
        showing = false;
    }
};

int runTrainer(int& argc, char** argv, const CommandLine& commandLine, const QString& socketPath,
               const QString& folderError)
{
    TrainerApplication app(argc, argv);
    InterfaceLanguage::install(app, InterfaceLanguage::storedChoice(),
                               InterfaceLanguage::translationsFolder(ProgramFolder::dataFolder()));
    QApplication::setApplicationVersion(CommandLine::versionText());
    // Ties the window to its launcher and icon (Wayland app id, task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("net.pardune.DorvaneTrainer"));

    TrainerServices services;
    if (commandLine.hasSeed())
        services.randomSeed = commandLine.seed();
    // The trainer outlives its window.
    std::unique_ptr<Trainer> trainer;
    std::unique_ptr<TDorvaneMainForm> window;
    QPointer<DesktopRequests> desktop;  // the window's own, made with it
    bool closing = false;
    SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &SignalWatcher::terminationRequested, &app, [&] {
        if (closing)
            return;
        closing = true;
        if (window)
            window->CloseNow();
        QApplication::quit();
    });

    // Listen before the window exists, so that two trainers started at once
    // cannot both open; requests wait in the socket until the event loop runs.
    LocalControlServer control([&desktop](const QString& command, const QString& argument) {
        if (!desktop)
            return QStringLiteral(QT_TRANSLATE_NOOP("Refusal", "the trainer is starting"));
        return desktop->handle(command, argument);
    });
    if (!socketPath.isEmpty()) {
        switch (control.listen(socketPath)) {
        case LocalControlServer::ListenResult::Listening:
            break;
        case LocalControlServer::ListenResult::AlreadyRunning:
            // Another trainer won the race and opens the window; hand the
            // request on to it. Its socket appears just after its lock.
            if (const auto outcome = handOn(control, commandLine, socketPath, folderError))
                return finish(*outcome);
            break;
        case LocalControlServer::ListenResult::Failed:
            print(stderr, CommandLine::tr("Remote control is off: %1").arg(control.errorString()) + QLatin1Char('\n'));
            break;
        }
    }

    WindowMessageFilter windowMessages;  // 1034 and 1044 from other programs (Windows)
    try {
        trainer = std::make_unique<Trainer>(services);
        window = std::make_unique<TDorvaneMainForm>(*trainer);
        desktop = new DesktopRequests(*window, *trainer);
        window->show();
        windowMessages.watch(window.get(), quintptr(window->winId()));
        // show() has run the first showing; what was asked for comes right
        // after it, so that it is queued ahead of any request on the socket.
        const QString command = commandLine.windowCommand();
        if (!command.isEmpty() && !closing) {
            const QString reason = desktop->handle(command, commandLine.windowArgument());
            if (!reason.isEmpty())
                print(stderr, CommandLine::tr("Refused: %1").arg(CommandLine::shownRefusal(reason)) + QLatin1Char('\n'));
        }
    } catch (const std::exception& exception) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromLocal8Bit(exception.what()));
        return 1;
    } catch (...) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QApplication::translate("TrainerApplication", "Unknown exception"));
        return 1;
    }
    if (closing) {  // a signal came while the window was being made
        window->CloseNow();
        return 0;
    }
    return app.exec();
}

const WindowModule instance{&runTrainer};

}  // namespace

extern "C" Q_DECL_EXPORT int dorvane_window_module(int interfaceVersion, const WindowModule** module)
{
    if (interfaceVersion == WindowModule::InterfaceVersion)
        *module = &instance;
    return WindowModule::InterfaceVersion;
}
