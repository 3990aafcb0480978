/*
 * Turns YAML text into a tree of `Data` values and converts these to texts, numbers, lists and
 * maps on request. The parser's events go to `TreeBuilder`, which keeps unfinished collections on
 * a stack and hangs each finished value into the one that encloses it. Scalars stay text until an
 * `As` method reads them, so a wrong type is found only when the value is used. Each built value
 * shares the file name and carries a line, from which `Fail` makes its message.
 */
#include "engine/assets/data.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace engine {
namespace {

/// Builds the tree straight from the parser's events, which is several times faster than going through `YAML::Node`.
class TreeBuilder final : public YAML::EventHandler {
public:
    // One shared string serves the whole tree; every value holds a pointer to it instead of a
    // copy.
    explicit TreeBuilder(const std::string& file) : m_File(std::make_shared<const std::string>(file)) {
        Result.File = m_File;
    }

    Data Result;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Data::Kind::Null, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A collection is filed under its anchor only when it closes. An alias to it from inside
        // therefore finds nothing and is refused, which keeps the tree finite.
        if (!m_Anchors.contains(anchor)) {
            Make(Data::Kind::Null, mark).Fail("a value can't contain itself");
        }
        // Adds a full copy of the anchored value. The null anchor keeps the copy from being filed
        // again.
        Add(m_Anchors[anchor], YAML::NullAnchor);
    }
    // The tag is ignored, so a quoted "12" can still be read as a number.
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Data scalar = Make(Data::Kind::Scalar, mark);
        scalar.Scalar = text;
        Add(std::move(scalar), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        m_Open.push_back({Make(Data::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        m_Open.push_back({Make(Data::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    // A list or map whose end hasn't come yet. `Key` holds a map key that still waits for its
    // value.
    struct Open {
        Data Value;
        YAML::anchor_t Anchor;
        std::optional<Data> Key;
    };

    Data Make(Data::Kind kind, const YAML::Mark& mark) const {
        // The parser counts lines from 0, messages from 1.
        return {.Type = kind, .File = m_File, .Line = mark.line + 1};
    }

    void Close() {
        // Taken off the stack first, so that `Add` sees the enclosing collection on top and not
        // this one.
        Open closed = std::move(m_Open.back());
        m_Open.pop_back();
        Add(std::move(closed.Value), closed.Anchor);
    }

    // Every finished value passes through here. With nothing open it is the root. In a map, calls
    // alternate between key and value: the first is kept in `parent.Key`, the second takes its
    // text and goes into `Items`.
    void Add(Data value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            m_Anchors[anchor] = value;
        }
        if (m_Open.empty()) {
            Result = std::move(value);
            return;
        }
        Open& parent = m_Open.back();
        if (parent.Value.IsMap()) {
            if (!parent.Key) {
                // `AsText` also refuses a list or map as a key.
                if (parent.Value.Find(value.AsText())) {
                    value.Fail("'" + value.Scalar + "' is given twice");
                }
                parent.Key = std::move(value);
                return;
            }
            value.Key = std::move(parent.Key->Scalar);
            // Errors about an entry point to the line of its key, even where the value begins
            // further down.
            value.Line = parent.Key->Line;
            parent.Key.reset();
        }
        parent.Value.Items.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> m_File;
    std::vector<Open> m_Open;
    std::map<YAML::anchor_t, Data> m_Anchors;
};

/// The parser's words for the slips that are easy to make by hand, put as what it expected.
std::string SyntaxProblem(const std::string& message) {
    namespace Says = YAML::ErrorMsg;
    // Keyed by the library's own message texts; a message that isn't listed is passed on
    // unchanged.
    static const std::map<std::string, std::string> plain{
        {Says::FLOW_END, "expected no ']' or '}' here: it closes nothing, or not the last '[' or '{'"},
        {Says::END_OF_SEQ_FLOW, "expected a ']' to close a list, or a quote to close a text"},
        {Says::END_OF_MAP_FLOW, "expected a '}' to close a map, or a quote to close a text"},
        {Says::END_OF_MAP, "expected the keys of a map to line up"},
        {Says::END_OF_SEQ, "expected the items of a list to line up"},
        {Says::TAB_IN_INDENTATION, "expected spaces before the text, not a tab"},
        {Says::MAP_VALUE,
         "expected one 'key: value' to a line, lined up with the keys above; a text with ': ' needs quotes"},
        {Says::BLOCK_ENTRY, "expected '- ' only where a list goes"},
        {Says::EOF_IN_SCALAR, "expected a quote to close a text"},
    };
    const auto found = plain.find(message);
    return found == plain.end() ? message : found->second;
}

template <class Number>
Number ReadNumber(const Data& data, const char* expected) {
    Number number{};
    const char* end = data.Scalar.data() + data.Scalar.size();
    const auto [stop, error] = std::from_chars(data.Scalar.data(), end, number);
    // The whole text must be used up: `12px` fails, and so does `1.5` as a whole number, because
    // reading stops at the dot. `from_chars` accepts `inf` and `nan` for a double, so these are
    // ruled out separately.
    if (!data.IsScalar() || error != std::errc() || stop != end || !std::isfinite(number)) {
        data.Fail(fmt::format("expected {}, not '{}'", expected, data.Scalar));
    }
    return number;
}

}  // namespace

Data Data::Parse(const std::string& yaml, const std::string& file) {
    std::istringstream stream(yaml);
    TreeBuilder builder(file);
    try {
        // Reads one document. Empty text triggers no value event, so the result stays null, with
        // just the file set.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, SyntaxProblem(error.msg)));
    }
    return std::move(builder.Result);
}

// Null reads as an empty text.
const std::string& Data::AsText() const {
    if (IsList() || IsMap()) {
        Fail("expected a text");
    }
    return Scalar;
}

// Only these exact spellings count; `yes` or `True` fails.
bool Data::AsBool() const {
    if (Scalar != "true" && Scalar != "false") {
        Fail("expected true or false");
    }
    return Scalar == "true";
}

std::int64_t Data::AsInteger() const {
    return ReadNumber<std::int64_t>(*this, "a whole number");
}

double Data::AsNumber() const {
    return ReadNumber<double>(*this, "a number");
}

const std::vector<Data>& Data::AsList() const {
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return Items;
}

const std::vector<Data>& Data::AsMap() const {
    if (!IsMap() && !IsNull()) {
        Fail("expected names with values");
    }
    return Items;
}

// Entries are kept as a list in file order, so this is a linear search. Anything but a map has no
// entries to find, and gives null rather than an error.
const Data* Data::Find(std::string_view key) const {
    if (IsMap()) {
        for (const Data& item : Items) {
            if (item.Key == key) {
                return &item;
            }
        }
    }
    return nullptr;
}

Data* Data::Find(std::string_view key) {
    // Casting const away is allowed because this object isn't const here.
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::At(std::string_view key) const {
    const Data* found = Find(key);
    if (!found) {
        // There is no entry to point to, so the message carries the line of the map that lacks it.
        Fail(fmt::format("expected '{}' here", key));
    }
    return *found;
}

void Data::Fail(const std::string& problem) const {
    // A value made in code has no file, and its message is then the bare problem.
    throw DataError(File ? fmt::format("{}:{}: {}", *File, Line, problem) : problem);
}

}  // namespace engine
