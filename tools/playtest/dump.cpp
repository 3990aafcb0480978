/*
 * Writes the engine's state as JSON by appending to one string that every helper shares. DumpState
 * sets the order of the fields and walks the active nodes, and DumpNode adds an object for each.
 * Put pairs a key with the codec for the value's type. Positions are turned to count from the top,
 * the way the drive commands take them.
 */
#include "playtest/dump.h"

#include <set>

#include "engine/assets/registry.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"
#include "engine/timing/time.h"
#include "engine/ui/canvas.h"

namespace playtest {
namespace {

using namespace engine;

template <class T>
void Put(std::string_view key, const T& value, std::string& json) {
    DumpKey(key, json);
    Codec<T>::Dump(value, json);
}

Vec2 FromTop(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

void PutPreferences(std::string& json) {
    DumpKey("prefs", json);
    json += '{';
    for (const auto& entry : Preferences::All()) {
        // The visit hands Put the type the preference really holds, which selects the matching
        // codec.
        std::visit([&](const auto& value) { Put(entry.first, value, json); }, entry.second);
    }
    json += '}';
}

/// Of several components of one class, the first.
void PutComponents(const Node& node, std::string& json) {
    DumpKey("components", json);
    json += '{';
    std::set<std::string> seen;
    for (const auto& owned : node.Components()) {
        const Component& component = *owned;
        // typeid on the reference gives the component's actual class, not the base class.
        const TypeInfo* type = Engine::Types().Find(typeid(component));
        // A class missing from the registry still appears, under its type name and with an empty
        // object.
        const std::string name = type ? type->Name : TypeName(typeid(component));
        // A repeated key would make the JSON object ambiguous, so later components of the same
        // name are left out.
        if (seen.insert(name).second) {
            DumpKey(name, json);
            json += type ? type->Dump(component) : "{}";
        }
    }
    json += '}';
}

void DumpNode(Node& node, std::string& json) {
    const Rect rect = Canvases::ScreenRect(node);
    // Flipping y swaps top and bottom, so the old maximum gives the new minimum. On a screen 800
    // high, y from 100 to 300 becomes 500 to 700.
    const Vec2 topLeft = FromTop({rect.Min.x, rect.Max.y});
    const auto touch = Pointers::ReachPoint(node);
    json += '{';
    Put("id", node.Id(), json);
    Put("parent", node.Parent(), json);
    Put("name", node.GetName(), json);
    Put("rect", Rect{topLeft, topLeft + rect.Size()}, json);
    Put("touch", touch ? std::optional(FromTop(*touch)) : std::nullopt, json);
    PutComponents(node, json);
    json += '}';
}

}  // namespace

std::string DumpState(const std::vector<std::string>& errors, const std::vector<std::string>& sounds) {
    std::string json = "{";
    Put("scene", SceneManager::Active().Name, json);
    Put("time", Time::RealNow(), json);
    Put("quit_requested", Application::IsQuitRequested(), json);
    PutPreferences(json);
    Put("errors", errors, json);
    Put("sounds", sounds, json);
    DumpKey("nodes", json);
    json += '[';
    SceneManager::WalkActive([&](Node& node) {
        // Array entries have no key, so the comma is set here. The text ends in '[' only before
        // the first node.
        json += json.back() == '[' ? "" : ",";
        DumpNode(node, json);
    });
    return json + "]}";
}

}  // namespace playtest
