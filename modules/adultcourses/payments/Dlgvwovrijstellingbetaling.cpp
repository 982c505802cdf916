/*
 * Asks for the reason of a payment exemption through one lookup field. The caller supplies the
 * reasons with SetDataset, and the accessors pass the chosen id straight to and from that field.
 */
#include "Dlgvwovrijstellingbetaling.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QVBoxLayout>

TVWOVrijstellingBetalingForm::TVWOVrijstellingBetalingForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOVrijstellingBetalingForm"));
    setWindowTitle(S("Vrijstelling van betaling van inschrijvingsgeld:"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(S("&Geef de reden van vrijstelling van betaling"), this);
    FReden = Named<TQumoLookupEdit>(S("LUReden"), this);
    // Makes the label's shortcut, Alt+G, move the focus to the lookup field.
    label->setBuddy(FReden);
    layout->addWidget(label);
    layout->addWidget(FReden);
    AddOkButton(S("&OK"), S("BOK"));
    AddCancelButton(S("&Cancel"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

void TVWOVrijstellingBetalingForm::SetDataset(TDataSet* dataSet)
{
    FDataSet = dataSet;
    // The code and its description, as the search shows them.
    FReden->SetLookupDataSet(dataSet, S("P_ID"), S("P_CODE"));
}

// The id is a P_ID value, the key field SetDataset gives the lookup; the setter expects the same.
qint64 TVWOVrijstellingBetalingForm::RedenVrijStelling() const
{
    return FReden->GetLookupID();
}

void TVWOVrijstellingBetalingForm::SetRedenVrijStelling(qint64 id)
{
    FReden->SetLookupID(id);
}
