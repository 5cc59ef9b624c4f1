/*
 * Tests TIniXml, a settings store kept as an XML file and addressed by slash-separated paths below
 * the root element. Reading never creates or rewrites the file, and Flush leaves a file unchanged
 * unless something was written; files in other encodings are written back as UTF-8 only once
 * changed. A document that is malformed, too deep, too large or entity-laden leaves the store
 * inert: writes and Flush fail, and the file on disk is never touched. The remaining slots check
 * value conversions, locale-independent fractions, duplicate names and failing writes.
 */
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
    void newStoreWritesOnlyWhenFlushed()
    {
        // Reading from a store whose file is missing must not create the file. A Flush with
        // nothing written still writes the empty CONFIGURATION document, with a UTF-8 declaration
        // and CRLF line ends.
        const QString p = path("new.xml");
        {
            TIniXml ini(p);
            QCOMPARE(ini.ReadString("COM_PORT/PORT"), QString());
        }
        QVERIFY(!QFile::exists(p));
        {
            TIniXml ini(p);
            QVERIFY(ini.Flush());
        }
        QCOMPARE(readAll(p), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                        "<CONFIGURATION>\r\n"
                                        "</CONFIGURATION>\r\n"));
    }

    void readingAMissingKeyMakesNothing()
    {
        const QString p = path("read.xml");
        // The source uses LF line ends, no encoding in its declaration and a root named R, so any
        // rewrite would show up in the final byte comparison.
        const QByteArray original = "<?xml version=\"1.0\"?>\n<R><A>1</A></R>\n";
        write(p, original);
        {
            TIniXml ini(p);
            QCOMPARE(ini.ReadString("COM_PORT/PORT"), QString());
            QStringList names;
            // A missing path is not an error: ReadChildNames returns true with an empty list, and
            // "" stands for the root.
            QVERIFY(ini.ReadChildNames("MISSING/PATH", names));
            QVERIFY(names.isEmpty());
            QVERIFY(ini.ReadChildNames("", names));
            QCOMPARE(names, QStringList{"A"});
            QVERIFY(!ini.HasKey("COM_PORT"));
            QVERIFY(ini.Flush());
        }
        QCOMPARE(readAll(p), original);
    }

    // Files in other encodings are read as they are and never rewritten by reading; once
    // changed they are written as UTF-8 with a declaration that says so.
    void otherEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Builds UTF-16 little-endian text by hand: a byte-order mark, then each character's low
        // byte followed by its high byte.
        QByteArray utf16("\xFF\xFE", 2);
        const QString text =
            QStringLiteral("<?xml version='1.0' encoding='UTF-16'?>\n<CONFIGURATION><GENERAL>"
                           "<CAPTION>Ważenie ąć</CAPTION></GENERAL></CONFIGURATION>\n");
        for (QChar c : text) {
            utf16.append(char(c.unicode() & 0xFF));
            utf16.append(char(c.unicode() >> 8));
        }
        QTest::newRow("UTF-16") << utf16;
        // The literal is split after \xBF because a hex escape would otherwise also swallow the
        // following hex digit e.
        QTest::newRow("windows-1250")
            << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<CONFIGURATION>"
                          "<GENERAL><CAPTION>Wa\xBF" "enie \xB9\xE6</CAPTION></GENERAL>"
                          "</CONFIGURATION>\r\n");
    }
    void otherEncodings()
    {
        QFETCH(QByteArray, bytes);
        const QString p = path("encoded.xml");
        write(p, bytes);
        // Two read-and-flush passes must both leave the encoded bytes exactly as written.
        for (int pass = 0; pass < 2; ++pass) {
            TIniXml ini(p);
            QVERIFY2(ini.Error().isEmpty(), qPrintable(ini.Error()));
            QCOMPARE(ini.ReadString("GENERAL/CAPTION"), QStringLiteral("Ważenie ąć"));
            QVERIFY(ini.Flush());
            QCOMPARE(readAll(p), bytes);
        }
        {
            TIniXml ini(p);
            QVERIFY(ini.WriteString("GENERAL/FRAME", "00"));
            QVERIFY(ini.Flush());
        }
        const QByteArray written = readAll(p);
        // Whatever quotes, line ends and encoding the source used, the rewritten file begins with
        // this exact declaration, and the caption's letters are now stored as UTF-8 bytes.
        QVERIFY(written.startsWith("<?xml version='1.0' encoding='UTF-8'?>\n"));
        QVERIFY(written.contains("Wa\xC5\xBC" "enie \xC4\x85\xC4\x87"));
        TIniXml again(p);
        QCOMPARE(again.ReadString("GENERAL/CAPTION"), QStringLiteral("Ważenie ąć"));
    }

    // Nothing is built of a document nested deeper or larger than any settings file, and the
    // file is never written.
    void hostileDocumentsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        QByteArray deep = "<CONFIGURATION>";
        // 10000 nested elements and 17 nested elements are both refused, while
        // sixteenLevelsAreRead shows that 16 levels are allowed.
        deep += QByteArray("<a>").repeated(10000) + QByteArray("</a>").repeated(10000);
        deep += "</CONFIGURATION>";
        QTest::newRow("10000 levels") << deep << "nested deeper";
        QByteArray seventeen = QByteArray("<a>").repeated(17) + QByteArray("</a>").repeated(17);
        QTest::newRow("17 levels") << seventeen << "nested deeper";
        QByteArray huge = "<CONFIGURATION><X>";
        // MaxFileSize bytes of x plus the surrounding tags puts the file just over the limit.
        huge += QByteArray(int(TIniXml::MaxFileSize), 'x');
        huge += "</X></CONFIGURATION>";
        QTest::newRow("larger than the limit") << huge << "larger than";
        // A billion laughs: ten levels of entities, each ten of the one below.
        QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE CONFIGURATION [\n"
                            "<!ENTITY l0 \"lol\">\n";
        for (int i = 1; i <= 9; ++i)
            laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" +
                      QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
        // Expanding &l9; would give 10^9 copies of lol, so the store must refuse the document
        // outright.
        laughs += "]>\n<CONFIGURATION><GENERAL><CAPTION>&l9;</CAPTION></GENERAL></CONFIGURATION>";
        QTest::newRow("entity expansion") << laughs << "not a valid XML file";
    }
    void hostileDocumentsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        const QString p = path("hostile.xml");
        write(p, bytes);
        {
            TIniXml ini(p);
            // Each row names a fragment of the expected error. After the refusal, WriteString and
            // Flush both fail, and the file keeps its bytes.
            QVERIFY2(ini.Error().contains(fault), qPrintable(ini.Error()));
            QVERIFY(!ini.WriteString("A", "1"));
            QVERIFY(!ini.Flush());
        }
        QCOMPARE(readAll(p), bytes);
    }

    // An entity that names a file is not a way to read that file.
    void externalEntitiesAreNotFollowed()
    {
        const QString secret = path("secret.txt");
        write(secret, "the secret");
        const QString p = path("external.xml");
        // The entity points at a file that exists and can be read, so a caption without its text
        // shows that the store did not follow the entity.
        const QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE CONFIGURATION [\n"
                                 "<!ENTITY s SYSTEM \"file://" + secret.toUtf8() + "\">\n]>\n"
                                 "<CONFIGURATION><GENERAL><CAPTION>&s;</CAPTION></GENERAL>"
                                 "</CONFIGURATION>";
        write(p, bytes);
        {
            TIniXml ini(p);
            QVERIFY(!ini.ReadString("GENERAL/CAPTION").contains("secret"));
        }
        QCOMPARE(readAll(p), bytes);
    }

    void sixteenLevelsAreRead()
    {
        const QString p = path("sixteen.xml");
        // Sixteen levels deep: fifteen a elements and then b. The first a is the root and is not
        // named in paths, so the path is fourteen a segments and then b.
        write(p, QByteArray("<a>").repeated(15) + "<b>v</b>" + QByteArray("</a>").repeated(15));
        TIniXml ini(p);
        QCOMPARE(ini.ReadString(QStringList(14, "a").join('/') + "/b"), QString("v"));
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<int>("asInt");
        // ReadBool is true only for a positive integer. ReadInteger accepts blanks around the
        // digits but yields 0 for a word, for digits followed by letters and for an empty value,
        // and a missing key reads as false or 0.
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
        // The file may be left from an earlier row in the shared folder. The values are read back
        // from memory, with no Flush.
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
        // ReadString trims the blanks that WriteString stored.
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
        // The default locale is saved so it can be restored at the end; QLocale::setDefault
        // changes it for the rest of the process.
        const QLocale saved;
        const QString p = path("float.xml");
        QFile::remove(p);
        QLocale::setDefault(QLocale(writeLocale));
        {
            TIniXml ini(p);
            QVERIFY(ini.WriteFloat("M/MULT", 1.25));
            QVERIFY(ini.Flush());
        }
        // The file holds the writing locale's separator, for example "1,25" under pl_PL, and
        // ReadFloat must still read 1.25 under a locale that uses the other separator.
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
        // DeleteChild takes a parent path and a child name. A missing child returns false and
        // leaves its siblings in place, and "" as the parent means the root.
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
            // Duplicate names are listed in document order. Reads and writes by path act on the
            // first ITEM only, so the second keeps its text.
            QCOMPARE(names, (QStringList{"Z", "ITEM", "A", "ITEM"}));
            QCOMPARE(ini.ReadString("ITEM"), QString("first"));
            QVERIFY(ini.WriteString("ITEM", "changed"));
            QVERIFY(ini.WriteString("MISSING/PATH", "added"));
            QVERIFY(ini.Flush());
        }
        const QByteArray bytes = readAll(p);
        QVERIFY(bytes.contains("<ITEM>changed</ITEM>"));
        QVERIFY(bytes.contains("<ITEM>second</ITEM>"));
        // Writing to a missing path creates each missing element, nested with four-space
        // indentation and LF line ends.
        QVERIFY(bytes.contains("<MISSING>\n    <PATH>added</PATH>"));
    }

    void malformedFileIsReportedAndNeverOverwritten()
    {
        const QString p = path("bad.xml");
        const QByteArray broken = "<?xml version=\"1.0\"?><R><A>1</A>";
        write(p, broken);
        {
            TIniXml ini(p);
            // An unclosed root marks the store NotReady with an error. Reads come back empty,
            // writes and Flush fail, and the broken file stays as it was.
            QVERIFY(!ini.Error().isEmpty());
            QVERIFY(ini.NotReady());
            QCOMPARE(ini.ReadString("A"), QString());
            QVERIFY(!ini.WriteString("A", "2"));
            QVERIFY(!ini.Flush());
        }
        QCOMPARE(readAll(p), broken);
    }

    void invalidElementNameMakesTheStoreInert()
    {
        TIniXml ini(path("name.xml"));
        // An XML element name cannot begin with a digit. Once that error is set it sticks, so even
        // a valid name is refused afterwards and reads return nothing.
        QVERIFY(!ini.WriteString("1BAD", "x"));
        QVERIFY(!ini.Error().isEmpty());
        QVERIFY(!ini.WriteString("GOOD", "x"));
        QCOMPARE(ini.ReadString("GOOD"), QString());
    }

    void aFileThatCannotBeMadeFailsItsFlush()
    {
        const QString p = path("no/such/folder/x.xml");
        TIniXml ini(p);
        // The write succeeds in memory, and the failure shows only at Flush, whose TResult tests
        // as false and names the path in its message.
        QVERIFY(ini.WriteInteger("A", 1));
        const TResult flushed = ini.Flush();
        QVERIFY(!flushed);
        QVERIFY2(flushed.Message().contains(p), qPrintable(flushed.Message()));
        QVERIFY(!QFile::exists(p));
    }

    void splitPathTreatsBlanksAsSeparators()
    {
        QStringList parts;
        // Unlike THelpFunctions::SplitText, blanks act as separators here and empty parts are
        // dropped.
        TIniXml::SplitPath('/', " A/B C//D ", parts);
        QCOMPARE(parts, (QStringList{"A", "B", "C", "D"}));
    }
};

QTEST_GUILESS_MAIN(TstIniXml)
#include "tst_inixml.moc"
