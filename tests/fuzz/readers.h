#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fuzz {

/// Gives any bytes to a reader of outside input, and tells whether it made something of them. It aborts if the reader
/// breaks a promise.
using Reader = bool (*)(std::string_view bytes);

/// By the name of their folder of seeds.
const std::map<std::string, Reader>& Readers();

}  // namespace fuzz
