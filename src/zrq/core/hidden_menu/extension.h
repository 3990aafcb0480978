#pragma once

#include <string>
#include <variant>

#include "zrq/prelude.h"

namespace zrq {

enum class HiddenMenuExtension { BuildInfo, Utility, GUILine, GUIBlock, OnClosed };
BOOST_DESCRIBE_ENUM(HiddenMenuExtension, BuildInfo, Utility, GUILine, GUIBlock, OnClosed)

/// How a module adds to the operator menu, in its `Register…` function:
///
///     registry.AddExtension(HiddenMenuExtensionAttribute{HiddenMenuExtension::Utility, "Clock.AddReset", &AddReset});
struct HiddenMenuExtensionAttribute {
    /// `BuildInfo`: appends lines to the text.
    using AppendInfo = void (*)(std::string& text);
    /// `Utility`: adds one control to a row. `GUILine`: adds one line of 70 units to the control area.
    using AddControl = void (*)(Node& parent);
    /// `GUIBlock`: adds a block to the content, below `height`, and gives the new height.
    using AddBlock = float (*)(Node& content, float height);
    /// `OnClosed`.
    using Notify = void (*)();

    HiddenMenuExtension type;
    std::string target;  ///< "Class.Method", for the log.
    std::variant<AppendInfo, AddControl, AddBlock, Notify> method;
    int priority = 0;  ///< The highest comes first; equals keep the order they were registered in.
};

}  // namespace zrq
