/*
 * Builds a panel with a grid of exemptions above three bound edit controls, and prepares the
 * datasets those controls look up in. A screen first calls MaakLijsten, which hands two lookup
 * datasets to the form and hooks their opening to that of the exemptions. It then passes them to
 * the constructor with a data source. Grid and edit controls share that source, so the details
 * follow the grid's current row.
 */
#include "Frahbovrijstellingen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumoform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <memory>

THBOVrijstellingenFrame::THBOVrijstellingenFrame(QWidget* parent, TDataSource* vrijstellingen, TDataSet* onderdelen,
                                                 TDataSet* types, bool readOnly)
    : QWidget(parent)
{
    setObjectName(S("TSVrijstellingen"));
    FGrid = Named<TQumoDBgrid>(S("DBGVrijstellingen"), this);
    FGrid->SetDataSource(vrijstellingen);

    auto* details = Named<QGroupBox>(S("GBDetails"), S(" Details "), this);
    auto* form = new QFormLayout(details);
    FOnderdeel = Named<TQumoLookupEdit>(S("LUOpleidingsonderdeel"), details);
    // The key HO_ID is what the bound foreign key field below holds, while the user sees HO_CODE.
    // The type control works likewise with P_ID and P_CODE.
    FOnderdeel->SetLookupDataSet(onderdelen, S("HO_ID"), S("HO_CODE"));
    FOnderdeel->Bind(vrijstellingen, S("HV_HBOOPLONDERDEEL_FK"));
    form->addRow(S("Opleidingsonderdeel"), FOnderdeel);
    FType = Named<TQumoLookupEdit>(S("LUTypeVrijstelling"), details);
    FType->SetLookupDataSet(types, S("P_ID"), S("P_CODE"));
    FType->Bind(vrijstellingen, S("HV_TYPE_FKP"));
    form->addRow(S("Type vrijstelling"), FType);
    FMotivatie = Named<TQumoDBEdit>(S("EDMotivatie"), details);
    FMotivatie->Bind(vrijstellingen, S("HV_MOTIVATIE"));
    form->addRow(S("Motivatie"), FMotivatie);
    if (readOnly) {
        FOnderdeel->SetReadOnly(true);
        FType->SetReadOnly(true);
        FMotivatie->setReadOnly(true);
    }

    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives extra height to the grid; the details keep their own.
    layout->addWidget(FGrid, 1);
    layout->addWidget(details);
}

void THBOVrijstellingenFrame::ToonVelden(TDataSet& vrijstellingen)
{
    vrijstellingen.ShowOnlyFields({{"HV_HBOLODCODE", "OLOD Code"},
                                   {"HV_HBOLODBESCHRIJVING", "OLOD Omschrijving"},
                                   {"HV_MOTIVATIE", "Motivatie"},
                                   {"HV_TYPEVRIJSTELLINGCODE", "TYpe vrijstelling code"},
                                   {"HV_TYPEVRIJSTELLINGOMSCHRIJVING", "Type vrijstelling"}});
}

THBOVrijstellingenFrame::TLijsten THBOVrijstellingenFrame::MaakLijsten(TQumoForm& form,
                                                                       TQumoClientDataSet& vrijstellingen)
{
    TLijsten lijsten;
    lijsten.Onderdelen =
        form.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S("DSPSelectHBOOpleidingsOnderdeel")));
    lijsten.Onderdelen->SetName(S("CDSOnderdelen"));
    lijsten.Onderdelen->SetReadOnly(true);
    // Both parameters have to be filled before the first opening, which happens in the BeforeOpen
    // handler below.
    lijsten.Onderdelen->ParamByName(S("HOID"))->SetValue(-1);
    lijsten.Onderdelen->ParamByName(S("HOPARENT"))->SetValue(-1);
    lijsten.Onderdelen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"HO_CODE", "Code"}, {"HO_BESCHRIJVING", "Omschrijving"}});
    };
    lijsten.Types = form.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("HBTVS")));
    lijsten.Types->SetName(S("CDSTypes"));
    lijsten.Types->SetReadOnly(true);
    // The handler outlives this function, so it captures the struct by value; a reference to the
    // local would dangle. Only the two pointers are copied, so the form that adopted the datasets
    // must keep them as long as the exemptions can open. The assignment replaces a BeforeOpen
    // handler set earlier.
    vrijstellingen.BeforeOpen = [lijsten](TDataSet&) {
        if (!lijsten.Onderdelen->Active())
            lijsten.Onderdelen->Open();
        // A list that is already open is left alone, so reopening the exemptions does not load it
        // again.
        if (!lijsten.Types->Active())
            lijsten.Types->Open();
    };
    return lijsten;
}
