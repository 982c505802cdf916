/*
 * Moves arts pupils class by class to the next school year: free functions hold the rules on plain
 * values, and the class below them applies those rules to one pupil through client datasets.
 * Inschrijven runs its steps in a fixed order: enrolment, amounts due, option, course line. Later
 * steps need the ids that earlier ones found or made, and the amounts are worked out before the
 * new option is stored. SetConnection and Open must come first, because the steps read code tables
 * and fee amounts that Open loads. The steps share the datasets, so cursor positions and pending
 * rows carry over between calls.
 */
#include "Dkoklassikaalregels.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkobedragberekening.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"

#include <QStringList>

namespace Dkoklassikaalregels {

QString Weigering(int schooljaar)
{
    if (schooljaar == 2017)
        return S("Klassikaal inschrijven van schooljaar 2017 naar schooljaar 2018 is niet voorzien");
    return QString();
}

bool KlasKiesbaar(int aantalVakken) { return aantalVakken < 2; }

QString CapaciteitFout(int gekozen, int maximum, int aanwezig)
{
    // The refusal starts above the maximum, not at it: with a maximum of 20 and 18 pupils present,
    // 2 more fit (20 < 20 is false) and 3 are refused. The argument list must keep the order of
    // the %d markers in the text.
    if (maximum > 0 && maximum < aanwezig + gekozen)
        return Sysutils::Format(S("Kan geen %d leerlingen inschrijven.\r\nHet maximum aantal leerlingen voor de klas "
                                  "is %d, en er zijn reeds %d leerlingen ingeschreven."),
                                {gekozen, maximum, aanwezig});
    return QString();
}

QString GraadLeerjaarFilter(int graadID, int leerjaarID)
{
    // The first arg fills %1 and the second %2, so the grade has to be passed before the year.
    return S("(AG_DKOGRAAD_FKP=%1) AND (AG_LEERJAAR_FKP=%2)").arg(graadID).arg(leerjaarID);
}

QString AdmGroepFilter(int agID) { return S("(AG_ID=%1)").arg(agID); }

QString SelectieFilter(const QList<qint64>& ids)
{
    QStringList lijst;
    for (const qint64 id : ids)
        lijst << QString::number(id);
    // The ids 4 and 9 give "(DKB_ID IN (4,9))".
    return S("(DKB_ID IN (%1))").arg(lijst.join(S(",")));
}

// Spaces around the number are accepted, but the whole remaining text must be a number: " 2 "
// gives 2, while "2A" and an empty code give `anders`.
int CodeNummer(const QString& code, int anders)
{
    bool ok = false;
    const int nummer = code.trimmed().toInt(&ok);
    return ok ? nummer : anders;
}

// Translates the ids to a letter and numbers, lets Admtypes step to the successor, and translates
// the result back to ids of the same two lists.
QString VolgendeGraadLeerjaarFilter(const QList<TCode>& graden, const QList<TCode>& jaren, int graadID,
                                    int leerjaarID, int domein, int sectie)
{
    // These pointers point into the caller's lists and stay null when the id is not in them.
    const TCode* graad = nullptr;
    for (const TCode& g : graden)
        if (g.ID == graadID)
            graad = &g;
    const TCode* jaar = nullptr;
    for (const TCode& j : jaren)
        if (j.ID == leerjaarID)
            jaar = &j;
    // An unknown grade gives an empty letter and number 1, an unknown year gives year 1. The
    // letter and year are non-const copies because the code below reads them as the successor's
    // values once the call has succeeded.
    QString letter = graad ? graad->Extra : QString();
    int leerjaar = jaar ? CodeNummer(jaar->Code, 1) : 1;
    const int graadNummer = graad ? CodeNummer(graad->Code, 1) : 1;
    if (!Admtypes::DKOVolgendeGraadLeerjaar(letter, leerjaar, graadNummer, sectie, domein))
        return QString();
    QStringList ids;
    // More than one grade row can carry the same letter, so all their ids are collected; rows
    // without a letter are left out.
    for (const TCode& g : graden)
        if (!g.Extra.isEmpty() && g.Extra.compare(letter, Qt::CaseInsensitive) == 0)
            ids << QString::number(g.ID);
    // The fallback of -1 keeps a code without a number from passing for year 1. When several rows
    // have the number the last one wins; when none has it, the filter asks for year id -1.
    int jaarID = -1;
    for (const TCode& j : jaren)
        if (CodeNummer(j.Code, -1) == leerjaar)
            jaarID = j.ID;
    QString filter;
    // Grade ids 3 and 5 with year id 12 give "(AG_DKOGRAAD_FKP IN (3, 5) AND
    // (AG_LEERJAAR_FKP=12))". Without a grade id only the year condition remains.
    if (!ids.isEmpty())
        filter = S("AG_DKOGRAAD_FKP IN (%1)").arg(ids.join(S(", "))) + S(" AND ");
    filter += S("(AG_LEERJAAR_FKP=%1)").arg(jaarID);
    return S("(") + filter + S(")");
}

// Makes one pass over the options, skips those of other domains, and decides from two counters and
// a flag. Domains are compared as text, so the caller must write them the same way on both sides.
TBetaalNood NeedBetaling(const QList<TOptie>& opties, const QString& domein)
{
    TBetaalNood nood;
    int nieuw = 0;
    int nietGefinancierd = 0;
    bool vlag = false;
    for (const TOptie& optie : opties) {
        if (optie.Domein != domein)
            continue;
        // A temporary project is only counted. Leaving the loop here keeps it out of the counters
        // that decide on Nodig.
        if (optie.Tijdelijk) {
            ++nood.Tijdelijk;
            continue;
        }
        if (optie.Nieuw)
            ++nieuw;
        if (!optie.NietOfficieel && optie.Financiering != QLatin1String("01"))
            ++nietGefinancierd;
        // One new option that is not official or has financing code 01 makes the fee due by
        // itself, whatever the other options are.
        if (optie.Nieuw && (optie.NietOfficieel || optie.Financiering == QLatin1String("01")))
            vlag = true;
    }
    // Otherwise the counters must match. A new official option with code 02 beside an existing one
    // with 01 gives 1 and 1, so the fee is due; beside an existing official one with 02 it gives 1
    // and 2, so it is not.
    nood.Nodig = vlag || (nieuw == nietGefinancierd && nieuw > 0);
    return nood;
}

QList<TBedrag> TeBetalenBedragen(Currency officieel, Currency extra, Currency extraDomein, const TBetaalNood& nood)
{
    QList<TBedrag> bedragen;
    if (officieel == Currency() && extra == Currency() && extraDomein == Currency())
        return bedragen;
    // Without an official fee nothing is added, not even the extra amounts.
    if (officieel == Currency())
        return bedragen;
    // A temporary project in the domain takes precedence over Nodig: the official fee is then
    // booked once as kind 4 and not as kind 0.
    if (nood.Tijdelijk > 0)
        bedragen << TBedrag{4, officieel};
    else if (nood.Nodig)
        bedragen << TBedrag{0, officieel};
    // The two extras are added together in one row, independent of `nood`: 10 and 5 give a single
    // row of kind 1 with 15, even when the official fee is not due.
    if (extra + extraDomein != Currency())
        bedragen << TBedrag{1, extra + extraDomein};
    return bedragen;
}

} // namespace Dkoklassikaalregels

// ---------------------------------------------------------------------------

namespace {

void Zet(TQumoClientDataSet& ds, const char* veld, const QVariant& waarde) { ds.FieldByName(S(veld))->SetValue(waarde); }

// Turns the -1 that marks an unset id in TDoel, and 0 as well, into an empty value, so that no
// foreign key to a row that does not exist is written.
QVariant IdOfLeeg(qint64 id) { return id > 0 ? QVariant(id) : QVariant(); }

// The parameters are set while the dataset is closed, so that opening it runs the query with the
// new values. Rows and cursor of the previous query are gone afterwards.
void Heropen(TQumoClientDataSet& ds, std::initializer_list<std::pair<const char*, QVariant>> params)
{
    ds.Close();
    for (const auto& [naam, waarde] : params)
        ds.ParamByName(S(naam))->SetValue(waarde);
    ds.Open();
}

// Posts the pending row; a refused post is cancelled before the error goes on.
void Bewaar(TQumoClientDataSet& ds)
{
    try {
        ds.Post();
    } catch (...) {
        // The state is checked first because a row that is no longer being edited has nothing to
        // cancel. The bare throw passes the original exception on.
        if (ds.State() == dsEdit || ds.State() == dsInsert)
            ds.Cancel();
        throw;
    }
}

// Opens the code table on first use and leaves it open for the next pupil; a table without a
// default gives an empty value.
QVariant Standaard(TQumoParamClientDataset& lijst)
{
    if (!lijst.Active())
        lijst.Open();
    return IdOfLeeg(lijst.GetDefaultID());
}

} // namespace

using namespace Dkoklassikaalregels;

TDKOKlassikaalVerwerking::TDKOKlassikaalVerwerking()
    : FInuits(std::make_unique<TQumoClientDataSet>(S("DSPDKOInuits"))),
      FInuitDeel(std::make_unique<TQumoClientDataSet>(S("DSPDKOInuitDeel"))),
      FOpties(std::make_unique<TQumoClientDataSet>(S("DSPDKOIWOptiesInInuit"))),
      FTeBetalen(std::make_unique<TQumoClientDataSet>(S("DSPDKOTeBetalen"))),
      FVerificatie(std::make_unique<TQumoClientDataSet>(S("DSPDKOVerificatie"))),
      FLoopbaan(std::make_unique<TQumoClientDataSet>(S("DSPDKOVakkenEigenSchool"))),
      FInschrijvingsgelden(std::make_unique<TQumoClientDataSet>(S("DSPDKOSelectInschrijfgelden"))),
      FAttest(std::make_unique<TQumoParamClientDataset>(S("DKKA"))),
      FFinanciering(std::make_unique<TQumoParamClientDataset>(S("FIND"))),
      FToelating(std::make_unique<TQumoParamClientDataset>(S("DKTVW"))),
      FReden(std::make_unique<TQumoParamClientDataset>(S("DKVRW"))),
      FVrijstelling(std::make_unique<TQumoParamClientDataset>(S("DKVV"))),
      FGraden(std::make_unique<TQumoParamClientDataset>(S("DKGR"))),
      FJaren(std::make_unique<TQumoParamClientDataset>(S("KGLJ")))
{
    // These five datasets are the ones that get rows posted; FOpties and FInschrijvingsgelden are
    // only read and need no id field here.
    FInuits->SetIDField(S("IU_ID"));
    FInuitDeel->SetIDField(S("DIU_ID"));
    FTeBetalen->SetIDField(S("DKT_ID"));
    FVerificatie->SetIDField(S("DKV_ID"));
    FLoopbaan->SetIDField(S("DKB_ID"));
}

// Defined here and not in the header, where the dataset classes are only declared: unique_ptr
// needs the complete type to delete its object.
TDKOKlassikaalVerwerking::~TDKOKlassikaalVerwerking() = default;

// A dataset added to the class must also be added to one of these two lists, or it gets no
// connection.
void TDKOKlassikaalVerwerking::SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    for (TQumoClientDataSet* ds : {FInuits.get(), FInuitDeel.get(), FOpties.get(), FTeBetalen.get(),
                                   FVerificatie.get(), FLoopbaan.get(), FInschrijvingsgelden.get()})
        ds->SetConnection(connection);
    for (TQumoParamClientDataset* ds : {FAttest.get(), FFinanciering.get(), FToelating.get(), FReden.get(),
                                        FVrijstelling.get(), FGraden.get(), FJaren.get()})
        ds->SetConnection(connection);
}

// Every type other than "DKGR" gives the rows of the year table. Both tables are opened here on
// first use, since Open leaves them alone.
QList<TCode> TDKOKlassikaalVerwerking::Codes(const QString& type)
{
    TQumoParamClientDataset& lijst = type == QLatin1String("DKGR") ? *FGraden : *FJaren;
    if (!lijst.Active())
        lijst.Open();
    QList<TCode> codes;
    // P_EXTRA is looked up with FindField first, so a table without that column gives an empty
    // Extra.
    for (lijst.First(); !lijst.Eof(); lijst.Next())
        codes << TCode{lijst.FieldByName(S("P_ID"))->AsInteger(), lijst.FieldByName(S("P_CODE"))->AsString(),
                       lijst.FindField(S("P_EXTRA")) ? lijst.FieldByName(S("P_EXTRA"))->AsString() : QString()};
    return codes;
}

// The code tables are opened once and kept, while the fee amounts are queried again on each call
// because they depend on institution and school year. CheckTebetalen uses FAttest and
// FFinanciering without opening them, so it relies on this call.
bool TDKOKlassikaalVerwerking::Open(int isID, int sjID)
{
    for (TQumoParamClientDataset* ds :
         {FAttest.get(), FFinanciering.get(), FToelating.get(), FReden.get(), FVrijstelling.get()})
        if (!ds->Active())
            ds->Open();
    Heropen(*FInschrijvingsgelden, {{"IS_ID", isID}, {"SJ_ID", sjID}});
    return !FInschrijvingsgelden->IsEmpty();
}

void TDKOKlassikaalVerwerking::Status(const char* tekst)
{
    if (OnStatus)
        OnStatus(S(tekst));
}

// CheckTebetalen has to run before AddVerificatie: it adds the new option to the stored ones
// itself, and an option already posted would be counted twice.
void TDKOKlassikaalVerwerking::Inschrijven(const TDoel& doel, int leerlingID, const QString& stamboeknummer,
                                           const QDate& geboortedatum)
{
    const auto [inuit, diu] = CreateInuit(doel, leerlingID, stamboeknummer);
    CheckTebetalen(doel, inuit, diu, geboortedatum);
    const int dkv = AddVerificatie(doel, leerlingID, inuit);
    AddLoopbaan(doel, leerlingID, dkv);
}

// Returns IU_ID and DIU_ID of the enrolment in the target school that overlaps the target period,
// stretched where needed, or of a new one. DIU_ID is -1 when a found enrolment has none.
std::pair<int, int> TDKOKlassikaalVerwerking::CreateInuit(const TDoel& doel, int leerlingID,
                                                          const QString& stamboeknummer)
{
    Status("Inschrijven voor volgend jaar in school.");
    TQumoClientDataSet& inuits = *FInuits;
    Heropen(inuits, {{"LL_ID", leerlingID}});
    QString nummer = stamboeknummer;
    // A number passed in wins. Otherwise the first one filled in on an enrolment in the same
    // school is taken over for a new enrolment.
    for (inuits.First(); nummer.isEmpty() && !inuits.Eof(); inuits.Next())
        if (inuits.FieldByName(S("IU_SCHOOL_FK"))->AsInteger() == doel.SCID)
            nummer = inuits.FieldByName(S("IU_STAMBOEKNUMMER"))->AsString();
    bool gevonden = false;
    for (inuits.First(); !inuits.Eof(); inuits.Next()) {
        if (inuits.FieldByName(S("IU_SCHOOL_FK"))->AsInteger() != doel.SCID)
            continue;
        // Two periods overlap when each starts no later than the other ends. For a target of days
        // 100 to 200, an enrolment of days 50 to 100 counts and one of days 50 to 99 does not.
        if (inuits.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate() <= doel.Tot
            && inuits.FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate() >= doel.Van) {
            // Stopping here leaves the cursor on the found row, which the code after the loop
            // reads and edits.
            gevonden = true;
            break;
        }
    }
    if (!gevonden) {
        inuits.Append();
        // A failure while filling the fields cancels the new row, so the shared dataset is not
        // left in insert state for the next pupil.
        try {
            Zet(inuits, "IU_LEERLING_FK", leerlingID);
            Zet(inuits, "IU_SCHOOL_FK", doel.SCID);
            Zet(inuits, "IU_DATUMINSCHRIJVING", doel.Van);
            Zet(inuits, "IU_DATUMUITSCHRIJVING", doel.Tot);
            Zet(inuits, "IU_FLAGS", 0);
            if (!nummer.isEmpty())
                Zet(inuits, "IU_STAMBOEKNUMMER", nummer);
        } catch (...) {
            inuits.Cancel();
            throw;
        }
        Bewaar(inuits);
        const int id = inuits.FieldByName(S("IU_ID"))->AsInteger();
        // The arts-school part of the new enrolment, which the amounts due
        // belong to.
        Heropen(*FInuitDeel, {{"IU_ID", id}});
        // A second part is not added when the query already finds one for the new enrolment.
        if (FInuitDeel->IsEmpty()) {
            FInuitDeel->Append();
            Zet(*FInuitDeel, "DIU_INUIT_FK", id);
            Bewaar(*FInuitDeel);
        }
        // DIU_ID is read through the enrolment query, so the query has to run again now that the
        // part exists. The cursor is then put back on the new enrolment by its id.
        Heropen(inuits, {{"LL_ID", leerlingID}});
        if (!inuits.Locate(S("IU_ID"), id) || inuits.FieldByName(S("DIU_ID"))->IsNull())
            Qumoutils::RaiseClientError(S("Kon de net aangemaakte inschrijving DIU_ID niet bepalen"));
        return {id, inuits.FieldByName(S("DIU_ID"))->AsInteger()};
    }
    const int id = inuits.FieldByName(S("IU_ID"))->AsInteger();
    const int diu = inuits.FieldByName(S("DIU_ID"))->IsNull() ? -1 : inuits.FieldByName(S("DIU_ID"))->AsInteger();
    const QDate van = inuits.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate();
    const QDate tot = inuits.FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate();
    // An enrolment that starts earlier and ends later than the target already covers it and stays
    // untouched.
    if (van < doel.Van && tot > doel.Tot)
        return {id, diu};
    // Dates only move outward. An enrolment of days 50 to 150 with a target of 100 to 200 keeps
    // its start and gets end 200, so the earlier period is never cut.
    inuits.Edit();
    if (van > doel.Van)
        Zet(inuits, "IU_DATUMINSCHRIJVING", doel.Van);
    if (tot < doel.Tot)
        Zet(inuits, "IU_DATUMUITSCHRIJVING", doel.Tot);
    Bewaar(inuits);
    return {id, diu};
}

// Gathers the options for NeedBetaling, has the amounts calculated, and appends one row for each
// amount that TeBetalenBedragen returns.
void TDKOKlassikaalVerwerking::CheckTebetalen(const TDoel& doel, int inuit, int diu, const QDate& geboortedatum)
{
    Status("Nakijken of betaling nodig is");
    QList<TOptie> opties;
    Heropen(*FOpties, {{"IU_ID", inuit}});
    // Stored options are never new. Bit 2 of DKV_FLAGS marks one as not official, and a "+" marks
    // a temporary project.
    for (FOpties->First(); !FOpties->Eof(); FOpties->Next())
        opties << TOptie{FOpties->FieldByName(S("DOMEIN"))->AsString(),
                         (FOpties->FieldByName(S("DKV_FLAGS"))->AsInteger() & 2) != 0, false,
                         FOpties->FieldByName(S("AG_TIJDELIJKPROJECT"))->AsString() == QLatin1String("+"),
                         FOpties->FieldByName(S("FINANCIERBAARHEID"))->AsString()};
    // Stays empty when there is no default or its row is not found; NeedBetaling then treats the
    // new option as not having code 01.
    QString standaardFinanciering;
    const qint64 standaard = FFinanciering->GetDefaultID();
    if (standaard > 0 && FFinanciering->Locate(S("P_ID"), standaard))
        standaardFinanciering = FFinanciering->FieldByName(S("P_CODE"))->AsString();
    // The target option does not exist in the database yet, so it is added by hand, with the
    // default financing that AddVerificatie will store.
    opties << TOptie{QString::number(doel.Domein), false, true, doel.Tijdelijk, standaardFinanciering};
    const TBetaalNood nood = NeedBetaling(opties, QString::number(doel.Domein));

    Status("Nakijken te betalen bedrag");
    TDKOteBetalenBerekening berekening;
    // The lists and the pupil's data must all be set before Calculate, and the amounts are read
    // only after it.
    berekening.GetReductieAttestIDs(FAttest.get());
    berekening.GetBedragen(FInschrijvingsgelden.get());
    const qint64 attest = FAttest->GetDefaultID();
    berekening.SetAttestReductieID(int(attest));
    berekening.SetInschrijfdatum(doel.Van);
    berekening.Setgeboortedatum(geboortedatum);
    berekening.SetDomein(doel.Domein);
    berekening.Calculate();
    const QList<TBedrag> bedragen =
        TeBetalenBedragen(berekening.Inschrijvingsgeld(), berekening.ExtraBedrag(), berekening.ExtraDMW(), nood);
    if (bedragen.isEmpty())
        return;

    Status("Te betalen aanpassen");
    Heropen(*FTeBetalen, {{"DIU_ID", diu}});
    for (const TBedrag& bedrag : bedragen) {
        FTeBetalen->Append();
        try {
            // A diu of -1 is stored as an empty reference.
            Zet(*FTeBetalen, "DKT_DKOINUIT_FK", IdOfLeeg(diu));
            Zet(*FTeBetalen, "DKT_TYPE", bedrag.Type);
            FTeBetalen->FieldByName(S("DKT_BEDRAG"))->SetAsCurrency(bedrag.Bedrag);
            Zet(*FTeBetalen, "DKT_ATTEST_FKP", IdOfLeeg(attest));
            Zet(*FTeBetalen, "DKT_SOURCE_FK", IdOfLeeg(doel.DomeinID));
            Zet(*FTeBetalen, "DKT_VESTIGINGSPLAATS_FK", IdOfLeeg(doel.Vestiging));
        } catch (...) {
            FTeBetalen->Cancel();
            throw;
        }
        Bewaar(*FTeBetalen);
    }
}

// Returns the DKV_ID that AddLoopbaan links to. An option already present for the same enrolment
// and group is returned as it is, without resetting its fields to the defaults.
int TDKOKlassikaalVerwerking::AddVerificatie(const TDoel& doel, int leerlingID, int inuit)
{
    Status("Inschrijven in adm.groep/Optie.");
    TQumoClientDataSet& ver = *FVerificatie;
    Heropen(ver, {{"SC_ID", doel.SCID}, {"LL_ID", leerlingID}});
    for (ver.First(); !ver.Eof(); ver.Next())
        if (ver.FieldByName(S("DKV_INUIT_FK"))->AsInteger() == inuit
            && ver.FieldByName(S("DKV_ADMGROEP_FK"))->AsInteger() == doel.AdmGroep)
            return ver.FieldByName(S("DKV_ID"))->AsInteger();
    ver.Append();
    try {
        Zet(ver, "DKV_INUIT_FK", inuit);
        Zet(ver, "DKV_ADMGROEP_FK", doel.AdmGroep);
        Zet(ver, "DKV_FINANCIERBAARHEID_FKP", Standaard(*FFinanciering));
        Zet(ver, "DKV_FLAGS", 0);
        Zet(ver, "DKV_TOELATINGSVOORWAARDE_FKP", Standaard(*FToelating));
        Zet(ver, "DKV_REDENWIJZIGING1_FKP", Standaard(*FReden));
        Zet(ver, "DKV_REDENWIJZIGING2_FKP", Standaard(*FReden));
        // The fields for who verified and when start out empty for both verifications.
        for (const char* veld : {"DKV_VERIFICATIEDOOR1", "DKV_VERIFICATIEOP1", "DKV_VERIFICATIEDOOR2",
                                 "DKV_VERIFICATIEOP2"})
            Zet(ver, veld, QVariant());
    } catch (...) {
        ver.Cancel();
        throw;
    }
    Bewaar(ver);
    return ver.FieldByName(S("DKV_ID"))->AsInteger();
}

// Adds the course line under the given option, unless that option already has a line for the
// target class.
void TDKOKlassikaalVerwerking::AddLoopbaan(const TDoel& doel, int leerlingID, int dkv)
{
    Status("Inschrijven in klas.");
    TQumoClientDataSet& lb = *FLoopbaan;
    Heropen(lb, {{"LL_ID", leerlingID}, {"SC_ID", doel.SCID}});
    for (lb.First(); !lb.Eof(); lb.Next())
        if (lb.FieldByName(S("DKB_DKOVERIFICATIE_FK"))->AsInteger() == dkv
            && lb.FieldByName(S("DKB_KLAS_FK"))->AsInteger() == doel.Klas)
            return;
    lb.Append();
    try {
        Zet(lb, "DKB_VAN", doel.Van);
        Zet(lb, "DKB_TOT", doel.Tot);
        // Parts of the target left at -1, such as a teacher not yet chosen, are stored as empty
        // references.
        Zet(lb, "DKB_KLAS_FK", IdOfLeeg(doel.Klas));
        Zet(lb, "DKB_OFFICIEELVAK_FK", IdOfLeeg(doel.OffVak));
        Zet(lb, "DKB_INGERICHTVAK_FK", IdOfLeeg(doel.IngVak));
        Zet(lb, "DKB_LEERKRACHT_FK", IdOfLeeg(doel.Leerkracht));
        Zet(lb, "DKB_VESTIGINGSPLAATS_FK", IdOfLeeg(doel.Vestiging));
        Zet(lb, "DKB_FLAGS", 0);
        Zet(lb, "DKB_VRIJSTELLING_FKP", Standaard(*FVrijstelling));
        Zet(lb, "DKB_REDEN", QString());
        Zet(lb, "DKB_MAXJURY", doel.Maxjury);
        Zet(lb, "DKB_MAXLERAAR", doel.Maxleraar);
        Zet(lb, "DKB_DKOVERIFICATIE_FK", dkv);
    } catch (...) {
        lb.Cancel();
        throw;
    }
    Bewaar(lb);
}
