/*
 * Starts real processes, ends them with signals or exits, and checks what the next wait says about
 * each death. The process tests settle which deaths count as faults; the crash tests use the same
 * report to read the stack trace that a dying program leaves in its output or log. Deaths meant to
 * be reported come from a raw `kill` or an exit that nobody awaits, while those going through
 * `Wait` or `Signal` on the process object stay quiet.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <regex>
#include <thread>

#include "base/files.h"
#include "support/server_process.h"

namespace Quorvane::Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// What a wait says once a watched process has died while the test waited for something else.
std::string FailureOfAWait(const std::function<bool()>& condition = [] { return false; }) {
    // The result of the poll is dropped, so a condition that comes true and one that runs out of
    // time both give "no failure". With the default condition, only a death ends the wait early.
    try {
        PollUntil(condition, 60);
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return "no failure";
}

TEST(ProcessWatch, ADeathIsToldByWhicheverWaitCameNextWithTheLastLinesOfThatProcess) {
    const Process calm({"sleep", "60"}, {}, {.name = "the calm one"});
    const TempFolder folder;
    ReplaceFile(folder / "log", "first entry\nlast entry\n");
    // `exec` puts sleep in the shell's place under the same process id, so the signal below ends
    // the watched process itself.
    const Process dying({"sh", "-c", "seq 1000; exec sleep 60"}, {}, {.name = "the dying one", .log = folder / "log"});
    ASSERT_TRUE(dying.WaitForOutput("1000\n"));

    kill(dying.Id(), SIGTERM);
    const std::string told = FailureOfAWait([&] { return calm.WaitForOutput("never", 60); });
    EXPECT_THAT(told, AllOf(HasSubstr("the dying one"), HasSubstr("ended by SIGTERM"), HasSubstr("\n1000\n"),
                            Not(HasSubstr("\n500\n")), HasSubstr("first entry\nlast entry")))
        << "it names the process that died, not the one waited for, and tells the end of its output and log";
    EXPECT_THAT(told, Not(HasSubstr("the calm one")));
    EXPECT_EQ(FailureOfAWait([] { return true; }), "no failure") << "each death is told once";
}

TEST(ProcessWatch, AnExitIsAFaultUnlessTheTestAwaitsIt) {
    Process awaited({"sh", "-c", "exit 3"});
    EXPECT_EQ(awaited.Wait(), 3);
    EXPECT_EQ(FailureOfAWait([] { return true; }), "no failure");

    Process signalled({"sleep", "60"});
    signalled.Signal(SIGKILL);
    // Gives the signal time to take effect; otherwise the check could pass merely because the
    // process was still alive.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(FailureOfAWait([] { return true; }), "no failure");

    const Process leaving({"sh", "-c", "echo bye; exit 3"});
    EXPECT_THAT(FailureOfAWait(), AllOf(HasSubstr("sh (process"), HasSubstr("exited with status 3"), HasSubstr("bye")));
}

// The first frame of the program's own that a trace names, as "program(+offset)".
std::string FirstOwnFrame(const std::string& trace, const std::string& program) {
    std::smatch frame;
    // The parenthesis must follow the program's name directly, so "vantrel" does not match a frame
    // of "vantrel-server". From "/bin/vantrel(+0x1a2f)" this yields "0x1a2f"; the leftmost match
    // wins, hence the first frame listed.
    return std::regex_search(trace, frame, std::regex("[^\n]*/" + program + "\\(\\+(0x[0-9a-f]+)\\)")) ? frame.str(1)
                                                                                                       : "none";
}

TEST(CrashTrace, TheServerWritesItsStackIntoItsOutputAndDiesOfTheSameSignal) {
    for (const auto& [signal, name] : {std::pair{SIGSEGV, "SIGSEGV"},
                                       {SIGBUS, "SIGBUS"},
                                       {SIGFPE, "SIGFPE"},
                                       {SIGILL, "SIGILL"},
                                       {SIGABRT, "SIGABRT"}}) {
        // Each signal ends its server, so every round starts a new one.
        const ServerProcess server;
        kill(server.Id(), signal);
        const std::string told = FailureOfAWait();
        EXPECT_THAT(told, AllOf(HasSubstr("vantrel-server (process"), HasSubstr(std::string("ended by ") + name),
                                HasSubstr(fmt::format("Crash: {}, sent by process {}. The stack", name, getpid()))));

        // The innermost frame of its own, the handler's, turns back into a name.
        const std::string offset = FirstOwnFrame(told, "vantrel-server");
        Process symbolizer({"llvm-symbolizer-16", "--obj=" + (ProgramFolder() / "vantrel-server").string(), offset});
        EXPECT_EQ(symbolizer.Wait(), 0);
        EXPECT_THAT(symbolizer.Output(), HasSubstr("OnCrash")) << told;
    }
}

TEST(CrashTrace, TheGameWritesItsStackIntoItsLog) {
    const TempFolder profile;
    Process game({"vantrel", "--profile=" + profile.path.string()},
                 {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"}, {.log = profile / "log.txt"});
    // The log may not exist yet, which counts as empty. The signal waits until the game has logged
    // something.
    ASSERT_TRUE(
        PollUntil([&] { return ReadFile(profile / "log.txt").value_or("").find("[Log]") != std::string::npos; }));
    kill(game.Id(), SIGSEGV);
    const std::string told = FailureOfAWait();
    EXPECT_THAT(told, AllOf(HasSubstr("vantrel (process"), HasSubstr("ended by SIGSEGV"),
                            HasSubstr(profile.path.string() + "/log.txt:\n"),
                            HasSubstr(fmt::format("Crash: SIGSEGV, sent by process {}. The stack", getpid()))));
    EXPECT_NE(FirstOwnFrame(ReadFile(profile / "log.txt").value(), "vantrel"), "none");
}

}  // namespace
}  // namespace Quorvane::Testing
