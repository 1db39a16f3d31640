#pragma once
// Answering a modal dialog or message box: the test says what to do with the next modal
// window before the action that opens it, since that action only returns once the
// window has closed.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace brn::testing {

// Runs `answer` on the next modal window as soon as it is open; `opener`, a modal window
// that opens the next one itself, is passed over.
inline void OnNextModal(std::function<void(QWidget*)> answer, const QWidget* opener = nullptr) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, opener, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == opener) return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

}  // namespace brn::testing
