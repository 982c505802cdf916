/*
 * Calculates a staff member's seniority and writes it to the staff record and the seniority
 * tables. A run reads the job data, loads the assignments, service interruptions and assessments
 * once into a TLijsten, and passes that to the routines per table. Those build a TAncRij per row,
 * let Reken calculate it and store the outcome, with a line in the log when one is asked for. Laad
 * must come first, because the later steps find the rows they need from the loaded assignments.
 * The partition job follows the same path for one table.
 */
#include "staff/Ancienniteitjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoperiodes.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "staff/Ancienloaders.h"
#include "staff/Ancienselectie.h"
#include "staff/Ancientimeline.h"
#include "types/Dbchecks.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace {

using namespace Ancienniteitjobs;
using Ancienselectie::TAncRij;
using Ancienselectie::TAncSoort;

// Edit right on either of these two keys is enough to run the jobs.
constexpr auto cRightsKey = "TPersoneelAncienniteitForm";
// The calculation for many staff members at once runs the same jobs.
constexpr auto cGroepRightsKey = "TAncienniteitInGroepForm";
// Permanent appointment needs this many days of the office's seniority.
constexpr int cDrempelVasteBenoeming = 690;

// Runs a named provider of the session and returns its records as a data set in memory, owned by
// the caller. Filters can be set on it without a second query.
std::unique_ptr<TDataSet> Rijen(TEmbeddedSession& session, const char* provider, const TParamValues& params)
{
    auto ds = std::make_unique<TDataSet>();
    ds->LoadFromPacket(session.GetRecords(S(provider), params));
    return ds;
}

// The staff member's lists, loaded as the seniority tab loads them.
struct TLijsten
{
    // The element type given to Of is what lets the loops over GetPeriodes cast the base pointers
    // to TPeriodeOpdracht.
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TQumoPeriodeList mutualiteit = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    TQumoPeriodeList tbspa = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    TQumoPeriodeList dos = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    // Used while the assignments are loaded; Bron does not pass it on.
    TBeoordelingsDictionary beoordelingen;
    QDate geboorte;
    QDate tbsStart;
    // The TBS seniority the staff member starts with. It stays out of Bron and is added to the
    // calculated days by Berekenen.
    Currency tbsStartGetal;

    // Gathers the lists and dates for one calculation. The three empty dates in the initialiser
    // are filled by name below it, so that they cannot be swapped by position.
    Ancienselectie::TAncBron Bron(const QDate& referentie)
    {
        Ancienselectie::TAncBron bron{opdrachten, mutualiteit, tbspa, dos, {}, {}, {}};
        bron.Referentie = referentie;
        bron.Geboorte = geboorte;
        bron.TBSStartDatum = tbsStart;
        return bron;
    }
};

// Fills the lists in a fixed order: the assessments are needed to load the assignments, and the
// assignments to load the interruptions. The flag partitie selects another assessment provider and
// is passed on to the assignment loader. Raises an error when the staff member does not exist.
void Laad(TEmbeddedSession& session, int psID, const QDate& datum, bool partitie, TLijsten& l)
{
    // The period lists are requested up to the end of the school year of the date, while the
    // assessments are requested for the date itself.
    const QDate werkDatum = Dbchecks::GetSchooljaarEndFrom(datum);
    auto beoordelingen = Rijen(session, partitie ? "DSPTADDBEOORDELINGENP" : "DSPTADDBEOORDELINGEN",
                               {{S("PS_ID"), psID}, {S("GELDIGOP"), datum}});
    Ancienselectie::LoadBeoordelingen(*beoordelingen, l.beoordelingen);
    auto opdrachten = Rijen(session, "DSPAncVisOpdrachten", {{S("PS_ID"), psID}, {S("WerkDatum"), werkDatum}});
    Ancienloaders::LoadOpdrachten(*opdrachten, l.opdrachten, l.beoordelingen, partitie);
    auto dos = Rijen(session, "DSPAncVisDienstonderbrekingen", {{S("PS_ID"), psID}, {S("WerkDatum"), werkDatum}});
    // One data set serves two lists. The filter leaves the interruptions with a start date for the
    // health insurance fund, and must be off again before the full list is loaded from the same
    // set below.
    dos->SetFilter(S("DO_STARTMUTUALITEIT IS NOT NULL"));
    dos->SetFiltered(true);
    Ancienloaders::LoadInMutualiteit(*dos, l.mutualiteit);
    dos->SetFiltered(false);
    auto tbspa = Rijen(session, "DSPAncVisTBSPA", {{S("PS_ID"), psID}, {S("WerkDatum"), werkDatum}});
    Ancienloaders::LoadDienstonderbrekingen(*tbspa, l.tbspa, l.opdrachten);
    Ancienloaders::LoadDienstonderbrekingen(*dos, l.dos, l.opdrachten);

    QSqlQuery ps = session.Exec(S("SELECT PS_GEBOORTEDATUM, PS_ANCTBSSTARTDATUM, PS_ANCTBSSTART FROM PERSONEEL "
                                  "WHERE PS_ID = :PS_ID"),
                                {{S("PS_ID"), psID}});
    if (!ps.next())
        Qumoutils::RaiseServerError(S("Personeelslid met ID %d niet gevonden"), {psID});
    l.geboorte = Builtinjobs::DateOf(ps.value(0));
    l.tbsStart = Builtinjobs::DateOf(ps.value(1));
    // The column holds the raw integer of a Currency, the same form in which Raw writes the
    // results.
    l.tbsStartGetal = Currency::FromRaw(ps.value(2).toLongLong());
}

// The year limit of an office: its kind and personnel category.
Currency LimietVanAmbt(TEmbeddedSession& session, int ambtID)
{
    QSqlQuery q = session.Exec(S("SELECT S.P_CODE, PC.P_CODE FROM AMBTCONTROLE "
                                 "LEFT JOIN PARMTAB S ON S.P_ID = AC_SOORT_FKP "
                                 "LEFT JOIN PARMTAB PC ON PC.P_ID = AC_PERSONEELSCATEGORIE_FKP "
                                 "WHERE AC_AMBT_FK = :AM_ID ORDER BY AC_ID"),
                               {{S("AM_ID"), ambtID}});
    // An office can have several control rows; the one with the lowest AC_ID decides. Without a
    // row, the limit is the one Limiet gives for empty codes.
    if (!q.next())
        return Ancienselectie::Limiet(QString(), QString());
    return Ancienselectie::Limiet(q.value(0).toString(), q.value(1).toString());
}

// The code of a parameter, or an empty string when the reference is null or points to no row.
QString Code(TEmbeddedSession& session, const QVariant& parmID)
{
    if (parmID.isNull())
        return {};
    QSqlQuery q = session.Exec(S("SELECT P_CODE FROM PARMTAB WHERE P_ID = :P_ID"), {{S("P_ID"), parmID}});
    return q.next() ? q.value(0).toString() : QString();
}

// The office code is stored as text. Surrounding spaces are dropped, and a missing or non-numeric
// code gives 0: " 123 " becomes 123, "12A" becomes 0.
int AmbtCode(TEmbeddedSession& session, int ambtID)
{
    QSqlQuery q = session.Exec(S("SELECT AM_CODE FROM AMBT WHERE AM_ID = :AM_ID"), {{S("AM_ID"), ambtID}});
    bool ok = false;
    const int code = q.next() ? q.value(0).toString().trimmed().toInt(&ok) : 0;
    return ok ? code : 0;
}

// The suffix is joined on without a separator. An unknown office gives just the suffix.
QString AmbtOmschrijving(TEmbeddedSession& session, int ambtID, const QString& suffix)
{
    QSqlQuery q = session.Exec(S("SELECT AM_OMSCHRIJVING FROM AMBT WHERE AM_ID = :AM_ID"), {{S("AM_ID"), ambtID}});
    return (q.next() ? q.value(0).toString() : QString()) + suffix;
}

// Decides which assignments can lead to a new row in the office and subject tables. Existing rows
// are recalculated whether or not such an assignment is left.
bool Tijdelijk(const TPeriodeOpdracht& o)
{
    return o.ATO == 1 || o.ATO == 2;
}

struct TUitkomst
{
    Currency dagen;
    Currency effectief;
};

// Starts from empty timelines on each call, so no days of a previous row end up in the next one.
// The total days and the effective days both come from the year timeline that Bereken fills.
TUitkomst Reken(TAncSoort soort, const TAncRij& rij, TLijsten& l, const QDate& referentie)
{
    TAncienTimeLine ancien;
    TJaarTimeline jaren;
    Ancienselectie::Bereken(soort, rij, l.Bron(referentie), ancien, jaren);
    return {jaren.GetDagenAantal(), jaren.GetDagenEffectief()};
}

// The log of a run: one line per value.
class TLog
{
public:
    // With logging off, Regel adds nothing and Tekst stays empty, so callers can log without
    // testing the flag themselves.
    explicit TLog(bool aan) : FAan(aan) {}
    void Regel(const QString& wat, const TUitkomst& u)
    {
        if (FAan)
            FRegels << S("%1: %2 dagen, %3 effectief").arg(wat, QString::number(u.dagen.ToDouble()),
                                                            QString::number(u.effectief.ToDouble()));
    }
    QString Tekst() const { return FRegels.join(QLatin1Char('\n')); }

private:
    bool FAan;
    QStringList FRegels;
};

// Binds a Currency as its raw integer, so no rounding through a double takes place. Laad reads the
// TBS start value back in the same form.
QVariant Raw(Currency value)
{
    return QVariant(value.Raw());
}

// One table of office rows: which columns, which group, which kind.
struct TAmbtTabel
{
    // The generator for new ids is named after the table too, as GEN_ followed by this name.
    const char* tabel;
    // Put before the column names, underscore included: "AA_" with "ID" gives AA_ID.
    const char* prefix;
    // Written without the prefix, which RekenAmbtRijen adds.
    const char* groepKolom;
    // Besides the calculation, this decides which id of an assignment is its group, and whether a
    // row gets a limit and budget or a verdict on the threshold.
    TAncSoort soort;
    bool metEffectief;
    bool metGeldigOp;
    bool metOvergangsmaatregel;
    // Whether the table has a RESERVE3 column, whose text is appended to the office description
    // for the calculation.
    bool metReserve;
};

// Recomputes the rows of one office table of the staff member (those of the
// chosen group only, when one is given) and adds a row for every office and
// group of his temporary assignments that has none yet.
void RekenAmbtRijen(TEmbeddedSession& session, const TAmbtTabel& t, int psID, int gekozenGroep, const QDate& datum,
                    TLijsten& l, TLog& log)
{
    const QString p = S(t.prefix);
    const QString groepKolom = p + S(t.groepKolom);
    const QDate eos = Dbchecks::GetSchooljaarEndExtFrom(datum);

    // The office and group of every temporary assignment.
    std::set<std::pair<int, int>> nodig;
    // Collects the pairs in a set, so several assignments in the same office and group ask for one
    // row.
    for (TQumoPeriode* per : l.opdrachten.GetPeriodes()) {
        const auto* o = static_cast<TPeriodeOpdracht*>(per);
        if (!Tijdelijk(*o) || o->Ambt <= 0)
            continue;
        // The governing body for VBIM, otherwise the SG of the assignment. That includes the
        // partition table, whose assignments were loaded with partitie set. An assignment without
        // a group adds no row.
        const int groep = t.soort == TAncSoort::VBIM ? o->IM : o->SG;
        if (groep > 0 && (gekozenGroep <= 0 || groep == gekozenGroep))
            nodig.insert({o->Ambt, groep});
    }

    // The optional columns are appended in a fixed order, which the reading loop below must
    // follow.
    QString extra = p + S("HS321OV123");
    if (t.metReserve)
        extra += S(", ") + p + S("RESERVE3");
    if (t.metOvergangsmaatregel)
        extra += S(", ") + p + S("OVERGANGSMAATREGEL_FKP");
    QSqlQuery rijen = session.Exec(S("SELECT %1ID, %1AMBT_FK, %2, %3 FROM %4 WHERE %1PERSONEEL_FK = :PS_ID ORDER BY %1ID")
                                       .arg(p, groepKolom, extra, S(t.tabel)),
                                   {{S("PS_ID"), psID}});
    struct TRij
    {
        qint64 id;
        int ambt;
        int groep;
        bool hs321;
        QString reserve;
        QVariant overgang;
    };
    QList<TRij> bestaand;
    // Reads the rows into memory before the inserts and updates on the same table start. A pair
    // that has a row already is struck from the needed ones; a second row for the same pair, for
    // instance with another reserve, is kept and calculated as well.
    while (rijen.next()) {
        TRij r{rijen.value(0).toLongLong(), rijen.value(1).toInt(), rijen.value(2).toInt(),
               rijen.value(3).toString() == QLatin1String("+"), {}, {}};
        // Columns 0 to 3 are fixed. With both options on, the reserve is column 4 and the
        // transitional measure column 5; without the reserve, the measure would move up to column
        // 4.
        int i = 4;
        if (t.metReserve)
            r.reserve = rijen.value(i++).toString();
        if (t.metOvergangsmaatregel)
            r.overgang = rijen.value(i++);
        bestaand << r;
        nodig.erase({r.ambt, r.groep});
    }
    // What is left has no row yet. The new row is also added to the list in memory, so that the
    // loop below calculates it like the others. Its false for hs321 matches the '-' that is
    // inserted.
    for (const auto& [ambt, groep] : nodig) {
        const qint64 id = session.GetNewID(S("GEN_") + S(t.tabel));
        session.Exec(S("INSERT INTO %1 (%2ID, %2PERSONEEL_FK, %2AMBT_FK, %3, %2BEREKEND, %2VOLDOENDE, %2HS321OV123, "
                       "%2VERANDERDDOOR, %2VERANDERDOP) VALUES (:ID, :PS_ID, :AMBT, :GROEP, '+', '-', '-', :QUMO_USER, "
                       ":QUMO_NOW)")
                         .arg(S(t.tabel), p, groepKolom),
                     {{S("ID"), id}, {S("PS_ID"), psID}, {S("AMBT"), ambt}, {S("GROEP"), groep}});
        bestaand << TRij{id, ambt, groep, false, {}, {}};
    }

    for (const TRij& r : bestaand) {
        // The query read the rows of all groups, so rows outside the chosen group are passed over
        // here and keep their stored values. A group of 0 means no choice.
        if (gekozenGroep > 0 && r.groep != gekozenGroep)
            continue;
        TAncRij rij;
        rij.AmbtID = r.ambt;
        rij.AmbtCode = AmbtCode(session, r.ambt);
        rij.Groep = r.groep;
        rij.HS321 = r.hs321;
        rij.AmbtOmschrijving = AmbtOmschrijving(session, r.ambt, r.reserve);
        // The two TADD kinds need the limit of the office and the budget for effective days. The
        // other kinds are measured against the fixed threshold instead.
        const bool tadd = t.soort == TAncSoort::TADDAmbt || t.soort == TAncSoort::TADDPartitie;
        if (tadd) {
            rij.Limiet = LimietVanAmbt(session, r.ambt);
            // Depends on the code of the row's transitional measure and the end of the school
            // year. A row just added has no measure and passes an empty code.
            rij.Budget = Ancienselectie::LimietEffectiefDO(Code(session, r.overgang), eos);
        }
        const TUitkomst u = Reken(t.soort, rij, l, datum);
        log.Regel(S("%1 ambt %2 groep %3").arg(S(t.tabel)).arg(r.ambt).arg(r.groep), u);
        // The assignments are built up to suit the columns the table has. The values are bound
        // below in all cases, also when the text does not name them.
        QString set = S("%1ANCIENNITEIT = :DAGEN, %1BEREKEND = '+', %1VERANDERDDOOR = :QUMO_USER, "
                        "%1VERANDERDOP = :QUMO_NOW")
                          .arg(p);
        if (t.metEffectief)
            set += S(", %1ANCIENNITEITEFFECTIEF = :EFFECTIEF").arg(p);
        if (t.metGeldigOp)
            set += S(", %1GELDIGOP = :DATUM, %1BEREKENDOP = :QUMO_NOW").arg(p);
        // The TADD tables keep the verdict they have.
        if (!tadd)
            set += S(", %1VOLDOENDE = :VOLDOENDE").arg(p);
        // The three texts are filled in with one arg call, so the finished set text is not
        // searched for place markers again.
        session.Exec(S("UPDATE %1 SET %2 WHERE %3ID = :ID").arg(S(t.tabel), set, p),
                     {{S("DAGEN"), Raw(u.dagen)},
                      {S("EFFECTIEF"), Raw(u.effectief)},
                      {S("DATUM"), datum},
                      {S("VOLDOENDE"), u.dagen >= Currency(cDrempelVasteBenoeming) ? S("+") : S("-")},
                      {S("ID"), r.id}});
    }
}

// The adult-education rows are the server's own: replaced as a whole.
void RekenVWO(TEmbeddedSession& session, int psID, const QDate& datum, TLijsten& l, TLog& log)
{
    // The sets hold one entry per training and group, and per training, module and group. Two
    // assignments for modules 5 and 6 of training 3 in group 1 give one training row and two
    // module rows. Permanent assignments count here too, since Tijdelijk is not asked.
    std::set<std::pair<int, int>> opleidingen;
    std::set<std::tuple<int, int, int>> modules;
    for (TQumoPeriode* per : l.opdrachten.GetPeriodes()) {
        const auto* o = static_cast<TPeriodeOpdracht*>(per);
        if (o->Opleiding > 0 && o->SG > 0) {
            opleidingen.insert({o->Opleiding, o->SG});
            if (o->Module > 0)
                modules.insert({o->Opleiding, o->Module, o->SG});
        }
    }
    // The deletion covers all groups, which is why this method takes no chosen group: rows for
    // just one group would leave the others lost. Combinations that no longer occur in the
    // assignments disappear with it.
    session.Exec(S("DELETE FROM ANCIENNITEITOPLEIDING WHERE ANO_PERSONEEL_FK = :PS_ID"), {{S("PS_ID"), psID}});
    session.Exec(S("DELETE FROM ANCIENNITEITMODULE WHERE ANM_PERSONEEL_FK = :PS_ID"), {{S("PS_ID"), psID}});
    for (const auto& [opleiding, sg] : opleidingen) {
        TAncRij rij;
        rij.Opleiding = opleiding;
        rij.Groep = sg;
        const TUitkomst u = Reken(TAncSoort::Opleiding, rij, l, datum);
        log.Regel(S("opleiding %1 groep %2").arg(opleiding).arg(sg), u);
        session.Exec(S("INSERT INTO ANCIENNITEITOPLEIDING (ANO_ID, ANO_PERSONEEL_FK, ANO_OPLEIDING_FK, "
                       "ANO_SCHOLENGEMEENSCHAP_FK, ANO_ANCIENNITEIT, ANO_ANCIENNITEITEFFECTIEF, ANO_BEREKEND, "
                       "ANO_VERANDERDDOOR, ANO_VERANDERDOP) VALUES (:ID, :PS_ID, :OPL, :SG, :DAGEN, :EFF, '+', "
                       ":QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.GetNewID(S("GEN_ANCIENNITEITOPLEIDING"))},
                      {S("PS_ID"), psID},
                      {S("OPL"), opleiding},
                      {S("SG"), sg},
                      {S("DAGEN"), Raw(u.dagen)},
                      {S("EFF"), Raw(u.effectief)}});
    }
    // The module rows carry their training as well, so the same module under two trainings gets
    // two rows.
    for (const auto& [opleiding, module, sg] : modules) {
        TAncRij rij;
        rij.Opleiding = opleiding;
        rij.Module = module;
        rij.Groep = sg;
        const TUitkomst u = Reken(TAncSoort::Module, rij, l, datum);
        log.Regel(S("module %1 groep %2").arg(module).arg(sg), u);
        session.Exec(S("INSERT INTO ANCIENNITEITMODULE (ANM_ID, ANM_PERSONEEL_FK, ANM_OPLEIDING_FK, ANM_MODULE_FK, "
                       "ANM_SCHOLENGEMEENSCHAP_FK, ANM_ANCIENNITEIT, ANM_ANCIENNITEITEFFECTIEF, ANM_BEREKEND, "
                       "ANM_VERANDERDDOOR, ANM_VERANDERDOP) VALUES (:ID, :PS_ID, :OPL, :MOD, :SG, :DAGEN, :EFF, '+', "
                       ":QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.GetNewID(S("GEN_ANCIENNITEITMODULE"))},
                      {S("PS_ID"), psID},
                      {S("OPL"), opleiding},
                      {S("MOD"), module},
                      {S("SG"), sg},
                      {S("DAGEN"), Raw(u.dagen)},
                      {S("EFF"), Raw(u.effectief)}});
    }
}

// The subject rows of the staff member: existing ones recomputed, one added
// per subject, office and school community of his temporary assignments in
// secondary subjects.
void RekenVakken(TEmbeddedSession& session, int psID, int gekozenSG, const QDate& datum, TLijsten& l, TLog& log)
{
    const QDate eos = Dbchecks::GetSchooljaarEndExtFrom(datum);
    std::set<std::tuple<int, int, int>> nodig;
    for (TQumoPeriode* per : l.opdrachten.GetPeriodes()) {
        const auto* o = static_cast<TPeriodeOpdracht*>(per);
        // The subject must be marked as a secondary one and both subject and school community must
        // be known. Assignments for the same subject in two offices ask for two rows.
        if (Tijdelijk(*o) && o->IsVOVak && o->Vak > 0 && o->SG > 0 && (gekozenSG <= 0 || o->SG == gekozenSG))
            nodig.insert({o->Vak, o->Ambt, o->SG});
    }
    QSqlQuery rijen = session.Exec(S("SELECT AV_ID, AV_VAK_FK, AV_AMBT_FK, AV_SCHOLENGEMEENSCHAP_FK, AV_HS321OV123, "
                                     "AV_OVERGANGSMAATREGEL_FKP, OV_OMSCHRIJVING FROM ANCIENNITEITVAK "
                                     "LEFT JOIN OFFICIEELVAK ON OV_ID = AV_VAK_FK WHERE AV_PERSONEEL_FK = :PS_ID"),
                                   {{S("PS_ID"), psID}});
    struct TRij
    {
        qint64 id;
        int vak, ambt, sg;
        bool hs321;
        QVariant overgang;
        QString vakOmschrijving;
    };
    QList<TRij> bestaand;
    // The subject's description comes along through the left join, because the calculation gets it
    // as text. For a row added below, it is looked up separately.
    while (rijen.next()) {
        bestaand << TRij{rijen.value(0).toLongLong(), rijen.value(1).toInt(), rijen.value(2).toInt(),
                         rijen.value(3).toInt(), rijen.value(4).toString() == QLatin1String("+"), rijen.value(5),
                         rijen.value(6).toString()};
        nodig.erase({bestaand.last().vak, bestaand.last().ambt, bestaand.last().sg});
    }
    for (const auto& [vak, ambt, sg] : nodig) {
        const qint64 id = session.GetNewID(S("GEN_ANCIENNITEITVAK"));
        session.Exec(S("INSERT INTO ANCIENNITEITVAK (AV_ID, AV_PERSONEEL_FK, AV_VAK_FK, AV_AMBT_FK, "
                       "AV_SCHOLENGEMEENSCHAP_FK, AV_BEREKEND, AV_VOLDOENDE, AV_HS321OV123, AV_VERANDERDDOOR, "
                       "AV_VERANDERDOP) VALUES (:ID, :PS_ID, :VAK, :AMBT, :SG, '+', '-', '-', :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), id}, {S("PS_ID"), psID}, {S("VAK"), vak}, {S("AMBT"), ambt}, {S("SG"), sg}});
        QSqlQuery v = session.Exec(S("SELECT OV_OMSCHRIJVING FROM OFFICIEELVAK WHERE OV_ID = :ID"), {{S("ID"), vak}});
        bestaand << TRij{id, vak, ambt, sg, false, {}, v.next() ? v.value(0).toString() : QString()};
    }
    for (const TRij& r : bestaand) {
        // Rows of other school communities stay as they are when one is chosen.
        if (gekozenSG > 0 && r.sg != gekozenSG)
            continue;
        TAncRij rij;
        rij.AmbtID = r.ambt;
        rij.AmbtCode = AmbtCode(session, r.ambt);
        rij.Groep = r.sg;
        rij.HS321 = r.hs321;
        rij.VakOmschrijving = r.vakOmschrijving;
        rij.Limiet = LimietVanAmbt(session, r.ambt);
        rij.Budget = Ancienselectie::LimietEffectiefDO(Code(session, r.overgang), eos);
        const TUitkomst u = Reken(TAncSoort::TADDVak, rij, l, datum);
        log.Regel(S("vak %1 ambt %2 groep %3").arg(r.vak).arg(r.ambt).arg(r.sg), u);
        session.Exec(S("UPDATE ANCIENNITEITVAK SET AV_ANCIENNITEIT = :DAGEN, AV_ANCIENNITEITEFFECTIEF = :EFF, "
                       "AV_BEREKEND = '+', AV_VERANDERDDOOR = :QUMO_USER, AV_VERANDERDOP = :QUMO_NOW WHERE AV_ID = :ID"),
                     {{S("DAGEN"), Raw(u.dagen)}, {S("EFF"), Raw(u.effectief)}, {S("ID"), r.id}});
    }
}

// A school community of 0 stands for all of them.
struct TJobData
{
    int psID = 0;
    int sg = 0;
    QDate datum;
    bool log = false;
};

// Reads the elements by a running index, since the partition job has no school community: [staff
// member, school community, date, log] against [staff member, date, log]. The date is required and
// must be valid. The log element may be left out, and just the value 1 turns logging on.
TJobData Lees(int jobType, const QVariant& jobData, bool metSG)
{
    const QVariantList data = jobData.toList();
    TJobData d;
    int i = 0;
    d.psID = Builtinjobs::JobInt(data, i++, jobType);
    if (metSG)
        d.sg = Builtinjobs::JobInt(data, i++, jobType);
    if (data.size() <= i)
        Builtinjobs::RaiseBadJobData(jobType);
    d.datum = Builtinjobs::DateOf(data.at(i++));
    if (!d.datum.isValid())
        Builtinjobs::RaiseBadJobData(jobType);
    d.log = data.size() > i && data.at(i).toInt() == 1;
    return d;
}

// The full calculation: the staff member's own totals first, then the tables per office, subject,
// governing body and school community, and the adult-education rows last. The lists are loaded
// once and shared by these steps. The result of the job is the log text.
TJobResult Berekenen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const TJobData d = Lees(JobAncienniteitBerekenen, jobData, true);
    TLijsten l;
    Laad(session, d.psID, d.datum, false, l);
    TLog log(d.log);

    // Service seniority and TBS belong to the person, so the calculation gets an empty row without
    // office or group.
    const TUitkomst dienst = Reken(TAncSoort::DienstAnc, TAncRij(), l, d.datum);
    const TUitkomst tbs = Reken(TAncSoort::TBS, TAncRij(), l, d.datum);
    log.Regel(S("dienstanciënniteit"), dienst);
    log.Regel(S("TBS"), tbs);
    session.Exec(S("UPDATE PERSONEEL SET PS_DIENSTANC = :DAGEN, PS_DIENSTANCBEREKEND = '+', "
                   "PS_DIENSTANCBEREKENDOP = :QUMO_NOW, PS_DIENSTANCGELDIGOP = :DATUM, PS_ANCTBS = :TBS, "
                   "PS_VERANDERDDOOR = :QUMO_USER, PS_VERANDERDOP = :QUMO_NOW WHERE PS_ID = :PS_ID"),
                 {{S("DAGEN"), Raw(dienst.dagen)},
                  {S("DATUM"), d.datum},
                  {S("TBS"), Raw(l.tbsStartGetal + tbs.dagen)},
                  {S("PS_ID"), d.psID}});

    // The flags must match the columns of each table, because they decide which names appear in
    // the SQL. VB has no effective days and no validity date; VBSG does have the date.
    const TAmbtTabel add{"ANCIENNITEITADD", "AA_", "SCHOLENGEMEENSCHAP_FK", TAncSoort::TADDAmbt, true, true, true, true};
    const TAmbtTabel vb{"ANCIENNITEITVB", "AB_", "INRICHTENDEMACHT_FK", TAncSoort::VBIM, false, false, false, true};
    const TAmbtTabel vbsg{"ANCIENNITEITVBSG", "ABSG_", "SCHOLENGEMEENSCHAP_FK", TAncSoort::VBSG,
                          false, true, false, true};
    RekenAmbtRijen(session, add, d.psID, d.sg, d.datum, l, log);
    RekenVakken(session, d.psID, d.sg, d.datum, l, log);
    // The governing body of the chosen school community's schools.
    int im = 0;
    // The VB table is grouped by governing body, so the chosen school community has to be
    // translated before it can serve as the group there.
    if (d.sg > 0) {
        QSqlQuery q = session.Exec(S("SELECT MIN(SC_INRICHTENDEMACHT_FK) FROM SCHOOL WHERE SC_SCHOLENGEMEENSCHAP_FK = :SG"),
                                   {{S("SG"), d.sg}});
        im = q.next() ? q.value(0).toInt() : 0;
    }
    RekenAmbtRijen(session, vb, d.psID, im, d.datum, l, log);
    RekenAmbtRijen(session, vbsg, d.psID, d.sg, d.datum, l, log);
    RekenVWO(session, d.psID, d.datum, l, log);
    return TJobResult{log.Tekst()};
}

// Loads the lists with partitie set and recalculates the partition table for all groups; this job
// has no group to choose. The staff record and the other tables are left alone.
TJobResult PartitieBerekenen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const TJobData d = Lees(JobAncienniteitPartitieBerekenen, jobData, false);
    TLijsten l;
    Laad(session, d.psID, d.datum, true, l);
    TLog log(d.log);
    const TAmbtTabel addp{"ANCIENNITEITADDP", "AP_", "PARTITIE_FKP", TAncSoort::TADDPartitie, true, true, true, true};
    RekenAmbtRijen(session, addp, d.psID, 0, d.datum, l, log);
    return TJobResult{log.Tekst()};
}

} // namespace

namespace Ancienniteitjobs {

void RegisterAncienniteitJobs(TEmbeddedServer& server)
{
    // Both jobs get the same handler around a different function. The pointer is captured by
    // value, since the handler outlives the loop.
    for (const auto& [type, execute] : {std::pair{JobAncienniteitBerekenen, &Berekenen},
                                        std::pair{JobAncienniteitPartitieBerekenen, &PartitieBerekenen}}) {
        TServerJobHandler handler;
        handler.Execute = [execute](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
            // The group key is looked up without raising. If it gives no edit right, RequireRight
            // on the staff member's own form decides, and the calculation starts after that.
            if ((session.UserRights(S(cGroepRightsKey)) & urEdit) == 0)
                session.RequireRight(S(cRightsKey), urEdit);
            return execute(session, jobID, jobData);
        };
        // Nothing to clean up: these jobs write straight to the seniority tables and create no job
        // rows.
        handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        handler.RightsKey = S("*");
        server.RegisterJobHandler(type, std::move(handler));
    }
}

} // namespace Ancienniteitjobs
