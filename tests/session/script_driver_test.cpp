// The script driver's commands, output and errors: an interface other tools rely on.
#include "session/script_driver.h"
#include "shell/version.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Holds the driver's exit status and everything it wrote to its two streams, so a test can check
// each of them.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Each call builds a fresh driver on its own string streams, so no screen, value or scripted
// answer carries over from one test or case to the next.
Outcome run(const std::string& script) {
    std::ostringstream out, err;
    vandrosk::ScriptDriver driver(out, err);
    std::istringstream in(script);
    int status = driver.run(in);
    return {status, out.str(), err.str()};
}

TEST(ScriptDriver, PrintsBoxesValuesAndTheEnd) {
    // The comment line and the blank line are skipped; the About item's box is printed with its
    // answer, and the lines after the Exit item still run, each after the "end" it prints.
    Outcome r =
        run("# a comment, then a blank line\n"
            "\n"
            "click Form5.mnuAbout\n"
            "print Form5.caption\n"
            "print Form5.Image1.left\n"
            "print Form5.visible\n"
            "print Form9.Label1.caption\n"
            "click Form5.mnuExit\n"
            "print intVersion\n");
    // Reaching the end is not a failure: the status stays 0.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "box \"Coming soon...\" \"\" -> OK\n"
              "Form5.caption = Vandrosk " VANDROSK_VERSION
              "\n"
              "Form5.Image1.left = 1680\n"
              "Form5.visible = true\n"
              "Form9.Label1.caption = closed\n"
              "end\n"
              "intVersion = " VANDROSK_VERSION "\n");
    EXPECT_EQ(r.err, "");
}

TEST(ScriptDriver, PrintAndExpectNeverOpenAScreen) {
    // Reading a closed screen prints "closed" rather than opening it, which the two last expects
    // confirm.
    Outcome r =
        run("print Form6.cash.caption\n"
            "print Form6.caption\n"
            "expect Form6.open false\n"
            "expect Form9.Image1.picture closed\n"
            "expect Form9.open false\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // A passing expect writes nothing to the output; only print lines do.
    EXPECT_EQ(r.out, "Form6.cash.caption = closed\nForm6.caption = closed\n");
}

TEST(ScriptDriver, AFailedExpectStopsWithStatusOne) {
    Outcome r = run("expect Form5.caption Vandrosk " VANDROSK_VERSION
                    "\nexpect Form5.caption Vandrosk " VANDROSK_VERSION ".9\nprint intVersion\n");
    // A failed expect gives status 1, kept apart from the status 2 that bad input gives.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "line 2: expected Form5.caption = Vandrosk " VANDROSK_VERSION
                     ".9, got Vandrosk " VANDROSK_VERSION "\n");
    EXPECT_EQ(r.out, "");  // nothing after the failed line runs
}

TEST(ScriptDriver, BadInputStopsWithStatusTwoAndTheLine) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"jump Form1", "unknown command 'jump'"},
        {"random 1.5", "random value '1.5' is not in [0, 1)"},
        {"random 0.5 -0.1", "random value '-0.1' is not in [0, 1)"},
        {"random nan", "random value 'nan' is not in [0, 1)"},
        {"wait -3", "usage: wait MS (0 to 1000000000)"},
        {"wait 1e3", "usage: wait MS (0 to 1000000000)"},
        {"wait", "usage: wait MS (0 to 1000000000)"},
        {"seed x", "usage: seed N"},
        {"click Form6.Option1(9)", "unknown control 'Form6.Option1(9)'"},
        {"click Form5.mnuNope", "unknown control 'Form5.mnuNope'"},
        {"click Form10.Label1", "unknown screen 'Form10'"},
        {"click Form5", "expected SCREEN.CONTROL, got 'Form5'"},
        {"click Form5.Label1(x)", "bad control index in 'Form5.Label1(x)'"},
        {"key Form1 ss",
         "key 'ss' is not one character, Enter, Esc, Tab, Shift+Tab, Space, "
         "Left, Right, Up, Down or F1 to F12"},
        {"key Form1 F13",
         "key 'F13' is not one character, Enter, Esc, Tab, Shift+Tab, Space, "
         "Left, Right, Up, Down or F1 to F12"},
        {"key Form1 F0",
         "key 'F0' is not one character, Enter, Esc, Tab, Shift+Tab, Space, "
         "Left, Right, Up, Down or F1 to F12"},
        {"key Form11 s", "unknown screen 'Form11'"},
        {"hover Form99", "unknown screen 'Form99'"},
        {"answer Maybe", "unknown answer 'Maybe'"},
        {"answer No after -5", "bad time '-5'"},
        {"print intNothing", "unknown value 'intNothing'"},
        {"print Form5.colour", "unknown property 'colour' of Form5"},
        {"print Form5.Label1.size", "unknown property 'size'"},
        {"print Form5.Label1.value", "control 'Label1' has no property 'value'"},
        {"expect", "usage: expect X VALUE"},
        {"close", "usage: close SCREEN"},
        {"move Form5 1", "usage: move SCREEN LEFT TOP"},
        {"move Form5 1 x", "'1 x' are not two numbers of twips (up to 10000000)"},
        {"resize Form12 100 100", "unknown screen 'Form12'"},
        {"step", "usage: step MS (0 to 1000000000)"},
        {"step -1", "usage: step MS (0 to 1000000000)"},
        {"step 2000000000", "usage: step MS (0 to 1000000000)"},
        {"resize Form1 9765", "usage: resize SCREEN WIDTH HEIGHT"},
        {"resize Form12 9765 7695", "unknown screen 'Form12'"},
        {"resize Form1 100 7695", "the outer size of Form1 is at least its frame, 120 x 405"},
        {"resize Form1 9765 nan", "'9765 nan' are not two numbers of twips (up to 10000000)"},
        {"move Form1 1e99 0", "'1e99 0' are not two numbers of twips (up to 10000000)"},
        {"move Form1 0", "usage: move SCREEN LEFT TOP"},
        {"\x01\xff\xfe garbage", "unknown command '\\x01\\xff\\xfe'"},
    };
    for (const auto& c : cases) {
        // The first print proves the lines before the bad one ran; the second proves nothing after
        // it did.
        Outcome r = run(std::string("print intVersion\n") + c.line + "\nprint intVersion\n");
        // Status 2 here, the message on the error stream, and only the first print's output.
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.err, std::string("line 2: ") + c.message + "\n") << c.line;
        EXPECT_EQ(r.out, "intVersion = " VANDROSK_VERSION "\n") << c.line;
    }
}

TEST(ScriptDriver, ArbitraryBytesNeverCrashIt) {
    std::string bytes;
    // The fixed seed makes the same 20000 bytes on every run, so a failure can be replayed.
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        // Each step takes bits 16 to 23 of the 32-bit state as one byte, since the cast to char
        // keeps only the low eight bits.
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>(state >> 16);
    }
    Outcome r = run(bytes);
    // Either the bytes happen to form a script that runs, or the driver stops on bad input; any
    // other status, or a crash, fails.
    EXPECT_TRUE(r.status == 0 || r.status == 2);
}

TEST(ScriptDriver, AnswersAreGivenToTheNextBox) {
    // The scripted No is handed to the first box, and the second box has no scripted answer.
    Outcome r = run("answer No after 500\nclick Form5.mnuAbout\nclick Form5.mnuAbout\n");
    EXPECT_EQ(r.status, 0);
    // An OK box is answered OK whatever was scripted; the next one is unscripted.
    EXPECT_EQ(r.out, "box \"Coming soon...\" \"\" -> OK\nbox \"Coming soon...\" \"\" -> OK\n");
}

// The player moves and resizes a window (outer sizes, frame included); a hidden or closed window
// cannot be.
TEST(ScriptDriver, MoveAndResizeAreThePlayers) {
    // The sizes are outer ones in twips: a width of 9000 leaves 8880 inside a frame 120 wide, and
    // a height of 8000 leaves 7295 below the frame and the menu bar, 705 in all. Moving the
    // never-opened Form9 is not an error and leaves it closed.
    Outcome r =
        run("move Form5 300 450\n"
            "resize Form5 9000 8000\n"
            "print Form5.left\nprint Form5.top\n"
            "print Form5.width\nprint Form5.scalewidth\n"
            "print Form5.height\nprint Form5.scaleheight\n"
            "move Form9 10 10\n"
            "print Form9.open\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Form5.left = 300\nForm5.top = 450\n"
              "Form5.width = 9000\nForm5.scalewidth = 8880\n"
              "Form5.height = 8000\nForm5.scaleheight = 7295\n"  // a sizable frame and a menu bar
              "Form9.open = false\n");
}

// `step` pumps once at the end of its time: the encounter notice's 1500 ms timer ticks on the
// first pump at or past its due time, and not before.
TEST(ScriptDriver, StepPumpsOnceAtTheEndOfItsTime) {
    // The notice's timer counts from the pump of the first step, 10 ms in: after the 1499 ms step
    // it has run 1499 ms and the screen is still up, and the 1 ms step brings it to 1500, so that
    // pump ticks the timer and closes Form2.
    Outcome r =
        run("click Form5.mnuNew\nclick Form6.Option1(0)\nclick Form6.sendinginfo\n"
            "random 0 0.40\n"
            "key Form1 s\n"
            "step 10\n"
            "expect Form2.visible true\n"
            "step 1499\n"
            "expect Form2.visible true\n"
            "step 1\n"
            "expect Form2.open false\n"
            "expect Form1.visible false\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
