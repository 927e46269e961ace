// Tutorial stages that do one thing to the game as they are shown, and then complete. A stage after the last
// milestone runs again after a restart, so prefer ENSURE_MINIMUM to GRANT.
#pragma once

#include <string>

#include "game/prelude.h"
#include "sdk/presentation/tutorials/tutorial_stage.h"

enum class GrantMode { GRANT, ENSURE_MINIMUM };

class TutorialAutoUnlockSlotStage : public TutorialStage {
public:
    std::string GeneratorName;

    void Describe(Fields& fields) override;
    void StageShown() override;
};

class TutorialClearBeltStage : public TutorialStage {
public:
    bool IncludeSlots = false;

    void Describe(Fields& fields) override;
    void StageShown() override;
};

/// Completes when the reveal closes, or at once when there is nothing to grant.
class TutorialGrantCurrencyWithRevealStage : public TutorialStage {
public:
    std::string CurrencyKey = "renovation";
    int Amount = 0;
    GrantMode Mode = GrantMode::GRANT;

    void Describe(Fields& fields) override;
    void StageShown() override;
};

class TutorialGrantResourcesStage : public TutorialStage {
public:
    std::string ResourceKey = "points";
    double Amount = 0;
    GrantMode Mode = GrantMode::GRANT;

    void Describe(Fields& fields) override;
    void StageShown() override;
};

/// Puts a pooled object at the top of the scene, where it looks after itself.
class TutorialInstantiateAssetStage : public TutorialStage {
public:
    enum class PoolType { UI, GAMEPLAY, TUTORIAL };

    std::string AssetName;
    PoolType Pool = PoolType::UI;

    void Describe(Fields& fields) override;
    void StageShown() override;
};

/// This stage and the next hold until any tutorial ends or the scene is loaded again.
class TutorialLockContentStage : public TutorialStage {
public:
    std::string ContentKey;

    void Describe(Fields& fields) override;
    void StageShown() override;
};

class TutorialUnlockContentStage : public TutorialStage {
public:
    std::string ContentKey;

    void Describe(Fields& fields) override;
    void StageShown() override;
};

class TutorialSetPurchaseAmountStage : public TutorialStage {
public:
    enum class PurchaseAmount { MAX_AMOUNT, ONE };

    PurchaseAmount Amount = PurchaseAmount::ONE;

    void Describe(Fields& fields) override;
    void StageShown() override;
};

/// Raises a task's count to `Amount`, and never lowers it. Neither saves the task nor completes it.
class TutorialSetTaskAmountStage : public TutorialStage {
public:
    int TaskId = 0;
    /// Below 0, that much short of the objective.
    double Amount = 0;

    void Describe(Fields& fields) override;
    void StageShown() override;
};

/// A line that says how much of an active task is left, so that it holds after a restart too. It takes the
/// place of the label's own localization.
class TutorialTaskLeftLabel : public Component {
public:
    int TaskId = 0;
    /// {0} is what is left.
    std::string Key;
    /// When one step is left, or none.
    std::string LastKey;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void Localize() const;
};
