// The device's advertising identifier. A desktop has none; a port installs its source for the run.
#pragma once

#include <functional>
#include <string>

namespace Platform::AdvertisingId {

struct Answer {
    std::string Id;
    bool TrackingEnabled = false;
    std::string Error;
};

/// False when it refuses the request. Otherwise it calls back once, on any thread.
using Source = std::function<bool(std::function<void(const Answer&)>)>;

void Install(Source source);
bool IsSupported();
/// As the source does, but `done` runs on the main thread, in a later frame.
bool Request(std::function<void(const Answer&)> done);

}  // namespace Platform::AdvertisingId
