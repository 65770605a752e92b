// The rules a player meets, applied by the runtime itself.
#include <gtest/gtest.h>

#include "tests/support/test_form.h"

namespace {

using testing_support::ProbeScreen;
using testing_support::Rig;

TEST(Input, OnlyVisibleEnabledOpenScreensAndControlsTakeInput) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    int clicks = 0, keys = 0;
    s.onButton = [&] { ++clicks; };
    s.onKey = [&](int) { ++keys; };
    auto& button = s.ui().button;  // open but hidden
    EXPECT_FALSE(rig.runtime.click(button));
    EXPECT_FALSE(rig.runtime.keyPress(s, 'w'));
    s.show();
    EXPECT_TRUE(rig.runtime.click(button));
    EXPECT_TRUE(rig.runtime.keyPress(s, 'w'));
    s.setEnabled(false);
    EXPECT_FALSE(rig.runtime.click(button));
    EXPECT_FALSE(rig.runtime.keyPress(s, 'w'));
    s.setEnabled(true);
    button.setEnabled(false);
    EXPECT_FALSE(rig.runtime.click(button));
    button.setEnabled(true);
    button.setVisible(false);
    EXPECT_FALSE(rig.runtime.click(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(keys, 1);
}

TEST(Input, AControlWhollyOutsideTheClientAreaCannotBeClickedButEscStillReachesIt) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    int outside = 0, button = 0;
    s.onOutside = [&] { ++outside; };
    s.onButton = [&] { ++button; };
    s.show();
    EXPECT_FALSE(rig.runtime.click(s.ui().outside));  // at 5000 in a 3000-wide client area
    s.ui().outside.setLeft(2999);                     // one twip inside
    EXPECT_TRUE(rig.runtime.click(s.ui().outside));
    s.ui().outside.setLeft(7000);
    EXPECT_TRUE(rig.runtime.keyPress(s, ui::kEscape));  // the cancel button, wherever it lies
    EXPECT_TRUE(rig.runtime.keyPress(s, ui::kEnter));   // the default button
    EXPECT_EQ(outside, 2);
    EXPECT_EQ(button, 1);
}

TEST(Input, AControlWhollyOutsideTheClientAreaTakesNoHover) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    int hovers = 0;
    s.show();
    s.ui().outside.onMouseMove = [&] { ++hovers; };
    EXPECT_FALSE(rig.runtime.mouseMove(s.ui().outside));  // at 5000 in a 3000-wide client area
    s.ui().outside.setLeft(2999);                         // one twip inside
    EXPECT_TRUE(rig.runtime.mouseMove(s.ui().outside));
    s.ui().outside.setLeft(-300);  // its right edge on the left edge: outside
    EXPECT_FALSE(rig.runtime.mouseMove(s.ui().outside));
    s.ui().outside.setLeft(-299);
    EXPECT_TRUE(rig.runtime.mouseMove(s.ui().outside));
    // The player widens the window over it.
    s.ui().outside.setLeft(5000);
    s.hostResized(5001, 2000);
    EXPECT_TRUE(rig.runtime.mouseMove(s.ui().outside));
    EXPECT_EQ(hovers, 3);
}

TEST(Input, WhileABoxIsOpenNoScreenTakesInput) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    bool clickDuringBox = true, keyDuringBox = true, closeDuringBox = true;
    s.onButton = [&] { rig.runtime.messageBox("text", "", ui::Buttons::Ok); };
    s.onFast = [&] {
        if (!rig.runtime.boxOpen()) return;
        clickDuringBox = rig.runtime.click(s.ui().label);
        keyDuringBox = rig.runtime.keyPress(s, 'x');
        closeDuringBox = rig.runtime.closeRequested(s);
    };
    s.show();
    s.ui().fast.setEnabled(true);
    rig.host.answer(ui::Answer::Ok, 10);
    EXPECT_TRUE(rig.runtime.click(s.ui().button));
    EXPECT_FALSE(clickDuringBox);
    EXPECT_FALSE(keyDuringBox);
    EXPECT_FALSE(closeDuringBox);
    EXPECT_TRUE(s.isOpen());
}

TEST(Input, ClickingTheSelectedOptionRaisesNoClick) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    int clicks = 0;
    s.onOption = [&] { ++clicks; };
    s.show();
    rig.runtime.click(s.ui().option1);
    rig.runtime.click(s.ui().option1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(s.ui().option1.value());
    rig.runtime.click(s.ui().option0);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(s.ui().option1.value());
}

TEST(End, NoHandlerRunsAfterTheEnd) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A"), other(rig.runtime, "B");
    int after = 0, otherTicks = 0;
    s.onButton = [&] {
        rig.runtime.end();
        ++after;  // never reached: end() unwinds the handler
    };
    other.onFast = [&] { ++otherTicks; };
    s.show();
    other.show();
    other.ui().fast.setEnabled(true);
    rig.host.wait(3);
    rig.runtime.click(s.ui().button);
    EXPECT_TRUE(rig.runtime.ended());
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(s.isOpen());
    EXPECT_FALSE(other.isOpen());
    rig.host.wait(10);
    EXPECT_EQ(otherTicks, 3);
    EXPECT_FALSE(rig.runtime.keyPress(s, 'w'));
}

TEST(End, AnEndWhileABoxIsOpenUnwindsTheHandlerWaitingOnIt) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A"), ender(rig.runtime, "B");
    bool afterBox = false;
    s.onButton = [&] {
        rig.runtime.messageBox("wait", "", ui::Buttons::Ok);
        afterBox = true;
    };
    ender.onSlow = [&] { rig.runtime.end(); };
    s.show();
    ender.ui().slow.setEnabled(true);  // ends the program 100 ms from now, during the box
    rig.host.answer(ui::Answer::Ok, 1000);
    rig.runtime.click(s.ui().button);
    EXPECT_TRUE(rig.runtime.ended());
    EXPECT_FALSE(afterBox);
    EXPECT_LT(rig.host.now(), 1000);  // the box stopped waiting at the end
}

// A window manager may ask any window to close (Alt+F4), but only one with a close button
// closes: a borderless window, or a framed one without the button, stays as it is.
TEST(CloseButton, AWindowWithoutACloseButtonRefusesTheRequest) {
    struct Case {
        ui::Border border;
        bool closeButton;
        bool closes;
    };
    for (const Case c :
         {Case{ui::Border::None, true, false}, Case{ui::Border::None, false, false},
          Case{ui::Border::FixedSingle, false, false}, Case{ui::Border::FixedSingle, true, true},
          Case{ui::Border::Sizable, true, true}}) {
        Rig rig;
        ProbeScreen s(rig.runtime, "A", c.border, c.closeButton);
        ProbeScreen other(rig.runtime, "B");
        other.show();
        s.show();
        EXPECT_EQ(rig.runtime.closeRequested(s), c.closes) << int(c.border) << " " << c.closeButton;
        EXPECT_EQ(s.isOpen(), !c.closes);
        EXPECT_FALSE(rig.runtime.ended());
    }
}

TEST(CloseButton, ClosingTheLastVisibleWindowEndsTheProgram) {
    Rig rig;
    ProbeScreen a(rig.runtime, "A"), b(rig.runtime, "B");
    a.show();
    b.show();
    b.hide();
    EXPECT_TRUE(rig.runtime.closeRequested(a));
    EXPECT_FALSE(a.isOpen());
    EXPECT_TRUE(rig.runtime.ended());  // only a hidden screen was left
}

// The frame decides what the player can do to a window: a sizable frame can be resized and
// moved, a fixed one only moved (by its title bar), a borderless window neither; a hidden or
// closed window not at all.
TEST(Input, MovesAndResizesOnlyWhereTheFrameAllows) {
    struct Row {
        ui::Border border;
        bool moves, resizes;
    };
    for (const Row row :
         {Row{ui::Border::Sizable, true, true}, Row{ui::Border::FixedSingle, true, false},
          Row{ui::Border::None, false, false}}) {
        Rig rig;
        ProbeScreen s(rig.runtime, "A", row.border);
        s.open();
        const ui::Single left = s.left(), width = s.scaleWidth();
        EXPECT_FALSE(rig.runtime.moved(s, 0, 0));  // hidden
        EXPECT_FALSE(rig.runtime.resized(s, 100, 100));
        s.show();
        EXPECT_EQ(rig.runtime.moved(s, 1500, 0), row.moves);
        EXPECT_EQ(rig.runtime.resized(s, 100, 100), row.resizes);
        EXPECT_EQ(s.left(), row.moves ? 1500 : left);
        EXPECT_EQ(s.scaleWidth(), row.resizes ? 100 : width);
        s.close();
        EXPECT_FALSE(rig.runtime.moved(s, 0, 0));
        EXPECT_FALSE(rig.runtime.resized(s, 100, 100));
    }
}

}  // namespace
