#pragma once

#include <QAccessible>
#include <QObject>

// Stands for an assistive technology client (singleton AssistiveClient of DaxumTest 1.0):
// setting `listening` tells the process, as a platform's accessibility bridge does, that a
// client starts or stops listening.
class AssistiveClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool listening READ listening WRITE setListening)

public:
    bool listening() const { return m_listening; }
    void setListening(bool listening)
    {
        m_listening = listening;
        QAccessible::setActive(listening);
    }

private:
    bool m_listening = false;
};
