/*
 * Keeps a process-wide table of field kinds by class name and, for each binder, a list pairing a
 * property name with a field and its change connection. Bind records the pair, hooks the field
 * through a registered kind and shows the current property value. Field changes come back through
 * FieldChanged, which converts the field's value to the property's type and writes it into the
 * binder's own property.
 */
#include "basecontrolbind.h"

#include "helper/errorreport.h"

#include <QHash>
#include <QMetaProperty>

namespace {
QHash<QByteArray, std::shared_ptr<TFieldKind>> &kinds()
{
    static QHash<QByteArray, std::shared_ptr<TFieldKind>> k;
    return k;
}

const TFieldKind *exactKind(const QObject *field)
{
    // Matches the exact class name only. A subclass of a registered widget gets no Show or Read
    // unless it is registered itself.
    auto it = kinds().constFind(field->metaObject()->className());
    return it == kinds().cend() ? nullptr : it->get();
}

const TFieldKind *hookKind(const QObject *field)
{
    // Walks from the field's own class up through its base classes and takes the first one
    // registered.
    for (const QMetaObject *mo = field->metaObject(); mo; mo = mo->superClass()) {
        auto it = kinds().constFind(mo->className());
        if (it != kinds().cend())
            return it->get();
    }
    return nullptr;
}

int findProperty(const QObject *item, const QString &name)
{
    const QMetaObject *mo = item->metaObject();
    // propertyCount includes inherited properties, and names match regardless of case, so
    // "devbistcp" finds DevBIsTcp.
    for (int i = 0; i < mo->propertyCount(); ++i) {
        if (QString::fromLatin1(mo->property(i).name()).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant asShown(const QVariant &v)
{
    // Bools appear as the text "True" or "False"; FieldChanged reads such text back.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v;
}
} // namespace

TBaseControlBind::TBaseControlBind(QObject *parent) : QObject(parent) {}

TBaseControlBind::~TBaseControlBind()
{
    // The hooks capture this, so they are cut before the binder goes away.
    for (TPair &p : FRegistry)
        QObject::disconnect(p.Hook);
}

void TBaseControlBind::RegisterFieldKind(const QByteArray &className,
                                         std::shared_ptr<TFieldKind> kind)
{
    kinds().insert(className, std::move(kind));
}

void TBaseControlBind::Bind(QObject *field, const QString &propertyName)
{
    if (!field)
        return;
    const int index = findProperty(this, propertyName);
    if (index < 0)
        return;
    // The pair is pushed before ShowValue so that ShowValue can find it. A field with no hook kind
    // is still listed and shown, but never reports changes.
    TPair pair{propertyName, field, {}};
    if (const TFieldKind *k = hookKind(field))
        pair.Hook = k->Hook(field, [this, field] { FieldChanged(field); });
    FRegistry.push_back(pair);
    ShowValue(propertyName, asShown(metaObject()->property(index).read(this)));
}

void TBaseControlBind::Unbind(QObject *field)
{
    for (auto it = FRegistry.begin(); it != FRegistry.end(); ++it) {
        if (it->Field == field) {
            QObject::disconnect(it->Hook);
            FRegistry.erase(it);
            return;
        }
    }
}

void TBaseControlBind::ShowValue(const QString &propertyName, const QVariant &value)
{
    for (const TPair &p : FRegistry) {
        // Stops at the first pair with that property, so when two fields share a property only the
        // first one listed is shown.
        if (p.Property.compare(propertyName, Qt::CaseInsensitive) != 0)
            continue;
        if (p.Field) {
            if (const TFieldKind *k = exactKind(p.Field))
                k->Show(p.Field, value);
        }
        return;
    }
}

void TBaseControlBind::FieldChanged(QObject *field)
{
    const TPair *pair = nullptr;
    for (const TPair &p : FRegistry) {
        if (p.Field == field) {
            pair = &p;
            break;
        }
    }
    if (!pair)
        return;
    const TFieldKind *k = exactKind(field);
    if (!k)
        return;
    const QString property = pair->Property;
    const int index = findProperty(this, property);
    if (index < 0)
        return;
    const QMetaProperty mp = metaObject()->property(index);
    QVariant v = k->Read(field);
    // The text counts as true only when it equals "true" in any case; any other text, "1"
    // included, becomes false.
    if (mp.metaType().id() == QMetaType::Bool && v.typeId() == QMetaType::QString)
        v = v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    // On failure the property keeps its value and OnChangeProperty is not called.
    if (!v.canConvert(mp.metaType()) || !v.convert(mp.metaType())) {
        TErrorReport::ReportError(
            QStringLiteral("'%1' is not a valid value for %2").arg(k->Read(field).toString(),
                                                                    property));
        return;
    }
    mp.write(this, v);
    if (OnChangeProperty)
        OnChangeProperty(property);
}
