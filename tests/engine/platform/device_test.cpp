/*
 * Checks language names, which addresses may be opened, the lasting id and the layered settings,
 * using the simulated device where the real one would depend on the machine. The id is kept in the
 * mounted storage, so carrying the files over a restart or replacing them decides whether it
 * survives.
 */
#include "platform/device/device.h"

#include "platform/device/settings.h"
#include "platform/storage/file_system.h"
#include "platform/storage/storage.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Platform;

using DeviceTest = EngineTest;

TEST_F(DeviceTest, NamesTheLanguageOfALocale) {
    // Encoding and modifier are ignored, and the region matters only for telling the two forms of
    // Chinese apart. "fil" must not be taken for another language that shares its first two
    // letters.
    const std::map<std::string, std::string> cases{
        {"de", "German"},
        {"de_AT.UTF-8", "German"},
        {"de_DE@euro", "German"},
        {"C.UTF-8", "English"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_CN", "ChineseSimplified"},
        {"fil_PH", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& [locale, language] : cases) {
        Device::Simulated().LocaleName = locale;
        EXPECT_EQ(Device::Language(), language) << locale;
    }
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.org", "mailto:a@example.org"}) {
        Device::OpenUrl(url);
    }
    EXPECT_THAT(Device::Simulated().OpenedUrls,
                testing::ElementsAre("https://example.org", "mailto:a@example.org"));
}

TEST_F(DeviceTest, TheIdLastsAsLongAsTheDataFolder) {
    const std::string id = Device::Id();
    const auto files = Storage::Files();
    Restart();
    // The same files are mounted again before the id is asked for, as in a second run on one
    // device.
    Storage::Mount(files);
    EXPECT_EQ(Device::Id(), id);

    Restart();
    Storage::Mount(std::make_shared<MemoryFileSystem>());
    EXPECT_NE(Device::Id(), id);
}

TEST_F(DeviceTest, SettingsAreOverriddenMemberByMember) {
    Settings::Apply(R"({"Cloud": {"Host": "a", "Key": "secret", "Period": 5}})");
    // Replaces Host alone and leaves Period as it was. Asking for a member below Host, which is a
    // text, gives the fallback.
    Settings::Apply(R"({"Cloud": {"Host": "b"}})");
    EXPECT_EQ(Settings::Text("Cloud.Host"), "b");
    EXPECT_EQ(Settings::Number("Cloud.Period"), 5);
    EXPECT_EQ(Settings::Text("Cloud.Host.Port", "none"), "none");

    // A value of the wrong kind gives the fallback and an error with the setting's name but not
    // its value, which may be a secret.
    EXPECT_EQ(Settings::Number("Cloud.Key", 7), 7);
    ExpectError("Cloud.Key must be a number");
    EXPECT_FALSE(Logged("secret"));
    EXPECT_THROW(Settings::Apply("[1]"), std::runtime_error);
}

}  // namespace
