/*
 * Holds the fixed table that maps each parameter node Id to the string keys the editor shows: a
 * group, a name, a unit suffix and up to two help keys. Find scans the table in order and returns
 * the first entry with the Id, or nullptr. The text methods turn the keys into text through qtTrId
 * each time they are called, so they follow the current language. Entries are found by Id, so
 * their order in the table, which is not sorted by Id, changes nothing.
 */
#include "frameconfnodes.h"

#include <QtGlobal>

namespace {
// Group keys of the parameter tree.
constexpr const char *kPort = "strtxtManagerDevSettings_000";
// Each group key is shared by every node listed under it, so those nodes show the same header
// text.
constexpr const char *kEnd = "strtxtManagerDevSettings_003";
constexpr const char *kSave = "strtxtManagerDevSettings_008";
constexpr const char *kLed = "strtxtManagerDevSettings_012";
constexpr const char *kMode = "strtxtManagerDevSettings_015";
constexpr const char *kOutputs = "strtxtManagerDevSettings_025";
constexpr const char *kAdditional = "strtxtManagerDevSettings_038";
constexpr const char *kCrossing = "strtxtManagerDevSettings_047";
constexpr const char *kAlarm = "strtxtManagerDevSettings_059";
// kMinMass is also the name key of node 338, so that node's header and caption use the same text.
constexpr const char *kMinMass = "strtxtManagerDevSettings_067";
constexpr const char *kDevB = "strtxtManagerDevSettings_068";
constexpr const char *kEthernet = "strtxtManagerDevSettings_069";

// Each entry holds its Id, group key, name key, unit and help keys. A unit is either empty or
// starts with a blank, and a help list shorter than two leaves the rest null, which HelpLines
// skips. Nodes 339 and 340 reuse the name keys of 300 and 301 under another group, and Ids left
// out of the table, such as 341 or 344, make Find return nullptr.
const TFrameConfNode kNodes[] = {
    {300, kPort, "strtxtManagerDevSettings_001", " [bps]", {}},
    {301, kPort, "strtxtManagerDevSettings_002", "", {}},
    {302, kEnd, "strtxtManagerDevSettings_004", " [b]", {"strtxtFrameConfig_002"}},
    {303, kEnd, "strtxtManagerDevSettings_005", " [ms]", {"strtxtFrameConfig_003"}},
    {304,
     kEnd,
     "strtxtManagerDevSettings_006",
     "",
     {"strtxtFrameConfig_004", "strtxtFrameConfig_005"}},
    {305,
     kEnd,
     "strtxtManagerDevSettings_007",
     "",
     {"strtxtFrameConfig_006", "strtxtFrameConfig_005"}},
    {306, kSave, "strtxtManagerDevSettings_009", " [MB]", {"strtxtFrameConfig_007"}},
    {307, kLed, "strtxtManagerDevSettings_014", " [s]", {"strtxtFrameConfig_008"}},
    {308, kLed, "strtxtManagerDevSettings_013", " [s]", {"strtxtFrameConfig_009"}},
    {337, kLed, "strtxtManagerDevSettings_065", " [s]", {"strtxtFrameConfig_017"}},
    {309, kMode, "strtxtManagerDevSettings_016", "", {"strtxtFrameConfig_010"}},
    {310, kSave, "strtxtManagerDevSettings_010", "", {}},
    {311, kSave, "strtxtManagerDevSettings_011", "", {}},
    {312, kOutputs, "strtxtManagerDevSettings_026", "", {}},
    {313, kOutputs, "strtxtManagerDevSettings_027", "", {}},
    {314, kOutputs, "strtxtManagerDevSettings_028", " [s]", {"strtxtFrameConfig_001"}},
    {315, kOutputs, "strtxtManagerDevSettings_029", "", {}},
    {316, kOutputs, "strtxtManagerDevSettings_030", "", {}},
    {317, kOutputs, "strtxtManagerDevSettings_031", " [s]", {"strtxtFrameConfig_001"}},
    {318, kAdditional, "strtxtManagerDevSettings_042", " [s]", {"strtxtFrameConfig_014"}},
    {319, kAdditional, "strtxtManagerDevSettings_039", "", {"strtxtFrameConfig_015"}},
    {320, kAdditional, "strtxtManagerDevSettings_043", "", {"strtxtFrameConfig_016"}},
    {321, kCrossing, "strtxtManagerDevSettings_048", "", {}},
    {322, kCrossing, "strtxtManagerDevSettings_062", "", {}},
    {323, kCrossing, "strtxtManagerDevSettings_063", "", {}},
    {324, kCrossing, "strtxtManagerDevSettings_064", "", {}},
    {325, kCrossing, "strtxtManagerDevSettings_049", "", {}},
    {326, kCrossing, "strtxtManagerDevSettings_050", "", {}},
    {327, kCrossing, "strtxtManagerDevSettings_051", "", {}},
    {328, kCrossing, "strtxtManagerDevSettings_052", "", {}},
    {329, kCrossing, "strtxtManagerDevSettings_053", "", {}},
    {330, kCrossing, "strtxtManagerDevSettings_054", "", {}},
    {331, kCrossing, "strtxtManagerDevSettings_055", "", {}},
    {332, kCrossing, "strtxtManagerDevSettings_056", " [kg]", {}},
    {333, kCrossing, "strtxtManagerDevSettings_057", " [s]", {}},
    {334, kCrossing, "strtxtManagerDevSettings_058", "", {}},
    {335, kAlarm, "strtxtManagerDevSettings_060", " [kg]", {}},
    {336, kAlarm, "strtxtManagerDevSettings_061", " [kg]", {}},
    {338, kMinMass, "strtxtManagerDevSettings_067", " [kg]", {}},
    {339, kDevB, "strtxtManagerDevSettings_001", " [bps]", {}},
    {340, kDevB, "strtxtManagerDevSettings_002", "", {}},
    {342, kEthernet, "strtxtManagerDevSettings_070", "", {}},
    {343, kEthernet, "strtxtManagerDevSettings_071", "", {}},
    {345, kEthernet, "strtxtManagerDevSettings_072", "", {}},
    {349, kEthernet, "strtxtManagerDevSettings_073", "", {}},
};
} // namespace

const TFrameConfNode *TFrameConfNode::Find(int id)
{
    // A linear scan over 45 entries; if an Id were listed twice, the first entry would win.
    for (const TFrameConfNode &node : kNodes) {
        if (node.Id == id)
            return &node;
    }
    return nullptr;
}

QString TFrameConfNode::GroupText() const
{
    return qtTrId(GroupKey);
}

QString TFrameConfNode::CaptionText() const
{
    // Some names end in a blank; the unit brings its own.
    return qtTrId(NameKey).trimmed() + QString::fromLatin1(Unit);
}

QStringList TFrameConfNode::HelpLines() const
{
    QStringList lines;
    // Null keys are skipped, so a node with no help keys gives an empty list; the order of the
    // keys is kept.
    for (const char *key : HelpKeys) {
        if (key)
            lines << qtTrId(key);
    }
    return lines;
}
