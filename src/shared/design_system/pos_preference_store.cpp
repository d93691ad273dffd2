#include "shared/design_system/pos_preference_store.h"

namespace norvek::ds {

QCoro::Task<std::optional<QString>> PosMemoryPreferenceStore::read(QString key) {
    if (!values.contains(key)) co_return std::nullopt;
    co_return values.value(key);
}

QCoro::Task<void> PosMemoryPreferenceStore::write(QString key, QString value) {
    values.insert(key, value);
    co_return;
}

}  // namespace norvek::ds
