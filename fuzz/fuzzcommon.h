#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a Qt application object, a private program folder, errors kept
// off the terminal, and a scratch file for the inputs that the code under test reads from disk.
namespace FuzzCommon {
void Initialize();
QByteArray Bytes(const uint8_t *data, size_t size);
// Writes the input to a fixed file in the private folder and returns its path.
QString WriteScratch(const QByteArray &content, const QString &name = QStringLiteral("input.xml"));
QString Folder();
} // namespace FuzzCommon

#define VKT_FUZZ_ASSERT(condition)                                                               \
    do {                                                                                         \
        if (!(condition))                                                                        \
            __builtin_trap();                                                                    \
    } while (false)
