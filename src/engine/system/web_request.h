#pragma once

#include "engine/scene/action.h"
#include "engine/system/web_client.h"
#include "engine/timing/routine.h"

namespace engine {

/// A download. It ends at the start of a later frame, also when it fails at once, and runs on if nobody holds it.
///
///     const auto request = WebRequest::Get({.Url = address});
///     co_await request->Done();
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// It fails if the device is offline or the platform has no web client.
    static std::shared_ptr<WebRequest> Get(const WebQuery& query);

    Event<const WebRequest&> Completed;

    bool IsDone() const { return m_IsDone; }
    Wait Done() const;
    /// Ends it now with an error, and without raising `Completed`.
    void Abort();

    /// A network failure, or a status that isn't a success.
    bool HasError() const { return !m_Reply.Error.empty(); }
    const std::string& Error() const { return m_Reply.Error; }
    int Status() const { return m_Reply.Status; }
    const std::string& Text() const { return m_Reply.Body; }

    /// Completes the requests whose replies have come.
    static void Step();

private:
    void Finish(WebReply reply);

    std::unique_ptr<WebTransfer> m_Transfer;
    WebReply m_Reply;
    bool m_IsDone = false;
};

}  // namespace engine
