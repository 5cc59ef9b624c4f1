#pragma once

#include <QString>
#include <QStringList>

// What the parameter editor shows for each parameter node: the group above it, the parameter's
// name with its unit, and the help lines, all as string-table keys.
struct TFrameConfNode
{
    int Id = 0;
    const char *GroupKey = nullptr;
    const char *NameKey = nullptr;
    const char *Unit = ""; // begins with a blank when there is one
    const char *HelpKeys[2] = {};

    // The node's entry, or nullptr for a node the editor does not know.
    static const TFrameConfNode *Find(int id);

    QString GroupText() const;
    // The parameter's name followed by its unit.
    QString CaptionText() const;
    QStringList HelpLines() const;
};
