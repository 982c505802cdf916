/*
 * Works out childcare attestations per child from invoiced care lines and the payments on them,
 * and writes the result as JOBDATA rows. It takes two runs of the same job: ActieBoeken lists the
 * books, and a later action reads back those marked '+' in the meantime. Bereken collects the
 * lines, Perioden or Handmatig fills up to four care periods, LeesKind adds the personal data and
 * Schrijf stores the rows. The book rows carry the choice from one run to the next, so removing
 * results has to leave them in place.
 */
#include "billing/Opvangattestjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"

#include <QDate>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>

namespace {

using namespace Opvangattestjobs;

constexpr qint64 cEenheid = 10000; // currency raw units per euro
constexpr qint64 cCent = 100;      // raw units per cent
constexpr int cRecordLijn = 3;
// The childcare deduction counts care days of children younger than this;
// a day on which the child is this old or older is a movement beyond the
// maximum age.
constexpr int cMaxLeeftijd = 14;

// For ActieBoeken only the action, main group, work date and raw data are filled; the rest keeps
// its defaults. Data is kept whole because Handmatig reads the typed periods from it by position.
struct TKeuze
{
    int VanJaar = 0, VanMaand = 0, TotJaar = 0, TotMaand = 0;
    qint64 Hoofdgroep = 0;
    QStringList Kenmerken;
    // In cents, unlike the other amounts; 0 or less means that none was given and the legal
    // maximum applies.
    qint64 MaxDagtariefCent = 0;
    int Actie = 0;
    // The control lists' switches: the care days beyond the maximum age and
    // the lines of invoices not yet paid in full are left out unless set.
    bool MetOuder = false;
    bool MetOpenstaande = false;
    // Above 0 it limits the calculation to one child; action 6 cannot do without it.
    qint64 Kind = -1;
    QDate Werkdatum;
    QString Gemiddeld, Maximum;
    QVariantList Data;
};

// Does not check the index: Lees has to have verified the number of values first.
QString Tekst(const QVariantList& data, int index)
{
    return data.at(index).toString().trimmed();
}

// A typed amount ("," or "." as separator) in raw currency units; -1 for
// "-1", empty or a text that is no amount.
qint64 Bedrag(const QString& tekst)
{
    QString t = tekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || v < 0)
        return -1;
    // Rounded and not cut off, because many decimal fractions have no exact double and may end up
    // just below the intended value.
    return qRound64(v * cEenheid);
}

// Gives two decimals with a point whatever the locale: 123456 becomes "12.35".
QString Euro(qint64 raw)
{
    return QString::number(static_cast<double>(raw) / cEenheid, 'f', 2);
}

// The exact number of values is required first, which makes all reading by position below
// possible.
TKeuze Lees(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != Waarden)
        Builtinjobs::RaiseBadJobData(JobOpvang);
    TKeuze k;
    k.Data = data;
    k.Actie = Builtinjobs::JobInt(data, 39, JobOpvang);
    k.Hoofdgroep = data.at(4).toLongLong();
    k.Werkdatum = Builtinjobs::DateOf(data.at(38));
    // Listing the books needs no period, so this returns before the months are checked and they
    // may still be empty.
    if (k.Actie == ActieBoeken)
        return k;
    k.VanJaar = Builtinjobs::JobInt(data, 0, JobOpvang);
    k.VanMaand = Builtinjobs::JobInt(data, 1, JobOpvang);
    k.TotJaar = Builtinjobs::JobInt(data, 2, JobOpvang);
    k.TotMaand = Builtinjobs::JobInt(data, 3, JobOpvang);
    // Bereken builds its dates from these months, so they must lie within 1 to 12.
    if (k.VanMaand < 1 || k.VanMaand > 12 || k.TotMaand < 1 || k.TotMaand > 12)
        Builtinjobs::RaiseBadJobData(JobOpvang);
    // Empty fields are skipped. When all six are empty the list stays empty and no line passes the
    // filter in Bereken.
    for (int i = 5; i <= 10; ++i)
        if (const QString t = Tekst(data, i); !t.isEmpty())
            k.Kenmerken << t;
    k.MaxDagtariefCent = data.at(11).toLongLong();
    k.MetOuder = data.at(12).toBool();
    k.MetOpenstaande = data.at(13).toBool();
    k.Kind = data.at(36).toLongLong();
    k.Gemiddeld = Tekst(data, 40);
    k.Maximum = Tekst(data, 41);
    return k;
}

// Each book starts with '-' in J_BOOLEAN1, while Bereken takes only those with '+', so nothing is
// calculated until books have been marked. The type goes into J_TEXT3, by which Bereken later
// tells the payment books ('9') from the others.
void Boeken(TEmbeddedSession& session, int jobID, const TKeuze& k)
{
    // Starts from an empty list, so asking for the books again does not double them.
    Builtinjobs::ClearJobRows(session, JobOpvang, jobID);
    QSqlQuery q = session.Exec(
        S("SELECT DB_ID, DB_CODE, DB_DESCRIPTION, DB_SALESPURCH, P_CODE FROM DETAILBOEK "
          "LEFT JOIN PARMTAB ON P_ID = DB_TYPE_FKP WHERE DB_MAINGROUP_FK = :MG AND P_CODE IN ('5', '6', '9') "
          "ORDER BY P_CODE, DB_CODE, DB_ID"),
        {{S("MG"), k.Hoofdgroep}});
    while (q.next())
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, J_TEXT1, "
                       "J_LONGTEXT1, J_TEXT2, J_TEXT3) VALUES (:ID, :JOBID, :T, :R, '-', :DB, :CODE, :OMS, :SP, :TYPE)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("JOBID"), jobID},
                      {S("T"), JobOpvang},
                      {S("R"), RecordBoek},
                      {S("DB"), q.value(0)},
                      {S("CODE"), q.value(1)},
                      {S("OMS"), q.value(2)},
                      {S("SP"), q.value(3)},
                      {S("TYPE"), q.value(4)}});
}

// The document is kept with the line so that payments can be counted per invoice and the lines of
// unpaid invoices can be recognised. Amounts are in raw units.
struct TLijn
{
    qint64 Document = 0;
    QString Artikel, Omschrijving;
    QDate Datum;
    qint64 Aantal = 0, Bedrag = 0;
};

// The arrays of four belong together by index, and a slot means something only when Aanwezig is
// set for it. Perioden fills them from 0 without gaps; Handmatig keeps the position of the typed
// period, so a gap is possible there.
struct TKind
{
    qint64 Id = 0;
    QString Naam, Voornaam, NaamSort, Klasgroep;
    QString LdNaam, LdVoornaam, LdMail;
    bool PerMail = false;
    QList<TLijn> Lijnen;
    // The first is the sum of the lines kept for this child, the second the care part of what was
    // paid on their invoices.
    qint64 Gefactureerd = 0, Betaald = 0;
    QDate Begin[4], Einde[4];
    int Dagen[4] = {0, 0, 0, 0};
    qint64 PeriodeBedrag[4] = {0, 0, 0, 0};
    qint64 Dagtarief[4] = {0, 0, 0, 0};
    bool Aanwezig[4] = {false, false, false, false};
};

// Works from kind.Id alone. A child that is not found keeps empty names, and one without a career
// record an empty class group.
void LeesKind(TEmbeddedSession& session, TKind& kind, const QDate& datum)
{
    QSqlQuery q = session.Exec(
        S("SELECT LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_LASTENDRAGER, LL_LASTENDRAGERVOORNAAM, LD.LA_EMAIL, "
          "CASE WHEN (LL_FLAGS & 268435456) <> 0 AND LD.LA_MAILING = '+' AND COALESCE(LD.LA_EMAIL, '') <> '' "
          "THEN 1 ELSE 0 END FROM LEERLING LEFT JOIN LEERLINGADRES LD ON LD.LA_ID = LL_LASTENDRAGERADRES_FK "
          "WHERE LL_ID = :ID"),
        {{S("ID"), kind.Id}});
    if (q.next()) {
        kind.Naam = q.value(0).toString();
        kind.Voornaam = q.value(1).toString();
        kind.NaamSort = q.value(2).toString();
        kind.LdNaam = q.value(3).toString();
        kind.LdVoornaam = q.value(4).toString();
        kind.LdMail = q.value(5).toString();
        // Needs all three: the bit in LL_FLAGS, the mailing mark on the address of the payer and
        // an e-mail address that is not empty.
        kind.PerMail = q.value(6).toInt() == 1;
    }
    // Records that cover the date sort first, then those with the latest end. Only the first row
    // is used, so a child who had already left on the date still gets the class group of the last
    // record.
    QSqlQuery lb = session.Exec(
        S("SELECT KG_CODE FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "WHERE IU_LEERLING_FK = :ID ORDER BY CASE WHEN LB_VAN <= :D AND LB_TOT >= :D THEN 0 ELSE 1 END, LB_TOT DESC, "
          "LB_ID DESC"),
        {{S("ID"), kind.Id}, {S("D"), datum}});
    if (lb.next())
        kind.Klasgroep = lb.value(0).toString();
}

// The legal or given maximum day rate on a day, in raw units.
qint64 MaxDagtarief(const TKeuze& k, const QDate& dag)
{
    // From cents to raw units: 1400 cents become 140000, which is 14 euro.
    if (k.MaxDagtariefCent > 0)
        return k.MaxDagtariefCent * cCent;
    return Admtypes::ZoekMaxDagtariefKinderopvang(dag).Raw();
}

// Needs Gefactureerd and Betaald to be final, since it divides the paid amount by the share of
// each quarter in the invoiced amount.
void Perioden(TKind& kind, const TKeuze& k)
{
    // One care period per calendar quarter with care days.
    QMap<int, QSet<QDate>> dagen;
    QMap<int, qint64> bedrag;
    for (const TLijn& l : std::as_const(kind.Lijnen)) {
        // January to March give 0, April to June 1 and October to December 3, so there are never
        // more periods than slots.
        const int kwartaal = (l.Datum.month() - 1) / 3;
        // A set, because several lines on one date make one care day.
        dagen[kwartaal].insert(l.Datum);
        bedrag[kwartaal] += l.Bedrag;
    }
    // Bedrag gives -1 for empty or unreadable text. As the tests below ask for more than 0, a
    // typed 0 also counts as not given.
    const qint64 gemiddeld = k.Gemiddeld == S("-1") ? -1 : Bedrag(k.Gemiddeld);
    const qint64 maximum = k.Maximum == S("-1") ? -1 : Bedrag(k.Maximum);
    // What was paid is spread over the periods in proportion to what they cost.
    qint64 teVerdelen = std::min(kind.Betaald, kind.Gefactureerd);
    // A typed maximum limits the total for the child before it is spread, not each period by
    // itself.
    if (maximum > 0)
        teVerdelen = std::min(teVerdelen, maximum);
    // The periods fill the first slots, in order.
    int i = -1;
    // The map runs in the order of its keys, so the periods come out by quarter.
    for (auto it = dagen.cbegin(); it != dagen.cend(); ++it) {
        ++i;
        QList<QDate> lijst(it.value().cbegin(), it.value().cend());
        // A set has no order, and the first and last element are taken as begin and end of the
        // period.
        std::sort(lijst.begin(), lijst.end());
        kind.Aanwezig[i] = true;
        kind.Begin[i] = lijst.first();
        kind.Einde[i] = lijst.last();
        kind.Dagen[i] = static_cast<int>(lijst.size());
        // Multiplies before dividing, as the quotient alone would be cut to 0 in whole numbers.
        // With 300 euro invoiced, 240 paid and a quarter that cost 100, this gives 2400000 *
        // 1000000 / 3000000 = 800000, or 80 euro.
        qint64 deel = kind.Gefactureerd > 0 ? teVerdelen * bedrag.value(it.key()) / kind.Gefactureerd : 0;
        qint64 tarief = kind.Dagen[i] > 0 ? deel / kind.Dagen[i] : 0;
        // A typed average replaces the calculated rate, but cannot raise the amount of the period:
        // the minimum further down keeps it at the paid share.
        if (gemiddeld > 0)
            tarief = gemiddeld;
        // The maximum of the first care day is applied to the whole period.
        tarief = std::min(tarief, MaxDagtarief(k, kind.Begin[i]));
        // Cuts the rate to whole cents, after which the amount is limited to rate times days. For
        // 800000 over 7 days the rate is 114285, cut to 114200, and the amount becomes 799400:
        // 79.94 euro instead of 80.
        tarief = tarief / cCent * cCent;
        deel = std::min(deel, tarief * kind.Dagen[i]);
        kind.Dagtarief[i] = tarief;
        kind.PeriodeBedrag[i] = deel;
    }
}

// Takes the typed values as they are, without the average or either maximum. Positions 15 to 22
// hold begin and end in pairs, 23 to 26 the days, 27 to 30 the rates, 31 to 34 the amounts and 35
// the paid total. The second period thus uses 17, 18, 24, 28 and 32.
void Handmatig(TKind& kind, const TKeuze& k)
{
    kind.Betaald = Bedrag(Tekst(k.Data, 35));
    if (kind.Betaald < 0)
        kind.Betaald = 0;
    for (int i = 0; i < 4; ++i) {
        const QDate van = Builtinjobs::DateOf(k.Data.at(15 + 2 * i));
        const QDate tot = Builtinjobs::DateOf(k.Data.at(16 + 2 * i));
        // A period without both dates is left out, and a begin before 1900 counts as not filled
        // in.
        if (!van.isValid() || !tot.isValid() || van.year() < 1900)
            continue;
        kind.Aanwezig[i] = true;
        kind.Begin[i] = van;
        kind.Einde[i] = tot;
        kind.Dagen[i] = Tekst(k.Data, 23 + i).toInt();
        // Bedrag gives -1 for empty text, which must not end up as a negative rate.
        kind.Dagtarief[i] = std::max<qint64>(0, Bedrag(Tekst(k.Data, 27 + i)));
        kind.PeriodeBedrag[i] = std::max<qint64>(0, Bedrag(Tekst(k.Data, 31 + i)));
    }
    // No invoices are read for a typed attestation, so the paid amount stands in for the invoiced
    // one.
    kind.Gefactureerd = kind.Betaald;
}

// These three go through Controlelijstfilter. Of them, 2 and 3 also get line rows in Schrijf.
bool Controlelijst(const TKeuze& k)
{
    return k.Actie == 2 || k.Actie == 3 || k.Actie == 4;
}

// What the control lists leave out unless their switches say otherwise:
// the days on which the child had reached the maximum age and the lines of
// invoices with something still to pay. A child left without lines has no
// row.
void Controlelijstfilter(TEmbeddedSession& session, const TKeuze& k, QMap<qint64, TKind>& kinderen,
                         const QSet<qint64>& openstaand)
{
    // The loop has no step of its own: erase already returns the next child, and only a child that
    // stays moves on at the end.
    for (auto it = kinderen.begin(); it != kinderen.end();) {
        TKind& kind = it.value();
        QDate geboorte;
        // The date of birth is read only when it is needed. If it is unknown the age cannot be
        // tested and the lines stay.
        if (!k.MetOuder) {
            QSqlQuery q = session.Exec(S("SELECT LL_GEBOORTEDATUM FROM LEERLING WHERE LL_ID = :ID"), {{S("ID"), kind.Id}});
            if (q.next())
                geboorte = Builtinjobs::DateOf(q.value(0));
        }
        QList<TLijn> blijven;
        for (const TLijn& l : std::as_const(kind.Lijnen)) {
            if (!k.MetOpenstaande && openstaand.contains(l.Document))
                continue;
            if (!k.MetOuder && geboorte.isValid() && l.Datum.isValid()
                && Qumoutils::GetLeeftijd(geboorte, l.Datum) >= cMaxLeeftijd)
                continue;
            blijven << l;
        }
        if (blijven.isEmpty()) {
            it = kinderen.erase(it);
            continue;
        }
        // The invoiced total must follow the remaining lines, because Perioden uses it as the
        // whole of which each quarter takes a share.
        if (blijven.size() != kind.Lijnen.size()) {
            kind.Lijnen = blijven;
            kind.Gefactureerd = 0;
            for (const TLijn& l : std::as_const(kind.Lijnen))
                kind.Gefactureerd += l.Bedrag;
        }
        ++it;
    }
}

// Collects the care lines per child, determines per invoice what part of them was paid, and then
// lets Perioden divide that over the quarters. Action 6 skips all of this and uses the typed
// values.
QList<TKind> Bereken(TEmbeddedSession& session, int jobID, const TKeuze& k)
{
    QList<qint64> verkoop, financieel;
    QSqlQuery b = session.Exec(S("SELECT J_INTEGER1, J_TEXT3 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :T "
                                 "AND J_TYPERECORD = :R AND J_BOOLEAN1 = '+'"),
                               {{S("JOBID"), jobID}, {S("T"), JobOpvang}, {S("R"), RecordBoek}});
    // Books of type '9' supply the payments, the other marked books the invoices. Without a marked
    // payment book everything counts as unpaid.
    while (b.next())
        (b.value(1).toString() == S("9") ? financieel : verkoop) << b.value(0).toLongLong();
    const QDate van(k.VanJaar, k.VanMaand, 1);
    const QDate totBegin(k.TotJaar, k.TotMaand, 1);
    // The last day of the final month, so both limits are inclusive: up to 2024/2 means up to 29
    // February 2024.
    const QDate tot(k.TotJaar, k.TotMaand, totBegin.daysInMonth());
    QMap<qint64, TKind> kinderen;
    if (k.Actie == 6) {
        if (k.Kind <= 0)
            Builtinjobs::RaiseBadJobData(JobOpvang);
        TKind kind;
        kind.Id = k.Kind;
        Handmatig(kind, k);
        kinderen.insert(kind.Id, kind);
    } else {
        // Kept per invoice and not per child, as payments are booked on a whole invoice.
        QMap<qint64, qint64> betaaldPerDocument;
        QMap<qint64, qint64> opvangPerDocument;
        QMap<qint64, qint64> totaalPerDocument;
        QSet<qint64> openstaand;
        for (const qint64 boek : std::as_const(verkoop)) {
            QSqlQuery q = session.Exec(
                S("SELECT CD_ID, CD_IDEN_FK, CDD_DATEDELIVERY, COALESCE(A.AR_CODE, CDD.AR_CODE), "
                  "COALESCE(A.AR_DESCRIPTION, CDD.AR_DESCRIPTION), CDD_QTY, CDD_AMOUNT, A.AR_CHARACTERISTIC, CD_SUMTOTAL "
                  "FROM COMMDET CDD JOIN COMMDOC ON CD_ID = CDD_COMMDOCUMENT_FK "
                  "LEFT JOIN ARTIKEL A ON A.AR_ID = CDD_ARTICLE_FK "
                  "WHERE CD_DETAILBOOK_FK = :DB AND CD_TYPEIDEN = 'L' AND CDD_DATEDELIVERY >= :VAN "
                  "AND CDD_DATEDELIVERY <= :TOT ORDER BY CD_IDEN_FK, CDD_DATEDELIVERY, CDD_SERIAL"),
                {{S("DB"), boek}, {S("VAN"), van}, {S("TOT"), tot}});
            while (q.next()) {
                // The characteristic comes from the article table. A line whose article is not
                // found there has none and is skipped.
                if (!k.Kenmerken.contains(q.value(7).toString().trimmed()))
                    continue;
                const qint64 kindId = q.value(1).toLongLong();
                if (k.Kind > 0 && kindId != k.Kind)
                    continue;
                // Creates the child on its first line that passes the filters, so children without
                // care lines do not appear.
                TKind& kind = kinderen[kindId];
                kind.Id = kindId;
                TLijn l;
                l.Document = q.value(0).toLongLong();
                l.Datum = q.value(2).toDate();
                l.Artikel = q.value(3).toString();
                l.Omschrijving = q.value(4).toString();
                l.Aantal = q.value(5).toLongLong();
                l.Bedrag = q.value(6).toLongLong();
                kind.Lijnen << l;
                kind.Gefactureerd += l.Bedrag;
                opvangPerDocument[l.Document] += l.Bedrag;
                // The total of the whole invoice, including lines that are not childcare; the line
                // above adds up only the care lines.
                totaalPerDocument[l.Document] = q.value(8).toLongLong();
            }
        }
        for (auto it = opvangPerDocument.cbegin(); it != opvangPerDocument.cend(); ++it) {
            qint64 betaald = 0;
            for (const qint64 boek : std::as_const(financieel)) {
                QSqlQuery p = session.Exec(S("SELECT COALESCE(SUM(PDD_LOCALAMOUNT), 0) FROM PAYMDET JOIN PAYMDOC ON "
                                             "PD_ID = PDD_PAYMDOCUMENT_FK WHERE PD_DETAILBOOK_FK = :DB AND "
                                             "PDD_INVOICE_FK = :CD"),
                                           {{S("DB"), boek}, {S("CD"), it.key()}});
                if (p.next())
                    betaald += p.value(0).toLongLong();
            }
            // Only the care part of a partly paid invoice counts as received.
            const qint64 totaal = totaalPerDocument.value(it.key());
            // Compared with the whole invoice, so one whose care part would be covered still
            // counts as open while something else is due.
            if (betaald < totaal)
                openstaand.insert(it.key());
            // For an invoice of 100 euro with 40 for care and 50 paid, this gives 50 * 40 / 100 =
            // 20 euro. The minimum keeps an overpayment from exceeding the care part, and a total
            // of 0 or less gives 0.
            const qint64 deel = totaal > 0 ? std::min(it.value(), betaald * it.value() / totaal) : 0;
            betaaldPerDocument[it.key()] = std::max<qint64>(0, deel);
        }
        // Has to stand here: it needs the open invoices from the loop above, and the amounts and
        // periods below must be based on the lines it leaves.
        if (Controlelijst(k))
            Controlelijstfilter(session, k, kinderen, openstaand);
        for (TKind& kind : kinderen) {
            // A child usually has several lines on one invoice, but the payment of that invoice
            // may be added only once.
            QSet<qint64> gezien;
            for (const TLijn& l : std::as_const(kind.Lijnen))
                if (!gezien.contains(l.Document)) {
                    gezien.insert(l.Document);
                    kind.Betaald += betaaldPerDocument.value(l.Document);
                }
            Perioden(kind, k);
        }
    }
    QList<TKind> lijst;
    for (TKind& kind : kinderen) {
        // The class group is that of the work date or, when none was given, of the last day of the
        // period.
        LeesKind(session, kind, k.Werkdatum.isValid() ? k.Werkdatum : tot);
        lijst << kind;
    }
    // The id decides between equal sort names, so the order, and with it the numbering in Schrijf,
    // is the same on each run.
    std::sort(lijst.begin(), lijst.end(), [](const TKind& a, const TKind& b) {
        return a.NaamSort == b.NaamSort ? a.Id < b.Id : a.NaamSort < b.NaamSort;
    });
    return lijst;
}

// Writes one attestation row per child and, for actions 2 and 3, its line rows. The number is the
// first year times 10000 plus the rank: the third child of 2024 gets 20240003.
void Schrijf(TEmbeddedSession& session, int jobID, const TKeuze& k, const QList<TKind>& kinderen)
{
    int volgnr = 0;
    for (const TKind& kind : kinderen) {
        ++volgnr;
        // The sum of the periods after all limits and rounding, so it can be lower than the amount
        // received. Both are stored, in J_CURRENCY2 and J_CURRENCY3.
        qint64 attest = 0;
        for (int i = 0; i < 4; ++i)
            attest += kind.PeriodeBedrag[i];
        TParamValues p{{S("ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                       {S("JOBID"), jobID},
                       {S("T"), JobOpvang},
                       {S("R"), RecordAttest},
                       {S("VOLGNR"), k.VanJaar * 10000 + volgnr},
                       {S("KIND"), kind.Id},
                       {S("MAIL"), kind.PerMail ? S("+") : S("-")},
                       {S("GEF"), kind.Gefactureerd},
                       {S("BET"), attest},
                       {S("ONTV"), kind.Betaald},
                       {S("LDNAAM"), kind.LdNaam.left(80)},
                       {S("LDVOORNAAM"), kind.LdVoornaam.left(50)},
                       {S("LDMAIL"), kind.LdMail.left(80)},
                       {S("KG"), kind.Klasgroep.left(50)},
                       {S("NAAM"), kind.Naam.left(50)},
                       {S("VOORNAAM"), kind.Voornaam.left(50)},
                       {S("SORT"), kind.NaamSort.left(80)}};
        const char* bedragen[4] = {"B1", "B2", "B3", "B4"};
        // Builds the names P1 to B4 that the INSERT expects. An unused slot gets "-", null dates,
        // 0 days and empty texts.
        for (int i = 0; i < 4; ++i) {
            p.append({S("P%1").arg(i + 1), QVariant(kind.Aanwezig[i] ? S("+") : S("-"))});
            p.append({S("V%1").arg(i + 1), kind.Aanwezig[i] ? QVariant(kind.Begin[i]) : QVariant()});
            p.append({S("E%1").arg(i + 1), kind.Aanwezig[i] ? QVariant(kind.Einde[i]) : QVariant()});
            p.append({S("D%1").arg(i + 1), QVariant(kind.Dagen[i])});
            // The rate and the amount of a period go out as euro text, whereas the totals above
            // stay in raw units.
            p.append({S("R%1").arg(i + 1), kind.Aanwezig[i] ? QVariant(Euro(kind.Dagtarief[i])) : QVariant(QString())});
            p.append({S(bedragen[i]), kind.Aanwezig[i] ? QVariant(Euro(kind.PeriodeBedrag[i])) : QVariant(QString())});
        }
        session.Exec(
            S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_BOOLEAN5, "
              "J_CURRENCY1, J_CURRENCY2, J_CURRENCY3, J_LONGTEXT1, J_TEXT3, J_LONGTEXT2, J_TEXT6, J_TEXT7, J_TEXT8, "
              "J_LONGTEXT3, J_BOOLEAN1, J_BOOLEAN2, J_BOOLEAN3, J_BOOLEAN4, J_DATE3, J_DATE4, J_DATE5, J_DATE6, J_DATE7, "
              "J_DATE8, J_DATE9, J_DATE10, J_INTEGER11, J_INTEGER12, J_INTEGER13, J_INTEGER14, J_SHORTTEXT1, "
              "J_SHORTTEXT2, J_SHORTTEXT3, J_SHORTTEXT4, J_TEXT1, J_TEXT2, J_TEXT4, J_TEXT5) VALUES (:ID, :JOBID, :T, "
              ":R, :VOLGNR, :KIND, :MAIL, :GEF, :BET, :ONTV, :LDNAAM, :LDVOORNAAM, :LDMAIL, :KG, :NAAM, :VOORNAAM, "
              ":SORT, :P1, :P2, :P3, :P4, :V1, :E1, :V2, :E2, :V3, :E3, :V4, :E4, :D1, :D2, :D3, :D4, :R1, :R2, :R3, "
              ":R4, :B1, :B2, :B3, :B4)"),
            p);
        // The lines of the control lists: per date (detailed) or per article.
        QMap<QString, TLijn> perArtikel;
        QList<TLijn> lijnen;
        for (const TLijn& l : kind.Lijnen) {
            if (k.Actie == 3) {
                // Adds up per article code over all dates, so these rows carry no date. The map
                // also puts them in order of code.
                TLijn& s = perArtikel[l.Artikel];
                s.Artikel = l.Artikel;
                s.Omschrijving = l.Omschrijving;
                s.Aantal += l.Aantal;
                s.Bedrag += l.Bedrag;
            } else if (k.Actie == 2) {
                lijnen << l;
            }
        }
        if (k.Actie == 3)
            lijnen = perArtikel.values();
        // Every line row repeats the number and id of the child, which ties it to the attestation
        // row, and also the names for sorting.
        for (const TLijn& l : std::as_const(lijnen))
            session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_TEXT1, "
                           "J_TEXT2, J_DATE1, J_CURRENCY1, J_CURRENCY2, J_TEXT6, J_TEXT7, J_TEXT8, J_LONGTEXT3) VALUES "
                           "(:ID, :JOBID, :T, :R, :VOLGNR, :KIND, :ART, :OMS, :DATUM, :AANTAL, :BEDRAG, :KG, :NAAM, "
                           ":VOORNAAM, :SORT)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                          {S("JOBID"), jobID},
                          {S("T"), JobOpvang},
                          {S("R"), cRecordLijn},
                          {S("VOLGNR"), k.VanJaar * 10000 + volgnr},
                          {S("KIND"), kind.Id},
                          {S("ART"), l.Artikel.left(50)},
                          {S("OMS"), l.Omschrijving.left(50)},
                          {S("DATUM"), l.Datum.isValid() ? QVariant(l.Datum) : QVariant()},
                          {S("AANTAL"), l.Aantal},
                          {S("BEDRAG"), l.Bedrag},
                          {S("KG"), kind.Klasgroep.left(50)},
                          {S("NAAM"), kind.Naam.left(50)},
                          {S("VOORNAAM"), kind.Voornaam.left(50)},
                          {S("SORT"), kind.NaamSort.left(80)}});
    }
}

// Spares the book rows, so the marked choice is still there for a next action of the same job.
void VerwijderResultaat(TEmbeddedSession& session, int jobID)
{
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :T AND J_TYPERECORD <> :R"),
                 {{S("JOBID"), jobID}, {S("T"), JobOpvang}, {S("R"), RecordBoek}});
}

// The handler is registered without a right of its own, so the read right on the form is asked
// here, before anything is read or removed.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TOpvangForm"), urRead);
    const TKeuze k = Lees(jobData);
    if (k.Actie == ActieBoeken) {
        Boeken(session, jobID, k);
        return {};
    }
    // Old results go first, so a repeated run replaces them. Bereken does not miss them, as it
    // reads only the book rows.
    VerwijderResultaat(session, jobID);
    Schrijf(session, jobID, k, Bereken(session, jobID, k));
    return {};
}

void Clean(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // Job data of an unexpected size is treated like the book list, so that all rows go.
    const int actie = data.size() == Waarden ? data.at(39).toInt() : ActieBoeken;
    if (actie == ActieBoeken)
        Builtinjobs::ClearJobRows(session, JobOpvang, jobID);
    else
        VerwijderResultaat(session, jobID);
}

} // namespace

namespace Opvangattestjobs {

// KeepsRowsOnClean goes together with Clean, which leaves the book rows after any action but
// ActieBoeken.
void RegisterOpvangattestJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(
        JobOpvang, {.Execute = &Execute, .Clean = &Clean, .RightsKey = S("*"), .KeepsRowsOnClean = true});
}

} // namespace Opvangattestjobs
