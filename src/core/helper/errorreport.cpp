/*
 * Sends error texts to a handler installed by the program, or to stderr when none is set.
 */
#include "errorreport.h"

#include <cstdio>

namespace {
TErrorReport::THandler &handler()
{
    static TErrorReport::THandler h;
    return h;
}
} // namespace

void TErrorReport::ReportError(const QString &text)
{
    if (handler()) {
        handler()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

TErrorReport::THandler TErrorReport::SetHandler(THandler h)
{
    // The old handler is moved out first, so the caller gets it back whole.
    THandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}
