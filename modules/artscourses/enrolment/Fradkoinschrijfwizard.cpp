/*
 * Assembles the enrolment wizard that starts at identifying the pupil and ends at processing the
 * enrolment. The constructor first gives the base class a table that describes the pages in order,
 * then supplies the frame for each of them; the role is the key that ties a table row to its
 * frame. Moving between the pages is left to the base class.
 */
#include "Fradkoinschrijfwizard.h"

#include "Fradkoadmgroep.h"
#include "Fradkoiwbetalingen.h"
#include "Fradkoiwbevestiging.h"
#include "Fradkoiwhuurinstrumenten.h"
#include "Fradkoiwinschrijvinglog.h"
#include "Fradkoiwcursussen.h"
#include "Fradkoiwgraadleerjaar.h"
#include "Fradkoiwklas.h"
#include "Fradkoiwleerling.h"

namespace {
using TRol = TDKOInschrijfWizardBaseFrame::TRol;
}

// The step numbers are plain text in the titles, so adding or moving a page means renumbering them
// by hand; confirmation and processing both carry step 8. The function after the table makes a
// plain TDKOInschrijvingFrame, the class TDKOAdmGroepFrame also derives from.
TDKOInschrijfWizardFrame::TDKOInschrijfWizardFrame(QWidget* parent)
    : TDKOInschrijfWizardBaseFrame(
          false,
          {{TRol::rLeerling, "TSLeerling", "InsLeerlingFrame",
            "Leerling inschrijven stap 1  -  Identificatie Leerling"},
           {TRol::rKeuze, "TSGraadLeerjaar", "DKOGraadLeerjaarFrame1",
            "Leerling inschrijven stap 2  -  Keuze sectie, graad en leerjaar"},
           {TRol::rAdmGroep, "TSAdmGroep", "DKOAdmGroepFrame1",
            "Leerling inschrijven stap 3  -  Keuze optie/administratieve groep"},
           {TRol::rKlas, "TSKlas", "DKOKlasFrame1", "Leerling inschrijven stap 4  -  Keuze klas of vak / leerkracht"},
           {TRol::rCursussen, "TSCursussen", "DKOCursussenFrame1", "Leerling inschrijven stap 5  -  Details cursussen"},
           {TRol::rHuur, "TSHuurInstrumenten", "DKOHuurInstrumentenFrame1",
            "Leerling inschrijven stap 6  -  Huur instrumenten"},
           {TRol::rBetalingen, "TSbetalingen", "DKOBetalingenFrame1", "Leerling inschrijven stap 7 - Betalingen"},
           {TRol::rBevestiging, "TSBevestiging", "DKOBevestigingsFrame1", "Leerling inschrijven stap 8  -  Bevestiging"},
           {TRol::rExecute, "TSExecute", "DKOInschrijvingLogFrame1",
            "Leerling inschrijven stap 8  -  Verwerken inschrijving"}},
          [](QWidget* parent) -> TDKOIWPaginaFrame* { return new TDKOInschrijvingFrame(parent); }, parent)
{
    // Each role in the table above gets exactly one frame here, so a new table row needs its own
    // call. The frames are created without a parent argument and handed over to SetPagina.
    SetPagina(TRol::rLeerling, new TInsLeerlingFrame);
    SetPagina(TRol::rKeuze, new TDKOGraadLeerjaarFrame);
    SetPagina(TRol::rAdmGroep, new TDKOAdmGroepFrame);
    SetPagina(TRol::rKlas, new TDKOKlasFrame);
    SetPagina(TRol::rCursussen, new TDKOCursussenFrame);
    SetPagina(TRol::rHuur, new TDKOHuurInstrumentenFrame);
    SetPagina(TRol::rBetalingen, new TDKOBetalingenFrame);
    SetPagina(TRol::rBevestiging, new TDKOBevestigingsFrame);
    SetPagina(TRol::rExecute, new TDKOInschrijvingLogFrame);
}

TDKOInschrijfWizardFrame::~TDKOInschrijfWizardFrame() = default;
