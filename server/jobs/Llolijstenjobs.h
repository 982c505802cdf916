#pragma once
// The follow-up pupil lists of a login, composed by the server from fixed
// fragments of its own: the client names the list and sends the filter as
// bound values, never SQL, and the login is the session's.
//
// Providers (read only, the 23 columns of a pupil's enrolment, school,
// institution, career line, class group and class, DISTINCT, sorted on
// the sort name and sort first name):
//   "DSPLLOEigenInterventies" (rights TLLOEigenInterventiesForm): the
//       pupils for whom the login created guidance (LEERLINGBEGELEIDING) or
//       interventions (LEERLINGINTERVENTIE), with the enrolment and career
//       line on WERKDATUM;
//   "DSPLLOMijnLeerlingen" (TLLOKlasBegeleiderLeerlingen): the login's
//       my-pupils rows (MIJNLEERLING), with their guidance or interventions
//       when filtered;
//   "DSPLLOMijnLeerlingenPerIS" (TLLOKlasBegeleiderLeerlingenPerIS): the
//       same in the school SC_ID, the guidance and interventions of that
//       school.
// Parameters: VANAFDATUM, TOTDATUM (null: no period), FILTERBEGELEIDING,
// FILTERINTERVENTIE (0 or 1), FILTERINDEX (0 guidance, 1 interventions, 2
// both), TYPEBEGELEIDING, SUBTYPEBEGELEIDING, STATUSBEGELEIDING,
// TYPEINTERVENTIE, MOTIEFINTERVENTIE, STATUSINTERVENTIE (-1: no
// condition), SC_ID, WERKDATUM.
//
// Which branches a list unions and where the period applies:
//   own interventions: guidance when its flag is set or neither is,
//       interventions likewise; the period in each branch;
//   my pupils: the plain list without period and flags; else guidance when
//       its flag is set or neither is, interventions only with their flag;
//       the period in each branch;
//   per institution: as own interventions, the period on guidance only for
//       index 0 or 2, on interventions only for index 1 or 2.
//
// "DSPLLOLeerlingenMetZorgfiche" (TLLOLeerlingMetZorgficheForm): the
// login's my-pupils with a care item in area ZORGGEBIED (of type TYPEZORG
// when it is 0 or more).

#include "qumoserver_export.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

class TEmbeddedServer;

namespace Llolijstenjobs {

enum class TLijst { EigenInterventies, MijnLeerlingen, MijnLeerlingenPerIS };

struct TLijstFilter
{
    QDate VanafDatum;
    QDate TotDatum;
    bool FilterBegeleiding = false;
    bool FilterInterventie = false;
    int FilterIndex = 2;
    int TypeBegeleiding = -1;
    int SubTypeBegeleiding = -1;
    int StatusBegeleiding = -1;
    int TypeInterventie = -1;
    int MotiefInterventie = -1;
    int StatusInterventie = -1;
};

// The composed query: its text, the branches it unions ("begeleiding",
// "interventie", "mijnleerlingen") and those with the period condition.
struct TLijstQuery
{
    QString Sql;
    QStringList Takken;
    QStringList DatumTakken;
};

QUMOSERVER_EXPORT TLijstQuery StelLijstSamen(TLijst lijst, const TLijstFilter& filter);

// The care-file list's text: with or without the care type.
QUMOSERVER_EXPORT QString ZorgficheQuery(bool metType);

QUMOSERVER_EXPORT void RegisterLlolijstenJobs(TEmbeddedServer& server);

} // namespace Llolijstenjobs
