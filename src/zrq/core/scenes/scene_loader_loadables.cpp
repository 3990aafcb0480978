// The scene loader's queue of loadables.

#include "engine/timing/time.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/core/scenes/scene_loader_base.h"
#include "zrq/core/service_ui/fixed_text.h"
#include "zrq/core/service_ui/service_message.h"

namespace zrq {

using namespace engine;

namespace {

using Loadable = std::shared_ptr<ILoadable>;

struct State {
    std::vector<Loadable> loaddable_list;
};

bool TryLoadable(auto call) {
    return Utils::Try(SceneLoaderBase::LogTag() + "Loadable", call);
}

bool IsWaiting(const Loadable& loadable) {
    bool isWaiting = false;
    TryLoadable([&] { isWaiting = loadable && !loadable->isDone(); });
    return isWaiting;
}

}  // namespace

/// One run of the queue. A loadable that throws counts as finished, whatever it says of itself.
class SceneLoaderBase::LoadResources {
public:
    static Routine Run(std::shared_ptr<LoadResources> run) {
        auto& queue = loaddable_list();
        LogMessage("Load resources for scene count: " + std::to_string(queue.size()));
        while (const Loadable next = run->TakeNext()) {
            co_await Load(run, next);
            co_await EndOfFrame();
        }
        run->ShowBytes("");
        queue.clear();
        LogMessage("Load resources for scene done!");
    }

private:
    Loadable TakeNext() {
        const auto& queue = loaddable_list();
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (!failed.contains(queue[i]) && IsWaiting(queue[i])) {
                share = 1.f / static_cast<float>(queue.size());
                done_percent = static_cast<float>(i) * share;
                return queue[i];
            }
        }
        return nullptr;
    }

    /// The work is a routine of its own, so that it still finishes if the transition is stopped.
    static Routine Load(std::shared_ptr<LoadResources> run, Loadable loadable) {
        const RoutineHandle work = CoroutineHandler::Start(Work(run, loadable));
        while (work.IsRunning() && !run->failed.contains(loadable)) {
            run->Try(loadable, [&] { run->ReportProgress(loadable->progress()); });
            co_await NextFrame();
            run->Try(loadable, [&] { run->ShowBytes(loadable->GetProgressBytesString()); });
        }
    }

    static Routine Work(std::shared_ptr<LoadResources> run, Loadable loadable) {
        try {
            LogMessage("Load resources for scene: " + loadable->identifier());
            co_await loadable->GetEnumerator();
        } catch (...) {
            run->Try(loadable, [] { throw; });
        }
    }

    void Try(const Loadable& loadable, auto call) {
        if (!TryLoadable(call)) {
            failed.insert(loadable);
        }
    }

    void ReportProgress(float progress) {
        load_percent = Utils::MoveTowards(load_percent, done_percent + progress * share, Time::Delta());
        ChangeLoadProgress(load_percent);
    }

    /// In the please-wait box, which goes when there are none.
    void ShowBytes(const std::string& bytes) {
        if (bytes.empty()) {
            if (std::exchange(service_mes, {})) {
                ServiceMessage::Hide();
            }
            return;
        }
        if (!service_mes) {
            service_mes = ServiceMessage::Show(loading_message)
                              .SetPosition(LayoutAlignment::LowerCenter)
                              .SetAlligment(LayoutAlignment::UpperRight);
        }
        service_mes->SetMessage(bytes + loading_message);
    }

    std::string loading_message =
        FixedText(" Пожалуйста, подождите, скачивается обновление.", " Please wait, the update is downloading.");
    Ref<ServiceMessage> service_mes;
    float load_percent = 0;
    float done_percent = 0;
    float share = 1;  ///< Of one loadable in the whole.
    std::set<Loadable> failed;
};

std::vector<Loadable>& SceneLoaderBase::loaddable_list() {
    return RunState<State>().loaddable_list;
}

void SceneLoaderBase::AddLoadable(Loadable loadable) {
    if (IsWaiting(loadable)) {
        loaddable_list().push_back(std::move(loadable));
    }
}

void SceneLoaderBase::RemoveLoadable(const Loadable& loadable) {
    if (IsWaiting(loadable)) {
        RemoveLoadable(loadable->identifier());
    }
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    for (const Loadable& loadable : std::vector(loaddable_list())) {
        if (!identifier.empty() && loadable->identifier() == identifier) {
            TryLoadable([&] { loadable->Dispose(); });
            std::erase(loaddable_list(), loadable);
        }
    }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
    if (std::ranges::any_of(loaddable_list(), IsWaiting)) {
        return true;
    }
    loaddable_list().clear();
    return false;
}

Routine SceneLoaderBase::LoadResourcesAction() {
    if (IsResourcesAreWaiting()) {
        return LoadResources::Run(std::make_shared<LoadResources>());
    }
    LogMessage("Not found waiting respurces for target scene");
    return {};
}

}  // namespace zrq
