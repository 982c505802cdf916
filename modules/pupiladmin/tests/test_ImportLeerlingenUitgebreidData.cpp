// The rows of the extended pupil import, loaded against the demo school on
// the embedded server: the value checks, the code, nationality and
// municipality look-ups, the matching with pupils, enrolments and careers
// and with the other lines, the payer checks and the tick counters.
//
// The national and bis numbers of the fixtures were checked with
// python-stdnum (stdnum.be.nn): 12051100479, 13110200325, 14462500683,
// 15051200514, 15051200613 and 85073003328 are valid, 12345678901 is not.
// Of the IBANs in the fixture file BE71096123456769 is valid and
// BE68539007547034 is not; the import stores account numbers as given.

#include "ImportLeerlingenUitgebreid.h"
#include "rtl/Literal.h"

#include "Testserver.h"
#include "checks/Insz.h"
#include "classes/Classes.h"
#include "rtl/Datetime.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Importleerlingenuitgebreidcommon.h"
#include "types/Dbchecks.h"
#include "Testpaths.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One loaded row as the tests look at it.
struct TRij
{
    // The row keeps its messages as one text with a message per line; here they are split into a
    // list.
    QStringList Warnings;
    QStringList Errors;
    // The bytes given to LoadCSVData as picture for the row's state: "OK", "W" or "E" in these
    // tests.
    QByteArray Status;
    QHash<QString, QString> Texts;
    // Kept beside the texts so that a null id can be told from a number.
    QHash<QString, QVariant> Values;

    // An unknown column name gives an empty text, just as an empty field does, so names must be
    // spelled exactly as in the table.
    QString Text(const char* name) const { return Texts.value(S(name)); }
    // Returns -99 for a null or absent value. The import itself writes -1 or 0 for "nothing
    // found", so a field that was not filled stands out from both.
    int ID(const char* name) const
    {
        const QVariant value = Values.value(S(name));
        return value.isNull() ? -99 : value.toInt();
    }
};

// The test framework builds a new fixture for each test, so each starts with its own server,
// datasets and tables, and SQL changes made by one test do not reach the next. A test loads lines
// through Load or Line and then looks at the rows through Rij.
class ImportDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto connection = FServer.Connection();
        FSchooljaren = std::make_unique<TQumoClientDataSet>(S("DSPSelectSJ"), connection);
        // Registers the dataset of school years outside the fixture, by pointer. It has to stay
        // alive until TearDown takes the pointer back.
        Dbchecks::SetCDSSchooljaar(FSchooljaren.get());
        // The vector owns the datasets and the import gets plain pointers. Because each dataset
        // sits behind a unique_ptr, its address stays the same when the vector grows.
        const auto dataSet = [&](const char* provider) {
            FDataSets.push_back(std::make_unique<TQumoClientDataSet>(S(provider), connection));
            return FDataSets.back().get();
        };
        TCSVImportDataSets sets;
        // The rows go to a local dataset without a provider, unlike the look-up datasets below,
        // which read from the server.
        sets.Dataset = &FRows;
        sets.Leerling = dataSet("DSPSelectLeerlingAdres");
        sets.Inschrijving = dataSet("DSPSelectInschrijving");
        sets.Loopbaan = dataSet("DSPLoopbaan");
        // The pointer is kept as well, because SetInstelling moves this dataset to the institution
        // the import works for.
        sets.Instelling = FInstelling = dataSet("DSPSelectIS");
        sets.Gemeente = dataSet("DSPSelectGemeente");
        sets.Nationaliteit = dataSet("DSPSelectNationaliteit");
        sets.KGVKAG = dataSet("DSPSelectKGVKAG");
        sets.LLWithAddressType = dataSet("DSPSelectLLMetAdresType");
        sets.ParmTab = dataSet("ParmDropDown");
        sets.InstellingParmTab = dataSet("DSPSelectISParam");

        // The fields the import screen gives the row dataset.
        TFieldDefs& defs = FRows.FieldDefs();
        // These are only the state columns. Others the tests read, such as Naam and KlasGroepFK,
        // are not defined here but come with the load.
        defs.Add(S("CheckField"), TFieldType::ftBoolean);
        defs.Add(S("StatusField"), TFieldType::ftBlob);
        defs.Add(S("WarningsField"), TFieldType::ftMemo);
        defs.Add(S("ErrorsField"), TFieldType::ftMemo);
        defs.Add(S("LeerlingExistsField"), TFieldType::ftInteger);
        defs.Add(S("InschrijvingExistsField"), TFieldType::ftInteger);
        defs.Add(S("LoopbaanExistsField"), TFieldType::ftInteger);
        // Tests that do not call SetOverwrite expect existing pupils to be updated, which goes
        // with the true passed here.
        FData = std::make_unique<TCSVImportCSVData>(&FQumo, &FCSV, sets, true);
        // Institution 2 is the secondary school, the one most tests work with; a test that needs
        // the primary school switches to 1.
        SetInstelling(2);

        // The demo school's pupils and classes pointing to the official
        // tables' rows: every pupil is Belgian (the demo's nationality 1)
        // and lives in the municipality of his postal code; the secondary school's class
        // groups follow subject packages of administrative groups, and so do
        // their career lines.
        Exec("UPDATE LEERLING SET LL_NATIONALITEIT_FK = 1");
        // Several municipalities may share a postal code and name, and MIN picks one so that the
        // subquery yields a single value. An address without a match gets null.
        Exec("UPDATE LEERLINGADRES SET LA_GEMEENTE_FK = (SELECT MIN(GM_ID) FROM GEMEENTE WHERE GM_POSTNUMMER = "
             "LA_POSTNUMMER AND UPPER(GM_DEELGEMEENTE) = UPPER(LA_GEMEENTE))");
        // The codes have six digits. Tests give them shortened as well, for instance 102 for
        // 000102.
        Exec("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING) VALUES (1, '000101', 'Eerste leerjaar A'), "
             "(2, '000102', 'Eerste leerjaar B'), (3, '000201', 'Tweede leerjaar A')");
        // Packages 1 and 2 belong to school year 1, packages 3 and 4 to school year 2. They lead
        // to the administrative groups 1, 2, 1 and 3, which is the chain that the expected ids in
        // the tests follow.
        Exec("INSERT INTO VAKKENPAKKET (VK_ID, VK_INSTELLING_FK, VK_SCHOOLJAAR_FK, VK_CODE, VK_ADMGROEP_FK) VALUES "
             "(1, 2, 1, '1A', 1), (2, 2, 1, '1B', 2), (3, 2, 2, '1A', 1), (4, 2, 2, '2A', 3)");
        // Class groups 3, 4, 6 and 7 get packages 1, 2, 3 and 4. The WHERE clause leaves the other
        // class groups as they are; one of them, 1AM, is used below as a class group without a
        // package.
        Exec("UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = CASE KG_ID WHEN 3 THEN 1 WHEN 4 THEN 2 WHEN 6 THEN 3 ELSE 4 END "
             "WHERE KG_ID IN (3, 4, 6, 7)");
        // Must come after the update of KLASGROEP, as it copies the package from there. A career
        // line in class group 3 gets package 1 and through it administrative group 1.
        Exec("UPDATE LOOPBAAN SET LB_VAKKENPAKKET_FK = (SELECT KG_VAKKENPAKKET_FK FROM KLASGROEP WHERE KG_ID = "
             "LB_KLASGROEP_FK), LB_ADMGROEP_FK = (SELECT VK_ADMGROEP_FK FROM KLASGROEP JOIN VAKKENPAKKET ON VK_ID = "
             "KG_VAKKENPAKKET_FK WHERE KG_ID = LB_KLASGROEP_FK) WHERE LB_KLASGROEP_FK IN (3, 4, 6, 7)");
    }

    // Runs before the members are destroyed, so the registered pointer is gone before the dataset
    // it points to.
    void TearDown() override { Dbchecks::SetCDSSchooljaar(nullptr); }

    // Reopens the dataset to read its rows afresh and moves to the given id. The current record is
    // the institution used, so this has to be called before a load. A failed assertion leaves only
    // this helper, not the test that called it.
    void SetInstelling(int id)
    {
        FInstelling->Close();
        FInstelling->Open();
        ASSERT_TRUE(FInstelling->Locate(S("IS_ID"), id));
    }

    // Runs directly on the server's database session, past the datasets, so that a test can put
    // the tables in the state it needs.
    void Exec(const char* sql) { FServer.Session()->Exec(S(sql)); }

    // Reads the file, links every column to the target field of its name
    // and loads the rows.
    void LoadFile(const QString& path)
    {
        // Both tables live as long as the fixture, and tests load several files. Without the
        // resets the second file would find its target fields already linked.
        FQumo.Reset();
        FCSV.Reset();
        FCSV.ReadCSVFile(path, QLatin1Char(';'), TCSVImportCSVFields::GetFileEncoding(path));
        // Only there because the links object takes a dataset; nothing is saved, so it has no
        // provider or connection.
        TQumoClientDataSet details;
        TCSVImportLinkFields links(&FQumo, &FCSV, &details);
        // Links go by name and reach the first column of that name, so the columns of a test file
        // need different normalised names.
        for (int column = 0; column < FCSV.Count(); ++column) {
            const QString name = FCSV.GetFieldName(column);
            const int index = FQumo.IndexByName(name);
            // A header that is misspelled in a test ends the helper here, with the name in the
            // message, before a load with missing links can give puzzling results.
            ASSERT_GE(index, 0) << name.toStdString();
            ASSERT_EQ(links.LinkFields(name, index), QString()) << name.toStdString();
        }
        // The three byte arrays stand in for the pictures of a good row, a row with warnings and a
        // row with errors. The load copies one into StatusField, where the tests can recognise it.
        FData->LoadCSVData(QByteArrayLiteral("OK"), QByteArrayLiteral("W"), QByteArrayLiteral("E"));
    }

    // Writes the header and the lines as a UTF-8 file and loads it. Cells are written as given, so
    // a value containing a separator needs its own quotes.
    void Load(const QString& header, const QStringList& lines)
    {
        const QString path = FDir.filePath(QStringLiteral("f%1.csv").arg(++FFiles));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The byte-order mark makes GetFileEncoding report UTF-8; without it the bytes would be
        // read as Windows-1252 and accented letters would come out wrong.
        file.write("\xEF\xBB\xBF");
        file.write((QStringList{header} + lines).join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        // Closed explicitly, because LoadFile opens the same path while this QFile still exists
        // and buffered bytes would be missing.
        file.close();
        LoadFile(path);
    }

    // Takes a copy of one row, counted from 1. The copy stays usable after another load, but the
    // call also moves the cursor of FRows, and a test that reads FRows directly afterwards sees
    // this row.
    TRij Rij(int number)
    {
        TRij rij;
        FRows.SetRecNo(number);
        const QString warnings = FRows.FieldByName(S("WarningsField"))->AsString();
        const QString errors = FRows.FieldByName(S("ErrorsField"))->AsString();
        // Splitting an empty text would give a list with one empty string, which would look like
        // one message.
        rij.Warnings = warnings.isEmpty() ? QStringList() : warnings.split(QLatin1Char('\n'));
        rij.Errors = errors.isEmpty() ? QStringList() : errors.split(QLatin1Char('\n'));
        rij.Status = FRows.FieldByName(S("StatusField"))->AsBytes();
        // All fields are copied under their names, both as text and as value, so a test can ask
        // for a column without this struct knowing it.
        for (int i = 0; i < FRows.FieldCount(); ++i) {
            TField* field = FRows.Fields(i);
            rij.Texts.insert(field->FieldName(), field->AsString());
            rij.Values.insert(field->FieldName(), field->Value());
        }
        return rij;
    }

    // The one row of a one-line file.
    TRij Line(const QString& header, const QString& line)
    {
        Load(header, {line});
        // A value has to be returned, so the fatal form of the check cannot be used here.
        EXPECT_EQ(FRows.RecordCount(), 1);
        return Rij(1);
    }

    // Finds the id of a code in the general code table, so that the expectations do not depend on
    // the numbers the demo data happens to give. Returns -1 without a match.
    int ParmID(const char* type, const char* code)
    {
        QSqlQuery q = FServer.Session()->Exec(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = :T AND P_CODE = :C"),
                                              {{S("T"), S(type)}, {S("C"), S(code)}});
        return q.next() ? q.value(0).toInt() : -1;
    }

    // The same for the codes that belong to an institution, where one type and code may occur for
    // each institution with its own id.
    int InstellingParmID(int instelling, const char* type, const char* code)
    {
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT IP_ID FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = :I AND IP_TYPE = :T AND IP_CODE = :C"),
            {{S("I"), instelling}, {S("T"), S(type)}, {S("C"), S(code)}});
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Declared first and thus destroyed last, after the datasets that use its connection.
    TTestServer FServer;
    QTemporaryDir FDir;
    int FFiles = 0;
    std::unique_ptr<TQumoClientDataSet> FSchooljaren;
    std::vector<std::unique_ptr<TQumoClientDataSet>> FDataSets;
    // Not owned here: it points to a dataset held by FDataSets.
    TQumoClientDataSet* FInstelling = nullptr;
    TDataSet FRows;
    TCSVImportQumoFields FQumo;
    TCSVImportCSVFields FCSV{1};
    // Works with the addresses of FQumo, FCSV and FRows. As the last member it is destroyed before
    // them.
    std::unique_ptr<TCSVImportCSVData> FData;
};

// The columns of a complete line of a pupil of the secondary school.
const char* const cHeader = "Voornaam;Naam;Geboortedatum;Geslacht;Geboortepostnummer;Rijksregisternummer;Bisnummer;"
                            "Nationaliteit;Officieel adres straat;Officieel adres nummer;Officieel adres bus;Officieel adres postnummer;"
                            "Datum inschrijving;Aanmeldingstijdstip;Klascode;Loopbaan van;Loopbaan tot";

using TValues = std::vector<std::pair<const char*, const char*>>;

// A line of cHeader: a new pupil, enrolled on 1 September 2025 in class 1B,
// with the values given in place of the defaults.
QString Pupil(const TValues& values = {})
{
    // The national number, the bis number and the box number have no default and come out empty. A
    // test that matches on a number therefore has to give it.
    QHash<QString, QString> line = {
        {S("Voornaam"), S("Mila")},
        {S("Naam"), S("Claeys")},
        {S("Geboortedatum"), S("12/05/2015")},
        {S("Geslacht"), S("V")},
        {S("Geboortepostnummer"), S("9030")},
        {S("Nationaliteit"), S("150")},
        {S("Officieel adres straat"), S("Veldstraat")},
        {S("Officieel adres nummer"), S("3")},
        {S("Officieel adres postnummer"), S("9030")},
        {S("Datum inschrijving"), S("01/09/2025")},
        {S("Aanmeldingstijdstip"), S("20/06/2025 09:00")},
        {S("Klascode"), S("1B")},
        {S("Loopbaan van"), S("01/09/2025")},
        {S("Loopbaan tot"), S("30/06/2026")},
    };
    // Pairs are applied in order, so a later pair with the same name wins. A name that is not a
    // column of cHeader has no effect on the line.
    for (const auto& [name, value] : values)
        line[S(name)] = S(value);
    QStringList cells;
    // Cells follow the order of the header, and a column without a value gives an empty cell. The
    // line thus has 17 cells, and tests that extend the header can append theirs behind it.
    for (const QString& column : S(cHeader).split(QLatin1Char(';')))
        cells << line.value(column);
    return cells.join(QLatin1Char(';'));
}

// Ella Vermeulen (pupil 13) as the demo school knows her: enrolled in the
// secondary school since 1 September 2025, in class group 1A that year.
QString Ella(const TValues& values = {})
{
    // The national number, class and address agree with the demo record, so without further values
    // the line matches pupil 13 along with the enrolment and career line.
    TValues all = {
        {"Voornaam", "Ella"},
        {"Naam", "Vermeulen"},
        {"Geboortedatum", "11/05/2012"},
        {"Geboortepostnummer", "9000"},
        {"Rijksregisternummer", "12051100479"},
        {"Officieel adres straat", "Dorpsstraat"},
        {"Officieel adres nummer", "13"},
        {"Officieel adres bus", "A"},
        {"Officieel adres postnummer", "9000"},
        {"Aanmeldingstijdstip", "15/06/2025 10:00"},
        {"Klascode", "1A"},
    };
    // The caller's pairs go behind the fixed ones, because Pupil lets the last pair win: with
    // Klascode 1B given, the 1A above is overruled.
    all.insert(all.end(), values.begin(), values.end());
    return Pupil(all);
}

} // namespace

// Runs the whole chain on a file from disk: encoding, header, links, checks and matching. Its four
// rows show the four outcomes of a line: updated, new, empty and wrong.
TEST_F(ImportDataTest, LoadsTheFixtureFileOneRowPerLineWithItsPictureMessagesAndIds)
{
    QList<std::pair<int, int>> progress;
    int started = -1;
    int ended = 0;
    // The handlers are set before the load, as they are called during it.
    FData->OnStartLoadCSVData = [&](TCSVImportCSVData&, int count) { started = count; };
    FData->OnProgressLoadCSVData = [&](TCSVImportCSVData&, int count, int number) { progress.append({count, number}); };
    FData->OnEndLoadCSVData = [&](TCSVImportCSVData&) { ++ended; };
    LoadFile(Testpaths::Path(Testpaths::DataDir, "/leerlingimport_demo.csv"));

    // The announced count is one more than the four rows loaded, and the progress numbers run from
    // 1 to 4, so a progress display should not wait for the count to be reached.
    EXPECT_EQ(started, 5);
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{5, 1}, {5, 2}, {5, 3}, {5, 4}}));
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(FRows.RecordCount(), 4);

    // Ella Vermeulen: her record, enrolment and career line are found and
    // will be updated.
    const TRij ella = Rij(1);
    // Warnings without errors give the warning picture. Such a row can still be imported: the
    // warnings say that existing data will be updated.
    EXPECT_EQ(ella.Status, "W");
    EXPECT_EQ(ella.Errors, QStringList());
    EXPECT_EQ(ella.Warnings,
              (QStringList{S("Deze leerling bestaat al (zelfde rijksregisternummer gevonden bij ID 13). Deze leerling "
                             "zal geüpdatet worden met de CSV-data"),
                           S("Deze leerling heeft al een inschrijving in deze instelling met dezelfde "
                             "inschrijvingsdatum (ID 13). Deze inschrijving zal geüpdatet worden met de CSV-data."),
                           S("Deze leerling heeft al een loopbaan in deze instelling met dezelfde aanvangs- en "
                             "einddatum, adm. groep, vakkenpakket en klasgroep (ID 13). Deze loopbaan zal geüpdatet "
                             "worden met de CSV-data.")}));
    EXPECT_EQ(ella.ID("LeerlingExistsField"), 13);
    EXPECT_EQ(ella.ID("InschrijvingExistsField"), 13);
    EXPECT_EQ(ella.ID("LoopbaanExistsField"), 13);
    // The three ids form the chain laid in SetUp: class group 3 follows package 1, which belongs
    // to administrative group 1.
    EXPECT_EQ(ella.ID("KlasGroepFK"), 3);
    EXPECT_EQ(ella.ID("VakkenPakketFK"), 1);
    EXPECT_EQ(ella.ID("AdmGroepFK"), 1);
    EXPECT_EQ(ella.ID("NationaliteitFK"), 1);
    EXPECT_EQ(ella.ID("GeboorteGemeenteFK"), 1);
    EXPECT_EQ(ella.ID("OfficieelAdresFK"), 1);
    EXPECT_EQ(ella.ID("RedenUitschrijvingFKP"), ParmID("RDUI", "NVT"));
    EXPECT_EQ(ella.ID("TypeLastendragerFKP"), ParmID("LDTP", "?"));
    EXPECT_EQ(ella.Text("Bankrekeningnummer leerling"), S("BE71096123456769"));
    EXPECT_EQ(ella.Text("Officieel adres naam"), QString()); // not linked
    // Reads FRows directly, which works because Rij(1) left the cursor on this row. The load
    // itself ticks nothing.
    EXPECT_FALSE(FRows.FieldByName(S("CheckField"))->AsBoolean());
    // The user ticks rows; the values are the load's.
    EXPECT_FALSE(FRows.FieldByName(S("CheckField"))->ReadOnly());
    EXPECT_TRUE(FRows.FieldByName(S("Naam"))->ReadOnly());
    EXPECT_TRUE(FRows.FieldByName(S("KlasGroepFK"))->ReadOnly());
    // The column is named after the target field, but its label is the field's description.
    // Messages about a value use the description in most checks.
    EXPECT_EQ(FRows.FieldByName(S("Naam"))->DisplayLabel(), S("Leerling naam"));
    // The same 50 at which a longer surname is cut in the test of the values.
    EXPECT_EQ(FRows.FieldByName(S("Naam"))->Size(), 50);

    // A new pupil: nothing to say.
    const TRij mila = Rij(2);
    EXPECT_EQ(mila.Status, "OK");
    EXPECT_EQ(mila.Warnings, QStringList());
    EXPECT_EQ(mila.Errors, QStringList());
    // An id of -1 means that no existing record was found, so the pupil, enrolment and career
    // would be new.
    EXPECT_EQ(mila.ID("LeerlingExistsField"), -1);
    EXPECT_EQ(mila.ID("InschrijvingExistsField"), -1);
    EXPECT_EQ(mila.ID("LoopbaanExistsField"), -1);
    // Class 1B leads to class group 4, package 2 and administrative group 2.
    EXPECT_EQ(mila.ID("KlasGroepFK"), 4);
    EXPECT_EQ(mila.ID("VakkenPakketFK"), 2);
    EXPECT_EQ(mila.ID("AdmGroepFK"), 2);
    EXPECT_EQ(mila.ID("GeboorteGemeenteFK"), 2);
    EXPECT_EQ(mila.Text("Bankrekeningnummer leerling"), QString());

    // The empty line: only what a line without values gives. Without an
    // enrolment date the age is not checked.
    const TRij leeg = Rij(3);
    EXPECT_EQ(leeg.Status, "W");
    EXPECT_EQ(leeg.Errors, QStringList());
    // The list is compared as a whole: there is no warning about empty mandatory fields, because
    // an empty line splits into no values and only values that are present are checked.
    EXPECT_EQ(leeg.Warnings,
              (QStringList{S("Geboortegemeente: Gemeente met postnummer '' niet gevonden in database."),
                           S("Officieel adres gemeente: Gemeente met postnummer '' niet gevonden in database."),
                           S("Kan geen inschrijving maken omdat de inschrijvingsdatum en het aanmeldingstijdstip "
                             "onbekend zijn."),
                           S("Kan geen loopbaan maken omdat de inschrijvingsdatum en het aanmeldingstijdstip onbekend "
                             "zijn.")}));
    EXPECT_EQ(leeg.Text("Voornaam"), QString());
    EXPECT_EQ(leeg.ID("LeerlingExistsField"), -1);

    // A line with errors; a registration on the enrolment day is in time.
    const TRij jan = Rij(4);
    // The row has a warning too, but one error is enough for the error picture.
    EXPECT_EQ(jan.Status, "E");
    // The separator stood between quotes in the file and is part of the name.
    EXPECT_EQ(jan.Text("Naam"), S("Peeters; junior"));
    EXPECT_EQ(jan.Text("Geboortedatum"), QString());
    EXPECT_EQ(jan.Text("Geslacht"), S("x"));
    // An unreadable birth date is stored as empty, and the age check then works with day 0 of the
    // date type, shown as 30/12/1899. One wrong date therefore gives two errors.
    EXPECT_EQ(jan.Errors,
              (QStringList{S("Veld 'Geboortedatum' bevat een ongeldige datum: 31/02/2015."),
                           S("Ongeldige waarde (x): veld Geslacht moet waarde 'M' of 'V' bevatten."),
                           S("De leerling moet ouder zijn dan 2,5 jaar op de inschrijvingsdatum (geboortedatum: "
                             "30/12/1899, inschrijvingsdatum: 01/09/2025)")}));
    EXPECT_EQ(jan.Warnings,
              (QStringList{S("Officieel adres gemeente: Gemeente met postnummer '9999' niet gevonden in database.")}));
    // A municipality that is not found gives 0, while a class group or pupil that is not found
    // gives -1.
    EXPECT_EQ(jan.ID("OfficieelAdresFK"), 0);
}

// Each case is a small file of its own with just the columns it needs. The rest of the target
// fields stays unlinked, so a check that depends on another column can be tested with and without
// it.
TEST_F(ImportDataTest, ChecksEachValueByItsTargetField)
{
    // Ten characters more than the surname may have, so the stored value must be the first 50.
    const QString sixty = QString(60, QLatin1Char('x'));
    // The expected text comes from the check itself, without the first two characters of its code,
    // because the import's message shows it that way. The GSM message below is obtained from its
    // own check for the same reason.
    const QString fout = TINSZ::ControleINSZNummer(S("12345678901")).Foutcode.mid(2);
    const QString gsmFout = TQumoGSM::CheckGSMNummer(S("12345"));
    struct Case
    {
        const char* Name;
        QString Header;
        QString Line;
        // Name of the column whose stored text is compared; it may be another one than the message
        // is about.
        const char* Field;
        QString Stored;
        QStringList Messages; // among the row's warnings and errors
        // Needed because the messages are searched for and not compared as a whole: a message that
        // should stay away has to be named.
        QStringList Absent;   // neither a warning nor an error
    };
    // "Lotte" under four headers supplies one value, so the other three go unchecked; "Lotte;;;"
    // supplies four, and the empty ones are reported. Cases about an empty value carry a second
    // filled column, since a lone empty value would make the line empty. Ordinary flags keep their
    // text, while mailing flags and the unknown birth date turn J into + and the mailing flag
    // turns empty into -. A wish falls back to N only when its address or number column is linked.
    const Case cases[] = {
        {"a short line leaves its missing columns unchecked", S("Voornaam;Naam;Geboortedatum;Geslacht"), S("Lotte"),
         "Naam", QString(), {},
         {S("Veld 'Leerling naam' moet een waarde hebben."), S("Veld 'Geboortedatum' moet een waarde hebben."),
          S("Veld 'Geslacht (M/V)' moet een waarde hebben.")}},
        {"an empty mandatory value is a warning", S("Voornaam;Naam;Geboortedatum;Geslacht"), S("Lotte;;;"), "Naam",
         QString(), {S("Veld 'Leerling naam' moet een waarde hebben."), S("Veld 'Geslacht (M/V)' moet een waarde hebben.")},
         {}},
        {"a name too long is cut", S("Voornaam;Naam"), S("Lotte;") + sixty, "Naam", sixty.left(50),
         {S("- De waarde '%1' voor veld 'Leerling naam' overschrijdt de maximum lengte van 50 karakters.").arg(sixty)},
         {}},
        {"gender x", S("Geslacht"), S("x"), "Geslacht", S("x"),
         {S("Ongeldige waarde (x): veld Geslacht moet waarde 'M' of 'V' bevatten.")}, {}},
        {"gender v", S("Geslacht"), S("v"), "Geslacht", S("v"), {},
         {S("Ongeldige waarde (v): veld Geslacht moet waarde 'M' of 'V' bevatten.")}},
        {"flag j", S("Leerling vrij vlag 1"), S("j"), "Leerling vrij vlag 1", S("j"), {}, {}},
        {"flag N", S("Leerling vrij vlag 1"), S("N"), "Leerling vrij vlag 1", S("N"), {}, {}},
        {"flag empty", S("Leerling vrij vlag 1;Voornaam"), S(";Lotte"), "Leerling vrij vlag 1", QString(), {}, {}},
        {"flag Y", S("Leerling vrij vlag 1"), S("Y"), "Leerling vrij vlag 1", S("Y"),
         {S("Ongeldige waarde (Y): veld Leerling vrij vlag 1 moet waarde 'J' (ja) of 'N' (nee) bevatten, of (indien "
            "niet verplicht) leeg blijven.")},
         {}},
        {"mailing flag j", S("Officieel mailing adres facturatie"), S("j"), "Officieel mailing adres facturatie",
         S("+"), {}, {}},
        {"mailing flag empty", S("Officieel mailing adres facturatie;Voornaam"), S(";Lotte"),
         "Officieel mailing adres facturatie", S("-"), {}, {}},
        {"mailing flag Y stops at the J/N check", S("Officieel mailing adres facturatie"), S("Y"),
         "Officieel mailing adres facturatie", S("Y"),
         {S("Ongeldige waarde (Y): veld Officieel mailing adres facturatie moet waarde 'J' (ja) of 'N' (nee) "
            "bevatten, of (indien niet verplicht) leeg blijven.")},
         {}},
        {"birth date unknown J", S("Geboortedatum onbekend"), S("J"), "Geboortedatum onbekend", S("+"), {}, {}},
        {"an empty enrolment date is date 0", S("Datum inschrijving;Voornaam"), S(";Lotte"), "Datum inschrijving",
         S("30/12/1899"),
         {S("Kan geen inschrijving maken omdat de inschrijvingsdatum en het aanmeldingstijdstip onbekend zijn.")}, {}},
        {"an invalid enrolment date", S("Datum inschrijving"), S("32/13/2025"), "Datum inschrijving", QString(),
         {S("Veld 'Datum inschrijving' bevat een ongeldige datum: 32/13/2025.")}, {}},
        {"an invalid registration moment", S("Aanmeldingstijdstip"), S("gisteren"), "Aanmeldingstijdstip", QString(),
         {S("Veld 'Datum en tijd aanmelding' bevat een ongeldige datum en tijd gisteren.")}, {}},
        {"a father's invalid national number", S("Vader rijksregisternummer"), S("12345678901"),
         "Vader rijksregisternummer", QString(),
         {S("Het rijksregisternummer vader wordt niet geïmporteerd omdat de waarde ervan (12345678901) ongeldig is "
            "(Foutcode: %1). ").arg(fout)},
         {}},
        {"a father's valid national number", S("Vader rijksregisternummer"), S("85073003328"),
         "Vader rijksregisternummer", S("85073003328"), {}, {}},
        {"a valid GSM number", S("Leerling GSM"), S("0475 12 34 56"), "Leerling GSM", S("0475 12 34 56"), {}, {}},
        {"an invalid GSM number", S("Leerling GSM"), S("12345"), "Leerling GSM", QString(),
         {gsmFout + S(" (Veld 'Leerling GSM' bevat een ongeldig GSM-nummer: 12345. )")}, {}},
        {"an e-mail address in other letter case stays", S("Leerling e-mail"), S("Jan@School.BE"), "Leerling e-mail",
         S("Jan@School.BE"), {}, {}},
        {"an e-mail address with a name is cleaned", S("Leerling e-mail"), S("Jan Claeys <jan@school.be>"),
         "Leerling e-mail", S("jan@school.be"), {}, {}},
        {"the official address name is the surname, also from a later column", S("Officieel adres naam;Naam"),
         S(";Claeys"), "Officieel adres naam", S("Claeys"), {}, {}},
        {"an e-mail wish without a valid address", S("Vader wenst e-mails;Vader e-mailadres"), S("J;jan@"),
         "Vader wenst e-mails", S("N"),
         {S("De waarde 'J' van veld 'Vader wenst e-mails' werd veranderd in 'N' omdat het emailadres leeg of ongeldig "
            "is.")},
         {}},
        {"an e-mail wish without a linked address column", S("Vader wenst e-mails"), S("J"), "Vader wenst e-mails",
         S("J"), {}, {}},
        {"an e-mail wish in lower case", S("Moeder wenst e-mails;Moeder e-mailadres"), S("j;"), "Moeder wenst e-mails",
         S("N"),
         {S("De waarde 'j' van veld 'Moeder wenst e-mails' werd veranderd in 'N' omdat het emailadres leeg of ongeldig "
            "is.")},
         {}},
        {"an e-mail wish with a valid address", S("Voogd wenst e-mails;Voogd e-mailadres"), S("J;voogd@school.be"),
         "Voogd wenst e-mails", S("J"), {}, {}},
        {"a text message wish without a GSM number", S("Voogd wens sms;Voogd GSM"), S("J;"), "Voogd wens sms", S("N"),
         {S("De waarde 'J' van veld 'Voogd wens sms' werd veranderd in 'N' omdat het GSM-nummer leeg of ongeldig "
            "is.")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRij rij = Line(c.Header, c.Line);
        EXPECT_EQ(rij.Text(c.Field), c.Stored);
        // Warnings and errors are joined here, so a case does not say which of the two a message
        // is; the check after the loop does that for two of them.
        const QStringList all = rij.Warnings + rij.Errors;
        // A search and no comparison of lists, because these short lines also get warnings on
        // matters outside the case, such as the missing enrolment date.
        for (const QString& message : c.Messages)
            EXPECT_TRUE(all.contains(message)) << message.toStdString() << "\n in: " << all.join('|').toStdString();
        for (const QString& message : c.Absent)
            EXPECT_FALSE(all.contains(message)) << message.toStdString();
    }
    // Errors and warnings go where they belong.
    const TRij rij = Line(S("Geslacht;Naam"), S("x;") + sixty);
    // A wrong gender is an error, whereas a name that had to be cut is only a warning, since a
    // usable value remains.
    EXPECT_EQ(rij.Errors, QStringList{S("Ongeldige waarde (x): veld Geslacht moet waarde 'M' of 'V' bevatten.")});
    EXPECT_TRUE(rij.Warnings.contains(
        S("- De waarde '%1' voor veld 'Leerling naam' overschrijdt de maximum lengte van 50 karakters.").arg(sixty)));
}

TEST_F(ImportDataTest, ResolvesCodesNationalitiesAndMunicipalities)
{
    // Three municipalities share postal code 8400. Row 102 is expected as the default although 101
    // has the lower id: it is the one named like its main municipality and also has the first
    // GM_POSTCODE.
    Exec("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_POSTCODE) VALUES "
         "(101, '8400', 'Zandvoorde', 'Oostende', '8400C'), (102, '8400', 'Oostende', 'Oostende', '8400A'), "
         "(103, '8400', 'Stene', 'Oostende', '8400B')");
    struct Case
    {
        const char* Name;
        QString Header;
        QString Line;
        // Column of the row that receives the id, as opposed to the column that holds the text
        // from the file.
        const char* KeyField;
        int ID;
        QString Message; // a warning or error of the row, when not empty
    };
    // Leading zeros do not matter: 001 and 1 both find code 01. Descriptions match by their
    // beginning, so "Ned" finds NL. A code that is not found gives a warning or error and the
    // default of its own table: "?" for many, but 1 for the salutation, O for the occupation and
    // 0000 for the philosophy of life. Without a default, and for a regime, the id is -1. A
    // municipality name that fits none of the three is ignored and 102 remains.
    const Case cases[] = {
        {"a code with leading zeros", S("Noodtelefoon bij"), S("001"), "NoodtelefoonBijFKP", ParmID("PLAA", "01"), {}},
        {"a description by its beginning", S("Moedertaal"), S("Ned"), "MoedertaalFKP", ParmID("MOET", "NL"), {}},
        {"a description not found", S("Thuistaal"), S("Klingon"), "ThuistaalFKP", ParmID("MOET", "?"),
         S("Veld 'Thuistaal' bevat een ongeldige omschrijving (Klingon)")},
        {"an empty description is unknown", S("Thuistaal;Voornaam"), S(";Lotte"), "ThuistaalFKP", ParmID("MOET", "?"),
         {}},
        {"a code not found gets the default", S("Leerling vrij parameter 1"), S("XYZ"), "LLVrijeParam1FKP",
         ParmID("LLVP1", "?"), S("Veld 'Leerling vrij parameter 1' bevat een ongeldige code (XYZ)")},
        {"a free parameter left empty", S("Leerling vrij parameter 1;Voornaam"), S(";Lotte"), "LLVrijeParam1FKP", -1,
         {}},
        {"the salutation's own default", S("Officieel adres aanspreking"), S("9"), "AansprekingFKP", ParmID("AANS", "1"),
         S("Veld 'Officieel adres aanspreking' bevat een ongeldige code (9)")},
        {"no default at all", S("Leerling vrij parameter 2"), S("A"), "LLVrijeParam2FKP", -1,
         S("Veld 'Leerling vrij parameter 2' bevat een ongeldige code (A), en er werd geen parameter met waarde "
           "'onbekend' (code '?') gevonden.")},
        {"a regime of the institution", S("Regime"), S("1"), "RegimeFKP", InstellingParmID(2, "REGI", "01"), {}},
        {"a regime not found stays -1", S("Regime"), S("05"), "RegimeFKP", -1,
         S("Veld 'Regime' bevat een ongeldige code (05)")},
        {"an itinerant occupation not found falls back to O", S("Rondtrekkend beroep"), S("Z"),
         "RondtrekkendBeroepFKP", ParmID("ROBE", "O"), S("Veld 'Rondtrekkend beroep' bevat een ongeldige code (Z)")},
        {"an institution's enrolment parameter", S("Inschrijving vrij parameter 1"), S("broer"), "IUVRIJPARAM1FKP",
         InstellingParmID(2, "IUVP1", "BROER"), {}},
        {"a philosophy of life with its four-zero default", S("Levensbeschouwing"), S("7"), "LevensbeschouwingFKP",
         ParmID("LVBS", "0000"), S("Veld 'Levensbeschouwing' bevat een ongeldige code (7)")},
        {"financing of a secondary school", S("Financierbaarheid"), S("2"), "FinancierbaarheidFKP",
         ParmID("FINS", "02"), {}},
        {"a nationality by its NIS code", S("Nationaliteit"), S("129"), "NationaliteitFK", 2, {}},
        {"an unknown nationality", S("Vader nationaliteit"), S("999"), "NationaliteitVaderFK", 4, {}},
        {"a postal code of three municipalities", S("Officieel adres postnummer"), S("8400"), "OfficieelAdresFK", 102,
         {}},
        {"narrowed by the municipality's name", S("Officieel adres postnummer;Officieel adres gemeente"),
         S("8400;stene"), "OfficieelAdresFK", 103, {}},
        {"a name not among them", S("Geboortepostnummer;Geboortegemeente"), S("8400;Brugge"), "GeboorteGemeenteFK",
         102, {}},
        {"a postal code not found", S("Geboortepostnummer"), S("1234"), "GeboorteGemeenteFK", 0,
         S("Geboortegemeente: Gemeente met postnummer '1234' niet gevonden in database.")},
        {"a father's address only when he lives elsewhere", S("Vader adres leerling;Vader adres postnummer"),
         S("J;9300"), "AdresVaderFK", 0, {}},
        {"a father living elsewhere", S("Vader adres leerling;Vader adres postnummer"), S("N;9300"), "AdresVaderFK", 5,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case relinks and reloads, so the order of the cases has no influence on the
        // result.
        const TRij rij = Line(c.Header, c.Line);
        EXPECT_EQ(rij.ID(c.KeyField), c.ID);
        // A case without a message only fixes the id; it does not claim that the row is free of
        // messages.
        if (!c.Message.isEmpty()) {
            EXPECT_TRUE((rij.Warnings + rij.Errors).contains(c.Message))
                << (rij.Warnings + rij.Errors).join('|').toStdString();
        }
    }
    // Each look-up once: one message for one value.
    const TRij rij = Line(S("Leerling vrij parameter 1"), S("XYZ"));
    // Counted, because a search with contains would also succeed if the look-up ran twice and
    // reported the value twice.
    EXPECT_EQ(rij.Warnings.count(S("Veld 'Leerling vrij parameter 1' bevat een ongeldige code (XYZ)")), 1);

    // A primary school finances by the table "FINB", with its own default.
    SetInstelling(1);
    // Code 2 finds 02 in both types of school, but in another table; a code that is not found gets
    // 01 here.
    EXPECT_EQ(Line(S("Financierbaarheid"), S("2")).ID("FinancierbaarheidFKP"), ParmID("FINB", "02"));
    EXPECT_EQ(Line(S("Financierbaarheid"), S("7")).ID("FinancierbaarheidFKP"), ParmID("FINB", "01"));
    // The institution's own code tables follow the institution chosen.
    EXPECT_EQ(Line(S("Regime"), S("1")).ID("RegimeFKP"), InstellingParmID(1, "REGI", "01"));
    // Back to the secondary school, so that the remaining checks run under the same conditions as
    // the cases above.
    SetInstelling(2);
    // The unknown nationality's second code.
    Exec("UPDATE NATIONALITEIT SET NA_NISCODE = '99999' WHERE NA_ID = 4");
    // Row 4 now carries 99999 and is still the one found for code 999, so the unknown nationality
    // is recognised by either code.
    EXPECT_EQ(Line(S("Nationaliteit"), S("999")).ID("NationaliteitFK"), 4);
    Exec("DELETE FROM NATIONALITEIT WHERE NA_ID = 4");
    // Once the row for the unknown nationality itself is gone nothing is left to fall back on, and
    // the id is 0.
    EXPECT_EQ(Line(S("Nationaliteit"), S("999")).ID("NationaliteitFK"), 0);
}

// Two kinds of match are tested: a line against the pupils in the database, which sets
// LeerlingExistsField, and a line against the other lines of the file, which gives an error but
// leaves that field at -1.
TEST_F(ImportDataTest, MatchesExistingPupilsAndTheFilesOtherLines)
{
    struct Case
    {
        const char* Name;
        bool Overwrite;
        QStringList Lines;
        int LeerlingID;     // of the last line
        QString Message;    // of the last line
        // Chooses the list in which the message must appear, so a warning that turned into an
        // error is noticed.
        bool Error;
    };
    // A national number or bis number decides by itself. Without one, first name, surname, birth
    // date, nationality and address must all agree. With house number 31 in place of 13 the pupil
    // is still recognised and his id kept, but the row becomes an error. Within the file the
    // address does not count: house numbers 3 and 5 still make a duplicate. The numbers are
    // compared across both columns, so a bis number equal to an earlier national number is
    // reported.
    const Case cases[] = {
        {"the national number, overwrite on", true, {Ella()}, 13,
         S("Deze leerling bestaat al (zelfde rijksregisternummer gevonden bij ID 13). Deze leerling zal geüpdatet "
           "worden met de CSV-data"),
         false},
        {"the national number, overwrite off", false, {Ella()}, 13,
         S("Deze leerling kan niet geïmporteerd worden omdat hij al bestaat in de database (zelfde rijksregisternummer "
           "gevonden bij ID 13), terwijl checkbox 'Bestaande gegevens overschrijven' niet is aangevinkt."),
         true},
        {"the bis number", true,
         {Pupil({{"Voornaam", "Noor"}, {"Naam", "Maes"}, {"Geboortedatum", "25/06/2014"}, {"Bisnummer", "14462500683"}})},
         3,
         S("Deze leerling bestaat al (zelfde bisnummer gevonden bij ID 3). Deze leerling zal geüpdatet worden met de "
           "CSV-data"),
         false},
        {"names, birth, nationality and address", true, {Ella({{"Rijksregisternummer", ""}})}, 13,
         S("Deze leerling bestaat al (zelfde voornaam, naam, geboortedatum, nationaliteit en adresgegevens gevonden bij "
           "ID 13). Deze leerling zal geüpdatet worden met de CSV-data"),
         false},
        {"the same person at another address", true,
         {Ella({{"Rijksregisternummer", ""}, {"Officieel adres nummer", "31"}})}, 13,
         S("Mogelijk bestaat deze leerling al in de database: zelfde voornaam, naam, geboortedatum en nationaliteit "
           "gevonden bij ID 13, maar de adresgegevens verschillen. Indien u de leerling met ID 13 wil overschrijven, "
           "gelieve dan eerst de adresgegevens aan te passen."),
         true},
        {"twice the same national number", true,
         {Pupil({{"Rijksregisternummer", "15051200613"}}),
          Pupil({{"Voornaam", "Lien"}, {"Rijksregisternummer", "15051200613"}})},
         -1,
         S("Deze leerling komt meerdere keren voor in de CSV file: leerling met zelfde rijksregisternummer gevonden. "
           "Gelieve de dubbele leerlingen uit de CSV te verwijderen."),
         true},
        {"a bis number seen as a national number", true,
         {Pupil({{"Rijksregisternummer", "15051200613"}}),
          Pupil({{"Voornaam", "Lien"}, {"Bisnummer", "15051200613"}})},
         -1,
         S("Deze leerling komt meerdere keren voor in de CSV file: leerling met zelfde bisnummer gevonden. Gelieve de "
           "dubbele leerlingen uit de CSV te verwijderen."),
         true},
        {"twice the same names without numbers", true, {Pupil(), Pupil({{"Officieel adres nummer", "5"}})}, -1,
         S("Deze leerling komt meerdere keren voor in de CSV file: leerling met zelfde naam, voornaam, geboortedatum "
           "en nationaliteit gevonden. Gelieve de dubbele leerlingen uit de CSV te verwijderen."),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set for each case, since the setting outlives a load and the previous case may have
        // switched it off.
        FData->SetOverwrite(c.Overwrite);
        Load(S(cHeader), c.Lines);
        // The last line is the one described by the case; in a file of two lines the first is only
        // there to be repeated.
        const TRij rij = Rij(FRows.RecordCount());
        EXPECT_EQ(rij.ID("LeerlingExistsField"), c.LeerlingID);
        EXPECT_TRUE((c.Error ? rij.Errors : rij.Warnings).contains(c.Message))
            << (rij.Warnings + rij.Errors).join('|').toStdString();
        // Only the later of two alike lines is reported, and the first stays importable.
        EXPECT_EQ(Rij(1).Errors.filter(S("meerdere keren")), QStringList());
    }

    // Lines without numbers never match on them; other names, no duplicate.
    FData->SetOverwrite(true);
    // Both lines have empty numbers. If empty counted as equal, the second would be reported as a
    // duplicate of the first.
    Load(S(cHeader), {Pupil(), Pupil({{"Voornaam", "Lien"}})});
    EXPECT_EQ(Rij(2).Errors, QStringList());
    EXPECT_EQ(Rij(2).Status, "OK");

    // The setting as it stood when the load began decides.
    FData->OnStartLoadCSVData = [](TCSVImportCSVData& data, int) { data.SetOverwrite(false); };
    Load(S(cHeader), {Ella()});
    // No error about the overwrite setting, although the handler switched it off before the row
    // was read: the load still updates. The new setting remains for the next load.
    EXPECT_EQ(Rij(1).Errors, QStringList());
    EXPECT_FALSE(FData->Overwrite());
}

// Each line is complete apart from the values of its case, so the list of errors can be compared
// exactly and a side effect on another check shows.
TEST_F(ImportDataTest, ChecksBirthDatesNumbersAndAge)
{
    // One column more than Pupil fills, so every line below ends in ";J" or in ";" for an empty
    // value.
    const QString header = S(cHeader) + S(";Geboortedatum onbekend");
    struct Case
    {
        const char* Name;
        QString Line;
        QString Error; // the age or birth-date error expected, or none
        QString Warning;
    };
    // Filled in with the birth date first and the enrolment date second.
    const QString ouder = S("De leerling moet ouder zijn dan 2,5 jaar op de inschrijvingsdatum (geboortedatum: %1, "
                            "inschrijvingsdatum: %2)");
    // The age limit is counted in calendar months: born on 01/03/2022 and enrolled on 01/09/2024
    // is exactly 30 months and passes, born on 02/03/2022 is a day short and fails. These lines
    // also move the registration and the career start to 2024 to stay clear of other errors. For
    // the registration only the day counts: 10:00 on the enrolment day is accepted, 08:00 on the
    // next day is not. A national number is checked against birth date and gender too, so a number
    // can fail for this pupil only.
    const Case cases[] = {
        {"an unknown birth date on 1 January", Pupil({{"Geboortedatum", "01/01/2015"}}) + S(";J"), {}, {}},
        {"an unknown birth date on another day", Pupil({{"Geboortedatum", "05/03/2015"}}) + S(";J"),
         S("Een onbekende geboortedatum moet structuur '01/01/geboortejaar' hebben (geboortedatum: 05/03/2015)."), {}},
        {"exactly 30 months old", Pupil({{"Geboortedatum", "01/03/2022"}, {"Datum inschrijving", "01/09/2024"},
                                         {"Aanmeldingstijdstip", "01/06/2024"}, {"Loopbaan van", "01/09/2024"}}) + S(";"),
         {}, {}},
        {"a day younger", Pupil({{"Geboortedatum", "02/03/2022"}, {"Datum inschrijving", "01/09/2024"},
                                 {"Aanmeldingstijdstip", "01/06/2024"}, {"Loopbaan van", "01/09/2024"}}) + S(";"),
         ouder.arg(S("02/03/2022"), S("01/09/2024")), {}},
        {"no enrolment date: no age check", Pupil({{"Geboortedatum", "02/03/2024"}, {"Datum inschrijving", ""}}) + S(";"),
         {}, S("Kan geen inschrijving maken omdat de inschrijvingsdatum onbekend is.")},
        {"no registration moment", Pupil({{"Aanmeldingstijdstip", ""}}) + S(";"), {},
         S("Kan geen inschrijving maken omdat het aanmeldingstijdstip onbekend is.")},
        {"a national number of another gender",
         Pupil({{"Rijksregisternummer", "15051200514"}, {"Geboortedatum", "12/05/2015"}}) + S(";"), {},
         S("Het rijksregisternummer leerling wordt niet geïmporteerd omdat de waarde ervan (15051200514) ongeldig is "
           "(Foutcode: %1). ")
             .arg(TINSZ::ControleINSZNummer(S("15051200514"), QDate(2015, 5, 12), S("V"), false).Foutcode.mid(2))},
        {"a valid national number", Pupil({{"Rijksregisternummer", "15051200613"}}) + S(";"), {}, {}},
        {"registered later on the enrolment day", Pupil({{"Aanmeldingstijdstip", "01/09/2025 10:00"}}) + S(";"), {}, {}},
        {"registered the day after", Pupil({{"Aanmeldingstijdstip", "02/09/2025 08:00"}}) + S(";"),
         S("Het aanmeldingstijdstip (02/09/2025) mag niet na de inschrijvingsdatum (01/09/2025) vallen."), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRij rij = Line(header, c.Line);
        // Compared as a whole list: a case without an error text also proves that the line has
        // none.
        EXPECT_EQ(rij.Errors, c.Error.isEmpty() ? QStringList() : QStringList{c.Error});
        if (!c.Warning.isEmpty()) {
            EXPECT_TRUE(rij.Warnings.contains(c.Warning)) << rij.Warnings.join('|').toStdString();
        }
    }
    // An invalid number is not imported; a valid one stays.
    EXPECT_EQ(Line(header, Pupil({{"Rijksregisternummer", "15051200514"}}) + S(";")).Text("Rijksregisternummer"),
              QString());
    EXPECT_EQ(Line(header, Pupil({{"Rijksregisternummer", "15051200613"}}) + S(";")).Text("Rijksregisternummer"),
              S("15051200613"));
}

// The cases follow one line through three steps: the enrolment, the class group with its package
// and administrative group, and the career. A later step can stay empty while an earlier one
// succeeded, so each id is checked separately.
TEST_F(ImportDataTest, MatchesEnrolmentsClassGroupsAndCareers)
{
    // Two more columns, so the lines end in ";;" when both are empty, in ";1AL;" for a class group
    // code and in ";;102" for an administrative group.
    const QString header = S(cHeader) + S(";Klasgroepcode;Administratieve groep");
    struct Case
    {
        const char* Name;
        bool Overwrite;
        QString Line;
        // The five numbers are the ids expected in the row, with -1 for a step that found nothing.
        int Inschrijving;
        int Klasgroep;
        int Vakkenpakket;
        int AdmGroep;
        int Loopbaan;
        QStringList Warnings; // among the row's warnings
        QStringList Errors;   // exactly the row's errors
    };
    // A code that is empty in the file appears in this message as "onbekend".
    const QString geenLoopbaan = S("Kan geen loopbaan maken omdat voor de gegeven klascode (%1), klasgroepcode (%2) en "
                                   "adm. groepcode (%3) geen klasgroep, vakkenpakket en adm. groep bepaald konden "
                                   "worden.");
    // With overwrite off the class is still found, but enrolment and career stay -1. The line of
    // September 2026 finds class group 7 through class 2A, while the enrolment open since 2025
    // blocks a new one. Group 1AM exists without a package, so only the class group is filled.
    // Code 102 leads back from administrative group 2 to class group 4. Code 201 finds group 3,
    // whose only package is of school year 2, so this 2025 career gets no class. Without an end
    // date no class is looked up, although the line says 1B.
    const Case cases[] = {
        {"an open enrolment since the same date, overwrite on", true, Ella() + S(";;"), 13, 3, 1, 1, 13,
         {S("Deze leerling heeft al een inschrijving in deze instelling met dezelfde inschrijvingsdatum (ID 13). Deze "
            "inschrijving zal geüpdatet worden met de CSV-data.")},
         {}},
        {"an open enrolment since the same date, overwrite off", false, Ella() + S(";;"), -1, 3, 1, 1, -1, {},
         {S("Deze leerling kan niet geïmporteerd worden omdat hij al bestaat in de database (zelfde rijksregisternummer "
            "gevonden bij ID 13), terwijl checkbox 'Bestaande gegevens overschrijven' niet is aangevinkt."),
          S("Deze leerling heeft al een inschrijving in deze instelling (ID 13), maar die kan niet geüpdatet worden "
            "omdat checkbox 'Bestaande gegevens overschrijven' niet is aangevinkt.")}},
        {"an open enrolment since an earlier date", true,
         Ella({{"Datum inschrijving", "01/09/2026"}, {"Aanmeldingstijdstip", "01/06/2026"}, {"Klascode", "2A"},
               {"Loopbaan van", "01/09/2026"}, {"Loopbaan tot", "30/06/2027"}})
             + S(";;"),
         -1, 7, 4, 3, -1, {},
         {S("Deze leerling heeft al een inschrijving (ID 13 in school Sint-Michielscollege Zonnedal, "
            "instellingsnummer 023456)")}},
        {"a career in another class group overlaps", true, Ella({{"Klascode", "1B"}}) + S(";;"), 13, 4, 2, 2, -1, {},
         {S("Voor deze leerling bestaan al één of meer overlappende loopbanen: van 01/09/2025 tot 30/06/2026 in klas 1A "
            "(klasgroep 1A)")}},
        {"a class code alone: the class group that sorts first", true, Pupil({{"Klascode", "1A"}}) + S(";;"), -1, 3, 1,
         1, -1, {}, {}},
        {"a class group code alone", true, Pupil({{"Klascode", ""}}) + S(";1AL;"), -1, -1, -1, -1, -1,
         {geenLoopbaan.arg(S("onbekend"), S("1AL"), S("onbekend"))}, {}},
        {"no codes at all", true, Pupil({{"Klascode", ""}}) + S(";;"), -1, -1, -1, -1, -1,
         {geenLoopbaan.arg(S("onbekend"), S("onbekend"), S("onbekend"))}, {}},
        {"class and class group", true, Pupil({{"Klascode", "1a"}}) + S(";1AM;"), -1, 9, -1, -1, -1, {}, {}},
        {"an administrative group alone", true, Pupil({{"Klascode", ""}}) + S(";;102"), -1, 4, 2, 2, -1, {}, {}},
        {"an administrative group without class groups", true, Pupil({{"Klascode", ""}}) + S(";;201"), -1, -1, -1, 3,
         -1,
         {S("De loopbaan wordt aangemaakt zonder koppeling aan een klas omdat voor de gegegeven klascode (onbekend), "
            "klasgroepcode (onbekend) en adm. groepcode (201) geen klasgroep en vakkenpakket bepaald konden worden.")},
         {}},
        {"a class that does not exist", true, Pupil({{"Klascode", "9Z"}}) + S(";;"), -1, -1, -1, -1, -1,
         {geenLoopbaan.arg(S("9Z"), S("onbekend"), S("onbekend"))}, {}},
        {"a career before the enrolment, ending before it starts", true,
         Pupil({{"Loopbaan van", "31/08/2025"}, {"Loopbaan tot", "30/08/2025"}}) + S(";;"), -1, 4, 2, 2, -1, {},
         {S("Veld 'Datum inschrijving' (01/09/2025) moet vóór veld 'Loopbaan van' (31/08/2025) liggen."),
          S("Veld 'Loopbaan van' (31/08/2025) moet vóór veld 'Loopbaan tot' (30/08/2025) liggen.")}},
        {"a career without its end", true, Pupil({{"Loopbaan tot", ""}}) + S(";;"), -1, -1, -1, -1, -1,
         {S("Kan geen loopbaan maken omdat de einddatum onbekend is.")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FData->SetOverwrite(c.Overwrite);
        const TRij rij = Line(header, c.Line);
        EXPECT_EQ(rij.ID("InschrijvingExistsField"), c.Inschrijving);
        EXPECT_EQ(rij.ID("KlasGroepFK"), c.Klasgroep);
        EXPECT_EQ(rij.ID("VakkenPakketFK"), c.Vakkenpakket);
        EXPECT_EQ(rij.ID("AdmGroepFK"), c.AdmGroep);
        EXPECT_EQ(rij.ID("LoopbaanExistsField"), c.Loopbaan);
        // Other warnings may be present, but the errors must be exactly those named: they decide
        // whether the row can be imported.
        for (const QString& warning : c.Warnings)
            EXPECT_TRUE(rij.Warnings.contains(warning)) << rij.Warnings.join('|').toStdString();
        EXPECT_EQ(rij.Errors, c.Errors);
    }

    // Several classes fit the administrative group given: 1A Latin follows
    // the package of 1B.
    Exec("UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = 2 WHERE KG_CODE = '1AL'");
    // Class groups 1B and 1AL now both follow package 2, so the code 000102 no longer points to a
    // single one.
    const TRij meerdere = Line(header, Pupil({{"Klascode", ""}}) + S(";;000102"));
    // Rather than pick one of the two, the load leaves the class empty. The administrative group
    // is known for certain and is kept.
    EXPECT_EQ(meerdere.ID("KlasGroepFK"), -1);
    EXPECT_EQ(meerdere.ID("AdmGroepFK"), 2);
    EXPECT_TRUE(meerdere.Warnings.contains(
        S("De loopbaan wordt aangemaakt zonder koppeling aan een klas omdat er voor de gegeven klascode (onbekend), "
          "klasgroepcode (onbekend) en adm. groepcode (000102) meerdere klassen mogelijk zijn: 1A en 1B.")))
        << meerdere.Warnings.join('|').toStdString();
}

// The columns of the payer are meaningful only for certain types. The test checks which of them
// the load clears again, so that values of no use for the type do not reach the database.
TEST_F(ImportDataTest, KeepsThePayerOnlyWhereItsTypeAllowsIt)
{
    // Thirteen columns follow those of Pupil. In the lines below the type is the first of them,
    // the street the fifth, and shared custody and its percentage are the last two.
    const QString header = S(cHeader)
                           + S(";Type lastendrager;Lastendrager voornaam;Lastendrager naam;Lastendrager "
                               "rijksregisternummer;Lastendrager adres straat;Lastendrager adres nummer;Lastendrager "
                               "adres postnummer;Lastendrager adres naam;Lastendrager adres GSM;Lastendrager adres "
                               "e-mail;Lastendrager mailing adres facturatie;Lastendrager co-ouderschap;Lastendrager "
                               "co-ouderschap percentage");
    // Added to the ordinary message whenever a fault in one field makes the load drop the whole
    // payer.
    const QString nietGeimporteerd = S(" De velden voor de lastendrager worden niet geïmporteerd in de database");
    // A pupil of the demo school who already has an address of type ALA, so that the warning about
    // updating it can be tested.
    const QString fien = Pupil({{"Voornaam", "Fien"}, {"Naam", "Mertens"}, {"Geboortedatum", "14/09/2013"},
                                {"Officieel adres straat", "Dorpsstraat"}, {"Officieel adres nummer", "5"},
                                {"Officieel adres postnummer", "9000"}});
    struct Case
    {
        const char* Name;
        QString Line;
        QString Type;         // "Type lastendrager" afterwards
        int TypeID;           // TypeLastendragerFKP afterwards
        QString Naam;         // "Lastendrager naam" afterwards
        QString Straat;       // "Lastendrager adres straat" afterwards
        QString Coouderschap; // "Lastendrager co-ouderschap" afterwards
        QString Percentage;   // "Lastendrager co-ouderschap percentage" afterwards
        QStringList Warnings; // among the row's warnings
    };
    // Type ANDERE needs first name, surname, street, number and postal code, and a number or GSM
    // that is given must be valid. One fault clears everything, the type included, and its id
    // becomes -1. For a father, mother or guardian the type stays, but name and address are
    // cleared. Custody belongs to father and mother: it needs a percentage from 0 to 100, so J
    // with nothing or with 150 becomes N without percentage, and N with 40 loses the 40. For a
    // guardian both fields are emptied. An unknown type keeps its text and gets the id of "?".
    const Case cases[] = {
        {"a father with a street keeps his type", Pupil() + S(";VADER;;;;Kerkstraat;;;;;;;;"), S("VADER"),
         ParmID("LDTP", "V"), QString(), QString(), QString(), QString(),
         {S("Eén of meer velden voor de lastendrager zijn ingevuld in de CSV, maar worden niet geïmporteerd voor dit "
            "type lastendrager (vader). (Deze velden zijn enkel relevant voor het type 'Andere')")}},
        {"another payer without first name", Pupil() + S(";ANDERE;;Peeters;;Kerkstraat;5;9000;;;;;;"), QString(), -1,
         QString(), QString(), QString(), QString(),
         {S("Veld 'Lastendrager voornaam' moet een waarde hebben.") + nietGeimporteerd}},
        {"another payer, complete", Pupil() + S(";ANDERE;An;Peeters;85073003328;Kerkstraat;5;9000;;0475123456;an@x.be;j;;"),
         S("ANDERE"), ParmID("LDTP", "A"), S("Peeters"), S("Kerkstraat"), QString(), QString(), {}},
        {"another payer of a pupil with such an address", fien + S(";ANDERE;An;Peeters;;Kerkstraat;5;9000;;;;;;"),
         S("ANDERE"), ParmID("LDTP", "A"), S("Peeters"), S("Kerkstraat"), QString(), QString(),
         {S("Deze leerling heeft al een adres van het type 'ALA' (adres lastendrager type 'andere'). Dit adres wordt "
            "geüpdatet met de waardes ingevuld in de CSV.")}},
        {"another payer with an invalid national number",
         Pupil() + S(";ANDERE;An;Peeters;12345678901;Kerkstraat;5;9000;;;;;;"), QString(), -1, QString(), QString(),
         QString(), QString(),
         {S("Het rijksregisternummer lastendrager type andere wordt niet geïmporteerd omdat de waarde ervan "
            "(12345678901) ongeldig is (Foutcode: %1).%2")
              .arg(TINSZ::ControleINSZNummer(S("12345678901")).Foutcode.mid(2), nietGeimporteerd)}},
        {"another payer without address", Pupil() + S(";ANDERE;An;Peeters;;;;;;;;;;"), QString(), -1, QString(),
         QString(), QString(), QString(),
         {S("Veld 'Lastendrager adres straat' moet een waarde hebben.") + nietGeimporteerd,
          S("Veld 'Lastendrager adres straatnr' moet een waarde hebben.") + nietGeimporteerd,
          S("Veld 'Lastendrager adres postnummer' moet een waarde hebben.") + nietGeimporteerd}},
        {"another payer with an invalid GSM number", Pupil() + S(";ANDERE;An;Peeters;;Kerkstraat;5;9000;;12345;;;;"),
         QString(), -1, QString(), QString(), QString(), QString(),
         {TQumoGSM::CheckGSMNummer(S("12345"))
          + S(" (Veld 'Lastendrager adres GSM' bevat een ongeldig GSM-nummer: 12345.%1)").arg(nietGeimporteerd)}},
        {"a mother sharing custody", Pupil() + S(";MOEDER;;;;;;;;;;;J;50"), S("MOEDER"), ParmID("LDTP", "M"), QString(),
         QString(), S("J"), S("50"), {}},
        {"custody without percentage", Pupil() + S(";MOEDER;;;;;;;;;;;J;"), S("MOEDER"), ParmID("LDTP", "M"),
         QString(), QString(), S("N"), QString(),
         {S("Het veld 'Lastendrager Co-ouderschap percentage' mag niet leeg zijn (of negatief). Het co-ouderschap "
            "wordt niet geïmporteerd in de database")}},
        {"custody above 100", Pupil() + S(";VADER;;;;;;;;;;;J;150"), S("VADER"), ParmID("LDTP", "V"), QString(),
         QString(), S("N"), QString(),
         {S("De waarde '150' van veld 'Lastendrager Co-ouderschap percentage' is een ongeldig percentage (geen geheel "
            "getal tussen 0 en 100) en wordt niet geïmporteerd")}},
        {"a percentage without custody", Pupil() + S(";VADER;;;;;;;;;;;N;40"), S("VADER"), ParmID("LDTP", "V"),
         QString(), QString(), S("N"), QString(),
         {S("Eén of meer velden voor co-ouderschap zijn ingevuld in de CSV, maar worden niet geïmporteerd omdat de "
            "waarde van veld 'Lastendrager Co-ouderschap' verschilt van 'J'.")}},
        {"custody of a guardian", Pupil() + S(";VOOGD;;;;;;;;;;;J;50"), S("VOOGD"), ParmID("LDTP", "VO"), QString(),
         QString(), QString(), QString(),
         {S("Eén of meer velden voor co-ouderschap zijn ingevuld in de CSV, maar worden niet geïmporteerd voor dit "
            "type lastendrager (voogd). (Deze velden zijn enkel toegelaten voor het type 'Vader'en 'Moeder')")}},
        {"a type that does not exist", Pupil() + S(";OOM;;;;;;;;;;;;"), S("OOM"), ParmID("LDTP", "?"), QString(),
         QString(), QString(), QString(), {S("Veld 'Type lastendrager' bevat een ongeldige omschrijving (OOM)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRij rij = Line(header, c.Line);
        // Text and id are checked apart, because they can differ: OOM stays as text while its id
        // is that of the unknown type.
        EXPECT_EQ(rij.Text("Type lastendrager"), c.Type);
        EXPECT_EQ(rij.ID("TypeLastendragerFKP"), c.TypeID);
        EXPECT_EQ(rij.Text("Lastendrager naam"), c.Naam);
        EXPECT_EQ(rij.Text("Lastendrager adres straat"), c.Straat);
        EXPECT_EQ(rij.Text("Lastendrager co-ouderschap"), c.Coouderschap);
        EXPECT_EQ(rij.Text("Lastendrager co-ouderschap percentage"), c.Percentage);
        for (const QString& warning : c.Warnings)
            EXPECT_TRUE(rij.Warnings.contains(warning)) << rij.Warnings.join('|').toStdString();
        // Whatever is wrong with the payer in these cases, the pupil can still be imported: it is
        // reported as a warning.
        EXPECT_EQ(rij.Errors, QStringList());
    }

    // What a complete payer of the type "other" brings along.
    const TRij rij = Line(header, Pupil() + S(";ANDERE;An;Peeters;85073003328;Kerkstraat;5;9000;;0475123456;an@x.be;j;;"));
    // The name column was empty, so the address gets surname and first name of the payer.
    EXPECT_EQ(rij.Text("Lastendrager adres naam"), S("Peeters An"));
    // As with the pupil's own mailing flags, j is stored as +.
    EXPECT_EQ(rij.Text("Lastendrager mailing adres facturatie"), S("+"));
    EXPECT_EQ(rij.Text("Lastendrager adres GSM"), S("0475123456"));
    EXPECT_EQ(rij.ID("LastendragerAdresFK"), 1);
    // The payer's salutation falls back to "?", unlike the pupil's own, which has code 1 as
    // default.
    EXPECT_EQ(rij.ID("LastendragerAansprekingFKP"), ParmID("AANS", "?"));
    // The payer of a father keeps no address.
    const TRij vader = Line(header, Pupil() + S(";VADER;;;;Kerkstraat;5;9000;;;;;;"));
    // Here -1 means that there is no address at all, although the line gave a complete one; a
    // postal code that is not found would give 0.
    EXPECT_EQ(vader.ID("LastendragerAdresFK"), -1);
    EXPECT_EQ(vader.ID("LastendragerAansprekingFKP"), -1);
    EXPECT_EQ(vader.Text("Lastendrager adres postnummer"), QString());
}

TEST_F(ImportDataTest, CountsTickedRowsAndTickedRowsWithErrors)
{
    // The first line is free of errors and the second has a wrong gender, so ticking them moves
    // the two counters differently.
    Load(S(cHeader), {Pupil(), Pupil({{"Voornaam", "Lien"}, {"Geslacht", "x"}})});
    ASSERT_EQ(FRows.RecordCount(), 2);
    // The counters are kept by a handler that runs before a post, so a tick has to go through Edit
    // and Post as it does for a user.
    const auto tick = [this](int row, bool ticked) {
        FRows.SetRecNo(row);
        FRows.Edit();
        FRows.FieldByName(S("CheckField"))->SetAsBoolean(ticked);
        FRows.Post();
    };
    // Reads both counters together, so that one comparison shows whether they moved in step.
    const auto counts = [this] {
        return std::make_pair(FData->CheckedFieldsCount(), FData->CheckedFieldsWithErrorsCount());
    };
    EXPECT_EQ(counts(), std::make_pair(0, 0));
    tick(1, true);
    EXPECT_EQ(counts(), std::make_pair(1, 0));
    tick(2, true);
    // The second row has errors, so it raises both counters.
    EXPECT_EQ(counts(), std::make_pair(2, 1));
    // The handler must compare with the value before the edit; counting every post of a ticked row
    // would give 3 here.
    tick(2, true); // no change, nothing counted
    EXPECT_EQ(counts(), std::make_pair(2, 1));
    tick(2, false);
    EXPECT_EQ(counts(), std::make_pair(1, 0));

    // A row that gets its errors while ticked cannot be unticked against a
    // counter of 0: the post is refused and both counters stay.
    FRows.SetRecNo(1);
    FRows.Edit();
    // The row was ticked while free of errors, so only the first counter knows it. Unticking it
    // now would also lower the second, which stands at 0.
    FRows.FieldByName(S("ErrorsField"))->SetAsString(S("fout"));
    FRows.FieldByName(S("CheckField"))->SetAsBoolean(false);
    try {
        FRows.Post();
        // Reached only if nothing was thrown. Without this line a post that goes through would
        // pass unnoticed.
        ADD_FAILURE() << "the post went through";
    } catch (const EClientError& e) {
        // The number in front tells which counter was refused: 2 for the ticked rows with errors,
        // 1 for the ticked rows.
        EXPECT_EQ(e.Message(), S("2 - Teller heeft ongeldige waarde 0"));
    }
    // The first counter must not have been lowered before the second was refused, or the two would
    // no longer agree with the rows.
    EXPECT_EQ(counts(), std::make_pair(1, 0));
    // After a refused post the row is still being edited. Cancelling takes back both the error
    // text and the tick, so the next line can untick the row in the normal way.
    FRows.Cancel();
    tick(1, false);
    EXPECT_EQ(counts(), std::make_pair(0, 0));

    // A row ticked behind the counter's back.
    const TDataSetNotifyEvent counter = FRows.BeforePost;
    // With the handler taken off for one post the row becomes ticked while the counter stays 0. It
    // is put back right after, so that the next post is counted again.
    FRows.BeforePost = nullptr;
    tick(1, true);
    FRows.BeforePost = counter;
    try {
        tick(1, false);
        ADD_FAILURE() << "the post went through";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("1 - Teller heeft ongeldige waarde 0"));
    }
    // Ends the edit that the refused post left open, so that the steps below can move to another
    // row.
    FRows.Cancel();

    // A new load starts from nothing ticked.
    tick(2, true);
    // Set by hand to show that the next load clears this mark along with the counters.
    FData->SetDataHasBeenImported(true);
    Load(S(cHeader), {Pupil()});
    EXPECT_EQ(counts(), std::make_pair(0, 0));
    EXPECT_FALSE(FData->DataHasBeenImported());
}

// MakeCommonImportObject copies the current row into the record that the import writes from. The
// test reads that record back by property name, both the values and the marks beginning with "di"
// that say whether a value is to be imported.
TEST_F(ImportDataTest, TransfersATickedRowIntoTheImportRecord)
{
    // Leaves the cursor on the ticked row, which is the row the transfer takes.
    const auto tick = [this](int row) {
        FRows.SetRecNo(row);
        FRows.Edit();
        FRows.FieldByName(S("CheckField"))->SetAsBoolean(true);
        FRows.Post();
    };
    // Fetches the record anew at each call, so it shows the state after the latest transfer.
    const auto prop = [this](const char* name) { return Typinfo::GetPropValue(*FData->CommonImportObject(), S(name)); };
    // Read from the institution dataset, since the school is no column of the file but follows
    // from the institution chosen.
    const int schoolID = FInstelling->FieldByName(S("SC_ID"))->AsInteger();
    // Roepnaam is linked but left empty in all lines, to tell an empty column from one that is not
    // linked.
    const QString header = S(cHeader) + S(";Roepnaam");

    // An unticked row leaves the record alone.
    Load(header, {Pupil() + S(";"), Ella() + S(";")});
    ASSERT_EQ(FRows.RecordCount(), 2);
    FRows.SetRecNo(1);
    FData->MakeCommonImportObject();
    EXPECT_EQ(prop("Voornaam").toString(), QString());
    // Still -1: for a row without a tick not even the fields that do not come from the file are
    // set.
    EXPECT_EQ(prop("SchoolFK").toInt(), -1);

    struct Case
    {
        const char* Name;
        // Number of the row in the file loaded above: 1 is the new pupil and 2 is Ella.
        int Row;
        std::vector<std::pair<const char*, QVariant>> Values;
    };
    // Value and mark are independent. The address name gets the default "Claeys Mila" but its mark
    // is false, as the column is not linked, while the street came from the file and is marked.
    // Ids of -1 ask for new records; LLID 13 points to the existing pupil. For her the mark of the
    // payer type is checked to be off, so that her stored type is not replaced by a default.
    const Case cases[] = {
        {"a new pupil",
         1,
         {{"LLID", -1},
          {"Voornaam", S("Mila")},
          {"Naam", S("Claeys")},
          {"Geslacht", S("V")},
          // linked but empty: not imported
          {"Roepnaam", QString()},
          {"diRoepnaam", false},
          // not linked: the default, yet not imported
          {"OfficieelAdresNaam", S("Claeys Mila")},
          {"diOfficieelAdresNaam", false},
          {"AansprekingFKP", ParmID("AANS", "1")},
          {"diAansprekingFKP", false},
          {"AdresVaderAansprekingFKP", ParmID("AANS", "8")},
          {"AdresMoederAansprekingFKP", ParmID("AANS", "5")},
          // a new pupil gets the unknown payer type, not imported
          // because its column is not linked
          {"TypeLastendragerFKP", ParmID("LDTP", "?")},
          {"diTypeLastendragerFKP", false},
          {"OfficieelAdresStraat", S("Veldstraat")},
          {"diOfficieelAdresStraat", true},
          {"GeboortedatumOnbekend", S("-")},
          {"SchoolFK", schoolID},
          {"IUID", -1},
          {"LBID", -1}}},
        {"an existing pupil keeps his payer type",
         2,
         {{"LLID", 13},
          {"Voornaam", S("Ella")},
          {"OfficieelAdresBus", S("A")},
          {"diOfficieelAdresBus", true},
          {"diTypeLastendragerFKP", false},
          {"SchoolFK", schoolID}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        tick(c.Row);
        // Both cases fill the same record one after the other, so the second also shows that
        // values of the first pupil are replaced.
        FData->MakeCommonImportObject();
        for (const auto& [name, value] : c.Values)
            EXPECT_EQ(prop(name), value) << name;
        // The file has no date of leaving, and the record then gets 30 June 2999. Dates are held
        // as day numbers and have to be converted before they can be compared.
        EXPECT_EQ(Sysutils::DateTimeToQDate(prop("DatumUitschrijving").toDouble()), QDate(2999, 6, 30));
        // Checked outside the table of values because of this conversion; the row number tells
        // which pupil's date to expect.
        EXPECT_EQ(Sysutils::DateTimeToQDate(prop("Geboortedatum").toDouble()),
                  c.Row == 1 ? QDate(2015, 5, 12) : QDate(2012, 5, 11));
    }

    // A salutation the code table lacks stops the transfer with its text.
    Exec("DELETE FROM PARMTAB WHERE P_TYPE = 'AANS' AND P_CODE = '8'");
    // Loaded again after the change to the code table. Code 8 is the father's salutation, a
    // default that is needed even though no column of the file mentions it.
    Load(header, {Pupil() + S(";")});
    tick(1);
    try {
        FData->MakeCommonImportObject();
        ADD_FAILURE() << "no error";
    } catch (const EClientError& e) {
        // The message names the type and the code that are missing, so that the table can be
        // completed.
        EXPECT_EQ(e.Message(), S("Kan PARMTAB record type 'AANS', waarde '8' niet vinden."));
    }
}
