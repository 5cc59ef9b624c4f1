#pragma once

#include "itemproject.h"

#include <QString>

#include <memory>
#include <vector>

// A category: a folder below the program folder (Path, stored as "Projects\<name>") holding
// the files of its projects.
class TItemDirectoryProjet final
{
public:
    TItemDirectoryProjet() = default;
    Q_DISABLE_COPY_MOVE(TItemDirectoryProjet)

    int Id = 0;
    QString Name;
    QString Path;
    bool Removed = false;
    std::vector<std::unique_ptr<TItemProject>> Projects;
};
