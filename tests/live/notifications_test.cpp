/*
 * Drives the notifications manager through losing and regaining focus and reads the result from
 * the simulated notification centre. A notification sent while the player is in the game is only
 * queued; losing focus hands the queue to the centre, and regaining it clears the centre. The mode
 * decides what is queued again after that. The last test leaves the manager out and feeds damaged
 * files straight to the serializer.
 */
#include "engine/core/clock.h"
#include "platform/device/device.h"
#include "platform/notifications/notification_centre.h"
#include "platform/storage/storage.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/live/notifications/local_notifications_manager.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;
using testing::UnorderedElementsAre;

namespace {

class NotificationsTest : public SdkTest {
protected:
    LocalNotificationsManager& Start(OperatingMode mode) {
        StartSdk(R"({"local_notifications": {"Notifications": [
            {"Id": "a", "SendType": "start_and_save", "Offset": 300}, {"Id": "b", "Offset": 100}, {"Id": "c"}]}})");
        // Two hours away from UTC, so that a mix-up of local time and UTC would show as 7200
        // seconds in the results.
        Platform::Device::Simulated().UtcOffset = 7200;
        auto& manager = Make<LocalNotificationsManager>();
        manager.Mode = mode;
        RunStep(manager);
        return manager;
    }

    /// As "<id> in <seconds> #<badge>".
    static std::vector<std::string> Scheduled() {
        // The last character of the title serves as the id, and a missing badge reads as #0.
        std::vector<std::string> lines;
        for (const auto& [id, record] : Platform::Notifications::Simulated().Scheduled) {
            lines.push_back(fmt::format("{} in {:.0f} #{}", record.Title.back(),
                                        record.FireTime - Time::Utc(), record.Number.value_or(0)));
        }
        return lines;
    }

    static std::string PendingFile() { return Platform::Storage::ReadFile("notifications.bin").value(); }
};

TEST_F(NotificationsTest, TheyWaitForThePlayerToLeaveAndGoWhenTheyReturn) {
    auto& manager = Start(OperatingMode::QueueAndClear);
    Wait(10);
    // Saving starts the 300 seconds of "a" afresh; otherwise 290 would be left after the wait of
    // 10.
    IdleUserManager::OnIdleUserSaved.Raise();
    manager.SendNotification("b", 900);
    // The later call replaces the earlier one for the same id: the offset of 100 and these 20 make
    // 120.
    manager.SendNotification("b", 20);
    manager.SendNotification("c", 1);
    // Refused, and the "b" that is already queued stays as it was.
    manager.SendNotification("b", 3e9);
    manager.SendNotification("unknown", 50);
    EXPECT_THAT(Scheduled(), UnorderedElementsAre());

    Game().SetFocus(false);
    EXPECT_THAT(Scheduled(), UnorderedElementsAre("b in 120 #1", "a in 300 #2"));
    EXPECT_EQ(PendingFile(), std::string(5, '\0'));

    // Coming back clears both, and this mode queues nothing again for the next time the player
    // leaves.
    Game().SetFocus(true);
    Game().SetFocus(false);
    EXPECT_THAT(Scheduled(), UnorderedElementsAre());
}

TEST_F(NotificationsTest, ReschedulingKeepsWhatIsStillToComeUnderItsId) {
    auto& manager = Start(OperatingMode::QueueClearAndReschedule);
    manager.SendNotification("b", 0);
    const auto badged = manager.SendNotification("d", std::string(200, 'd'), "",
                                                 LocalNow() + std::chrono::seconds(500), 7, true);
    // "d" passes true as its last argument and "e" does not; after the return only "d" is queued
    // again.
    manager.SendNotification("e", "e", "", LocalNow() + std::chrono::seconds(500));
    Game().SetFocus(false);
    Game().Pause();
    Game().Resume(200);
    Game().SetFocus(true);
    EXPECT_THAT(Scheduled(), UnorderedElementsAre());

    Game().SetFocus(false);
    // After 200 seconds "a" has 100 of its 300 left and "d" 300 of its 500, while "b" was due at
    // 100.
    EXPECT_THAT(Scheduled(), UnorderedElementsAre("a in 100 #0", "d in 300 #7"));
    EXPECT_TRUE(Platform::Notifications::Simulated().Scheduled.contains(badged->Id.value()));
}

TEST_F(NotificationsTest, ADamagedFileRestoresNothing) {
    const AndroidNotificationsPlatform platform({});
    DefaultSerializer serializer("notifications.bin");
    serializer.Serialize({std::make_shared<PendingNotification>(platform.CreateNotification())});
    const std::string whole = PendingFile();
    EXPECT_EQ(whole.size(), 22);
    // The whole file restores its one notification, so an empty result below comes from the
    // damage.
    EXPECT_EQ(serializer.Deserialize(platform).size(), 1);

    // These three keep the length of 22. The loop adds the shorter lengths from 0 to 21, which
    // makes 25 files.
    std::vector damaged{std::string(whole).replace(1, 4, "\xff\xff\xff\x7f"),
                        std::string(whole).replace(6, 5, "\xff\xff\xff\xff\x07"),
                        std::string(whole).replace(6, 7, 7, '\xff')};
    for (std::size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(Platform::Storage::WriteFile("notifications.bin", bytes));
        EXPECT_TRUE(serializer.Deserialize(platform).empty());
    }
}

}  // namespace
