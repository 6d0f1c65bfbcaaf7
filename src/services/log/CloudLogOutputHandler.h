#pragma once

#include "services/SoleComponent.h"
#include "services/log/RequestBudget.h"

#include <string>
#include <string_view>

namespace Orbek {

/// Uploads every log line and every analytics event to the remote log, one GET request each, and never looks at the
/// answer. With no service address it sends nothing.
class CloudLogOutputHandler : public SoleComponent<CloudLogOutputHandler> {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    static void SetUserId(std::string userId) { Instance().userId = std::move(userId); }

    void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);
    void PointLog(std::string_view pointType, std::string_view pointValue);

    /// False when a line would be dropped, so that callers can save building it.
    bool IsAccepting() const { return !serviceAddr.empty() && requests.HasRoom(); }
    int OpenRequests() const { return requests.OpenRequests(); }

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    using Field = std::pair<std::string_view, std::string_view>;

    void Upload(std::string_view logType, std::initializer_list<Field> fields);

    std::string gameProgressId;
    std::string userId;
    std::string project;
    std::string logstore;
    std::string serviceAddr;
    RequestBudget requests;
};

} // namespace Orbek
