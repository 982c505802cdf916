// The return shipment of national register numbers on the demo school: the
// arts school 7702 (institution number 045678) with Ella Vermeulen (register
// number 2600001, a national register number of her own) and Warre Van den
// Broeck (register number 123 here). The file tests/data/dko_terugzending.txt
// gives Ella a national register number, Warre a bis number and a pupil the
// school does not know; its numbers pass python3-stdnum's stdnum.be.nn.

#include "Dkoterugzendingregels.h"
#include "Frmleerlingterugzending.h"
#include "department/Rlterugzendingjobs.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Testpaths.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// The id the school has in the database, under which read documents are stored (DC_INSTELLING_FK).
// It is not the institution number 045678 that the first record of a file carries.
constexpr int cKunstacademie = 7702;

// Pins the helper rules without a form or database, so that a failure here points at the rule and
// not at the reading or the storing.
TEST(Dkoterugzendingregels, NumbersAndTheLinesOfPupilsNotFound)
{
    // The result is seven digits whatever comes in: "000000123" loses two leading zeros, "123"
    // gains four. Empty or non-numeric text gives "0000000" instead of an error.
    for (const auto& [in, uit] : {std::pair{"000000123", "0000123"}, {"123", "0000123"}, {"2600001", "2600001"},
                                  {"", "0000000"}, {"12a", "0000000"}})
        EXPECT_EQ(Dkoterugzendingregels::Stamboeknummer(S(in)), S(uit)) << in;
    // A bis number is a national register number with 20 or 40 added to the month. In "124929..."
    // the month 49 is 9 + 40, in "122929..." 29 is 9 + 20. Month 05 is an ordinary one, 15 is
    // neither, and "1" is too short to hold a month.
    for (const auto& [nummer, bis] : {std::pair{"12051100281", false}, {"12151100281", false},
                                      {"12492900342", true}, {"12292900342", true}, {"1", false}})
        EXPECT_EQ(Dkoterugzendingregels::IsBisNummer(S(nummer)), bis) << nummer;
    // The first argument is the number the pupil already has. Blanks count as no number, so
    // writing is allowed; a number that is there is replaced only when the second argument asks
    // for overwriting.
    EXPECT_TRUE(Dkoterugzendingregels::MagSchrijven(QString(), false));
    EXPECT_TRUE(Dkoterugzendingregels::MagSchrijven(S("  "), false));
    EXPECT_FALSE(Dkoterugzendingregels::MagSchrijven(S("12051100479"), false));
    EXPECT_TRUE(Dkoterugzendingregels::MagSchrijven(S("12051100479"), true));
    // The leading zero is lost in the conversion, which is why the refusal message further down
    // shows 45678. An empty text gives -1, which no institution number can equal.
    EXPECT_EQ(Dkoterugzendingregels::Instellingsnummer(S("045678")), 45678);
    EXPECT_EQ(Dkoterugzendingregels::Instellingsnummer(S("")), -1);
    EXPECT_EQ(Dkoterugzendingregels::NietGevonden(S("9999999"), S("Onbekend"), S("Iemand"), QDate(2015, 1, 1)),
              S("9999999;Onbekend Iemand;01/01/2015"));
}

// Drives the form as a user does, through the menu, the file name box and the actions, and then
// checks the database with plain queries.
class DkoterugzendingTest : public TModuleTest
{
protected:
    DkoterugzendingTest() : TModuleTest("DkoterugzendingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Rlterugzendingjobs::RegisterRlterugzendingJobs(FServer.Server());
        // The seven-digit form that Stamboeknummer makes of "123"; with it the register number in
        // the file leads to Warre's enrolment.
        Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = '0000123' WHERE IU_ID = 14002"));
        // Chosen before the form opens, because a file is compared with the institution chosen
        // here.
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    // The fixture copied to the configuration folder, its first record's
    // institution number replaced when one is given.
    QString Bestand(const char* instellingsnummer = nullptr)
    {
        QFile bron(Testpaths::Path(Testpaths::DataDir, "/dko_terugzending.txt"));
        EXPECT_TRUE(bron.open(QIODevice::ReadOnly));
        QByteArray inhoud = bron.readAll();
        // The number fills the first six bytes of the file. A replacement must be six characters
        // too, such as "012345", or the rest of the first record shifts.
        if (instellingsnummer)
            inhoud.replace(0, 6, instellingsnummer);
        // A name of its own for the changed copy, so that it does not overwrite the plain one. The
        // path matters to the tests, as it is stored as the source of the document.
        const QString pad = FConfig.filePath(instellingsnummer ? S("ander.txt") : S("terugzending.txt"));
        // Closed and flushed when it goes out of scope at the return, so the form finds the
        // complete file.
        QFile doel(pad);
        EXPECT_TRUE(doel.open(QIODevice::WriteOnly));
        doel.write(inhoud);
        return pad;
    }

    TLeerlingTerugzendingForm* Scherm(const QString& bestand)
    {
        auto* form = OpenFromMenu<TLeerlingTerugzendingForm>();
        if (!form)
            return nullptr;
        // Without a file name there is nothing to read, so the action must start out disabled;
        // typing the path is what enables it for the callers.
        EXPECT_FALSE(Enabled(form, "ARead"));
        Typing::Type(form->FElisting(), bestand);
        return form;
    }
};

TEST_F(DkoterugzendingTest, TheNumbersGoToThePupilsOfTheRegisterNumbersAndAReadFileFindsItsDocument)
{
    const QString bestand = Bestand();
    auto* form = Scherm(bestand);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Zerozu Leerling terugzending inlezen"));
    EXPECT_FALSE(form->Pages()->isTabVisible(0));
    EXPECT_FALSE(form->Pages()->isTabVisible(1));
    Trigger(form, "ARead");
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();

    // Warre's bis number; Ella keeps the number she had; the unknown pupil
    // is listed.
    EXPECT_EQ(form->mmNietGevonden()->toPlainText(), S("9999999;Onbekend Iemand;01/01/2015"));
    EXPECT_TRUE(form->Pages()->isTabVisible(0));
    EXPECT_TRUE(form->Pages()->isTabVisible(1));
    EXPECT_EQ(form->Pages()->currentIndex(), 1);
    // One record, not two: Ella already has a number and overwriting is off, so only Warre has
    // something to change.
    ASSERT_EQ(form->CDSLeerlingen()->RecordCount(), 1);
    EXPECT_EQ(form->CDSLeerlingen()->FieldByName(S("LL_BISNUMMER"))->AsString(), S("12492900342"));
    // Nothing is stored before the changes are applied.
    EXPECT_NE(Value(S("SELECT LL_BISNUMMER FROM LEERLING WHERE LL_ID = 14")).toString(), S("12492900342"));
    Trigger(form, "AAanpassen");
    // Ella still has the number ending in 479 and not the file's 281. An empty column shows as
    // nothing between the bars.
    EXPECT_EQ(Rows(S("SELECT LL_ID, LL_RIJKSREGISTERNR, LL_BISNUMMER FROM LEERLING WHERE LL_ID IN (13, 14) ORDER BY LL_ID")),
              (QStringList{S("13|12051100479|"), S("14||12492900342")}));

    // The lines are stored under a document of the institution from 0 on.
    const int document = form->DocID();
    ASSERT_GT(document, 0);
    EXPECT_EQ(Rows(S("SELECT DC_INSTELLING_FK, DC_BRON FROM INSTELLINGDOCUMENT WHERE DC_ID = %1").arg(document)),
              QStringList{S("7702|") + bestand});
    // The first four characters are enough to prove that all six lines are there in file order,
    // starting with the 0456 of the institution number.
    const QStringList lijnen = Rows(S("SELECT EZ_VOLGNUMMER, SUBSTR(EZ_LIJN, 1, 4) FROM ZEROZUTERUGZENDING WHERE "
                                      "EZ_DOCUMENT_FK = %1 ORDER BY EZ_VOLGNUMMER")
                                        .arg(document));
    EXPECT_EQ(lijnen, (QStringList{S("0|0456"), S("1|0006"), S("2|9013"), S("3|9013"), S("4|9013"), S("5|9996")}));

    // Read again, overwriting: the same document, its lines once, Ella's
    // national register number replaced.
    form->CBCheckPerson()->setChecked(true);
    Trigger(form, "ARead");
    EXPECT_EQ(form->DocID(), document);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLINGDOCUMENT WHERE DC_BRON = '%1'").arg(bestand)).toInt(), 1);
    // Six lines again and not twelve: the second read replaces the stored lines instead of adding
    // to them.
    EXPECT_EQ(Rows(S("SELECT EZ_VOLGNUMMER FROM ZEROZUTERUGZENDING WHERE EZ_DOCUMENT_FK = %1 ORDER BY EZ_VOLGNUMMER")
                       .arg(document))
                  .size(),
              6);
    Trigger(form, "AAanpassen");
    EXPECT_EQ(Rows(S("SELECT LL_ID, LL_RIJKSREGISTERNR, LL_BISNUMMER FROM LEERLING WHERE LL_ID IN (13, 14) ORDER BY LL_ID")),
              (QStringList{S("13|12051100281|"), S("14||12492900342")}));
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(DkoterugzendingTest, NamesAndBirthDateFindAPupilWhoseNumberDoesNotMatch)
{
    // The file has 2600001 for Ella, so the search by register number now misses her.
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = '2600009' WHERE IU_ID = 14001"));
    // With her number emptied it can be filled in without the overwrite box, which keeps this test
    // to the search alone.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = NULL WHERE LL_ID = 13"));
    auto* form = Scherm(Bestand());
    ASSERT_NE(form, nullptr);
    Trigger(form, "ARead");
    // With the name search off she is listed like the unknown pupil, in file order and with the
    // register number from the file.
    EXPECT_EQ(form->mmNietGevonden()->toPlainText(),
              S("2600001;Vermeulen Ella;11/05/2012\n9999999;Onbekend Iemand;01/01/2015"));
    // The second read starts the list afresh: Ella's line goes once her names and birth date find
    // her.
    form->cbZoekOpNaam()->setChecked(true);
    Trigger(form, "ARead");
    EXPECT_EQ(form->mmNietGevonden()->toPlainText(), S("9999999;Onbekend Iemand;01/01/2015"));
    // Located by id, because Warre's change is in the same dataset and the order of the records is
    // not what is tested.
    ASSERT_TRUE(form->CDSLeerlingen()->Locate(S("LL_ID"), 13));
    EXPECT_EQ(form->CDSLeerlingen()->FieldByName(S("LL_RIJKSREGISTERNR"))->AsString(), S("12051100281"));
}

TEST_F(DkoterugzendingTest, ReadErrorsAreShownTogetherAndTheRestIsProcessed)
{
    const QString bestand = Bestand();
    {
        // A record cut short after the file's last one.
        QFile file(bestand);
        // Appended to the copy, so the good records come first and the short one of ten characters
        // is the only fault.
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("9013010000");
        file.write("\r\n");
    }
    auto* form = Scherm(bestand);
    ASSERT_NE(form, nullptr);
    Trigger(form, "ARead");
    // One dialog for the whole read. Only its opening line is compared, as the details of each
    // error follow it.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(
        S("Er zijn fouten opgetreden bij inlezen van terugzendingsbestand \"%1\":\r\n").arg(bestand)))
        << FDialogs.Last().Text.toStdString();
    ASSERT_TRUE(form->CDSLeerlingen()->Locate(S("LL_ID"), 14));
    EXPECT_EQ(form->CDSLeerlingen()->FieldByName(S("LL_BISNUMMER"))->AsString(), S("12492900342"));
    FDialogs.Clear();
}

TEST_F(DkoterugzendingTest, AFileOfAnotherInstitutionIsRefusedBeforeAnythingIsStored)
{
    auto* form = Scherm(Bestand("012345"));
    ASSERT_NE(form, nullptr);
    // Counted beforehand, so that the test holds whatever rows the demo data already has.
    const int documenten = Value(S("SELECT COUNT(*) FROM INSTELLINGDOCUMENT")).toInt();
    const int lijnen = Value(S("SELECT COUNT(*) FROM ZEROZUTERUGZENDING")).toInt();
    Trigger(form, "ARead");
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("De instelling van de zending (12345) komt niet overeen met de gekozen instelling (45678)")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLINGDOCUMENT")).toInt(), documenten);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ZEROZUTERUGZENDING")).toInt(), lijnen);
    // A refused file leaves nothing to apply.
    EXPECT_FALSE(Enabled(form, "AAanpassen"));
    FDialogs.Clear();
}

} // namespace
