#pragma once

#include <QThread>

#include <memory>
#include <utility>

// A value read back on a thread of its own while the rest of the start goes on, and
// taken by the GUI thread once it is needed: take() waits for the read.
template<class Result>
class BackgroundRead
{
public:
    BackgroundRead() = default;
    BackgroundRead(const BackgroundRead&) = delete;
    BackgroundRead& operator=(const BackgroundRead&) = delete;
    ~BackgroundRead() { wait(); }

    // Starts `read(Result&)` on a thread; a read started before is waited for and dropped.
    template<class Read>
    void start(Read read)
    {
        wait();
        m_result = std::make_unique<Result>();
        Result* result = m_result.get();
        m_thread.reset(QThread::create([result, read = std::move(read)] { read(*result); }));
        m_thread->start();
    }

    bool started() const { return bool(m_result); }

    // The result of the read started last, once it is done; none when none was started.
    std::unique_ptr<Result> take()
    {
        wait();
        return std::move(m_result);
    }

    void drop()
    {
        wait();
        m_result.reset();
    }

private:
    void wait()
    {
        if (m_thread)
            m_thread->wait();
        m_thread.reset();
    }

    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<Result> m_result;
};
