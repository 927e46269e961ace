/*
 * Reads the "Cloud" settings into one value and tells whether they can be used. Read fills in
 * defaults without judging them; Status checks the key first and then the hosts.
 */
#include "platform/cloud/cloud_settings.h"

#include <algorithm>

#include "platform/cloud/cloud.h"
#include "platform/device/settings.h"
#include "platform/http/http.h"

namespace Platform {
namespace {

// A setting that is present but empty counts as unset and gets the default.
std::string TextOr(const std::string& name, const std::string& ifEmpty) {
    const std::string text = Settings::Text("Cloud." + name);
    return text.empty() ? ifEmpty : text;
}

}  // namespace

CloudSettings CloudSettings::Read() {
    // Read first because two defaults are built from it: for "demo", the bucket's name begins with
    // "demo." and the functions host contains "demo".
    const std::string project = Settings::Text("Cloud.ProjectId");
    // Designated initializers must follow the order in which the members are declared. PollSeconds
    // is 60 when unset and at least 1, so 0.2 becomes 1.
    return {
        .ProjectId = project,
        .ApiKey = Settings::Text("Cloud.ApiKey"),
        .AppId = Settings::Text("Cloud.AppId"),
        .StorageBucket = TextOr("StorageBucket", project + ".firebasestorage.app"),
        .PollSeconds = std::max(1.0, Settings::Number("Cloud.PollSeconds", 60)),
        .AuthHost = TextOr("Hosts.Auth", "https://identitytoolkit.googleapis.com"),
        .TokenHost = TextOr("Hosts.Token", "https://securetoken.googleapis.com"),
        .FirestoreHost = TextOr("Hosts.Firestore", "https://firestore.googleapis.com"),
        .FunctionsHost = TextOr("Hosts.Functions", "https://us-central1-" + project + ".cloudfunctions.net"),
        .StorageHost = TextOr("Hosts.Storage", "https://firebasestorage.googleapis.com"),
        .InstallationsHost = TextOr("Hosts.Installations", "https://firebaseinstallations.googleapis.com"),
        .RemoteConfigHost = TextOr("Hosts.RemoteConfig", "https://firebaseremoteconfig.googleapis.com"),
    };
}

std::string CloudSettings::Status() const {
    if (ApiKey.empty()) return "UnavailableNoApiKey";
    // A host added to the struct must be added here too, or its scheme goes unchecked.
    for (const std::string& host : {AuthHost, TokenHost, FirestoreHost, FunctionsHost, StorageHost,
                                    InstallationsHost, RemoteConfigHost}) {
        // Tokens must not cross a network in the clear.
        if (!host.starts_with("https://") && !Http::IsLoopback(host)) return "UnavailableInsecureHost";
    }
    return CloudClient::Available;
}

}  // namespace Platform
