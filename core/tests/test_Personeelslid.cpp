// The staff member record and its field maps.

#include "staff/Personeelslid.h"

#include "db/Db.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include <utility>
#include <vector>

namespace {

// Text columns only. DefinePersoneel gives each of them 40 characters and adds the date and the
// three integer keys itself, because those need another field type.
const char* const PersoneelKolommen[] = {
    "PS_GSM", "PS_EMAIL", "PS_CODE", "PS_STAMBOEKNUMMER", "PS_GESLACHT", "PS_VOORNAAM", "PS_RIJKSREGISTERNUMMER",
    "PS_GEBOORTEDATUMONGEKEND", "PS_NAAM", "PS_ANDEREVOORNAAM"};

// Builds the empty table. The column named by weglaten is skipped; the default null string equals
// no column name, so then all fourteen columns are made. Only the text columns are compared with
// it: passing "PS_ID" would still give a complete table.
void DefinePersoneel(TDataSet& ds, const QString& weglaten = QString())
{
    auto& defs = ds.FieldDefs();
    for (const char* n : PersoneelKolommen) {
        if (QLatin1StringView(n) != weglaten)
            defs.Add(QLatin1StringView(n), TFieldType::ftString, 40);
    }
    defs.Add(QStringLiteral("PS_GEBOORTEDATUM"), TFieldType::ftDate);
    for (const char* n : {"PS_ID", "PS_GEBOORTEGEMEENTE_FK", "PS_BURGERLIJKESTAAT_FPK"})
        defs.Add(QLatin1StringView(n), TFieldType::ftInteger);
    ds.CreateDataSet();
}

// Adds one posted row. The two columns that the tests vary are parameters, the other twelve get
// fixed values that LoadFromFieldMap compares literally. Every column is looked up by name, so the
// table must have been defined without weglaten.
void AppendPersoneel(TDataSet& ds, const QString& geslacht, const QString& ongekend)
{
    ds.Append();
    const std::vector<std::pair<const char*, QVariant>> waarden{
        {"PS_GSM", "0470 12 34 56"}, {"PS_EMAIL", "an@school.be"}, {"PS_CODE", "AP"},
        {"PS_STAMBOEKNUMMER", "12345678901"}, {"PS_VOORNAAM", "An"}, {"PS_RIJKSREGISTERNUMMER", "85073003328"},
        {"PS_NAAM", "Peeters"}, {"PS_ANDEREVOORNAAM", "Maria Josée"}, {"PS_GEBOORTEDATUM", QDate(1985, 7, 30)},
        {"PS_ID", 42}, {"PS_GEBOORTEGEMEENTE_FK", 7}, {"PS_BURGERLIJKESTAAT_FPK", 2}};
    for (const auto& [naam, waarde] : waarden)
        ds.FieldByName(QLatin1StringView(naam))->SetValue(waarde);
    ds.FieldByName(QStringLiteral("PS_GESLACHT"))->SetAsString(geslacht);
    ds.FieldByName(QStringLiteral("PS_GEBOORTEDATUMONGEKEND"))->SetAsString(ongekend);
    ds.Post();
}

} // namespace

TEST(Personeelslid, LoadFromFieldMap)
{
    TDataSet ds;
    DefinePersoneel(ds);
    AppendPersoneel(ds, QStringLiteral("V"), QStringLiteral("-"));
    ds.First();
    TPersoneelsLidFieldMap map(&ds);

    TIndienst indienst;
    TPersoneelsLid lid;
    // These three are set before loading because no staff column feeds them. The checks at the end
    // of the test show that loading leaves them as they were.
    lid.SetIndienst(&indienst);
    lid.SetFotoFile(QStringLiteral("an.jpg"));
    lid.SetStraat(QStringLiteral("Kerkstraat"));
    lid.LoadFromFieldMap(map);
    EXPECT_EQ(lid.Geslacht(), QLatin1Char('V'));
    // The row holds "-" here, which reads as "birth date known".
    EXPECT_FALSE(lid.GeboortedatumOngekend());
    EXPECT_EQ(lid.ID(), 42);
    EXPECT_EQ(lid.GeboorteGemeente(), 7);
    EXPECT_EQ(lid.Burgerlijkestaat(), 2);
    EXPECT_EQ(lid.VoorNaam(), QStringLiteral("An"));
    EXPECT_EQ(lid.AndereVoorNamen(), QStringLiteral("Maria Josée"));
    EXPECT_EQ(lid.RijksregisterNr(), QStringLiteral("85073003328"));
    EXPECT_EQ(lid.Naam(), QStringLiteral("Peeters"));
    EXPECT_EQ(lid.Code(), QStringLiteral("AP"));
    EXPECT_EQ(lid.GSM(), QStringLiteral("0470 12 34 56"));
    EXPECT_EQ(lid.Email(), QStringLiteral("an@school.be"));
    EXPECT_EQ(lid.StamboekNummer(), QStringLiteral("12345678901"));
    EXPECT_EQ(lid.GeboorteDatum(), QDate(1985, 7, 30));
    // The address, the entry into service and the photo stay.
    EXPECT_EQ(lid.Straat(), QStringLiteral("Kerkstraat"));
    EXPECT_EQ(lid.Indienst(), &indienst);
    EXPECT_EQ(lid.FotoFile(), QStringLiteral("an.jpg"));
}

TEST(Personeelslid, GenderDefaultAndUnknownBirthDate)
{
    struct Case
    {
        QString geslacht;
        QString ongekend;
        QChar verwachtGeslacht;
        bool verwachtOngekend;
    };
    // Only "+" means that the birth date is unknown; "1", "true" and an empty text all give false.
    // A missing gender becomes 'M', while a letter such as 'X' is passed on unchanged. The rows
    // are appended in this same order, which the loop below relies on.
    const std::vector<Case> cases{
        {QString(), QStringLiteral("+"), QLatin1Char('M'), true},
        {QStringLiteral("V"), QStringLiteral("1"), QLatin1Char('V'), false},
        {QStringLiteral("M"), QStringLiteral("true"), QLatin1Char('M'), false},
        {QStringLiteral("X"), QString(), QLatin1Char('X'), false},
    };
    TDataSet ds;
    DefinePersoneel(ds);
    for (const Case& c : cases)
        AppendPersoneel(ds, c.geslacht, c.ongekend);
    ds.First();
    // One map serves all rows: it is built once and reads whatever row the dataset stands on.
    TPersoneelsLidFieldMap map(&ds);
    for (const Case& c : cases) {
        // A new record for each row, so that a value left from the previous row cannot make a
        // check pass.
        TPersoneelsLid lid;
        lid.LoadFromFieldMap(map);
        EXPECT_EQ(lid.Geslacht(), c.verwachtGeslacht) << c.geslacht.toStdString();
        EXPECT_EQ(lid.GeboortedatumOngekend(), c.verwachtOngekend) << c.ongekend.toStdString();
        // Keeps the dataset in step with the cases; without it each case would be compared with
        // the first row.
        ds.Next();
    }
}

TEST(Personeelslid, EveryColumnIsRequired)
{
    TDataSet ds;
    // No row is appended: the missing column is already reported when the map is constructed, not
    // when a record is loaded.
    DefinePersoneel(ds, QStringLiteral("PS_ANDEREVOORNAAM"));
    EXPECT_THROW(TPersoneelsLidFieldMap map(&ds), EDatabaseError);

    // The address map needs six columns (see LoadAddress); this table has two of them.
    TDataSet adres;
    adres.FieldDefs().Add(QStringLiteral("PA_STRAAT"), TFieldType::ftString, 40);
    adres.FieldDefs().Add(QStringLiteral("PA_ID"), TFieldType::ftInteger);
    adres.CreateDataSet();
    EXPECT_THROW(TPersoneelAdresFieldMap map(&adres), EDatabaseError);
}

TEST(Personeelslid, LoadAddress)
{
    TDataSet ds;
    auto& defs = ds.FieldDefs();
    for (const char* n : {"PA_STRAAT", "PA_TELEFOON", "PA_STRAATNR", "PA_STRAATBUS"})
        defs.Add(QLatin1StringView(n), TFieldType::ftString, 40);
    for (const char* n : {"PA_ID", "PA_GEMEENTE_FK"})
        defs.Add(QLatin1StringView(n), TFieldType::ftInteger);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("PA_STRAAT"))->SetAsString(QStringLiteral("Kerkstraat"));
    ds.FieldByName(QStringLiteral("PA_STRAATNR"))->SetAsString(QStringLiteral("12"));
    ds.FieldByName(QStringLiteral("PA_STRAATBUS"))->SetAsString(QStringLiteral("b"));
    ds.FieldByName(QStringLiteral("PA_TELEFOON"))->SetAsString(QStringLiteral("03 123 45 67"));
    ds.FieldByName(QStringLiteral("PA_ID"))->SetAsInteger(8);
    ds.FieldByName(QStringLiteral("PA_GEMEENTE_FK"))->SetAsInteger(9);
    ds.Post();

    TPersoneelAdresFieldMap map(&ds);
    TPersoneelsLid lid;
    // Counterpart of LoadFromFieldMap: the name belongs to the staff row, so loading the address
    // must not clear it.
    lid.SetNaam(QStringLiteral("Peeters"));
    lid.LoadAdresFromFieldMap(map);
    EXPECT_EQ(lid.AdresID(), 8);
    EXPECT_EQ(lid.Gemeente(), 9);
    EXPECT_EQ(lid.Straat(), QStringLiteral("Kerkstraat"));
    EXPECT_EQ(lid.StraatNR(), QStringLiteral("12"));
    EXPECT_EQ(lid.StraatBus(), QStringLiteral("b"));
    EXPECT_EQ(lid.Telefoon(), QStringLiteral("03 123 45 67"));
    EXPECT_EQ(lid.Naam(), QStringLiteral("Peeters"));
}

// The dialog hands the record over through its published properties.
TEST(Personeelslid, CopiedThroughItsProperties)
{
    TIndienst indienst;
    indienst.SetSCID(3);
    indienst.SetISID(4);
    indienst.SetVan(QDate(2024, 9, 1));
    TPersoneelsLid bron;
    bron.SetIndienst(&indienst);
    bron.SetGeslacht(QLatin1Char('V'));
    bron.SetNaam(QStringLiteral("Peeters"));
    bron.SetGeboorteDatum(QDate(1985, 7, 30));

    // A second, separate object makes the difference visible between copying the pointer and
    // copying what it points to.
    TIndienst doelIndienst;
    TPersoneelsLid doel;
    doel.SetIndienst(&doelIndienst);
    Typinfo::CopyProperties(doel, bron);
    EXPECT_EQ(doel.Geslacht(), QLatin1Char('V'));
    EXPECT_EQ(doel.Naam(), QStringLiteral("Peeters"));
    EXPECT_EQ(doel.GeboorteDatum(), QDate(1985, 7, 30));
    // The target keeps its own entry into service and receives the values of the source's one. Had
    // the pointer been copied, both records would share one object.
    EXPECT_EQ(doel.Indienst(), &doelIndienst);
    EXPECT_EQ(doelIndienst.SCID(), 3);
    EXPECT_EQ(doelIndienst.ISID(), 4);
    EXPECT_EQ(doelIndienst.Van(), QDate(2024, 9, 1));
    // The character property is also readable as text through its property name.
    EXPECT_EQ(Typinfo::GetPropText(doel, QStringLiteral("Geslacht")), QStringLiteral("V"));
}
