#pragma once

#include "framework/events/GameEvent.h"

#include <string>

namespace Orbek {

/// A resource has been handed to the downloader, for the first time or again after a failure.
struct ResourceUpdateStartEventArgs : GameEvent<ResourceUpdateStartEventArgs> {
    std::string Name;
    int ZipLength;
};

struct ResourceUpdateChangedEventArgs : GameEvent<ResourceUpdateChangedEventArgs> {
    std::string Name;
    /// The compressed bytes received so far.
    int CurrentLength;
};

struct ResourceUpdateSuccessEventArgs : GameEvent<ResourceUpdateSuccessEventArgs> {
    std::string Name;
    int ZipLength;
};

/// One try of a download failed. Another follows until `RetryCount` has reached `TotalRetryCount`.
struct ResourceUpdateFailureEventArgs : GameEvent<ResourceUpdateFailureEventArgs> {
    std::string Name;
    std::string DownloadUri;
    int RetryCount;
    int TotalRetryCount;
    std::string ErrorMessage;
    /// No other try follows: the resource is not updated.
    bool Final;
};

} // namespace Orbek
