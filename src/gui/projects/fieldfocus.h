#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// The name fields and the category list of the project dialogs: light yellow while focused,
// the window colour otherwise; Enter moves the focus on to the next control and never reaches
// the field itself.
class TFieldFocus final : public QObject
{
    Q_OBJECT
public:
    static void Install(QWidget *field, QWidget *next);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TFieldFocus(QWidget *field, QWidget *next);
    QPointer<QWidget> FNext;
};
