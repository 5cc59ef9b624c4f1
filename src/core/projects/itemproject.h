#pragma once

#include "itemcondition.h"

#include <QString>

#include <memory>
#include <vector>

// A project: a named list of conditions with the data table's display options, stored as one
// *.pvkt file (Name) in its category's folder (CategoryPath).
class TItemProject final
{
public:
    TItemProject() = default;
    Q_DISABLE_COPY_MOVE(TItemProject)

    int Id = 0;
    QString Name;
    QString Caption;
    int CategoryId = 0;
    QString CategoryName;
    QString CategoryPath;
    QString Frame;
    bool Removed = false;
    bool LpFromVkt = true;
    bool DateFromVkt = true;
    bool TimeFromVkt = true;
    std::vector<std::unique_ptr<TItemCondition>> Conditions;
    int SplitData = 0;
    double LimitUpper = 0;
    double LimitLower = 0;

    bool IsProjectNode() const { return !Name.isEmpty(); }
    // Ids repeat across categories, so a project is known by both.
    bool SameProjectAs(const TItemProject &other) const
    {
        return CategoryId == other.CategoryId && Id == other.Id;
    }
};
