// Content by key. An asset is immutable, loaded once, and shared by whoever holds it. A class is an asset
// by having `static std::shared_ptr<const T> Load(const std::string& key)`, which throws when it cannot.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/dispatcher.h"
#include "engine/core/json.h"
#include "engine/core/object.h"

namespace Engine {

class JsonReader;
class JsonWriter;
template <class T>
struct Convert;

/// In content: the key, or "" for none.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::string key, std::shared_ptr<const T> data) : key_(std::move(key)), data_(std::move(data)) {}

    const std::string& Key() const { return key_; }
    const T* Get() const { return data_.get(); }
    const T& operator*() const { return *operator->(); }
    const T* operator->() const {
        if (!data_) Detail::ThrowEmptyRef(TypeName<T>);
        return data_.get();
    }
    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Asset& other) const { return data_ == other.data_; }

private:
    std::string key_;
    std::shared_ptr<const T> data_;
};

/// A mistake in a content file, or a missing one. The text names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file under text/, keyed by its name.
struct TextAsset {
    std::string Text;

    static std::shared_ptr<const TextAsset> Load(const std::string& key);
};

/// A file of the content, as a loader finds it.
struct ContentFile {
    std::filesystem::path Path;
    /// From the content's root; for messages.
    std::string Name;

    /// These throw ContentError.
    std::string ReadText() const;
    Json ReadJson() const;
};

namespace Assets {

namespace Detail {
using Loader = std::shared_ptr<const void> (*)(const std::string& key);
std::shared_ptr<const void> Fetch(std::type_index type, const std::string& key, Loader load);
void Report(const std::exception& failure);
}  // namespace Detail

/// Throws ContentError when the asset is missing or faulty.
template <class T>
Asset<T> Require(const std::string& key) {
    const auto load = [](const std::string& name) -> std::shared_ptr<const void> { return T::Load(name); };
    return {key, std::static_pointer_cast<const T>(Detail::Fetch(typeid(T), key, load))};
}

/// Empty, with no word, when the asset is missing or faulty.
template <class T>
Asset<T> TryGet(const std::string& key) {
    try {
        return Require<T>(key);
    } catch (const ContentError&) {
        return {};
    }
}

/// Empty, with an error line, when the asset is missing or faulty.
template <class T>
Asset<T> Get(const std::string& key) {
    try {
        return Require<T>(key);
    } catch (const ContentError& failure) {
        Detail::Report(failure);
        return {};
    }
}

/// Like TryGet, but answers at the start of the next frame, and only if `owner` is still there.
template <class T>
void Load(const Object* owner, std::string key, std::function<void(Asset<T>)> done) {
    Dispatcher().Post(
        owner->Guarded([key = std::move(key), done = std::move(done)] { done(TryGet<T>(key)); }));
}

/// Frees what nobody holds.
void UnloadUnused();

/// Where two roots have the same file, the later root's is used.
void SetRoots(std::vector<std::filesystem::path> roots);
/// The file called `key`, with any extension, at any depth under `folder`.
std::optional<ContentFile> Find(std::string_view folder, const std::string& key);
/// Like Find, but throws ContentError.
ContentFile Locate(std::string_view folder, const std::string& key);
/// The keys that Find knows under `folder`, sorted.
std::vector<std::string> Keys(std::string_view folder);
/// The file at exactly this path in each root that has it, in the order of the roots.
std::vector<ContentFile> FindInEachRoot(const std::string& relativePath);

}  // namespace Assets

template <class T>
struct Convert<Asset<T>> {
    static void Read(Asset<T>& value, const Json& json, JsonReader&) {
        value = json.IsNull() || json.AsString().empty() ? Asset<T>() : Assets::Require<T>(json.AsString());
    }
    static Json Write(const Asset<T>& value, JsonWriter&) { return value.Key(); }
};

}  // namespace Engine
