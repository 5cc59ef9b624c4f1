#pragma once

#include <QString>

// The folder where vkt_conf.xml and Projects live: the executable's folder, or the per-user data
// folder when the executable's folder cannot be written (an installed program).
class TProgramFolder final
{
public:
    // With a trailing "/".
    static QString Path();
    // Tests point the program at a temporary folder; an empty path restores the normal rule.
    static void SetPathForTests(const QString &path);
};
