/*
 * Tests the attendance record 0340, its header and the filler that builds the record from a data
 * set. TAanwezigOpbouw makes a complete shipment; a test then changes a value, runs the check of
 * one line and compares the full list of messages, so a surplus message fails as well as a missing
 * one. The check of a line depends on what surrounds it: the count date in the header and the
 * birth date in the identification record decide whether a nursery pupil is of compulsory school
 * age. Other tests send the record through text or through a saved shipment and read it back.
 */
#include "Aanwezigtelling.h"
#include "Tellingtestdata.h"

#include "db/Db.h"

#include <QMap>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

using namespace Tellingtest;

namespace {

// An attendance count of 3 September 2020 with one pupil: his
// identification record, then his attendance record, present on all three
// days.
struct TAanwezigOpbouw
{
    // The message and the lines are created with the address of this shipment, so it has to
    // outlive the pointers below.
    TZerozuZending Zending;
    TAanwezighedenBericht* Bericht = nullptr;
    TAanwezighedenBerichtHeader* Header = nullptr;
    // Stays null when the fixture is built without an identification record.
    TIdentificatieLijn* Identificatie = nullptr;
    TAanwezigLijn* Lijn = nullptr;

    // Builds header, identification, attendance record and closing in file order. When
    // metIdentificatie is false the birth date in geboren is not used.
    explicit TAanwezigOpbouw(THoofdStructuur hs = hs211, const QDate& geboren = QDate(2014, 3, 15),
                             bool metIdentificatie = true, const QDate& datum = QDate(2020, 9, 3))
    {
        Zending.SetInstellingsNummer(Instelling);
        Bericht = new TAanwezighedenBericht(&Zending);
        Header = TZendingLijn::Create<TAanwezighedenBerichtHeader>(&Zending, Bericht);
        Header->SetTellingsDatum(datum);
        Header->SetHoofdStructuur(hs);
        Header->SetContactPersoon(QStringLiteral("Jan Peeters"));
        if (metIdentificatie) {
            Identificatie = MaakLeerling(Bericht, hs);
            Identificatie->SetGeboortedatum(geboren);
        }
        // Created after the identification record, because the age used in its check comes from
        // that pupil.
        Lijn = TZendingLijn::Create<TAanwezigLijn>(&Zending, Bericht);
        Lijn->SetInstellingsNummer(Instelling);
        Lijn->SetHoofdStructuur(hs);
        Lijn->SetStamboekNummer(101400123);
        Zet(QStringLiteral("J J J "));
        SluitAf(Bericht);
    }

    // The six characters of positions 31 to 36; a blank is none.
    void Zet(const QString& zes)
    {
        // The text alternates presence and absence code per day and must hold at least six
        // characters. "NHJ X " gives day 1 N with H, day 2 J without a code and day 3 X without a
        // code; a blank becomes a null character.
        const auto teken = [&zes](int i) { return zes.at(i) == QLatin1Char(' ') ? QChar() : zes.at(i); };
        Lijn->SetAanwezigheid1(teken(0));
        Lijn->SetAfwezigcode1(teken(1));
        Lijn->SetAanwezigheid2(teken(2));
        Lijn->SetAfwezigcode2(teken(3));
        Lijn->SetAanwezigheid3(teken(4));
        Lijn->SetAfwezigcode3(teken(5));
    }

    QStringList Check()
    {
        Lijn->Check();
        return Lijn->Errors();
    }
};

TEST(Aanwezigtelling, NewLineIsVersion1WithSixBlanks)
{
    TAanwezigOpbouw opbouw;
    auto* lijn = TZendingLijn::Create<TAanwezigLijn>(&opbouw.Zending, opbouw.Bericht);
    EXPECT_EQ(lijn->VersieNummer(), 1);
    EXPECT_TRUE(lijn->Aanwezigheid1().isNull());
    EXPECT_TRUE(lijn->Afwezigcode3().isNull());
    const QString tekst = lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    // Record type 0340 followed by version 01. From index 30, position 31, an unfilled line is
    // blank.
    EXPECT_EQ(tekst.left(6), QStringLiteral("034001"));
    EXPECT_EQ(tekst.mid(30).trimmed(), QString());
}

TEST(Aanwezigtelling, DayChecks)
{
    struct TGeval
    {
        const char* Naam;
        THoofdStructuur HS;
        QDate Geboren;
        // Six characters in the form that Zet takes.
        QString Codes;
        QStringList Fouten;
    };
    const QDate kleuter(2017, 3, 15); // 3 years old: not of compulsory age
    // Five years old on the count date of 3 September 2020; the cases below treat this nursery
    // pupil as of compulsory age.
    const QDate oudsteKleuter(2015, 3, 15);
    // Nursery pupils below compulsory age take Y and not J, those of compulsory age J and not Y.
    // The allowed absence codes differ per main structure: G passes for 311 but not for 312, and H
    // passes for 211 but not for 311. A missing code or presence is reported too, and shows as
    // nothing in the message, hence the double blank in "Code  is".
    const TGeval gevallen[] = {
        {"present", hs211, QDate(2014, 3, 15), QStringLiteral("J J J "), {}},
        {"nursery below compulsory age, Y", hs111, kleuter, QStringLiteral("Y Y X "), {}},
        {"nursery below compulsory age, J", hs111, kleuter, QStringLiteral("J Y Y "),
         {QStringLiteral("Ongeldige waarde voor aanwezigheid dag 1 (J)")}},
        {"nursery of compulsory age, J", hs121, oudsteKleuter, QStringLiteral("J NHX "), {}},
        {"nursery of compulsory age, Y", hs111, oudsteKleuter, QStringLiteral("J J Y "),
         {QStringLiteral("Ongeldige waarde voor aanwezigheid dag 3 (Y)")}},
        {"primary absent H", hs211, QDate(2014, 3, 15), QStringLiteral("NHJ J "), {}},
        {"secondary absent H", hs311, QDate(2008, 3, 15), QStringLiteral("NHJ NG"),
         {QStringLiteral("Code H is niet toegelaten bij 311")}},
        {"part-time absent F", hs312, QDate(2004, 3, 15), QStringLiteral("NFJ NG"),
         {QStringLiteral("Code G is niet toegelaten bij 312")}},
        {"special secondary absent P", hs321, QDate(2006, 3, 15), QStringLiteral("NPJ J "), {}},
        {"314 has no absence codes", hs314, QDate(2004, 3, 15), QStringLiteral("NBJ J "),
         {QStringLiteral("Code B is niet toegelaten bij 314")}},
        {"absent without code", hs211, QDate(2014, 3, 15), QStringLiteral("N J J "),
         {QStringLiteral("Code  is niet toegelaten bij 211")}},
        {"present with a code", hs211, QDate(2014, 3, 15), QStringLiteral("J J JB"),
         {QStringLiteral("Afwezigheidscode dag 3 mag niet ingevuld zijn")}},
        {"unknown presence A", hs211, QDate(2014, 3, 15), QStringLiteral("J AHJ "),
         {QStringLiteral("Aanwezigheidscode dag 2 bevat een niet gekende code (A)")}},
        {"no presence", hs211, QDate(2014, 3, 15), QStringLiteral("J J   "),
         {QStringLiteral("Aanwezigheidscode dag 3 bevat een niet gekende code ()")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // A new fixture for each case keeps messages of an earlier case out of the comparison.
        TAanwezigOpbouw opbouw(g.HS, g.Geboren);
        opbouw.Zet(g.Codes);
        EXPECT_EQ(opbouw.Check(), g.Fouten);
    }
}

TEST(Aanwezigtelling, NurseryPupilWithoutIdentificationIsNotOfCompulsoryAge)
{
    // Without an identification record the age is unknown. A nursery pupil then falls under the
    // rules below compulsory age, so J is refused and Y accepted.
    TAanwezigOpbouw opbouw(hs111, QDate(), false);
    EXPECT_FALSE(opbouw.Lijn->IsLeerplichtig());
    opbouw.Zet(QStringLiteral("J Y Y "));
    EXPECT_EQ(opbouw.Check(), QStringList{QStringLiteral("Ongeldige waarde voor aanwezigheid dag 1 (J)")});

    // Outside nursery education every pupil is.
    TAanwezigOpbouw lager(hs211, QDate(), false);
    EXPECT_TRUE(lager.Lijn->IsLeerplichtig());
}

TEST(Aanwezigtelling, WrongVersionIsReportedForTheLineAndForEachDay)
{
    TAanwezigOpbouw opbouw;
    opbouw.Lijn->SetVersieNummer(2);
    const QString fout = QStringLiteral("Ongeldige recordversie: 2");
    // One message from the line itself and one from each of the three days make four.
    EXPECT_EQ(opbouw.Check(), (QStringList{fout, fout, fout, fout}));
}

TEST(Aanwezigtelling, HeaderChecks)
{
    struct TGeval
    {
        const char* Naam;
        THoofdStructuur HS;
        QDate Datum;
        QStringList Fouten;
    };
    // Two days apart, 1 September is refused as count date and 3 September accepted. Structure 417
    // is refused on a date that is good for 211 and 317.
    const TGeval gevallen[] = {
        {"primary on 3 September", hs211, QDate(2020, 9, 3), {}},
        {"317 on 3 September", hs317, QDate(2020, 9, 3), {}},
        {"1 September", hs211, QDate(2020, 9, 1), {QStringLiteral("Ongeldige tellingsdatum")}},
        {"adult education", hs417, QDate(2020, 9, 3), {QStringLiteral("Ongeldige hoofdstructuur")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TAanwezigOpbouw opbouw(g.HS, QDate(2014, 3, 15), true, g.Datum);
        // Checks the header alone, so the pupil's data has no part in the expected messages.
        opbouw.Header->Check();
        EXPECT_EQ(opbouw.Header->Errors(), g.Fouten);
    }
}

TEST(Aanwezigtelling, ReadsCharactersAsTheyStandAndThroughTheRegistry)
{
    TAanwezigOpbouw opbouw;
    opbouw.Zet(QStringLiteral("NHJ X "));
    const QString tekst = opbouw.Lijn->GetLine();
    EXPECT_EQ(tekst.mid(30, 6), QStringLiteral("NHJ X "));

    TZerozuZending terug;
    // Saves the whole shipment and loads it into an empty one, so the message and line classes are
    // chosen from the text and not by this test.
    Laad(terug, Bewaar(opbouw.Zending));
    // The streamed text is evaluated only when the assertion fails, so GetError(0) is not called
    // on an empty list.
    ASSERT_EQ(terug.GetErrorCount(), 0) << terug.GetError(0).toStdString();
    ASSERT_EQ(terug.GetBerichtCount(), 1);
    EXPECT_EQ(terug.GetBericht(0)->BerichtDescription(), QStringLiteral("Zending aanwezigheden basis en secundair"));
    // Index 0 is the header, 1 the identification and 2 the attendance record.
    auto* lijn = dynamic_cast<TAanwezigLijn*>(terug.GetBericht(0)->GetLine(2));
    ASSERT_NE(lijn, nullptr);
    EXPECT_EQ(lijn->Aanwezigheid1(), QLatin1Char('N'));
    EXPECT_EQ(lijn->Afwezigcode1(), QLatin1Char('H'));
    // A code that was null when written comes back as a blank, so the check has to take both as no
    // code.
    EXPECT_EQ(lijn->Afwezigcode2(), QLatin1Char(' '));
    lijn->Check();
    EXPECT_EQ(lijn->Errors(), QStringList());

    // A short line: what is missing reads as blanks, the padding is not
    // looked at.
    std::unique_ptr<TAanwezigLijn> kort(TZendingLijn::Create<TAanwezigLijn>(&opbouw.Zending, nullptr));
    // The first 33 characters end with J for day 2. The six blanks fill positions 34 to 39, which
    // puts the stray text at 40, behind the last code at 36.
    kort->SetAsString(tekst.left(33) + QStringLiteral("      onzin"));
    EXPECT_EQ(kort->Errors(), QStringList());
    EXPECT_EQ(kort->Aanwezigheid2(), QLatin1Char('J'));
    EXPECT_EQ(kort->Afwezigcode2(), QLatin1Char(' '));
}

TEST(Aanwezigtelling, FilledPresentPupilWithEmptyCodesPasses)
{
    const QMap<QString, QString> rij{
        {QStringLiteral("SC_INSTELLINGSNUMMER"), QString::number(Instelling)},
        {QStringLiteral("AG_HOOFDSTRUCTUUR"), QStringLiteral("211")},
        {QStringLiteral("IU_STAMBOEKNUMMER"), QStringLiteral("101400123")},
        {QStringLiteral("LL_ID"), QStringLiteral("1")},
        {QStringLiteral("IU_ID"), QStringLiteral("2")},
        {QStringLiteral("LB_ID"), QStringLiteral("3")},
        {QStringLiteral("LB_Aanwezig1"), QStringLiteral("Ja")},
        {QStringLiteral("LB_Afwezig1"), QString()},
        {QStringLiteral("LB_Aanwezig2"), QStringLiteral("N")},
        {QStringLiteral("LB_Afwezig2"), QStringLiteral("Ziek")},
        {QStringLiteral("LB_Aanwezig3"), QStringLiteral("J")},
        {QStringLiteral("LB_Afwezig3"), QString()},
    };
    auto dataset = std::make_unique<TDataSet>();
    // The fields must be defined before CreateDataSet, and a record must be appended before values
    // can be set.
    for (auto it = rij.begin(); it != rij.end(); ++it)
        dataset->FieldDefs().Add(it.key(), TFieldType::ftString, 20);
    dataset->CreateDataSet();
    dataset->Append();
    for (auto it = rij.begin(); it != rij.end(); ++it) {
        // Empty values are skipped, so those fields of the record stay unset, as for a present
        // pupil without an absence code.
        if (!it.value().isEmpty())
            dataset->FieldByName(it.key())->SetValue(it.value());
    }
    dataset->Post();

    TAanwezigOpbouw opbouw;
    // Declared after the data set and before the filler, so that it is destroyed between them and
    // neither is left pointing at a destroyed object.
    TDataSource bron(dataset.get());
    TRecord340Vuller vuller;
    vuller.SetDataSource1(&bron);
    auto* lijn = TZendingLijn::Create<TAanwezigLijn>(&opbouw.Zending, opbouw.Bericht);
    vuller.VulLijn(*lijn);
    vuller.SetDataSource1(nullptr);
    // The first character of each value is what reaches the line: "Ja" gives J and "Ziek" gives Z.
    // The two unset codes become blanks.
    EXPECT_EQ(lijn->GetLine().mid(30, 6), QStringLiteral("J NZJ "));
    lijn->Check();
    EXPECT_EQ(lijn->Errors(), QStringList());
}

} // namespace
