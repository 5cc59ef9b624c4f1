/*
 * Turns editor text into changes to the record for one parameter node. Store finds the node's row
 * with Find and rejects unknown and uneditable nodes. It then goes by what the row carries: a
 * value list through FindEntryId and StoreEntry, a mask through storeMaskCodes, a hex field
 * through storeHexList, anything else through the row's own Store function. A success returns the
 * row's write kind. A failure returns fail(), which never asks for a write.
 */
#include "confparameters.h"

#include "confparametertable.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

// Storing a value given as text into the record, by the node's row.

using namespace VktParameterTable;

namespace {
using TResult = TConfParameters::TResult;

// Every failure pairs its error with TWrite::None, so a caller that only looks at Write never
// sends after a rejected value.
TResult fail(TError error)
{
    return {error, TWrite::None};
}

// "31,32,33" (blanks also separate); each item one or two hexadecimal digits.
TError parseHexList(const QString &text, QByteArray &bytes)
{
    // Commas and any whitespace both split, and SkipEmptyParts drops empty items. So "31, 32 33"
    // and "31,,32 33" both give 31 32 33, and an empty text gives no bytes and no error.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    static const QRegularExpression hexItem(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
    bytes.clear();
    const QStringList items = text.split(separators, Qt::SkipEmptyParts);
    for (const QString &item : items) {
        // An item of three digits such as "123" fails here as NotANumber; it is never cut down to
        // a byte.
        if (!hexItem.match(item).hasMatch())
            return TError::NotANumber;
        // Two hex digits are at most 0xFF, so the char cast keeps the whole value.
        bytes.append(char(item.toUInt(nullptr, 16)));
    }
    return TError::None;
}

TError storeMaskCodes(TVKTConf &c, const TRow &row, const QString &text)
{
    // The row's Mask member pointer chooses which of the record's lists supplies the codes.
    const TValueList &list = c.*row.Mask.List;
    QString codes = text;
    // Brackets are dropped, so a code list written inside brackets is accepted as well.
    codes.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    quint8 low = 0;
    quint8 high = 0;
    for (const QString &raw : codes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString code = raw.trimmed();
        // Codes match without regard to case. A blank item, or the code of the list's first entry,
        // is accepted and adds nothing, which is why the search below starts at index 1.
        if (code.isEmpty() ||
            (!list.empty() && code.compare(list.front()->Code, Qt::CaseInsensitive) == 0))
            continue;
        bool found = false;
        for (size_t k = 1; k < list.size() && !found; ++k) {
            if (code.compare(list[k]->Code, Qt::CaseInsensitive) != 0)
                continue;
            const QByteArray &data = list[k]->Data;
            // Bits are ORed in, so repeating a code changes nothing: entries whose first Data
            // bytes are 0x01 and 0x04 give low 0x05.
            low |= data.size() > 0 ? quint8(data.at(0)) : 0;
            high |= data.size() > 1 ? quint8(data.at(1)) : 0;
            found = true;
        }
        // One unknown code returns before the setter runs, so the stored mask stays as it was.
        if (!found)
            return TError::NoSuchEntry;
    }
    (c.*row.Mask.Set)(low, high);
    return TError::None;
}

TError storeHexList(TVKTConf &c, const TRow &row, const QString &text)
{
    QByteArray bytes;
    if (const TError e = parseHexList(text, bytes); e != TError::None)
        return e;
    // The size is checked before anything is written, so too many bytes leave both the field and
    // its count untouched.
    if (bytes.size() > row.Hex.Size)
        return TError::TooManyBytes;
    QByteArray &data = c.*row.Hex.Data;
    // A field shorter than the row's size is first padded with zeros, so replace() below always
    // writes inside it.
    if (data.size() < row.Hex.Size)
        data.append(QByteArray(row.Hex.Size - data.size(), '\0'));
    // Only the given bytes are overwritten. For example, size 8 and "0D 0A" set bytes 0 and 1,
    // leave bytes 2 to 7 as they were, and make the count 2.
    data.replace(0, bytes.size(), bytes);
    c.*row.Hex.Count = quint8(bytes.size());
    return TError::None;
}

// The entry whose name in one of the four languages is the text: the lists are filled once more
// under each language's table, on a record of their own.
const TItemDBBase *findByNameInAnyLanguage(TValueList TVKTConf::*listOf, const QString &text,
                                           const TValueList &current)
{
    // A language whose .qm resource fails to load is skipped.
    for (const char *code : {"pl", "en", "de", "nl"}) {
        QTranslator translator;
        if (!translator.load(QStringLiteral(":/i18n/vkt_%1.qm").arg(QLatin1String(code))))
            continue;
        // The translator is installed only around FillValueLists. So only the scratch record's
        // lists are built in that language, and the translator is removed again before the search.
        QCoreApplication::installTranslator(&translator);
        TVKTConf scratch;
        scratch.FillValueLists();
        QCoreApplication::removeTranslator(&translator);
        // The match is mapped back by Id into the current list, because the scratch record and its
        // entries are destroyed at the end of each pass.
        if (const TItemDBBase *entry = TVKTConf::FindByName(scratch.*listOf, text))
            return TVKTConf::FindById(current, entry->Id());
    }
    return nullptr;
}
} // namespace

int TConfParameters::FindEntryId(const TVKTConf &conf, int id, const QString &text)
{
    const TRow *row = Find(id);
    // Only rows with a value list can answer; mask nodes and all other nodes give -1.
    if (!row || !row->List.List)
        return -1;
    const TValueList &list = conf.*row->List.List;
    const QString name = text.trimmed();
    // The name in the current language is tried first, then the other languages, then the text as
    // a number. So "3", if no entry is named that, selects the entry whose Id is 3, if there is
    // one.
    const TItemDBBase *entry = TVKTConf::FindByName(list, name);
    if (!entry)
        entry = findByNameInAnyLanguage(row->List.List, name, list);
    if (!entry) {
        bool ok = false;
        const int entryId = name.toInt(&ok);
        if (ok)
            entry = TVKTConf::FindById(list, entryId);
    }
    return entry ? entry->Id() : -1;
}

TResult TConfParameters::StoreEntry(TVKTConf &conf, int id, int entryId)
{
    const TRow *row = Find(id);
    if (!row || row->Editor == TEditor::None)
        return fail(TError::UnknownNode);
    if (!row->List.List)
        return fail(TError::NotEditable);
    // A -1 from FindEntryId ends here as NoSuchEntry, so Store needs no check of its own for an
    // unmatched name.
    if (entryId < 0 || !TVKTConf::FindById(conf.*row->List.List, entryId))
        return fail(TError::NoSuchEntry);
    (conf.*row->List.Select)(quint8(entryId));
    return {TError::None, row->Write};
}

TConfParameters::TResult TConfParameters::Store(TVKTConf &c, int id, const QString &input)
{
    // The input is trimmed once here, so the parsers and the rows' Store functions never see outer
    // blanks.
    const QString text = input.trimmed();
    const TRow *row = Find(id);
    if (!row || row->Editor == TEditor::None)
        return fail(TError::UnknownNode);
    // IsEditable runs before any parsing, so a disabled node rejects even text that is well
    // formed.
    if (!IsEditable(c, id))
        return fail(TError::NotEditable);
    if (row->List.List)
        return StoreEntry(c, id, FindEntryId(c, id, text));
    // A row with no mask, no hex field and no Store function keeps this default and reports
    // NotEditable.
    TError e = TError::NotEditable;
    if (row->Mask.List)
        e = storeMaskCodes(c, *row, text);
    else if (row->Hex.Data)
        e = storeHexList(c, *row, text);
    else if (row->Store)
        e = row->Store(c, text, row->Range);
    return e == TError::None ? TResult{TError::None, row->Write} : fail(e);
}
