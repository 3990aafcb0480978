#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "readers.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// A seed that its reader refuses would leave the fuzzer at the door.
TEST(FuzzSeeds, EachIsUnderstoodWholeAndSurvivedWhenCutShort) {
    for (const auto& [name, read] : Readers()) {
        for (const fs::path& seed : fs::directory_iterator(fs::path(FUZZ_SEEDS) / name)) {
            std::ifstream file(seed, std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(file), {});
            EXPECT_TRUE(read(bytes)) << seed;
            for (auto end = bytes.begin(); end != bytes.end(); ++end) {
                const std::vector<char> cut(bytes.begin(), end);  // With nothing behind it that may be read.
                read({cut.data(), cut.size()});
            }
        }
    }
}

}  // namespace
}  // namespace fuzz
