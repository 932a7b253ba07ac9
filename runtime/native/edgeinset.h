#pragma once

#include <QMetaType>
#include <QObject>

// The safe-area insets of the screen in device-independent pixels: how far system
// bars and rounded corners reach into the window on each side.
class EdgeInset
{
    Q_GADGET
    Q_PROPERTY(float top MEMBER top)
    Q_PROPERTY(float left MEMBER left)
    Q_PROPERTY(float bottom MEMBER bottom)
    Q_PROPERTY(float right MEMBER right)

public:
    EdgeInset() = default;
    EdgeInset(float top, float left, float bottom, float right);
    EdgeInset(const EdgeInset&) = default;
    EdgeInset& operator=(const EdgeInset&) = default;
    virtual ~EdgeInset() = default;

    bool operator==(const EdgeInset& other) const;
    bool operator!=(const EdgeInset& other) const;

    float top = 0;
    float left = 0;
    float bottom = 0;
    float right = 0;
};

Q_DECLARE_METATYPE(EdgeInset)
