#pragma once

#include <QString>

#include <utility>

// What a core operation did: ok, or a message in the user's language saying what failed. The core
// returns it; only a command layer (a window action, a vkt-cli command) shows or prints it.
class [[nodiscard]] TResult final
{
public:
    static TResult Success() { return TResult(); }
    static TResult Failure(QString message)
    {
        TResult r;
        r.m_ok = false;
        r.m_message = std::move(message);
        return r;
    }

    bool Ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString &Message() const { return m_message; }

private:
    bool m_ok = true;
    QString m_message;
};
