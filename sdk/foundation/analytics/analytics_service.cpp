/*
 * Turns analytics parameters into JSON and describes the fields of the transaction models for
 * serialization.
 */
#include "sdk/foundation/analytics/analytics_service.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/core/strings.h"

namespace TalwickSdk {

Json AnalyticsValue::AsJson() const {
    const Json& value = *this;
    if (!isNarrow_ || !IsNumber() || IsInteger()) return value;
    // Printing as a float gives the shortest digits that identify it, and these are parsed as a
    // double. 0.1f widens to 0.10000000149011612 but is written as 0.1. If the digits do not
    // parse, the widened number is used.
    const std::string digits = fmt::format("{}", static_cast<float>(AsNumber()));
    return ParseNumber<double>(digits).value_or(AsNumber());
}

void TransactionEventParamenterModel::Describe(Fields& fields) {
    fields("Key", Key);
    fields("Amount", Amount);
    fields("Type", Type);
}

void TransactionEventModel::Describe(Fields& fields) {
    fields("TransactionType", TransactionType);
    fields("Origin", Origin);
    fields("ItemName", ItemName);
    fields("Sinks", Sinks);
    fields("Sources", Sources);
}

}  // namespace TalwickSdk
