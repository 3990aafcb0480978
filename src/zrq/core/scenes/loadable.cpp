#include "zrq/core/scenes/loadable.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/system/log.h"
#include "engine/timing/time.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/core/scenes/scene_loader_base.h"

namespace zrq {

using namespace engine;

namespace {

bool NeedsScene(const SceneNames& scenes, const std::string& scene) {
    return scenes.empty() || scenes.contains(scene);
}

Routine WaitUntilDone(std::shared_ptr<const ILoadable> loadable) {
    while (!loadable->isDone()) {
        co_await NextFrame();
    }
}

}  // namespace

void LoadableObject::LoadAsync() {
    if (!m_IsDone && !loadPrepared) {
        loadMode = modeLoadAsync;
        CoroutineHandler::Start(DefaultLoader(shared_from_this()));
    }
}

void LoadableObject::LoadForNextScene() {
    if (m_IsDone) {
        Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
        return;
    }
    SceneLoaderBase::AddLoadable(shared_from_this());
}

void LoadableObject::LoadOnZeroScene() {
    if (m_IsDone) {
        Log::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
        return;
    }
    if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) {
        LoadAsync();
    }
    SceneLoaderBase::AddLoadable(shared_from_this());
}

void LoadableObject::SetNecessaryFor(SceneNames necessary_for_scenes) {
    if (m_IsDone) {
        return;
    }
    if (SceneLoaderBase::IsLoadingLevel() && NeedsScene(necessary_for_scenes, SceneLoaderBase::GetTargetSceneName())) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (dependent_scenes) {
            SceneLoaderBase::RemoveOffer(shared_from_this());
        }
    } else if (!dependent_scenes) {
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    dependent_scenes = std::move(necessary_for_scenes);
}

void LoadableObject::ClearNecessaryAll() {
    if (!m_IsDone) {
        const auto self = shared_from_this();
        SceneLoaderBase::RemoveOffer(self);
        SceneLoaderBase::RemoveLoadable(self);
        dependent_scenes.reset();
    }
}

bool LoadableObject::IsValidURL() const {
    constexpr std::string_view scheme = "https://";
    const std::string_view url = m_Identifier;
    const auto isForbidden = [](unsigned char c) {
        return c <= ' ' || c == 0x7f || std::string_view("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string::npos;
    };
    return Utils::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme) && url.size() > scheme.size() &&
           url.find_first_of("/?#:", scheme.size()) != scheme.size() && std::ranges::none_of(url, isForbidden);
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    constexpr const char* units[] = {"b", "Kb", "Mb", "Gb"};
    std::size_t power = 0;
    for (auto rest = total; rest >= 1024; rest /= 1024) {
        ++power;
    }
    const auto scaled = [&](std::int64_t bytes) {
        return std::round(static_cast<double>(bytes) / std::pow(1024, power) * 100) / 100;
    };
    return fmt::format("{:Lg}/{:Lg} {}", scaled(current), scaled(total), units[power < std::size(units) ? power : 0]);
}

std::string LoadableObject::GetProgressBytesString() const {
    const auto loaded = std::llround(progress() * static_cast<double>(content_length));
    return content_length == 0 ? "" : BytesToString(loaded, content_length);
}

Routine LoadableObject::GetEnumerator() {
    loadMode = modeLoadForNextScene;
    return loadPrepared ? WaitUntilDone(shared_from_this()) : DefaultLoader(shared_from_this());
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (current_scene != target_scene && NeedsScene(ScenesList(), target_scene)) {
        SceneLoaderBase::AddLoadable(shared_from_this());
    }
    return OfferReply::Skipped;
}

Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> loadable) {
    loadable->m_IsDone = false;
    loadable->loadPrepared = true;
    try {
        co_await loadable->GetInstruction();
        loadable->m_IsDone |= loadable->loadPrepared;
    } catch (...) {
        Utils::LogCurrentException(SceneLoaderBase::LogTag() + "Loadable");
        loadable->m_IsDone = true;
    }
}

float LoadableObject::LoadableEnumerator::progress() const {
    return static_cast<float>(std::fmod(Time::Now() * 0.3, 1));
}

LoadableAsyncOperation::LoadableAsyncOperation(Operation wrapped)
    : operation(std::move(wrapped)),
      disposed(!operation),
      hashCode(operation ? std::to_string(std::hash<Operation>()(operation)) : "") {}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Action<Operation> onComplete) {
    if (!onComplete) {
        throw std::invalid_argument("onComplete");
    }
    if (isDone()) {
        onComplete(operation);
    } else {
        operation->Completed += [onComplete, done = std::weak_ptr(operation)] { onComplete(done.lock()); };
    }
    return *this;
}

void LoadableAsyncOperation::LoadForNextScene() {
    SceneLoaderBase::AddLoadable(shared_from_this());
}

Routine LoadableAsyncOperation::GetEnumerator() {
    return WaitUntilDone(shared_from_this());
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    LoadableAsyncOperation::Operation operation, Action<LoadableAsyncOperation::Operation> callback) {
    if (!callback) {
        throw std::invalid_argument("callback");
    }
    if (operation && operation->IsDone) {
        callback(operation);
        return std::make_shared<LoadableAsyncOperation>(nullptr);
    }
    const auto wrapper = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    wrapper->OnComplete(std::move(callback));
    return wrapper;
}

}  // namespace zrq
