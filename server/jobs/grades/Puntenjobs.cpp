/*
 * Builds the grade group for an entry screen and writes back what the screen changed. Prepare
 * turns the job data into a selection, reads the pupils with their grades and remarks, and puts
 * the serialised group in one job row together with the kind of entry. Execute reads that row,
 * takes the right to check from the stored kind, and walks pupil, subject part and period to store
 * the modified entries. The two meet only in that job row, so Execute raises an error when Prepare
 * has not run.
 */
#include "grades/Puntenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "Rapporten.h"
#include "comn/Qumoutils.h"
#include "rtl/Win1252.h"
#include "rtl/Literal.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QVariantList>
#include <QtEndian>

#include <utility>

using Qumoutils::RaiseServerError;

namespace {

using namespace Puntenjobs;

// LEERLINGPUNT keeps 18 grade columns per row (LP_BLOK); block 0 also
// keeps the remarks.
constexpr int cKolommenPerBlok = 18;

// Prepare stores these numbers in J_INTEGER1 and Execute turns them back into a right, so both
// sides depend on the values.
enum TIngaveSoort : int
{
    isKlas = 0,
    isLeerling = 1,
    isVakleraar = 2
};

// Any number other than 1 or 2 gets the class form's key, so an unexpected kind still leads to a
// right check.
QString RightsKeyOf(int soort)
{
    switch (soort) {
    case isLeerling:
        return S("TPuntenIngavePerLeerlingForm");
    case isVakleraar:
        return S("TPuntenIngavePerVakleraarForm");
    default:
        return S("TPuntenIngavePerKlasForm");
    }
}

// An empty job date means today.
QDate DateOf(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QDate::currentDate();
    // The qualified name matters: a bare DateOf would call this function again without end.
    return Builtinjobs::DateOf(value);
}

struct TJobSelectie
{
    int Soort = isKlas;
    int ID = -1;
    QDate Werkdatum;
    QList<std::pair<int, int>> Periodes; // period id, column
    QList<int> Vakken;
};

TJobSelectie ReadSelectie(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // Index 7 is read below, so the list needs at least eight elements.
    if (data.size() < 8)
        RaiseServerError(S("Ongeldige jobdata voor de ingave van punten"));
    TJobSelectie result;
    // The flag at index 7 wins over the kind at index 0: with both at 1 the result is isVakleraar,
    // with only index 0 at 1 it is isLeerling, and other combinations mean a class.
    result.Soort = data.at(7).toInt() == 1 ? isVakleraar : (data.at(0).toInt() == 1 ? isLeerling : isKlas);
    result.ID = data.at(1).toInt();
    result.Werkdatum = DateOf(data.at(2));
    const QVariantList periodes = data.at(4).toList();
    // Ids and columns alternate in one flat list. The i + 1 test drops an id without a column: 5,
    // 20, 6 gives the single pair (5, 20).
    for (qsizetype i = 0; i + 1 < periodes.size(); i += 2)
        result.Periodes.append({periodes.at(i).toInt(), periodes.at(i + 1).toInt()});
    for (const QVariant& vak : data.at(6).toList())
        result.Vakken.append(vak.toInt());
    return result;
}

// Grades are keyed on pupil and class, not on the career, so a career id must first be resolved to
// LLID and KLID before LEERLINGPUNT can be read or written.
struct TLeerlingKlas
{
    int LBID = -1;
    int LLID = -1;
    int KLID = -1;
};

QList<TLeerlingKlas> LeerlingenVan(TEmbeddedSession& session, const TJobSelectie& selectie)
{
    static const QString cSelect =
        S("SELECT LB_ID, IU_LEERLING_FK, KG_KLAS_FK FROM LOOPBAAN "
          "JOIN INUIT ON IU_ID = LB_INUIT_FK "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK ");
    TParamValues params{{S("ID"), selectie.ID}};
    QString sql = cSelect;
    if (selectie.Soort == isLeerling) {
        sql += S("WHERE LB_ID = :ID");
    } else {
        // Both ends of the career count, so a career that starts or ends on the work date is
        // included. The pupil branch has no date test and therefore leaves DATUM unbound.
        sql += S("WHERE KG_KLAS_FK = :ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM ORDER BY LB_ID");
        params.append({S("DATUM"), selectie.Werkdatum});
    }
    QSqlQuery q = session.Exec(sql, params);
    QList<TLeerlingKlas> result;
    while (q.next())
        result.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
    return result;
}

TLeerlingKlas LeerlingVanLoopbaan(TEmbeddedSession& session, int lbID)
{
    // Reuses the pupil branch of LeerlingenVan. That branch ignores the work date, which is why
    // Werkdatum can stay unset here.
    TJobSelectie selectie;
    selectie.Soort = isLeerling;
    selectie.ID = lbID;
    const QList<TLeerlingKlas> found = LeerlingenVan(session, selectie);
    if (found.isEmpty())
        RaiseServerError(QStringLiteral("Geen leerling met loopbaan ID %1 gevonden").arg(lbID));
    return found.first();
}

// The rows of a pupil's subject part by block: LP_ID, 18 grades, remark.
struct TPuntRij
{
    int LPID = -1;
    QVariant Punten[cKolommenPerBlok];
    QVariant Opmerking;
};

QHash<int, TPuntRij> LeesRijen(TEmbeddedSession& session, const TLeerlingKlas& ll, int vakID)
{
    // The reading loop goes by position: 0 to 2 are these three columns and grade i is at 3 + i. A
    // column added here shifts the grades.
    QString select = S("SELECT LP_ID, LP_BLOK, LP_OPMERKING");
    for (int i = 0; i < cKolommenPerBlok; ++i)
        select += QStringLiteral(", LP_PUNT%1").arg(i);
    select += S(" FROM LEERLINGPUNT WHERE LP_KLAS_FK = :KL AND LP_LEERLING_FK = :LL AND LP_VAKONDERDEEL_FK = :MN");
    QSqlQuery q = session.Exec(select, {{S("KL"), ll.KLID}, {S("LL"), ll.LLID}, {S("MN"), vakID}});
    QHash<int, TPuntRij> result;
    while (q.next()) {
        TPuntRij rij;
        rij.LPID = q.value(0).toInt();
        rij.Opmerking = q.value(2);
        for (int i = 0; i < cKolommenPerBlok; ++i)
            rij.Punten[i] = q.value(3 + i);
        // Keyed by block number. Should two rows have the same block, the one read last replaces
        // the other.
        result.insert(q.value(1).toInt(), rij);
    }
    return result;
}

void LeesOpmerkingen(TVakOpmerkingen& opmerkingen, const QVariant& value)
{
    // Clearing comes first, so that a null or empty value leaves an empty list and not the
    // previous content.
    opmerkingen.Clear();
    const QString tekst = value.toString();
    if (value.isNull() || tekst.isEmpty())
        return;
    QByteArray bytes = Win1252::Encode(tekst);
    // A serialised list is recognised by its leading version number. Text shorter than four
    // characters cannot hold one and is taken as a plain remark.
    if (bytes.size() >= 4 && qFromLittleEndian<qint32>(bytes.constData()) == TVakOpmerkingen::Versie) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        opmerkingen.LoadFromStream(buffer);
        return;
    }
    // The older form: one remark without a period.
    opmerkingen.AddOpmerking(-1, tekst);
}

QVariant SchrijfOpmerkingen(const TVakOpmerkingen& opmerkingen)
{
    // No remarks gives a null string, not an empty one: SchrijfOpmerking tests isNull to decide
    // whether a new row is worth adding.
    if (opmerkingen.Count() == 0)
        return QVariant(QMetaType(QMetaType::QString));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    opmerkingen.SaveToStream(buffer);
    buffer.close();
    // The column holds text, so the stream's bytes are stored as characters. LeesOpmerkingen
    // undoes this with Encode, and both sides must keep to the same code page.
    return Win1252::Decode(bytes);
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TJobSelectie selectie = ReadSelectie(jobData);
    session.RequireRight(RightsKeyOf(selectie.Soort), urRead);

    TIngavePuntenGroep groep;
    for (const TLeerlingKlas& ll : LeerlingenVan(session, selectie)) {
        TIngavePuntenGroepItem* leerling = groep.AddLeerling();
        leerling->SetLBID(ll.LBID);
        for (int vakID : selectie.Vakken) {
            // One read fetches the blocks of this subject part together, so periods whose columns
            // lie in different blocks need no further query.
            const QHash<int, TPuntRij> rijen = LeesRijen(session, ll, vakID);
            TIngaveVakPuntenItem* vak = leerling->VakPunten().AddVak();
            vak->SetVakID(vakID);
            // Must precede the period loop, which looks up each period's remark in this list.
            if (rijen.contains(0))
                LeesOpmerkingen(vak->Opmerkingen(), rijen.value(0).Opmerking);
            for (const auto& [periodeID, kolom] : selectie.Periodes) {
                TIngavePunt* punt = vak->PeriodePunten().AddPunt();
                punt->SetPeriodeID(periodeID);
                punt->SetKolom(kolom);
                punt->SetVakOpmerking(vak->Opmerkingen().FindPeriodeOpmerking(periodeID));
                // A period without a column has no grade to read, but it keeps its place in the
                // group along with the remark set just above.
                if (kolom < 0)
                    continue;
                const auto rij = rijen.constFind(kolom / cKolommenPerBlok);
                if (rij == rijen.cend())
                    continue;
                punt->SetSourceID(rij->LPID);
                const QVariant waarde = rij->Punten[kolom % cKolommenPerBlok];
                // A null column leaves the entry's grade untouched, so "not entered" stays
                // distinct from a grade of 0.
                if (!waarde.isNull())
                    punt->SetPunt(qint16(waarde.toInt()));
            }
        }
    }
    // Execute stores only entries marked as modified. Clearing the mark after filling keeps the
    // values just read from counting as changes by the user.
    groep.SetModified(false);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    groep.SaveToStream(buffer, false);
    buffer.close();
    session.InsertJobRow(JobPuntenIngave, jobID, 0,
                         {{S("J_INTEGER1"), int(selectie.Soort)},
                          {S("J_INTEGER2"), selectie.ID},
                          {S("J_BLOB"), bytes}});
}

// Writes one grade column of a pupil's subject part, adding the block's
// row when it has none.
void SchrijfPunt(TEmbeddedSession& session, const TLeerlingKlas& ll, int vakID, int kolom, qint16 punt)
{
    // Column 20 lies in block 1 (20 / 18) as LP_PUNT2 (20 % 18), column 17 in block 0 as
    // LP_PUNT17. The caller has to keep negative columns out.
    const int blok = kolom / cKolommenPerBlok;
    const QString veld = QStringLiteral("LP_PUNT%1").arg(kolom % cKolommenPerBlok);
    // A negative grade stands for "none" and becomes a typed null, which empties the column of an
    // existing row.
    const QVariant waarde = punt < 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(int(punt));
    const TParamValues sleutel{{S("KL"), ll.KLID}, {S("LL"), ll.LLID}, {S("MN"), vakID}, {S("BLOK"), blok}};
    QSqlQuery q = session.Exec(S("SELECT LP_ID FROM LEERLINGPUNT WHERE LP_KLAS_FK = :KL AND LP_LEERLING_FK = :LL "
                                 "AND LP_VAKONDERDEEL_FK = :MN AND LP_BLOK = :BLOK"),
                               sleutel);
    if (q.next()) {
        // Only this one column is set, so the other grades of the block and the remark in block 0
        // survive. A later grade in the same block finds the row again and also ends up here.
        session.Exec(S("UPDATE LEERLINGPUNT SET ") + veld +
                         S(" = :PUNT, LP_VERANDERDDOOR = :QUMO_USER, LP_VERANDERDOP = :QUMO_NOW WHERE LP_ID = :LP_ID"),
                     {{S("PUNT"), waarde}, {S("LP_ID"), q.value(0)}});
        return;
    }
    // Without a row there is nothing to empty, so no row is added just to hold a null.
    if (punt < 0)
        return;
    TParamValues values = sleutel;
    values.append({S("LP_ID"), session.NextGeneratorValue(S("GEN_LEERLINGPUNT"))});
    values.append({S("PUNT"), waarde});
    session.Exec(S("INSERT INTO LEERLINGPUNT (LP_ID, LP_KLAS_FK, LP_LEERLING_FK, LP_VAKONDERDEEL_FK, LP_BLOK, ") + veld +
                     S(", LP_VERANDERDDOOR, LP_VERANDERDOP) VALUES (:LP_ID, :KL, :LL, :MN, :BLOK, :PUNT, :QUMO_USER, "
                       ":QUMO_NOW)"),
                 values);
}

// The same remarks, period by period, whatever form they are stored in.
bool ZelfdeOpmerkingen(const TVakOpmerkingen& a, const TVakOpmerkingen& b)
{
    if (a.Count() != b.Count())
        return false;
    // Compares by position: the same remarks in another order count as different and are written
    // again.
    for (int i = 0; i < a.Count(); ++i)
        if (a.Items(i)->PeriodeID() != b.Items(i)->PeriodeID() || a.Items(i)->Opmerking() != b.Items(i)->Opmerking())
            return false;
    return true;
}

void SchrijfOpmerking(TEmbeddedSession& session, const TLeerlingKlas& ll, const TIngaveVakPuntenItem& vak)
{
    const TParamValues sleutel{{S("KL"), ll.KLID}, {S("LL"), ll.LLID}, {S("MN"), vak.VakID()}};
    const QVariant tekst = SchrijfOpmerkingen(vak.Opmerkingen());
    QSqlQuery q = session.Exec(S("SELECT LP_ID, LP_OPMERKING FROM LEERLINGPUNT WHERE LP_KLAS_FK = :KL "
                                 "AND LP_LEERLING_FK = :LL AND LP_VAKONDERDEEL_FK = :MN AND LP_BLOK = 0"),
                               sleutel);
    if (q.next()) {
        // A batch marks every remark it read as changed: only remarks that
        // differ from the stored ones are written.
        TVakOpmerkingen opgeslagen;
        LeesOpmerkingen(opgeslagen, q.value(1));
        if (ZelfdeOpmerkingen(opgeslagen, vak.Opmerkingen()))
            return;
        session.Exec(S("UPDATE LEERLINGPUNT SET LP_OPMERKING = :TEKST, LP_VERANDERDDOOR = :QUMO_USER, "
                       "LP_VERANDERDOP = :QUMO_NOW WHERE LP_ID = :LP_ID"),
                     {{S("TEKST"), tekst}, {S("LP_ID"), q.value(0)}});
        return;
    }
    // No row and no remarks: nothing to store. When a row does exist, the update above writes the
    // null and so removes the old remarks.
    if (tekst.isNull())
        return;
    TParamValues values = sleutel;
    values.append({S("LP_ID"), session.NextGeneratorValue(S("GEN_LEERLINGPUNT"))});
    values.append({S("TEKST"), tekst});
    session.Exec(S("INSERT INTO LEERLINGPUNT (LP_ID, LP_KLAS_FK, LP_LEERLING_FK, LP_VAKONDERDEEL_FK, LP_BLOK, "
                   "LP_OPMERKING, LP_VERANDERDDOOR, LP_VERANDERDOP) VALUES (:LP_ID, :KL, :LL, :MN, 0, :TEKST, "
                   ":QUMO_USER, :QUMO_NOW)"),
                 values);
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant&)
{
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_BLOB FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE "
                                 "ORDER BY J_ID"),
                               {{S("JOB"), jobID}, {S("TYPE"), JobPuntenIngave}});
    if (!q.next())
        RaiseServerError(S("De ingave van punten werd niet voorbereid"));
    // The server, not the screen, decides who may store grades.
    session.RequireRight(RightsKeyOf(q.value(0).toInt()), urEdit);

    QByteArray bytes = q.value(1).toByteArray();
    TIngavePuntenGroep groep;
    // An empty blob leaves the group without pupils. The loops then do nothing and the job ends
    // normally.
    if (!bytes.isEmpty()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        groep.LoadFromStream(buffer);
    }
    for (int l = 0; l < groep.Count(); ++l) {
        const TIngavePuntenGroepItem* leerling = groep.Items(l);
        // The group carries only the career id. Pupil and class are read from the database at this
        // point, and an id that no longer exists stops the job with an error.
        const TLeerlingKlas ll = LeerlingVanLoopbaan(session, leerling->LBID());
        for (int v = 0; v < leerling->VakPunten().Count(); ++v) {
            const TIngaveVakPuntenItem* vak = leerling->VakPunten().Items(v);
            if (vak->Opmerkingen().Modified())
                SchrijfOpmerking(session, ll, *vak);
            for (int p = 0; p < vak->PeriodePunten().Count(); ++p) {
                const TIngavePunt* punt = vak->PeriodePunten().Items(p);
                // Columns below 0 are the periods without a grade column that Prepare passed
                // along; they have no place in LEERLINGPUNT.
                if (punt->Modified() && punt->Kolom() >= 0)
                    SchrijfPunt(session, ll, vak->VakID(), punt->Kolom(), punt->Punt());
            }
        }
    }
    return {};
}

} // namespace

namespace Puntenjobs {

// The right depends on the kind of entry, known only from the job data or the job row, so Prepare
// and Execute each check it themselves.
void RegisterPuntenJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobPuntenIngave, {
                                                   .Prepare = &Prepare,
                                                   .Execute = &Execute,
                                                   .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                   .RightsKey = S("*"),
                                               });
}

} // namespace Puntenjobs
