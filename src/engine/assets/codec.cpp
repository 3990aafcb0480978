/*
 * Holds the parts of the codecs that don't depend on a field's type: JSON output for texts,
 * numbers, keys and references, and the notations of `Vec2`, `Rect` and `Color`. The dump
 * functions append to one growing string and look at its last character to place commas, so they
 * must run in output order. The loaders throw through `Data::Fail`, which puts the file and line
 * in front.
 */
#include "engine/assets/codec.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/node_loader.h"

namespace engine {
namespace {

template <std::size_t Count>
std::array<float, Count> ReadNumbers(const Data& data, const char* expected) {
    if (!data.IsList() || data.Items.size() != Count) {
        data.Fail(fmt::format("expected {}", expected));
    }
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        numbers[i] = Read<float>(data.Items[i]);
    }
    return numbers;
}

}  // namespace

void DumpText(std::string_view text, std::string& json) {
    json += '"';
    for (const char letter : text) {
        if (letter == '"' || letter == '\\' || static_cast<unsigned char>(letter) < ' ') {
            json += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            json += letter;
        }
    }
    json += '"';
}

// JSON has no infinity or NaN, so these become null. Whole numbers get no fraction; others keep
// six significant digits, so a float 0.1 gives `0.1` and not its longer double value.
void DumpNumber(double number, std::string& json) {
    const bool isWhole = number == std::floor(number);
    json += !std::isfinite(number) ? "null" : isWhole ? fmt::format("{:.0f}", number) : fmt::format("{:.6g}", number);
}

// The opening `{` must already be in `json`: it is what tells the first key from later ones.
void DumpKey(std::string_view key, std::string& json) {
    json += json.back() == '{' ? "" : ",";
    DumpText(key, json);
    json += ':';
}

void DumpReference(const Object* object, std::string& json) {
    const auto* component = dynamic_cast<const Component*>(object);
    json += !object ? "null" : std::to_string(component ? component->GetNode().Id() : object->Id());
}

Object* ReadReference(const Data& path, Node* owner, const std::type_info& type, bool (*matches)(Object&)) {
    if (path.IsNull()) {
        return nullptr;
    }
    const Ref<Node> node = owner ? ResolvePath(*owner, path.AsText()) : nullptr;
    if (!node) {
        path.Fail("there is no node '" + path.Scalar + "'");
    }
    // The node itself is tried before its components, so a reference to a plain `Object` gets the
    // node.
    if (matches(*node)) {
        return node.Get();
    }
    for (const auto& component : node->Components()) {
        if (matches(*component)) {
            return component.get();
        }
    }
    path.Fail("'" + node->Path() + "' has no " + TypeName(type));
}

void Codec<Vec2>::Load(Vec2& value, const Data& data, Node*) {
    if (data.IsScalar()) {
        value = Vec2(Read<float>(data));
        return;
    }
    const auto [x, y] = ReadNumbers<2>(data, "[x, y]");
    value = {x, y};
}

void Codec<Vec2>::Dump(Vec2 value, std::string& json) {
    Codec<std::vector<float>>::Dump({value.x, value.y}, json);
}

void Codec<Rect>::Load(Rect& value, const Data& data, Node*) {
    const auto [x, y, width, height] = ReadNumbers<4>(data, "[x, y, width, height]");
    // The file gives a size but the rectangle keeps two corners: `[10, 20, 30, 40]` becomes (10,
    // 20) and (40, 60). `Dump` turns it back.
    value = {{x, y}, {x + width, y + height}};
}

void Codec<Rect>::Dump(const Rect& value, std::string& json) {
    Codec<std::vector<float>>::Dump({value.Min.x, value.Min.y, value.Width(), value.Height()}, json);
}

void Codec<Color>::Load(Color& value, const Data& data, Node*) {
    if (const auto parsed = Color::Parse(data.Scalar)) {
        value = *parsed;
        return;
    }
    // YAML takes an unquoted `#` after a space for a comment, so such a colour arrives as null and
    // ends here; hence the hint about quotes.
    const auto [r, g, b, a] = ReadNumbers<4>(data, "a colour: \"#rrggbb\" in quotes, or [r, g, b, a]");
    value = {r, g, b, a};
}

}  // namespace engine
