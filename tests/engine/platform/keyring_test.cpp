/*
 * Stores, reads and erases a secret through a real secret service, and checks that nothing is kept
 * where there is none. Each case runs twice: the outer run starts this test program again through
 * a shell, waits for it and shows its output if it fails. The inner run knows itself by an
 * environment variable and does the checks.
 */
#include "engine/platform/keyring.h"

#include "base/files.h"
#include "support/device_test.h"
#include "support/process.h"

namespace Quorvane::Testing {
namespace {

// A process finds its session bus only once, so each case runs again in a process of its own, on a bus made for it.
class RealKeyring : public DeviceTest {
protected:
    static bool IsInnerRun() { return std::getenv("VANTREL_TEST_BUS") != nullptr; }

    // `launch` is a shell command that ends by running "$@".
    static void RunAgain(const std::string& launch) {
        // Declared before the process, so that the folder is deleted only after the process object
        // is gone.
        const TempFolder home;
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The second "sh" becomes $0 of the shell, which leaves the program and its filter as
        // "$@".
        Process inner({"sh", "-c", launch, "sh", ProgramFolder() / "vantrel-tests",
                       fmt::format("--gtest_filter=RealKeyring.{}", test->name())},
                      {"VANTREL_TEST_BUS=1", "HOME=" + home.path.string(), "XDG_RUNTIME_DIR=" + home.path.string(),
                       "XDG_DATA_HOME=" + home.path.string(), "DBUS_SESSION_BUS_ADDRESS=disabled:"});
        EXPECT_EQ(inner.Wait(180), 0) << inner.Output();
    }

    static std::string Read(Keyring& keyring) {
        const Task<std::string> secret = keyring.Read("password");
        // A timeout gives a text of its own, since an empty string is what a missing secret reads
        // as.
        return PollUntil([&] { return secret.IsDone(); }, 120) ? secret.Result() : "no answer";
    }
};

TEST_F(RealKeyring, RemembersInOrderAndForOneProfileOnly) {
    if (!IsInnerRun()) {
        return RunAgain(R"(dbus-run-session -- sh -c '
            echo pass | gnome-keyring-daemon --unlock --components=secrets &&
            gnome-keyring-daemon --start --components=secrets && "$@"' sh "$@")");
    }
    Keyring first("one"), restarted("one"), other("two");
    first.Write("password", "old");
    first.Write("password", "new");
    EXPECT_EQ(Read(first), "new");
    EXPECT_EQ(Read(restarted), "new");
    EXPECT_EQ(Read(other), "");
    first.Erase("password");
    EXPECT_EQ(Read(first), "");
}

TEST_F(RealKeyring, RemembersNothingWhereThereIsNone) {
    if (!IsInnerRun()) return RunAgain(R"("$@")");
    Keyring keyring("one");
    keyring.Write("password", "secret");
    EXPECT_EQ(Read(keyring), "");
}

}  // namespace
}  // namespace Quorvane::Testing
