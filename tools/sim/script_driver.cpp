/*
 * Plays a script one line at a time. Each line is a command that drives the game through the
 * runtime and the host (clicks, keys, waits, answers to boxes, window moves) or reads a value to
 * print or check. run stops at the first line that returns a status of 0 or more: 2 for a
 * malformed or unknown line, 1 for a failed expect. Reaching the end of the input gives 0. Targets
 * are written SCREEN.CONTROL with an optional (index), and a property follows the last dot. A name
 * without a dot is one of the game's values. Boxes are written to the output as they open, and
 * "end" is written once, after the command that ended the game.
 */
#include "tools/sim/script_driver.h"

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

// The cast to unsigned char keeps std::tolower away from negative char values, on which it is
// undefined.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Splits on any whitespace; a blank line gives an empty list.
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
    std::string out;
    for (unsigned char c : s) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
        // The cut comes after a character is added. A 100-character printable string comes back as
        // its first 81 characters plus "...", and an escape can push this up to 84.
        if (out.size() > 80) return out + "...";
    }
    return out;
}

// Success requires std::from_chars to consume the whole string. "12x", "", " 5", "+5" and
// out-of-range numbers all fail.
bool parseInt(const std::string& s, long long& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseUnsigned(const std::string& s, unsigned long long& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// std::from_chars also accepts "inf" and "nan", so callers check the range themselves.
bool parseDouble(const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Control properties a script may name. They are checked before the control is looked up, so a
// misspelt property fails even on a closed screen.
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

// reportEnd runs here too, so a game that ends while starting still reports "end".
ScriptDriver::ScriptDriver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
    host_.onBox = [this](const std::string& text, const std::string& title, Answer a) {
        out_ << "box \"" << text << "\" \"" << title << "\" -> " << ui::text(a) << '\n';
    };
    game_.start();
    reportEnd();
}

// Blank and comment lines are counted as well, so error messages give the line's place in the
// file.
int ScriptDriver::run(std::istream& in) {
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        int status = line(text, ++number);
        if (status >= 0) return status;
    }
    return 0;
}

// out_ is flushed first so that everything printed before the error appears before it.
int ScriptDriver::fail(int number, const std::string& what) {
    out_.flush();
    err_ << "line " << number << ": " << what << '\n';
    err_.flush();
    return 2;
}

// endReported_ makes "end" appear only once, however many commands follow.
void ScriptDriver::reportEnd() {
    if (runtime_.ended() && !endReported_) {
        endReported_ = true;
        out_ << "end\n";
    }
}

Screen* ScriptDriver::screenNamed(const std::string& name) {
    return runtime_.screen(name);
}

// Example: "Form6.Option1(5)" gives screen Form6, open at 7 in the 10-character name, so the
// digits are the 10 - 7 - 2 = 1 character "5", leaving name "Option1" and index 5. The index must
// run from 0 to 32767, with ')' as the last character. Without parentheses the index stays -1.
bool ScriptDriver::controlOf(const std::string& target, Screen*& screen, std::string& name,
                             int& index, std::string& why) {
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
        if (name.back() != ')' || !parseInt(name.substr(open + 1, name.size() - open - 2), i) ||
            i < 0 || i > 32767) {
            why = "bad control index in '" + shown(target) + "'";
            return false;
        }
        index = static_cast<int>(i);
        name = name.substr(0, open);
    }
    if (!screen->knowsControl(name, index)) {
        why = "unknown control '" + shown(target) + "'";
        return false;
    }
    return true;
}

// Three forms: no dot names a game value, shown as a string or through ui::text; one dot names a
// window property; two or more dots name a control property. Example: "Form6.Option1(2).value" has
// its first dot at 5 and its last dot at 10 within the rest, so the control is x.substr(0, 16),
// "Form6.Option1(2)".
bool ScriptDriver::valueOf(const std::string& x, std::string& out, std::string& why) {
    auto dot = x.find('.');
    if (dot == std::string::npos) {
        for (const ValueRef& v : game_.values()) {
            if (x != v.name) continue;
            std::visit(
                [&](auto* p) {
                    using T = std::remove_pointer_t<decltype(p)>;
                    if constexpr (std::is_same_v<T, std::string>)
                        out = *p;
                    else
                        out = ui::text(*p);
                },
                v.value);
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
        // A window property.
        const std::string p = lower(rest);
        // open and visible are answered even for a closed window; the other window properties read
        // "closed" then.
        const bool open = screen->isOpen();
        auto b = [](bool v) { return std::string(v ? "true" : "false"); };
        if (p == "open") {
            out = b(open);
            return true;
        }
        if (p == "visible") {
            out = b(screen->visible());
            return true;
        }
        static const char* kWindowProps[] = {"enabled", "caption", "left",       "top",
                                             "width",   "height",  "scalewidth", "scaleheight"};
        if (std::find(std::begin(kWindowProps), std::end(kWindowProps), p) ==
            std::end(kWindowProps)) {
            why = "unknown property '" + shown(rest) + "' of " + screen->name();
            return false;
        }
        if (!open) {
            out = "closed";
            return true;
        }
        // width and height add the frame to the client area, while scalewidth and scaleheight give
        // the client area alone. Example: client width 4800 and frame width 120 give width 4920.
        const FrameMetrics f = screen->frame();
        if (p == "enabled")
            out = b(screen->enabled());
        else if (p == "caption")
            out = screen->peekCaption();
        else if (p == "left")
            out = ui::text(screen->peekLeft());
        else if (p == "top")
            out = ui::text(screen->peekTop());
        else if (p == "width")
            out = ui::text(screen->peekClientWidth() + f.width);
        else if (p == "height")
            out = ui::text(screen->peekClientHeight() + f.height);
        else if (p == "scalewidth")
            out = ui::text(screen->peekClientWidth());
        else
            out = ui::text(screen->peekClientHeight());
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
    // A closed screen or an absent control reads "closed" instead of failing, so a script can
    // expect that state.
    if (!s->isOpen()) {
        out = "closed";
        return true;
    }
    Control* c = s->find(name, index);
    if (!c) {
        out = "closed";
        return true;
    }
    // A known property name can still be missing on a control of a particular kind.
    if (!c->property(p, out)) {
        why = "control '" + c->fullName() + "' has no property '" + p + "'";
        return false;
    }
    return true;
}

int ScriptDriver::line(const std::string& raw, int number) {
    std::string text = raw;
    // The stripped carriage return lets scripts with CRLF line ends compare values exactly.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const auto w = words(text);
    // Returning -1 means "go on". Blank and comment lines skip the reportEnd at the end.
    if (w.empty() || w[0][0] == '#') return -1;
    const std::string& cmd = w[0];
    // Both bounds are inclusive and count the command word itself.
    auto arity = [&](std::size_t lo, std::size_t hi) { return w.size() >= lo && w.size() <= hi; };

    if (cmd == "seed") {
        unsigned long long n = 0;
        if (!arity(2, 2) || !parseUnsigned(w[1], n)) return fail(number, "usage: seed N");
        random_.seed(n);
    } else if (cmd == "random") {
        if (w.size() == 1) {
            random_.clear();
            return -1;
        }
        // Every value is checked before any is queued, so one bad value queues none of the line.
        std::vector<double> values;
        for (std::size_t i = 1; i < w.size(); ++i) {
            double v = 0;
            // The negated form also rejects NaN, which fails both comparisons.
            if (!parseDouble(w[i], v) || !(v >= 0.0 && v < 1.0))
                return fail(number, "random value '" + shown(w[i]) + "' is not in [0, 1)");
            values.push_back(v);
        }
        for (double v : values)
            random_.queue(v);
    } else if (cmd == "click" || cmd == "hover") {
        if (!arity(2, 2)) return fail(number, "usage: " + cmd + " SCREEN.CONTROL");
        std::string why;
        // hover with a bare screen name moves the mouse over the window itself.
        if (cmd == "hover" && w[1].find('.') == std::string::npos) {
            Screen* s = screenNamed(w[1]);
            if (!s) return fail(number, "unknown screen '" + shown(w[1]) + "'");
            runtime_.mouseMove(*s);
        } else {
            Screen* s = nullptr;
            std::string name;
            int index = -1;
            if (!controlOf(w[1], s, name, index, why)) return fail(number, why);
            // A click or hover on a closed screen or an absent control does nothing and is not an
            // error.
            if (Control* c = s->isOpen() ? s->find(name, index) : nullptr)
                cmd == "click" ? runtime_.click(*c) : runtime_.mouseMove(*c);
        }
    } else if (cmd == "key") {
        if (!arity(3, 3)) return fail(number, "usage: key SCREEN CHAR");
        Screen* s = screenNamed(w[1]);
        if (!s) return fail(number, "unknown screen '" + shown(w[1]) + "'");
        int ch = 0;
        // Enter and Esc are matched case-sensitively. Any other key must be a single ASCII
        // character.
        if (w[2] == "Enter")
            ch = kEnter;
        else if (w[2] == "Esc")
            ch = kEscape;
        else if (w[2].size() == 1 && static_cast<unsigned char>(w[2][0]) < 128)
            ch = w[2][0];
        else
            return fail(number, "key '" + shown(w[2]) + "' is not one character, Enter or Esc");
        runtime_.keyPress(*s, ch);
    } else if (cmd == "close") {
        if (!arity(2, 2)) return fail(number, "usage: close SCREEN");
        Screen* s = screenNamed(w[1]);
        if (!s) return fail(number, "unknown screen '" + shown(w[1]) + "'");
        runtime_.closeRequested(*s);
    } else if (cmd == "answer") {
        long long after = 0;
        // Only "answer A" and "answer A after MS" are accepted.
        if (!(w.size() == 2 || (w.size() == 4 && w[2] == "after")))
            return fail(number, "usage: answer Yes|No|OK [after MS]");
        Answer a;
        if (w[1] == "Yes")
            a = Answer::Yes;
        else if (w[1] == "No")
            a = Answer::No;
        else if (w[1] == "OK" || w[1] == "Ok")
            a = Answer::Ok;
        else
            return fail(number, "unknown answer '" + shown(w[1]) + "'");
        if (w.size() == 4 && (!parseInt(w[3], after) || after < 0 || after > kMaxWait))
            return fail(number, "bad time '" + shown(w[3]) + "'");
        host_.answer(a, after);
    } else if (cmd == "wait") {
        long long ms = 0;
        if (!arity(2, 2) || !parseInt(w[1], ms) || ms < 0 || ms > kMaxWait)
            return fail(number, "usage: wait MS (0 to " + std::to_string(kMaxWait) + ")");
        host_.wait(ms);
    } else if (cmd == "step") {
        long long ms = 0;
        if (!arity(2, 2) || !parseInt(w[1], ms) || ms < 0 || ms > kMaxWait)
            return fail(number, "usage: step MS (0 to " + std::to_string(kMaxWait) + ")");
        host_.step(ms);
    } else if (cmd == "resize" || cmd == "move") {
        const bool resize = cmd == "resize";
        if (!arity(4, 4))
            return fail(number, resize ? "usage: resize SCREEN WIDTH HEIGHT"
                                       : "usage: move SCREEN LEFT TOP");
        Screen* s = screenNamed(w[1]);
        if (!s) return fail(number, "unknown screen '" + shown(w[1]) + "'");
        double a = 0, b = 0;
        // std::isfinite rejects the inf and nan that parseDouble lets through.
        if (!parseDouble(w[2], a) || !parseDouble(w[3], b) || !std::isfinite(a) ||
            !std::isfinite(b) || std::fabs(a) > kMaxTwips || std::fabs(b) > kMaxTwips)
            return fail(number, "'" + shown(w[2]) + " " + shown(w[3]) +
                                    "' are not two numbers of twips (up to " +
                                    std::to_string(kMaxTwips) + ")");
        // The outer size, frame included, as the game reads it; the window reports its client
        // area, as the Qt host does.
        const FrameMetrics f = s->frame();
        // Example: "resize Form1 6000 4000" with a 120 x 400 frame leaves a client area of 5880 x
        // 3600. Sizes below the frame would give a negative client area, so they fail.
        if (resize && (a < f.width || b < f.height))
            return fail(number, "the outer size of " + s->name() + " is at least its frame, " +
                                    ui::text(f.width) + " x " + ui::text(f.height));
        // Only a window on the desktop can be moved or resized by the player.
        if (s->visible()) {
            // On a window that is not visible, the command is accepted and changes nothing.
            if (resize)
                s->hostResized(single(a - f.width), single(b - f.height));
            else
                s->hostMoved(single(a), single(b));
        }
    } else if (cmd == "print") {
        if (!arity(2, 2)) return fail(number, "usage: print X");
        std::string value, why;
        if (!valueOf(w[1], value, why)) return fail(number, why);
        out_ << w[1] << " = " << value << '\n';
    } else if (cmd == "expect") {
        if (w.size() < 2) return fail(number, "usage: expect X VALUE");
        // The expected value is the rest of the line after X and one blank.
        auto at = text.find(w[1], text.find("expect") + 6) + w[1].size();
        std::string expected = at < text.size() ? text.substr(at + 1) : std::string();
        std::string value, why;
        if (!valueOf(w[1], value, why)) return fail(number, why);
        if (value != expected) {
            out_.flush();
            err_ << "line " << number << ": expected " << w[1] << " = " << expected << ", got "
                 << value << '\n';
            // A failed expectation returns 1, apart from the 2 of a malformed line.
            return 1;
        }
    } else {
        return fail(number, "unknown command '" + shown(cmd) + "'");
    }
    // Checking here puts "end" right after the command that ended the game.
    reportEnd();
    return -1;
}

}  // namespace vandrosk
