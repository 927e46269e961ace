// The default list of upgrades. The rows are its layout's children, made when everything has loaded.
#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "sdk/prelude.h"

namespace Engine {
class Layout;
class Text;
}  // namespace Engine

namespace TalwickSdk {

struct UpgradeModel;

class UpgradesDialog : public Component {
public:
    Ref<Layout> LayoutGroup;
    Asset<Template> UpgradeGridItemPrefab;

    void Describe(Fields& fields) override;
    /// Adds to the rows that are there.
    void PopulateUpgardes();

protected:
    void OnEnable() override;
};

class UpgradeGridItem : public Component {
public:
    Ref<Text> UpgradeName;

    void Describe(Fields& fields) override;
    void PopulateUpgradeGridItem(const UpgradeModel& config);
    /// Buys the upgrade.
    void OnClick();

private:
    std::string upgrade_;
};

}  // namespace TalwickSdk
