#include "platform/telemetry/adjust.h"

#include "engine/core/run_state.h"
#include "platform/telemetry/call_log.h"

namespace Platform::Adjust {
namespace {

using Engine::Json;

class LoggingClient final : public AdjustClient {
public:
    // The app token is a key, and stays out of the file.
    void Start(const AdjustConfig& config) override {
        calls_.Add("start", {{"environment", Engine::EnumName(config.Environment)},
                             {"allowSuppressLog", config.AllowSuppressLog},
                             {"logLevel", Engine::EnumName(config.LogLevel)},
                             {"sendInBackground", config.SendInBackground},
                             {"eventBuffering", config.EventBuffering},
                             {"urlStrategy", config.UrlStrategy},
                             {"costData", config.CostData}});
    }

    void Track(const AdjustEvent& event) override {
        Json arguments = Json::MakeObject({{"token", event.Token}});
        // Tests whether a revenue is present, not its amount, so a revenue of 0 is logged too.
        // Without one the currency is left out.
        if (event.Revenue) {
            arguments.Set("revenue", *event.Revenue);
            arguments.Set("currency", event.Currency);
        }
        if (!event.TransactionId.empty()) arguments.Set("transactionId", event.TransactionId);
        arguments.Set("parameters",
                      Json::Members(event.CallbackParameters.begin(), event.CallbackParameters.end()));
        calls_.Add("track", arguments.AsObject());
    }

private:
    CallLog calls_{"adjust"};
};

}  // namespace

void Install(std::shared_ptr<AdjustClient> client) {
    Engine::RunState<std::shared_ptr<AdjustClient>>() = std::move(client);
}

AdjustClient& Client() {
    auto& client = Engine::RunState<std::shared_ptr<AdjustClient>>();
    // The reference points into the run's state, so the fallback is stored and later calls get the
    // same one. Install replaces it, and a reference kept from before may then dangle.
    if (!client) client = std::make_shared<LoggingClient>();
    return *client;
}

}  // namespace Platform::Adjust
