/*
 * Fills a map from the listed materials when it is created, answers lookups from it, and adds
 * further materials by loading them on request.
 */
#include "game/factory/pools/materials_manager.h"

#include "engine/core/fields.h"
#include "sdk/foundation/helpers/log_helper.h"

void MaterialsManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("Materials", Materials);
}

void MaterialsManager::OnCreate() {
    Singleton::OnCreate();
    // Without a list the map stays unset, which differs from an empty one: lookups then warn with
    // a reason of their own, and CacheNewMaterial does nothing.
    if (!Materials) {
        return LogHelper::LogWarning("Unable to cache materials. Null materials list in the inspector");
    }
    cachedMaterials_.emplace();
    for (const Asset<Material>& material : *Materials) {
        if (material) {
            // Of two materials with the same key the first is kept.
            cachedMaterials_->emplace(material.Key(), material);
        } else {
            LogHelper::LogWarning("Unable to cache material. Null material reference in the inspector list");
        }
    }
}

Asset<Material> MaterialsManager::GetMaterialByName(const std::string& name) const {
    std::string reason;
    if (name.empty()) {
        reason = "Null or empty material name parameter";
    } else if (!cachedMaterials_) {
        reason = "Null cached list of materials";
    } else if (!cachedMaterials_->contains(name)) {
        reason = fmt::format("Fail trying to get material '{}' by name", name);
    } else {
        return cachedMaterials_->at(name);
    }
    LogHelper::LogWarning("Unable to get material by name. " + reason);
    return {};
}

void MaterialsManager::CacheNewMaterial(const std::string& name) {
    if (!cachedMaterials_ || cachedMaterials_->contains(name)) return;
    Assets::Load<Material>(this, name, [this, name](const Asset<Material>& material) {
        // Two requests for one name before the first answer both load, and emplace keeps the first
        // result. A failed load enters nothing, so the name can be asked for again.
        if (material) cachedMaterials_->emplace(name, material);
    });
}
