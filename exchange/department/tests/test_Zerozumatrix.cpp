/*
 * Exercises the Matrix shipment, its messages and its line types by comparing the 210-character
 * lines they build, the values they read back and the literal text of their errors and warnings.
 * Two sources of data feed the tests: a Win1252 intake file, used as raw bytes, as decoded lines
 * or as database rows, and TIntake, which builds a small valid shipment in memory. The rule tests
 * take a valid line from TIntake or from the file, or a blank new one, change a few fields, run
 * Check() and compare the complete error list, so the order of the messages counts as well as
 * their wording. Positions passed to Field() count from 1, while those passed to QString functions
 * count from 0.
 */
#include "Zerozumatrix.h"

#include "db/Db.h"
#include "rtl/Win1252.h"
#include "Testpaths.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString IntakePath = Testpaths::Path(Testpaths::DataDir, "/matrix/intake.txt");

// Reads the file again on each call, so no test can spoil the data for another. If the file cannot
// be opened the result is "<missing>", which has no line break; IntakeLines() then returns an
// empty list and the size assertion in the first shipment test fails on 0 instead of 11.
QByteArray Intake()
{
    QFile file(IntakePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Gives the file as decoded lines without their line ends. Index 0 is the shipment header, index 1
// the message header, and from there on line n of the file is line n - 1 of the message: the
// course at index 2 is GetLine(1) of the message.
QStringList IntakeLines()
{
    QList<QByteArray> lines = Intake().split('\n');
    // The file ends in a line break, so split() leaves an empty piece after the last line. Without
    // this step the chop below would run on that piece and the list would hold one line too many.
    lines.removeLast();
    QStringList result;
    for (QByteArray& line : lines) {
        line.chop(1); // CR
        // Win1252 uses one byte per character, so a decoded line keeps the byte positions of the
        // file and can be cut with mid() and replace().
        result.append(Win1252::Decode(line));
    }
    return result;
}

// Writes the shipment to memory and returns the bytes, so that a test can compare them with the
// file itself, line ends included.
QByteArray Save(TZending& zending)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    zending.SaveToStream(buffer);
    return buffer.data();
}

// The rows the server keeps a Matrix shipment in, appended last line first
// so that only the sequence number puts them in order.
std::unique_ptr<TDataSet> Rows(const QStringList& lines)
{
    auto rows = std::make_unique<TDataSet>();
    // The fields have to be defined before CreateDataSet() builds the table from them. The width
    // of 210 for MZD_LIJN is the full length of a line; a narrower field could not hold one.
    rows->FieldDefs().Add(QStringLiteral("MZD_ID"), TFieldType::ftInteger);
    rows->FieldDefs().Add(QStringLiteral("MZD_LIJN"), TFieldType::ftString, 210);
    rows->FieldDefs().Add(QStringLiteral("MZD_VOLGNUMMER"), TFieldType::ftInteger);
    rows->FieldDefs().Add(QStringLiteral("MZD_PRIVATE1"), TFieldType::ftInteger);
    rows->FieldDefs().Add(QStringLiteral("MZD_PRIVATE2"), TFieldType::ftInteger);
    rows->FieldDefs().Add(QStringLiteral("MZD_PRIVATE3"), TFieldType::ftInteger);
    rows->CreateDataSet();
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        rows->Append();
        // The values derive from the line index, so a test can tell which row a line came from.
        // For 11 lines the first row appended has i = 10: id 510, sequence number 11 and private
        // values 1010, 2010 and 3010. The shipment header, i = 0, comes last with sequence number
        // 1.
        rows->FieldByName(QStringLiteral("MZD_ID"))->SetAsInteger(500 + i);
        rows->FieldByName(QStringLiteral("MZD_LIJN"))->SetAsString(lines.at(i));
        rows->FieldByName(QStringLiteral("MZD_VOLGNUMMER"))->SetAsInteger(i + 1);
        rows->FieldByName(QStringLiteral("MZD_PRIVATE1"))->SetAsInteger(1000 + i);
        rows->FieldByName(QStringLiteral("MZD_PRIVATE2"))->SetAsInteger(2000 + i);
        rows->FieldByName(QStringLiteral("MZD_PRIVATE3"))->SetAsInteger(3000 + i);
        rows->Post();
    }
    return rows;
}

// A shipment of institution 123456 with one intake message whose header is
// valid: main structure 317, destination HVN, count date 1 October 2024.
struct TIntake
{
    // The message and the lines are built with the address of this member, so a TIntake has to
    // stay where it was constructed. In a copy, Bericht and Header would still point at the
    // objects of the original.
    TMatrixZending Zending;
    TMatrixBericht* Bericht = nullptr;
    TMatrixBerichtHeader* Header = nullptr;

    TIntake()
    {
        Zending.SetInstellingsNummer(123456);
        // The message is attached to the shipment through its constructor argument, and TIntake
        // itself deletes neither the message nor its lines.
        Bericht = new TMatrixBerichtIntake(&Zending);
        // The header has to be filled before a test checks other lines, because their checks look
        // at it: the main structure is compared with the one set here, and the count date decides
        // which rules for names apply.
        Header = TZendingLijn::Create<TMatrixBerichtHeader>(&Zending, Bericht);
        Header->SetHoofdStructuur(hs317);
        Header->SetTellingsDatum(QDate(2024, 10, 1));
        Header->SetBestemming(QStringLiteral("HVN"));
    }

    // Creates an empty line of type T in the one message of this shipment. Nothing is filled in,
    // so a test that checks the line right away sees what it reports for missing fields.
    template<class T>
    T* Add()
    {
        return TZendingLijn::Create<T>(&Zending, Bericht);
    }

    // For line types that carry an institution number and a main structure. Both are given the
    // values of the shipment and its header, so the checks that compare them stay quiet until a
    // test changes one.
    template<class T>
    T* AddInstelling()
    {
        T* lijn = Add<T>();
        lijn->SetInstellingsNummer(123456);
        lijn->SetHoofdStructuur(hs317);
        return lijn;
    }

    // A participant that passes every check.
    TMatrixCursistIdentificatie* Cursist()
    {
        auto* lijn = AddInstelling<TMatrixCursistIdentificatie>();
        lijn->SetStamboekNummer(1234);
        // The national number has to fit the birth date and gender set below, or Check() adds a
        // warning. It reads as 80.03.15 for the birth date, 001 as serial number, odd for a man,
        // and 86 as check digits: 800315001 modulo 97 is 11, and 97 - 11 = 86.
        lijn->SetIdentificatieNummer(80031500186LL);
        lijn->SetFamilieNaam(QStringLiteral("JANSSENS"));
        lijn->SetVoorNaam(QStringLiteral("Jan"));
        // Code 150 is treated as Belgium, which is why the postcode below has four characters;
        // five are refused.
        lijn->SetLand(150);
        lijn->SetPostcode(QStringLiteral("9000"));
        lijn->SetNationaliteit(150);
        lijn->SetGeboortedatum(QDate(1980, 3, 15));
        lijn->SetGeboorteDatumOnbekend(false);
        lijn->SetGeslacht(QLatin1Char('M'));
        return lijn;
    }

    // A participant supplement that passes every check.
    TMatrixCursistIdentificatieAanvulling* Aanvulling()
    {
        auto* lijn = Add<TMatrixCursistIdentificatieAanvulling>();
        lijn->SetAankomstBelgie(QDate(2010, 1, 1));
        // A level of 20 counts as a diploma, so the place of the diploma on the next line becomes
        // compulsory. With level 1 it may stay 0.
        lijn->SetOpleidingsNiveau(20);
        lijn->SetPlaatsDiploma(150);
        lijn->SetLandHerkomst(150);
        lijn->SetVerblijfsdocument(QStringLiteral("B123456789"));
        lijn->SetKennisAlfabet(QStringLiteral("01"));
        lijn->SetWerksituatie(1);
        lijn->SetScholingsgraad(3);
        lijn->SetKennisNedInformeel(QLatin1Char('J'));
        // For country of birth 150, Belgium, the place has to be a number of four or six digits.
        lijn->SetGeboorteplaats(QStringLiteral("9000"));
        lijn->SetGeboorteland(150);
        lijn->SetToekomstperspectief(2);
        lijn->SetNogInOnderwijs(QLatin1Char('N'));
        lijn->SetVoorkeurLesmoment(1);
        lijn->SetMoedertaal(150);
        lijn->SetContacttaal(150);
        // Neither the Covaar test nor the level test gets a date or a result here. That is valid
        // as a pair: a date without a result is an error, and so is a result without a date.
        lijn->SetDoelgroep(1);
        return lijn;
    }

    // A course that passes every check.
    TMatrixCursusIdentificatie* Cursus()
    {
        auto* lijn = AddInstelling<TMatrixCursusIdentificatie>();
        lijn->SetAdmGroep(12345);
        // With linear courses, value 1 on the next line, this unit stands for "no module". A real
        // unit such as 12 is accepted once the course is modular, value 2.
        lijn->SetEenheid(999999);
        lijn->SetLineairModulair(1);
        lijn->SetNormaalContract(1);
        lijn->SetAantalLestijden(120);
        lijn->SetAangewendeLestijden(120);
        lijn->SetBegindatum(QDate(2024, 9, 1));
        lijn->SetEinddatum(QDate(2025, 6, 30));
        // The registration date has to lie between the begin and end dates above, so a test that
        // moves one of the three may break more than one rule.
        lijn->SetRegistratiemoment(QDate(2024, 9, 15));
        // The waiting list field accepts two values, 0 and 99999.
        lijn->SetWachtlijst(0);
        lijn->SetCursuscode(QStringLiteral("00002A"));
        lijn->SetMaxDeelnemers(20);
        lijn->SetUitbestedingVDAB(0);
        return lijn;
    }
};

// Runs the checks and hands back the errors alone. Warnings stay on the line and are read
// separately through Warnings(). The texts are compared literally, so a change of wording in a
// check has to be made in the expected lists too.
QStringList Checked(TZendingLijn* lijn)
{
    lijn->Check();
    return lijn->Errors();
}

// Cuts a field out of the line as it would be written now, since GetLine() is asked again on each
// call. The position counts from 1: Field(lijn, 200, 10) takes mid(199, 10), which is positions
// 200 to 209.
QString Field(const TZendingLijn& lijn, int pos, int len)
{
    return lijn.GetLine().mid(pos - 1, len);
}

} // namespace

// ------------------------------------------------------------ the shipment

TEST(TMatrixZending, ReadsRowsChecksAndWritesThemBackByteForByte)
{
    const QStringList lines = IntakeLines();
    // An assertion that stops the test, because the indexes used below rely on eleven lines: one
    // shipment header and ten lines for the message.
    ASSERT_EQ(lines.size(), 11);
    auto rows = Rows(lines);

    TMatrixZending zending;
    EXPECT_EQ(zending.IDFieldName(), QStringLiteral("MZD_ID"));
    // The rows arrive last line first, so a reader that followed the order of the table instead of
    // MZD_VOLGNUMMER would meet the shipment header at the end.
    zending.ReadFromDataset(*rows);

    ASSERT_TRUE(zending.Errors().isEmpty()) << zending.Errors().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(zending.GetBerichtCount(), 1);
    auto* bericht = dynamic_cast<TMatrixBerichtIntake*>(zending.GetBericht(0));
    ASSERT_NE(bericht, nullptr);
    ASSERT_EQ(bericht->GetLineCount(), 10);
    // The message header carries the sender's number into the shipment.
    EXPECT_EQ(zending.InstellingsNummer(), 123456);
    EXPECT_EQ(bericht->Bestemming(), QStringLiteral("HVN"));

    // Each line took its row's private values.
    EXPECT_EQ(zending.ZendingHeader()->Private1(), 1000);
    // The third line of the message is line index 3 of the file, hence private values ending in 3.
    // If reading mixed up rows and lines, these numbers would show which row was taken.
    const TZendingLijn* cursist = bericht->GetLine(2);
    EXPECT_EQ(cursist->Private1(), 1003);
    EXPECT_EQ(cursist->Private2(), 2003);
    EXPECT_EQ(cursist->Private3(), 3003);

    const auto* cursus = dynamic_cast<const TMatrixCursusIdentificatie*>(bericht->GetLine(1));
    ASSERT_NE(cursus, nullptr);
    EXPECT_EQ(cursus->Cursuscode(), QStringLiteral("00002A"));
    EXPECT_EQ(cursus->Registratiemoment(), QDate(2024, 9, 15));
    const auto* aanvulling = dynamic_cast<const TMatrixCursistIdentificatieAanvulling*>(bericht->GetLine(3));
    ASSERT_NE(aanvulling, nullptr);
    // The file fills an absent telephone number with zeros, and reading has to turn those into an
    // empty text.
    EXPECT_TRUE(aanvulling->Telefoon().isEmpty());
    EXPECT_EQ(aanvulling->CovaarDatum(), QDate(2024, 9, 10));
    EXPECT_EQ(aanvulling->PersoonID(), QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301"));
    const auto* momenten = dynamic_cast<const TMatrixLesMomenten*>(bericht->GetLine(7));
    ASSERT_NE(momenten, nullptr);
    EXPECT_EQ(momenten->MA1start(), QStringLiteral("1830"));
    EXPECT_EQ(momenten->MA1einde(), QStringLiteral("2130"));
    EXPECT_EQ(momenten->ZO3einde(), QStringLiteral("0000"));
    const auto* prijs = dynamic_cast<const TMatrixCursusIdentificatieAanvulling*>(bericht->GetLine(8));
    ASSERT_NE(prijs, nullptr);
    // The price stays a text with its leading blanks. Trimmed or turned into a number, it could no
    // longer be written back just as it came.
    EXPECT_EQ(prijs->CursusPrijs(), QStringLiteral("  95,00"));

    EXPECT_EQ(zending.Check(), 0);
    // Goes through the lines one by one although the shipment as a whole was checked above, so
    // that a failure names the line and shows its errors.
    for (int i = 0; i < bericht->GetLineCount(); ++i)
        EXPECT_TRUE(bericht->GetLine(i)->Errors().isEmpty())
            << i << ": " << bericht->GetLine(i)->Errors().join(QLatin1Char('\n')).toStdString();
    // The strictest check comes last: after reading and checking, the shipment has to write
    // exactly the bytes of the file, so neither step may normalise a value it keeps.
    EXPECT_EQ(Save(zending), Intake());
}

TEST(TMatrixZending, KnowsOnlyItsOwnThreeMessageKinds)
{
    TMatrixZending zending;
    // The shipment picks the message class from the event code in the message header. A code it
    // does not know, numeric or not, gives a nil class instead of an error, and the caller has to
    // deal with that.
    EXPECT_EQ(zending.BerichtTypeClass(QStringLiteral("10000")), BerichtClass<TMatrixBerichtIntake>());
    EXPECT_EQ(zending.BerichtTypeClass(QStringLiteral("10001")), BerichtClass<TMatrixBerichtCursus>());
    EXPECT_EQ(zending.BerichtTypeClass(QStringLiteral("10018")), BerichtClass<TMatrixBerichtSchrapping>());
    EXPECT_TRUE(zending.BerichtTypeClass(QStringLiteral("10005")).IsNil());
    EXPECT_TRUE(zending.BerichtTypeClass(QStringLiteral("abcde")).IsNil());
    // None of them is in the engine's registry.
    EXPECT_TRUE(Zerozuzending::FindberichtType(10018).IsNil());

    // A file whose message has event 10005 has nothing to read it with.
    QStringList lines = IntakeLines();
    // In a message header the event code takes offsets 12 to 16, after four characters for the
    // line type, two for the version and six digits.
    lines[1].replace(12, 5, QStringLiteral("10005"));
    QByteArray bytes;
    // Rebuilds the file format by hand, Win1252 with CR and LF after each line, since
    // LoadFromStream() takes the bytes of a file and not decoded lines.
    for (const QString& line : lines)
        bytes += Win1252::Encode(line) + "\r\n";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    zending.LoadFromStream(buffer);
    EXPECT_EQ(zending.GetBerichtCount(), 0);
    ASSERT_FALSE(zending.Errors().isEmpty());
    EXPECT_EQ(zending.Errors().first(), QStringLiteral("Lijn 2: onbekend berichttype \"10005\""));

    // A message can be made without a shipment when nothing but its description is needed.
    TMatrixBerichtCursus cursus(nullptr);
    EXPECT_EQ(cursus.BerichtDescription(), QStringLiteral("Matrix melding cursus"));
    TMatrixBerichtSchrapping schrapping(nullptr);
    EXPECT_EQ(schrapping.BerichtDescription(), QStringLiteral("Matrix schrapping cursus"));
    EXPECT_EQ(TMatrixBerichtIntake(nullptr).BerichtDescription(), QStringLiteral("Matrix decentrale intake"));
}

// The shipment writes a line exactly as it receives it, even one of eight characters. Each line
// type therefore has to fill its own line up to 210.
TEST(TMatrixZending, WritesLinesAsBuiltWithoutPadding)
{
    TMatrixZending zending;
    QString line = QStringLiteral("0150kort");
    zending.PrepareWriteLine(line);
    EXPECT_EQ(line, QStringLiteral("0150kort"));
}

TEST(TMatrixZending, LinesReadBackKeepVersionAndIgnoreTheirTail)
{
    QStringList lines = IntakeLines();
    // Rubbish after the last field of a course line and a version 2.
    lines[2].replace(4, 2, QStringLiteral("02"));
    // Offset 200 lies behind the last field of a course line, so the rubbish must not lead to an
    // error while reading.
    lines[2].replace(200, 5, QStringLiteral("XXXXX"));
    TMatrixZending zending;
    auto rows = Rows(lines);
    zending.ReadFromDataset(*rows);
    ASSERT_EQ(zending.GetBerichtCount(), 1);
    TZendingLijn* cursus = zending.GetBericht(0)->GetLine(1);
    // The unexpected version is kept without complaint during reading and is reported when Check()
    // runs. The two steps are tested apart because a line has to be readable before its version
    // can be judged.
    EXPECT_TRUE(cursus->Errors().isEmpty()) << cursus->Errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Checked(cursus), QStringList{QStringLiteral("Ongeldige recordversie: 2")});
}

// ------------------------------------------------------------ message header

TEST(TMatrixBerichtHeader, LayoutAndChecks)
{
    TIntake intake;
    const QString line = intake.Header->GetLine();
    ASSERT_EQ(line.size(), 210);
    EXPECT_EQ(intake.Header->GetFieldCount(), 15);
    // These 17 characters are line type 0005, version 03, the six digits 000001 and event 10000,
    // the code of the intake message.
    EXPECT_EQ(line.mid(0, 17), QStringLiteral("00050300000110000"));
    // The institution number takes six characters and the blank field behind it five, which puts
    // the main structure at offset 28.
    EXPECT_EQ(line.mid(17, 11), QStringLiteral("123456     "));
    EXPECT_EQ(line.mid(28, 3), QStringLiteral("317"));
    EXPECT_EQ(intake.Header->GetFieldNames(5), QStringLiteral("InstellingsNummer"));
    EXPECT_EQ(intake.Header->GetFieldNames(6), QStringLiteral("Blanco's"));
    EXPECT_EQ(intake.Header->GetFieldNames(9), QStringLiteral("Bestemming"));

    EXPECT_EQ(Checked(intake.Header), QStringList());

    TIntake cvo;
    cvo.Header->SetBestemming(QStringLiteral("CVO"));
    EXPECT_EQ(Checked(cvo.Header), QStringList());

    TIntake fout;
    fout.Header->SetBestemming(QStringLiteral("SBTVO"));
    fout.Header->SetHoofdStructuur(hs417);
    // Both rules are reported in one run: a wrong main structure does not keep the destination
    // from being checked.
    EXPECT_EQ(Checked(fout.Header), (QStringList{QStringLiteral("Alleen hoofdstructuur 317 is toegelaten"),
                                                 QStringLiteral("Foutieve bestemming, alleen CVO en HVN is toegelaten")}));

    // A second message in one shipment.
    TIntake twee;
    // The second message hangs on the same shipment as the first, and it is the check of its
    // header that notices this. That header has no count date, and the expected list shows that
    // this adds no error.
    auto* tweede = new TMatrixBerichtIntake(&twee.Zending);
    auto* header = TZendingLijn::Create<TMatrixBerichtHeader>(&twee.Zending, tweede);
    header->SetHoofdStructuur(hs317);
    header->SetBestemming(QStringLiteral("HVN"));
    EXPECT_EQ(Checked(header), QStringList{QStringLiteral("Er mag maar 1 bericht in de zending voorkomen")});
}

// ------------------------------------------------------------ lines with an institution

TEST(TMatrixLijnInstelling, InstitutionAndMainStructureMustAgree)
{
    TIntake intake;
    auto* cursist = intake.Cursist();
    EXPECT_EQ(Checked(cursist), QStringList());

    auto* ander = intake.Cursist();
    // Breaks three rules at once to fix their order: first the sender's number, then the main
    // structure of the message, and last the rule of the participant line itself.
    ander->SetInstellingsNummer(654321);
    ander->SetHoofdStructuur(hs311);
    ander->SetStamboekNummer(0);
    EXPECT_EQ(Checked(ander),
              (QStringList{QStringLiteral("InstellingsNummer (654321) stemt niet overeen met instellingsnummer verzender (123456)"),
                           QStringLiteral("Hoofdstructuur (311) komt niet overeen met bericht hoofdstructuur (317)"),
                           QStringLiteral("Stamboeknummer niet gekend")}));

    // 417 against 311: neither is 317, so they do not disagree on it.
    TIntake hoger;
    hoger.Header->SetHoofdStructuur(hs311);
    auto* reservatie = hoger.AddInstelling<TMatrixReservatie>();
    reservatie->SetHoofdStructuur(hs417);
    reservatie->Check();
    // The reservation is otherwise empty and so reports other errors. The test therefore searches
    // the joined texts for the main structure instead of expecting an empty list.
    EXPECT_FALSE(reservatie->Errors().join(QLatin1Char('|')).contains(QStringLiteral("Hoofdstructuur")));
}

// ------------------------------------------------------------ 0140

TEST(TMatrixCursusIdentificatie, LayoutAndReadingTheCodeWithItsBlanks)
{
    TIntake intake;
    auto* cursus = intake.Cursus();
    const QString line = cursus->GetLine();
    EXPECT_EQ(line.left(12), QStringLiteral("014001000001"));
    cursus->SetVolgNummer(1);
    ASSERT_EQ(line.size(), 210);
    // Compared with the line in the file, so the values set in Cursus() have to stay equal to
    // those of the course in the file. Changing one in the helper breaks this test.
    EXPECT_EQ(line, IntakeLines().at(2));
    EXPECT_EQ(cursus->GetFieldCount(), 19);
    EXPECT_EQ(cursus->GetFieldNames(15), QStringLiteral("Wachtcursus"));
    EXPECT_EQ(cursus->GetFieldNames(16), QStringLiteral("Cursusnummer"));

    QString blanks = line;
    // The course code takes six characters from offset 82. Its blanks, leading ones included,
    // belong to the value and must survive reading, or writing the line again would give a
    // different code.
    blanks.replace(82, 6, QStringLiteral(" 2A   "));
    auto* gelezen = intake.Add<TMatrixCursusIdentificatie>();
    gelezen->SetAsString(blanks);
    EXPECT_EQ(gelezen->Cursuscode(), QStringLiteral(" 2A   "));
    EXPECT_EQ(gelezen->Wachtlijst(), 0);
    EXPECT_EQ(gelezen->UitbestedingVDAB(), 0);
}

TEST(TMatrixCursusIdentificatie, Rules)
{
    struct TCase
    {
        const char* Naam;
        // Changes the valid course just before it is checked. The lambdas in the table take auto&,
        // which lets them call the setters without naming the line type.
        std::function<void(TMatrixCursusIdentificatie&)> Wijzig;
        QStringList Fouten;
    };
    // Some changes break two rules. An end date of 31 August 2024 lies before the begin date of 1
    // September and also before the registration date of 15 September, so both are reported. Main
    // structure 311 differs from the message and is not allowed for a course either; the
    // comparison with the message comes first. The contract value -1 passes, while 3 does not.
    const QList<TCase> cases = {
        {"geldig", [](auto&) {}, {}},
        {"lineair met module", [](auto& l) { l.SetEenheid(12); },
         {QStringLiteral("Lineair stelsel mag geen module hebben")}},
        {"modulair", [](auto& l) { l.SetLineairModulair(2); l.SetEenheid(12); }, {}},
        {"lineair/modulair 3", [](auto& l) { l.SetLineairModulair(3); },
         {QStringLiteral("Ongeldige waarde voor Lineair/Modulair: 3")}},
        {"normaal/contract -1", [](auto& l) { l.SetNormaalContract(-1); }, {}},
        {"normaal/contract 3", [](auto& l) { l.SetNormaalContract(3); },
         {QStringLiteral("Ongeldige waarde voor Normaal/Contract: 3")}},
        {"einde voor begin", [](auto& l) { l.SetEinddatum(QDate(2024, 8, 31)); },
         {QStringLiteral("Begindatum moet voor einddatum liggen"),
          QStringLiteral("Registratiemoment moet voor de einddatum vallen")}},
        {"registratie voor begin", [](auto& l) { l.SetRegistratiemoment(QDate(2024, 8, 1)); },
         {QStringLiteral("Registratiemoment moet na de begindatum vallen")}},
        {"wachtcursus 99999", [](auto& l) { l.SetWachtlijst(99999); }, {}},
        {"wachtcursus 1", [](auto& l) { l.SetWachtlijst(1); },
         {QStringLiteral("Wachtlijst mag alleen 00000 of 99999 bevatten")}},
        {"geen cursuscode", [](auto& l) { l.SetCursuscode(QString()); }, {QStringLiteral("Cursuscode is verplicht")}},
        {"maximum 0", [](auto& l) { l.SetMaxDeelnemers(0); },
         {QStringLiteral("Maximum deelnemers is verplicht in te vullen")}},
        {"VDAB 2", [](auto& l) { l.SetUitbestedingVDAB(2); },
         {QStringLiteral("Uitbesteding VDAB mag alleen de waarden 0 en 1 bevatten")}},
        {"hoofdstructuur 311", [](auto& l) { l.SetHoofdStructuur(hs311); },
         {QStringLiteral("Hoofdstructuur (311) komt niet overeen met bericht hoofdstructuur (317)"),
          QStringLiteral("Alleen hoofdstructuur 317 en 417 toegelaten")}},
    };
    for (const TCase& c : cases) {
        // A new shipment for each case, so that changes and errors from one case cannot reach the
        // next.
        TIntake intake;
        auto* cursus = intake.Cursus();
        c.Wijzig(*cursus);
        EXPECT_EQ(Checked(cursus), c.Fouten) << c.Naam;
    }
}

TEST(TMatrixCursusIdentificatie, AsksTheOwnerAboutTheAdministrativeGroup)
{
    TIntake intake;
    int gevraagd = 0;
    THoofdStructuur antwoord = hs317;
    // The check asks through this callback which main structure a group belongs to: it passes the
    // group code in and expects hoofdstr to be filled. When no callback is set, as in the rules
    // test above, the group leads to no error.
    intake.Zending.OnGetAdmGroepInfo = [&](TAdmgroepInfo& info) {
        ++gevraagd;
        EXPECT_EQ(info.AdmGroepCode, 12345);
        info.hoofdstr = antwoord;
    };
    EXPECT_EQ(Checked(intake.Cursus()), QStringList());
    EXPECT_EQ(gevraagd, 1);

    // The callback captured this variable by reference, so the next check gets the new answer.
    // Cursus() then makes a fresh line, which starts without errors from the check before.
    antwoord = hs311;
    EXPECT_EQ(Checked(intake.Cursus()),
              (QStringList{QStringLiteral("Administratieve groep 012345 komt niet voor in hoofdstructuur 317"),
                           QStringLiteral("Administratieve groep is niet toegelaten in Onderwijs voor Sociale Promotie")}));
}

// ------------------------------------------------------------ 0141

TEST(TMatrixCursistIdentificatie, ReadsTheBirthDate)
{
    struct TCase
    {
        const char* Tekst;
        QDate Datum;
        bool Onbekend;
        bool Fout;
    };
    // A day or month of 00 means that the exact date is unknown. The year is then kept with 1
    // January, even when a month was given: 00.06.1975 becomes 1 January 1975, marked as unknown.
    // A text that gives no usable date, such as 31 February or one with dashes, leaves an invalid
    // date, is marked as unknown too, and adds an error.
    const QList<TCase> cases = {
        {"15.03.1980", QDate(1980, 3, 15), false, false},
        {"00.00.1975", QDate(1975, 1, 1), true, false},
        {"00.06.1975", QDate(1975, 1, 1), true, false},
        {"15.00.1990", QDate(1990, 1, 1), true, false},
        {"00.00.0000", QDate(), true, true},
        {"31.02.1980", QDate(), true, true},
        {"15-03-1980", QDate(), true, true},
    };
    const QString basis = IntakeLines().at(3);
    for (const TCase& c : cases) {
        TIntake intake;
        auto* lijn = intake.Add<TMatrixCursistIdentificatie>();
        // Puts the text at positions 200 to 209: 199 characters before it, ten for the date and
        // one after it make 210. The error texts name that position 200.
        lijn->SetAsString(basis.left(199) + QString::fromLatin1(c.Tekst) + basis.right(1));
        EXPECT_EQ(lijn->Geboortedatum(), c.Datum) << c.Tekst;
        EXPECT_EQ(lijn->GeboorteDatumOnbekend(), c.Onbekend) << c.Tekst;
        const QStringList expected =
            c.Fout ? QStringList{QStringLiteral("Ongeldige datum \"%1\" op positie 200").arg(QString::fromLatin1(c.Tekst))}
                   : QStringList();
        // The errors come from reading itself; Check() is not called here.
        EXPECT_EQ(lijn->Errors(), expected) << c.Tekst;
    }
}

TEST(TMatrixCursistIdentificatie, LayoutWritesAnUnknownBirthDateWithItsYearOnly)
{
    TIntake intake;
    auto* cursist = intake.Cursist();
    cursist->SetAndereVoornamen(QStringLiteral("Pieter"));
    cursist->SetAdres(QStringLiteral("Kerkstraat 12/A"));
    cursist->SetVolgNummer(2);
    EXPECT_EQ(cursist->GetLine(), IntakeLines().at(3));
    EXPECT_EQ(cursist->GetFieldCount(), 16);

    cursist->SetGeboortedatum(QDate(1975, 1, 1));
    cursist->SetGeboorteDatumOnbekend(true);
    // The 1 January that stands in for the missing day and month must not be written as if it were
    // a real date. It also means that a line read with 00.06.1975 is written back as 00.00.1975.
    EXPECT_EQ(Field(*cursist, 200, 10), QStringLiteral("00.00.1975"));
}

TEST(TMatrixCursistIdentificatie, NationalNumber)
{
    TIntake intake;
    auto* geen = intake.Cursist();
    // This number is accepted as the sign that there is no national number, without a warning. A
    // value of 0 is accepted too, but with a warning that names this substitute.
    geen->SetIdentificatieNummer(99999999998LL);
    EXPECT_EQ(Checked(geen), QStringList());
    EXPECT_EQ(geen->Warnings(), QStringList());

    auto* nul = intake.Cursist();
    nul->SetIdentificatieNummer(0);
    EXPECT_EQ(Checked(nul), QStringList());
    EXPECT_EQ(nul->Warnings(), QStringList{QStringLiteral("Rijksregisternummer ontbreekt (vervangen door 99999999998)")});

    // A number that does not fit the birth date is a warning, not an error.
    auto* ander = intake.Cursist();
    // The number still starts with 80.03.15 while the birth date now falls in 1981. The wording of
    // the warning is left open, but it must hold text and may not begin with a carriage return.
    ander->SetGeboortedatum(QDate(1981, 3, 15));
    EXPECT_EQ(Checked(ander), QStringList());
    ASSERT_EQ(ander->Warnings().size(), 1);
    EXPECT_FALSE(ander->Warnings().first().isEmpty());
    EXPECT_FALSE(ander->Warnings().first().startsWith(QLatin1Char('\r')));
}

TEST(TMatrixCursistIdentificatie, NamesAddressNationalityBirthDateAndGender)
{
    struct TCase
    {
        const char* Naam;
        std::function<void(TMatrixCursistIdentificatie&)> Wijzig;
        // Errors and warnings are compared separately for each case, so a rule that moves from one
        // list to the other fails here.
        QStringList Fouten;
        QStringList Waarschuwingen;
    };
    // Cases that change the birth date or gender also replace the national number by 99999999999,
    // as the old one would no longer fit and would add a warning. With the count date in 2024, the
    // youngest birth date accepted is 31 December 2012, and 1 January 2013 is refused. The name
    // ONBEKEND is a warning, whereas an empty name is an error. A missing postcode is accepted for
    // the Netherlands, 129, but not for France, 111.
    const QList<TCase> cases = {
        {"twee voornamen", [](auto& l) { l.SetVoorNaam(QStringLiteral("Jan Pieter")); },
         {QStringLiteral("Voornaam mag geen spatie bevatten")}, {}},
        {"voornaam onbekend", [](auto& l) { l.SetVoorNaam(QStringLiteral("ONBEKEND")); }, {},
         {QStringLiteral("Voornaam is niet gekend")}},
        {"familienaam onbekend", [](auto& l) { l.SetFamilieNaam(QStringLiteral("ONBEKEND")); }, {},
         {QStringLiteral("Familienaam is niet gekend")}},
        {"geen namen", [](auto& l) { l.SetFamilieNaam(QString()); l.SetVoorNaam(QString()); },
         {QStringLiteral("Familienaam is niet ingevuld"), QStringLiteral("Voornaam is niet ingevuld")}, {}},
        {"punt na 2004", [](auto& l) { l.SetFamilieNaam(QStringLiteral("St. Jans")); }, {}, {}},
        {"Nederland zonder postcode", [](auto& l) { l.SetLand(129); l.SetPostcode(QString()); }, {}, {}},
        {"Frankrijk zonder postcode", [](auto& l) { l.SetLand(111); l.SetPostcode(QString()); },
         {QStringLiteral("Postcode mag niet leeg zijn")}, {}},
        {"Belgische postcode van 5", [](auto& l) { l.SetPostcode(QStringLiteral("90000")); },
         {QStringLiteral("Foutieve lengte Belgische postcode")}, {}},
        {"geen adres", [](auto& l) { l.SetLand(-1); }, {QStringLiteral("Geen officieel adres gevonden")}, {}},
        {"ander land", [](auto& l) { l.SetLand(42); }, {QStringLiteral("Ongeldige landcode: 00042")}, {}},
        {"geen nationaliteit", [](auto& l) { l.SetNationaliteit(0); },
         {QStringLiteral("Nationaliteitscode is niet ingevuld")}, {}},
        {"te jong", [](auto& l) { l.SetGeboortedatum(QDate(2013, 1, 1)); l.SetIdentificatieNummer(99999999999LL); },
         {QStringLiteral("Ongeldige geboortedatum: 01/01/2013")}, {}},
        {"net oud genoeg", [](auto& l) { l.SetGeboortedatum(QDate(2012, 12, 31)); l.SetIdentificatieNummer(99999999999LL); },
         {}, {}},
        {"geen geboortedatum", [](auto& l) { l.SetGeboortedatum(QDate()); l.SetIdentificatieNummer(99999999999LL); },
         {QStringLiteral("Geboortedatum is verplicht")}, {}},
        {"geslacht X", [](auto& l) { l.SetGeslacht(QLatin1Char('X')); l.SetIdentificatieNummer(99999999999LL); },
         {QStringLiteral("Ongeldig geslacht: X")}, {}},
    };
    for (const TCase& c : cases) {
        TIntake intake;
        auto* cursist = intake.Cursist();
        c.Wijzig(*cursist);
        EXPECT_EQ(Checked(cursist), c.Fouten) << c.Naam;
        EXPECT_EQ(cursist->Warnings(), c.Waarschuwingen) << c.Naam;
    }

    // Up to school year 2004 names may hold no commas or full stops.
    TIntake oud;
    // The check reads the count date from the message header, so moving it to 2004 brings the
    // older rule into play. The same family name with a full stop passes in the table above, where
    // the count date is in 2024.
    oud.Header->SetTellingsDatum(QDate(2004, 10, 1));
    auto* cursist = oud.Cursist();
    cursist->SetFamilieNaam(QStringLiteral("St. Jans"));
    cursist->SetVoorNaam(QStringLiteral("J.,"));
    EXPECT_EQ(Checked(cursist), (QStringList{QStringLiteral("Famillienaam mag geen komma's of punten bevatten"),
                                             QStringLiteral("Voornaam mag geen komma's of punten bevatten")}));
}

// ------------------------------------------------------------ 0142

TEST(TMatrixCursistInschrijving, DiplomaLevelsAndOtherRules)
{
    const QList<int> toegelaten = {1, 4, 6, 12, 19, 20, 22, 100, 104, 106, 116};
    // The refused values sit close to accepted ones to pin the limits: 12 passes and 13 does not,
    // 18 fails and 19 passes, and 21 is a gap between 20 and 22. The value 0 is refused like the
    // others here, without a message of its own.
    const QList<int> geweigerd = {0, 5, 13, 18, 21, 23, 99, 105, 117};
    for (int niveau : toegelaten + geweigerd) {
        TIntake intake;
        auto* lijn = intake.AddInstelling<TMatrixCursistInschrijving>();
        lijn->Setvestigingsplaats(1);
        lijn->SetStamboekNummer(1234);
        lijn->SetInkomenSituatie(11);
        lijn->SetOpleidingsNiveau(niveau);
        const QStringList expected =
            toegelaten.contains(niveau) ? QStringList() : QStringList{QStringLiteral("Opleidingsniveau: %1").arg(niveau, 2, 10, QLatin1Char('0'))};
        EXPECT_EQ(Checked(lijn), expected) << niveau;
    }

    TIntake intake;
    // The register number is left unset on purpose: the check treats that as unknown and reports
    // it before the location and the income situation.
    auto* lijn = intake.AddInstelling<TMatrixCursistInschrijving>();
    lijn->Setvestigingsplaats(0);
    lijn->SetInkomenSituatie(13);
    lijn->SetOpleidingsNiveau(20);
    EXPECT_EQ(Checked(lijn), (QStringList{QStringLiteral("Stamboeknummer niet gekend"),
                                          QStringLiteral("Vestigingsplaats is niet ingevuld"),
                                          QStringLiteral("Ongeldig inkomensituatie: 13")}));
    EXPECT_EQ(lijn->GetFieldNames(16), QStringLiteral("PerssonID HvN"));
}

// ------------------------------------------------------------ 0150

TEST(TMatrixCursusIdentificatieAanvulling, RequiredFields)
{
    TIntake intake;
    auto* lijn = intake.Add<TMatrixCursusIdentificatieAanvulling>();
    EXPECT_EQ(Checked(lijn), (QStringList{QStringLiteral("Cursuscode is verplicht"),
                                          QStringLiteral("Cursusomschrijving is verplicht"),
                                          QStringLiteral("Lesplaats is verplicht"),
                                          QStringLiteral("Aantal effectieve inschrijvingen is verplicht")}));
    // Even without values the line has its full length, since empty fields are filled up as well.
    // The shipment would not pad it when writing.
    EXPECT_EQ(lijn->GetLine().size(), 210);
}

// ------------------------------------------------------------ 0151

TEST(TMatrixCursistIdentificatieAanvulling, LayoutOfFixedAndEmptyFields)
{
    TIntake intake;
    auto* lijn = intake.Aanvulling();
    lijn->SetDoelgroep(-1);
    const QString line = lijn->GetLine();
    // The mid() calls below count from 0 and the Field() calls from 1, so mid(30, 1) is position
    // 31, while Field(*lijn, 82, 6) starts at offset 81.
    ASSERT_EQ(line.size(), 210);
    EXPECT_EQ(lijn->GetFieldCount(), 36);
    EXPECT_EQ(line.mid(30, 1), QStringLiteral("0"));
    EXPECT_EQ(line.mid(36, 7), QStringLiteral("0000000"));
    EXPECT_EQ(line.mid(73, 2), QStringLiteral("00"));
    EXPECT_EQ(line.mid(77, 2), QStringLiteral("00"));
    EXPECT_EQ(Field(*lijn, 82, 6), QStringLiteral("000000")); // Covaar points default to 0
    // A date that is not set is written as ten blanks and not as zeros.
    EXPECT_EQ(Field(*lijn, 88, 10), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(Field(*lijn, 100, 10), QString(10, QLatin1Char(' ')));
    // An empty telephone number becomes fifteen zeros and three blanks. A real number is written
    // from the left and filled with blanks up to the same width of 18.
    EXPECT_EQ(Field(*lijn, 114, 18), QStringLiteral("000000000000000   "));
    EXPECT_EQ(Field(*lijn, 174, 1), QStringLiteral("3"));

    // Field() builds the line anew, so the values set here show up below, while the copy in line
    // keeps the old state.
    lijn->SetTelefoon(QStringLiteral("09 123 45 67"));
    lijn->SetCovaarDatum(QDate(2024, 9, 10));
    EXPECT_EQ(Field(*lijn, 114, 18), QStringLiteral("09 123 45 67      "));
    EXPECT_EQ(Field(*lijn, 88, 10), QStringLiteral("10.09.2024"));

    // The blanks read back as "no date" and the zeros as "no telephone".
    auto* gelezen = intake.Add<TMatrixCursistIdentificatieAanvulling>();
    // Replaces positions 88 to 97, the Covaar date of the file, by blanks: 87 characters before
    // it, ten blanks and the rest from offset 97. The telephone field needs no change, as the file
    // already holds zeros there.
    gelezen->SetAsString(IntakeLines().at(4).left(87) + QString(10, QLatin1Char(' ')) + IntakeLines().at(4).mid(97));
    EXPECT_EQ(gelezen->Errors(), QStringList());
    EXPECT_FALSE(gelezen->CovaarDatum().isValid());
    EXPECT_TRUE(gelezen->Telefoon().isEmpty());
}

TEST(TMatrixCursistIdentificatieAanvulling, Rules)
{
    struct TCase
    {
        const char* Naam;
        std::function<void(TMatrixCursistIdentificatieAanvulling&)> Wijzig;
        QStringList Fouten;
    };
    // Decodes the text as UTF-8, because some of the expected messages contain the ë of België.
    const auto fout = [](const char* text) { return QString::fromUtf8(text); };
    // The Covaar date, points and maximum go together. Points and maximum are checked one after
    // the other with the same text, so a date without both, or both without a date, gives that
    // text twice. For a birthplace in Belgium four or six digits pass, while five, a letter or
    // nothing fails; in the Netherlands four digits pass and six do not; elsewhere a name such as
    // Lille is accepted. Several codes have an outlier: work situation 98 and preferred lesson
    // time 99 pass, though 9 and 11 do not.
    const QList<TCase> cases = {
        {"geldig", [](auto&) {}, {}},
        {"geen aankomst", [](auto& l) { l.SetAankomstBelgie(QDate()); }, {fout("Datum aankomst België is verplicht")}},
        {"geen niveau", [](auto& l) { l.SetOpleidingsNiveau(0); }, {fout("Opleidingsniveau is verplcht")}},
        {"niveau 5", [](auto& l) { l.SetOpleidingsNiveau(5); }, {fout("Opleidingsniveau: 005")}},
        {"diploma zonder plaats", [](auto& l) { l.SetPlaatsDiploma(0); },
         {fout("Plaats diploma is verplicht indien er een diploma behaald is")}},
        {"geen diploma, geen plaats", [](auto& l) { l.SetOpleidingsNiveau(1); l.SetPlaatsDiploma(0); }, {}},
        {"geen land herkomst", [](auto& l) { l.SetLandHerkomst(0); }, {fout("Land herkomst is verplicht")}},
        {"geen verblijfsdocument", [](auto& l) { l.SetVerblijfsdocument(QString()); },
         {fout("Verblijfsdocument is verplicht")}},
        {"verblijfsdocument 000", [](auto& l) { l.SetVerblijfsdocument(QStringLiteral("000")); },
         {fout("Verblijfsdocument is verplicht en mag niet 000 zijn.")}},
        {"geen kennis alfabet", [](auto& l) { l.SetKennisAlfabet(QString()); }, {fout("Kennis alfabet is verplicht")}},
        {"kennis alfabet 03", [](auto& l) { l.SetKennisAlfabet(QStringLiteral("03")); }, {}},
        {"kennis alfabet 04", [](auto& l) { l.SetKennisAlfabet(QStringLiteral("04")); },
         {fout("Foutieve waarde (04) voor kennis alfabet, alleen 01,02,03 toegelaten")}},
        {"geen werksituatie", [](auto& l) { l.SetWerksituatie(-1); }, {fout("Werksituatie is verplicht")}},
        {"werksituatie 98", [](auto& l) { l.SetWerksituatie(98); }, {}},
        {"werksituatie 9", [](auto& l) { l.SetWerksituatie(9); }, {fout("Foutive waarde (9) voor werksituatie")}},
        {"Covaar afgenomen zonder punten", [](auto& l) { l.SetCovaarDatum(QDate(2024, 9, 10)); },
         {fout("Behaalde punten Covaar is verplicht indien test is afgenomen"),
          fout("Behaalde punten Covaar is verplicht indien test is afgenomen")}},
        {"Covaar afgenomen met punten",
         [](auto& l) { l.SetCovaarDatum(QDate(2024, 9, 10)); l.SetCovaarPunten(45); l.SetCovaarMaximum(60); }, {}},
        {"Covaar punten zonder test", [](auto& l) { l.SetCovaarPunten(45); l.SetCovaarMaximum(60); },
         {fout("Behaalde punten Covaar mag maar ingevuld worden indien test is afgenomen."),
          fout("Behaalde punten Covaar mag maar ingevuld worden indien test is afgenomen.")}},
        {"niveautest zonder resultaat", [](auto& l) { l.SetDatumNivBepalingstest(QDate(2024, 9, 11)); },
         {fout("Resultaat niveaubepalingstest is verplicht indien test is afgenomen")}},
        {"niveautest 11",
         [](auto& l) { l.SetDatumNivBepalingstest(QDate(2024, 9, 11)); l.SetNiveaubepalingstest(11); },
         {fout("Foutieve waarde (11) voor resultaat niveaubepalingstest")}},
        {"niveautest 10",
         [](auto& l) { l.SetDatumNivBepalingstest(QDate(2024, 9, 11)); l.SetNiveaubepalingstest(10); }, {}},
        {"resultaat zonder niveautest", [](auto& l) { l.SetNiveaubepalingstest(3); },
         {fout("Resultaat niveaubepalingstestmag maar ingevuld worden indien test is afgenomen.")}},
        {"scholingsgraad 0", [](auto& l) { l.SetScholingsgraad(0); }, {fout("Scholingsgraad is verplicht")}},
        {"scholingsgraad 5", [](auto& l) { l.SetScholingsgraad(5); }, {fout("Foutieve waarde (5) voor scholingsgraad")}},
        {"kennis informeel blank", [](auto& l) { l.SetKennisNedInformeel(QLatin1Char(' ')); }, {}},
        {"kennis informeel X", [](auto& l) { l.SetKennisNedInformeel(QLatin1Char('X')); },
         {fout("Foutieve waarde (X) voor kennis nederlands door informele wijze")}},
        {"geen geboorteland", [](auto& l) { l.SetGeboorteland(0); }, {fout("Geboorteland is verplicht")}},
        {"België, plaats van 5", [](auto& l) { l.SetGeboorteplaats(QStringLiteral("12345")); },
         {fout("Foutieve waarde (12345) voor geboorteplaats")}},
        {"België, plaats van 6", [](auto& l) { l.SetGeboorteplaats(QStringLiteral("123456")); }, {}},
        {"België, plaats met letter", [](auto& l) { l.SetGeboorteplaats(QStringLiteral("90A0")); },
         {fout("Foutieve waarde (90A0) voor geboorteplaats")}},
        {"België, geen plaats", [](auto& l) { l.SetGeboorteplaats(QString()); },
         {fout("Foutieve waarde () voor geboorteplaats")}},
        {"Nederland, plaats van 4", [](auto& l) { l.SetGeboorteland(129); l.SetGeboorteplaats(QStringLiteral("1234")); },
         {}},
        {"Nederland, plaats van 6",
         [](auto& l) { l.SetGeboorteland(129); l.SetGeboorteplaats(QStringLiteral("123456")); },
         {fout("Foutieve waarde (123456) voor geboorteplaats")}},
        {"ander land, vrije plaats", [](auto& l) { l.SetGeboorteland(111); l.SetGeboorteplaats(QStringLiteral("Lille")); },
         {}},
        {"geen toekomstperspectief", [](auto& l) { l.SetToekomstperspectief(0); },
         {fout("Toekomstperspectief is verplicht")}},
        {"toekomstperspectief 11", [](auto& l) { l.SetToekomstperspectief(11); },
         {fout("Foutive waarde voor toekomstperspectief")}},
        {"nog in onderwijs Q", [](auto& l) { l.SetNogInOnderwijs(QLatin1Char('Q')); },
         {fout("Foutieve waarde (Q) voor nog bezig met onderwijs")}},
        {"voorkeur lesmoment 99", [](auto& l) { l.SetVoorkeurLesmoment(99); }, {}},
        {"voorkeur lesmoment 11", [](auto& l) { l.SetVoorkeurLesmoment(11); },
         {fout("Foutieve waarde (11) voor voorkeur lesmoment")}},
        {"voorkeurplaats van 4", [](auto& l) { l.SetVoorkeurplaats(QStringLiteral("9000")); }, {}},
        {"voorkeurplaats van 5", [](auto& l) { l.SetVoorkeurplaats(QStringLiteral("90000")); },
         {fout("Foutieve waarde (90000) voor voorkeurplaats")}},
        {"geen moedertaal", [](auto& l) { l.SetMoedertaal(0); }, {fout("Moedertaal is verplicht")}},
        {"doelgroep 0", [](auto& l) { l.SetDoelgroep(0); }, {}},
        {"doelgroep 4", [](auto& l) { l.SetDoelgroep(4); }, {fout("Foutieve waarde (4) voor doelgroep")}},
        {"doelgroep -1", [](auto& l) { l.SetDoelgroep(-1); }, {fout("Foutieve waarde (-1) voor doelgroep")}},
    };
    for (const TCase& c : cases) {
        TIntake intake;
        auto* lijn = intake.Aanvulling();
        c.Wijzig(*lijn);
        // The whole list is compared, so a case also fails when its change sets off a rule it was
        // not meant to touch.
        EXPECT_EQ(Checked(lijn), c.Fouten) << c.Naam;
    }
}

// ------------------------------------------------------------ 0152

TEST(TMatrixCursistInschrijvingAanvulling, Rules)
{
    TIntake intake;
    auto* lijn = intake.Add<TMatrixCursistInschrijvingAanvulling>();
    // The start date is left unset, so one check shows both the missing date and the invalid
    // result, in that order.
    lijn->SetGeslaagd(QLatin1Char('?'));
    EXPECT_EQ(Checked(lijn), (QStringList{QStringLiteral("Instapdatum is verplicht"),
                                          QStringLiteral("Foutieve waarde (?) voor geslaagd")}));
    auto* goed = intake.Add<TMatrixCursistInschrijvingAanvulling>();
    goed->SetInstapdatum(QDate(2024, 9, 15));
    goed->SetGeslaagd(QLatin1Char('J'));
    EXPECT_EQ(Checked(goed), QStringList());
}

// ------------------------------------------------------------ 0153

TEST(TMatrixReservatie, StatusAndReason)
{
    struct TCase
    {
        char Status;
        int Reden;
        QStringList Fouten;
    };
    // The reason for cancelling depends on the status. With A it is compulsory: 1, 4 and 99 pass,
    // 0 and 5 do not. With another status it has to be 0. An invalid status does not stop the
    // check of the reason, so X with reason 3 gives two errors, while X with reason 0 gives one.
    const QList<TCase> cases = {
        {'R', 0, {}},
        {'R', 2, {QStringLiteral("Annulatiereden mag alleen ingevuld indien reservatiestatus = A (annulatie)")}},
        {'A', 1, {}},
        {'A', 4, {}},
        {'A', 99, {}},
        {'A', 0, {QStringLiteral("Foutieve waarde (0) voor annulatiereden")}},
        {'A', 5, {QStringLiteral("Foutieve waarde (5) voor annulatiereden")}},
        {'X', 0, {QStringLiteral("Foutive waarde (X) voor Reservatiestatus")}},
        {'X', 3,
         {QStringLiteral("Foutive waarde (X) voor Reservatiestatus"),
          QStringLiteral("Annulatiereden mag alleen ingevuld indien reservatiestatus = A (annulatie)")}},
    };
    for (const TCase& c : cases) {
        TIntake intake;
        auto* lijn = intake.AddInstelling<TMatrixReservatie>();
        lijn->SetAdmGroep(12345);
        lijn->Seteenheid(999999);
        lijn->SetVestigingsplaats(1);
        lijn->SetCursusCode(QStringLiteral("00002A"));
        lijn->SetReservatiestatus(QLatin1Char(c.Status));
        lijn->SetAnnulatiereden(c.Reden);
        EXPECT_EQ(Checked(lijn), c.Fouten) << c.Status << c.Reden;
    }

    TIntake intake;
    auto* leeg = intake.AddInstelling<TMatrixReservatie>();
    // The status is set to a valid value, so that just the missing fields are reported.
    leeg->SetReservatiestatus(QLatin1Char('R'));
    EXPECT_EQ(Checked(leeg), (QStringList{QStringLiteral("Administratieve groep is verplicht"),
                                          QStringLiteral("Module is verplicht"),
                                          QStringLiteral("Vestigingsplaats is verplicht"),
                                          QStringLiteral("Cursuscode is verplicht")}));
}

// ------------------------------------------------------------ 0154

TEST(TMatrixLesMomenten, LayoutAndTimes)
{
    TIntake intake;
    auto* lijn = intake.Add<TMatrixLesMomenten>();
    lijn->Setadmgroep(12345);
    lijn->Seteenheid(999999);
    // A time that was not set is an error, so a week without lessons has to hold 0000 in each
    // place. The start and end of Monday's first lesson are then filled in over those zeros.
    for (int dag = 0; dag < TMatrixLesMomenten::DagCount; ++dag) {
        for (int tijd = 0; tijd < TMatrixLesMomenten::TijdenPerDag; ++tijd)
            lijn->SetTijd(dag, tijd, QStringLiteral("0000"));
    }
    lijn->SetMA1start(QStringLiteral("1830"));
    lijn->SetMA1einde(QStringLiteral("2130"));
    lijn->SetVolgNummer(7);
    EXPECT_EQ(lijn->GetLine(), IntakeLines().at(8));
    // Five fields come first, followed by seven for each day: its label and six times. Monday is
    // field 6 with its times in 7 to 12, Tuesday starts at 13, and Sunday's label is 48 with its
    // last time in 54. The closing blanks are field 55.
    EXPECT_EQ(lijn->GetFieldCount(), 55);
    EXPECT_EQ(lijn->GetFieldNames(6), QStringLiteral("Ma"));
    EXPECT_EQ(lijn->GetFieldNames(7), QStringLiteral("MA 1 start"));
    EXPECT_EQ(lijn->GetFieldNames(8), QStringLiteral("MA 1 einde"));
    EXPECT_EQ(lijn->GetFieldNames(13), QStringLiteral("Di"));
    EXPECT_EQ(lijn->GetFieldNames(54), QStringLiteral("ZO 3 einde"));
    EXPECT_EQ(lijn->GetFieldNames(55), QStringLiteral("blanco's"));
    // Sunday's block starts at 181.
    lijn->SetZO3einde(QStringLiteral("2359"));
    // A day takes 26 characters, two for the label and six times four for the times. With Monday
    // at position 25, Sunday starts at 25 + 6 × 26 = 181 and ends at 206, which leaves four blanks
    // up to 210.
    EXPECT_EQ(Field(*lijn, 181, 26), QStringLiteral("zo000000000000000000002359"));

    struct TCase
    {
        const char* Tijd;
        QStringList Fouten;
    };
    // The limits are those of a clock: 0000 and 2359 pass, 2400 has an hour too many and 0875 has
    // 75 minutes. A letter or an empty text is refused as well. The message starts with the value
    // itself, so for an empty time it begins at "is".
    const QList<TCase> cases = {
        {"0830", {}},
        {"0000", {}},
        {"2359", {}},
        {"0875", {QStringLiteral("0875is geen correcte tijdsaanduiding")}},
        {"2400", {QStringLiteral("2400is geen correcte tijdsaanduiding")}},
        {"08u3", {QStringLiteral("08u3is geen correcte tijdsaanduiding")}},
        {"", {QStringLiteral("is geen correcte tijdsaanduiding")}},
    };
    for (const TCase& c : cases) {
        auto* moment = intake.Add<TMatrixLesMomenten>();
        // Starts from the valid line of the file, so the one time changed on the next line is the
        // sole source of errors.
        moment->SetAsString(IntakeLines().at(8));
        moment->SetMA1start(QString::fromLatin1(c.Tijd));
        EXPECT_EQ(Checked(moment), c.Fouten) << c.Tijd;
    }

    auto* leeg = intake.Add<TMatrixLesMomenten>();
    leeg->Check();
    // The administrative group and the module give two errors, and the seven days with six unset
    // times each give 42 more.
    ASSERT_EQ(leeg->Errors().size(), 44);
    EXPECT_EQ(leeg->Errors().at(0), QStringLiteral("Administratieve groep is verplicht"));
    EXPECT_EQ(leeg->Errors().at(1), QStringLiteral("Module is verplicht"));
}
