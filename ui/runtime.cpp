#include "ui/runtime.h"

#include <algorithm>

namespace ui {

const char* text(Answer a) {
    switch (a) {
        case Answer::Ok:
            return "OK";
        case Answer::Yes:
            return "Yes";
        case Answer::No:
            return "No";
    }
    return "OK";
}

// ---- Scheduler -------------------------------------------------------------------------------

void Scheduler::add(Control* timer) {
    timers_.push_back(timer);
}

void Scheduler::remove(Control* timer) {
    auto it = std::find(timers_.begin(), timers_.end(), timer);
    if (it == timers_.end()) return;
    if (depth_ > 0) {
        *it = nullptr;  // a pump is walking the list: leave a hole, compact afterwards
        holes_ = true;
    } else {
        timers_.erase(it);
    }
}

void Scheduler::start(Control& timer) {
    timer.due_ = now_ + timer.interval();
    timer.scheduled_ = true;
}

void Scheduler::stop(Control& timer) {
    timer.scheduled_ = false;
}

void Scheduler::restart(Control& timer) {
    start(timer);
}

void Scheduler::pump(std::int64_t now) {
    if (now > now_) now_ = now;
    ++depth_;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Control* t = timers_[i];
        if (!t || !t->scheduled_ || t->busy_ || t->interval() <= 0) continue;
        if (now_ < t->due_) continue;
        t->due_ = now_ + t->interval();
        // The handler may close the timer's own screen: keep a copy of it on the stack.
        auto handler = t->onTick;
        if (!handler) continue;
        t->busy_ = true;
        runtime_.dispatch(handler);
        if (i < timers_.size() && timers_[i] == t) t->busy_ = false;
        if (runtime_.ended()) break;
    }
    if (--depth_ == 0 && holes_) {
        timers_.erase(std::remove(timers_.begin(), timers_.end(), nullptr), timers_.end());
        holes_ = false;
    }
}

std::int64_t Scheduler::nextDue(int minInterval) const {
    std::int64_t best = -1;
    for (const Control* t : timers_)
        if (t && t->scheduled_ && !t->busy_ && t->interval() > minInterval &&
            (best < 0 || t->due_ < best))
            best = t->due_;
    return best;
}

std::size_t Scheduler::runningCount() const {
    return std::count_if(timers_.begin(), timers_.end(),
                         [](const Control* t) { return t && t->scheduled_; });
}

// ---- Runtime ---------------------------------------------------------------------------------

Runtime::Runtime(Random& random) : random_(random), scheduler_(*this) {}

Runtime::~Runtime() = default;

Screen* Runtime::screen(const std::string& name) const {
    for (Screen* s : screens_)
        if (s->name() == name) return s;
    return nullptr;
}

void Runtime::removeScreen(Screen* s) {
    screens_.erase(std::remove(screens_.begin(), screens_.end(), s), screens_.end());
}

bool Runtime::pump(std::int64_t now) {
    changed_ = false;
    if (!ended_) scheduler_.pump(now);
    if (values_.changed()) changed_ = true;
    return takeChanged();
}

double Runtime::rnd() {
    changed_ = true;
    return random_.next();
}

void Runtime::reseed() {
    random_.reseed();
}

Answer Runtime::messageBox(const std::string& text, const std::string& title, Buttons buttons) {
    if (ended_) throw EndRequest{};
    Answer answer = buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    if (host_) {
        ++boxDepth_;
        try {
            answer = host_->messageBox(text, title, buttons);
        } catch (...) {
            --boxDepth_;
            throw;
        }
        --boxDepth_;
    }
    changed_ = true;
    // The program may have ended while the box was open: unwind the handler that waited on it.
    if (ended_) throw EndRequest{};
    return answer;
}

void Runtime::end() {
    if (!ended_) {
        ended_ = true;
        changed_ = true;
        for (Screen* s : screens_)
            s->close();
    }
    throw EndRequest{};
}

bool Runtime::screenTakesInput(const Screen& s) const {
    return !ended_ && boxDepth_ == 0 && s.isOpen() && s.visible() && s.enabled();
}

bool Runtime::withinReach(const Control& c) {
    switch (c.kind()) {
        case Kind::Timer:
        case Kind::Store:
        case Kind::Line:
            return false;
        case Kind::Menu:
            return true;  // menus lie in the menu bar, outside the client area
        default: {
            // A control lying wholly outside the client area cannot be reached by the mouse.
            const Screen& s = c.screen();
            const Single w = s.peekClientWidth(), h = s.peekClientHeight();
            return !(c.left() >= w || c.top() >= h || c.left() + c.width() <= 0 ||
                     c.top() + c.height() <= 0);
        }
    }
    return false;
}

bool Runtime::click(Control& c) {
    Screen& s = c.screen();
    if (!screenTakesInput(s) || !c.visible() || !c.enabled() || !withinReach(c)) return false;
    changed_ = true;
    // Selecting an option button that is already selected raises no click, as in the game.
    if (c.kind() == Kind::Option) {
        if (c.value()) return true;
        c.setValue(true);
    }
    auto handler = c.onClick;  // the handler may close the control's screen
    if (handler) dispatch(handler);
    return true;
}

bool Runtime::keyPress(Screen& s, int ch) {
    if (!screenTakesInput(s)) return false;
    changed_ = true;
    if (ch == kEnter || ch == kEscape) {
        // Enter presses the default button and Esc the cancel button, wherever they lie.
        for (Control* c : s.controls()) {
            if (c->kind() != Kind::Button || !c->enabled()) continue;
            if ((ch == kEnter && c->isDefault()) || (ch == kEscape && c->isCancel())) {
                auto handler = c->onClick;
                if (handler) dispatch(handler);
                return true;
            }
        }
    }
    dispatch([&] { s.keyPress(ch); });
    return true;
}

bool Runtime::mouseMove(Control& c) {
    Screen& s = c.screen();
    // The pointer cannot rest on what the window cuts off: with the outfitting screen's weapon
    // panel closed, the crossbow's picture lies beyond the window's right edge, and no player
    // can make its text show there. Hovers obey the same rule as clicks.
    if (!screenTakesInput(s) || !c.visible() || !c.enabled() || !withinReach(c)) return false;
    auto handler = c.onMouseMove;
    if (handler) dispatch(handler);
    return true;
}

bool Runtime::mouseMove(Screen& s) {
    if (!screenTakesInput(s)) return false;
    dispatch([&] { s.mouseMove(); });
    return true;
}

bool Runtime::closeRequested(Screen& s) {
    // The frame's close button works on any visible window, but not while a box is open.
    if (ended_ || boxDepth_ > 0 || !s.visible() || !s.enabled()) return false;
    // Only a window with a close button can be closed this way. The encounter notice, the
    // outfitting screen, the fight screen and the status panel have none, yet a window manager
    // may still ask them to close (Alt+F4 on a borderless window). Closing the notice of a
    // monster would destroy the timer that starts the fight, leaving the dungeon disabled for
    // good; so such a request is refused, and each of these screens closes only as the game
    // closes it.
    const ScreenDesign& d = s.design();
    if (d.border == Border::None || !d.closeButton) return false;
    changed_ = true;
    dispatch([&] {
        s.closeRequested();
        afterCloseByFrame();
    });
    return true;
}

// A borderless window (the encounter notice, the status panel, the outfitting and fight screens)
// has no title bar to drag and no frame to pull; a fixed frame (the game-over and what's-new
// screens) has a title bar but cannot be resized. Left to a host, a resize of the borderless
// fight screen to 0 x 0 would leave no button within reach: no player can do that.
bool Runtime::moved(Screen& s, Single left, Single top) {
    if (ended_ || !s.visible() || s.design().border == Border::None) return false;
    s.hostMoved(left, top);
    return true;
}

bool Runtime::resized(Screen& s, Single clientWidth, Single clientHeight) {
    if (ended_ || !s.visible() || s.design().border != Border::Sizable) return false;
    s.hostResized(clientWidth, clientHeight);
    return true;
}

void Runtime::afterCloseByFrame() {
    // The game never leaves the player with hidden screens and no window to see.
    for (Screen* s : screens_)
        if (s->visible()) return;
    end();
}

}  // namespace ui
