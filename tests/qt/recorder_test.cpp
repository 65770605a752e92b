// The recording's clock: a replay reaches each pump of the session at the same virtual time.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/qt/pad_form.h"
#include "ui/qt/recorder.h"
#include "ui/random.h"
#include "ui/runtime.h"

namespace {

std::string lines(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') out << line << '\n';
    return out.str();
}

// A box opened by a pump (the "O well, you died..." of the fight monitor) holds that pump open:
// the replay pumps at the box's opening and waits out the box inside the pump, so the step ends
// where the box opened, and the next step counts from where it closed.
TEST(Recorder, ABoxOpenedByAPumpIsWaitedOutWithinIt) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("session.vds").toStdString();
    {
        ui::Recorder r(path);
        r.pumped(100);
        r.boxOpened(115);  // the pump at 115 opens the box ...
        r.boxClosed(ui::Answer::Ok, 476);
        r.pumped(476);  // ... and ends when it closed, the clock moved on by the pumps behind it
        r.pumped(1476);
        r.finish();
    }
    EXPECT_EQ(lines(path), "step 100\nanswer OK after 361\nstep 15\nstep 1000\n");
}

// A box opened by an input: the input is written after its box, and the clock moves on by the
// box's time.
TEST(Recorder, ABoxOpenedByAnInputMovesTheClockByItsTime) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("session.vds").toStdString();
    ui::SeededRandom random(1);
    ui::Runtime runtime(random);
    qt_tests::PadForm pad(runtime, "Pad");
    {
        ui::Recorder r(path);
        r.pumped(100);
        r.boxOpened(100);
        r.boxClosed(ui::Answer::Yes, 600);
        r.clicked(pad, "ok");
        r.pumped(620);
        r.finish();
    }
    EXPECT_EQ(lines(path), "step 100\nanswer Yes after 500\nclick Pad.ok\nstep 20\n");
}

}  // namespace
