// Owns the named formatters that every number, duration and price on screen goes through. A name that no
// formatter carries means "default".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/foundation/formatters/formatters.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class FormatHelper : public Singleton<FormatHelper> {
public:
    static constexpr const char* DEFAULT_FORMATTER = "default";

    std::string FormatNumber(double number, std::string_view formatterName = DEFAULT_FORMATTER);
    std::string FormatTimer(int totalSeconds, std::string_view formatterName = DEFAULT_FORMATTER);
    /// Uses the low 32 bits.
    std::string FormatTimer(std::int64_t totalSeconds, std::string_view formatterName = DEFAULT_FORMATTER);
    /// Cuts towards zero; what no int can hold counts as the smallest int.
    std::string FormatTimer(double totalSeconds, std::string_view formatterName = DEFAULT_FORMATTER);
    std::string FormatCost(const ICost* cost, std::string_view formatterName = DEFAULT_FORMATTER);
    /// An amount already formatted, as a percentage: where the sign goes, and whether a space comes before
    /// it, is the language's ("percent_formatter"); "50%" until the texts are loaded.
    static std::string WithPercentSign(const std::string& amount);

protected:
    void OnEnable() override { InitializeFormatters(); }

    /// An override calls this first and appends its own. Of two with one name the first is used.
    virtual void InitializeFormatters();
    /// Null, with a warning, when there is not even a default.
    ITimeFormatter* FindTimeFormatter(std::string_view name) const;

    std::vector<std::unique_ptr<ITimeFormatter>> timeFormatters_;
    std::vector<std::unique_ptr<ICostFormatter>> costFormatters_;
    std::vector<std::unique_ptr<INumberFormatter>> numberFormatters_;
};

}  // namespace TalwickSdk
