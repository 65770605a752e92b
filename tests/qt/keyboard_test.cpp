// Keyboard and assistive play on the Qt host (offscreen platform): every key goes to the
// runtime first, Qt's focus and the focus mark follow the runtime's, an assistive toggle on a
// weapon is a click the game sees, and the accessible tree shows neither the hot spots nor the
// sixth weapon outside the window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include "session/game_session.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/screen_window.h"
#include "ui/random.h"

namespace {

class KeyboardWindows : public testing::Test {
  protected:
    void SetUp() override {
        runtime.dispatch([this] { game.start(); });
        host.sync();
        host.click(game.Form5.ui().mnuNew);
        window = host.window(game.Form6);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        QApplication::processEvents();
    }
    QWidget* widget(const ui::Control& c) { return host.widget(c); }
    vandrosk::OutfitControls& outfit() { return *game.Form6.peek(); }

    vandrosk::Session<ui::QtHost, ui::SeededRandom> session{3};
    ui::Runtime& runtime{session.runtime};
    ui::QtHost& host{session.host};
    vandrosk::Game& game{session.game};
    ui::ScreenWindow* window = nullptr;
};

TEST_F(KeyboardWindows, KeysGoToTheRuntimeAndTheFocusMarkFollowsIt) {
    EXPECT_EQ(runtime.focus(game.Form6), &outfit().minusstr);
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(runtime.focus(game.Form6), &outfit().plusstr);
    QWidget* plus = widget(outfit().plusstr);
    EXPECT_EQ(window->focusWidget(), plus);
    ASSERT_TRUE(window->focusMark()->isVisible());
    EXPECT_TRUE(window->focusMark()->geometry().contains(plus->geometry()));
    // Space on the button Qt has focused presses it once, through the runtime.
    QTest::keyClick(plus, Qt::Key_Space);
    EXPECT_EQ(game.state.intCash, 1200);
    EXPECT_EQ(game.Form6.intShopStr, 6);
    // Shift+Tab comes back; the arrows move among the weapons without buying.
    QTest::keyClick(plus, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(runtime.focus(game.Form6), &outfit().minusstr);
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(runtime.focus(game.Form6), &outfit().Option1[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(runtime.focus(game.Form6), &outfit().Option1[2]);
    EXPECT_EQ(game.state.intCash, 1200);
    auto* option = static_cast<QRadioButton*>(widget(outfit().Option1[2]));
    EXPECT_FALSE(option->isChecked());
    QTest::keyClick(option, Qt::Key_Space);
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(game.state.intCash, 700);
}

TEST_F(KeyboardWindows, AnAssistiveToggleOnAWeaponIsAClickTheGameSees) {
    QWidget* dagger = widget(outfit().Option1[0]);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dagger);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::RadioButton);
    EXPECT_EQ(iface->text(QAccessible::Name), "Dagger, $50");
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(game.Form6.intBought, 1);
    EXPECT_EQ(game.state.intCash, 1200);
    EXPECT_TRUE(static_cast<QRadioButton*>(dagger)->isChecked());
    // Whatever ticks the widget behind the game's back goes through the game as well: the
    // $2000 blade cannot be paid, so the game leaves no weapon, and no tick shows.
    auto* blade = static_cast<QRadioButton*>(widget(outfit().Option1[4]));
    blade->toggle();
    host.sync();
    EXPECT_EQ(game.Form6.intBought, 0);
    EXPECT_FALSE(blade->isChecked());
    EXPECT_FALSE(static_cast<QRadioButton*>(dagger)->isChecked());
    // Unticking is no choice at all: the game's tick comes back.
    auto* sword = static_cast<QRadioButton*>(widget(outfit().Option1[1]));
    sword->click();
    EXPECT_EQ(game.Form6.intBought, 2);
    sword->setChecked(false);
    EXPECT_TRUE(sword->isChecked());
    EXPECT_EQ(game.Form6.intBought, 2);
}

TEST_F(KeyboardWindows, TheTreeShowsNoHotSpotAndNoControlOutsideTheWindow) {
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window->surface());
    ASSERT_NE(surface, nullptr);
    std::vector<QObject*> shown;
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface* child = surface->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(surface->indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), window->surface());
        shown.push_back(child->object());
        EXPECT_NE(child->role(), QAccessible::NoRole);
    }
    auto isShown = [&](const ui::Control& c) {
        return std::find(shown.begin(), shown.end(), widget(c)) != shown.end();
    };
    EXPECT_TRUE(isShown(outfit().plusstr));
    EXPECT_TRUE(isShown(outfit().cash));
    EXPECT_FALSE(isShown(outfit().Label6));
    EXPECT_FALSE(isShown(outfit().Label7));
    EXPECT_FALSE(isShown(outfit().Option1[5]));
    EXPECT_FALSE(isShown(outfit().opennew));
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(widget(outfit().plusstr))->text(QAccessible::Name),
        "Strength, one more");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget(outfit().cash))->role(),
              QAccessible::StaticText);
    // The hot spot shows "=>", which opens the panel: the sixth weapon is there from then on.
    host.click(outfit().Label6);
    host.click(outfit().opennew);
    shown.clear();
    for (int i = 0; i < surface->childCount(); ++i)
        shown.push_back(surface->child(i)->object());
    EXPECT_TRUE(isShown(outfit().Option1[5]));
    EXPECT_TRUE(isShown(outfit().opennew));
    EXPECT_FALSE(isShown(outfit().Label6));
}

}  // namespace
