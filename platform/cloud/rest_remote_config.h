// Remote Config over REST, with the installation that it asks callers to register. The installation and the
// values fetched last are kept in the save file "remoteConfig". The cloud client owns it.
#pragma once

#include "engine/core/object.h"
#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/rest.h"
#include "platform/storage/save_file.h"

namespace Platform {

class RestRemoteConfig final : public CloudRemoteConfig, private Engine::Object {
public:
    explicit RestRemoteConfig(const CloudSettings& settings);

    void Fetch(CloudCallback<> done) override;
    void Activate(CloudCallback<> done) override;
    Values ActiveValues() const override { return active_; }

private:
    void Install(CloudCallback<> done);
    void FetchValues(CloudCallback<> done);
    CloudResult TakeValues(const Rest::Answer& answer);
    void Send(HttpRequest request, Rest::Callback done);

    const CloudSettings& settings_;
    SaveFile file_;
    Values active_;
};

}  // namespace Platform
