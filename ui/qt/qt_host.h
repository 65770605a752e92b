// The Qt host: one real top-level window per open screen, repainted from the model only where it
// changed, the runtime's clock pumped from real time by one timer, and QMessageBox for the boxes.
// It knows nothing of the game, only the runtime's screens.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/runtime.h"

class QAction;
class QMessageBox;
class QWidget;

namespace ui {

class ScreenWindow;
class WindowLossWatch;

// Told of everything that moves the game on the real window, in the order it happens: each pump
// of the runtime, each input the runtime took (after its handler ran), each move and resize by
// the player, and each message box. A recorder writes this down as a driver script.
class HostObserver {
  public:
    virtual ~HostObserver() = default;
    virtual void pumped(std::int64_t now) = 0;
    virtual void clicked(const Screen& screen, const std::string& control) = 0;
    virtual void keyPressed(const Screen& screen, int ch) = 0;
    // `control` empty: over the window's own surface.
    virtual void hovered(const Screen& screen, const std::string& control) = 0;
    virtual void closeRequested(const Screen& screen) = 0;
    virtual void moved(const Screen& screen, Single left, Single top) = 0;
    // The client area's new size.
    virtual void resized(const Screen& screen, Single width, Single height) = 0;
    virtual void boxOpened(std::int64_t now) = 0;
    virtual void boxClosed(Answer answer, std::int64_t now) = 0;
};

class QtHost : public Host {
  public:
    // About a frame: the game's 1 ms timers tick once per pump.
    static constexpr int kPumpMs = 15;

    explicit QtHost(Runtime& runtime);
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // Brings the windows in line with the screens: builds, rebuilds, updates, shows, hides and
    // destroys them. Only what the model marked dirty is touched.
    void sync();

    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override;

    // Input from the windows: each goes to the runtime, then the windows follow the model.
    void click(Control& control);
    void keyPress(Screen& screen, int ch, bool repeated = false);
    void mouseMove(Control& control);
    void mouseMove(Screen& screen);
    void closeRequested(Screen& screen);
    // The player moved or resized a window (logical pixels; size of the client area).
    void moved(Screen& screen, QPoint place);
    void resized(Screen& screen, QSize client);
    // The window of a shown screen was destroyed by another program: it counts as the player
    // closing it, and the screen gets a new window if the game keeps it shown.
    void windowLost(Screen& screen);

    void setObserver(HostObserver* observer) { observer_ = observer; }

    // Ends the game from outside it (a signal), as its own quit does: the timers due by now tick
    // first, then `before` runs (the recorder writes its closing checks of the game as it
    // stands), then the runtime ends and every window goes.
    void endFromOutside(const std::function<void()>& before);

    // Observation, for tests.
    ScreenWindow* window(const Screen& screen) const;
    QWidget* widget(const Control& control) const;
    QAction* action(const Control& control) const;
    // Whether the host has stopped pumping until the next input or due timer.
    bool sleeping() const;
    std::uint64_t pumps() const { return pumps_; }
    std::int64_t elapsed() const { return clock_.elapsed(); }

  private:
    struct Entry {
        Screen* screen;
        ScreenWindow* window;
        unsigned raiseCount;
    };
    // One pump timer and one wake-up timer per nesting of message boxes: Qt does not fire a
    // timer again while its own handler waits in a box, so each box brings its own.
    struct Level {
        QTimer pump;
        QTimer wake;
        bool sleeping = false;
    };

    void pump();
    // Before an input: pumps the clock up to now, so the input comes at the time the player gave
    // it. Returns false when the program has ended.
    bool catchUp();
    // The control of that name in the same opening of its screen, or null if it went while the
    // clock caught up.
    static Control* same(Screen& screen, unsigned opening, const std::string& name, int index);
    void sleep();
    void wake();
    void pushLevel();
    void popLevel();
    void afterInput();
    // Hands the utterance due, if any, to the window it came from (or the active one).
    void speak(bool now = false);
    // An input on a control: the timers due by now tick first, then the control, found again by
    // name in case that pump closed its screen, takes the input and the observer hears of it.
    void controlInput(Control& control, bool (Runtime::*take)(Control&),
                      void (HostObserver::*tell)(const Screen&, const std::string&));
    bool finishIfEnded();
    void dispose(Entry& entry);
    void showWindow(ScreenWindow* window);
    // A native window was destroyed: a game window or a box of ours, if it is one.
    void windowDestroyed(WId id);

    Runtime& runtime_;
    HostObserver* observer_ = nullptr;
    QElapsedTimer clock_;
    std::vector<std::unique_ptr<Level>> levels_;
    std::vector<Entry> entries_;
    std::vector<QPointer<QMessageBox>> boxes_;
    std::vector<QPointer<ScreenWindow>> dying_;
    std::unique_ptr<WindowLossWatch> lossWatch_;
    bool inputSincePump_ = true;
    bool finished_ = false;
    bool syncing_ = false;
    std::uint64_t pumps_ = 0;
};

}  // namespace ui
