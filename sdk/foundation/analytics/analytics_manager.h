// The one door for analytics: a start-up step that stays for the run and hands every report to each
// service in turn. A service that throws costs an error line; the others and the caller go on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/foundation/analytics/analytics_service.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class FpsCounter;
struct AnalyticsConfiguration;

class AnalyticsManager : public LoadableSingleton<AnalyticsManager> {
public:
    /// Those that the installer bound are added when the component is enabled.
    std::vector<std::shared_ptr<IAnalyticsService>> AnalyticsServices;

    void StartLoading() override;
    const std::string& SessionId() const { return sessionId_; }

    /// Dropped until every service is ready; then ignored, renamed or suffixed as configured.
    virtual void TrackCustomEvent(const std::string& eventName, const AnalyticsData& data = {});

    // These reach the services at any time, and as they are.
    virtual void TrackSessionStartEvent();
    virtual void TrackSessionEndEvent();
    virtual void TrackTransactionEvent(const TransactionEventModel& data);
    virtual void TrackCustomProperty(const std::string& propertyName, const std::string& propertyValue);
    virtual void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                  const std::string& origin);
    void SetUserId(const std::string& userId);

    // The SDK's own custom events.
    virtual void TrackDependencyLoadEvent(float loadTime, const std::string& currentScene);
    /// An empty name is left out.
    virtual void TrackSceneLoadEvent(float loadTime, const std::string& prevScene,
                                     const std::string& newScene);
    virtual void TrackUIInteractionEvent(const std::string& action, const std::string& location,
                                         const std::string& elementName, const std::string& elementType);
    virtual void TrackTutorialEvent(const std::string& tutorialId, const std::string& stageName, int index,
                                    const std::string& result);
    virtual void TrackTutorialStartedEvent();
    virtual void TrackTutorialEndedEvent();
    virtual void TrackMilestoneEvent(int index);

protected:
    void OnEnable() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    void ForEachService(const std::function<void(IAnalyticsService&)>& report);
    void ServicesReady();
    void TryStartFpsEvents();
    Routine DispatchPeriodically();
    Routine ReportHealthPeriodically(Ref<FpsCounter> counter);
    void ReportHealth(const FpsCounter& counter);

    std::string sessionId_;
    std::shared_ptr<const AnalyticsConfiguration> analyticsConfiguration_;
    double goToBackgroundTime_ = 0;
    double totalBackgroundTime_ = 0;
};

}  // namespace TalwickSdk
