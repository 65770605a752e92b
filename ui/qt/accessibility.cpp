#include "ui/qt/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <algorithm>

#include "ui/accessible.h"
#include "ui/qt/client_surface.h"
#include "ui/qt/image_widget.h"
#include "ui/qt/label_widget.h"
#include "ui/qt/option_widget.h"
#include "ui/qt/screen_window.h"

namespace ui {

namespace {

// The window that holds a control's widget (its surface's parent).
ScreenWindow* windowOf(QWidget* widget) {
    return widget ? dynamic_cast<ScreenWindow*>(widget->window()) : nullptr;
}

// An image: its name set by the window.
class ControlAccessible : public QAccessibleWidget {
  public:
    ControlAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = false;
        return s;
    }
};

// A label: text whose content is what a screen reader says of it (its name), read-only, so
// that a change of a live label reaches assistive technology as a text change carrying the new
// text (QAccessibleTextUpdateEvent), besides the change of its name.
class LabelAccessible : public ControlAccessible, public QAccessibleTextInterface {
  public:
    explicit LabelAccessible(QWidget* w) : ControlAccessible(w, QAccessible::StaticText) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return ControlAccessible::interface_cast(t);
    }
    QString content() const { return widget()->accessibleName(); }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = content();
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    QString text(QAccessible::Text t) const override { return ControlAccessible::text(t); }
    int characterCount() const override { return int(content().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
};

// An option button: a radio button checked exactly when the game's option is selected. Pressing
// or toggling it is a click through the runtime; the tick follows the game's model.
class OptionAccessible : public QAccessibleWidget {
  public:
    explicit OptionAccessible(OptionWidget* w) : QAccessibleWidget(w, QAccessible::RadioButton) {}
    OptionWidget* option() const { return static_cast<OptionWidget*>(widget()); }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = option()->isChecked();
        s.focusable = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& name) override {
        if (!widget()->isEnabled()) return;
        // A toggle can only choose: the game unticks an option by choosing another.
        if (name == pressAction() || name == toggleAction()) option()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The client area: its children are the controls the core exposes, in design order.
class SurfaceAccessible : public QAccessibleWidget {
  public:
    explicit SurfaceAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
    std::vector<QWidget*> shown() const {
        ScreenWindow* window = windowOf(widget());
        return window ? window->exposedWidgets() : std::vector<QWidget*>{};
    }
    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> all = shown();
        if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(all[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        const std::vector<QWidget*> all = shown();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == child->object()) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QWidget* w : shown()) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            if (i && i->rect().contains(x, y)) return i;
        }
        return nullptr;
    }
};

// The property that marks an announcer: its interface is first asked for while QWidget's
// constructor runs, before the object is an Announcer, so the type cannot tell.
constexpr const char* kAnnouncer = "vandroskAnnouncer";

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (widget->property(kAnnouncer).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (auto* option = dynamic_cast<OptionWidget*>(widget)) return new OptionAccessible(option);
    if (dynamic_cast<LabelWidget*>(widget)) return new LabelAccessible(widget);
    if (dynamic_cast<ImageWidget*>(widget))
        return new ControlAccessible(widget, QAccessible::Graphic);
    if (dynamic_cast<ClientSurface*>(widget)) return new SurfaceAccessible(widget);
    // Each screen is a window named by its caption.
    if (dynamic_cast<ScreenWindow*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setProperty(kAnnouncer, true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    // Drop the interface made while the constructor ran, so the next one is a notification.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void Announcer::announce(const QString& text) {
    hide();
    setAccessibleName(text);
    lower();
    show();
}

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

}  // namespace ui
