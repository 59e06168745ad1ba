#pragma once
// What the window's tests share: the watchdog for the modal boxes a test
// expects, which fails the test on any other instead of hanging, and the
// fixture of a window shown on the offscreen platform.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "commands/registry.h"
#include "ui/input_box.h"
#include "ui/main_window.h"

namespace aw {

class ModalWatchdog {
public:
    using Handler = std::function<void(QWidget*)>;

    ModalWatchdog() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    ~ModalWatchdog() { EXPECT_TRUE(expected_.empty()) << expected_.size() << " expected boxes never opened"; }

    // The next box is an input box: type the text and press OK.
    void answer(const QString& text) {
        expected_.push_back([text](QWidget* box) {
            EXPECT_GE(box->width(), std::max(kBoxWidth, titleWidth(*box, box->windowTitle())));
            auto* field = box->findChild<QLineEdit*>(QStringLiteral("inputField"));
            ASSERT_NE(field, nullptr) << "expected an input box";
            field->setText(text);
            static_cast<QDialog*>(box)->accept();
        });
    }
    // The next box is handled by the function given.
    void expect(Handler handle) { expected_.push_back(std::move(handle)); }
    // The next box is a message box whose text contains the given words.
    void message(const QString& words) {
        expected_.push_back([words](QWidget* box) {
            auto* m = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(m, nullptr) << "expected a message box";
            EXPECT_GE(m->width(), std::max(kBoxWidth, titleWidth(*m, m->windowTitle())));
            EXPECT_TRUE(m->text().contains(words)) << m->text().toStdString();
            EXPECT_EQ(m->windowTitle(), QString::fromUtf8(kApplicationTitle));
            m->accept();
        });
    }
    // The next box is a question whose text contains the given words: press
    // the button captioned so.
    void choose(const QString& words, const QString& button) {
        expected_.push_back([words, button](QWidget* box) {
            auto* m = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(m, nullptr) << "expected a question";
            EXPECT_TRUE(m->text().contains(words)) << m->text().toStdString();
            for (QAbstractButton* b : m->buttons())
                if (b->text() == button) return b->click();
            ADD_FAILURE() << "no button " << button.toStdString() << " on " << m->text().toStdString();
            m->reject();
        });
    }

private:
    // A command's box is not modal for the toolkit (the main window holds
    // its own input back); any other box is. A box handled already may stay
    // on the screen a while (an answered box until the next is up): it is
    // passed over.
    QWidget* openBox() const {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && !handled(modal)) return modal;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible() && !handled(w)) return w;
        return nullptr;
    }
    bool handled(const QWidget* box) const {
        return std::any_of(handled_.begin(), handled_.end(),
                           [box](const QPointer<QWidget>& h) { return h == box; });
    }

    void poll() {
        QWidget* box = openBox();
        if (!box) return;
        handled_.erase(std::remove(handled_.begin(), handled_.end(), nullptr), handled_.end());
        handled_.push_back(box);
        if (expected_.empty()) {
            ADD_FAILURE() << "unexpected modal box: " << box->metaObject()->className()
                          << (qobject_cast<QMessageBox*>(box)
                                  ? qobject_cast<QMessageBox*>(box)->text().toStdString()
                                  : "");
            if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
            return;
        }
        const Handler handle = expected_.front();
        expected_.pop_front();
        handle(box);
    }

    QTimer timer_;
    std::deque<Handler> expected_;
    std::vector<QPointer<QWidget>> handled_;
};

class WindowTest : public testing::Test {
protected:
    WindowTest() : window(commandTable()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QString labelText(Label l) { return window.label(l)->text(); }

    MainWindow window;
};

}  // namespace aw
