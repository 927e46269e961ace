// A tracker raises events and keeps user properties; the analytics module listens, and knows no event of
// the product itself. Settings name a tracker by its class, of which a run has one instance.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "analytics/modules/tracking/user_data.h"
#include "engine/core/event.h"

namespace QModules::Analytics {

/// The numbers are stored with queued events.
enum class ETrackingEndpoint { AMPLITUDE = 0, FIREBASE = 2, ADJUST = 3 };

enum class EProgressionEvent {
    D3PROGRESSION_TOP_5 = 3005,
    D3PROGRESSION_TOP_20 = 3020,
    D3PROGRESSION_TOP_50 = 3050,
};

bool IsProgressionEvent(std::string_view eventName);

/// While one is active, leaving and returning to the application does not count as a pause of the session.
struct SessionInterruptionToken {
    bool isActive = false;
};

class AScriptableTracker : public Object, public Described {
public:
    /// What is raised while nobody listens is lost.
    static inline Event<std::string, Properties, ETrackingEndpoint> onEventTracked;
    /// The item, the quantity and the price in US dollars.
    static inline Event<std::string, int, float> onRevenueTracked;

    SessionInterruptionToken interruptionToken;

    /// This run's tracker of the registered class of that name. Throws unless there is one and it is a T.
    template <class T = AScriptableTracker>
    static std::shared_ptr<T> Named(const std::string& name) {
        auto tracker = std::dynamic_pointer_cast<T>(Find(name));
        if (!tracker) throw std::runtime_error("'" + name + "' names no " + std::string(TypeName<T>));
        return tracker;
    }

    /// The module calls lower ones first.
    virtual int executionOrder() const { return 0; }
    virtual AUserData& GetUserData() = 0;
    /// Once, after the first session of the run has started.
    virtual void Initialize() = 0;
    virtual void OnBeforeTrackEvent(const std::string& /*eventName*/) {}
    virtual void PopulateExtraEventData(const std::string& /*eventName*/, Properties& /*eventData*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}

    static void TrackEvent(const std::string& eventName, const Properties& eventData,
                           ETrackingEndpoint endPoint);
    static void TrackRevenue(const std::string& itemId, int quantity, float priceInUsd);
    static void TrackProgressionEvent(EProgressionEvent progressionEvent,
                                      const Properties& callbackParameters);

private:
    static std::shared_ptr<Described> Find(const std::string& name);
};

/// A tracker whose record is a T, loaded on first use.
template <class T>
class AScriptableTrackerOf : public AScriptableTracker {
public:
    virtual std::string preferenceKey() const = 0;

    T& userData() {
        if (!userData_) userData_ = UserDataLoader::Load<T>(preferenceKey());
        return *userData_;
    }
    AUserData& GetUserData() override { return userData(); }

private:
    std::unique_ptr<T> userData_;
};

class NoUserDataScriptableTracker : public AScriptableTrackerOf<EmptyUserData> {
public:
    std::string preferenceKey() const override { return "NO_USER_DATA"; }
    void Initialize() override {}
};

}  // namespace QModules::Analytics
