#include "helper/inixml.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

class TstIniXml : public QObject
{
    Q_OBJECT
    QTemporaryDir FDir;
    QString path(const char *name) const { return FDir.filePath(QString::fromLatin1(name)); }
    static QByteArray readAll(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &p, const QByteArray &bytes)
    {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void newStoreWritesTheThreeLineFile()
    {
        const QString p = path("new.xml");
        { TIniXml ini(p); }
        QCOMPARE(readAll(p), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                        "<CONFIGURATION>\r\n"
                                        "</CONFIGURATION>\r\n"));
    }

    void readingAMissingKeyCreatesItsElements()
    {
        const QString p = path("read.xml");
        {
            TIniXml ini(p);
            QCOMPARE(ini.ReadString("COM_PORT/PORT"), QString());
        }
        TIniXml again(p);
        QStringList names;
        QVERIFY(again.ReadChildNames("", names));
        QCOMPARE(names, QStringList{"COM_PORT"});
        QVERIFY(again.ReadChildNames("COM_PORT", names));
        QCOMPARE(names, QStringList{"PORT"});
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<int>("asInt");
        QTest::newRow("one") << "1" << true << 1;
        QTest::newRow("two") << "2" << true << 2;
        QTest::newRow("zero") << "0" << false << 0;
        QTest::newRow("negative") << "-3" << false << -3;
        QTest::newRow("word") << "yes" << false << 0;
        QTest::newRow("blanks around") << "  42 " << true << 42;
        QTest::newRow("digits then letters") << "12ab" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
    }
    void conversions()
    {
        QFETCH(QString, stored);
        const QString p = path("conv.xml");
        QFile::remove(p);
        TIniXml ini(p);
        QVERIFY(ini.WriteString("A/B", stored));
        QTEST(ini.ReadBool("A/B"), "asBool");
        QTEST(ini.ReadInteger("A/B"), "asInt");
        QCOMPARE(ini.ReadBool("A/MISSING"), false);
        QCOMPARE(ini.ReadInteger("A/MISSING"), 0);
    }

    void stringsAreReadTrimmed()
    {
        TIniXml ini(path("trim.xml"));
        QVERIFY(ini.WriteString("X/Y", "   padded text  "));
        QCOMPARE(ini.ReadString("X/Y"), QString("padded text"));
    }

    void fractionsSurviveALocaleChange_data()
    {
        QTest::addColumn<QString>("writeLocale");
        QTest::addColumn<QString>("readLocale");
        QTest::newRow("comma to point") << "pl_PL" << "en_US";
        QTest::newRow("point to comma") << "en_US" << "de_DE";
    }
    void fractionsSurviveALocaleChange()
    {
        QFETCH(QString, writeLocale);
        QFETCH(QString, readLocale);
        const QLocale saved;
        const QString p = path("float.xml");
        QFile::remove(p);
        QLocale::setDefault(QLocale(writeLocale));
        {
            TIniXml ini(p);
            QVERIFY(ini.WriteFloat("M/MULT", 1.25));
        }
        QVERIFY(readAll(p).contains(QLocale(writeLocale).decimalPoint() == QLatin1String(",")
                                        ? "1,25"
                                        : "1.25"));
        QLocale::setDefault(QLocale(readLocale));
        TIniXml ini(p);
        QCOMPARE(ini.ReadFloat("M/MULT"), 1.25);
        QLocale::setDefault(saved);
    }

    void deleteChild()
    {
        TIniXml ini(path("del.xml"));
        ini.WriteString("A/B", "1");
        ini.WriteString("C", "2");
        QVERIFY(!ini.DeleteChild("A", "NOPE"));
        QCOMPARE(ini.ReadString("A/B"), QString("1"));
        QVERIFY(ini.DeleteChild("", "C"));
        QStringList names;
        ini.ReadChildNames("", names);
        QCOMPARE(names, QStringList{"A"});
    }

    void childNamesInDocumentOrderAndFirstOfSameName()
    {
        const QString p = path("dup.xml");
        write(p, "<?xml version=\"1.0\"?><R><Z>z</Z><ITEM>first</ITEM><A/><ITEM>second</ITEM></R>");
        {
            TIniXml ini(p);
            QStringList names;
            QVERIFY(ini.ReadChildNames("", names));
            QCOMPARE(names, (QStringList{"Z", "ITEM", "A", "ITEM"}));
            QCOMPARE(ini.ReadString("ITEM"), QString("first"));
            QVERIFY(ini.WriteString("ITEM", "changed"));
            QVERIFY(ini.ReadChildNames("MISSING/PATH", names));
            QVERIFY(names.isEmpty());
        }
        const QByteArray bytes = readAll(p);
        QVERIFY(bytes.contains("<ITEM>changed</ITEM>"));
        QVERIFY(bytes.contains("<ITEM>second</ITEM>"));
        QVERIFY(bytes.contains("<MISSING>"));
    }

    void malformedFileIsReportedAndNeverOverwritten()
    {
        const QString p = path("bad.xml");
        const QByteArray broken = "<?xml version=\"1.0\"?><R><A>1</A>";
        write(p, broken);
        {
            TIniXml ini(p);
            QVERIFY(!ini.Error().isEmpty());
            QVERIFY(ini.NotReady());
            QCOMPARE(ini.ReadString("A"), QString());
            QVERIFY(!ini.WriteString("A", "2"));
        }
        QCOMPARE(readAll(p), broken);
    }

    void invalidElementNameMakesTheStoreInert()
    {
        TIniXml ini(path("name.xml"));
        QVERIFY(!ini.WriteString("1BAD", "x"));
        QVERIFY(!ini.Error().isEmpty());
        QVERIFY(!ini.WriteString("GOOD", "x"));
        QCOMPARE(ini.ReadString("GOOD"), QString());
    }

    void unwritableNewFileGivesAnInertStore()
    {
        TIniXml ini(path("no/such/folder/x.xml"));
        QVERIFY(ini.NotReady());
        QVERIFY(!ini.WriteInteger("A", 1));
        QCOMPARE(ini.ReadInteger("A"), 0);
    }

    void splitPathTreatsBlanksAsSeparators()
    {
        QStringList parts;
        TIniXml::SplitPath('/', " A/B C//D ", parts);
        QCOMPARE(parts, (QStringList{"A", "B", "C", "D"}));
    }
};

QTEST_GUILESS_MAIN(TstIniXml)
#include "tst_inixml.moc"
