#pragma once

#include <QObject>

class QSocketNotifier;
class QWinEventNotifier;

// Turns SIGINT, SIGTERM and SIGHUP (unless ignored at start) into a Qt signal on the thread that owns the
// watcher. The handler only writes the signal number into a pipe; the read
// end wakes the event loop. One watcher at a time; the previous handlers come
// back when it is destroyed.
//
// On Windows the console's events stand for them: Ctrl+C and Ctrl+Break for
// SIGINT, the console's close, a logoff and a shutdown for SIGTERM. The
// handler (on a thread the system starts) only stores the number and sets an
// event object, whose notifier wakes the event loop; for a close it then
// waits, as the system ends the process once it returns.
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(QObject* parent = nullptr);
    ~SignalWatcher() override;

    // False when the pipe or the handlers could not be set up.
    bool isWatching() const { return notifier != nullptr; }
    // The last signal caught by any watcher of this run, 0 for none; for
    // work that runs without the event loop and has to stop when asked.
    static int caughtSignal();
    // "SIGINT", "SIGTERM" or "SIGHUP" for a number caughtSignal() gives.
    static const char* signalName(int signalNumber);

signals:
    void terminationRequested(int signalNumber);

private:
    void readPipe();

#ifdef Q_OS_WIN
    QWinEventNotifier* notifier = nullptr;
#else
    QSocketNotifier* notifier = nullptr;
#endif
};
