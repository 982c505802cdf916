/*
 * Each constructor hands its provider, id field, order and rights rule to the base form and then
 * declares its editors one by one, which also gives the grid its columns. The screens add no row
 * handling of their own; the means screen only opens one extra code list ahead of the main
 * dataset.
 */
#include "Frmofftabellen.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"

#include <QIntValidator>

using Offtabelregels::TRechtenRegel;

TBaremaForm::TBaremaForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPBarema", "BA_ID", "BA_CODE", "", TRechtenRegel::rrStandaard})
{
    SetCaption(S("Barema"));
    SetTabCaption(S("Barema"));
    Tekst("BA_CODE", "Code");
    // Typing is limited to whole numbers from 0 to 99, so a third digit as in 100 is refused. The
    // form is the validator's parent and deletes it.
    Tekst("BA_MINIMUMLEEFTIJD", "Minimumleeftijd")->setValidator(new QIntValidator(0, 99, this));
    Tekst("BA_OMSCHRIJVING", "Omschrijving");
    AddReportDef(S("Overzicht"), S("obarema.arf"), true);
}

TBekwaamheidsBewijzenForm::TBekwaamheidsBewijzenForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPBekwaamheidsBewijzen", "BB_ID", "BB_CODE", "", TRechtenRegel::rrStandaard})
{
    SetCaption(S("Bekwaamheidsbewijzen"));
    SetTabCaption(S("Bekwaamheidsbewijzen"));
    Tekst("BB_CODE", "Code");
    Tekst("BB_OMSCHRIJVING", "Omschrijving");
    Code("BB_NIVEAU_FKP", "Niveau", "DPNI");
}

TOfficieleMiddelenForm::TOfficieleMiddelenForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPMiddelenToegelaten", "MT_ID", "MT_CODE", "", TRechtenRegel::rrAlleenLezen})
{
    SetCaption(S("Toegelaten Middelen"));
    SetTabCaption(S("Toegelaten Middelen"));
    Tekst("MT_CODE", "Code");
    Tekst("MT_OMSCHRIJVING", "Omschrijving");
    Tekst("MT_AANTALDECIMALEN", "Aantal decimalen");
    Vink("MT_OVERDRACHT", "Overdracht");
    Code("MT_EENHEID_FKP", "Eenheid", "MIEE");
    Datum("MT_GELDIGVAN", "Geldig van");
    Datum("MT_GELDIGTOT", "Geldig tot");
    // Holds the same code type as the unit editor above; it stays closed until InitDataModule.
    FEenheden = CodeLijst("MIEE");
}

void TOfficieleMiddelenForm::InitDataModule()
{
    // The units first: the means show their unit as soon as they open.
    FEenheden->Open();
    TOffTabelForm::InitDataModule();
}
