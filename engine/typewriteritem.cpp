/*
 * Reveals textSource one code unit per timer tick into typeWriterText. The timer exists only after
 * componentComplete. Before that, start, pause and stop go through hasTimer, which warns once and
 * does nothing. A delay below 1 skips the typing and shows the whole text at once. Changing the
 * text resets the progress, and changing the delay restarts the timer only if it was running.
 */
#include "engine/typewriteritem.h"

#include <QTimer>

TypeWriterItem::TypeWriterItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

int TypeWriterItem::typeDelay() const { return m_typeDelay; }

QString TypeWriterItem::textSource() const { return m_textSource; }

QString TypeWriterItem::typeWriterText() const { return m_typeWriterText; }

bool TypeWriterItem::running() const { return m_running; }

bool TypeWriterItem::finished() const { return m_finished; }

// Warns once per item, so repeated early calls do not flood the log.
bool TypeWriterItem::hasTimer()
{
    // Once per item: the first call too early tells the mistake.
    if (!m_timer && !m_warnedWithoutTimer) {
        m_warnedWithoutTimer = true;
        qWarning("TypeWriterItem: The timer of this item was not available. The function completed() may not be "
                 "called before from the system.");
    }
    return m_timer;
}

void TypeWriterItem::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

void TypeWriterItem::setFinished(bool finished)
{
    if (m_finished == finished)
        return;
    m_finished = finished;
    emit finishedChanged();
}

void TypeWriterItem::startTimer()
{
    // Needs the timer; callers check m_timer or hasTimer first.
    m_timer->start();
    setRunning(true);
}

void TypeWriterItem::stopTimer()
{
    // Stopping an idle timer emits nothing, so running changes only with a real transition.
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    setRunning(false);
}

void TypeWriterItem::showAllAtOnce()
{
    // Typing is skipped entirely: the full text and the finished signal arrive in the same call.
    m_typeWriterText = m_textSource;
    emit typeWriterTextChanged();
    emit typeWriterFinished();
}

void TypeWriterItem::componentComplete()
{
    QQuickItem::componentComplete();
    // The timer is a child of the item and is deleted with it.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &TypeWriterItem::updateTypeWriter);
    m_timer->setInterval(m_typeDelay);
    if (m_typeDelay < 1)
        showAllAtOnce();
    else
        startTimer();
}

void TypeWriterItem::start()
{
    // m_index is kept by pause, so start after pause continues where the typing stopped.
    if (m_typeDelay < 1)
        showAllAtOnce();
    else if (hasTimer())
        startTimer();
}

void TypeWriterItem::pause()
{
    if (hasTimer())
        stopTimer();
}

void TypeWriterItem::stop()
{
    if (!hasTimer())
        return;
    stopTimer();
    m_index = 0;
    m_typeWriterText.clear();
    emit typeWriterTextChanged();
}

void TypeWriterItem::updateTypeWriter()
{
    // For "ab": tick 1 gives "a", tick 2 gives "ab", and tick 3 takes this path and finishes. That
    // is one tick after the last character.
    if (m_index < m_textSource.size()) {
        setFinished(false);
        m_typeWriterText.append(m_textSource.at(m_index));
        ++m_index;
        emit typeWriterTextChanged();
        return;
    }
    // The view keeps showing the whole text; the next start types it anew.
    stopTimer();
    m_index = 0;
    m_typeWriterText.clear();
    setFinished(true);
    emit typeWriterFinished();
}

void TypeWriterItem::setTextSource(const QString& text)
{
    if (m_textSource == text)
        return;
    m_textSource = text;
    // A declaration sets the text before completion, when there is nothing to stop.
    if (m_timer)
        stopTimer();
    m_index = 0;
    m_typeWriterText.clear();
    setFinished(false);
    emit typeWriterTextChanged();
    emit textSourceChanged();
}

void TypeWriterItem::setTypeDelay(const int& delay)
{
    if (m_typeDelay == delay)
        return;
    m_typeDelay = delay;
    // A declaration sets the delay before completion; completion reads it.
    if (m_timer) {
        // A paused item stays paused with the new interval; only an active timer starts again.
        const bool wasActive = m_timer->isActive();
        stopTimer();
        if (delay <= 0) {
            showAllAtOnce();
        } else {
            m_timer->setInterval(delay);
            if (wasActive)
                startTimer();
        }
    }
    emit typeDelayChanged();
}
