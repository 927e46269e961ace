// The cloud client on Firebase's public REST protocols. It owns the services; releasing it drops every
// answer that is still to come.
#pragma once

#include <memory>

#include "platform/cloud/cloud.h"

namespace Platform {

/// For the project that the run's settings name; null when they name none.
std::shared_ptr<CloudClient> MakeRestCloudClient();

}  // namespace Platform
