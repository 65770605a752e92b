#include "ui/headless/headless_host.h"

namespace ui {

HeadlessHost::HeadlessHost(Runtime& runtime) : runtime_(runtime) {
    runtime_.setHost(this);
}

HeadlessHost::~HeadlessHost() {
    if (runtime_.host() == this) runtime_.setHost(nullptr);
}

void HeadlessHost::wait(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    while (now_ < end && !runtime_.ended()) {
        ++pumps_;
        if (runtime_.pump(++now_)) continue;
        // Nothing changed: the 1 ms pollers would find the same state on every pump until a
        // slower timer is due, so their skipped ticks are unobservable. Go straight there.
        const std::int64_t next = runtime_.scheduler().nextDue(1);
        const std::int64_t target = next < 0 || next > end ? end : next - 1;
        if (target > now_) now_ = target;
        runtime_.scheduler().advanceTo(now_);
    }
}

void HeadlessHost::step(std::int64_t ms) {
    if (runtime_.ended()) return;
    now_ += ms;
    ++pumps_;
    runtime_.pump(now_);
}

Answer HeadlessHost::messageBox(const std::string& text, const std::string& title,
                                Buttons buttons) {
    Answer answer = buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    std::int64_t after = 0;
    if (!answers_.empty()) {
        const Scripted s = answers_.front();
        answers_.pop_front();
        after = s.afterMs;
        if (buttons == Buttons::YesNo && s.answer != Answer::Ok) answer = s.answer;
    }
    boxes.push_back(text + "|" + title);
    if (onBox) onBox(text, title, answer);
    wait(after);  // the box stays open: every timer but the waiting one ticks
    return answer;
}

}  // namespace ui
