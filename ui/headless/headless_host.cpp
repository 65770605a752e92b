#include "ui/headless/headless_host.h"

namespace ui {

HeadlessHost::HeadlessHost(Runtime& runtime) : runtime_(runtime) { runtime_.setHost(this); }

HeadlessHost::~HeadlessHost() {
    if (runtime_.host() == this) runtime_.setHost(nullptr);
}

void HeadlessHost::wait(std::int64_t ms) {
    for (std::int64_t i = 0; i < ms && !runtime_.ended(); ++i) runtime_.pump(++now_);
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
