// Notification dots. The manager, a start-up step of the scene, counts the reasons to draw the player's
// attention to each id; every dot of that id shows while there is one.
#pragma once

#include <string>
#include <unordered_map>

#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class InGameNotificationManager : public LoadableSingleton<InGameNotificationManager> {
public:
    /// For every reason added.
    static inline Event<std::string> OnShowNotification;
    /// When the last reason is cleared.
    static inline Event<std::string> OnHideNotification;

    void StartLoading() override;

    /// Removes one reason; false if there was none.
    virtual bool ClearNotification(const std::string& notificationId);
    /// Adds one reason.
    virtual void ShowNotification(const std::string& notificationId);
    virtual bool HasActiveNotification(const std::string& notificationId) const;

protected:
    /// Where a game adds the reasons that exist at start-up.
    virtual void CheckInitialNotifications() {}

    /// No count is below 1.
    std::unordered_map<std::string, int> activeNotifications_;
};

/// Follows its id for its whole life, also while hidden.
class InGameNotificationDot : public Component {
public:
    std::string NotificationId;
    Ref<GameObject> Notif;

    void Describe(Fields& fields) override;

    virtual void CheckIfShouldShowNotification();

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual void CheckShowNotification(const std::string& notificationId);
    virtual void CheckHideNotification(const std::string& notificationId);
    /// These two answer a change that the player can watch, and are the ones to animate.
    virtual void ShowNotification() { SetShown(true); }
    virtual void HideNotification() { SetShown(false); }
    /// These two set the state that the dot starts in.
    virtual void EnableNotification() { SetShown(true); }
    virtual void DisableNotification() { SetShown(false); }

private:
    bool Follows(const std::string& notificationId) const;
    void SetShown(bool shown);
};

}  // namespace TalwickSdk
