#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One running instance of the application per user and data folder. Two instances
// on the same local store would each write their own memory of it over the other's
// (running timers included), so a second start asks the running one to bring its
// window to the front and ends instead.
//
// The instance that holds a lock file in the application's data folder is the
// running one; it listens on a local socket in the user's runtime folder, named by
// the application's identifier, the user and the data folder, so that runs on other
// data folders (other homes) do not meet. A lock or socket left by a crashed
// instance is taken over by the next start.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);

    // True when no other instance runs on the data folder: this one is the running
    // instance from now on. False when another one runs: it has been asked to show
    // its window.
    bool claim();

signals:
    // A later start asked this instance to show and activate its window.
    void activationRequested();

private:
    SingleInstance(const QString& dataFolder, QObject* parent);

    void listen();
    void askRunningInstanceToActivate();
    void answerLaterStart();

    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer m_server;
};
