#include "sdk/foundation/analytics/analytics_service.h"

#include "engine/core/fields.h"

namespace TalwickSdk {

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
