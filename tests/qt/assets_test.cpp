// Every picture a screen of the game names is compiled into the game: a picture missing from
// assets/assets.cmake would draw nothing, silently.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "session/game_session.h"
#include "ui/qt/svg_cache.h"

namespace {

TEST(Assets, EveryPictureOfEveryScreenIsCompiledIn) {
    // Each screen opened on its own, in a game of its own: its controls hold the pictures of
    // its design (images and the hidden picture stores).
    std::set<std::string> assets;
    std::size_t screens = 1;
    for (std::size_t i = 0; i < screens; ++i) {
        vandrosk::GameSession session{1};
        ui::Runtime& rt = session.runtime;
        screens = rt.screens().size();
        ui::Screen* s = rt.screens().at(i);
        rt.dispatch([&] { s->open(); });
        for (const ui::Control* c : s->controls())
            if (c->picture()) assets.insert(c->picture()->asset);
    }
    ASSERT_FALSE(assets.empty());
    for (const std::string& asset : assets)
        EXPECT_TRUE(ui::SvgCache::instance().has(asset)) << asset << ".svg is not compiled in";
    // The window icon too.
    EXPECT_TRUE(ui::SvgCache::instance().has("icon"));
}

}  // namespace
