/*
 * Lists class groups or pupils as job rows for the web report print screens, and prepares an
 * institution group's subjects and subject models. Both job steps go through LeesSelectie, which
 * parses the data, checks the right and finds the school year; prepare then replaces the job's
 * rows and execute writes a status on them. The two functions that create subject bundles and
 * models are reached through computed providers instead, which take an institution group id and
 * answer one row with a count. Nothing is kept in memory between calls: the steps meet only in the
 * database.
 */
#include "onlinereports/Webrapportjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>

using Qumoutils::RaiseServerError;

namespace {

using namespace Webrapportjobs;

// The two levels the job accepts; LeesSelectie refuses other numbers, so code after it may treat
// "not per pupil" as "per class group".
constexpr int cPerKlasgroep = 2;
constexpr int cPerLeerling = 4;

// The job data in typed form. The fields follow the order of the data list, except Schooljaar,
// which LeesSelectie derives from Klasdatum.
struct TSelectie
{
    // An INSTELLINGGROEP id when Entiteit is true, otherwise the id of a single institution. The
    // two must not be mixed, since the same :BRON parameter carries either.
    int Bron = -1;
    int Niveau = cPerKlasgroep;
    QDate Klasdatum;
    int Website = -1;
    QString Sortering;
    bool Entiteit = true;
    // Used at pupil level only; at class group level the value is read but has no effect.
    int Klasgroep = 0;
    int Schooljaar = -1;
};

// The print screen whose read right the run needs.
QString RechtenVan(const TSelectie& selectie)
{
    // Level and kind of source together select one of four screens, so both must be parsed before
    // this is called.
    if (selectie.Niveau == cPerLeerling)
        return S(selectie.Entiteit ? "TWebRapAfdrukLeerlingEntiteitForm" : "TWebRapAfdrukLeerlingInstellingForm");
    return S(selectie.Entiteit ? "TWebRapAfdrukPerKlasgroepForm" : "TWebRapAfdrukKlasgroepPerInstellingForm");
}

// The condition on KL_INSTELLING_FK of the source's institutions.
QString InstellingVoorwaarde(const TSelectie& selectie)
{
    // Both forms use the parameter :BRON, so callers bind the same value whichever is chosen. The
    // surrounding query must have KLAS joined in.
    return selectie.Entiteit ? S("KL_INSTELLING_FK IN (SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET "
                                 "WHERE IGD_INSTELLINGGROEP_FK = :BRON)")
                             : S("KL_INSTELLING_FK = :BRON");
}

// Turns the raw job data into a checked selection or raises. The cheap checks on form come first,
// then the right, then the database checks, so a user without the right learns nothing about the
// years, sites or class groups that exist.
TSelectie LeesSelectie(TEmbeddedSession& session, const QVariant& jobData)
{
    constexpr int job = JobWebRapportenPuntenOphalen;
    const QVariantList data = jobData.toList();
    // Seven values are required; extra ones are ignored.
    if (data.size() < 7)
        Builtinjobs::RaiseBadJobData(job);
    TSelectie s;
    s.Bron = Builtinjobs::JobInt(data, 0, job);
    s.Niveau = Builtinjobs::JobInt(data, 1, job);
    s.Klasdatum = Builtinjobs::DateOf(data.at(2));
    // A null site becomes -1 and still goes through the site check below, so leaving the site out
    // doesn't skip that check.
    s.Website = data.at(3).isNull() ? -1 : Builtinjobs::JobInt(data, 3, job);
    s.Sortering = data.at(4).toString();
    // Only 1 means an institution group; 0 and other numbers mean a single institution.
    s.Entiteit = Builtinjobs::JobInt(data, 5, job) == 1;
    s.Klasgroep = data.at(6).isNull() ? 0 : Builtinjobs::JobInt(data, 6, job);
    if (!s.Klasdatum.isValid() || (s.Niveau != cPerKlasgroep && s.Niveau != cPerLeerling))
        Builtinjobs::RaiseBadJobData(job);
    // The sort name picks one of two fixed orders; it never reaches the SQL.
    if (s.Sortering != S("LL_NAAMSORT") && s.Sortering != S("LB_KLASNUMMER"))
        Builtinjobs::RaiseBadJobData(job);
    session.RequireRight(RechtenVan(s), urRead);

    // Both boundaries count: a class date on the first or last day of a school year belongs to
    // that year.
    QSqlQuery jaar = session.Exec(S("SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= :DATUM AND SJ_GELDIGEXT >= :DATUM"),
                                  {{S("DATUM"), s.Klasdatum}});
    if (!jaar.next())
        RaiseServerError(S("Er is geen schooljaar voor de klassituatie op %1."), {s.Klasdatum.toString(S("dd/MM/yyyy"))});
    s.Schooljaar = jaar.value(0).toInt();

    // An institution group must itself carry the site for this year. A single institution has no
    // site of its own here, so it passes when at least one group of type 2 that it belongs to
    // carries the site in that year.
    const QString site =
        s.Entiteit ? S("SELECT 1 FROM INSTELLINGGROEP WHERE IG_ID = :BRON AND IG_TYPE = 2 AND IG_SCHOOLJAAR_FK = :SJ_ID "
                       "AND IG_QVPUNTENBOEKSITE_FK = :WW_ID")
                   : S("SELECT 1 FROM INSTELLINGGROEPDET JOIN INSTELLINGGROEP ON IG_ID = IGD_INSTELLINGGROEP_FK "
                       "WHERE IGD_INSTELLING_FK = :BRON AND IG_TYPE = 2 AND IG_SCHOOLJAAR_FK = :SJ_ID "
                       "AND IG_QVPUNTENBOEKSITE_FK = :WW_ID");
    if (!session.Exec(site, {{S("BRON"), s.Bron}, {S("SJ_ID"), s.Schooljaar}, {S("WW_ID"), s.Website}}).next())
        RaiseServerError(S("De gekozen Velmora site is niet de puntenboek site van deze %1 in dit schooljaar."),
                         {s.Entiteit ? S("entiteit") : S("instelling")});
    // The pupil query in Voorbereiden filters on class group and date alone. This check is what
    // ties the class group to the chosen source and school year; without it, pupils of another
    // institution could be listed. A null class group became 0 and has to pass here as well.
    if (s.Niveau == cPerLeerling) {
        const QString sql = S("SELECT 1 FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK "
                              "WHERE KG_ID = :KG_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND ") +
                            InstellingVoorwaarde(s);
        if (!session.Exec(sql, {{S("KG_ID"), s.Klasgroep}, {S("SJ_ID"), s.Schooljaar}, {S("BRON"), s.Bron}}).next())
            RaiseServerError(S("De klasgroep hoort niet bij deze %1 in dit schooljaar."),
                             {s.Entiteit ? S("entiteit") : S("instelling")});
    }
    return s;
}

// Replaces the job's rows with a fresh list. The selection is read first, so a refused request
// raises before the old rows are cleared.
void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    constexpr int job = JobWebRapportenPuntenOphalen;
    const TSelectie s = LeesSelectie(session, jobData);
    Builtinjobs::ClearJobRows(session, job, jobID);
    // Incremented before use, so J_INTEGER7 numbers the rows 1, 2, 3 in query order and the list
    // can be shown in that order later.
    int volgorde = 0;
    if (s.Niveau == cPerKlasgroep) {
        // EXISTS tests for a pupil on the class date without joining the pupils, so a class group
        // with 20 pupils still gives one row and an empty one gives none. The left join keeps
        // class groups without a subject package; their package and model columns stay null.
        const QString sql =
            S("SELECT KG_ID, KG_VAKKENPAKKET_FK, VK_RAPPORTVAKKENMODEL_FK, KL_ID FROM KLASGROEP "
              "JOIN KLAS ON KL_ID = KG_KLAS_FK "
              "LEFT JOIN VAKKENPAKKET ON VK_ID = KG_VAKKENPAKKET_FK "
              "WHERE KL_SCHOOLJAAR_FK = :SJ_ID AND ") +
            InstellingVoorwaarde(s) +
            S(" AND EXISTS (SELECT 1 FROM LOOPBAAN WHERE LB_KLASGROEP_FK = KG_ID AND LB_VAN <= :DATUM "
              "AND LB_TOT >= :DATUM) "
              "ORDER BY KL_CODE, KG_CODE, KG_ID");
        QSqlQuery q = session.Exec(sql, {{S("SJ_ID"), s.Schooljaar}, {S("BRON"), s.Bron}, {S("DATUM"), s.Klasdatum}});
        while (q.next())
            session.InsertJobRow(job, jobID, 0,
                                 {{S("J_BOOLEAN1"), S("-")},
                                  {S("J_INTEGER1"), q.value(0)},
                                  {S("J_INTEGER2"), q.value(1)},
                                  {S("J_INTEGER3"), q.value(2)},
                                  {S("J_INTEGER4"), q.value(3)},
                                  {S("J_INTEGER7"), ++volgorde}});
        return;
    }
    // Names break ties between equal class numbers, and LB_ID at the end of the query makes the
    // order fixed even for pupils with the same name. Only these two literals are joined into the
    // SQL.
    const QString orde = s.Sortering == S("LB_KLASNUMMER") ? S("LB_KLASNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT")
                                                            : S("LL_NAAMSORT, LL_VOORNAAMSORT");
    // One row per LOOPBAAN record of the class group that covers the class date, both ends
    // included. The first four columns mean the same as at class group level; the pupil's id and
    // names are added to them.
    QSqlQuery q = session.Exec(S("SELECT KG_ID, KG_VAKKENPAKKET_FK, VK_RAPPORTVAKKENMODEL_FK, KG_KLAS_FK, LL_ID, "
                                 "LL_VOORNAAM, LL_NAAM FROM LOOPBAAN "
                                 "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                 "LEFT JOIN VAKKENPAKKET ON VK_ID = KG_VAKKENPAKKET_FK "
                                 "JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                 "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                                 "WHERE LB_KLASGROEP_FK = :KG_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
                                 "ORDER BY ") +
                                   orde + S(", LB_ID"),
                               {{S("KG_ID"), s.Klasgroep}, {S("DATUM"), s.Klasdatum}});
    while (q.next())
        session.InsertJobRow(job, jobID, 0,
                             {{S("J_BOOLEAN1"), S("-")},
                              {S("J_INTEGER1"), q.value(0)},
                              {S("J_INTEGER2"), q.value(1)},
                              {S("J_INTEGER3"), q.value(2)},
                              {S("J_INTEGER4"), q.value(3)},
                              {S("J_INTEGER6"), q.value(4)},
                              {S("J_LONGTEXT1"), q.value(5)},
                              {S("J_LONGTEXT2"), q.value(6)},
                              {S("J_INTEGER7"), ++volgorde}});
}

// Reads the selection again only for its checks, so the right and the source are tested at
// execution too and not just when the rows were prepared. It then sets the same status on the rows
// of this job id and job type, ticked or not, and empties their memo.
TJobResult Ophalen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    LeesSelectie(session, jobData);
    session.Exec(S("UPDATE JOBDATA SET J_EXTRALONGTEXT1 = :STATUS, J_MEMO = NULL "
                   "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE"),
                 {{S("STATUS"), S(ExecuteNietMogelijk)}, {S("JOBID"), jobID}, {S("JOBTYPE"), JobWebRapportenPuntenOphalen}});
    return {};
}

// Bundles the subjects of the group's institutions that share a code, ignoring case, and an
// official subject. Each combination gets one INSTELLINGGROEPINGVAK row with a detail row per
// subject. Returns the number of bundles, not of subjects: three institutions with the same
// subject count as 1.
int ImporteerVakken(TEmbeddedSession& session, int groep)
{
    const QString leden = S("SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET WHERE IGD_INSTELLINGGROEP_FK = :IG_ID");
    // Subjects already in a bundle of this group. Both queries below exclude them, so a repeated
    // run doesn't link a subject twice.
    const QString gebundeld = S("SELECT D.IGIV_INGVAK_FK FROM INSTELLINGGROEPINGVAKDET D "
                                "JOIN INSTELLINGGROEPINGVAK E ON E.IGV_ID = D.IGIV_INSTELLINGGROEPINGVAK_FK "
                                "WHERE E.IGV_INSTELLINGGROEP_FK = :IG_ID");
    // A code that already names a bundle in this group, in any letter case, is left out. MIN picks
    // one user name to stand for the combination, since institutions may name the subject
    // differently. Sorting on the code first is required: the naming loop recognises a repeated
    // code only when it directly follows its equal.
    QSqlQuery groepen = session.Exec(
        S("SELECT UPPER(IV_CODE), OV_ID, OV_CODE, MIN(IV_NAAMGEBRUIKER) FROM INGERICHTVAK "
          "JOIN OFFICIEELVAK ON OV_ID = IV_OFFICIEELVAK_FK "
          "WHERE IV_INSTELLING_FK IN (") + leden + S(") AND IV_ID NOT IN (") + gebundeld +
            S(") AND NOT EXISTS (SELECT 1 FROM INSTELLINGGROEPINGVAK B WHERE B.IGV_INSTELLINGGROEP_FK = :IG_ID "
              "AND UPPER(B.IGV_CODE) = UPPER(IV_CODE)) "
              "GROUP BY UPPER(IV_CODE), OV_ID, OV_CODE ORDER BY UPPER(IV_CODE), OV_CODE, OV_ID"),
        {{S("IG_ID"), groep}});
    struct TGroep
    {
        QString Code;
        int Officieel;
        QString OfficieleCode;
        QVariant Naam;
    };
    // Read to the end before the first insert, because the query looks at the same tables the loop
    // writes to.
    QList<TGroep> lijst;
    while (groepen.next())
        lijst.append({groepen.value(0).toString(), groepen.value(1).toInt(), groepen.value(2).toString(), groepen.value(3)});
    QString vorige;
    for (const TGroep& g : std::as_const(lijst)) {
        // The first combination keeps the plain code and later ones get the official code added.
        // WIS with official codes A, B and C gives WIS, WIS_B and WIS_C. The third is recognised
        // because vorige holds the bare code, not the extended one.
        const QString code = g.Code == vorige ? g.Code + S("_") + g.OfficieleCode : g.Code;
        vorige = g.Code;
        const qint64 id = session.NextGeneratorValue(S("GEN_INSTELLINGGROEPINGVAK"));
        session.Exec(S("INSERT INTO INSTELLINGGROEPINGVAK (IGV_ID, IGV_CODE, IGV_NAAMGEBRUIKER, IGV_OFFICIEELVAK_FK, "
                       "IGV_FLAGS, IGV_INSTELLINGGROEP_FK, IGV_VERANDERDDOOR, IGV_VERANDERDOP) "
                       "VALUES (:ID, :CODE, :NAAM, :OV, 0, :IG_ID, :DOOR, :OP)"),
                     {{S("ID"), id},
                      {S("CODE"), code},
                      {S("NAAM"), g.Naam},
                      {S("OV"), g.Officieel},
                      {S("IG_ID"), groep},
                      {S("DOOR"), session.UserName()},
                      {S("OP"), QDateTime::currentDateTime()}});
        // Searches on the bare code from the grouping, not on the name with the suffix, which no
        // subject need have. The official subject keeps combinations with the same code apart.
        QSqlQuery vakken = session.Exec(S("SELECT IV_ID FROM INGERICHTVAK WHERE IV_INSTELLING_FK IN (") + leden +
                                            S(") AND UPPER(IV_CODE) = :CODE AND IV_OFFICIEELVAK_FK = :OV "
                                              "AND IV_ID NOT IN (") +
                                            gebundeld + S(") ORDER BY IV_ID"),
                                        {{S("IG_ID"), groep}, {S("CODE"), g.Code}, {S("OV"), g.Officieel}});
        // Collected first for the same reason as above: the query depends on the detail table that
        // the inserts fill.
        QList<int> ids;
        while (vakken.next())
            ids << vakken.value(0).toInt();
        for (int iv : std::as_const(ids))
            session.Exec(S("INSERT INTO INSTELLINGGROEPINGVAKDET (IGIV_ID, IGIV_INGVAK_FK, IGIV_INSTELLINGGROEPINGVAK_FK, "
                           "IGIV_VERANDERDDOOR, IGIV_VERANDERDOP) VALUES (:ID, :IV, :IGV, :DOOR, :OP)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_INSTELLINGGROEPINGVAKDET"))},
                          {S("IV"), iv},
                          {S("IGV"), id},
                          {S("DOOR"), session.UserName()},
                          {S("OP"), QDateTime::currentDateTime()}});
    }
    return int(lijst.size());
}

// Gives each subject package without a report model a simple one: a model, one block, one subject
// and a part per organised subject. Works for the group's institutions in the group's school year
// and returns the number of models made. The administrator check comes on top of the provider's
// own right.
int MaakVakkenModellen(TEmbeddedSession& session, int groep)
{
    // The top administrator (the client's user id 0).
    if (!session.IsAdministrator())
        RaiseServerError(S("Vakkenmodellen aanmaken mag alleen de hoofdbeheerder."));
    QSqlQuery jaar = session.Exec(S("SELECT IG_SCHOOLJAAR_FK FROM INSTELLINGGROEP WHERE IG_ID = :IG_ID AND IG_TYPE = 2"),
                                  {{S("IG_ID"), groep}});
    // An unknown group, a group of another type and a group without a year all end in this
    // message.
    if (!jaar.next() || jaar.value(0).isNull())
        RaiseServerError(S("De entiteit heeft geen schooljaar."));
    const QVariant schooljaar = jaar.value(0);
    // Packages that already have a model are not selected, and the loop links each package it
    // handles, so running again leaves finished packages alone.
    QSqlQuery pakketten = session.Exec(
        S("SELECT VK_ID, VK_INSTELLING_FK, VK_CODE, COALESCE(VK_OMSCHRIJVING, VK_NAAMOFFICIEEL) FROM VAKKENPAKKET "
          "WHERE VK_SCHOOLJAAR_FK = :SJ_ID AND VK_RAPPORTVAKKENMODEL_FK IS NULL AND VK_INSTELLING_FK IN "
          "(SELECT IGD_INSTELLING_FK FROM INSTELLINGGROEPDET WHERE IGD_INSTELLINGGROEP_FK = :IG_ID) "
          "ORDER BY VK_INSTELLING_FK, VK_CODE, VK_ID"),
        {{S("SJ_ID"), schooljaar}, {S("IG_ID"), groep}});
    struct TPakket
    {
        int ID;
        int Instelling;
        QString Code;
        QVariant Naam;
    };
    // Taken into memory first, since the loop updates the column this query filters on.
    QList<TPakket> lijst;
    while (pakketten.next())
        lijst.append({pakketten.value(0).toInt(), pakketten.value(1).toInt(), pakketten.value(2).toString(),
                      pakketten.value(3)});
    const QString door = session.UserName();
    const QDateTime nu = QDateTime::currentDateTime();
    int gemaakt = 0;
    for (const TPakket& p : std::as_const(lijst)) {
        // Model codes are compared per institution, whatever the school year. If two packages of
        // one institution share a code, the first gets the model and the second finds it here; the
        // second stays unlinked and isn't counted.
        if (session.Exec(S("SELECT 1 FROM RAPPORTVAKKENMODEL WHERE RVM_INSTELLING_FK = :IS_ID AND RVM_CODE = :CODE"),
                         {{S("IS_ID"), p.Instelling}, {S("CODE"), p.Code}})
                .next())
            continue;
        const qint64 model = session.NextGeneratorValue(S("GEN_RAPPORTVAKKENMODEL"));
        session.Exec(S("INSERT INTO RAPPORTVAKKENMODEL (RVM_ID, RVM_CODE, RVM_OMSCHRIJVING, RVM_FLAGS, RVM_INSTELLING_FK, "
                       "RVM_SCHOOLJAAR_FK, RVM_VERANDERDDOOR, RVM_VERANDERDOP) "
                       "VALUES (:ID, :CODE, :NAAM, 0, :IS_ID, :SJ_ID, :DOOR, :OP)"),
                     {{S("ID"), model}, {S("CODE"), p.Code}, {S("NAAM"), p.Naam}, {S("IS_ID"), p.Instelling},
                      {S("SJ_ID"), schooljaar}, {S("DOOR"), door}, {S("OP"), nu}});
        session.Exec(S("UPDATE VAKKENPAKKET SET VK_RAPPORTVAKKENMODEL_FK = :RVM WHERE VK_ID = :VK"),
                     {{S("RVM"), model}, {S("VK"), p.ID}});
        // Block and subject are fixed single containers; the parts need both levels above them.
        // Their ids are drawn before the inserts because the next level refers to them.
        const qint64 blok = session.NextGeneratorValue(S("GEN_RAPPORTVAKKENBLOK"));
        session.Exec(S("INSERT INTO RAPPORTVAKKENBLOK (RVL_ID, RVL_RAPPORTVAKKENMODEL_FK, RVL_VOLGORDE, RVL_CODE, "
                       "RVL_OMSCHRIJVING, RVL_GEWICHT, RVL_FLAGS, RVL_VERANDERDDOOR, RVL_VERANDERDOP) "
                       "VALUES (:ID, :RVM, 1, 'ALLE', 'Alle vakken', 1, 0, :DOOR, :OP)"),
                     {{S("ID"), blok}, {S("RVM"), model}, {S("DOOR"), door}, {S("OP"), nu}});
        const qint64 vak = session.NextGeneratorValue(S("GEN_RAPPORTVAKKENVAK"));
        session.Exec(S("INSERT INTO RAPPORTVAKKENVAK (RVV_ID, RVV_RAPPORTVAKKENMODEL_FK, RVV_RAPPORTVAKKENBLOK_FK, "
                       "RVV_VOLGORDE, RVV_CODE, RVV_OMSCHRIJVING, RVV_GEWICHT, RVV_FLAGS, RVV_VERANDERDDOOR, "
                       "RVV_VERANDERDOP) VALUES (:ID, :RVM, :RVL, 1, 'ALLE', 'Alle vakken', 1, 0, :DOOR, :OP)"),
                     {{S("ID"), vak}, {S("RVM"), model}, {S("RVL"), blok}, {S("DOOR"), door}, {S("OP"), nu}});
        // One part per organised subject, its rows' whole hours summed.
        struct TDeel
        {
            int Vak;
            QVariant Code;
            QVariant Naam;
            int Uren = 0;
        };
        // A list rather than a map, so the parts keep the order in which their subjects first
        // appear in the package.
        QList<TDeel> delen;
        QSqlQuery rijen = session.Exec(S("SELECT IV_ID, IV_CODE, IV_NAAMGEBRUIKER, VV_UREN FROM VAKKENPAKKETVAK "
                                         "JOIN INGERICHTVAK ON IV_ID = VV_INGERICHTVAK_FK "
                                         "WHERE VV_VAKKENPAKKET_FK = :VK ORDER BY VV_ID"),
                                       {{S("VK"), p.ID}});
        while (rijen.next()) {
            const int iv = rijen.value(0).toInt();
            auto it = std::find_if(delen.begin(), delen.end(), [iv](const TDeel& d) { return d.Vak == iv; });
            if (it == delen.end()) {
                delen.append({iv, rijen.value(1), rijen.value(2), 0});
                // Appending may move the list's storage, which makes the old iterator invalid; it
                // is taken again and points at the new last element.
                it = delen.end() - 1;
            }
            // Each row is cut to whole hours before adding: rows of 2.5 and 1.5 hours give 2 + 1 =
            // 3, not 4. Null hours count as 0.
            it->Uren += int(rijen.value(3).toDouble());
        }
        int volgorde = 0;
        // The summed hours become the part's weight, so a subject without whole hours gets weight
        // 0. A package without subjects makes no parts here, yet its model exists and is counted.
        for (const TDeel& d : std::as_const(delen))
            session.Exec(S("INSERT INTO RAPPORTVAKONDERDEEL (RVO_ID, RVO_RAPPORTVAKKENMODEL_FK, RVO_RAPPORTVAKKENVAK_FK, "
                           "RVO_VOLGORDE, RVO_CODE, RVO_OMSCHRIJVING, RVO_GEWICHT, RVO_INGERICHTVAK_FK, "
                           "RVO_VERANDERDDOOR, RVO_VERANDERDOP) "
                           "VALUES (:ID, :RVM, :RVV, :VOLGORDE, :CODE, :NAAM, :GEWICHT, :IV, :DOOR, :OP)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_RAPPORTVAKKENONDERDEEL"))},
                          {S("RVM"), model},
                          {S("RVV"), vak},
                          {S("VOLGORDE"), ++volgorde},
                          {S("CODE"), d.Code},
                          {S("NAAM"), d.Naam},
                          {S("GEWICHT"), d.Uren},
                          {S("IV"), d.Vak},
                          {S("DOOR"), door},
                          {S("OP"), nu}});
        ++gemaakt;
    }
    return gemaakt;
}

} // namespace

namespace Webrapportjobs {

TServerJobHandler Handler()
{
    TServerJobHandler handler;
    handler.Prepare = &Voorbereiden;
    handler.Execute = &Ophalen;
    // Nothing to do here: Voorbereiden clears earlier rows itself before it fills the list.
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // The steps check the read right of the print screen they serve.
    handler.RightsKey = S("*");
    return handler;
}

void RegisterWebrapportJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobWebRapportenPuntenOphalen, Handler());

    TComputedProvider import;
    import.Params = {Builtinjobs::PacketField("IG_ID", TFieldType::ftInteger)};
    import.Rows = [](TEmbeddedSession& session, const TParamValues& params) {
        // Null is refused before the conversion, as toInt would turn it into group 0.
        const QVariant groep = Builtinjobs::ParamValue(params, "IG_ID");
        if (groep.isNull())
            RaiseServerError(S("Er werd geen entiteit opgegeven."));
        TDataPacket packet;
        packet.Fields = {TPacketField{S("AANTAL"), TFieldType::ftInteger}};
        packet.Rows.append({QVariant::fromValue<qint32>(qint32(ImporteerVakken(session, groep.toInt())))});
        return packet;
    };
    import.RightsKey = S("TEntiteitVakkenForm");
    import.Writes = true;
    server.RegisterComputedProvider(S(ImportIngerichteVakken), std::move(import));

    TComputedProvider modellen;
    modellen.Params = {Builtinjobs::PacketField("IG_ID", TFieldType::ftInteger)};
    modellen.Rows = [](TEmbeddedSession& session, const TParamValues& params) {
        const QVariant groep = Builtinjobs::ParamValue(params, "IG_ID");
        if (groep.isNull())
            RaiseServerError(S("Er werd geen entiteit opgegeven."));
        TDataPacket packet;
        packet.Fields = {TPacketField{S("AANTAL"), TFieldType::ftInteger}};
        packet.Rows.append({QVariant::fromValue<qint32>(qint32(MaakVakkenModellen(session, groep.toInt())))});
        return packet;
    };
    // This right opens the provider, but MaakVakkenModellen still refuses a user who isn't the
    // administrator.
    modellen.RightsKey = S("TWebRapVakkenModelForm");
    modellen.Writes = true;
    server.RegisterComputedProvider(S(CreateVakkenModel), std::move(modellen));
}

} // namespace Webrapportjobs
