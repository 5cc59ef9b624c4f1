#pragma once

#include <QString>

// The outcome of reading a project file.
struct TResultRec
{
    bool Ok = false;
    QString Message;
};
