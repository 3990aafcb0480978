#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data.h"

namespace engine {

/// Assets by path, each loaded once and shared. A path is that of a YAML file under "resources/" without its ending,
/// or a name that the asset type's own loader knows, such as the picture "room/bed".
class Resources {
public:
    /// Null if there is no such asset or it isn't a `T`. A broken file is logged, and gives null as well.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadOrLog(path, typeid(T)));
    }

    /// The paths of the assets in the folder and below it.
    static std::vector<std::string> List(const std::string& folder);

    /// Every `T` in the folder and below it.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : List(folder)) {
            if (auto asset = Load<T>(path)) {
                assets.push_back(std::move(asset));
            }
        }
        return assets;
    }

    /// A plain file under "resources/", named with or without its ending (".txt", ".json" or ".xml").
    static std::optional<std::string> LoadText(const std::string& path);

    /// Lets go of every asset that nothing else holds.
    static void UnloadUnused();

    /// The asset that a field's value names by path or writes out in place. Throws `DataError`.
    static std::shared_ptr<Asset> FromData(const Data& value, const std::type_info& type);

private:
    friend class Engine;

    static std::shared_ptr<Asset> LoadOrLog(const std::string& path, const std::type_info& type);
    static void UnloadAll();
};

}  // namespace engine
