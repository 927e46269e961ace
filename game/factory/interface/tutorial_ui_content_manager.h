// The parts of the interface that are locked while a given tutorial is the next to complete, by content
// key. A start-up step after the tutorials; it lives with its scene.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

class TutorialUIContentManager : public LoadableSingleton<TutorialUIContentManager> {
public:
    struct ContentDisabledPerTutorial {
        std::string TutorialId;
        std::vector<std::string> KeysToDisable;

        void Describe(Fields& fields);
    };

    /// The key, and whether it may be used.
    static inline Event<std::string, bool> OnContentSetActive;

    std::vector<ContentDisabledPerTutorial> DisabledByTutorials;
    /// The keys that are locked now.
    std::vector<std::string> DisabledContentKeys;

    void Describe(Fields& fields) override;
    void StartLoading() override;

    bool IsContentDisabled(const std::string& key) const;
    void SetContentActive(const std::string& key, bool active);
    /// Forgets what SetContentActive did. Nothing is locked outside the main game.
    void UpdateAllContent();

protected:
    void OnEnable() override;
};
