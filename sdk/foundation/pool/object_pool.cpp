/*
 * Loads the template of each entry, prepares inactive instances, then lends them out by name and
 * takes them back. StartLoading runs LoadAssets, and only when all entries have reported in do
 * InstantiateInitials and CompleteLoading follow. Requests pass EnsureInited and FindEntry before
 * HandOut picks a parked instance or makes one. The way back relies on the instance's Name, which
 * MakeInstance sets from its entry, so a renamed instance no longer finds its place.
 */
#include "sdk/foundation/pool/object_pool.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {

void ObjectPoolAsset::Describe(Fields& fields) {
    fields("AssetReference", AssetReference);
    fields("AssetKey", AssetKey);
    fields("TemplateReference", TemplateReference);
    fields("AmountToSpawn", AmountToSpawn);
}

std::string ObjectPoolAsset::Name() const {
    if (AssetReference) return AssetReference.Key();
    if (!AssetKey.empty()) return AssetKey;
    // With CloneName "Coin" and a template called "CoinBase" the answer is "Coin"; with no
    // CloneName it is "CoinBase".
    return CloneName.empty() && TemplateReference ? TemplateReference->Name : CloneName;
}

void ObjectPool::Describe(Fields& fields) {
    ILoadable::Describe(fields);
    fields("ObjectPoolAssets", ObjectPoolAssets);
    fields("InitializeOnStart", InitializeOnStart);
}

void ObjectPool::OnStart() {
    // Another caller may have started the load before this runs.
    if (InitializeOnStart && !initing_) StartLoading();
}

void ObjectPool::OnDestroy() {
    UnloadAssets();
}

void ObjectPool::StartLoading() {
    if (inited_ || failed_) return FinishedLoading(inited_);
    // A call during the load returns silently, since the running load will report. The flag is
    // never cleared, so a failed pool does not load again.
    if (std::exchange(initing_, true)) return;
    LoadAssets([this] {
        InstantiateInitials();
        CompleteLoading();
    });
}

void ObjectPool::LoadAssets(std::function<void()> callback) {
    assetsToLoad_ = static_cast<int>(ObjectPoolAssets.size());
    assetsLoaded_ = 0;
    if (assetsToLoad_ == 0) return callback();

    for (std::size_t index = 0, count = ObjectPoolAssets.size(); index < count; ++index) {
        ObjectPoolAsset& entry = ObjectPoolAssets[index];
        // These entries have nothing to fetch, so they count as loaded at once. One with only a
        // TemplateReference gets an empty HandleOp, which sends MakeInstance on to cloning.
        if (entry.AssetReference || entry.AssetKey.empty()) {
            entry.HandleOp = entry.AssetReference;
            AssetLoaded(callback);
            continue;
        }
        // The callback keeps the index, not a reference, because AddObjectToPool can grow the
        // vector and move its entries while the load is pending.
        Assets::Load<Template>(this, entry.AssetKey, [this, index, callback](Asset<Template> loaded) {
            if (!loaded) return AssetFailed(ObjectPoolAssets.at(index).AssetKey);
            ObjectPoolAssets.at(index).HandleOp = std::move(loaded);
            AssetLoaded(callback);
        });
    }
}

void ObjectPool::AssetLoaded(const std::function<void()>& callback) {
    // A failed entry is never counted, so after a failure the total is not reached and no
    // instances are made.
    if (++assetsLoaded_ == assetsToLoad_) callback();
}

void ObjectPool::AssetFailed(const std::string& key) {
    // Asking again has the engine say what is wrong with the file.
    Assets::Get<Template>(key);
    OnAssetLoadFailed.Raise();
    // The event is raised for each failed asset, but the pool reports its own failure once.
    if (!std::exchange(failed_, true)) FinishedLoading(false);
}

void ObjectPool::InstantiateInitials() {
    for (ObjectPoolAsset& entry : ObjectPoolAssets) {
        for (int made = 0; made < entry.AmountToSpawn; ++made) {
            GameObject* instance = MakeInstance(entry, &Owner());
            // The entry has no usable template, so further rounds would fail the same way.
            if (instance == nullptr) break;
            OnObjectInstantiated(*instance);
            instance->SetActive(false);
            entry.Instances.emplace_back(instance);
        }
    }
}

void ObjectPool::CompleteLoading() {
    inited_ = true;
    FinishedLoading(true);
}

void ObjectPool::UnloadAssets() {
    // Releases only the loaded templates; the parked instances stay in their lists.
    for (ObjectPoolAsset& entry : ObjectPoolAssets) entry.HandleOp = nullptr;
}

GameObject* ObjectPool::GetObjectForType(const std::string& objectName, GameObject* newParent) {
    return EnsureInited() ? HandOut(FindEntry(objectName), newParent) : nullptr;
}

Completion<Ref<GameObject>> ObjectPool::GetObjectForTypeAsync(const std::string& objectName,
                                                              GameObject* newParent) {
    ObjectPoolAsset* entry = EnsureInited() ? FindEntry(objectName) : nullptr;
    const bool onlyKeyed = entry != nullptr && !entry->AssetReference && !entry->AssetKey.empty();
    Completion<Ref<GameObject>> result;
    // The result is filled in before it is returned, so an awaiting routine has nothing to wait
    // for.
    result(onlyKeyed ? nullptr : HandOut(entry, newParent));
    return result;
}

bool ObjectPool::PoolObject(GameObject* instance, bool changeParent) {
    ObjectPoolAsset* entry = instance != nullptr ? FindEntry(instance->Name) : nullptr;
    // Parking the same instance twice would let two callers receive one object.
    if (entry == nullptr || std::ranges::count(entry->Instances, instance, &Ref<GameObject>::Get) != 0) {
        return false;
    }
    entry->Instances.emplace_back(instance);
    if (auto* canvas = instance->Get<Canvas>()) {
        canvas->SetEnabled(false);
    } else {
        instance->SetActive(false);
    }
    if (changeParent) instance->SetParent(&Owner(), false);
    return true;
}

// On a pool that is already inited this prepares no clone; the first request makes it. Growing the
// vector invalidates entry pointers obtained from FindEntry.
void ObjectPool::AddObjectToPool(GameObject& source, const std::string& name) {
    ObjectPoolAsset& entry = ObjectPoolAssets.emplace_back();
    entry.TemplateReference = &source;
    entry.CloneName = name;
    entry.AmountToSpawn = 1;
}

// An early request starts the load itself but still comes back empty, even if the load finishes at
// once.
bool ObjectPool::EnsureInited() {
    if (inited_) return true;
    if (!initing_) StartLoading();
    LogHelper::LogWarning("Calling pool before it is inited");
    return false;
}

ObjectPoolAsset* ObjectPool::FindEntry(const std::string& name) {
    // When two entries share a name, the first one serves every request and return.
    const auto found = std::ranges::find(ObjectPoolAssets, name, &ObjectPoolAsset::Name);
    return found != ObjectPoolAssets.end() ? &*found : nullptr;
}

GameObject* ObjectPool::HandOut(ObjectPoolAsset* entry, GameObject* newParent) {
    if (entry == nullptr) return nullptr;
    // An instance that was parked under another parent goes when that parent does.
    std::erase_if(entry->Instances, [](const Ref<GameObject>& parked) { return !parked; });

    GameObject* instance = nullptr;
    if (entry->Instances.empty()) {
        instance = MakeInstance(*entry, newParent);
    } else {
        // Taken from the front while PoolObject adds at the back, so the instance parked longest
        // goes out first.
        instance = entry->Instances.front();
        entry->Instances.erase(entry->Instances.begin());
        // A rectangle keeps its anchors and scale instead: canvases differ in scale from the pool's object.
        instance->SetParent(newParent, instance->GetRect() == nullptr);
    }
    if (instance != nullptr) OnObjectInstantiated(*instance);
    return instance;
}

GameObject* ObjectPool::MakeInstance(const ObjectPoolAsset& entry, GameObject* parent) {
    std::string name = entry.Name();
    GameObject* instance = nullptr;
    // The same precedence as in Name(): a loaded template comes before a scene object.
    if (entry.HandleOp) {
        instance = Instantiate(entry.HandleOp, parent);
    } else if (entry.TemplateReference) {
        instance = &entry.TemplateReference->Clone(parent);
    }
    // Set after creation, replacing the name the copy came with, because PoolObject looks the
    // entry up by it.
    if (instance != nullptr) instance->Name = std::move(name);
    return instance;
}

}  // namespace TalwickSdk
