/*
 * The fields reach the caption and the label only in showEvent, so a caller fills ftitel, ftekst
 * and fgrootte before showing; a later change appears at the next show event.
 */
#include "Frmboodschap.h"
#include "rtl/Named.h"

#include <QFont>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

QPointer<TBoodschapForm> BoodschapForm;

TBoodschapForm::TBoodschapForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Boodschap"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    FBoodschap = Named<QLabel>(QStringLiteral("LBoodschap"), this);
    FBoodschap->setAlignment(Qt::AlignCenter);
    FBoodschap->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBoodschap);
}

void TBoodschapForm::showEvent(QShowEvent* event)
{
    SetCaption(ftitel);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    // Zero or a negative size falls back to 12, because setPointSize needs a size above zero.
    font.setPointSize(fgrootte > 0 ? fgrootte : 12);
    FBoodschap->setFont(font);
    FBoodschap->setText(ftekst);
    if (QWidget* owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    TQumoForm::showEvent(event);
}
