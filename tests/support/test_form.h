// A small screen for testing the runtime on its own: a label, two buttons, option buttons, an
// image, and timers whose handlers the tests fill in.
#pragma once

#include <functional>
#include <string>

#include "ui/headless/headless_host.h"
#include "ui/random.h"
#include "ui/runtime.h"
#include "ui/screen.h"

namespace testing_support {

struct ProbeControls {
    explicit ProbeControls(ui::Screen& s)
        : label(s, ui::Kind::Label, "label",
                {.left = 100, .top = 100, .width = 900, .height = 300, .caption = "design"}),
          button(s, ui::Kind::Button, "button",
                 {.left = 100,
                  .top = 500,
                  .width = 900,
                  .height = 300,
                  .caption = "&Go",
                  .isDefault = true}),
          outside(s, ui::Kind::Button, "outside",
                  {.left = 5000, .top = 100, .width = 300, .height = 300, .isCancel = true}),
          option0(s, ui::Kind::Option, "opt",
                  {.left = 100, .top = 900, .width = 600, .height = 300}, 0),
          option1(s, ui::Kind::Option, "opt",
                  {.left = 800, .top = 900, .width = 600, .height = 300}, 1),
          image(s, ui::Kind::Image, "image", {.left = 0, .top = 0, .picture = {"art", 10, 20}}),
          store(s, ui::Kind::Store, "store", {.picture = {"stored", 30, 40}}),
          fast(s, ui::Kind::Timer, "fast", {.enabled = false, .interval = 1}),
          slow(s, ui::Kind::Timer, "slow", {.enabled = false, .interval = 100}) {}
    ui::Control label, button, outside, option0, option1, image, store, fast, slow;
};

// A screen 3000 x 2000 twips, whose handlers the test sets.
class ProbeScreen : public ui::Form<ProbeControls> {
  public:
    ProbeScreen(ui::Runtime& rt, std::string name, ui::Border border = ui::Border::Sizable,
                bool closeButton = true)
        : Form(rt, std::move(name), design(border, closeButton)) {}

    std::function<void(ProbeControls&)> onLoad;
    std::function<void()> onFast, onSlow, onButton, onOutside, onLabel, onOption;
    std::function<void(int)> onKey;
    int loads = 0;
    long fastTicks = 0, slowTicks = 0;
    int ownValue = 0;  // a value of the screen itself: it outlives closing

    void keyPress(int ch) override {
        if (onKey) onKey(ch);
    }

  protected:
    void wire(ProbeControls& c) override {
        // Each tick shows its count, so every tick is a change the host sees (a handler that
        // changes nothing may be skipped by the headless host, as the Qt host sleeps).
        c.fast.onTick = [this, &c] {
            c.image.setLeft(static_cast<ui::Single>(++fastTicks));
            if (onFast) onFast();
        };
        c.slow.onTick = [this, &c] {
            c.image.setTop(static_cast<ui::Single>(++slowTicks));
            if (onSlow) onSlow();
        };
        c.button.onClick = [this] {
            if (onButton) onButton();
        };
        c.outside.onClick = [this] {
            if (onOutside) onOutside();
        };
        c.label.onClick = [this] {
            if (onLabel) onLabel();
        };
        c.option0.onClick = [this] {
            if (onOption) onOption();
        };
        c.option1.onClick = [this] {
            if (onOption) onOption();
        };
    }
    void load() override {
        ++loads;
        if (onLoad) onLoad(*peek());
    }

  private:
    static ui::ScreenDesign design(ui::Border border, bool closeButton) {
        ui::ScreenDesign d;
        d.caption = "probe";
        d.left = 300;
        d.top = 400;
        d.width = 3000;
        d.height = 2000;
        d.border = border;
        d.closeButton = closeButton;
        return d;
    }
};

// A runtime on virtual time with a scripted random source.
struct Rig {
    ui::ScriptedRandom random{1};
    ui::Runtime runtime{random};
    ui::HeadlessHost host{runtime};
};

}  // namespace testing_support
