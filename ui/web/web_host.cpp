#include "ui/web/web_host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ui/accessible.h"
#include "ui/twips.h"

namespace ui {

// The changes sent to the page are a JSON array of operations:
//   {"op":"create", "s":SCREEN, "open":OPENING, ...window, "controls":[...control]}
//   {"op":"window", "s":SCREEN, ...window}        caption, place, size, visible, enabled
//   {"op":"control", "s":SCREEN, ...control}      every property of one control
//   {"op":"focus", "s":SCREEN, "c":CONTROL}       the control with the keyboard focus (-1: none)
//   {"op":"raise", "s":SCREEN}                    bring the window to the front
//   {"op":"dispose", "s":SCREEN}                  the window goes (closed, or rebuilt)
//   {"op":"end"}                                  the program has ended
// Places and sizes are in CSS pixels, from twips exactly as the Qt host lays them out.

namespace {

class Json {
  public:
    Json& key(const char* k) {
        out_ += first_ ? "" : ",";
        first_ = false;
        out_ += '"';
        out_ += k;
        out_ += "\":";
        return *this;
    }
    Json& field(const char* k, const std::string& v) {
        key(k);
        quote(v);
        return *this;
    }
    Json& field(const char* k, const char* v) { return field(k, std::string(v ? v : "")); }
    Json& field(const char* k, bool v) {
        key(k);
        out_ += v ? "true" : "false";
        return *this;
    }
    Json& field(const char* k, int v) {
        key(k);
        out_ += std::to_string(v);
        return *this;
    }
    Json& field(const char* k, unsigned v) {
        key(k);
        out_ += std::to_string(v);
        return *this;
    }
    Json& field(const char* k, double v) {
        key(k);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.6g", std::isfinite(v) ? v : 0.0);
        out_ += buffer;
        return *this;
    }
    Json& raw(const char* k, const std::string& json) {
        key(k);
        out_ += json;
        return *this;
    }
    std::string done() const { return "{" + out_ + "}"; }

  private:
    void quote(const std::string& s) {
        out_ += '"';
        for (unsigned char c : s) {
            switch (c) {
                case '"':
                    out_ += "\\\"";
                    break;
                case '\\':
                    out_ += "\\\\";
                    break;
                case '\n':
                    out_ += "\\n";
                    break;
                case '\r':
                    out_ += "\\r";
                    break;
                case '\t':
                    out_ += "\\t";
                    break;
                default:
                    if (c < 0x20) {
                        char buffer[8];
                        std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                        out_ += buffer;
                    } else {
                        out_ += static_cast<char>(c);
                    }
            }
        }
        out_ += '"';
    }
    std::string out_;
    bool first_ = true;
};

// Twips to whole pixels, as the Qt host places widgets.
int px(Single twips) {
    return static_cast<int>(std::lround(pixelsOf(twips)));
}

std::string css(Color c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Label:
            return "label";
        case Kind::Button:
            return "button";
        case Kind::Option:
            return "option";
        case Kind::Image:
            return "image";
        case Kind::Store:
            return "store";
        case Kind::Line:
            return "line";
        case Kind::Menu:
            return "menu";
        case Kind::Timer:
            return "timer";
    }
    return "";
}

const char* roleName(Role r) {
    switch (r) {
        case Role::Automatic:
        case Role::Hidden:
            return "hidden";
        case Role::Button:
            return "button";
        case Role::Radio:
            return "radio";
        case Role::Text:
            return "text";
        case Role::Picture:
            return "picture";
        case Role::MenuItem:
            return "menuitem";
    }
    return "hidden";
}

// What assistive technology is told of a control, as the page receives it.
std::string accessibleJson(const Control& c) {
    const Accessible a = accessible(c);
    Json j;
    j.field("role", roleName(a.role))
        .field("aname", a.name)
        .field("live", a.live)
        .field("exposed", a.exposed && a.role != Role::Hidden);
    return j.done();
}

const char* borderName(Border b) {
    switch (b) {
        case Border::None:
            return "none";
        case Border::FixedSingle:
            return "fixed";
        case Border::Sizable:
            return "sizable";
    }
    return "";
}

// Points of the design font to pixels, as the Qt host sizes its fonts.
int fontPixels(double points) {
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

}  // namespace

WebHost::WebHost(Runtime& runtime, Page& page) : runtime_(runtime), page_(page) {
    runtime_.setHost(this);
    start_ = page_.clock();
}

WebHost::~WebHost() {
    if (runtime_.host() == this) runtime_.setHost(nullptr);
}

std::int64_t WebHost::now() {
    return static_cast<std::int64_t>(std::floor(page_.clock() - start_));
}

// ---- Pumping ---------------------------------------------------------------------------------

double WebHost::pumpOnce() {
    if (finished_ || finishIfEnded()) return -1;
    const bool input = inputSincePump_;
    inputSincePump_ = false;
    const bool changed = runtime_.pump(now());
    ++pumps_;
    sync();
    if (finishIfEnded()) return -1;
    // A pump that changed nothing, with no input since, would be followed by more of the same:
    // sleep until the next input or the next timer that is not a 1 ms poller.
    if (!changed && !input && !inputSincePump_) {
        sleeping_ = true;
        const std::int64_t due = runtime_.scheduler().nextDue(1);
        if (due < 0) return -1;
        return static_cast<double>(std::max<std::int64_t>(0, due - now()));
    }
    sleeping_ = false;
    return kPumpMs;
}

void WebHost::pump() {
    page_.schedule(pumpOnce());
}

bool WebHost::catchUp() {
    // The timers due by now tick first, then the input comes; a timer that the input's handler
    // starts counts from now, not from the last pump, which may lie seconds back when the page
    // slept.
    const std::int64_t t = now();
    if (!finished_ && t > runtime_.now()) {
        runtime_.pump(t);
        ++pumps_;
        sync();
    }
    return !finishIfEnded();
}

void WebHost::wake() {
    inputSincePump_ = true;
    sleeping_ = false;
}

void WebHost::afterInput() {
    sync();
    if (finishIfEnded()) return page_.schedule(-1);
    page_.schedule(kPumpMs);
}

// ---- Input -----------------------------------------------------------------------------------

Screen* WebHost::screenAt(int index) const {
    const auto& screens = runtime_.screens();
    if (index < 0 || static_cast<std::size_t>(index) >= screens.size()) return nullptr;
    return screens[static_cast<std::size_t>(index)];
}

Control* WebHost::controlAt(int screen, unsigned opening, int control) const {
    Screen* s = screenAt(screen);
    if (!s || !s->isOpen() || s->openCount != opening) return nullptr;
    const auto& controls = s->controls();
    if (control < 0 || static_cast<std::size_t>(control) >= controls.size()) return nullptr;
    return controls[static_cast<std::size_t>(control)];
}

void WebHost::click(int screen, unsigned opening, int control) {
    if (finished_ || boxes_ > 0 || !catchUp()) return;
    wake();
    // Found after the clock caught up: that pump may have closed the window.
    if (Control* c = controlAt(screen, opening, control)) runtime_.click(*c);
    afterInput();
}

void WebHost::mouseMove(int screen, unsigned opening, int control) {
    if (finished_ || boxes_ > 0 || !catchUp()) return;
    wake();
    if (Control* c = controlAt(screen, opening, control)) runtime_.mouseMove(*c);
    afterInput();
}

void WebHost::mouseMove(int screen) {
    if (finished_ || boxes_ > 0 || !catchUp()) return;
    wake();
    if (Screen* s = screenAt(screen)) runtime_.mouseMove(*s);
    afterInput();
}

void WebHost::keyPress(int screen, int ch) {
    if (finished_ || boxes_ > 0 || !catchUp()) return;
    wake();
    if (Screen* s = screenAt(screen)) runtime_.keyPress(*s, ch);
    afterInput();
}

void WebHost::accessKey(int screen, int letter) {
    if (finished_ || boxes_ > 0 || !catchUp() || letter <= 0) return;
    wake();
    if (Screen* s = screenAt(screen)) runtime_.accessKey(*s, static_cast<char32_t>(letter));
    afterInput();
}

void WebHost::closeRequested(int screen) {
    if (finished_ || boxes_ > 0 || !catchUp()) return;
    wake();
    if (Screen* s = screenAt(screen)) runtime_.closeRequested(*s);
    afterInput();
}

void WebHost::moved(int screen, int left, int top) {
    if (finished_ || boxes_ > 0 || !catchUp()) return;
    // The runtime's rules: only a visible window with a title bar can be dragged.
    if (Screen* s = screenAt(screen)) runtime_.moved(*s, twipsOf(left), twipsOf(top));
    wake();
    afterInput();
}

void WebHost::resized(int screen, int width, int height) {
    if (finished_ || boxes_ > 0 || !catchUp()) return;
    // The runtime's rules: only a visible window with a sizable frame can be resized.
    if (Screen* s = screenAt(screen))
        runtime_.resized(*s, twipsOf(std::max(0, width)), twipsOf(std::max(0, height)));
    wake();
    afterInput();
}

// ---- Windows ---------------------------------------------------------------------------------

std::string WebHost::controlJson(const Control& c, int index) const {
    Json j;
    j.field("i", index)
        .field("kind", kindName(c.kind()))
        .field("name", c.fullName())
        .field("left", px(c.left()))
        .field("top", px(c.top()))
        .field("width", std::max(0, px(c.width())))
        .field("height", std::max(0, px(c.height())))
        .field("caption", c.caption())
        .field("visible", c.visible())
        .field("enabled", c.enabled())
        .field("fore", css(c.foreColor()))
        .field("back", css(c.backColor()))
        .field("transparent", c.transparent())
        .field("font", fontPixels(c.font().size))
        .field("bold", c.font().bold)
        .field("align", c.align() == Align::Center  ? "center"
                        : c.align() == Align::Right ? "right"
                                                    : "left")
        .field("default", c.isDefault())
        .field("cancel", c.isCancel())
        .field("value", c.value())
        .raw("access", accessibleJson(c));
    if (c.kind() == Kind::Image) {
        const PictureRef& p = c.picture();
        j.field("picture", p ? p->asset : std::string())
            .field("pw", p ? p->width : 0)
            .field("ph", p ? p->height : 0)
            .field("stretch", c.stretch());
    }
    if (c.kind() == Kind::Line) {
        j.field("x1", pixelsOf(c.x1()))
            .field("y1", pixelsOf(c.y1()))
            .field("x2", pixelsOf(c.x2()))
            .field("y2", pixelsOf(c.y2()))
            .field("lineWidth", std::max(1, c.lineWidth()));
    }
    if (c.kind() == Kind::Menu) j.field("menu", c.menu());
    return j.done();
}

int WebHost::focusIndex(const Screen& s) const {
    const Control* f = runtime_.focus(s);
    if (!f) return -1;
    const auto& list = s.controls();
    const auto it = std::find(list.begin(), list.end(), f);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string WebHost::focusOp(int screen, int control) {
    return "{\"op\":\"focus\",\"s\":" + std::to_string(screen) +
           ",\"c\":" + std::to_string(control) + "}";
}

std::string WebHost::windowJson(const Screen& s, int index) const {
    const ScreenDesign& d = s.design();
    const FrameMetrics m = frameMetrics(d.border, false);
    Json j;
    j.field("s", index)
        .field("open", s.openCount)
        .field("name", s.name())
        .field("caption", s.peekCaption())
        .field("left", px(s.peekLeft()))
        .field("top", px(s.peekTop()))
        .field("width", std::max(0, px(s.peekClientWidth())))
        .field("height", std::max(0, px(s.peekClientHeight())))
        .field("border", borderName(d.border))
        .field("frameWidth", px(m.width))
        .field("frameHeight", px(m.height))
        .field("menuHeight", d.menuBar ? px(frameMetrics(d.border, true).height - m.height) : 0)
        .field("closeButton", d.closeButton)
        .field("back", css(d.back))
        .field("visible", s.visible())
        .field("enabled", s.enabled());
    return j.done();
}

void WebHost::sync() {
    if (finished_) return;
    std::string ops;
    auto add = [&ops](const std::string& op) {
        ops += ops.empty() ? "[" : ",";
        ops += op;
    };
    const std::vector<Screen*>& screens = runtime_.screens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        Screen* s = screens[i];
        const int index = static_cast<int>(i);
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [s](const Entry& e) { return e.screen == s; });
        if (it == entries_.end())
            it = entries_.insert(entries_.end(), Entry{s, false, 0, s->raiseCount, -1, {}});
        Entry& e = *it;
        if (e.shown && (!s->isOpen() || e.openCount != s->openCount)) {
            e.shown = false;
            add("{\"op\":\"dispose\",\"s\":" + std::to_string(index) + "}");
        }
        if (!s->isOpen()) continue;
        if (!e.shown) {
            // A screen opened hidden needs no window until it is first shown.
            if (!s->visible()) continue;
            e.shown = true;
            e.openCount = s->openCount;
            e.raiseCount = s->raiseCount;
            s->windowDirty = false;
            s->controlsDirty = false;
            std::string controls;
            const auto& list = s->controls();
            e.access.assign(list.size(), std::string());
            for (std::size_t k = 0; k < list.size(); ++k) {
                Control* c = list[k];
                c->dirty = false;
                if (c->kind() == Kind::Store || c->kind() == Kind::Timer) continue;
                e.access[k] = accessibleJson(*c);
                controls += controls.empty() ? "" : ",";
                controls += controlJson(*c, static_cast<int>(k));
            }
            std::string w = windowJson(*s, index);
            add("{\"op\":\"create\"," + w.substr(1, w.size() - 2) + ",\"controls\":[" + controls +
                "]}");
            e.focus = focusIndex(*s);
            add(focusOp(index, e.focus));
            continue;
        }
        if (s->windowDirty) {
            s->windowDirty = false;
            std::string w = windowJson(*s, index);
            add("{\"op\":\"window\"," + w.substr(1));
        }
        if (s->controlsDirty) {
            s->controlsDirty = false;
            const auto& list = s->controls();
            if (e.access.size() != list.size()) e.access.resize(list.size());
            for (std::size_t k = 0; k < list.size(); ++k) {
                Control* c = list[k];
                if (c->kind() == Kind::Store || c->kind() == Kind::Timer) {
                    c->dirty = false;
                    continue;
                }
                // A name can come from another control's caption or from the game's values: a
                // control whose name changed goes to the page even when it did not change itself.
                std::string access = accessibleJson(*c);
                const bool renamed = access != e.access[k];
                e.access[k] = std::move(access);
                if (!c->dirty && !renamed) continue;
                c->dirty = false;
                std::string one = controlJson(*c, static_cast<int>(k));
                add("{\"op\":\"control\",\"s\":" + std::to_string(index) + "," + one.substr(1));
            }
        }
        // The focus moves with keys and clicks, and rests elsewhere when its control goes out of
        // reach, so it is looked at after every change.
        if (const int f = focusIndex(*s); f != e.focus) {
            e.focus = f;
            add(focusOp(index, f));
        }
        if (e.raiseCount != s->raiseCount) {
            e.raiseCount = s->raiseCount;
            add("{\"op\":\"raise\",\"s\":" + std::to_string(index) + "}");
        }
    }
    if (!ops.empty()) page_.apply(ops + "]");
}

// ---- Keys ------------------------------------------------------------------------------------

std::string WebHost::keyTableJson(const std::vector<GameKey>& gameKeys,
                                  const std::string& walkScreen) {
    Json keys;
    for (std::size_t i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& k = kKeyRows[i];
        if (k.browser.empty()) continue;
        // Appended piece by piece: GCC 12 at -O3 warns falsely on a literal plus a temporary.
        std::string codes = "[";
        codes += std::to_string(k.code);
        codes += ',';
        codes += std::to_string(k.shifted);
        codes += ']';
        keys.raw(std::string(k.browser).c_str(), codes);
    }
    Json menu;
    menu.field("bar", kMenuBarKey)
        .field("next", kMenuNext)
        .field("previous", kMenuPrevious)
        .field("right", kMenuRight)
        .field("left", kMenuLeft)
        .field("choose", kMenuChoose)
        .field("close", kMenuClose);
    Json game;
    for (const GameKey& g : gameKeys)
        game.field(g.meaning.c_str(), g.code);
    Json all;
    all.raw("keys", keys.done())
        .raw("menu", menu.done())
        .raw("game", game.done())
        .field("walkScreen", walkScreen)
        .field("noCharacter", kNoCharacter);
    return all.done();
}

// ---- Boxes and the end -----------------------------------------------------------------------

Answer WebHost::messageBox(const std::string& text, const std::string& title, Buttons buttons) {
    const Answer none = buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    if (finished_) return none;
    sync();
    const int id = ++nextBoxId_;
    ++boxes_;
    page_.openBox(id, text, title, buttons);
    inputSincePump_ = true;
    sleeping_ = false;
    // The page runs while the box waits for its answer; the timers keep ticking meanwhile, on
    // the same pumps and quiescence as without a box (the timer whose handler waits here is
    // skipped as busy).
    Answer answer = none;
    double next = kPumpMs;
    while (true) {
        if (page_.waitBox(id, next, answer)) break;
        next = pumpOnce();
        if (finished_) {
            answer = none;
            break;
        }
    }
    page_.closeBox(id);
    --boxes_;
    inputSincePump_ = true;
    if (buttons == Buttons::Ok) answer = Answer::Ok;
    return answer;
}

bool WebHost::finishIfEnded() {
    if (!runtime_.ended()) return false;
    if (finished_) return true;
    finished_ = true;
    std::string ops;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].shown) {
            entries_[i].shown = false;
            const auto& screens = runtime_.screens();
            const auto at = std::find(screens.begin(), screens.end(), entries_[i].screen);
            if (at != screens.end())
                ops += "{\"op\":\"dispose\",\"s\":" + std::to_string(at - screens.begin()) + "},";
        }
    page_.apply("[" + ops + "{\"op\":\"end\"}]");
    page_.schedule(-1);
    return true;
}

}  // namespace ui
