#pragma once

#include <QQuickItem>

class QTimer;

// Reveals a source text one character (UTF-16 code unit) per timer tick:
// `typeWriterText` grows to the full `textSource`, and `typeWriterFinished()`
// follows one tick after the last character. Starts typing when complete; the
// text and the delay may be set before, controlling the typing may not.
class TypeWriterItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int typeDelay READ typeDelay WRITE setTypeDelay NOTIFY typeDelayChanged)
    Q_PROPERTY(QString textSource READ textSource WRITE setTextSource NOTIFY textSourceChanged)
    Q_PROPERTY(QString typeWriterText READ typeWriterText NOTIFY typeWriterTextChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged)

public:
    explicit TypeWriterItem(QQuickItem* parent = nullptr);

    int typeDelay() const;
    void setTypeDelay(const int& delay);
    QString textSource() const;
    void setTextSource(const QString& text);
    QString typeWriterText() const;
    bool running() const;
    bool finished() const;

    void componentComplete() override;

public slots:
    void start();
    void stop();
    void pause();

signals:
    void typeDelayChanged();
    void textSourceChanged();
    void typeWriterTextChanged();
    void runningChanged();
    void finishedChanged();
    void typeWriterFinished();

private slots:
    void updateTypeWriter();

private:
    bool hasTimer();
    void showAllAtOnce();
    void startTimer();
    void stopTimer();
    void setRunning(bool running);
    void setFinished(bool finished);

    int m_typeDelay = 100;
    QTimer* m_timer = nullptr;
    int m_index = 0;
    QString m_textSource;
    QString m_typeWriterText;
    bool m_running = false;
    bool m_finished = false;
    bool m_warnedWithoutTimer = false;
};
