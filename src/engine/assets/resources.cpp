/*
 * Loads assets by path or from inline data and keeps those loaded by path in a cache for the run.
 * `LoadPath` tries the wanted type's loader first and then the YAML documents, where a document is
 * a data asset if it has a `type`, an alias if it is a scalar, and a template otherwise. Loading
 * may come back to `LoadPath` through aliases and fields, so rings are dealt with on the way.
 * Assets stay cached until `UnloadUnused` or `UnloadAll` drops them.
 */
#include "engine/assets/resources.h"

#include <map>
#include <set>
#include <typeindex>

#include "engine/assets/asset_files.h"
#include "engine/assets/documents.h"
#include "engine/assets/node_loader.h"
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/engine.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

struct Cache {
    /// Under the loader's type, or under `Asset` for what a document describes.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> Assets;
    // Paths of the aliases and templates now being loaded, to catch those that need themselves.
    std::set<std::string> BeingRead;
};

std::shared_ptr<Asset> LoadPath(const std::string& path, const std::type_info& wanted);

// A `type` in the description decides; without one, the class wanted by the caller is used.
// Component classes are refused, as they have no `MakeAsset`.
const TypeInfo& AssetType(const Data& description, const std::type_info& wanted) {
    const Data* name = description.Find("type");
    const TypeInfo* type = name ? Engine::Types().Find(name->AsText()) : Engine::Types().Find(wanted);
    if (!type || !type->MakeAsset) {
        description.Fail("unknown asset type '" + (name ? name->Scalar : TypeName(wanted)) + "'");
    }
    return *type;
}

// Sets the fields in the order of the description, then calls `OnLoaded`. The owner is null
// because an asset belongs to no node.
void Fill(Asset& asset, const TypeInfo& type, const Data& description) {
    for (const Data& value : description.AsMap()) {
        if (value.Key != "type") {
            type.LoadField(dynamic_cast<void*>(&asset), value, nullptr);
        }
    }
    try {
        asset.OnLoaded();
    } catch (const std::invalid_argument& problem) {
        description.Fail(problem.what());
    }
}

std::shared_ptr<Asset> LoadDataAsset(const std::string& path, const Data& document) {
    auto& assets = RunState<Cache>().Assets;
    const TypeInfo& type = AssetType(document, typeid(Asset));
    auto asset = type.MakeAsset();
    asset->SetPath(path);
    // Known before its fields are read, so that assets may name each other in a ring.
    assets[{typeid(Asset), path}] = asset;
    try {
        if (document.Find("extends") || document.Find("with")) {
            Fill(*asset, type, Documents::Expand(document));
        } else {
            Fill(*asset, type, document);
        }
    } catch (...) {
        // Otherwise a later load would get the half-filled asset from the cache instead of the
        // error.
        assets.erase({typeid(Asset), path});
        throw;
    }
    return asset;
}

std::shared_ptr<Asset> LoadDocument(const std::string& path, const Data& document, const std::type_info& wanted) {
    if (document.Find("type")) {
        return LoadDataAsset(path, document);
    }
    auto& cache = RunState<Cache>();
    // If A is an alias of B and B of A, the second visit to A fails here instead of recursing for
    // ever. Data assets return earlier, as their rings are allowed.
    if (!cache.BeingRead.insert(path).second) {
        document.Fail("'" + path + "' needs itself");
    }
    // A `shared_ptr` runs its deleter even for a null pointer, so the path is taken out on return
    // and on a throw alike. It is made after the check above, so a failed second visit leaves the
    // first one's entry in place.
    const std::shared_ptr<void> whenDone(nullptr, [&](void*) { cache.BeingRead.erase(path); });
    if (document.IsScalar()) {
        auto aliased = LoadPath(document.Scalar, wanted);
        if (!aliased && Engine::Types().FindLoader(wanted)) {
            document.Fail("there is no " + TypeName(wanted) + " '" + document.Scalar + "'");
        }
        // Not cached under the alias's own path; the next load follows the alias again.
        return aliased;
    }
    // Names the root after the last part of the path: "ui/Button" gives "Button". Without a slash,
    // `npos + 1` wraps to 0 and the whole path is taken.
    auto asset = std::make_shared<Template>(LoadNodes(document, path.substr(path.rfind('/') + 1)));
    asset->SetPath(path);
    return cache.Assets[{typeid(Asset), path}] = asset;
}

std::shared_ptr<Asset> LoadPath(const std::string& path, const std::type_info& wanted) {
    auto& assets = RunState<Cache>().Assets;
    if (const auto loader = Engine::Types().FindLoader(wanted)) {
        if (const auto cached = assets.find({wanted, path}); cached != assets.end()) {
            return cached->second;
        }
        // Null here isn't an error yet: a document of that path may be an alias for something the
        // loader knows.
        if (auto asset = loader(path)) {
            asset->SetPath(path);
            return assets[{wanted, path}] = asset;
        }
    }
    if (const auto cached = assets.find({typeid(Asset), path}); cached != assets.end()) {
        return cached->second;
    }
    const Data* document = Documents::OfResource(path);
    return document ? LoadDocument(path, *document, wanted) : nullptr;
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // The path as given comes first, so it may already carry its ending; after that the first file
    // found wins.
    for (const char* ending : {"", ".txt", ".json", ".xml"}) {
        if (auto text = AssetFiles::Read("resources/" + path + ending)) {
            return text;
        }
    }
    return std::nullopt;
}

// A count of 1 means that only the cache holds the asset. Assets in a ring hold each other above
// that and stay.
void Resources::UnloadUnused() {
    // Letting go of one asset may leave others unused.
    while (std::erase_if(RunState<Cache>().Assets, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
}

// A scalar is a path and goes through the cache. Anything else describes an asset in place, which
// is made anew on each call and has no path set.
std::shared_ptr<Asset> Resources::FromData(const Data& value, const std::type_info& type) {
    if (value.IsScalar()) {
        auto asset = LoadPath(value.Scalar, type);
        if (!asset) {
            value.Fail("there is no " + TypeName(type) + " '" + value.Scalar + "'");
        }
        return asset;
    }
    if (type == typeid(Template)) {
        return std::make_shared<Template>(LoadNodes(value, value.Key));
    }
    const TypeInfo& described = AssetType(value, type);
    auto asset = described.MakeAsset();
    Fill(*asset, described, value);
    return asset;
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> paths;
    Guarded(nullptr, [&] { paths = Documents::List(folder); });
    return paths;
}

// Gives null both when loading throws and when nothing has that path.
std::shared_ptr<Asset> Resources::LoadOrLog(const std::string& path, const std::type_info& type) {
    std::shared_ptr<Asset> asset;
    Guarded(nullptr, [&] { asset = LoadPath(path, type); });
    return asset;
}

// The cache is emptied at once, but the map taken from it lives until the loop ends. A reset
// therefore can't destroy an asset that the loop has yet to reach.
void Resources::UnloadAll() {
    // Assets that hold each other in a ring go only once their fields are reset.
    for (const auto& [key, asset] : std::exchange(RunState<Cache>().Assets, {})) {
        const Asset& held = *asset;
        // The count also includes holders outside the cache, so an asset they keep is reset as
        // well.
        if (const TypeInfo* type = Engine::Types().Find(typeid(held)); type && asset.use_count() > 1) {
            const auto blank = type->MakeAsset();
            for (const Field& field : type->Fields) {
                // Overwrites the field with that of a new object, which lets go of whatever asset
                // it held.
                field.Copy(dynamic_cast<const void*>(blank.get()), dynamic_cast<void*>(asset.get()), Copier());
            }
        }
    }
}

}  // namespace engine
