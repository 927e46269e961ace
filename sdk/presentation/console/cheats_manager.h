// The developer console, which opens in every build: on "º", the back-quote key or a three-finger swipe.
// The manager collects the log while it is enabled, and owns the dialog from its first opening.
#pragma once

#include <deque>
#include <string>

#include "engine/core/log.h"
#include "sdk/foundation/startup/singleton.h"
#include "sdk/presentation/console/swipe_gesture.h"

namespace TalwickSdk {

class CheatsManager final : public Singleton<CheatsManager> {
public:
    /// The key of the dialog's template.
    std::string CheatsDialogAsset;

    void Describe(Fields& fields) override;

    /// Stays closed if the dialog cannot be made.
    void OpenConsole();
    void CloseConsole();
    /// The latest lines, as markup.
    std::string Log() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Collect(const LogMessage& message);
    void MakeDialog();

    SwipeGesture gesture_;
    bool open_ = false;
    std::deque<std::string> log_;
    Ref<GameObject> cheatsDialog_;
};

}  // namespace TalwickSdk
