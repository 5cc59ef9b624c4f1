#include "formabout.h"

#include "helper/helpfunctions.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPointer<TFormAbout> &instance()
{
    static QPointer<TFormAbout> i;
    return i;
}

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
    if (instance())
        return;
    instance() = new TFormAbout(parent);
    instance()->setAttribute(Qt::WA_DeleteOnClose);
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
    FAddress = new QLabel(QString::fromLatin1(kWebAddress), this);
    FAddress->setObjectName(QStringLiteral("LblWebAddress"));
    FAddress->setTextInteractionFlags(Qt::NoTextInteraction);
    FAddress->setAlignment(Qt::AlignCenter);
    FBtnOk = new QPushButton(this);
    FBtnOk->setDefault(true);
    connect(FBtnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FBtnOk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(image);
    layout->addWidget(FAddress);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RetranslateUi();
}

void TFormAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormAbout::RetranslateUi()
{
    setWindowTitle(tr("About program"));
    FBtnOk->setText(tr("Ok"));
}
