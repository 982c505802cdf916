/*
 * Asks for an action and a document, and hands both back as list positions. The constructor leaves
 * both lists without a choice and wires their changes: the action governs the file name box, the
 * document governs the OK button. The caller fills the documents with SetFormulieren before
 * showing the dialog and reads the getters after it is accepted.
 */
#include "Dlgvwoafdrukperklaskiesfrm.h"

#include "Vwoafdrukinschrijvingen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TVWOAfdrukPerKlasKiesFrmDialoog::TVWOAfdrukPerKlasKiesFrmDialoog(QWidget* parent)
    : TQumoDlg(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(S("VWOAfdrukPerKlasKiesFrmDialoog"));
    setWindowTitle(S("VWO: Afdrukken per ingerichte opleidingsvariant: selecteer actie en formulier"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    layout->addLayout(form);
    FActie = Named<QComboBox>(S("CBActie"), this);
    // The position in this list is what Actie() returns and what is compared with the
    // Vwoafdrukinschrijvingen constants, so the order must keep matching them.
    FActie->addItems({S("Afdruk naar printer"), S("Afdruk op scherm"), S("Export naar PDF"), S("Mailen als PDF")});
    FActie->setCurrentIndex(-1);
    form->addRow(S("&Actie"), FActie);
    FFormulier = Named<QComboBox>(S("CBFormulier"), this);
    form->addRow(S("&Formulier"), FFormulier);
    FNaamInBestand =
        Named<QCheckBox>(S("CBNaamInBestand"), S("Benaming van klas of IMV opnemen in bestandsnaam"), this);
    FNaamInBestand->setChecked(true);
    FNaamInBestand->setEnabled(false);
    form->addRow(FNaamInBestand);
    FOK = AddOkButton();
    FOK->setEnabled(false);
    AddCancelButton(S("&Cancel"), S("BCancel"));
    layout->addWidget(ButtonRow());
    connect(FActie, &QComboBox::currentIndexChanged, this, [this] { ActieGewijzigd(); });
    connect(FFormulier, &QComboBox::currentIndexChanged, this, [this] { FormulierGewijzigd(); });
    SetPlacement(TDialogPlacement::MainWindow);
}

void TVWOAfdrukPerKlasKiesFrmDialoog::SetTitel(const QString& titel)
{
    setWindowTitle(titel);
}

void TVWOAfdrukPerKlasKiesFrmDialoog::SetFormulieren(const QStringList& namen)
{
    FFormulier->clear();
    FFormulier->addItems(namen);
    // Filling an empty combo box makes Qt select the first item; this takes that choice away, and
    // the change signal switches OK off again.
    FFormulier->setCurrentIndex(-1);
}

int TVWOAfdrukPerKlasKiesFrmDialoog::Actie() const
{
    return FActie->currentIndex();
}

int TVWOAfdrukPerKlasKiesFrmDialoog::Formulier() const
{
    return FFormulier->currentIndex();
}

bool TVWOAfdrukPerKlasKiesFrmDialoog::NaamInBestandsnaam() const
{
    // Stays true while the box is disabled, so read it together with Actie().
    return FNaamInBestand->isChecked();
}

void TVWOAfdrukPerKlasKiesFrmDialoog::ActieGewijzigd()
{
    const int actie = Actie();
    FNaamInBestand->setEnabled(actie == Vwoafdrukinschrijvingen::ActiePDF || actie == Vwoafdrukinschrijvingen::ActieMail);
}

void TVWOAfdrukPerKlasKiesFrmDialoog::FormulierGewijzigd()
{
    FOK->setEnabled(Actie() >= 0 && Formulier() >= 0);
}
