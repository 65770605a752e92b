#include "ui/qt/screen_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/accessible.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/client_surface.h"
#include "ui/qt/game_fonts.h"
#include "ui/qt/image_widget.h"
#include "ui/qt/label_widget.h"
#include "ui/qt/option_widget.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/svg_cache.h"
#include "ui/qt/window_buffer.h"
#include "ui/runtime.h"
#include "ui/twips.h"

namespace ui {

namespace {

// Twips to whole logical pixels.
int px(Single twips) {
    return static_cast<int>(std::lround(pixelsOf(twips)));
}

QColor qcolor(Color c) {
    return QColor(c.r, c.g, c.b);
}

Qt::WindowFlags flagsFor(const ScreenDesign& d) {
    // A window without a task-bar entry is a tool window to the window manager.
    Qt::WindowFlags f = d.showInTaskbar ? Qt::Window : Qt::Tool;
    if (d.border == Border::None) return f | Qt::FramelessWindowHint;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (d.closeButton) f |= Qt::WindowCloseButtonHint;
    if (d.minButton) f |= Qt::WindowMinimizeButtonHint;
    if (d.maxButton && d.border == Border::Sizable) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

bool windowed(Kind k) {
    return k == Kind::Button || k == Kind::Option;
}

// The mark of the keyboard focus: a dotted frame round the focused control, black over white so
// that it shows on every back colour of the game. It takes no mouse and no focus.
class FocusMark : public QWidget {
  public:
    explicit FocusMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect().adjusted(1, 1, -2, -2);
        p.setPen(QPen(Qt::white, 2));
        p.drawRect(r);
        QPen dots(Qt::black, 2, Qt::DotLine);
        p.setPen(dots);
        p.drawRect(r);
    }
};

}  // namespace

ScreenWindow::ScreenWindow(QtHost& host, Screen& screen)
    : QWidget(nullptr, flagsFor(screen.design())),
      host_(host),
      screen_(&screen),
      openCount_(screen.openCount) {
    const ScreenDesign& d = screen.design();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    if (d.icon) setWindowIcon(SvgCache::instance().icon(d.icon));
    surface_ = new ClientSurface(this, d.back);
    surface_->installEventFilter(this);

    items_.reserve(screen.controls().size());
    for (Control* c : screen.controls())
        items_.push_back({c, nullptr, false, nullptr, nullptr});
    if (screen.hasMenu()) buildMenus();
    buildControls();

    mark_ = new FocusMark(surface_);
    for (int i = 0; i < 4; ++i)
        announcers_.push_back(new Announcer(this));
    applyWindow();
    for (Item& item : items_) {
        applyControl(item);
        item.control->dirty = false;
    }
    applyAccessibility();
}

ScreenWindow::~ScreenWindow() = default;

void ScreenWindow::detach() {
    screen_ = nullptr;
    pressed_ = nullptr;
    surface_->lines().clear();
    for (Item& item : items_)
        item.control = nullptr;
}

void ScreenWindow::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    menuBar_->setFocusPolicy(Qt::NoFocus);

    // A menu control that other menu controls name as their menu holds them; the others are
    // commands. Menus without a menu of their own sit in the bar.
    auto holdsItems = [this](const Control* c) {
        for (const Item& other : items_)
            if (other.control->kind() == Kind::Menu && other.control->menu() &&
                c->name() == other.control->menu())
                return true;
        return false;
    };
    auto menuNamed = [this](const char* name) -> QMenu* {
        for (const Item& other : items_)
            if (other.menu && other.control->name() == name) return other.menu;
        return nullptr;
    };
    for (Item& item : items_) {
        Control* c = item.control;
        if (c->kind() != Kind::Menu) continue;
        QMenu* parent = c->menu() ? menuNamed(c->menu()) : nullptr;
        // Captions now, so that the bar's height is that of its real texts.
        const QString caption = QString::fromStdString(c->caption());
        if (holdsItems(c) || !c->menu()) {
            item.menu = parent ? parent->addMenu(caption) : menuBar_->addMenu(caption);
            item.action = item.menu->menuAction();
        } else if (c->caption() == "-") {
            item.action = parent ? parent->addSeparator() : menuBar_->addSeparator();
        } else {
            item.action = parent ? parent->addAction(caption) : menuBar_->addAction(caption);
        }
        if (!item.menu) {
            connect(item.action, &QAction::triggered, this, [this, c] {
                if (screen_) host_.click(*c);
            });
        }
    }
    menuHeight_ = menuBar_->sizeHint().height();
}

void ScreenWindow::buildControls() {
    for (Item& item : items_) {
        Control* c = item.control;
        QWidget* w = nullptr;
        switch (c->kind()) {
            case Kind::Label:
                w = new LabelWidget(surface_);
                break;
            case Kind::Image:
                w = new ImageWidget(surface_);
                break;
            case Kind::Button: {
                auto* b = new QPushButton(surface_);
                b->setFocusPolicy(Qt::NoFocus);  // keys go to the screen
                b->setAutoDefault(false);
                b->setDefault(c->isDefault());  // the look of the button Enter presses
                connect(b, &QPushButton::clicked, this, [this, c] {
                    if (screen_) host_.click(*c);
                });
                w = b;
                break;
            }
            case Kind::Option: {
                auto* o = new OptionWidget(surface_);
                connect(o, &QAbstractButton::clicked, this, [this, c] {
                    if (screen_) host_.click(*c);
                });
                // The tick shows the game's value and nothing else. Whatever else ticks or
                // unticks the widget (an assistive technology's toggle, the platform) is put
                // back at once, and a tick asked for is a click through the runtime, with its
                // rules, so that the game sees the choice or refuses it.
                connect(o, &QAbstractButton::toggled, this, [this, c, o](bool on) {
                    if (!screen_ || applyingControl_ || on == c->value()) return;
                    {
                        const QSignalBlocker quiet(o);
                        o->setChecked(c->value());
                    }
                    if (on) host_.click(*c);
                });
                w = o;
                break;
            }
            case Kind::Line:
                surface_->lines().push_back(c);
                continue;
            default:
                continue;  // menus live in the bar; stores and timers show nothing
        }
        w->setMouseTracking(true);
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->installEventFilter(this);
        item.widget = w;
    }
    // Buttons and option buttons are windows of their own in the classic toolkit: they stay
    // above the labels, images and lines that are drawn on the window's surface.
    for (Item& item : items_)
        if (item.widget && windowed(item.control->kind())) item.widget->raise();
}

void ScreenWindow::applyWindow() {
    if (!screen_) return;
    const Screen& s = *screen_;
    applying_ = true;
    const QString caption = QString::fromStdString(s.peekCaption());
    if (caption != windowTitle()) setWindowTitle(caption);
    // Where the caption alone does not say what the window is ("Game over").
    const QString named = QString::fromStdString(s.accessibleWindowName());
    if (named != accessibleName()) setAccessibleName(named);

    const QSize size(std::max(0, px(s.peekClientWidth())),
                     std::max(0, px(s.peekClientHeight())) + menuHeight_);
    if (size != requestedSize_) {
        requestedSize_ = size;
        if (s.design().border == Border::Sizable) {
            resize(size);
        } else {
            setFixedSize(size);
        }
    }
    layoutChildren();

    const QPoint target = keepOnDesktop(QPoint(px(s.peekLeft()), px(s.peekTop())), size);
    if (!placed_ || target != requestedPos_) {
        placed_ = true;
        requestedPos_ = target;
        move(target);
    }
    applying_ = false;
}

void ScreenWindow::announce(const QString& text) {
    announcers_[nextAnnouncer_]->announce(text);
    nextAnnouncer_ = (nextAnnouncer_ + 1) % announcers_.size();
}

void ScreenWindow::applyControls() {
    if (!screen_) return;
    for (Item& item : items_) {
        if (!item.control->dirty) continue;
        applyControl(item);
        item.control->dirty = false;
    }
    applyAccessibility();
}

void ScreenWindow::applyAccessibility() {
    if (!screen_) return;
    for (Item& item : items_) {
        if (!item.widget) continue;
        const Accessible a = accessible(*item.control);
        const bool exposed = a.exposed && a.role != Role::Hidden;
        if (a.role != Role::Hidden) {
            // Qt tells assistive technology of the new name (a name change event): the live
            // texts announce themselves so, and so do the numbers named with their captions.
            const QString name = QString::fromStdString(a.name);
            const QString before = item.widget->accessibleName();
            if (before != name) {
                item.widget->setAccessibleName(name);
                if (a.live && exposed && item.exposed) {
                    QAccessibleTextUpdateEvent said(item.widget, 0, before, name);
                    QAccessible::updateAccessibility(&said);
                }
            }
            const QString description = QString::fromStdString(a.description);
            if (item.widget->accessibleDescription() != description)
                item.widget->setAccessibleDescription(description);
        }
        if (exposed != item.exposed) {
            item.exposed = exposed;
            QAccessibleEvent shown(item.widget,
                                   exposed ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&shown);
        }
    }
    applyFocus();
}

void ScreenWindow::applyFocus() {
    if (!screen_) return;
    const Control* focus = screen_->runtime().focus(*screen_);
    QWidget* w = focus ? widgetOf(*focus) : nullptr;
    if (w && w->isHidden()) w = nullptr;
    if (w) {
        const QRect around = w->geometry().adjusted(-3, -3, 3, 3);
        if (mark_->geometry() != around) mark_->setGeometry(around);
        mark_->raise();
        mark_->show();
    } else {
        mark_->hide();
    }
    // Qt's focus follows the game's, so that assistive technology hears where the focus is;
    // every key still goes to the runtime first (handleKey).
    QWidget* target = w ? w : this;
    const bool moved = focused_ != target;
    focused_ = target;
    if (isActiveWindow() && (moved || QApplication::focusWidget() != target))
        target->setFocus(Qt::OtherFocusReason);
}

void ScreenWindow::applyControl(Item& item) {
    const Control& c = *item.control;
    switch (c.kind()) {
        case Kind::Menu: {
            const QString text = QString::fromStdString(c.caption());
            if (item.action->text() != text) item.action->setText(text);
            item.action->setVisible(c.visible());
            item.action->setEnabled(c.enabled());
            return;
        }
        case Kind::Line:
            surface_->update();
            return;
        default:
            break;
    }
    QWidget* w = item.widget;
    if (!w) return;
    const QRect place(px(c.left()), px(c.top()), std::max(0, px(c.width())),
                      std::max(0, px(c.height())));
    if (w->geometry() != place) w->setGeometry(place);
    const QFont font = gameFont(c.font());
    if (w->font() != font) w->setFont(font);
    switch (c.kind()) {
        case Kind::Label: {
            auto* label = static_cast<LabelWidget*>(w);
            label->setCaption(c.caption());
            label->setColors(c.foreColor(), c.backColor(), c.transparent());
            label->setAlign(c.align());
            label->setLooksEnabled(c.enabled());
            break;
        }
        case Kind::Image:
            static_cast<ImageWidget*>(w)->setPicture(c.picture(), c.stretch());
            break;
        case Kind::Button: {
            auto* b = static_cast<QPushButton*>(w);
            const QString text = QString::fromStdString(c.caption());
            if (b->text() != text) b->setText(text);
            b->setEnabled(c.enabled());
            break;
        }
        case Kind::Option: {
            auto* o = static_cast<OptionWidget*>(w);
            const QString text = QString::fromStdString(c.caption());
            if (o->text() != text) o->setText(text);
            o->setEnabled(c.enabled());
            applyingControl_ = true;
            o->setChecked(c.value());
            applyingControl_ = false;
            QPalette pal = o->palette();
            const QColor fore = qcolor(c.foreColor()), back = qcolor(c.backColor());
            if (pal.color(QPalette::WindowText) != fore || pal.color(QPalette::Window) != back) {
                pal.setColor(QPalette::WindowText, fore);
                pal.setColor(QPalette::Window, back);
                o->setPalette(pal);
            }
            o->setAutoFillBackground(!c.transparent());
            break;
        }
        default:
            break;
    }
    w->setVisible(c.visible());
}

void ScreenWindow::layoutChildren() {
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuHeight_);
    surface_->setGeometry(0, menuHeight_, width(), std::max(0, height() - menuHeight_));
}

QSize ScreenWindow::frameExtra() const {
    // Once the window manager has framed the window, its real frame; before, the frame the
    // game's metrics assume for this border style.
    if (isVisible()) {
        const QSize extra = frameGeometry().size() - size();
        if (!extra.isEmpty()) return extra;
    }
    if (!screen_) return {};
    const FrameMetrics m = frameMetrics(screen_->design().border, false);
    return QSize(px(m.width), px(m.height));
}

QPoint ScreenWindow::keepOnDesktop(QPoint place, QSize size) const {
    const QRect frame(place, size + frameExtra());
    QRect best;
    qint64 bestArea = -1;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect avail = s->availableGeometry();
        if (avail.contains(frame)) return place;
        const QRect common = avail.intersected(frame);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = avail;
        }
    }
    if (bestArea <= 0 && QGuiApplication::primaryScreen())
        best = QGuiApplication::primaryScreen()->availableGeometry();
    if (best.isEmpty()) return place;
    // Right and bottom edges first, so that a window larger than the desktop shows its top left.
    int x = std::min(place.x(), best.x() + best.width() - frame.width());
    int y = std::min(place.y(), best.y() + best.height() - frame.height());
    x = std::max(x, best.x());
    y = std::max(y, best.y());
    return QPoint(x, y);
}

QWidget* ScreenWindow::surface() const {
    return surface_;
}

QWidget* ScreenWindow::widgetOf(const Control& control) const {
    for (const Item& item : items_)
        if (item.control == &control) return item.widget;
    return nullptr;
}

QAction* ScreenWindow::actionOf(const Control& control) const {
    for (const Item& item : items_)
        if (item.control == &control) return item.action;
    return nullptr;
}

ScreenWindow::Item* ScreenWindow::itemOf(const QObject* widget) {
    for (Item& item : items_)
        if (item.widget == widget) return &item;
    return nullptr;
}

bool ScreenWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            // Before QWidget's own handling, which would take Tab and Shift+Tab for Qt's focus.
            handleKey(static_cast<QKeyEvent*>(event));
            return true;
        case QEvent::WindowActivate: {
            const bool done = QWidget::event(event);
            if (focused_) focused_->setFocus(Qt::ActiveWindowFocusReason);
            return done;
        }
        default:
            return QWidget::event(event);
    }
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // A button or option button that Qt gave the focus to does not press or tick itself:
        // the key goes to the runtime, which applies the game's keys and its focus.
        if (watched != this && itemOf(watched)) {
            if (type == QEvent::KeyPress) handleKey(static_cast<QKeyEvent*>(event));
            return true;
        }
        return false;
    }
    if (!screen_ || (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
                     type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick))
        return false;
    if (watched == surface_) {
        if (type == QEvent::MouseMove) host_.mouseMove(*screen_);
        return false;
    }
    Item* item = itemOf(watched);
    if (!item || !item->control) return false;
    Control* c = item->control;
    const bool ownWindow = windowed(c->kind());
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
        case QEvent::MouseMove:
            // Over a disabled control the mouse moves over the window's surface.
            if (c->enabled()) {
                host_.mouseMove(*c);
            } else {
                host_.mouseMove(*screen_);
            }
            return !ownWindow;
        case QEvent::MouseButtonPress:
            if (ownWindow) return false;
            if (mouse->button() == Qt::LeftButton) pressed_ = c;
            return true;
        case QEvent::MouseButtonRelease: {
            if (ownWindow) return false;
            if (mouse->button() != Qt::LeftButton) return true;
            const bool hit = pressed_ == c && static_cast<QWidget*>(watched)->rect().contains(
                                                  mouse->position().toPoint());
            pressed_ = nullptr;
            if (hit) host_.click(*c);
            return true;
        }
        default:
            // The second press of a double click raises no second click on a label or image.
            return !ownWindow;
    }
}

int ScreenWindow::keyOf(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Ctrl+Q, the dungeon's quit.
    if (event->key() == Qt::Key_Q && (mods & Qt::ControlModifier)) return kCtrlQ;
    const bool command = mods & (Qt::AltModifier | Qt::MetaModifier);
    // The keys that type no character, by the toolkit's name for them, from the table both
    // hosts read (ui/keys.cpp).
    const QString name = QKeySequence(event->key()).toString(QKeySequence::PortableText);
    const int code = hostKeyCode(name.toStdString(), false, mods & Qt::ShiftModifier);
    // Alt and the logo key make commands (access keys), not typed characters: Space and
    // Backspace, which type one, count as no key with them.
    if (code &&
        !(command && code < kNoCharacter && code != kEnter && code != kEscape && code != kTab))
        return code;
    if (command || code) return 0;
    if (!event->text().isEmpty()) return event->text().at(0).unicode();
    return 0;
}

void ScreenWindow::handleKey(QKeyEvent* event) {
    const int key = keyOf(event);
    if (!screen_ || key == 0) {
        event->ignore();
        return;
    }
    Screen& screen = *screen_;
    host_.keyPress(screen, key, event->isAutoRepeat());
    // F10 opens the menu bar of a window that has one (the title screen), after the runtime
    // has had the key: the menus are the keyboard's way to New Game and the rest.
    if (key == kMenuBarKey && screen_ && menuBar_ && screen.visible() && screen.enabled() &&
        !screen.runtime().boxOpen() && !menuBar_->actions().isEmpty()) {
        // The first menu opens with its first item highlighted: Enter chooses it, the arrows
        // move through the items and the menus.
        QAction* first = menuBar_->actions().first();
        menuBar_->setActiveAction(first);
        if (QMenu* menu = first->menu(); menu && !menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().first());
    }
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    handleKey(event);
}

std::vector<QWidget*> ScreenWindow::exposedWidgets() const {
    std::vector<QWidget*> out;
    for (const Item& item : items_)
        if (item.widget && item.exposed) out.push_back(item.widget);
    return out;
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    // The game decides what the close button does; the window goes when the screen closes.
    event->ignore();
    if (screen_) host_.closeRequested(*screen_);
}

void ScreenWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!screen_ || applying_ || !event->spontaneous() || !isVisible()) return;
    // A window without a title bar cannot be dragged by the player: a move reported for it is
    // the window system placing it (the fight screen is reported at 0, 0 as it first maps), and
    // neither the game nor the recording hears of it.
    if (screen_->design().border == Border::None) return;
    if (pos() == requestedPos_) return;
    requestedPos_ = pos();
    host_.moved(*screen_, pos());
}

void ScreenWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden by the game (not minimised by the desktop): its pixels are drawn afresh on showing.
    if (!event->spontaneous()) dropHiddenBuffer(*this);
    // Words already said stay said: shown again with the window, an announcer would be read
    // once more.
    if (!event->spontaneous())
        for (Announcer* a : announcers_)
            a->hide();
}

void ScreenWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
    if (!screen_ || applying_ || !event->spontaneous() || !isVisible()) return;
    if (size() == requestedSize_) return;
    requestedSize_ = size();
    if (screen_->design().border != Border::Sizable) return;
    host_.resized(*screen_, QSize(width(), std::max(0, height() - menuHeight_)));
}

}  // namespace ui
