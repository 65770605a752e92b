// The Qt host on the offscreen platform: windows follow the screens, input reaches the runtime,
// boxes leave the timers ticking, the host sleeps when nothing changes, and the end quits.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "session/game_session.h"
#include "shell/version.h"
#include "tests/qt/pad_form.h"
#include "ui/qt/image_widget.h"
#include "ui/qt/label_widget.h"
#include "ui/qt/message_box.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/svg_cache.h"
#include "ui/random.h"

namespace {

using qt_tests::PadForm;

// Runs the event loop for `ms` of real time (QTest::qWait would throttle the pump timer).
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the application's loop until the program ends; a stuck program gives 99 after `ms`.
int runUntilEnd(int ms) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(ms);
    return QApplication::exec();
}

class QtHostTest : public testing::Test {
  protected:
    // The game's screens are there for the tests that open them; the rest open forms of their
    // own on the same runtime.
    vandrosk::Session<ui::QtHost, ui::SeededRandom> session{7};
    ui::Runtime& runtime{session.runtime};
    ui::QtHost& host{session.host};

    void show(ui::Screen& s) {
        runtime.dispatch([&] { s.show(); });
        host.sync();
    }
    QWidget* widget(const ui::Control& c) {
        QWidget* w = host.widget(c);
        EXPECT_NE(w, nullptr) << c.fullName();
        return w;
    }
};

TEST_F(QtHostTest, OneWindowPerOpenScreenAtTheModelsPlaceAndSize) {
    vandrosk::Game& game = session.game;
    game.start();
    host.sync();

    ui::ScreenWindow* title = host.window(game.Form5);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->windowTitle(), "Vandrosk " VANDROSK_VERSION);
    EXPECT_EQ(title->pos(), QPoint(98, 80));  // 1470, 1200 twips
    EXPECT_GT(title->menuHeight(), 0);
    EXPECT_EQ(title->surface()->geometry(), QRect(0, title->menuHeight(), 513, 436));
    QStringList menus;
    for (QAction* a : title->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({"File", "Help"}));

    const vandrosk::TitleControls& c = *game.Form5.peek();
    EXPECT_EQ(widget(c.Label1)->geometry(), QRect(104, 8, 273, 49));
    EXPECT_EQ(static_cast<ui::LabelWidget*>(widget(c.Label1))->caption(), "Vandrosk");
    EXPECT_EQ(widget(c.Image1)->geometry(), QRect(112, 72, 265, 297));
    EXPECT_EQ(static_cast<ui::ImageWidget*>(widget(c.Image1))->picture(), c.Image1.picture());
    EXPECT_EQ(widget(c.Image2)->geometry(), QRect(184, 376, 120, 50));  // its natural size
    // The pictures are compiled in at :/assets/<name>.svg.
    EXPECT_TRUE(ui::SvgCache::instance().has("emblem"));
    EXPECT_FALSE(ui::SvgCache::instance().render("emblem", QSize(265, 297), 1).isNull());

    // Closed and never-shown screens have no window.
    for (const ui::Screen* s :
         {static_cast<ui::Screen*>(&game.Form1), static_cast<ui::Screen*>(&game.Form7),
          static_cast<ui::Screen*>(&game.Form9)})
        EXPECT_EQ(host.window(*s), nullptr) << s->name();

    // Help > What's New opens one fixed window, however often it is chosen.
    host.action(c.mnuwNew)->trigger();
    ui::ScreenWindow* news = host.window(game.Form9);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->windowTitle(), "Vandrosk " VANDROSK_VERSION " - What's new");
    EXPECT_EQ(news->pos(), QPoint(228, 191));
    EXPECT_EQ(news->size(), QSize(315, 236));
    EXPECT_EQ(news->minimumSize(), news->maximumSize());
    EXPECT_EQ(static_cast<ui::ImageWidget*>(widget(game.Form9.peek()->Image1))->picture(),
              c.Image1.picture());
    host.action(c.mnuwNew)->trigger();
    EXPECT_EQ(host.window(game.Form9), news);

    // Its close button closes the screen, and the window goes with it.
    news->close();
    EXPECT_FALSE(game.Form9.isOpen());
    EXPECT_EQ(host.window(game.Form9), nullptr);
    EXPECT_FALSE(news->isVisible());
    host.action(c.mnuwNew)->trigger();
    ASSERT_NE(host.window(game.Form9), nullptr);
    EXPECT_TRUE(host.window(game.Form9)->isVisible());
}

TEST_F(QtHostTest, AWindowOffTheDesktopIsShownOnItWithoutChangingTheModel) {
    PadForm pad(runtime, "Pad");
    show(pad);
    ui::ScreenWindow* w = host.window(pad);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pos(), QPoint(100, 80));
    EXPECT_EQ(w->size(), QSize(200, 140));

    pad.move(-4500, 120000);
    pad.setWidth(4000 + pad.frame().width);
    host.sync();
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(desktop.contains(w->geometry())) << w->geometry().x() << "," << w->geometry().y();
    EXPECT_EQ(w->pos().x(), desktop.x());
    EXPECT_EQ(w->size(), QSize(267, 140));
    runFor(30);
    EXPECT_EQ(pad.peekLeft(), -4500);
    EXPECT_EQ(pad.peekTop(), 120000);

    pad.move(1500, 1200);
    host.sync();
    EXPECT_EQ(w->pos(), QPoint(100, 80));
}

TEST_F(QtHostTest, ThePlayersMovesAndResizesReachTheModel) {
    PadForm pad(runtime, "Pad");
    show(pad);
    ui::ScreenWindow* w = host.window(pad);
    ASSERT_NE(w, nullptr);
    // What the window system reports, as when the player drags the frame.
    w->windowHandle()->setFramePosition(QPoint(150, 90));
    w->windowHandle()->resize(300, 200);
    runFor(50);
    EXPECT_EQ(pad.peekLeft(), 2250);
    EXPECT_EQ(pad.peekTop(), 1350);
    EXPECT_EQ(pad.peekClientWidth(), 4500);
    EXPECT_EQ(pad.peekClientHeight(), 3000);
    EXPECT_EQ(w->surface()->size(), QSize(300, 200));
    // The game's own change of place still moves the window.
    runtime.dispatch([&] { pad.move(600, 450); });
    host.sync();
    EXPECT_EQ(w->pos(), QPoint(40, 30));
    EXPECT_EQ(pad.peekLeft(), 600);
}

TEST_F(QtHostTest, ClicksKeysAndMouseMovesReachTheRuntime) {
    PadForm pad(runtime, "Pad");
    show(pad);
    ui::ScreenWindow* w = host.window(pad);
    ASSERT_NE(w, nullptr);
    const qt_tests::PadControls& c = *pad.peek();
    pad.onLabel = [&] { pad.peek()->label.setCaption("clicked"); };

    QTest::mouseClick(widget(c.label), Qt::LeftButton);
    EXPECT_EQ(pad.labelClicks, 1);
    EXPECT_EQ(static_cast<ui::LabelWidget*>(widget(c.label))->caption(), "clicked");
    QTest::mouseClick(widget(c.ok), Qt::LeftButton);
    EXPECT_EQ(pad.okClicks, 1);

    QTest::keyClick(w, 's');
    QTest::keyClick(w, 'D', Qt::ShiftModifier);
    EXPECT_EQ(pad.keys, "sD");
    QTest::keyClick(w, Qt::Key_Return);  // the default button
    EXPECT_EQ(pad.okClicks, 2);
    QTest::keyClick(w, Qt::Key_Escape);  // the cancel button
    EXPECT_EQ(pad.goClicks, 1);
    EXPECT_EQ(pad.keys, "sD");

    // Option buttons show the model's selection, which a click makes.
    auto* one = static_cast<QRadioButton*>(widget(c.opt0));
    auto* two = static_cast<QRadioButton*>(widget(c.opt1));
    QTest::mouseClick(two, Qt::LeftButton);
    EXPECT_TRUE(c.opt1.value());
    EXPECT_TRUE(two->isChecked());
    EXPECT_FALSE(one->isChecked());

    QTest::mouseMove(widget(c.label), QPoint(3, 3));
    EXPECT_GE(pad.hovers, 1);
    const int hovers = pad.hovers;
    QTest::mouseMove(w->surface(), QPoint(5, 105));
    EXPECT_GE(pad.surfaceMoves, 1);
    EXPECT_EQ(pad.hovers, hovers);

    // A picture whose asset is missing draws nothing; lines are drawn on the surface.
    EXPECT_FALSE(widget(c.ghost)->grab().isNull());
    const QImage surface = w->surface()->grab().toImage();
    EXPECT_EQ(surface.pixelColor(50, 110), QColor(255, 0, 0));
    EXPECT_EQ(surface.pixelColor(50, 100), QColor(255, 255, 255));

    // A disabled screen keeps its look but takes no input.
    runtime.dispatch([&] { pad.setEnabled(false); });
    host.sync();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(widget(c.ok)->isEnabled());
    QTest::mouseClick(widget(c.ok), Qt::LeftButton);
    QTest::keyClick(w, 'x');
    QTest::mouseClick(one, Qt::LeftButton);
    EXPECT_EQ(pad.okClicks, 2);
    EXPECT_EQ(pad.keys, "sD");
    EXPECT_FALSE(one->isChecked());
    EXPECT_TRUE(two->isChecked());

    // A disabled button looks disabled and is not clicked.
    runtime.dispatch([&] {
        pad.setEnabled(true);
        pad.peek()->ok.setEnabled(false);
    });
    host.sync();
    EXPECT_FALSE(widget(c.ok)->isEnabled());
    QTest::mouseClick(widget(c.ok), Qt::LeftButton);
    EXPECT_EQ(pad.okClicks, 2);
}

TEST_F(QtHostTest, AnAccessKeyClicksItsButton) {
    PadForm pad(runtime, "Pad");
    show(pad);
    ui::ScreenWindow* w = host.window(pad);
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_G, Qt::AltModifier);
    runFor(300);  // the button shows itself pressed for a moment
    EXPECT_EQ(pad.goClicks, 1);
    EXPECT_EQ(pad.keys, "");
}

TEST_F(QtHostTest, ABoxLeavesOtherTimersTickingAndItsOwnTimerWaiting) {
    PadForm pad(runtime, "Pad");
    PadForm other(runtime, "Other");
    int ticks = 0;
    pad.onFast = [&] {
        ++ticks;
        pad.peek()->label.setCaption(std::to_string(ticks));
    };
    int entries = 0, ticksAtOpen = -1, ticksAtAnswer = -1;
    QString captionAtAnswer;
    ui::Answer answer = ui::Answer::Ok;
    bool returned = false;
    other.onSlow = [&] {
        ++entries;
        ticksAtOpen = ticks;
        answer = runtime.messageBox("Hold on", "Other", ui::Buttons::YesNo);
        returned = true;
        other.peek()->slow.setEnabled(false);
    };
    runtime.dispatch([&] {
        pad.show();
        pad.peek()->fast.setEnabled(true);
        other.show();
        other.peek()->slow.setEnabled(true);
    });
    host.sync();

    QTimer::singleShot(500, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        ticksAtAnswer = ticks;
        captionAtAnswer = static_cast<ui::LabelWidget*>(widget(pad.peek()->label))->caption();
        EXPECT_EQ(box->text(), "Hold on");
        EXPECT_EQ(box->windowTitle(), "Other");
        box->button(QMessageBox::Yes)->click();
    });
    runFor(800);

    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(returned);
    EXPECT_EQ(answer, ui::Answer::Yes);
    ASSERT_GE(ticksAtOpen, 0);
    // The 1 ms poller ticks once a pump, about every 15 ms, while the box is open.
    EXPECT_GE(ticksAtAnswer - ticksAtOpen, 5);
    EXPECT_EQ(captionAtAnswer, QString::number(ticksAtAnswer));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(QtHostTest, SleepsWhenNothingChangesAndWakesForInputAndDueTimers) {
    PadForm pad(runtime, "Pad");
    int polls = 0, slowTicks = 0;
    pad.onFast = [&] { ++polls; };  // a poller that finds nothing new
    pad.onSlow = [&] {
        ++slowTicks;
        pad.peek()->label.setCaption(std::to_string(slowTicks));
    };
    pad.onOk = [&] { pad.peek()->slow.setEnabled(true); };
    runtime.dispatch([&] {
        pad.show();
        pad.peek()->fast.setEnabled(true);
    });
    host.sync();

    runFor(150);
    EXPECT_TRUE(host.sleeping());
    const auto pumps = host.pumps();
    const int pollsAsleep = polls;
    runFor(200);
    EXPECT_EQ(host.pumps(), pumps);
    EXPECT_EQ(polls, pollsAsleep);

    // Input wakes the host; it sleeps again once nothing changes.
    QTest::keyClick(host.window(pad), 'q');
    EXPECT_FALSE(host.sleeping());
    runFor(150);
    EXPECT_TRUE(host.sleeping());
    EXPECT_GT(polls, pollsAsleep);

    // A 100 ms timer that changes something wakes the host when it is due, and the host sleeps
    // between its ticks.
    QTest::mouseClick(widget(pad.peek()->ok), Qt::LeftButton);
    const auto before = host.pumps();
    // Started from input after a long sleep, it counts from the click, not from the last pump.
    runFor(40);
    EXPECT_EQ(slowTicks, 0);
    runFor(610);
    EXPECT_GE(slowTicks, 3);
    EXPECT_LE(host.pumps() - before, static_cast<std::uint64_t>(3 * slowTicks + 4));
    EXPECT_EQ(static_cast<ui::LabelWidget*>(widget(pad.peek()->label))->caption(),
              QString::number(slowTicks));
}

// A screen's own value that only a timer changes: no control changes with it, yet the 1 ms
// poller that shows it must see it at once, not a whole interval later when the host would
// otherwise have woken for the timer again.
#define PAD_VALUES(X) X(ui::Integer, intCount)
struct PadValues {
    PAD_VALUES(UI_VALUE_FIELD)
    bool operator==(const PadValues&) const = default;
};
UI_VALUE_LIST(PadValues, PAD_VALUES)

TEST_F(QtHostTest, AValueChangedByATimerAloneWakesThePollerThatShowsIt) {
    PadForm pad(runtime, "Pad");
    PadValues own;
    runtime.values().add(own);
    pad.onSlow = [&] { ++own.intCount; };  // changes the value only
    pad.onFast = [&] { pad.peek()->label.setCaption(ui::text(own.intCount)); };
    runtime.dispatch([&] {
        pad.show();
        pad.peek()->slow.setInterval(200);
        pad.peek()->slow.setEnabled(true);
        pad.peek()->fast.setEnabled(true);
    });
    host.sync();

    // Half way between the first and the second tick of the slow timer.
    runFor(300);
    EXPECT_EQ(own.intCount, 1);
    EXPECT_EQ(static_cast<ui::LabelWidget*>(widget(pad.peek()->label))->caption(), "1");
    EXPECT_TRUE(host.sleeping());
}

TEST_F(QtHostTest, TheEndClosesEveryWindowAndQuitsWithStatusZero) {
    PadForm pad(runtime, "Pad");
    PadForm other(runtime, "Other");
    pad.onOk = [&] { runtime.end(); };
    show(pad);
    show(other);
    QPointer<QWidget> window = host.window(pad);
    QWidget* ok = widget(pad.peek()->ok);
    QTimer::singleShot(50, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
    EXPECT_EQ(runUntilEnd(5000), 0);
    EXPECT_TRUE(runtime.ended());
    EXPECT_EQ(host.window(pad), nullptr);
    EXPECT_EQ(host.window(other), nullptr);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(QtHostTest, TheEndWhileABoxIsOpenClosesTheBox) {
    PadForm pad(runtime, "Pad");
    PadForm other(runtime, "Other");
    bool pastTheBox = false;
    other.onSlow = [&] {
        runtime.messageBox("Waiting", "", ui::Buttons::Ok);
        pastTheBox = true;
    };
    // Another timer ends the program while the box waits.
    pad.onFast = [&] {
        if (runtime.boxOpen()) runtime.end();
    };
    runtime.dispatch([&] {
        pad.show();
        pad.peek()->fast.setEnabled(true);
        other.show();
        other.peek()->slow.setEnabled(true);
    });
    host.sync();
    EXPECT_EQ(runUntilEnd(5000), 0);
    EXPECT_TRUE(runtime.ended());
    EXPECT_FALSE(pastTheBox);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Only a key pressed after the box is shown answers it: Space held on Attack over the death box
// (its auto-repeats, and its release) leaves the box open until a fresh press.
TEST(MessageBoxKeys, AHeldKeyDoesNotAnswerTheBox) {
    ui::MessageBox box("O well, you died...", "Game Over", ui::Buttons::Ok);
    box.show();
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    ok->setFocus();
    auto send = [&](QEvent::Type type, bool repeated, int key = Qt::Key_Space) {
        QKeyEvent event(type, key, Qt::NoModifier,
                        key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"),
                        repeated);
        QApplication::sendEvent(ok, &event);
    };
    // Enter held: the box's default button would take its repeats.
    send(QEvent::KeyPress, true, Qt::Key_Return);
    EXPECT_TRUE(box.isVisible());
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    EXPECT_TRUE(box.isVisible());
    // The release of the press that went down before the box opened.
    send(QEvent::KeyRelease, false);
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(ok->isDown());
    // A fresh press and its release answer it.
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, false);
    EXPECT_FALSE(box.isVisible());
}

}  // namespace
