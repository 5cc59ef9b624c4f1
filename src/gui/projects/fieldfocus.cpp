/*
 * An event filter for an input field that tints the field's Base and Button colours while it has
 * focus, and sets them to the window's Base colour when focus leaves. Return or Enter is turned
 * into a move of focus to the next widget, and the key is swallowed.
 */
#include "fieldfocus.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

namespace {
const QColor kFocusColour(255, 255, 221);

void setBase(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
}
} // namespace

TFieldFocus::TFieldFocus(QWidget *field, QWidget *next) : QObject(field), FNext(next) {}

void TFieldFocus::Install(QWidget *field, QWidget *next)
{
    // The filter is parented to the field, so it goes with it; since only Install builds one,
    // watched is always that field.
    field->installEventFilter(new TFieldFocus(field, next));
}

bool TFieldFocus::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        setBase(w, kFocusColour);
        break;
    case QEvent::FocusOut:
        setBase(w, w->window()->palette().color(QPalette::Base));
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto *combo = qobject_cast<QComboBox *>(w);
            // While the combo's popup list is open, Enter is left to the combo instead of moving
            // focus.
            if (combo && combo->view() && combo->view()->isVisible())
                return false;
            if (FNext)
                FNext->setFocus(Qt::TabFocusReason);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}
