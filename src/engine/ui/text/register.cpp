/*
 * Adds the font, text and input field types to a registry in one call.
 */
#include "engine/assets/registry.h"
#include "engine/graphics/material.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterText(Registry& registry) {
    registry.Add<Font, Text, InputField>();
}

}  // namespace engine
