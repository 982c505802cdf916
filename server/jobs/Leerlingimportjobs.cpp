/*
 * Imports pupils from rows of sixteen values, looking each one up and creating those not found.
 * ImportLeerlingen checks the job data and the insert right, then finishes the rows one by one:
 * trim the texts, read the date, find or create the pupil, and log the outcome as a job row.
 * Because a row is finished before the next is looked up, a pupil listed twice with the same
 * national number is created once and found the second time. Pupils that are found are left as
 * they are.
 */
#include "Leerlingimportjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>

namespace {

using namespace Leerlingimportjobs;

// A date as the client sends it: a date, or a date-time number.
QDate AsDate(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDate || value.metaType().id() == QMetaType::QDateTime)
        return value.toDate();
    // Text that is not a number gives no date, and neither does 0, which counts here as not filled
    // in.
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && number != 0 ? Sysutils::DateTimeToQDate(number) : QDate();
}

// Turns an empty text into a null value, so that the column gets NULL and not an empty string.
QVariant Optional(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A pupil of the row: by national number, else by name and birth date;
// -1 when there is none.
int FindLeerling(TEmbeddedSession& session, const QString& naam, const QString& voornaam, const QString& rijksregister,
                 const QDate& geboortedatum)
{
    // A national number decides alone: when it is given but unknown, name and birth date are not
    // tried. Without it all three must match, ignoring case in the names. If several pupils fit,
    // the lowest LL_ID is taken.
    QSqlQuery q = rijksregister.isEmpty()
                      ? session.Exec(S("SELECT LL_ID FROM LEERLING WHERE UPPER(LL_NAAM) = UPPER(:NAAM) "
                                       "AND UPPER(LL_VOORNAAM) = UPPER(:VOORNAAM) AND LL_GEBOORTEDATUM = :GEBDAT "
                                       "ORDER BY LL_ID"),
                                     {{S("NAAM"), naam}, {S("VOORNAAM"), voornaam}, {S("GEBDAT"), geboortedatum}})
                      : session.Exec(S("SELECT LL_ID FROM LEERLING WHERE LL_RIJKSREGISTERNR = :RRN ORDER BY LL_ID"),
                                     {{S("RRN"), rijksregister}});
    return q.next() ? q.value(0).toInt() : -1;
}

QVariant GemeenteID(TEmbeddedSession& session, const QString& postnummer, const QString& gemeente)
{
    // An empty postal code switches its condition off; the birthplace relies on that, as only its
    // name is known. When several municipalities fit, the lowest GM_ID is taken.
    QSqlQuery q = session.Exec(
        S("SELECT GM_ID FROM GEMEENTE WHERE (:POSTNUMMER = '' OR GM_POSTNUMMER = :POSTNUMMER) "
          "AND UPPER(GM_DEELGEMEENTE) = UPPER(:GEMEENTE) ORDER BY GM_ID"),
        {{S("POSTNUMMER"), postnummer}, {S("GEMEENTE"), gemeente}});
    return q.next() ? q.value(0) : QVariant();
}

// Reads v by the positions of the file row. Position 4 is empty there, which is why the birth date
// comes separately. The pupil is inserted before the address because the address refers to his id.
int CreateLeerling(TEmbeddedSession& session, const QStringList& v, const QDate& geboortedatum)
{
    const int id = int(session.NextGeneratorValue(S("GEN_LEERLING")));
    const QString gebruiker = session.UserName();
    const QDateTime nu = session.GetServerDateTime();
    // Whatever is not "Va", in capitals or not, puts the parent in the mother's columns; that
    // includes an empty value.
    const bool vader = v.at(11).compare(QLatin1String("Va"), Qt::CaseInsensitive) == 0;
    // %1 receives the column names and %2 their placeholders, so both must keep surname before
    // first name. The gender is cut to one capital: "vrouw" becomes V.
    session.Exec(
        S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, "
          "LL_GEBOORTEDATUM, LL_RIJKSREGISTERNR, LL_GEBOORTEGEMEENTE_FK, %1LL_VERANDERDDOOR, LL_VERANDERDOP) "
          "VALUES (:ID, :NAAM, :VOORNAAM, LOWER(:NAAM), LOWER(:VOORNAAM), :GESLACHT, :GEBDAT, :RRN, :GEBOORTE, "
          "%2:GEBRUIKER, :NU)")
            .arg(vader ? S("LL_VADERNAAM, LL_VADERVOORNAAM, ") : S("LL_MOEDERNAAM, LL_MOEDERVOORNAAM, "),
                 S(":OUDERNAAM, :OUDERVOORNAAM, ")),
        {{S("ID"), id},
         {S("NAAM"), v.at(0)},
         {S("VOORNAAM"), v.at(1)},
         {S("GESLACHT"), Optional(v.at(5).left(1).toUpper())},
         {S("GEBDAT"), geboortedatum.isValid() ? QVariant(geboortedatum) : QVariant()},
         {S("RRN"), Optional(v.at(3))},
         {S("GEBOORTE"), v.at(2).isEmpty() ? QVariant() : GemeenteID(session, QString(), v.at(2))},
         {S("OUDERNAAM"), Optional(v.at(12))},
         {S("OUDERVOORNAAM"), Optional(v.at(13))},
         {S("GEBRUIKER"), gebruiker},
         {S("NU"), nu}});
    // The official address, with the parent's GSM number as its phone.
    session.Exec(
        S("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_STRAATNR, "
          "LA_STRAATBUS, LA_POSTNUMMER, LA_GEMEENTE, LA_GEMEENTE_FK, LA_TELEFOON, LA_VERANDERDDOOR, LA_VERANDERDOP) "
          "VALUES (:ID, :LL_ID, (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O'), :STRAAT, "
          ":NUMMER, :BUS, :POSTNUMMER, :GEMEENTE, :GEMEENTE_FK, :TELEFOON, :GEBRUIKER, :NU)"),
        {{S("ID"), session.NextGeneratorValue(S("GEN_LEERLINGADRES"))},
         {S("LL_ID"), id},
         {S("STRAAT"), Optional(v.at(6))},
         {S("NUMMER"), Optional(v.at(7))},
         {S("BUS"), Optional(v.at(8))},
         {S("POSTNUMMER"), Optional(v.at(9))},
         {S("GEMEENTE"), Optional(v.at(10))},
         {S("GEMEENTE_FK"), GemeenteID(session, v.at(9), v.at(10))},
         {S("TELEFOON"), Optional(v.at(14))},
         {S("GEBRUIKER"), gebruiker},
         {S("NU"), nu}});
    return id;
}

TJobResult ImportLeerlingen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 2)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobImportLeerlingen});
    if (data.at(0).toInt() <= 0)
        Qumoutils::RaiseServerError(S("Serverjob %d: er is geen instelling gekozen"), {JobImportLeerlingen});
    session.RequireRight(S("TImportLeerlingenForm"), urInsert);
    for (const QVariant& rowValue : data.at(1).toList()) {
        const QVariantList row = rowValue.toList();
        // A short row stops the whole import, unlike a missing name, which only skips its own row.
        if (row.size() < 16)
            Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobImportLeerlingen});
        QStringList v;
        // The date keeps its place as an empty text, so the other indexes still match the row.
        // AsDate needs its raw value, which may be a date or a number.
        for (int i = 0; i < 16; ++i)
            v << (i == 4 ? QString() : row.at(i).toString().trimmed());
        const QDate geboortedatum = AsDate(row.at(4));
        QVariant leerling;
        QString opmerking;
        if (v.at(0).isEmpty() || v.at(1).isEmpty()) {
            opmerking = S("Niet geïmporteerd: naam en voornaam zijn verplicht");
        } else if (const int found = FindLeerling(session, v.at(0), v.at(1), v.at(3), geboortedatum); found > 0) {
            leerling = found;
            opmerking = S("Bestaande leerling");
        } else {
            leerling = CreateLeerling(session, v, geboortedatum);
            opmerking = S("Nieuwe leerling aangemaakt");
        }
        // Written for skipped rows too; their J_INTEGER1 stays null because no pupil was set.
        session.InsertJobRow(JobImportLeerlingen, jobID, 0,
                             {{S("J_TEXT1"), v.at(0).left(50)},
                              {S("J_TEXT2"), v.at(1).left(50)},
                              {S("J_TEXT3"), v.at(3).left(50)},
                              {S("J_EXTRALONGTEXT1"), opmerking},
                              {S("J_INTEGER1"), leerling}});
    }
    return TJobResult{};
}

} // namespace

namespace Leerlingimportjobs {

void RegisterLeerlingimportJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobImportLeerlingen, {.Execute = &ImportLeerlingen,
                                                    .RightsKey = QStringLiteral("TImportLeerlingenForm")});
}

} // namespace Leerlingimportjobs
