// The forms runtime: screens, the virtual clock and its timers, message boxes, random numbers,
// the rules of input, and the end of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/keys.h"
#include "ui/random.h"
#include "ui/screen.h"
#include "ui/speech.h"
#include "ui/values.h"

namespace ui {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };
const char* text(Answer a);

class Runtime;

// What a host gives the runtime: a world to show message boxes in.
class Host {
  public:
    virtual ~Host() = default;
    // Shows a modal box and returns the button pressed. While it is open the host keeps
    // pumping the runtime (the box's own timer is skipped as busy).
    virtual Answer messageBox(const std::string& text, const std::string& title,
                              Buttons buttons) = 0;
};

// Thrown by end() to unwind the handler that ended the program; caught where the runtime
// dispatched it. Game code never catches it.
struct EndRequest {};

// Visits the running timers on the virtual clock.
class Scheduler {
  public:
    explicit Scheduler(Runtime& runtime) : runtime_(runtime) {}
    void add(Control* timer);
    void remove(Control* timer);
    void start(Control& timer);
    void stop(Control& timer);
    void restart(Control& timer);
    // One visit: every running timer whose due time has come ticks once.
    void pump(std::int64_t now);
    std::int64_t now() const { return now_; }
    // Moves the clock forward without a visit (a host that skipped pumps which changed nothing).
    void advanceTo(std::int64_t now) {
        if (now > now_) now_ = now;
    }
    // Earliest due time among running timers with an interval above `minInterval` ms; -1 none.
    std::int64_t nextDue(int minInterval) const;
    std::size_t runningCount() const;

  private:
    Runtime& runtime_;
    std::vector<Control*> timers_;  // creation order; null where a timer was destroyed
    std::int64_t now_ = 0;
    int depth_ = 0;
    bool holes_ = false;
};

class Runtime {
  public:
    explicit Runtime(Random& random);
    ~Runtime();

    void setHost(Host* host) { host_ = host; }
    Host* host() const { return host_; }
    Scheduler& scheduler() { return scheduler_; }
    const std::vector<Screen*>& screens() const { return screens_; }
    Screen* screen(const std::string& name) const;

    // Advances the clock to `now` and ticks the due timers. Returns whether anything changed
    // (a value, a property, a timer, a screen, a random draw), so that a host may sleep when
    // nothing did.
    bool pump(std::int64_t now);
    std::int64_t now() const { return scheduler_.now(); }

    // What a screen reader is told beside the controls (ui/speech.h).
    Speech& speech() { return speech_; }

    // Random numbers of the game.
    double rnd();
    void reseed();
    Random& random() { return random_; }

    // A modal box: while it is open, no screen takes input; timers tick.
    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons);
    bool boxOpen() const { return boxDepth_ > 0; }

    // Ends the program: every screen closes and no handler runs after this one.
    [[noreturn]] void end();
    bool ended() const { return ended_; }

    // Input as the player gives it. Each returns whether the input was taken: a hidden,
    // disabled or closed screen or control takes none, nothing but the box takes input while
    // one is open, a control wholly outside its window's client area can be neither clicked
    // nor hovered, and only a window with a close button can be closed by its frame.
    bool click(Control& control);
    // `repeated`: the keyboard's auto-repeat of a key held down. It acts only where the key went
    // down: on the same opening of the same screen, with no message box opened since. A key
    // held over a box's opening, or over the screen that comes after it, presses nothing there.
    bool keyPress(Screen& screen, int ch, bool repeated = false);
    // Alt and a letter: a click on the first button or option button whose caption marks that
    // letter as its access key ("&Start Game": s), under the rules of a click. False when none
    // of the screen's controls that the mouse could click marks it.
    bool accessKey(Screen& screen, char32_t letter);
    bool mouseMove(Control& control);
    bool mouseMove(Screen& screen);
    bool closeRequested(Screen& screen);
    // The player drags or resizes a visible window by its frame (sizes of the client area).
    // Only a window with a sizable frame can be resized, and only one with a title bar can be
    // moved; on any other window the frame offers neither, so nothing changes.
    bool moved(Screen& screen, Single left, Single top);
    bool resized(Screen& screen, Single clientWidth, Single clientHeight);

    // The keyboard focus of a screen: the control that Space presses, or null when the screen
    // has no control that can take it. A screen's focus starts on its first tab stop; when the
    // focused control can no longer take it (disabled, hidden, moved out of the window) the
    // focus rests on the next control that can, and comes back once the first one can again.
    Control* focus(const Screen& screen) const;
    // Buttons and option buttons that are visible, enabled and within the window can take the
    // focus; labels, pictures and the hot spots (labels) never can.
    static bool canFocus(const Control& control);
    // Whether the mouse can reach the control: it shows something on the window's surface, and
    // not wholly outside the client area.
    static bool withinReach(const Control& c);

    // Change tracking for quiescence: controls, screens and timers mark their changes; the
    // game's own values, registered here, are compared with their last copies after each pump.
    void markChanged() { changed_ = true; }
    ValueRegistry& values() { return values_; }
    bool takeChanged() {
        bool c = changed_;
        changed_ = false;
        return c;
    }

    // Screen registration (Screen's constructor and destructor).
    void addScreen(Screen* s) { screens_.push_back(s); }
    void removeScreen(Screen* s);

    // Runs a handler: an end() inside it stops here; nothing runs once the program has ended.
    template <class F>
    void dispatch(F&& handler) {
        if (ended_) return;
        try {
            handler();
        } catch (const EndRequest&) {
        }
    }

  private:
    bool screenTakesInput(const Screen& s) const;
    void afterCloseByFrame();
    // Tab and Shift+Tab, the arrows and Space on a focused control; false when the key is not
    // one of these or the screen has no control that takes the focus.
    bool focusKey(Screen& s, int key);
    void moveFocus(Screen& s, bool forward);
    void moveInGroup(Screen& s, Control& from, bool forward);

    Random& random_;
    Scheduler scheduler_;
    Host* host_ = nullptr;
    std::vector<Screen*> screens_;
    int boxDepth_ = 0;
    // Where the last key went down, for its auto-repeats.
    struct HeldKey {
        const Screen* screen = nullptr;
        unsigned opening = 0;
        int key = 0;
        unsigned boxes = 0;
    } held_;
    unsigned boxesOpened_ = 0;
    bool ended_ = false;
    bool changed_ = true;
    ValueRegistry values_;
    Speech speech_{*this};
};

}  // namespace ui
