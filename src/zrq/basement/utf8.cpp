/*
 * Counts, cuts and repairs UTF-8 text by character. Counting and slicing only look at which bytes
 * begin a character, while repair and `Prefix` decode step by step, each `TakeCharacter` moving
 * the view past what it read.
 */
#include "zrq/basement/utf8.h"

#include <algorithm>

#include "engine/ui/text/markup.h"

namespace zrq {
namespace {

// A continuation byte has the form 10xxxxxx. In "é", bytes C3 A9, only C3 begins a character.
bool BeginsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

}  // namespace

std::string Utf8::ReplaceInvalid(std::string_view text) {
    constexpr std::string_view Replacement = "\uFFFD";
    std::string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        const std::string_view before = text;
        const bool isReplacement = engine::TakeCharacter(text) == engine::ReplacementCharacter;
        decoded += isReplacement ? Replacement : before.substr(0, before.size() - text.size());
    }
    return decoded;
}

std::size_t Utf8::Length(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, BeginsCharacter));
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        engine::TakeCharacter(rest);
    }
    return text.substr(0, text.size() - rest.size());
}

std::string_view Utf8::Slice(std::string_view text, std::size_t begin, std::size_t end) {
    // In "aéb", bytes 61 C3 A9 62, a slice from 2 to 4 starts inside "é" and gives "b".
    while (begin < end && !BeginsCharacter(text[begin])) {
        ++begin;
    }
    // An `end` at the text's end cuts nothing, and there is no byte there to look at.
    while (begin < end && end < text.size() && !BeginsCharacter(text[end])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

}  // namespace zrq
