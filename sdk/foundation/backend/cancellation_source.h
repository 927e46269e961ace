#pragma once

#include <memory>

namespace TalwickSdk {

/// The switch with which an operation ends its timeout. Copies share it.
class CancellationSource {
public:
    void Cancel() const { *cancelled_ = true; }
    bool IsCancelled() const { return *cancelled_; }

private:
    std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};

}  // namespace TalwickSdk
