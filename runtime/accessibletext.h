#pragma once

#include <private/qquicktext_p.h>

// A Text that assistive technology reads as static text named by its text. It is described
// only once a client listens, so that a chat of many messages carries no accessibility
// object per text while none does.
class AccessibleText : public QQuickText
{
    Q_OBJECT

public:
    using QQuickText::QQuickText;

protected:
    void componentComplete() override;
};
