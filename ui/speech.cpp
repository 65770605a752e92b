/*
 * Gathers what a screen reader should hear and releases it as single utterances. watch compares
 * each live caption with the words last heard and passes changes to add, and announce passes the
 * game's own words there too. add merges them into live_ or told_ and stamps lastChange_. take
 * returns cut utterances first, then the gathered parts once the game has been quiet for
 * kSettleMs, and said drops a repeat of the last text.
 */
#include "ui/speech.h"

#include <algorithm>

#include "ui/accessible.h"
#include "ui/runtime.h"

namespace ui {

namespace {

// Parts are joined as sentences: a part that ends without a stop gets one.
void append(std::string& out, const std::string& part) {
    if (part.empty()) return;
    // Example: out "Hit" and part "Ouch" give "Hit. Ouch"; out "Hit!" gives "Hit! Ouch".
    if (!out.empty()) {
        const char end = out.back();
        if (end != '.' && end != '!' && end != '?') out += '.';
        out += ' ';
    }
    out += part;
}

}  // namespace

void Speech::add(Part part, std::int64_t now) {
    // Keyed parts are live captions and go to live_; announcements go to told_, where an identical
    // text already waiting is dropped.
    std::vector<Part>& list = part.key.empty() ? told_ : live_;
    if (!part.key.empty()) {
        // A caption that changes again before it was said is said once, with its last words.
        auto same = std::find_if(list.begin(), list.end(),
                                 [&](const Part& p) { return p.key == part.key; });
        if (same != list.end()) {
            same->text = part.text;
            lastChange_ = now;
            return;
        }
    } else if (std::any_of(list.begin(), list.end(),
                           [&](const Part& p) { return p.text == part.text; })) {
        return;
    }
    list.push_back(std::move(part));
    lastChange_ = now;
}

void Speech::announce(const Screen& screen, const std::string& text, bool lead) {
    if (!enabled_ || text.empty()) return;
    add({"", text, &screen, lead}, runtime_.now());
}

void Speech::watch(std::int64_t now) {
    if (!enabled_) return;
    for (const Screen* s : runtime_.screens()) {
        const std::string prefix = s->name() + ".";
        if (!s->visible()) {
            // A screen shown again says its live captions afresh.
            auto it = heard_.lower_bound(prefix);
            while (it != heard_.end() && it->first.compare(0, prefix.size(), prefix) == 0)
                it = heard_.erase(it);
            continue;
        }
        for (const Control* c : s->controls()) {
            const Accessible a = accessible(*c);
            if (!a.live) continue;
            const std::string key = prefix + c->fullName();
            if (!a.exposed) {
                heard_.erase(key);
                continue;
            }
            auto [it, fresh] = heard_.try_emplace(key, a.name);
            // A key seen for the first time counts as a change, so a caption is said when its
            // screen first shows.
            if (!fresh && it->second == a.name) continue;
            it->second = a.name;
            // An empty caption is heard as nothing: the message line cleared says nothing.
            if (!withoutAccessKey(c->caption()).empty()) add({key, a.name, s}, now);
        }
    }
}

Utterance Speech::compose() {
    Utterance u;
    auto say = [&u](const Part& p) {
        if (!u.screen) u.screen = p.screen;
        append(u.text, p.text);
    };
    // Order: leading announcements, then live captions, then the other announcements; the
    // utterance's screen is that of the first part said.
    for (const Part& p : told_)
        if (p.lead) say(p);
    for (const Part& p : live_)
        say(p);
    for (const Part& p : told_)
        if (!p.lead) say(p);
    live_.clear();
    told_.clear();
    return u;
}

Utterance Speech::said(Utterance u) {
    // last_ changes only when something is said, so the same text can come back after a different
    // one.
    if (u.text.empty() || u.text == last_) return {};
    last_ = u.text;
    return u;
}

void Speech::cut() {
    if (!live_.empty() || !told_.empty()) ready_.push_back(compose());
}

Utterance Speech::take(std::int64_t now, bool force) {
    if (!ready_.empty()) {
        Utterance u = ready_.front();
        ready_.erase(ready_.begin());
        return said(std::move(u));
    }
    if (!pending()) return {};
    // Example: lastChange_ 1000 and now 1100 gives 100 < 120, so nothing is said yet.
    if (!force && now - lastChange_ < kSettleMs) return {};
    return said(compose());
}

std::string Speech::takeAll(std::int64_t now) {
    std::string all;
    while (pending()) {
        const Utterance u = take(now, true);
        // A repeat comes back empty, yet compose or the ready_ pop has still shrunk the queue, so
        // the loop ends.
        if (u.text.empty()) continue;
        if (!all.empty()) all += " | ";
        all += u.text;
    }
    return all;
}

}  // namespace ui
