// The settings under "Cloud", as they stood when the run began.
#pragma once

#include <string>

namespace Platform {

struct CloudSettings {
    /// Empty when the game is to stay offline.
    std::string ProjectId;
    std::string ApiKey;
    std::string AppId;
    std::string StorageBucket;
    double PollSeconds = 0;

    /// Base addresses. One that the settings leave empty is the public service's.
    std::string AuthHost;
    std::string TokenHost;
    std::string FirestoreHost;
    std::string FunctionsHost;
    std::string StorageHost;
    std::string InstallationsHost;
    std::string RemoteConfigHost;

    static CloudSettings Read();

    /// CloudClient::Available, or the name of what is wrong with them.
    std::string Status() const;
};

}  // namespace Platform
