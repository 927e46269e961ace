// Takes the trackers' events, adds their user properties, and routes each event to one service. Until the
// install attribution is known or given up, events wait in a stored queue, which then empties at one a frame.
// It makes its own object, which stays for the run; the component is enabled once events may be sent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/modules/adapters/adapters.h"
#include "analytics/modules/core/analytics_module_settings.h"
#include "analytics/modules/core/analytics_module_tracker.h"
#include "analytics/modules/core/event_queue.h"
#include "analytics/modules/core/install_parameters.h"
#include "engine/scene/component.h"

namespace QModules::Analytics {

class AnalyticsModule final : public Component {
public:
    static constexpr const char* VERSION = "2.7.7";

    /// Done when events may be sent, and also when start-up has failed, which costs an error line. Later
    /// calls share the first one's outcome. An empty user id is none.
    static Completion<> Initialize(const std::string& customUserId = {});
    /// From the start of the first session, which may be before Initialize is done.
    static bool isInitialized();
    /// Only after Initialize has been called.
    static const AnalyticsModuleSettings& settings();

    /// The user properties of every tracker, and the attribution.
    static Properties GetAllUserData();
    /// Null when there is no such property.
    static Json GetUserData(const std::string& key);
    /// One "key: value" line for each entry.
    static std::string LogDictionary(const Properties& map);

private:
    struct EventCache {
        std::string eventName;
        Properties eventData;
        ETrackingEndpoint endPoint;
    };

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    Routine InternalInitialize(std::string customUserId);
    Routine InstanceInitialize(std::string customUserId);
    void GetTrackers();
    void MakeAdapters(const std::string& customUserId);

    void OnEvenTracked(const std::string& eventName, const Properties& eventData, ETrackingEndpoint endPoint);
    void TrackEvent(const std::string& eventName, const Properties& eventData, ETrackingEndpoint endPoint);
    void InternalTrackEvent(const std::string& eventName, Properties& userDataDict,
                            const Properties& eventData, ETrackingEndpoint endPoint);
    void TrackRevenue(const std::string& itemId, int quantity, float priceInUsd);
    void OnAdjustAttributionChanged(const Platform::AdjustAttribution& attribution);

    static inline Ref<AnalyticsModule> instance_;

    AnalyticsModuleSettings settings_;
    Completion<> startUp_;
    bool servicesStarted_ = false;
    bool isInitialized_ = false;
    bool isApplicationPaused_ = false;

    std::vector<std::shared_ptr<AScriptableTracker>> trackers_;
    std::shared_ptr<AnalyticsModuleTracker> analyticsTracker_;
    std::unique_ptr<InstallParameters> installParameters_;

    /// Events that found no open session. They are not stored.
    std::vector<EventCache> eventsBeforeSession_;
    TrackEventCacheDataQueue eventsToTrack_;
    /// Refilled for each event.
    Properties eventDataDict_;
    Properties userDataDict_;

    std::unique_ptr<IAmplitudeAdapter> amplitude_;
    std::unique_ptr<IFirebaseAdapter> firebase_;
    std::unique_ptr<IFacebookAdapter> facebook_;
    std::unique_ptr<IAdjustAdapter> adjust_;
};

}  // namespace QModules::Analytics
