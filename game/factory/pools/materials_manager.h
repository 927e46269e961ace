// Materials by name, which is their key. It holds them for as long as its scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

class MaterialsManager : public Singleton<MaterialsManager> {
public:
    std::optional<std::vector<Asset<Material>>> Materials;

    void Describe(Fields& fields) override;

    /// Empty, with a warning, for a name that it does not hold.
    Asset<Material> GetMaterialByName(const std::string& name) const;
    /// It is there from the next frame on, if it can be loaded.
    void CacheNewMaterial(const std::string& name);

protected:
    void OnCreate() override;

private:
    std::optional<OrderedMap<std::string, Asset<Material>>> cachedMaterials_;
};
