// A screen: one window of the game, with its controls, timers and handlers.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/accessible.h"
#include "ui/control.h"
#include "ui/numbers.h"

namespace ui {

class Runtime;

enum class Border { None, FixedSingle, Sizable };

// What a window's frame adds to its client area, in twips. Fixed per border style so that the
// game's walls, which read the outer size, are the same on every desktop.
struct FrameMetrics {
    Single width = 0;
    Single height = 0;
};
FrameMetrics frameMetrics(Border border, bool hasMenu);

// The design of a screen's window: its state each time the screen opens. Place and size are
// those of the client area's window, in twips.
struct ScreenDesign {
    std::string caption;
    Single left = 0, top = 0;
    Single width = 0, height = 0;  // client area
    Border border = Border::Sizable;
    bool closeButton = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    Color back = kWhite;
    const char* icon = nullptr;  // asset name of the window icon
    bool menuBar = false;        // the window has a menu bar
};

class Screen {
  public:
    Screen(Runtime& runtime, std::string name, ScreenDesign design);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Runtime& runtime() const { return runtime_; }
    const std::string& name() const { return name_; }
    const ScreenDesign& design() const { return design_; }

    // Lifecycle. Opening builds the controls from their design, then runs load(), once per
    // opening. Showing opens a closed screen first. Closing destroys controls and timers.
    bool isOpen() const { return open_; }
    void open();
    void show();
    void hide();
    void close();
    bool visible() const { return open_ && visible_; }
    void setVisible(bool v) { v ? show() : hide(); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Window properties. Touching one opens the screen.
    const std::string& caption();
    void setCaption(const std::string& v);
    Single left();
    Single top();
    Single width();        // outer, frame included
    Single height();       // outer, frame included
    Single scaleWidth();   // client area
    Single scaleHeight();  // client area
    void setLeft(Single v);
    void setTop(Single v);
    void setWidth(Single outer);
    void setHeight(Single outer);
    void move(Single left, Single top);
    // Paints the whole window and every control again.
    void repaint();
    bool hasMenu() const { return design_.menuBar; }

    // Read without opening (hosts and the script driver observe; they never open a screen).
    const std::string& peekCaption() const { return caption_; }
    Single peekLeft() const { return left_; }
    Single peekTop() const { return top_; }
    Single peekClientWidth() const { return clientWidth_; }
    Single peekClientHeight() const { return clientHeight_; }
    FrameMetrics frame() const { return frameMetrics(design_.border, design_.menuBar); }

    // "open", "visible", "enabled", "caption", "left", "top", "width" and "height" (the outer
    // size, frame included), "scalewidth" and "scaleheight" (the client area), as the script
    // driver prints them; a closed screen reads "closed" but for open and visible. False when
    // the screen has no such property. Reading never opens the screen.
    bool property(const std::string& name, std::string& out) const;

    // The controls of the open screen, in creation order (empty while closed).
    const std::vector<Control*>& controls() const { return controls_; }
    // The controls in the order Tab takes them: creation order, but for the controls a screen
    // lists with setTabOrder, which come one after another, in the listed order, where the first
    // of them would come.
    std::vector<Control*> tabOrder() const;
    void setTabOrder(std::vector<const Control*> order) { tabOrder_ = std::move(order); }
    bool hasTabOrder() const { return !tabOrder_.empty(); }
    Control* find(const std::string& name, int index = -1) const;
    // Whether a control of that name (and index) exists in the design, closed or not.
    bool knowsControl(const std::string& name, int index) const;

    // Input handlers. The runtime calls them only when the screen may take input.
    virtual void keyPress(int /*ch*/) {}
    virtual void mouseMove() {}
    // The window's own close button. By default the window closes.
    virtual void closeRequested() { close(); }

    // The player moved or resized the window (the runtime calls these when its rules let the
    // move or resize through; the game reads the new values from its next handler on). Sizes
    // are of the client area.
    void hostMoved(Single left, Single top);
    void hostResized(Single clientWidth, Single clientHeight);

    // Host bookkeeping.
    bool windowDirty = true;    // caption, place, size, visibility, enabled
    bool controlsDirty = true;  // some control changed
    unsigned openCount = 0;     // bumped by every opening: the host rebuilds its widgets
    unsigned raiseCount = 0;    // bumped by show() on a visible screen: bring it to the front

    // The control that last took the keyboard focus; the runtime decides which control has it
    // now (Runtime::focus). Cleared when that control goes.
    Control* focusHolder() const { return focus_; }
    void setFocusHolder(Control* c);

    // The rows that tell assistive technology more of the controls than their kind and caption
    // (ui/accessible.h), given once by the screen beside its design.
    void setAccessibleDesign(std::vector<AccessibleDesign> rows) {
        accessibleRows_ = std::move(rows);
    }
    const AccessibleDesign* accessibleDesign(const Control& c) const;
    // The window's name for assistive technology where its caption alone does not say what it
    // is; empty: the caption.
    void setAccessibleWindowName(std::string name) { accessibleWindowName_ = std::move(name); }
    const std::string& accessibleWindowName() const { return accessibleWindowName_; }

    // Control registration (the Control constructor and destructor call these).
    void addControl(Control* c);
    void removeControl(Control* c);
    bool probing() const { return probing_; }

  protected:
    virtual void build() = 0;    // create the controls from their design
    virtual void destroy() = 0;  // destroy them
    virtual void load() {}
    void changed();

  private:
    void probe();

    Runtime& runtime_;
    std::string name_;
    ScreenDesign design_;
    bool open_ = false;
    bool visible_ = false;
    bool enabled_ = true;
    bool probing_ = false;
    std::string caption_;
    Single left_ = 0, top_ = 0, clientWidth_ = 0, clientHeight_ = 0;
    std::vector<Control*> controls_;
    std::vector<const Control*> tabOrder_;
    Control* focus_ = nullptr;
    std::vector<AccessibleDesign> accessibleRows_;
    std::string accessibleWindowName_;
    std::optional<std::vector<std::pair<std::string, int>>> names_;
};

// A screen whose controls are the struct C: its member initialisers are the design. The
// accessor ui() opens the screen when it is closed, as touching a control does in the game.
template <class C>
class Form : public Screen {
  public:
    using Screen::Screen;
    ~Form() override { c_.reset(); }

    C& ui() {
        open();
        return *c_;
    }
    // The controls if the screen is open, without opening it.
    C* peek() { return c_ ? &*c_ : nullptr; }

  protected:
    // Connects the handlers of freshly built controls.
    virtual void wire(C& c) = 0;

  private:
    void build() override {
        c_.emplace(*this);
        if (!probing()) wire(*c_);
    }
    void destroy() override { c_.reset(); }
    std::optional<C> c_;
};

}  // namespace ui
