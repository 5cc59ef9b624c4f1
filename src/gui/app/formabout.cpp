/*
 * Shows a modal about box, with only one open at a time. Execute creates the dialog only when no
 * earlier one is still alive, and tracks it through a guarded pointer that clears itself once the
 * dialog object is destroyed. The banner picture is painted once, at construction. RetranslateUi
 * sets the title, the details text and the button text, first from the constructor and again on
 * every language change.
 */
#include "formabout.h"

#include "helper/helpfunctions.h"

#include <QDate>
#include <QEvent>
#include <QLocale>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The guarded pointer becomes null once the dialog is destroyed, so Current then reports nullptr
// and Execute may open a new box.
QPointer<TFormAbout> &instance()
{
    static QPointer<TFormAbout> i;
    return i;
}

// Paints a 360 by 140 banner: a diagonal blue gradient, the name in 40-point bold, and the version
// line below it. A row of eight outlined squares starts at x 200, each 14 pixels wide and 18
// apart, so the last one spans 326 to 340 and stays inside the picture.
QPixmap picture()
{
    QPixmap pixmap(360, 140);
    QPainter p(&pixmap);
    QLinearGradient gradient(0, 0, 360, 140);
    gradient.setColorAt(0, QColor(18, 60, 120));
    gradient.setColorAt(1, QColor(60, 140, 200));
    p.fillRect(pixmap.rect(), gradient);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::white);
    QFont big(QStringLiteral("Sans"), 40, QFont::Bold);
    p.setFont(big);
    p.drawText(QRect(24, 10, 320, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VKT"));
    QFont small(QStringLiteral("Sans"), 12);
    p.setFont(small);
    p.drawText(QRect(26, 84, 320, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("VKT Software ") + THelpFunctions::ProgramVersionText());
    // A stylised frame of bytes, as the recorder cuts them.
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    for (int i = 0; i < 8; ++i)
        p.drawRect(200 + i * 18, 40, 14, 14);
    return pixmap;
}
} // namespace

void TFormAbout::Execute(QWidget *parent)
{
    // While a box is already open, the call returns at once instead of opening a second one.
    if (instance())
        return;
    instance() = new TFormAbout(parent);
    instance()->setAttribute(Qt::WA_DeleteOnClose);
    // exec runs the box modally and returns only after it closes.
    instance()->exec();
}

TFormAbout *TFormAbout::Current()
{
    return instance();
}

TFormAbout::TFormAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    auto *image = new QLabel(this);
    image->setPixmap(picture());
    FDetails = new QLabel(this);
    FDetails->setObjectName(QStringLiteral("LblDetails"));
    FDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FDetails->setAlignment(Qt::AlignCenter);
    FBtnOk = new QPushButton(this);
    FBtnOk->setDefault(true);
    connect(FBtnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FBtnOk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(image);
    layout->addWidget(FDetails);
    layout->addLayout(buttons);
    // The fixed-size constraint makes the dialog take the size its contents need, so a longer
    // translated text resizes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RetranslateUi();
}

void TFormAbout::changeEvent(QEvent *event)
{
    // Runs on every language change, so the title, details and button follow the newly installed
    // translations.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormAbout::RetranslateUi()
{
    setWindowTitle(tr("About program"));
    // __DATE__ is "Mmm dd yyyy", with a space before a one-digit day.
    const QDate built = QLocale::c().toDate(
        QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    // The date is parsed with the C locale, so the English month abbreviations match whatever
    // language is active. The result prints as yyyy-MM-dd. The four lines are joined with newlines
    // into one centred label.
    FDetails->setText(QStringList{QStringLiteral("VKT Software"),
                                  tr("Version %1").arg(THelpFunctions::ProgramVersionText()),
                                  tr("Built on %1").arg(built.toString(Qt::ISODate)),
                                  tr("Qt version %1").arg(QString::fromLatin1(qVersion()))}
                          .join(QLatin1Char('\n')));
    FBtnOk->setText(tr("Ok"));
}
