#include "ui/qt/recorder.h"

#include <cstdio>
#include <variant>

namespace ui {

namespace {

// A draw as the driver reads it back to the same double.
std::string exact(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

}  // namespace

Recorder::Recorder(const std::string& path) : out_(path) {
    out_ << "# A session on the real window, recorded by vandrosk --record.\n"
            "# Replay it with: vandrosk-sim script FILE\n";
    out_.flush();
}

void Recorder::event(const std::string& line) {
    if (!draws_.empty()) {
        std::string r = "random";
        for (double v : draws_) {
            r += ' ';
            r += exact(v);
        }
        out_ << r << '\n';
        draws_.clear();
    }
    for (const Box& b : boxes_)
        out_ << "answer " << text(b.answer) << " after " << (b.closed - b.opened) << '\n';
    // The replay waits out the boxes' time on its own clock (a box behind another within it).
    for (const Box& b : boxes_)
        if (b.outer) clock_ += b.closed - b.opened;
    boxes_.clear();
    out_ << line << '\n';
    for (const std::string& d : deferred_)
        out_ << d << '\n';
    deferred_.clear();
    out_.flush();
}

void Recorder::placeEvent(const std::string& line) {
    if (!open_.empty())
        deferred_.push_back(line);
    else
        event(line);
}

void Recorder::pumped(std::int64_t now) {
    if (finished_ || !open_.empty()) return;  // pumps behind a box: its `after` replays them
    // A box that this pump opened held the pump open while the clock moved on behind it. The
    // replay pumps at the box's opening and waits out the box inside that pump, so the step ends
    // where the box opened; writing the box then moves the clock on by its time.
    std::int64_t to = now;
    for (const Box& b : boxes_)
        if (b.outer) {
            to = b.opened;
            break;
        }
    const std::int64_t ms = to > clock_ ? to - clock_ : 0;
    clock_ += ms;
    event("step " + std::to_string(ms));
}

void Recorder::clicked(const Screen& screen, const std::string& control) {
    if (finished_ || !open_.empty()) return;
    event("click " + screen.name() + "." + control);
}

void Recorder::keyPressed(const Screen& screen, int ch) {
    if (finished_ || !open_.empty()) return;
    // The key as the driver writes it; a control character or a letter outside ASCII, which no
    // screen of the game reads, has no name there.
    const std::string k = keyName(ch);
    if (k.empty()) {
        // Nothing of the game reads it; the draws and boxes wait for the next event.
        out_ << "# key " << screen.name() << " (" << ch << ") cannot be written\n";
        return;
    }
    event("key " + screen.name() + " " + k);
}

void Recorder::hovered(const Screen& screen, const std::string& control) {
    if (finished_ || !open_.empty()) return;
    event("hover " + screen.name() + (control.empty() ? "" : "." + control));
}

void Recorder::closeRequested(const Screen& screen) {
    if (finished_ || !open_.empty()) return;
    event("close " + screen.name());
}

void Recorder::moved(const Screen& screen, Single left, Single top) {
    if (finished_) return;
    placeEvent("move " + screen.name() + " " + text(left) + " " + text(top));
}

void Recorder::resized(const Screen& screen, Single width, Single height) {
    if (finished_) return;
    const FrameMetrics f = screen.frame();
    placeEvent("resize " + screen.name() + " " + text(single(width + f.width)) + " " +
               text(single(height + f.height)));
}

void Recorder::boxOpened(std::int64_t now) {
    if (finished_) return;
    boxes_.push_back({now, now, Answer::Ok, open_.empty()});
    open_.push_back(boxes_.size() - 1);
}

void Recorder::boxClosed(Answer answer, std::int64_t now) {
    if (finished_ || open_.empty()) return;
    // The innermost box still open is the one that closed.
    Box& b = boxes_[open_.back()];
    open_.pop_back();
    b.closed = now;
    b.answer = answer;
}

void Recorder::endedBySignal(int number) {
    if (finished_) return;
    out_ << "# The session was ended by signal " << number << ", as the game's quit ends it.\n";
    finish();
}

void Recorder::finish() {
    if (finished_) return;
    if (!draws_.empty() || !boxes_.empty()) event("# the draws and boxes of the session's end");
    finished_ = true;
    if (!runtime_) return;
    out_ << "# Where the session ended:\n";
    for (const ValueRef& v : runtime_->values().all()) {
        out_ << "expect " << v.name << " " << text(v) << '\n';
    }
    for (const Screen* s : runtime_->screens())
        out_ << "expect " << s->name() << ".open " << (s->isOpen() ? "true" : "false") << '\n';
    out_.flush();
}

}  // namespace ui
