/*
 * Copies values from classes to the course lines of their pupils, moves lines between classes,
 * copies classes into another school year and refills the subject groups from the official table.
 * The work is done in SQL through the session, with no state kept between calls. LeerlingVakken
 * serves two forms of one job and tells them apart by the length of the job data; both forms read
 * the class with LeesKlas and build their SET list with ZetKlasWaarden. Each handler requires its
 * own screen's right before it touches the database. Where rows are read to be copied, the result
 * is first read out into a list and only then written.
 */
#include "Dkoklasjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>

namespace Dkoklasjobs {

namespace {

constexpr auto cKlasRights = "TDKOKlasNDForm|TDKOKlasForm";
constexpr auto cHerverdelenRights = "TDKOKlasHerverdelenForm";
constexpr auto cOverdrachtRights = "TDKOKlasOverdrachtForm";
// KL_DKOFLAGS: the class was copied into another school year.
constexpr int cOvergezet = 1 << 19;
constexpr auto cVakkengroepenRights = "TDKOVakkenGroepenForm";

// What a class can hand on to course lines. The fields are variants so that a null column stays
// null and is written as null to the line.
struct TKlas
{
    QVariant Titularis;
    QVariant IngVak;
    QVariant OffVak;
    QVariant MaxLeraar;
    QVariant MaxJury;
    QVariant Frequentie;
    QVariant Lestijden;
    QVariant Vestigingsplaats;
};

// Also serves as the check that a class exists, since an unknown id raises an error. Of several
// organised subjects the one with the lowest KIV_ID counts, which keeps the result to one row;
// through the left joins a class without a subject is still found, with IngVak and OffVak null.
TKlas LeesKlas(TEmbeddedSession& session, qint64 klas)
{
    QSqlQuery q = session.Exec(
        S("SELECT KL_TITULARIS_FK, KL_PUNTENMAX, KL_JURYMAX, KL_FREQUENTIE_FKP, KL_LESTIJDEN, KL_VESTIGINGSPLAATS_FK, "
          "IV_ID, IV_OFFICIEELVAK_FK FROM KLAS "
          "LEFT JOIN KLASINGVAK ON KIV_ID = (SELECT MIN(K2.KIV_ID) FROM KLASINGVAK K2 WHERE K2.KIV_KLAS_FK = KL_ID) "
          "LEFT JOIN INGERICHTVAK ON IV_ID = KIV_INGVAK_FK WHERE KL_ID = :KL"),
        {{S("KL"), klas}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Klas %d bestaat niet."), {int(klas)});
    TKlas result;
    // The indexes follow the SELECT list above, not the order of the fields in TKlas; a column
    // added in the middle shifts them.
    result.Titularis = q.value(0);
    result.MaxLeraar = q.value(1);
    result.MaxJury = q.value(2);
    result.Frequentie = q.value(3);
    result.Lestijden = q.value(4);
    result.Vestigingsplaats = q.value(5);
    result.IngVak = q.value(6);
    result.OffVak = q.value(7);
    return result;
}

// The columns of the course line each option bit sets, with the class's value.
void ZetKlasWaarden(const TKlas& klas, int opties, QStringList& sets, TParamValues& waarden)
{
    // Adds the SQL fragment and its bound value together, so each placeholder in the SET list has
    // its parameter. With only kvMaxLeraar set, the list gains "DKB_MAXLERAAR = :ML" and the
    // values gain ML. The short names must stay distinct from those the callers bind: NAAR, VAN,
    // DKV and KL.
    const auto zet = [&](int bit, const char* kolom, const char* naam, const QVariant& waarde) {
        if ((opties & bit) == 0)
            return;
        sets << S("%1 = :%2").arg(S(kolom), S(naam));
        waarden.append({S(naam), waarde});
    };
    zet(kvLeerkracht, "DKB_LEERKRACHT_FK", "PS", klas.Titularis);
    // One bit sets both subject columns, so the organised and the official subject of a line stay
    // in step. For a class without an organised subject both become null.
    zet(kvVak, "DKB_INGERICHTVAK_FK", "IV", klas.IngVak);
    zet(kvVak, "DKB_OFFICIEELVAK_FK", "OV", klas.OffVak);
    zet(kvMaxLeraar, "DKB_MAXLERAAR", "ML", klas.MaxLeraar);
    zet(kvMaxJury, "DKB_MAXJURY", "MJ", klas.MaxJury);
    zet(kvFrequentie, "DKB_FREQUENTIE_FKP", "FR", klas.Frequentie);
    zet(kvLestijden, "DKB_LESTIJDEN", "LT", klas.Lestijden);
    zet(kvVestigingsplaats, "DKB_VESTIGINGSPLAATS_FK", "VP", klas.Vestigingsplaats);
}

// The move form of job 228: [target class, the option ids as comma text,
// option bits, source class]. The course lines of those options in the
// source class go to the target class and take from it what the bits say.
void VerplaatsLijnen(TEmbeddedSession& session, const QVariantList& data)
{
    session.RequireRight(S(cHerverdelenRights), urEdit);
    bool ok = false;
    const qint64 naar = data.at(0).toLongLong(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobDKOLeerlingVakken);
    const int opties = data.at(2).toInt(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobDKOLeerlingVakken);
    const qint64 van = data.at(3).toLongLong(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobDKOLeerlingVakken);
    // Bad ids are refused here, before any line is moved.
    const QList<qint64> opleidingen = IdsUitTekst(data.at(1).toString());
    const TKlas klas = LeesKlas(session, naar);
    // The result is not needed; the call makes an unknown source class fail instead of silently
    // moving nothing.
    LeesKlas(session, van);

    // The class column is always set, so the statement is valid even when no option bit is given.
    QStringList sets{S("DKB_KLAS_FK = :NAAR")};
    TParamValues waarden{{S("NAAR"), naar}};
    ZetKlasWaarden(klas, opties, sets, waarden);
    for (const qint64 dkv : opleidingen) {
        // A fresh copy per option, so that DKV and VAN are not appended again to the shared values
        // on each pass.
        TParamValues params = waarden;
        params.append({S("DKV"), dkv});
        params.append({S("VAN"), van});
        // Both conditions are needed: lines of the same option in other classes, and lines of
        // other options in the source class, stay where they are.
        session.Exec(S("UPDATE DKOLOOPBAAN SET %1, DKB_VERANDERDDOOR = :QUMO_USER, DKB_VERANDERDOP = :QUMO_NOW "
                       "WHERE DKB_DKOVERIFICATIE_FK = :DKV AND DKB_KLAS_FK = :VAN")
                         .arg(sets.join(S(", "))),
                     params);
    }
}

// Job 231: [institution, target school year, class ids as comma text,
// teachers, lesson moments]. Each class of the institution is copied into
// the target year with its organised subjects (and its teacher and lesson
// moments when asked) and marked as copied; a class whose code the target
// year already has is refused, and nothing is copied then.
TJobResult OverdrachtKlassen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 5)
        Builtinjobs::RaiseBadJobData(JobDKOOverdrachtKlassen);
    // Asks for the insert right, as the job makes new classes.
    session.RequireRight(S(cOverdrachtRights), urInsert);
    const int instelling = Builtinjobs::JobInt(data, 0, JobDKOOverdrachtKlassen);
    const int jaar = Builtinjobs::JobInt(data, 1, JobDKOOverdrachtKlassen);
    const bool leerkrachten = data.at(3).toBool();
    const bool lesmomenten = data.at(4).toBool();
    QList<qint64> klassen;
    // Empty parts are skipped and spaces trimmed, so "5, 8,,9" gives 5, 8 and 9. IdsUitTekst is
    // not used here because it reports bad data under the number of the other job.
    for (const QString& deel : data.at(2).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        klassen << deel.trimmed().toLongLong(&ok);
        if (!ok)
            Builtinjobs::RaiseBadJobData(JobDKOOverdrachtKlassen);
    }
    // Checked once, before the loop, so a wrong year fails even when the list of classes is empty.
    QSqlQuery bestaat = session.Exec(S("SELECT COUNT(*) FROM SCHOOLJAAR WHERE SJ_ID = :SJ"), {{S("SJ"), jaar}});
    if (!bestaat.next() || bestaat.value(0).toInt() == 0)
        Qumoutils::RaiseServerError(S("Schooljaar %d bestaat niet."), {jaar});
    // Goes into both the column list of the INSERT and its SELECT, so source and target columns
    // cannot get out of step. A class column that must survive the copy belongs here; the id,
    // institution, year, teacher, KL_DKOFLAGS and stamps are handled apart.
    const QString kolommen =
        S("KL_CODE, KL_OMSCHRIJVING, KL_VESTIGINGSPLAATS_FK, KL_LOKAAL_FK, KL_MAXLEERLINGEN, KL_MAXLEERLINGENOIP, "
          "KL_VRIJVELD1, KL_VRIJVELD2, KL_VRIJVELD3, KL_VRIJVELD4, KL_VRIJVELD5, KL_VRIJPARAM1_FKP, "
          "KL_VRIJPARAM2_FKP, KL_VRIJPARAM3_FKP, KL_VRIJPARAM4_FKP, KL_VRIJPARAM5_FKP, KL_FLAGS, KL_DKOFLAGSND, "
          "KL_PUNTENMAX, KL_JURYMAX, KL_LESTIJDEN, KL_FREQUENTIE_FKP, KL_DKOSECTIE_FKP, KL_DKOOPTIEFILTER_FKP, "
          "KL_DKOONDFILTER_FKP, KL_DKOLEERTRAJECT_FKP, KL_DKOSTUDIERICHTING_FKP, KL_LEEFTIJDVAN, KL_LEEFTIJDTOT");
    // The checks run per class, so a refusal of the third comes after the first two were inserted;
    // that nothing stays copied then rests on the job's transaction.
    for (const qint64 klas : std::as_const(klassen)) {
        // With the institution in the condition, a class of another institution is reported as not
        // existing.
        QSqlQuery bron = session.Exec(S("SELECT KL_CODE, KL_SCHOOLJAAR_FK FROM KLAS WHERE KL_ID = :KL AND "
                                        "KL_INSTELLING_FK = :IS"),
                                      {{S("KL"), klas}, {S("IS"), instelling}});
        if (!bron.next())
            Qumoutils::RaiseServerError(S("Klas %d bestaat niet."), {int(klas)});
        const QString code = bron.value(0).toString();
        // Must come before the search for duplicates, which would find the class itself and report
        // it as already copied.
        if (bron.value(1).toInt() == jaar)
            Qumoutils::RaiseServerError(S("Klas %s is van het schooljaar zelf."), {code});
        // Also catches two classes with the same code in one job: the second finds the copy just
        // made of the first.
        QSqlQuery dubbel = session.Exec(S("SELECT COUNT(*) FROM KLAS WHERE KL_INSTELLING_FK = :IS AND "
                                          "KL_SCHOOLJAAR_FK = :SJ AND KL_CODE = :CODE"),
                                        {{S("IS"), instelling}, {S("SJ"), jaar}, {S("CODE"), code}});
        if (dubbel.next() && dubbel.value(0).toInt() > 0)
            Qumoutils::RaiseServerError(S("Klas is reeds overgezet"));
        // Drawn beforehand because the subject and lesson moment rows below refer to the copy.
        const qint64 nieuw = session.NextGeneratorValue(S("GEN_KLAS"));
        // Subtracting the masked bit clears it and leaves the others alone: flags 524291 (524288 +
        // 3) become 3. The copy thus starts unmarked, even if its source was copied earlier. The
        // second argument puts either the teacher column or a literal NULL in the SELECT.
        session.Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_TITULARIS_FK, KL_DKOFLAGS, %1, "
                       "KL_VERANDERDDOOR, KL_VERANDERDOP) SELECT :NIEUW, KL_INSTELLING_FK, :SJ, %2, "
                       "COALESCE(KL_DKOFLAGS, 0) - (COALESCE(KL_DKOFLAGS, 0) & :OVERGEZET), %1, :QUMO_USER, :QUMO_NOW FROM KLAS WHERE KL_ID = :KL")
                         .arg(kolommen, leerkrachten ? S("KL_TITULARIS_FK") : S("NULL")),
                     {{S("NIEUW"), nieuw}, {S("SJ"), jaar}, {S("OVERGEZET"), cOvergezet}, {S("KL"), klas}});
        // The order matters: new ids are drawn in this sequence, so the first subject of the
        // source is meant to stay the first of the copy, the one LeesKlas takes.
        QSqlQuery vakken = session.Exec(S("SELECT KIV_INGVAK_FK FROM KLASINGVAK WHERE KIV_KLAS_FK = :KL ORDER BY KIV_ID"),
                                        {{S("KL"), klas}});
        // Read out in full first, because the inserts go into the table this query reads.
        QList<QVariant> ingvakken;
        while (vakken.next())
            ingvakken << vakken.value(0);
        for (const QVariant& vak : std::as_const(ingvakken))
            session.Exec(S("INSERT INTO KLASINGVAK (KIV_ID, KIV_KLAS_FK, KIV_INGVAK_FK) VALUES (:ID, :KL, :IV)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_KLASINGVAK"))}, {S("KL"), nieuw}, {S("IV"), vak}});
        if (lesmomenten) {
            QSqlQuery momenten = session.Exec(
                S("SELECT DKM_DAG, DKM_VAN, DKM_TOT, DKM_LOKAAL_FK FROM DKOKLASMOMENT WHERE DKM_KLAS_FK = :KL "
                  "ORDER BY DKM_ID"),
                {{S("KL"), klas}});
            // Collected before inserting for the same reason as the subjects; day, times and room
            // are taken over unchanged.
            QList<QVariantList> rijen;
            while (momenten.next())
                rijen << QVariantList{momenten.value(0), momenten.value(1), momenten.value(2), momenten.value(3)};
            for (const QVariantList& m : std::as_const(rijen))
                session.Exec(S("INSERT INTO DKOKLASMOMENT (DKM_ID, DKM_KLAS_FK, DKM_DAG, DKM_VAN, DKM_TOT, DKM_LOKAAL_FK, "
                               "DKM_VERANDERDDOOR, DKM_VERANDERDOP) VALUES (:ID, :KL, :DAG, :VAN, :TOT, :LK, :QUMO_USER, "
                               ":QUMO_NOW)"),
                             {{S("ID"), session.NextGeneratorValue(S("GEN_DKOKLASMOMENT"))},
                              {S("KL"), nieuw},
                              {S("DAG"), m.at(0)},
                              {S("VAN"), m.at(1)},
                              {S("TOT"), m.at(2)},
                              {S("LK"), m.at(3)}});
        }
        // Marks the source, not the copy. Clearing the bit before adding it gives the same result
        // on a repeat: 3 becomes 524291, and 524291 stays 524291, where a plain addition would
        // carry into the next bit.
        session.Exec(S("UPDATE KLAS SET KL_DKOFLAGS = COALESCE(KL_DKOFLAGS, 0) - (COALESCE(KL_DKOFLAGS, 0) & :OVERGEZET) "
                       "+ :OVERGEZET, KL_VERANDERDDOOR = :QUMO_USER, KL_VERANDERDOP = :QUMO_NOW WHERE KL_ID = :KL"),
                     {{S("OVERGEZET"), cOvergezet}, {S("KL"), klas}});
    }
    return {};
}

// Four elements mean the move form, five the form that refreshes lines within their class. Any
// other length is refused. The two forms require different rights, so the choice comes before the
// check.
TJobResult LeerlingVakken(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() == 4) {
        VerplaatsLijnen(session, data);
        return {};
    }
    if (data.size() != 5)
        Builtinjobs::RaiseBadJobData(JobDKOLeerlingVakken);
    session.RequireRight(S(cKlasRights), urEdit);
    bool ok = false;
    const qint64 klasID = data.at(0).toLongLong(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobDKOLeerlingVakken);
    const int opties = data.at(2).toInt(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobDKOLeerlingVakken);
    const QList<qint64> opleidingen = IdsUitTekst(data.at(1).toString());
    // Read once for all options, and also when the list is empty, so an unknown class always
    // fails.
    const TKlas klas = LeesKlas(session, klasID);

    // Unlike in the move, the list starts empty, as the lines keep their class. It stays empty
    // when no column bit is given, and the update is then skipped because its SET list would begin
    // with a comma.
    QStringList sets;
    TParamValues waarden;
    ZetKlasWaarden(klas, opties, sets, waarden);
    // The evaluation sheets follow only when the teacher is being set too. A class without a
    // teacher would blank the teacher on the sheets, and one without a subject has nothing to
    // match them by.
    const bool fiches = (opties & kvLeerkracht) != 0 && (opties & kvEvaluatiefiches) != 0 && !klas.IngVak.isNull()
                        && !klas.Titularis.isNull();
    for (const qint64 dkv : opleidingen) {
        if (!sets.isEmpty()) {
            TParamValues params = waarden;
            params.append({S("DKV"), dkv});
            params.append({S("KL"), klasID});
            session.Exec(S("UPDATE DKOLOOPBAAN SET %1, DKB_VERANDERDDOOR = :QUMO_USER, DKB_VERANDERDOP = :QUMO_NOW "
                           "WHERE DKB_DKOVERIFICATIE_FK = :DKV AND DKB_KLAS_FK = :KL")
                             .arg(sets.join(S(", "))),
                         params);
        }
        // Sheets are matched by option and organised subject, not by class.
        if (fiches)
            session.Exec(S("UPDATE DKOEVALUATIEFICHE SET DEF_LEERKRACHT_FK = :PS, DEF_VERANDERDDOOR = :QUMO_USER, "
                           "DEF_VERANDERDOP = :QUMO_NOW WHERE DEF_DKOVERIFICATIE_FK = :DKV AND "
                           "DEF_INGERICHTVAK_FK = :IV"),
                         {{S("PS"), klas.Titularis}, {S("DKV"), dkv},
                          {S("IV"), klas.IngVak}});
    }
    return {};
}

// Brings the groups in line with the official table by code. Groups whose code is not in that
// table are left as they are.
TJobResult UpdateVakkengroepen(TEmbeddedSession& session, int, const QVariant&)
{
    session.RequireRight(S(cVakkengroepenRights), urEdit);
    // The table has a row per subject, so grouping gives each code once, and MAX settles on one
    // description should the rows differ.
    QSqlQuery groepen = session.Exec(
        S("SELECT ODG_GROEPCODE, MAX(ODG_GROEPOMSCHRIJVING) FROM OFFDKOVAKKENGROEP GROUP BY ODG_GROEPCODE "
          "ORDER BY ODG_GROEPCODE"));
    QList<std::pair<QString, QString>> lijst;
    while (groepen.next())
        lijst.append({groepen.value(0).toString(), groepen.value(1).toString()});
    for (const auto& [code, omschrijving] : std::as_const(lijst)) {
        // An existing group keeps its DVG_ID and only gets the new description, so references to
        // it stay valid.
        QSqlQuery bestaand =
            session.Exec(S("SELECT DVG_ID FROM DKOVAKKENGROEP WHERE DVG_CODE = :CODE"), {{S("CODE"), code}});
        qint64 groep = 0;
        if (bestaand.next()) {
            groep = bestaand.value(0).toLongLong();
            session.Exec(S("UPDATE DKOVAKKENGROEP SET DVG_OMSCHRIJVING = :OMS, DVG_VERANDERDDOOR = :QUMO_USER, "
                           "DVG_VERANDERDOP = :QUMO_NOW WHERE DVG_ID = :ID"),
                         {{S("OMS"), omschrijving}, {S("ID"), groep}});
        } else {
            groep = session.NextGeneratorValue(S("GEN_DKOVAKKENGROEP"));
            session.Exec(S("INSERT INTO DKOVAKKENGROEP (DVG_ID, DVG_CODE, DVG_OMSCHRIJVING, DVG_VERANDERDDOOR, "
                           "DVG_VERANDERDOP) VALUES (:ID, :CODE, :OMS, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), groep}, {S("CODE"), code}, {S("OMS"), omschrijving}});
        }
        // The subjects are rebuilt from scratch: what the official table does not list for the
        // code disappears from the group, including subjects added by other means. For a new group
        // this deletes nothing.
        session.Exec(S("DELETE FROM DKOVAKKENGROEPDETAIL WHERE DVD_DKOVAKKENGROEP_FK = :ID"), {{S("ID"), groep}});
        // DISTINCT keeps a subject listed twice from entering the group twice. A subject code
        // unknown in OFFICIEELVAK drops out through the join, so a group can end up without
        // subjects.
        QSqlQuery vakken = session.Exec(
            S("SELECT DISTINCT OV_ID FROM OFFDKOVAKKENGROEP JOIN OFFICIEELVAK ON OV_CODE = ODG_VAKCODE "
              "WHERE ODG_GROEPCODE = :CODE AND OV_HOOFDSTRUCTUUR = '316' ORDER BY OV_ID"),
            {{S("CODE"), code}});
        QList<qint64> ids;
        while (vakken.next())
            ids << vakken.value(0).toLongLong();
        for (const qint64 vak : std::as_const(ids))
            session.Exec(S("INSERT INTO DKOVAKKENGROEPDETAIL (DVD_ID, DVD_DKOVAKKENGROEP_FK, DVD_OFFICIEELVAK_FK, "
                           "DVD_VERANDERDDOOR, DVD_VERANDERDOP) VALUES (:ID, :GROEP, :VAK, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_DKOVAKKENGROEPDETAIL"))},
                          {S("GROEP"), groep},
                          {S("VAK"), vak}});
    }
    return {};
}

} // namespace

// Spaces and empty parts are tolerated, so "12, 15,,18" gives 12, 15 and 18, and an empty text
// gives no ids. One part that is no number refuses the whole text, under the number of the pupil
// subjects job. Duplicates are kept.
QList<qint64> IdsUitTekst(const QString& tekst)
{
    QList<qint64> ids;
    for (const QString& deel : tekst.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = deel.trimmed().toLongLong(&ok);
        if (!ok)
            Builtinjobs::RaiseBadJobData(JobDKOLeerlingVakken);
        ids << id;
    }
    return ids;
}

// The Clean functions are empty because the handlers leave nothing behind outside the database.
void RegisterDkoklasJobs(TEmbeddedServer& server)
{
    // The handlers check the rights of the screens that run them.
    server.RegisterJobHandler(JobDKOLeerlingVakken,
                              {
                                  .Execute = &LeerlingVakken,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                                  .RunsWithoutJobID = true,
                              });

    server.RegisterJobHandler(JobDKOOverdrachtKlassen,
                              {
                                  .Execute = &OverdrachtKlassen,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                                  .RunsWithoutJobID = true,
                              });

    // Takes no job data; its handler ignores whatever is sent.
    server.RegisterJobHandler(JobUpdateDKOVakkengroepen,
                              {
                                  .Execute = &UpdateVakkengroepen,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                                  .RunsWithoutJobID = true,
                              });
}

} // namespace Dkoklasjobs
