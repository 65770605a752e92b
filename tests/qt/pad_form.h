// A small screen for the Qt host's tests: a transparent label, a default and a cancel button, two
// option buttons, an image of a missing asset, a line and two timers whose handlers the tests fill
// in.
#pragma once

#include <functional>
#include <string>

#include "ui/runtime.h"
#include "ui/screen.h"

namespace qt_tests {

// The pad's controls, each created on the screen `s` with its design in twips. `opt0` and `opt1`
// share the name "opt" with indices 0 and 1, so they form one indexed group. Both timers start
// disabled, so nothing ticks until a test enables one.
struct PadControls {
    explicit PadControls(ui::Screen& s)
        : label(s, ui::Kind::Label, "label",
                {.left = 150,
                 .top = 150,
                 .width = 1500,
                 .height = 300,
                 .caption = "0",
                 .transparent = true}),
          ok(s, ui::Kind::Button, "ok",
             {.left = 150,
              .top = 600,
              .width = 1200,
              .height = 375,
              .caption = "OK",
              .isDefault = true}),
          go(s, ui::Kind::Button, "go",
             {.left = 1500,
              .top = 600,
              .width = 1200,
              .height = 375,
              .caption = "&Go",
              .isCancel = true}),
          opt0(s, ui::Kind::Option, "opt",
               {.left = 150, .top = 1200, .width = 1200, .height = 300, .caption = "One"}, 0),
          opt1(s, ui::Kind::Option, "opt",
               {.left = 1500, .top = 1200, .width = 1200, .height = 300, .caption = "Two"}, 1),
          ghost(s, ui::Kind::Image, "ghost",
                {.left = 2400, .top = 150, .picture = {"no_such_picture", 20, 10}}),
          rule(s, ui::Kind::Line, "rule",
               {.fore = {255, 0, 0}, .x1 = 0, .y1 = 1650, .x2 = 3000, .y2 = 1650}),
          fast(s, ui::Kind::Timer, "fast", {.enabled = false, .interval = 1}),
          slow(s, ui::Kind::Timer, "slow", {.enabled = false, .interval = 100}) {}
    // C++ builds members in this declaration order, not in the order the initializer list gives.
    // Keep the two orders the same if controls are added or reordered.
    ui::Control label, ok, go, opt0, opt1, ghost, rule, fast, slow;
};

// A sizable screen with its client area at 1500, 1200 and 3000 x 2100 twips.
class PadForm : public ui::Form<PadControls> {
  public:
    // `design()` is static, so it can supply the base class's screen design before the `Form` part
    // of this object exists.
    PadForm(ui::Runtime& rt, std::string name) : Form(rt, std::move(name), design()) {}

    // Hooks the tests assign. Each handler checks for an empty hook, so leaving one unset only
    // skips the callback.
    std::function<void()> onFast, onSlow, onOk, onGo, onLabel, onHover;
    std::string keys;  // the characters typed on the screen
    // Counters that the handlers set up in `wire` bump. `hovers` counts moves over the label, and
    // `surfaceMoves` counts moves over the screen itself.
    int labelClicks = 0, okClicks = 0, goClicks = 0, hovers = 0, surfaceMoves = 0;

    void keyPress(int ch) override { keys += static_cast<char>(ch); }
    void mouseMove() override { ++surfaceMoves; }

  protected:
    void wire(PadControls& c) override {
        c.fast.onTick = [this] {
            if (onFast) onFast();
        };
        c.slow.onTick = [this] {
            if (onSlow) onSlow();
        };
        // The count goes up before the hook runs, so a hook that reads `okClicks` already sees its
        // own click.
        c.ok.onClick = [this] {
            ++okClicks;
            if (onOk) onOk();
        };
        c.go.onClick = [this] {
            ++goClicks;
            if (onGo) onGo();
        };
        c.label.onClick = [this] {
            ++labelClicks;
            if (onLabel) onLabel();
        };
        // The label's moves only count. This handler has no hook, unlike every other one here.
        c.label.onMouseMove = [this] { ++hovers; };
    }

  private:
    static ui::ScreenDesign design() {
        ui::ScreenDesign d;
        d.caption = "Pad";
        d.left = 1500;
        d.top = 1200;
        d.width = 3000;
        d.height = 2100;
        d.border = ui::Border::Sizable;
        return d;
    }
};

}  // namespace qt_tests
