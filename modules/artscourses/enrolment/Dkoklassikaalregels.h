#pragma once
// The rules of the class-wise re-enrolment of an arts school, without
// widgets, and the enrolment of one pupil into the next school year
// through the providers (TDKOKlassikaalVerwerking): the enrolment made or
// stretched, the amounts due, the option and the course line.

#include "rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TCustomQumoConnection;
class TQumoClientDataSet;
class TQumoParamClientDataset;

namespace Dkoklassikaalregels {

// The refusal of the screen in a school year; empty when it may open.
QString Weigering(int schooljaar);
// A class of the first step can be chosen with fewer than 2 subjects.
bool KlasKiesbaar(int aantalVakken);
// The refusal of a target class for `gekozen` pupils; empty when they fit
// (a maximum of 0 means no limit).
QString CapaciteitFout(int gekozen, int maximum, int aanwezig);

// The filters of the pupils page.
QString GraadLeerjaarFilter(int graadID, int leerjaarID);
QString AdmGroepFilter(int agID);
QString SelectieFilter(const QList<qint64>& ids);

// A code row of the grade ("DKGR": code, letter in P_EXTRA) or year
// ("KGLJ") table.
struct TCode
{
    int ID = -1;
    QString Code;
    QString Extra;
};
// The number of a code; `anders` when it is none.
int CodeNummer(const QString& code, int anders);
// The filter of the target groups on the grade and year after the given
// ones. Without a successor (the last year of the last grade) the filter is
// empty: every group is shown.
QString VolgendeGraadLeerjaarFilter(const QList<TCode>& graden, const QList<TCode>& jaren, int graadID,
                                    int leerjaarID, int domein, int sectie);

// One option of an enrolment as the fee rule sees it.
struct TOptie
{
    QString Domein;
    bool NietOfficieel = false;
    bool Nieuw = false;
    bool Tijdelijk = false;
    QString Financiering;
};
struct TBetaalNood
{
    bool Nodig = false;
    int Tijdelijk = 0;
};
// Whether the official fee is due for the options of the enrolment (the new
// target option among them) in the domain.
TBetaalNood NeedBetaling(const QList<TOptie>& opties, const QString& domein);

// The amounts due to add: kind (DKT_TYPE) and amount.
struct TBedrag
{
    int Type = 0;
    Currency Bedrag;
};
QList<TBedrag> TeBetalenBedragen(Currency officieel, Currency extra, Currency extraDomein, const TBetaalNood& nood);

} // namespace Dkoklassikaalregels

// Enrols one pupil into the target group and class of the next school year
// through the providers, each record posted at once. Errors raise; a
// pending change is cancelled first.
class TDKOKlassikaalVerwerking
{
public:
    struct TDoel
    {
        int SCID = -1;
        QDate Van, Tot;
        int AdmGroep = -1, Optie = -1, DomeinID = -1, Domein = 0;
        bool Tijdelijk = false;
        int Klas = -1, Vestiging = -1, OffVak = -1, IngVak = -1, Leerkracht = -1;
        QVariant Maxleraar, Maxjury;
    };

    TDKOKlassikaalVerwerking();
    ~TDKOKlassikaalVerwerking();

    void SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection);
    // The code tables and the fee amounts of the institution in the target
    // school year; false when the institution has none.
    bool Open(int isID, int sjID);
    // The rows of a code table ("DKGR", "KGLJ") as codes.
    QList<Dkoklassikaalregels::TCode> Codes(const QString& type);
    // The status shown while a step runs.
    std::function<void(const QString&)> OnStatus;

    // The steps for one pupil; the DKV_ID and DKB_ID it made or found.
    void Inschrijven(const TDoel& doel, int leerlingID, const QString& stamboeknummer, const QDate& geboortedatum);

private:
    void Status(const char* tekst);
    std::pair<int, int> CreateInuit(const TDoel& doel, int leerlingID, const QString& stamboeknummer);
    void CheckTebetalen(const TDoel& doel, int inuit, int diu, const QDate& geboortedatum);
    int AddVerificatie(const TDoel& doel, int leerlingID, int inuit);
    void AddLoopbaan(const TDoel& doel, int leerlingID, int dkv);

    std::unique_ptr<TQumoClientDataSet> FInuits, FInuitDeel, FOpties, FTeBetalen, FVerificatie, FLoopbaan,
        FInschrijvingsgelden;
    std::unique_ptr<TQumoParamClientDataset> FAttest, FFinanciering, FToelating, FReden, FVrijstelling, FGraden,
        FJaren;
};
