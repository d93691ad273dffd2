#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace norvek::ds {

// The payment-style workspaces' widths and paddings, the file action rule and the checklist order.
class PosPaymentWorkspace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr double kEditorMaxWidth = 566;

    using QObject::QObject;

    Q_INVOKABLE static double controlsPaneWidth(double screenWidth);
    // Compact when the editor column would be narrower than 900 px: every screen below 1320 px.
    Q_INVOKABLE static bool isCompact(double screenWidth) { return screenWidth - controlsPaneWidth(screenWidth) < 900; }
    Q_INVOKABLE static double horizontalPadding(double screenWidth, double screenHeight);
    Q_INVOKABLE static double verticalPadding(double screenWidth, double screenHeight);
    // The content's minimum height in a pane of `available` height; 0 when unbounded.
    Q_INVOKABLE static double minimumContentHeight(double available, double verticalPadding);
    // Import and export actions hide while an import runs and on popup routes.
    Q_INVOKABLE static bool fileActionAllowed(bool importing, bool onPopupRoute) { return !importing && !onPopupRoute; }
    // A remote page shows the pager only when there is more than one page.
    Q_INVOKABLE static bool remotePager(int pageSize, int total) { return pageSize < total; }
};

// Open items first, then complete ones, each in the order given.
template <class T>
std::vector<T> posChecklistAttentionFirst(const std::vector<T>& items,
                                          const std::function<bool(const T&)>& isComplete) {
    std::vector<T> open;
    std::vector<T> complete;
    for (const T& item : items) (isComplete(item) ? complete : open).push_back(item);
    open.insert(open.end(), complete.begin(), complete.end());
    return open;
}

}  // namespace norvek::ds
