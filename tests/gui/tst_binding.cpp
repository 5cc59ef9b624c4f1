/*
 * Checks how widget binding links an item's properties to Qt input widgets. Bind connects a widget
 * to a property, with the property name matched regardless of case, and shows the current value.
 * Edits in the widget are written back to the property and reported through OnChangeProperty.
 * ShowValue pushes a value through the bound widget, and Unbind cuts the link.
 * RegisterWidgetBindings must run once before any test, and a widget is converted only when its
 * exact class has a registered conversion.
 */
#include "ui/itemdbbase.h"
#include "ui/widgetbinding.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

// An item with one property of each kind the dialogs bind.
class TBoundItem final : public TItemDBBase
{
    Q_OBJECT
    Q_PROPERTY(bool Flag MEMBER Flag)
    Q_PROPERTY(int Number MEMBER Number)
    Q_PROPERTY(QString Text MEMBER Text)
    Q_PROPERTY(QDateTime Stamp MEMBER Stamp)
public:
    // Each member is exposed through Q_PROPERTY with MEMBER, so binding by name reads and writes
    // these fields directly.
    bool Flag = false;
    int Number = 0;
    QString Text;
    QDateTime Stamp;
};

// A line edit of a derived kind: hooked, but no conversion matches its exact kind.
class TDerivedLineEdit final : public QLineEdit
{
    Q_OBJECT
};

class TstBinding : public QObject
{
    Q_OBJECT
private slots:
    // Registers the per-widget conversions once; without this call no widget kind would be hooked.
    void initTestCase() { RegisterWidgetBindings(); }

    void checkBoxShowsBooleanAndNumbers_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("checked");
        // Text values parse as booleans regardless of case. Among numbers, 2 checks the box while
        // 0 and -1 leave it unchecked, so a negative number counts as false.
        QTest::newRow("True") << QVariant("True") << true;
        QTest::newRow("false") << QVariant("false") << false;
        QTest::newRow("2") << QVariant(2) << true;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("-1") << QVariant(-1) << false;
    }
    void checkBoxShowsBooleanAndNumbers()
    {
        QFETCH(QVariant, value);
        TBoundItem item;
        item.Flag = true;
        QCheckBox box;
        // The box starts checked, so each row that expects false shows that ShowValue really
        // unchecks it.
        item.Bind(&box, "Flag");
        QVERIFY(box.isChecked());
        item.ShowValue("Flag", value);
        QTEST(box.isChecked(), "checked");
        // ShowValue also writes back to the property, because the change of the box's state flows
        // back through the binding.
        QTEST(item.Flag, "checked");
    }

    void fieldChangesReachTheProperty()
    {
        TBoundItem item;
        QStringList changed;
        item.OnChangeProperty = [&](const QString &p) { changed << p; };
        QLineEdit edit;
        QSpinBox spin;
        spin.setRange(0, 100);
        item.Bind(&edit, "text"); // names are matched without regard to case
        item.Bind(&spin, "Number");
        // Binding itself may already report changes, so the list is cleared to count only changes
        // made by the user.
        changed.clear();
        QTest::keyClicks(&edit, "abc");
        spin.setValue(42);
        QCOMPARE(item.Text, QString("abc"));
        QCOMPARE(item.Number, 42);
        QCOMPARE(changed.last(), QString("Number"));

        // After Unbind, a later change of the spin box no longer reaches Number, which stays at
        // 42.
        item.Unbind(&spin);
        spin.setValue(7);
        QCOMPARE(item.Number, 42);
    }

    void unknownPropertyBindsNothing()
    {
        TBoundItem item;
        QLineEdit edit;
        item.Bind(&edit, "NoSuchProperty");
        edit.setText("x");
        // A property that does not exist leaves the edit unhooked, so the text stays empty.
        QCOMPARE(item.Text, QString());
    }

    void comboBindsIdAndShowsName()
    {
        TItemDBBase a(3, "three"), b(5, "five"), c(9, "nine");
        QComboBox combo;
        for (TItemDBBase *e : {&a, &b, &c})
            combo.addItem(e->Name(), QVariant::fromValue<QObject *>(e));
        TBoundItem item;
        item.Number = 5;
        item.Bind(&combo, "Number");
        QCOMPARE(combo.currentText(), QString("five"));
        // No entry has id 4, so the current selection stays on "five".
        item.ShowValue("Number", 4);
        QCOMPARE(combo.currentText(), QString("five"));
        // Choosing index 2 writes that entry's id, 9, into Number.
        combo.setCurrentIndex(2);
        QCOMPARE(item.Number, 9);
    }

    void zeroDateShowsEmpty()
    {
        TBoundItem item;
        QDateEdit date;
        item.Bind(&date, "Stamp");
        // A null Stamp shows as empty text rather than a date.
        QCOMPARE(date.text().trimmed(), QString());
        date.setDate(QDate(2024, 5, 19));
        QCOMPARE(item.Stamp.date(), QDate(2024, 5, 19));
        // The editor's minimum date stands for "no date" and writes an invalid QDateTime back.
        date.setDate(date.minimumDate());
        QVERIFY(!item.Stamp.isValid());
    }

    void derivedKindIsHookedButNotConverted()
    {
        TBoundItem item;
        item.Text = "start";
        TDerivedLineEdit edit;
        item.Bind(&edit, "Text");
        // The derived line edit gets no conversion, so the text "start" is never shown, and its
        // edits never reach Text.
        QCOMPARE(edit.text(), QString());
        edit.setText("typed");
        QCOMPARE(item.Text, QString("start"));
    }

    void nameSetterIgnoresBlanksOnlyForEquality()
    {
        TItemDBBase item(1, "Scale");
        QVERIFY(!item.Changed());
        // Names are compared after trimming, so "  Scale " equals "Scale": nothing is stored and
        // Changed stays false.
        item.SetName("  Scale ");
        QVERIFY(!item.Changed());
        QCOMPARE(item.Name(), QString("Scale"));
        item.SetName(" Other ");
        QVERIFY(item.Changed());
        // A name that differs after trimming is stored as given, with its blanks kept.
        QCOMPARE(item.Name(), QString(" Other "));
    }
};

QTEST_MAIN(TstBinding)
#include "tst_binding.moc"
