#include "framework/resources/DownloadManager.h"

namespace Orbek {
namespace {

constexpr int MaxWorkingCount = 4;

} // namespace

void DownloadManager::AddDownload(HttpRequest request, Http::Callback done) {
    waiting.push_back({std::move(request), std::move(done)});
    StartWaiting();
}

void DownloadManager::CancelAll() {
    waiting.clear();
    running.End();
    workingCount = 0;
}

void DownloadManager::StartWaiting() {
    for (; workingCount < MaxWorkingCount && !waiting.empty(); waiting.pop_front()) {
        Task& task = waiting.front();
        ++workingCount;
        Http::Send(running.Get(), std::move(task.request), [this, done = std::move(task.done)](HttpResponse response) {
            --workingCount;
            StartWaiting();
            done(std::move(response));
        });
    }
}

} // namespace Orbek
