#pragma once

#include <QIODevice>

namespace HttpKit {

// A request body that goes up once: after its first byte was read it cannot be
// rewound, so the network stack cannot send it a second time. It reads from the
// device it is given (and owns).
class SendOnceDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit SendOnceDevice(QIODevice* source, QObject* parent = nullptr);

    qint64 size() const override;
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QIODevice* m_source;
};

} // namespace HttpKit
