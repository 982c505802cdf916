/*
 * Creates the lessons of a class over a period from a weekly recipe, given as the text form of an
 * object. ReadRecept parses that text into lines, with ZetEigenschap and the small converters
 * checking each value and Ongeldig raising on the first error. LesmomentenUitRecept then walks the
 * days, inserting one lesson per matching recipe line and variant. It remembers the first and last
 * lesson day of each variant, from which the option bits may afterwards set the dates of the
 * variants and the class.
 */
#include "Vworeceptjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <cmath>

namespace {

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using Vworeceptjobs::TReceptRegel;

// The op constants are bits of one options number and can be combined: 5 adjusts the end and plans
// every other week.
constexpr int job = Vworeceptjobs::JobLesmomentenUitRecept;
constexpr int opEindAanpassen = 1;
constexpr int opBeginAanpassen = 2;
constexpr int opTweewekelijks = 4;
constexpr int opVakantiesNietNakijken = 8;
constexpr int opRegistratiemoment = 32;
constexpr int opBestaandeBehouden = 64;
// Bit value of VWL_FLAGS: a distance lesson.
constexpr int cAfstandsLes = 8;

// Being noreturn, it lets BooleanVan end in a call to it without a return value.
[[noreturn]] void Ongeldig(const QString& reden)
{
    Qumoutils::RaiseServerError(S("Ongeldig lesrecept: %s"), {reden});
}

// The time is the fraction of a day, with an optional "d" behind the number: "0.375d" gives
// 32400000 ms, so 09:00. A whole part is dropped, so "1.375" gives the same.
QTime TijdVan(const QString& waarde, const QString& naam)
{
    QString tekst = waarde;
    if (tekst.endsWith(u'd') || tekst.endsWith(u'D'))
        tekst.chop(1);
    bool ok = false;
    const double dag = tekst.toDouble(&ok);
    if (!ok || !std::isfinite(dag))
        Ongeldig(S("%1 is geen tijd").arg(naam));
    const double fractie = dag - std::floor(dag);
    const qint64 ms = qRound64(fractie * 86400000.0);
    // A fraction just under 1 can round to 86400000 ms, which addMSecs would wrap to midnight at
    // the start of the day; the limit keeps it at 23:59:59.999.
    return QTime(0, 0).addMSecs(int(qMin<qint64>(ms, 86399999)));
}

int GetalVan(const QString& waarde, const QString& naam)
{
    bool ok = false;
    const int getal = waarde.toInt(&ok);
    if (!ok)
        Ongeldig(S("%1 is geen getal").arg(naam));
    return getal;
}

bool BooleanVan(const QString& waarde, const QString& naam)
{
    if (waarde.compare(S("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (waarde.compare(S("False"), Qt::CaseInsensitive) == 0)
        return false;
    Ongeldig(S("%1 is geen Boolean").arg(naam));
}

// Two notations give the same amount: "15000c" and "1.5" both mean 1.5.
Currency DuurVan(const QString& waarde)
{
    // A currency in the text form: its units of 1/10000 with "c".
    if (waarde.endsWith(u'c') || waarde.endsWith(u'C')) {
        bool ok = false;
        const qint64 raw = waarde.chopped(1).toLongLong(&ok);
        if (!ok)
            Ongeldig(S("Duur is geen bedrag"));
        return Currency::FromRaw(raw);
    }
    bool ok = false;
    const double d = waarde.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        Ongeldig(S("Duur is geen bedrag"));
    return Currency::FromDouble(d);
}

// Property names must match in case, day names need not. Days count from 0 for maandag, which the
// day loop in LesmomentenUitRecept relies on.
void ZetEigenschap(TReceptRegel& regel, const QString& naam, const QString& waarde)
{
    static const QStringList dagen{S("maandag"), S("dinsdag"), S("woensdag"), S("donderdag"),
                                   S("vrijdag"), S("zaterdag"), S("zondag")};
    if (naam == S("Dag")) {
        const int dag = dagen.indexOf(waarde.toLower());
        if (dag < 0)
            Ongeldig(S("onbekende dag %1").arg(waarde));
        regel.Dag = dag;
    } else if (naam == S("Van")) {
        regel.Van = TijdVan(waarde, naam);
    } else if (naam == S("Tot")) {
        regel.Tot = TijdVan(waarde, naam);
    } else if (naam == S("Duur")) {
        regel.Duur = DuurVan(waarde);
    } else if (naam == S("LesgeverID")) {
        regel.LesgeverID = GetalVan(waarde, naam);
    } else if (naam == S("LokaalID")) {
        regel.LokaalID = GetalVan(waarde, naam);
    } else if (naam == S("LesplaatsID")) {
        regel.LesplaatsID = GetalVan(waarde, naam);
    } else if (naam == S("Pauze")) {
        regel.Pauze = GetalVan(waarde, naam);
    } else if (naam == S("AfstandsMoment")) {
        regel.AfstandsMoment = BooleanVan(waarde, naam);
    } else if (naam == S("HasEmptyLesgever") || naam == S("HasEmptyLokaalID") || naam == S("HasEmptyLesplaatsID")) {
        // These flags must be valid Booleans but their value is dropped; whether a choice is empty
        // follows from its id being 0.
        BooleanVan(waarde, naam);
    } else {
        Ongeldig(S("onbekende eigenschap %1").arg(naam));
    }
}

QDate DatumVan(const QVariant& value)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    // Only a value of a numeric type is read as a day count. A text goes to DateOf even when it
    // consists of digits.
    if (ok && value.metaType().id() != QMetaType::QString && value.metaType().id() != QMetaType::QDate
        && value.metaType().id() != QMetaType::QDateTime)
        return Sysutils::DateTimeToQDateTime(d).date();
    return Builtinjobs::DateOf(value);
}

QString Iso(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

QString Moment(const QDate& date, const QTime& time)
{
    return QDateTime(date, time).toString(S("yyyy-MM-ddTHH:mm:ss.zzz"));
}

struct TVariant
{
    int ID = 0;
    QVariant Lesgever;
    QVariant Lesplaats;
};

// The edit right on one of the three screens is enough. When none has it, the closing RequireRight
// on the class screen does the refusing.
void RequireRecht(TEmbeddedSession& session)
{
    for (const char* key : {"TVWOKlasForm", "TVWOKlasLesMomentenUitReceptForm", "TVWOIngModuleVariantForm"})
        if (session.UserRights(S(key)) & urEdit)
            return;
    session.RequireRight(S("TVWOKlasForm"), urEdit);
}

TJobResult LesmomentenUitRecept(TEmbeddedSession& session, const QVariantList& data)
{
    if (data.size() != 6)
        RaiseBadJobData(job);
    RequireRecht(session);
    const int klas = JobInt(data, 0, job);
    const QString varianten = data.at(1).toString().trimmed();
    const int opties = JobInt(data, 2, job);
    const QDate van = DatumVan(data.at(3));
    const QDate tot = DatumVan(data.at(4));
    if (!van.isValid() || !tot.isValid() || van > tot)
        RaiseBadJobData(job);
    // The recipe is parsed before the first query, so an error in its text stops the job with no
    // lesson removed.
    const QList<TReceptRegel> recept = Vworeceptjobs::ReadRecept(data.at(5).toString());

    QSqlQuery k = session.Exec(S("SELECT VWK_STANDAARDLOKAAL_FK, VWK_VAN, VWK_TOT, VWK_INSTELLING_FK FROM VWOKLAS "
                                 "WHERE VWK_ID = :KL"),
                               {{S("KL"), klas}});
    if (!k.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: klas %d bestaat niet"), {job, klas});
    const QVariant standaardLokaal = k.value(0);
    QDate klasVan = Builtinjobs::DateOf(k.value(1));
    QDate klasTot = Builtinjobs::DateOf(k.value(2));

    QList<TVariant> imvs;
    TIDList gekozen;
    // An empty text leaves the list empty, which below means all variants of the class.
    if (!varianten.isEmpty())
        gekozen.SetAsString(varianten);
    // Cancelled variants are left out, even when their id was chosen. The teacher falls back from
    // IMV_LESGEVER_FK to IMV_PERSONEEL_FK.
    QSqlQuery v = session.Exec(S("SELECT IMV_ID, COALESCE(IMV_LESGEVER_FK, IMV_PERSONEEL_FK), IMV_LESPLAATS_FK "
                                 "FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = :KL AND IMV_AFGELASTOP IS NULL "
                                 "ORDER BY IMV_ID"),
                               {{S("KL"), klas}});
    while (v.next())
        if (gekozen.IsEmpty() || gekozen.Contains(v.value(0).toInt()))
            imvs << TVariant{v.value(0).toInt(), v.value(1), v.value(2)};
    // This is also reached when the class has variants but none of the chosen ids is among them.
    if (imvs.isEmpty())
        Qumoutils::RaiseServerError(S("Er zijn geen ingerichte modulevarianten aan de klas gekoppeld."));

    QStringList ids;
    for (const TVariant& imv : std::as_const(imvs))
        ids << QString::number(imv.ID);
    const QString inVarianten = ids.join(u',');
    // Unless they are to be kept, the existing lessons of the chosen variants go for the whole
    // period, holidays and skipped weeks included. An empty recipe therefore clears the period and
    // adds nothing. The upper bound is the last millisecond of the end day, so a lesson stored
    // with a time on that day is included.
    if (!(opties & opBestaandeBehouden))
        session.Exec(S("DELETE FROM VWOLESMOMENT WHERE VWL_KLAS_FK = :KL AND VWL_DATUM >= :VAN AND VWL_DATUM <= :TOT "
                       "AND VWL_INGMODULEVARIANT_FK IN (%1)").arg(inVarianten),
                     {{S("KL"), klas}, {S("VAN"), Moment(van, QTime(0, 0))}, {S("TOT"), Moment(tot, QTime(23, 59, 59, 999))}});

    QList<std::pair<QDate, QDate>> vakanties;
    // The query takes each holiday that overlaps the period, including one that starts before it
    // or ends after it. With the option set the list stays empty and inVakantie is false for every
    // day.
    if (!(opties & opVakantiesNietNakijken)) {
        QSqlQuery q = session.Exec(S("SELECT SVA_VAN, SVA_TOT FROM SCHOOLVAKANTIE WHERE SVA_TOT >= :VAN AND SVA_VAN <= :TOT"),
                                   {{S("VAN"), Iso(van)}, {S("TOT"), Iso(tot)}});
        while (q.next())
            vakanties.append({Builtinjobs::DateOf(q.value(0)), Builtinjobs::DateOf(q.value(1))});
    }
    const auto inVakantie = [&vakanties](const QDate& dag) {
        for (const auto& [begin, einde] : vakanties)
            if (dag >= begin && dag <= einde)
                return true;
        return false;
    };

    // Weeks are counted from the Monday on or before the start, so alternation follows calendar
    // weeks. Starting on Wednesday 4 September 2024 this is 2 September: days up to Sunday the 8th
    // are week 0 and planned, the 9th to 15th are week 1 and skipped, and the 16th starts week 2.
    // A holiday week still counts in the alternation.
    const QDate eersteMaandag = van.addDays(1 - van.dayOfWeek());
    QHash<int, std::pair<QDate, QDate>> lesdagen;
    for (QDate dag = van; dag <= tot; dag = dag.addDays(1)) {
        if ((opties & opTweewekelijks) && (eersteMaandag.daysTo(dag) / 7) % 2 != 0)
            continue;
        if (inVakantie(dag))
            continue;
        // Qt numbers Monday as 1, the recipe as 0.
        const int weekdag = dag.dayOfWeek() - 1;
        for (const TReceptRegel& regel : recept) {
            if (regel.Dag != weekdag)
                continue;
            // The start hour alone decides the part of the day: before 12:00 is 0, before 17:00 is
            // 1, later is 2.
            const int deel = regel.Van.hour() < 12 ? 0 : regel.Van.hour() < 17 ? 1 : 2;
            for (const TVariant& imv : std::as_const(imvs)) {
                // VWL_DAGDEEL gets a single bit out of 21, seven days for each part: a Wednesday
                // (2) at 13:00 (part 1) sets bit 9, so 512. An id of 0 in the recipe line falls
                // back to the class's standard room, or to the variant's own teacher or lesson
                // place.
                session.Exec(
                    S("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_DATUM, VWL_FLAGS, VWL_VANUUR, VWL_TOTUUR, "
                      "VWL_LESUREN, VWL_INGMODULEVARIANT_FK, VWL_TRIMESTER, VWL_DAGDEEL, VWL_LOKAAL_FK, VWL_LESGEVER_FK, "
                      "VWL_LESPLAATS_FK, VWL_VERANDERDDOOR, VWL_VERANDERDOP) VALUES (:ID, :KL, :DATUM, :FLAGS, :VAN, :TOT, "
                      ":UREN, :IMV, 1, :DAGDEEL, :LK, :PS, :VLP, :QUMO_USER, :QUMO_NOW)"),
                    {{S("ID"), session.NextGeneratorValue(S("GEN_VWOLESMOMENT"))},
                     {S("KL"), klas},
                     {S("DATUM"), Moment(dag, QTime(0, 0))},
                     {S("FLAGS"), regel.AfstandsMoment ? cAfstandsLes : 0},
                     {S("VAN"), Moment(dag, regel.Van)},
                     {S("TOT"), Moment(dag, regel.Tot)},
                     {S("UREN"), regel.Duur.Raw()},
                     {S("IMV"), imv.ID},
                     {S("DAGDEEL"), 1 << (weekdag + 7 * deel)},
                     {S("LK"), regel.LokaalID > 0 ? QVariant(regel.LokaalID) : standaardLokaal},
                     {S("PS"), regel.LesgeverID > 0 ? QVariant(regel.LesgeverID) : imv.Lesgever},
                     {S("VLP"), regel.LesplaatsID > 0 ? QVariant(regel.LesplaatsID) : imv.Lesplaats}});
                // The first access adds a pair of invalid dates, which the tests below replace. A
                // variant without new lessons never enters the hash, so its dates stay as they
                // are.
                auto& [eerste, laatste] = lesdagen[imv.ID];
                if (!eerste.isValid() || dag < eerste)
                    eerste = dag;
                if (!laatste.isValid() || dag > laatste)
                    laatste = dag;
            }
        }
    }

    // The variant's dates are set to its first or last new lesson, even if that shortens its
    // period; the class dates only widen, collecting the extremes over all variants. Lessons kept
    // from before do not count.
    for (auto it = lesdagen.cbegin(); it != lesdagen.cend(); ++it) {
        const auto& [eerste, laatste] = it.value();
        if (opties & opBeginAanpassen) {
            session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESVAN = :D WHERE IMV_ID = :IMV"),
                         {{S("D"), Iso(eerste)}, {S("IMV"), it.key()}});
            if (eerste < klasVan)
                klasVan = eerste;
        }
        if (opties & opEindAanpassen) {
            session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESTOT = :D WHERE IMV_ID = :IMV"),
                         {{S("D"), Iso(laatste)}, {S("IMV"), it.key()}});
            if (laatste > klasTot)
                klasTot = laatste;
        }
        if (opties & opRegistratiemoment) {
            // Read back after the updates above, so that it uses the new lesson dates where they
            // were set and the stored ones otherwise.
            QSqlQuery q = session.Exec(S("SELECT IMV_LESVAN, IMV_LESTOT FROM VWOINGMODULEVARIANT WHERE IMV_ID = :IMV"),
                                       {{S("IMV"), it.key()}});
            if (q.next()) {
                const QDate lesVan = Builtinjobs::DateOf(q.value(0));
                const QDate lesTot = Builtinjobs::DateOf(q.value(1));
                if (lesVan.isValid() && lesTot.isValid()) {
                    // One third of the way through the lesson period: from 2 September to 1
                    // December is 90 days, so the moment falls 30 days in, on 2 October.
                    const double dagen = (2.0 * lesVan.toJulianDay() + lesTot.toJulianDay()) / 3.0;
                    session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_REGISTRATIEMOMENT = :D WHERE IMV_ID = :IMV"),
                                 {{S("D"), Iso(QDate::fromJulianDay(qRound64(dagen)))}, {S("IMV"), it.key()}});
                }
            }
        }
    }
    // The class is written once, after the loop, because its dates depend on all variants
    // together.
    if (opties & (opBeginAanpassen | opEindAanpassen))
        session.Exec(S("UPDATE VWOKLAS SET VWK_VAN = :VAN, VWK_TOT = :TOT, VWK_VERANDERDDOOR = :QUMO_USER, "
                       "VWK_VERANDERDOP = :QUMO_NOW WHERE VWK_ID = :KL"),
                     {{S("VAN"), Iso(klasVan)}, {S("TOT"), Iso(klasTot)}, {S("KL"), klas}});
    return {};
}

} // namespace

namespace Vworeceptjobs {

// Blank lines and indentation are dropped first, so positions count filled lines: the header, the
// collection, then the items, and "end" as the last. A property holds one value without spaces. An
// empty collection is valid and gives an empty list.
QList<TReceptRegel> ReadRecept(const QString& text)
{
    QStringList regels;
    for (const QString& regel : text.split(u'\n'))
        if (!regel.trimmed().isEmpty())
            regels << regel.trimmed();
    static const QRegularExpression kop(S("^object\\s+Recept\\s*:\\s*TLesmomentRecept$"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression eigenschap(S("^([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*(\\S+)$"));
    if (regels.size() < 3 || !kop.match(regels.first()).hasMatch())
        Ongeldig(S("de tekst is geen object Recept van de klasse TLesmomentRecept"));
    if (regels.last().compare(S("end"), Qt::CaseInsensitive) != 0)
        Ongeldig(S("het object Recept is niet afgesloten"));
    QList<TReceptRegel> recept;
    const QString collectie = regels.at(1);
    if (collectie.compare(S("LesRecept = <>"), Qt::CaseInsensitive) == 0) {
        // With "<>" the collection closes on its own line, so nothing but the final "end" may
        // follow.
        if (regels.size() != 3)
            Ongeldig(S("onverwachte tekst na LesRecept"));
        return recept;
    }
    if (collectie.compare(S("LesRecept = <"), Qt::CaseInsensitive) != 0)
        Ongeldig(S("het recept heeft geen LesRecept"));
    bool inItem = false;
    bool gesloten = false;
    TReceptRegel huidig;
    // The loop stops before the last line, the "end" of the object checked above, so it is not
    // taken for the end of an item.
    for (int i = 2; i < regels.size() - 1; ++i) {
        const QString& regel = regels.at(i);
        if (gesloten)
            Ongeldig(S("onverwachte tekst na LesRecept: %1").arg(regel));
        if (!inItem) {
            if (regel.compare(S("item"), Qt::CaseInsensitive) != 0)
                Ongeldig(S("onverwachte tekst: %1").arg(regel));
            inItem = true;
            // Each item starts from a fresh line, so nothing carries over from the previous one.
            // The ids are set to 0, which LesmomentenUitRecept reads as not given.
            huidig = TReceptRegel();
            huidig.LesgeverID = 0;
            huidig.LokaalID = 0;
            huidig.LesplaatsID = 0;
            continue;
        }
        if (regel.compare(S("end"), Qt::CaseInsensitive) == 0 || regel.compare(S("end>"), Qt::CaseInsensitive) == 0) {
            recept << huidig;
            inItem = false;
            // "end" closes just the item, "end>" the collection too; after that, any further line
            // is refused.
            gesloten = regel.endsWith(u'>');
            continue;
        }
        const QRegularExpressionMatch m = eigenschap.match(regel);
        if (!m.hasMatch())
            Ongeldig(S("onverwachte tekst: %1").arg(regel));
        ZetEigenschap(huidig, m.captured(1), m.captured(2));
    }
    // Catches an item that is never ended and a last item closed by "end" without the ">".
    if (inItem || !gesloten)
        Ongeldig(S("LesRecept is niet afgesloten"));
    return recept;
}

void RegisterVworeceptJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    // The key names no screen; the actual choice between three rights is made by RequireRecht once
    // the job runs.
    handler.RightsKey = S("*");
    handler.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return LesmomentenUitRecept(session, jobData.toList());
    };
    server.RegisterJobHandler(JobLesmomentenUitRecept, handler);
}

} // namespace Vworeceptjobs
