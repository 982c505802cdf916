/*
 * Checks the return shipments that come back from the department, for pupils and for staff.
 * Fixture files are loaded into a shipment, the typed messages and lines are inspected, and for
 * the pupil file every line is written again and compared with the original record. Further tests
 * build messages in memory to check the header's validation and the layout of new lines. The
 * shipment class used for reading decides which messages are accepted, so the same file can load
 * in one class and fail in the other.
 */
#include "Terugzending.h"

#include "db/Db.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <ostream>

// Lets GoogleTest print a QString as quoted text; it is in the global namespace because the lookup
// follows the namespace of QString.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QString Fixture(const char* name)
{
    return Testpaths::Path(Testpaths::DataDir, "/terugzending/") + QString::fromLatin1(name);
}

// The file's records, 210 characters each, as the department wrote them.
QStringList Records(const char* name)
{
    QFile file(Fixture(name));
    // ASSERT works only in functions returning void, so this is an EXPECT. If the file cannot be
    // opened the function goes on, and returns an empty list.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so offsets in the text equal offsets in the file,
    // also for accented letters.
    const QString text = QString::fromLatin1(file.readAll());
    QStringList records;
    // Records follow each other without separators. A text of 420 characters gives two records;
    // one of 421 gives a third of a single character, so even a trailing line break in the fixture
    // would show up as a difference.
    for (qsizetype pos = 0; pos < text.size(); pos += 210)
        records.append(text.mid(pos, 210));
    return records;
}

// What the screens store: the header and every line of every message,
// regenerated from the fields.
QStringList Opgeslagen(TZerozuZending& zending)
{
    // The shipment header comes first and the messages follow in reading order, matching the order
    // of the records in the file, so both lists can be compared index by index.
    QStringList lijnen{zending.ZendingHeader()->GetLine()};
    for (int b = 0; b < zending.GetBerichtCount(); ++b) {
        TBericht* bericht = zending.GetBericht(b);
        for (int l = 0; l < bericht->GetLineCount(); ++l)
            lijnen.append(bericht->GetLine(l)->GetLine());
    }
    return lijnen;
}

} // namespace

TEST(TLeerlingTerugzending, PupilReturnReadsAndStoresEveryRecordUnchanged)
{
    TLeerlingTerugzending zending;
    zending.LoadFromFile(Fixture("leerling.txt"));
    ASSERT_EQ(zending.GetErrorCount(), 0) << zending.GetError(0).toStdString();
    // Message and line indexes are used directly below, so a wrong count ends the test here.
    ASSERT_EQ(zending.GetBerichtCount(), 2);

    auto* header = dynamic_cast<TTerugZendingHeader*>(zending.ZendingHeader());
    // The shipment hands out its header, messages and lines as base classes. The casts therefore
    // also test which class the reader chose, and null means another one.
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->InstellingsNummer(), 12345);
    EXPECT_EQ(header->Referentie(), QStringLiteral("20201015000000001"));
    EXPECT_EQ(header->EIC(), 1);
    EXPECT_EQ(header->Datum(), QDate(2020, 10, 15));
    EXPECT_EQ(header->VolgNummer(), 1);

    auto* rr = dynamic_cast<TLeerlingRijksRegisterBericht*>(zending.GetBericht(0));
    ASSERT_NE(rr, nullptr);
    auto* leerling = dynamic_cast<TLeerlingTerugzendingLijn*>(rr->GetLine(1));
    ASSERT_NE(leerling, nullptr);
    EXPECT_EQ(leerling->RijksRegisterNummer(), QStringLiteral("14031500286"));
    EXPECT_EQ(leerling->StamboekNummer(), QStringLiteral("101400124"));
    EXPECT_EQ(leerling->Familienaam(), QStringLiteral("Maes"));
    EXPECT_EQ(leerling->Voornaam(), QStringLiteral("Lotte"));
    EXPECT_EQ(leerling->AndereVoornamen(), QStringLiteral("Marie"));
    // The sex is read like every other field, so the stored line keeps it.
    EXPECT_EQ(leerling->Geslacht(), QLatin1Char('V'));
    EXPECT_EQ(leerling->GeboorteDatum(), QDate(2014, 3, 15));

    auto* gok = dynamic_cast<TLeerlingGOKDetailsBericht*>(zending.GetBericht(1));
    ASSERT_NE(gok, nullptr);
    auto* detail = dynamic_cast<TLeerlingGOKDetailLijn*>(gok->GetLine(1));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->AdmGroepNr(), 15000);
    EXPECT_EQ(detail->AdmGroepNaam(), QStringLiteral("1A"));
    EXPECT_EQ(detail->BG(), ebTrue);
    EXPECT_EQ(detail->SPMN(), ebFalse);
    EXPECT_EQ(detail->SPMA(), ebTrue);
    EXPECT_EQ(detail->SPVN(), ebTrue);
    EXPECT_EQ(detail->SPKG(), ebTrue);
    EXPECT_EQ(detail->OplM(), 3);
    EXPECT_EQ(detail->Gewijzigd(), ebTrue);
    EXPECT_EQ(detail->THL(), ebFalse);
    // A record type the message does not know stays, as read.
    auto* onbekend = dynamic_cast<TLeerlingOngekendLijn*>(gok->GetLine(2));
    ASSERT_NE(onbekend, nullptr);
    // Only the start is compared here; the comparison of all records below covers the rest of the
    // line, padding included.
    EXPECT_TRUE(onbekend->Inhoud().startsWith(QStringLiteral("TOEKOMSTIG RECORD  met inhoud")));

    const QStringList records = Records("leerling.txt");
    const QStringList opgeslagen = Opgeslagen(zending);
    // Sizes must agree before the loop, since at(i) needs a valid index in both lists.
    ASSERT_EQ(opgeslagen.size(), records.size());
    // The lines are regenerated from their fields, so a character that no field has kept would
    // turn up as a difference here. The message counts records from 1.
    for (qsizetype i = 0; i < records.size(); ++i)
        EXPECT_EQ(opgeslagen.at(i), records.at(i)) << "record " << i + 1;
    EXPECT_EQ(zending.Check(), 0);

    // The stored texts read back as the same shipment, without errors.
    TDataSet rijen;
    // The column has to be as wide as a full record of 210 characters, because a shortened text
    // could not give the same line again.
    rijen.FieldDefs().Add(QStringLiteral("LIJN"), TFieldType::ftString, 210);
    rijen.FieldDefs().Add(QStringLiteral("VOLGNR"), TFieldType::ftInteger);
    rijen.CreateDataSet();
    for (qsizetype i = 0; i < opgeslagen.size(); ++i) {
        rijen.Append();
        rijen.FieldByName(QStringLiteral("LIJN"))->SetValue(opgeslagen.at(i));
        // VOLGNR numbers the rows from 0 in reading order. The cast gives the integer column an
        // int, as the loop index is a qsizetype.
        rijen.FieldByName(QStringLiteral("VOLGNR"))->SetValue(int(i));
        rijen.Post();
    }
    // After the last Post the cursor is on the last row, so it is put back on the first before
    // reading.
    rijen.First();
    TLeerlingTerugzending opnieuw;
    // Names the two columns defined above, the text and its sequence number, and has to be done
    // before ReadFromDataset uses them.
    opnieuw.SetDatasetFieldNames(QString(), QStringLiteral("LIJN"), QStringLiteral("VOLGNR"), QString(), QString(),
                                 QString());
    opnieuw.ReadFromDataset(rijen);
    EXPECT_EQ(opnieuw.GetErrorCount(), 0) << opnieuw.GetError(0).toStdString();
    // Compares the texts after a second pass through the fields, which shows that writing and
    // reading again changes nothing.
    EXPECT_EQ(Opgeslagen(opnieuw), opgeslagen);
}

TEST(TTerugzending, StaffReturnWithRegistrationNumbersAndConfirmations)
{
    TTerugzending zending;
    zending.LoadFromFile(Fixture("personeel.txt"));
    // This is the shipment's own error list. It stays empty although the confirmation line below
    // holds an error, so a zero here does not mean that all fields were readable.
    EXPECT_EQ(zending.GetErrorCount(), 0);
    ASSERT_EQ(zending.GetBerichtCount(), 2);

    auto* stamboek = dynamic_cast<TStamboeknummerBericht*>(zending.GetBericht(0));
    ASSERT_NE(stamboek, nullptr);
    auto* lijn = dynamic_cast<TStamboeknummerLijn*>(stamboek->GetLine(1));
    ASSERT_NE(lijn, nullptr);
    // An eleven-digit number does not fit in 32 bits, hence the LL suffix. The pupil line keeps
    // its number as text instead.
    EXPECT_EQ(lijn->INSZNummer(), 85073100123LL);
    EXPECT_EQ(lijn->StamboekNummer(), 1234567LL);
    EXPECT_EQ(lijn->FamilieNaam(), QStringLiteral("Janssens"));
    EXPECT_EQ(lijn->DatumImmatriculatie(), QDate(2020, 9, 1));

    // Blanks in the message number: the invalid-number error, and -1.
    auto* bevestiging = dynamic_cast<TBevestigingLijn*>(zending.GetBericht(1)->GetLine(1));
    ASSERT_NE(bevestiging, nullptr);
    // The unreadable number does not stop the line from being read: the registration number and
    // event code still get their values, and exactly one error is recorded.
    EXPECT_EQ(bevestiging->BerichtVolgNummer(), -1);
    EXPECT_EQ(bevestiging->StamboekNummer(), 1234567LL);
    EXPECT_EQ(bevestiging->SoortGebeurtenis(), 21016);
    ASSERT_EQ(bevestiging->GetErrorCount(), 1);
    EXPECT_TRUE(bevestiging->GetError(0).startsWith(QStringLiteral("Ongeldig getal")))
        << bevestiging->GetError(0).toStdString();

    // The 90005 header passes its own check.
    auto* kop = dynamic_cast<TTerugberichtHeader*>(stamboek->GetLine(0));
    // Only the header's own errors are tested after Check, and not the result for the shipment,
    // which also holds the faulty confirmation line.
    ASSERT_NE(kop, nullptr);
    zending.Check();
    EXPECT_EQ(kop->GetErrorCount(), 0);
    EXPECT_EQ(kop->Soortgebeurtenis(), 90005);
}

TEST(TTerugzending, PupilGOKMessageHasNoClassInAStaffReturn)
{
    TTerugzending personeel;
    personeel.LoadFromFile(Fixture("personeel_gok.txt"));
    // The staff class reports an error and creates no message at all, while the pupil class reads
    // the same file without errors. The difference lies in the shipment class and not in the file.
    EXPECT_EQ(personeel.GetBerichtCount(), 0);
    EXPECT_GT(personeel.GetErrorCount(), 0);

    TLeerlingTerugzending leerling;
    leerling.LoadFromFile(Fixture("personeel_gok.txt"));
    EXPECT_EQ(leerling.GetErrorCount(), 0);
    EXPECT_EQ(leerling.GetBerichtCount(), 1);
}

TEST(TTerugberichtHeader, CheckOfEventCodeAndDate)
{
    // One case: the event code and date put in the header, and the complete error list expected
    // from Check.
    struct Geval
    {
        int code;
        QDate datum;
        QStringList fouten;
    };
    // Codes 90000, 90001, 90002, 90004 and 90005 are accepted; 90003 lies within that range but is
    // refused. The last case fixes the order of the errors, code before date. Its -1 is also the
    // value that an unreadable number leaves in a field.
    const Geval gevallen[] = {
        {90000, QDate(2020, 10, 15), {}},
        {90001, QDate(2020, 10, 15), {}},
        {90002, QDate(2020, 10, 15), {}},
        {90004, QDate(2020, 10, 15), {}},
        {90005, QDate(2020, 10, 15), {}},
        {90003, QDate(2020, 10, 15), {QStringLiteral("Ongeldige gebeurteniscode: 90003")}},
        {90000, QDate(), {QStringLiteral("Ongeldige datum")}},
        {-1, QDate(), {QStringLiteral("Ongeldige gebeurteniscode: -1"), QStringLiteral("Ongeldige datum")}},
    };
    for (const Geval& geval : gevallen) {
        // Each case gets its own shipment and header, so errors of one case cannot turn up in the
        // next.
        TTerugzending zending;
        // The message class plays no part in the check: a header inside a TFoutBericht may carry
        // any of the accepted codes.
        auto* bericht = new Terugzending::TFoutBericht(&zending);
        auto* kop = TZendingLijn::Create<TTerugberichtHeader>(&zending, bericht);
        kop->SetSoortgebeurtenis(geval.code);
        kop->SetDatum(geval.datum);
        kop->Check();
        EXPECT_EQ(kop->Errors(), geval.fouten) << geval.code;
    }
}

TEST(Terugzending, NewLinesWriteTheirLayout)
{
    TTerugzending zending;
    auto* bericht = new Terugzending::TFoutBericht(&zending);
    auto* kop = TZendingLijn::Create<TTerugberichtHeader>(&zending, bericht);
    EXPECT_EQ(kop->GetLine().size(), 210);
    // An unset code and date, written as 00000 followed by 00.00.0000. The dots of the date stay
    // even when there is no date.
    EXPECT_EQ(kop->GetLine().mid(12, 15), QStringLiteral("0000000.00.0000"));

    auto* fout = TZendingLijn::Create<TFoutReferentieLijn>(&zending, bericht);
    fout->SetFoutRecordType(251);
    fout->SetFoutRecordFieldName(QStringLiteral("Geboortedatum"));
    fout->SetFoutCode(1234);
    fout->SetFoutOmschrijving(QStringLiteral("Ongeldige datum"));
    const QString tekst = fout->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(tekst.left(4), QStringLiteral("9011"));
    // Numbers are filled with zeros on the left to the width of their field, so 251 becomes 0251
    // and 1234 becomes 0001234. Texts start at the first position of their field.
    EXPECT_EQ(tekst.mid(24, 4), QStringLiteral("0251"));
    EXPECT_EQ(tekst.mid(43, 13), QStringLiteral("Geboortedatum"));
    EXPECT_EQ(tekst.mid(73, 7), QStringLiteral("0001234"));
    EXPECT_EQ(tekst.mid(80, 15), QStringLiteral("Ongeldige datum"));

    auto* inhoud = TZendingLijn::Create<TFoutInhoudLijn>(&zending, bericht);
    // The content is kept as text, so a date that does not exist, such as 31 February, is written
    // exactly as given.
    inhoud->Setinhoud(QStringLiteral("31.02.2014"));
    EXPECT_EQ(inhoud->GetLine().size(), 210);
    EXPECT_EQ(inhoud->GetLine().mid(132, 10), QStringLiteral("31.02.2014"));

    // The staff record's sex at 166 reads back.
    auto* rr = TZendingLijn::Create<TRijksRegisterLijn>(&zending, bericht);
    rr->SetRijksRegisterNummer(QStringLiteral("85073100123"));
    rr->SetStamnummer(1234567);
    rr->SetGeslacht(QLatin1Char('M'));
    rr->SetGeboorteDatum(QDate(1985, 7, 31));
    const QString rrTekst = rr->GetLine();
    ASSERT_EQ(rrTekst.size(), 210);
    // Index 165 counts from zero and is the same character as position 166 counted from one.
    EXPECT_EQ(rrTekst.at(165), QLatin1Char('M'));
    auto* terug = TZendingLijn::Create<TRijksRegisterLijn>(&zending, bericht);
    terug->SetAsString(rrTekst);
    EXPECT_EQ(terug->GetErrorCount(), 0);
    EXPECT_EQ(terug->Geslacht(), QLatin1Char('M'));
    EXPECT_EQ(terug->GetLine(), rrTekst);

    auto* bevestiging = TZendingLijn::Create<TBevestigingLijn>(&zending, bericht);
    // Numbers that were never set are written as zeros. That differs from blanks in a text being
    // read, which give -1 and an error.
    EXPECT_EQ(bevestiging->GetLine().mid(12, 22), QStringLiteral("0000000000000000000000"));
    // Create takes the line class as given, so a pupil line can be made in a staff shipment; the
    // restriction seen earlier applies when a file is read.
    EXPECT_EQ(TZendingLijn::Create<TLeerlingGOKDetailLijn>(&zending, bericht)->GetLine().size(), 210);
}

TEST(Terugzending, RegistryKeepsTheStaffMessageFor90002)
{
    // The registry gives one class for an event code. For 90002 that is the staff class, although
    // pupil shipments have their own TLeerlingRijksRegisterBericht, so this lookup alone does not
    // tell what a pupil shipment will create.
    EXPECT_TRUE(Zerozuzending::FindberichtType(90002) == BerichtClass<TRijksRegisterBericht>());
    EXPECT_TRUE(Zerozuzending::FindberichtType(90004) == BerichtClass<TLeerlingGOKDetailsBericht>());
    EXPECT_TRUE(Zerozuzending::FindberichtType(90005) == BerichtClass<TStamboeknummerBericht>());
}
