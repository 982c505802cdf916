/*
 * Asks the user to name a new lesson group while its parts are listed. SetGroepen fills the list
 * and proposes a name built from the parts, and SetOmschrijving puts that name in the edit. The OK
 * button follows the edit's text, so an empty name cannot be accepted with it. After exec the
 * caller reads the name through Omschrijving.
 */
#include "Dlgvraaglesgroepomschrijving.h"

#include "model/Lesverdeling.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TVraagLesgroepOmschrijvingDialog::TVraagLesgroepOmschrijvingDialog(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VraagLesgroepOmschrijvingDialog"));
    setWindowTitle(S("Geef de lesgroep een omschrijving"));
    auto* layout = new QVBoxLayout(this);
    FDelen = Named<QListWidget>(S("LLesgroepDelen"), this);
    FDelen->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(FDelen, 1);
    auto* form = new QFormLayout;
    FOmschrijving = Named<QLineEdit>(S("EOmschrijving"), this);
    // A longer text set from code is cut to 50 as well, so Omschrijving can return less than
    // SetGroepen proposed.
    FOmschrijving->setMaxLength(50);
    auto* label = new QLabel(S("Omschrijving"), this);
    label->setBuddy(FOmschrijving);
    form->addRow(label, FOmschrijving);
    layout->addLayout(form);
    FOK = AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
    FOK->setEnabled(false);
    connect(FOmschrijving, &QLineEdit::textChanged, this,
            [this](const QString& text) { FOK->setEnabled(!text.isEmpty()); });
}

void TVraagLesgroepOmschrijvingDialog::SetGroepen(TLesgroep* groepen)
{
    // The pointer is kept without taking ownership, so the group must outlive its use through
    // Groepen. Null gives an empty list and an empty name, which disables OK.
    FGroepen = groepen;
    FDelen->clear();
    QString naam;
    if (groepen) {
        for (int i = 0; i < groepen->Count(); ++i) {
            const TLesgroepDeel* deel = groepen->GetLesgroepDeel(i);
            const bool klas = deel->DeelType() == TMijnGroepType::mgtKlas;
            const QString klasCode = klas ? QString() : S(" ") + deel->KlasCode();
            FDelen->addItem(Sysutils::Format(S("%s%s%s %s"), {Lesverdeling::GroepTypeNaam(deel->DeelType()), klasCode,
                                                              S(" ") + deel->Code(), deel->Omschrijving()}));
            // "3A, 3B 3B1": a class by its code, another part by its
            // class's code and its own.
            const QString stuk = klas ? deel->Code() : deel->KlasCode() + S(" ") + deel->Code();
            naam += i == 0 ? stuk : S(", ") + stuk;
        }
    }
    SetOmschrijving(naam);
}

QString TVraagLesgroepOmschrijvingDialog::Omschrijving() const
{
    return FOmschrijving->text();
}

void TVraagLesgroepOmschrijvingDialog::SetOmschrijving(const QString& value)
{
    FOmschrijving->setText(value);
    // QLineEdit sends no textChanged when the text stays the same, so the button is also set here.
    FOK->setEnabled(!value.isEmpty());
}
