/*
 * Decides whether a list of conditions holds and applies operators given as text. Ordering
 * operators are handled for integers only; the rest falls through to CompareForEquality, which
 * texts and booleans call directly.
 */
#include "sdk/foundation/prerequisites/prerequisite.h"

#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {

bool PrerequisiteHelper::CheckPrerequisites(const PrerequisiteList& prerequisites) {
    // A null entry fails the whole list instead of being skipped.
    return std::ranges::all_of(
        prerequisites, [](const auto& prerequisite) { return prerequisite && prerequisite->Check(); });
}

namespace ComparisonHelper {

namespace {
using namespace ComparisonConstants;

bool CompareForEquality(bool equal, std::string_view comparisonType) {
    if (comparisonType == EQ) return equal;
    if (comparisonType == NE) return !equal;
    // Ordering operators on texts or booleans also end here: "ge" on two equal strings gives
    // false.
    LogHelper::LogSdk(comparisonType.empty() ? "Comparison type is null or empty."
                                             : fmt::format("Unsupported comparison type {}", comparisonType));
    return false;
}
}  // namespace

bool Compare(int value1, int value2, std::string_view comparisonType) {
    // The widening selects the 64-bit overload; with plain ints this function would call itself
    // without end. 5 and 3 with "gt" give true.
    return Compare(std::int64_t{value1}, std::int64_t{value2}, comparisonType);
}

bool Compare(std::int64_t value1, std::int64_t value2, std::string_view comparisonType) {
    if (comparisonType == GE) return value1 >= value2;
    if (comparisonType == GT) return value1 > value2;
    if (comparisonType == LE) return value1 <= value2;
    if (comparisonType == LT) return value1 < value2;
    return CompareForEquality(value1 == value2, comparisonType);
}

bool Compare(const std::string& value1, const std::string& value2, std::string_view comparisonType) {
    return CompareForEquality(value1 == value2, comparisonType);
}

bool Compare(bool value1, bool value2, std::string_view comparisonType) {
    return CompareForEquality(value1 == value2, comparisonType);
}

}  // namespace ComparisonHelper
}  // namespace TalwickSdk
