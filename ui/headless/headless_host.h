// The headless host: the runtime on virtual time, pumped every millisecond, with message boxes
// answered from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "ui/runtime.h"

namespace ui {

class HeadlessHost : public Host {
  public:
    explicit HeadlessHost(Runtime& runtime);
    ~HeadlessHost() override;

    // Advances virtual time by `ms`, pumping every millisecond while pumps change something;
    // after a pump that changed nothing it goes straight to the next due timer slower than
    // 1 ms, as the Qt host sleeps. Stops early at the end of the program.
    void wait(std::int64_t ms);
    // Advances virtual time by `ms` and pumps once, at its end: how a recording of the real
    // window, whose pumps come about a frame apart, is replayed. A timer due several times in
    // between ticks once.
    void step(std::int64_t ms);
    std::int64_t now() const { return now_; }
    std::uint64_t pumps() const { return pumps_; }

    // Queues the answer to the next message box, given after `afterMs` of virtual time with the
    // box open.
    void answer(Answer a, std::int64_t afterMs = 0) { answers_.push_back({a, afterMs}); }

    // Called for every box with its text, title and the answer given.
    std::function<void(const std::string&, const std::string&, Answer)> onBox;

    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override;

    // The boxes shown so far, as "TEXT|TITLE" (tests read this).
    std::deque<std::string> boxes;

  private:
    struct Scripted {
        Answer answer;
        std::int64_t afterMs;
    };
    Runtime& runtime_;
    std::deque<Scripted> answers_;
    std::int64_t now_ = 0;
    std::uint64_t pumps_ = 0;
};

}  // namespace ui
