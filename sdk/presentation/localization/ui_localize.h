// The components that bring the localization table into a scene.
#pragma once

#include <string>

#include "sdk/foundation/startup/loadable.h"

namespace TalwickSdk {

/// Keeps the Text, or else the WorldText, of its object in the selected language.
class UILocalize final : public Component {
public:
    /// If empty, the label's own text is taken as the key.
    std::string key;

    void Describe(Fields& fields) override;
    void SetKey(std::string newKey);
    /// An empty text is ignored.
    void SetValue(const std::string& value) const;

private:
    void OnEnable() override;
    void OnStart() override;
    void Localize();

    bool started_ = false;
};

class LocalizationLoader final : public ILoadable {
public:
    void StartLoading() override;
};

}  // namespace TalwickSdk
