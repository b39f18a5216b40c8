#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>

// Messages 1034 (WM_STARTSESSION) and 1044 (WM_STOPSESSION) that other
// programs post or send to the main window (found by its caption), taken
// from the Windows message queue and posted on to the window as the
// WindowMessageEvent of that number, which starts or stops a session as the
// buttons do. Elsewhere there is no such queue and it does nothing.
class WindowMessageFilter : public QAbstractNativeEventFilter {
public:
    WindowMessageFilter() = default;
    ~WindowMessageFilter() override;
    WindowMessageFilter(const WindowMessageFilter&) = delete;
    WindowMessageFilter& operator=(const WindowMessageFilter&) = delete;

    // Takes the messages addressed to the native window windowId (the
    // window's winId()) and posts them to target; installed on the
    // application by the first call.
    void watch(QObject* target, quintptr windowId);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QObject> target_;
    quintptr windowId_ = 0;
    bool installed_ = false;
};
