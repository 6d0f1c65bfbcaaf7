#pragma once

#include "engine/platform/CappedFile.h"
#include "services/analytics/PropertyMap.h"

namespace Orbek {

/// A size-limited file of JSON lines in the data directory, where a local provider puts what it is told.
class EventJournal {
public:
    explicit EventJournal(const char* fileName);

    /// Appends {"time", "event", "properties"} and returns that line. `extraFields` is JSON that starts with a comma.
    std::string Write(std::string_view event, const PropertyMap& properties, std::string_view extraFields = {});
    /// Empty when the journal can be written, else why not.
    std::string Problem() { return file.Problem(); }

private:
    CappedFile file;
};

} // namespace Orbek
