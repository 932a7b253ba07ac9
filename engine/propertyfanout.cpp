/*
 * Keeps one entry per added object: a guarded pointer and a QQmlProperty resolved for the current
 * name. Changes to the value or to `active`, and each new target, write only while writing()
 * holds, meaning active with a valid value. A destroyed object leaves its entry behind with a null
 * pointer, which write and firstTarget skip.
 */
#include "engine/propertyfanout.h"

#include "runtime/scriptarrays.h"

#include <QJSValue>
#include <algorithm>

PropertyFanout::PropertyFanout(QObject* parent)
    : QObject(parent)
{
}

void PropertyFanout::setProperty(const QString& property)
{
    if (m_property == property)
        return;
    m_property = property;
    // Each target's property is resolved again under the new name.
    for (Target& target : m_targets)
        target.property = QQmlProperty(target.object, m_property);
    emit propertyChanged();
}

void PropertyFanout::setValue(const QVariant& value)
{
    // A script value (a list, a map) arrives wrapped; the targets take its plain form.
    std::optional<QVariant> plain = ScriptArrays::plainValue(value, "PropertyFanout.value");
    // The old value stays when no plain form comes back.
    if (!plain)
        return;
    m_value = std::move(*plain);
    writeAll();
    emit valueChanged();
}

void PropertyFanout::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    // Turning on pushes the current value into every target; turning off writes nothing, since
    // writing() is then false.
    writeAll();
    emit activeChanged();
}

bool PropertyFanout::addTarget(QObject* target)
{
    if (!target || hasTarget(target))
        return false;
    QQmlProperty property(target, m_property);
    if (!property.isValid())
        return false;
    m_targets.push_back({ target, property });
    // A new target gets the current value at once, but only while writing.
    if (writing())
        write(m_targets.back());
    return true;
}

bool PropertyFanout::removeTarget(QObject* target)
{
    const auto found = std::find_if(m_targets.begin(), m_targets.end(),
                                    [target](const Target& each) { return each.object == target; });
    // Null is rejected after the search so that a null argument cannot erase an entry whose object
    // was destroyed.
    if (!target || found == m_targets.end())
        return false;
    m_targets.erase(found);
    return true;
}

bool PropertyFanout::hasTarget(QObject* target) const
{
    return std::any_of(m_targets.begin(), m_targets.end(),
                       [target](const Target& each) { return each.object == target; });
}

QObject* PropertyFanout::firstTarget() const
{
    for (const Target& target : m_targets) {
        // Entries of destroyed objects are passed over.
        if (target.object)
            return target.object;
    }
    return nullptr;
}

void PropertyFanout::write(const Target& target) const
{
    if (target.object)
        target.property.write(m_value);
}

void PropertyFanout::writeAll() const
{
    if (!writing())
        return;
    for (const Target& target : m_targets)
        write(target);
}
