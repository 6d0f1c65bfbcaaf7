#include "services/backends/LocalActions.h"

namespace Orbek {

std::future<std::string> LocalActions::CheckDependencies() {
    // Asked of the journal itself, which never waits for a pipe or writes through a link in its place.
    std::promise<std::string> answer;
    answer.set_value(journal.Problem());
    return answer.get_future();
}

} // namespace Orbek
