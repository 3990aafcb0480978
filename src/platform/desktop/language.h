#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The English name of the language with that two-letter code, or "Unknown".
std::string LanguageName(std::string_view code);

/// Of the user's locale; English if none is set.
std::string DesktopLanguage();

}  // namespace platform
