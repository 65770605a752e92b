// The game's own windows on the Qt host (offscreen platform): the status panel follows the
// pointer over the dungeon's status icon and floor, and the game-over window answers Enter and
// its close button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "session/game_session.h"
#include "shell/version.h"
#include "ui/qt/label_widget.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/screen_window.h"
#include "ui/random.h"

namespace {

// Runs the event loop for `ms` of real time (QTest::qWait would throttle the pump timer).
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The game with the dungeon open, as Start Game leaves it with the dagger bought.
class GameWindows : public testing::Test {
  protected:
    void SetUp() override {
        vandrosk::GameState& s = game.state;
        s.intVersion = vandrosk::kVersion;
        s.intStr = 5;
        s.intAtt = 5;
        s.intDef = 5;
        s.intMyMax = 15;
        s.intHerbs = 2;
        s.intCash = 1200;
        s.intSwords = 1;
        runtime.dispatch([this] { game.Form1.show(); });
        host.sync();
    }

    QWidget* widget(const ui::Control& c) {
        QWidget* w = host.widget(c);
        EXPECT_NE(w, nullptr) << c.fullName();
        return w;
    }
    QString caption(const ui::Control& c) {
        auto* label = static_cast<ui::LabelWidget*>(widget(c));
        return label ? label->caption() : QString();
    }

    vandrosk::Session<ui::QtHost, ui::SeededRandom> session{3};
    ui::Runtime& runtime{session.runtime};
    ui::QtHost& host{session.host};
    vandrosk::Game& game{session.game};
};

TEST_F(GameWindows, ThePointerOverTheIconOpensThePanelAndOverTheFloorClosesIt) {
    ui::ScreenWindow* dungeon = host.window(game.Form1);
    ASSERT_NE(dungeon, nullptr);
    QWidget* icon = widget(game.Form1.peek()->Image10);
    ASSERT_NE(icon, nullptr);
    // Without a button held, the window system reports moves only to widgets that track the
    // mouse: the dungeon's window, its floor and its status icon must.
    EXPECT_TRUE(dungeon->hasMouseTracking());
    EXPECT_TRUE(dungeon->surface()->hasMouseTracking());
    EXPECT_TRUE(icon->hasMouseTracking());

    QTest::mouseMove(icon, QPoint(10, 10));
    ui::ScreenWindow* panel = host.window(game.Form4);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // 100 and 400 twips from the dungeon window's corner, at the screen's corner.
    EXPECT_EQ(panel->pos(), QPoint(7, 27));
    EXPECT_EQ(panel->size(), QSize(158, 249));
    EXPECT_TRUE(panel->windowFlags() & Qt::FramelessWindowHint);
    runFor(60);
    const vandrosk::StatusControls& c = *game.Form4.peek();
    EXPECT_EQ(caption(c.str), "5");
    EXPECT_EQ(caption(c.hp), "15/15");
    EXPECT_EQ(caption(c.herbs), "2");

    // Use, on the panel's own button.
    QTest::mouseClick(widget(c.command1), Qt::LeftButton);
    EXPECT_EQ(game.state.intHerbs, 1);
    runFor(60);
    EXPECT_EQ(caption(c.herbs), "1");

    // Over the hero the panel stays; over the floor it goes, window and all.
    QTest::mouseMove(widget(game.Form1.peek()->Image3), QPoint(5, 5));
    EXPECT_TRUE(game.Form4.visible());
    QTest::mouseMove(dungeon->surface(), QPoint(300, 300));
    EXPECT_FALSE(game.Form4.isOpen());
    EXPECT_EQ(host.window(game.Form4), nullptr);

    // And it comes back on the next move over the icon.
    QTest::mouseMove(icon, QPoint(12, 12));
    ASSERT_NE(host.window(game.Form4), nullptr);
    EXPECT_TRUE(host.window(game.Form4)->isVisible());
}

TEST_F(GameWindows, TheGameOverWindowContinuesOnEnterAndQuitsByItsCloseButton) {
    // The fight's death handling: the dungeon hidden, the game-over screen shown.
    runtime.dispatch([this] {
        game.Form1.setEnabled(false);
        game.Form1.hide();
        game.Form3.hide();
        game.Form8.show();
    });
    host.sync();
    ui::ScreenWindow* over = host.window(game.Form8);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->windowTitle(), "Vandrosk " VANDROSK_VERSION);
    EXPECT_EQ(over->minimumSize(), over->maximumSize());  // a fixed border
    EXPECT_EQ(over->size(), QSize(486, 213));
    EXPECT_FALSE(over->windowIcon().isNull());
    runFor(60);
    auto* cont = static_cast<QPushButton*>(widget(game.Form8.peek()->Command1));
    EXPECT_EQ(cont->text(), "Continue (3 Left)");
    EXPECT_TRUE(cont->isEnabled());

    QTest::keyClick(over, Qt::Key_Return);
    EXPECT_FALSE(game.Form8.isOpen());
    EXPECT_EQ(host.window(game.Form8), nullptr);
    EXPECT_EQ(game.state.intContinues, 2);
    ASSERT_NE(host.window(game.Form1), nullptr);
    EXPECT_TRUE(host.window(game.Form1)->isVisible());

    // The next death; this time the window's close button: the game ends, with status 0.
    runtime.dispatch([this] {
        game.Form1.hide();
        game.Form8.show();
    });
    host.sync();
    over = host.window(game.Form8);
    ASSERT_NE(over, nullptr);
    QTimer::singleShot(50, over, [over] { over->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(runtime.ended());
}

}  // namespace
