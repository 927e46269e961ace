/*
 * Finds content files by folder and key under a list of roots, and keeps loaded assets in a cache
 * shared by whoever asks. The state sits in one Library held by RunState: SetRoots fills it,
 * IndexOf scans a folder on the first request and remembers the result, and Fetch runs a loader on
 * a miss. A loader may call back into Locate or Fetch, so Fetch can be re-entered while an asset
 * is loading. Roots must be set before the first lookup, as an index is kept once built.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

using Index = std::map<std::string, ContentFile>;
using AssetId = std::pair<std::type_index, std::string>;

struct Library {
    std::vector<fs::path> Roots;
    std::map<std::string, Index, std::less<>> Folders;
    // The type is part of the id, so a text and a sound may share a key.
    std::map<AssetId, std::shared_ptr<const void>> Loaded;
    std::set<AssetId> Loading;
};

Index Scan(const fs::path& root, std::string_view folder) {
    Index index;
    std::error_code missingFolder;
    // With the error code, a root that lacks this folder gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
        if (!entry.is_regular_file()) continue;
        const ContentFile file{entry.path(), entry.path().lexically_relative(root).generic_string()};
        // The key drops the directories and the last extension: ui/click.wav becomes "click".
        // Within one root the first file met stays.
        const auto [known, added] = index.emplace(entry.path().stem().string(), file);
        if (!added) Log::Error("{} and {} have the same key", known->second.Name, file.Name);
    }
    return index;
}

const Index& IndexOf(std::string_view folder) {
    Library& library = RunState<Library>();
    if (const auto known = library.Folders.find(folder); known != library.Folders.end()) return known->second;

    Index index;
    for (const fs::path& root : library.Roots) {
        // Assignment lets a later root replace an earlier entry without an error line, since each
        // root is scanned into its own index.
        for (auto& [key, file] : Scan(root, folder)) index[key] = std::move(file);
    }
    // An empty index is stored too, so a missing folder is not scanned again. Map nodes stay put,
    // so the returned reference survives later insertions.
    return library.Folders.emplace(folder, std::move(index)).first->second;
}

}  // namespace

std::string ContentFile::ReadText() const {
    const std::ifstream file(Path, std::ios::binary);
    if (!file) throw ContentError(Name + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Json ContentFile::ReadJson() const {
    try {
        return Json::Parse(ReadText());
    } catch (const JsonError& failure) {
        throw ContentError(Name + ": " + failure.what());
    }
}

std::shared_ptr<const TextAsset> TextAsset::Load(const std::string& key) {
    return std::make_shared<TextAsset>(Assets::Locate("text", key).ReadText());
}

std::shared_ptr<const void> Assets::Detail::Fetch(std::type_index type, const std::string& key, Loader load) {
    Library& library = RunState<Library>();
    const AssetId id{type, key};
    if (const auto known = library.Loaded.find(id); known != library.Loaded.end()) return known->second;

    // The insertion fails when this id is already being loaded further up the call stack, as when
    // A loads B and B asks for A.
    if (!library.Loading.insert(id).second) throw ContentError(fmt::format("\"{}\" includes itself", key));
    try {
        auto asset = load(key);
        library.Loading.erase(id);
        return library.Loaded[id] = std::move(asset);
    } catch (const std::exception& failure) {
        library.Loading.erase(id);
        // Any standard exception becomes a ContentError, the one type that Get and TryGet catch.
        // Nothing was cached, so the next request tries again.
        throw ContentError(failure.what());
    }
}

void Assets::Detail::Report(const std::exception& failure) {
    Log::Error("{}", failure.what());
}

void Assets::UnloadUnused() {
    // Freeing one asset may release others.
    auto& loaded = RunState<Library>().Loaded;
    // A count of one means that the cache is the last holder. The passes repeat until one removes
    // nothing.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Assets::SetRoots(std::vector<fs::path> roots) {
    // Replacing the whole Library drops the indexes and the cache along with the old roots.
    RunState<Library>() = {std::move(roots)};
}

std::optional<ContentFile> Assets::Find(std::string_view folder, const std::string& key) {
    const Index& index = IndexOf(folder);
    const auto found = index.find(key);
    return found == index.end() ? std::nullopt : std::optional(found->second);
}

ContentFile Assets::Locate(std::string_view folder, const std::string& key) {
    if (auto file = Find(folder, key)) return *file;
    throw ContentError(fmt::format("there is no \"{}\" in {}/", key, folder));
}

std::vector<std::string> Assets::Keys(std::string_view folder) {
    std::vector<std::string> keys;
    for (const auto& [key, file] : IndexOf(folder)) keys.push_back(key);
    return keys;
}

std::vector<ContentFile> Assets::FindInEachRoot(const std::string& relativePath) {
    std::vector<ContentFile> files;
    for (const fs::path& root : RunState<Library>().Roots) {
        std::error_code unreadable;
        if (fs::is_regular_file(root / relativePath, unreadable))
            files.push_back({root / relativePath, relativePath});
    }
    return files;
}

}  // namespace Engine
