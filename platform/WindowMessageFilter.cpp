#include "platform/WindowMessageFilter.h"

#include "audio/WindowMessage.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

WindowMessageFilter::~WindowMessageFilter()
{
    if (installed_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void WindowMessageFilter::watch(QObject* target, quintptr windowId)
{
    target_ = target;
    windowId_ = windowId;
#ifdef Q_OS_WIN
    if (!installed_ && QCoreApplication::instance()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        installed_ = true;
    }
#endif
}

bool WindowMessageFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
#ifdef Q_OS_WIN
    // A posted message is seen as the queue gives it ("windows_dispatcher_MSG")
    // and, unless taken there, again in the window's procedure; a sent one
    // only there. Taken at the first sight, it is posted on once.
    if (eventType != "windows_dispatcher_MSG" && eventType != "windows_generic_MSG")
        return false;
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message != UINT(WM_STARTSESSION) && msg->message != UINT(WM_STOPSESSION))
        return false;
    if (!target_ || !windowId_ || reinterpret_cast<quintptr>(msg->hwnd) != windowId_)
        return false;
    QCoreApplication::postEvent(target_, new WindowMessageEvent(int(msg->message), std::uintptr_t(msg->wParam),
                                                                std::uintptr_t(msg->lParam)));
    if (result)
        *result = 0;
    return true;
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    Q_UNUSED(result);
    return false;
#endif
}
