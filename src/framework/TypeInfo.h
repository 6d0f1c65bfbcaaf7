#pragma once

#include <string>
#include <typeinfo>

namespace Orbek {

/// The name by which content refers to a class: "Orbek.Data.DataPlayer".
std::string FullTypeName(const std::type_info& type);
/// The same without its namespaces: "DataPlayer".
inline std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    return name.substr(name.rfind('.') + 1);
}

/// Numbers the classes of one family 0, 1, 2... as they are first asked for, so that a class can index a vector.
template <class Family>
class TypeNumbers {
public:
    template <class T>
    static int Of() {
        static const int number = next++;
        return number;
    }

private:
    static inline int next = 0;
};

} // namespace Orbek
