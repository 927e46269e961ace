/*
 * Settles which configuration the run uses: an asset named through Describe wins, and otherwise
 * OnCreate requires the one for the current environment, then copies it into Configuration.
 */
#include "sdk/foundation/configuration/sdk_manager.h"

#include "engine/core/fields.h"
#include "platform/device/settings.h"

namespace TalwickSdk {

void SdkManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("Configuration", configurationAsset_);
}

void SdkManager::OnCreate() {
    Singleton::OnCreate();
    if (!configurationAsset_) {
        configurationAsset_ = Assets::Require<SdkConfiguration>("sdk_" + Platform::Settings::Environment());
    }
    // Until this copy is made, Configuration holds only default values.
    Configuration = *configurationAsset_;
}

}  // namespace TalwickSdk
