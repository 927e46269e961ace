/*
 * Builds the SDK's managers on the test's storage and steps frames until start-up has nothing left
 * to load. Test title data is swapped in when the local title data reports that it has finished,
 * before later steps go on. A restart repeats all this with the same Files and titleData_, but
 * with a new analytics recorder.
 */
#include "tests/support/sdk_test.h"

#include "engine/core/fields.h"
#include "platform/storage/storage.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/foundation/title/title_manager.h"

using namespace TalwickSdk;

namespace {
// Bounds the waiting loops, so a stalled step fails the test instead of hanging it.
constexpr int MostFramesToLoad = 600;
}

std::vector<RecordedAnalytics::Data> RecordedAnalytics::Named(const std::string& eventName) const {
    std::vector<Data> found;
    for (const auto& [name, data] : Events) {
        if (name == eventName) found.push_back(data);
    }
    return found;
}

void SdkTest::StartSdk(std::string_view titleData) {
    CreateSdk(titleData);
    RunStartUp();
}

void SdkTest::CreateSdk(std::string_view titleData) {
    // Copied before it is assigned, because RestartSdk passes a view of titleData_ itself.
    titleData_ = std::string(titleData);
    Platform::Storage::Mount(Files);
    Build(Managers);
    // The game ignores some events in order to reshape them; tests see them as they are reported.
    Configuration().AnalyticsConfiguration->EventsToIgnore.clear();
    analytics_ = std::make_shared<RecordedAnalytics>();
    AnalyticsManager::Instance()->AnalyticsServices = {analytics_};

    // CreateSdk runs again on each restart, and a second subscription would replace the balance
    // twice.
    DependencyManager::OnSomethingFinished.Unsubscribe(this);
    DependencyManager::OnSomethingFinished.Subscribe(this, [this](const std::string& id) {
        if (id == "LocalTitleData" && !titleData_.empty()) ReplaceBalance();
    });
}

void SdkTest::ReplaceBalance() {
    TitleManager& title = *TitleManager::Instance();
    auto& data = title.TitleData.Data;
    // The right side is evaluated first, so the server time is read from the old data; every other
    // old key is dropped.
    data = {{TitleManager::ServerTimeKey, title.GetFromTitleData(TitleManager::ServerTimeKey)}};
    for (const auto& [key, value] : FromJson<TitleManager::Copy>(Json::Parse(titleData_))) {
        data[key] = TitleManager::Clean(value);
    }
}

void SdkTest::RunStartUp() {
    const auto loader = DependencyManager::Instance();
    for (int frame = 0; frame < MostFramesToLoad && !loader->ThingsToLoad.empty(); ++frame) Frames();
    ASSERT_THAT(loader->ThingsToLoad, testing::IsEmpty())
        << "start-up stalls at " << loader->ThingsToLoad[0]->Id;
}

void SdkTest::RestartSdk(double secondsLater) {
    Restart(secondsLater);
    StartSdk(titleData_);
}

// Steps frames until the step is loaded; a step that loads within StartLoading needs none.
void SdkTest::RunStep(ILoadable& step) {
    step.StartLoading();
    for (int frame = 0; frame < MostFramesToLoad && !step.IsLoaded; ++frame) Frames();
    ASSERT_TRUE(step.IsLoaded) << step.Id << " did not load";
}
