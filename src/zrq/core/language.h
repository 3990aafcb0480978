/*
 * Defines the languages and the text file layouts, and describes both enums to Boost.Describe so
 * that their names can be looked up at run time.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace zrq {

/// The numbers are saved in the preferences; the names are those of folders and files.
enum class Language {
    // Zero doubles as "nothing saved": Languages::DetectLanguage skips a preference of 0.
    None = 0,
    Arabic = 1,
    // The gaps must stay. Closing them would turn a saved 10 into something other than English, so
    // a new language takes an unused number.
    Belarusian = 3,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    Hindi = 50,
    Filipino = 51,
};
// An enumerator left out of this list still compiles but has no described name, so add new ones in
// both places.
BOOST_DESCRIBE_ENUM(Language, None, Arabic, Belarusian, Catalan, Chinese, Czech, Danish, Dutch, English, Finnish,
                    French, German, Greek, Hebrew, Indonesian, Italian, Japanese, Korean, Norwegian, Polish, Portuguese,
                    Romanian, Russian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, Hindi, Filipino)

/// The layout of the language text files.
enum class TextFormat : std::uint8_t { none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot };
BOOST_DESCRIBE_ENUM(TextFormat, none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot)

}  // namespace zrq
