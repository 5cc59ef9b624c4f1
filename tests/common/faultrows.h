#pragma once

#include "simprocess.h"

#include <QStringList>
#include <QTest>

// Rows of simulator faults for the fault-injection tests: each fault on TCP and on a
// pseudo-terminal.
inline QStringList args(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

inline void addFaultRows(const char *const rows[][2], int count)
{
    QTest::addColumn<int>("endpoint");
    QTest::addColumn<QStringList>("faults");
    for (int i = 0; i < count; ++i) {
        QTest::addRow("tcp, %s", rows[i][0]) << int(TSimProcess::Tcp) << args(rows[i][1]);
        QTest::addRow("pty, %s", rows[i][0]) << int(TSimProcess::Pty) << args(rows[i][1]);
    }
}
