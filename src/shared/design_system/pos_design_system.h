#pragma once

class QQmlEngine;

namespace norvek::ds {

// Makes the Norvek.Toolkit and Norvek.DesignSystem QML modules importable in `engine` and
// loads the terminal's typeface. Call once per engine before loading any QML (the
// application and every screen test do).
void installDesignSystem(QQmlEngine& engine);

}  // namespace norvek::ds
