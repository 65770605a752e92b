/*
 * Runs a line-based script against a game on the headless host, one command per line, with no real
 * window or clock. Each line is split into blank-separated words and looked up in a static command
 * table. The table checks the word count, then hands the words to the command's function. Commands
 * feed input to the runtime (clicks, hovers, keys, closing, resizing, moving), answer message
 * boxes, advance virtual time, steer the random source, and read values through valueOf for print
 * and expect. Each command returns -1 to go on, 2 for a malformed line (through fail) or 1 for a
 * failed expectation; run stops at the first status and returns 0 at the end of input.
 */
#include "session/script_driver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

namespace vandrosk {

using namespace ui;

namespace {

// The cast to unsigned char keeps std::tolower defined for bytes above 127. Property names are
// lowered before lookup so a script may write Caption or caption.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Stream extraction collapses runs of blanks and ignores leading and trailing ones, so an
// all-blank line yields an empty vector, which line() skips.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// A printable form of arbitrary input for messages.
std::string shown(const std::string& s) {
    // Bytes outside printable ASCII become \xNN, so a tab shows as \x09. Output is cut with "..."
    // once it passes 80 characters, so one long bad argument cannot flood an error message.
    std::string out;
    for (unsigned char c : s) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
        if (out.size() > 80) return out + "...";
    }
    return out;
}

// The whole string must be consumed, so "12a", "" and " 12" fail, and a value out of range fails
// through from_chars' error code.
bool parseInt(const std::string& s, long long& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Same whole-string rule; from_chars accepts no minus sign for an unsigned type, so "-1" fails
// rather than wrapping.
bool parseUnsigned(const std::string& s, unsigned long long& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseDouble(const std::string& s, double& v) {
    return ui::parseNumber(s, v);
}

// The lower-case property names a script may read on a control; valueOf rejects any other name
// before touching the control. A listed name can still be missing on a given control, which is
// reported separately.
const char* kControlProps[] = {
    "caption", "visible", "enabled",  "left", "top", "width", "height", "forecolor", "backcolor",
    "value",   "picture", "interval", "x1",   "y1",  "x2",    "y2",     "fontsize",  "fontbold"};

bool knownControlProp(const std::string& p) {
    return std::find(std::begin(kControlProps), std::end(kControlProps), p) !=
           std::end(kControlProps);
}

constexpr long long kMaxWait = 1'000'000'000;  // about eleven days of virtual time
constexpr long kMaxTwips = 10'000'000;         // some 17 m of screen: far past any desktop

}  // namespace

// Every message box the game raises is logged to the output as box "text" "title" -> answer, so a
// script's output records the dialogs.
ScriptDriver::ScriptDriver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
    host_.onBox = [this](const std::string& text, const std::string& title, Answer a) {
        out_ << "box \"" << text << "\" \"" << title << "\" -> " << ui::text(a) << '\n';
    };
    // `print speech` reads what a screen reader would have been told.
    runtime_.speech().setEnabled(true);
    // The game starts before any script line runs, so the first command already sees the opening
    // screen.
    game_.start();
    // Catches a game that ends during start, before any command.
    reportEnd();
}

int ScriptDriver::run(std::istream& in) {
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Line numbers count every line, blank and comment lines included, so messages point at
        // the right line of the script file.
        int status = line(text, ++number);
        if (status >= 0) return status;
    }
    return 0;
}

int ScriptDriver::fail(int number, const std::string& what) {
    // Output is flushed first so the error appears after everything already printed when both
    // streams share a terminal.
    out_.flush();
    err_ << "line " << number << ": " << what << '\n';
    err_.flush();
    return 2;
}

void ScriptDriver::reportEnd() {
    // Called after every successful command; endReported_ keeps "end" from being printed more than
    // once.
    if (runtime_.ended() && !endReported_) {
        endReported_ = true;
        out_ << "end\n";
    }
}

Screen* ScriptDriver::screenNamed(const std::string& name) {
    return runtime_.screen(name);
}

bool ScriptDriver::controlOf(const std::string& target, Screen*& screen, std::string& name,
                             int& index, std::string& why) {
    // The screen is everything before the first dot. Example: "Form6.Option1(3)" gives screen
    // Form6, name Option1, index 3; without parentheses the index stays -1.
    auto dot = target.find('.');
    if (dot == std::string::npos) {
        why = "expected SCREEN.CONTROL, got '" + shown(target) + "'";
        return false;
    }
    screen = screenNamed(target.substr(0, dot));
    if (!screen) {
        why = "unknown screen '" + shown(target.substr(0, dot)) + "'";
        return false;
    }
    name = target.substr(dot + 1);
    index = -1;
    auto open = name.find('(');
    if (open != std::string::npos) {
        long long i = 0;
        // The substring between the parentheses must be a whole integer in 0 to 32767, so
        // "Option1()", "Option1(x)" and "Option1(3" are all refused.
        if (name.back() != ')' || !parseInt(name.substr(open + 1, name.size() - open - 2), i) ||
            i < 0 || i > 32767) {
            why = "bad control index in '" + shown(target) + "'";
            return false;
        }
        index = static_cast<int>(i);
        name = name.substr(0, open);
    }
    // Existence is checked against the screen's known controls whether or not the screen is open,
    // so a misspelt name fails even on a closed screen.
    if (!screen->knowsControl(name, index)) {
        why = "unknown control '" + shown(target) + "'";
        return false;
    }
    return true;
}

// Accepts four forms: "speech", a bare game value name, SCREEN.PROP for a window property, and
// SCREEN.CONTROL.PROP. Example: "Form6.cash.caption" splits at the last dot into the control
// "Form6.cash" and the property "caption".
bool ScriptDriver::valueOf(const std::string& x, std::string& out, std::string& why) {
    auto dot = x.find('.');
    if (x == "speech") {
        // What the game told a screen reader since the last reading: its utterances joined by
        // " | " (empty when nothing new, or when it would repeat the last words said).
        out = runtime_.speech().takeAll(runtime_.now());
        return true;
    }
    if (dot == std::string::npos) {
        // Game values are matched by exact, case-sensitive name in a linear search.
        for (const ValueRef& v : game_.values()) {
            if (x != v.name) continue;
            out = ui::text(v);
            return true;
        }
        why = "unknown value '" + shown(x) + "'";
        return false;
    }
    Screen* screen = screenNamed(x.substr(0, dot));
    if (!screen) {
        why = "unknown screen '" + shown(x.substr(0, dot)) + "'";
        return false;
    }
    const std::string rest = x.substr(dot + 1);
    auto lastDot = rest.rfind('.');
    if (lastDot == std::string::npos) {
        // A window property, as the screen reads it.
        if (!screen->property(lower(rest), out)) {
            why = "unknown property '" + shown(rest) + "' of " + screen->name();
            return false;
        }
        return true;
    }
    Screen* s = nullptr;
    std::string name;
    int index = -1;
    if (!controlOf(x.substr(0, dot + 1 + lastDot), s, name, index, why)) return false;
    const std::string p = lower(rest.substr(lastDot + 1));
    if (!knownControlProp(p)) {
        why = "unknown property '" + shown(rest.substr(lastDot + 1)) + "'";
        return false;
    }
    // A closed screen, or an index with no loaded instance, reads as "closed" instead of failing.
    // A script can therefore expect a control's state across a screen opening and closing, while
    // controlOf has already rejected unknown names.
    if (!s->isOpen()) {
        out = "closed";
        return true;
    }
    Control* c = s->find(name, index);
    if (!c) {
        out = "closed";
        return true;
    }
    if (!c->property(p, out)) {
        why = "control '" + c->fullName() + "' has no property '" + p + "'";
        return false;
    }
    return true;
}

// One command of the driver: its name, its arguments and what it does (the driver's help is
// made of these), how many words its line has (the command's included), and what it does.
struct ScriptDriver::Command {
    const char* name;
    const char* args;
    const char* does;
    // Both counts include the command word itself. line() checks them before run, so a command can
    // index w[1] up to w[minWords-1] without checking.
    std::size_t minWords, maxWords;
    // Returns -1 to go on, or the exit status.
    int (*run)(ScriptDriver& d, const Words& w, const std::string& text, int number);

    std::string usage() const { return std::string("usage: ") + name + " " + args; }
};

// The table is built once, on the first call; its order is both the order help prints and the
// order line() searches.
const std::vector<ScriptDriver::Command>& ScriptDriver::commands() {
    // All bits set, the largest size_t, meaning no upper bound on the word count.
    constexpr std::size_t kAny = ~std::size_t(0);
    static const std::vector<Command> kCommands = {
        {"seed", "N", "reseed the fallback generator (deterministic)", 2, 2,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             unsigned long long n = 0;
             if (!parseUnsigned(w[1], n)) return d.fail(number, d.command("seed").usage());
             d.random_.seed(n);
             return -1;
         }},
        {"random", "[V...]", "queue draws in [0, 1), then the seeded ones; alone, empty the queue",
         1, kAny,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             // "random" alone empties the queue, so later draws come only from the seeded
             // generator.
             if (w.size() == 1) {
                 d.random_.clear();
                 return -1;
             }
             std::vector<double> values;
             for (std::size_t i = 1; i < w.size(); ++i) {
                 double v = 0;
                 // The negated range test also rejects NaN, since every comparison with NaN is
                 // false. Because all values are checked before any is queued, a bad value leaves
                 // the queue unchanged.
                 if (!parseDouble(w[i], v) || !(v >= 0.0 && v < 1.0))
                     return d.fail(number, "random value '" + shown(w[i]) + "' is not in [0, 1)");
                 values.push_back(v);
             }
             for (double v : values)
                 d.random_.queue(v);
             return -1;
         }},
        {"click", "SCREEN.CONTROL", "a click on a control or menu item (Form6.Option1(3))", 2, 2,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             return d.pointAt(w[1], true, number);
         }},
        {"hover", "SCREEN.CONTROL", "a mouse move over a control, or over a screen (hover Form1)",
         2, 2,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             return d.pointAt(w[1], false, number);
         }},
        {"key", "SCREEN CHAR",
         "a key press on a screen: one character, or Enter, Esc, Tab, Shift+Tab, Space, Left, "
         "Right, Up, Down, F1 to F12, Ctrl+Q; a trailing `repeated` makes it the keyboard's "
         "auto-repeat of a key held down",
         3, 4,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             Screen* s = d.screenNamed(w[1]);
             if (!s) return d.fail(number, "unknown screen '" + shown(w[1]) + "'");
             // keyCode returns 0 for anything it does not recognise, which is the only failure
             // signal here.
             const int ch = keyCode(w[2]);
             if (ch == 0)
                 return d.fail(number, "key '" + shown(w[2]) +
                                           "' is not one character, Enter, Esc, Tab, Shift+Tab, "
                                           "Space, Left, Right, Up, Down or F1 to F12");
             bool repeated = false;
             if (w.size() == 4) {
                 // The optional fourth word must be exactly `repeated`; any other word is an error
                 // rather than ignored.
                 if (w[3] != "repeated") {
                     // Appended piece by piece: GCC 12 at -O3 warns falsely on a literal plus a
                     // temporary.
                     std::string why = "'";
                     why += shown(w[3]);
                     why += "' after the key is not `repeated`";
                     return d.fail(number, why);
                 }
                 repeated = true;
             }
             d.runtime_.keyPress(*s, ch, repeated);
             return -1;
         }},
        {"close", "SCREEN", "the window's own close button", 2, 2,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             Screen* s = d.screenNamed(w[1]);
             if (!s) return d.fail(number, "unknown screen '" + shown(w[1]) + "'");
             d.runtime_.closeRequested(*s);
             return -1;
         }},
        {"resize", "SCREEN WIDTH HEIGHT", "the player resizes the window (outer size), in twips", 4,
         4,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             return d.reshape(w, true, number);
         }},
        {"move", "SCREEN LEFT TOP", "the player moves the window, in twips", 4, 4,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             return d.reshape(w, false, number);
         }},
        {"answer", "Yes|No|OK [after MS]", "the answer to the next message box, after MS", 2, 4,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             long long after = 0;
             // Only two words, or four with "after" as the third, are accepted; three words fail
             // with the usage line.
             if (!(w.size() == 2 || (w.size() == 4 && w[2] == "after")))
                 return d.fail(number, d.command("answer").usage());
             Answer a;
             if (w[1] == "Yes")
                 a = Answer::Yes;
             else if (w[1] == "No")
                 a = Answer::No;
             else if (w[1] == "OK" || w[1] == "Ok")
                 a = Answer::Ok;
             else
                 return d.fail(number, "unknown answer '" + shown(w[1]) + "'");
             if (w.size() == 4 && (!parseInt(w[3], after) || after < 0 || after > kMaxWait))
                 return d.fail(number, "bad time '" + shown(w[3]) + "'");
             d.host_.answer(a, after);
             return -1;
         }},
        {"wait", "MS", "advance virtual time as if pumping every 1 ms", 1, kAny,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             return d.advance(w, false, number);
         }},
        {"step", "MS", "advance virtual time by MS and pump once, at its end", 1, kAny,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             return d.advance(w, true, number);
         }},
        {"print", "X", "print X = value", 2, 2,
         [](ScriptDriver& d, const Words& w, const std::string&, int number) {
             std::string value, why;
             if (!d.valueOf(w[1], value, why)) return d.fail(number, why);
             d.out_ << w[1] << " = " << value << '\n';
             return -1;
         }},
        {"expect", "X VALUE", "stop with status 1 if X differs from the rest of the line", 2, kAny,
         [](ScriptDriver& d, const Words& w, const std::string& text, int number) {
             // The expected value is the rest of the line after X and one blank.
             auto at = text.find(w[1], text.find("expect") + 6) + w[1].size();
             // When X ends the line, the expected value is the empty string.
             std::string expected = at < text.size() ? text.substr(at + 1) : std::string();
             std::string value, why;
             if (!d.valueOf(w[1], value, why)) return d.fail(number, why);
             if (value != expected) {
                 d.out_.flush();
                 d.err_ << "line " << number << ": expected " << w[1] << " = " << expected
                        << ", got " << value << '\n';
                 // Status 1 keeps a failed expectation apart from a malformed line, which gives 2.
                 return 1;
             }
             return -1;
         }},
    };
    return kCommands;
}

const ScriptDriver::Command& ScriptDriver::command(const std::string& name) {
    for (const Command& c : commands())
        if (name == c.name) return c;
    // An unknown name falls back to the first command. Every call in this file passes a name from
    // the table.
    return commands().front();
}

void ScriptDriver::help(std::ostream& out) {
    out << "Commands, one a line (blank lines and # comments are skipped):\n";
    for (const Command& c : commands()) {
        const std::string head = std::string(c.name) + " " + c.args;
        // Heads are padded to 28 columns, with at least one blank. Example: "seed N" is 6
        // characters and gets 22 blanks; "answer Yes|No|OK [after MS]" is 27 and gets one.
        out << "  " << head << std::string(head.size() < 28 ? 28 - head.size() : 1, ' ') << c.does
            << '\n';
    }
}

int ScriptDriver::pointAt(const std::string& target, bool click, int number) {
    std::string why;
    // A hover with no dot targets the screen's own surface; a click always needs a control.
    if (!click && target.find('.') == std::string::npos) {
        Screen* s = screenNamed(target);
        if (!s) return fail(number, "unknown screen '" + shown(target) + "'");
        runtime_.mouseMove(*s);
        return -1;
    }
    Screen* s = nullptr;
    std::string name;
    int index = -1;
    if (!controlOf(target, s, name, index, why)) return fail(number, why);
    // On a closed screen, or with no instance at that index, the click or hover is dropped and the
    // script goes on without an error.
    if (Control* c = s->isOpen() ? s->find(name, index) : nullptr)
        click ? runtime_.click(*c) : runtime_.mouseMove(*c);
    return -1;
}

int ScriptDriver::advance(const Words& w, bool step, int number) {
    long long ms = 0;
    // The word count is checked here rather than in the table, so the usage message can include
    // the allowed range, as in "usage: wait MS (0 to 1000000000)".
    if (w.size() != 2 || !parseInt(w[1], ms) || ms < 0 || ms > kMaxWait)
        return fail(number, command(step ? "step" : "wait").usage() + " (0 to " +
                                std::to_string(kMaxWait) + ")");
    step ? host_.step(ms) : host_.wait(ms);
    return -1;
}

int ScriptDriver::reshape(const Words& w, bool resize, int number) {
    Screen* s = screenNamed(w[1]);
    if (!s) return fail(number, "unknown screen '" + shown(w[1]) + "'");
    double a = 0, b = 0;
    // Both numbers must be finite and at most kMaxTwips in size. Negative values pass, so a move
    // may put a window left of or above the desktop's origin.
    if (!parseDouble(w[2], a) || !parseDouble(w[3], b) || !std::isfinite(a) || !std::isfinite(b) ||
        std::fabs(a) > kMaxTwips || std::fabs(b) > kMaxTwips) {
        // Built piece by piece: GCC 12 at -O3 warns falsely on a literal plus a temporary.
        std::string what = "'";
        what += shown(w[2]);
        what += " ";
        what += shown(w[3]);
        what += "' are not two numbers of twips (up to ";
        what += std::to_string(kMaxTwips);
        what += ")";
        return fail(number, what);
    }
    // The outer size, frame included, as the game reads it; the window reports its client
    // area, as the Qt host does.
    const FrameMetrics f = s->frame();
    // A resize smaller than the frame is refused, since the client size would be negative.
    if (resize && (a < f.width || b < f.height))
        return fail(number, "the outer size of " + s->name() + " is at least its frame, " +
                                ui::text(f.width) + " x " + ui::text(f.height));
    // The runtime's rules: only a window on the desktop, and only by the frame it has.
    if (resize)
        runtime_.resized(*s, single(a - f.width), single(b - f.height));
    else
        runtime_.moved(*s, single(a), single(b));
    return -1;
}

int ScriptDriver::line(const std::string& raw, int number) {
    std::string text = raw;
    // Dropping a trailing carriage return lets scripts with CRLF line endings run unchanged.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const Words w = words(text);
    // A first word starting with '#' skips the line, so both "# note" and "#note" are comments; w
    // is known to be non-empty here.
    if (w.empty() || w[0][0] == '#') return -1;
    for (const Command& c : commands()) {
        // Command names are matched case-sensitively.
        if (w[0] != c.name) continue;
        if (w.size() < c.minWords || w.size() > c.maxWords) return fail(number, c.usage());
        const int status = c.run(*this, w, text, number);
        if (status >= 0) return status;
        // The end check runs only after a command that goes on; a failing command returns its
        // status before it.
        reportEnd();
        return -1;
    }
    return fail(number, "unknown command '" + shown(w[0]) + "'");
}

}  // namespace vandrosk
