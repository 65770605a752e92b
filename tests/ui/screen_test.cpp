// Screen lifecycle: opening on show or touch, Load once per opening, closing and rebuilding.
#include <gtest/gtest.h>

#include "tests/support/test_form.h"

namespace {

using testing_support::ProbeScreen;
using testing_support::Rig;

TEST(Screen, TouchingAPropertyOpensTheScreenAndRunsLoadBeforeTheTouch) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    s.onLoad = [](testing_support::ProbeControls& c) { c.label.setCaption("loaded"); };
    EXPECT_FALSE(s.isOpen());
    EXPECT_EQ(s.ui().label.caption(), "loaded");  // the touch sees what Load wrote
    EXPECT_TRUE(s.isOpen());
    EXPECT_FALSE(s.visible());  // opening alone does not show it
    EXPECT_EQ(s.loads, 1);
    s.show();
    s.show();
    EXPECT_EQ(s.loads, 1);  // once per opening
    ProbeScreen t(rig.runtime, "B");
    EXPECT_EQ(t.left(), 300);  // a window property opens it too
    EXPECT_EQ(t.loads, 1);
}

TEST(Screen, AClosedAndReopenedScreenRebuildsItsControlsAndKeepsItsValues) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    s.show();
    s.ui().label.setCaption("changed");
    s.ui().image.setPicture(s.ui().store.picture());
    s.setCaption("other");
    s.setWidth(9000);
    s.ownValue = 42;
    s.hide();  // hiding keeps everything
    EXPECT_EQ(s.ui().label.caption(), "changed");
    s.close();
    EXPECT_FALSE(s.isOpen());
    EXPECT_EQ(s.controls().size(), 0u);
    s.show();
    EXPECT_EQ(s.loads, 2);
    EXPECT_EQ(s.ui().label.caption(), "design");
    EXPECT_EQ(s.ui().image.picture()->origin, "image");
    EXPECT_EQ(s.caption(), "probe");
    EXPECT_EQ(s.scaleWidth(), 3000);
    EXPECT_EQ(s.ownValue, 42);
}

TEST(Screen, OuterSizeAddsTheFixedFrameOfItsBorderStyle) {
    Rig rig;
    ProbeScreen sizable(rig.runtime, "A", ui::Border::Sizable);
    ProbeScreen fixed(rig.runtime, "B", ui::Border::FixedSingle);
    ProbeScreen none(rig.runtime, "C", ui::Border::None);
    EXPECT_EQ(sizable.width(), 3120);
    EXPECT_EQ(sizable.height(), 2405);
    EXPECT_EQ(fixed.width(), 3090);
    EXPECT_EQ(fixed.height(), 2375);
    EXPECT_EQ(none.width(), 3000);
    none.setWidth(none.width() - 2000);  // setting the outer width sets the client area
    EXPECT_EQ(none.scaleWidth(), 1000);
    sizable.hostResized(5000, 4000);  // the player resized the window
    EXPECT_EQ(sizable.width(), 5120);
    EXPECT_EQ(sizable.scaleHeight(), 4000);
}

TEST(Screen, PicturesAreSharedObjectsAndNaturalSizeImagesTakeTheirSize) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    auto& c = s.ui();
    EXPECT_EQ(c.image.width(), 150);  // 10 x 20 pixels at 15 twips a pixel
    EXPECT_EQ(c.image.height(), 300);
    c.image.setPicture(c.store.picture());
    EXPECT_EQ(c.image.picture(), c.store.picture());  // the same object, not a copy
    EXPECT_EQ(c.image.picture()->origin, "store");
    EXPECT_EQ(c.image.width(), 450);
    EXPECT_EQ(c.image.height(), 600);
}

TEST(Screen, OptionButtonsFormOneGroup) {
    Rig rig;
    ProbeScreen s(rig.runtime, "A");
    auto& c = s.ui();
    c.option0.setValue(true);
    c.option1.setValue(true);
    EXPECT_FALSE(c.option0.value());
    EXPECT_TRUE(c.option1.value());
    c.option1.setValue(false);
    EXPECT_FALSE(c.option0.value());
}

}  // namespace
