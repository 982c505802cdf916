/*
 * Carries out the enrolment wizard in three separate steps chosen by the first element of the job
 * data: the participant, the courses, then the amounts and payments. The steps share no memory,
 * only the JOBDATA rows of the session's job: the participant step writes the participant's id
 * into them, the course step reads it and writes back the enrolment and career of each course row,
 * and the amounts step books against those. The steps therefore have to run in that order, except
 * that waiting-list processing can name an existing career instead. A second job makes the
 * invoice, which totals the amounts due already stored for an enrolment.
 */
#include "Vwoinschrijvingverwerkenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// Used for refusing bad job data; the SQL texts below repeat 347 and the record types as literals,
// so a change here has to be made there as well.
constexpr int cJob = 347;
constexpr int cRecordCursist = 0;
constexpr int cRecordCursus = 1;
constexpr int cRecordBetaling = 3;
constexpr int cRecordTeBetalen = 4;
constexpr int cCarriereVolwassenen = 3;
constexpr int cWachtlijst = 1;

// Only an invalid or null value counts as empty. A 0 or a text of no characters does not, which is
// why ids go through Id instead.
bool Leeg(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Turns a job column into a foreign key: 12 stays 12, while null, 0, -1 and text that is no number
// all become null, so that a "nothing chosen" value is not stored as a reference.
QVariant Id(const QVariant& v) { return Leeg(v) || v.toInt() <= 0 ? QVariant() : QVariant(v.toInt()); }

// Units of 1/10000 of a job currency column as an amount.
double Bedrag(const QVariant& v) { return Leeg(v) ? 0.0 : v.toLongLong() / 10000.0; }

// --- the participant

int Instelling(TEmbeddedSession& session, int jobID)
{
    // The institution on the course row itself goes before that of its organised training variant.
    // The left join keeps rows without a training variant, which can still name an institution in
    // J_INTEGER16.
    QSqlQuery q = session.Exec(
        S("SELECT COALESCE(J_INTEGER16, CIO_INSTELLING_FK) FROM JOBDATA "
          "LEFT JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = J_INTEGER5 "
          "WHERE J_JOBID = :J AND J_JOBTYPE = 347 AND J_TYPERECORD = 1 ORDER BY J_ID"),
        {{S("J"), jobID}});
    while (q.next())
        if (q.value(0).toInt() > 0)
            return q.value(0).toInt();
    // Without a course row that names an institution the answer is -1, and the caller then makes
    // no stay.
    return -1;
}

// The participant's running stay in the school of the institution, made
// when he has none (a stay of adult education from today).
QVariant Verblijf(TEmbeddedSession& session, int leerling, int instelling)
{
    // A stay belongs to a school, not to an institution, so two institutions of one school share
    // the same running stay.
    QSqlQuery s = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS"), {{S("IS"), instelling}});
    const QVariant school = s.next() ? s.value(0) : QVariant();
    if (Leeg(school))
        Qumoutils::RaiseServerError(S("De instelling van de cursus hoort bij geen school."));
    // MAX gives one row even when nothing matches, so the null check and not next() tells whether
    // there is a stay. With several running stays the one with the highest id is taken; a stay
    // that ends today still counts.
    QSqlQuery iu = session.Exec(S("SELECT MAX(IU_ID) FROM INUIT WHERE IU_LEERLING_FK = :LL AND IU_SCHOOL_FK = :SC "
                                  "AND IU_DATUMUITSCHRIJVING >= :VANDAAG"),
                                {{S("LL"), leerling}, {S("SC"), school}, {S("VANDAAG"), QDate::currentDate()}});
    if (iu.next() && !iu.value(0).isNull())
        return iu.value(0);
    const QVariant verblijf = session.NextGeneratorValue(S("GEN_INUIT"));
    // The far end date keeps the new stay running, so a later call for the same participant and
    // school finds it by the query above instead of making a second one. The course step relies on
    // this after the participant step.
    session.Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, "
                   "IU_DATUMUITSCHRIJVING, IU_CARRIERE) VALUES (:IU, :LL, :SC, :VANDAAG, '2999-06-30', :C)"),
                 {{S("IU"), verblijf}, {S("LL"), leerling}, {S("SC"), school}, {S("VANDAAG"), QDate::currentDate()},
                  {S("C"), cCarriereVolwassenen}});
    return verblijf;
}

// Stores the participant, his address and his adult-education data from the record type 0 row,
// inserting or updating each of the three on its own. It ends by writing the participant's id back
// to the job, which the course step needs.
void VoerCursistUit(TEmbeddedSession& session, int jobID)
{
    QSqlQuery r = session.Exec(S("SELECT * FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 347 AND J_TYPERECORD = 0 "
                                 "ORDER BY J_ID"),
                               {{S("J"), jobID}});
    if (!r.next())
        Qumoutils::RaiseServerError(S("De inschrijving heeft geen cursist."));
    // Reads a column of the current row of r by name, so r has to stay on this row until the last
    // use of v, further down.
    const auto v = [&r](const char* n) { return r.value(QString::fromLatin1(n)); };
    const qint64 rij = v("J_ID").toLongLong();
    int leerling = v("J_INTEGER1").toInt();
    // One list serves both the INSERT and the UPDATE below, so a new field has to be added here
    // and in both statements. Columns that refer to another table pass through Id; texts and dates
    // go in as they are. QUMO_USER and QUMO_NOW are named in the statements but do not come from
    // this list.
    const TParamValues persoon{{S("VOORNAAM"), v("J_TEXT1")},
                               {S("NAAM"), v("J_TEXT2")},
                               {S("VOORNAAM2"), v("J_TEXT3")},
                               {S("RRNR"), v("J_TEXT4")},
                               {S("GSM"), v("J_TEXT5")},
                               {S("BANK"), v("J_TEXT7")},
                               {S("BIC"), v("J_TEXT8")},
                               {S("NOOD"), v("J_TEXT9")},
                               {S("GESLACHT"), v("J_SHORTTEXT1")},
                               {S("ONGEKEND"), v("J_SHORTTEXT2").toString() == S("+") ? S("+") : S("-")},
                               {S("EMAIL"), v("J_LONGTEXT1")},
                               {S("GEBOORTE"), v("J_DATE1")},
                               {S("VERBLIJF"), v("J_DATE2")},
                               {S("GEBGEM"), Id(v("J_INTEGER5"))},
                               {S("NAT"), Id(v("J_INTEGER6"))},
                               {S("MOEDERTAAL"), Id(v("J_INTEGER14"))},
                               {S("NOODBIJ"), Id(v("J_INTEGER15"))}};
    // Checked before the first write, so a participant without a name or first name, or with only
    // spaces in it, leaves no rows behind.
    if (v("J_TEXT2").toString().trimmed().isEmpty() || v("J_TEXT1").toString().trimmed().isEmpty())
        Qumoutils::RaiseServerError(S("De naam en de voornaam van de cursist moeten ingevuld zijn."));
    // An id of 0 or less, which includes an empty column, means a new participant; the number
    // drawn here is then used for all the rows that follow.
    if (leerling <= 0) {
        leerling = int(session.NextGeneratorValue(S("GEN_LEERLING")));
        TParamValues p = persoon;
        p.append({S("LL"), leerling});
        session.Exec(S("INSERT INTO LEERLING (LL_ID, LL_VOORNAAM, LL_NAAM, LL_VOORNAAM2, LL_RIJKSREGISTERNR, LL_GSM, "
                       "LL_BANKREKENING, LL_BANKREKENINGBIC, LL_NOODTELEFOON, LL_GESLACHT, LL_GEBOORTEDATUMONGEKEND, "
                       "LL_EMAIL, LL_GEBOORTEDATUM, LL_VERBLIJFGELDIGTOT, LL_GEBOORTEGEMEENTE_FK, LL_NATIONALITEIT_FK, "
                       "LL_MOEDERTAAL_FKP, LL_NOODTELEFOONBIJ_FKP, LL_VERANDERDDOOR, LL_VERANDERDOP) VALUES (:LL, "
                       ":VOORNAAM, :NAAM, :VOORNAAM2, :RRNR, :GSM, :BANK, :BIC, :NOOD, :GESLACHT, :ONGEKEND, :EMAIL, "
                       ":GEBOORTE, :VERBLIJF, :GEBGEM, :NAT, :MOEDERTAAL, :NOODBIJ, :QUMO_USER, :QUMO_NOW)"),
                     p);
    } else {
        TParamValues p = persoon;
        p.append({S("LL"), leerling});
        session.Exec(S("UPDATE LEERLING SET LL_VOORNAAM = :VOORNAAM, LL_NAAM = :NAAM, LL_VOORNAAM2 = :VOORNAAM2, "
                       "LL_RIJKSREGISTERNR = :RRNR, LL_GSM = :GSM, LL_BANKREKENING = :BANK, LL_BANKREKENINGBIC = :BIC, "
                       "LL_NOODTELEFOON = :NOOD, LL_GESLACHT = :GESLACHT, LL_GEBOORTEDATUMONGEKEND = :ONGEKEND, "
                       "LL_EMAIL = :EMAIL, LL_GEBOORTEDATUM = :GEBOORTE, LL_VERBLIJFGELDIGTOT = :VERBLIJF, "
                       "LL_GEBOORTEGEMEENTE_FK = :GEBGEM, LL_NATIONALITEIT_FK = :NAT, LL_MOEDERTAAL_FKP = :MOEDERTAAL, "
                       "LL_NOODTELEFOONBIJ_FKP = :NOODBIJ, LL_VERANDERDDOOR = :QUMO_USER, LL_VERANDERDOP = :QUMO_NOW "
                       "WHERE LL_ID = :LL"),
                     p);
    }
    // His own address is his first.
    const TParamValues adres{{S("LL"), leerling},
                             {S("STRAAT"), v("J_LONGTEXT3")},
                             {S("NR"), v("J_SHORTTEXT4")},
                             {S("BUS"), v("J_SHORTTEXT5")},
                             {S("TEL"), v("J_TEXT6")},
                             {S("GEM"), Id(v("J_INTEGER10"))}};
    // The lowest address id is taken as his own address. MIN answers null when he has none, and
    // then one is inserted; his other addresses are not touched.
    QSqlQuery a = session.Exec(S("SELECT MIN(LA_ID) FROM LEERLINGADRES WHERE LA_LEERLING_FK = :LL"), {{S("LL"), leerling}});
    if (a.next() && !a.value(0).isNull()) {
        TParamValues p = adres;
        p.append({S("LA"), a.value(0)});
        // Postal code and municipality name are copied from GEMEENTE rather than taken from the
        // job row, so they agree with the chosen municipality. Without a municipality all three
        // become null.
        session.Exec(S("UPDATE LEERLINGADRES SET LA_STRAAT = :STRAAT, LA_STRAATNR = :NR, LA_STRAATBUS = :BUS, "
                       "LA_TELEFOON = :TEL, LA_GEMEENTE_FK = :GEM, "
                       "LA_POSTNUMMER = (SELECT GM_POSTNUMMER FROM GEMEENTE WHERE GM_ID = :GEM), "
                       "LA_GEMEENTE = (SELECT GM_DEELGEMEENTE FROM GEMEENTE WHERE GM_ID = :GEM), "
                       "LA_VERANDERDDOOR = :QUMO_USER, LA_VERANDERDOP = :QUMO_NOW WHERE LA_ID = :LA"),
                     p);
    } else {
        TParamValues p = adres;
        p.append({S("LA"), session.NextGeneratorValue(S("GEN_LEERLINGADRES"))});
        session.Exec(S("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, "
                       "LA_TELEFOON, LA_GEMEENTE_FK, LA_POSTNUMMER, LA_GEMEENTE, LA_VERANDERDDOOR, LA_VERANDERDOP) "
                       "VALUES (:LA, :LL, :STRAAT, :NR, :BUS, :TEL, :GEM, "
                       "(SELECT GM_POSTNUMMER FROM GEMEENTE WHERE GM_ID = :GEM), "
                       "(SELECT GM_DEELGEMEENTE FROM GEMEENTE WHERE GM_ID = :GEM), :QUMO_USER, :QUMO_NOW)"),
                     p);
    }
    // The adult-education data.
    const TParamValues cvo{{S("LL"), leerling},
                           {S("WS"), Id(v("J_INTEGER12"))},
                           {S("AST"), Id(v("J_INTEGER16"))},
                           {S("DSO"), Id(v("J_INTEGER17"))},
                           {S("HD"), Id(v("J_INTEGER7"))},
                           {S("LAND"), Id(v("J_INTEGER8"))},
                           {S("VD"), Id(v("J_INTEGER13"))},
                           {S("PLAAT"), v("J_SHORTTEXT3")}};
    // This row is looked up and updated by participant and not by its own id, so the code counts
    // on at most one row per participant.
    QSqlQuery c = session.Exec(S("SELECT CLL_ID FROM LEERLINGCVO WHERE CLL_LEERLING_FK = :LL"), {{S("LL"), leerling}});
    if (c.next()) {
        session.Exec(S("UPDATE LEERLINGCVO SET CLL_WERKSITUATIE_FK = :WS, CLL_ARBEIDSSTATUUT_FK = :AST, "
                       "CLL_DIPLOMASOSTATUS_FK = :DSO, CLL_HOOGSTEDIPLOMA_FK = :HD, CLL_DIPLOMALAND_FK = :LAND, "
                       "CLL_VERBLIJFSDOCUMENT_FK = :VD, CLL_NUMMERPLAAT = :PLAAT WHERE CLL_LEERLING_FK = :LL"),
                     cvo);
    } else {
        TParamValues p = cvo;
        p.append({S("CLL"), session.NextGeneratorValue(S("GEN_LEERLINGCVO"))});
        session.Exec(S("INSERT INTO LEERLINGCVO (CLL_ID, CLL_LEERLING_FK, CLL_WERKSITUATIE_FK, CLL_ARBEIDSSTATUUT_FK, "
                       "CLL_DIPLOMASOSTATUS_FK, CLL_HOOGSTEDIPLOMA_FK, CLL_DIPLOMALAND_FK, CLL_VERBLIJFSDOCUMENT_FK, "
                       "CLL_NUMMERPLAAT) VALUES (:CLL, :LL, :WS, :AST, :DSO, :HD, :LAND, :VD, :PLAAT)"),
                     p);
    }
    // His stay in the school of the institution.
    const int instelling = Instelling(session, jobID);
    // Needs the participant's id, so it comes after the insert above. Without a known institution
    // the stay remains null here, and the course step settles it per institution.
    const QVariant verblijf = instelling > 0 ? Verblijf(session, leerling, instelling) : QVariant();
    // With the id back in the row, running this step again updates the same participant instead of
    // inserting him a second time.
    session.Exec(S("UPDATE JOBDATA SET J_INTEGER1 = :LL, J_INTEGER2 = :IU, J_INTEGER3 = :IS WHERE J_ID = :J"),
                 {{S("LL"), leerling}, {S("IU"), verblijf}, {S("IS"), instelling > 0 ? QVariant(instelling) : QVariant()},
                  {S("J"), rij}});
    // The other rows of the job, whatever their record type, get the participant's id too; the
    // record type 0 row is left out because it was written just above.
    session.Exec(S("UPDATE JOBDATA SET J_INTEGER1 = :LL WHERE J_JOBID = :JOB AND J_JOBTYPE = 347 "
                   "AND J_TYPERECORD <> 0"),
                 {{S("LL"), leerling}, {S("JOB"), jobID}});
}

// The id that the participant step wrote into the job goes before the one in the job data, since
// the job data may still carry the value from before a new participant was made. Without either,
// the result is 0 or less and the caller refuses.
int CursistVan(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 347 "
                                 "AND J_TYPERECORD = 0 ORDER BY J_ID"),
                               {{S("J"), jobID}});
    if (q.next() && q.value(0).toInt() > 0)
        return q.value(0).toInt();
    return data.size() > 2 ? data.at(2).toInt() : -1;
}

// --- the courses

void VoerCursussenUit(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    // Makes one enrolment per institution and one career per course row. Three rows with
    // institutions 5, 5 and 8 give two enrolments and three careers, the first two careers sharing
    // an enrolment.
    const int leerling = CursistVan(session, jobID, data);
    if (leerling <= 0)
        Qumoutils::RaiseServerError(S("De cursist werd nog niet aangemaakt."));
    // Positions 4 and 6 of the job data may each hold a registration (HVNAANMELDING); short job
    // data, empty values and values of 0 or less are passed over.
    QList<int> hvn;
    for (int i : {4, 6})
        if (data.size() > i && !Leeg(data.at(i)) && data.at(i).toInt() > 0)
            hvn << data.at(i).toInt();
    struct TRij
    {
        qint64 Id;
        int Instelling;
        int Imv;
        QVariant Tarief, Toelating, Verlof, Verblijf, Van, Tot, Datum, Hvn;
        bool Wachtlijst;
    };
    QList<TRij> rijen;
    // Dates left open on the course row fall back on those of the module variant. The enrolment
    // date falls back first on the row's own start date and then on the variant's.
    QSqlQuery q = session.Exec(
        S("SELECT J_ID, COALESCE(J_INTEGER16, CIO_INSTELLING_FK), J_INTEGER4, J_INTEGER6, J_INTEGER7, J_INTEGER8, "
          "J_INTEGER9, COALESCE(J_DATE1, IMV_VAN), COALESCE(J_DATE2, IMV_TOT), COALESCE(J_DATE3, J_DATE1, IMV_VAN), "
          "J_BOOLEAN1 FROM JOBDATA "
          "LEFT JOIN VWOINGMODULEVARIANT ON IMV_ID = J_INTEGER4 "
          "LEFT JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK "
          "WHERE J_JOBID = :J AND J_JOBTYPE = 347 AND J_TYPERECORD = 1 ORDER BY J_ID"),
        {{S("J"), jobID}});
    // The rows are read into the list in full before anything is written, because the
    // registrations have to be divided over them before the first career is inserted.
    while (q.next())
        rijen << TRij{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt(), Id(q.value(3)), Id(q.value(4)),
                      Id(q.value(5)), Id(q.value(6)), q.value(7), q.value(8), q.value(9), {},
                      q.value(10).toString() == S("+")};
    // Each registration on the row of its module variant, else the first free one.
    for (int ha : std::as_const(hvn)) {
        // With rows for variants 10 and 20, a registration for 20 goes to the second row and a
        // following one for 30, which matches neither, to the first. A row takes one registration
        // at most, and a registration that finds no free row is left unchanged.
        QSqlQuery h = session.Exec(S("SELECT HA_VWOINGMODULEVARIANT_FK FROM HVNAANMELDING WHERE HA_ID = :HA"),
                                   {{S("HA"), ha}});
        const int imv = h.next() ? h.value(0).toInt() : -1;
        // Points into the list, which neither grows nor shrinks while the pointer is in use.
        TRij* doel = nullptr;
        for (TRij& r : rijen)
            if (Leeg(r.Hvn) && r.Imv == imv) {
                doel = &r;
                break;
            }
        // Runs to the end of the list, but once a row has been found the test on doel stops later
        // rows from replacing it.
        for (TRij& r : rijen)
            if (!doel && Leeg(r.Hvn))
                doel = &r;
        if (doel) {
            doel->Hvn = ha;
            session.Exec(S("UPDATE HVNAANMELDING SET HA_LEERLING_FK = :LL, HA_INSCHRIJFDATUM = :D WHERE HA_ID = :HA"),
                         {{S("LL"), leerling}, {S("D"), doel->Datum}, {S("HA"), ha}});
        }
    }
    // The enrolment made for each institution in this run. It does not look for enrolments stored
    // earlier, so running the step again makes new ones.
    QHash<int, qint64> inschrijvingen;
    for (const TRij& r : std::as_const(rijen)) {
        // The first row of an institution, in J_ID order, decides the date and the training
        // variant of the enrolment; later rows of that institution only add careers to it.
        if (!inschrijvingen.contains(r.Instelling)) {
            const QVariant verblijf = Verblijf(session, leerling, r.Instelling);
            const qint64 vwi = session.NextGeneratorValue(S("GEN_VWOINSCHRIJVING"));
            // The enrolment is in the organised training variant of its
            // first career's module variant.
            session.Exec(S("INSERT INTO VWOINSCHRIJVING (VWI_ID, VWI_LEERLING_FK, VWI_INUIT_FK, VWI_INSTELLING_FK, "
                           "VWI_INSCHRIJVINGOP, VWI_VWOINGOPLEIDINGVARIANT_FK, VWI_FLAGS, VWI_VERANDERDDOOR, "
                           "VWI_VERANDERDOP) VALUES (:VWI, :LL, :IU, :IS, :D, (SELECT IMV_INGOPLEIDINGSVARIANT_FK FROM "
                           "VWOINGMODULEVARIANT WHERE IMV_ID = :IMV), 0, :QUMO_USER, :QUMO_NOW)"),
                         {{S("VWI"), vwi}, {S("LL"), leerling}, {S("IU"), verblijf}, {S("IS"), r.Instelling},
                          {S("D"), r.Datum}, {S("IMV"), r.Imv}});
            inschrijvingen.insert(r.Instelling, vwi);
        }
        const qint64 vwi = inschrijvingen.value(r.Instelling);
        const qint64 vl = session.NextGeneratorValue(S("GEN_VWOLOOPBAAN"));
        session.Exec(S("INSERT INTO VWOLOOPBAAN (VL_ID, VL_VWOINSCHRIJVING_FK, VL_INGMODULEVARIANT_FK, VL_VWOTARIEF_FK, "
                       "VL_VAN, VL_TOT, VL_FLAGS, VL_TOELATINGSVOORWAARDE_FK, VL_EDUCATIEFVERLOF_FK, "
                       "VL_VERBLIJFSDOCUMENT_FK, VL_HVNAANMELDING_FK, VL_VERANDERDDOOR, VL_VERANDERDOP) VALUES (:VL, "
                       ":VWI, :IMV, :VTA, :VAN, :TOT, :FLAGS, :TOEL, :VERL, :VD, :HA, :QUMO_USER, :QUMO_NOW)"),
                     {{S("VL"), vl}, {S("VWI"), vwi}, {S("IMV"), r.Imv}, {S("VTA"), r.Tarief}, {S("VAN"), r.Van},
                      {S("TOT"), r.Tot}, {S("FLAGS"), r.Wachtlijst ? cWachtlijst : 0}, {S("TOEL"), r.Toelating},
                      {S("VERL"), r.Verlof}, {S("VD"), r.Verblijf}, {S("HA"), r.Hvn}});
        // The amounts step finds the enrolment and the career of a course row through these two
        // columns.
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER3 = :VWI, J_INTEGER19 = :VL WHERE J_ID = :J"),
                     {{S("VWI"), vwi}, {S("VL"), vl}, {S("J"), r.Id}});
    }
}

// --- the amounts and payments

void VoerBedragenUit(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    // In waiting-list processing the career given names the enrolment.
    QVariant wachtlijstVwi;
    // Both stay null outside waiting-list processing, and then serve below as "no fallback".
    QVariant wachtlijstVl;
    if (data.size() > 5 && !Leeg(data.at(5)) && data.at(5).toInt() > 0) {
        wachtlijstVl = data.at(5).toInt();
        QSqlQuery w = session.Exec(S("SELECT VL_VWOINSCHRIJVING_FK FROM VWOLOOPBAAN WHERE VL_ID = :VL"),
                                   {{S("VL"), wachtlijstVl}});
        if (w.next())
            wachtlijstVwi = w.value(0);
    }
    // The course rows: enrolment and career, and the enrolment per training.
    QHash<qint64, std::pair<QVariant, QVariant>> cursus;
    // Payments know only their training variant, while amounts due know their course row, hence
    // two ways to look up an enrolment.
    QHash<int, QVariant> perOpleiding;
    QVariant eerste;
    // J_INTEGER19 is the career the course step made. Where it is empty, J_INTEGER17 gives the
    // career, and the enrolment is then read from that career.
    QSqlQuery c = session.Exec(S("SELECT J_ID, J_INTEGER3, COALESCE(J_INTEGER19, J_INTEGER17), J_INTEGER5 FROM JOBDATA "
                                 "WHERE J_JOBID = :J AND J_JOBTYPE = 347 AND J_TYPERECORD = 1 ORDER BY J_ID"),
                               {{S("J"), jobID}});
    while (c.next()) {
        QVariant vwi = Id(c.value(1));
        QVariant vl = Id(c.value(2));
        if (Leeg(vwi) && !Leeg(vl)) {
            QSqlQuery w = session.Exec(S("SELECT VL_VWOINSCHRIJVING_FK FROM VWOLOOPBAAN WHERE VL_ID = :VL"),
                                       {{S("VL"), vl}});
            if (w.next())
                vwi = w.value(0);
        }
        // Enrolment and career are replaced together, so that an amount is never booked on one
        // enrolment with the career of another.
        if (Leeg(vwi)) {
            vwi = wachtlijstVwi;
            vl = wachtlijstVl;
        }
        cursus.insert(c.value(0).toLongLong(), {vwi, vl});
        // The first course row of a training variant wins, so with two rows of one variant its
        // payments go to the enrolment of the first.
        if (!perOpleiding.contains(c.value(3).toInt()))
            perOpleiding.insert(c.value(3).toInt(), vwi);
        if (Leeg(eerste))
            eerste = vwi;
    }
    // Matters when the job has no course rows at all; otherwise the loop has already applied the
    // waiting-list enrolment to rows without their own.
    if (Leeg(eerste))
        eerste = wachtlijstVwi;
    QSqlQuery t = session.Exec(S("SELECT J_INTEGER4, J_INTEGER6, J_INTEGER7, J_INTEGER20, J_CURRENCY1, J_BOOLEAN1, "
                                 "J_BOOLEAN5 FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 347 AND J_TYPERECORD = 4 "
                                 "ORDER BY J_ID"),
                               {{S("J"), jobID}});
    while (t.next()) {
        // Rows marked "+" in J_BOOLEAN1 are not booked.
        if (t.value(5).toString() == S("+"))
            continue;
        // An amount whose J_INTEGER6 names no course row of this job goes to the first enrolment.
        // It then has the waiting-list career, or no career outside waiting-list processing.
        const auto plaats = cursus.value(t.value(1).toLongLong(), {eerste, wachtlijstVl});
        if (Leeg(plaats.first))
            Qumoutils::RaiseServerError(S("Een te betalen bedrag hoort bij geen inschrijving."));
        // J_INTEGER7 is kept as the source only for kinds 1 and 4; for other kinds the source
        // stays null.
        const int soort = t.value(0).toInt();
        session.Exec(S("INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_TYPE, "
                       "VTB_BEDRAG, VTB_FLAGS, VTB_SOURCE_FK, VTB_REFERENTIETALLIX, VTB_VERANDERDDOOR, VTB_VERANDERDOP) "
                       "VALUES (:VTB, :VWI, :VL, :TYPE, :BEDRAG, :FLAGS, :BRON, :REF, :QUMO_USER, :QUMO_NOW)"),
                     {{S("VTB"), session.NextGeneratorValue(S("GEN_VWOTEBETALEN"))},
                      {S("VWI"), plaats.first},
                      {S("VL"), plaats.second},
                      {S("TYPE"), soort},
                      {S("BEDRAG"), Bedrag(t.value(4))},
                      {S("FLAGS"), t.value(6).toString() == S("+") ? 1 : 0},
                      {S("BRON"), soort == 1 || soort == 4 ? Id(t.value(2)) : QVariant()},
                      {S("REF"), t.value(3).toInt() > 0 ? t.value(3).toInt() : -1}});
    }
    QSqlQuery b = session.Exec(S("SELECT J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER10, J_INTEGER20, J_LONGTEXT1, "
                                 "J_CURRENCY1 FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 347 AND J_TYPERECORD = 3 "
                                 "ORDER BY J_ID"),
                               {{S("J"), jobID}});
    while (b.next()) {
        // A payment without a training variant, or with one that no course row has, goes to the
        // first enrolment.
        const QVariant vwi = perOpleiding.value(b.value(3).toInt(), eerste);
        if (Leeg(vwi))
            Qumoutils::RaiseServerError(S("Een betaling hoort bij geen inschrijving."));
        session.Exec(S("INSERT INTO VWOBETALING (VWB_ID, VWB_VWOINSCHRIJVING_FK, VWB_INGOPLEIDINGSVARIANT_FK, "
                       "VWB_BETAALWIJZE_FKP, VWB_BEDRAG, VWB_BETAALDOP, VWB_VESTIGING_FK, VWB_AANTALCHEQUES, "
                       "VWB_NUMMERCHEQUE, VWB_REFERENTIETALLIX, VWB_VERANDERDDOOR, VWB_VERANDERDOP) VALUES (:VWB, :VWI, "
                       ":CIO, :METHODE, :BEDRAG, :QUMO_NOW, :VP, :AANTAL, :NUMMER, :REF, :QUMO_USER, :QUMO_NOW)"),
                     {{S("VWB"), session.NextGeneratorValue(S("GEN_VWOBETALING"))},
                      {S("VWI"), vwi},
                      {S("CIO"), Id(b.value(3))},
                      {S("METHODE"), Id(b.value(0))},
                      {S("BEDRAG"), Bedrag(b.value(6))},
                      {S("VP"), Id(b.value(1))},
                      {S("AANTAL"), b.value(2)},
                      {S("NUMMER"), b.value(5)},
                      {S("REF"), b.value(4).toInt() > 0 ? b.value(4).toInt() : -1}});
    }
}

// --- the invoice

// The structured payment message of a number: ten digits and their check.
QString Ogm(qint64 nummer)
{
    // Number 1234 gives 1234 % 97 = 70, so "000000123470". Number 194 leaves 0, which is written
    // as 97: "000000019497". Of a number longer than ten digits only the last ten count, and the
    // padding keeps the result at twelve digits.
    const qint64 tien = nummer % 10000000000LL;
    qint64 controle = tien % 97;
    if (controle == 0)
        controle = 97;
    return S("%1%2").arg(tien, 10, 10, QLatin1Char('0')).arg(controle, 2, 10, QLatin1Char('0'));
}

// Job data is [participant id, enrolment id]. The total comes from the stored amounts due, so the
// amounts step has to have run for this enrolment; without amounts the invoice is made for 0.
void MaakFactuur(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    if (data.size() < 2)
        RaiseBadJobData(Vwoinschrijvingverwerkenjobs::JobFactuurInschrijving);
    const int leerling = JobInt(data, 0, Vwoinschrijvingverwerkenjobs::JobFactuurInschrijving);
    const int vwi = JobInt(data, 1, Vwoinschrijvingverwerkenjobs::JobFactuurInschrijving);
    // A book of the institution's own main group goes before one of main group 0, and within a
    // group the lowest code wins. The enrolment has to belong to the given participant, otherwise
    // the query finds nothing.
    QSqlQuery boek = session.Exec(
        S("SELECT DB_ID, VWI_INUIT_FK FROM VWOINSCHRIJVING "
          "JOIN HOOFDGROEP ON MG_REFERENCE_FK = VWI_INSTELLING_FK OR MG_ID = 0 "
          "JOIN DETAILBOEK ON DB_MAINGROUP_FK = MG_ID AND DB_TYPEIDEN = 'L' "
          "JOIN PARMTAB ON P_ID = DB_TYPE_FKP AND P_CODE = '5' "
          "WHERE VWI_ID = :VWI AND VWI_LEERLING_FK = :LL "
          "ORDER BY CASE WHEN MG_ID = 0 THEN 1 ELSE 0 END, DB_CODE, DB_ID"),
        {{S("VWI"), vwi}, {S("LL"), leerling}});
    // Without a matching book or enrolment the job ends without an error, an invoice or a job row;
    // the missing row is how a caller can tell.
    if (!boek.next())
        return;
    const QVariant db = boek.value(0);
    const QVariant verblijf = boek.value(1);
    const QDate vandaag = QDate::currentDate();
    // Documents are numbered per book and per year: after 41 comes 42, and the first of a new year
    // gets 1.
    QSqlQuery n = session.Exec(S("SELECT COALESCE(MAX(CD_DOCUMENT), 0) + 1 FROM COMMDOC WHERE CD_DETAILBOOK_FK = :DB "
                                 "AND CD_YEAR = :JAAR"),
                               {{S("DB"), db}, {S("JAAR"), vandaag.year()}});
    const qint64 nummer = n.next() ? n.value(0).toLongLong() : 1;
    QSqlQuery som = session.Exec(S("SELECT COALESCE(SUM(VTB_BEDRAG), 0) FROM VWOTEBETALEN WHERE VTB_VWOINSCHRIJVING_FK = :VWI"),
                                 {{S("VWI"), vwi}});
    const double totaal = som.next() ? som.value(0).toDouble() : 0.0;
    const qint64 document = session.NextGeneratorValue(S("GEN_COMMDOC"));
    // The values are selected from the book and the participant, so nothing is inserted if either
    // is gone. The names are cut to 50 and 30 characters. CD_SUMTOTAL takes units of 1/10000: a
    // total of 125.50 is stored as 1255000. The payment message is built from the document's id,
    // not from its number within the book, which starts again each year.
    session.Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, "
                   "CD_SUMTOTAL, CD_OGM, CD_IDEN_FK, ID_ID, ID_NAME, ID_FIRSTNAME, CD_INUIT_FK, CD_TYPEIDEN, CD_STATUS, "
                   "CD_DOMICIL, CD_CHANGEDBY, CD_CHANGEDON) "
                   "SELECT :CD, DB_ID, :JAAR, :MAAND, :NUMMER, :DATUM, :VERVAL, :TOTAAL, :OGM, LL_ID, LL_ID, "
                   "SUBSTR(LL_NAAM, 1, 50), SUBSTR(LL_VOORNAAM, 1, 30), :IU, 'L', '1', COALESCE(DB_DOMICIL, '-'), "
                   ":QUMO_USER, :QUMO_NOW FROM DETAILBOEK, LEERLING WHERE DB_ID = :DB AND LL_ID = :LL"),
                 {{S("CD"), document},
                  {S("JAAR"), vandaag.year()},
                  {S("MAAND"), vandaag.month()},
                  {S("NUMMER"), nummer},
                  {S("DATUM"), vandaag},
                  {S("VERVAL"), vandaag.addDays(30)},
                  {S("TOTAAL"), qRound64(totaal * 10000.0)},
                  {S("OGM"), Ogm(document)},
                  {S("IU"), verblijf},
                  {S("DB"), db},
                  {S("LL"), leerling}});
    // Hands the invoice's id and its enrolment back to the caller through a row of the session's
    // job.
    session.InsertJobRow(Vwoinschrijvingverwerkenjobs::JobFactuurInschrijving, jobID, 0,
                         {{S("J_INTEGER1"), document}, {S("J_INTEGER2"), vwi}});
}

} // namespace

namespace Vwoinschrijvingverwerkenjobs {

// Each call runs a single step, so the caller has to send 0, 1 and 2 one after the other. Empty
// job data and any other mode are refused before anything is written.
void ExecuteInschrijfwizard(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.isEmpty())
        RaiseBadJobData(cJob);
    switch (JobInt(data, 0, cJob)) {
    case 0:
        VoerCursistUit(session, jobID);
        break;
    case 1:
        VoerCursussenUit(session, jobID, data);
        break;
    case 2:
        VoerBedragenUit(session, jobID, data);
        break;
    default:
        RaiseBadJobData(cJob);
    }
}

void RegisterFactuurJob(TEmbeddedServer& server)
{
    TServerJobHandler factuur;
    // The invoice falls under the right of the wizard's own form, so whoever may enrol may also
    // have the invoice made.
    factuur.RightsKey = S("TVWOInschrijfWizardForm");
    factuur.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        MaakFactuur(session, jobID, jobData.toList());
        return TJobResult{};
    };
    // Cleaning does nothing, so the row with the invoice's id is not removed by this handler.
    factuur.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    server.RegisterJobHandler(JobFactuurInschrijving, factuur);
}

} // namespace Vwoinschrijvingverwerkenjobs
