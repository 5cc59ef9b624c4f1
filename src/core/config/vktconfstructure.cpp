/*
 * Builds the two-level configuration tree for a firmware version from a fixed table of version
 * rows. Each row names its versions, a bit mask of the groups they show and two flags for optional
 * parameter features. BuildTree walks the groups and rows of VktParameterTable in table order and
 * keeps only what the matching row allows. Value texts are filled separately by UpdateTreeTexts
 * through ValueTextOf, so BuildTree must run first.
 */
#include "vktconfstructure.h"

#include "confparametertable.h"

#include <QtGlobal>

#include <algorithm>

namespace {
using namespace VktParameterTable;

// Which groups (bit n = G(n+1)) a version shows, and whether the parameters of the two
// features (TFeature) are among them.
struct TVersionTree
{
    std::vector<int> Versions;
    unsigned GroupMask;
    bool WithDataSave;
    bool WithMinMassBetweenStable;
};

// Group n maps to bit n - 1: G(1) is 1 and G(12) is 2048.
constexpr unsigned G(int n)
{
    return 1u << (n - 1);
}
constexpr unsigned kBase = G(1) | G(2) | G(3) | G(4) | G(5) | G(12);

const std::vector<TVersionTree> &versionTrees()
{
    // A version absent from the table gets no tree. Each row's mask contains the masks of the rows
    // above it, so a later firmware only adds groups.
    static const std::vector<TVersionTree> table = {
        {{20}, kBase, false, false},
        {{21, 22, 23}, kBase | G(6), false, false},
        {{27}, kBase | G(6) | G(7), false, false},
        {{33, 39, 40, 41, 43}, kBase | G(6) | G(7) | G(8) | G(9), false, false},
        {{48, 49, 52, 53}, kBase | G(6) | G(7) | G(8) | G(9), true, false},
        {{54, 104, 106}, kBase | G(6) | G(7) | G(8) | G(9), true, true},
        {{107, 108, 109, 110, 111}, kBase | G(6) | G(7) | G(8) | G(9) | G(10) | G(11), true, true},
    };
    return table;
}
} // namespace

int TVKTConfStructure::TreeVersion(int firmwareVersion)
{
    return firmwareVersion == 24 ? 23 : firmwareVersion;
}

void TVKTConfStructure::BuildTree(int versionNumber)
{
    // Cleared first, so an unknown version leaves the tree empty instead of keeping the old one.
    Groups.clear();
    const TVersionTree *tree = nullptr;
    for (const TVersionTree &row : versionTrees()) {
        // There is no break, so a version listed in two rows would take the last one.
        if (std::find(row.Versions.begin(), row.Versions.end(), versionNumber) !=
            row.Versions.end())
            tree = &row;
    }
    if (!tree)
        return;
    for (const TGroup &g : VktParameterTable::Groups()) {
        if (!(tree->GroupMask & G(g.Number)))
            continue;
        // Every group node gets the same Id, GroupId, so FindNode(GroupId) can only return the
        // first group.
        auto group = std::make_unique<TConfRoot>(GroupId, qtTrId(g.Key));
        for (const TRow &row : Rows()) {
            // For version 48 the DataSave rows are kept and the MinMassBetweenStable rows are
            // dropped; from 54 on, both kinds are kept.
            if (row.Group != g.Number ||
                (row.Feature == TFeature::DataSave && !tree->WithDataSave) ||
                (row.Feature == TFeature::MinMassBetweenStable && !tree->WithMinMassBetweenStable))
                continue;
            group->Items.push_back(std::make_unique<TConfRoot>(row.Id, qtTrId(row.CaptionKey)));
        }
        Groups.push_back(std::move(group));
    }
}

void TVKTConfStructure::UpdateTreeTexts(const TVKTConf &conf, const TVKTInfo &info)
{
    for (const auto &group : Groups) {
        for (const auto &item : group->Items)
            item->ValueText = ValueTextOf(item->Id, conf, info);
    }
}

const TConfRoot *TVKTConfStructure::FindNode(int id) const
{
    for (const auto &group : Groups) {
        if (group->Id == id)
            return group.get();
        for (const auto &item : group->Items) {
            if (item->Id == id)
                return item.get();
        }
    }
    return nullptr;
}

QString TVKTConfStructure::ValueTextOf(int id, const TVKTConf &conf, const TVKTInfo &info)
{
    return TConfParameters::ValueText(conf, info, id);
}
