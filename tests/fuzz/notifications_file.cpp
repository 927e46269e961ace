// The file that keeps a leaving player's notifications until the game is back in the foreground.
#include "fuzz_run.h"
#include "sdk/live/notifications/notification_serializer.h"
#include "sdk/live/notifications/notifications_platform.h"

namespace {

// The round trip is judged on these nine fields alone, compared by value; a difference in anything
// else a notification carries would pass.
bool SameStored(const TalwickSdk::IGameNotification& a, const TalwickSdk::IGameNotification& b) {
    return a.Id == b.Id && a.LNId == b.LNId && a.Title == b.Title && a.Body == b.Body &&
           a.Subtitle == b.Subtitle && a.Group == b.Group && a.LargeIcon == b.LargeIcon &&
           a.SmallIcon == b.SmallIcon && a.BadgeNumber == b.BadgeNumber;
}

}  // namespace

PRALO_QUIET_FUZZ_LOG

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace TalwickSdk;
    FuzzRun run;
    // The raw input goes under the same name that the serializer is given below, so the first
    // Deserialize reads the fuzzed bytes themselves.
    run.Files->Write("notifications.bin", AsText(data, size));
    const AndroidNotificationsPlatform platform({});
    DefaultSerializer serializer("notifications.bin");
    const std::vector<GameNotification> restored = serializer.Deserialize(platform);

    // What was read is written back as it was.
    PendingNotificationList pending;
    for (const GameNotification& notification : restored)
        pending.push_back(std::make_shared<PendingNotification>(notification));
    // An input that restores nothing still goes through here: the empty list must be written and
    // come back empty.
    serializer.Serialize(pending);
    const std::vector<GameNotification> again = serializer.Deserialize(platform);
    // The sizes must agree first, because the loop below indexes both lists by the length of the
    // second.
    Expect(again.size() == restored.size());
    for (std::size_t i = 0; i < again.size(); ++i) Expect(SameStored(*again[i], *restored[i]));
    return 0;
}
