// What a screen reader is told of every screen the game shows: every control shown to it has a
// role and a name, the hot spots and the controls outside the windows are not shown, and the
// names read as a person would say them.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "session/script_driver.h"
#include "ui/accessible.h"

namespace {

using namespace ui;

class Screens : public testing::Test {
  protected:
    std::ostringstream out, err;
    vandrosk::ScriptDriver driver{out, err};
    std::set<std::string> seen;

    void play(const std::string& script) {
        std::istringstream in(script);
        ASSERT_EQ(driver.run(in), 0) << err.str();
        for (Screen* s : driver.game().runtime.screens()) {
            if (!s->visible()) continue;
            seen.insert(s->name());
            for (const Control* c : s->controls()) {
                const Accessible a = accessible(*c);
                if (!a.exposed) continue;
                EXPECT_NE(a.role, Role::Hidden) << s->name() << "." << c->fullName();
                // A text's name is its text, empty while the label shows none (the fight's
                // message line before the first turn); everything else has a name always.
                if (a.role != Role::Text) {
                    EXPECT_FALSE(a.name.empty()) << s->name() << "." << c->fullName();
                }
            }
        }
    }
    Accessible of(const std::string& screen, const std::string& name, int index = -1) {
        Screen* s = driver.game().runtime.screen(screen);
        Control* c = s ? s->find(name, index) : nullptr;
        EXPECT_NE(c, nullptr) << screen << "." << name;
        return c ? accessible(*c) : Accessible{};
    }
};

TEST_F(Screens, EveryShownControlHasARoleAndANameAndNoHiddenOneIsShown) {
    play("click Form5.mnuwNew\n");
    EXPECT_EQ(of("Form5", "mnuNew").name, "New Game");
    EXPECT_EQ(of("Form9", "Image1").name, "The game's emblem");
    play("key Form9 Esc\nclick Form5.mnuNew\nwait 1\n");
    EXPECT_EQ(of("Form6", "plusstr").name, "Strength, one more");
    EXPECT_EQ(of("Form6", "strenght").name, "Strength 5");
    EXPECT_EQ(of("Form6", "cash").name, "Cash Left: $1250");
    EXPECT_EQ(of("Form6", "Option1", 2).name, "Darkness Sword Of Glory, $500");
    EXPECT_EQ(of("Form6", "Option1", 2).role, Role::Radio);
    EXPECT_EQ(of("Form6", "sendinginfo").name, "Start Game");
    // The hot spots are never there; the sixth weapon only once the panel shows it.
    EXPECT_FALSE(of("Form6", "Label6").exposed);
    EXPECT_FALSE(of("Form6", "Label7").exposed);
    EXPECT_FALSE(of("Form6", "opennew").exposed);
    EXPECT_FALSE(of("Form6", "Option1", 5).exposed);
    play("click Form6.Label6\nclick Form6.opennew\n");
    EXPECT_TRUE(of("Form6", "Option1", 5).exposed);
    EXPECT_EQ(of("Form6", "Option1", 5).name, "Crossbow of Power, $2700");
    EXPECT_EQ(of("Form6", "opennew").name, "Fewer weapons");
    play(
        "click Form6.opennew\nclick Form6.Option1(3)\nclick Form6.sendinginfo\nwait 1\n"
        "key Form1 F2\nwait 1\n");
    EXPECT_EQ(of("Form1", "door").name, "Door, marked 1");
    EXPECT_EQ(of("Form4", "hp").name, "Hit points 15/15");
    EXPECT_FALSE(of("Form4", "Label6").exposed);
    EXPECT_FALSE(of("Form1", "Image1").exposed);  // a hidden hero frame
    EXPECT_TRUE(of("Form1", "Image3").exposed);
    // The green lizard: its notice, then the fight.
    play("key Form4 F2\nrandom 0 0.0044444444444 0.5\nkey Form1 s\nwait 1\n");
    EXPECT_EQ(of("Form2", "monsterpic").name, "A green lizard");
    EXPECT_TRUE(of("Form2", "Label1").live);
    play("wait 1502\n");
    EXPECT_EQ(of("Form3", "enemypic").name, "Green lizard");
    EXPECT_EQ(of("Form3", "Label2").name, "Green lizard's hit points 14/14");
    EXPECT_EQ(of("Form3", "Label3").name, "Your hit points 15/15");
    EXPECT_TRUE(of("Form3", "message").live);
    EXPECT_FALSE(of("Form3", "exit").exposed);
    // Skipping until the hero dies: the game-over screen and its countdown.
    play(
        "random 0 0.99\nclick Form3.skip\nwait 1700\nrandom 0 0.99\nclick Form3.skip\nwait 1700\n"
        "random 0 0.99\nclick Form3.skip\nwait 1700\nrandom 0 0.99\nclick Form3.skip\nwait 1700\n");
    EXPECT_EQ(of("Form8", "Label2").name, "Seconds left: 10");
    EXPECT_TRUE(of("Form8", "Label2").live);
    EXPECT_EQ(of("Form8", "Command1").name, "Continue (3 Left)");
    EXPECT_EQ(seen, (std::set<std::string>{"Form1", "Form2", "Form3", "Form4", "Form5", "Form6",
                                           "Form8", "Form9"}));
}

}  // namespace
