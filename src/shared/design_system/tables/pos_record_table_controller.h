#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// One sort of a record table: the column key and the direction.
struct PosRecordSort {
    QString column;
    bool descending = false;

    // From a sort menu value such as "name:desc": the column is the text before the first ":".
    static PosRecordSort fromMenuValue(const QString& value, bool descending);
    bool operator==(const PosRecordSort&) const = default;
};

// The search text and sorts of one record table, owned by its screen.
class PosRecordTableController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    // [{ column, descending }]
    Q_PROPERTY(QVariantList sorts READ sortList WRITE setSortList NOTIFY changed)
public:
    using QObject::QObject;

    QString query() const { return query_; }
    void setQuery(const QString& query);
    QList<PosRecordSort> sorts() const { return sorts_; }
    void setSorts(QList<PosRecordSort> sorts);
    QVariantList sortList() const;
    void setSortList(const QVariantList& sorts);

signals:
    void changed();

private:
    QString query_;
    QList<PosRecordSort> sorts_;
};

}  // namespace norvek::ds
