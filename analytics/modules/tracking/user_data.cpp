#include "analytics/modules/tracking/user_data.h"

#include "analytics/modules/tracking/stored_json.h"

namespace QModules::Analytics {

void AUserData::Describe(Fields& fields) {
    fields("preferenceKey", preferenceKey);
}

void AUserData::Save() const {
    StoredJson::Write(preferenceKey, *this);
}

bool UserDataLoader::ReadInto(AUserData& record, const std::string& key) {
    if (!StoredJson::Read(key, record)) return false;
    // Whatever the text says, the record goes back to where it came from.
    record.preferenceKey = key;
    return record.IsValid();
}

}  // namespace QModules::Analytics
