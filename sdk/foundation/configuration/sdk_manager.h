// Holds the configuration that every SDK component reads. It comes first in the first scene and stays
// for the run.
#pragma once

#include "engine/assets/assets.h"
#include "sdk/foundation/configuration/sdk_configuration.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class SdkManager : public Singleton<SdkManager> {
public:
    /// A copy of the asset that the scene names, or else of "sdk_<environment>" for this run's environment.
    SdkConfiguration Configuration;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Asset<SdkConfiguration> configurationAsset_;
};

}  // namespace TalwickSdk
