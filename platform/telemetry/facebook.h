// Facebook app events have no library for this platform: the calls go to a CallLog.
#pragma once

#include <string>

namespace Platform::Facebook {

void SetAdvertiserIdCollection(bool collect);
void SetAutoLogAppEvents(bool enabled);
void Init(const std::string& appId);

}  // namespace Platform::Facebook
