#pragma once

#include <QString>

namespace norvek::core {

// The name of a duplicated record: the trimmed name, cut so that with " (copy)" it fits in
// `maxLength` UTF-16 code units. Below room for any of the name, the suffix alone.
QString duplicateName(const QString& name, int maxLength = 160);

}  // namespace norvek::core
