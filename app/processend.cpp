/*
 * Finishes pending store writes and flushes stdio before _exit, which runs no atexit handlers and
 * flushes nothing.
 */
#include "app/processend.h"

#include "runtime/pendingwrites.h"

#include <cstdio>
#include <unistd.h>

void endWithoutTeardown(int status)
{
    PendingWrites::finishAll();
    std::fflush(nullptr);
    _exit(status);
}
