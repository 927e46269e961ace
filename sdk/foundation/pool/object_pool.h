// Ready-made instances of templates, found by name. The pool is a start-up step, and owns the instances
// that are parked under its object; one that is handed out belongs to its new parent.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "sdk/foundation/startup/loadable.h"

namespace TalwickSdk {

/// Names its template in one of three ways; the first that is set counts.
struct ObjectPoolAsset {
    /// Checked when the pool's own file loads.
    Asset<Template> AssetReference;
    /// Loaded when the pool starts.
    std::string AssetKey;
    /// An object of the scene, which is cloned.
    Ref<GameObject> TemplateReference;
    int AmountToSpawn = 0;

    /// What the clones of TemplateReference are called, if not what it is.
    std::string CloneName;
    /// The loaded template, held until the pool unloads.
    Asset<Template> HandleOp;
    /// The parked instances, oldest first.
    std::vector<Ref<GameObject>> Instances;

    void Describe(Fields& fields);

    /// What its instances are called, and what they are asked for by.
    std::string Name() const;
};

class ObjectPool : public ILoadable {
public:
    static inline Event<> OnAssetLoadFailed;

    std::vector<ObjectPoolAsset> ObjectPoolAssets;
    bool InitializeOnStart = true;

    void Describe(Fields& fields) override;

    /// Loads once; called again when that is done, it only reports again. After a failed load the pool
    /// reports failure and hands out nothing.
    void StartLoading() override;
    virtual void UnloadAssets();
    virtual bool IsInited() const { return inited_; }
    int AssetsToLoad() const { return assetsToLoad_; }
    int AssetsLoaded() const { return assetsLoaded_; }

    /// A parked instance, which the caller activates, or else a new one, which is as active as its
    /// template. Null for an unknown name, and before the pool is inited.
    virtual GameObject* GetObjectForType(const std::string& objectName, GameObject* newParent);
    /// The same for a routine to await, but it does not know the entries that only have an AssetKey.
    virtual Completion<Ref<GameObject>> GetObjectForTypeAsync(const std::string& objectName,
                                                              GameObject* newParent);
    /// Parks the instance under the entry of its name. False when there is none, or it is parked already.
    /// An instance with a canvas stays active, with the canvas switched off.
    virtual bool PoolObject(GameObject* instance, bool changeParent = true);

    /// Adds an entry whose instances are clones of `source` called `name`.
    void AddObjectToPool(GameObject& source, const std::string& name);

protected:
    void OnStart() override;
    void OnDestroy() override;

    /// A subclass may change the entries and then call this. `callback` runs when all have loaded.
    virtual void LoadAssets(std::function<void()> callback);
    virtual void InstantiateInitials();
    /// For every instance that is made or handed out.
    virtual void OnObjectInstantiated(GameObject& /*instance*/) {}

private:
    ObjectPoolAsset* FindEntry(const std::string& name);
    GameObject* MakeInstance(const ObjectPoolAsset& entry, GameObject* parent);
    GameObject* HandOut(ObjectPoolAsset* entry, GameObject* newParent);
    bool EnsureInited();
    void AssetLoaded(const std::function<void()>& callback);
    void AssetFailed(const std::string& key);
    void CompleteLoading();

    bool inited_ = false;
    bool initing_ = false;
    bool failed_ = false;
    int assetsToLoad_ = 0;
    int assetsLoaded_ = 0;
};

}  // namespace TalwickSdk
