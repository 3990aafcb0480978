/*
 * Turns a description into a tree of nodes with components, and finds nodes by path. `LoadNodes`
 * expands the description, lets `Loader` build the whole tree, and only then has it fill in the
 * fields and call `OnLoaded`. What links the two stages is a list of pending components, which
 * points into the expanded description. `ResolvePath` stands apart and walks a tree that already
 * exists.
 */
#include "engine/assets/node_loader.h"

#include "engine/assets/documents.h"
#include "engine/assets/registry.h"
#include "engine/engine.h"
#include "engine/scene/life_cycle.h"

namespace engine {
namespace {

struct NamedAnchors {
    std::string_view Name;
    Vec2 Min;
    Vec2 Max;
};

// Each entry gives the name, the minimum and the maximum. The y axis points up, so "top" has y =
// 1; only "stretch" has two different corners.
constexpr NamedAnchors AnchorNames[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"stretch", {0, 0}, {1, 1}},   {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}}, {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"top_left", {0, 1}, {0, 1}},           {"top_right", {1, 1}, {1, 1}}, {"bottom_left", {0, 0}, {0, 0}},
    {"bottom_right", {1, 0}, {1, 0}},
};

void ReadAnchors(const Data& data, Placement& placement) {
    if (data.IsList()) {
        // `[0.5, 1]` also has two items, but its first isn't a list, so both anchors become (0.5,
        // 1). `[[0, 0], [1, 1]]` is a pair and sets the minimum to (0, 0) and the maximum to (1,
        // 1).
        const bool isPair = data.Items.size() == 2 && data.Items[0].IsList();
        placement.AnchorMin = Read<Vec2>(isPair ? data.Items[0] : data);
        placement.AnchorMax = Read<Vec2>(isPair ? data.Items[1] : data);
        return;
    }
    for (const auto& [name, min, max] : AnchorNames) {
        if (name == data.Scalar) {
            placement.AnchorMin = min;
            placement.AnchorMax = max;
            return;
        }
    }
    data.Fail("expected [x, y], [[x, y], [x, y]] or a name such as stretch or top_left");
}

Placement ReadPlacement(const Data& data) {
    Placement placement;
    for (const Data& entry : data.AsMap()) {
        if (entry.Key == "position") {
            placement.Position = Read<Vec2>(entry);
        } else if (entry.Key == "size") {
            placement.SizeDelta = Read<Vec2>(entry);
        } else if (entry.Key == "pivot") {
            placement.Pivot = Read<Vec2>(entry);
        } else if (entry.Key == "scale") {
            placement.Scale = Read<Vec2>(entry);
        } else if (entry.Key == "rotation") {
            placement.Rotation = Read<float>(entry);
        } else if (entry.Key == "anchors") {
            ReadAnchors(entry, placement);
        } else {
            entry.Fail("unknown '" + entry.Key + "'; expected position, size, pivot, scale, rotation or anchors");
        }
    }
    return placement;
}

/// Makes every node and component first and sets the fields afterwards, so that references may point anywhere.
class Loader {
public:
    // Calls itself for each child, and all levels add to the same `m_Pending`. Component fields
    // are only noted here, since a reference may name a node that isn't built yet.
    std::unique_ptr<Node> Build(const Data& description, const std::string& defaultName) {
        auto node = std::make_unique<Node>(defaultName);
        for (const Data& entry : description.AsMap()) {
            if (entry.Key == "name") {
                node->SetName(entry.AsText());
            } else if (entry.Key == "tag") {
                node->SetTag(entry.AsText());
            } else if (entry.Key == "active") {
                node->SetActive(entry.AsBool());
            } else if (entry.Key == "rect") {
                node->SetPlacement(ReadPlacement(entry));
            } else if (entry.Key == "components") {
                for (const Data& component : entry.AsList()) {
                    AddComponent(*node, component.Items.front());
                }
            } else if (entry.Key == "children") {
                for (const Data& child : entry.AsList()) {
                    LifeCycle::Insert(Build(child, "Node"), *node);
                }
            } else {
                entry.Fail("unknown '" + entry.Key +
                           "'; expected name, tag, active, rect, components, children, extends or with");
            }
        }
        return node;
    }

    // Call it once the whole tree stands. The first pass sets the fields of all components and the
    // second calls `OnLoaded`, so a component may rely there on the loaded fields of any other.
    void SetFields() const {
        for (const auto& [component, type, fields] : m_Pending) {
            for (const Data& value : fields->AsMap()) {
                if (value.Key == "enabled") {
                    component->SetEnabled(value.AsBool());
                } else {
                    // The cast to `void*` yields the address of the whole object, which the field
                    // accessors cast back to the concrete class. A plain `Component*` may point
                    // elsewhere inside it.
                    type->LoadField(dynamic_cast<void*>(component), value, &component->GetNode());
                }
            }
        }
        for (const auto& [component, type, fields] : m_Pending) {
            try {
                component->OnLoaded();
            } catch (const std::invalid_argument& problem) {
                // Reports the problem as a data error at the component's description.
                fields->Fail(problem.what());
            }
        }
    }

private:
    // Owns nothing: the tree holds the component, the registry the type and `expanded` in
    // `LoadNodes` the fields. All three must last until `SetFields` is done.
    struct Pending {
        Component* Target;
        const TypeInfo* Type;
        const Data* Fields;
    };

    // The key of `fields` is the class name and its items are the field values. An asset class is
    // refused too, as it has no `MakeComponent`.
    void AddComponent(Node& node, const Data& fields) {
        const TypeInfo* type = Engine::Types().Find(fields.Key);
        if (!type || !type->MakeComponent) {
            fields.Fail("unknown component '" + fields.Key + "'");
        }
        auto component = type->MakeComponent();
        m_Pending.push_back({component.get(), type, &fields});
        node.Attach(std::move(component));
    }

    std::vector<Pending> m_Pending;
};

}  // namespace

std::unique_ptr<Node> LoadNodes(const Data& description, const std::string& name) {
    const Data expanded = Documents::Expand(description);
    Loader loader;
    auto root = loader.Build(expanded, name);
    // Asks the description as written, not the expanded one: a name that comes only from an
    // `extends` gives way to `name`.
    if (!description.Find("name")) {
        root->SetName(name);
    }
    loader.SetFields();
    return root;
}

// For "Door/Knob" the first step searches outwards for "Door", and the second looks for "Knob"
// only among its children. After a leading "." or ".." the next step is no longer the first, so
// "./Door" doesn't search. An empty path gives `from`, and a step that leads nowhere ends the walk
// with null.
Ref<Node> ResolvePath(Node& from, std::string_view path) {
    Ref<Node> node = from;
    for (bool isFirst = true; node && !path.empty(); isFirst = false) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step and its slash; the last step has no slash, hence the `min`.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            node = node->Parent();
        } else if (step != "." && !isFirst) {
            node = node->Find(step);
        } else if (step != ".") {
            Ref<Node> found;
            for (; node && !found; node = node->Parent()) {
                // A direct child wins over a deeper node of the same name.
                found = node->Find(step);
                found = found ? found : node->FindDescendant(step);
            }
            // The loop has already moved `node` one parent past the match, so it must be set back.
            node = found;
        }
    }
    return node;
}

}  // namespace engine
