// User properties that last across runs: each record is one text in the preference store.
#pragma once

#include <memory>
#include <string>

#include "analytics/modules/prelude.h"

namespace QModules::Analytics {

class AUserData : public Described {
public:
    std::string preferenceKey;

    void Describe(Fields& fields) override;

    /// Fills a new record.
    virtual void InitializeUserData() = 0;
    /// Whether a record that was read back can be used.
    virtual bool IsValid() const = 0;
    /// Adds keys and never replaces one.
    virtual void Populate(Properties& dictionary) const = 0;

    /// Does not flush the store.
    void Save() const;
};

class EmptyUserData : public AUserData {
public:
    void InitializeUserData() override {}
    bool IsValid() const override { return true; }
    void Populate(Properties& /*dictionary*/) const override {}
};

namespace UserDataLoader {

/// Whether the store has a valid record under `key`.
bool ReadInto(AUserData& record, const std::string& key);

template <class T>
std::unique_ptr<T> CreateNew(const std::string& key) {
    auto record = std::make_unique<T>();
    record->InitializeUserData();
    record->preferenceKey = key;
    record->Save();
    return record;
}

/// What is missing, unreadable or invalid gives way to a new record, which is stored at once.
template <class T>
std::unique_ptr<T> Load(const std::string& key) {
    auto record = std::make_unique<T>();
    return ReadInto(*record, key) ? std::move(record) : CreateNew<T>(key);
}

}  // namespace UserDataLoader
}  // namespace QModules::Analytics
