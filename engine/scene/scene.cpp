/*
 * Builds objects from scene and template files and brings them into the running world. Both kinds
 * are parsed into blueprints and built on a separate stage first, and only a finished stage is
 * adopted. A faulty file therefore throws before the world is touched; Instantiate, LoadNow and
 * AddNow turn that into a logged failure, while Check and Build let it through.
 */
#include "engine/scene/scene.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

std::unique_ptr<GameObject> Stage(const std::string& scene) {
    const ContentFile file = Assets::Locate("scenes", scene);
    const Json json = file.ReadJson();
    if (!json["Objects"].IsArray() || json.AsObject().size() != 1) {
        throw ContentError(file.Name + ": expected nothing but a list called \"Objects\"");
    }

    std::vector<Blueprint> objects;
    for (const Json& object : json["Objects"].AsArray()) {
        // Messages name the object, or give its index when it has no name: the third one is
        // "Objects[2]".
        const std::string label =
            object["Name"].IsString() ? object["Name"].AsString() : std::to_string(objects.size());
        objects.push_back(Blueprint::Parse(object, fmt::format("{}: Objects[{}].", file.Name, label)));
    }
    auto stage = World::MakeStage();
    Blueprint::Build(objects, *stage);
    return stage;
}

}  // namespace

std::shared_ptr<const Template> Template::Load(const std::string& key) {
    const ContentFile file = Assets::Locate("templates", key);
    return Parse(file.ReadJson(), file.Name);
}

std::shared_ptr<const Template> Template::Parse(const Json& json, const std::string& name) {
    auto root = std::make_shared<Blueprint>(Blueprint::Parse(json, name + ": "));
    // A root without a name takes that of its file, less folder and extension: "menu/Row.json"
    // gives "Row".
    if (json.Find("Name") == nullptr) root->Name = std::filesystem::path(name).stem().string();
    return std::make_shared<Template>(std::move(root));
}

GameObject& Template::Build(GameObject* parent, bool active) const {
    const auto stage = World::MakeStage();
    Blueprint::Build({root_.get(), 1}, *stage);
    // Taken while the object is still on the stage; the reference stays good after the move
    // because the object keeps its address.
    GameObject& object = stage->Child(0);
    // Must come before Adopt, or the hooks would run on entering the world.
    if (!active) object.SetActive(false);
    World::Current().Adopt(*stage, parent);
    return object;
}

GameObject* Instantiate(const Asset<Template>& source, GameObject* parent, bool active) {
    GameObject* object = nullptr;
    LogFailures([&] { object = &source->Build(parent, active); });
    return object;
}

GameObject* Instantiate(const std::string& key, GameObject* parent, bool active) {
    const Asset<Template> source = Assets::Get<Template>(key);
    return source ? Instantiate(source, parent, active) : nullptr;
}

bool Scenes::Exists(const std::string& name) {
    return Assets::Find("scenes", name).has_value();
}

void Scenes::Load(std::string name) {
    World::Current().PendingScene = std::move(name);
}

bool Scenes::LoadNow(const std::string& name) {
    std::unique_ptr<GameObject> stage;
    // The new scene is complete before Clear removes the old one, which is how a failure leaves
    // the current scene in place.
    LogFailures([&] { stage = Stage(name); });
    if (!stage) return false;

    World& world = World::Current();
    world.Clear(/*keptToo=*/false);
    // Set before Adopt, so hooks that run there already see the new name.
    world.ActiveScene = name;
    world.Adopt(*stage, nullptr);
    // A handler may load yet another scene and change ActiveScene; the copy keeps the name it was
    // given.
    OnLoaded.Raise(std::string(world.ActiveScene));
    return true;
}

bool Scenes::AddNow(const std::string& name) {
    std::unique_ptr<GameObject> stage;
    LogFailures([&] { stage = Stage(name); });
    if (stage) World::Current().Adopt(*stage, nullptr);
    return stage != nullptr;
}

void Scenes::Check(const std::string& name) {
    Stage(name);
}

const std::string& Scenes::ActiveName() {
    return World::Current().ActiveScene;
}

GameObject& Scenes::Root() {
    return World::Current().Root();
}

}  // namespace Engine
