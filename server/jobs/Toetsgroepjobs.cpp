/*
 * Handles pupil groups, test results, results per learning area and report comments of primary
 * schools. The three jobs that edit data work in two steps: Prepare clears the job's rows in
 * JOBDATA and fills them from the tables, and Execute reads them back, possibly changed, and
 * stores them. Both steps find the rows by job type and job id, and J_INTEGER2 carries the
 * enrolment that links a row to its pupil. The group job works directly on the tables, and the
 * check job writes its findings as job rows from Execute.
 */
#include "jobs/Toetsgroepjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QSqlQuery>

#include <cmath>

namespace {

using namespace Toetsgroepjobs;

// Counted after trimming: a code of 10 characters is accepted and one of 11 refused.
constexpr int cMaxCode = 10;
constexpr int cMaxAppreciatie = 125;
// Points are kept as whole numbers in ten-thousandths, so 7.5 points is 75000. Limits in whole
// points must be multiplied by this before they are compared.
constexpr qint64 cCurrencyEenheid = 10000;

// Raises the bad job data error for a list that is too short, where at() alone would go out of
// range.
QString Tekst(const QVariantList& data, int index, int jobType)
{
    if (index >= data.size())
        Builtinjobs::RaiseBadJobData(jobType);
    return data.at(index).toString();
}

// Mode 0 hands the group itself over to another teacher, mode 1 gives that teacher a copy with the
// members. All checks come before the first write and apply to both modes.
TJobResult KopieerLeerlingGroep(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S("TCopyLeerlingGroepenForm"), urEdit);
    const QVariantList data = jobData.toList();
    const int van = Builtinjobs::JobInt(data, 0, JobKopieerLeerlingGroep);
    const int groep = Builtinjobs::JobInt(data, 1, JobKopieerLeerlingGroep);
    const int naar = Builtinjobs::JobInt(data, 2, JobKopieerLeerlingGroep);
    const int modus = Builtinjobs::JobInt(data, 3, JobKopieerLeerlingGroep);
    const QString code = Tekst(data, 4, JobKopieerLeerlingGroep).trimmed();
    if (modus != 0 && modus != 1)
        Builtinjobs::RaiseBadJobData(JobKopieerLeerlingGroep);
    if (code.isEmpty() || code.size() > cMaxCode)
        Qumoutils::RaiseServerError(S("De code van een leerlinggroep telt 1 tot 10 tekens."));

    // The group must belong to the teacher who gives it away; an unknown group id and a group of
    // someone else end in the same message. The three values read here are needed for the
    // duplicate test and the copy.
    QSqlQuery bron = session.Exec(S("SELECT TL_SCHOOLJAAR_FK, TL_OMSCHRIJVING, TL_LEERJAAR FROM TOETSLEERLINGGROEP "
                                    "WHERE TL_ID = :TL_ID AND TL_DIENSTVERBAND_FK = :DV_ID"),
                                  {{S("TL_ID"), groep}, {S("DV_ID"), van}});
    if (!bron.next())
        Qumoutils::RaiseServerError(S("De leerlinggroep hoort niet bij de leerkracht die ze zou afgeven."));
    const QVariant schooljaar = bron.value(0);
    const QVariant omschrijving = bron.value(1);
    const QVariant leerjaar = bron.value(2);
    if (!session.Exec(S("SELECT 1 FROM DIENSTVERBAND WHERE DV_ID = :DV_ID"), {{S("DV_ID"), naar}}).next())
        Qumoutils::RaiseServerError(S("De leerkracht die de leerlinggroep krijgt, is niet gevonden."));
    // A code may occur once per teacher and school year, so it is looked up under the receiving
    // teacher in the year of the source group. The group itself is not counted.
    QSqlQuery dubbel = session.Exec(S("SELECT 1 FROM TOETSLEERLINGGROEP WHERE TL_DIENSTVERBAND_FK = :DV_ID "
                                      "AND TL_SCHOOLJAAR_FK = :SJ_ID AND TL_CODE = :CODE AND TL_ID <> :TL_ID"),
                                    {{S("DV_ID"), naar}, {S("SJ_ID"), schooljaar}, {S("CODE"), code}, {S("TL_ID"), groep}});
    if (dubbel.next())
        Qumoutils::RaiseServerError(S("Leerlinggroep <%1> bestaat reeds!!!").arg(code));

    // The row keeps its id, so members and tests that refer to it move along without being
    // touched.
    if (modus == 0) {
        session.Exec(S("UPDATE TOETSLEERLINGGROEP SET TL_DIENSTVERBAND_FK = :DV_ID, TL_CODE = :CODE, "
                       "TL_VERANDERDDOOR = :QUMO_USER, TL_VERANDERDOP = :QUMO_NOW WHERE TL_ID = :TL_ID"),
                     {{S("DV_ID"), naar}, {S("CODE"), code}, {S("TL_ID"), groep}});
        return TJobResult{};
    }
    const qint64 nieuw = session.NextGeneratorValue(S("GEN_TOETSLEERLINGGROEP"));
    session.Exec(S("INSERT INTO TOETSLEERLINGGROEP (TL_ID, TL_CODE, TL_OMSCHRIJVING, TL_LEERJAAR, TL_DIENSTVERBAND_FK, "
                   "TL_SCHOOLJAAR_FK, TL_VERANDERDDOOR, TL_VERANDERDOP) VALUES (:ID, :CODE, :OMSCHRIJVING, :LEERJAAR, "
                   ":DV_ID, :SJ_ID, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), nieuw},
                  {S("CODE"), code},
                  {S("OMSCHRIJVING"), omschrijving},
                  {S("LEERJAAR"), leerjaar},
                  {S("DV_ID"), naar},
                  {S("SJ_ID"), schooljaar}});
    // Members are read in id order and get new ids in that order, so the copy lists its pupils as
    // the source does. Tests and results are not copied.
    QSqlQuery leden = session.Exec(S("SELECT TLD_INUIT_FK, TLD_LOOPBAAN_FK FROM TOETSLEERLINGGROEPDETAIL "
                                     "WHERE TLD_TOETSLEERLINGGROEP_FK = :TL_ID ORDER BY TLD_ID"),
                                   {{S("TL_ID"), groep}});
    QList<std::pair<QVariant, QVariant>> rijen;
    while (leden.next())
        rijen.append({leden.value(0), leden.value(1)});
    for (const auto& [inuit, loopbaan] : std::as_const(rijen))
        session.Exec(S("INSERT INTO TOETSLEERLINGGROEPDETAIL (TLD_ID, TLD_TOETSLEERLINGGROEP_FK, TLD_INUIT_FK, "
                       "TLD_LOOPBAAN_FK, TLD_VERANDERDDOOR, TLD_VERANDERDOP) VALUES (:ID, :TL_ID, :IU_ID, :LB_ID, "
                       ":QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_TOETSLEERLINGGROEPDETAIL"))},
                      {S("TL_ID"), nieuw},
                      {S("IU_ID"), inuit},
                      {S("LB_ID"), loopbaan}});
    return TJobResult{};
}

// What saving and preparing results need to know of a test, read in one query by Toets.
struct TToetsGegevens
{
    qint64 Groep = 0;
    // The option bits of the test's period; bit 1 blocks saving.
    int Opties = 0;
    // The highest score in whole points, not in ten-thousandths.
    int Max = 0;
    int Type = 0;
};

// The joins are inner joins, so a test whose period or set-up domain cannot be found is also
// reported as not found.
TToetsGegevens Toets(TEmbeddedSession& session, int toets)
{
    QSqlQuery q = session.Exec(S("SELECT TT_LEERLINGGROEP_FK, PE_OPTIES, TT_INGAVEMAX, ILM_TYPEQUOTERING FROM TOETS "
                                 "JOIN PERIODEMODELPERIODE ON PE_ID = TT_PERIODE_FK "
                                 "JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK WHERE TT_ID = :TT_ID"),
                               {{S("TT_ID"), toets}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("De toets is niet gevonden."));
    return {q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
}

// Makes one job row for each member of the test's group. The left join keeps members without a
// result; their row gets 0 as result id and empty points.
void BereidResultatenVoor(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const int toets = Builtinjobs::JobInt(data, 0, JobToetsResultaten);
    if (jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobToetsResultaten);
    const TToetsGegevens gegevens = Toets(session, toets);
    // Without this, preparing the same job a second time would leave each pupil in it twice.
    Builtinjobs::ClearJobRows(session, JobToetsResultaten, jobID);
    QSqlQuery q = session.Exec(
        S("SELECT TLD_INUIT_FK, TLD_LOOPBAAN_FK, TR_ID, TR_PUNTEN, TR_LETTER, TR_SYMBOOL, TR_APPRECIATIE "
          "FROM TOETSLEERLINGGROEPDETAIL "
          "LEFT JOIN TOETSRESULTAAT ON TR_TOETS_FK = :TT_ID AND TR_INUIT_FK = TLD_INUIT_FK "
          "WHERE TLD_TOETSLEERLINGGROEP_FK = :TL_ID ORDER BY TLD_ID"),
        {{S("TT_ID"), toets}, {S("TL_ID"), gegevens.Groep}});
    QList<TParamValues> rijen;
    while (q.next())
        rijen.append({{S("J_INTEGER1"), q.value(2).isNull() ? QVariant(0) : q.value(2)},
                      {S("J_INTEGER2"), q.value(0)},
                      {S("J_INTEGER3"), q.value(5).isNull() ? QVariant(0) : q.value(5)},
                      {S("J_INTEGER4"), q.value(1)},
                      {S("J_SHORTTEXT1"), q.value(4)},
                      {S("J_EXTRALONGTEXT1"), q.value(6)},
                      {S("J_CURRENCY1"), q.value(3)}});
    for (const TParamValues& rij : std::as_const(rijen))
        session.InsertJobRow(JobToetsResultaten, jobID, 0, rij);
}

// Works in two passes: the first reads and checks all rows, the second writes. A wrong value in
// the last row is therefore found before the first result is changed.
TJobResult BewaarResultaten(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const int toets = Builtinjobs::JobInt(data, 0, JobToetsResultaten);
    const TToetsGegevens gegevens = Toets(session, toets);
    // Tested at saving and not at preparing, so the results of a blocked period can still be
    // loaded.
    if (gegevens.Opties & 1)
        Qumoutils::RaiseServerError(
            S("De periode van deze toets is geblokkeerd: de resultaten kunnen niet bewaard worden."));
    // Rows whose enrolment is not in the test's group are passed over without a message. A pupil
    // taken out of the group after the preparation is thus not saved.
    QSqlQuery q = session.Exec(
        S("SELECT J_INTEGER2, J_INTEGER3, J_SHORTTEXT1, J_EXTRALONGTEXT1, J_CURRENCY1 FROM JOBDATA "
          "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_INTEGER2 IN "
          "(SELECT TLD_INUIT_FK FROM TOETSLEERLINGGROEPDETAIL WHERE TLD_TOETSLEERLINGGROEP_FK = :TL_ID) ORDER BY J_ID"),
        {{S("JOBTYPE"), JobToetsResultaten}, {S("JOBID"), jobID}, {S("TL_ID"), gegevens.Groep}});
    struct TRij
    {
        QVariant Inuit, Symbool, Letter, Appreciatie, Punten;
    };
    QList<TRij> rijen;
    while (q.next()) {
        const QVariant punten = q.value(4);
        // With a maximum of 20, 200000 is accepted and 200001 refused. The product is computed in
        // 64 bits because cCurrencyEenheid is a qint64. Null passes, as it means no points were
        // entered.
        if (!punten.isNull() && (punten.toLongLong() < 0 || punten.toLongLong() > gegevens.Max * cCurrencyEenheid))
            Qumoutils::RaiseServerError(
                S("Foutieve ingave punten,\n\rwaarde niet tussen 0 en %1").arg(gegevens.Max));
        // Letters are stored trimmed and in capitals, so " a " becomes "A". The appreciation is
        // kept as typed, and either text becomes null when it is empty.
        const QString letter = q.value(2).toString().trimmed().toUpper();
        const QString appreciatie = q.value(3).toString();
        if (appreciatie.size() > cMaxAppreciatie)
            Qumoutils::RaiseServerError(S("U kan maximaal 125 karakters ingeven voor de appreciatie"));
        rijen.append({q.value(0), q.value(1).isNull() ? QVariant(0) : q.value(1),
                      letter.isEmpty() ? QVariant() : QVariant(letter),
                      appreciatie.isEmpty() ? QVariant() : QVariant(appreciatie), punten});
    }
    for (const TRij& rij : std::as_const(rijen)) {
        QSqlQuery bestaand = session.Exec(
            S("SELECT TR_ID FROM TOETSRESULTAAT WHERE TR_TOETS_FK = :TT_ID AND TR_INUIT_FK = :IU_ID"),
            {{S("TT_ID"), toets}, {S("IU_ID"), rij.Inuit}});
        QVariant id;
        if (bestaand.next()) {
            id = bestaand.value(0);
        } else {
            // A pupil without a result gets no row as long as nothing was entered; a symbol of 0
            // counts as nothing. A result that exists is updated even when all fields are now
            // empty, so its row remains with empty values.
            const bool leeg = rij.Punten.isNull() && rij.Letter.isNull() && rij.Symbool.toInt() == 0
                              && rij.Appreciatie.isNull();
            if (leeg)
                continue;
        }
        // One set of values serves both statements below. A new key is drawn just when there is no
        // row yet.
        const TParamValues waarden = {{S("TR_ID"), id.isNull() ? QVariant(session.NextGeneratorValue(S("GEN_TOETSRESULTAAT"))) : id},
                                      {S("TT_ID"), toets},
                                      {S("IU_ID"), rij.Inuit},
                                      {S("PUNTEN"), rij.Punten},
                                      {S("LETTER"), rij.Letter},
                                      {S("SYMBOOL"), rij.Symbool},
                                      {S("APPRECIATIE"), rij.Appreciatie}};
        // The update repeats the test and enrolment next to the id, so it touches nothing but the
        // row that was looked up.
        if (!id.isNull())
            session.Exec(S("UPDATE TOETSRESULTAAT SET TR_PUNTEN = :PUNTEN, TR_LETTER = :LETTER, TR_SYMBOOL = :SYMBOOL, "
                           "TR_APPRECIATIE = :APPRECIATIE, TR_VERANDERDDOOR = :QUMO_USER, TR_VERANDERDOP = :QUMO_NOW "
                           "WHERE TR_ID = :TR_ID AND TR_TOETS_FK = :TT_ID AND TR_INUIT_FK = :IU_ID"),
                         waarden);
        else
            session.Exec(S("INSERT INTO TOETSRESULTAAT (TR_ID, TR_TOETS_FK, TR_INUIT_FK, TR_PUNTEN, TR_LETTER, "
                           "TR_SYMBOOL, TR_APPRECIATIE, TR_VERANDERDDOOR, TR_VERANDERDOP) VALUES (:TR_ID, :TT_ID, "
                           ":IU_ID, :PUNTEN, :LETTER, :SYMBOOL, :APPRECIATIE, :QUMO_USER, :QUMO_NOW)"),
                         waarden);
    }
    return TJobResult{};
}

// The values of the area results job, shared by its Prepare and Execute.
struct TVakData
{
    int Instelling, Schooljaar, Groep, Periode, Leergebied;
    // When set, Prepare offers averages computed from the tests instead of the stored results.
    bool Herberekenen;
};

TVakData VakData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    TVakData d{};
    d.Instelling = Builtinjobs::JobInt(data, 0, JobToetsvakResultaten);
    d.Schooljaar = Builtinjobs::JobInt(data, 1, JobToetsvakResultaten);
    d.Groep = Builtinjobs::JobInt(data, 2, JobToetsvakResultaten);
    d.Periode = Builtinjobs::JobInt(data, 3, JobToetsvakResultaten);
    d.Leergebied = Builtinjobs::JobInt(data, 4, JobToetsvakResultaten);
    // Must precede at(5), which may not be called on a shorter list.
    if (data.size() < 6)
        Builtinjobs::RaiseBadJobData(JobToetsvakResultaten);
    const QVariant vlag = data.at(5);
    // The flag can arrive as text, and then just "+" and "true" switch it on. QVariant's own
    // conversion will not do there, because it takes any text except an empty one, "0" and "false"
    // as true, so "-" would count as yes.
    d.Herberekenen = vlag.typeId() == QMetaType::QString ? (vlag.toString() == S("+") || vlag.toString() == S("true"))
                                                          : vlag.toBool();
    return d;
}

// Fills one job row per group member with the area result of the period, either as stored or newly
// computed. Nothing is written to TOETSVAKRESULTAAT here; that waits for Execute.
void BereidVakResultatenVoor(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TVakData d = VakData(jobData);
    if (jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobToetsvakResultaten);
    Builtinjobs::ClearJobRows(session, JobToetsvakResultaten, jobID);
    // The weighted averages of the members' points tests, on 0 to 100.
    QHash<qint64, std::pair<qint32, qint32>> sommen;
    if (d.Herberekenen) {
        // Takes part: tests of this group, period and area whose domain has quotation type 0 and
        // for which the pupil has points. The condition on TT_INGAVEMAX also prevents a division
        // by zero below.
        QSqlQuery t = session.Exec(
            S("SELECT TLD_INUIT_FK, TR_PUNTEN, TT_INGAVEMAX, TT_GEWICHT FROM TOETS "
              "JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK AND ILM_TYPEQUOTERING = 0 "
              "JOIN TOETSLEERLINGGROEPDETAIL ON TLD_TOETSLEERLINGGROEP_FK = TT_LEERLINGGROEP_FK "
              "JOIN TOETSRESULTAAT ON TR_TOETS_FK = TT_ID AND TR_INUIT_FK = TLD_INUIT_FK "
              "WHERE TT_PERIODE_FK = :PE_ID AND TT_INGLEERGEBIED_FK = :ILG_ID AND TT_LEERLINGGROEP_FK = :TL_ID "
              "AND TR_PUNTEN IS NOT NULL AND TT_INGAVEMAX > 0"),
            {{S("PE_ID"), d.Periode}, {S("ILG_ID"), d.Leergebied}, {S("TL_ID"), d.Groep}});
        while (t.next()) {
            const qint64 punten = t.value(1).toLongLong();
            const qint64 max = t.value(2).toLongLong();
            // Turns the points into a whole percentage, rounding halves up. For 7.5 out of 20:
            // 75000 + 20 * 50 = 76000, divided by 20 * 100 = 2000, gives 38, where the exact value
            // is 37.5.
            const qint32 punt = qint32((punten + max * 50) / (max * 100));
            if (punt < 0)
                continue;
            // A pupil seen for the first time starts at (0, 0). The first number adds percentage
            // times weight, the second the weights: 38 with weight 1 and 80 with weight 3 give 278
            // and 4.
            auto& som = sommen[t.value(0).toLongLong()];
            som.first += punt * t.value(3).toInt();
            som.second += t.value(3).toInt();
        }
    }
    QSqlQuery q = session.Exec(
        S("SELECT TLD_INUIT_FK, TLD_LOOPBAAN_FK, TV_ID, TV_PUNTEN FROM TOETSLEERLINGGROEPDETAIL "
          "LEFT JOIN TOETSVAKRESULTAAT ON TV_INUIT_FK = TLD_INUIT_FK AND TV_PERIODE_FK = :PE_ID "
          "AND TV_INGLEERGEBIED_FK = :ILG_ID WHERE TLD_TOETSLEERLINGGROEP_FK = :TL_ID ORDER BY TLD_ID"),
        {{S("PE_ID"), d.Periode}, {S("ILG_ID"), d.Leergebied}, {S("TL_ID"), d.Groep}});
    QList<TParamValues> rijen;
    while (q.next()) {
        QVariant punten = q.value(3);
        if (d.Herberekenen) {
            const auto som = sommen.value(q.value(0).toLongLong());
            // For 278 and 4 the quotient is 69.5, which becomes 70. In the default rounding mode
            // nearbyint takes a half to the even side, so 68.5 becomes 68. A pupil without
            // counting tests has a weight sum of 0 and gets 0, without a division.
            const qint64 gemiddelde = som.second > 0 ? qint64(std::nearbyint(double(som.first) / som.second)) : 0;
            // Back to ten-thousandths, the unit of J_CURRENCY1 and TV_PUNTEN: 70 becomes 700000.
            punten = gemiddelde * cCurrencyEenheid;
        }
        rijen.append({{S("J_INTEGER1"), q.value(2).isNull() ? QVariant(0) : q.value(2)},
                      {S("J_INTEGER2"), q.value(0)},
                      {S("J_INTEGER4"), q.value(1)},
                      {S("J_CURRENCY1"), punten}});
    }
    for (const TParamValues& rij : std::as_const(rijen))
        session.InsertJobRow(JobToetsvakResultaten, jobID, 0, rij);
}

// Checks all rows first and then replaces the results pupil by pupil with a delete and an insert.
// As in BewaarResultaten, rows of pupils outside the group are passed over.
TJobResult BewaarVakResultaten(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TVakData d = VakData(jobData);
    QSqlQuery q = session.Exec(
        S("SELECT J_INTEGER2, J_CURRENCY1 FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_INTEGER2 IN "
          "(SELECT TLD_INUIT_FK FROM TOETSLEERLINGGROEPDETAIL WHERE TLD_TOETSLEERLINGGROEP_FK = :TL_ID) ORDER BY J_ID"),
        {{S("JOBTYPE"), JobToetsvakResultaten}, {S("JOBID"), jobID}, {S("TL_ID"), d.Groep}});
    QList<std::pair<QVariant, QVariant>> rijen;
    while (q.next()) {
        const QVariant punten = q.value(1);
        // The scale is 0 to 100 whatever the tests' maxima were, so the highest value accepted is
        // 1000000.
        if (!punten.isNull() && (punten.toLongLong() < 0 || punten.toLongLong() > 100 * cCurrencyEenheid))
            Qumoutils::RaiseServerError(S("Een resultaat ligt tussen 0 en 100."));
        rijen.append({q.value(0), punten});
    }
    const TParamValues sleutel = {{S("PE_ID"), d.Periode}, {S("ILG_ID"), d.Leergebied}};
    for (const auto& [inuit, punten] : std::as_const(rijen)) {
        // Copied for each pupil, because the pupil's own values are appended; appending to the
        // shared list would carry them over to the next one.
        TParamValues waarden = sleutel;
        waarden.append({S("IU_ID"), inuit});
        // Matches on pupil, period and area but not on the group, so a result that was saved from
        // another group is replaced as well.
        session.Exec(S("DELETE FROM TOETSVAKRESULTAAT WHERE TV_INUIT_FK = :IU_ID AND TV_PERIODE_FK = :PE_ID "
                       "AND TV_INGLEERGEBIED_FK = :ILG_ID"),
                     waarden);
        // Empty points end here, after the delete, so clearing the field removes the stored
        // result.
        if (punten.isNull())
            continue;
        waarden.append({S("TV_ID"), session.NextGeneratorValue(S("GEN_TOETSVAKRESULTAAT"))});
        waarden.append({S("TL_ID"), d.Groep});
        waarden.append({S("PUNTEN"), punten});
        session.Exec(S("INSERT INTO TOETSVAKRESULTAAT (TV_ID, TV_INUIT_FK, TV_PERIODE_FK, TV_INGLEERGEBIED_FK, "
                       "TV_TOETSLEERLINGGROEP_FK, TV_PUNTEN, TV_VERANDERDDOOR, TV_VERANDERDOP) VALUES (:TV_ID, :IU_ID, "
                       ":PE_ID, :ILG_ID, :TL_ID, :PUNTEN, :QUMO_USER, :QUMO_NOW)"),
                     waarden);
    }
    return TJobResult{};
}

// Reports two kinds of gaps as job rows: type 1 for a group that has no test for a set-up area in
// the period, type 2 for a test without results. It has no Prepare, so it clears the rows of an
// earlier run itself.
TJobResult CheckToetsen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const int instelling = Builtinjobs::JobInt(data, 0, JobCheckToetsen);
    const int periode = Builtinjobs::JobInt(data, 1, JobCheckToetsen);
    const int schooljaar = Builtinjobs::JobInt(data, 2, JobCheckToetsen);
    const int leerjaar = Builtinjobs::JobInt(data, 3, JobCheckToetsen);
    if (jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobCheckToetsen);
    Builtinjobs::ClearJobRows(session, JobCheckToetsen, jobID);
    const TParamValues selectie = {{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}, {S("LEERJAAR"), leerjaar},
                                   {S("PE_ID"), periode}};
    // Grade 99 selects the groups of all grades, any other value those of that grade. The text is
    // put into both queries below, so they look at the same groups and share the bound values.
    const QString groepen = S("SELECT TL_ID FROM TOETSLEERLINGGROEP JOIN DIENSTVERBAND ON DV_ID = TL_DIENSTVERBAND_FK "
                              "WHERE DV_INSTELLING_FK = :IS_ID AND TL_SCHOOLJAAR_FK = :SJ_ID "
                              "AND (:LEERJAAR = 99 OR TL_LEERJAAR = :LEERJAAR)");
    QList<TParamValues> rijen;
    // Pairs each group with the areas its institution has set up for the group's grade and keeps
    // the pairs without a test in the period. A group with five set-up areas and tests for three
    // of them gives two rows.
    QSqlQuery zonder = session.Exec(
        S("SELECT DV_PERSONEEL_FK, TL_ID, ILG_OFFLEERGEBIED_FK FROM TOETSLEERLINGGROEP "
          "JOIN DIENSTVERBAND ON DV_ID = TL_DIENSTVERBAND_FK "
          "JOIN INGLEERGEBIED ON ILG_INSTELLING_FK = :IS_ID AND ILG_LEERJAAR = TL_LEERJAAR "
          "JOIN OFFLEERGEBIED ON OLG_ID = ILG_OFFLEERGEBIED_FK "
          "WHERE TL_ID IN (") + groepen + S(") AND NOT EXISTS (SELECT 1 FROM TOETS WHERE TT_LEERLINGGROEP_FK = TL_ID "
          "AND TT_PERIODE_FK = :PE_ID AND TT_INGLEERGEBIED_FK = ILG_ID) ORDER BY TL_ID, ILG_VOLGORDE, ILG_ID"),
        selectie);
    while (zonder.next())
        rijen.append({{S("J_TYPERECORD"), 1},
                      {S("J_INTEGER1"), zonder.value(0)},
                      {S("J_INTEGER2"), zonder.value(1)},
                      {S("J_INTEGER3"), zonder.value(2)}});
    // One result row of one pupil is enough to keep a test off this list. A row that was emptied
    // by BewaarResultaten still exists and counts too.
    QSqlQuery punten = session.Exec(
        S("SELECT DV_PERSONEEL_FK, TT_ID FROM TOETS JOIN TOETSLEERLINGGROEP ON TL_ID = TT_LEERLINGGROEP_FK "
          "JOIN DIENSTVERBAND ON DV_ID = TL_DIENSTVERBAND_FK WHERE TT_PERIODE_FK = :PE_ID AND TL_ID IN (")
            + groepen + S(") AND NOT EXISTS (SELECT 1 FROM TOETSRESULTAAT WHERE TR_TOETS_FK = TT_ID) ORDER BY TT_ID"),
        selectie);
    while (punten.next())
        rijen.append({{S("J_TYPERECORD"), 2}, {S("J_INTEGER1"), punten.value(0)}, {S("J_INTEGER2"), punten.value(1)}});
    // Works on a copy of each row, since takeFirst changes it. The type goes to InsertJobRow as a
    // separate argument, so it must not stay among the values.
    for (TParamValues rij : std::as_const(rijen)) {
        const int type = rij.takeFirst().Value.toInt();
        session.InsertJobRow(JobCheckToetsen, jobID, type, rij);
    }
    return TJobResult{};
}

struct TCommentaarData
{
    int Instelling, Klas, Periode;
};

TCommentaarData CommentaarData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    return {Builtinjobs::JobInt(data, 0, JobRapportCommentaar), Builtinjobs::JobInt(data, 1, JobRapportCommentaar),
            Builtinjobs::JobInt(data, 2, JobRapportCommentaar)};
}

// Makes one job row for each enrolment in the class, with the remark of the period when there is
// one.
void BereidCommentaarVoor(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TCommentaarData d = CommentaarData(jobData);
    if (jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobRapportCommentaar);
    Builtinjobs::ClearJobRows(session, JobRapportCommentaar, jobID);
    // An enrolment can have several career lines in the class. Grouping brings it back to one row,
    // for which MIN takes the lowest career line id and the remark.
    QSqlQuery q = session.Exec(
        S("SELECT LB_INUIT_FK, MIN(LB_ID), MIN(TO_OPMERKING) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "LEFT JOIN TOETSRAPPORTOPMERKING ON TO_INUIT_FK = LB_INUIT_FK AND TO_PERIODE_FK = :PE_ID "
          "WHERE KG_KLAS_FK = :KL_ID GROUP BY LB_INUIT_FK ORDER BY LB_INUIT_FK"),
        {{S("PE_ID"), d.Periode}, {S("KL_ID"), d.Klas}});
    QList<TParamValues> rijen;
    while (q.next())
        rijen.append({{S("J_INTEGER2"), q.value(0)}, {S("J_INTEGER4"), q.value(1)}, {S("J_MEMO"), q.value(2)}});
    for (const TParamValues& rij : std::as_const(rijen))
        session.InsertJobRow(JobRapportCommentaar, jobID, 0, rij);
}

// Replaces the remarks by deleting and inserting, so saving twice gives the same result. The rows
// are all read before the first delete.
TJobResult BewaarCommentaar(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TCommentaarData d = CommentaarData(jobData);
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER2, J_MEMO FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                                 "ORDER BY J_ID"),
                               {{S("JOBTYPE"), JobRapportCommentaar}, {S("JOBID"), jobID}});
    QList<std::pair<QVariant, QString>> rijen;
    while (q.next())
        rijen.append({q.value(0), q.value(1).toString()});
    for (const auto& [inuit, tekst] : std::as_const(rijen)) {
        session.Exec(S("DELETE FROM TOETSRAPPORTOPMERKING WHERE TO_INUIT_FK = :IU_ID AND TO_PERIODE_FK = :PE_ID"),
                     {{S("IU_ID"), inuit}, {S("PE_ID"), d.Periode}});
        // Text of nothing but spaces counts as empty and leaves the remark deleted. Other text is
        // stored as typed, with its spaces.
        if (tekst.trimmed().isEmpty())
            continue;
        session.Exec(S("INSERT INTO TOETSRAPPORTOPMERKING (TO_ID, TO_INUIT_FK, TO_PERIODE_FK, TO_KLAS_FK, TO_OPMERKING, "
                       "TO_VERANDERDDOOR, TO_VERANDERDOP) VALUES (:ID, :IU_ID, :PE_ID, :KL_ID, :TEKST, :QUMO_USER, "
                       ":QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_TOETSRAPPORTOPMERKING"))},
                      {S("IU_ID"), inuit},
                      {S("PE_ID"), d.Periode},
                      {S("KL_ID"), d.Klas},
                      {S("TEKST"), tekst}});
    }
    return TJobResult{};
}

} // namespace

namespace Toetsgroepjobs {

void RegisterToetsgroepJobs(TEmbeddedServer& server)
{
    // This job takes all it needs from its data and reads no job rows, so it can run without a job
    // id.
    server.RegisterJobHandler(
        JobKopieerLeerlingGroep,
        {.Execute = &KopieerLeerlingGroep, .RightsKey = S("*"), .RunsWithoutJobID = true});

    // Prepare has to run first under the same job id, as Execute saves what it finds in the job
    // rows and does nothing when there are none.
    server.RegisterJobHandler(
        JobToetsResultaten,
        {.Prepare = &BereidResultatenVoor, .Execute = &BewaarResultaten, .RightsKey = S("*")});

    server.RegisterJobHandler(
        JobToetsvakResultaten,
        {.Prepare = &BereidVakResultatenVoor, .Execute = &BewaarVakResultaten, .RightsKey = S("*")});

    server.RegisterJobHandler(JobCheckToetsen, {.Execute = &CheckToetsen, .RightsKey = S("*")});

    server.RegisterJobHandler(
        JobRapportCommentaar,
        {.Prepare = &BereidCommentaarVoor, .Execute = &BewaarCommentaar, .RightsKey = S("*")});
}

} // namespace Toetsgroepjobs
