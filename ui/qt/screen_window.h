// The top-level window of one open screen: its frame, its menu bar, its client surface and one
// widget per visible kind of control, placed at the controls' places (twips to logical pixels).
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <vector>

#include "ui/screen.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;

namespace ui {

class Announcer;
class ClientSurface;
class QtHost;

class ScreenWindow : public QWidget {
  public:
    // Builds the window and its controls' widgets from the screen as it stands.
    ScreenWindow(QtHost& host, Screen& screen);
    ~ScreenWindow() override;

    // The screen shown, or null once detached.
    Screen* gameScreen() const { return screen_; }
    // The opening of the screen this window was built for.
    unsigned openCount() const { return openCount_; }

    // Forgets the screen and its controls: they are about to go (or are gone). The window no
    // longer reports anything and waits to be deleted.
    void detach();

    // Brings caption, place and client size in line with the screen.
    void applyWindow();
    // Updates the widgets of the controls marked dirty and clears their marks.
    void applyControls();

    // For the host and tests.
    QWidget* surface() const;
    QWidget* widgetOf(const Control& control) const;
    QAction* actionOf(const Control& control) const;
    QMenuBar* menuBar() const { return menuBar_; }
    int menuHeight() const { return menuHeight_; }
    // Where the window was last put (frame included), after keeping it on the desktop.
    QPoint requestedPos() const { return requestedPos_; }
    // The widgets of the controls the core shows to assistive technology, in design order.
    std::vector<QWidget*> exposedWidgets() const;
    // The widget that shows the runtime's focus (the window itself when no control has it).
    QWidget* focusWidget() const { return focused_; }
    // The frame drawn round the focused control.
    QWidget* focusMark() const { return mark_; }

    // Says the words through the window's announcer (ui/qt/accessibility.h).
    void announce(const QString& text);

    // A key as the runtime names it (ui/keys.h), 0 for a key the game has no name for.
    static int keyOf(const QKeyEvent* event);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    struct Item {
        Control* control;
        QWidget* widget;  // labels, images, buttons, option buttons
        bool exposed;     // shown to assistive technology
        QAction* action;  // menus and menu items
        QMenu* menu;      // menus that hold items
    };

    void buildControls();
    void buildMenus();
    void applyControl(Item& item);
    void layoutChildren();
    // Names for assistive technology, what it is shown, and the focus with its mark, all as the
    // core has them now.
    void applyAccessibility();
    void applyFocus();
    // Every key goes to the runtime first, whichever widget Qt gave it to.
    void handleKey(QKeyEvent* event);
    Item* itemOf(const QObject* widget);
    QPoint keepOnDesktop(QPoint place, QSize size) const;
    QSize frameExtra() const;

    QtHost& host_;
    Screen* screen_;
    unsigned openCount_;
    ClientSurface* surface_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    int menuHeight_ = 0;
    std::vector<Item> items_;
    Control* pressed_ = nullptr;  // the label or image a mouse button went down on
    QPoint requestedPos_;
    QSize requestedSize_;
    bool placed_ = false;
    bool applying_ = false;
    bool applyingControl_ = false;
    QWidget* focused_ = nullptr;
    QWidget* mark_ = nullptr;
    // Said in turn: Orca reads an announcer's words when it gets to its event, which may be after
    // the next utterance came; each keeps its words until its turn comes round again.
    std::vector<Announcer*> announcers_;
    std::size_t nextAnnouncer_ = 0;
};

}  // namespace ui
