#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace norvek::ds {

// One segment of a segmented control. QML hands segments as objects
// { value, label, enabled, segmentKey }; a missing `enabled` means enabled.
struct PosSegment {
    QVariant value;
    QString label;
    QString segmentKey;
    bool enabled = true;

    static PosSegment fromVariant(const QVariant& segment);
    bool operator==(const PosSegment&) const = default;
};

}  // namespace norvek::ds
