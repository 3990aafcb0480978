/*
 * Starts downloads through the platform's web client and polls them from a shared list until their
 * replies come. Get lists a request even when it has no transfer, so an offline failure reaches
 * listeners through Step like any other reply. Step and Abort both end a request in Finish, but
 * only Step raises Completed.
 */
#include "engine/system/web_request.h"

#include "engine/engine.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

struct Pending {
    ~Pending() {
        for (const auto& request : Requests) {
            request->Abort();
        }
    }

    std::vector<std::shared_ptr<WebRequest>> Requests;
};

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const WebQuery& query) {
    auto request = std::make_shared<WebRequest>();
    const Platform& platform = Engine::Settings().Platform;
    if (platform.Web && platform.Device.IsOnline) {
        request->m_Transfer = platform.Web->Start(query);
    }
    RunState<Pending>().Requests.push_back(request);
    return request;
}

Wait WebRequest::Done() const {
    return Until([request = shared_from_this()] { return request->IsDone(); });
}

void WebRequest::Abort() {
    if (!m_IsDone) {
        Finish({.Error = "Request aborted"});
    }
}

void WebRequest::Finish(WebReply reply) {
    // A transfer's own error is kept. The division is of integers: 204 gives 2 and passes, 304
    // gives 3 and becomes an error.
    if (reply.Error.empty() && reply.Status / 100 != 2) {
        reply.Error = "HTTP status " + std::to_string(reply.Status);
    }
    m_Reply = std::move(reply);
    m_Transfer.reset();
    m_IsDone = true;
}

void WebRequest::Step() {
    auto& requests = RunState<Pending>().Requests;
    // A listener may start further requests; they wait for the next frame.
    for (std::size_t i = 0, count = requests.size(); i < count; ++i) {
        // Refers to the request, not to its slot, so it stays valid when a listener's Get makes
        // the list reallocate.
        WebRequest& request = *requests[i];
        if (request.m_IsDone) {
            continue;
        }
        if (auto reply = request.m_Transfer ? request.m_Transfer->Poll() : WebReply{.Error = "No network"}) {
            request.Finish(std::move(*reply));
            std::exchange(request.Completed, {})(request);
        }
    }
    std::erase_if(requests, [](const auto& request) { return request->IsDone(); });
}

}  // namespace engine
