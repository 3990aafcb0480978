#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// A typeface, as two files under "fonts/". What they lack comes from the CJK, Arabic and Devanagari files there.
class Font : public Asset {
public:
    /// The game's own typeface, which every text has unless it is given another.
    static std::shared_ptr<Font> BuiltIn();

    std::string Regular = "main.ttf";
    std::string Bold = "main_bold.ttf";

    BOOST_DESCRIBE_CLASS(Font, (Asset), (Regular, Bold), (), ())
};

}  // namespace engine
