/*
 * Rewrites bank account and phone numbers throughout the database and leaves job rows with counts
 * and errors. Both jobs run the same path: check for an administrator, read the one bit mask in
 * the job data, clear the rows of the job id, then go through the sources of each chosen kind. A
 * source table supplies the SQL pieces, so the loops know no table by name. Each source is read
 * into memory before its updates start. A number that can't be converted stays as it is and is
 * reported through Fout, while the run goes on with the next.
 */
#include "staff/Serverconversiejobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "checks/Bankiban.h"
#include "comn/Qumoutils.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace {

using namespace Serverconversiejobs;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// Must stay the first call of both Execute functions: it stops the run before any job row is
// cleared or any record changed.
void VereisBeheerder(TEmbeddedSession& session)
{
    if (!session.IsAdministrator())
        Qumoutils::RaiseServerError(S("Onvoldoende rechten: enkel een beheerder mag deze omzetting uitvoeren."));
}

// Returns the mask of kinds, where kind n is bit n - 1. A mask of 5 in the phone job picks kinds 1
// and 3, since 1 << 0 is 1 and 1 << 2 is 4. Job data that is not a list of exactly one value is
// refused; bits beyond the known kinds are ignored by the loops.
int Soorten(const QVariant& jobData, int jobType)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 1)
        RaiseBadJobData(jobType);
    return JobInt(data, 0, jobType);
}

// Run before the first insert, so that a second run under the same job id does not add its rows to
// those of the first.
void WisVorige(TEmbeddedSession& session, int jobType, int jobID)
{
    Builtinjobs::ClearJobRows(session, jobType, jobID);
}

// What an error row tells about a record. Both jobs fill it by position from the first five
// columns of their selects, so the field order here and the column order there must change
// together.
struct TRecord
{
    qint64 ID = 0;
    QString Naam;
    QString Voornaam;
    QString Code;
    QString Stamboek;
};

// Adds one error row for one number. Names and reason are cut to 80 characters, number and codes
// to 50; the id in J_INTEGER1 still leads to the full record. Nothing is written to the record
// itself.
void Fout(TEmbeddedSession& session, int jobType, int jobID, int soort, const TRecord& r, const QString& nummer,
          const QString& reden)
{
    session.InsertJobRow(jobType, jobID, RecordFout,
                         {{S("J_LONGTEXT1"), r.Naam.left(80)},
                          {S("J_LONGTEXT2"), r.Voornaam.left(80)},
                          {S("J_LONGTEXT3"), reden.left(80)},
                          {S("J_TEXT1"), nummer.left(50)},
                          {S("J_TEXT2"), r.Code.left(50)},
                          {S("J_TEXT3"), r.Stamboek.left(50)},
                          {S("J_INTEGER1"), r.ID},
                          {S("J_INTEGER2"), soort}});
}

// --- 264

struct TRekeningBron
{
    // Gives both the bit to test in the mask and the kind number stored in the job rows.
    int Soort;
    // Must return id, name, first name, code, registration number and account number in this
    // order, because ExecuteBBAN reads the columns by position.
    const char* Select;
    // ExecuteBBAN passes values for NUMMER and ID only, so a new source has to use these two
    // names.
    const char* Update;
};

// Both selects leave out null and empty account numbers, so those records are neither counted nor
// reported. Pupils have no code here, and an empty literal holds its place in the column order; of
// several registration numbers the highest is taken.
const TRekeningBron cRekeningBronnen[] = {
    {1,
     "SELECT PS_ID, PS_NAAM, PS_VOORNAAM, PS_CODE, PS_STAMBOEKNUMMER, PS_BANKREKENING FROM PERSONEEL "
     "WHERE PS_BANKREKENING IS NOT NULL AND PS_BANKREKENING <> '' ORDER BY PS_ID",
     "UPDATE PERSONEEL SET PS_BANKREKENING = :NUMMER, PS_VERANDERDDOOR = :QUMO_USER, PS_VERANDERDOP = :QUMO_NOW "
     "WHERE PS_ID = :ID"},
    {2,
     "SELECT LL_ID, LL_NAAM, LL_VOORNAAM, '', (SELECT MAX(IU_STAMBOEKNUMMER) FROM INUIT WHERE IU_LEERLING_FK = LL_ID), "
     "LL_BANKREKENING FROM LEERLING WHERE LL_BANKREKENING IS NOT NULL AND LL_BANKREKENING <> '' ORDER BY LL_ID",
     "UPDATE LEERLING SET LL_BANKREKENING = :NUMMER, LL_VERANDERDDOOR = :QUMO_USER, LL_VERANDERDOP = :QUMO_NOW "
     "WHERE LL_ID = :ID"},
};

// An old Belgian number: twelve digits, with blanks, dashes, dots or
// slashes between them; an IBAN starts with its country letters.
bool IsBBAN(const QString& nummer, QString& cijfers)
{
    // Filled while scanning, so the digits are only meaningful when the result is true. "BE68..."
    // stops at the B and gives false. A text of separators alone gives true with no digits, and
    // the caller then reports it for its length.
    cijfers.clear();
    for (QChar c : nummer) {
        if (c.isDigit())
            cijfers.append(c);
        else if (!(c.isSpace() || c == u'-' || c == u'.' || c == u'/'))
            return false;
    }
    return true;
}

// Converts the account numbers source by source. A number with letters is passed over without
// being counted; every other one counts as handled, whether it converts or ends as an error.
TJobResult ExecuteBBAN(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    VereisBeheerder(session);
    const int soorten = Soorten(jobData, JobBBANToIBAN);
    WisVorige(session, JobBBANToIBAN, jobID);
    for (const TRekeningBron& bron : cRekeningBronnen) {
        if (!(soorten & (1 << (bron.Soort - 1))))
            continue;
        // The whole result is copied to a list first, so the updates below do not change the table
        // while the select is still being fetched.
        QSqlQuery q = session.Exec(S(bron.Select));
        QList<std::pair<TRecord, QString>> records;
        while (q.next())
            records.append({TRecord{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                                    q.value(3).toString(), q.value(4).toString()},
                            q.value(5).toString()});
        int aantal = 0;
        int fouten = 0;
        for (const auto& [record, nummer] : std::as_const(records)) {
            QString cijfers;
            if (!IsBBAN(nummer, cijfers))
                continue; // already an IBAN (or a foreign number)
            // Counted before the checks, so the total includes the errors: ten old numbers of
            // which two fail are stored as 10 and 2.
            ++aantal;
            QString iban;
            QString reden;
            if (cijfers.size() != 12) {
                reden = S("Geen Belgisch rekeningnummer van 12 cijfers");
            } else {
                // A failed conversion can show itself as an exception or as an empty result. Both
                // end up as a reason, so one bad number does not break off the run for the records
                // after it.
                try {
                    iban = Bankiban::BBankToIBAN(cijfers);
                } catch (const Exception& error) {
                    reden = error.Message();
                }
                if (reden.isEmpty() && iban.isEmpty())
                    reden = S("Ongeldig rekeningnummer");
            }
            // Skips the update, which keeps the old number in the record for someone to correct by
            // hand.
            if (!reden.isEmpty()) {
                ++fouten;
                Fout(session, JobBBANToIBAN, jobID, bron.Soort, record, nummer, reden);
                continue;
            }
            session.Exec(S(bron.Update), {{S("NUMMER"), iban}, {S("ID"), record.ID}});
        }
        // Written for each chosen kind, also when nothing was found, so a count of zero differs
        // from a kind that was not asked for.
        session.InsertJobRow(JobBBANToIBAN, jobID, RecordTelling,
                             {{S("J_INTEGER1"), bron.Soort}, {S("J_INTEGER2"), aantal}, {S("J_INTEGER3"), fouten}});
    }
    return TJobResult{};
}

// --- 390

struct TTelefoonBron
{
    // Several sources can share a kind; ExecuteTelefoon adds their counts together into one row.
    int Soort;
    // Goes into the FROM clause as it stands and may hold a join. The table to update must be the
    // first word, because Tabel takes just that.
    const char* Tabel;
    // Key of the table that is updated, not of the joined one. For the address sources the id in
    // an error row is therefore that of the address.
    const char* Sleutel;
    // The number columns, selected after the five fixed ones: column i of this list is value 5 + i
    // of the query. They must belong to the updated table.
    QStringList Kolommen;
    // The columns read for the error list: name, first name, code,
    // registration number.
    const char* Naam;
    const char* Voornaam;
    const char* Code;
    const char* Stamboek;
    // Is completed to the names of the two change columns: "PA" gives PA_VERANDERDDOOR and
    // PA_VERANDERDOP.
    const char* Stempel; // the prefix of the change stamps
};

// The sources of the phone job. Where a table has no first name, code or registration number, the
// SQL literal '' takes its place, so that the number columns still start at position 5.
const QList<TTelefoonBron>& TelefoonBronnen()
{
    static const QList<TTelefoonBron> bronnen{
        {1, "PERSONEEL", "PS_ID", {S("PS_GSM"), S("PS_PARTNERTELEFOON")}, "PS_NAAM", "PS_VOORNAAM", "PS_CODE",
         "PS_STAMBOEKNUMMER", "PS"},
        {1, "PERSONEELADRES JOIN PERSONEEL ON PS_ID = PA_PERSONEEL_FK", "PA_ID",
         {S("PA_TELEFOON"), S("PA_GSM"), S("PA_FAX")}, "PS_NAAM", "PS_VOORNAAM", "PS_CODE", "PS_STAMBOEKNUMMER", "PA"},
        {2, "LEERLING", "LL_ID",
         {S("LL_GSM"), S("LL_NOODTELEFOON"), S("LL_MOEDERGSM"), S("LL_VADERGSM"), S("LL_VOOGDGSM"),
          S("LL_PARTNERTELEFOON")},
         "LL_NAAM", "LL_VOORNAAM", "''", "''", "LL"},
        {2, "LEERLINGADRES JOIN LEERLING ON LL_ID = LA_LEERLING_FK", "LA_ID",
         {S("LA_TELEFOON"), S("LA_GSM"), S("LA_FAX")}, "LL_NAAM", "LL_VOORNAAM", "''", "''", "LA"},
        {3, "SCHOOL", "SC_ID", {S("SC_TELEFOON"), S("SC_FAX")}, "SC_NAAM", "''", "SC_INSTELLINGSNUMMER", "''", "SC"},
        {3, "INRICHTENDEMACHT", "IM_ID", {S("IM_TELEFOON"), S("IM_FAX")}, "IM_NAAMOFFICIEEL", "''", "IM_CODE", "''", "IM"},
        {3, "SCHOLENGEMEENSCHAP", "SG_ID", {S("SG_TELEFOON"), S("SG_FAX")}, "SG_NAAM", "''", "SG_NUMMER", "''", "SG"},
    };
    return bronnen;
}

// The table of a source ("PERSONEELADRES JOIN ..." updates PERSONEELADRES).
QString Tabel(const TTelefoonBron& bron)
{
    return S(bron.Tabel).section(u' ', 0, 0);
}

// Rewrites the phone columns row by row. Each column is judged separately: a row with one good and
// one bad number gets the good one updated and the bad one reported, and counts both as changed
// and as in error.
TJobResult ExecuteTelefoon(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    VereisBeheerder(session);
    const int soorten = Soorten(jobData, JobConvTelGsmFax);
    WisVorige(session, JobConvTelGsmFax, jobID);
    // Goes by kind rather than by source, because the counts row is due only after all sources of
    // the kind are done.
    for (int soort = 1; soort <= 3; ++soort) {
        if (!(soorten & (1 << (soort - 1))))
            continue;
        qint64 aantal = 0;
        qint64 fouten = 0;
        for (const TTelefoonBron& bron : TelefoonBronnen()) {
            if (bron.Soort != soort)
                continue;
            // All seven texts go in with one arg call, so a text that is filled in is not searched
            // for place markers again.
            QSqlQuery q = session.Exec(S("SELECT %1, %2, %3, %4, %5, %6 FROM %7 ORDER BY %1")
                                           .arg(S(bron.Sleutel), S(bron.Naam), S(bron.Voornaam), S(bron.Code),
                                                S(bron.Stamboek), bron.Kolommen.join(S(", ")), S(bron.Tabel)));
            // One row of the source with its numbers as stored, in the order of Kolommen.
            struct TRij
            {
                TRecord Record;
                QStringList Nummers;
            };
            QList<TRij> rijen;
            while (q.next()) {
                TRij rij{{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          q.value(4).toString()},
                         {}};
                for (int i = 0; i < bron.Kolommen.size(); ++i)
                    rij.Nummers << q.value(5 + i).toString();
                rijen.append(rij);
            }
            for (const TRij& rij : std::as_const(rijen)) {
                TParamValues nieuw;
                bool fout = false;
                for (int i = 0; i < bron.Kolommen.size(); ++i) {
                    const QString oud = rij.Nummers.at(i).trimmed();
                    if (oud.isEmpty())
                        continue;
                    // Empty columns were skipped above, so an empty result here can only mean that
                    // the text was not accepted.
                    const QString geschreven = Schrijfwijze(oud);
                    if (geschreven.isEmpty()) {
                        fout = true;
                        Fout(session, JobConvTelGsmFax, jobID, soort, rij.Record, oud,
                             S("Geen geldig Belgisch nummer (%1)").arg(bron.Kolommen.at(i)));
                    } else if (geschreven != rij.Nummers.at(i)) {
                        // The comparison is with the stored text, not the trimmed one, so a number
                        // that only has blanks around it is rewritten too. One already in the
                        // right form gives itself back and is left out, which makes a second run
                        // change nothing.
                        nieuw.append({bron.Kolommen.at(i), geschreven});
                    }
                }
                // Counts rows, not numbers: a row with two bad numbers gives two error rows but
                // adds one here.
                if (fout)
                    ++fouten;
                // Without a changed number there is no update, so the change stamps of the row
                // stay as they were.
                if (nieuw.isEmpty())
                    continue;
                QStringList sets;
                // Builds the assignments before ID joins the same list; the other way round, ID
                // would be set as a column.
                for (const auto& [kolom, waarde] : std::as_const(nieuw))
                    sets << S("%1 = :%1").arg(kolom);
                nieuw.append({S("ID"), rij.Record.ID});
                session.Exec(S("UPDATE %1 SET %2, %3_VERANDERDDOOR = :QUMO_USER, %3_VERANDERDOP = :QUMO_NOW "
                               "WHERE %4 = :ID")
                                 .arg(Tabel(bron), sets.join(S(", ")), S(bron.Stempel), S(bron.Sleutel)),
                             nieuw);
                ++aantal;
            }
        }
        session.InsertJobRow(JobConvTelGsmFax, jobID, RecordTelling,
                             {{S("J_INTEGER1"), soort}, {S("J_BIGINT1"), aantal}, {S("J_BIGINT2"), fouten}});
    }
    return TJobResult{};
}

// Pairs from the right; an odd count starts with a group of three.
QString Paren(const QString& cijfers)
{
    QStringList groepen;
    int begin = 0;
    // Seven digits "1234567" become "123 45 67", six digits "123456" become "12 34 56".
    if (cijfers.size() % 2 == 1) {
        groepen << cijfers.left(3);
        begin = 3;
    }
    for (int i = begin; i < cijfers.size(); i += 2)
        groepen << cijfers.mid(i, 2);
    return groepen.join(u' ');
}

} // namespace

namespace Serverconversiejobs {

// Strips the text to its digits, brings an international number back to its national form and then
// groups it by length and area code. "+32 (0)2 123 45 67" gives the digits 32021234567, loses 32
// and the zero, gets one zero back as 021234567 and comes out as "02 123 45 67".
QString Schrijfwijze(const QString& nummer)
{
    QString tekst = nummer.trimmed();
    QString cijfers;
    bool internationaal = false;
    for (int i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        // A plus counts only once and before the first digit. Any other character outside the
        // separators, such as a letter of an added note, rejects the whole text instead of being
        // dropped.
        if (c.isDigit())
            cijfers.append(c);
        else if (c == u'+' && cijfers.isEmpty() && !internationaal)
            internationaal = true;
        else if (!(c.isSpace() || c == u'.' || c == u'/' || c == u'-' || c == u'(' || c == u')'))
            return QString();
    }
    // Treats 0032 as +32, after which both take the same path.
    if (!internationaal && cijfers.startsWith(S("00"))) {
        internationaal = true;
        cijfers = cijfers.mid(2);
    }
    if (internationaal) {
        // Another country's number is rejected here, so it is never cut to look like a Belgian
        // one.
        if (!cijfers.startsWith(S("32")))
            return QString();
        cijfers = cijfers.mid(2);
        // "+32 (0)2 ..." carries the trunk zero as well.
        if (cijfers.startsWith(u'0'))
            cijfers = cijfers.mid(1);
        // The trunk zero was removed if present, so it can be put back without doubling: both
        // 32475123456 and 320475123456 become 0475123456.
        cijfers.prepend(u'0');
    }
    // A national number without its leading zero is rejected, as is one that still starts with two
    // zeros after the country code was handled.
    if (!cijfers.startsWith(u'0') || cijfers.startsWith(S("00")))
        return QString();
    // The length decides between mobile and Liège, which both start with 04: ten digits are
    // mobile, nine fall through to the area codes.
    if (cijfers.size() == 10 && cijfers.startsWith(S("04")))
        return cijfers.left(4) + u' ' + Paren(cijfers.mid(4)); // mobile: 04xx and pairs
    if (cijfers.size() != 9)
        return QString();
    // Brussels, Antwerp, Liège and Ghent have a one-digit area code.
    const QChar zone = cijfers.at(1);
    if (zone == u'2' || zone == u'3' || zone == u'4' || zone == u'9')
        return cijfers.left(2) + u' ' + Paren(cijfers.mid(2));
    // The other areas take three digits with the zero: 050123456 becomes "050 12 34 56".
    return cijfers.left(3) + u' ' + Paren(cijfers.mid(3));
}

void RegisterServerconversieJobs(TEmbeddedServer& server)
{
    // Clean does nothing for either job: the result rows stay until WisVorige removes them at the
    // next run with the same job id.
    server.RegisterJobHandler(JobBBANToIBAN, {
                                                 .Execute = &ExecuteBBAN,
                                                 .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                 .RightsKey = S("*"),
                                             });
    server.RegisterJobHandler(JobConvTelGsmFax, {
                                                    .Execute = &ExecuteTelefoon,
                                                    .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                    .RightsKey = S("*"),
                                                });
}

} // namespace Serverconversiejobs
