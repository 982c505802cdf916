/*
 * Fills PUNTENLIJST with the rows of a printed class list, either grades per pupil or shortages
 * per pupil and subject part. Execute parses the request, checks the right of the matching screen,
 * removes the job's old rows and hands over to one of two builders. Both builders write a header
 * row first and then the list rows through one TRijSchrijver, whose counter fixes the row order.
 * Header and rows are made from the same list of columns, which keeps captions and grades aligned.
 */
#include "grades/Puntenlijstjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QVariantList>
#include <QtEndian>

#include <cmath>
#include <utility>

using Qumoutils::RaiseServerError;

namespace {

using namespace Puntenlijstjobs;

// Must equal the block size used when grades are stored, because Punt derives both the block and
// the column name from it.
constexpr int cKolommenPerBlok = 18;

struct TLijstVraag
{
    // ID is a period for the points list and a shortage model for the other kind, so it means
    // nothing without Soort.
    int Klas = -1;
    int Soort = LijstPunten;
    QDate Werkdatum;
    int Volgorde = 255;
    int Decimalen = 0;
    int ID = -1;
    int Schaal = 0;
};

TLijstVraag LeesVraag(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 6)
        RaiseServerError(S("Ongeldige jobdata voor de punten- of tekortenlijst"));
    TLijstVraag v;
    v.Klas = data.at(0).toInt();
    v.Soort = data.at(1).toInt();
    v.Werkdatum = data.at(2).isNull() ? QDate::currentDate() : Builtinjobs::DateOf(data.at(2));
    // Two values packed in one number: 258 is 1 * 256 + 2, which gives order 2 and one decimal.
    // The decimals are clamped, so a second byte of 5 prints two.
    const int opties = data.at(3).toInt();
    v.Volgorde = opties & 0xFF;
    v.Decimalen = std::clamp((opties >> 8) & 0xFF, 0, 2);
    v.ID = data.at(4).toInt();
    v.Schaal = data.at(5).toInt();
    // Execute treats whatever is not a points list as a shortage list, so other kinds have to be
    // stopped here.
    if (v.Soort != LijstPunten && v.Soort != LijstTekorten)
        RaiseServerError(S("Onbekende soort lijst: %s"), {QString::number(v.Soort)});
    return v;
}

struct TLeerling
{
    int LBID = -1;
    int LLID = -1;
};

QList<TLeerling> LeerlingenVan(TEmbeddedSession& session, const TLijstVraag& v)
{
    QString orde;
    switch (v.Volgorde) {
    case 0:
        orde = S("LL_NAAM, LL_VOORNAAM");
        break;
    case 2:
        orde = S("LL_NAAMSORT, LL_VOORNAAMSORT");
        break;
    // Takes order 1, the 255 for "none" and any other value.
    default:
        orde = S("LB_KLASNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT");
        break;
    }
    // LB_ID closes the sort, so pupils with equal names or class numbers come out in the same
    // order on each run.
    QSqlQuery q = session.Exec(S("SELECT LB_ID, LL_ID FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                 "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                                 "WHERE KG_KLAS_FK = :KL AND LB_VAN <= :D AND LB_TOT >= :D ORDER BY ") +
                                   orde + S(", LB_ID"),
                               {{S("KL"), v.Klas}, {S("D"), v.Werkdatum}});
    QList<TLeerling> result;
    while (q.next())
        result << TLeerling{q.value(0).toInt(), q.value(1).toInt()};
    return result;
}

// The subject parts of the class's points model in the model's order.
QList<int> VakonderdelenVan(TEmbeddedSession& session, int klas)
{
    // The sort goes from block to subject to subject part, with the id after each order number.
    // Equal order numbers therefore cannot mix the parts of two blocks or two subjects.
    QSqlQuery q = session.Exec(S("SELECT MN_ID FROM KLAS JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK "
                                 "JOIN VAKKENBLOK ON MB_VAKKENMODEL_FK = MU_VAKKENMODEL_FK "
                                 "JOIN VAKKENMODELVAK ON MA_VAKKENBLOK_FK = MB_ID JOIN VAKONDERDEEL ON MN_VAK_FK = MA_ID "
                                 "WHERE KL_ID = :KL ORDER BY MB_VOLGORDE, MB_ID, MA_VOLGORDE, MA_ID, MN_VOLGORDE, MN_ID"),
                               {{S("KL"), klas}});
    QList<int> result;
    while (q.next())
        result << q.value(0).toInt();
    return result;
}

// The statement must select the code as its first column and use :ID as its placeholder. An
// unknown id gives a null string, which Schrijf stores as a null caption.
QString CodeVan(TEmbeddedSession& session, const char* sql, int id)
{
    QSqlQuery q = session.Exec(S(sql), {{S("ID"), id}});
    return q.next() ? q.value(0).toString().left(10) : QString();
}

// The entered grade (0..10000) of a pupil's subject part in a column; -1
// for none.
int Punt(TEmbeddedSession& session, int klas, int llID, int mnID, int kolom)
{
    if (kolom < 0)
        return -1;
    // Column 20 is read from LP_PUNT2 of the row with LP_BLOK 1.
    const QString veld = S("LP_PUNT") + QString::number(kolom % cKolommenPerBlok);
    QSqlQuery q = session.Exec(S("SELECT ") + veld +
                                   S(" FROM LEERLINGPUNT WHERE LP_KLAS_FK = :KL AND LP_LEERLING_FK = :LL "
                                     "AND LP_VAKONDERDEEL_FK = :MN AND LP_BLOK = :B"),
                               {{S("KL"), klas}, {S("LL"), llID}, {S("MN"), mnID}, {S("B"), kolom / cKolommenPerBlok}});
    // A missing row and an empty column both mean that no grade was entered; a stored 0 is
    // returned as a real grade.
    if (!q.next() || q.value(0).isNull())
        return -1;
    return q.value(0).toInt();
}

// A grade on the size of the print scale (0: as a percentage).
QString PuntTekst(int punt, int schaal, int decimalen)
{
    // The null string makes Schrijf store null, so a missing grade does not print as 0.
    if (punt < 0)
        return QString();
    // The sign of the scale plays no part in the size. Grade 7250 on scale 20 or -20 with one
    // decimal gives 14.5, and on scale 0 it gives 72.5.
    const int grootte = schaal == 0 ? 100 : std::abs(schaal);
    return QString::number(punt * double(grootte) / 10000.0, 'f', decimalen).left(10);
}

// Use one writer for a whole list: Volgorde starts at 0 with the header and goes up by one per
// row, and a second writer would start again at 0.
struct TRijSchrijver
{
    TEmbeddedSession& Session;
    int JobID;
    int Klas;
    int Volgorde = 0;

    void Schrijf(int type, const QStringList& kolommen, int lbID, int mnID, int peID)
    {
        // Pointers of 0 or less are stored as null, so callers pass -1 for a pupil, subject part
        // or period that does not apply to the row.
        TParamValues waarden{{S("ID"), Session.NextGeneratorValue(S("GEN_PUNTENLIJST"))},
                             {S("JOB"), JobID},
                             {S("KL"), Klas},
                             {S("P1"), lbID > 0 ? QVariant(lbID) : QVariant()},
                             {S("P2"), mnID > 0 ? QVariant(mnID) : QVariant()},
                             {S("P3"), peID > 0 ? QVariant(peID) : QVariant()},
                             {S("T"), type},
                             {S("V"), Volgorde++}};
        QString velden = S("PL_ID, PL_JOBID, PL_KLAS_FK, PL_POINTER1_FK, PL_POINTER2_FK, PL_POINTER3_FK, PL_TYPE, PL_VOLGORDE");
        QString namen = S(":ID, :JOB, :KL, :P1, :P2, :P3, :T, :V");
        // Column names and placeholders grow in step: the first cell is PL_KOLOM01 with :K1, the
        // fortieth PL_KOLOM40 with :K40. Unused columns stay out of the statement, and cells
        // beyond MaxKolommen are dropped.
        for (int i = 0; i < kolommen.size() && i < MaxKolommen; ++i) {
            const QString n = QStringLiteral("K%1").arg(i + 1);
            velden += QStringLiteral(", PL_KOLOM%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            namen += S(", :") + n;
            // A header keeps null for a column without content.
            waarden << TParamValue{n, kolommen[i].isNull() ? QVariant() : QVariant(kolommen[i].left(10))};
        }
        Session.Exec(S("INSERT INTO PUNTENLIJST (") + velden + S(") VALUES (") + namen + S(")"), waarden);
    }
};

void Puntenlijst(TEmbeddedSession& session, int jobID, const TLijstVraag& v)
{
    QSqlQuery p = session.Exec(S("SELECT PE_KOLOM FROM PERIODEMODELPERIODE WHERE PE_ID = :ID"), {{S("ID"), v.ID}});
    if (!p.next())
        RaiseServerError(S("Periode %s niet gevonden"), {QString::number(v.ID)});
    // A period without a column gives -1, for which Punt returns "none": the list still has its
    // captions and pupils, but empty cells.
    const int kolom = p.value(0).isNull() ? -1 : p.value(0).toInt();
    QList<int> vakken = VakonderdelenVan(session, v.Klas);
    // Cut before the header is built, so no grades are looked up for columns that cannot be
    // stored.
    vakken = vakken.mid(0, MaxKolommen);
    TRijSchrijver schrijver{session, jobID, v.Klas};
    QStringList hoofding;
    for (int mn : vakken)
        hoofding << CodeVan(session, "SELECT MN_CODE FROM VAKONDERDEEL WHERE MN_ID = :ID", mn);
    schrijver.Schrijf(0, hoofding, -1, -1, v.ID);
    for (const TLeerling& ll : LeerlingenVan(session, v)) {
        QStringList rij;
        for (int mn : vakken)
            rij << PuntTekst(Punt(session, v.Klas, ll.LLID, mn, kolom), v.Schaal, v.Decimalen);
        schrijver.Schrijf(1, rij, ll.LBID, -1, v.ID);
    }
}

// TM_DETAILS: Int32 little-endian version 1, the count and ids of the
// checked periods, the count and ids of the shown periods.
void LeesDetails(const QByteArray& blob, QList<int>& getoetst, QList<int>& getoond)
{
    // The numbers 1, 2, 11, 12, 1, 13 give checked periods 11 and 12 and shown period 13. If the
    // blob ends early, reading stops and the ids found so far are kept. An empty blob leaves both
    // lists empty.
    qsizetype pos = 0;
    auto lees = [&](int& waarde) {
        if (pos + 4 > blob.size())
            return false;
        waarde = qFromLittleEndian<qint32>(blob.constData() + pos);
        pos += 4;
        return true;
    };
    int versie = 0;
    if (!lees(versie))
        return;
    for (QList<int>* lijst : {&getoetst, &getoond}) {
        int n = 0;
        if (!lees(n))
            return;
        for (int i = 0; i < n; ++i) {
            int id = 0;
            if (!lees(id))
                return;
            *lijst << id;
        }
    }
}

void Tekortenlijst(TEmbeddedSession& session, int jobID, const TLijstVraag& v)
{
    QSqlQuery t = session.Exec(S("SELECT TM_MINIMUM, TM_DETAILS FROM TEKORTENMODEL WHERE TM_ID = :ID"), {{S("ID"), v.ID}});
    if (!t.next())
        RaiseServerError(S("Tekortenmodel %s niet gevonden"), {QString::number(v.ID)});
    // The minimum is a percentage kept as a currency (four decimals).
    const double minimum = t.value(0).toDouble() / 10000.0;
    // Brings the minimum to the unit of the grades: 500000 becomes 50.0 percent and then 5000 of
    // 10000. Rounding keeps a product just below a whole number from being cut to one lower.
    const int drempel = int(std::lround(minimum * 100.0));
    QList<int> getoetst;
    QList<int> getoond;
    LeesDetails(t.value(1).toByteArray(), getoetst, getoond);
    struct TPer
    {
        int ID;
        int Kolom;
        int Schaal;
        bool Getoetst;
    };
    QList<TPer> periodes;
    // Periods that no longer exist are passed over. Once there are MaxKolommen periods the rest is
    // ignored, and a checked period that falls off is not tested either.
    auto voegToe = [&](int id, bool getoetst) {
        QSqlQuery p = session.Exec(S("SELECT PE_KOLOM, PE_AFDRUKSCHAAL FROM PERIODEMODELPERIODE WHERE PE_ID = :ID"),
                                   {{S("ID"), id}});
        if (p.next() && periodes.size() < MaxKolommen)
            periodes << TPer{id, p.value(0).isNull() ? -1 : p.value(0).toInt(), p.value(1).toInt(), getoetst};
    };
    // Checked periods go first, so the limit on columns hits the periods that are merely shown
    // before it hits these. A period in both lists is not added again by the second loop.
    for (int id : getoetst)
        voegToe(id, true);
    for (int id : getoond)
        if (!getoetst.contains(id))
            voegToe(id, false);

    TRijSchrijver schrijver{session, jobID, v.Klas};
    QStringList hoofding;
    for (const TPer& per : periodes)
        hoofding << CodeVan(session, "SELECT PE_CODE FROM PERIODEMODELPERIODE WHERE PE_ID = :ID", per.ID);
    schrijver.Schrijf(0, hoofding, -1, -1, -1);
    const QList<int> vakken = VakonderdelenVan(session, v.Klas);
    for (const TLeerling& ll : LeerlingenVan(session, v))
        for (int mn : vakken) {
            QList<int> punten;
            bool tekort = false;
            for (const TPer& per : periodes) {
                const int punt = Punt(session, v.Klas, ll.LLID, mn, per.Kolom);
                punten << punt;
                // A missing grade (-1) is no shortage, and the minimum itself is enough: with a
                // threshold of 5000, 4999 counts and 5000 does not. The loop runs on after a hit
                // because the row prints the grades of the other periods too.
                tekort = tekort || (per.Getoetst && punt >= 0 && punt < drempel);
            }
            if (!tekort)
                continue;
            QStringList rij;
            for (int i = 0; i < periodes.size(); ++i)
                rij << PuntTekst(punten[i], periodes[i].Schaal, v.Decimalen);
            schrijver.Schrijf(1, rij, ll.LBID, mn, -1);
        }
}

QString RightsKeyOf(int soort)
{
    return soort == LijstTekorten ? S("TTekortenLijstForm") : S("TPuntenLijstForm");
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TLijstVraag v = LeesVraag(jobData);
    session.RequireRight(RightsKeyOf(v.Soort), urRead);
    // A job that runs again would otherwise add a second header and a second set of rows under the
    // same id. The right is checked first, so a refused user does not lose the earlier list.
    session.Exec(S("DELETE FROM PUNTENLIJST WHERE PL_JOBID = :J"), {{S("J"), jobID}});
    if (v.Soort == LijstPunten)
        Puntenlijst(session, jobID, v);
    else
        Tekortenlijst(session, jobID, v);
    return {};
}

} // namespace

namespace Puntenlijstjobs {

// Prepare does nothing, because Execute takes its whole request from the job data and checks the
// right once it knows the kind of list.
void RegisterPuntenlijstJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Prepare = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.Execute = &Execute;
    handler.Clean = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        session.Exec(S("DELETE FROM PUNTENLIJST WHERE PL_JOBID = :J"), {{S("J"), jobID}});
    };
    handler.RightsKey = S("*");
    server.RegisterJobHandler(JobPuntenLijst, std::move(handler));
}

} // namespace Puntenlijstjobs
