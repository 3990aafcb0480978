#pragma once

#include "zrq/core/localization/languages.h"

namespace zrq {

/// The service messages must show before any text table has loaded, so they are built in, in two languages.
inline std::string FixedText(const char* russian, const char* english) {
    return Languages::GetLanguage() == Language::Russian ? russian : english;
}

}  // namespace zrq
