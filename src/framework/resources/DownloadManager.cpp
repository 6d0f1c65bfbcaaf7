/*
 * Queues web requests and keeps at most four under way, refilling when one ends or an owner
 * cancels. Each running download holds the lifetime its request is bound to, in a list whose
 * iterators stay valid while others come and go.
 */
#include "framework/resources/DownloadManager.h"

#include <algorithm>

namespace Orbek {
namespace {

constexpr std::size_t MaxWorkingCount = 4;

} // namespace

void DownloadManager::AddDownload(HttpRequest request, Http::Callback done, const void* owner) {
    waiting.push_back({std::move(request), std::move(done), owner});
    StartWaiting();
}

void DownloadManager::Cancel(const void* owner) {
    std::erase_if(waiting, [&](const Task& task) { return task.owner == owner; });
    // Removing a running download ends its lifetime, which abandons its web request.
    running.remove_if([&](const Running& download) { return download.owner == owner; });
    StartWaiting();
}

void DownloadManager::StartWaiting() {
    // The task is popped only after the body, because `task` refers to the front of the queue
    // until then.
    for (; running.size() < MaxWorkingCount && !waiting.empty(); waiting.pop_front()) {
        Task& task = waiting.front();
        const auto slot = running.emplace(running.end(), task.owner);
        Http::Send(slot->lifetime.Get(), std::move(task.request),
                   [this, slot, done = std::move(task.done)](HttpResponse response) {
                       // The slot is freed first, so that `done` can add or cancel downloads
                       // without this one counting.
                       running.erase(slot);
                       StartWaiting();
                       done(std::move(response));
                   });
    }
}

} // namespace Orbek
