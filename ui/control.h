// Controls of a screen: labels, buttons, option buttons, images, picture stores, lines, menu
// items and timers. One class holds the properties the game reads or writes of any of them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/numbers.h"
#include "ui/picture.h"

namespace ui {

class Screen;

enum class Kind { Label, Button, Option, Image, Store, Line, Menu, Timer };

enum class Align { Left, Center, Right };

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

struct Font {
    double size = 8.25;  // points of the design font "MS Sans Serif"
    bool bold = false;
    bool operator==(const Font&) const = default;
};

// The design of a control: the values it has each time its screen opens. Fields are listed in
// the order designated initialisers must follow.
struct Props {
    Single left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    bool visible = true;
    bool enabled = true;
    Color fore = kBlack;
    Color back = kWhite;
    bool transparent = false;  // a label without a background (still takes clicks)
    Font font{};
    Align align = Align::Left;
    PictureDesign picture{};
    bool stretch = false;                   // images: stretch the picture, or take its natural size
    bool isDefault = false;                 // buttons: Enter presses it
    bool isCancel = false;                  // buttons: Esc presses it
    Single x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // lines
    int lineWidth = 1;                      // lines, in pixels
    int interval = 0;                       // timers, milliseconds
    const char* menu = nullptr;             // menu items: the name of their menu
};

class Control {
  public:
    // Registers the control with its screen (and timers with the scheduler). Controls are built
    // by a screen's opening and destroyed by its closing; they never move.
    Control(Screen& screen, Kind kind, std::string name, Props design, int index = -1);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Screen& screen() const { return screen_; }
    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    std::string fullName() const;  // "Option1(3)" or "plusstr"

    Single left() const { return p_.left; }
    Single top() const { return p_.top; }
    Single width() const { return p_.width; }
    Single height() const { return p_.height; }
    const std::string& caption() const { return p_.caption; }
    bool visible() const { return p_.visible; }
    bool enabled() const { return p_.enabled; }
    Color foreColor() const { return p_.fore; }
    Color backColor() const { return p_.back; }
    bool transparent() const { return p_.transparent; }
    const Font& font() const { return p_.font; }
    Align align() const { return p_.align; }
    bool stretch() const { return p_.stretch; }
    bool isDefault() const { return p_.isDefault; }
    bool isCancel() const { return p_.isCancel; }
    Single x1() const { return p_.x1; }
    Single y1() const { return p_.y1; }
    Single x2() const { return p_.x2; }
    Single y2() const { return p_.y2; }
    int lineWidth() const { return p_.lineWidth; }
    const char* menu() const { return p_.menu; }
    const PictureRef& picture() const { return picture_; }
    bool value() const { return value_; }
    int interval() const { return p_.interval; }

    void setLeft(Single v);
    void setTop(Single v);
    void setWidth(Single v);
    void setHeight(Single v);
    void move(Single left, Single top);
    void setCaption(const std::string& v);
    void setVisible(bool v);
    void setEnabled(bool v);
    void setForeColor(Color v);
    void setBackColor(Color v);
    // An image that does not stretch takes the natural size of its new picture.
    void setPicture(PictureRef v);
    // Option buttons: selecting one clears the others of the screen's group.
    void setValue(bool v);
    // Timers: starting a running timer changes nothing; stopping cancels the next tick; a new
    // interval restarts the count from now.
    void setInterval(int ms);

    // Handlers, set by the screen that owns the control.
    std::function<void()> onClick;
    std::function<void()> onMouseMove;
    std::function<void()> onTick;

    // Host bookkeeping: set by every change, cleared by the host after it repainted.
    bool dirty = true;

    // "caption", "visible", "left", ... as the script driver prints them; false if unknown.
    bool property(const std::string& name, std::string& out) const;

  private:
    friend class Scheduler;
    void changed();

    Screen& screen_;
    Kind kind_;
    std::string name_;
    int index_;
    Props p_;
    PictureRef picture_;
    bool value_ = false;
    // Timers
    std::int64_t due_ = 0;
    bool busy_ = false;
    bool scheduled_ = false;
};

// Text of a colour as the script driver prints it: "r,g,b".
std::string text(Color c);

}  // namespace ui
