#include "framework/fsm/Fsm.h"

namespace Orbek {

void FsmBase::SetData(std::string_view name, int value) {
    data.insert_or_assign(std::string(name), value);
}

int FsmBase::GetData(std::string_view name) const {
    const auto found = data.find(name);
    if (found == data.end()) {
        throw FrameworkException("The state machine has no data '{0}'.", name);
    }
    return found->second;
}

int FsmBase::TakeData(std::string_view name) {
    const int value = GetData(name);
    RemoveData(name);
    return value;
}

void FsmBase::RemoveData(std::string_view name) {
    data.erase(std::string(name));
}

} // namespace Orbek
