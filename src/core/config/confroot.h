#pragma once

#include <QString>

#include <memory>
#include <vector>

// One node of the parameter tree: a group (Id 100), an identification value (200..206) or a
// parameter (300..349), whose Id is its identity throughout the configuration editor.
class TConfRoot final
{
public:
    TConfRoot(int id, const QString &caption) : Id(id), Caption(caption) {}
    Q_DISABLE_COPY_MOVE(TConfRoot)

    int Id = 0;
    QString Caption;
    QString ValueText;
    std::vector<std::unique_ptr<TConfRoot>> Items;
};
