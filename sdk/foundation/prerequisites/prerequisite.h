// A yes-or-no question about the player or the session, which configuration attaches to content.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/prelude.h"

namespace TalwickSdk {

class IPrerequisite : public Described {
public:
    virtual bool Check() const = 0;
    /// A hook for a description that the player reads.
    virtual std::string Localize() const { return {}; }
};

using PrerequisiteList = std::vector<std::shared_ptr<IPrerequisite>>;

namespace PrerequisiteHelper {
/// In order, up to the first that fails. True for an empty list.
bool CheckPrerequisites(const PrerequisiteList& prerequisites);
}  // namespace PrerequisiteHelper

namespace ComparisonConstants {
constexpr const char* EQ = "eq";
constexpr const char* NE = "ne";
constexpr const char* GT = "gt";
constexpr const char* GE = "ge";
constexpr const char* LT = "lt";
constexpr const char* LE = "le";
}  // namespace ComparisonConstants

/// An operator that is missing or unsupported gives false and an SDK line.
namespace ComparisonHelper {
bool Compare(int value1, int value2, std::string_view comparisonType);
bool Compare(std::int64_t value1, std::int64_t value2, std::string_view comparisonType);
/// These two only know "eq" and "ne".
bool Compare(const std::string& value1, const std::string& value2, std::string_view comparisonType);
bool Compare(bool value1, bool value2, std::string_view comparisonType);
}  // namespace ComparisonHelper

}  // namespace TalwickSdk
