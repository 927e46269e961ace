/*
 * Tests the desktop notification centre in real time, against a dunst daemon on a private D-Bus
 * and a virtual X display, and once with no bus at all. The fixture points the session bus address
 * into a temporary folder, where StartDesktop then brings up the bus and the daemon. What the
 * daemon shows lands in the file "shown" there, while the ids that the centre reports collect in
 * Received. Eventually runs the game's frames while a test waits for either.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/clock.h"
#include "platform/notifications/desktop_notification_centre.h"
#include "sdk/live/notifications/local_notifications_manager.h"
#include "tests/support/sdk_test.h"
#include "tests/support/temporary_folder.h"

using namespace Platform;
using testing::HasSubstr;

namespace {

class DesktopNotificationsTest : public SdkTest {
protected:
    DesktopNotificationsTest() {
        // The members are built before this body runs, so the folder exists by now. The shell
        // started later inherits the variable, and its bus listens on the same socket that the
        // centre looks for.
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + Folder / "bus").c_str(), 1);
        NotificationCentre::OnReceived.Subscribe(this,
                                                 [this](int id, const auto&) { Received.push_back(id); });
    }

    // Fire times are seconds of the system's clock, not of the engine's simulated one.
    static Notification In(double seconds, std::string title) {
        const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
        return {.Title = std::move(title), .Text = "Buns & more", .FireTime = now.count() + seconds};
    }

    template <class F>
    bool Eventually(F condition) {
        // At most 1200 waits of 50 ms, about a minute before the frames' own time. The condition
        // is asked once more on return, so it must stay true once it has become so.
        for (int tries = 0; tries < 1200 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            Frames();
        }
        return condition();
    }

    std::string Read(const std::string& name) const {
        std::string text;
        // With a null character as the delimiter, the whole text file is read in one go. A file
        // that does not exist yet gives an empty string, which lets callers poll for it.
        std::getline(std::ifstream(Folder / name), text, '\0');
        return text;
    }

    /// A desktop with a notification daemon, which lasts until the pipe is closed. Null when it did not
    /// come up.
    using Desktop = std::unique_ptr<FILE, int (*)(FILE*)>;
    Desktop StartDesktop() {
        // The shell blocks on its last read until pclose closes the pipe, and then kills the
        // daemon and the bus. Line buffering by stdbuf makes each notification readable in "shown"
        // while dunst is still running. The loop over "names" ends once the notification service
        // is registered on the bus.
        const std::string script = "cd " + Folder / "" + R"( && xvfb-run -a sh -c '
            dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork & bus=$!
            until [ -S bus ]; do sleep 0.1; done
            stdbuf -oL dunst -print -config /dev/null > shown & daemon=$!
            until grep -q Notifications names; do
                sleep 0.1
                dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames > names
            done
            read -r end; kill $daemon $bus' 2> /dev/null)";
        Desktop desktop(popen(script.c_str(), "w"), pclose);
        if (!Eventually([&] { return Read("names").find("Notifications") != std::string::npos; }))
            return {nullptr, pclose};
        return desktop;
    }

    TemporaryFolder Folder;
    std::vector<int> Received;
};

TEST_F(DesktopNotificationsTest, ARealDaemonShowsWhatIsDueAndNotWhatWasCancelled) {
    const Desktop desktop = StartDesktop();
    ASSERT_TRUE(desktop);

    DesktopNotificationCentre centre("Bakery");
    centre.Schedule(1, In(0.5, "Burnt"));
    centre.CancelScheduled(1);
    centre.Schedule(2, In(0.6, "Baked"));
    // The daemon is a process of its own and may print later than the centre reports, so both are
    // awaited. "Burnt" was due 0.1 seconds before "Baked", so it would have had its turn by then.
    ASSERT_TRUE(
        Eventually([&] { return !Received.empty() && Read("shown").find("Buns") != std::string::npos; }));
    EXPECT_THAT(Received, testing::ElementsAre(2));
    EXPECT_THAT(Read("shown"), HasSubstr("Baked"));
    EXPECT_THAT(Read("shown"), testing::Not(HasSubstr("Burnt")));
}

TEST_F(DesktopNotificationsTest, TheGamesReminderReachesTheDesktopOnceThePlayerHasLeft) {
    const Desktop desktop = StartDesktop();
    ASSERT_TRUE(desktop);
    StartSdk(R"({"local_notifications": {"Notifications": [{"Id": "calendar_notification", "Offset": 4}]}})");
    // The desktop keeps the wall clock.
    Engine::Time::SetUtc(In(0, "").FireTime);
    // The real centre must be in place before the reminders send anything, or they would go to the
    // one installed before.
    Notifications::Install(std::make_shared<DesktopNotificationCentre>("Bakery"));
    auto& reminders = Load<TalwickSdk::LocalNotificationsManager>();

    reminders.SendNotification("calendar_notification", 0);
    Game().SetFocus(false);
    ASSERT_TRUE(Eventually([&] { return !Received.empty(); }));
    EXPECT_THAT(Read("shown"), HasSubstr("Your daily gift is here"));
}

// No desktop is started, so the address names a socket that nobody has made. The centre must still
// report the notification as received, and dismissing must do no harm.
TEST_F(DesktopNotificationsTest, NoServiceIsNoError) {
    DesktopNotificationCentre centre("Bakery");
    centre.Schedule(1, In(0, "Baked"));
    EXPECT_TRUE(Eventually([&] { return !Received.empty(); }));
    centre.DismissAll();
}

}  // namespace
