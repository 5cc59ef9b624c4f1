/*
 * Tests the THelpFunctions utilities: bit tests, hex and single-byte text conversions, text
 * splitting, folder creation, listing and deletion, the mapping between stored and native relative
 * paths, and the serial port list.
 */
#include "helper/helpfunctions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstHelpFunctions : public QObject
{
    Q_OBJECT
private slots:
    void bits()
    {
        QVERIFY(THelpFunctions::IsBitClear(0x66, 0));
        QVERIFY(!THelpFunctions::IsBitClear(0x67, 0));
        // 0xA1 is 1010 0001 in binary, so flags 0, 5 and 7 are set; flag i stands for bit i
        // counted from the least significant bit.
        const auto flags = THelpFunctions::ByteToFlags(0xA1);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(flags[i], i == 0 || i == 5 || i == 7);
    }

    void hexTextToBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Blanks are removed before digits are paired, so "3 1" reads as 0x31. A lone digit
        // becomes a whole byte, but an odd digit left after pairs is dropped, and an invalid pair
        // yields a zero byte rather than stopping.
        QTest::newRow("spaced pairs") << "31 32 33 0D 0A" << QByteArray::fromHex("3132330D0A");
        QTest::newRow("single character") << "A" << QByteArray::fromHex("0A");
        QTest::newRow("odd last dropped") << "ABC" << QByteArray::fromHex("AB");
        QTest::newRow("invalid pair") << "G1" << QByteArray(1, '\0');
        QTest::newRow("blanks around") << "  12  " << QByteArray::fromHex("12");
        QTest::newRow("space inside pair") << "3 1" << QByteArray::fromHex("31");
        QTest::newRow("lower case") << "ff" << QByteArray::fromHex("FF");
        QTest::newRow("empty") << "   " << QByteArray();
    }
    void hexTextToBytes()
    {
        QFETCH(QString, text);
        QTEST(THelpFunctions::HexTextToBytes(text), "bytes");
    }

    void bytesToHexText()
    {
        QCOMPARE(THelpFunctions::BytesToHexText(QByteArray::fromHex("00ABFF")), QString("00ABFF"));
    }

    void narrowTextKeepsEveryByte()
    {
        // Every byte value from 0 to 255 must map to exactly one character and back. The code page
        // is not Latin-1, since A5 and B9 become Ą and ą, and an empty string turns into a single
        // space.
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        const QString text = THelpFunctions::BytesToNarrowText(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(THelpFunctions::NarrowTextToBytes(text), all);
        QCOMPARE(THelpFunctions::BytesToNarrowText(QByteArray("\xA5\xB9")), QString("Ąą"));
        QCOMPARE(THelpFunctions::NarrowTextToBytes(QString()), QByteArray(" "));
    }

    void splitTextKeepsBlanks()
    {
        QStringList parts;
        // Unlike TIniXml::SplitPath, blanks are kept inside the parts and an empty field between
        // two separators stays in the list.
        THelpFunctions::SplitText(';', " a; b ;;c", parts);
        QCOMPARE(parts, (QStringList{" a", " b ", "", "c"}));
    }

    void folderChores()
    {
        QTemporaryDir dir;
        const QString deep = dir.filePath("a/b/c");
        // The trailing backslash must be accepted while the nested folders are still created.
        QVERIFY(THelpFunctions::CreateFolderPath(deep + "\\"));
        QVERIFY(QDir(deep).exists());
        QFile f(deep + "/x.vkt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The read-only file makes DeleteFolderTree remove a file the owner cannot write.
        f.setPermissions(QFile::ReadOwner);
        QFile(dir.filePath("a/y.vkt")).open(QIODevice::WriteOnly);

        QStringList list{"kept"};
        // ListFiles appends absolute paths to whatever the list already holds. With false only the
        // top folder is searched, so x.vkt three levels down is not listed, and a missing folder
        // adds nothing.
        THelpFunctions::ListFiles(list, dir.filePath("a"), false, "*.vkt");
        QCOMPARE(list, (QStringList{"kept", QDir(dir.filePath("a")).absoluteFilePath("y.vkt")}));
        THelpFunctions::ListFiles(list, dir.filePath("missing"), false, "*");
        QCOMPARE(list.size(), 2);

        QVERIFY(THelpFunctions::DeleteFolderTree(dir.filePath("a")));
        QVERIFY(!QDir(dir.filePath("a")).exists());
    }

    void storedPathsUseBackslashes()
    {
        QCOMPARE(THelpFunctions::ToNativeRelative("Projects\\Scales"), QString("Projects/Scales"));
        QCOMPARE(THelpFunctions::ToStoredRelative("Projects/Scales"), QString("Projects\\Scales"));
    }

    void serialPortListIsSorted()
    {
        QStringList names{"stale"};
        // The returned count must equal the list's size afterwards even though the list held an
        // entry before the call. The checks pass on a machine with or without serial ports.
        const int count = THelpFunctions::SerialPortList(&names);
        QCOMPARE(count, names.size());
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
    }
};

QTEST_GUILESS_MAIN(TstHelpFunctions)
#include "tst_helpfunctions.moc"
