#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>

// The signed-in user's details as the social network's Graph API returns them.
class FacebookProfile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString firstName READ firstName CONSTANT)
    Q_PROPERTY(QString lastName READ lastName CONSTANT)
    Q_PROPERTY(QString gender READ gender CONSTANT)
    Q_PROPERTY(int timezone READ timezone CONSTANT)
    Q_PROPERTY(QString locale READ locale CONSTANT)
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl CONSTANT)
    Q_PROPERTY(QString userId READ userId CONSTANT)
    Q_PROPERTY(bool verified READ verified CONSTANT)

public:
    explicit FacebookProfile(QObject* parent = nullptr);
    // A key missing from the map leaves its field empty.
    explicit FacebookProfile(const QVariantMap& details, QObject* parent = nullptr);

    const QString& firstName() const { return m_firstName; }
    const QString& lastName() const { return m_lastName; }
    const QString& gender() const { return m_gender; }
    int timezone() const { return m_timezone; }
    const QString& locale() const { return m_locale; }
    const QString& userId() const { return m_userId; }
    bool verified() const { return m_verified; }
    // The user's large picture on the Graph API host; empty without a user.
    QUrl pictureUrl() const;

    void clear();

private:
    QString m_firstName;
    QString m_lastName;
    QString m_gender;
    int m_timezone = -1;
    QString m_locale;
    QString m_userId;
    bool m_verified = false;
};
