/*
 * Starts the SDK against a scripted cloud and checks which title data wins, when start-up may
 * finish and what is reported on the way. StartOnline installs the cloud and runs the first
 * frames, after which a test plays the answers one by one through FakeCloud. Warnings, failures
 * and the names of requested panels collect in Heard in the order they arrive. The web request
 * test uses FakeWeb instead and builds its own small certificates.
 */
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/http/http.h"
#include "sdk/foundation/backend/backend_manager.h"
#include "sdk/foundation/backend/certificate.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/foundation/title/title_manager.h"
#include "sdk/presentation/panels/panels_events.h"
#include "tests/support/fake_cloud.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;
using Platform::CloudResult;
using testing::ElementsAre;

namespace {

// The price is a string with quotes around it and a line break after it, so a test can tell
// whether values are cleaned: it should read as a plain 5.
constexpr const char* NewerCopy = R"({"title_data_version": 9000, "price": "\"5\"\n", "on": true})";

class BackendTest : public SdkTest {
protected:
    // Subscribes before an SDK exists, so that nothing reported during start-up is missed.
    BackendTest() {
        Record(BackendManager::OnBackendConnectionWarning, "warning ");
        Record(BackendManager::OnBackendConnectionFailed, "failed ");
    }

    /// Starts with a cloud that wants this version of the title data.
    void StartOnline(const std::string& wanted = "9000", bool allowOfflineLoad = true) {
        // A config key has no dots in it: version 1.2.3 would give "android_title_data_1_2_3".
        std::string key = "android_title_data_" + Platform::Device::Version();
        std::ranges::replace(key, '.', '_');
        // Added to whatever a test has already put in Config, so a test can set its own entries
        // first.
        Cloud->Config.emplace_back(key, wanted);
        Platform::Cloud::Install(Cloud);
        CreateSdk(R"({"title_data_version": 1, "price": 1})");
        // The configuration exists only after CreateSdk and is used by the first frames, so it has
        // to be set between the two.
        Configuration().BackendConfiguration.AllowOfflineLoad = allowOfflineLoad;
        Configuration().BackendConfiguration.FirebaseBackendConfiguration.StorageUrl = "bucket";
        Frames();
    }

    static bool Started() { return DependencyManager::Instance()->ThingsToLoad.empty(); }
    static std::string Title(const std::string& key) {
        return TitleManager::Instance()->GetFromTitleData(key);
    }

    std::shared_ptr<FakeCloud> Cloud = std::make_shared<FakeCloud>();
    std::vector<std::string> Heard;

private:
    void Record(Event<std::string>& event, const std::string& kind) {
        event.Subscribe(this, [this, kind](const std::string& origin) { Heard.push_back(kind + origin); });
    }
};

TEST_F(BackendTest, WithNoCloudTheGameStartsOfflineInOneFrame) {
    CreateSdk();
    Frames();
    EXPECT_TRUE(Started());
    EXPECT_TRUE(BackendManager::Instance()->IsOffline);
    EXPECT_TRUE(Heard.empty());
}

TEST_F(BackendTest, ACloudThatCannotBeUsedIsLeftAlone) {
    // Set before the start, as the status is looked at during it. The empty AnswerCall afterwards
    // shows that no server function was called.
    Cloud->Status = "UnavailableOther";
    StartOnline();
    ExpectError("Could not resolve all Firebase dependencies: UnavailableOther");
    EXPECT_TRUE(Started());
    EXPECT_FALSE(Cloud->AnswerCall);
}

TEST_F(BackendTest, ADownloadIsCleanedOverriddenAndSavedWithoutItsOverrides) {
    Cloud->Config = {{"price", "7"}, {"on", ""}, {"unknown", "1"}};
    StartOnline();
    Cloud->AnswerCall({}, 5000);
    Cloud->AnswerDownload({}, NewerCopy);
    EXPECT_TRUE(Started());
    // The config's 7 beats the downloaded 5, "on" keeps its downloaded value, and a key that the
    // title data does not have is not added.
    EXPECT_EQ(Title("price") + Title("on") + Title("unknown"), "7True");
    EXPECT_EQ(TimeHelper::GetTimeInServer(), 5000);
    EXPECT_FALSE(BackendManager::Instance()->IsOffline);

    Restart();
    StartSdk();
    // The saved copy holds the downloaded 5. Had the 7 been saved, an override would outlast its
    // config entry.
    EXPECT_EQ(Title("price"), "5");
    Restart();
    CreateSdk();
    TitleManager::Instance()->LoadMode = TitleManager::TitleDataLoadMode::OnlyLocal;
    RunStartUp();
    // OnlyLocal passes over the saved copy, so the 5 that is still on file does not show up.
    EXPECT_EQ(Title("price"), "");
}

TEST_F(BackendTest, TheCurrentVersionIsNotDownloadedAgain) {
    // The wanted version arrives in quotes and must still be recognised as the built-in version 1.
    StartOnline("\"1\"");
    EXPECT_TRUE(Started());
    EXPECT_EQ(Cloud->DownloadUrl, "");
}

TEST_F(BackendTest, BadAnswersChangeNothing) {
    StartOnline("../2?");
    // The version becomes part of a path, so its slash and question mark are escaped and cannot
    // change where the address leads.
    EXPECT_EQ(Cloud->DownloadUrl, "bucket/android_title_data_..%2F2%3F.json");
    Cloud->AnswerCall({}, Json::Parse(R"({"value": 1.5})"));
    // Neither answer has the expected form. The built-in price stays, and no file is written that
    // the next start would pick up.
    Cloud->AnswerDownload({}, "<html>");
    ExpectError("while deserializing");
    EXPECT_TRUE(Started());
    EXPECT_EQ(Title("price"), "1");
    EXPECT_FALSE(Files->Exists("titleData.sav"));
    EXPECT_TRUE(BackendManager::Instance()->IsOffline);
}

TEST_F(BackendTest, ATimeoutStartsAfreshWithFocusAndALateDownloadIsIgnored) {
    StartOnline();
    Wait(4);
    Game().SetFocus(false);
    Wait(10);
    Game().SetFocus(true);
    // The timeout is 6 seconds and begins again when focus returns: neither the 4 seconds before
    // nor the 10 without focus count. 5.9 is just short of it, and 0.2 more passes it.
    Wait(5.9);
    EXPECT_FALSE(Started());
    Wait(0.2);
    EXPECT_TRUE(Started());
    // One warning for each of the two waits, but a failure only for the one that ran out.
    EXPECT_THAT(Heard, ElementsAre("warning Storage", "warning Storage", "failed Storage"));
    // Start-up has finished on the local data, so this download may no longer change values in
    // use.
    Cloud->AnswerDownload({}, NewerCopy);
    EXPECT_EQ(Title("price"), "1");
}

TEST_F(BackendTest, AnAnswerWithoutFocusEndsItsTimeout) {
    StartOnline();
    Game().SetFocus(false);
    Cloud->AnswerDownload({}, NewerCopy);
    Game().SetFocus(true);
    // Longer than the timeout of 6 seconds, so a timer that focus had wrongly started again would
    // be heard.
    Wait(7);
    EXPECT_TRUE(Heard.empty());
}

TEST_F(BackendTest, WithoutOfflineLoadingStartUpWaitsForALateDownload) {
    Cloud->User = {"u1"};
    StartOnline("9000", false);
    Cloud->AnswerCall(CloudResult::Failure("Internal", "no"), {});
    // Past the timeout. The failure is reported, but without offline loading it does not end the
    // wait, and the late download is still accepted.
    Wait(7);
    EXPECT_FALSE(Started());
    EXPECT_THAT(Heard, ElementsAre("failed Functions", "warning Storage", "failed Storage"));
    Cloud->AnswerDownload({}, NewerCopy);
    Cloud->AnswerGet({}, {"u1"});
    EXPECT_TRUE(Started());
}

TEST_F(BackendTest, AVersionBelowTheMinimumAsksForAnUpdate) {
    PanelsEvents::OnShowPanel.Subscribe(
        this, [this](const std::string& panel, auto&&...) { Heard.push_back(panel); });
    Cloud->Config = {{"min_android_version", Platform::Device::Version() + ".0"}};
    StartOnline();
    EXPECT_THAT(Heard, ElementsAre("ForceUpdate"));
    EXPECT_FALSE(Started());
    // None of these asks for an update: 0.99999 is too low, and 999 and 9.x are not read as
    // versions, although they begin with a high number.
    for (const char* minimum : {"", "0.99999", "999", "9.x"}) {
        TitleManager::Instance()->CheckAppVersion(minimum, [](const std::string& /*version*/) {});
    }
    EXPECT_EQ(Heard.size(), 1U);
}

class FakeWeb : public Platform::HttpClient {
public:
    Platform::HttpRequest Request;
    Platform::HttpResponse Response;

    // Answers before it returns, so Response must be set before the request is made. The request
    // is kept for the checks on its address, body and certificate callback.
    void Send(Platform::HttpRequest request, Platform::HttpCallback done) override {
        Request = std::move(request);
        done(Response);
    }
};

// The byte 0x81 says that one length byte follows, so content may have at most 255 bytes.
// Der('\x02', "1") gives 02 81 01 31.
std::string Der(char tag, const std::string& content) {
    return std::string{tag, '\x81', static_cast<char>(content.size())} + content;
}

std::string CertificateFor(const std::string& key) {
    const std::string empty = Der('\x30', "");
    // A bit string starts with its number of unused bits, here 0; the key's bytes come after it.
    const std::string keyInfo = Der('\x30', empty + Der('\x03', '\0' + key));
    // Only the path to the key matters: version, serial number and four empty sequences come
    // first, so the key info is the seventh element of the inner sequence.
    return Der('\x30',
               Der('\x30', Der('\xA0', "v") + Der('\x02', "1") + empty + empty + empty + empty + keyInfo));
}

TEST_F(BackendTest, AWebRequestNeedsThePinnedKeyAndThe201InItsBody) {
    const auto web = std::make_shared<FakeWeb>();
    Platform::Http::Install(web);
    Platform::Settings::Apply(R"({"Backend": {"PinnedPublicKey": "AB01"}})");
    StartSdk();
    Configuration().BackendConfiguration.AwsBackendConfiguration = {"pralo", "https://example.test"};
    // The HTTP status is 201 for all three, so the outcome depends on the statusCode in the body.
    // A different code and an empty body both end in the failure callback.
    for (const char* body : {R"({"statusCode": 201, "data": {"a": 1}})", R"({"statusCode": 200})", ""}) {
        web->Response = {"", 201, body};
        BackendManager::Instance()->ExecuteWebRequest(
            "buy", TextMap(), [this](const ValueMap& data) { Heard.push_back(data.at("a").ToText()); },
            [this] { Heard.emplace_back("failure"); });
    }
    EXPECT_THAT(Heard, ElementsAre("1", "failure", "failure"));
    ExpectError("WebRequestError::statusCode: 200");
    EXPECT_EQ(web->Request.Url + web->Request.Body, "https://example.test/buy{}");

    const std::string genuine = CertificateFor("\xAB\x01");
    EXPECT_TRUE(web->Request.ValidateCertificate(genuine));
    // Differs from the pinned key in its last byte only.
    EXPECT_FALSE(web->Request.ValidateCertificate(CertificateFor("\xAB\x02")));
    // Cuts the certificate at each possible length, from nothing to one byte short. The parser has
    // to refuse each piece without reading past its end.
    for (std::size_t length = 0; length < genuine.size(); ++length) {
        EXPECT_FALSE(web->Request.ValidateCertificate(genuine.substr(0, length)));
    }
}

}  // namespace
