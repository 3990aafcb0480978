/*
 * Finds scene and resource documents, and expands nodes that build on templates. Each file is
 * parsed once into state kept by `RunState`, and the finders hand out pointers into it. `Expander`
 * works on copies: it expands the template named by `extends`, then applies the node's own entries
 * on top, going through `children` in the same way. Variables from `with` are passed down by
 * value, so what one branch sets doesn't reach its siblings.
 */
#include "engine/assets/documents.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/assets/asset_files.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

// Bounds templates that extend themselves, directly or by way of others or their children; it also
// limits honest nesting to 32 levels.
constexpr int DeepestExtension = 32;

using Variables = std::map<std::string, Data>;

// An empty optional records that there is no such file, so the search isn't repeated. The map
// never moves its elements, so pointers to a document stay good while more files are added.
struct Parsed {
    std::map<std::string, std::optional<Data>> Files;
};

const Data* Parse(const std::string& file) {
    auto& files = RunState<Parsed>().Files;
    auto found = files.find(file);
    if (found == files.end()) {
        const auto text = AssetFiles::Read(file);
        found = files.emplace(file, text ? std::optional(Data::Parse(*text, file)) : std::nullopt).first;
    }
    return found->second ? &*found->second : nullptr;
}

// One file can stand for a folder, with its resources as entries under the key `folder`. Null
// means there is no such file or it is an ordinary resource.
const Data* EntriesOf(const std::string& folder) {
    const Data* document = Parse("resources/" + folder + ".yaml");
    return document ? document->Find("folder") : nullptr;
}

// Works in place, so callers pass a copy and leave the parsed document as it was. Items come
// before the scalar, and inserted values are not searched again: a `$(` inside a variable's value
// stays as it is.
void Substitute(Data& data, const Variables& variables) {
    for (Data& item : data.Items) {
        Substitute(item, variables);
    }
    if (data.Key.starts_with("$(")) {
        // The key is put into a scalar of its own so that the same replacement serves it; a
        // variable that holds a list or map fails as a key.
        Data key{.Type = Data::Kind::Scalar, .Scalar = data.Key, .File = data.File, .Line = data.Line};
        Substitute(key, variables);
        data.Key = key.AsText();
    }
    for (std::size_t open = 0; (open = data.Scalar.find("$(", open)) != std::string::npos;) {
        const auto close = data.Scalar.find(')', open);
        const auto value = variables.find(data.Scalar.substr(open + 2, close - open - 2));
        // Without a `)` the name runs to the end of the text and is refused here too, before
        // `close` is used as a position.
        if (close == std::string::npos || value == variables.end()) {
            data.Fail("unknown variable in '" + data.Scalar + "'");
        }
        // A text that is nothing but one variable takes on the whole value, so a list or map can
        // be passed in. Only the key is kept, or the entry would be renamed.
        if (open == 0 && close + 1 == data.Scalar.size()) {
            const std::string key = data.Key;
            data = value->second;
            data.Key = key;
            return;
        }
        // Within a longer text the value must be text itself. With `kind` as `rug`,
        // `art/$(kind).png` has 7 characters replaced at 4, and the search goes on at 7.
        data.Scalar.replace(open, close + 1 - open, value->second.AsText());
        open += value->second.Scalar.size();
    }
}

/// Maps merge key by key; anything else is replaced.
void Merge(Data& base, const Data& change) {
    if (!base.IsMap() || !change.IsMap()) {
        // A null counts as a replacement too: `{}` leaves a map as it is, while an empty entry
        // wipes it.
        base = change;
        return;
    }
    for (const Data& entry : change.Items) {
        if (Data* existing = base.Find(entry.Key)) {
            Merge(*existing, entry);
        } else {
            base.Items.push_back(entry);
        }
    }
}

// Adds an empty list if there is none. That may move the other items of `node`, so pointers into
// them must not be kept across the call.
std::vector<Data>& ListIn(Data& node, const std::string& key) {
    Data* list = node.Find(key);
    return (list ? *list : node.Items.emplace_back(Data{.Type = Data::Kind::List, .Key = key})).Items;
}

// Searches the first `count` nodes only, but reports failure as the end of the whole list, where a
// caller can insert. Nodes without a name don't match.
auto FindNamed(std::vector<Data>& nodes, std::size_t count, const std::string& name) {
    const auto end = nodes.begin() + static_cast<std::ptrdiff_t>(std::min(count, nodes.size()));
    const auto found = std::find_if(nodes.begin(), end, [&](const Data& node) {
        const Data* its = node.Find("name");
        return its && its->Scalar == name;
    });
    return found == end ? nodes.end() : found;
}

// `Expand`, `Apply` and `ApplyChild` call each other down the tree. `m_Depth` is shared by them
// all, so it also counts templates used by the children of templates.
class Expander {
public:
    /// `isExtended`: the node is a template's root, whose own variables are only defaults.
    Data Expand(const Data& node, Variables variables, bool isExtended) {
        // Comes first, so that the path under `extends` can use the node's own variables.
        variables = WithOwn(node, std::move(variables), isExtended);
        Data result{.Type = Data::Kind::Map, .File = node.File, .Line = node.Line};
        if (const Data* extends = node.Find("extends")) {
            Data path = *extends;
            Substitute(path, variables);
            const Data* base = Documents::OfResource(path.AsText());
            if (!base) {
                path.Fail("there is no template '" + path.Scalar + "'");
            }
            if (++m_Depth > DeepestExtension) {
                path.Fail("'" + path.Scalar + "' extends itself");
            }
            // The template gets this node's variables, and its own `with` only fills the gaps. Its
            // result replaces the empty map, so it forms the base for the changes below.
            result = Expand(*base, variables, true);
            --m_Depth;
        }
        Apply(result, node, variables);
        return result;
    }

private:
    static Variables WithOwn(const Data& node, Variables variables, bool areDefaults) {
        if (const Data* own = node.Find("with")) {
            // Each value is a copy and is filled in from the variables set so far, so a later one
            // may use an earlier one: `kind: rug`, then `art: $(kind).png`.
            for (Data value : own->AsMap()) {
                if (!areDefaults || !variables.contains(value.Key)) {
                    Substitute(value, variables);
                    variables[value.Key] = value;
                }
            }
        }
        return variables;
    }

    void Apply(Data& target, const Data& change, const Variables& variables) {
        for (const Data& entry : change.AsMap()) {
            if (entry.Key == "children") {
                // Only inherited children are changed by name, so new ones may share a name.
                std::size_t inherited = ListIn(target, "children").size();
                // Children go on unsubstituted, because each may bring variables of its own
                // through `with`.
                for (const Data& child : entry.AsList()) {
                    ApplyChild(target, inherited, child, variables);
                }
            } else if (entry.Key != "extends" && entry.Key != "with" && entry.Key != "before") {
                Data value = entry;
                Substitute(value, variables);
                if (entry.Key == "components") {
                    ApplyComponents(ListIn(target, "components"), value);
                } else {
                    // Wrapped in a map of one entry, so that `Merge` finds the entry of the same
                    // key or adds it.
                    Merge(target, {.Type = Data::Kind::Map, .Items = {std::move(value)}});
                }
            }
        }
    }

    // Each component is a map with one entry, its type as the key. Only inherited ones are matched
    // by type, so a node can add two of the same type.
    static void ApplyComponents(std::vector<Data>& components, const Data& changes) {
        auto inherited = static_cast<std::ptrdiff_t>(components.size());
        for (const Data& change : changes.AsList()) {
            if (change.AsMap().size() != 1) {
                change.Fail("expected one component, as in 'Image: {}'");
            }
            const Data& fields = change.Items.front();
            // Worked out anew each time, since adding or erasing a component invalidates
            // iterators.
            const auto end = components.begin() + inherited;
            const auto existing = std::find_if(components.begin(), end, [&](Data& c) { return c.Find(fields.Key); });
            if (existing == end) {
                components.push_back(change);
            } else if (fields.Scalar == "remove") {
                components.erase(existing);
                // Keeps the range on inherited components. With Image and Text inherited, `Image:
                // remove` leaves 1, so an Image listed afterwards is added as new.
                --inherited;
            } else {
                Merge(*existing, change);
            }
        }
    }

    // Removes, inserts, replaces or changes one child. `inherited` is the caller's count of
    // leading children that may be matched by name, and must be kept right whenever the list
    // changes.
    void ApplyChild(Data& target, std::size_t& inherited, const Data& child, const Variables& variables) {
        Data name = child.Find("name") ? child.At("name") : Data{};
        Substitute(name, variables);

        // "Canvas/Play/Rug" reaches down into what is there already.
        Data* parent = &target;
        std::string leaf = name.AsText();
        // Each round steps into one node and cuts its name off, so `Canvas/Play/Rug` ends with
        // `Play` as the parent and `Rug` as the leaf.
        for (std::size_t slash = 0; (slash = leaf.find('/')) != std::string::npos; leaf.erase(0, slash + 1)) {
            auto& nodes = ListIn(*parent, "children");
            const auto next = FindNamed(nodes, nodes.size(), leaf.substr(0, slash));
            if (next == nodes.end()) {
                name.Fail("there is no node '" + leaf.substr(0, slash) + "' on the way to '" + name.Scalar + "'");
            }
            parent = &*next;
        }

        auto& siblings = ListIn(*parent, "children");
        const bool isDirect = parent == &target;
        // A path with slashes may reach any node present, also one added just before; a plain name
        // matches inherited ones only.
        auto place = FindNamed(siblings, isDirect ? inherited : siblings.size(), leaf);
        if (const Data* remove = child.Find("remove"); remove && remove->AsBool()) {
            if (place == siblings.end()) {
                name.Fail("there is no node '" + name.Scalar + "' to remove");
            }
            siblings.erase(place);
            inherited -= isDirect ? 1 : 0;
            return;
        }
        if (place == siblings.end()) {
            if (const Data* before = child.Find("before")) {
                place = FindNamed(siblings, siblings.size(), before->AsText());
                if (place == siblings.end()) {
                    before->Fail("there is no node '" + before->Scalar + "' to go before");
                }
                // A node put among the inherited ones pushes the last of them along. With A and B
                // inherited, C before B gives A, C, B, and the count goes from 2 to 3; otherwise B
                // would no longer be found by name.
                inherited += isDirect && static_cast<std::size_t>(place - siblings.begin()) < inherited ? 1 : 0;
            }
            place = siblings.insert(place, Expand(child, variables, false));
        } else if (child.Find("extends")) {
            *place = Expand(child, variables, false);
        } else {
            Apply(*place, child, WithOwn(child, variables, false));
        }
        if (!leaf.empty()) {
            // The entry's name may be a whole path, and merging has copied it; the node itself
            // bears only the last part.
            place->Find("name")->Scalar = leaf;
        }
    }

    int m_Depth = 0;
};

}  // namespace

const Data& Documents::OfScene(const std::string& name) {
    // The reference points into the parsed documents, so callers must copy before they change
    // anything.
    const Data* document = Parse("scenes/" + name + ".yaml");
    if (!document) {
        throw DataError("there is no scene '" + name + "'");
    }
    return *document;
}

// A file of its own comes first. Otherwise `rugs/red` is looked up as the entry `red` in
// `resources/rugs.yaml`. A file that stands for a folder is not a resource itself and gives null.
const Data* Documents::OfResource(const std::string& path) {
    if (const Data* document = Parse("resources/" + path + ".yaml")) {
        return document->Find("folder") ? nullptr : document;
    }
    const auto slash = path.rfind('/');
    const Data* entries = slash == std::string::npos ? nullptr : EntriesOf(path.substr(0, slash));
    return entries ? entries->Find(path.substr(slash + 1)) : nullptr;
}

std::vector<std::string> Documents::List(const std::string& folder) {
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    std::vector<std::string> paths;
    // Tells whether the path is a folder file, even an empty one, so that the loop below lists its
    // entries and not the file.
    const auto addEntries = [&](const std::string& path) {
        const Data* entries = EntriesOf(path);
        if (entries) {
            for (const Data& entry : entries->AsMap()) {
                paths.push_back(path + "/" + entry.Key);
            }
        }
        return entries != nullptr;
    };
    // The folder may itself be a single file beside the directory, which the listing of the
    // directory doesn't show.
    if (!prefix.empty()) {
        addEntries(prefix.substr(0, prefix.size() - 1));
    }
    for (const std::string& file : AssetFiles::List("resources/" + prefix)) {
        const std::string path = prefix + file.substr(0, file.rfind('.'));
        if (file.ends_with(".yaml") && !addEntries(path)) {
            paths.push_back(path);
        }
    }
    return paths;
}

Data Documents::Expand(const Data& node) {
    // Begins without outer variables, and the node's own `with` values are set outright rather
    // than as defaults.
    return Expander().Expand(node, {}, false);
}

}  // namespace engine
