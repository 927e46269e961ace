// Everything that content names must be there. The rules of the balance are in rules/balance_test.cpp.
#include <regex>
#include <set>

#include "engine/animation/skeleton_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/meta/cheats/one_button_cheats.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/localization/ui_localize.h"
#include "sdk/presentation/panels/panels_manager.h"
#include "tests/support/engine_test.h"

using namespace TalwickSdk;
namespace fs = std::filesystem;

namespace {

using Names = std::set<std::string>;

// Collects group 1, so a pattern must have a capturing group. The set drops repeats and order,
// which lets two results be compared as a whole.
Names Matches(const std::string& text, const std::regex& pattern) {
    Names found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern);
         match != std::sregex_iterator(); ++match) {
        found.insert(match->str(1));
    }
    return found;
}

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        // Leaves only the first root, so that a name found merely in the tests' other content
        // counts as missing.
        Assets::SetRoots({TestContentRoots().front()});
        Localization::HasData();
    }

    /// The first group of every match in the project's files under those folders.
    static Names Named(std::initializer_list<const char*> folders, const char* pattern) {
        // Goes through scenes and up twice. canonical resolves links on the way, so the steps up
        // count from where scenes really lies.
        const fs::path project = fs::canonical(TestContentRoots().front() / "scenes" / ".." / "..");
        const std::regex expression(pattern);
        Names found;
        for (const char* folder : folders) {
            for (const auto& entry : fs::recursive_directory_iterator(project / folder)) {
                if (entry.is_regular_file())
                    found.merge(Matches(ContentFile{entry.path()}.ReadText(), expression));
            }
        }
        // A pattern that no longer matches anything would leave the callers' loops empty and their
        // tests passing, so finding nothing is a failure here.
        EXPECT_FALSE(found.empty()) << pattern;
        return found;
    }

    static Names InScenes(const char* pattern) {
        return Named({"content/scenes", "content/templates"}, pattern);
    }

    /// Every template that no other file includes, and every object of every scene, none of it running.
    static GameObject& BuildEverything() {
        GameObject& shelf = GameObject::Create("Shelf");
        // Switched off before anything is put under it, which keeps all that is built below from
        // running.
        shelf.SetActive(false);
        const Names included = InScenes(R"re("Template": "([^"]+)")re");
        for (const std::string& key : Assets::Keys("templates")) {
            // Included templates are built as part of the ones that include them, so building them
            // here would only repeat that.
            if (!included.contains(key)) Instantiate(key, &shelf);
        }
        for (const std::string& key : Assets::Keys("scenes")) {
            // A scene file holds a list of objects. Wrapped as the children of a template made up
            // here, the list is built the way any template is.
            const Json objects = Assets::Locate("scenes", key).ReadJson()["Objects"];
            LogFailures(
                [&] { Template::Parse(Json::MakeObject({{"Children", objects}}), key)->Build(&shelf); });
        }
        return shelf;
    }

    // Reads lines of two or three cells: "a,b" maps a to "b", and "a,b,c" maps a to "c/b". Lines
    // with fewer than two cells, such as an empty last one, are passed over.
    static std::map<std::string, std::string> SpriteMapping() {
        std::map<std::string, std::string> mapping;
        for (const std::string& line : Split(Assets::Require<TextAsset>("Sprites")->Text, '\n')) {
            const auto cells = Split(line, ',');
            if (cells.size() >= 2)
                mapping[cells[0]] = cells.size() == 3 ? cells[2] + "/" + cells[1] : cells[1];
        }
        return mapping;
    }
};

TEST_F(ContentTest, EverySceneAndTemplateBuildsAndNamesOnlyTextsAndPanelsThatExist) {
    const GameObject& everything = BuildEverything();
    for (const UILocalize* label : everything.GetAllInChildren<UILocalize>()) {
        const Text* text = label->Owner().Get<Text>();
        // A label without a key of its own is looked up by the text written beside it. If both are
        // empty there is nothing to translate, and the check passes.
        const std::string key = label->key.empty() && text != nullptr ? text->GetText() : label->key;
        EXPECT_TRUE(key.empty() || Localization::Exists(key)) << key << " on " << label->Owner().Path();
    }

    // The one-button cheats are for test scenes.
    const auto cheats = everything.GetAllInChildren<TestLootbox>().size() +
                        everything.GetAllInChildren<DeletePlayer>().size() +
                        everything.GetAllInChildren<GetCurrency>().size() +
                        everything.GetAllInChildren<GetResources>().size() +
                        everything.GetAllInChildren<TimeTravelBeforeEnds>().size() +
                        everything.GetAllInChildren<Timewarp>().size();
    EXPECT_EQ(cheats, 0);

    // The names that scenes and templates give as AssetReference or AssetKey. A panel's name must
    // be among them.
    const Names pooled = InScenes(R"re("Asset(?:Reference|Key)": "([^"]+)")re");
    for (const PanelsManager* manager : everything.GetAllInChildren<PanelsManager>()) {
        for (const PanelConfigModel& panel : manager->Panels)
            EXPECT_TRUE(pooled.contains(panel.PanelName)) << panel.PanelName;
    }
}

// The loaded assets are not kept, as loading them is the test.
TEST_F(ContentTest, EverySkeletonMaterialAndSoundLoads) {
    for (const std::string& key : Assets::Keys("skeletons")) Assets::Get<SkeletonData>(key);
    for (const std::string& key : Assets::Keys("materials")) Assets::Get<Material>(key);
    // Finds sounds whose name stands as a literal in a call of a Play method. A name put together
    // at run time is not seen here. The clips' keys are in lower case, unlike the names in the
    // code.
    for (const std::string& name : Named({"game"}, R"re(AudioManager::Play\w*\("(\w+)")re")) {
        Assets::Get<AudioClip>(ToLower(name));
    }
}

TEST_F(ContentTest, EveryTextIsInEveryLanguageWithTheSamePlaceholders) {
    // Guards the loops below, which would pass without checking anything if no languages had been
    // loaded.
    ASSERT_THAT(Localization::knownLanguages(), testing::IsSupersetOf({"English", "German"}));
    for (const std::string& language : Localization::knownLanguages())
        EXPECT_TRUE(Localization::Exists(language)) << language << " has no name for the settings";
    // Captures only the brace and the number: "{0}" and "{0:N0}" both give "{0", so languages may
    // format a value differently.
    const std::regex placeholder(R"re((\{\d+))re");
    for (const auto& [key, texts] : Localization::dictionary()) {
        for (const std::string& text : texts) {
            EXPECT_FALSE(text.empty()) << key;
            // The first language is the measure for the others. Sets are compared, so a
            // translation may reorder or repeat its placeholders but neither drop nor add one.
            EXPECT_EQ(Matches(text, placeholder), Matches(texts[0], placeholder)) << key;
        }
    }
    // The literal must be followed by a comma or a closing bracket, so a key that is the mere
    // beginning of a longer expression is left out.
    Names used = Named({"game"}, R"re(Localization::(?:Get|Format)\("(\w+)"[,)])re");
    used.merge(InScenes(R"re("LocalizationKey": "([^"]+)")re"));
    for (const std::string& key : used) EXPECT_TRUE(Localization::Exists(key)) << key;
}

TEST_F(ContentTest, EveryMappedAndInlineSpriteIsDrawn) {
    const auto mapping = SpriteMapping();
    for (const auto& [key, sprite] : mapping)
        EXPECT_TRUE(Assets::TryGet<Sprite>(sprite)) << key << " -> " << sprite;
    // The brackets around the name accept quotes with or without backslashes, since these tags
    // also stand inside JSON and C++ strings.
    for (const std::string& name :
         Named({"content/text", "content/templates", "game"}, R"re(<sprite name=[\\"]*(\w+)[\\"]*>)re")) {
        // Being a key of the mapping is enough here, as the loop above has tried the sprite behind
        // every key.
        EXPECT_TRUE(mapping.contains(name)) << name;
    }
}

}  // namespace
