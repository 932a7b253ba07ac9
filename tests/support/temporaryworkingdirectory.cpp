/*
 * Switches the current directory to a fresh temporary folder for the object's lifetime and back in
 * the destructor.
 */
#include "temporaryworkingdirectory.h"

#include <QDir>

TemporaryWorkingDirectory::TemporaryWorkingDirectory()
    : m_previous(QDir::currentPath())
{
    m_active = m_folder.isValid() && QDir::setCurrent(m_folder.path());
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory()
{
    if (m_active)
        QDir::setCurrent(m_previous);
}

bool TemporaryWorkingDirectory::isActive() const
{
    return m_active;
}
