/*
 * Splits an index range into equal contiguous shares, one per thread, and runs them at the same
 * time.
 */
#include "app/store/inparallel.h"

#include <QThread>

#include <algorithm>
#include <future>
#include <vector>

void inParallel(size_t count, size_t leastPerShare, const std::function<void(size_t begin, size_t end)>& work)
{
    const size_t shares =
        std::clamp<size_t>(count / std::max<size_t>(1, leastPerShare), 1, size_t(std::max(1, QThread::idealThreadCount())));
    // With a count of 1000, leastPerShare 100 and 8 cores, there are 8 shares of 125 each: seven
    // run async and the caller runs [0,125).
    const size_t share = (count + shares - 1) / shares;
    std::vector<std::future<void>> others;
    for (size_t begin = share; begin < count; begin += share)
        others.push_back(std::async(std::launch::async, work, begin, std::min(count, begin + share)));
    work(0, std::min(count, share));
    for (std::future<void>& other : others)
        other.get();
}
