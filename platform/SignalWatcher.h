#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP (unless ignored at start) into a Qt signal on the thread that owns the
// watcher. The handler only writes the signal number into a pipe; the read
// end wakes the event loop. One watcher at a time; the previous handlers come
// back when it is destroyed.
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

signals:
    void terminationRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* notifier = nullptr;
};
