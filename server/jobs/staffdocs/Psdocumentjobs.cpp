/*
 * Carries out the server jobs that make staff documents, and fills the job rows for printing
 * statements and BuSO forms. RegisterPsdocumentJobs ties job numbers to handlers. A document
 * handler reads the common slots with LeesKop, checks its own slots, writes the document and its
 * staff link with MaakDocument, then inserts the form's own row and any details. Opdrachten
 * supplies the assignments that details are copied from, and Insert writes the rows of the
 * document tables. Checks on job data come before the first insert, and a parent row goes in
 * before its details. Al3Afdruk and BuSORijen make no document: they clear and refill job rows.
 */
#include "staffdocs/Psdocumentjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Stringlist.h"
#include "staff/Al3regels.h"
#include "types/Admtypescodes.h"

#include <QDate>
#include <QPair>
#include <QSqlQuery>
#include <QVariantList>

#include <cmath>

namespace {

using namespace Psdocumentjobs;
using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// Serves as the rights key of most jobs here and is also required by hand in MaakAL3, whose job is
// registered with "*".
constexpr auto cRightsWizard = "TDocumentWizardForm";
constexpr auto cRightsWizards = "TDocumentWizardForm|TDocumentWizardperSGForm";
constexpr auto cRightsBuSO = "TBuSOForm";

using TKolommen = QList<QPair<QString, QVariant>>;

// One row into a table of this unit; the column names are the unit's own.
void Insert(TEmbeddedSession& session, const char* table, const char* prefix, const TKolommen& kolommen)
{
    // Table and column names become part of the SQL text, so they must be constants of this unit;
    // only the values are bound. The column DC_ID with value 5 gives "(DC_ID, DC_VERANDERDDOOR,
    // DC_VERANDERDOP) VALUES (:V0, :QUMO_USER, :QUMO_NOW)".
    QStringList namen;
    QStringList waarden;
    TParamValues params;
    for (int i = 0; i < kolommen.size(); ++i) {
        namen << kolommen.at(i).first;
        waarden << S(":V%1").arg(i);
        params.append({S("V%1").arg(i), kolommen.at(i).second});
    }
    // Both lists grow in the same order, so name and placeholder keep the same position. The two
    // change-stamp placeholders are not in params; their values are left to session.Exec, and
    // callers must not pass these columns themselves.
    namen << S(prefix) + S("VERANDERDDOOR") << S(prefix) + S("VERANDERDOP");
    waarden << S(":QUMO_USER") << S(":QUMO_NOW");
    session.Exec(S("INSERT INTO %1 (%2) VALUES (%3)").arg(S(table), namen.join(S(", ")), waarden.join(S(", "))), params);
}

// What every document job is given, with the document's institution and
// school found from the source.
struct TKop
{
    int Job = 0;
    int DocID = 0;
    int DocType = 0;
    // -1 stands for no staff member, which LeesKop lets through only for a caller that passes
    // personeelNodig as false.
    int PsID = -1;
    QDate Datum;
    int ISID = -1;
    int SCID = -1;
    // Above zero only when the job was started for a school community; Opdrachten then looks in
    // all schools of that community instead of in SCID alone.
    int SGID = -1;
};

// Reads slots 0 to 4, which the document jobs share: source, document id, document type, staff
// member and date. A handler calls this before it touches its own slots, because the size check
// here is what makes its later data.at calls stay within the list.
TKop LeesKop(TEmbeddedSession& session, const QVariantList& data, int job, int size, bool personeelNodig = true)
{
    if (data.size() != size)
        RaiseBadJobData(job);
    TKop kop;
    kop.Job = job;
    const int bron = JobInt(data, 0, job);
    kop.DocID = JobInt(data, 1, job);
    kop.DocType = JobInt(data, 2, job);
    // An empty staff slot is not an error yet; whether it may stay empty is decided below by
    // personeelNodig.
    kop.PsID = data.at(3).isNull() ? -1 : JobInt(data, 3, job);
    kop.Datum = DateOf(data.at(4));
    // DocType must lie from 1 to DocTypeCount - 1, since it is stored and also turned into a code
    // by GetDocDescription. Source 0 is refused because its sign tells which kind of id it is.
    if (bron == 0 || kop.DocID <= 0 || kop.DocType <= 0 || kop.DocType >= DocTypeCount || !kop.Datum.isValid())
        RaiseBadJobData(job);
    // A positive source is an institution, a negative one a school community with its sign turned.
    // Source -12 takes, of the institutions in community 12 with bit 1 of IS_FLAGS clear, the
    // first by code, and sets SGID to 12; source 12 takes institution 12 and leaves SGID at -1.
    QSqlQuery q = bron > 0
                      ? session.Exec(S("SELECT IS_ID, IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :ID"), {{S("ID"), bron}})
                      : session.Exec(S("SELECT IS_ID, IS_SCHOOL_FK FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
                                       "WHERE SC_SCHOLENGEMEENSCHAP_FK = :ID AND (IS_FLAGS & 1) = 0 "
                                       "ORDER BY IS_CODE, IS_ID"),
                                     {{S("ID"), -bron}});
    if (!q.next())
        RaiseBadJobData(job);
    kop.ISID = q.value(0).toInt();
    // An institution without a school gives -1, so that the field never holds a 0 made out of a
    // database null.
    kop.SCID = q.value(1).isNull() ? -1 : q.value(1).toInt();
    kop.SGID = bron < 0 ? -bron : -1;
    q.finish();
    if (kop.PsID > 0) {
        // The staff member must exist before anything is written, as the link row made in
        // MaakDocument refers to him.
        QSqlQuery ps = session.Exec(S("SELECT PS_ID FROM PERSONEEL WHERE PS_ID = :PS"), {{S("PS"), kop.PsID}});
        if (!ps.next())
            RaiseBadJobData(job);
    } else if (personeelNodig) {
        // Reached with a null, zero or negative staff id. Of the handlers here only MaakAL3 allows
        // that, and it then takes all staff members.
        RaiseBadJobData(job);
    }
    return kop;
}

// The document, its link to the staff member; the link's id.
qint64 MaakDocument(TEmbeddedSession& session, const TKop& kop, const QString& omschrijving, const QDate& datum = QDate())
{
    // The document id comes with the job data and not from a generator, so a job that is run twice
    // with the same id ends here before it has inserted anything.
    QSqlQuery bestaat = session.Exec(S("SELECT DC_ID FROM INSTELLINGDOCUMENT WHERE DC_ID = :DC_ID"), {{S("DC_ID"), kop.DocID}});
    if (bestaat.next())
        Qumoutils::RaiseServerError(S("Document %d bestaat al"), {kop.DocID});
    bestaat.finish();
    // The document goes in first because the PERSONEELDOCUMENT row points to it. An own date, as
    // the agreements may have, goes before the date of the job, and the description is cut to 255
    // characters.
    Insert(session, "INSTELLINGDOCUMENT", "DC_",
           {{"DC_ID", kop.DocID},
            {"DC_INSTELLING_FK", kop.ISID},
            {"DC_DATUM", datum.isValid() ? datum : kop.Datum},
            {"DC_OMSCHRIJVING", omschrijving.left(255)},
            {"DC_MAGBEWERKT", S("+")},
            {"DC_SCHOLENGEMEENSCHAP_FK", kop.SGID > 0 ? QVariant(kop.SGID) : QVariant()}});
    // This id, not the document's, is what most form tables refer to; MaakAL3 is the exception and
    // uses the document id.
    const qint64 puID = session.NextGeneratorValue(S("GEN_PERSONEELDOCUMENT"));
    Insert(session, "PERSONEELDOCUMENT", "PU_",
           {{"PU_ID", puID},
            {"PU_DOCUMENT_FK", kop.DocID},
            {"PU_PERSONEEL_FK", kop.PsID > 0 ? QVariant(kop.PsID) : QVariant()},
            {"PU_DOCTYPE", kop.DocType},
            {"PU_DOCCODE", Admtypes::GetDocDescription(kop.DocType)}});
    return puID;
}

// An assignment of the staff member in the document's school (or a school
// of its community).
struct TOpdracht
{
    // An invalid date means that the assignment is open on that side; callers store it as null or
    // replace it by the limit of their own period.
    QDate Begin;
    QDate Eind;
    // Kept as QVariant so that a database null reaches the detail tables as null and does not turn
    // into 0. The hours stay in units of 1/10000, as read.
    QVariant Uren, Volledig, Ambt, AmbtOmschrijving, AdmCode, Adm, Hoofdstructuur, Graad, Leerjaar, Onderwijsvorm,
        Vak, GelijkstelVak, GelijkstelOndv, School, Personeel;
};

// Chooses the flag column that must hold "+": OP_INOVEREENKOMST for agreements, OP_INDIENSTATTEST
// for certificates, none for Alle.
enum class TOpname { Alle, Overeenkomst, Dienstattest };

// Gives the assignments that overlap the period van to tot, both days included, ordered by staff
// member, first day and id. Passing the same day twice gives those running on that day. With
// allePersoneel the staff member in kop is ignored, and the schools are still limited by kop.
QList<TOpdracht> Opdrachten(TEmbeddedSession& session, const TKop& kop, const QDate& van, const QDate& tot,
                            TOpname opname = TOpname::Alle, bool allePersoneel = false)
{
    const QString filter = opname == TOpname::Overeenkomst   ? S(" AND OP_INOVEREENKOMST = '+'")
                           : opname == TOpname::Dienstattest ? S(" AND OP_INDIENSTATTEST = '+'")
                                                             : QString();
    // The own dates OP_BEGINDATUM and OP_EINDDATUM go before OP_VAN and OP_TOT, and a side with
    // neither is open. For 1 to 29 February an assignment from 15 January without an end matches,
    // and one that ended on 31 January does not. The same COALESCE must be used in the select, the
    // conditions and the order, or the dates handed back would differ from those tested.
    QSqlQuery q = session.Exec(
        S("SELECT COALESCE(OP_BEGINDATUM, OP_VAN), COALESCE(OP_EINDDATUM, OP_TOT), OP_AANTALUREN, OP_VOLLEDIGEUREN, "
          "OP_AMBT_FK, AM_OMSCHRIJVING, ADM.P_CODE, OP_ADMTOESTAND_FKP, OP_HOOFDSTRUCTUUR_FKP, OP_GRAAD_FKP, "
          "OP_LEERJAAR_FKP, OP_ONDERWIJSVORM_FKP, OP_VAK_FK, OP_GELIJKSTELVAK_FK, OP_GELIJKSTELONDV_FKP, "
          "OP_SCHOOL_FK, OP_PERSONEEL_FK "
          "FROM OPDRACHT "
          "LEFT JOIN AMBT ON AM_ID = OP_AMBT_FK "
          "LEFT JOIN PARMTAB ADM ON ADM.P_ID = OP_ADMTOESTAND_FKP "
          "WHERE (:ALLE = 1 OR OP_PERSONEEL_FK = :PS) "
          "AND OP_SCHOOL_FK IN (SELECT SC_ID FROM SCHOOL WHERE (:SG > 0 AND SC_SCHOLENGEMEENSCHAP_FK = :SG) "
          "OR (:SG <= 0 AND SC_ID = :SC)) "
          "AND (COALESCE(OP_BEGINDATUM, OP_VAN) IS NULL OR COALESCE(OP_BEGINDATUM, OP_VAN) <= :TOT) "
          "AND (COALESCE(OP_EINDDATUM, OP_TOT) IS NULL OR COALESCE(OP_EINDDATUM, OP_TOT) >= :VAN)")
            + filter + S(" ORDER BY OP_PERSONEEL_FK, COALESCE(OP_BEGINDATUM, OP_VAN), OP_ID"),
        {{S("ALLE"), allePersoneel ? 1 : 0},
         {S("PS"), kop.PsID},
         {S("SG"), kop.SGID},
         {S("SC"), kop.SCID},
         {S("VAN"), van},
         {S("TOT"), tot}});
    QList<TOpdracht> lijst;
    while (q.next()) {
        TOpdracht o;
        // The indexes follow the order of the select list, so a column added in the middle of it
        // shifts all those after it.
        o.Begin = DateOf(q.value(0));
        o.Eind = DateOf(q.value(1));
        o.Uren = q.value(2);
        o.Volledig = q.value(3);
        o.Ambt = q.value(4);
        o.AmbtOmschrijving = q.value(5);
        o.AdmCode = q.value(6);
        o.Adm = q.value(7);
        o.Hoofdstructuur = q.value(8);
        o.Graad = q.value(9);
        o.Leerjaar = q.value(10);
        o.Onderwijsvorm = q.value(11);
        o.Vak = q.value(12);
        o.GelijkstelVak = q.value(13);
        o.GelijkstelOndv = q.value(14);
        o.School = q.value(15);
        o.Personeel = q.value(16);
        lijst << o;
    }
    return lijst;
}

QVariant DatumOfNull(const QDate& date)
{
    // An empty QVariant makes the column null instead of passing on an invalid date.
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant FkOfNull(const QVariant& value)
{
    // Null, zero, negative ids and text that is no number all become null, so the foreign key
    // column holds either a positive id or nothing.
    return value.isNull() || value.toLongLong() <= 0 ? QVariant() : value;
}

// A null slot is refused here, because toBool would quietly read it as false and choose a branch
// the caller did not ask for.
bool JobBool(const QVariantList& data, int index, int job)
{
    const QVariant& value = data.at(index);
    if (value.isNull())
        RaiseBadJobData(job);
    return value.toBool();
}

// The minutes of hours kept as 1/10000.
qint64 Minuten(qint64 uren10000)
{
    // Rounds to the nearest minute: 225000 is 22.5 hours and gives 1350, and 3333 comes to 19.998
    // and gives 20.
    return std::llround(double(uren10000) * 60.0 / 10000.0);
}

// --- the unemployment-office forms

TJobResult MaakC131(TEmbeddedSession& session, int job, const QVariant& jobData)
{
    // Both forms share this handler, and here the second parameter is the job number, which
    // chooses form A or B; the lambda at registration fills it in.
    const QVariantList data = jobData.toList();
    const TKop kop = LeesKop(session, data, job, 7);
    const bool a = job == JobC131A;
    const qint64 puID = MaakDocument(session, kop, a ? S("RVA C131A - Werkloosheidsbewijs voor de inactiviteitsuren")
                                                     : S("RVA C131B - Verklaring van arbeid als leerkracht"));
    // Form B covers the whole calendar month of the date: 10 February 2024 gives 1 to 29 February.
    // Going one month on from the first day and one day back finds the last day for months of any
    // length. Form A takes only the assignments running on the date itself.
    const QDate maandBegin(kop.Datum.year(), kop.Datum.month(), 1);
    const QList<TOpdracht> opdrachten = a ? Opdrachten(session, kop, kop.Datum, kop.Datum)
                                          : Opdrachten(session, kop, maandBegin, maandBegin.addMonths(1).addDays(-1));
    // The tables of both forms have the same layout but their own column prefix. The prefix goes
    // into the columns added here and into Insert, which needs it for the change-stamp columns.
    const char* p = a ? "RVA_" : "RVB_";
    TKolommen kolommen;
    const auto kolom = [&](const QString& naam, const QVariant& waarde) { kolommen.append({S(p) + naam, waarde}); };
    kolom(S("ID"), session.NextGeneratorValue(S(a ? "GEN_RVAC131A" : "GEN_RVAC131B")));
    kolom(S("PERSONEELDOCUMENT_FK"), puID);
    kolom(S("DATUMOPMAAK"), kop.Datum);
    if (!a) {
        kolom(S("MAAND"), kop.Datum.month());
        kolom(S("JAAR"), kop.Datum.year());
    }
    // The form has three numbered sets of columns, so the first three assignments in the order of
    // Opdrachten are filled in and further ones are left off. With two assignments the columns
    // ending in 3 are not named in the insert at all.
    for (int i = 0; i < std::min<qsizetype>(3, opdrachten.size()); ++i) {
        const TOpdracht& o = opdrachten.at(i);
        const QString n = QString::number(i + 1);
        kolom(S("AANVANGSDATUM") + n, DatumOfNull(o.Begin));
        kolom(S("Q") + n, o.Uren);
        kolom(S("S") + n, o.Volledig);
        if (a) {
            kolom(S("TYPE") + n, o.AdmCode);
            kolom(S("FUNCTIE") + n, o.AmbtOmschrijving);
        } else {
            kolom(S("EINDDATUM") + n, DatumOfNull(o.Eind));
        }
    }
    Insert(session, a ? "RVAC131A" : "RVAC131B", p, kolommen);
    return {};
}

TJobResult MaakC4(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const TKop kop = LeesKop(session, data, JobC4, 9);
    const int ondertekenaar = data.at(6).isNull() ? -1 : JobInt(data, 6, JobC4);
    const int ondernemingsnummer = JobInt(data, 7, JobC4);
    // Only 0 and 1 are accepted; the value is stored as it came in RV4_ONDERNEMINGSNUMMERTYPE.
    if (ondernemingsnummer != 0 && ondernemingsnummer != 1)
        RaiseBadJobData(JobC4);
    const qint64 puID = MaakDocument(session, kop, S("RVA C4 - Bewijs van werkloosheid-arbeidsbewijs"));
    // Drawn beforehand because the detail rows below need it as their foreign key.
    const qint64 rv4 = session.NextGeneratorValue(S("GEN_RVAC4"));
    Insert(session, "RVAC4", "RV4_",
           {{"RV4_ID", rv4},
            {"RV4_PERSONEELDOCUMENT_FK", puID},
            {"RV4_DATUMOPMAAK", kop.Datum},
            {"RV4_ONDERNEMINGSNUMMERTYPE", ondernemingsnummer},
            {"RV4_HANDTEKENINGVAN_FK", ondertekenaar > 0 ? QVariant(ondertekenaar) : QVariant()}});
    // The assignments of the school year of the validity date.
    const int jaar = kop.Datum.month() >= 9 ? kop.Datum.year() : kop.Datum.year() - 1;
    // Numbers the details from 1 in the order of Opdrachten; it is raised before it is stored.
    int index = 0;
    for (const TOpdracht& o : Opdrachten(session, kop, QDate(jaar, 9, 1), QDate(jaar + 1, 6, 30)))
        Insert(session, "RVAC4DETAIL", "RV4D_",
               {{"RV4D_ID", session.NextGeneratorValue(S("GEN_RVAC4DETAIL"))},
                {"RV4D_RVAC4_FK", rv4},
                {"RV4D_INDEX", ++index},
                {"RV4D_FUNCTIE", o.AmbtOmschrijving},
                {"RV4D_TYPE", o.AdmCode},
                {"RV4D_AANVANGSDATUM", DatumOfNull(o.Begin)},
                {"RV4D_EINDDATUM", DatumOfNull(o.Eind)},
                {"RV4D_Q", o.Uren},
                {"RV4D_S", o.Volledig}});
    return {};
}

TJobResult MaakC61(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const TKop kop = LeesKop(session, data, JobC61, 10);
    const QDate begin = DateOf(data.at(6));
    const QDate eind = DateOf(data.at(7));
    const int variant = JobInt(data, 8, JobC61);
    // Both days are required, and the variant must be 1 or 2 because it is stored as the type and
    // also chooses between two descriptions.
    if (!begin.isValid() || !eind.isValid() || (variant != 1 && variant != 2))
        RaiseBadJobData(JobC61);
    const qint64 puID = MaakDocument(
        session, kop,
        variant == 1 ? S("RVA C61 - Aanvraag voor onderbrekingsuitkeringen loopbaanonderbreking")
                     : S("RVA C61 SV - Aanvraag voor onderbrekingsuitkeringen palliatieve zorgen, medische bijstand "
                         "of ouderschapsverlof"));
    qint64 voltijds = 0;
    qint64 werk = 0;
    // Counts the assignments running on the first day of the interruption. Full-time hours are the
    // largest of them and worked hours their sum: 10 of 20 hours and 8 of 22 hours give 22
    // full-time and 18 worked, stored as 1320 and 1080 minutes. Without assignments both stay 0.
    for (const TOpdracht& o : Opdrachten(session, kop, begin, begin)) {
        voltijds = std::max(voltijds, o.Volledig.toLongLong());
        werk += o.Uren.toLongLong();
    }
    Insert(session, "RVAC61", "RV6_",
           {{"RV6_ID", session.NextGeneratorValue(S("GEN_RVAC61"))},
            {"RV6_PERSONEELDOCUMENT_FK", puID},
            {"RV6_TYPE", variant},
            {"RV6_VAN", begin},
            {"RV6_TOT", eind},
            {"RV6_AANVANG", begin},
            {"RV6_URENVOLTIJDS", Minuten(voltijds)},
            {"RV6_URENWERK", Minuten(werk)}});
    return {};
}

// --- agreements and certificates

struct TOvereenkomstType
{
    int ID = -1;
    QString Code;
    QString Omschrijving;
};

// Reads the agreement type from slot 6 and accepts it only when it is a PARMTAB row of type TPOK;
// the id of any other parameter is refused, as it would otherwise end up in OK_TYPE_FKP.
TOvereenkomstType LeesType(TEmbeddedSession& session, const QVariantList& data, int job)
{
    TOvereenkomstType type;
    type.ID = JobInt(data, 6, job);
    QSqlQuery q = session.Exec(S("SELECT P_CODE, P_OMSCHRIJVING FROM PARMTAB WHERE P_ID = :ID AND P_TYPE = 'TPOK'"),
                               {{S("ID"), type.ID}});
    if (!q.next())
        RaiseBadJobData(job);
    // Trimmed and in capitals because MaakOvereenkomst compares the first character with capital
    // letters.
    type.Code = q.value(0).toString().trimmed().toUpper();
    type.Omschrijving = q.value(1).toString();
    return type;
}

// Copies one assignment into a detail of an agreement whose row must already be there.
// MaakOvereenkomst passes 0 as soort, MaakDOOvereenkomst 1 or 2. Fields that were not set in the
// assignment are written as null.
void OvereenkomstDetail(TEmbeddedSession& session, qint64 okID, const TOpdracht& o, int soort)
{
    Insert(session, "OVEREENKOMSTDETAIL", "OKD_",
           {{"OKD_ID", session.NextGeneratorValue(S("GEN_OVEREENKOMSTDETAIL"))},
            {"OKD_OVEREENKOMST_FK", okID},
            {"OKD_HOOFDSTRUCTUUR_FKP", o.Hoofdstructuur},
            {"OKD_AMBT_FK", o.Ambt},
            {"OKD_ONDERWIJSVORM_FKP", o.Onderwijsvorm},
            {"OKD_VAK_FK", o.Vak},
            {"OKD_INSTELLING_FK", QVariant()},
            {"OKD_UREN", o.Uren},
            {"OKD_URENBESCHIKBAAR", o.Volledig},
            {"OKD_GRAAD_FKP", o.Graad},
            {"OKD_LEERJAARINGRAAD_FKP", o.Leerjaar},
            {"OKD_TYPEDETAIL", soort}});
}

TJobResult MaakOvereenkomst(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const TKop kop = LeesKop(session, data, JobOvereenkomst, 14);
    const bool overslaan = JobBool(data, 5, JobOvereenkomst);
    const TOvereenkomstType type = LeesType(session, data, JobOvereenkomst);
    const QDate datum = DateOf(data.at(8));
    const QDate metBegin = DateOf(data.at(9));
    // The first letter of the type code decides where the details come from: V and L take the
    // function chosen in slot 10, W the assignments. Any other letter, or an empty code, is
    // refused while nothing has been written.
    const QChar letter = type.Code.isEmpty() ? QChar() : type.Code.at(0);
    if (letter != u'V' && letter != u'L' && letter != u'W')
        RaiseBadJobData(JobOvereenkomst);
    const int vertegenwoordiger = data.at(12).isNull() ? -1 : JobInt(data, 12, JobOvereenkomst);
    // Without an agreement date the document takes the date of the job, whereas
    // OK_DATUMOVEREENKOMST below stays null, so the missing date remains visible on the agreement
    // itself.
    const qint64 puID = MaakDocument(session, kop, type.Omschrijving.isEmpty() ? S("Overeenkomst") : type.Omschrijving,
                                     datum.isValid() ? datum : kop.Datum);
    const qint64 okID = session.NextGeneratorValue(S("GEN_OVEREENKOMST"));
    Insert(session, "OVEREENKOMST", "OK_",
           {{"OK_ID", okID},
            {"OK_PERSONEELDOCUMENT_FK", puID},
            {"OK_TYPE_FKP", type.ID},
            {"OK_DATUMOVEREENKOMST", DatumOfNull(datum)},
            {"OK_CONTACTPERSOON", data.at(11).toString().left(80)},
            {"OK_HANDTEKENINGVAN_FK", vertegenwoordiger > 0 ? QVariant(vertegenwoordiger) : QVariant()}});
    if (letter != u'W') {
        // The function chosen in the wizard.
        TOpdracht functie;
        // A detail with only the function filled in. Without a chosen function no detail is made,
        // and the agreement is still kept.
        functie.Ambt = FkOfNull(data.at(10));
        if (!functie.Ambt.isNull())
            OvereenkomstDetail(session, okID, functie, 0);
    } else if (!overslaan && metBegin.isValid()) {
        // The far end date leaves the period open, so assignments that start after metBegin come
        // along too; those that ended before it do not. Without a valid start day there are no
        // details.
        for (const TOpdracht& o : Opdrachten(session, kop, metBegin, Admtypes::EndOfZerozu, TOpname::Overeenkomst))
            OvereenkomstDetail(session, okID, o, 0);
    }
    return {};
}

TJobResult MaakDienstattest(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const TKop kop = LeesKop(session, data, JobDienstattest, 11);
    const bool geenDetails = JobBool(data, 5, JobDienstattest);
    const QDate van = DateOf(data.at(6));
    const QDate tot = DateOf(data.at(7));
    // The period is needed only for the details, so a certificate without them may leave both days
    // empty. With them tot may not lie before van, which the clipping below relies on.
    if (!geenDetails && (!van.isValid() || !tot.isValid() || tot < van))
        RaiseBadJobData(JobDienstattest);
    const qint64 puID = MaakDocument(session, kop, S("Dienstattest"));
    const qint64 daID = session.NextGeneratorValue(S("GEN_DIENSTATTEST"));
    Insert(session, "DIENSTATTEST", "DA_",
           {{"DA_ID", daID},
            {"DA_PERSONEELDOCUMENT_FK", puID},
            {"DA_DATUM", kop.Datum},
            {"DA_GEMANDATEERDEIM", data.at(8).toString().left(120)},
            {"DA_HANDTEKENINGVAN", FkOfNull(data.at(9))}});
    // The certificate itself is complete at this point; only its list of assignments is left out.
    if (geenDetails)
        return {};
    for (const TOpdracht& o : Opdrachten(session, kop, van, tot, TOpname::Dienstattest)) {
        // Clips the assignment to the period of the certificate, an open side taking the limit of
        // the period. For 1 to 30 September an assignment from 10 September without an end becomes
        // 10 to 30 September.
        const QDate begin = o.Begin.isValid() && o.Begin > van ? o.Begin : van;
        const QDate eind = o.Eind.isValid() && o.Eind < tot ? o.Eind : tot;
        Insert(session, "DIENSTATTESTDETAIL", "DAD_",
               {{"DAD_ID", session.NextGeneratorValue(S("GEN_DIENSTATTESTDETAIL"))},
                {"DAD_DIENSTATTEST_FK", daID},
                {"DAD_VAN", begin},
                {"DAD_TOT", eind},
                {"DAD_DAGEN", begin.daysTo(eind) + 1},
                {"DAD_UREN", o.Uren},
                {"DAD_TOTAALUREN", o.Volledig},
                {"DAD_AMBT_FK", o.Ambt},
                {"DAD_ADMTOESTAND_FKP", o.Adm},
                {"DAD_HOOFDSTRUCTUUR_FKP", o.Hoofdstructuur},
                {"DAD_ONDERWIJSVORM_FKP", o.Onderwijsvorm},
                {"DAD_GRAAD_FKP", o.Graad},
                {"DAD_LEERJAARINGRAAD_FKP", o.Leerjaar},
                {"DAD_VAK_FK", o.Vak},
                {"DAD_GELIJKSTELVAK_FK", o.GelijkstelVak},
                {"DAD_GELIJKSTELONDV_FKP", o.GelijkstelOndv},
                {"DAD_INSTELLING_FK", kop.ISID}});
    }
    return {};
}

// The print rows of a statement's details: one row per detail with its
// hours in the column of its grade and form (fourth grade and H as 1/10000
// in J_INTEGER5 and J_INTEGER6). Reading the statement is enough to print
// it.
TJobResult Al3Afdruk(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    // A right on either of the two statement screens will do. With neither, RequireRight is asked
    // for the first, so that the refusal comes from the session as for other rights. The check
    // sits here because the job is registered with "*".
    if ((session.UserRights(S("TAL3Form")) | session.UserRights(S("TAL3BisForm"))) == 0)
        session.RequireRight(S("TAL3Form"), urRead);
    // The rows are stored under the job's id, so unlike the making of a statement this needs a
    // real one.
    if (jobID <= 0 || data.at(1).isNull())
        RaiseBadJobData(JobAL3);
    const int document = JobInt(data, 1, JobAL3);
    // Old rows go first, so preparing the same job again does not print details twice.
    Builtinjobs::ClearJobRows(session, JobAL3, jobID);
    // The statement is found by its document id, the link that MaakAL3 stores. The lookups are
    // left joins, so a detail without a subject, grade or form still gets its row with those texts
    // empty.
    QSqlQuery q = session.Exec(
        S("SELECT AL3D_PERSONEEL_FK, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, AL3D_OPMERKING1, AL3D_OPMERKING2, "
          "AL3D_TOTAALAMBT, AL3D_TOTAAL, ADM.P_CODE, OV.OV_OMSCHRIJVING, GV.OV_OMSCHRIJVING, GR.P_CODE, OD.P_CODE, "
          "AL3D_UREN, AL3D_ID "
          "FROM AL3DETAIL JOIN AL3 ON AL3_ID = AL3D_AL3_FK "
          "LEFT JOIN PERSONEEL ON PS_ID = AL3D_PERSONEEL_FK "
          "LEFT JOIN PARMTAB ADM ON ADM.P_ID = AL3D_ADMTOESTAND_FKP "
          "LEFT JOIN PARMTAB GR ON GR.P_ID = AL3D_GRAAD_FKP "
          "LEFT JOIN PARMTAB OD ON OD.P_ID = AL3D_ONDERWIJSVORM_FKP "
          "LEFT JOIN OFFICIEELVAK OV ON OV.OV_ID = AL3D_VAK_FK "
          "LEFT JOIN OFFICIEELVAK GV ON GV.OV_ID = AL3D_VAKGELIJKSTELLING_FK "
          "WHERE AL3_DOCUMENT_FK = :DC "
          "ORDER BY PS_NAAM, PS_VOORNAAM, AL3D_PERSONEEL_FK, AL3D_ID"),
        {{S("DC"), document}});
    // The order is that of the numbers from GraadTotaal: number 1 is J_FLOAT1, number 6
    // J_CURRENCY1 and number 12 J_INTEGER6. Changing either side alone puts hours in the wrong
    // column of the print.
    static const char* const kolommen[] = {"J_FLOAT1",     "J_FLOAT2",     "J_FLOAT3",     "J_FLOAT4",
                                           "J_FLOAT5",     "J_CURRENCY1",  "J_CURRENCY2",  "J_CURRENCY3",
                                           "J_CURRENCY4",  "J_CURRENCY5",  "J_INTEGER5",   "J_INTEGER6"};
    while (q.next()) {
        // Hours are kept as 1/10000 (currency); the float columns take them
        // as hours.
        const qint64 uren = q.value(13).toLongLong();
        TParamValues velden = {{S("J_INTEGER1"), q.value(0)},
                               {S("J_TEXT1"), q.value(1).toString().left(50)},
                               {S("J_TEXT2"), q.value(2).toString().left(50)},
                               {S("J_TEXT3"), q.value(3).toString().left(50)},
                               {S("J_TEXT6"), q.value(4).toString().left(50)},
                               {S("J_TEXT7"), q.value(5).toString().left(50)},
                               {S("J_SHORTTEXT1"), q.value(6).toString().left(10)},
                               {S("J_SHORTTEXT2"), q.value(7).toString().left(10)},
                               {S("J_SHORTTEXT3"), q.value(8).toString().left(10)},
                               {S("J_LONGTEXT1"), q.value(9).toString().left(80)},
                               {S("J_LONGTEXT2"), q.value(10).toString().left(80)}};
        const int totaal =
            Al3regels::GraadTotaal(Al3regels::GraadNummer(q.value(11).toString()), Al3regels::VormNummer(q.value(12).toString()));
        // A grade and form without a total number give 0; the row is then still written, with its
        // texts but without hours.
        if (totaal > 0) {
            const QString kolom = S(kolommen[totaal - 1]);
            // The fourth grade and H travel as whole 1/10000 in integers.
            velden.append({kolom, kolom.startsWith(QLatin1String("J_FLOAT")) ? QVariant(double(uren) / 10000)
                                                                            : QVariant(uren)});
        }
        session.InsertJobRow(JobAL3, jobID, 1, velden);
    }
    return {};
}

TJobResult MaakAL3(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The statement screen's print preparation: [-1, document, 8, -1, date,
    // -, true, -].
    if (data.size() == 8 && !data.at(6).isNull() && data.at(6).toBool())
        return Al3Afdruk(session, jobID, data);
    // The print branch has left by now, so the wizard's right is asked only for making a
    // statement.
    session.RequireRight(S(cRightsWizard), urEdit);
    const TKop kop = LeesKop(session, data, JobAL3, 9, false);
    // The statement is made with slot 6 false.
    if (JobBool(data, 6, JobAL3))
        RaiseBadJobData(JobAL3);
    const bool bis = JobBool(data, 7, JobAL3);
    const qint64 puID = MaakDocument(session, kop, bis ? S("AL3bis") : S("AL3"));
    // The link row is still made by the call above, but the statement refers to the document
    // itself, so the link's id is not needed.
    Q_UNUSED(puID);
    const qint64 al3 = session.NextGeneratorValue(S("GEN_AL3"));
    Insert(session, "AL3", "AL3_",
           {{"AL3_ID", al3}, {"AL3_DOCUMENT_FK", kop.DocID}, {"AL3_DATUM", kop.Datum}, {"AL3_TYPE", bis ? 1 : 0}});
    // Takes the assignments running on the date of the statement. Without a staff member in the
    // job it lists those of all staff in the school or community, which is why the details carry
    // their own staff id.
    for (const TOpdracht& o : Opdrachten(session, kop, kop.Datum, kop.Datum, TOpname::Alle, kop.PsID <= 0))
        Insert(session, "AL3DETAIL", "AL3D_",
               {{"AL3D_ID", session.NextGeneratorValue(S("GEN_AL3DETAIL"))},
                {"AL3D_AL3_FK", al3},
                {"AL3D_PERSONEEL_FK", o.Personeel},
                {"AL3D_UREN", o.Uren},
                {"AL3D_ADMTOESTAND_FKP", o.Adm},
                {"AL3D_GRAAD_FKP", o.Graad},
                {"AL3D_ONDERWIJSVORM_FKP", o.Onderwijsvorm},
                {"AL3D_AMBT_FK", o.Ambt},
                {"AL3D_VAK_FK", o.Vak},
                {"AL3D_VAKGELIJKSTELLING_FK", o.GelijkstelVak},
                {"AL3D_TOTAAL", 0},
                {"AL3D_TOTAALAMBT", 0}});
    return {};
}

// --- general documents

QString DagNummer(const QDate& date)
{
    // Drops any part of a day and converts to a whole number first, so the text holds digits
    // without a fraction or exponent.
    return QString::number(qint64(std::floor(Sysutils::QDateToDateTime(date))));
}

TJobResult MaakAlgemeen(TEmbeddedSession& session, int job, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const TKop kop = LeesKop(session, data, job, 9);
    const int subtype = JobInt(data, 6, job);
    // Three jobs share this handler, and each accepts only its own subtypes: 0 and 1, 6, or 3 and
    // 4. A valid subtype sent under another job number is refused.
    const bool geldig = job == JobAlgemeen        ? (subtype == 0 || subtype == 1)
                        : job == JobZorgkrediet   ? subtype == 6
                                                  : (subtype == 3 || subtype == 4);
    if (!geldig)
        RaiseBadJobData(job);
    TStringList lijnen;
    // Slot 7 holds the fields as one comma text of name=value items. It is split before the
    // description is chosen because subtype 0 takes its title from it.
    lijnen.SetCommaText(data.at(7).toString());
    QString omschrijving;
    switch (subtype) {
    case 0:
        omschrijving = lijnen.Values(S("###Titel###"));
        break;
    case 1:
        omschrijving = S("Pensioenaanvraag - Brief aan Inrichtende macht");
        break;
    case 3:
        omschrijving = S("Uitgestelde bezoldiging");
        break;
    case 4:
        omschrijving = S("Uitgestelde bezoldiging - hoofdambt in school");
        break;
    // Only subtype 6 gets here, since the check above has refused all other numbers without a
    // case.
    default:
        // The care-credit screen is chosen by exactly this description.
        omschrijving = S("Aanvraag zorgkrediet");
        break;
    }
    if (subtype == 3 || subtype == 4) {
        // Collects the different function names of the assignments on the date; empty names and
        // repeats are skipped. Assignments as A, B and A again give the single value A,B.
        TStringList ambten;
        for (const TOpdracht& o : Opdrachten(session, kop, kop.Datum, kop.Datum))
            if (!o.AmbtOmschrijving.toString().isEmpty() && ambten.IndexOf(o.AmbtOmschrijving.toString()) < 0)
                ambten.Add(o.AmbtOmschrijving.toString());
        lijnen.SetValues(S("Ambten"), ambten.CommaText());
    } else if (subtype == 6) {
        // The interruption must belong to the staff member of the document. If it is not found,
        // DO_VAN and DO_TOT are simply not filled in here and the document is still made, whereas
        // MaakDOOvereenkomst refuses the job in that case.
        QSqlQuery q = session.Exec(S("SELECT DO_BEGINDATUM, DO_EINDDATUM FROM DIENSTONDERBREKING "
                                     "WHERE DO_ID = :DO AND DO_PERSONEEL_FK = :PS"),
                                   {{S("DO"), lijnen.Values(S("DO_ID")).toLongLong()}, {S("PS"), kop.PsID}});
        if (q.next()) {
            lijnen.SetValues(S("DO_VAN"), DagNummer(DateOf(q.value(0))));
            lijnen.SetValues(S("DO_TOT"), DagNummer(DateOf(q.value(1))));
        }
        q.finish();
        QSqlQuery sc = session.Exec(S("SELECT SC_INSTELLINGSNUMMER FROM SCHOOL WHERE SC_ID = :SC"), {{S("SC"), kop.SCID}});
        if (sc.next())
            lijnen.SetValues(S("Vestigingsnummer"), sc.value(0).toString());
    }
    const qint64 puID = MaakDocument(session, kop, omschrijving);
    // The source keeps its sign from slot 0, so a community remains recognisable by a negative
    // value. The fields are stored as text with one item per line and no longer as the comma text
    // they came in.
    Insert(session, "PERSONEELALGDOCUMENT", "PO_",
           {{"PO_ID", session.NextGeneratorValue(S("GEN_PERSONEELALGDOCUMENT"))},
            {"PO_PERSONEELDOCUMENT_FK", puID},
            {"PO_SOURCE_FK", JobInt(data, 0, job)},
            {"PO_TYPE", subtype},
            {"PO_DATA", lijnen.Text()}});
    return {};
}

// --- agreements on a service interruption

TJobResult MaakDOOvereenkomst(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const TKop kop = LeesKop(session, data, JobDOOvereenkomst, 15);
    const bool overslaan = JobBool(data, 5, JobDOOvereenkomst);
    const TOvereenkomstType type = LeesType(session, data, JobDOOvereenkomst);
    const QDate datum = DateOf(data.at(8));
    // An empty slot becomes -1, which counts as no interruption chosen.
    const int doID = data.at(13).isNull() ? -1 : JobInt(data, 13, JobDOOvereenkomst);
    const int vertegenwoordiger = data.at(12).isNull() ? -1 : JobInt(data, 12, JobDOOvereenkomst);
    QDate doVan;
    QDate doTot;
    QVariant doCode;
    // A chosen interruption must exist and belong to this staff member. Without one the job is
    // accepted only when overslaan is true; the agreement then has no period and no details.
    if (doID > 0) {
        QSqlQuery q = session.Exec(S("SELECT DO_BEGINDATUM, DO_EINDDATUM, DO_CODE_FKP FROM DIENSTONDERBREKING "
                                     "WHERE DO_ID = :DO AND DO_PERSONEEL_FK = :PS"),
                                   {{S("DO"), doID}, {S("PS"), kop.PsID}});
        if (!q.next())
            RaiseBadJobData(JobDOOvereenkomst);
        doVan = DateOf(q.value(0));
        doTot = DateOf(q.value(1));
        doCode = q.value(2);
    } else if (!overslaan) {
        RaiseBadJobData(JobDOOvereenkomst);
    }
    const qint64 puID = MaakDocument(session, kop, type.Omschrijving.isEmpty() ? S("Overeenkomst dienstonderbreking")
                                                                               : type.Omschrijving,
                                     datum.isValid() ? datum : kop.Datum);
    const qint64 okID = session.NextGeneratorValue(S("GEN_OVEREENKOMST"));
    Insert(session, "OVEREENKOMST", "OK_",
           {{"OK_ID", okID},
            {"OK_PERSONEELDOCUMENT_FK", puID},
            {"OK_TYPE_FKP", type.ID},
            {"OK_DATUMOVEREENKOMST", DatumOfNull(datum)},
            {"OK_CONTACTPERSOON", data.at(11).toString().left(80)},
            {"OK_HANDTEKENINGVAN_FK", vertegenwoordiger > 0 ? QVariant(vertegenwoordiger) : QVariant()},
            {"OK_VRIJVELD2", doCode.isNull() ? QVariant() : QVariant(doCode.toString())},
            {"OK_VRIJVELD3", S("-")},
            {"OK_VAN", DatumOfNull(doVan)},
            {"OK_TOT", DatumOfNull(doTot)}});
    // When overslaan is true a chosen interruption still gives the agreement its period and code
    // above, but no assignments are copied.
    if (overslaan || !doVan.isValid())
        return {};
    const QList<TOpdracht> opdrachten = Opdrachten(session, kop, doVan, doVan);
    // The type code decides for kinds 1 and 2 separately whether details are wanted. When both
    // are, each assignment running on the first day of the interruption is written twice: two
    // assignments give four details, those of kind 1 first.
    for (int soort : {1, 2})
        if (Admtypes::OKDONeedsDetailType(soort, type.Code))
            for (const TOpdracht& o : opdrachten)
                OvereenkomstDetail(session, okID, o, soort);
    return {};
}

// --- BuSO forms

// The rows of the BuSO forms of an institution: one per pupil enrolled on
// the date, with his class; J_INTEGER2 the form (0 3a, 1 3a/AO, 2 3b).
TJobResult BuSORijen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 3 || jobID <= 0)
        RaiseBadJobData(JobBuSO);
    const int instelling = JobInt(data, 0, JobBuSO);
    const QDate datum = DateOf(data.at(1));
    const int type = JobInt(data, 2, JobBuSO);
    // The form number is only checked and copied into each row; it does not change which pupils
    // are chosen.
    if (instelling <= 0 || !datum.isValid() || type < 0 || type > 2)
        RaiseBadJobData(JobBuSO);
    // Clears what an earlier run left under this job id, so a pupil does not appear again for each
    // run.
    Builtinjobs::ClearJobRows(session, JobBuSO, jobID);
    // The day conditions on LOOPBAAN belong in the join and not in the where part: there they keep
    // a pupil without a class on that day, with an empty class code, where they would otherwise
    // drop him. Enrolment is kept per school, so the institution is reached through its school.
    // First and last day of the enrolment both count.
    QSqlQuery q = session.Exec(
        S("SELECT LL_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, LL_GEBOORTEDATUM, IU_DATUMINSCHRIJVING "
          "FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK "
          "LEFT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID AND LB_VAN <= :D AND LB_TOT >= :D "
          "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "WHERE IS_ID = :IS AND IU_DATUMINSCHRIJVING <= :D AND IU_DATUMUITSCHRIJVING >= :D "
          "ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, LL_ID"),
        {{S("IS"), instelling}, {S("D"), datum}});
    while (q.next())
        session.InsertJobRow(JobBuSO, jobID, 1,
                             {{S("J_INTEGER1"), q.value(0)},
                              {S("J_INTEGER2"), type},
                              {S("J_TEXT1"), q.value(1).toString().left(50)},
                              {S("J_TEXT2"), q.value(2).toString().left(50)},
                              {S("J_TEXT3"), q.value(3).toString().left(50)},
                              {S("J_DATE1"), q.value(4)},
                              {S("J_DATE2"), q.value(5)}});
    return {};
}

// Wraps a function and its rights key in a handler and hands it to the server. The key is passed
// on as it stands, "*" included.
void Register(TEmbeddedServer& server, int job, TServerJobHandler::TExecute execute, const char* rights)
{
    TServerJobHandler handler;
    handler.Execute = std::move(execute);
    handler.RightsKey = S(rights);
    server.RegisterJobHandler(job, std::move(handler));
}

} // namespace

namespace Psdocumentjobs {

// Must be called for each server that is to run these jobs. Handlers receive the id of the job
// row, not the job number, so functions that serve several jobs are wrapped in a lambda.
void RegisterPsdocumentJobs(TEmbeddedServer& server)
{
    Register(server, JobC4, MaakC4, cRightsWizard);
    for (int job : {JobC131A, JobC131B})
        Register(
            server, job, [job](TEmbeddedSession& s, int, const QVariant& d) { return MaakC131(s, job, d); },
            cRightsWizard);
    Register(server, JobC61, MaakC61, cRightsWizard);
    Register(server, JobOvereenkomst, MaakOvereenkomst, cRightsWizards);
    Register(server, JobDienstattest, MaakDienstattest, cRightsWizards);
    // Making a statement needs the wizard's right, printing its details
    // the statement screen's (checked in the handler).
    Register(server, JobAL3, MaakAL3, "*");
    // Has its own rights key, as this job only prepares rows for the BuSO screen and makes no
    // document.
    Register(server, JobBuSO, BuSORijen, cRightsBuSO);
    for (int job : {JobAlgemeen, JobUitgesteldeBezoldiging, JobZorgkrediet})
        Register(
            server, job, [job](TEmbeddedSession& s, int, const QVariant& d) { return MaakAlgemeen(s, job, d); },
            cRightsWizard);
    Register(server, JobDOOvereenkomst, MaakDOOvereenkomst, cRightsWizard);
}

} // namespace Psdocumentjobs
