#pragma once

#include <QMap>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace norvek::ds {

// Where the terminal's display preferences are kept (the secure store on a terminal). The
// terminal settings fill this in with the real store; until then the memory store serves.
class PosPreferenceStore {
public:
    virtual ~PosPreferenceStore() = default;
    // The stored text, or none when the key is absent. Throws when the store cannot be read.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
};

class PosMemoryPreferenceStore : public PosPreferenceStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;

    QMap<QString, QString> values;
};

}  // namespace norvek::ds
