#include "vktconfstructure.h"

#include "link/vktinfo.h"
#include "vktconf.h"

#include <QtGlobal>

#include <algorithm>

namespace {
struct TParam
{
    int Id;
    const char *Key;
};

struct TGroup
{
    const char *Key;
    std::vector<TParam> Params;
};

// G1..G12 with every parameter any version shows.
const std::vector<TGroup> &groups()
{
    static const std::vector<TGroup> table = {
        {QT_TRID_NOOP("strtxtManagerDevSettings_000"),
         {{300, QT_TRID_NOOP("strtxtManagerDevSettings_001")},
          {301, QT_TRID_NOOP("strtxtManagerDevSettings_002")}}},
        {QT_TRID_NOOP("strtxtManagerDevSettings_003"),
         {{302, QT_TRID_NOOP("strtxtManagerDevSettings_004")},
          {303, QT_TRID_NOOP("strtxtManagerDevSettings_005")},
          {304, QT_TRID_NOOP("strtxtManagerDevSettings_006")},
          {305, QT_TRID_NOOP("strtxtManagerDevSettings_007")}}},
        {QT_TRID_NOOP("strtxtManagerDevSettings_008"),
         {{306, QT_TRID_NOOP("strtxtManagerDevSettings_009")},
          {310, QT_TRID_NOOP("strtxtManagerDevSettings_010")},
          {311, QT_TRID_NOOP("strtxtManagerDevSettings_011")}}},
        {QT_TRID_NOOP("strtxtManagerDevSettings_012"),
         {{307, QT_TRID_NOOP("strtxtManagerDevSettings_014")},
          {308, QT_TRID_NOOP("strtxtManagerDevSettings_013")},
          {337, QT_TRID_NOOP("strtxtManagerDevSettings_065")}}},
        {QT_TRID_NOOP("strtxtManagerDevSettings_015"),
         {{309, QT_TRID_NOOP("strtxtManagerDevSettings_016")}}},
        {QT_TRID_NOOP("strtxtManagerDevSettings_025"),
         {{312, QT_TRID_NOOP("strtxtManagerDevSettings_026")},
          {313, QT_TRID_NOOP("strtxtManagerDevSettings_027")},
          {314, QT_TRID_NOOP("strtxtManagerDevSettings_028")},
          {315, QT_TRID_NOOP("strtxtManagerDevSettings_029")},
          {316, QT_TRID_NOOP("strtxtManagerDevSettings_030")},
          {317, QT_TRID_NOOP("strtxtManagerDevSettings_031")}}},
        {QT_TRID_NOOP("strtxtManagerDevSettings_038"),
         {{318, QT_TRID_NOOP("strtxtManagerDevSettings_040")},
          {319, QT_TRID_NOOP("strtxtManagerDevSettings_039")},
          {320, QT_TRID_NOOP("strtxtManagerDevSettings_041")}}},
        {QT_TRID_NOOP("strtxtManagerDevSettings_047"),
         {{321, QT_TRID_NOOP("strtxtManagerDevSettings_048")},
          {322, QT_TRID_NOOP("strtxtManagerDevSettings_062")},
          {323, QT_TRID_NOOP("strtxtManagerDevSettings_063")},
          {324, QT_TRID_NOOP("strtxtManagerDevSettings_064")},
          {325, QT_TRID_NOOP("strtxtManagerDevSettings_049")},
          {326, QT_TRID_NOOP("strtxtManagerDevSettings_050")},
          {327, QT_TRID_NOOP("strtxtManagerDevSettings_051")},
          {328, QT_TRID_NOOP("strtxtManagerDevSettings_052")},
          {329, QT_TRID_NOOP("strtxtManagerDevSettings_053")},
          {330, QT_TRID_NOOP("strtxtManagerDevSettings_054")},
          {331, QT_TRID_NOOP("strtxtManagerDevSettings_055")},
          {332, QT_TRID_NOOP("strtxtManagerDevSettings_056")},
          {333, QT_TRID_NOOP("strtxtManagerDevSettings_057")},
          {334, QT_TRID_NOOP("strtxtManagerDevSettings_058")},
          {338, QT_TRID_NOOP("strtxtManagerDevSettings_067")}}},
        {QT_TRID_NOOP("strtxtManagerDevSettings_059"),
         {{335, QT_TRID_NOOP("strtxtManagerDevSettings_060")},
          {336, QT_TRID_NOOP("strtxtManagerDevSettings_061")}}},
        {QT_TRID_NOOP("strtxtManagerDevSettings_068"),
         {{339, QT_TRID_NOOP("strtxtManagerDevSettings_001")},
          {340, QT_TRID_NOOP("strtxtManagerDevSettings_002")}}},
        {QT_TRID_NOOP("strtxtManagerDevSettings_069"),
         {{342, QT_TRID_NOOP("strtxtManagerDevSettings_070")},
          {343, QT_TRID_NOOP("strtxtManagerDevSettings_071")},
          {345, QT_TRID_NOOP("strtxtManagerDevSettings_072")},
          {349, QT_TRID_NOOP("strtxtManagerDevSettings_073")}}},
        {QT_TRID_NOOP("strtxtManagerDevSettings_017"),
         {{200, QT_TRID_NOOP("strtxtManagerDevSettings_018")},
          {201, QT_TRID_NOOP("strtxtManagerDevSettings_019")},
          {202, QT_TRID_NOOP("strtxtManagerDevSettings_020")},
          {203, QT_TRID_NOOP("strtxtManagerDevSettings_021")},
          {204, QT_TRID_NOOP("strtxtManagerDevSettings_022")},
          {205, QT_TRID_NOOP("strtxtManagerDevSettings_023")},
          {206, QT_TRID_NOOP("strtxtManagerDevSettings_024")}}},
    };
    return table;
}

// Which groups (bit n = G(n+1)) a version shows, and whether "Data save" (337) and
// "Min mass between stable" (338) are among the parameters.
struct TVersionTree
{
    std::vector<int> Versions;
    unsigned GroupMask;
    bool WithDataSave;
    bool WithMinMassBetweenStable;
};

constexpr unsigned G(int n)
{
    return 1u << (n - 1);
}
constexpr unsigned kBase = G(1) | G(2) | G(3) | G(4) | G(5) | G(12);

const std::vector<TVersionTree> &versionTrees()
{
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

QString withUnit(const QString &text, const char *unit)
{
    return text + QLatin1String(unit);
}
} // namespace

int TVKTConfStructure::TreeVersion(int firmwareVersion)
{
    return firmwareVersion == 24 ? 23 : firmwareVersion;
}

void TVKTConfStructure::BuildTree(int versionNumber)
{
    Groups.clear();
    const TVersionTree *tree = nullptr;
    for (const TVersionTree &row : versionTrees()) {
        if (std::find(row.Versions.begin(), row.Versions.end(), versionNumber) !=
            row.Versions.end())
            tree = &row;
    }
    if (!tree)
        return;
    const auto &all = groups();
    for (size_t g = 0; g < all.size(); ++g) {
        if (!(tree->GroupMask & (1u << g)))
            continue;
        auto group = std::make_unique<TConfRoot>(GroupId, qtTrId(all[g].Key));
        for (const TParam &param : all[g].Params) {
            if ((param.Id == 337 && !tree->WithDataSave) ||
                (param.Id == 338 && !tree->WithMinMassBetweenStable))
                continue;
            group->Items.push_back(std::make_unique<TConfRoot>(param.Id, qtTrId(param.Key)));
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

QString TVKTConfStructure::ValueTextOf(int id, const TVKTConf &c, const TVKTInfo &info)
{
    using C = TVKTConf;
    const QString separator = QStringLiteral(",  ");
    switch (id) {
    case 200:
        return info.ProgramId;
    case 201:
        return info.ProgramVersion + separator + info.ProgramDate;
    case 202:
        return info.ProgramText;
    case 203:
        return info.BootloaderId;
    case 204:
        return info.BootloaderVersion + separator + info.BootloaderDate;
    case 205:
        return info.BootloaderText;
    case 206:
        return info.SerialNumber;
    case 300:
        return withUnit(C::SelectionText(c.BaudRateList, c.ID_BAUD_RATE), " [bps]");
    case 301:
        return C::SelectionText(c.StopBitsList, c.ID_STOP_BITS);
    case 302:
        return withUnit(C::SelectionText(c.MaxDataList, c.ID_MAX_DATA), " [b]");
    case 303:
        return withUnit(QString::number(c.TIMEOUT), " [ms]");
    case 304:
        return withUnit(C::HexByteText(c.FIRST_END_CHAR), " [HEX]");
    case 305:
        return withUnit(C::HexByteText(c.SECOND_END_CHAR), " [HEX]");
    case 306:
        return withUnit(C::SelectionText(c.MaxFileList, c.ID_MAX_FILE), " [MB]");
    case 307:
        return withUnit(C::SelectionText(c.BlinkList, c.ID_BLINK), " [s]");
    case 308:
        return withUnit(C::SelectionText(c.LightTimeList, c.ID_LIGHT_TIME), " [s]");
    case 309:
        return C::SelectionText(c.WorkModeList, c.ID_WORK_MODE);
    case 310:
        return c.DEVICE_CLOCK;
    case 311:
        return C::CodeDecimalText(c.FILE_NUMBER);
    case 312:
        return C::MaskText(c.On1ActionList);
    case 313:
        return C::MaskText(c.Off1ActionList);
    case 314:
        return C::SelectionText(c.ControlTimeList, c.ID_CONTROL_TIME_1);
    case 315:
        return C::MaskText(c.On2ActionList);
    case 316:
        return C::MaskText(c.Off2ActionList);
    case 317:
        return C::SelectionText(c.ControlTimeList, c.ID_CONTROL_TIME_2);
    case 318:
        return withUnit(C::SelectionText(c.SendIntervalList, c.SEND_INTERVAL), " [s]");
    case 319:
        return withUnit(C::SelectionText(c.TimeBtwCopyList, c.TIME_BTW_COPY), " [s]");
    case 320:
        return C::HexBytesText(c.FRAME_SEND, c.BFFOR_COUNT);
    case 321:
        return C::SelectionText(c.FileFormatList, c.ID_FILE_FORMAT);
    case 322:
        return QString::number(c.MIN_BUF_COUNT);
    case 323:
        return QString::number(c.DEL_BEGIN_COUNT);
    case 324:
        return QString::number(c.DEL_END_COUNT);
    case 325:
        return C::HexBytesText(c.BUF_BEGIN_DATA, c.BUF_BEGIN_COUNT);
    case 326:
        return C::HexBytesText(c.BUF_END_DATA, c.BUF_END_COUNT);
    case 327:
        return C::SelectionText(c.ModeList, c.ID_MODE);
    case 328:
        return c.FormatText();
    case 329:
        return c.MultiplierText();
    case 330:
        return C::SelectionText(c.FileRecTypeList, c.ID_FILE_REC_TYPE);
    case 331:
        return C::MaskText(c.AddTagList);
    case 332:
        return withUnit(C::CodeDecimalText(c.MIN_MASS_CODE), " [kg]");
    case 333:
        return withUnit(c.StabTimeText(), " [s]");
    case 334:
        return QString::number(c.STAB_MIN_FRAME);
    case 335:
        return withUnit(C::CodeDecimalText(c.ALARM_ON_CODE), " [kg]");
    case 336:
        return withUnit(C::CodeDecimalText(c.ALARM_OFF_CODE), " [kg]");
    case 337:
        return withUnit(C::SelectionText(c.LightSaveTimeList, c.ID_LIGHT_SAVE_TIME), " [s]");
    case 338:
        return withUnit(C::CodeDecimalText(c.MIN_MASS_BETWEEN_STABLE_CODE), " [kg]");
    case 339:
        return withUnit(C::SelectionText(c.BaudRateList, c.DEVB_ID_BAUD_RATE), " [bps]");
    case 340:
        return C::SelectionText(c.StopBitsList, c.DEVB_ID_STOP_BITS);
    case 342:
        return C::DottedText(c.IP_ADDRESS);
    case 343:
        return C::DottedText(c.IP_MASK);
    case 345:
        return C::DottedText(c.IP_GATE);
    case 349:
        return C::PortText(c.TCP_PORT);
    default:
        return {};
    }
}
