/*
 * Builds the lookup lists that tie each setting's display name to an Id, a numeric Value, raw Data
 * bytes and, for the flag lists, a Code. FillValueLists empties every list through ClearValueLists
 * and AllLists, then refills each one with texts from qtTrId. It can therefore be called again
 * after a language change without doubling entries. Lookups elsewhere in the class search these
 * lists by Id, Value, Data or name, so changing an entry's Id or Data changes what those lookups
 * find.
 */
#include "vktconf.h"

#include "helper/helpfunctions.h"

// The value lists of the configuration record, rebuilt in the current language.

namespace {
// Makes one owned list item. Code defaults to empty, which is how every list except the action and
// tag lists leaves it.
std::unique_ptr<TItemDBBase> entry(int id, const QString &name, int value, const QByteArray &data,
                                   const QString &code = {})
{
    auto item = std::make_unique<TItemDBBase>(id, name);
    item->Value = value;
    item->Data = data;
    item->Code = code;
    return item;
}

// A one-byte Data holding the low eight bits of v.
QByteArray byte1(int v)
{
    return QByteArray(1, char(v));
}

// Entries whose Data is the one byte of their Value.
void fillByteValues(TValueList &list, std::initializer_list<std::pair<const char *, int>> rows)
{
    // Ids run from 0 in the order given, so a row's Id is its position in the list.
    int id = 0;
    for (const auto &[name, value] : rows) {
        list.push_back(entry(id, QString::fromLatin1(name), value, byte1(value)));
        ++id;
    }
}

void fillActions(TValueList &list)
{
    // Entry 0 means no action: Value 0, two zero bytes, and its own caption as Code, which
    // MaskText shows when no other entry is checked.
    const QString none = qtTrId("strtxtVKTConfig_000");
    list.push_back(entry(0, none, 0, THelpFunctions::LittleEndianBytes(0, 2), none));
    const struct
    {
        const char *code;
        QString name;
    } rows[] = {
        {"ReData", qtTrId("strtxtVKTConfig_001")},     {"ReByte", qtTrId("strtxtVKTConfig_002")},
        {"StrSave", qtTrId("strtxtVKTConfig_003")},    {"StSave", qtTrId("strtxtVKTConfig_004")},
        {"StrCopyUSB", qtTrId("strtxtVKTConfig_005")}, {"StCopyUSB", qtTrId("strtxtVKTConfig_006")},
        {"SetBtnTag", qtTrId("strtxtVKTConfig_007")},  {"SetUSBTag", qtTrId("strtxtVKTConfig_008")},
        {"DelUSBTab", qtTrId("strtxtVKTConfig_009")},  {"FrameOK", qtTrId("strtxtVKTConfig_019")},
        {"Stab", qtTrId("strtxtVKTConfig_020")},       {"AboveMin", qtTrId("strtxtVKTConfig_021")},
        {"BelowMin", qtTrId("strtxtVKTConfig_022")},   {"AlarmOn", qtTrId("strtxtVKTConfig_023")},
        {"AlarmOff", qtTrId("strtxtVKTConfig_024")},
    };
    int id = 1;
    for (const auto &row : rows) {
        // Each action is one bit of a 16-bit mask: Id 1 gives 1, Id 10 (FrameOK) gives 512, and
        // the fifteenth (AlarmOff) gives 16384, so all fit in the two Data bytes.
        const int bit = 1 << (id - 1);
        list.push_back(entry(id, row.name, bit, THelpFunctions::LittleEndianBytes(bit, 2),
                             QString::fromLatin1(row.code)));
        ++id;
    }
}
} // namespace

void TVKTConf::ClearValueLists()
{
    for (TValueList *list : AllLists())
        list->clear();
}

void TVKTConf::FillValueLists()
{
    // Without the clear, every call would append a second copy of each entry.
    ClearValueLists();

    FileFormatList.push_back(entry(0, qtTrId("strtxtVKTConfig_027"), 2, byte1(2)));
    FileFormatList.push_back(entry(1, qtTrId("strtxtVKTConfig_028"), 3, byte1(3)));

    // Every entry carries its own rate; 128000 included, so that a recorder read at that rate
    // is written back at it.
    const quint32 rates[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                             19200, 38400, 56000, 57600, 115200, 128000, 256000};
    // Baud-rate Ids start at 1, not 0, and every Value is 0, so Value cannot tell rates apart; a
    // rate is found by Id or by its four Data bytes, for example Id 7 is 9600.
    int id = 1;
    for (quint32 rate : rates)
        BaudRateList.push_back(
            entry(id++, QString::number(rate), 0, THelpFunctions::LittleEndianBytes(rate, 4)));

    // Two entries share Id 2 on purpose: a lookup keeps the last, so Id 2 stands for "2".
    StopBitsList.push_back(entry(0, QStringLiteral("0,5"), 0, byte1(0)));
    StopBitsList.push_back(entry(1, QStringLiteral("1,0"), 1, byte1(1)));
    StopBitsList.push_back(entry(2, QStringLiteral("1,5"), 2, byte1(2)));
    StopBitsList.push_back(entry(2, QStringLiteral("2"), 3, byte1(3)));

    // Max-data Ids run from 0 to 3, and the size lives only in the two Data bytes.
    id = 0;
    for (quint32 size : {128u, 256u, 512u, 1024u})
        MaxDataList.push_back(
            entry(id++, QString::number(size), 0, THelpFunctions::LittleEndianBytes(size, 2)));

    // Both light lists share one table whose Value is twenty times the shown number: "0,5" gives
    // 10 and "5" gives 100.
    for (TValueList *list : {&LightTimeList, &LightSaveTimeList})
        fillByteValues(*list,
                       {{"0", 0}, {"0,5", 10}, {"1,0", 20}, {"2", 40}, {"3", 60}, {"5", 100}});

    WorkModeList.push_back(entry(0, qtTrId("strtxtVKTConfig_010"), 0, byte1(0)));
    WorkModeList.push_back(entry(1, qtTrId("strtxtVKTConfig_011"), 1, byte1(1)));

    id = 0;
    // Value stays 0 here; the seconds are in the one Data byte.
    for (int seconds : {5, 10, 20, 30, 60})
        BlinkList.push_back(entry(id++, QString::number(seconds), 0, byte1(seconds)));

    id = 0;
    for (int mb : {1, 3, 5, 10, 20}) {
        // Converts megabytes to bytes: 20 gives 20971520, well inside both int and quint32.
        const quint32 bytes = quint32(mb) * 1048576u;
        MaxFileList.push_back(entry(id++, QString::number(mb), int(bytes),
                                    THelpFunctions::LittleEndianBytes(bytes, 4)));
    }

    id = 0;
    const std::pair<const char *, int> controlTimes[] = {
        {"0", 0}, {"0,5", 5}, {"1", 10}, {"2", 20}, {"3", 30}, {"4", 40}, {"5", 50}};
    // Value is ten times the shown number and also goes into the two Data bytes: "0,5" gives 5.
    for (const auto &[name, value] : controlTimes)
        ControlTimeList.push_back(entry(id++, QString::fromLatin1(name), value,
                                        THelpFunctions::LittleEndianBytes(value, 2)));

    for (TValueList *list : {&On1ActionList, &On2ActionList, &Off1ActionList, &Off2ActionList})
        fillActions(*list);

    // The stored byte is one less than the shown number, except for 0: "5" is stored as 4 and
    // "120" as 119.
    fillByteValues(TimeBtwCopyList,
                   {{"0", 0}, {"5", 4}, {"10", 9}, {"30", 29}, {"60", 59}, {"120", 119}});
    // Here the stored byte equals the shown number; the largest, 240, still fits in one byte.
    fillByteValues(SendIntervalList, {{"0", 0},
                                      {"1", 1},
                                      {"3", 3},
                                      {"5", 5},
                                      {"10", 10},
                                      {"15", 15},
                                      {"30", 30},
                                      {"60", 60},
                                      {"120", 120},
                                      {"240", 240}});

    ModeList.push_back(entry(0, qtTrId("strtxtManagerDevSettings_044"), 0, byte1(0)));

    FileRecTypeList.push_back(entry(0, qtTrId("strtxtManagerDevSettings_045"), 0, byte1(0)));
    FileRecTypeList.push_back(entry(1, qtTrId("strtxtManagerDevSettings_046"), 1, byte1(1)));

    const QString noOption = qtTrId("strtxtVKTConfig_012");
    // As in the action lists, entry 0 is the no-option row whose Code is its own caption.
    AddTagList.push_back(entry(0, noOption, 0, QByteArray(2, '\0'), noOption));
    const struct
    {
        const char *code;
        QString name;
        int value;
    } tags[] = {
        {"SaveAllOk", qtTrId("strtxtVKTConfig_013"), 1},
        {"SaveRAW", qtTrId("strtxtVKTConfig_014"), 2},
        {"SaveNoOk", qtTrId("strtxtVKTConfig_015"), 4},
        {"DoNotStop", qtTrId("strtxtVKTConfig_016"), 8},
        {"FirstStable", qtTrId("strtxtVKTConfig_025"), 16},
        {"AllStable", qtTrId("strtxtVKTConfig_026"), 32},
    };
    id = 1;
    for (const auto &tag : tags) {
        QByteArray data(2, '\0');
        // Each tag is one bit in the first of two Data bytes; the highest, 32, fits in a signed
        // char.
        data[0] = char(tag.value);
        AddTagList.push_back(entry(id++, tag.name, tag.value, data, QString::fromLatin1(tag.code)));
    }
}

std::vector<TValueList *> TVKTConf::AllLists()
{
    // Every value list has to appear here, because ClearValueLists only empties what this returns;
    // a missing list would gain a second copy of its entries on each refill.
    return {&FileFormatList,    &BaudRateList,  &StopBitsList,    &MaxDataList,    &LightTimeList,
            &LightSaveTimeList, &WorkModeList,  &BlinkList,       &MaxFileList,    &ControlTimeList,
            &On1ActionList,     &On2ActionList, &Off1ActionList,  &Off2ActionList, &TimeBtwCopyList,
            &SendIntervalList,  &ModeList,      &FileRecTypeList, &AddTagList};
}
