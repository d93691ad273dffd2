#pragma once

#include "core/common/pos_exception.h"

namespace norvek::catalog {

// The stored snapshot or the held definition moved while a conditional reply was resolved; the
// requester answers it with a complete request.
class CatalogDefinitionBaseChanged : public core::FormatError {
public:
    CatalogDefinitionBaseChanged() : core::FormatError("The authenticated catalog base changed.") {}
};

}  // namespace norvek::catalog
