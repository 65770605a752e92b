#include "ui/qt/qt_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <climits>

#include "ui/qt/accessibility.h"
#include "ui/qt/message_box.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/window_loss_watch.h"
#include "ui/twips.h"

namespace ui {

QtHost::QtHost(Runtime& runtime) : runtime_(runtime) {
    runtime_.setHost(this);
    // The game ends the program itself; hiding or closing its last window does not.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installAccessibility();
    runtime_.speech().setEnabled(true);
    clock_.start();
    pushLevel();
    lossWatch_ = std::make_unique<WindowLossWatch>([this](WId id) { windowDestroyed(id); });
}

QtHost::~QtHost() {
    lossWatch_.reset();
    if (runtime_.host() == this) runtime_.setHost(nullptr);
    levels_.clear();
    for (Entry& e : entries_) {
        if (!e.window) continue;
        e.window->detach();
        delete e.window;
    }
    for (const QPointer<ScreenWindow>& w : dying_)
        delete w.data();
}

// ---- Pumping ---------------------------------------------------------------------------------

void QtHost::pushLevel() {
    if (!levels_.empty()) {
        Level& outer = *levels_.back();
        outer.pump.stop();
        outer.wake.stop();
        outer.sleeping = false;
    }
    auto level = std::make_unique<Level>();
    Level* l = level.get();
    l->pump.setTimerType(Qt::PreciseTimer);
    l->pump.setInterval(kPumpMs);
    QObject::connect(&l->pump, &QTimer::timeout, &l->pump, [this] { pump(); });
    l->wake.setTimerType(Qt::PreciseTimer);
    l->wake.setSingleShot(true);
    QObject::connect(&l->wake, &QTimer::timeout, &l->wake, [this, l] {
        l->sleeping = false;
        l->pump.start();
        pump();
    });
    levels_.push_back(std::move(level));
    if (!finished_) l->pump.start();
}

void QtHost::popLevel() {
    levels_.pop_back();
    if (levels_.empty() || finished_) return;
    Level& outer = *levels_.back();
    outer.sleeping = false;
    outer.wake.stop();
    outer.pump.start();
    inputSincePump_ = true;
}

void QtHost::pump() {
    if (finished_ || finishIfEnded()) return;
    const bool input = inputSincePump_;
    inputSincePump_ = false;
    const bool changed = runtime_.pump(clock_.elapsed());
    ++pumps_;
    if (observer_) observer_->pumped(runtime_.now());
    sync();
    if (finishIfEnded()) return;
    speak();
    // A pump that changed nothing, with no input since, would be followed by more of the same:
    // sleep until the next input or the next timer that is not a 1 ms poller. Words still
    // waiting to be said keep the pumps going until they are.
    if (!changed && !input && !inputSincePump_ && !runtime_.speech().pending()) sleep();
}

void QtHost::sleep() {
    Level& l = *levels_.back();
    l.pump.stop();
    l.sleeping = true;
    const std::int64_t due = runtime_.scheduler().nextDue(1);
    if (due < 0) return;
    const std::int64_t wait = std::clamp<std::int64_t>(due - clock_.elapsed(), 0, INT_MAX);
    l.wake.start(static_cast<int>(wait));
}

bool QtHost::catchUp() {
    // The timers due by now tick first, then the input comes; a timer that the input's handler
    // starts counts from now, not from the last pump, which may lie seconds back when the host
    // slept. The clock moves only by pumps, so a recording replays the session pump for pump.
    const std::int64_t now = clock_.elapsed();
    if (!finished_ && now > runtime_.now()) {
        runtime_.pump(now);
        ++pumps_;
        if (observer_) observer_->pumped(runtime_.now());
        sync();
    }
    return !finishIfEnded();
}

Control* QtHost::same(Screen& screen, unsigned opening, const std::string& name, int index) {
    if (!screen.isOpen() || screen.openCount != opening) return nullptr;
    return screen.find(name, index);
}

void QtHost::wake() {
    inputSincePump_ = true;
    if (levels_.empty() || finished_) return;
    Level& l = *levels_.back();
    if (!l.sleeping) return;
    l.sleeping = false;
    l.wake.stop();
    l.pump.start();
}

bool QtHost::sleeping() const {
    return !levels_.empty() && levels_.back()->sleeping;
}

// ---- Windows ---------------------------------------------------------------------------------

void QtHost::sync() {
    if (syncing_ || finished_) return;
    syncing_ = true;
    const std::vector<Screen*>& screens = runtime_.screens();
    // A screen that no longer exists takes its window with it.
    for (Entry& e : entries_) {
        if (std::find(screens.begin(), screens.end(), e.screen) != screens.end()) continue;
        if (e.window) dispose(e);
        e.screen = nullptr;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.screen == nullptr; });

    for (Screen* s : screens) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [s](const Entry& e) { return e.screen == s; });
        if (it == entries_.end())
            it = entries_.insert(entries_.end(), Entry{s, nullptr, s->raiseCount});
        Entry& e = *it;
        if (e.window && (!s->isOpen() || e.window->openCount() != s->openCount)) dispose(e);
        if (!s->isOpen()) continue;
        if (!e.window) {
            // A screen opened hidden needs no window until it is first shown.
            if (!s->visible()) continue;
            e.window = new ScreenWindow(*this, *s);
            e.raiseCount = s->raiseCount;
            s->windowDirty = false;
            s->controlsDirty = false;
            showWindow(e.window);
            continue;
        }
        ScreenWindow* w = e.window;
        if (s->windowDirty) {
            s->windowDirty = false;
            w->applyWindow();
        }
        if (s->controlsDirty) {
            s->controlsDirty = false;
            w->applyControls();
        }
        if (s->visible() && !w->isVisible()) {
            showWindow(w);
        } else if (!s->visible() && w->isVisible()) {
            w->hide();
        }
        if (e.raiseCount != s->raiseCount) {
            e.raiseCount = s->raiseCount;
            if (w->isVisible()) {
                w->raise();
                w->activateWindow();
            }
        }
    }
    syncing_ = false;
}

void QtHost::showWindow(ScreenWindow* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void QtHost::dispose(Entry& entry) {
    ScreenWindow* w = entry.window;
    entry.window = nullptr;
    // The window may be the one whose event is being handled: hide it now, delete it later.
    w->detach();
    w->hide();
    w->deleteLater();
    std::erase_if(dying_, [](const QPointer<ScreenWindow>& p) { return p.isNull(); });
    dying_.emplace_back(w);
}

ScreenWindow* QtHost::window(const Screen& screen) const {
    for (const Entry& e : entries_)
        if (e.screen == &screen) return e.window;
    return nullptr;
}

QWidget* QtHost::widget(const Control& control) const {
    ScreenWindow* w = window(control.screen());
    return w ? w->widgetOf(control) : nullptr;
}

QAction* QtHost::action(const Control& control) const {
    ScreenWindow* w = window(control.screen());
    return w ? w->actionOf(control) : nullptr;
}

// ---- Input -----------------------------------------------------------------------------------

void QtHost::speak(bool now) {
    const Utterance u = runtime_.speech().take(runtime_.now(), now);
    if (u.text.empty()) return;
    ScreenWindow* to = u.screen ? window(*u.screen) : nullptr;
    if (!to || !to->isVisible()) to = dynamic_cast<ScreenWindow*>(QApplication::activeWindow());
    if (!to || !to->isVisible()) {
        for (const Entry& e : entries_)
            if (e.window && e.window->isVisible()) to = e.window;
    }
    if (to) to->announce(QString::fromStdString(u.text));
}

void QtHost::afterInput() {
    sync();
    finishIfEnded();
}

void QtHost::controlInput(Control& control, bool (Runtime::*take)(Control&),
                          void (HostObserver::*tell)(const Screen&, const std::string&)) {
    if (finished_) return;
    Screen& screen = control.screen();  // screens last the whole run; controls may not
    const std::string name = control.name();
    const int index = control.index();
    const unsigned opening = screen.openCount;
    if (!catchUp()) return;
    wake();
    Control* c = same(screen, opening, name, index);
    if (!c) return afterInput();
    const std::string full = c->fullName();
    const bool taken = (runtime_.*take)(*c);
    if (taken && observer_) (observer_->*tell)(screen, full);
    afterInput();
}

void QtHost::click(Control& control) {
    controlInput(control, &Runtime::click, &HostObserver::clicked);
}

void QtHost::keyPress(Screen& screen, int ch, bool repeated) {
    if (finished_ || !catchUp()) return;
    wake();
    const bool taken = runtime_.keyPress(screen, ch, repeated);
    if (taken && observer_) observer_->keyPressed(screen, ch);
    afterInput();
}

void QtHost::mouseMove(Control& control) {
    controlInput(control, static_cast<bool (Runtime::*)(Control&)>(&Runtime::mouseMove),
                 &HostObserver::hovered);
}

void QtHost::mouseMove(Screen& screen) {
    if (finished_ || !catchUp()) return;
    wake();
    const bool taken = runtime_.mouseMove(screen);
    if (taken && observer_) observer_->hovered(screen, {});
    afterInput();
}

void QtHost::closeRequested(Screen& screen) {
    if (finished_ || !catchUp()) return;
    wake();
    const bool taken = runtime_.closeRequested(screen);
    if (taken && observer_) observer_->closeRequested(screen);
    afterInput();
}

void QtHost::moved(Screen& screen, QPoint place) {
    if (finished_ || !catchUp()) return;
    const Single left = twipsOf(place.x()), top = twipsOf(place.y());
    // The runtime's rules: a window without a title bar keeps its place in the game whatever a
    // window manager does with it (the real window is left where it is, not fought over).
    const bool taken = runtime_.moved(screen, left, top);
    if (taken && observer_) observer_->moved(screen, left, top);
    wake();
}

void QtHost::resized(Screen& screen, QSize client) {
    if (finished_ || !catchUp()) return;
    const Single w = twipsOf(client.width());
    const Single h = twipsOf(client.height());
    const bool taken = runtime_.resized(screen, w, h);
    if (taken && observer_) observer_->resized(screen, w, h);
    wake();
}

// ---- Windows destroyed by another program ---------------------------------------------------

void QtHost::windowDestroyed(WId id) {
    if (finished_ || id == 0) return;
    // Called from the window system's event handling: the game's part is queued, and dropped if
    // the window goes first (the game closed it meanwhile).
    for (Entry& e : entries_) {
        if (!e.window || e.window->internalWinId() != id) continue;
        Screen* screen = e.screen;
        ScreenWindow* w = e.window;
        QTimer::singleShot(0, w, [this, screen, w] {
            if (window(*screen) == w) windowLost(*screen);
        });
        return;
    }
    for (const QPointer<QMessageBox>& box : boxes_) {
        if (!box || box->internalWinId() != id) continue;
        // A box that is gone is answered as an unanswered box is: OK, or No.
        QMessageBox* b = box.data();
        QTimer::singleShot(0, b, [b] { b->done(0); });
        return;
    }
}

void QtHost::windowLost(Screen& screen) {
    if (finished_) return;
    // The dead window is dropped. If the game keeps the screen shown (its close is refused, or
    // does not close it), the next sync builds it a new window: never a game running on with
    // nothing to see. If closing is what ends the game, the program ends as on the close button.
    for (Entry& e : entries_)
        if (e.screen == &screen && e.window) dispose(e);
    if (!catchUp()) return;
    wake();
    const bool taken = runtime_.closeRequested(screen);
    if (taken && observer_) observer_->closeRequested(screen);
    afterInput();
}

// ---- Boxes and the end -----------------------------------------------------------------------

Answer QtHost::messageBox(const std::string& text, const std::string& title, Buttons buttons) {
    const Answer none = buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    if (finished_) return none;
    sync();
    // What changed before the box (the blow that killed the hero) is said before the box is
    // (the runtime cut it off as an utterance of its own).
    speak(true);
    MessageBox box(text, title, buttons);
    boxes_.emplace_back(&box);
    pushLevel();
    inputSincePump_ = true;
    if (observer_) observer_->boxOpened(runtime_.now());
    box.exec();
    popLevel();
    boxes_.pop_back();
    if (observer_) observer_->boxClosed(finished_ ? none : box.answer(), runtime_.now());
    return finished_ ? none : box.answer();
}

void QtHost::endFromOutside(const std::function<void()>& before) {
    if (finished_ || !catchUp()) return;
    if (before) before();
    runtime_.dispatch([this] { runtime_.end(); });
    finishIfEnded();
}

bool QtHost::finishIfEnded() {
    if (!runtime_.ended()) return false;
    if (finished_) return true;
    finished_ = true;
    for (auto& l : levels_) {
        l->pump.stop();
        l->wake.stop();
    }
    for (Entry& e : entries_)
        if (e.window) dispose(e);
    for (const QPointer<QMessageBox>& box : boxes_)
        if (box) box->done(0);
    QCoreApplication::exit(0);
    return true;
}

}  // namespace ui
