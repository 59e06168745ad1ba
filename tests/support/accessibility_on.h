#pragma once
// Switches the toolkit's accessibility on for a test, with no screen reader
// and no bus: events then reach the update handler a test installs. The
// offscreen platform keeps the toolkit's plain accessibility, which only its
// platform interface switches on, as the toolkit's own tests do.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace aw {

// Whether accessibility could be switched on.
inline bool switchAccessibilityOn() {
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* accessibility = platform ? platform->accessibility() : nullptr;
    if (!accessibility) return false;
    accessibility->setActive(true);
    return true;
}

}  // namespace aw
