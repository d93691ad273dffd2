#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Type sizes and weights of the table, tab, page, record and form families, so their QML
// names a token instead of a number.
class PosComponentTokens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double captionSize MEMBER captionSize CONSTANT)
    Q_PROPERTY(double smallSize MEMBER smallSize CONSTANT)
    Q_PROPERTY(double labelSize MEMBER labelSize CONSTANT)
    Q_PROPERTY(double bodySize MEMBER bodySize CONSTANT)
    Q_PROPERTY(double rowSize MEMBER rowSize CONSTANT)
    Q_PROPERTY(double titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(double headingSize MEMBER headingSize CONSTANT)
    Q_PROPERTY(double displaySize MEMBER displaySize CONSTANT)
    Q_PROPERTY(double taskTitleSize MEMBER taskTitleSize CONSTANT)
    Q_PROPERTY(double pageTitleSize MEMBER pageTitleSize CONSTANT)
    Q_PROPERTY(int regular MEMBER regular CONSTANT)
    Q_PROPERTY(int medium MEMBER medium CONSTANT)
    Q_PROPERTY(int semibold MEMBER semibold CONSTANT)
    Q_PROPERTY(int bold MEMBER bold CONSTANT)
public:
    using QObject::QObject;

    double captionSize = 11;
    double smallSize = 12;
    double labelSize = 13;
    double bodySize = 14;
    double rowSize = 15;
    double titleSize = 17;
    double headingSize = 22;
    double displaySize = 28;
    double taskTitleSize = 16;
    double pageTitleSize = 30;
    int regular = 400;
    int medium = 500;
    int semibold = 600;
    int bold = 700;
};

}  // namespace norvek::ds
