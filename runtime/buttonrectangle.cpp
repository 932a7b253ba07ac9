#include "runtime/buttonrectangle.h"

#include "runtime/assistivetechnology.h"

#include <private/qquickaccessibleattached_p.h>

void ButtonRectangle::componentComplete()
{
    QQuickRectangle::componentComplete();
    AssistiveTechnology::whenListening(this, [](QQuickItem* item, QQuickAccessibleAttached* accessible) {
        auto* button = static_cast<ButtonRectangle*>(item);
        accessible->setRole(QAccessible::Button);
        QObject::connect(accessible, &QQuickAccessibleAttached::pressAction, button,
                         &ButtonRectangle::pressForAssistiveTechnology);
        const QMetaObject* type = button->metaObject();
        const int text = type->indexOfProperty("text");
        if (text < 0)
            return;
        button->nameForAssistiveTechnology();
        const QMetaMethod follow = staticMetaObject.method(staticMetaObject.indexOfSlot("nameForAssistiveTechnology()"));
        QObject::connect(button, type->property(text).notifySignal(), button, follow);
    });
}

void ButtonRectangle::nameForAssistiveTechnology()
{
    QQuickAccessibleAttached::attachedProperties(this)->setName(property("text").toString());
}

void ButtonRectangle::pressForAssistiveTechnology()
{
    QMetaObject::invokeMethod(this, "clicked");
}
