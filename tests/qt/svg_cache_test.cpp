// The pictures' cache: each picture rendered once at the size and pixel ratio it is shown at,
// its pixels kept while a window shows them or its screen may show them again, and nothing kept
// of a closed screen; the game's font and window icon drawn as asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <memory>

#include "session/game_session.h"
#include "ui/qt/game_fonts.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/svg_cache.h"
#include "ui/random.h"

namespace {

ui::PictureRef picture(const char* asset, int width, int height) {
    return std::make_shared<const ui::Picture>(ui::Picture{asset, width, height, asset});
}

class SvgCacheTest : public testing::Test {
  protected:
    void SetUp() override { cache.clear(); }
    void TearDown() override { cache.clear(); }
    ui::SvgCache& cache = ui::SvgCache::instance();
};

TEST_F(SvgCacheTest, APictureIsRenderedOnceAndKeptWhileItsScreenHoldsIt) {
    ui::PictureRef emblem = picture("emblem", 265, 297);
    QPixmap shown = cache.pixmap(emblem, QSize(265, 297), 1);
    ASSERT_FALSE(shown.isNull());
    const qint64 pixels = shown.cacheKey();
    EXPECT_EQ(cache.pixmap(emblem, QSize(265, 297), 1).cacheKey(), pixels);

    // No window shows it now, but its screen still holds the picture (an animation's frame
    // between its turns): the same pixels come back, not a new render.
    shown = QPixmap();
    cache.sweep();
    EXPECT_EQ(cache.pixmap(emblem, QSize(265, 297), 1).cacheKey(), pixels);

    // The screen closed: its picture is gone, and so are the pixels.
    emblem.reset();
    cache.sweep();
    EXPECT_EQ(cache.sizesOf("emblem"), 0u);
}

TEST_F(SvgCacheTest, OldSizesGoOnceNoWindowShowsThem) {
    ui::PictureRef floor = picture("emblem", 265, 297);
    QPixmap shown = cache.pixmap(floor, QSize(100, 100), 1);
    // A sizable window dragged: the picture asked for at forty sizes in turn.
    for (int side = 101; side <= 140; ++side)
        cache.pixmap(floor, QSize(side, side), 1);
    // The size a window still shows, and the picture's latest.
    EXPECT_EQ(cache.sizesOf("emblem"), 2u);
    shown = QPixmap();
    cache.sweep();
    EXPECT_EQ(cache.sizesOf("emblem"), 1u);
}

TEST_F(SvgCacheTest, PicturesOfOneAssetShareTheirPixelsUntilTheLastGoes) {
    ui::PictureRef a = picture("herb", 32, 32);
    ui::PictureRef b = picture("herb", 32, 32);
    const QPixmap first = cache.pixmap(a, QSize(32, 32), 1);
    EXPECT_EQ(cache.pixmap(b, QSize(32, 32), 1).cacheKey(), first.cacheKey());
    a.reset();
    cache.sweep();
    EXPECT_EQ(cache.sizesOf("herb"), 1u);
    b.reset();
    cache.sweep();
    // `first` still holds the pixels, as a window would.
    EXPECT_EQ(cache.sizesOf("herb"), 1u);
}

TEST_F(SvgCacheTest, PixelsAtThePixelRatioAndNothingForAMissingAsset) {
    const QPixmap crisp = cache.pixmap(picture("emblem", 265, 297), QSize(265, 297), 1.5);
    EXPECT_EQ(crisp.size(), QSize(398, 446));  // ceil(265 x 1.5), ceil(297 x 1.5)
    EXPECT_DOUBLE_EQ(crisp.devicePixelRatio(), 1.5);
    EXPECT_TRUE(cache.pixmap(picture("no-such-picture", 10, 10), QSize(10, 10), 1).isNull());
    EXPECT_FALSE(cache.has("no-such-picture"));
    EXPECT_TRUE(cache.icon("no-such-picture").isNull());
}

TEST_F(SvgCacheTest, TheIconIsDrawnAtTheSizeAskedFor) {
    const QIcon icon = cache.icon("icon");
    ASSERT_FALSE(icon.isNull());
    for (int side : {16, 48, 200}) {
        const QPixmap pm = icon.pixmap(QSize(side, side));
        EXPECT_EQ(pm.size(), QSize(side, side));
        EXPECT_FALSE(pm.toImage().pixelColor(side / 2, side / 2) == QColor(Qt::transparent))
            << "nothing drawn at " << side;
    }
    EXPECT_EQ(cache.size(), 0u);  // the icon's pixels are the window system's to keep
}

TEST_F(SvgCacheTest, AClosedScreensPicturesLeaveTheCache) {
    vandrosk::Session<ui::QtHost, ui::SeededRandom> session{3};
    ui::QtHost& host = session.host;
    vandrosk::Game& game = session.game;
    game.start();
    host.sync();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window(game.Form5)));
    host.window(game.Form5)->repaint();
    EXPECT_EQ(cache.sizesOf("emblem"), 1u);
    // New Game: the title closes, the outfitting screen opens.
    host.click(game.Form5.ui().mnuNew);
    host.sync();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(game.Form5.isOpen());
    EXPECT_EQ(cache.sizesOf("emblem"), 0u);
}

TEST(GameFonts, TheLookAlikeIsDrawnWhereTheDesktopHasIt) {
    const QFont font = ui::gameFont(ui::Font{});
    EXPECT_EQ(font.pixelSize(), 11);  // 8.25 points at 96 dots per inch
    const QString drawn = QFontInfo(font).family();
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        EXPECT_EQ(drawn, QStringLiteral("Liberation Sans"));
    else
        EXPECT_FALSE(drawn.isEmpty());
}

}  // namespace

namespace {

// The title's emblem as the screen shows it: a pixel inside the shield is not the background.
bool emblemDrawn(ui::ScreenWindow* w) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(w->winId()).toImage();
    // Image1: 1680 x 1080 twips, 3975 x 4455 in size; the middle of the shield.
    const QPoint inside(w->mapTo(w, QPoint(0, 0)) +
                        QPoint((1680 + 3975 / 2) / 15, (1080 + 4455 / 3) / 15));
    if (screen.isNull() || !screen.rect().contains(inside)) return false;
    return screen.pixelColor(inside) != QColor(Qt::white);
}

TEST(WindowBuffer, AHiddenWindowGivesItsBufferBackAndIsDrawnWholeWhenShownAgain) {
    vandrosk::Session<ui::QtHost, ui::SeededRandom> session{3};
    ui::Runtime& runtime = session.runtime;
    ui::QtHost& host = session.host;
    vandrosk::Game& game = session.game;
    game.start();
    host.sync();
    ui::ScreenWindow* w = host.window(game.Form5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->repaint();
    const QSize full = w->backingStore()->size();
    EXPECT_GE(full.width(), 513);
    EXPECT_TRUE(emblemDrawn(w));

    runtime.dispatch([&] { game.Form5.hide(); });
    host.sync();
    EXPECT_LE(w->backingStore()->size().width(), 1);

    runtime.dispatch([&] { game.Form5.show(); });
    host.sync();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->backingStore()->size(), full);
    EXPECT_TRUE(emblemDrawn(w));
}

}  // namespace
