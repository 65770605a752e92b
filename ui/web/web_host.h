// The web host: every open screen as a framed box on a page, its controls as page elements, the
// runtime's clock pumped from the browser's clock with the Qt host's quiescence, and message boxes
// as modal dialogs that keep the timers running. It knows nothing of the game, only the runtime's
// screens. The page (ui/web/page/page.js) builds and updates the elements from the changes
// this host sends it, and hands every input back through the entry points below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/runtime.h"

namespace ui {

// Where the host's changes go: the page in the browser, a recording in tests.
class Page {
  public:
    virtual ~Page() = default;
    // A batch of changes, as a JSON array of operations (see web_host.cpp).
    virtual void apply(const std::string& changes) = 0;
    // The next pump `ms` from now; -1: none until the next input.
    virtual void schedule(double ms) = 0;
    // Shows a modal box and waits up to `ms` (-1: without limit) for its answer, letting the
    // browser run meanwhile. Returns the answer, or nothing when the time ran out first.
    virtual void openBox(int id, const std::string& text, const std::string& title,
                         Buttons buttons) = 0;
    virtual bool waitBox(int id, double ms, Answer& answer) = 0;
    virtual void closeBox(int id) = 0;
    // The browser's clock in milliseconds.
    virtual double clock() = 0;
};

class WebHost : public Host {
  public:
    // About a frame, as on the desktop: the game's 1 ms timers tick once per pump.
    static constexpr int kPumpMs = 15;

    WebHost(Runtime& runtime, Page& page);
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // Brings the page in line with the screens; only what the model marked dirty is sent.
    void sync();
    // One pump from the page's timer. Tells the page when to pump next.
    void pump();

    // Input from the page. A control is named by its screen, the screen's opening it was built
    // for and its place among the screen's controls, so an input for a window that has since
    // been rebuilt finds nothing.
    void click(int screen, unsigned opening, int control);
    void mouseMove(int screen, unsigned opening, int control);
    void mouseMove(int screen);
    void keyPress(int screen, int ch);
    // Alt and a letter (or digit), the access key of a button or option button.
    void accessKey(int screen, int letter);
    void closeRequested(int screen);
    // The player dropped a window at this place (pixels, the frame's top left).
    void moved(int screen, int left, int top);
    // The player resized a sizable window to this client area (pixels).
    void resized(int screen, int width, int height);

    // The keys as the page reads them, one JSON object: "keys" maps a browser's KeyboardEvent.key
    // to its code and its code with Shift (ui/keys.cpp), "menu" the menus' keys, "game" the
    // game's keys by meaning, "walkScreen" the screen that takes the walking keys, "noCharacter"
    // the lowest code of a key that types no character.
    struct GameKey {
        std::string meaning;
        int code;
    };
    static std::string keyTableJson(const std::vector<GameKey>& gameKeys,
                                    const std::string& walkScreen);

    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override;

    bool sleeping() const { return sleeping_; }
    std::uint64_t pumps() const { return pumps_; }

  private:
    struct Entry {
        Screen* screen;
        bool shown;  // the page has its window
        unsigned openCount;
        unsigned raiseCount;
        int focus = -1;                   // the control with the keyboard focus, as last sent
        std::vector<std::string> access;  // what assistive technology was last told, per control
    };

    std::int64_t now();
    // One pump; returns the delay to the next one (-1: none until input).
    double pumpOnce();
    // Before an input: the timers due by now tick first. False once the program has ended.
    bool catchUp();
    void wake();
    void afterInput();
    bool finishIfEnded();
    Screen* screenAt(int index) const;
    Control* controlAt(int screen, unsigned opening, int control) const;

    std::string windowJson(const Screen& s, int index) const;
    std::string controlJson(const Control& c, int index) const;
    int focusIndex(const Screen& s) const;
    static std::string focusOp(int screen, int control);

    Runtime& runtime_;
    Page& page_;
    double start_ = 0;
    std::vector<Entry> entries_;
    int boxes_ = 0;
    int nextBoxId_ = 0;
    bool inputSincePump_ = true;
    bool sleeping_ = false;
    bool finished_ = false;
    std::uint64_t pumps_ = 0;
};

}  // namespace ui
