// Brings the title data up to date from the cloud, once in a run: the minimum version, a newer copy, the
// remote overrides and the server's time. The installer owns it.
#pragma once

#include <functional>
#include <string>

#include "platform/cloud/cloud.h"
#include "sdk/foundation/backend/cancellation_source.h"
#include "sdk/foundation/title/title_manager.h"

namespace TalwickSdk {

class FirebaseTitleService : public ITitleService, public Object {
public:
    void InitializeTitle(std::function<void(bool)> callback) override;

protected:
    virtual void GetServerTime();
    /// With the application's version.
    virtual void GetTitleData(const std::string& version);
    /// With the title data's version.
    virtual void GetTitleDataFromStorage(const std::string& version);
    virtual void RefreshCTS(CancellationSource source);
    virtual void OverrideRemoteConfigKeys();

private:
    void ConfigFetched(const Platform::CloudResult& result);
    void ActivateFetched();
    void FinishActivateFetch();
    void SetTimeOut();
    void Downloaded(const std::string& version, const Platform::CloudResult& result, const std::string& text);
    void FinishRemoteConfig();
    void FinishTitleData();

    Ref<TitleManager> manager_;
    std::function<void(bool)> callback_;
    /// The download is settled, by its answer or by its timeout.
    bool inited_ = false;
    CancellationSource cancellationTokenSource_;
};

}  // namespace TalwickSdk
