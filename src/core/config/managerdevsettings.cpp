/*
 * Builds the device settings file's key list once, from the parameter table rows that name a file
 * key, in file order. Saving, checking and loading all walk that one list, so they agree on keys
 * and order. Saving writes each key's current value. Loading first reads and range-checks every
 * key through ReadFile into a vector with one value per key, and only applies the vector when
 * every key has passed. The single manager also holds the identification record, the parameter
 * tree and the request frames built in its constructor.
 */
#include "managerdevsettings.h"

#include "confparametertable.h"
#include "helper/filecheck.h"
#include "helper/inixml.h"
#include "link/framecodec.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {
// Owned here so that ReleaseInstance can destroy it; Instance creates it on first use.
std::unique_ptr<TManagerDevSettings> gInstance;

using VktParameterTable::TRow;

// One key of the device settings file: a row's value, its byte list's count, or one byte of its
// mask or byte list.
struct TKey
{
    enum TPart
    {
        Value,
        Count,
        Byte
    };
    QString Path;
    const TRow *Row = nullptr;
    TPart Part = Value;
    int Index = 0;

    // Only a row's Value key can be a fraction; a count or byte key of the same row stays a whole
    // number.
    bool IsFraction() const { return Part == Value && Row->File.GetFraction; }
    QByteArray TVKTConf::*Bytes() const
    {
        // Mask rows keep their bytes in the mask field; other rows use the editor's byte array, or
        // File.Bytes where the editor holds no bytes.
        if (Row->Editor == TConfParameters::TEditor::Mask)
            return Row->Mask.Mask;
        return Row->Hex.Data ? Row->Hex.Data : Row->File.Bytes;
    }
    // The range of a whole number in the file.
    qint64 Min() const { return Part == Value ? Row->File.Min : 0; }
    // A count is bounded by its array size, a byte by 0..255 and a value by the row's file range.
    // For example, a byte list with Hex.Size 5 accepts a count of 0..5.
    qint64 Max() const { return Part == Count ? Row->Hex.Size : Part == Byte ? 255 : Row->File.Max; }
    // The list a selection must name an entry of, or nullptr.
    const TValueList *List(const TVKTConf &c) const
    {
        // Only a list row's Value key is checked for membership; ReadFile uses this to refuse ids
        // that name no entry.
        return Part == Value && Row->List.List ? &(c.*Row->List.List) : nullptr;
    }
    qint64 Get(const TVKTConf &c) const
    {
        if (Part == Count)
            return c.*Row->Hex.Count;
        if (Part == Byte) {
            const QByteArray &bytes = c.*Bytes();
            // A byte past the end of the stored array reads as 0, so a short array still writes
            // all its numbered keys.
            return Index < bytes.size() ? quint8(bytes.at(Index)) : 0;
        }
        // List rows give their selection id, not the device code, so the file holds entry ids.
        return Row->List.Selection ? qint64(c.*Row->List.Selection) : Row->File.Get(c);
    }
    void Set(TVKTConf &c, qint64 v) const
    {
        if (Part == Count) {
            // Stored as read; ReadFile has already bounded it to 0..Hex.Size.
            c.*Row->Hex.Count = quint8(v);
        } else if (Part == Byte) {
            // Masks and byte arrays are stored as they stand: the Checked flags are not touched.
            QByteArray &bytes = c.*Bytes();
            // Pads with zeros up to Index, so byte keys can arrive in any order. For example,
            // Index 3 into an empty array appends 4 zeros.
            if (bytes.size() <= Index)
                bytes.append(QByteArray(Index + 1 - bytes.size(), '\0'));
            bytes[Index] = char(v);
        } else if (Row->List.Select) {
            (c.*Row->List.Select)(quint8(v));
        } else {
            Row->File.Set(c, v);
        }
    }
};

// The keys of one row, in the order the file holds them.
void addKeys(std::vector<TKey> &keys, const TRow &row)
{
    const QString key = QString::fromLatin1(row.File.Key);
    if (row.Editor == TConfParameters::TEditor::Mask) {
        // A key ending in '_' takes the suffixes "0" and "1"; any other key takes "_L" and "_H".
        const bool numbered = key.endsWith(u'_');
        keys.push_back({key + (numbered ? QStringLiteral("0") : QStringLiteral("_L")), &row,
                        TKey::Byte, 0});
        keys.push_back({key + (numbered ? QStringLiteral("1") : QStringLiteral("_H")), &row,
                        TKey::Byte, 1});
        return;
    }
    // A size of zero means the row is one plain value key.
    const int size = row.Hex.Data ? row.Hex.Size : row.File.Bytes ? row.File.Size : 0;
    if (size == 0) {
        keys.push_back({key, &row});
        return;
    }
    // The count key comes before the bytes. With Size 3 the order is the count, then Key0, Key1
    // and Key2.
    if (row.File.CountKey)
        keys.push_back({QString::fromLatin1(row.File.CountKey), &row, TKey::Count});
    for (int i = 0; i < size; ++i)
        keys.push_back({key + QString::number(i), &row, TKey::Byte, i});
}

// The sections TFileCheck::Layout is given, both when saving into an existing file and when
// reading one.
const QStringList kGroups = {QStringLiteral("GENERAL"), QStringLiteral("RELAY"),
                             QStringLiteral("FRAME_SEND"), QStringLiteral("REGISTRATION"),
                             QStringLiteral("ALARM")};

bool hasEntry(const TValueList &list, qint64 id)
{
    for (const auto &entry : list)
        if (entry->Id() == id)
            return true;
    return false;
}

// Every key in the order it is written and read, from the parameter table's rows.
const std::vector<TKey> &fileKeys()
{
    // Built on the first call and reused, so ReadFile and LoadFromFile see the same indices.
    static const std::vector<TKey> keys = [] {
        std::vector<const TRow *> rows;
        for (const TRow &row : VktParameterTable::Rows())
            if (row.File.Key)
                rows.push_back(&row);
        // A stable sort keeps table order among rows with equal File.Order.
        std::stable_sort(rows.begin(), rows.end(), [](const TRow *a, const TRow *b) {
            return a->File.Order < b->File.Order;
        });
        std::vector<TKey> k;
        for (const TRow *row : rows)
            addKeys(k, *row);
        return k;
    }();
    return keys;
}
} // namespace

TManagerDevSettings &TManagerDevSettings::Instance()
{
    if (!gInstance)
        gInstance.reset(new TManagerDevSettings());
    return *gInstance;
}

void TManagerDevSettings::ReleaseInstance()
{
    gInstance.reset();
}

TManagerDevSettings::TManagerDevSettings() : FConf(std::make_unique<TVKTConf>())
{
    // Filled in TRequest order, which is the order Request() indexes by.
    FRequests = {TFrameCodec::ProgramIdentificationRequest(),
                 TFrameCodec::BootloaderIdentificationRequest(),
                 TFrameCodec::SerialNumberRequest(),
                 TFrameCodec::ReadClockRequest(),
                 TFrameCodec::ReadFileNumberRequest(),
                 TFrameCodec::ReadConfigurationRequest(),
                 TFrameCodec::ReadNetworkRequest()};
}

TResult TManagerDevSettings::SaveToFile(const QString &fileName)
{
    TIniXml ini(fileName);
    if (!ini.Error().isEmpty())
        return ini.Status();
    // A file of that name that is something else is not written into.
    if (ini.FileExisted()) {
        const TResult layout = TFileCheck::Layout(ini, kGroups);
        if (!layout)
            return layout;
    }
    const TVKTConf &conf = *FConf;
    // Every key is written whatever the row's Enabled says. Whole numbers are narrowed to int.
    for (const TKey &key : fileKeys()) {
        if (key.IsFraction())
            ini.WriteFloat(key.Path, key.Row->File.GetFraction(conf));
        else
            ini.WriteInteger(key.Path, int(key.Get(conf)));
    }
    return ini.Flush();
}

TResult TManagerDevSettings::ReadFile(const QString &fileName, std::vector<qint64> &values,
                                      double &multiplier) const
{
    // Checked before opening, so a missing file gets its own message.
    if (!QFileInfo(fileName).isFile())
        return TResult::Failure(tr("The file %1 does not exist.").arg(fileName));
    const TIniXml ini(fileName);
    TResult r = TFileCheck::Layout(ini, kGroups);
    if (!r)
        return r;
    // A key the file lacks reads as 0, as it always has.
    values.clear();
    values.reserve(fileKeys().size());
    // The fraction key also pushes a 0 into values, so values[i] always belongs to fileKeys()[i].
    // The fraction itself comes back through multiplier.
    multiplier = 0;
    for (const TKey &key : fileKeys()) {
        if (key.IsFraction()) {
            // The multiplier is bounded by the row's editor Range, not by the file's Min and Max.
            r = TFileCheck::Float(ini, key.Path, key.Row->Range.Low, key.Row->Range.High, 0,
                                  multiplier);
            values.push_back(0);
        } else {
            qint64 v = 0;
            r = TFileCheck::Integer(ini, key.Path, key.Min(), key.Max(), 0, v);
            const TValueList *list = key.List(*FConf);
            // Membership is checked only for keys the file has, because an absent key reads as 0,
            // which may name no entry.
            if (r && list && ini.HasKey(key.Path) && !hasEntry(*list, v))
                r = TResult::Failure(tr("The file %1 was refused: %2 holds %3, which is not an "
                                        "entry of its list.")
                                         .arg(fileName, key.Path)
                                         .arg(v));
            values.push_back(v);
        }
        // The first refused key ends the read, before anything is applied.
        if (!r)
            return r;
    }
    return TResult::Success();
}

TResult TManagerDevSettings::CheckFile(const QString &fileName) const
{
    std::vector<qint64> values;
    double multiplier = 0;
    return ReadFile(fileName, values, multiplier);
}

TResult TManagerDevSettings::LoadFromFile(const QString &fileName)
{
    // Every value is checked before the first one is taken: a refused file changes nothing, so
    // nothing of it can reach the recorder.
    std::vector<qint64> values;
    double multiplier = 0;
    const TResult r = ReadFile(fileName, values, multiplier);
    if (!r)
        return r;
    TVKTConf &conf = *FConf;
    // Applied in the same order ReadFile read them. List values go through the selection setters,
    // so the device codes follow.
    for (size_t i = 0; i < fileKeys().size(); ++i) {
        const TKey &key = fileKeys()[i];
        if (key.IsFraction())
            key.Row->File.SetFraction(conf, multiplier);
        else
            key.Set(conf, values[i]);
    }
    return TResult::Success();
}

void TManagerDevSettings::ResetDefaults()
{
    FConf->ResetDefaults();
}

void TManagerDevSettings::ResetNetworkDefaults()
{
    FConf->ResetNetworkDefaults();
}

void TManagerDevSettings::BuildTree(int versionNumber)
{
    FStructure.BuildTree(versionNumber);
}

void TManagerDevSettings::UpdateTreeTexts()
{
    FStructure.UpdateTreeTexts(*FConf, FInfo);
}
