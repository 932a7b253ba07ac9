#pragma once

#include <QString>
#include <QTemporaryDir>

// Makes a fresh empty folder the current directory for its lifetime and restores
// the previous one afterwards, so that files a test looks up relative to the
// current directory (such as a translation folder "i18n") cannot come from elsewhere.
class TemporaryWorkingDirectory
{
public:
    TemporaryWorkingDirectory();
    ~TemporaryWorkingDirectory();
    TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
    TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

    bool isActive() const;

private:
    QTemporaryDir m_folder;
    QString m_previous;
    bool m_active = false;
};
