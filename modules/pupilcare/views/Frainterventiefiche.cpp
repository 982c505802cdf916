/*
 * Places bound editors for an intervention record in the caller's grid. Each helper gets the grid,
 * parent, data source and label flag in one TFiche and hands label and editor to VeldRij. The
 * caller keeps the row count, which only AddTekstRijen moves on.
 */
#include "Frainterventiefiche.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>

TInterventieFicheFrame::TInterventieFicheFrame(TQumoDBForm* form, QWidget* parent)
    : TLLOVolgFrame(form, parent, S("LI_"), S("LLIFC"))
{
}

QWidget* TInterventieFicheFrame::AddDatumRij(const TFiche& fiche, int rij)
{
    auto* datum = Named<TQumoDBDateEdit>(S("EDatum"), fiche.Fiche);
    datum->Bind(fiche.Bron, S("LI_DATUM"));
    VeldRij(fiche.Grid, fiche.Fiche, fiche.Bron, rij, "LI_DATUM", datum, 0, fiche.Benoemd);
    // Columns 0 and 2 share `rij`, so the time stands beside the date.
    VeldRij(fiche.Grid, fiche.Fiche, fiche.Bron, rij, "LI_TIJD", VeldEdit(fiche.Fiche, fiche.Bron, "LI_TIJD", "ETijd"),
            2, fiche.Benoemd);
    return datum;
}

TQumoLookupEdit* TInterventieFicheFrame::AddBegeleiding(const TFiche& fiche, int rij, TDataSet* begeleidingen)
{
    auto* begeleiding = Named<TQumoLookupEdit>(S("LUBegeleiding"), fiche.Fiche);
    begeleiding->SetLookupDataSet(begeleidingen, S("BG_ID"), S("BG_OMSCHRIJVING"));
    begeleiding->Bind(fiche.Bron, S("LI_BEGELEIDING_FK"));
    VeldRij(fiche.Grid, fiche.Fiche, fiche.Bron, rij, "LI_BEGELEIDING_FK", begeleiding, 2, fiche.Benoemd);
    return begeleiding;
}

void TInterventieFicheFrame::AddTekstRijen(const TFiche& fiche, int& rij, std::function<void()> voorKeuze)
{
    // `rij` is captured by reference: after ++rij the same lambda fills the next row, where a copy
    // would put the third parties over the description.
    const auto rijMet = [&](const char* field, QWidget* editor, int kolom) {
        VeldRij(fiche.Grid, fiche.Fiche, fiche.Bron, rij, field, editor, kolom, fiche.Benoemd);
    };
    const auto edit = [&](const char* field, const char* name) { return VeldEdit(fiche.Fiche, fiche.Bron, field, name); };
    rijMet("LI_OMSCHRIJVING", edit("LI_OMSCHRIJVING", "EOmschrijving"), 0);
    rijMet("LI_PLAATS", edit("LI_PLAATS", "EPlaats"), 2);
    ++rij;
    rijMet("LI_DERDEN", edit("LI_DERDEN", "EDerden"), 0);
    // Edit and button go in one container because VeldRij takes a single editor; addWidget moves
    // the edit from the card to this container.
    auto* persoon = new QWidget(fiche.Fiche);
    auto* persoonLayout = new QHBoxLayout(persoon);
    persoonLayout->setContentsMargins(0, 0, 0, 0);
    persoonLayout->addWidget(edit("LI_BETROKKENPERSOON", "EBetrokkenPersoon"), 1);
    auto* kies = Named<QToolButton>(S("BBetrokkenPersoon"), persoon);
    kies->setText(S("..."));
    // The callback is moved into the lambda, as the click comes after this method has returned. An
    // empty std::function would throw when called, hence the test.
    connect(kies, &QToolButton::clicked, this, TQumoForm::Guarded([this, voorKeuze = std::move(voorKeuze)] {
                if (voorKeuze)
                    voorKeuze();
                KiesPersoon(S("LI_BETROKKENPERSOONTYPE"), S("LI_BETROKKENPERSOON_FK"), S("LI_BETROKKENPERSOON"));
            }));
    persoonLayout->addWidget(kies);
    rijMet("LI_BETROKKENPERSOON", persoon, 2);
}
