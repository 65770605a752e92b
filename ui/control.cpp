/*
 * Implements Control. The constructor registers the control with its screen and, for timers when
 * the screen is not probing, with the scheduler. The destructor undoes both. Most setters write
 * into the design copy `p_` and call changed() only when the value differs. changed() flags the
 * control, its screen and the runtime, so hosts know to repaint. property() renders current values
 * as text for the script driver.
 */
#include "ui/control.h"

#include "ui/runtime.h"
#include "ui/screen.h"
#include "ui/twips.h"

namespace ui {

Control::Control(Screen& screen, Kind kind, std::string name, Props design, int index)
    : screen_(screen), kind_(kind), name_(std::move(name)), index_(index), p_(std::move(design)) {
    // A design picture becomes a shared Picture tagged with fullName(). property("picture") later
    // prints that Picture's origin.
    if (p_.picture.asset) {
        picture_ = std::make_shared<const Picture>(
            Picture{p_.picture.asset, p_.picture.width, p_.picture.height, fullName()});
        // A non-stretching image drops its design width and height and takes the picture's natural
        // size converted to twips.
        if (kind_ == Kind::Image && !p_.stretch) {
            p_.width = twipsOf(p_.picture.width);
            p_.height = twipsOf(p_.picture.height);
        }
    }
    screen_.addControl(this);
    // Probing screens never touch the scheduler. The destructor tests the same condition, so add
    // and remove stay paired.
    if (kind_ == Kind::Timer && !screen_.probing()) {
        screen_.runtime().scheduler().add(this);
        if (p_.enabled) screen_.runtime().scheduler().start(*this);
    }
}

Control::~Control() {
    if (kind_ == Kind::Timer && !screen_.probing()) screen_.runtime().scheduler().remove(this);
    screen_.removeControl(this);
}

std::string Control::fullName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

// Sets three flags: the host's per-control flag, the screen's, and the runtime's.
void Control::changed() {
    dirty = true;
    screen_.controlsDirty = true;
    screen_.runtime().markChanged();
}

// Returns from the enclosing setter on an equal value, so a no-op write never marks anything
// changed.
#define UI_SET(field, v)             \
    do {                             \
        if (p_.field == (v)) return; \
        p_.field = (v);              \
        changed();                   \
    } while (0)

void Control::setLeft(Single v) {
    UI_SET(left, v);
}
void Control::setTop(Single v) {
    UI_SET(top, v);
}
void Control::setWidth(Single v) {
    UI_SET(width, v);
}
void Control::setHeight(Single v) {
    UI_SET(height, v);
}
// Each coordinate goes through its own setter. Moving only horizontally therefore marks a change
// once.
void Control::move(Single left, Single top) {
    setLeft(left);
    setTop(top);
}
void Control::setCaption(const std::string& v) {
    UI_SET(caption, v);
}
void Control::setForeColor(Color v) {
    UI_SET(fore, v);
}
void Control::setBackColor(Color v) {
    UI_SET(back, v);
}
void Control::setVisible(bool v) {
    UI_SET(visible, v);
}

#undef UI_SET

void Control::setEnabled(bool v) {
    if (p_.enabled == v) return;
    p_.enabled = v;
    // The scheduler is told before changed(), so a stopped timer cannot tick for this change.
    if (kind_ == Kind::Timer) {
        auto& scheduler = screen_.runtime().scheduler();
        v ? scheduler.start(*this) : scheduler.stop(*this);
    }
    changed();
}

// Negative intervals clamp to 0. Unlike the other setters this always calls changed(), and it
// restarts an enabled timer even when the interval is unchanged.
void Control::setInterval(int ms) {
    if (ms < 0) ms = 0;
    p_.interval = ms;
    if (kind_ == Kind::Timer && p_.enabled) screen_.runtime().scheduler().restart(*this);
    changed();
}

void Control::setPicture(PictureRef v) {
    // Compares shared pointers, not picture contents. A null picture sizes a non-stretching image
    // to 0 by 0.
    if (picture_ == v) return;
    picture_ = std::move(v);
    if (kind_ == Kind::Image && !p_.stretch) {
        p_.width = picture_ ? twipsOf(picture_->width) : 0;
        p_.height = picture_ ? twipsOf(picture_->height) : 0;
    }
    changed();
}

void Control::setValue(bool v) {
    if (value_ == v) return;
    value_ = v;
    // Selecting an option clears every selected option on the whole screen, each marked changed.
    // Clearing one touches no others.
    if (v && kind_ == Kind::Option) {
        for (Control* other : screen_.controls())
            if (other != this && other->kind_ == Kind::Option && other->value_) {
                other->value_ = false;
                other->changed();
            }
    }
    changed();
}

// Each byte prints as a decimal, so {255, 0, 0} gives "255,0,0".
std::string text(Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Kind-specific names answer only for their kind: "value" on a button, for example, returns false
// with `out` untouched.
bool Control::property(const std::string& name, std::string& out) const {
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    if (name == "caption")
        out = p_.caption;
    else if (name == "visible")
        out = b(p_.visible);
    else if (name == "enabled")
        out = b(p_.enabled);
    else if (name == "left")
        out = text(p_.left);
    else if (name == "top")
        out = text(p_.top);
    else if (name == "width")
        out = text(p_.width);
    else if (name == "height")
        out = text(p_.height);
    else if (name == "forecolor")
        out = text(p_.fore);
    else if (name == "backcolor")
        out = text(p_.back);
    else if (name == "value" && kind_ == Kind::Option)
        out = b(value_);
    else if (name == "picture" && (kind_ == Kind::Image || kind_ == Kind::Store))
        out = picture_ ? picture_->origin : std::string();
    else if (name == "interval" && kind_ == Kind::Timer)
        out = std::to_string(p_.interval);
    else if (name == "x1" && kind_ == Kind::Line)
        out = text(p_.x1);
    else if (name == "y1" && kind_ == Kind::Line)
        out = text(p_.y1);
    else if (name == "x2" && kind_ == Kind::Line)
        out = text(p_.x2);
    else if (name == "y2" && kind_ == Kind::Line)
        out = text(p_.y2);
    else if (name == "fontsize")
        out = text(static_cast<Single>(p_.font.size));
    else if (name == "fontbold")
        out = b(p_.font.bold);
    else
        return false;
    return true;
}

}  // namespace ui
