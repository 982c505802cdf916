/*
 * Ends an arts-school enrolment, or a selection of its options and course lines, on a stop date
 * and lowers amounts due by the refunds that come along. Uitschrijven unpacks the job data, checks
 * it against the database and then writes; a failed check throws TWeigering, which the same method
 * turns into an "E" result. The checks come before the first UPDATE, so a refusal leaves the
 * tables as they were. LeesTerugbetalingen parses the refund text without touching the database,
 * and registration ties Uitschrijven to its job number and right.
 */
#include "Dkouitschrijfjobs.h"

#include "Embeddedserver.h"
#include "artscourses/Dkojobdatum.h"
#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>

namespace Dkouitschrijfjobs {

namespace {

using Dkojobdatum::Datum;

// Handed over at registration; Uitschrijven does not call RequireRight itself.
constexpr auto cRights = "TDKOUitschrijfWizard";

// A refusal of the job: its text becomes the "E" result, nothing is stored.
struct TWeigering
{
    QString Tekst;
};

// Call this inside the try block of Uitschrijven and before its first write: the catch there
// reports the text but undoes nothing.
[[noreturn]] void Weiger(const QString& tekst) { throw TWeigering{tekst}; }

// Blank parts are skipped, so an empty text gives an empty list and "12,,14" gives 12 and 14. A
// part that is no whole number refuses the job.
QList<qint64> Ids(const QVariant& value)
{
    QList<qint64> ids;
    for (const QString& part : value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (!ok)
            Weiger(S("Ongeldige lijst van id's: %1").arg(value.toString()));
        ids << id;
    }
    return ids;
}

QString Bedrag(Currency bedrag)
{
    return Sysutils::FormatCurr(S("0.00"), bedrag);
}

// First column of the first row, or 0 without a row. It serves the COUNT checks, where 0 means
// that an id does not belong to the enrolment, and also the sums of amounts, which come back in
// raw currency units.
qint64 Tel(TEmbeddedSession& session, const QString& sql, const TParamValues& params)
{
    QSqlQuery q = session.Exec(sql, params);
    return q.next() ? q.value(0).toLongLong() : 0;
}

TJobResult Uitschrijven(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    try {
        const qint64 iu = data.value(0).isNull() ? -1 : data.value(0).toLongLong();
        const QDate datum = Datum(data.value(1));
        const QList<qint64> opties = Ids(data.value(2));
        const QList<qint64> lijnen = Ids(data.value(3));
        const int vlaggen = data.value(4).toInt();
        const bool volledig = (vlaggen & uvVolledig) != 0;
        QList<TTerugbetaling> terugbetalingen;
        QString fout;
        if (!LeesTerugbetalingen(data.value(5).toString(), terugbetalingen, fout))
            Weiger(fout);

        // DIU_ID is the key that amounts due and payments refer to. If the join gives several
        // rows, the lowest DIU_ID is used.
        QSqlQuery inschrijving =
            session.Exec(S("SELECT DIU_ID, IU_DATUMINSCHRIJVING FROM INUIT JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID "
                           "WHERE IU_ID = :IU ORDER BY DIU_ID"),
                         {{S("IU"), iu}});
        if (!inschrijving.next())
            Weiger(S("De inschrijving werd niet gevonden."));
        const qint64 diu = inschrijving.value(0).toLongLong();
        const QDate ingeschreven = Datum(inschrijving.value(1));
        if (!datum.isValid())
            Weiger(S("Geen stopdatum opgegeven."));
        // Stopping on the day of enrolment itself is allowed; without a stored enrolment date the
        // comparison is skipped.
        if (ingeschreven.isValid() && datum < ingeschreven)
            Weiger(S("De stopdatum ligt voor de datum van inschrijving."));
        if (!volledig && opties.isEmpty() && lijnen.isEmpty())
            Weiger(S("Er werd geen optie of vak aangeduid om te stoppen."));

        // Everything is checked before anything is written.
        for (qint64 ag : opties)
            if (Tel(session,
                    S("SELECT COUNT(*) FROM DKOVERIFICATIE WHERE DKV_INUIT_FK = :IU AND DKV_ADMGROEP_FK = :AG"),
                    {{S("IU"), iu}, {S("AG"), ag}})
                == 0)
                Weiger(S("De optie %1 hoort niet bij deze inschrijving.").arg(ag));
        // A course line refers to the enrolment through its option record, hence the join.
        for (qint64 dkb : lijnen)
            if (Tel(session,
                    S("SELECT COUNT(*) FROM DKOLOOPBAAN JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
                      "WHERE DKB_ID = :DKB AND DKV_INUIT_FK = :IU"),
                    {{S("IU"), iu}, {S("DKB"), dkb}})
                == 0)
                Weiger(S("Het vak %1 hoort niet bij deze inschrijving.").arg(dkb));
        // Refunds are compared with the stored amount one by one, so two of 60 on an amount of 100
        // would each pass and together exceed it. The set rules out a second refund on the same
        // id.
        QSet<qint64> terugbetaald;
        for (const TTerugbetaling& t : std::as_const(terugbetalingen)) {
            QSqlQuery rij = session.Exec(
                S("SELECT DKT_BEDRAG FROM DKOTEBETALEN WHERE DKT_ID = :ID AND DKT_DKOINUIT_FK = :DIU"),
                {{S("ID"), t.DKTID}, {S("DIU"), diu}});
            if (!rij.next())
                Weiger(S("Het te betalen bedrag %1 hoort niet bij deze inschrijving.").arg(t.DKTID));
            if (terugbetaald.contains(t.DKTID))
                Weiger(S("Het te betalen bedrag %1 wordt twee keer terugbetaald.").arg(t.DKTID));
            terugbetaald.insert(t.DKTID);
            const Currency bedrag = Currency::FromRaw(rij.value(0).toLongLong());
            if (t.Bedrag < Currency())
                Weiger(S("Een terugbetaling kan niet negatief zijn."));
            // A refund equal to the amount passes and brings it to 0.
            if (t.Bedrag > bedrag)
                Weiger(S("De terugbetaling van %1 € is groter dan het te betalen bedrag van %2 €.")
                           .arg(Bedrag(t.Bedrag), Bedrag(bedrag)));
        }
        // Stays null unless the flag is set, and that null later skips the marking. The code is
        // looked up before the writes because its absence must still be able to refuse the job.
        // MIN returns a row even without a match, hence the test on null.
        QVariant nietFinancierbaar;
        if (vlaggen & uvNietFinancierbaar) {
            QSqlQuery code = session.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'FIND' AND P_CODE = '01'"));
            if (!code.next() || code.value(0).isNull())
                Weiger(S("De financierbaarheid 'niet financierbaar' (01) bestaat niet."));
            nietFinancierbaar = code.value(0);
        }

        // The courses end on the stop date.
        const TParamValues stop{{S("IU"), iu}, {S("D"), datum}};
        // Ends in "AND ", so a caller must append its own condition. With 15 January as stop date,
        // a line from 1 September to 30 June now ends on 15 January; one that ended earlier or
        // starts later keeps its dates.
        const QString lopend = S("UPDATE DKOLOOPBAAN SET DKB_TOT = :D, DKB_VERANDERDDOOR = :QUMO_USER, "
                                 "DKB_VERANDERDOP = :QUMO_NOW WHERE DKB_VAN <= :D AND DKB_TOT > :D AND ");
        // The options that count as stopped in the steps below. A full stop replaces the ticked
        // ones by those of the whole enrolment.
        QList<qint64> gestopt = opties;
        if (volledig) {
            // An earlier leaving date that is already stored is kept; the date only moves forward
            // in time from empty or later to the stop date.
            session.Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = :D WHERE IU_ID = :IU "
                           "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING > :D)"),
                         stop);
            session.Exec(lopend + S("DKB_DKOVERIFICATIE_FK IN (SELECT DKV_ID FROM DKOVERIFICATIE "
                                    "WHERE DKV_INUIT_FK = :IU)"),
                         stop);
            QSqlQuery alle = session.Exec(S("SELECT DKV_ADMGROEP_FK FROM DKOVERIFICATIE WHERE DKV_INUIT_FK = :IU"),
                                          {{S("IU"), iu}});
            gestopt.clear();
            while (alle.next())
                gestopt << alle.value(0).toLongLong();
        } else {
            for (qint64 ag : opties)
                session.Exec(lopend + S("DKB_DKOVERIFICATIE_FK IN (SELECT DKV_ID FROM DKOVERIFICATIE "
                                        "WHERE DKV_INUIT_FK = :IU AND DKV_ADMGROEP_FK = :AG)"),
                             {{S("IU"), iu}, {S("D"), datum}, {S("AG"), ag}});
            for (qint64 dkb : lijnen)
                session.Exec(lopend + S("DKB_ID = :DKB"), {{S("D"), datum}, {S("DKB"), dkb}});
        }

        // An odd DKV_FLAGS marks a second option. Options in gestopt are passed over, so after a
        // full stop none is promoted. Since bit 0 is known to be set, subtracting 1 clears just
        // that bit: 5 becomes 4.
        if (vlaggen & uvTweedeOptieEerste) {
            QSqlQuery tweede = session.Exec(S("SELECT DKV_ID, DKV_ADMGROEP_FK FROM DKOVERIFICATIE "
                                              "WHERE DKV_INUIT_FK = :IU AND DKV_FLAGS % 2 = 1 ORDER BY DKV_ID"),
                                            {{S("IU"), iu}});
            QList<qint64> wordtEerste;
            while (tweede.next())
                if (!gestopt.contains(tweede.value(1).toLongLong()))
                    wordtEerste << tweede.value(0).toLongLong();
            for (qint64 dkv : std::as_const(wordtEerste))
                session.Exec(S("UPDATE DKOVERIFICATIE SET DKV_FLAGS = DKV_FLAGS - 1, DKV_VERANDERDDOOR = :QUMO_USER, "
                               "DKV_VERANDERDOP = :QUMO_NOW WHERE DKV_ID = :DKV"),
                             {{S("DKV"), dkv}});
        }
        // When course lines were ticked but no option, gestopt is empty and no option is marked.
        if (!nietFinancierbaar.isNull())
            for (qint64 ag : std::as_const(gestopt))
                session.Exec(S("UPDATE DKOVERIFICATIE SET DKV_FINANCIERBAARHEID_FKP = :F, DKV_VERANDERDDOOR = :QUMO_USER, "
                               "DKV_VERANDERDOP = :QUMO_NOW WHERE DKV_INUIT_FK = :IU AND DKV_ADMGROEP_FK = :AG"),
                             {{S("F"), nietFinancierbaar}, {S("IU"), iu}, {S("AG"), ag}});

        // The refunds lower what is due.
        for (const TTerugbetaling& t : std::as_const(terugbetalingen))
            session.Exec(S("UPDATE DKOTEBETALEN SET DKT_BEDRAG = DKT_BEDRAG - :R, DKT_VERANDERDDOOR = :QUMO_USER, "
                           "DKT_VERANDERDOP = :QUMO_NOW WHERE DKT_ID = :ID"),
                         {{S("R"), t.Bedrag.Raw()}, {S("ID"), t.DKTID}});

        // Runs after the refunds, so it sees the lowered amounts: 100 due less a refund of 30,
        // with 90 paid, gives 70 - 90 = -20, and the message asks for 20 to be repaid.
        const qint64 saldo =
            Tel(session, S("SELECT COALESCE(SUM(DKT_BEDRAG), 0) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = :DIU"),
                {{S("DIU"), diu}})
            - Tel(session, S("SELECT COALESCE(SUM(DIB_BEDRAG), 0) FROM DKOBETALING WHERE DIB_DKOINUIT_FK = :DIU"),
                  {{S("DIU"), diu}});
        if (saldo < 0)
            return {S("WAan de leerling moet nog %1 € terugbetaald worden.").arg(Bedrag(Currency::FromRaw(-saldo)))};
        return {};
    } catch (const TWeigering& weigering) {
        return {S("E") + weigering.Tekst};
    }
}

} // namespace

// Clears the output list first. After a failure it can still hold the items before the bad one, so
// use it only when the result is true. A negative amount is not refused here but in Uitschrijven.
bool LeesTerugbetalingen(const QString& tekst, QList<TTerugbetaling>& terugbetalingen, QString& fout)
{
    terugbetalingen.clear();
    const TFormatSettings punt = TFormatSettings::Invariant();
    for (const QString& deel : tekst.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString item = deel.trimmed();
        // The quotes are removed as a pair: "12=5.50" in quotes and the bare form both give id 12
        // and amount 5.50.
        if (item.size() >= 2 && item.startsWith(QLatin1Char('"')) && item.endsWith(QLatin1Char('"')))
            item = item.mid(1, item.size() - 2);
        const qsizetype is = item.indexOf(QLatin1Char('='));
        bool ok = false;
        TTerugbetaling t;
        // Position 0 would mean that there is no id before the sign, and -1 that there is no sign;
        // both leave ok false.
        if (is > 0) {
            t.DKTID = item.left(is).trimmed().toLongLong(&ok);
            ok = ok && Sysutils::TryStrToCurr(item.mid(is + 1).trimmed(), t.Bedrag, punt);
        }
        if (!ok) {
            fout = S("Ongeldige terugbetalingen: %1").arg(tekst);
            return false;
        }
        terugbetalingen << t;
    }
    return true;
}

void RegisterDkouitschrijfJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobDKOUitschrijving,
                              {
                                  .Execute = Uitschrijven,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRights),
                                  .RunsWithoutJobID = true,
                              });
}

} // namespace Dkouitschrijfjobs
