// The tax-fiche file: the written files compared zone by zone with files
// written by hand, the refusals of sender and declarant, the checks of each
// fiche, and the amount and text rules. BelcotaxWire writes the files for the
// xmllint check (cmake/belcotax_xmllint.cmake).

#include "formats/Belcotax.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Rtlerrors.h"
#include "Testpaths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Row = QVariantMap;

QDate D(int y, int m, int d)
{
    return QDate(y, m, d);
}

// --- job data ---------------------------------------------------------------------

std::unique_ptr<TQumoClientDataSet> MakeJobdata(TBelcotaxType type, const QList<Row>& rows,
                                                const QString& leaveOut = QString())
{
    // Builds an open data set in memory with the fields of one fiche type and the given rows. The
    // caller owns it, and a successful run of the writer closes it again.
    auto ds = std::make_unique<TQumoClientDataSet>();
    auto add = [&](const char* name, TFieldType ft) {
        // A field named in leaveOut is never defined, which gives job data with one column short.
        // AMissingFieldStopsTheRunAndSavesNothing uses this for DAGTARIEF4.
        if (QString::fromLatin1(name) != leaveOut)
            ds->FieldDefs().Add(QString::fromLatin1(name), ft, ft == TFieldType::ftString ? 100 : 0);
    };
    // The amounts and daily rates per period are text fields here, so a row can carry "12,5",
    // "12.345" or "twaalf" and put the writer's own conversion to the test. A row value for a
    // numeric field could not hold such input.
    if (type == TBelcotaxType::btKinderopvang) {
        for (const char* n : {"LL_NAAM", "LL_VOORNAAM", "LL_RIJKSREGISTERNR", "LA_STRAAT", "LA_STRAATNR",
                              "LA_STRAATBUS", "GM_POSTNUMMER", "GM_DEELGEMEENTE", "LLLANDNIS", "LDNAAM",
                              "LDVOORNAAM", "LDRRNR", "LDSTRAAT", "LDSTRAATNR", "LDSTRAATBUS", "LDPOSTNUMMER",
                              "LDDEELGEMEENTE", "LDLANDNIS", "BEDRAG1", "BEDRAG2", "BEDRAG3", "BEDRAG4", "DAGTARIEF1",
                              "DAGTARIEF2", "DAGTARIEF3", "DAGTARIEF4", "J_BOOLEAN1", "J_BOOLEAN2", "J_BOOLEAN3",
                              "J_BOOLEAN4"})
            add(n, TFieldType::ftString);
        for (const char* n : {"LL_GEBOORTEDATUM", "J_DATE3", "J_DATE4", "J_DATE5", "J_DATE6", "J_DATE7", "J_DATE8",
                              "J_DATE9", "J_DATE10"})
            add(n, TFieldType::ftDate);
        for (const char* n : {"AANTAL1", "AANTAL2", "AANTAL3", "AANTAL4"})
            add(n, TFieldType::ftInteger);
        // The total is a real currency field, unlike the four amounts it sums up, so it goes
        // through the Currency form of GetAmountInEuroCent rather than the text form.
        add("BETAALD", TFieldType::ftCurrency);
    } else {
        // Staff rows have a layout of their own: one birth date and all amounts as currency, with
        // no periods.
        for (const char* n : {"NAAM", "VOORNAAM", "RIJKSREGISTERNUMMER", "STRAAT", "STRAATNR", "STRAATBUS",
                              "POSTNUMMER", "GEMEENTE", "LANDNIS", "NMBS", "LIJN"})
            add(n, TFieldType::ftString);
        add("GEBOORTEDATUM", TFieldType::ftDate);
        for (const char* n : {"OPENBAARVERVOERBEDRAG", "DVOV", "DVAUTO", "DVFIETS", "FIETSVERGOEDINGZONDERDV",
                              "BEDRAG", "BEDRAG2", "BEDRAG3", "FIETSKILOMETERSZONDERDV"})
            add(n, TFieldType::ftCurrency);
    }
    // The field definitions must be complete before this call, because the data set takes its
    // columns from them and rows can be appended only afterwards.
    ds->CreateDataSet();
    for (const Row& row : rows) {
        ds->Append();
        // Values are set by field name, and a key without a matching field is passed over in
        // silence. A misspelt key in a row therefore leaves its field empty and raises no failure
        // here. Fields the row does not mention stay as Append left them.
        for (auto it = row.begin(); it != row.end(); ++it)
            if (TField* f = ds->FindField(it.key()))
                f->SetValue(it.value());
        ds->Post();
    }
    return ds;
}

// Three children of the fixture: periods 1 and 3 shown with a full-stop
// amount; four periods and a debtor abroad with a comma amount, a negative
// and an empty daily rate; no period shown and no register number.
Row Kind1()
{
    // The total is raw 325000, which is 32.50: 12.5 of period 1 plus 20,00 of period 3. The 99 of
    // period 2 is not in it, because J_BOOLEAN2 is "-". The blanks around LDSTRAAT are deliberate
    // input for the trimming. Several checks build on these periods: period 1 runs from 1
    // September to 31 October, 61 days.
    return {{"LL_NAAM", "Peeters"}, {"LL_VOORNAAM", "Jan"}, {"LL_RIJKSREGISTERNR", "15010112345"},
            {"LL_GEBOORTEDATUM", D(2015, 1, 1)}, {"LA_STRAAT", "Kerkstraat"}, {"LA_STRAATNR", "12"},
            {"GM_POSTNUMMER", "2000"}, {"GM_DEELGEMEENTE", "Antwerpen"}, {"LLLANDNIS", "00150"},
            {"LDNAAM", "Peeters"}, {"LDVOORNAAM", "Piet"}, {"LDRRNR", "85010112345"}, {"LDSTRAAT", " Kerkstraat "},
            {"LDSTRAATNR", "12"}, {"LDPOSTNUMMER", "2000"}, {"LDDEELGEMEENTE", "Antwerpen"}, {"LDLANDNIS", "00150"},
            {"J_DATE3", D(2022, 9, 1)}, {"J_DATE4", D(2022, 10, 31)}, {"J_DATE5", D(2022, 11, 1)},
            {"J_DATE6", D(2022, 11, 30)}, {"J_DATE7", D(2022, 12, 1)}, {"J_DATE8", D(2022, 12, 23)},
            {"BEDRAG1", "12.5"}, {"BEDRAG2", "99"}, {"BEDRAG3", "20,00"}, {"AANTAL1", 10}, {"AANTAL2", 3},
            {"AANTAL3", 4}, {"DAGTARIEF1", "1.25"}, {"DAGTARIEF2", "3"}, {"DAGTARIEF3", "5"}, {"J_BOOLEAN1", "+"},
            {"J_BOOLEAN2", "-"}, {"J_BOOLEAN3", "+"}, {"BETAALD", QVariant::fromValue(Currency::FromRaw(325000))}};
}

Row Kind2()
{
    // The total is raw 398400, which is 39.84: 12.50 + 12.34 + 10 + 5, with 12.345 counted as
    // 12.34 because cents are cut off and not rounded. Keep it in step when an amount changes.
    // DAGTARIEF3 is left unset and DAGTARIEF2 is negative. Period 2, 1 April to 30 June, has 91
    // days.
    return {{"LL_NAAM", "De Vries"}, {"LL_VOORNAAM", "Emma"}, {"LL_RIJKSREGISTERNR", "16020254321"},
            {"LL_GEBOORTEDATUM", D(2016, 2, 2)}, {"LA_STRAAT", "Dorpsweg"}, {"LA_STRAATNR", "4"},
            {"LA_STRAATBUS", "b"}, {"GM_POSTNUMMER", "2018"}, {"GM_DEELGEMEENTE", "Antwerpen"},
            {"LLLANDNIS", "00150"}, {"LDNAAM", "De Vries"}, {"LDVOORNAAM", "Kees"}, {"LDRRNR", "80030312345"},
            {"LDSTRAAT", "Prinsengracht"}, {"LDSTRAATNR", "263"}, {"LDSTRAATBUS", "2"}, {"LDPOSTNUMMER", "1016 GV"},
            {"LDDEELGEMEENTE", "Amsterdam"}, {"LDLANDNIS", "00528"}, {"J_DATE3", D(2022, 1, 3)},
            {"J_DATE4", D(2022, 3, 31)}, {"J_DATE5", D(2022, 4, 1)}, {"J_DATE6", D(2022, 6, 30)},
            {"J_DATE7", D(2022, 9, 1)}, {"J_DATE8", D(2022, 10, 31)}, {"J_DATE9", D(2022, 11, 1)},
            {"J_DATE10", D(2022, 12, 31)}, {"BEDRAG1", "12,5"}, {"BEDRAG2", "12.345"}, {"BEDRAG3", "10"},
            {"BEDRAG4", "5"}, {"AANTAL1", 5}, {"AANTAL2", 4}, {"AANTAL3", 2}, {"AANTAL4", 1}, {"DAGTARIEF1", "2.5"},
            {"DAGTARIEF2", "-1"}, {"DAGTARIEF4", "5"}, {"J_BOOLEAN1", "+"}, {"J_BOOLEAN2", "+"},
            {"J_BOOLEAN3", "+"}, {"J_BOOLEAN4", "+"}, {"BETAALD", QVariant::fromValue(Currency::FromRaw(398400))}};
}

Row Kind3()
{
    // Without a register number the name, full address and birth date are mandatory, so all of
    // them are filled in here. The single period begins and ends on 4 July, which counts as one
    // day and so allows AANTAL1 = 1. Other tests use this row as the valid fiche beside a failing
    // one, so it must keep passing every check.
    return {{"LL_NAAM", "Claes"}, {"LL_VOORNAAM", "Lore"}, {"LL_GEBOORTEDATUM", D(2019, 5, 6)},
            {"LA_STRAAT", "Molenstraat"}, {"LA_STRAATNR", "7"}, {"GM_POSTNUMMER", "2100"},
            {"GM_DEELGEMEENTE", "Deurne"}, {"LLLANDNIS", "00150"}, {"LDNAAM", "Claes"}, {"LDVOORNAAM", "Tom"},
            {"LDRRNR", "88040412345"}, {"LDSTRAAT", "Molenstraat"}, {"LDSTRAATNR", "7"}, {"LDPOSTNUMMER", "2100"},
            {"LDDEELGEMEENTE", "Deurne"}, {"LDLANDNIS", "00150"}, {"J_DATE3", D(2022, 7, 4)},
            {"J_DATE4", D(2022, 7, 4)}, {"BEDRAG1", "7"}, {"AANTAL1", 1}, {"DAGTARIEF1", "7"}, {"J_BOOLEAN1", "-"},
            {"BETAALD", QVariant::fromValue(Currency::FromRaw(70000))}};
}

// Returns a copy of the row with one currency field set. The value is raw, in ten-thousandths:
// 70000 stands for 7.00.
Row Cur(Row row, const char* name, qint64 raw)
{
    row.insert(QString::fromLatin1(name), QVariant::fromValue(Currency::FromRaw(raw)));
    return row;
}

// The units of the amounts differ: ov, dvov and bedrag are whole euros and are multiplied by 10000
// here, while fz is already a raw currency value. So 100 for ov means 100.00, and 25.50 for fz has
// to be passed as 255000. The remaining currency fields stay unset.
Row Personeel(const char* naam, const char* voornaam, qint64 ov, qint64 dvov, qint64 fz, qint64 bedrag)
{
    Row row{{"NAAM", naam}, {"VOORNAAM", voornaam}, {"RIJKSREGISTERNUMMER", "75050512345"},
            {"GEBOORTEDATUM", D(1975, 5, 5)}, {"STRAAT", "Lindelei"}, {"STRAATNR", "8"}, {"POSTNUMMER", "2000"},
            {"GEMEENTE", "Antwerpen"}, {"LANDNIS", "00150"}};
    row = Cur(row, "OPENBAARVERVOERBEDRAG", ov * 10000);
    row = Cur(row, "DVOV", dvov * 10000);
    row = Cur(row, "FIETSVERGOEDINGZONDERDV", fz);
    row = Cur(row, "BEDRAG", bedrag * 10000);
    return row;
}

// Fills the writer with a sender and a declarant that pass all checks, so that a test changes just
// the part it is about. It replaces both records completely; changes made by a test must therefore
// come after this call.
void SetUpWriter(TBelcoTax& bt, const QString& fileName)
{
    bt.SetBelcotaxJobID(77);
    bt.SetInkomstenjaar(2022);
    bt.SetFileName(fileName);
    bt.SetTaalcode(QStringLiteral("1"));
    TVerzendingBeginRecord v;
    v.AanmaakDatum = D(2023, 2, 15);
    v.Naam = QStringLiteral("Scholengroep De Linde");
    v.Straat = QStringLiteral("Schoolstraat");
    v.Nummer = QStringLiteral("1");
    v.Bus = QStringLiteral("A");
    v.Postcode = QStringLiteral("2000");
    v.Gemeente = QStringLiteral("Antwerpen");
    // Written with a plus sign, brackets and blanks on purpose: CheckTelefoonNummer reduces this
    // text to its digits, 3231234567.
    v.Telefoon = QStringLiteral("+32 (3) 123 45 67");
    v.Email = QStringLiteral("info@delinde.be");
    v.Contactpersoon = QStringLiteral("An Janssens");
    v.Ondernemingsnummer = QStringLiteral("0123456789");
    bt.SetVerzendingBeginRecord(v);
    TAangifteBeginRecord a;
    a.Ondernemingsnummer = QStringLiteral("0123456789");
    // This name has 40 characters, more than the 28 of zone a1011_naamnl1, so the fixtures also
    // cover the split that carries the rest over to a1012_naamnl2.
    a.Naam = QStringLiteral("Vrije Basisschool Sint-Jozef Kapelleveld");
    a.Straat = QStringLiteral("Kerkplein");
    a.Nummer = QStringLiteral("3");
    a.Postcode = QStringLiteral("2000");
    a.Gemeente = QStringLiteral("Antwerpen");
    a.Telefoonnummer = QStringLiteral("03/111.22.33");
    bt.SetAangifteBeginRecord(a);
    bt.SetCertificatie(2);
    bt.SetCertificatieNaam(QStringLiteral("Kind en Gezin"));
    bt.SetCertificatieOndernemingsnummer(QStringLiteral("0999888777"));
    bt.SetCertificatieStraat(QStringLiteral("Hallepoortlaan"));
    bt.SetCertificatieNummer(QStringLiteral("27"));
    bt.SetCertificatiePostcode(QStringLiteral("1060"));
    bt.SetCertificatieGemeente(QStringLiteral("Brussel"));
}

// The document as a list of tokens, whitespace between elements dropped, so
// that a fixture may be indented for reading.
QStringList Tokens(const QByteArray& xml)
{
    // Entities are already resolved by the reader, so an ampersand compares equal however it was
    // escaped. Text keeps its own blanks, so a zone with a leading or trailing blank too many
    // still differs.
    QStringList tokens;
    QXmlStreamReader reader(xml);
    // A parse error also makes atEnd() true, so a damaged file ends the loop instead of hanging
    // it; the check after the loop then reports the error.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            // The declaration becomes a token too, so a different XML version or encoding counts
            // as a difference.
            tokens << QStringLiteral("?xml %1 %2").arg(reader.documentVersion(), reader.documentEncoding());
            break;
        case QXmlStreamReader::StartElement: {
            QString t = QLatin1Char('<') + reader.qualifiedName().toString();
            // Attributes are joined in the order in which they stand in the file, so the order
            // matters in the comparison although XML itself gives it no meaning.
            for (const QXmlStreamAttribute& at : reader.attributes())
                t += QLatin1Char(' ') + at.qualifiedName().toString() + QLatin1Char('=') + at.value().toString();
            tokens << t;
            break;
        }
        case QXmlStreamReader::EndElement:
            tokens << QStringLiteral("</") + reader.qualifiedName().toString();
            break;
        case QXmlStreamReader::Characters:
            // This drops the indentation, but also a zone whose whole text is blanks: such a zone
            // compares equal to an empty one.
            if (!reader.isWhitespace())
                tokens << reader.text().toString();
            break;
        // Comments and other token kinds are ignored, so a fixture may carry remarks.
        default:
            break;
        }
    }
    // EXPECT and not ASSERT, because a fatal gtest assertion can be used only in a function that
    // returns void. The tokens read up to the error are still returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return tokens;
}

// When the file cannot be opened the failure is recorded and an empty array comes back, so the
// calling test runs on and may report more failures that follow from this one.
QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The fatal assertion in here leaves just this helper, not the test that called it; code after the
// call still runs.
void ExpectSameAsFixture(const QString& written, const char* fixture)
{
    const QStringList got = Tokens(ReadFile(written));
    const QStringList want = Tokens(ReadFile(Testpaths::Path(Testpaths::DataDir, "/belcotax/") + QLatin1String(fixture)));
    // The common part is compared before the sizes. A missing or extra element then shows up as
    // the first token that differs, with its place, instead of as two unequal counts.
    const qsizetype n = std::min(got.size(), want.size());
    for (qsizetype i = 0; i < n; ++i)
        ASSERT_EQ(got[i].toStdString(), want[i].toStdString()) << "token " << i << " of " << fixture;
    // Catches the case where one list is the beginning of the other, which the loop cannot see.
    EXPECT_EQ(got.size(), want.size()) << fixture;
}

// The outcome of one run. FileName is filled in for a refused run as well, so that a test can
// check that no file was left there.
struct TWriteResult
{
    bool Ok = false;
    QStringList Errors;
    QString FileName;
};

// One complete run: writer set up, adjusted, job data built, file written. The writer is gone when
// this returns, so its Warnings() cannot be read from the result; a test that needs them has to
// call CreateBelcotaxXML itself.
TWriteResult Write(const QString& folder, const char* name, TBelcotaxType type, const QList<Row>& rows,
                   const std::function<void(TBelcoTax&)>& adjust = nullptr)
{
    TWriteResult result;
    result.FileName = folder + QLatin1Char('/') + QLatin1String(name);
    TBelcoTax bt;
    SetUpWriter(bt, result.FileName);
    // Comes after SetUpWriter, so the changes of a test win over the default values.
    if (adjust)
        adjust(bt);
    auto ds = MakeJobdata(type, rows);
    result.Ok = bt.CreateBelcotaxXML(type, *ds, result.Errors);
    // These two checks hold for a successful run. The state of the data set after a refusal is not
    // tested here.
    if (result.Ok) {
        EXPECT_FALSE(ds->Active()) << "the job data are closed again";
        // The writer must have passed its own job number on as the parameter JobID of the data
        // set; 77 is the value from SetUpWriter.
        EXPECT_EQ(ds->ParamByName(QStringLiteral("JobID"))->AsInteger(), 77);
    }
    return result;
}

// --- characters ----------------------------------------------------------------------

// The first `n` characters (code points) of a text, counted independently of
// the writer.
QString FirstCodePoints(const QString& text, int n)
{
    // Goes through UTF-32, where an emoji is one element, while a QString holds it as two. That
    // makes mid() count whole characters. When n is larger than the text, all of it comes back.
    const QList<uint> ucs4 = text.toUcs4();
    const QList<uint> kept = ucs4.mid(0, n);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

// The counterpart of FirstCodePoints: for the same text and n the two results together give the
// text again. Past the end the result is empty.
QString CodePointsFrom(const QString& text, int n)
{
    const QList<uint> rest = text.toUcs4().mid(n);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(rest.constData()), rest.size());
}

// One character but two UTF-16 units, so QString::length() and a count of characters give
// different answers. The cutting tests depend on that difference.
const QString Emoji = QStringLiteral("\U0001F600");

// A text for a zone cut at `limit` characters: accents up to it, then either
// an emoji as the last character kept and an ampersand beyond, or an
// ampersand as the last kept and the emoji beyond.
QString OpDeSnede(int limit, bool emojiOpDeSnede)
{
    // Example for limit 4: three accents, then emoji + "&x", which must be cut after the emoji, or
    // "&" + emoji + "x", which must be cut after the ampersand. The text is always limit + 2
    // characters long, so the cut is sure to happen, and it has no blanks that trimming could take
    // away.
    const QString accenten = QString(limit - 1, QChar(0xE9)); // é
    return emojiOpDeSnede ? accenten + Emoji + QStringLiteral("&x") : accenten + QStringLiteral("&") + Emoji + QStringLiteral("x");
}

// Element name -> text of its first occurrence.
QHash<QString, QString> Zones(const QByteArray& xml)
{
    // Flattens the document to a table by local element name. Where a file has several fiches, the
    // values are those of the first one, so a test has to put the row it looks at in front.
    QHash<QString, QString> zones;
    QXmlStreamReader reader(xml);
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Text collected before a child element is thrown away, so indentation or text of a
            // parent never ends up in the zone of its child.
            text.clear();
            break;
        case QXmlStreamReader::Characters:
            // Appended and not assigned, since the reader may deliver the text of one element in
            // more than one piece.
            text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            // Keeps the first occurrence; without this test the last fiche would overwrite the
            // earlier ones.
            if (!zones.contains(reader.name().toString()))
                zones.insert(reader.name().toString(), text);
            text.clear();
            break;
        default:
            break;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return zones;
}

// The zones that are cut, each with the text it was given (as the cut sees
// it) and its limit.
struct TSnedeZone
{
    const char* Zone;
    QString Invoer;
    int Limiet;
};

// Everything for one run of the cutting test: the change to sender and declarant, the staff row,
// and the zones to expect. The three belong together, because Zones repeats the texts that the
// other two put in.
struct TSnedeGeval
{
    std::function<void(TBelcoTax&)> Adjust;
    Row Personeelslid;
    std::vector<TSnedeZone> Zones;
};

// Puts a text that is too long in each zone that is cut, with the emoji or the ampersand as the
// last character to be kept. A limit stands here twice, once where the input is made and once in
// the list of zones, and the two must stay equal.
TSnedeGeval SnedeGeval(bool emojiOpDeSnede)
{
    auto t = [emojiOpDeSnede](int limit) { return OpDeSnede(limit, emojiOpDeSnede); };
    TSnedeGeval g;
    // The helper is captured by value, because this function object is called after SnedeGeval has
    // returned. A capture by reference would then point to a lambda that no longer exists.
    g.Adjust = [t](TBelcoTax& bt) {
        // Records are read, changed and set again as a whole, so fields that are not named here,
        // such as the house number and box, keep the values of SetUpWriter. The expected address
        // ending " 1/A" rests on that.
        TVerzendingBeginRecord v = bt.VerzendingBeginRecord();
        v.Naam = t(41);
        v.Straat = t(32); // the address "<street> 1/A" is cut at 32
        v.Postcode = t(4);
        v.Gemeente = t(27);
        v.Contactpersoon = t(34);
        v.Email = t(44);
        v.Ondernemingsnummer = t(10);
        bt.SetVerzendingBeginRecord(v);
        TAangifteBeginRecord a = bt.AangifteBeginRecord();
        a.Ondernemingsnummer = t(10);
        a.Afdelingsnummer = t(4);
        a.Naam = t(28); // split into 28 and the rest
        a.Postcode = t(4);
        a.Gemeente = t(27);
        a.ContactPersoon = t(34);
        a.Email = t(44);
        bt.SetAangifteBeginRecord(a);
    };
    // The two names passed here are fillers that the inserts below replace; the call is made for
    // the remaining fields, such as a valid street and birth date.
    g.Personeelslid = Personeel("x", "x", 100, 40, 0, 10);
    g.Personeelslid.insert(QStringLiteral("RIJKSREGISTERNUMMER"), t(11));
    g.Personeelslid.insert(QStringLiteral("NAAM"), t(41));
    g.Personeelslid.insert(QStringLiteral("POSTNUMMER"), t(4));
    g.Personeelslid.insert(QStringLiteral("GEMEENTE"), t(27));
    g.Personeelslid.insert(QStringLiteral("VOORNAAM"), t(15));
    // One input can come back in several zones: the declarant's number and division are expected
    // in the a, f and r records alike, each cut to the same limit. For the address, Invoer is the
    // street with number and box added, since the cut is made after they are joined.
    g.Zones = {
        {"v0014_naam", t(41), 41},
        {"v0015_adres", t(32) + QStringLiteral(" 1/A"), 32},
        {"v0016_postcode", t(4), 4},
        {"v0017_gemeente", t(27), 27},
        {"v0021_contactpersoon", t(34), 34},
        {"v0023_emailadres", t(44), 44},
        {"v0024_nationaalnr", t(10), 10},
        {"a1005_registratienummer", t(10), 10},
        {"a1007_division", t(4), 4},
        {"a1011_naamnl1", t(28), 28},
        {"a1014_postcodebelgisch", t(4), 4},
        {"a1015_gemeente", t(27), 27},
        {"a1019_contactpersoon", t(34), 34},
        {"a1038_emailadres", t(44), 44},
        {"f2005_registratienummer", t(10), 10},
        {"f2007_division", t(4), 4},
        {"f2011_nationaalnr", t(11), 11},
        {"f2013_naam", t(41), 41},
        {"f2016_postcodebelgisch", t(4), 4},
        {"f2017_gemeente", t(27), 27},
        {"f2114_voornamen", t(15), 15},
        {"r8005_registratienummer", t(10), 10},
        {"r8007_division", t(4), 4},
    };
    return g;
}

// Control characters and the like in the zones of a childcare fiche, beside
// accents, ampersands and markup characters that XML carries escaped.
Row KindMetVreemdeTekens()
{
    Row row = Kind1();
    // The unpaired surrogate is appended as a QChar because C++ does not allow a surrogate as a
    // universal character name in a literal. Both strange characters must disappear and leave
    // "Peeters".
    row.insert(QStringLiteral("LL_NAAM"), QStringLiteral("Pee\u0001ters") + QChar(0xD800));
    // Accents and an emoji are allowed in XML 1.0 and must come through unchanged; they guard
    // against a filter that removes too much.
    row.insert(QStringLiteral("LL_VOORNAAM"), QStringLiteral("H\u00e9l\u00e8ne \U0001F388"));
    row.insert(QStringLiteral("LDNAAM"), QStringLiteral("Peeters & Zonen <bv> \"'"));
    // U+FFFE and U+FFFF are not control characters, yet XML 1.0 excludes them as well. With the
    // escape character that makes three to be dropped from one zone.
    row.insert(QStringLiteral("LDVOORNAAM"), QStringLiteral("\u00c7elik\u001b\ufffe\uffff"));
    // A tab is one of the few control characters XML 1.0 permits, so it has to stay and must not
    // cause a warning.
    row.insert(QStringLiteral("GM_DEELGEMEENTE"), QStringLiteral("Antwerpen\tNoord"));
    return row;
}

// Has to run after SetUpWriter, as it edits the records that are set there. The sender's name
// loses one character and the declarant's town two, which covers both the singular and the plural
// wording of the warning.
void MetVreemdeTekens(TBelcoTax& bt)
{
    TVerzendingBeginRecord v = bt.VerzendingBeginRecord();
    v.Naam = QStringLiteral("Scholengroep\u0007 De Linde");
    bt.SetVerzendingBeginRecord(v);
    TAangifteBeginRecord a = bt.AangifteBeginRecord();
    a.Gemeente = QStringLiteral("Ant\u000bwer\u000cpen");
    bt.SetAangifteBeginRecord(a);
}

class BelcotaxFile : public ::testing::Test
{
protected:
    // gtest makes a new fixture object for each test, so each test starts with an empty folder
    // that is removed afterwards. Checks that a file does not exist rely on this.
    QTemporaryDir FDir;
};

} // namespace

// --- the text rules ------------------------------------------------------------------

TEST(BelcotaxText, AmountsInCents)
{
    // Comma and full stop both serve as decimal sign, blanks around the number are ignored, and
    // digits beyond the cents are cut off towards zero: "12.345" gives 1234 and "-2,999" gives
    // -299, not -300.
    const struct
    {
        const char* Text;
        qint64 Cent;
    } cases[] = {{"12.5", 1250}, {"12,5", 1250}, {"12.345", 1234}, {"12,349", 1234}, {"7", 700},
                 {" 0,05 ", 5},  {"-1", -100},   {"-2,999", -299}, {",5", 50},      {"1.", 100}};
    for (const auto& c : cases)
        EXPECT_EQ(TBelcoTax::GetAmountInEuroCent(QString::fromLatin1(c.Text)), c.Cent) << c.Text;
    // Grouped thousands such as "1.234,50" are refused rather than guessed at, and so are empty
    // text and a lone minus sign.
    for (const char* bad : {"", "abc", "12.5.1", "1.234,50", "12 5", "-"})
        EXPECT_THROW(TBelcoTax::GetAmountInEuroCent(QString::fromLatin1(bad)), EConvertError) << bad;
    // The Currency form cuts in the same way: raw 123456 is 12.3456, which gives 1234 cents, and
    // the negative value goes towards zero as well.
    EXPECT_EQ(TBelcoTax::GetAmountInEuroCent(Currency::FromRaw(123456)), 1234);
    EXPECT_EQ(TBelcoTax::GetAmountInEuroCent(Currency::FromRaw(-123456)), -1234);
}

TEST(BelcotaxText, LengthsAddressesPhonesLanguage)
{
    // Trimming comes before cutting. The other way round, a limit of 4 would leave just "ab" of
    // this text.
    EXPECT_EQ(TBelcoTax::MaybeAdjustLength(QStringLiteral("  abcdef  "), 4), QStringLiteral("abcd"));
    // A limit of 0 means no limit: the text is trimmed but not cut.
    EXPECT_EQ(TBelcoTax::MaybeAdjustLength(QStringLiteral("  abcdef  "), 0), QStringLiteral("abcdef"));
    EXPECT_EQ(TBelcoTax::MakeAddress(QStringLiteral("Kerkstraat"), QStringLiteral("12"), QString()),
              QStringLiteral("Kerkstraat 12"));
    EXPECT_EQ(TBelcoTax::MakeAddress(QStringLiteral("Kerkstraat"), QStringLiteral("12"), QStringLiteral("3")),
              QStringLiteral("Kerkstraat 12/3"));
    // The joined address has 252 characters and is cut to 200. This general limit is wider than
    // the 32 that the checks of a fiche allow.
    EXPECT_EQ(TBelcoTax::MakeAddress(QString(250, QLatin1Char('x')), QStringLiteral("1"), QString()).length(), 200);
    EXPECT_EQ(TBelcoTax::CheckTelefoonNummer(QStringLiteral("+32 (3) 123 45 67")), QStringLiteral("3231234567"));
    // The digits alone are 3203123456789, thirteen of them; the result keeps the first twelve.
    EXPECT_EQ(TBelcoTax::CheckTelefoonNummer(QStringLiteral("+32 (0)3 123 45 67 89")), QStringLiteral("320312345678"));
    // An empty language code falls back to "1"; a code that is given is kept.
    EXPECT_EQ(TBelcoTax::CheckTaalCode(QString()), QStringLiteral("1"));
    EXPECT_EQ(TBelcoTax::CheckTaalCode(QStringLiteral("2")), QStringLiteral("2"));
    // Both the first and the last day count, so 1 to 30 September is 30 days and not 29. The
    // comparison with the number of childcare days depends on this.
    EXPECT_EQ(TBelcoTax::NumberOfDaysBetween(D(2022, 9, 1), D(2022, 9, 30)), 30);
}

// --- whole files ---------------------------------------------------------------------

TEST_F(BelcotaxFile, ThreeChildcareFichesMatchTheHandWrittenFile)
{
    const TWriteResult r = Write(FDir.path(), "drie.xml", TBelcotaxType::btKinderopvang, {Kind1(), Kind2(), Kind3()});
    // Fatal, because without a written file the comparison that follows would only add failures
    // that say nothing new.
    ASSERT_TRUE(r.Ok);
    EXPECT_TRUE(r.Errors.isEmpty()) << r.Errors.join(QLatin1Char('\n')).toStdString();
    ExpectSameAsFixture(r.FileName, "kinderopvang_drie.xml");
    // Written compactly, as UTF-8 with its declaration.
    const QByteArray bytes = ReadFile(r.FileName);
    // Checked on the raw bytes, since Tokens drops the layout and cannot show that the file starts
    // with the declaration.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

TEST_F(BelcotaxFile, AFailingFicheIsLeftOutAndTheNumbersCloseUp)
{
    // Two faults in one row show that the checks go on after the first: both messages must appear,
    // in this order.
    Row tweede = Kind2();
    tweede.insert(QStringLiteral("LDNAAM"), QString());
    tweede.insert(QStringLiteral("AANTAL2"), 200);
    const TWriteResult r = Write(FDir.path(), "twee.xml", TBelcotaxType::btKinderopvang, {Kind1(), tweede, Kind3()});
    ASSERT_TRUE(r.Ok);
    // The two blanks after the first name stay, because the empty surname stands between them; it
    // takes three blanks in a row before they are reduced to one. The 200 days are set against 91,
    // from 1 April to 30 June.
    EXPECT_EQ(r.Errors, QStringList({
                            QStringLiteral("Leerling Emma De Vries: naam lastendrager is niet ingevuld"),
                            QStringLiteral("Leerling Emma De Vries, lastendrager Kees  periode 2: aantal opvangdagen "
                                           "(200) is groter dan het aantal dagen (91) in deze periode"),
                        }));
    ExpectSameAsFixture(r.FileName, "kinderopvang_twee.xml");
}

TEST_F(BelcotaxFile, TravelAllowanceFichesMatchTheHandWrittenFile)
{
    // The first value that is not zero is raw, so this is a bicycle allowance of 25.50 and nothing
    // else. Country, postcode and town are replaced together to make a consistent address abroad.
    Row buitenland = Personeel("Maes", "Sofie", 0, 0, 255000, 0);
    buitenland.insert(QStringLiteral("LANDNIS"), QStringLiteral("00528"));
    buitenland.insert(QStringLiteral("POSTNUMMER"), QStringLiteral("1016 GV"));
    buitenland.insert(QStringLiteral("GEMEENTE"), QStringLiteral("Amsterdam"));
    buitenland.insert(QStringLiteral("RIJKSREGISTERNUMMER"), QStringLiteral("82101012345 "));
    // The first two rows have OPENBAARVERVOERBEDRAG and DVOV reversed, 100 against 40 and 40
    // against 100, so either one is the larger once. The given names in the second row have 18
    // characters, over the 15 that f2114_voornamen holds.
    const TWriteResult r = Write(FDir.path(), "loon.xml", TBelcotaxType::btLoonFiche,
                                 {Personeel("Wouters", "Karel", 100, 40, 0, 10),
                                  Personeel("Jacobs", "Ilse Maria Johanna", 40, 100, 0, 10), buitenland});
    ASSERT_TRUE(r.Ok);
    EXPECT_TRUE(r.Errors.isEmpty()) << r.Errors.join(QLatin1Char('\n')).toStdString();
    ExpectSameAsFixture(r.FileName, "loonfiche.xml");
}

TEST_F(BelcotaxFile, TheSchemaIsTheIncomeYears)
{
    // The periods of the fiche stay in 2022 while the income year becomes 2023, and the file is
    // written all the same. Year and schema name must follow the setter, not the dates in the
    // data.
    const TWriteResult r = Write(FDir.path(), "2023.xml", TBelcotaxType::btKinderopvang, {Kind1()},
                                 [](TBelcoTax& bt) { bt.SetInkomstenjaar(2023); });
    ASSERT_TRUE(r.Ok);
    const QByteArray bytes = ReadFile(r.FileName);
    EXPECT_TRUE(bytes.contains("xsi:noNamespaceSchemaLocation=\"Belcotax-2023.xsd\""));
    EXPECT_TRUE(bytes.contains("<v0002_inkomstenjaar>2023</v0002_inkomstenjaar>"));
}

TEST_F(BelcotaxFile, SenderAndDeclarantRefusals)
{
    // A refusal gives one message per fault and ends with this general line for the sender, or
    // with the next one for the declarant. The lists are compared exactly, so the order of the
    // messages is part of the test.
    const QString v = QStringLiteral("Kon het belcotaxbestand niet bewaren: ontbrekende zones in het beginrecord van "
                                     "de verzending (<v...>)");
    // An empty declarant record gives no message about telephone, contact person or email, whereas
    // the sender is refused when these are empty.
    const QString a = QStringLiteral("Kon het belcotaxbestand niet bewaren: ontbrekende zones in het beginrecord van "
                                     "de aangifte (<a...>)");
    const struct
    {
        const char* Naam;
        std::function<void(TBelcoTax&)> Adjust;
        QStringList Errors;
    } cases[] = {
        {"lege email",
         [](TBelcoTax& bt) {
             auto rec = bt.VerzendingBeginRecord();
             rec.Email.clear();
             bt.SetVerzendingBeginRecord(rec);
         },
         {QStringLiteral("De email van de afzender mag niet leeg zijn"), v}},
        {"alles leeg",
         [](TBelcoTax& bt) {
             bt.SetInkomstenjaar(0);
             TVerzendingBeginRecord rec;
             // The text is not empty, but it has no digits. Once reduced to digits nothing is
             // left, so the message for an empty telephone is expected.
             rec.Telefoon = QStringLiteral("geen");
             bt.SetVerzendingBeginRecord(rec);
         },
         {QStringLiteral("Het inkomstenjaar is ongeldig (0)"), QStringLiteral("De aanmaakdatum is ongeldig ()"),
          QStringLiteral("De naam van de afzender mag niet leeg zijn"),
          QStringLiteral("De straat in het adres van de afzender mag niet leeg zijn"),
          QStringLiteral("Het huisnummer in het adres van de afzender mag niet leeg zijn"),
          QStringLiteral("De postcode van de afzender mag niet leeg zijn"),
          QStringLiteral("De gemeente van de afzender mag niet leeg zijn"),
          QStringLiteral("De telefoon van de afzender mag niet leeg zijn"),
          QStringLiteral("De contactpersoon van de afzender mag niet leeg zijn"),
          QStringLiteral("De email van de afzender mag niet leeg zijn"),
          QStringLiteral("Het ondernemingsnummer mag niet leeg zijn"), v}},
        {"aangever leeg",
         [](TBelcoTax& bt) { bt.SetAangifteBeginRecord(TAangifteBeginRecord()); },
         {QStringLiteral("Het ondernemingsnummer mag niet leeg zijn"),
          QStringLiteral("De naam van de schuldenaar van de inkomsten mag niet leeg zijn"),
          QStringLiteral("De straat in het adres van de schuldenaar van de inkomsten mag niet leeg zijn"),
          QStringLiteral("Het huisnummer in het adres van de schuldenaar van de inkomsten mag niet leeg zijn"),
          QStringLiteral("De postcode van de schuldenaar van de inkomsten mag niet leeg zijn"),
          QStringLiteral("De gemeente van de schuldenaar van de inkomsten mag niet leeg zijn"), a}},
    };
    // All cases share one file name. That works because each of them must be refused; a case that
    // did write its file would also make the existence check of the next ones fail.
    for (const auto& c : cases) {
        const TWriteResult r = Write(FDir.path(), "geweigerd.xml", TBelcotaxType::btKinderopvang, {Kind1()}, c.Adjust);
        EXPECT_FALSE(r.Ok) << c.Naam;
        EXPECT_EQ(r.Errors, c.Errors) << c.Naam << "\n" << r.Errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(QFile::exists(r.FileName)) << c.Naam;
    }
}

TEST_F(BelcotaxFile, ChildcareChecks)
{
    // Takes a copy of a valid row and replaces single fields; an empty QVariant clears a field.
    // Each case so differs from Kind1 in nothing but the fields it names.
    auto met = [](Row row, std::initializer_list<std::pair<const char*, QVariant>> changes) {
        for (const auto& [k, val] : changes)
            row.insert(QString::fromLatin1(k), val);
        return row;
    };
    // Most messages start with this text. Where the address, postcode or town of the debtor is at
    // fault, the debtor's name stands further on in the sentence, so those cases write the message
    // out in full.
    const QString kl = QStringLiteral("Leerling Jan Peeters, lastendrager Piet Peeters");
    // Worked numbers: the long street has 34 characters and with " 12" the address has 37, over
    // the limit of 32. A reversed period, 24 to 23 December, is counted as 2 days, so its 4
    // childcare days give a second message. A period that is not shown is still checked, as the
    // negative amount of period 2 proves. An empty first period is an error, while the empty
    // fourth period of Kind1 is not.
    const struct
    {
        const char* Naam;
        Row Record;
        QStringList Errors;
    } cases[] = {
        {"kind zonder rijksregisternummer en adres",
         met(Kind1(), {{"LL_RIJKSREGISTERNR", QVariant()}, {"LA_STRAAT", " "}, {"LA_STRAATNR", QVariant()}}),
         {kl + QStringLiteral(": als het rijksregisternummer ontbreekt zijn naam, voornaam, volledig adres en "
                              "geboortedatum verplicht")}},
        {"kind zonder rijksregisternummer en geboortedatum",
         met(Kind1(), {{"LL_RIJKSREGISTERNR", QVariant()}, {"LL_GEBOORTEDATUM", QVariant()}}),
         {kl + QStringLiteral(": als het rijksregisternummer ontbreekt zijn naam, voornaam, volledig adres en "
                              "geboortedatum verplicht")}},
        {"adres kind te lang", met(Kind1(), {{"LA_STRAAT", "Onze-Lieve-Vrouwekerkhof-Zuidzijde"}}),
         {kl + QStringLiteral(": adres leerling mag maar maximum 32 karakters zijn")}},
        {"adres lastendrager onvolledig", met(Kind1(), {{"LDSTRAATNR", QVariant()}}),
         {QStringLiteral("Leerling Jan Peeters: adres lastendrager Piet Peeters is niet ingevuld of onvolledig")}},
        {"postcode en gemeente lastendrager",
         met(Kind1(), {{"LDPOSTNUMMER", QVariant()}, {"LDRRNR", QVariant()}, {"LDDEELGEMEENTE", QVariant()},
                       {"LDLANDNIS", QVariant()}}),
         {QStringLiteral("Leerling Jan Peeters: postcode lastendrager Piet Peeters is niet ingevuld"),
          QStringLiteral("Leerling Jan Peeters: rijksregisternummer lastendrager Piet Peeters is niet ingevuld, de "
                         "gemeente van de lastendrager is dan verplicht"),
          QStringLiteral("Leerling Jan Peeters: rijksregisternummer lastendrager Piet Peeters is niet ingevuld, de "
                         "landwoonplaats van de lastendrager is dan verplicht")}},
        {"adres lastendrager te lang", met(Kind1(), {{"LDSTRAAT", "Onze-Lieve-Vrouwekerkhof-Zuidzijde"}}),
         {QStringLiteral("Leerling Jan Peeters: adres lastendrager Piet Peeters mag maar maximum 32 karakters zijn")}},
        {"eerste periode leeg",
         met(Kind1(), {{"J_DATE3", QVariant()}, {"J_DATE4", QVariant()}, {"BEDRAG1", QVariant()}, {"AANTAL1", QVariant()}}),
         {kl + QStringLiteral(", periode 1: begindatum niet gevonden"),
          kl + QStringLiteral(", periode 1: einddatum niet gevonden"),
          kl + QStringLiteral(" periode 1: ontvangen bedrag is niet gevonden"),
          kl + QStringLiteral(" periode 1: aantal dagen opvang is niet gevonden")}},
        {"begin na einde", met(Kind1(), {{"J_DATE7", D(2022, 12, 24)}}),
         {kl + QStringLiteral(" periode 3: begindatum 24-12-2022 moet voor einddatum 23-12-2022 liggen"),
          kl + QStringLiteral(" periode 3: aantal opvangdagen (4) is groter dan het aantal dagen (2) in deze periode")}},
        {"te veel dagen", met(Kind1(), {{"AANTAL1", 62}}),
         {kl + QStringLiteral(" periode 1: aantal opvangdagen (62) is groter dan het aantal dagen (61) in deze periode")}},
        {"negatief", met(Kind1(), {{"AANTAL3", -1}, {"BEDRAG2", "-3,5"}}),
         {kl + QStringLiteral(" periode 2: aantal opvangdagen (3) en ontvangen bedrag (-3,5) moeten positief zijn"),
          kl + QStringLiteral(" periode 3: aantal opvangdagen (-1) en ontvangen bedrag (20,00) moeten positief zijn")}},
        // Not a number: reported and left out instead of stopping the file.
        {"geen getal", met(Kind1(), {{"BEDRAG1", "twaalf"}, {"DAGTARIEF3", "5 euro"}}),
         {kl + QStringLiteral(" periode 1: BEDRAG1 (twaalf) is geen geldig bedrag"),
          kl + QStringLiteral(" periode 3: DAGTARIEF3 (5 euro) is geen geldig bedrag")}},
        {"getoonde periode zonder bedrag", met(Kind1(), {{"BEDRAG3", QVariant()}}),
         {kl + QStringLiteral(" periode 3: BEDRAG3 () is geen geldig bedrag")}},
    };
    // Kind3 goes along as a valid second row, which shows that a fault in one fiche neither
    // refuses the file nor affects the next fiche.
    for (const auto& c : cases) {
        const TWriteResult r =
            Write(FDir.path(), "controle.xml", TBelcotaxType::btKinderopvang, {c.Record, Kind3()});
        EXPECT_TRUE(r.Ok) << c.Naam;
        EXPECT_EQ(r.Errors, c.Errors) << c.Naam << "\n" << r.Errors.join(QLatin1Char('\n')).toStdString();
        // Only the good fiche is in the file.
        const QByteArray bytes = ReadFile(r.FileName);
        EXPECT_EQ(bytes.count("<Fiche28186>"), 1) << c.Naam;
        // The count is 3 with one fiche in the file. A fiche that was left out but still counted
        // would make it 4.
        EXPECT_TRUE(bytes.contains("<r8010_aantalrecords>3</r8010_aantalrecords>")) << c.Naam;
        EXPECT_TRUE(bytes.contains("<f86_2106_childname>Claes</f86_2106_childname>")) << c.Naam;
    }
}

TEST_F(BelcotaxFile, ThreeBlanksInAMessageBecomeOne)
{
    // The first name ends in two blanks and the message adds one before the surname, which makes
    // three in a row.
    Row row = Kind1();
    row.insert(QStringLiteral("LDNAAM"), QString());
    row.insert(QStringLiteral("LL_VOORNAAM"), QStringLiteral("Jan  "));
    const TWriteResult r = Write(FDir.path(), "blanco.xml", TBelcotaxType::btKinderopvang, {row});
    ASSERT_TRUE(r.Ok);
    // Must be fatal: first() on an empty list is undefined.
    ASSERT_FALSE(r.Errors.isEmpty());
    EXPECT_EQ(r.Errors.first(), QStringLiteral("Leerling Jan Peeters: naam lastendrager is niet ingevuld"));
}

TEST_F(BelcotaxFile, StaffChecks)
{
    // Clears the register number and one more field. Each of these cases must give the same
    // message, because the other personal data become mandatory once the number is missing.
    auto zonderRR = [](Row row, const char* key, const QVariant& val) {
        row.insert(QStringLiteral("RIJKSREGISTERNUMMER"), QVariant());
        row.insert(QString::fromLatin1(key), val);
        return row;
    };
    const QString verplicht = QStringLiteral("Personeelslid Karel Wouters: als het rijksregisternummer ontbreekt zijn "
                                             "naam, voornaam, volledig adres en geboortedatum verplicht");
    const struct
    {
        const char* Naam;
        Row Record;
        QStringList Errors;
    } cases[] = {
        {"zonder geboortedatum", zonderRR(Personeel("Wouters", "Karel", 1, 0, 0, 1), "GEBOORTEDATUM", QVariant()),
         {verplicht}},
        {"zonder gemeente", zonderRR(Personeel("Wouters", "Karel", 1, 0, 0, 1), "GEMEENTE", QVariant()), {verplicht}},
        {"zonder postcode", zonderRR(Personeel("Wouters", "Karel", 1, 0, 0, 1), "POSTNUMMER", QVariant()), {verplicht}},
        {"adres te lang",
         [] {
             // A lambda called on the spot, so that a row with one changed field can be built
             // inside the table. The street has 34 characters and " 8" makes it 36, over the limit
             // of 32.
             Row row = Personeel("Wouters", "Karel", 1, 0, 0, 1);
             row.insert(QStringLiteral("STRAAT"), QStringLiteral("Onze-Lieve-Vrouwekerkhof-Zuidzijde"));
             return row;
         }(),
         {QStringLiteral("Personeelslid Karel Wouters: adres personeelslid mag maar maximum 32 karakters zijn")}},
    };
    for (const auto& c : cases) {
        const TWriteResult r = Write(FDir.path(), "personeel.xml", TBelcotaxType::btLoonFiche,
                                     {c.Record, Personeel("Jacobs", "Ilse", 40, 100, 0, 10)});
        EXPECT_TRUE(r.Ok) << c.Naam;
        EXPECT_EQ(r.Errors, c.Errors) << c.Naam << "\n" << r.Errors.join(QLatin1Char('\n')).toStdString();
        const QByteArray bytes = ReadFile(r.FileName);
        EXPECT_EQ(bytes.count("<Fiche28110>"), 1) << c.Naam;
        // The good row comes second in the data but must get number 1, so numbers are given to the
        // fiches that are written, not to the rows. The two zones can be searched as one piece
        // because the file has no whitespace between elements.
        EXPECT_TRUE(bytes.contains("<f2009_volgnummer>1</f2009_volgnummer><f2011_nationaalnr>75050512345"))
            << c.Naam;
    }
}

TEST_F(BelcotaxFile, AMissingFieldStopsTheRunAndSavesNothing)
{
    const QString name = FDir.path() + QStringLiteral("/ontbreekt.xml");
    // The writer is used directly here, since Write has no way to leave out a field.
    TBelcoTax bt;
    SetUpWriter(bt, name);
    auto ds = MakeJobdata(TBelcotaxType::btKinderopvang, {Kind1()}, QStringLiteral("DAGTARIEF4"));
    QStringList errors;
    // Kind1 has no value for DAGTARIEF4 and nothing in period 4, yet the field itself has to
    // exist. A missing column is a fault in the job data and ends the run with an exception,
    // unlike a wrong value, which goes into the list of errors.
    EXPECT_THROW(bt.CreateBelcotaxXML(TBelcotaxType::btKinderopvang, *ds, errors), Exception);
    // The data set must be closed on the way out through the exception as well, not just after a
    // normal run.
    EXPECT_FALSE(ds->Active());
    EXPECT_FALSE(QFile::exists(name));
}

// Texts are cut at whole characters: an emoji on the cut is kept whole or
// left out whole, never half a surrogate pair; what XML must escape (&) comes
// back as written.
TEST_F(BelcotaxFile, ZonesAreCutAtWholeCharacters)
{
    for (const bool emojiOpDeSnede : {true, false}) {
        // Adds the name of the current text to each failure, as both passes go through the same
        // assertions.
        SCOPED_TRACE(emojiOpDeSnede ? "emoji op de snede" : "ampersand op de snede");
        const TSnedeGeval g = SnedeGeval(emojiOpDeSnede);
        const TWriteResult r = Write(FDir.path(), "snede.xml", TBelcotaxType::btLoonFiche, {g.Personeelslid}, g.Adjust);
        ASSERT_TRUE(r.Ok) << r.Errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(r.Errors.isEmpty()) << r.Errors.join(QLatin1Char('\n')).toStdString();
        const QHash<QString, QString> zones = Zones(ReadFile(r.FileName));
        for (const TSnedeZone& z : g.Zones) {
            const QString zone = zones.value(QLatin1String(z.Zone));
            // The expected text comes from the test's own count of characters, so an error in the
            // writer's way of counting cannot hide itself.
            EXPECT_EQ(zone, FirstCodePoints(z.Invoer, z.Limiet)) << z.Zone;
            // The zone must be filled exactly up to its limit. A writer that drops a character too
            // many to spare the emoji would fail here.
            EXPECT_EQ(TBelcoTax::Lengte(zone), z.Limiet) << z.Zone;
            // Ties the result to the chosen text: the emoji is the last character in the one pass
            // and must be absent from the end in the other.
            EXPECT_EQ(zone.endsWith(Emoji), emojiOpDeSnede) << z.Zone;
        }
        // The rest of the declarant's name, from its 29th character.
        EXPECT_EQ(zones.value(QStringLiteral("a1012_naamnl2")), CodePointsFrom(OpDeSnede(28, emojiOpDeSnede), 28));
    }
}

TEST(BelcotaxText, CutsCountCharactersNotHalvesOfPairs)
{
    // Five characters in six UTF-16 units, which tells the two ways of counting apart.
    const QString tekst = QStringLiteral("ab") + Emoji + QStringLiteral("cd");
    EXPECT_EQ(TBelcoTax::Lengte(tekst), 5);
    // Three units would end in the middle of the emoji; three characters include all of it.
    EXPECT_EQ(TBelcoTax::MaybeAdjustLength(tekst, 3), QStringLiteral("ab") + Emoji);
    EXPECT_EQ(TBelcoTax::MaybeAdjustLength(tekst, 2), QStringLiteral("ab"));
    EXPECT_EQ(TBelcoTax::MaybeAdjustLength(Emoji + Emoji, 1), Emoji);
    // An address of 31 characters and an emoji is 32 characters long.
    EXPECT_EQ(TBelcoTax::Lengte(TBelcoTax::MakeAddress(QString(28, QLatin1Char('x')), QStringLiteral("1"), Emoji)), 32);
    // With " 1" added this address has 203 characters. The cut at 200 keeps the 199 letters and
    // the first emoji, which is 201 units in the QString.
    EXPECT_EQ(TBelcoTax::MakeAddress(QString(199, QLatin1Char('x')) + Emoji + Emoji, QStringLiteral("1"), QString()),
              QString(199, QLatin1Char('x')) + Emoji);
}

// Characters XML 1.0 cannot carry are left out of every zone by one rule and
// listed as warnings; the file is still written and is well-formed.
TEST_F(BelcotaxFile, CharactersXmlCannotCarryAreLeftOutAndListed)
{
    const TWriteResult r = Write(FDir.path(), "tekens.xml", TBelcotaxType::btKinderopvang,
                                 {KindMetVreemdeTekens(), Kind3()}, MetVreemdeTekens);
    ASSERT_TRUE(r.Ok) << r.Errors.join(QLatin1Char('\n')).toStdString();
    // Characters that are left out count as warnings and not as errors, so the fiche stays in the
    // file and this list stays empty.
    EXPECT_TRUE(r.Errors.isEmpty()) << r.Errors.join(QLatin1Char('\n')).toStdString();
    const QHash<QString, QString> zones = Zones(ReadFile(r.FileName));
    EXPECT_EQ(zones.value(QStringLiteral("v0014_naam")), QStringLiteral("Scholengroep De Linde"));
    EXPECT_EQ(zones.value(QStringLiteral("a1015_gemeente")), QStringLiteral("Antwerpen"));
    EXPECT_EQ(zones.value(QStringLiteral("f86_2106_childname")), QStringLiteral("Peeters"));
    EXPECT_EQ(zones.value(QStringLiteral("f86_2107_childfirstname")), QStringLiteral("H\u00e9l\u00e8ne \U0001F388"));
    EXPECT_EQ(zones.value(QStringLiteral("f2013_naam")), QStringLiteral("Peeters & Zonen <bv> \"'"));
    EXPECT_EQ(zones.value(QStringLiteral("f2114_voornamen")), QStringLiteral("\u00c7elik"));
    EXPECT_EQ(zones.value(QStringLiteral("f86_2140_childmunicipality")), QStringLiteral("Antwerpen\tNoord"));

    // The same input is run again with a writer that the test holds itself, because the warnings
    // are read from the writer after the run.
    TBelcoTax bt;
    SetUpWriter(bt, FDir.path() + QStringLiteral("/tekens2.xml"));
    MetVreemdeTekens(bt);
    auto ds = MakeJobdata(TBelcotaxType::btKinderopvang, {KindMetVreemdeTekens(), Kind3()});
    QStringList errors;
    ASSERT_TRUE(bt.CreateBelcotaxXML(TBelcotaxType::btKinderopvang, *ds, errors));
    // The fiche is named with texts that are already cleaned: the surname shows no trace of U+0001
    // or the unpaired surrogate.
    const QString fiche = QStringLiteral("Fiche 1 (leerling H\u00e9l\u00e8ne \U0001F388 Peeters, lastendrager "
                                         "\u00c7elik Peeters & Zonen <bv> \"')");
    // Sender first, then declarant, then the zones of the fiche, with one line per zone that lists
    // its characters in the order of the text. The tab, the accents and the emoji may not appear
    // here.
    EXPECT_EQ(bt.Warnings(),
              (QStringList{
                  QStringLiteral("Afzender, zone v0014_naam: het teken U+0007 weggelaten; een XML-bestand kan dat teken "
                                 "niet bevatten"),
                  QStringLiteral("Aangever, zone a1015_gemeente: de tekens U+000B, U+000C weggelaten; een XML-bestand kan "
                                 "die tekens niet bevatten"),
                  fiche + QStringLiteral(", zone f2114_voornamen: de tekens U+001B, U+FFFE, U+FFFF weggelaten; een "
                                         "XML-bestand kan die tekens niet bevatten"),
                  fiche + QStringLiteral(", zone f86_2106_childname: de tekens U+0001, U+D800 weggelaten; een "
                                         "XML-bestand kan die tekens niet bevatten"),
              }))
        << bt.Warnings().join(QLatin1Char('\n')).toStdString();
    // A new file starts a new list.
    auto schoon = MakeJobdata(TBelcotaxType::btKinderopvang, {Kind3()});
    // Setting the writer up again replaces both records, so the strange characters of the previous
    // run are gone from them; the rest of the proof is that the old warnings are gone too.
    SetUpWriter(bt, FDir.path() + QStringLiteral("/schoon.xml"));
    ASSERT_TRUE(bt.CreateBelcotaxXML(TBelcotaxType::btKinderopvang, *schoon, errors));
    EXPECT_TRUE(bt.Warnings().isEmpty());
}

// Writes the files for the xmllint check.
TEST(BelcotaxWire, WritesTheFiles)
{
    // Written under the build folder and not in a temporary one, because the files must still be
    // there when the separate check reads them.
    const QString folder = Testpaths::Path(Testpaths::BinaryDir, "/belcotax");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Just the debtor's surname is cleared here; one fault is enough to have the second fiche left
    // out.
    Row tweede = Kind2();
    tweede.insert(QStringLiteral("LDNAAM"), QString());
    EXPECT_TRUE(Write(folder, "kinderopvang_drie.xml", TBelcotaxType::btKinderopvang, {Kind1(), Kind2(), Kind3()}).Ok);
    EXPECT_TRUE(Write(folder, "kinderopvang_twee.xml", TBelcotaxType::btKinderopvang, {Kind1(), tweede, Kind3()}).Ok);
    EXPECT_TRUE(Write(folder, "loonfiche.xml", TBelcotaxType::btLoonFiche,
                      {Personeel("Wouters", "Karel", 100, 40, 0, 10), Personeel("Jacobs", "Ilse", 40, 100, 0, 10)})
                    .Ok);
    // No rows at all is not an error: the run succeeds and writes a file without fiches.
    EXPECT_TRUE(Write(folder, "leeg.xml", TBelcotaxType::btKinderopvang, {}).Ok);
    // Accents, ampersands and emoji on the cut, and characters XML cannot carry.
    for (const bool emojiOpDeSnede : {true, false}) {
        const TSnedeGeval g = SnedeGeval(emojiOpDeSnede);
        // Each pass needs its own file name, otherwise the second would overwrite the first and
        // one of the two cuts would go unchecked.
        EXPECT_TRUE(Write(folder, emojiOpDeSnede ? "snede_emoji.xml" : "snede_ampersand.xml", TBelcotaxType::btLoonFiche,
                          {g.Personeelslid}, g.Adjust)
                        .Ok);
    }
    EXPECT_TRUE(Write(folder, "vreemde_tekens.xml", TBelcotaxType::btKinderopvang, {KindMetVreemdeTekens(), Kind3()},
                      MetVreemdeTekens)
                    .Ok);
}
