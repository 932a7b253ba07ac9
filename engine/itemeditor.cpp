/*
 * Stores the editor's delegate components through one shared setter helper, which emits each
 * property's notify signal only on a real change. Also converts colour channels to fractions.
 */
#include "engine/itemeditor.h"

ItemEditor::ItemEditor(QQuickItem* parent)
    : QQuickItem(parent)
{
}

// `changed` is a pointer to the matching notify signal, so each setter is a single call; setting
// the same pointer again emits nothing, which keeps bindings that write back from looping.
void ItemEditor::assign(QQmlComponent*& member, QQmlComponent* component, void (ItemEditor::*changed)())
{
    if (member == component)
        return;
    member = component;
    emit(this->*changed)();
}

void ItemEditor::setContentDelegate(QQmlComponent* component)
{
    assign(m_contentDelegate, component, &ItemEditor::contentDelegateChanged);
}

void ItemEditor::setGroupDelegate(QQmlComponent* component)
{
    assign(m_groupDelegate, component, &ItemEditor::groupDelegateChanged);
}

void ItemEditor::setBoolDelegate(QQmlComponent* component)
{
    assign(m_boolDelegate, component, &ItemEditor::boolDelegateChanged);
}

void ItemEditor::setNumberDelegate(QQmlComponent* component)
{
    assign(m_numberDelegate, component, &ItemEditor::numberDelegateChanged);
}

void ItemEditor::setStringDelegate(QQmlComponent* component)
{
    assign(m_stringDelegate, component, &ItemEditor::stringDelegateChanged);
}

void ItemEditor::setPointDelegate(QQmlComponent* component)
{
    assign(m_pointDelegate, component, &ItemEditor::pointDelegateChanged);
}

void ItemEditor::setColorDelegate(QQmlComponent* component)
{
    assign(m_colorDelegate, component, &ItemEditor::colorDelegateChanged);
}

void ItemEditor::setTextureDelegate(QQmlComponent* component)
{
    assign(m_textureDelegate, component, &ItemEditor::textureDelegateChanged);
}

void ItemEditor::setArrayDelegate(QQmlComponent* component)
{
    assign(m_arrayDelegate, component, &ItemEditor::arrayDelegateChanged);
}

// Each slot returns the channel scaled from 0–255 to 0–1; for example, a red of 255 gives 1.0 and
// 128 gives about 0.502.
double ItemEditor::readColorPropertyWithRed(QColor color) { return color.redF(); }

double ItemEditor::readColorPropertyWithGreen(QColor color) { return color.greenF(); }

double ItemEditor::readColorPropertyWithBlue(QColor color) { return color.blueF(); }

double ItemEditor::readColorPropertyWithAlpha(QColor color) { return color.alphaF(); }
