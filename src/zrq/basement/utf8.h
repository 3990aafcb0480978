#pragma once

#include <string>
#include <string_view>

namespace zrq {

/// For limits that count characters rather than bytes, and for text from outside.
class Utf8 {
public:
    /// The text with each invalid sequence replaced by U+FFFD, so that one bad byte spoils no more than itself.
    static std::string ReplaceInvalid(std::string_view text);
    static std::size_t Length(std::string_view text);
    /// The first `count` characters, or all if there are fewer.
    static std::string_view Prefix(std::string_view text, std::size_t count);
    /// The bytes from `begin` up to `end`, less the halves of characters that this would cut. Both lie in the text.
    static std::string_view Slice(std::string_view text, std::size_t begin, std::size_t end);
};

}  // namespace zrq
