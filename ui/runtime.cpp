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
    speech_.watch(scheduler_.now());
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
    ++boxesOpened_;
    // What changed before the box is said before it.
    speech_.watch(now());
    speech_.cut();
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
    // A button or option button the player presses takes the keyboard focus, as in the classic
    // toolkit.
    if (canFocus(c)) s.setFocusHolder(&c);
    // Selecting an option button that is already selected raises no click, as in the game.
    if (c.kind() == Kind::Option) {
        if (c.value()) return true;
        c.setValue(true);
    }
    auto handler = c.onClick;  // the handler may close the control's screen
    if (handler) dispatch(handler);
    return true;
}

bool Runtime::accessKey(Screen& s, char32_t letter) {
    if (!screenTakesInput(s) || letter == 0) return false;
    if (letter >= 'A' && letter <= 'Z') letter = letter - 'A' + 'a';
    for (Control* c : s.controls()) {
        if (c->kind() != Kind::Button && c->kind() != Kind::Option) continue;
        if (accessKeyOf(c->caption()) != letter) continue;
        // A control the mouse could not click lends its letter to the next one that marks it.
        if (!c->visible() || !c->enabled() || !withinReach(*c)) continue;
        return click(*c);
    }
    return false;
}

bool Runtime::keyPress(Screen& s, int ch, bool repeated) {
    if (repeated) {
        if (held_.screen != &s || held_.opening != s.openCount || held_.key != ch ||
            held_.boxes != boxesOpened_)
            return false;
    } else {
        held_ = {&s, s.openCount, ch, boxesOpened_};
    }
    if (!screenTakesInput(s)) return false;
    changed_ = true;
    if (ch == kEnter || ch == kEscape) {
        // Enter presses the default button and Esc the cancel button, wherever they lie: the
        // game's own keys come before the focus.
        bool hasDefault = false;
        for (Control* c : s.controls()) {
            if (c->kind() != Kind::Button) continue;
            hasDefault = hasDefault || c->isDefault();
            if (!c->enabled()) continue;
            if ((ch == kEnter && c->isDefault()) || (ch == kEscape && c->isCancel())) {
                auto handler = c->onClick;
                if (handler) dispatch(handler);
                return true;
            }
        }
        // On a screen without a default button, Enter presses the focused button, as in the
        // classic toolkit; where the game gives Enter to a default button, even a disabled one,
        // Enter stays the game's.
        if (ch == kEnter && !hasDefault) {
            Control* f = focus(s);
            if (f && f->kind() == Kind::Button) {
                click(*f);
                return true;
            }
        }
    }
    if (focusKey(s, ch)) return true;
    dispatch([&] { s.keyPress(ch); });
    return true;
}

// ---- Focus -----------------------------------------------------------------------------------

namespace {

bool focusKind(const Control& c) {
    return c.kind() == Kind::Button || c.kind() == Kind::Option;
}

bool sameGroup(const Control& a, const Control& b) {
    return a.kind() == Kind::Option && b.kind() == Kind::Option && a.name() == b.name();
}

}  // namespace

bool Runtime::canFocus(const Control& c) {
    return focusKind(c) && c.screen().isOpen() && c.visible() && c.enabled() && withinReach(c);
}

Control* Runtime::focus(const Screen& s) const {
    if (!s.isOpen()) return nullptr;
    Control* holder = s.focusHolder();
    if (holder && canFocus(*holder)) return holder;
    // The focus is read on every pump: the controls are put in order only when the holder cannot
    // take it, and only for a screen that lists a tab order of its own.
    std::vector<Control*> ordered;
    if (s.hasTabOrder()) ordered = s.tabOrder();
    const std::vector<Control*>& all = s.hasTabOrder() ? ordered : s.controls();
    // The next control after the holder (the first of all when none held it yet) that can take
    // the focus. Within an option group, the selected option stands for the group.
    std::size_t start = 0;
    if (holder) {
        auto it = std::find(all.begin(), all.end(), holder);
        if (it != all.end()) start = static_cast<std::size_t>(it - all.begin()) + 1;
    }
    for (std::size_t k = 0; k < all.size(); ++k) {
        Control* c = all[(start + k) % all.size()];
        if (!canFocus(*c)) continue;
        if (c->kind() == Kind::Option && !c->value()) {
            for (Control* other : all)
                if (sameGroup(*other, *c) && other->value() && canFocus(*other)) return other;
        }
        return c;
    }
    return nullptr;
}

void Runtime::moveFocus(Screen& s, bool forward) {
    // The tab stops in the screen's tab order: every button, and one stop per option group (its
    // selected option, or its first that can take the focus when none is selected, or the focused
    // one).
    Control* current = focus(s);
    std::vector<Control*> stops;
    for (Control* c : s.tabOrder()) {
        if (!canFocus(*c)) continue;
        if (c->kind() == Kind::Option) {
            auto group = std::find_if(stops.begin(), stops.end(),
                                      [c](const Control* o) { return sameGroup(*o, *c); });
            if (group != stops.end()) {
                // The focused option stands for its group, else the selected one.
                if (c == current || (c->value() && *group != current)) *group = c;
                continue;
            }
        }
        stops.push_back(c);
    }
    if (stops.empty()) return;
    auto at = std::find(stops.begin(), stops.end(), current);
    std::size_t i = 0;
    if (at == stops.end()) {
        i = forward ? 0 : stops.size() - 1;
    } else {
        const std::size_t here = static_cast<std::size_t>(at - stops.begin());
        i = forward ? (here + 1) % stops.size() : (here + stops.size() - 1) % stops.size();
    }
    s.setFocusHolder(stops[i]);
}

void Runtime::moveInGroup(Screen& s, Control& from, bool forward) {
    // The arrows move the focus among the options of one group, round the group, without
    // choosing: Space chooses. A choice runs the option's click handler, which may do more than
    // select it, so an arrow that chose would run it for every option it passed on its way; the
    // keyboard chooses only where the player says.
    std::vector<Control*> group;
    for (Control* c : s.controls())
        if (sameGroup(*c, from) && canFocus(*c)) group.push_back(c);
    auto at = std::find(group.begin(), group.end(), &from);
    if (at == group.end()) return;
    const std::size_t here = static_cast<std::size_t>(at - group.begin());
    const std::size_t n = group.size();
    s.setFocusHolder(group[forward ? (here + 1) % n : (here + n - 1) % n]);
}

bool Runtime::focusKey(Screen& s, int key) {
    if (key != kTab && key != kShiftTab && key != kSpace && key != kLeft && key != kRight &&
        key != kUp && key != kDown)
        return false;
    Control* f = focus(s);
    if (!f) return false;  // a screen with nothing to focus reads these keys itself
    switch (key) {
        case kTab:
            moveFocus(s, true);
            break;
        case kShiftTab:
            moveFocus(s, false);
            break;
        case kSpace:
            click(*f);  // the same way as a click, with a click's rules
            break;
        default: {
            const bool forward = key == kRight || key == kDown;
            if (f->kind() == Kind::Option)
                moveInGroup(s, *f, forward);
            else
                moveFocus(s, forward);
        }
    }
    return true;
}

bool Runtime::mouseMove(Control& c) {
    Screen& s = c.screen();
    // The pointer cannot rest on what the window cuts off: a control beyond the window's edge
    // (a narrowed window hides part of its surface) is out of any player's reach. Hovers obey
    // the same rule as clicks.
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
