#pragma once

namespace engine {
class Registry;
}

namespace game {

/// The room and its chores, some of which the mini-games borrow.
void RegisterRoom(engine::Registry& registry);

}  // namespace game
