// What a screen reader is told as the game goes, beside the controls it reads itself: the new
// words of each live caption (the fight's message line, the hit points) and the game's own
// announcements. Changes are gathered until the game has been quiet for a moment, then said as
// one utterance, so that a fight turn that sets three labels over a few pumps is heard once;
// the same utterance is never said twice in a row. Hosts take the utterance and hand it to
// whatever their screen reader presents.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ui {

class Runtime;
class Screen;

struct Utterance {
    std::string text;
    const Screen* screen = nullptr;  // the screen whose change comes first in it
};

class Speech {
  public:
    // How long the game must be quiet before what it gathered is said (virtual ms): longer than
    // the pumps that copy values into labels, shorter than a monster's wind-up.
    static constexpr std::int64_t kSettleMs = 120;

    explicit Speech(Runtime& runtime) : runtime_(runtime) {}

    // Off by default: the simulator's millions of pumps need no words. Hosts with a player and
    // the script driver turn it on.
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    // The game's own words, said after the live captions that changed with them, or before them
    // with `lead` (what a screen that opens is, before what it shows).
    void announce(const Screen& screen, const std::string& text, bool lead = false);
    // Looks for live captions whose words changed since they were last heard (the runtime
    // calls this after every pump).
    void watch(std::int64_t now);
    bool pending() const { return !live_.empty() || !told_.empty() || !ready_.empty(); }
    // Closes what was gathered into an utterance of its own, said before anything that comes
    // after (a message box opens: the blow that killed the hero is said before the box).
    void cut();
    // The utterance due by `now`: what was gathered, once nothing new came for kSettleMs (at
    // once with `force`). Empty when nothing is due, or when it would repeat the last one.
    Utterance take(std::int64_t now, bool force = false);
    // Every utterance due by `now`, settled or not, joined by " | " (the script driver reads it).
    std::string takeAll(std::int64_t now);

  private:
    struct Part {
        std::string key;  // Form3.message; empty for an announcement
        std::string text;
        const Screen* screen;
        bool lead = false;
    };
    void add(Part part, std::int64_t now);
    Utterance compose();
    Utterance said(Utterance u);

    Runtime& runtime_;
    bool enabled_ = false;
    std::map<std::string, std::string> heard_;  // live control -> words last heard
    std::vector<Part> live_;
    std::vector<Part> told_;
    std::vector<Utterance> ready_;  // cut, in order
    std::int64_t lastChange_ = 0;
    std::string last_;
};

}  // namespace ui
