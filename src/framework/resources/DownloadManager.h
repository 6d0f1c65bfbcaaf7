#pragma once

#include "engine/net/Http.h"

#include <deque>
#include <list>

namespace Orbek {

/// Fetches files a few at a time, in the order they were asked for. Each caller names itself as the owner of what it
/// asks for, and calls off only its own.
class DownloadManager {
public:
    /// `done` runs in a later tick; downloads still open at shutdown are abandoned.
    void AddDownload(HttpRequest request, Http::Callback done, const void* owner);
    /// Abandons the owner's downloads, waiting or under way; their callbacks never run.
    void Cancel(const void* owner);

private:
    struct Task {
        HttpRequest request;
        Http::Callback done;
        const void* owner;
    };
    struct Running {
        explicit Running(const void* owner) : owner(owner) {}

        const void* owner;
        LifetimeSource lifetime;
    };

    void StartWaiting();

    std::deque<Task> waiting;
    std::list<Running> running;
};

} // namespace Orbek
