#pragma once

#include <QEvent>

#include <cstdint>

// Messages posted to a window, numbered as other programs and the wave
// device know them (1034 and 1044 come from outside); each travels as a Qt
// event of type QEvent::User + number.
constexpr int MM_WOM_OPEN = 955;
constexpr int MM_WOM_CLOSE = 956;
constexpr int MM_WOM_DONE = 957;
constexpr int WM_USER = 1024;
constexpr int WM_APP = 32768;
constexpr int WM_STARTSESSION = WM_USER + 10;  // 1034
constexpr int WM_STOPSESSION = WM_USER + 20;   // 1044
constexpr int WM_SENDNEXT = WM_USER + 30;      // 1054
constexpr int WM_SHOWPENDING = WM_APP + 100;   // 32868

class WindowMessageEvent : public QEvent {
public:
    WindowMessageEvent(int message, std::uintptr_t wParam, std::uintptr_t lParam)
        : QEvent(typeFor(message)), message(message), wParam(wParam), lParam(lParam)
    {
    }
    static QEvent::Type typeFor(int message) { return QEvent::Type(QEvent::User + message); }
    static bool isWindowMessage(const QEvent* e)
    {
        // The bound is the highest number defined above, as an event type 1000 + 32868 = 33868; a
        // message numbered beyond it goes unrecognised unless this is raised too.
        return e->type() >= QEvent::User && e->type() <= QEvent::User + WM_SHOWPENDING;
    }

    int message;
    std::uintptr_t wParam;
    std::uintptr_t lParam;
};
