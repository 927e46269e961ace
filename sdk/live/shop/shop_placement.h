// Shows the sections that are on sale in one placement. Its views come from a pool, and all go back to it
// and are taken afresh with every refresh of the shop.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace Engine {
class Layout;
}

namespace TalwickSdk {

class ObjectPool;
class ShopSection;

class ShopPlacement : public Component {
public:
    std::string Placement;
    Ref<GameObject> SectionParent;

    void Describe(Fields& fields) override;

    /// From now until the placement is disabled, it follows the shop.
    virtual void Populate(ObjectPool* pool);
    virtual void Refresh();

protected:
    void OnDisable() override { refreshes_.Cancel(); }

private:
    std::vector<Ref<ShopSection>> sections_;
    Ref<ObjectPool> pool_;
    Subscription refreshes_;
};

/// A placement that populates itself whenever it is enabled, or else once the scene has loaded.
class ShopDialog : public ShopPlacement {
public:
    Ref<ObjectPool> Pool;
    Ref<Engine::Layout> Layout;

    void Describe(Fields& fields) override;
    void Refresh() override;

protected:
    void OnEnable() override;

private:
    void PopulateFromPool();
};

}  // namespace TalwickSdk
