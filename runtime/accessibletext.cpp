/*
 * Registers each finished Text with AssistiveTechnology, which sets its role and name only once a
 * client listens.
 */
#include "runtime/accessibletext.h"

#include "runtime/assistivetechnology.h"

#include <private/qquickaccessibleattached_p.h>

void AccessibleText::componentComplete()
{
    QQuickText::componentComplete();
    AssistiveTechnology::whenListening(this, [](QQuickItem* item, QQuickAccessibleAttached* accessible) {
        auto* text = static_cast<AccessibleText*>(item);
        accessible->setRole(QAccessible::StaticText);
        accessible->setName(text->text());
        // Later text changes rename it, and the connection ends with the accessibility object.
        QObject::connect(text, &QQuickText::textChanged, accessible, &QQuickAccessibleAttached::setName);
    });
}
