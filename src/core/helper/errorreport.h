#pragma once

#include <QString>

#include <functional>

// The application's standard error report. Core code hands every error it cannot handle itself
// to ReportError; the program installs a handler that shows a message box, vkt-cli one that prints
// to stderr. Without a handler the text goes to stderr.
class TErrorReport final
{
public:
    using THandler = std::function<void(const QString &)>;

    static void ReportError(const QString &text);
    // Returns the handler that was installed before, so that tests can restore it.
    static THandler SetHandler(THandler handler);
};
