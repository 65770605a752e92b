// The game's windows at the scale the desktop asks for. Run under Xvfb once for each of
// QT_SCALE_FACTOR 1, 1.5 and 2: at each scale every control sits at its design rectangle in
// logical pixels (Qt multiplies them all by the scale, so the room keeps its shape), pictures
// are rendered from SVG at the device pixel ratio (crisp, not a scaled bitmap), and every
// caption fits its box in the fonts as that scale lays them out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>

#include "session/game_session.h"
#include "ui/qt/image_widget.h"
#include "ui/qt/label_widget.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/screen_window.h"
#include "ui/random.h"
#include "ui/twips.h"

namespace {

qreal scale() {
    bool ok = false;
    const qreal s = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? s : 1.0;
}

int px(ui::Single twips) {
    return static_cast<int>(std::lround(ui::pixelsOf(twips)));
}

// Whether `text`, laid out with `flags` in `box`, stays inside it.
::testing::AssertionResult fits(const QFontMetrics& fm, const QRect& box, int flags,
                                const QString& text) {
    const QRect needed = fm.boundingRect(box, flags, text);
    if (box.contains(needed)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << text.toStdString() << "\" needs " << needed.width() << "x" << needed.height()
           << " at " << needed.x() << "," << needed.y() << ", the box is " << box.width() << "x"
           << box.height() << " at " << box.x() << "," << box.y();
}

class HiDpiTest : public testing::Test {
  protected:
    vandrosk::Session<ui::QtHost> session{3};
    ui::ScriptedRandom& random{session.random};
    ui::Runtime& runtime{session.runtime};
    ui::QtHost& host{session.host};
    vandrosk::Game& game{session.game};

    void SetUp() override {
        game.start();
        host.sync();
    }

    // Every window the player sees now, checked control by control.
    void checkShownWindows() {
        int shown = 0;
        for (ui::Screen* s : runtime.screens()) {
            if (!s->visible()) continue;
            ++shown;
            checkWindow(*s);
        }
        EXPECT_GT(shown, 0);
    }

    void checkWindow(ui::Screen& screen) {
        SCOPED_TRACE("screen " + screen.name() + " \"" + screen.peekCaption() + "\"");
        ui::ScreenWindow* w = host.window(screen);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->repaint();  // draws the pictures now, at the window's pixel ratio
        EXPECT_DOUBLE_EQ(w->devicePixelRatioF(), scale());

        // The client area below the menu bar, and every menu caption in the bar.
        EXPECT_EQ(w->surface()->geometry(), QRect(0, w->menuHeight(), px(screen.peekClientWidth()),
                                                  px(screen.peekClientHeight())));
        if (w->menuBar()) {
            EXPECT_LE(w->menuBar()->sizeHint().width(), w->width());
            EXPECT_EQ(w->menuBar()->height(), w->menuHeight());
        }

        for (const ui::Control* c : screen.controls()) {
            QWidget* widget = host.widget(*c);
            if (!widget || !c->visible()) continue;
            SCOPED_TRACE(c->fullName());
            EXPECT_TRUE(widget->isVisible());
            const QRect design(px(c->left()), px(c->top()), px(c->width()), px(c->height()));
            EXPECT_EQ(widget->geometry(), design);
            // What lies wholly outside the client area (the outfitting screen narrows itself
            // over its last weapon) is not seen.
            if (design.intersects(QRect(QPoint(0, 0), w->surface()->size()))) checkContent(widget);
        }
    }

    void checkContent(QWidget* widget) {
        QStyle* style = widget->style();
        if (auto* label = dynamic_cast<ui::LabelWidget*>(widget)) {
            if (label->caption().isEmpty()) return;
            EXPECT_TRUE(fits(QFontMetrics(label->font(), label), label->rect(), label->textFlags(),
                             label->caption()));
        } else if (auto* image = dynamic_cast<ui::ImageWidget*>(widget)) {
            if (!image->picture()) return;
            const QPixmap& pm = image->rendered();
            ASSERT_FALSE(pm.isNull()) << "the picture " << image->picture()->asset;
            EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), scale());
            const QSize logical = image->stretch()
                                      ? image->size()
                                      : QSize(image->picture()->width, image->picture()->height);
            EXPECT_EQ(pm.size(), QSize(static_cast<int>(std::ceil(logical.width() * scale())),
                                       static_cast<int>(std::ceil(logical.height() * scale()))));
        } else if (auto* button = dynamic_cast<QPushButton*>(widget)) {
            if (button->text().isEmpty()) return;
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            const QRect contents =
                style->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
            EXPECT_TRUE(fits(QFontMetrics(button->font(), button), contents,
                             Qt::AlignCenter | Qt::TextShowMnemonic, button->text()));
        } else if (auto* option = dynamic_cast<QRadioButton*>(widget)) {
            if (option->text().isEmpty()) return;
            QStyleOptionButton opt;
            opt.initFrom(option);
            opt.text = option->text();
            const QRect contents =
                style->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
            EXPECT_TRUE(fits(QFontMetrics(option->font(), option), contents,
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                             option->text()));
        }
    }

    ui::Control& named(ui::Screen& s, const std::string& name, int index = -1) {
        ui::Control* c = s.find(name, index);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
};

TEST_F(HiDpiTest, TitleAndWhatsNew) {
    checkShownWindows();
    host.action(named(game.Form5, "mnuwNew"))->trigger();
    ASSERT_TRUE(game.Form9.visible());
    checkShownWindows();
}

TEST_F(HiDpiTest, OutfittingDungeonNoticeFightAndGameOver) {
    host.click(named(game.Form5, "mnuNew"));
    ASSERT_TRUE(game.Form6.visible());
    checkShownWindows();

    // The dagger, then Start Game: the dungeon.
    host.click(named(game.Form6, "Option1", 0));
    host.click(named(game.Form6, "sendinginfo"));
    ASSERT_TRUE(game.Form1.visible());
    checkShownWindows();

    // A step, and the encounter check meets a Poisoned Lizard (encounter number 92).
    random.queue(0);
    random.queue(0.40);
    host.keyPress(game.Form1, 'd');
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.Form2.visible(); }, 2000));
    checkShownWindows();

    // The notice's own end (its 1500 ms timer) opens the fight.
    runtime.dispatch([&] { named(game.Form2, "Timer1").onTick(); });
    host.sync();
    ASSERT_TRUE(game.Form3.visible());
    checkShownWindows();

    // The game-over screen, as a death shows it.
    runtime.dispatch([&] {
        game.Form3.hide();
        game.Form8.show();
    });
    host.sync();
    ASSERT_TRUE(game.Form8.visible());
    checkShownWindows();
}

}  // namespace
