/*
 * Registers one field kind per Qt input widget class with TBaseControlBind, keyed by the class's
 * meta-object name. Each kind is three functions: one connects the widget's change signal to a
 * callback, one reads the widget's value as a QVariant, and one shows a QVariant in the widget.
 * Combo boxes exchange the Id of the TItemDBBase held in each entry's item data. Date edits stand
 * for an empty value by the minimum date with a blank special text.
 */
#include "widgetbinding.h"

#include "ui/basecontrolbind.h"
#include "ui/itemdbbase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>

namespace {
// Accepts "true" and "false" in any case; any other text is true only when it parses as a number
// above zero, so "2" is true while "0", "-1" and "abc" are false.
bool asBool(const QVariant &v)
{
    const QString t = v.toString().toLower();
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && d > 0;
}

// The widget is the context object, so the connection goes away with the widget; the signal's
// arguments are dropped. The field must really be a W, which holds because kinds are registered
// under W's class name.
template <typename W, typename Signal>
QMetaObject::Connection hook(QObject *field, Signal signal, std::function<void()> f)
{
    return QObject::connect(static_cast<W *>(field), signal, field, [f] { f(); });
}

// A field kind given as three small functions.
template <typename W> class TKind final : public TFieldKind
{
public:
    using THook = QMetaObject::Connection (*)(QObject *, std::function<void()>);
    using TRead = QVariant (*)(W *);
    using TShow = void (*)(W *, const QVariant &);
    // The captureless lambdas passed to add convert to these plain function pointers.
    TKind(THook h, TRead r, TShow s) : FHook(h), FRead(r), FShow(s) {}
    QMetaObject::Connection Hook(QObject *field, std::function<void()> f) const override
    {
        return FHook(field, std::move(f));
    }
    QVariant Read(QObject *field) const override { return FRead(static_cast<W *>(field)); }
    void Show(QObject *field, const QVariant &v) const override
    {
        FShow(static_cast<W *>(field), v);
    }

private:
    THook FHook;
    TRead FRead;
    TShow FShow;
};

template <typename W>
void add(typename TKind<W>::THook h, typename TKind<W>::TRead r, typename TKind<W>::TShow s)
{
    // The key is the exact class name, for example "QLineEdit".
    TBaseControlBind::RegisterFieldKind(W::staticMetaObject.className(),
                                        std::make_shared<TKind<W>>(h, r, s));
}

TItemDBBase *entryItem(const QComboBox *c, int index)
{
    // Yields nullptr when the entry's data holds no TItemDBBase object.
    return qobject_cast<TItemDBBase *>(c->itemData(index).value<QObject *>());
}
} // namespace

void RegisterWidgetBindings()
{
    // textChanged also fires on setText, so Show triggers the callback too.
    add<QLineEdit>([](QObject *o, std::function<void()> f) { return hook<QLineEdit>(o, &QLineEdit::textChanged, f); },
                   [](QLineEdit *w) { return QVariant(w->text()); },
                   [](QLineEdit *w, const QVariant &v) { w->setText(v.toString()); });
    add<QSpinBox>([](QObject *o, std::function<void()> f) { return hook<QSpinBox>(o, &QSpinBox::valueChanged, f); },
                  [](QSpinBox *w) { return QVariant(w->value()); },
                  [](QSpinBox *w, const QVariant &v) { w->setValue(v.toInt()); });
    add<QDoubleSpinBox>(
        [](QObject *o, std::function<void()> f) { return hook<QDoubleSpinBox>(o, &QDoubleSpinBox::valueChanged, f); },
        [](QDoubleSpinBox *w) { return QVariant(w->value()); },
        [](QDoubleSpinBox *w, const QVariant &v) { w->setValue(v.toDouble()); });
    add<QCheckBox>([](QObject *o, std::function<void()> f) { return hook<QCheckBox>(o, &QCheckBox::toggled, f); },
                   [](QCheckBox *w) { return QVariant(w->isChecked()); },
                   [](QCheckBox *w, const QVariant &v) { w->setChecked(asBool(v)); });
    add<QRadioButton>(
        [](QObject *o, std::function<void()> f) { return hook<QRadioButton>(o, &QRadioButton::toggled, f); },
        [](QRadioButton *w) { return QVariant(w->isChecked()); },
        [](QRadioButton *w, const QVariant &v) { w->setChecked(asBool(v)); });
    add<QComboBox>(
        [](QObject *o, std::function<void()> f) { return hook<QComboBox>(o, &QComboBox::currentIndexChanged, f); },
        [](QComboBox *w) {
            // An empty combo box (index -1) and an entry without an item both read as Id 0.
            const TItemDBBase *item = w->currentIndex() >= 0 ? entryItem(w, w->currentIndex()) : nullptr;
            return QVariant(item ? item->Id() : 0);
        },
        [](QComboBox *w, const QVariant &v) {
            // Text that is not a number gives 0, which selects the first entry without an item. A
            // value of 5 selects the first entry whose item has Id 5, and a value that matches
            // nothing leaves the selection unchanged.
            const int value = v.toInt();
            for (int i = 0; i < w->count(); ++i) {
                const TItemDBBase *item = entryItem(w, i);
                if ((item && item->Id() == value) || (!item && value == 0)) {
                    w->setCurrentIndex(i);
                    return;
                }
            }
        });
    // A zero date shows as an empty field: the minimum date with a blank special text.
    add<QDateEdit>(
        [](QObject *o, std::function<void()> f) { return hook<QDateEdit>(o, &QDateEdit::dateChanged, f); },
        [](QDateEdit *w) {
            // A date at the minimum reads as a real date when no special text is set.
            if (w->date() == w->minimumDate() && !w->specialValueText().isEmpty())
                return QVariant(QDateTime());
            return QVariant(w->date().startOfDay());
        },
        [](QDateEdit *w, const QVariant &v) {
            const QDateTime d = v.toDateTime();
            // A value whose text is "0" counts as empty even though it might parse.
            if (!d.isValid() || v.toString() == QLatin1String("0")) {
                // The special text must not be empty, or Read could not tell an empty field from
                // the minimum date; the date edit displays this text while it sits at its minimum.
                w->setSpecialValueText(QStringLiteral(" "));
                w->setDate(w->minimumDate());
            } else {
                // The time of day is dropped; Read gives back the start of that day.
                w->setDate(d.date());
            }
        });
    add<QTimeEdit>(
        [](QObject *o, std::function<void()> f) { return hook<QTimeEdit>(o, &QTimeEdit::timeChanged, f); },
        [](QTimeEdit *w) { return QVariant(w->time()); },
        [](QTimeEdit *w, const QVariant &v) { w->setTime(v.toTime()); });
    add<QPlainTextEdit>(
        [](QObject *o, std::function<void()> f) { return hook<QPlainTextEdit>(o, &QPlainTextEdit::textChanged, f); },
        [](QPlainTextEdit *w) { return QVariant(w->toPlainText()); },
        [](QPlainTextEdit *w, const QVariant &v) { w->setPlainText(v.toString()); });
    // Read returns HTML, so the stored value keeps the markup that Show later feeds to setHtml.
    add<QTextEdit>(
        [](QObject *o, std::function<void()> f) { return hook<QTextEdit>(o, &QTextEdit::textChanged, f); },
        [](QTextEdit *w) { return QVariant(w->toHtml()); },
        [](QTextEdit *w, const QVariant &v) {
            // A null or empty value clears the editor.
            if (v.isNull() || v.toString().isEmpty())
                w->clear();
            else
                w->setHtml(v.toString());
        });
}
