/*
 * Writes an event as one timestamped JSON line, appends it to a capped file and returns the same
 * line for further use.
 */
#include "services/backends/EventJournal.h"

#include "engine/platform/DataDirectory.h"

namespace Orbek {

EventJournal::EventJournal(const char* fileName) : file(DataDirectory::File(fileName)) {}

std::string EventJournal::Write(std::string_view event, const PropertyMap& properties, std::string_view extraFields) {
    std::string line = ToJson({{"time", Clock::Now()}, {"event", std::string(event)}, {"properties", properties}});
    // Inserted before the closing brace: {"a":1} with ,"b":2 becomes {"a":1,"b":2}.
    line.insert(line.size() - 1, extraFields);
    file.AppendLine(line);
    return line;
}

} // namespace Orbek
