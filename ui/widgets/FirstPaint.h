// Work that the window puts off until it has been painted once: the window
// comes sooner, and what it does not show at first follows a moment later.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace dorvanta {

// Runs `then` once, when the event loop is next free after `window` has
// been painted for the first time; the filter is a child of the window.
template <class Then> void AfterFirstPaint(QWidget& window, Then then) {
    class TFilter : public QObject {
    public:
        TFilter(QWidget& watched, Then call) : QObject(&watched), then_(std::move(call)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && !done_) {
                done_ = true;
                QTimer::singleShot(0, this, then_);
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        Then then_;
        bool done_ = false;
    };
    window.installEventFilter(new TFilter(window, std::move(then)));
}

} // namespace dorvanta
