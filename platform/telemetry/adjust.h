// Adjust tells where an install came from. It has no library for this platform, so unless a port installs a
// client for the run, the calls go to a CallLog and no attribution ever arrives.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

struct AdjustAttribution {
    std::string Adid;
    std::string Network;
    std::string Adgroup;
    std::string Campaign;
    std::string Creative;
    std::string ClickLabel;
    std::string TrackerName;
    std::string TrackerToken;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;
};

struct AdjustConfig {
    std::string AppToken;
    AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
    bool AllowSuppressLog = false;
    AdjustLogLevel LogLevel = AdjustLogLevel::Info;
    bool SendInBackground = false;
    bool EventBuffering = false;
    std::string UrlStrategy;
    bool CostData = false;
    /// May be called on any thread, any number of times.
    std::function<void(const AdjustAttribution&)> OnAttribution;
};

struct AdjustEvent {
    std::string Token;
    std::optional<double> Revenue;
    std::string Currency;
    /// Empty for none.
    std::string TransactionId;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
};

class AdjustClient {
public:
    virtual ~AdjustClient() = default;

    virtual void Start(const AdjustConfig& config) = 0;
    virtual void Track(const AdjustEvent& event) = 0;
};

namespace Adjust {

void Install(std::shared_ptr<AdjustClient> client);
AdjustClient& Client();

}  // namespace Adjust
}  // namespace Platform
