/*
 * Starts the trackers and service adapters, then passes each tracked event through up to two
 * waiting places. OnEvenTracked holds events in memory until the services run and a session is
 * open. TrackEvent adds the trackers' data and either sends the event or puts it in the stored
 * queue, which OnLateUpdate empties. InternalTrackEvent is the common last step, where the
 * endpoint picks the adapter.
 */
#include "analytics/modules/core/analytics_module.h"

#include "analytics/modules/adapters/adjust_adapter.h"
#include "analytics/modules/adapters/amplitude_adapter.h"
#include "analytics/modules/adapters/facebook_adapter.h"
#include "analytics/modules/adapters/firebase_adapter.h"
#include "analytics/modules/consent/user_consent_module.h"
#include "analytics/modules/settings_section.h"
#include "analytics/modules/tracking/value_text.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace QModules::Analytics {

Completion<> AnalyticsModule::Initialize(const std::string& customUserId) {
    if (!instance_) {
        // Only the first call's user id is used. instance_ is set before the task starts, because
        // the static methods reach the module through it.
        instance_ = &GameObject::Create("__AnalyticsModule__").Add<AnalyticsModule>();
        instance_->StartTask(instance_->InternalInitialize(customUserId));
    }
    return instance_->startUp_;
}

bool AnalyticsModule::isInitialized() {
    return instance_ && instance_->isInitialized_;
}

const AnalyticsModuleSettings& AnalyticsModule::settings() {
    // Holds the defaults until start-up has loaded the setting, and keeps them if loading fails.
    return instance_->settings_;
}

Routine AnalyticsModule::InternalInitialize(std::string customUserId) {
    try {
        const Routine steps = InstanceInitialize(std::move(customUserId));
        co_await steps;
    } catch (const std::exception& failure) {
        Log::Error("Analytics did not start: {}", failure.what());
    }
    // Runs after success and failure alike, so nobody waits on startUp_ for ever. After a failure
    // the component stays disabled.
    startUp_();
}

Routine AnalyticsModule::InstanceInitialize(std::string customUserId) {
    Owner().KeepAcrossScenes();
    // OnUpdate and OnLateUpdate use members that are filled in below without checking them, so the
    // component is enabled only as the last step.
    SetEnabled(false);
    settings_ = LoadSettingsSection<AnalyticsModuleSettings>("Analytics/Settings");
    eventsToTrack_ = TrackEventCacheDataQueue::Load();
    installParameters_ = UserDataLoader::Load<InstallParameters>(InstallParameters::PreferenceKey);
    // The order matters: both calls read settings_, and the Adjust adapter takes a reference to
    // the analyticsTracker_ that GetTrackers finds.
    GetTrackers();
    MakeAdapters(customUserId);

    // Before the module listens: without its settings the consent tracker would fail at every event.
    auto& advertisingIdentifier = UserConsent::UserConsentModule::advertisingIdentifier();
    // TrackRevenue uses amplitude_ unchecked, so listening may begin only once the adapters exist.
    WhileAlive(AScriptableTracker::onRevenueTracked, &AnalyticsModule::TrackRevenue);
    WhileAlive(AScriptableTracker::onEventTracked, &AnalyticsModule::OnEvenTracked);

    const Completion<std::string> asked = advertisingIdentifier.GetAsync();
    const std::string id = co_await asked;
    // Read after the wait, since the flag is false until the platform has answered.
    facebook_->SetCollectAdvertiserID(advertisingIdentifier.isTrackingAllowed());
    analyticsTracker_->SetIDFA_GAID(id);

    amplitude_->Initialize();
    firebase_->Initialize();
    facebook_->Initialize();
    adjust_->Initialize(*installParameters_);
    // Set before StartSession, so that an event raised once the session is open is not held back.
    servicesStarted_ = true;

    analyticsTracker_->StartSession();
    isInitialized_ = true;
    for (const auto& tracker : trackers_) tracker->Initialize();

    const Completion<> canBeSent = installParameters_->waitUntilCanBeSent();
    // Events tracked during this wait go to the stored queue.
    co_await canBeSent;
    SetEnabled(true);
}

void AnalyticsModule::GetTrackers() {
    for (const std::string& name : settings_.trackers) {
        trackers_.push_back(AScriptableTracker::Named(name));
        // The first match in the settings' order becomes the session tracker; later ones are still
        // kept in trackers_.
        if (!analyticsTracker_)
            analyticsTracker_ = std::dynamic_pointer_cast<AnalyticsModuleTracker>(trackers_.back());
    }
    if (!analyticsTracker_) throw ContentError("the settings list no AnalyticsModuleTracker");
    // Trackers of equal order keep their order in the settings: A, B and C with orders 5, 0 and 0
    // run as B, C, A.
    std::ranges::stable_sort(trackers_, {}, &AScriptableTracker::executionOrder);
}

void AnalyticsModule::MakeAdapters(const std::string& customUserId) {
    amplitude_ = MakeAdapter<IAmplitudeAdapter, AmplitudeAdapterEnabled, AmplitudeAdapterDisabled>(
        settings_.isAmplitudeEnabled(), settings_, customUserId);
    firebase_ = MakeAdapter<IFirebaseAdapter, FirebaseAdapterEnabled, FirebaseAdapterDisabled>(
        settings_.isFirebaseEnabled());
    facebook_ = MakeAdapter<IFacebookAdapter, FacebookAdapterEnabled, FacebookAdapterDisabled>(
        settings_.isFacebookEnabled(), settings_);
    adjust_ = MakeAdapter<IAdjustAdapter, AdjustAdapterEnabled, AdjustAdapterDisabled>(
        settings_.isAdjustEnabled(), settings_, *analyticsTracker_,
        Guarded(std::bind_front(&AnalyticsModule::OnAdjustAttributionChanged, this)));
}

void AnalyticsModule::OnUpdate() {
    analyticsTracker_->UpdateTimeSpentInGame(Time::Delta());
}

void AnalyticsModule::OnLateUpdate() {
    if (eventsToTrack_.IsEmpty()) return;
    const TrackEventCacheData& event = eventsToTrack_.Dequeue();
    event.Unpack(eventDataDict_, userDataDict_);
    InternalTrackEvent(event.eventName, userDataDict_, eventDataDict_, event.endPoint);
    // Saved after the event is handed over, so that the stored queue no longer lists it.
    eventsToTrack_.Save();
}

void AnalyticsModule::OnPause(bool paused) {
    // Ignores a repeated state: a second pause in a row changes nothing. Before initialization the
    // state is not even recorded.
    if (!isInitialized_ || std::exchange(isApplicationPaused_, paused) == paused) return;
    const bool interrupted = std::ranges::any_of(
        trackers_, [](const auto& tracker) { return tracker->interruptionToken.isActive; });

    // The session resumes before the trackers hear of it and pauses after, so what they track in
    // OnPauseChanged falls inside the session. An active interruption token on any tracker leaves
    // the session alone, but the trackers are still told.
    if (!interrupted && !paused) analyticsTracker_->ResumeSession();
    for (const auto& tracker : trackers_) tracker->OnPauseChanged(paused);
    if (!interrupted && paused) {
        analyticsTracker_->PauseSession();
        amplitude_->UploadEvents();
    }
}

void AnalyticsModule::OnQuit() {
    if (!isInitialized_) return;
    // Comes before the upload, so that anything it sends to Amplitude is included.
    analyticsTracker_->HandleQuit();
    amplitude_->UploadEvents();
}

void AnalyticsModule::OnEvenTracked(const std::string& eventName, const Properties& eventData,
                                    ETrackingEndpoint endPoint) {
    // A session that the last run left open reads as open before there is a service to send to.
    if (!servicesStarted_ || !analyticsTracker_->hasOpenSession()) {
        // Held without user properties, which are added when the event is finally tracked and so
        // reflect that later moment.
        return eventsBeforeSession_.push_back({eventName, eventData, endPoint});
    }
    // The event that finds the session open goes ahead of those held before it.
    TrackEvent(eventName, eventData, endPoint);
    // The list is moved out first, so an event held during the loop cannot disturb the iteration.
    for (const EventCache& held : std::exchange(eventsBeforeSession_, {})) {
        TrackEvent(held.eventName, held.eventData, held.endPoint);
    }
}

void AnalyticsModule::TrackEvent(const std::string& eventName, const Properties& eventData,
                                 ETrackingEndpoint endPoint) {
    // Works on a copy, as the trackers may add to the event's data.
    eventDataDict_ = eventData;
    userDataDict_.clear();
    for (const auto& tracker : trackers_) {
        tracker->OnBeforeTrackEvent(eventName);
        tracker->PopulateExtraEventData(eventName, eventDataDict_);
        tracker->GetUserData().Populate(userDataDict_);
    }

    // While older events are queued, a new one joins behind them even if sending is allowed, which
    // keeps the order.
    if (installParameters_->canBeSent() && eventsToTrack_.IsEmpty()) {
        return InternalTrackEvent(eventName, userDataDict_, eventDataDict_, endPoint);
    }
    eventsToTrack_.Enqueue(eventName, eventDataDict_, userDataDict_, endPoint);
    eventsToTrack_.Save();
}

void AnalyticsModule::InternalTrackEvent(const std::string& eventName, Properties& userDataDict,
                                         const Properties& eventData, ETrackingEndpoint endPoint) {
    switch (endPoint) {
        case ETrackingEndpoint::ADJUST:
            return adjust_->TrackEvent(eventName, eventData);
        case ETrackingEndpoint::FIREBASE:
            return firebase_->TrackEvent(eventName, eventData);
        case ETrackingEndpoint::AMPLITUDE:
            // Attribution is added at sending time, so an event queued before it was known still
            // carries it. Only Amplitude receives user properties.
            installParameters_->Populate(userDataDict);
            return amplitude_->TrackEvent(eventName, eventData, userDataDict);
    }
}

void AnalyticsModule::TrackRevenue(const std::string& itemId, int quantity, float priceInUsd) {
    // Goes straight to Amplitude, without tracker data or the queue.
    amplitude_->TrackRevenue(itemId, quantity, priceInUsd);
}

void AnalyticsModule::OnAdjustAttributionChanged(const Platform::AdjustAttribution& attribution) {
    analyticsTracker_->OnInstallParametersReceived();
    installParameters_->UpdateWithAdjustAttribution(attribution);
}

Properties AnalyticsModule::GetAllUserData() {
    Properties all;
    if (!isInitialized()) {
        Log::Error("Analytics Module needs to be initialized!");
        return all;
    }
    for (const auto& tracker : instance_->trackers_) tracker->GetUserData().Populate(all);
    instance_->installParameters_->Populate(all);
    return all;
}

Json AnalyticsModule::GetUserData(const std::string& key) {
    // Builds the full set at each call, so fetch GetAllUserData once when several keys are needed.
    return ValueOr(GetAllUserData(), key);
}

std::string AnalyticsModule::LogDictionary(const Properties& map) {
    std::string text;
    for (const auto& [key, value] : map) text += fmt::format("{}: {}\n", key, ValueText(value));
    return text;
}

}  // namespace QModules::Analytics
