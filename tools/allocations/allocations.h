#pragma once

#include <cstddef>

/// How often this program has called `new`. Using this replaces the global allocation functions with counting ones.
std::size_t AllocationCount();
