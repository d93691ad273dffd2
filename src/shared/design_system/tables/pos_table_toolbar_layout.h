#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace norvek::ds {

// Search field and actions on one line when the search keeps at least 180 px, else on two.
class PosTableToolbarLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr double kMinSearch = 180;
    static constexpr double kGap = 10;
    static constexpr double kMaxSearch = 260;
    static constexpr double kLineGap = 8;

    using QObject::QObject;

    Q_INVOKABLE static bool fits(double width, double actionsWidth) {
        return width >= actionsWidth + kMinSearch + kGap;
    }
    Q_INVOKABLE static double searchWidth(double width, double actionsWidth);
    Q_INVOKABLE static double height(double width, double actionsWidth, double searchHeight, double actionsHeight);
    Q_INVOKABLE static double actionsX(double width, double actionsWidth) { return width - actionsWidth; }
    Q_INVOKABLE static double actionsY(double width, double actionsWidth, double searchHeight, double actionsHeight);
    Q_INVOKABLE static double searchY(double width, double actionsWidth, double searchHeight, double actionsHeight);
};

}  // namespace norvek::ds
