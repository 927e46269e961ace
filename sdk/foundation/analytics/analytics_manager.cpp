/*
 * Passes analytics reports on to a list of services and runs the periodic reporting. StartLoading
 * copies the configuration and initializes the services; when the last one has called back,
 * ServicesReady ends the loading, reports the session start and starts the dispatch and health
 * loops. Custom events go through TrackCustomEvent, which applies the configured rules, while the
 * other reports and the health events go straight to ForEachService. The pause times collected in
 * OnPause feed the foreground time of the health events.
 */
#include "sdk/foundation/analytics/analytics_manager.h"

#include "engine/core/clock.h"
#include "engine/core/injection.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "sdk/foundation/analytics/fps_counter.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/helpers/guid.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {

namespace {
constexpr const char* FpsEvent = "HealthAVGFPS";
constexpr const char* MemoryEvent = "HealthMemStatus";
}  // namespace

void AnalyticsManager::OnEnable() {
    LoadableSingleton::OnEnable();
    // The subscription is made before the services are initialized, so a service can be given the
    // user id before it has called back.
    WhileEnabled(PlayerManager::OnPlayerIdSet, &AnalyticsManager::SetUserId);
    // Resolved only while the list is empty: services that were set beforehand take precedence,
    // and enabling again does not add the same ones twice.
    if (AnalyticsServices.empty()) AnalyticsServices = Container::ResolveAll<IAnalyticsService>();
}

// Adds up the time spent paused. With a pause at 100 and a resume at 130 the total grows by 30; a
// pause still in progress is not counted until the resume.
void AnalyticsManager::OnPause(bool paused) {
    if (paused) {
        goToBackgroundTime_ = Time::Real();
    } else {
        totalBackgroundTime_ += Time::Real() - goToBackgroundTime_;
    }
}

void AnalyticsManager::OnDestroy() {
    TrackSessionEndEvent();
}

// Without a configuration the loading ends as failed. Without services it ends as successful, but
// ServicesReady is not run, so neither loop starts.
void AnalyticsManager::StartLoading() {
    LogHelper::LogSdk("Starting Analytics...", LogHelper::DEPENDENCY_MANAGER_TAG);
    const auto& configuration = SdkManager::Instance()->Configuration.AnalyticsConfiguration;
    if (!configuration) {
        LogHelper::LogWarning("Need to assign a AnalyticsConfiguration to the SDKConfiguration.");
        return FinishedLoading(false);
    }
    // A copy of its own, so later changes to the SDK's configuration do not reach this manager.
    analyticsConfiguration_ = std::make_shared<AnalyticsConfiguration>(*configuration);
    sessionId_ = NewGuid();
    if (AnalyticsServices.empty()) {
        LogHelper::LogSdk("No analytics service set up");
        return FinishedLoading(true);
    }

    // The count starts at the full number before any service is called, because a service may call
    // back at once. With two services it goes 2, 1, 0, and only the second callback runs
    // ServicesReady; counting up while starting them could reach zero after the first. It is
    // shared because callbacks may come after this method has returned. A service that called back
    // twice would use up another's turn.
    const auto waitingFor = std::make_shared<std::size_t>(AnalyticsServices.size());
    const std::function<void()> ready = Guarded([this, waitingFor] {
        if (--*waitingFor == 0) ServicesReady();
    });
    ForEachService([&](IAnalyticsService& service) { service.InitializeAnalytics(ready); });
}

void AnalyticsManager::ServicesReady() {
    LogHelper::LogSdk("Analytics Finished Loading", LogHelper::DEPENDENCY_MANAGER_TAG);
    // Comes before the session start and the loops, so the loading is reported as finished before
    // the first of these events goes out.
    FinishedLoading(true);
    TrackSessionStartEvent();
    StartTask(DispatchPeriodically());
    TryStartFpsEvents();
}

// Each service gets its own LogFailures, not the loop as a whole: if the second of three throws,
// the third still gets the report.
void AnalyticsManager::ForEachService(const std::function<void(IAnalyticsService&)>& report) {
    for (const auto& service : AnalyticsServices) LogFailures([&] { report(*service); });
}

void AnalyticsManager::TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) {
    if (!IsLoaded) return;
    // The rules are checked against the name as reported, and renaming comes after. An ignored
    // event is still announced to the services through EventIgnored.
    if (analyticsConfiguration_->Ignores(eventName)) {
        return ForEachService([&](IAnalyticsService& service) { service.EventIgnored(eventName, data); });
    }
    const std::string name = analyticsConfiguration_->TrackedName(eventName);
    ForEachService([&](IAnalyticsService& service) { service.TrackCustomEvent(name, data); });
}

void AnalyticsManager::TrackSessionStartEvent() {
    ForEachService(&IAnalyticsService::TrackSessionStartEvent);
}

void AnalyticsManager::TrackSessionEndEvent() {
    ForEachService(&IAnalyticsService::TrackSessionEndEvent);
}

void AnalyticsManager::TrackTransactionEvent(const TransactionEventModel& data) {
    ForEachService([&](IAnalyticsService& service) { service.TrackTransactionEvent(data); });
}

void AnalyticsManager::TrackCustomProperty(const std::string& propertyName,
                                           const std::string& propertyValue) {
    ForEachService(
        [&](IAnalyticsService& service) { service.TrackCustomProperty(propertyName, propertyValue); });
}

void AnalyticsManager::TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                        const std::string& origin) {
    ForEachService([&](IAnalyticsService& service) { service.TrackIapPurchase(itemModel, cost, origin); });
}

void AnalyticsManager::SetUserId(const std::string& userId) {
    ForEachService([&](IAnalyticsService& service) { service.SetUserId(userId); });
}

// Like the other events built on TrackCustomEvent, this one is dropped before loading has finished
// and can be ignored or renamed by the configuration. The float makes a narrow AnalyticsValue.
void AnalyticsManager::TrackDependencyLoadEvent(float loadTime, const std::string& currentScene) {
    TrackCustomEvent("DependencyLoad", {{"LoadTime", loadTime}, {"CurrentScene", currentScene}});
}

void AnalyticsManager::TrackSceneLoadEvent(float loadTime, const std::string& prevScene,
                                           const std::string& newScene) {
    AnalyticsData data{{"LoadTime", loadTime}};
    // An empty name leaves out its key instead of sending an empty text: with no previous scene,
    // only LoadTime and NewScene are sent.
    if (!prevScene.empty()) data["PreviousScene"] = prevScene;
    if (!newScene.empty()) data["NewScene"] = newScene;
    TrackCustomEvent("SceneLoadTime", data);
}

void AnalyticsManager::TrackUIInteractionEvent(const std::string& action, const std::string& location,
                                               const std::string& elementName,
                                               const std::string& elementType) {
    TrackCustomEvent(
        "UIInteraction",
        {{"UIAction", action}, {"UILocation", location}, {"UIName", elementName}, {"UIType", elementType}});
}

void AnalyticsManager::TrackTutorialEvent(const std::string& tutorialId, const std::string& stageName,
                                          int index, const std::string& result) {
    TrackCustomEvent(
        "TutorialAction",
        {{"TutorialId", tutorialId}, {"StageName", stageName}, {"Index", index}, {"Result", result}});
}

void AnalyticsManager::TrackTutorialStartedEvent() {
    TrackCustomEvent("TutorialStarted");
}

void AnalyticsManager::TrackTutorialEndedEvent() {
    TrackCustomEvent("TutorialEnded");
}

void AnalyticsManager::TrackMilestoneEvent(int index) {
    TrackCustomEvent("TutorialCheckpoint", {{"Index", index}});
}

// The first dispatch happens at once and the wait follows it. The period is read again for each
// wait.
Routine AnalyticsManager::DispatchPeriodically() {
    while (true) {
        ForEachService(&IAnalyticsService::DispatchEvents);
        co_await Seconds(analyticsConfiguration_->DispatchEventsPeriod);
    }
}

// With both health events ignored, the services are told so once and no loop starts. Otherwise the
// loop needs an FpsCounter in the scenes; without one nothing is reported.
void AnalyticsManager::TryStartFpsEvents() {
    if (analyticsConfiguration_->Ignores(FpsEvent) && analyticsConfiguration_->Ignores(MemoryEvent)) {
        ForEachService([](IAnalyticsService& service) {
            service.EventIgnored(FpsEvent, {});
            service.EventIgnored(MemoryEvent, {});
        });
    } else if (auto* counter = Scenes::FindFirst<FpsCounter>()) {
        StartTask(ReportHealthPeriodically(counter));
    }
}

// The reference is tested before each round, so the loop ends when the counter is no longer there
// instead of reading from it.
Routine AnalyticsManager::ReportHealthPeriodically(Ref<FpsCounter> counter) {
    while (counter) {
        ReportHealth(*counter);
        co_await Seconds(analyticsConfiguration_->HealthDispatchEventsPeriod);
    }
}

void AnalyticsManager::ReportHealth(const FpsCounter& counter) {
    const auto sessionTime = static_cast<float>(Time::Real());
    // Subtracted as doubles and narrowed last, which loses less precision. At time 200 with 30
    // spent paused, SessionTime is 200 and ForegroundTime is 170.
    const auto foregroundTime = static_cast<float>(Time::Real() - totalBackgroundTime_);
    const AnalyticsData fps{{"AverageFPS", counter.LastAverageFps()}, {"MinFPS", counter.LastMinimumFps()},
                            {"MaxFPS", counter.LastMaximumFps()},     {"SessionTime", sessionTime},
                            {"ForegroundTime", foregroundTime},       {"SceneName", Scenes::ActiveName()}};
    const AnalyticsData memory{{"MemAlloc", counter.LastAllocatedMemory()},
                               {"MemTotal", counter.LastTotalMemory()},
                               {"SessionTime", sessionTime},
                               {"ForegroundTime", foregroundTime}};
    // Both events share one guarded call, so a service that throws on the first does not get the
    // second in this round.
    ForEachService([&](IAnalyticsService& service) {
        service.TrackCustomEvent(FpsEvent, fps);
        service.TrackCustomEvent(MemoryEvent, memory);
    });
}

}  // namespace TalwickSdk
