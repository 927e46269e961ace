// The player's three start-up steps.
#pragma once

#include "sdk/foundation/startup/loadable.h"

namespace TalwickSdk {

class LocalPlayerLoader : public ILoadable {
public:
    void StartLoading() override;
};

/// After the local step and authentication. It also counts the session.
class ServerPlayerLoader : public ILoadable {
public:
    void StartLoading() override;

private:
    void CompletePlayerInitialization(bool success);
};

/// After the item catalogue.
class PlayerItemsLoader : public ILoadable {
public:
    void StartLoading() override;
};

}  // namespace TalwickSdk
