/*
 * Imports two kinds of pay files as detail lines of an existing listing: a zipped salary overview
 * in CSV form and a payment file of messages and lines. Both jobs work through TListingImport,
 * which checks the header, clears the old lines, looks up staff members and institutions and
 * inserts the new rows. CheckHeader has to come before the first Insert, because it deletes the
 * lines of the listing. The overview finds its columns by their headings and converts them through
 * a table, while the payment file is parsed by TSchoolListing and copied field by field. Each job
 * returns the number of stored rows.
 */
#include "staff/Schoollistingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "files/Zip.h"
#include "formats/Betaling.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"
#include "staff/Schoollisting.h"

#include <QBuffer>
#include <QHash>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace {

using namespace Schoollistingjobs;

constexpr auto cRightsKey = "TImportSchoolListingForm";
// Upper bound, not included, of the field kinds that the search through the headings tries.
constexpr int cVelden = 67;

// --- reading values

// A text of the department's files: UTF-8 when it is that, Windows-1252
// otherwise.
QString DecodeTekst(QByteArray bytes)
{
    // The byte order mark is taken off first, so that it does not turn up as stray characters in
    // the Windows-1252 reading either.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // One invalid UTF-8 sequence makes the whole text Windows-1252; the two are not mixed within a
    // file.
    return utf8.hasError() ? Win1252::Decode(bytes) : text;
}

// One line split at ";"; a field in double quotes loses them ("" inside
// stands for one quote).
QStringList SplitCsv(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    // Remembers that the current field began with a quote, also after the closing quote. Such a
    // field keeps its inner spaces, while an unquoted one is trimmed.
    bool wasQuoted = false;
    // Traced on "a;b"; c with the quotes around a;b: the first semicolon falls inside the quotes
    // and is kept, the closing quote ends that state, the second semicolon stores a;b, and the
    // last field is trimmed to c.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote gives one quote, and the extra step of i keeps the second from
                // being taken as the closing one.
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
            // Drops blanks that stood before the opening quote.
            field.clear();
        } else if (c == QLatin1Char(';')) {
            fields << (wasQuoted ? field : field.trimmed());
            field.clear();
            wasQuoted = false;
        } else if (!wasQuoted || !c.isSpace()) {
            field += c;
        }
    }
    // The last field has no separator after it. As a result even an empty line gives one field,
    // and a line ending in ";" gives an empty last one.
    fields << (wasQuoted ? field : field.trimmed());
    return fields;
}

// Blank text becomes NULL, and longer text is cut to the width given for the column.
QVariant Tekst(const QString& value, int size)
{
    const QString t = value.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t.left(size));
}

// NULL for anything that is not a whole number, including blank text, so an unreadable number does
// not stop the import.
QVariant Getal(const QString& value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

// An amount as the department writes it ("1.234,56", "-12,5", "1234.56"):
// the last "," or "." separates the decimals; raw units of 1/10000.
std::optional<qint64> Bedrag(const QString& value)
{
    QString t = value.trimmed();
    // Spaces may stand anywhere in the amount, for instance between thousands.
    t.remove(QLatin1Char(' '));
    if (t.isEmpty())
        return std::nullopt;
    bool negatief = false;
    // The sign may stand in front or, for a minus, at the end: "12,5-" equals "-12,5".
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negatief = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    } else if (t.endsWith(QLatin1Char('-'))) {
        negatief = true;
        t.chop(1);
    }
    // Traced on "1.234,56": the comma is the last separator, so the whole part is "1.234", cleaned
    // to 1234, and the decimals are "56". That gives 12340000 + 5600 = 12345600. A single dot
    // counts as a decimal sign too: "1.234" gives 12340.
    const qsizetype sep = std::max(t.lastIndexOf(QLatin1Char(',')), t.lastIndexOf(QLatin1Char('.')));
    QString geheel = sep < 0 ? t : t.left(sep);
    QString decimalen = sep < 0 ? QString() : t.mid(sep + 1);
    geheel.remove(QLatin1Char('.'));
    geheel.remove(QLatin1Char(','));
    // An amount such as ",50" has no whole part and counts as 0,50, or 5000 units.
    if (geheel.isEmpty())
        geheel = QStringLiteral("0");
    // Any remaining character that is not a digit makes the amount unreadable, which is reported
    // as nullopt and not as 0.
    for (const QString& deel : {geheel, decimalen})
        for (const QChar c : deel)
            if (!c.isDigit())
                return std::nullopt;
    bool ok = false;
    qint64 raw = geheel.toLongLong(&ok) * 10000;
    if (!ok)
        return std::nullopt;
    // Padded with zeros and cut to five digits: four for the units and a fifth for rounding. "5"
    // becomes "50000", and so 5000 units.
    const QString vier = (decimalen + QStringLiteral("00000")).left(5);
    raw += vier.left(4).toLongLong();
    // Rounds half away from zero, as the sign is applied only afterwards: "0,00005" gives 1 and
    // "-0,00005" gives -1. Digits after the fifth have no influence.
    if (vier.at(4).digitValue() >= 5)
        ++raw;
    return negatief ? -raw : raw;
}

// An unreadable or blank amount is stored as NULL, which keeps it apart from a real zero.
QVariant BedragWaarde(const QString& value)
{
    const std::optional<qint64> raw = Bedrag(value);
    return raw ? QVariant(*raw) : QVariant();
}

// "dd/mm/yyyy", "dd-mm-yyyy", "dd.mm.yyyy", "yyyy-mm-dd" or "yyyymmdd".
QVariant Datum(const QString& value)
{
    const QString t = value.trimmed();
    // The first format that yields a valid date wins, and day comes before month in every format
    // with slashes, dashes or dots that starts with the day. Only the first ten characters are
    // read, so a time behind a ten-character date does no harm. Nothing valid gives NULL.
    for (const char* format : {"dd/MM/yyyy", "d/M/yyyy", "dd-MM-yyyy", "dd.MM.yyyy", "yyyy-MM-dd", "yyyyMMdd"}) {
        const QDate d = QDate::fromString(t.left(10), QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return {};
}

// --- the rows

class TListingImport
{
public:
    TListingImport(TEmbeddedSession& session, int jobType, int slID, bool stopPersoneel, bool stopScholen)
        : FSession(session), FJobType(jobType), FSLID(slID), FStopPersoneel(stopPersoneel), FStopScholen(stopScholen)
    {
    }

    // The header must be the listing of the kind the job stores.
    void CheckHeader(const char* soort)
    {
        // The listing has to exist and be of the given kind; case and surrounding blanks do not
        // matter. The check precedes the DELETE, so a wrong id does not cost another kind of
        // listing its lines.
        QSqlQuery q = FSession.Exec(S("SELECT SL_SOORT FROM SCHOOLLISTING WHERE SL_ID = :SL_ID"), {{S("SL_ID"), FSLID}});
        if (!q.next() || q.value(0).toString().trimmed().compare(QLatin1String(soort), Qt::CaseInsensitive) != 0)
            Qumoutils::RaiseServerError(S("Serverjob %d: listing %d niet gevonden."), {FJobType, FSLID});
        // Makes a repeated import replace the earlier lines instead of adding to them.
        FSession.Exec(S("DELETE FROM SCHOOLLISTINGDETAIL WHERE SLD_SCHOOLLISTING_FK = :SL_ID"), {{S("SL_ID"), FSLID}});
    }

    // The staff member of a register number; nullopt for a row to leave out.
    std::optional<int> Personeel(const QString& stamboek, int regel)
    {
        const QString nr = stamboek.trimmed();
        const auto it = FPersoneel.constFind(nr);
        if (it != FPersoneel.constEnd())
            return *it;
        // Stays empty for a blank number, which is treated as unknown without a query.
        std::optional<int> id;
        if (!nr.isEmpty()) {
            // MIN picks the lowest id when several members share the number. It also returns a row
            // holding NULL when there is none, hence the isNull test besides next().
            QSqlQuery q = FSession.Exec(S("SELECT MIN(PS_ID) FROM PERSONEEL WHERE PS_STAMBOEKNUMMER = :NR"), {{S("NR"), nr}});
            if (q.next() && !q.value(0).isNull())
                id = q.value(0).toInt();
        }
        if (!id && FStopPersoneel)
            Qumoutils::RaiseServerError(S("Onbekend personeelslid met stamboeknummer '%s' (lijn %d). Er werd niets ingelezen."),
                                        {nr, regel});
        // Only numbers that were found are cached; an unknown one is looked up again on its next
        // line.
        if (id)
            FPersoneel.insert(nr, *id);
        return id;
    }

    // The institution of an institution number; null when unknown.
    QVariant School(const QString& instellingsnummer, int regel)
    {
        QString nr = instellingsnummer.trimmed();
        bool digits = !nr.isEmpty();
        for (const QChar c : nr)
            digits = digits && c.isDigit();
        // A short number made up of digits is padded with leading zeros to six positions: "1234"
        // becomes "001234". Anything else is looked up as it stands. The padded form is also the
        // cache key, so both spellings share one entry.
        if (digits && nr.size() < 6)
            nr = nr.rightJustified(6, QLatin1Char('0'));
        const auto it = FScholen.constFind(nr);
        if (it != FScholen.constEnd())
            return *it;
        QVariant id;
        if (!nr.isEmpty()) {
            QSqlQuery q = FSession.Exec(S("SELECT MIN(I.IS_ID) FROM INSTELLING I JOIN SCHOOL SC ON SC.SC_ID = I.IS_SCHOOL_FK "
                                          "WHERE SC.SC_INSTELLINGSNUMMER = :NR"),
                                        {{S("NR"), nr}});
            if (q.next() && !q.value(0).isNull())
                id = q.value(0).toInt();
        }
        // Without the stop flag the line is still imported, with an empty institution. That
        // differs from an unknown staff member, for whom callers leave out the line.
        if (id.isNull() && FStopScholen)
            Qumoutils::RaiseServerError(S("Onbekende school met instellingsnummer '%s' (lijn %d). Er werd niets ingelezen."),
                                        {nr, regel});
        // Unknown institutions are cached as well, as a null value, so they cost one query per
        // run.
        FScholen.insert(nr, id);
        return id;
    }

    // Takes the row by value because it adds the key and the listing to it. The column list
    // follows from the names in the row, so a name may occur only once and has to be a column of
    // the table.
    void Insert(TParamValues row)
    {
        row.append({S("SLD_ID"), FSession.NextGeneratorValue(S("GEN_SCHOOLLISTINGDETAIL"))});
        row.append({S("SLD_SCHOOLLISTING_FK"), FSLID});
        // The user and time parameters are named in the statement but get no value in the row;
        // they are left to the session.
        QStringList namen{S("SLD_VERANDERDDOOR"), S("SLD_VERANDERDOP")};
        QStringList params{S(":QUMO_USER"), S(":QUMO_NOW")};
        for (const TParamValue& v : std::as_const(row)) {
            namen << v.Name;
            params << S(":") + v.Name;
        }
        FSession.Exec(S("INSERT INTO SCHOOLLISTINGDETAIL (%1) VALUES (%2)").arg(namen.join(S(", ")), params.join(S(", "))),
                      row);
        ++FStored;
    }

    int Stored() const { return FStored; }

private:
    TEmbeddedSession& FSession;
    int FJobType;
    int FSLID;
    bool FStopPersoneel;
    bool FStopScholen;
    // Register number to staff id, filled by Personeel.
    QHash<QString, int> FPersoneel;
    // Institution number, padded where needed, to institution id or null, filled by School.
    QHash<QString, QVariant> FScholen;
    int FStored = 0;
};

using V = TSalarisOverzichtVeld;

// The pay-line column each salary-overview column goes to, with its kind.
enum class TSoort { Tekst, Getal, Bedrag, Datum };
struct TDoel
{
    V Veld;
    const char* Kolom;
    TSoort Soort;
    // Maximum text length; only the Tekst kind uses it, the others carry 0.
    int Lengte;
};

// The payment, the institution and the register number are absent here, because
// ImportSalarisOverzicht handles them itself. Columns it already fills must not be added, or
// Insert would name them twice. The numerator and the percentage are read as amounts, so they are
// stored in units of 1/10000, while the denominator is a plain whole number.
const TDoel cDoelen[] = {
    {V::sovHOOFDSTRUCTUUR, "SLD_HOOFDSTRUCTUUR", TSoort::Tekst, 3},
    {V::sovINSTELLINGNAAM, "SLD_INSTELLINGNAAM", TSoort::Tekst, 125},
    {V::sovPERSNAAM, "SLD_TITULARIS", TSoort::Tekst, 45},
    {V::sovSTRAAT, "SLD_STRAAT", TSoort::Tekst, 80},
    {V::sovPOSTCODE, "SLD_POSTCODE", TSoort::Tekst, 10},
    {V::sovGEMEENTE, "SLD_GEMEENTE", TSoort::Tekst, 80},
    {V::sovPERSIBAN, "SLD_REKENINGNUMMER", TSoort::Tekst, 34},
    {V::sovPERSBIC, "SLD_BIC", TSoort::Tekst, 11},
    {V::sovBEGINDATUM, "SLD_PERIODEVAN", TSoort::Datum, 0},
    {V::sovEINDDATUM, "SLD_PERIODETOT", TSoort::Datum, 0},
    {V::sovHERKOMST, "SLD_HERKOMST", TSoort::Tekst, 7},
    {V::sovSALARISCOMPONENT, "SLD_SALARISCOMPONENT", TSoort::Tekst, 50},
    {V::sovGHA, "SLD_GHA", TSoort::Tekst, 1},
    {V::sovNINW, "SLD_NINW", TSoort::Tekst, 1},
    {V::sovBS, "SLD_BS", TSoort::Getal, 0},
    {V::sovBSOMSCHRIJVING, "SLD_BSOMSCHRIJVING", TSoort::Tekst, 80},
    {V::sovPINK, "SLD_PINK", TSoort::Tekst, 1},
    {V::sovPGHA, "SLD_PGHA", TSoort::Tekst, 1},
    {V::sovKTL, "SLD_KTL", TSoort::Getal, 0},
    {V::sovGEHKTL, "SLD_GEHKTL", TSoort::Getal, 0},
    {V::sovASC, "SLD_ASC", TSoort::Getal, 0},
    {V::sovGEHASC, "SLD_GEHASC", TSoort::Getal, 0},
    {V::sovAPTL, "SLD_APTL", TSoort::Getal, 0},
    {V::sovGEHAPTL, "SLD_GEHAPTL", TSoort::Getal, 0},
    {V::sovATO, "SLD_ATO", TSoort::Getal, 0},
    {V::sovATOOMSCHRIJVING, "SLD_ATOOMSCHRIJVING", TSoort::Tekst, 80},
    {V::sovPC, "SLD_PC", TSoort::Tekst, 10},
    {V::sovPCOMSCHRIJVING, "SLD_PCOMSCHRIJVING", TSoort::Tekst, 80},
    {V::sovTELLER, "SLD_OPDRACHTTELLER", TSoort::Bedrag, 0},
    {V::sovNOEMER, "SLD_OPDRACHTNOEMER", TSoort::Getal, 0},
    {V::sovPERCENT, "SLD_PERCENTAGE", TSoort::Bedrag, 0},
    {V::sovBAR, "SLD_BAREMA", TSoort::Tekst, 3},
    {V::sovANCIEN, "SLD_ANCIEN", TSoort::Tekst, 10},
    {V::sovBEDRAG, "SLD_BEDRAG", TSoort::Bedrag, 0},
    {V::sovHBO, "SLD_HBO", TSoort::Tekst, 1},
    {V::sovLOONRECHT, "SLD_LOONRECHT", TSoort::Tekst, 40},
    {V::sovAARDWACHTGELD, "SLD_AARDWACHTGELD", TSoort::Tekst, 50},
    {V::sovSTAKING, "SLD_STAKING", TSoort::Tekst, 30},
    {V::sovDO, "SLD_DO", TSoort::Getal, 0},
    {V::sovDOOMSCHRIJVING, "SLD_DOOMSCHRIJVING", TSoort::Tekst, 80},
    {V::sovREGULARISATIE, "SLD_REGULARISATIE", TSoort::Tekst, 50},
    {V::sovHERKENNING, "SLD_HERKENNING", TSoort::Tekst, 50},
    {V::sovTYPEVAA, "SLD_TYPEVAA", TSoort::Tekst, 50},
    {V::sovPRIVEGEBRUIKTEBET, "SLD_PRIVEGEBRUIK", TSoort::Tekst, 50},
    {V::sovGEBRUIKWAGEN, "SLD_GEBRUIKWAGEN", TSoort::Tekst, 50},
    {V::sovJBVAA, "SLD_JBVAA", TSoort::Bedrag, 0},
    {V::sovJBEIGENBIJDRAGEVAA, "SLD_JBEIGENBIJDRAGE", TSoort::Bedrag, 0},
    {V::sovJBSOLIDARITEITSBIJDRAGE, "SLD_JBSOLIDARITEIT", TSoort::Bedrag, 0},
    {V::sovNUMMERPLAAT, "SLD_NUMMERPLAAT", TSoort::Tekst, 10},
    {V::sovJAARSALARIS, "SLD_JAARWEDDE", TSoort::Bedrag, 0},
    {V::sovIND, "SOD_IND", TSoort::Tekst, 1},
    {V::sovBRUTO, "SLD_BRUTOMAANDWEDDE", TSoort::Bedrag, 0},
    {V::sovHS, "SLD_HS", TSoort::Tekst, 1},
    {V::sovSOCAFH, "SLD_SOCAFH", TSoort::Bedrag, 0},
    {V::sovRSZ, "SLD_RSZ", TSoort::Bedrag, 0},
    {V::sovWB, "SLD_WB", TSoort::Bedrag, 0},
    {V::sovFOP, "SLD_FOP", TSoort::Bedrag, 0},
    {V::sovBELASTBAAR, "SLD_BELASTBAAR", TSoort::Bedrag, 0},
    {V::sovBV, "SLD_TAKS", TSoort::Bedrag, 0},
    {V::sovNBV, "SLD_NBV", TSoort::Bedrag, 0},
    {V::sovVAA, "SLD_NATURA", TSoort::Bedrag, 0},
    {V::sovBBSZ, "SLD_BBSZ", TSoort::Bedrag, 0},
    {V::sovNETTO, "SLD_TOTAALNETTO", TSoort::Bedrag, 0},
    {V::sovRSZWG, "SLD_RSZWG", TSoort::Bedrag, 0},
};

// Each conversion gives NULL for a value that is blank or cannot be read, except that unreadable
// text does not exist as such: text is only trimmed and cut.
QVariant Waarde(const TDoel& doel, const QString& value)
{
    switch (doel.Soort) {
    case TSoort::Tekst:
        return Tekst(value, doel.Lengte);
    case TSoort::Getal:
        return Getal(value);
    case TSoort::Bedrag:
        return BedragWaarde(value);
    case TSoort::Datum:
        return Datum(value);
    }
    return {};
}

// The payment: year, month and number as "yyyymm" followed by the number
// (digits only, separators left out); the listing's own month when the
// column says nothing.
void Betaling(const QString& value, int jaar, int maand, TParamValues& row)
{
    // Dropping the separators makes "2023/09/1" and "2023091" equal: year 2023, month 9, number 1.
    QString digits;
    for (const QChar c : value)
        if (c.isDigit())
            digits += c;
    int bj = jaar;
    int bm = maand;
    QVariant nr;
    // Fewer than six digits, or an impossible year or month such as "202313", leaves the listing's
    // own year and month in place and the number NULL.
    if (digits.size() >= 6) {
        const int j = digits.left(4).toInt();
        const int m = digits.mid(4, 2).toInt();
        if (j >= 1900 && m >= 1 && m <= 12) {
            bj = j;
            bm = m;
            // With exactly six digits there is no payment number, and NULL is stored.
            if (digits.size() > 6)
                nr = digits.mid(6).toInt();
        }
    }
    row.append({S("SLD_BETALINGSJAAR"), bj});
    row.append({S("SLD_BETALINGSMAAND"), bm});
    row.append({S("SLD_BETALINGNUMMER"), nr});
}

TJobResult ImportSalarisOverzicht(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 5)
        Builtinjobs::RaiseBadJobData(JobImportSalarisOverzicht);
    // The data holds the listing id, the zip content, the name of the entry in it and the two stop
    // flags, in that order.
    const int soID = Builtinjobs::JobInt(data, 0, JobImportSalarisOverzicht);
    const QByteArray zip = data.at(1).toByteArray();
    const QString entry = data.at(2).toString();
    TListingImport import(session, JobImportSalarisOverzicht, soID, data.at(3).toBool(), data.at(4).toBool());
    import.CheckHeader("SO");
    // Year and month of the listing, the fallback for lines without a usable payment. CheckHeader
    // has already established that the row exists.
    QSqlQuery kop = session.Exec(S("SELECT SL_JAAR, SL_MAAND FROM SCHOOLLISTING WHERE SL_ID = :SL_ID"), {{S("SL_ID"), soID}});
    kop.next();
    const int jaar = kop.value(0).toInt();
    const int maand = kop.value(1).toInt();

    QByteArray bytes;
    try {
        const TZipReader reader(zip, entry);
        bytes = reader.Read(entry);
    } catch (const EZipError& e) {
        Qumoutils::RaiseServerError(S("Serverjob %d: het salarisoverzicht kan niet gelezen worden: %s"),
                                    {JobImportSalarisOverzicht, e.Message()});
    }
    QStringList lines = DecodeTekst(bytes).split(QLatin1Char('\n'));
    // Lines may end in CR LF or in LF alone; the CR would otherwise stick to the last field.
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // Splitting an empty text still gives one empty line, so the second test is the one that
    // catches an empty file.
    if (lines.isEmpty() || lines.first().trimmed().isEmpty())
        Qumoutils::RaiseServerError(S("Serverjob %d: het salarisoverzicht heeft geen kopregel."), {JobImportSalarisOverzicht});

    // Where each kind stands in the file, by the names of its first line.
    const QStringList kop_namen = SplitCsv(lines.first());
    QHash<int, int> kolom; // kind -> column
    // The first column is taken as the payment whatever its heading says, which is why the search
    // below starts at column 1.
    kolom.insert(int(V::sovBETALING), 0);
    for (int i = 1; i < kop_namen.size(); ++i)
        for (int v = 1; v < cVelden; ++v)
            if (!kolom.contains(v) && TSalarisOverzicht::FieldNameIsValid(kop_namen.at(i).trimmed(), V(v))) {
                kolom.insert(v, i);
                break;
            }
    // Without these two columns no line can be tied to an institution or a staff member, so the
    // import stops before the first row.
    for (const V nodig : {V::sovINSTELLING, V::sovPERSSTAMBOEKNR})
        if (!kolom.contains(int(nodig)))
            Qumoutils::RaiseServerError(S("Serverjob %d: de kolom %s ontbreekt in het salarisoverzicht."),
                                        {JobImportSalarisOverzicht, TSalarisOverzicht::GetSalarisOverzichtFieldName(nodig)});

    // The index counts from the heading at 0, so regel + 1 is the line number a user sees in the
    // file. Blank lines are skipped but counted.
    for (int regel = 1; regel < lines.size(); ++regel) {
        if (lines.at(regel).trimmed().isEmpty())
            continue;
        const QStringList velden = SplitCsv(lines.at(regel));
        // A kind without a column gives index -1, and value() returns an empty text for that as
        // well as for a line that is too short. Such fields end up as NULL instead of failing.
        const auto veld = [&](V v) { return velden.value(kolom.value(int(v), -1)); };
        const std::optional<int> ps = import.Personeel(veld(V::sovPERSSTAMBOEKNR), regel + 1);
        // Left out before the institution is looked up, so an unknown institution on such a line
        // raises no error.
        if (!ps)
            continue;
        TParamValues row{{S("SLD_PERSONEEL_FK"), *ps},
                         {S("SLD_SCHOOL_FK"), import.School(veld(V::sovINSTELLING), regel + 1)},
                         {S("SLD_SCHOOLNR"), Tekst(veld(V::sovINSTELLING), 6)}};
        Betaling(veld(V::sovBETALING), jaar, maand, row);
        // A kind missing from the file is left out of the INSERT altogether, while a blank field
        // under an existing heading is stored as NULL.
        for (const TDoel& doel : cDoelen)
            if (kolom.contains(int(doel.Veld)))
                row.append({QString::fromLatin1(doel.Kolom), Waarde(doel, veld(doel.Veld))});
        import.Insert(row);
    }
    return {QString::number(import.Stored()), 0};
}

// The Of overloads turn empty values of the payment file into NULL: an invalid date, blank text or
// a blank character.
QVariant Of(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// A size of 0 means that the text is trimmed but not cut.
QVariant Of(const QString& t, int size = 0)
{
    const QString v = t.trimmed();
    return v.isEmpty() ? QVariant() : QVariant(size > 0 ? v.left(size) : v);
}

QVariant Of(QChar c)
{
    return c.isNull() || c.isSpace() ? QVariant() : QVariant(QString(c));
}

TJobResult ImportBetaaltape(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 3)
        Builtinjobs::RaiseBadJobData(JobImportBetaaltape);
    const int slID = Builtinjobs::JobInt(data, 0, JobImportBetaaltape);
    // A set of bits: one tells how the text in the third item is packed, the other two are the
    // stop flags.
    const int vlaggen = Builtinjobs::JobInt(data, 1, JobImportBetaaltape);
    const QString tekst = data.at(2).toString();
    // The parser reads bytes, so text that was sent as such is first put back into Windows-1252.
    const QByteArray bytes = (vlaggen & VlagBytes) ? Betalingsbestand::Uitpakken(tekst) : Win1252::Encode(tekst);
    TListingImport import(session, JobImportBetaaltape, slID, vlaggen & VlagStopPersoneel, vlaggen & VlagStopScholen);
    import.CheckHeader("SL");

    TSchoolListing listing;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    listing.LoadFromStream(buffer);
    // A single parse error refuses the whole file. The message gives the number of errors and the
    // first one.
    if (listing.GetErrorCount() > 0)
        Qumoutils::RaiseServerError(S("Het zendingsbestand bevat %d fouten: %s"),
                                    {listing.GetErrorCount(), listing.GetError(0)});
    // Numbers the lines across all messages, including lines that are skipped, so an error message
    // points to a position in the whole listing and not within one message.
    int regel = 0;
    for (int b = 0; b < listing.GetBerichtCount(); ++b) {
        const TBericht* bericht = listing.GetBericht(b);
        for (int l = 0; l < bericht->GetLineCount(); ++l) {
            ++regel;
            // Messages can hold other kinds of lines; those give a null pointer here and are
            // passed over.
            const auto* lijn = dynamic_cast<const TListingLijn*>(bericht->GetLine(l));
            if (!lijn)
                continue;
            const std::optional<int> ps = import.Personeel(lijn->StamboekNummer(), regel);
            if (!ps)
                continue;
            // The school number stands in when the institution number is blank. The same choice
            // serves both the lookup and the stored SLD_SCHOOLNR.
            const QString inst =
                lijn->InstellingsNummer().trimmed().isEmpty() ? lijn->SchoolNr() : lijn->InstellingsNummer();
            // Stores the raw integer of the amount, which avoids a detour through floating point.
            const auto bedrag = [](Currency c) { return QVariant(c.Raw()); };
            import.Insert({{S("SLD_PERSONEEL_FK"), *ps},
                           {S("SLD_SCHOOL_FK"), import.School(inst, regel)},
                           {S("SLD_BETALINGSJAAR"), lijn->BetalingsJaar()},
                           {S("SLD_BETALINGSMAAND"), lijn->BetalingsMaand()},
                           {S("SLD_BETALINGNUMMER"), lijn->BetalingsNr()},
                           {S("SLD_SO"), Of(lijn->SO())},
                           {S("SLD_DA"), Of(lijn->DA())},
                           {S("SLD_KANTLO"), Of(lijn->Kantlo(), 2)},
                           {S("SLD_TEKBEG"), Of(lijn->TekBeg())},
                           {S("SLD_CODE"), Of(lijn->Code(), 2)},
                           {S("SLD_CODESTOCKBER"), Of(lijn->CodeStockBer(), 2)},
                           {S("SLD_ERROR"), Of(lijn->ErrorCode(), 2)},
                           {S("SLD_PERIODEVAN"), Of(lijn->PeriodeVan())},
                           {S("SLD_PERIODETOT"), Of(lijn->PeriodeTot())},
                           {S("SLD_PERIODETR"), Of(lijn->PeriodeTR())},
                           {S("SLD_SOC"), lijn->Soc()},
                           {S("SLD_FU"), lijn->FU()},
                           {S("SLD_INDEX"), lijn->TheIndex()},
                           {S("SLD_PTLCODE"), lijn->PTLCode()},
                           {S("SLD_PTLKINDEREN"), lijn->PTLKinderen()},
                           {S("SLD_BS"), lijn->BS()},
                           {S("SLD_BAREMA"), Of(lijn->Barema(), 3)},
                           {S("SLD_CATPERS"), Of(lijn->CatPers(), 2)},
                           {S("SLD_PERCENTAGE"), bedrag(lijn->Percentage())},
                           {S("SLD_CAR"), Of(lijn->Car())},
                           {S("SLD_ANCIENMAAND"), lijn->AncienMaand()},
                           {S("SLD_ANCIENJAAR"), lijn->AncienJaar()},
                           {S("SLD_ANCIENBEP"), Of(lijn->AncienBEP())},
                           {S("SLD_OPDRACHTTELLER"), bedrag(lijn->OpdrachtTeller())},
                           {S("SLD_OPDRACHTNOEMER"), lijn->OpdrachtNoemer()},
                           {S("SLD_NRAGENT"), Of(lijn->NRAgent(), 3)},
                           {S("SLD_C5565"), Of(lijn->C5565())},
                           {S("SLD_TEKBER"), Of(lijn->TekBer())},
                           {S("SLD_JAARWEDDE"), bedrag(lijn->JaarWedde())},
                           {S("SLD_BRUTOMAANDWEDDE"), bedrag(lijn->BrutoMaandWedde())},
                           {S("SLD_NATURA"), bedrag(lijn->Natura())},
                           {S("SLD_HAARDSTANDTOELAGE"), bedrag(lijn->HaardStandToelage())},
                           {S("SLD_FOP"), bedrag(lijn->FOP())},
                           {S("SLD_RSZ"), bedrag(lijn->RSZ())},
                           {S("SLD_TAKS"), bedrag(lijn->Taks())},
                           {S("SLD_NBVKIND"), bedrag(lijn->NBVKind())},
                           {S("SLD_TOTAALNETTO"), bedrag(lijn->TotaalNetto())},
                           {S("SLD_BELASTBAAR"), bedrag(lijn->BelastBaar())},
                           {S("SLD_VAREJTVAKG"), bedrag(lijn->VAREJTVAKG())},
                           {S("SLD_PERCENTTAKS"), bedrag(lijn->PercentTaks())},
                           {S("SLD_IND"), lijn->Ind()},
                           {S("SLD_EINDDATUM"), Of(lijn->EindDatum())},
                           {S("SLD_DATUMMUTATIE"), Of(lijn->DatumMutatie())},
                           {S("SLD_SOORTMUTATIE"), lijn->SoortMutatie()},
                           {S("SLD_ALLERLEI"), Of(lijn->Allerlei(), 5)},
                           {S("SLD_V105"), Of(lijn->V105())},
                           {S("SLD_V106"), Of(lijn->V106())},
                           {S("SLD_OA"), Of(lijn->OA())},
                           {S("SLD_V0"), Of(lijn->V0())},
                           {S("SLD_SCHOOLNR"), Of(inst, 6)},
                           {S("SLD_HOOFDSTRUCTUUR"), Of(lijn->HoofdStructuur(), 3)},
                           {S("SLD_OUDNUMMERMAAND"), lijn->OudeMaand()},
                           {S("SLD_OUDNUMMERJAAR"), lijn->OudJaar()},
                           {S("SLD_OUDNUMMERNR"), lijn->OudeNR()},
                           {S("SLD_TITULARIS"), Of(lijn->Titularis(), 45)},
                           {S("SLD_REKENINGNUMMER"),
                            Of(lijn->IBAN().trimmed().isEmpty() ? lijn->RekeningNummer() : lijn->IBAN(), 34)},
                           {S("SLD_BIC"), Of(lijn->BIC(), 11)},
                           {S("SLD_JAARWEDDE100"), bedrag(lijn->JaarWedde100())},
                           {S("SLD_CAO"), Of(lijn->CAO(), 2)},
                           {S("SLD_REST"), Of(lijn->Rest())},
                           {S("SLD_GESCHIL"), Of(lijn->Geschil())},
                           {S("SLD_WSHOOFDDOSSIER"), Of(lijn->WSHoofdDossier(), 2)},
                           {S("SLD_WSDET"), Of(lijn->WSDET(), 2)},
                           {S("SLD_STRWS"), Of(lijn->STRWS())},
                           {S("SLD_STATUTAIR"), Of(lijn->Statutair(), 2)},
                           {S("SLD_SCHOOLGEO"), Of(lijn->SCHOOLGEO(), 5)}});
        }
    }
    return {QString::number(import.Stored()), 0};
}

// Shared registration of both imports, under the same rights key. Clean does nothing, since the
// result consists of detail lines that have to remain after the job.
void Register(TEmbeddedServer& server, int job, TServerJobHandler::TExecute execute)
{
    server.RegisterJobHandler(job, {
                                       .Execute = std::move(execute),
                                       .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                       .RightsKey = QString::fromLatin1(cRightsKey),
                                   });
}

} // namespace

namespace Schoollistingjobs {

void RegisterSchoollistingJobs(TEmbeddedServer& server)
{
    Register(server, JobImportSalarisOverzicht, &ImportSalarisOverzicht);
    Register(server, JobImportBetaaltape, &ImportBetaaltape);
}

} // namespace Schoollistingjobs
