/*
 * Counts a script function's heap allocations. It points the QV4 block allocator's statistics
 * array at a local array for the duration of the call, then sums its bins.
 */
#include "scriptheap.h"

#include <QJSEngine>

#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

#include <numeric>

ScriptHeap::ScriptHeap(QJSEngine* engine)
    : m_engine(engine)
{
}

double ScriptHeap::allocationsBy(const QJSValue& work)
{
    // The heap counts its allocations, by size, into the array it is given.
    QV4::BlockAllocator& heap = m_engine->handle()->memoryManager->blockAllocator;
    uint counts[QV4::BlockAllocator::NumBins] = {};
    uint* const previous = heap.allocationStats;
    heap.allocationStats = counts;
    const QJSValue result = work.call();
    // The old array is restored before any error is rethrown, so the allocator keeps no pointer to
    // this stack array.
    heap.allocationStats = previous;
    if (result.isError())
        m_engine->throwError(result);
    return std::accumulate(std::begin(counts), std::end(counts), 0.0);
}
