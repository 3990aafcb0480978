#pragma once

#include "game/core/objects/room_object.h"

namespace game {

class Leaf;
class Pile;
class Shovel;
class YardBucket;
class YardSweep;

/// The stage in which the child rakes the junk into a pile, sweeps the leaves after it, chooses a shovel, pushes the
/// pile onto that and empties it into the bucket. A step for which nothing lies in the yard is left out.
class SweepLeavesController : public RoomObject {
public:
    static constexpr float ShovelScaleIncrease = 0.5f;
    static constexpr float AppearSoundDelay = 1;
    static constexpr float PileDisappearPositionY = 3000;  ///< How far to the right the last tool leaves.
    static constexpr float PileCollectedScale = 0.8f;

    void ChangeStatus(ObjectStatus status) override;

    /// That piece of junk or leaf has set out on its last step.
    void JunkCollected(Ref<Leaf> leaf, Ref<YardSweep> ys);
    /// If the yard is clear, puts the tool aside and offers the shovels.
    void CheckJunkCollectionFinish(Ref<YardSweep> yardSweep);
    /// Shows that look of the pile; the first one only while there is no pile yet.
    void SetPile(int id);
    void SetShovel(Ref<game::Shovel> shovel);
    /// The pile is on the shovel.
    void PileCollected(Ref<game::Pile> pile, Ref<YardSweep> ys);
    void CompleteSweeping();

    Ref<game::Shovel> Shovel;
    Ref<game::Pile> Pile;
    Ref<Node> SweepPosition;  ///< Where the last tool rests.
    Ref<Node> ShovelPosition;
    Ref<game::YardBucket> YardBucket;

private:
    void StartRaking();
    void FinishRaking();
    void StartPushing();

    Ref<YardSweep> _rakeLeft;  ///< The last tool used, which pushes the pile.
    bool _firstLeaf = false;   ///< The pile shows.

    BOOST_DESCRIBE_CLASS(SweepLeavesController, (RoomObject), (Shovel, Pile, SweepPosition, ShovelPosition, YardBucket),
                         (), (_rakeLeft))
};

}  // namespace game
