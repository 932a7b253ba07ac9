#pragma once

#include <QObject>
#include <QQmlIncubationController>
#include <QSet>
#include <QTimer>

#include <atomic>
#include <memory>

class QQuickWindow;

// Makes the objects an engine creates asynchronously (the rows a list makes ahead of
// the visible ones, asynchronous loaders) in short slices: a quarter of the screen's
// frame interval, then as long free for everything else. A slice ends early once a
// window has swapped a frame, so that making objects ahead never holds back a frame
// nor what follows it.
class FramePacedIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT

public:
    explicit FramePacedIncubationController(QObject* parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void incubateSlice();
    void watchWindows();

    QTimer m_nextSlice;
    // Shared with the render threads' connections, which may still run while this
    // controller goes away with its engine.
    std::shared_ptr<std::atomic<bool>> m_keepIncubating = std::make_shared<std::atomic<bool>>(true);
    QSet<QQuickWindow*> m_watchedWindows;
    int m_sliceMs = 4;
};
