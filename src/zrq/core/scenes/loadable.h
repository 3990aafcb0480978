#pragma once

#include <optional>

#include "engine/scene/scene_manager.h"
#include "zrq/core/scenes/scene_offer.h"

namespace zrq {

/// Work that a scene switch can finish behind the dark screen. Hold it by `std::shared_ptr`.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    /// The byte counts to show; empty if there are none.
    virtual std::string GetProgressBytesString() const = 0;
    /// Does the work, or waits for it.
    virtual Routine GetEnumerator() = 0;
    virtual void Dispose() = 0;
};

/// A loadable that can load at once, during the next switch, or during a switch to certain scenes. Make it with
/// `std::make_shared`. One whose instruction throws counts as done.
class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
public:
    class LoadableEnumerator;

    static constexpr std::uint8_t modeNotLoad = 0;
    static constexpr std::uint8_t modeLoadAsync = 1;
    static constexpr std::uint8_t modeLoadForNextScene = 2;

    explicit LoadableObject(std::string identifier) : m_Identifier(std::move(identifier)) {}

    /// Starts now, unless it has already.
    void LoadAsync();
    void LoadForNextScene();
    void Preload() { LoadForNextScene(); }
    void SetNecessaryAll() { LoadForNextScene(); }
    /// Starts now, or with the first switch if this is the boot scene. Either way the next switch waits for it.
    void LoadOnZeroScene();
    /// Loads during a switch to one of these scenes, or to any if there are none.
    void SetNecessaryFor(SceneNames necessary_for_scenes);
    void ClearNecessaryAll();

    /// Whether the identifier is a well-formed https address.
    bool IsValidURL() const;
    /// Such as "1.5/3 Kb".
    static std::string BytesToString(std::int64_t current, std::int64_t total);

    std::string identifier() const final { return m_Identifier; }
    bool isDone() const final { return m_IsDone; }
    std::string GetProgressBytesString() const override;
    Routine GetEnumerator() final;
    void Dispose() override { m_IsDone = true; }

    bool IsEmpty() final { return false; }
    bool IsValid() final { return !m_IsDone && dependent_scenes; }
    int priority() const final { return 40; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
    SceneNames ScenesList() const final { return dependent_scenes.value_or(SceneNames()); }
    std::string OfferScene() const final { return {}; }

protected:
    /// The loading itself. The object lives for as long as it runs.
    virtual Routine GetInstruction() = 0;

    std::uint8_t loadMode = modeNotLoad;
    bool loadPrepared = false;        ///< The load has started.
    std::int64_t content_length = 0;  ///< In bytes; 0 if unknown.

private:
    static Routine DefaultLoader(std::shared_ptr<LoadableObject> loadable);

    std::string m_Identifier;
    bool m_IsDone = false;
    std::optional<SceneNames> dependent_scenes;
};

/// Any routine as a loadable.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
public:
    LoadableEnumerator(Routine instruction, std::string identifier)
        : LoadableObject(std::move(identifier)), instruction(std::move(instruction)) {}

    /// Goes round and round, for the real one is unknown.
    float progress() const override;

private:
    Routine GetInstruction() override { return std::move(instruction); }

    Routine instruction;
};

/// An operation of the engine as a loadable.
class LoadableAsyncOperation final : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Operation = std::shared_ptr<engine::SceneOperation>;

    /// Without an operation it is done from the start.
    explicit LoadableAsyncOperation(Operation operation);

    /// Throws `std::invalid_argument` without a callback.
    LoadableAsyncOperation& OnComplete(Action<Operation> onComplete);
    void LoadForNextScene();
    void Reset() { disposed = false; }

    std::string identifier() const override { return hashCode; }
    bool isDone() const override { return disposed || !operation || operation->IsDone; }
    float progress() const override { return operation ? operation->Progress : 1; }
    std::string GetProgressBytesString() const override { return {}; }
    Routine GetEnumerator() override;
    void Dispose() override { disposed = true; }

private:
    Operation operation;
    bool disposed;
    std::string hashCode;
};

class LoadableExtensions {
public:
    /// Calls back when the operation is done, which may be now. Throws `std::invalid_argument` without a callback.
    static std::shared_ptr<LoadableAsyncOperation> OnComplete(LoadableAsyncOperation::Operation operation,
                                                              Action<LoadableAsyncOperation::Operation> callback);
};

}  // namespace zrq
