/*
 * Fills or changes the lines (LESVERDELINGDETAIL) of one lesson distribution, in a way chosen by
 * the kind in the job data: from assignments, as a copy of another distribution, from subject
 * packages, from semicolon-separated text, or by setting the administrative status of the lines.
 * Execute reads the data into TArgs, loads the target as TSimulatie, refuses it when sealed, and
 * passes both to the routine of that kind. Prepare has work only for a copy to another school
 * year: it stores the matches between old and new groups as job rows, which Kopieer reads back
 * under the same job id. In the kinds that add lines, flag 1 first removes the existing ones.
 */
#include "jobs/Lesverdelingaanpassingen.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace Lesverdelingaanpassingen {

namespace {

constexpr int cJob = JobLesverdelingAanpassingen;

// The columns a copied line takes over from its source (all but the id, the
// simulation, the dates, the group and the change stamps).
constexpr const char* cKopieKolommen =
    "LTD_PERSONEEL_FK, LTD_OFFICIEELVAK_FK, LTD_INSTELLING_FK, LTD_UREN, LTD_NOEMER, LTD_GRAAD_FKP, "
    "LTD_ONDERWIJSVORM_FKP, LTD_PLAGEUUR, LTD_GEPRESTEERD, LTD_VAK_FK, LTD_VESTIGINGSPLAATS_FK, LTD_TITULARIS_FK, "
    "LTD_LOKAAL_FK, LTD_RUBRICERING_FKP, LTD_LEERJAAR_FKP, LTD_SOORTUUR_FKP, LTD_RICHTGRAAD_FKP, "
    "LTD_STUDIEGEBIED_FKP, LTD_ADMGROEP_FK, LTD_EENHEID_FK, LTD_ADMTOESTAND, LTD_URENEXTRA, LTD_URENPLAGE, LTD_DAG, "
    "LTD_VANUUR, LTD_TOTUUR, LTD_GROEPTYPE, LTD_FLAGS, LTD_PLAGE, LTD_INAGENDA";

// The job data by position: 0 the target, 1 the source of a copy, 2 the kind, 3 the flags, 8 to 11
// the remaining fields. Value 7, the class list of kind 3, is not kept here; Execute passes it on
// itself. Flags tested here are 1 (remove the existing lines first), 8 (use SoortUur) and 16 (take
// the equated subject). The defaults hold for values left off the end, so a list of four means the
// same school year and no replacements.
struct TArgs
{
    int LTID = -1;
    int Bron = -1;
    int Soort = -1;
    int Vlaggen = 0;
    int SoortUur = -1;
    bool ZelfdeSchooljaar = true;
    bool Vervangers = false;
    QString Tekst;
};

// Begin and Einde are invalid dates when the distribution has no school year or the year has no
// dates, so users test isValid before storing or comparing them.
struct TSimulatie
{
    int Instelling = -1;
    int SchooljaarID = -1;
    QDate Begin;
    QDate Einde;
};

TArgs LeesArgs(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 4)
        Builtinjobs::RaiseBadJobData(cJob);
    TArgs args;
    args.LTID = Builtinjobs::JobInt(data, 0, cJob);
    args.Bron = Builtinjobs::JobInt(data, 1, cJob);
    args.Soort = Builtinjobs::JobInt(data, 2, cJob);
    args.Vlaggen = Builtinjobs::JobInt(data, 3, cJob);
    // Later values are optional one by one; a shorter list keeps the defaults of TArgs from that
    // point on.
    if (data.size() > 8)
        args.SoortUur = Builtinjobs::JobInt(data, 8, cJob);
    // The two switches lean opposite ways on an unexpected text. This one turns false only on the
    // exact text for "no", so an empty value keeps the same school year; Vervangers turns true
    // only on the exact text for "yes".
    if (data.size() > 9)
        args.ZelfdeSchooljaar = data.at(9).toString() != Qumoutils::Boolchars(false);
    if (data.size() > 10)
        args.Vervangers = data.at(10).toString() == Qumoutils::Boolchars(true);
    if (data.size() > 11)
        args.Tekst = data.at(11).toString();
    return args;
}

// Also serves as the check that a distribution exists. With wijzigen true a sealed one is refused;
// the source of a copy is read with false, so a sealed distribution can still be copied from.
TSimulatie LeesSimulatie(TEmbeddedSession& session, int ltID, bool wijzigen)
{
    // The left join keeps a distribution without a school year in the result; it then comes back
    // with -1 as its year and without dates.
    QSqlQuery q = session.Exec(S("SELECT LT_INSTELLING_FK, LT_SCHOOLJAAR_FK, LT_VERSLEUTELD, SJ_GELDIGVAN, SJ_GELDIGTOT "
                                 "FROM LESVERDELING LEFT JOIN SCHOOLJAAR ON SJ_ID = LT_SCHOOLJAAR_FK "
                                 "WHERE LT_ID = :LT_ID"),
                               {{S("LT_ID"), ltID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Lesverdeling met ID %d niet gevonden."), {ltID});
    if (wijzigen && q.value(2).toString() == S("+"))
        Qumoutils::RaiseServerError(S("De lesverdeling is verzegeld en kan niet gewijzigd worden."));
    TSimulatie sim;
    sim.Instelling = q.value(0).toInt();
    sim.SchooljaarID = q.value(1).isNull() ? -1 : q.value(1).toInt();
    sim.Begin = Builtinjobs::DateOf(q.value(3));
    sim.Einde = Builtinjobs::DateOf(q.value(4));
    return sim;
}

// The lines must go last: replacements and remarks are found through a subquery on them, which
// would return nothing once the lines were gone.
void WisLijnen(TEmbeddedSession& session, int ltID)
{
    session.Exec(S("DELETE FROM LESVERDELINGVERVANGING WHERE LTV_LESVERDELINGDETAIL_FK IN "
                   "(SELECT LTD_ID FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :LT_ID)"),
                 {{S("LT_ID"), ltID}});
    session.Exec(S("DELETE FROM LESVERDELINGOPMERKING WHERE LVM_LESVERDELINGDETAIL_FK IN "
                   "(SELECT LTD_ID FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :LT_ID)"),
                 {{S("LT_ID"), ltID}});
    session.Exec(S("DELETE FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :LT_ID"), {{S("LT_ID"), ltID}});
}

// Gives an hour kind only when flag 8 is set and the id is positive, otherwise NULL. Flags 9 (1 +
// 8) with id 3 gives 3; flags 1 with id 3 gives NULL.
QVariant SoortUur(const TArgs& args)
{
    return (args.Vlaggen & 8) && args.SoortUur > 0 ? QVariant(args.SoortUur) : QVariant();
}

// Adds the new line id and the distribution itself. The caller must supply the other fourteen
// placeholders of the statement, with an empty QVariant for each column that is to be NULL.
void VoegLijnToe(TEmbeddedSession& session, int ltID, const TParamValues& waarden)
{
    TParamValues params = waarden;
    params << TParamValue{S("ID"), session.NextGeneratorValue(S("GEN_LESVERDELINGDETAIL"))}
           << TParamValue{S("LT_ID"), ltID};
    session.Exec(S("INSERT INTO LESVERDELINGDETAIL (LTD_ID, LTD_LESVERDELING_FK, LTD_PERSONEEL_FK, LTD_OFFICIEELVAK_FK, "
                   "LTD_INSTELLING_FK, LTD_VAN, LTD_TOT, LTD_UREN, LTD_NOEMER, LTD_GRAAD_FKP, LTD_ONDERWIJSVORM_FKP, "
                   "LTD_LEERJAAR_FKP, LTD_SOORTUUR_FKP, LTD_GROEP_FK, LTD_GROEPTYPE, LTD_GROEPNAAM) VALUES "
                   "(:ID, :LT_ID, :PS, :OV, :IS, :VAN, :TOT, :UREN, :NOEMER, :GRAAD, :OVORM, :LEERJAAR, :SOORTUUR, "
                   ":GROEP, :GROEPTYPE, :GROEPNAAM)"),
                 params);
}

// Kind 0: the assignments of the simulation's school year.
void UitOpdrachten(TEmbeddedSession& session, const TArgs& args, const TSimulatie& sim)
{
    if (args.Vlaggen & 1)
        WisLijnen(session, args.LTID);
    const bool gelijkgesteld = args.Vlaggen & 16;
    // Takes each assignment whose period touches the school year: it starts no later than the
    // year's end and ends no earlier than its begin, and a missing date sets no limit on that
    // side.
    QSqlQuery q = session.Exec(
        S("SELECT OP_PERSONEEL_FK, OP_VAK_FK, OP_GELIJKSTELVAK_FK, OP_BEGINDATUM, OP_EINDDATUM, OP_AANTALUREN, "
          "       OP_VOLLEDIGEUREN, OP_GRAAD_FKP, OP_ONDERWIJSVORM_FKP, OP_LEERJAAR_FKP "
          "FROM OPDRACHT JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
          "WHERE DV_INSTELLING_FK = :IS_ID AND OP_VAK_FK IS NOT NULL "
          "  AND (OP_BEGINDATUM IS NULL OR OP_BEGINDATUM <= :EINDE) "
          "  AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :BEGIN) "
          "ORDER BY OP_PERSONEEL_FK, OP_ID"),
        {{S("IS_ID"), sim.Instelling}, {S("BEGIN"), sim.Begin}, {S("EINDE"), sim.Einde}});
    struct TOpdracht
    {
        QVariant Personeel, Vak, Van, Tot, Uren, Noemer, Graad, Vorm, Leerjaar;
    };
    QList<TOpdracht> opdrachten;
    while (q.next()) {
        TOpdracht o;
        o.Personeel = q.value(0);
        // With flag 16 the equated subject replaces the assignment's own, but only when it is
        // filled in and positive; otherwise the own subject stays.
        o.Vak = gelijkgesteld && !q.value(2).isNull() && q.value(2).toInt() > 0 ? q.value(2) : q.value(1);
        QDate van = Builtinjobs::DateOf(q.value(3));
        QDate tot = Builtinjobs::DateOf(q.value(4));
        // Cuts the period to the school year. For a year from 1 September to 31 August, an
        // assignment from 15 January without an end becomes 15 January to 31 August, and one that
        // began the spring before starts on 1 September. If the year has no dates, the
        // assignment's own are kept, and a missing one becomes NULL.
        if (!van.isValid() || (sim.Begin.isValid() && van < sim.Begin))
            van = sim.Begin;
        if (!tot.isValid() || (sim.Einde.isValid() && tot > sim.Einde))
            tot = sim.Einde;
        o.Van = van.isValid() ? QVariant(van) : QVariant();
        o.Tot = tot.isValid() ? QVariant(tot) : QVariant();
        o.Uren = q.value(5);
        o.Noemer = q.value(6);
        o.Graad = q.value(7);
        o.Vorm = q.value(8);
        o.Leerjaar = q.value(9);
        opdrachten << o;
    }
    for (const TOpdracht& o : std::as_const(opdrachten)) {
        // Without flag 1, a staff member and subject that already share a line are passed over,
        // whatever its hours or dates; a line added earlier in this loop counts as well. After a
        // removal the question is not asked and each assignment gets its own line.
        if (!(args.Vlaggen & 1)) {
            QSqlQuery bestaat = session.Exec(S("SELECT 1 FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :LT_ID "
                                               "AND LTD_PERSONEEL_FK = :PS AND LTD_OFFICIEELVAK_FK = :OV"),
                                             {{S("LT_ID"), args.LTID}, {S("PS"), o.Personeel}, {S("OV"), o.Vak}});
            if (bestaat.next())
                continue;
        }
        VoegLijnToe(session, args.LTID,
                    {{S("PS"), o.Personeel}, {S("OV"), o.Vak}, {S("IS"), sim.Instelling}, {S("VAN"), o.Van},
                     {S("TOT"), o.Tot}, {S("UREN"), o.Uren}, {S("NOEMER"), o.Noemer}, {S("GRAAD"), o.Graad},
                     {S("OVORM"), o.Vorm}, {S("LEERJAAR"), o.Leerjaar}, {S("SOORTUUR"), SoortUur(args)},
                     {S("GROEP"), QVariant()}, {S("GROEPTYPE"), QVariant()}, {S("GROEPNAAM"), QVariant()}});
    }
}

// Kind 1, across school years: the source's classes, class groups and
// lesson units, each with its match in this simulation's year.
void BereidKopieVoor(TEmbeddedSession& session, int jobID, const TArgs& args, const TSimulatie& sim)
{
    // A repeated prepare under the same job id starts clean; otherwise every class and group would
    // be listed twice.
    Builtinjobs::ClearJobRows(session, cJob, jobID);
    // A piece of SQL, not a value: it is pasted into both queries below. The COALESCE calls are
    // needed because joining a NULL with || makes the whole text NULL. Institution code "12" and
    // class "3A" without a description give "12  3A  ".
    const auto klasTekst = S("(COALESCE(IS_CODE, '') || '  ' || KL_CODE || '  ' || COALESCE(KL_OMSCHRIJVING, ''))");
    // Classes: those of class lines and those of the groups' classes.
    QSqlQuery klassen = session.Exec(
        S("SELECT DISTINCT KL_ID, KL_CODE, %1, "
          "  (SELECT MIN(N.KL_ID) FROM KLAS N WHERE N.KL_INSTELLING_FK = :IS_ID AND N.KL_SCHOOLJAAR_FK = :SJ AND N.KL_CODE = KLAS.KL_CODE) "
          "FROM KLAS LEFT JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK "
          "WHERE KL_ID IN (SELECT LTD_GROEP_FK FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :BRON AND LTD_GROEPTYPE = 0) "
          "   OR KL_ID IN (SELECT KG_KLAS_FK FROM KLASGROEP JOIN LESVERDELINGDETAIL ON LTD_GROEP_FK = KG_ID "
          "                WHERE LTD_LESVERDELING_FK = :BRON AND LTD_GROEPTYPE = 1) "
          "   OR KL_ID IN (SELECT LE_KLAS_FK FROM LESEENHEID JOIN LESVERDELINGDETAIL ON LTD_GROEP_FK = LE_ID "
          "                WHERE LTD_LESVERDELING_FK = :BRON AND LTD_GROEPTYPE = 2) "
          "ORDER BY KL_CODE")
            .arg(klasTekst),
        {{S("IS_ID"), sim.Instelling}, {S("SJ"), sim.SchooljaarID}, {S("BRON"), args.Bron}});
    // The first field must be J_TYPERECORD: the loop that writes the rows takes it off by
    // position.
    struct TRij
    {
        TParamValues Velden;
    };
    QList<TRij> rijen;
    while (klassen.next()) {
        const QVariant nieuw = klassen.value(3);
        // J_INTEGER1 is the old class and J_INTEGER2 its match, or -1 when there is none;
        // J_BOOLEAN1 shows whether a match was found. J_INTEGER3 repeats the class id, so that it
        // holds the class in rows of every type.
        rijen << TRij{{{S("J_TYPERECORD"), 0},
                       {S("J_INTEGER1"), klassen.value(0)},
                       {S("J_INTEGER3"), klassen.value(0)},
                       {S("J_INTEGER2"), nieuw.isNull() ? QVariant(-1) : nieuw},
                       {S("J_BOOLEAN1"), nieuw.isNull() ? S("-") : S("+")},
                       {S("J_EXTRALONGTEXT1"), klassen.value(2)},
                       {S("J_LONGTEXT3"), klassen.value(1)}}};
    }
    // One query for class groups and lesson units, whose tables differ only in name and column
    // prefix for the columns used here. A group matches only if both its own code and its class's
    // code agree: group "B" of "3A" goes to group "B" of the new "3A", never to a "B" of another
    // class.
    const auto groepen = [&](int type, const QString& tabel, const QString& prefix) {
        QSqlQuery g = session.Exec(
            S("SELECT DISTINCT %2_ID, %2_CODE, COALESCE(%2_OMSCHRIJVING, ''), KL_ID, KL_CODE, %3, "
              "  (SELECT MIN(N.KL_ID) FROM KLAS N WHERE N.KL_INSTELLING_FK = :IS_ID AND N.KL_SCHOOLJAAR_FK = :SJ AND N.KL_CODE = KLAS.KL_CODE), "
              "  (SELECT MIN(NG.%2_ID) FROM %1 NG JOIN KLAS N ON N.KL_ID = NG.%2_KLAS_FK "
              "   WHERE N.KL_INSTELLING_FK = :IS_ID AND N.KL_SCHOOLJAAR_FK = :SJ AND N.KL_CODE = KLAS.KL_CODE AND NG.%2_CODE = %1.%2_CODE) "
              "FROM %1 JOIN KLAS ON KL_ID = %2_KLAS_FK LEFT JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK "
              "WHERE %2_ID IN (SELECT LTD_GROEP_FK FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :BRON "
              "               AND LTD_GROEPTYPE = :TYPE) "
              "ORDER BY KL_CODE, %2_CODE")
                .arg(tabel, prefix, klasTekst),
            {{S("IS_ID"), sim.Instelling}, {S("SJ"), sim.SchooljaarID}, {S("BRON"), args.Bron}, {S("TYPE"), type}});
        while (g.next()) {
            const QVariant nieuw = g.value(7);
            // Here J_INTEGER2 is the match of the class and J_INTEGER4 that of the group itself.
            // If the new year has class "3A" but no group "B" in it, J_INTEGER2 holds the new
            // class, J_INTEGER4 is -1 and the tick is "-".
            rijen << TRij{{{S("J_TYPERECORD"), type},
                           {S("J_INTEGER1"), g.value(0)},
                           {S("J_INTEGER3"), g.value(3)},
                           {S("J_INTEGER2"), g.value(6).isNull() ? QVariant(-1) : g.value(6)},
                           {S("J_INTEGER4"), nieuw.isNull() ? QVariant(-1) : nieuw},
                           {S("J_BOOLEAN1"), nieuw.isNull() ? S("-") : S("+")},
                           {S("J_EXTRALONGTEXT1"), g.value(5)},
                           {S("J_LONGTEXT3"), (g.value(4).toString() + S(" ") + g.value(1).toString() + S(" ") +
                                               g.value(2).toString())
                                                  .left(100)}}};
        }
    };
    // The numbers are the values of LTD_GROEPTYPE as well as the record types, and Kopieer uses
    // them as index; the three uses must stay equal.
    groepen(1, S("KLASGROEP"), S("KG"));
    groepen(2, S("LESEENHEID"), S("LE"));
    // InsertJobRow takes the record type as an argument of its own, so it is split from the front
    // and only the rest goes along as fields.
    for (const TRij& rij : std::as_const(rijen))
        session.InsertJobRow(cJob, jobID, rij.Velden.constFirst().Value.toInt(), rij.Velden.mid(1));
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TArgs args = LeesArgs(jobData);
    // Within the same school year the groups stay as they are, so there is nothing to match and no
    // job row is written.
    if (args.Soort != 1 || args.ZelfdeSchooljaar)
        return;
    const TSimulatie sim = LeesSimulatie(session, args.LTID, true);
    // Called only for its refusal of a source that does not exist; the result is not needed.
    LeesSimulatie(session, args.Bron, false);
    BereidKopieVoor(session, jobID, args, sim);
}

// Kind 1: the copy.
void Kopieer(TEmbeddedSession& session, int jobID, const TArgs& args, const TSimulatie& sim)
{
    // Comes before the removal below, so an unknown source stops the job while the target still
    // has its lines.
    const TSimulatie bron = LeesSimulatie(session, args.Bron, false);
    if (args.Vlaggen & 1)
        WisLijnen(session, args.LTID);
    int jaren = 0;
    // Indexed by group type 0 to 2; each maps an old id to its match in the new year.
    QHash<int, int> nieuweGroep[3];
    if (!args.ZelfdeSchooljaar) {
        // The shift is the difference between the years in which the two school years begin: from
        // 2023 to 2025 gives 2, and every copied date moves two years. If either begin is missing
        // it stays 0 and the dates are copied unchanged.
        if (sim.Begin.isValid() && bron.Begin.isValid())
            jaren = sim.Begin.year() - bron.Begin.year();
        // Reads the matches as the job rows hold them at this moment. The id alone decides; the
        // tick in J_BOOLEAN1 is not consulted.
        QSqlQuery m = session.Exec(S("SELECT J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER4 FROM JOBDATA "
                                     "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :TYPE"),
                                   {{S("JOBID"), jobID}, {S("TYPE"), cJob}});
        while (m.next()) {
            const int type = m.value(0).toInt();
            if (type < 0 || type > 2)
                continue;
            // A class row has its match in J_INTEGER2, the other types in J_INTEGER4. A -1 is left
            // out of the map, so the lookup further on treats it like a group that was never
            // listed.
            const int nieuw = (type == 0 ? m.value(2) : m.value(3)).toInt();
            if (nieuw > 0)
                nieuweGroep[type].insert(m.value(1).toInt(), nieuw);
        }
    }
    QSqlQuery q = session.Exec(S("SELECT LTD_ID, LTD_VAN, LTD_TOT, LTD_GROEP_FK, LTD_GROEPTYPE, LTD_GROEPNAAM, "
                                 "LTD_COOPDRACHT_FK FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = :BRON "
                                 "ORDER BY LTD_ID"),
                               {{S("BRON"), args.Bron}});
    // Only the values that may change in the copy, plus the old id. The other columns never pass
    // through here; the insert takes them straight from the source line.
    struct TBron
    {
        int ID;
        QDate Van, Tot;
        QVariant Groep, GroepType, GroepNaam, CoOpdracht;
    };
    QList<TBron> lijnen;
    while (q.next())
        lijnen << TBron{q.value(0).toInt(),  Builtinjobs::DateOf(q.value(1)), Builtinjobs::DateOf(q.value(2)),
                        q.value(3),          q.value(4),                      q.value(5),
                        q.value(6)};
    // Old line id to the id of its copy. The co-assignments and the replacements below both need
    // it, so it must be complete before either starts.
    QHash<int, int> nieuweID;
    for (const TBron& lijn : std::as_const(lijnen)) {
        QVariant groep = lijn.Groep;
        QVariant groepType = lijn.GroepType;
        QVariant groepNaam = lijn.GroepNaam;
        // Across school years the group is replaced by its match. Without one, or with a type
        // outside 0 to 2, the line is still copied but loses group, type and name together, so it
        // does not point at a group of the old year. With a match, the name keeps the source's
        // text.
        if (!args.ZelfdeSchooljaar && !groep.isNull()) {
            const int type = groepType.toInt();
            const int nieuw = type >= 0 && type <= 2 ? nieuweGroep[type].value(groep.toInt(), -1) : -1;
            if (nieuw > 0) {
                groep = nieuw;
            } else {
                groep = QVariant();
                groepType = QVariant();
                groepNaam = QVariant();
            }
        }
        // An invalid date becomes NULL. addYears turns 29 February into 28 February when the new
        // year is no leap year.
        const auto verschuif = [jaren](const QDate& d) { return d.isValid() ? QVariant(d.addYears(jaren)) : QVariant(); };
        const qint64 id = session.NextGeneratorValue(S("GEN_LESVERDELINGDETAIL"));
        nieuweID.insert(lijn.ID, int(id));
        // The column list is filled in twice, in the insert and in the select, so both sides keep
        // the same order. A column added to cKopieKolommen is copied without further change here;
        // one that gets its own value below must stay out of that list.
        session.Exec(S("INSERT INTO LESVERDELINGDETAIL (LTD_ID, LTD_LESVERDELING_FK, LTD_VAN, LTD_TOT, LTD_GROEP_FK, "
                       "LTD_GROEPNAAM, %1) SELECT :ID, :LT_ID, :VAN, :TOT, :GROEP, :GROEPNAAM, %1 "
                       "FROM LESVERDELINGDETAIL WHERE LTD_ID = :OUD")
                         .arg(QString::fromLatin1(cKopieKolommen)),
                     {{S("ID"), id}, {S("LT_ID"), args.LTID}, {S("VAN"), verschuif(lijn.Van)},
                      {S("TOT"), verschuif(lijn.Tot)}, {S("GROEP"), groep}, {S("GROEPNAAM"), groepNaam},
                      {S("OUD"), lijn.ID}});
        // LTD_GROEPTYPE is among the columns copied by the insert, so the new line still has the
        // source's type; it is emptied afterwards when the group was dropped.
        if (groepType.isNull())
            session.Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_GROEPTYPE = NULL WHERE LTD_ID = :ID"), {{S("ID"), id}});
    }
    // Co-assignment lines point at the copy of their main line.
    for (const TBron& lijn : std::as_const(lijnen)) {
        if (lijn.CoOpdracht.isNull())
            continue;
        session.Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_COOPDRACHT_FK = :HOOFD WHERE LTD_ID = :ID"),
                     {{S("HOOFD"), nieuweID.contains(lijn.CoOpdracht.toInt())
                                       ? QVariant(nieuweID.value(lijn.CoOpdracht.toInt()))
                                       : QVariant()},
                      {S("ID"), nieuweID.value(lijn.ID)}});
    }
    if (args.Vervangers) {
        // Restricted to lines of the same source, so nieuweID knows the copy of each line that is
        // found here.
        QSqlQuery v = session.Exec(S("SELECT LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, LTV_TOT, LTV_UREN "
                                     "FROM LESVERDELINGVERVANGING JOIN LESVERDELINGDETAIL ON LTD_ID = LTV_LESVERDELINGDETAIL_FK "
                                     "WHERE LTD_LESVERDELING_FK = :BRON ORDER BY LTV_ID"),
                                   {{S("BRON"), args.Bron}});
        QList<QVariantList> vervangers;
        while (v.next())
            vervangers << QVariantList{v.value(0), v.value(1), v.value(2), v.value(3), v.value(4)};
        for (const QVariantList& r : std::as_const(vervangers)) {
            // The same shift as for the lines, so a replacement keeps its place within the period
            // of its line.
            const auto verschuif = [jaren](const QVariant& d) {
                const QDate datum = Builtinjobs::DateOf(d);
                return datum.isValid() ? QVariant(datum.addYears(jaren)) : QVariant();
            };
            session.Exec(S("INSERT INTO LESVERDELINGVERVANGING (LTV_ID, LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, "
                           "LTV_VAN, LTV_TOT, LTV_UREN) VALUES (:ID, :LTD, :PS, :VAN, :TOT, :UREN)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_LESVERDELINGVERVANGING"))},
                          {S("LTD"), nieuweID.value(r.at(0).toInt())},
                          {S("PS"), r.at(1)},
                          {S("VAN"), verschuif(r.at(2))},
                          {S("TOT"), verschuif(r.at(3))},
                          {S("UREN"), r.at(4)}});
        }
    }
}

// Kind 4: the administrative status by the rule of the screen's text.
void VulAto(TEmbeddedSession& session, const TArgs& args, const TSimulatie& sim)
{
    // The order of the cases decides. A line with LTD_TITULARIS_FK gets 1, even when its staff
    // member has a DV_DATUMVASTEBENOEMING in this institution; without a titular that date gives
    // 4, and all remaining lines get 2. The status is set on every line of the distribution, also
    // where one was filled in before.
    session.Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_ADMTOESTAND = CASE "
                   "  WHEN LTD_TITULARIS_FK IS NOT NULL THEN 1 "
                   "  WHEN EXISTS (SELECT 1 FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = LTD_PERSONEEL_FK "
                   "               AND DV_INSTELLING_FK = :IS_ID AND DV_DATUMVASTEBENOEMING IS NOT NULL) THEN 4 "
                   "  ELSE 2 END "
                   "WHERE LTD_LESVERDELING_FK = :LT_ID"),
                 {{S("IS_ID"), sim.Instelling}, {S("LT_ID"), args.LTID}});
}

// A number with a point or a comma as decimal separator, in hours.
bool LeesUren(const QString& tekst, qint64& raw)
{
    // "1,5" and "1.5" both give 15000. A thousands separator is not understood: "1.000,5" becomes
    // "1.000.5" and is refused. On a refusal raw keeps its old value, so the caller must look at
    // the result first.
    QString t = tekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double waarde = t.toDouble(&ok);
    if (!ok || waarde < 0 || waarde > 1000)
        return false;
    // Hours are stored as whole numbers in ten-thousandths. Rounding is needed since the product
    // of a double can fall just under the whole number, and a plain cast would then lose one.
    raw = qRound64(waarde * 10000.0);
    return true;
}

// Kind 5: the Univido lines.
QString UitUnivido(TEmbeddedSession& session, const TArgs& args, const TSimulatie& sim)
{
    if (args.Vlaggen & 1)
        WisLijnen(session, args.LTID);
    QStringList fouten;
    QString tekst = args.Tekst;
    // The pair must be replaced first; with the single "\r" first, each "\r\n" would become two
    // line ends and every second line would be an empty one.
    tekst.replace(S("\r\n"), S("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList regels = tekst.split(QLatin1Char('\n'));
    // Drops just the one empty piece after a final line end. An empty line elsewhere stays, keeps
    // the numbering right and is reported for its number of fields.
    if (!regels.isEmpty() && regels.constLast().isEmpty())
        regels.removeLast();
    for (int i = 0; i < regels.size(); ++i) {
        const QString regel = regels.at(i);
        QStringList velden = regel.split(QLatin1Char(';'));
        // Allows one closing semicolon: "P1;3A;NE;2;20;" counts as five fields. It also means that
        // a line with an empty last field is refused for its count, not for its denominator.
        if (!velden.isEmpty() && velden.constLast().isEmpty())
            velden.removeLast();
        // Notes the fault and lets the caller go on with the next line, so one bad line does not
        // hold back the others. Lines count from 1. The three texts go in with one arg call, so a
        // "%2" inside the line itself is left as it is.
        const auto fout = [&](const QString& reden) {
            fouten << S("Lijn %1: %2: %3").arg(QString::number(i + 1), reden, regel);
        };
        if (velden.size() != 5) {
            fout(S("ongeldig aantal velden"));
            continue;
        }
        // MIN always returns a row, with NULL when no code matches, so the test on NULL below
        // decides and not next(). The same goes for the class and subject lookups.
        QSqlQuery ps = session.Exec(S("SELECT MIN(PS_ID) FROM PERSONEEL WHERE PS_CODE = :CODE"),
                                    {{S("CODE"), velden.at(0).trimmed()}});
        const QVariant personeel = ps.next() ? ps.value(0) : QVariant();
        if (personeel.isNull()) {
            fout(S("personeelslid niet gevonden"));
            continue;
        }
        QVariant klas;
        // The class is optional: an empty field gives a line without a group, while a code that is
        // filled in but unknown in this institution and school year is a fault.
        if (!velden.at(1).trimmed().isEmpty()) {
            QSqlQuery kl = session.Exec(S("SELECT MIN(KL_ID) FROM KLAS WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ "
                                          "AND KL_CODE = :CODE"),
                                        {{S("IS_ID"), sim.Instelling}, {S("SJ"), sim.SchooljaarID},
                                         {S("CODE"), velden.at(1).trimmed()}});
            klas = kl.next() ? kl.value(0) : QVariant();
            if (klas.isNull()) {
                fout(S("klas niet gevonden"));
                continue;
            }
        }
        QSqlQuery ov = session.Exec(S("SELECT MIN(OV_ID) FROM OFFICIEELVAK WHERE OV_CODE = :CODE"),
                                    {{S("CODE"), velden.at(2).trimmed()}});
        const QVariant vak = ov.next() ? ov.value(0) : QVariant();
        if (vak.isNull()) {
            fout(S("vak niet gevonden"));
            continue;
        }
        qint64 uren = 0;
        qint64 noemer = 0;
        // Both numbers are parsed before the insert, so a fault in either leaves no half-filled
        // line. "1,5" and "20" are stored as 15000 and 200000.
        if (!LeesUren(velden.at(3), uren)) {
            fout(S("ongeldig aantal uren"));
            continue;
        }
        if (!LeesUren(velden.at(4), noemer)) {
            fout(S("ongeldige noemer"));
            continue;
        }
        // The line covers the whole school year, as the text has no dates. A class is stored as
        // group type 0 with the code from the text as its name.
        VoegLijnToe(session, args.LTID,
                    {{S("PS"), personeel}, {S("OV"), vak}, {S("IS"), sim.Instelling},
                     {S("VAN"), sim.Begin.isValid() ? QVariant(sim.Begin) : QVariant()},
                     {S("TOT"), sim.Einde.isValid() ? QVariant(sim.Einde) : QVariant()}, {S("UREN"), uren},
                     {S("NOEMER"), noemer}, {S("GRAAD"), QVariant()}, {S("OVORM"), QVariant()},
                     {S("LEERJAAR"), QVariant()}, {S("SOORTUUR"), SoortUur(args)}, {S("GROEP"), klas},
                     {S("GROEPTYPE"), klas.isNull() ? QVariant() : QVariant(0)},
                     {S("GROEPNAAM"), klas.isNull() ? QVariant() : QVariant(velden.at(1).trimmed())}});
    }
    // An empty text means that every line was taken over; Execute derives the status from it.
    return fouten.join(QLatin1Char('\n'));
}

// Kind 3: a line per subject of the package each class group of the chosen
// classes follows (value 7: the class ids as an id list's text, empty for
// every class of the simulation's institution and school year). The class's
// own group gives the class as pupil group, another group the class group.
void UitVakken(TEmbeddedSession& session, const QVariant& klassenTekst, const TArgs& args, const TSimulatie& sim)
{
    // An empty set stands for all classes. The list is read in full before the removal below, so
    // "12,x" is refused with the existing lines still in place, while "12,,15" gives 12 and 15.
    QSet<int> gekozen;
    for (const QString& deel : klassenTekst.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = deel.trimmed().toInt(&ok);
        if (!ok)
            Builtinjobs::RaiseBadJobData(cJob);
        gekozen.insert(id);
    }
    if (args.Vlaggen & 1)
        WisLijnen(session, args.LTID);
    // The joins leave out a class group without a package and a subject without an official
    // subject. Each remaining pair of class group and package subject is one row, and so one line.
    QSqlQuery q = session.Exec(
        S("SELECT KL_ID, KL_CODE, KG_ID, KG_CODE, IV_ID, IV_OFFICIEELVAK_FK, VV_UREN "
          "FROM KLAS JOIN KLASGROEP ON KG_KLAS_FK = KL_ID "
          "JOIN VAKKENPAKKETVAK ON VV_VAKKENPAKKET_FK = KG_VAKKENPAKKET_FK "
          "JOIN INGERICHTVAK ON IV_ID = VV_INGERICHTVAK_FK "
          "WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND IV_OFFICIEELVAK_FK IS NOT NULL "
          "ORDER BY KL_CODE, KG_CODE, VV_ID"),
        {{S("IS_ID"), sim.Instelling}, {S("SJ_ID"), sim.SchooljaarID}});
    struct TVak
    {
        int Klas;
        QString KlasCode;
        int Groep;
        QString GroepCode;
        QVariant Vak, OffVak;
        double Uren;
    };
    QList<TVak> vakken;
    while (q.next()) {
        const int klas = q.value(0).toInt();
        if (!gekozen.isEmpty() && !gekozen.contains(klas))
            continue;
        vakken << TVak{klas, q.value(1).toString(), q.value(2).toInt(), q.value(3).toString(),
                       q.value(4), q.value(5), q.value(6).toDouble()};
    }
    for (const TVak& v : std::as_const(vakken)) {
        // The class's own group is recognised by having the same id as the class. It is stored as
        // type 0 with name "3A"; another group is stored as type 1 with its own id and a name such
        // as "3A B".
        const bool eigenGroep = v.Groep == v.Klas;
        const qint64 id = session.NextGeneratorValue(S("GEN_LESVERDELINGDETAIL"));
        // Has its own insert because VoegLijnToe does not fill LTD_VAK_FK. No staff member is set
        // and the denominator is 0. The hours use the same scale as LeesUren, so 2.5 becomes
        // 25000. Existing lines are not compared, so a second run without flag 1 adds the lines
        // again.
        session.Exec(S("INSERT INTO LESVERDELINGDETAIL (LTD_ID, LTD_LESVERDELING_FK, LTD_OFFICIEELVAK_FK, LTD_VAK_FK, "
                       "LTD_INSTELLING_FK, LTD_VAN, LTD_TOT, LTD_UREN, LTD_NOEMER, LTD_SOORTUUR_FKP, LTD_GROEP_FK, "
                       "LTD_GROEPTYPE, LTD_GROEPNAAM) VALUES (:ID, :LT_ID, :OV, :IV, :IS, :VAN, :TOT, :UREN, 0, "
                       ":SOORTUUR, :GROEP, :GROEPTYPE, :GROEPNAAM)"),
                     {{S("ID"), id},
                      {S("LT_ID"), args.LTID},
                      {S("OV"), v.OffVak},
                      {S("IV"), v.Vak},
                      {S("IS"), sim.Instelling},
                      {S("VAN"), sim.Begin.isValid() ? QVariant(sim.Begin) : QVariant()},
                      {S("TOT"), sim.Einde.isValid() ? QVariant(sim.Einde) : QVariant()},
                      {S("UREN"), qRound64(v.Uren * 10000.0)},
                      {S("SOORTUUR"), SoortUur(args)},
                      {S("GROEP"), eigenGroep ? v.Klas : v.Groep},
                      {S("GROEPTYPE"), eigenGroep ? 0 : 1},
                      {S("GROEPNAAM"), eigenGroep ? v.KlasCode : v.KlasCode + QLatin1Char(' ') + v.GroepCode}});
    }
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TArgs args = LeesArgs(jobData);
    // Comes ahead of the choice of kind, so no routine below starts on an unknown or sealed
    // distribution.
    const TSimulatie sim = LeesSimulatie(session, args.LTID, true);
    TJobResult result;
    switch (args.Soort) {
    case 0:
        UitOpdrachten(session, args, sim);
        break;
    case 1:
        Kopieer(session, jobID, args, sim);
        break;
    case 3:
        // value() and not at(): a list shorter than eight then gives an empty QVariant, which
        // UitVakken takes as all classes.
        UitVakken(session, jobData.toList().value(7), args, sim);
        break;
    case 4:
        VulAto(session, args, sim);
        break;
    case 5:
        result.Text = UitUnivido(session, args, sim);
        // Status 1 means that the text lists refused lines; the correct lines of the same text
        // have been added all the same.
        result.Status = result.Text.isEmpty() ? 0 : 1;
        break;
    default:
        // Kind 2 ends here too, as it has no routine.
        Qumoutils::RaiseServerError(S("Onbekende aanpassing %d van de lesverdeling."), {args.Soort});
    }
    return result;
}

} // namespace

void RegisterLesverdelingAanpassingen(TEmbeddedServer& server)
{
    // Clean removes nothing. The match rows of a copy are cleared by BereidKopieVoor, at the start
    // of a new prepare under the same job id.
    server.RegisterJobHandler(JobLesverdelingAanpassingen,
                              {
                                  .Prepare = &Prepare,
                                  .Execute = &Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("TLesverdelingSimulatieForm"),
                              });
}

} // namespace Lesverdelingaanpassingen
