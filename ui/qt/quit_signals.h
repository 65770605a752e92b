// SIGINT, SIGTERM and SIGHUP (Ctrl+C, `kill`, a desktop logging out) end the game as its own
// quit does, in the event loop: the signal handler only writes the signal's number to a socket
// pair, and a QSocketNotifier reads it back on the user-interface thread, where the game may be
// touched.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace ui {

class QuitSignals : public QObject {
  public:
    // `quit` runs on the user-interface thread for each signal caught, with its number.
    explicit QuitSignals(std::function<void(int)> quit);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    bool ok() const { return notifier_ != nullptr; }

  private:
    void readSignal();

    std::function<void(int)> quit_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace ui
