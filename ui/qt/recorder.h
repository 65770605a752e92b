// Play on the real window recorded as a driver script: each pump of the real window as
// `step MS`, each input the game took, each box with its answer and how long it stayed open, and
// the random numbers the game drew, queued just before the event that drew them. At the end, an
// `expect` line for every value of the game, so the replay on virtual time
// (`vandrosk-sim script FILE`) checks that it ends where the session ended.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "ui/qt/qt_host.h"
#include "ui/random.h"
#include "ui/runtime.h"

namespace ui {

class Recorder : public HostObserver {
  public:
    explicit Recorder(const std::string& path);
    bool ok() const { return static_cast<bool>(out_); }
    // The runtime whose values the end of the recording checks.
    void attach(Runtime& runtime) { runtime_ = &runtime; }

    // A draw of the game's generator.
    void drawn(double value) { draws_.push_back(value); }
    // Writes what is still pending and the `expect` lines of the final values.
    void finish();
    // The session is ended by a signal (SIGTERM, a desktop logging out): the checks of the game
    // as it stands, written before the game ends, as the replay reaches it without that end.
    void endedBySignal(int number);

    void pumped(std::int64_t now) override;
    void clicked(const Screen& screen, const std::string& control) override;
    void keyPressed(const Screen& screen, int ch) override;
    void hovered(const Screen& screen, const std::string& control) override;
    void closeRequested(const Screen& screen) override;
    void moved(const Screen& screen, Single left, Single top) override;
    void resized(const Screen& screen, Single width, Single height) override;
    void boxOpened(std::int64_t now) override;
    void boxClosed(Answer answer, std::int64_t now) override;

  private:
    // Writes an event: the draws it made and the answers of its boxes go before it.
    void event(const std::string& line);
    // A move or resize while a box is open is written after the event that opened the box.
    void placeEvent(const std::string& line);

    struct Box {
        std::int64_t opened = 0, closed = 0;
        Answer answer = Answer::Ok;
        bool outer = true;  // not opened behind another box
    };

    std::ofstream out_;
    Runtime* runtime_ = nullptr;
    std::int64_t clock_ = 0;  // the virtual time the replay has reached
    std::vector<double> draws_;
    std::vector<Box> boxes_;         // in the order they opened
    std::vector<std::size_t> open_;  // the boxes still open, innermost last
    std::vector<std::string> deferred_;
    bool finished_ = false;
};

// The game's generator with every draw told to the recorder.
class RecordedRandom : public Random {
  public:
    RecordedRandom(Random& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}
    double next() override {
        const double v = inner_.next();
        recorder_.drawn(v);
        return v;
    }
    void reseed() override { inner_.reseed(); }

  private:
    Random& inner_;
    Recorder& recorder_;
};

}  // namespace ui
