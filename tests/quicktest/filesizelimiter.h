#pragma once

#include "filesizelimit.h"

#include <QObject>

#include <memory>

// Lets a test make every file of the process stop growing at a size, as a full disk
// would (singleton FileSizeLimiter of DaxumTest 1.0): `limit(bytes)` until `lift()`.
class FileSizeLimiter : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void limit(double bytes)
    {
        m_limit.reset();
        m_limit = std::make_unique<FileSizeLimit>(rlim_t(bytes));
    }
    Q_INVOKABLE void lift() { m_limit.reset(); }

private:
    std::unique_ptr<FileSizeLimit> m_limit;
};
