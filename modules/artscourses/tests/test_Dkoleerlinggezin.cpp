// The family of an arts-school pupil on the demo school, opened as the pupil
// lists' link "Gezin" from their menu entry and driven through its widgets:
// the parents' address lists, the e-mail and bank checks, the siblings and
// their picker, the family row the server keeps from being added or
// removed, and the three prints; and the exemption and fundability dialogs
// of the verification, opened directly as their caller opens them.

#include "artscourses/Dkogsmnummerjobs.h"
#include "Dkogezinregels.h"
#include "Dkofixture.h"
#include "Dlgeditfin.h"
#include "Dlgeditvrijstelling.h"
#include "Fradkoinschrijfwizardbase.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "Frmdkocheckleerlinggsmnummer.h"
#include "Frmdkoleerlingen.h"
#include "Frmdkoleerlinggezin.h"
#include "Frmovernamebroerzus.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "comn/Contactvalidation.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Preferred institution of every form test, set in SetUp. The same number must turn up in the text
// of each of the three prints.
constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;  // Ella Vermeulen, piano at the arts school
constexpr int cWarre = 14; // Warre Van den Broeck, dance; paid in Noorderkempen
// Keys handed to the two verification dialogs. Warre's brings another academy along and Ella's
// does not, so the exemption tests use one for the filled reason and the other for the empty one.
constexpr int cElla_IU = 14001;
constexpr int cWarre_IU = 14002;
constexpr int cMuziek = 7703; // domain "3"

// What an outside program prints for the arguments; empty when it fails.
QString Uitvoer(const QStringList& arguments)
{
    // Three ways to fail give the same empty result: python3 cannot be started, it does not finish
    // within 30 seconds, or it ends with a code other than 0, as it does when an import fails.
    QProcess process;
    process.start(S("/usr/bin/python3"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    // Trimmed because print ends its output with a newline, which would break an exact comparison.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Shared ground of the screen tests and, by inheritance, of both dialog fixtures: a server with
// the demo data, the parents' addresses added to Ella's row, and the module loaded. Tests reach
// the family form through Open and read it through Child and Veld.
class DkoleerlinggezinTest : public TModuleTest
{
protected:
    DkoleerlinggezinTest() : TModuleTest("DkoleerlinggezinTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Assigned through the returned reference, and before the module is loaded, so no form of
        // the module is opened under another preferred institution.
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Dkogsmnummerjobs::RegisterDkogsmnummerJobs(FServer.Server());
        // Ella's parents' own addresses.
        ASSERT_TRUE(Dkofixture::Laad("dkogezinadressen.sql", [this](const QString& sql) { Exec(sql); }));
        // The father gets address 31811 and the mother 31812. The fixture is loaded first so that
        // both keys exist by the time the pupil's row points to them.
        Exec(S("UPDATE LEERLING SET LL_VADERADRES_FK = 31811, LL_MOEDERADRES_FK = 31812 WHERE LL_ID = %1").arg(cElla));
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The open forms are copied first because deleting them changes the manager's own list.
        // QPointer covers a form that disappears together with another one: its entry turns null
        // and deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // Comes last: the forms hold datasets on the server's connection, so they have to be gone
        // before the base class takes its part down.
        TModuleTest::TearDown();
    }

    // The family of a pupil as the list of enrolled pupils of this school
    // year opens it from its link "Gezin", the list reached from its menu
    // entry.
    TDKOLeerlingGezinForm* Open(int leerling)
    {
        // Null is handed back when the list or the family form does not open, so each caller
        // asserts on the result first. The checks in here are EXPECT because gtest's ASSERT can
        // only be used in a function returning void.
        auto* lijst = OpenFromMenu<TDKOIngeschrevenLeerlingenForm>();
        if (lijst == nullptr)
            return nullptr;
        lijst->RBDitJaar()->click();
        // The link opens the family of the row the list stands on, so the cursor has to be on the
        // pupil before OpenFormLink is called.
        EXPECT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), leerling));
        auto* gezin = dynamic_cast<TDKOLeerlingGezinForm*>(lijst->OpenFormLink(S("Gezin")));
        EXPECT_NE(gezin, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return gezin;
    }

    // Walks the whole dataset and leaves its cursor at the end; a caller that needs a certain row
    // afterwards has to locate it again.
    static QStringList Omschrijvingen(TDataSet* lijst)
    {
        QStringList rijen;
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            rijen << lijst->FieldByName(S("omschrijving"))->AsString();
        return rijen;
    }

    // Finds a widget by object name at any depth below the form. Both name and type have to match:
    // a QLineEdit asked for as a QLabel counts as missing, gives a failure with the name and
    // returns null.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* child = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Looks the field up at each call and gives its value on the dataset's current row, so the
    // same call shows another pupil once the form has moved on.
    static TField* Veld(TDKOLeerlingGezinForm* gezin, const char* name)
    {
        return gezin->CDSLeerlingGezin()->FieldByName(S(name));
    }
};

// --- outside checks of the numbers the tests use -----------------------------------------

TEST(Dkoleerlinggezinnummers, TheAccountsOfTheTestsHoldByPythonStdnum)
{
    // Checks the test data rather than the program: an independent library has to agree that two
    // of the accounts are valid and that the same two with their last digit raised by one are not.
    const QString uit = Uitvoer(
        {S("-c"), S("from stdnum import iban; from stdnum.be import iban as be; "
                    "print(be.is_valid('BE36734012345681'), iban.is_valid('NL91ABNA0417164300'), "
                    "iban.is_valid('BE36734012345682'), iban.is_valid('NL91ABNA0417164301'))")});
    // Without the library the import fails, the exit code is not 0 and the text is empty. The test
    // is then skipped, so a machine lacking it does not report a failure.
    if (uit.isEmpty())
        GTEST_SKIP() << "python3-stdnum is not installed";
    EXPECT_EQ(uit, S("True True False False"));
}

// --- the rules ---------------------------------------------------------------------------

TEST(Dkogezinregels, AnIbanIsCheckedAsOneAndAnOldNumberByTheOldCheck)
{
    // One case: the account as typed, the form to be stored, and whether the check accepts that
    // stored form.
    struct TGeval
    {
        const char* Getypt;
        const char* Bewaard;
        bool Geldig;
    };
    // An old Belgian number ends in the remainder of its first ten digits divided by 97:
    // 7340123456 leaves 81, so 734012345681 passes and 734012345682 fails. BE36 in front of the
    // same twelve digits makes the matching IBAN. 12345 is too short for either form.
    const TGeval gevallen[] = {
        {"BE36 7340 1234 5681", "BE36734012345681", true},
        {"nl91abna0417164300", "NL91ABNA0417164300", true},
        {"734012345681", "734012345681", true},
        {"BE36734012345682", "BE36734012345682", false},
        {"NL91ABNA0417164301", "NL91ABNA0417164301", false},
        {"734012345682", "734012345682", false},
        {"12345", "12345", false},
    };
    for (const TGeval& geval : gevallen) {
        // Stands outside the try on purpose: bringing an account into its stored form drops blanks
        // and raises letters to capitals, but must not throw, not even for a wrong number. Judging
        // it is left to ControleBankrekening.
        const QString bewaard = Dkogezinregels::BewaarVorm(S(geval.Getypt));
        EXPECT_EQ(bewaard, S(geval.Bewaard)) << geval.Getypt;
        // The check has no return value; it reports a wrong account by throwing EQumoError. An
        // exception of another type is not caught here and fails the test.
        bool geldig = true;
        try {
            Dkogezinregels::ControleBankrekening(bewaard);
        } catch (const EQumoError&) {
            geldig = false;
        }
        EXPECT_EQ(geldig, geval.Geldig) << geval.Getypt;
    }
    // No account at all is allowed, otherwise a family without one could not be saved.
    EXPECT_NO_THROW(Dkogezinregels::ControleBankrekening(QString()));
    // Only the start decides: four characters after leading blanks are enough to be treated as an
    // IBAN, while a single letter followed by a digit is not. Which check an account gets depends
    // on this choice.
    EXPECT_TRUE(Dkogezinregels::IsIban(S("  BE36")));
    EXPECT_FALSE(Dkogezinregels::IsIban(S("B1")));
}

TEST(Dkogezinregels, TheSchoolTextOfTheExemptionIsCutToFifty)
{
    // The short case keeps its closing bracket, as nothing has to be cut.
    EXPECT_EQ(TEditVrijstellingForm::SchoolTekst(S("099999"), S("Geel")), S("School: 099999 (Geel)"));
    // The fixed part up to and including the opening bracket takes 16 characters, the name 43 and
    // the closing bracket 1. That makes 60, so ten have to go to reach exactly 50.
    const QString lang = TEditVrijstellingForm::SchoolTekst(S("099999"), S("Sint-Katelijne-Waver-Onze-Lieve-Vrouw-Waver"));
    EXPECT_EQ(lang.size(), 50);
    EXPECT_TRUE(lang.startsWith(S("School: 099999 (Sint-Katelijne")));
}

// --- the family screen -------------------------------------------------------------------

TEST_F(DkoleerlinggezinTest, TheListsLinkOpensTheFamilyWithEachParentsAddresses)
{
    // Uses Ella because SetUp gave both her parents an address of their own, so the two lists can
    // be told apart.
    auto* gezin = Open(cElla);
    ASSERT_NE(gezin, nullptr);
    EXPECT_EQ(gezin->Caption(), S("DKO LL Steekkaart Gezin"));
    EXPECT_EQ(gezin->TabCaption(), S("Gezin"));
    EXPECT_EQ(gezin->DefaultBrowserForm(), S("TLeerlingOverzichtForm"));
    ASSERT_TRUE(gezin->CDSLeerlingGezin()->Active());
    EXPECT_EQ(Veld(gezin, "LL_ID")->AsInteger(), cElla);
    EXPECT_EQ(Child<QLineEdit>(gezin, "EDVaderVoornaam")->text(), S("Pieter"));
    EXPECT_EQ(Child<QLineEdit>(gezin, "EDMoederVoornaam")->text(), S("Sara"));

    // The father's list: the official and his own address, no other type;
    // a row without box reads type, street, number, a comma, four blanks,
    // postcode and municipality.
    TQumoClientDataSet* vader = gezin->AdresLijst(S("LL_VADERADRES_FK"));
    ASSERT_NE(vader, nullptr);
    // Collected in the order of the dataset and compared as a whole, so the test also fixes the
    // order, AP before O, and fails on any extra type.
    QStringList types;
    for (vader->First(); !vader->Eof(); vader->Next())
        types << vader->FieldByName(S("LA_TYPEADRES"))->AsString();
    EXPECT_EQ(types, (QStringList{S("AP"), S("O")}));
    EXPECT_TRUE(Omschrijvingen(vader).contains(S("AP: Veldstraat 21,    9000 Gent")))
        << Omschrijvingen(vader).join(u'|').toStdString();
    // The pupil has three addresses in the table while the father's list showed two. The third one
    // exists and is left out by the list, not absent from the data.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGADRES WHERE LA_LEERLING_FK = %1").arg(cElla)).toInt(), 3);
    TQumoClientDataSet* moeder = gezin->AdresLijst(S("LL_MOEDERADRES_FK"));
    ASSERT_NE(moeder, nullptr);
    // This address has a box: it follows the house number after a slash, 140/3, where the father's
    // address has the bare number 21.
    EXPECT_TRUE(Omschrijvingen(moeder).contains(S("AM: Kortrijksesteenweg 140/3,    9000 Gent")))
        << Omschrijvingen(moeder).join(u'|').toStdString();
    EXPECT_FALSE(Omschrijvingen(moeder).join(u'|').contains(S("Veldstraat")));
    // The parents' look-ups show their own address.
    EXPECT_EQ(Child<TQumoLookupEdit>(gezin, "LEVaderAdres")->Text(), S("AP: Veldstraat 21,    9000 Gent"));
    // There is no list for the guardian's address field. The answer is null and not an empty
    // dataset, so a caller has to test the pointer before using it.
    EXPECT_EQ(gezin->AdresLijst(S("LL_VOOGDADRES_FK")), nullptr);
}

TEST_F(DkoleerlinggezinTest, OnTheDemoSchoolWarresFatherHasHisOwnAddressBesideTheOfficialOne)
{
    // SetUp adds nothing to Warre's row, so this test shows what the demo data hold by themselves.
    auto* gezin = Open(cWarre);
    ASSERT_NE(gezin, nullptr);
    EXPECT_EQ(Veld(gezin, "LL_VADERVOORNAAM")->AsString(), S("Luc"));
    TQumoClientDataSet* vader = gezin->AdresLijst(S("LL_VADERADRES_FK"));
    ASSERT_NE(vader, nullptr);
    EXPECT_EQ(vader->RecordCount(), 2);
    EXPECT_TRUE(Omschrijvingen(vader).contains(S("AP: Veldstraat 21,    9000 Gent")))
        << Omschrijvingen(vader).join(u'|').toStdString();
    EXPECT_EQ(Child<TQumoLookupEdit>(gezin, "LEVaderAdres")->Text(), S("AP: Veldstraat 21,    9000 Gent"));
    // His own address is no mother's.
    EXPECT_EQ(gezin->AdresLijst(S("LL_MOEDERADRES_FK"))->RecordCount(), 1);
    EXPECT_EQ(Child<QLineEdit>(gezin, "EDAantalKinderen")->text(), S("2"));
}

TEST_F(DkoleerlinggezinTest, TheMobileNumberChecksLinkOpensTheFamilyOfItsRow)
{
    // Both parents' numbers are no mobile numbers.
    Exec(S("UPDATE LEERLING SET LL_VADERGSM = '09 123 45 67' WHERE LL_ID IN (%1, %2)").arg(cElla).arg(cWarre));
    // The UPDATE comes before the check is run, so that both pupils turn up in its result and the
    // cursor can move from one to the other later on.
    auto* controle = OpenFromMenu<TDKOCheckLeerlingGSMNummerForm>();
    ASSERT_NE(controle, nullptr);
    // The institution has to be chosen before the fetch is triggered; the rows located below come
    // from that fetch.
    controle->LEinstelling()->SetLookupID(cKunstacademie);
    controle->AOphalen()->trigger();
    ASSERT_TRUE(controle->CDSResult()->Locate(S("LL_ID"), cElla));
    auto* gezin = dynamic_cast<TDKOLeerlingGezinForm*>(controle->OpenFormLink(S("Gezin")));
    ASSERT_NE(gezin, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Veld(gezin, "LL_ID")->AsInteger(), cElla);
    EXPECT_EQ(Veld(gezin, "LL_VADERNAAM")->AsString(), S("Vermeulen"));
    // Following the check's rows.
    ASSERT_TRUE(controle->CDSResult()->Locate(S("LL_ID"), cWarre));
    // The family form is not opened again. Moving the cursor of CDSResult from Ella to Warre is
    // enough to make the same form show his row.
    EXPECT_EQ(Veld(gezin, "LL_ID")->AsInteger(), cWarre);
    EXPECT_EQ(Veld(gezin, "LL_VADERVOORNAAM")->AsString(), S("Luc"));
}

TEST_F(DkoleerlinggezinTest, TheEnrolmentWizardsLinkOpensTheFamilyOfThePupilItEnrols)
{
    // Made by class name and not through a menu entry. The result is cast because the factory is
    // not specific to this form; a null here means that the name gave no form or one of another
    // class.
    auto* wizard = dynamic_cast<TDKOInschrijfWizardNDForm*>(
        Mgrdock::NewQumoFormWithBrowser(nullptr, TDKOInschrijfWizardNDForm::StaticClassName()));
    ASSERT_NE(wizard, nullptr);
    // The pupil is set before StartWizard, so the wizard starts with her already known.
    wizard->SetleerlingID(cElla);
    wizard->StartWizard();
    TDKOInschrijfWizardBaseFrame& w = *wizard->Wizard();
    // The test takes these two steps itself, in this order, instead of clicking through the
    // wizard's pages. Both come before OpenFormLink, so that the link finds its data ready.
    w.CheckInschrijving();
    w.CreateLinkData();
    auto* gezin = dynamic_cast<TDKOLeerlingGezinForm*>(wizard->OpenFormLink(S("Gezin")));
    ASSERT_NE(gezin, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Veld(gezin, "LL_ID")->AsInteger(), cElla);
    EXPECT_EQ(Veld(gezin, "LL_MOEDERVOORNAAM")->AsString(), S("Sara"));
}

TEST_F(DkoleerlinggezinTest, TheParentsMailIsTrimmedAndAWrongOneRefusedWithTheCheckersText)
{
    auto* gezin = Open(cElla);
    ASSERT_NE(gezin, nullptr);
    // The blanks on both sides are typed deliberately: the field has to receive the address
    // without them, and no correction by the user is needed.
    Typing::Type(Child<QLineEdit>(gezin, "EDVaderEmail"), S("  pieter@voorbeeld.be "));
    EXPECT_EQ(Veld(gezin, "LL_VADEREMAIL")->AsString(), S("pieter@voorbeeld.be"));
    // Emptied here so that the count of one below covers the mother's address alone.
    FDialogs.Clear();
    auto* moeder = Child<QLineEdit>(gezin, "EDMoederEmail");
    Typing::Type(moeder, S("sara.voorbeeld.be"));
    ASSERT_EQ(FDialogs.Count(), 1);
    // The expected text is asked of the checker itself, so rewording it does not break the test.
    // The next check is needed beside it: two empty texts would be equal as well.
    EXPECT_EQ(FDialogs.Last().Text, TQumoEmail::CheckEmail(S("sara.voorbeeld.be")));
    EXPECT_FALSE(FDialogs.Last().Text.isEmpty());
    // The refused text stops at the editor. The field keeps its old value, null, so posting the
    // row could not store the wrong address.
    EXPECT_TRUE(Veld(gezin, "LL_MOEDEREMAIL")->IsNull());
    // What was typed stays for correction; emptied, the row saves.
    EXPECT_EQ(moeder->text(), S("sara.voorbeeld.be"));
    // An emptied editor has to give NULL in the table and not an empty string, which is what the
    // last check of this test reads back.
    Typing::Type(moeder, QString());
    gezin->CDSLeerlingGezin()->Post();
    EXPECT_EQ(Value(S("SELECT LL_VADEREMAIL FROM LEERLING WHERE LL_ID = %1").arg(cElla)).toString(),
              S("pieter@voorbeeld.be"));
    EXPECT_TRUE(Value(S("SELECT LL_MOEDEREMAIL FROM LEERLING WHERE LL_ID = %1").arg(cElla)).isNull());
}

TEST_F(DkoleerlinggezinTest, AForeignAndABelgianIbanAreKeptCompactAndAWrongOneRefused)
{
    auto* gezin = Open(cElla);
    ASSERT_NE(gezin, nullptr);
    auto* rekening = Child<QLineEdit>(gezin, "EDBankrekening");
    // Reads the table and not the form's dataset, so a value counts as kept only once it has
    // reached the database.
    const auto opgeslagen = [&] {
        return Value(S("SELECT LL_BANKREKENING FROM LEERLING WHERE LL_ID = %1").arg(cElla)).toString();
    };
    // Types an account that must be accepted, posts it and returns what the table then holds. A
    // dialog at this point means that a valid number was refused.
    const auto bewaar = [&](const char* getypt) {
        FDialogs.Clear();
        Typing::Type(rekening, S(getypt));
        EXPECT_EQ(FDialogs.Count(), 0) << getypt << ": " << FDialogs.Texts().join(u'|').toStdString();
        // Post belongs to a dataset that is being edited; when typing has left it in browse there
        // is nothing to post.
        if (gezin->CDSLeerlingGezin()->State() != dsBrowse)
            gezin->CDSLeerlingGezin()->Post();
        return opgeslagen();
    };
    // Typed with its three blanks the number has 19 characters; 16 are stored.
    EXPECT_EQ(bewaar("BE36 7340 1234 5681"), S("BE36734012345681"));
    EXPECT_EQ(bewaar("NL91ABNA0417164300"), S("NL91ABNA0417164300"));
    // An old Belgian number still passes its own check.
    EXPECT_EQ(bewaar("734012345681"), S("734012345681"));
    // A wrong one is refused with the check's text; the account stays.
    const auto geweigerd = [&](const char* getypt) {
        // Relies on 734012345681 being the last account saved above. Both the field and the table
        // are compared with it, so these calls cannot be moved ahead of the accepted ones.
        FDialogs.Clear();
        Typing::Type(rekening, S(getypt));
        EXPECT_EQ(Veld(gezin, "LL_BANKREKENING")->AsString(), S("734012345681")) << getypt;
        // Ends a possible edit, so that the next wrong number starts again from the stored row.
        gezin->CDSLeerlingGezin()->Cancel();
        EXPECT_EQ(opgeslagen(), S("734012345681")) << getypt;
        // With exactly one dialog its text is returned. With none or several the joined texts come
        // back instead, so that the comparison fails and shows what appeared.
        return FDialogs.Count() == 1 ? FDialogs.Last().Text : FDialogs.Texts().join(u'|');
    };
    // The two refusals tell which check was used: the IBAN text repeats the compact number, the
    // old one writes it in groups of three, seven and two digits.
    EXPECT_EQ(geweigerd("BE36734012345682"), S("Checksum voor IBAN BE36734012345682 verkeerd"));
    EXPECT_EQ(geweigerd("734012345682"), S("Ongeldig bankrekeningnummer: 734-0123456-82"));
}

TEST_F(DkoleerlinggezinTest, TheFamilyRowIsNeitherAddedNorRemovedOnTheScreenOrTheServer)
{
    auto* gezin = Open(cElla);
    ASSERT_NE(gezin, nullptr);
    // Only changing is offered: the form shows the one row of an existing pupil.
    EXPECT_FALSE(Enabled(gezin, "ANieuw"));
    EXPECT_FALSE(Enabled(gezin, "AVerwijderen"));
    EXPECT_TRUE(Enabled(gezin, "AWijzigen"));

    // Past the screen, the server refuses both and keeps the pupil.
    TQumoClientDataSet rij(S("DSPLeerlingGezin"), FServer.Connection());
    // The parameter limits the provider to a single pupil and has to be set before Open; the count
    // of one below confirms it.
    rij.ParamByName(S("LL_ID"))->SetAsInteger(cElla);
    rij.Open();
    ASSERT_EQ(rij.RecordCount(), 1);
    try {
        // The refusal has to come out of Delete itself. The line after it is reached only when
        // nothing was thrown, which is why it records a failure.
        rij.Delete();
        ADD_FAILURE() << "the family row was deleted";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Provider DSPLeerlingGezin laat niet toe records te verwijderen"));
    }
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING WHERE LL_ID = %1").arg(cElla)).toInt(), 1);
    // Drops the deletion that was refused, so the dataset holds Ella's row again and the append
    // below is judged by itself.
    rij.CancelUpdates();
    // Counted just before the attempt, so the comparison afterwards does not depend on how many
    // pupils the demo data contain.
    const int leerlingen = Value(S("SELECT COUNT(*) FROM LEERLING")).toInt();
    rij.Append();
    rij.FieldByName(S("LL_VADERNAAM"))->SetAsString(S("Nieuw"));
    try {
        rij.Post();
        ADD_FAILURE() << "a second family row was added";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Provider DSPLeerlingGezin laat geen nieuwe records toe"));
    }
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING")).toInt(), leerlingen);
    // A refused Post leaves the new row in the dataset, still being inserted. It has to be given
    // up before the existing row can be edited.
    rij.Cancel();
    // Editing is what it takes.
    rij.Edit();
    // The counterpart of both refusals: the same dataset and provider do accept a change, so they
    // were not failing for some general reason.
    rij.FieldByName(S("LL_AANTALJONGERE"))->SetAsInteger(1);
    rij.Post();
    EXPECT_EQ(Value(S("SELECT LL_AANTALJONGERE FROM LEERLING WHERE LL_ID = %1").arg(cElla)).toInt(), 1);
}

TEST_F(DkoleerlinggezinTest, SiblingsAreChosenInThePickerKeptInEditOrCancelledAndDeleted)
{
    auto* gezin = Open(cElla);
    ASSERT_NE(gezin, nullptr);
    // The form's own dataset, so each step taken through an action or a picker can be followed
    // here without opening anything again.
    TQumoClientDataSet* broerZus = gezin->CDSLeerlingBroerZus();
    ASSERT_TRUE(broerZus->Active());
    // Her brother, linked from his side.
    ASSERT_EQ(broerZus->RecordCount(), 1);
    EXPECT_EQ(broerZus->FieldByName(S("LL_ID"))->AsInteger(), 6);
    EXPECT_TRUE(Enabled(gezin, "AAddBrotherSister"));
    EXPECT_TRUE(Enabled(gezin, "ADeleteBrotherSister"));
    EXPECT_EQ(gezin->Action(S("AAddBrotherSister"))->text(), S("Broer of zus toevoegen"));
    EXPECT_EQ(gezin->Action(S("ADeleteBrotherSister"))->text(), S("Broer of zus verwijderen"));

    // Closing the picker cancels the new row.
    EXPECT_TRUE(Modaldialogs::WithModal<TOvernameBroerZusForm>(
        [&] { gezin->Action(S("AAddBrotherSister"))->trigger(); },
        [](TOvernameBroerZusForm& picker) { picker.BAnnuleren()->click(); }));
    // Triggering the action returns only when the modal picker has closed, so the state can be
    // read straight away. Had the new row not been cancelled, it would still be in dsInsert.
    EXPECT_EQ(broerZus->State(), dsBrowse);
    EXPECT_EQ(broerZus->RecordCount(), 1);

    // Chosen among all pupils, Warre becomes a brother with his names.
    EXPECT_TRUE(Modaldialogs::WithModal<TOvernameBroerZusForm>(
        [&] { gezin->Action(S("AAddBrotherSister"))->trigger(); },
        [](TOvernameBroerZusForm& picker) {
            // Clicked before Warre is looked for, because it brings all pupils into the picker's
            // list.
            picker.CBBroerZus()->click();
            ASSERT_TRUE(picker.CDSSelectBroerZus()->Locate(S("LL_ID"), cWarre));
            picker.BOverName()->click();
        }));
    // Choosing a pupil fills the new row but does not store it; the link is written only by the
    // Post below.
    ASSERT_EQ(broerZus->State(), dsInsert);
    EXPECT_EQ(broerZus->FieldByName(S("LL_NAAM"))->AsString(), S("Van den Broeck"));
    EXPECT_EQ(broerZus->FieldByName(S("LL_VOORNAAM"))->AsString(), S("Warre"));
    // The sorting name is taken over as well: without blanks and in small letters, Van den Broeck
    // becomes vandenbroeck.
    EXPECT_EQ(broerZus->FieldByName(S("LL_NAAMSORT"))->AsString(), S("vandenbroeck"));
    broerZus->Post();
    // The link runs from the pupil whose family is open, 13, to the chosen one, 14. The brother
    // she already had is linked the other way round, so the list has to bring both directions
    // together.
    EXPECT_EQ(Rows(S("SELECT BZ_VANLL_FK, BZ_NAARLL_FK FROM LEERLINGBROERZUS WHERE BZ_NAARLL_FK = %1").arg(cWarre)),
              QStringList{S("13|14")});
    EXPECT_EQ(broerZus->RecordCount(), 2);

    // Editing a link asks again; closing the picker leaves it in edit,
    // unchanged.
    ASSERT_TRUE(broerZus->Locate(S("LL_ID"), cWarre));
    // Here the picker is opened by the dataset's Edit and not by an action, so code that starts an
    // edit of this dataset has to expect a modal dialog.
    EXPECT_TRUE(Modaldialogs::WithModal<TOvernameBroerZusForm>(
        [&] { broerZus->Edit(); }, [](TOvernameBroerZusForm& picker) { picker.BAnnuleren()->click(); }));
    EXPECT_EQ(broerZus->State(), dsEdit);
    EXPECT_EQ(broerZus->FieldByName(S("LL_ID"))->AsInteger(), cWarre);
    broerZus->Cancel();

    // Deleting the link, after the question.
    FDialogs.ExpectQuestion(mrYes);
    // The answer was queued first, because the question is asked while the action runs. The cursor
    // is still on Warre after the cancelled edit, so his link is the one removed and the brother
    // with number 6 remains.
    Trigger(gezin, "ADeleteBrotherSister");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGBROERZUS WHERE BZ_NAARLL_FK = %1").arg(cWarre)).toInt(), 0);
    EXPECT_EQ(broerZus->RecordCount(), 1);
}

TEST_F(DkoleerlinggezinTest, TheThreePrintsCarryTheFamilyAndTheInstitution)
{
    auto* gezin = Open(cElla);
    ASSERT_NE(gezin, nullptr);
    // Name and file are compared together and in order. The names are also the keys by which
    // ReportExport is called below, so renaming a report touches both places.
    QStringList rapporten;
    for (const auto& rapport : gezin->ReportDefs())
        rapporten << rapport.Name + S("=") + rapport.FileName;
    EXPECT_EQ(rapporten, (QStringList{S("Fiche van de leerling=LLFiche.arf"),
                                      S("Overzicht adressen van de leerling=OLLAdres.arf"),
                                      S("Brief GOK indicatoren=Vragenlijst_lln.arf")}));
    // Removes itself and the exported files at the end of the test, also when a check has failed.
    QTemporaryDir dir;
    // Each entry names a report and the pieces of text its PDF must contain. The address overview
    // expects the same descriptions as the parents' lists, so a change in their layout shows up
    // here too.
    const struct
    {
        const char* Rapport;
        QStringList Verwacht;
    } prints[] = {
        {"Fiche van de leerling", {S("Fiche van de leerling"), S("Pieter"), S("Sara"), S("7702")}},
        {"Overzicht adressen van de leerling",
         {S("Overzicht adressen van de leerling"), S("AP: Veldstraat 21"), S("AM: Kortrijksesteenweg 140/3"), S("7702")}},
        {"Brief GOK indicatoren", {S("Brief GOK indicatoren"), S("Beste ouders"), S("Vermeulen"), S("7702")}},
    };
    for (const auto& print : prints) {
        const QString pdf = dir.filePath(S(print.Rapport) + S(".pdf"));
        gezin->ReportExport(S(print.Rapport), S("PDF"), pdf, false);
        // Reads the text back from the finished PDF, so a report that is exported but carries no
        // family data still fails.
        const QString tekst = Pdftext::Text(pdf);
        for (const QString& verwacht : print.Verwacht)
            EXPECT_TRUE(tekst.contains(verwacht)) << print.Rapport << ": " << verwacht.toStdString() << " in "
                                                  << tekst.toStdString();
    }
}

// --- the exemption dialog ------------------------------------------------------------------

class DkovrijstellingTest : public DkoleerlinggezinTest
{
protected:
    // The code list needs the server's connection, so the base class is set up first. The data
    // source comes last, as it is pointed at the dataset.
    void SetUp() override
    {
        DkoleerlinggezinTest::SetUp();
        FCodes = std::make_unique<TQumoParamClientDataset>(S("DKVV"), FServer.Connection());
        FCodes->Open();
        FDSCodes = std::make_unique<TDataSource>();
        FDSCodes->SetDataSet(FCodes.get());
    }

    void TearDown() override
    {
        // Taken down in the reverse order: the source before the dataset it points to, and both
        // before the base class ends the connection.
        FDSCodes.reset();
        FCodes.reset();
        DkoleerlinggezinTest::TearDown();
    }

    // Chooses a code as the user would. The ID is looked up from the code, so no test depends on
    // key values, and OnChange is called by hand because the dialog's reaction to the new code is
    // what the tests look at.
    void Kies(TEditVrijstellingForm& dialog, const char* code)
    {
        dialog.LUNieuweVrijstelling->SetLookupID(FCodes->IDFromCode(S(code)));
        if (dialog.LUNieuweVrijstelling->OnChange)
            dialog.LUNieuweVrijstelling->OnChange();
    }

    // Declared before the data source, so that by the C++ rule of reverse destruction the source
    // goes first even if TearDown did not run to its end.
    std::unique_ptr<TQumoParamClientDataset> FCodes;
    std::unique_ptr<TDataSource> FDSCodes;
};

TEST_F(DkovrijstellingTest, TheCodeDecidesOnTheReasonAndTheOtherAcademyFillsIt)
{
    TEditVrijstellingForm dialog;
    // The steps below form one chain, 3, 1, 2, 4, in which each code meets what the previous one
    // left behind; changing their order changes what has to be expected.
    dialog.Init(FDSCodes.get(), FServer.Connection(), cWarre_IU, S("1 - Geen vrijstelling"));
    EXPECT_EQ(dialog.windowTitle(), S("Wijziging vrijstelling"));
    EXPECT_EQ(dialog.EOudeVrijstelling->text(), S("1 - Geen vrijstelling"));
    // OK stays closed until a new code has been chosen; the old text alone is not enough.
    EXPECT_FALSE(dialog.BOK->isEnabled());

    // "3": the reason read-only with the school button, the other academy in it.
    Kies(dialog, "3");
    // The dialog is never shown here, so isVisible would be false for every widget. isHidden reads
    // the widget's own flag, which is what the dialog switches.
    EXPECT_FALSE(dialog.EReden->isHidden());
    EXPECT_FALSE(dialog.EReden->isEnabled());
    EXPECT_FALSE(dialog.BSchool->isHidden());
    // The brackets are written even when there is nothing to put between them.
    EXPECT_EQ(dialog.GetReden(), S("School: 099999 ()"));
    EXPECT_TRUE(dialog.BOK->isEnabled());
    // "1" after "3" clears it and hides reason and button.
    Kies(dialog, "1");
    EXPECT_EQ(dialog.GetReden(), QString());
    EXPECT_TRUE(dialog.EReden->isHidden());
    EXPECT_TRUE(dialog.LReden->isHidden());
    EXPECT_TRUE(dialog.BSchool->isHidden());
    // "2": the reason to be typed, no button; another code leaves it so.
    Kies(dialog, "2");
    EXPECT_FALSE(dialog.EReden->isHidden());
    EXPECT_TRUE(dialog.EReden->isEnabled());
    EXPECT_TRUE(dialog.BSchool->isHidden());
    // Typed under code 2 and still there under 4: only the codes that fill or clear the reason
    // themselves may touch the user's text.
    dialog.EReden->setText(S("Attest muziekschool"));
    Kies(dialog, "4");
    EXPECT_FALSE(dialog.EReden->isHidden());
    EXPECT_TRUE(dialog.EReden->isEnabled());
    EXPECT_EQ(dialog.GetReden(), S("Attest muziekschool"));

    // What the caller reads after OK.
    dialog.BOK->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // Read after the dialog has closed; its widgets still exist because the dialog is a local
    // object of the test.
    EXPECT_EQ(dialog.GetNieuweVrijstelling(), FCodes->IDFromCode(S("4")));
    EXPECT_EQ(dialog.GetReden(), S("Attest muziekschool"));
}

TEST_F(DkovrijstellingTest, WithoutAnOtherAcademyTheReasonOfThreeStaysEmpty)
{
    TEditVrijstellingForm dialog;
    // Ella's enrolment has no other academy, so code 3 shows the button but finds nothing to fill
    // in.
    dialog.Init(FDSCodes.get(), FServer.Connection(), cElla_IU, S("1 - Geen vrijstelling"));
    Kies(dialog, "3");
    EXPECT_FALSE(dialog.BSchool->isHidden());
    EXPECT_EQ(dialog.GetReden(), QString());
    // The school button picks the academy by name.
    EXPECT_TRUE(Modaldialogs::WithModal<TLookupForm>([&] { dialog.BSchool->click(); },
                                                     [](TLookupForm& lookup) {
                                                         // Searched by name, while the reason it leads to
                                                         // starts with the number 099999.
                                                         ASSERT_TRUE(lookup.Search(S("Academie Noorderkempen")));
                                                         lookup.OkButton()->click();
                                                     }));
    // The same text as Warre's dialog wrote by itself, so both ways of getting the academy give
    // one format.
    EXPECT_EQ(dialog.GetReden(), S("School: 099999 ()"));
    dialog.BOK->click();
    EXPECT_EQ(dialog.GetNieuweVrijstelling(), FCodes->IDFromCode(S("3")));
}

// --- the fundability dialog ----------------------------------------------------------------

class DkofinancierbaarheidTest : public DkoleerlinggezinTest
{
protected:
    // The extra rows are loaded after the base class has prepared the server and before any dialog
    // is opened on them. Each code list then gets its own data source, which the dialog receives
    // as a pointer and the fixture keeps alive.
    void SetUp() override
    {
        DkoleerlinggezinTest::SetUp();
        ASSERT_TRUE(Dkofixture::Laad("dkogezin.sql", [this](const QString& sql) { Exec(sql); }));
        FCodes = std::make_unique<TQumoParamClientDataset>(S("FIND"), FServer.Connection());
        FCodes->Open();
        FRedenen = std::make_unique<TQumoParamClientDataset>(S("DKVRW"), FServer.Connection());
        FRedenen->Open();
        FDSCodes = std::make_unique<TDataSource>();
        FDSCodes->SetDataSet(FCodes.get());
        FDSRedenen = std::make_unique<TDataSource>();
        FDSRedenen->SetDataSet(FRedenen.get());
    }

    void TearDown() override
    {
        // Both sources go before the datasets they point to, and the connection goes last.
        FDSCodes.reset();
        FDSRedenen.reset();
        FCodes.reset();
        FRedenen.reset();
        DkoleerlinggezinTest::TearDown();
    }

    // Opens the dialog on row 31801, the music domain and Ella's enrolment. 77 is the number found
    // back in DKV_VERIFICATIEDOOR2 after OK, and moment decides which set of columns, 1 or 2, is
    // used. Init has to come before OpenRijen, which needs these values.
    void Init(TEditFinForm& dialog, const char* moment)
    {
        dialog.Init(FServer.Connection(), 31801, cMuziek, cElla_IU, 77, FRedenen->IDFromCode(S("1")),
                    S("Vermeulen"), S("Ella"), S("2600001"), S(moment), FDSCodes.get(), FDSRedenen.get());
        dialog.OpenRijen();
    }

    // Sets the fundability and reason of the current row and posts it.
    void Wijzig(TEditFinForm& dialog, const char* code, const char* reden, const char* redenVeld)
    {
        // Works on whichever row is current, so a test that needs a certain option locates it
        // first. redenVeld has to match the moment given to Init.
        TQumoClientDataSet* rijen = dialog.CDSVerificatieFinancierbaarheid();
        rijen->Edit();
        rijen->FieldByName(S("DKV_FINANCIERBAARHEID_FKP"))->SetAsLargeInt(FCodes->IDFromCode(S(code)));
        rijen->FieldByName(S(redenVeld))->SetAsLargeInt(FRedenen->IDFromCode(S(reden)));
        rijen->Post();
    }

    // The datasets are declared before their sources, so they are also destroyed after them.
    std::unique_ptr<TQumoParamClientDataset> FCodes;
    std::unique_ptr<TQumoParamClientDataset> FRedenen;
    std::unique_ptr<TDataSource> FDSCodes;
    std::unique_ptr<TDataSource> FDSRedenen;
};

TEST_F(DkofinancierbaarheidTest, TwoOptionsChangedInFebruaryGiveBothIdsOnceAndStampOnlyFebruary)
{
    TEditFinForm dialog;
    Init(dialog, "2");
    EXPECT_EQ(dialog.windowTitle(), S("Wijziging financierbaarheid"));
    EXPECT_EQ(dialog.LLeerling->text(), S("Vermeulen Ella 2600001"));
    TQumoClientDataSet* rijen = dialog.CDSVerificatieFinancierbaarheid();
    // The music options only, on the given row, sorted by group.
    QStringList groepen;
    // The loop ends past the last row, which is why 31801 is located again before the first
    // change.
    for (rijen->First(); !rijen->Eof(); rijen->Next())
        groepen << rijen->FieldByName(S("AG_OMSCHRIJVING"))->AsString() + S("=")
                       + rijen->FieldByName(S("DKV_FINANCIERBAARHEID"))->AsString();
    EXPECT_EQ(groepen, (QStringList{S("Muziek - piano, tweede graad=02"), S("Muziek - piano, tweede graad, tweede leerjaar=02")}));
    ASSERT_TRUE(rijen->Locate(S("DKV_ID"), 31801));

    // The reason editor edits the February reason.
    EXPECT_EQ(dialog.LUReden->Link().DataField(), S("DKV_REDENWIJZIGING2_FKP"));
    Wijzig(dialog, "01", "2", "DKV_REDENWIJZIGING2_FKP");
    // Only the key was set, yet the code shown with it has to follow: 02 has become 01.
    EXPECT_EQ(rijen->FieldByName(S("DKV_FINANCIERBAARHEID"))->AsString(), S("01"));
    // Posted twice, counted once.
    Wijzig(dialog, "04", "2", "DKV_REDENWIJZIGING2_FKP");
    // This option is changed after 31801 but has the lower number, so the expected 14001,31801
    // shows that the list is in order of number and not of editing.
    ASSERT_TRUE(rijen->Locate(S("DKV_ID"), 14001));
    Wijzig(dialog, "01", "1", "DKV_REDENWIJZIGING2_FKP");
    // Nothing is stored before OK.
    EXPECT_EQ(Value(S("SELECT DKV_FINANCIERBAARHEID_FKP FROM DKOVERIFICATIE WHERE DKV_ID = 31801")).toInt(), 7782);
    EXPECT_EQ(dialog.GetIDS(), S("14001,31801"));

    // Writes all posted rows at once. For 31801, set to 01 and then to 04, only the last value may
    // reach the table.
    dialog.accept();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.GetIDS(), S("14001,31801"));
    // The last three columns belong to the other moment and must stay empty: a row ends in 77
    // followed by three separators with nothing after them.
    EXPECT_EQ(Rows(S("SELECT DKV_ID, DKV_FINANCIERBAARHEID_FKP, DKV_REDENWIJZIGING2_FKP, DKV_VERIFICATIEDOOR2, "
                     "DKV_VERIFICATIEDOOR1, DKV_VERIFICATIEOP1, DKV_REDENWIJZIGING1_FKP FROM DKOVERIFICATIE "
                     "WHERE DKV_ID IN (14001, 31801) ORDER BY DKV_ID")),
              (QStringList{S("14001|%1|%2|77|||").arg(FCodes->IDFromCode(S("01"))).arg(FRedenen->IDFromCode(S("1"))),
                           S("31801|%1|%2|77|||").arg(FCodes->IDFromCode(S("04"))).arg(FRedenen->IDFromCode(S("2")))}));
    // The time of the stamp differs at each run, so it is only checked for being there.
    for (int id : {14001, 31801})
        EXPECT_FALSE(Value(S("SELECT DKV_VERIFICATIEOP2 FROM DKOVERIFICATIE WHERE DKV_ID = %1").arg(id)).isNull()) << id;
    // The dance option of the enrolment stayed out of it.
    EXPECT_TRUE(Value(S("SELECT DKV_VERIFICATIEDOOR2 FROM DKOVERIFICATIE WHERE DKV_ID = 31802")).isNull());
}

TEST_F(DkofinancierbaarheidTest, CancelReturnsNothingAndStoresNothing)
{
    TEditFinForm dialog;
    Init(dialog, "1");
    // The other half of the choice made by the moment: 1 leads the reason editor to the first
    // reason column, as 2 led it to the second.
    EXPECT_EQ(dialog.LUReden->Link().DataField(), S("DKV_REDENWIJZIGING1_FKP"));
    Wijzig(dialog, "01", "1", "DKV_REDENWIJZIGING1_FKP");
    // Leaves a second change open without posting it, so that cancelling has to discard both a
    // posted row and one still being edited.
    dialog.CDSVerificatieFinancierbaarheid()->Edit();
    dialog.CDSVerificatieFinancierbaarheid()->FieldByName(S("DKV_FINANCIERBAARHEID_FKP"))
        ->SetAsLargeInt(FCodes->IDFromCode(S("09")));
    dialog.reject();
    EXPECT_EQ(dialog.GetIDS(), QString());
    // Read from the table: the fundability still has its first key, 7782, and both the stamp and
    // the reason are empty.
    EXPECT_EQ(Rows(S("SELECT DKV_FINANCIERBAARHEID_FKP, DKV_VERIFICATIEDOOR1, DKV_REDENWIJZIGING1_FKP FROM DKOVERIFICATIE "
                     "WHERE DKV_ID = 31801")),
              QStringList{S("7782||")});
}

} // namespace
