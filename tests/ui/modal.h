#pragma once
// Answering a modal dialog or message box: the test says what to do with the next modal
// window before the action that opens it, since that action only returns once the
// window has closed.
//
//     ModalAnswer box = OnNextModal([](QWidget* modal) { ... });
//     action that opens the window;
//
// When the answer goes out of scope it stops watching, and the test fails if no modal
// window came to be answered.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace brn::testing {

class ModalAnswer {
  public:
    ModalAnswer(std::function<void(QWidget*)> answer, const QWidget* opener)
        : answer_(std::move(answer)), opener_(opener), poll_(std::make_unique<QTimer>()) {
        poll_->setInterval(10);
        QObject::connect(poll_.get(), &QTimer::timeout, [this] { Poll(); });
        poll_->start();
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;
    ModalAnswer(ModalAnswer&&) = delete;
    ~ModalAnswer() {
        poll_->stop();
        if (!answered_) ADD_FAILURE() << "no modal window opened to be answered";
    }

    bool answered() const { return answered_; }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (answered_ || !modal || !modal->isVisible() || modal == opener_) return;
        poll_->stop();
        answered_ = true;
        answer_(modal);
        // An answer that stopped at a failed assertion would leave the window open and
        // the test waiting for ever: close it for the answer.
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (::testing::Test::HasFailure() && dialog && dialog->isVisible()) dialog->done(QDialog::Rejected);
    }

    std::function<void(QWidget*)> answer_;
    const QWidget* opener_;
    std::unique_ptr<QTimer> poll_;
    bool answered_ = false;
};

// Runs `answer` on the next modal window as soon as it is open; `opener`, a modal window
// that opens the next one itself, is passed over. Keep the result until the window has
// been answered: the test fails when it goes out of scope unanswered.
[[nodiscard]] inline std::unique_ptr<ModalAnswer> OnNextModal(std::function<void(QWidget*)> answer,
                                                              const QWidget* opener = nullptr) {
    return std::make_unique<ModalAnswer>(std::move(answer), opener);
}

// Clicks the button of a dialog or message box that reads `text`; fails when it has none.
inline void ClickButton(QWidget* box, const QString& text) {
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

}  // namespace brn::testing
