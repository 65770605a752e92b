/*
 * Keeps one window's state and its controls' lifecycle. Opening resets caption, place and size
 * from the design, builds the controls, records their names on the first opening, then runs load;
 * closing destroys the controls and clears the tab order and focus holder. Reading a window
 * property through its accessor opens a closed screen first, and each setter tells the runtime of
 * a change only when the value really differs. The host's moves and resizes, knowsControl and
 * property read or write without opening, so hosts and scripts can observe a screen without
 * running its load.
 */
#include "ui/screen.h"

#include <algorithm>

#include "ui/accessible.h"
#include "ui/runtime.h"

namespace ui {

// A sizable window with a menu bar adds 120 twips to the width and 405 + 300 = 705 to the height;
// a borderless one adds nothing but the 300 of a menu bar.
FrameMetrics frameMetrics(Border border, bool hasMenu) {
    FrameMetrics m;
    switch (border) {
        case Border::None:
            break;
        case Border::FixedSingle:
            m = {90, 375};
            break;  // 3 px sides, 19 px caption
        case Border::Sizable:
            m = {120, 405};
            break;  // 4 px sides, 19 px caption
    }
    if (hasMenu) m.height += 300;  // a 20 px menu bar
    return m;
}

// The design's values are copied here as well as on each opening, so the peek accessors read
// sensible values before the first opening.
Screen::Screen(Runtime& runtime, std::string name, ScreenDesign design)
    : runtime_(runtime), name_(std::move(name)), design_(std::move(design)) {
    caption_ = design_.caption;
    left_ = design_.left;
    top_ = design_.top;
    clientWidth_ = design_.width;
    clientHeight_ = design_.height;
    runtime_.addScreen(this);
}

Screen::~Screen() {
    runtime_.removeScreen(this);
}

void Screen::changed() {
    windowDirty = true;
    runtime_.markChanged();
}

void Screen::open() {
    // Opening an open screen does nothing, which keeps load to once per opening.
    if (open_) return;
    // The EndRequest unwinds the handler that touched the screen; Runtime::dispatch catches it.
    if (runtime_.ended()) throw EndRequest{};
    open_ = true;
    // Each opening starts hidden and enabled, dropping whatever the last opening left.
    visible_ = false;
    enabled_ = true;
    caption_ = design_.caption;
    left_ = design_.left;
    top_ = design_.top;
    clientWidth_ = design_.width;
    clientHeight_ = design_.height;
    // Runtime::keyPress compares this count, so a key held across a reopening repeats nothing on
    // the new opening.
    ++openCount;
    changed();
    controlsDirty = true;
    build();
    if (!names_) {
        names_.emplace();
        for (Control* c : controls_)
            names_->emplace_back(c->name(), c->index());
    }
    // Load runs last, after the controls and names exist, and may close the screen again; show
    // checks for that.
    load();
}

void Screen::show() {
    open();
    if (!open_) return;  // its Load closed it again
    // Showing a visible screen only asks the host to raise it: the raise count and window flag
    // change, but the runtime is not marked changed.
    if (visible_) {
        ++raiseCount;
        windowDirty = true;
        return;
    }
    visible_ = true;
    changed();
}

void Screen::hide() {
    // Hiding a closed screen opens it, and since an opening starts hidden, it stays open and
    // hidden.
    open();
    if (!visible_) return;
    visible_ = false;
    changed();
}

void Screen::close() {
    if (!open_) return;
    open_ = false;
    visible_ = false;
    // Destroying first lets the controls unregister themselves; the clears drop whatever remains.
    destroy();
    controls_.clear();
    tabOrder_.clear();
    focus_ = nullptr;
    changed();
}

void Screen::setEnabled(bool v) {
    open();
    if (enabled_ == v) return;
    enabled_ = v;
    changed();
}

const std::string& Screen::caption() {
    open();
    return caption_;
}

void Screen::setCaption(const std::string& v) {
    open();
    if (caption_ == v) return;
    caption_ = v;
    changed();
}

Single Screen::left() {
    open();
    return left_;
}
Single Screen::top() {
    open();
    return top_;
}
Single Screen::width() {
    open();
    // A sizable window with a 4800-twip client area reads 4800 + 120 = 4920.
    return clientWidth_ + frame().width;
}
Single Screen::height() {
    open();
    return clientHeight_ + frame().height;
}
Single Screen::scaleWidth() {
    open();
    return clientWidth_;
}
Single Screen::scaleHeight() {
    open();
    return clientHeight_;
}

void Screen::setLeft(Single v) {
    open();
    if (left_ == v) return;
    left_ = v;
    changed();
}
void Screen::setTop(Single v) {
    open();
    if (top_ == v) return;
    top_ = v;
    changed();
}
void Screen::move(Single left, Single top) {
    setLeft(left);
    setTop(top);
}
void Screen::repaint() {
    open();
    for (Control* c : controls_)
        c->dirty = true;
    controlsDirty = true;
    changed();
}

void Screen::setWidth(Single outer) {
    open();
    // The client area never goes below zero: an outer width of 100 on a sizable frame gives 0.
    Single client = std::max<Single>(0, outer - frame().width);
    if (clientWidth_ == client) return;
    clientWidth_ = client;
    changed();
}
void Screen::setHeight(Single outer) {
    open();
    Single client = std::max<Single>(0, outer - frame().height);
    if (clientHeight_ == client) return;
    clientHeight_ = client;
    changed();
}

void Screen::hostMoved(Single left, Single top) {
    // Unlike setLeft and setTop, this neither opens a closed screen nor sets windowDirty; a closed
    // screen ignores it.
    if (!open_ || (left_ == left && top_ == top)) return;
    left_ = left;
    top_ = top;
    runtime_.markChanged();
}

void Screen::hostResized(Single clientWidth, Single clientHeight) {
    if (!open_ || (clientWidth_ == clientWidth && clientHeight_ == clientHeight)) return;
    clientWidth_ = clientWidth;
    clientHeight_ = clientHeight;
    runtime_.markChanged();
}

void Screen::addControl(Control* c) {
    controls_.push_back(c);
}

const AccessibleDesign* Screen::accessibleDesign(const Control& c) const {
    // The first matching row wins; a row with a negative index matches every index of that name,
    // and a row with no control name matches nothing.
    for (const AccessibleDesign& row : accessibleRows_)
        if (row.control && c.name() == row.control && (row.index < 0 || row.index == c.index()))
            return &row;
    return nullptr;
}

void Screen::setFocusHolder(Control* c) {
    if (focus_ == c) return;
    focus_ = c;
    controlsDirty = true;
    runtime_.markChanged();
}

// With controls A, B, C, D and a listed order C, A, the list lands where A stands: C, A, B, D. A
// listed control not on the screen is skipped.
std::vector<Control*> Screen::tabOrder() const {
    if (tabOrder_.empty()) return controls_;
    const auto listed = [this](const Control* c) {
        return std::find(tabOrder_.begin(), tabOrder_.end(), c) != tabOrder_.end();
    };
    std::vector<Control*> order;
    order.reserve(controls_.size());
    bool placed = false;
    for (Control* c : controls_) {
        if (!listed(c)) {
            order.push_back(c);
        } else if (!placed) {
            placed = true;
            for (const Control* l : tabOrder_) {
                auto it = std::find(controls_.begin(), controls_.end(), l);
                if (it != controls_.end()) order.push_back(*it);
            }
        }
    }
    return order;
}

void Screen::removeControl(Control* c) {
    // Forgetting the control here keeps the focus holder and tab order from pointing at it after
    // it is gone.
    if (focus_ == c) focus_ = nullptr;
    std::erase(tabOrder_, c);
    auto it = std::find(controls_.begin(), controls_.end(), c);
    if (it != controls_.end()) controls_.erase(it);
}

Control* Screen::find(const std::string& name, int index) const {
    for (Control* c : controls_)
        if (c->index() == index && c->name() == name) return c;
    return nullptr;
}

void Screen::probe() {
    // Builds the design once without opening the screen, to learn its control names.
    probing_ = true;
    build();
    names_.emplace();
    for (Control* c : controls_)
        names_->emplace_back(c->name(), c->index());
    destroy();
    controls_.clear();
    tabOrder_.clear();
    probing_ = false;
}

bool Screen::knowsControl(const std::string& name, int index) const {
    if (!names_) {
        if (open_) return find(name, index) != nullptr;
        // The names are learned lazily from a const method, so the probe needs a non-const screen.
        const_cast<Screen*>(this)->probe();
    }
    return std::find(names_->begin(), names_->end(), std::make_pair(name, index)) != names_->end();
}

bool Screen::property(const std::string& name, std::string& out) const {
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    if (name == "open") {
        out = b(isOpen());
        return true;
    }
    if (name == "visible") {
        out = b(visible());
        return true;
    }
    static const char* kProps[] = {"enabled", "caption",    "left",        "top",  "width",
                                   "height",  "scalewidth", "scaleheight", "focus"};
    if (std::find(std::begin(kProps), std::end(kProps), name) == std::end(kProps)) return false;
    if (!isOpen()) {
        out = "closed";
        return true;
    }
    const FrameMetrics f = frame();
    // Names outside the list have already returned false, so the final branch can only be
    // scaleheight.
    if (name == "enabled")
        out = b(enabled());
    else if (name == "caption")
        out = caption_;
    else if (name == "left")
        out = text(left_);
    else if (name == "top")
        out = text(top_);
    else if (name == "width")
        out = text(clientWidth_ + f.width);
    else if (name == "height")
        out = text(clientHeight_ + f.height);
    else if (name == "scalewidth")
        out = text(clientWidth_);
    else if (name == "focus") {
        // The name of the control that has the keyboard focus, empty when none.
        const Control* focused = runtime_.focus(*this);
        // Asks the runtime rather than the stored holder, so the answer follows the fallback when
        // the holder cannot take the focus.
        out = focused ? focused->fullName() : std::string();
    } else
        out = text(clientHeight_);
    return true;
}

}  // namespace ui
