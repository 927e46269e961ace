// Moments on the device's clock, and where a session gets them from.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace QModules::Analytics {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The stored form: 100-nanosecond ticks since the year 1, with bit 62 set to mark UTC.
std::int64_t PackTime(UtcTime time);
UtcTime UnpackTime(std::int64_t packed);
/// "yyyy-MM-dd".
std::string DateText(UtcTime time);

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    virtual UtcTime time() const = 0;
};

class UtcNowProvider final : public ITimeProvider {
public:
    static const UtcNowProvider instance;

    UtcTime time() const override;
};

class CustomTimeProvider final : public ITimeProvider {
public:
    explicit CustomTimeProvider(UtcTime time) : time_(time) {}

    UtcTime time() const override { return time_; }

private:
    UtcTime time_;
};

}  // namespace QModules::Analytics
