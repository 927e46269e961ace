// Owns the title data for the run: the game's balance as a map from key to text, mostly JSON. It comes
// from the built-in copy or a newer saved one, and the title service may then replace it from the cloud.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "platform/storage/save_file.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

struct TitleModel {
    OrderedMap<std::string, std::string> Data;
};

class ITitleService {
public:
    virtual ~ITitleService() = default;

    virtual void InitializeTitle(std::function<void(bool)> callback) = 0;
};

namespace TitleEvents {
inline Event<> OnTitleInitialized;

inline void TitleInitialized() {
    OnTitleInitialized.Raise();
}
}  // namespace TitleEvents

class TitleManager : public Singleton<TitleManager> {
public:
    enum class TitleDataLoadMode {
        /// Neither the saved copy nor the server's.
        OnlyLocal,
        /// Downloads even the version it already has.
        AlwaysServer,
        Smart,
    };
    /// A copy as it is stored, with values of any kind.
    using Copy = OrderedMap<std::string, Json>;

    static constexpr const char* LocalTitleDataVersionKey = "title_data_version";
    static constexpr const char* ServerTimeKey = "server_time";

    TitleModel TitleData;
    TitleDataLoadMode LoadMode = TitleDataLoadMode::Smart;
    /// Taken from the installer when the server step starts, unless it is set.
    std::shared_ptr<ITitleService> TitleService;

    void Describe(Fields& fields) override;

    /// A value as the map holds it: its text without tabs and line breaks, or double quotes at the ends.
    static std::string Clean(const Json& value);

    /// Empty for an unknown key.
    std::string GetFromTitleData(const std::string& key) const;

    virtual void LoadLocalTitleData();
    void LoadServerTitleData(std::function<void(bool)> callback);

    /// Replaces every key but the server time, and saves the result for the next run.
    void UpdateTitleData(const Copy& data);
    /// Only for a key that exists and a value that is not empty.
    void UpdateTitleDataKeyValuePair(const std::string& key, const std::string& value);
    /// False, and nothing changes, unless the value is a whole number.
    bool SetServerTime(const Json& unixSeconds);
    void SaveLatestTitleData();
    Platform::SaveFile GetSavedTitleData() const;

    /// Calls back with the application's version, or opens "ForceUpdate" when that is below the minimum.
    /// A minimum that is no version sets no limit.
    void CheckAppVersion(const std::string& minVersionString,
                         const std::function<void(const std::string&)>& callback);

private:
    void Merge(const Copy& data);

    std::optional<Platform::SaveFile> titleDataFile_;
};

/// Before every reader of configuration or of the server clock.
class LocalTitleDataLoader : public ILoadable {
public:
    void StartLoading() override;
};

/// After the backend step.
class ServerTitleDataLoader : public ILoadable {
public:
    void StartLoading() override;
};

}  // namespace TalwickSdk
