/*
 * Rows are parsed in file order and indexed by id, each from a reader that ends where its row
 * does.
 */
#include "framework/tables/DataTable.h"

#include "framework/FrameworkException.h"

namespace Orbek {

void DataTableBase::ParseData(std::string_view bytes) {
    try {
        for (BinaryReader file(bytes); file.Remaining() > 0;) {
            BinaryReader body(file.ReadCountedBytes());
            const int id = AddRow(body);
            // The index size before the insertion is the position of the row just added: the third
            // row gets 2.
            if (!indexById.emplace(id, static_cast<int>(indexById.size())).second) {
                throw FrameworkException("The row id '{0}' is used twice.", id);
            }
        }
    } catch (...) {
        indexById.clear();
        RemoveAllRows();
        throw;
    }
}

int DataTableBase::IndexOf(int id) const {
    const auto found = indexById.find(id);
    return found == indexById.end() ? -1 : found->second;
}

} // namespace Orbek
