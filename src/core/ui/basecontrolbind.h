#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// How one kind of input field shows a property value and gives its own value back. Kinds are
// registered by class name; the window library registers the Qt widgets it binds (core code
// never sees a widget).
class TFieldKind
{
public:
    virtual ~TFieldKind() = default;
    // Connects the field's change notification to onChange.
    virtual QMetaObject::Connection Hook(QObject *field, std::function<void()> onChange) const = 0;
    virtual QVariant Read(QObject *field) const = 0;
    virtual void Show(QObject *field, const QVariant &value) const = 0;
};

// Binds input fields to an item's properties by property name: binding shows the property in the
// field, and every change of the field is written back into the property. Conversions are chosen
// by the field's exact class; hooking also accepts classes derived from a registered kind.
class TBaseControlBind : public QObject
{
    Q_OBJECT
public:
    using TOnChange = std::function<void(const QString &pProperty)>;

    explicit TBaseControlBind(QObject *parent = nullptr);
    ~TBaseControlBind() override;

    static void RegisterFieldKind(const QByteArray &className, std::shared_ptr<TFieldKind> kind);

    void Bind(QObject *field, const QString &propertyName);
    void Unbind(QObject *field);
    void ShowValue(const QString &propertyName, const QVariant &value);
    void FieldChanged(QObject *field);

    TOnChange OnChangeProperty;

private:
    struct TPair
    {
        QString Property;
        QPointer<QObject> Field;
        QMetaObject::Connection Hook;
    };
    std::vector<TPair> FRegistry;
};
