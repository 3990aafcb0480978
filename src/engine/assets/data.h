#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in a scene, template or data asset. The message begins with the file and line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value from a YAML file, which remembers where it stood. Reading it as something it isn't throws `DataError`.
struct Data {
    enum class Kind { Null, Scalar, List, Map };

    Kind Type = Kind::Null;
    std::string Key;  ///< Under which it stands in its map.
    std::string Scalar;
    std::vector<Data> Items;  ///< Of a list or a map, in the file's order.
    std::shared_ptr<const std::string> File;
    int Line = 0;

    static Data Parse(const std::string& yaml, const std::string& file);
    static Data FromText(std::string text) { return {.Type = Kind::Scalar, .Scalar = std::move(text)}; }

    bool IsNull() const { return Type == Kind::Null; }
    bool IsScalar() const { return Type == Kind::Scalar; }
    bool IsList() const { return Type == Kind::List; }
    bool IsMap() const { return Type == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    /// Null counts as an empty list or map.
    const std::vector<Data>& AsList() const;
    const std::vector<Data>& AsMap() const;

    /// The map's entry, or null.
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// The map's entry, which must be there.
    const Data& At(std::string_view key) const;

    [[noreturn]] void Fail(const std::string& problem) const;
};

}  // namespace engine
