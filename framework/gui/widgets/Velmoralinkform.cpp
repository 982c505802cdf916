/*
 * Fills the form with one centred, word-wrapped message in place of a page; the text is set in the
 * constructor, before a derived constructor's body names its page.
 */
#include "widgets/Velmoralinkform.h"

#include <QLabel>
#include <QVBoxLayout>

TVelmoraLinkForm::TVelmoraLinkForm(QWidget* parent) : TQumoForm(parent)
{
    auto* layout = new QVBoxLayout(this);
    LBMelding = new QLabel(NotAvailableText(), this);
    LBMelding->setObjectName(QStringLiteral("LBMelding"));
    LBMelding->setAlignment(Qt::AlignCenter);
    LBMelding->setWordWrap(true);
    layout->addWidget(LBMelding, 1);
    resize(700, 500);
}

TVelmoraLinkForm::~TVelmoraLinkForm() = default;

QString TVelmoraLinkForm::NotAvailableText()
{
    return QStringLiteral("Velmora is in deze installatie niet beschikbaar.");
}
