#pragma once

#include "engine/net/Http.h"

#include <deque>

namespace Orbek {

/// Fetches files a few at a time, in the order they were asked for.
class DownloadManager {
public:
    /// `done` runs in a later tick; downloads still open at shutdown are abandoned.
    void AddDownload(HttpRequest request, Http::Callback done);
    /// Abandons every download, waiting or under way; their callbacks never run.
    void CancelAll();

private:
    struct Task {
        HttpRequest request;
        Http::Callback done;
    };

    void StartWaiting();

    std::deque<Task> waiting;
    int workingCount = 0;
    LifetimeSource running;
};

} // namespace Orbek
