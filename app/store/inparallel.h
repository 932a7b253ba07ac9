#pragma once

#include <cstddef>
#include <functional>

// Runs `work(begin, end)` over [0, count) in contiguous shares, one per thread worth
// starting (each share at least `leastPerShare` long, no more threads than cores);
// the calling thread takes the first share and returns once all are done.
void inParallel(size_t count, size_t leastPerShare, const std::function<void(size_t begin, size_t end)>& work);
