#pragma once

#include "confroot.h"

class TVKTConf;
class TVKTInfo;

// The recorder's configuration as a two-level tree of groups and parameters, chosen by firmware
// version, with the parameters' current values as text.
class TVKTConfStructure final
{
public:
    static constexpr int GroupId = 100;

    TVKTConfStructure() = default;
    Q_DISABLE_COPY_MOVE(TVKTConfStructure)

    // Rebuilds the groups for the version; an unknown version (24 included: its caller asks
    // for 23) gives an empty tree. Captions are read in the language in force; values are empty.
    void BuildTree(int versionNumber);
    // The tree version a recorder of this firmware version is shown with: 24 shares 23's tree.
    static int TreeVersion(int firmwareVersion);
    // Sets the value text of every parameter node from the records; groups are left alone.
    void UpdateTreeTexts(const TVKTConf &conf, const TVKTInfo &info);
    // The value text of a parameter node, with its unit; empty for an unknown Id.
    static QString ValueTextOf(int id, const TVKTConf &conf, const TVKTInfo &info);

    // The node with the Id (the first group for 100), or nullptr.
    const TConfRoot *FindNode(int id) const;

    std::vector<std::unique_ptr<TConfRoot>> Groups;
};
