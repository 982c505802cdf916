/*
 * Builds the eight-step wizard by giving the base class a list of role, names and title per slot,
 * then putting a page of its own in every slot. The rest keeps one current option in step across
 * pages: a page that changes its option reports it through a handler to the wizard, which hands it
 * to the class, training, courses and payments pages. That handler exists only after
 * SetCurrentOptieEvents has run, which the constructor does not do.
 */
#include "Fradkoinschrijfwizardnd.h"

#include "Fradkoiwbetalingennd.h"
#include "Fradkoiwbevestiging.h"
#include "Fradkoiwhuurinstrumentennd.h"
#include "Fradkoiwinschrijvinglog.h"
#include "Fradkoiwcursussennd.h"
#include "Fradkoiwklasnd.h"
#include "Fradkoiwleerjaar.h"
#include "Fradkoiwleerlingnd.h"

namespace {

using TRol = TDKOInschrijfWizardBaseFrame::TRol;


} // namespace

TDKOInschrijfWizardNDFrame::TDKOInschrijfWizardNDFrame(QWidget* parent)
    : TDKOInschrijfWizardBaseFrame(
          true,
          {{TRol::rLeerling, "TSLeerling", "InsLeerlingFrame",
            "Leerling inschrijven stap 1  -  Identificatie Leerling"},
           {TRol::rKeuze, "TSIngOpleidingsaanbod", "DKOLeerjaarFrame",
            "Leerling inschrijven stap 2  -  Keuze ingericht opleidingsaanbod / leerjaar"},
           {TRol::rKlas, "TSKlas", "DKOKlasNDFrame",
            "Leerling inschrijven stap 3  -  Keuze klas, vak / leerkracht of vrijstelling"},
           {TRol::rCursussen, "TSCursussen", "DKOCursussenFrame", "Leerling inschrijven stap 4  -  Details inschrijving"},
           {TRol::rHuur, "TSHuurInstrumenten", "DKOHuurInstrumentenFrame1",
            "Leerling inschrijven stap 5  -  Huur instrumenten"},
           {TRol::rBetalingen, "TSbetalingen", "DKOBetalingenFrame1", "Leerling inschrijven stap 6 - Betalingen"},
           {TRol::rBevestiging, "TSBevestiging", "DKOBevestigingsFrame1", "Leerling inschrijven stap 7  -  Bevestiging"},
           {TRol::rExecute, "TSExecute", "DKOInschrijvingLogFrame1",
            "Leerling inschrijven stap 8  -  Verwerken inschrijving"}},
          [](QWidget* parent) -> TDKOIWPaginaFrame* { return new TDKOInschrijvingNDFrame(parent); }, parent)
{
    // The slots must exist before this point; the base constructor has made them from the list
    // above. The step numbers in that list are literal text, so adding or moving a step means
    // renumbering the titles by hand.
    SetPagina(TRol::rLeerling, new TInsLeerlingNDFrame);
    SetPagina(TRol::rKeuze, new TDKOIWLeerjaarFrame);
    SetPagina(TRol::rKlas, new TDKOKlasNDFrame);
    SetPagina(TRol::rCursussen, new TDKOCursussenNDFrame);
    SetPagina(TRol::rHuur, new TDKOHuurInstrumentenNDFrame);
    SetPagina(TRol::rBetalingen, new TDKOBetalingenNDFrame);
    SetPagina(TRol::rBevestiging, new TDKOBevestigingsNDFrame);
    SetPagina(TRol::rExecute, new TDKOInschrijvingLogNDFrame);
}

TDKOInschrijfWizardNDFrame::~TDKOInschrijfWizardNDFrame() = default;

void TDKOInschrijfWizardNDFrame::SetCurrentOptieEvents()
{
    // Covers only the pages that sit in the slots at the moment of the call.
    for (int i = 0; i < PaginaCount(); ++i)
        if (auto* pagina = dynamic_cast<TDKOInschrijvingNDFrame*>(Pagina(i)))
            pagina->FSetCurrentOptieEvent = [this](TDKOOptie* optie) { SetCurrentOptie(optie); };
}

void TDKOInschrijfWizardNDFrame::SetCurrentOptie(TDKOOptie* optie)
{
    // Each page that takes a new option calls back into this method, so the calls nest. They end
    // because a page ignores an option it already holds.
    for (const TRol rol : {TRol::rKlas, TRol::rKeuze, TRol::rCursussen, TRol::rBetalingen})
        if (auto* pagina = dynamic_cast<TDKOInschrijvingNDFrame*>(PaginaVan(rol)))
            pagina->SetCurrentOptie(optie);
}
