// The PERS form screens on the demo school: a form made by the wizard,
// opened from the overview's "Details" in the screen of its type and
// edited there (counts, days, fractions, the unknown birth date, the
// cumulation rows), its print checked by its text, the Pers 16 mail, the
// Pers 2 question before printing and a form that is not there.

#include "Frmpersformulieren.h"
#include "Frmperslijsten.h"
#include "Frmperswizard.h"
#include "Persformregels.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "rtl/Literal.h"

#include "Dlgselectbic.h"
#include "checks/Bankiban.h"
#include "Dmqumoadmin.h"
#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Typing.h"
#include "widgets/Lookupform.h"
#include "net/Massmailer.h"
#include "staffforms/Persjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Screenmailer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The two ids have the same value but belong to different tables: the first is looked up as IS_ID,
// the second is picked in the staff look-ups. The expected names and numbers in the tests come
// from these two demo rows.
constexpr int Zonnebloem = 1;
constexpr int Katrien = 1;

// Common ground of the screen tests. Maak makes a form through the wizard, opens it through the
// overview and leaves its id in FPersID, which the SQL checks then use to find the stored rows. A
// second Maak in the same test overwrites that id, so the checks on one form must come before the
// next one is made.
class PersformulierenTest : public TModuleTest
{
protected:
    PersformulierenTest() : TModuleTest("PersformulierenTest") {}

    void PrepareServer() override { Persjobs::RegisterPersJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Loaded after the base SetUp, so a test finds the module in place when it opens a screen
        // from the menu or by class name.
        LoadModule("staffforms");
    }

    // A form of the type made by the wizard, opened from the overview per
    // institution in the screen of its type.
    template <class T>
    T* Maak(TPersType type, const std::function<void(TPersWizardForm*)>& vul = {})
    {
        auto* wizard = OpenFromMenu<TPersWizardForm>();
        // A fatal ASSERT can only be used in a function that returns void, so the helper records
        // the failure and returns null; the tests stop on their own ASSERT_NE.
        EXPECT_NE(wizard, nullptr);
        if (!wizard)
            return nullptr;
        wizard->EDGeldigheid->SetDate(QDate(2026, 11, 10));
        wizard->LUInstelling->SetLookupID(Zonnebloem);
        wizard->LUPersoneel->SetLookupID(Katrien);
        wizard->LUGemandateerde->SetLookupID(5);
        // The shared fields and the type are set before vul runs, so a test can fill the fields of
        // its type or replace one of these values before the form is made.
        wizard->SetTypePers(int(type));
        if (vul)
            vul(wizard);
        // Drops texts gathered earlier, so the failure message further down shows just what
        // appeared while this form was made and opened.
        FDialogs.Clear();
        wizard->BAanmaken->click();
        FPersID = wizard->PersID();
        auto* overzicht = OpenFromMenu<TPersPerInstellingForm>();
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        // The overview takes its institution from the master browser, so that browser has to stand
        // on the right row before the list is read. The null test in the same expression turns a
        // missing browser into a failed check instead of a crash.
        EXPECT_TRUE(instellingen && instellingen->MainDataSet()->Locate(S("IS_ID"), Zonnebloem));
        // Closing and opening reads the rows again, so the Locate that follows searches a list
        // read after the wizard made the form.
        overzicht->CDSBrowse()->Close();
        overzicht->CDSBrowse()->Open();
        EXPECT_TRUE(overzicht->CDSBrowse()->Locate(S("PR_ID"), FPersID));
        // The link opens the screen for the current row, which is why the Locate comes first. The
        // cast then proves that the class fits T; a test that loops over several types passes a
        // shared base class as T.
        TQumoForm* form = overzicht->OpenFormLink(S("Details"));
        auto* scherm = dynamic_cast<T*>(form);
        EXPECT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (scherm)
            EXPECT_TRUE(scherm->CDSHoofding->Active());
        return scherm;
    }

    // The id of an administrative state code.
    QString Adts(const char* code)
    {
        // MIN yields a single row however many parameters share the code, and NULL when there is
        // none.
        return Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '%1'").arg(S(code))).toString();
    }

    QString Pdf(TQumoForm* scherm, const char* rapport)
    {
        // The counter gives every print its own name, r1.pdf, r2.pdf and so on, so a test that
        // prints twice cannot read the text of its earlier print.
        const QString file = FDir.filePath(S("r%1.pdf").arg(++FTeller));
        scherm->ReportExport(S(rapport), S("PDF"), file, false);
        return Pdftext::Text(file);
    }

    // Sets a field as an editor does; the text of a refusal, empty when taken.
    QString Zet(TDataSet* ds, const char* veld, const QVariant& waarde)
    {
        // A row being inserted stays in dsInsert; a browsed one is put in edit first. Nothing is
        // posted here, so the caller posts when it wants to check the database.
        if (ds->State() != dsEdit && ds->State() != dsInsert)
            ds->Edit();
        try {
            ds->FieldByName(S(veld))->SetValue(waarde);
        } catch (const std::exception& e) {
            // Field rules refuse a value by throwing; handing the message back lets a test compare
            // it with the rule's own text in one line.
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

    // The PR_ID of the form last made by Maak, -1 until then.
    qint64 FPersID = -1;
    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir FDir;
    int FTeller = 0;
};

TEST_F(PersformulierenTest, TheHeaderShowsTheInstitutionTypeAndStaffMember)
{
    auto* scherm = Maak<TPers06Form>(TPersType::ptPers6);
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("PS Pers 6 - Persoonlijke toestand"));
    EXPECT_EQ(scherm->EDInstelling->text(), S("BAZ - 012345 - De Zonnebloem"));
    EXPECT_EQ(scherm->EDPersType->text(), S("Pers 6"));
    // The two leading spaces are part of the description; the check on PersoneelDescription
    // further down expects them too.
    EXPECT_EQ(scherm->EDPersoneel->text(), S("  KVA - 28104140103 - Katrien Van Acker"));
    EXPECT_EQ(scherm->CDSType->RecordCount(), 1);
    // No header is added.
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { scherm->CDSHoofding->Append(); }));
    // The refused Append must not leave the dataset in an insert state, or a later action could
    // still post an empty header.
    EXPECT_EQ(scherm->CDSHoofding->State(), dsBrowse);
    const QString pdf = Pdf(scherm, "Pers 6");
    // The report puts the surname first, the reverse of the order in the screen's header.
    EXPECT_TRUE(pdf.contains(S("Van Acker Katrien"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Type: Pers 6")));
}

TEST_F(PersformulierenTest, Pers8StoresTheSumOfItsFractionsAndRefusesADenominatorZero)
{
    auto* scherm = Maak<TPers08Form>(TPersType::ptPers8);
    ASSERT_NE(scherm, nullptr);
    TDataSet* ds = scherm->CDSType;
    EXPECT_EQ(Zet(ds, "PS8_BREUK1A", 1), QString());
    EXPECT_EQ(Zet(ds, "PS8_BREUK1B", 2), QString());
    EXPECT_EQ(Zet(ds, "PS8_BREUK2A", 1), QString());
    EXPECT_EQ(Zet(ds, "PS8_BREUK2B", 4), QString());
    // The refused zero must not stay behind in the field either: the next check expects it to be
    // null still, so the third fraction adds nothing to the total.
    EXPECT_EQ(Zet(ds, "PS8_BREUK3B", 0), Persformregels::NoemerFout());
    EXPECT_TRUE(ds->FieldByName(S("PS8_BREUK3B"))->IsNull());
    ds->Post();
    // The test never sets the total itself. 1/2 + 1/4 = 0.75, stored in ten-thousandths as 7500.
    EXPECT_EQ(Value(S("SELECT PS8_TOTAALBREUKEN FROM PERS08 WHERE PS8_PERS_FK = %1").arg(FPersID)).toInt(), 7500);
    const QString pdf = Pdf(scherm, "Pers 8");
    EXPECT_TRUE(pdf.contains(S("Totaal breuken: 7500"))) << pdf.toStdString();
    // The tabs filter the lines and give new ones their kind.
    scherm->TCLijnen->setCurrentIndex(3);
    TQumoClientDataSet* lijnen = scherm->Details().at(0).DataSet;
    // The index of the tab equals the kind in the filter, so tab 3 shows the lines of kind 3.
    EXPECT_EQ(lijnen->Filter(), S("PS8D_TYPEDETAIL=3"));
    lijnen->Append();
    lijnen->FieldByName(S("PS8D_SCHOOLNAAM"))->SetAsString(S("Atheneum Zonnedal"));
    lijnen->Post();
    // The kind was not filled in above, so a stored 3 shows that the line took it from the current
    // tab.
    EXPECT_EQ(Value(S("SELECT PS8D_TYPEDETAIL FROM PERS08D WHERE PS8D_SCHOOLNAAM = 'Atheneum Zonnedal'")).toInt(), 3);
    const QString metLijn = Pdf(scherm, "Pers 8");
    EXPECT_TRUE(metLijn.contains(S("Atheneum Zonnedal"))) << metLijn.toStdString();
}

TEST_F(PersformulierenTest, Pers4CountsTheDaysOfAPeriod)
{
    // With CBGeenDetail4 checked the form starts without period lines, which lets the query at the
    // end expect exactly one row.
    auto* scherm = Maak<TPers04Form>(TPersType::ptPers4, [](TPersWizardForm* w) {
        w->EDBeginPeriode4->SetDate(QDate(2026, 3, 1));
        w->EDEindPeriode4->SetDate(QDate(2026, 3, 31));
        w->CBGeenDetail4->setChecked(true);
    });
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* periodes = scherm->Details().at(0).DataSet;
    ASSERT_NE(scherm->Details().at(0).Nieuw, nullptr);
    scherm->Details().at(0).Nieuw->click();
    ASSERT_EQ(periodes->State(), dsInsert);
    periodes->FieldByName(S("PS4D_BEGINDATUM"))->SetAsDate(QDate(2026, 3, 3));
    periodes->FieldByName(S("PS4D_EINDDATUM"))->SetAsDate(QDate(2026, 3, 5));
    // Both end dates count: 3, 4 and 5 March make 3 days. The number is already there before the
    // post, as soon as both dates are set.
    EXPECT_EQ(periodes->FieldByName(S("PS4D_DAGEN"))->AsInteger(), 3);
    periodes->Post();
    EXPECT_EQ(Rows(S("SELECT PS4D_DAGEN FROM PERS04D JOIN PERS04 ON PS4_ID = PS4D_PERS04_FK WHERE PS4_PERS_FK = %1")
                       .arg(FPersID)),
              (QStringList{S("3")}));
    const QString pdf = Pdf(scherm, "Pers 4");
    EXPECT_TRUE(pdf.contains(S("3 dagen"))) << pdf.toStdString();
}

TEST_F(PersformulierenTest, Pers11SetsAnUnknownBirthDateToTheFirstOfJanuary)
{
    auto* scherm = Maak<TPers11form>(TPersType::ptPers11);
    ASSERT_NE(scherm, nullptr);
    TDataSet* ds = scherm->CDSType;
    // A computed field: it spells out the sex code of the staff member.
    EXPECT_EQ(ds->FieldByName(S("GeslachtOmschrijving"))->AsString(), S("Vrouwelijk"));
    Zet(ds, "PS11_GEBOORTEDATUM", QDate(1980, 5, 14));
    EXPECT_EQ(ds->FieldByName(S("PS11_GEBOORTEDATUMONBEKEND"))->AsString(), S("-"));
    Zet(ds, "PS11_GEBOORTEDATUMONBEKEND", S("+"));
    // The year is kept and only month and day are replaced: 14 May 1980 becomes 1 January 1980.
    // The mark must still read "+" after the date has changed under it.
    EXPECT_EQ(ds->FieldByName(S("PS11_GEBOORTEDATUM"))->AsDate(), QDate(1980, 1, 1));
    EXPECT_EQ(ds->FieldByName(S("PS11_GEBOORTEDATUMONBEKEND"))->AsString(), S("+"));
    ds->Post();
    EXPECT_EQ(Value(S("SELECT PS11_GEBOORTEDATUM FROM PERS11 WHERE PS11_PERS_FK = %1").arg(FPersID)).toString(),
              S("1980-01-01"));
}

TEST_F(PersformulierenTest, Pers12EmptiesAFunctionInsteadOfDeletingIt)
{
    auto* scherm = Maak<TPers12Form>(TPersType::ptPers12);
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->TCSecties->count(), 8);
    EXPECT_EQ(scherm->CDSType->RecordCount(), 1);
    TQumoClientDataSet* functies = scherm->Details().at(0).DataSet;
    ASSERT_FALSE(functies->IsEmpty());
    // The id is taken before the click, so the query can find this very row afterwards, whatever
    // row the dataset stands on by then.
    const qint64 id = functies->FieldByName(S("PS12D_ID"))->AsLargeInt();
    EXPECT_FALSE(functies->FieldByName(S("PS12D_FUNCTIE"))->AsString().isEmpty());
    scherm->Details().at(0).Verwijderen->click();
    // COALESCE makes a null and an empty text look alike, so two emptied columns read as "|". Had
    // the row been deleted, the result would be an empty list and the check would fail.
    EXPECT_EQ(Rows(S("SELECT COALESCE(PS12D_FUNCTIE, ''), COALESCE(PS12D_PLAATS, '') FROM PERS12FUNCTIE WHERE PS12D_ID = %1")
                       .arg(id)),
              (QStringList{S("|")}));
    // Another section has its own block and no functions.
    scherm->TCSecties->setCurrentIndex(4);
    // Tabs count from 0 and sections from 1, so tab 4 shows section 5.
    EXPECT_EQ(scherm->CDSType->FieldByName(S("PS12B_SECTIE"))->AsInteger(), 5);
    EXPECT_TRUE(functies->IsEmpty());
    EXPECT_FALSE(scherm->TCDetails->isTabVisible(0));
    // Going back to a section that has functions must show their tab again; hiding it for another
    // section is not permanent.
    scherm->TCSecties->setCurrentIndex(1);
    EXPECT_TRUE(scherm->TCDetails->isTabVisible(0));
}

TEST_F(PersformulierenTest, Pers1RefusesMoreDisabledThanDependentChildren)
{
    auto* scherm = Maak<TPers01Form>(TPersType::ptPers1);
    ASSERT_NE(scherm, nullptr);
    TDataSet* ds = scherm->CDSType;
    EXPECT_EQ(Zet(ds, "PS1_KINDERENTENLASTE", 2), QString());
    // 3 is more than the 2 dependent children, so the value is refused and the field still reads
    // 0. 1 is accepted just after, so it is the comparison that refuses and not the field.
    EXPECT_EQ(Zet(ds, "PS1_MINDERVALIDEKINDEREN", 3), Persformregels::FoutieveWaarde());
    EXPECT_EQ(ds->FieldByName(S("PS1_MINDERVALIDEKINDEREN"))->AsInteger(), 0);
    EXPECT_EQ(Zet(ds, "PS1_MINDERVALIDEKINDEREN", 1), QString());
    // The birth dates can be filled in once there is a number of ascendants; the check is made on
    // both sides of that change.
    EXPECT_FALSE(scherm->EDGeboortedatums->isEnabled());
    EXPECT_EQ(Zet(ds, "PS1_AANTALASCENDENTEN", 2), QString());
    EXPECT_TRUE(scherm->EDGeboortedatums->isEnabled());
    // The account is kept compact and shown in groups; a bad one is refused.
    ds->FieldByName(S("PS1_BANKREKENING"))->SetText(S("be71 0961 2345 6769"));
    // SetText takes the value as a user types it, lower case and spaces included. AsString gives
    // the stored form and Text the displayed one.
    EXPECT_EQ(ds->FieldByName(S("PS1_BANKREKENING"))->AsString(), S("BE71096123456769"));
    EXPECT_EQ(ds->FieldByName(S("PS1_BANKREKENING"))->Text(), S("BE71 0961 2345 6769"));
    try {
        ds->FieldByName(S("PS1_BANKREKENING"))->SetText(S("BE00 1234"));
        // Reached when SetText did not throw, since an exception jumps straight to the handler.
        ADD_FAILURE() << "a bad account was taken";
    } catch (const std::exception&) {
    }
    // The refused text leaves the earlier account in place, and that one is posted below.
    EXPECT_EQ(ds->FieldByName(S("PS1_BANKREKENING"))->AsString(), S("BE71096123456769"));
    ds->Post();
    EXPECT_EQ(Rows(S("SELECT PS1_KINDERENTENLASTE, PS1_MINDERVALIDEKINDEREN, PS1_BANKREKENING FROM PERS01 "
                     "WHERE PS1_PERS_FK = %1").arg(FPersID)),
              (QStringList{S("2|1|BE71096123456769")}));
}

TEST_F(PersformulierenTest, TheQuestionBeforeAPers2ForAnAdultSchoolStopsThePrintOnNo)
{
    auto* scherm = Maak<TPers02Form>(TPersType::ptPers2);
    ASSERT_NE(scherm, nullptr);
    // Set after the screen is open, so the question depends on the school type at the moment of
    // printing.
    Adminprefs::TypeSchool() = tsSocialePromotie;
    // The answer is lined up before the export, because the question comes up while ReportExport
    // is still running.
    FDialogs.ExpectQuestion(mrNo, S("school sociale promotie"));
    const QString file = FDir.filePath(S("p2.pdf"));
    scherm->ReportExport(S("Pers 2"), S("PDF"), file, false);
    // Both exports use the same path. No file may exist after the first, so the text read after
    // the second can only come from the print that was allowed.
    EXPECT_FALSE(QFile::exists(file));
    FDialogs.ExpectQuestion(mrYes, S("school sociale promotie"));
    scherm->ReportExport(S("Pers 2"), S("PDF"), file, false);
    EXPECT_TRUE(Pdftext::Text(file).contains(S("Pers 2 - Kennisgeving opdrachten")));
}

TEST_F(PersformulierenTest, APers16IsMailedToItsStaffMemberWithItsTwoDocuments)
{
    TSMTPSettings smtp;
    smtp.Host = S("smtp.example.be");
    smtp.SenderAddress = S("secretariaat@example.be");
    // The mail settings are stored before the screen is made, so they are there when it sends.
    Screenmailer::SaveSettings(smtp);
    auto* scherm = Maak<TPers16bisForm>(TPersType::ptPers16bis);
    ASSERT_NE(scherm, nullptr);
    QList<TMailMessage> mails;
    // Takes the place of the real transport: messages are collected in the list and nothing goes
    // over the network. The list is captured by reference and has to stay alive as long as the
    // screen may send.
    scherm->Mailer().Transport = [&mails](const TSMTPSettings&, const TMailMessage& m) { mails << m; };
    // With neither document ticked there is nothing to mail, so the button starts disabled;
    // ticking the two boxes below also frees the option for the second sheet.
    EXPECT_FALSE(scherm->BMailen->isEnabled());
    EXPECT_FALSE(scherm->CBTweedeBlad->isEnabled());
    scherm->CBFormulierMailen->setChecked(true);
    scherm->CBCertimedMailen->setChecked(true);
    EXPECT_TRUE(scherm->CBTweedeBlad->isEnabled());
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    scherm->BMailen->click();
    ASSERT_EQ(mails.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(mails.at(0).Subject, S("Pers 16bis en Certimed formulier Van Acker Katrien"));
    ASSERT_EQ(mails.at(0).Attachments.size(), 2);
    // The report name loses its space in the file name, while the space inside the surname stays.
    EXPECT_EQ(mails.at(0).Attachments.at(0).FileName, S("Pers16bis-Van Acker-Katrien.pdf"));
    EXPECT_EQ(mails.at(0).Attachments.at(1).FileName, S("Certimed-Van Acker-Katrien.pdf"));
    EXPECT_TRUE(FDialogs.Texts().join(u'|').contains(S("Documenten_Pers16bis_Certimed")));
}

TEST_F(PersformulierenTest, AFormThatIsNotThereClosesItsScreen)
{
    // Made by class name instead of through the overview, which can only open a form that is in
    // its list.
    auto* scherm = dynamic_cast<TPers06Form*>(Mgrdock::NewQumoForm(nullptr, S("TPers06Form")));
    ASSERT_NE(scherm, nullptr);
    // The id must be in the parameter before show, as the form is looked up while the screen is
    // being shown; the message and the closing both follow from that show.
    scherm->CDSHoofding->ParamByName(S("PR_ID"))->SetValue(987654);
    FDialogs.Clear();
    scherm->show();
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Het gevraagde document werd niet gevonden in de database")}));
    EXPECT_FALSE(scherm->isVisible());
}

// Plain functions with plain values, so no fixture, server or screen is needed.
TEST(PersformregelsRules, TextsAndComputations)
{
    using namespace Persformregels;
    EXPECT_EQ(PersoneelDescription(S("KVA"), S("1"), S("Katrien"), S("Van Acker")), S("  KVA - 1 - Katrien Van Acker"));
    // 1/2 + 1/4 + 0/3 = 0.75, thus 7500; the pair with denominator 0 is left out instead of
    // dividing by it.
    EXPECT_EQ(TotaalBreuken({{1, 2}, {1, 4}, {0, 3}, {2, 0}}), 7500);
    // 10000 / 3 = 3333.33, stored as a whole number.
    EXPECT_EQ(TotaalBreuken({{1, 3}}), 3333);
    EXPECT_EQ(Dagen(QDate(2026, 3, 3), QDate(2026, 3, 5)), 3);
    // Without an end date there is no period to count, and the result is 0.
    EXPECT_EQ(Dagen(QDate(2026, 3, 3), QDate()), 0);
    EXPECT_EQ(GeslachtOmschrijving(S("m")), S("Mannelijk"));
    EXPECT_EQ(GeslachtOmschrijving(S("V")), S("Vrouwelijk"));
    // A code that is neither sex gives "Onbekend", but an empty code stays empty. Lower case is
    // accepted as well, as the "m" above shows.
    EXPECT_EQ(GeslachtOmschrijving(S("X")), S("Onbekend"));
    EXPECT_EQ(GeslachtOmschrijving(QString()), QString());
    EXPECT_EQ(OnbekendeGeboortedatum(QDate(1980, 5, 14)), QDate(1980, 1, 1));
    // With no date there is no year to keep, so a fixed year of 9999 is used.
    EXPECT_EQ(OnbekendeGeboortedatum(QDate()), QDate(9999, 1, 1));
    EXPECT_EQ(StraatNrBus(S("Beukenlaan"), S("12"), S("B")), S("Beukenlaan 12/B"));
    EXPECT_EQ(StraatNrBus(S("Beukenlaan"), S("12"), QString()), S("Beukenlaan 12"));
    EXPECT_EQ(Pers16Bijlage(S("Pers 16bis"), S("A"), S("B")), S("Pers16bis-A-B.pdf"));
    // The part in brackets is dropped from the file name along with the spaces.
    EXPECT_EQ(Pers16Bijlage(S("Pers 16 (Afwezigheidsattest)"), S("A"), S("B")), S("Pers16-A-B.pdf"));
    EXPECT_EQ(Pers16MailTekst(false, false, true).Resultaat, S("Certimed"));
    EXPECT_EQ(Pers16MailTekst(true, true, false).Onderwerp, S("Pers 16bis"));
    // Pers 8: one line fills set 1, set 2 stays blank.
    const QStringList params = Pers8Parameters({TPers8Lijn{S("School"), QString(), QString(), QString(), QString(),
                                                           QString(), QString(), QString()}});
    // Two sets of the eight texts of a line, so 16 parameters whether or not the second set has a
    // line.
    EXPECT_EQ(params.size(), 16);
    EXPECT_TRUE(params.contains(S("naam1=School")));
    // An empty value is passed as a single space, both for an empty field of a filled set and for
    // the whole of a blank set.
    EXPECT_TRUE(params.contains(S("adres1= ")));
    EXPECT_TRUE(params.contains(S("naam2= ")));
}

} // namespace

namespace {

TEST_F(PersformulierenTest, EveryDemoFormOpensInTheScreenOfItsTypeFromTheOverview)
{
    auto* overzicht = OpenFromMenu<TPersPerInstellingForm>();
    ASSERT_NE(overzicht, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
    TQumoClientDataSet* lijst = overzicht->CDSBrowse();
    // The loop relies on this: institution 2 has 19 demo forms, with ids 1 to 19. The list follows
    // the master browser after the Locate above.
    ASSERT_EQ(lijst->RecordCount(), 19);
    QStringList geopend;
    for (int i = 1; i <= 19; ++i) {
        ASSERT_TRUE(lijst->Locate(S("PR_ID"), i));
        // Read before the screen opens, so a failure can name the class that was asked for.
        const QString klasse = lijst->FieldByName(S("DetailForm"))->AsString();
        FDialogs.Clear();
        // Cast to the shared base, because the screens in this loop have different classes.
        auto* scherm = dynamic_cast<TPersHoofdingForm*>(overzicht->OpenFormLink(S("Details")));
        ASSERT_NE(scherm, nullptr) << klasse.toStdString() << FDialogs.Texts().join(u'|').toStdString();
        EXPECT_TRUE(FDialogs.Texts().isEmpty()) << klasse.toStdString() << FDialogs.Texts().join(u'|').toStdString();
        EXPECT_EQ(scherm->PrID(), i);
        EXPECT_EQ(scherm->CDSHoofding->FieldByName(S("PS_NAAM"))->AsString(), S("Martens"));
        // A screen may have no type dataset, hence the test for null; where there is one it must
        // hold the form's row.
        if (scherm->CDSType)
            EXPECT_FALSE(scherm->CDSType->IsEmpty()) << klasse.toStdString();
        geopend << scherm->ClassName();
        // Closed before the next round, so the screens do not pile up and the next link starts
        // from the overview.
        scherm->CloseForm();
    }
    EXPECT_EQ(geopend.size(), 19);
    // The class name is compared to the letter, including the small "f" of this class.
    EXPECT_TRUE(geopend.contains(S("TPers11form")));
    EXPECT_TRUE(geopend.contains(S("TPers19BisForm")));
}

} // namespace

namespace {

TEST_F(PersformulierenTest, Pers7LinesTakeTheirStaffMemberAndAPositiveSequenceNumber)
{
    // CBGeenDetails7 keeps the wizard from adding lines, so the line made below is the sole one
    // and the final query can expect one row.
    auto* scherm = Maak<TPers07Form>(TPersType::ptPers7, [](TPersWizardForm* w) { w->CBGeenDetails7->setChecked(true); });
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* lijnen = scherm->Details().at(0).DataSet;
    ASSERT_TRUE(lijnen->IsEmpty());
    scherm->Details().at(0).Nieuw->click();
    // The mark is set by default on a new line; the test does not touch it and finds it stored at
    // the end.
    EXPECT_EQ(lijnen->FieldByName(S("PS7D_AANVRAAG"))->AsString(), S("+"));
    // Sequence numbers start at 1, so 0 is refused with the rule's own message and 2 goes through.
    EXPECT_EQ(Zet(lijnen, "PS7D_VOLGNUMMER", 0), Persformregels::VolgnummerFout());
    EXPECT_EQ(Zet(lijnen, "PS7D_VOLGNUMMER", 2), QString());
    // The staff in service on the validity date, described with their number.
    EXPECT_EQ(Zet(lijnen, "PS7D_PERSONEEL_FK", Katrien), QString());
    // Setting the key fills the description next to it. Here the surname comes first and the
    // number stands in brackets, unlike in the header of the screen.
    EXPECT_EQ(lijnen->FieldByName(S("PS7D_PERSONEEL"))->AsString(), S("KVA Van Acker Katrien (28104140103)"));
    lijnen->Post();
    EXPECT_EQ(Rows(S("SELECT PS7D_PERSONEEL_FK, PS7D_VOLGNUMMER, PS7D_AANVRAAG FROM PERS07D JOIN PERS07 ON PS7_ID = "
                     "PS7D_PERS07_FK WHERE PS7_PERS_FK = %1")
                       .arg(FPersID)),
              (QStringList{S("1|2|+")}));
}

// The code look-ups of the forms: each shows its code table and stores the
// chosen id; a new Pers 2 line starts on the default codes.
TEST_F(PersformulierenTest, TheCodeLookUpsStoreTheChosenCode)
{
    // Fixed ids let the checks compare the stored keys literally. The rows go in before the first
    // screen opens, so the combos can list them.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (985501, 'ONDV', 'NVT', 'Niet van "
           "toepassing'), (985502, 'ONDV', 'ASO', 'Algemeen secundair'), (985511, 'KGGR', '2', 'Tweede graad'), "
           "(985521, 'KGLG', '3', 'Derde leerjaar'), (985531, 'KGCY', '2', 'Tweede cyclus')"));
    // Adts returns text, since it is also pasted into expected rows; the look-up wants the number.
    const auto ato = [this](TPersWizardForm* w) {
        w->LUATO->SetLookupID(Adts("4").toLongLong());
        w->CBDetailsOverslaan->setChecked(true);
    };
    // Chooses an entry by its visible text, as a user would. The ASSERTs are allowed here because
    // the lambda returns nothing, but they leave just the lambda: the test itself goes on.
    const auto kies = [](TQumoForm* scherm, const char* naam, const char* tekst) {
        auto* combo = scherm->findChild<TQumoParamLookupCombo*>(S(naam));
        ASSERT_NE(combo, nullptr) << naam;
        const int index = combo->findText(S(tekst));
        ASSERT_GE(index, 0) << naam << " " << tekst;
        combo->setCurrentIndex(index);
        // Qt sends activated for a choice by the user and not for setCurrentIndex, so the signal
        // is sent by hand; without it the handler that stores the code would not run.
        Qumodlg::RunAction([&] { emit combo->activated(index); });
    };
    {
        auto* scherm = Maak<TPers02Form>(TPersType::ptPers2, [](TPersWizardForm* w) { w->CBGeenOpdrachtlijn->setChecked(true); });
        ASSERT_NE(scherm, nullptr);
        TQumoClientDataSet* lijnen = scherm->Details().at(0).DataSet;
        scherm->Details().at(0).Nieuw->click();
        ASSERT_EQ(lijnen->State(), dsInsert);
        // The codes are chosen below the grid, not typed in it.
        EXPECT_FALSE(scherm->Details().at(0).Grid->VisibleColumns().contains(S("PS2D_ONDERWIJSVORM_FKP")));
        // A column that must remain, so the check above cannot pass on a grid without columns.
        EXPECT_TRUE(scherm->Details().at(0).Grid->VisibleColumns().contains(S("PS2D_BEGINDATUM")));
        EXPECT_EQ(scherm->findChild<TQumoParamLookupCombo*>(S("CBPS2D_ADMTOESTAND_FKP"))->currentText(), S("Vastbenoemd"));
        // This default is the NVT row inserted at the start of the test.
        EXPECT_EQ(scherm->findChild<TQumoParamLookupCombo*>(S("CBPS2D_ONDERWIJSVORM_FKP"))->currentText(),
                  S("Niet van toepassing"));
        kies(scherm, "CBPS2D_ONDERWIJSVORM_FKP", "Algemeen secundair");
        kies(scherm, "CBPS2D_GRAAD_FKP", "Tweede graad");
        kies(scherm, "CBPS2D_LEERJAAR_FKP", "Derde leerjaar");
        lijnen->Post();
        // The first and last values were not chosen by the test: they are the defaults of a new
        // line. The three in between are the ids picked in the combos.
        EXPECT_EQ(Rows(S("SELECT PS2D_ADMTOESTAND_FKP, PS2D_ONDERWIJSVORM_FKP, PS2D_GRAAD_FKP, PS2D_LEERJAAR_FKP, "
                         "PS2D_RES1_FK FROM PERS02D JOIN PERS02 ON PS2_ID = PS2D_PERS02_FK WHERE PS2_PERS_FK = %1")
                           .arg(FPersID)),
                  (QStringList{Adts("4") + S("|985502|985511|985521|1")}));
        scherm->CloseForm();
    }
    {
        auto* scherm = Maak<TPers05Form>(TPersType::ptPers5, ato);
        ASSERT_NE(scherm, nullptr);
        kies(scherm, "CBPS5_ADMTOESTAND_FKP", "Gereaffecteerd");
        // The form's own row is posted first; the line added next hangs under it by
        // PS5D_PERS05_FK.
        scherm->CDSType->Post();
        TQumoClientDataSet* lijnen = scherm->Details().at(0).DataSet;
        scherm->Details().at(0).Nieuw->click();
        kies(scherm, "CBPS5D_ONDERWIJSVORM_FKP", "Algemeen secundair");
        kies(scherm, "CBPS5D_VEVO_FKP", "Voldoende geacht bekwaamheidsbewijs");
        lijnen->Post();
        // One joined row shows both halves: the state stored on the form and the two codes stored
        // on its line.
        EXPECT_EQ(Rows(S("SELECT PS5_ADMTOESTAND_FKP, PS5D_ONDERWIJSVORM_FKP, PS5D_VEVO_FKP FROM PERS05 JOIN PERS05D "
                         "ON PS5D_PERS05_FK = PS5_ID WHERE PS5_PERS_FK = %1")
                           .arg(FPersID)),
                  (QStringList{Adts("6") + S("|985502|")
                               + Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'VOVE' AND P_CODE = 'VO'"))
                                     .toString()}));
        scherm->CloseForm();
    }
    {
        auto* scherm = Maak<TPers09Form>(TPersType::ptPers9);
        ASSERT_NE(scherm, nullptr);
        kies(scherm, "CBPSV_CYCLUS_FKP", "Tweede cyclus");
        scherm->CDSType->Post();
        // Pers 9 keeps its row in PERSV, with fields that start with PSV.
        EXPECT_EQ(Value(S("SELECT PSV_CYCLUS_FKP FROM PERSV WHERE PSV_PERS_FK = %1").arg(FPersID)).toInt(), 985531);
        scherm->CloseForm();
    }
    // The nationalities of Pers 1 and Pers 11, chosen by their name.
    for (const auto& [type, veld, tabel] :
         {std::tuple{TPersType::ptPers1, "PS1_NATIONALITEIT_FK", "PERS01 WHERE PS1_PERS_FK"},
          std::tuple{TPersType::ptPers11, "PS11_NATIONALITEIT_FK", "PERS11 WHERE PS11_PERS_FK"}}) {
        // The base class is enough, since the look-up is found by its object name: "LU" followed
        // by the field name.
        auto* scherm = Maak<TPersHoofdingForm>(type);
        ASSERT_NE(scherm, nullptr);
        auto* nationaliteit = scherm->findChild<TQumoLookupEdit*>(S("LU") + S(veld));
        ASSERT_NE(nationaliteit, nullptr) << veld;
        EXPECT_TRUE(nationaliteit->LookupText(S("Nederlander")));
        scherm->CDSType->Post();
        const qint64 id = Value(S("SELECT NA_ID FROM NATIONALITEIT WHERE NA_OMSCHRIJVING = 'Nederlander'")).toLongLong();
        // The table text also holds the WHERE column, so "= id" completes the query: SELECT
        // PS1_NATIONALITEIT_FK FROM PERS01 WHERE PS1_PERS_FK = id.
        EXPECT_EQ(Value(S("SELECT %1 FROM %2 = %3").arg(S(veld), S(tabel)).arg(FPersID)).toLongLong(), id) << veld;
        scherm->CloseForm();
    }
}

// The account of Pers 1 typed, converted from an old Belgian number or
// given its bank from the list: the BIC follows the bank table.
TEST_F(PersformulierenTest, ThePers1BankButtonsFillTheAccountAndItsBic)
{
    auto* scherm = Maak<TPers01Form>(TPersType::ptPers1);
    ASSERT_NE(scherm, nullptr);
    TDataSet* ds = scherm->CDSType;
    // The dataset is put in edit before the typing, so the editor can write its text to the field.
    ds->Edit();
    Typing::Type(scherm->findChild<QLineEdit*>(S("EDPS1_BANKREKENING")), S("be44 7340 5555 5545"));
    EXPECT_EQ(ds->FieldByName(S("PS1_BANKREKENING"))->AsString(), S("BE44734055555545"));
    // The BIC was not typed; it follows from the bank in the account number.
    EXPECT_EQ(ds->FieldByName(S("PS1_BANKREKENINGBIC"))->AsString(), S("KREDBEBB"));

    auto* iban = scherm->findChild<QPushButton*>(S("BIban"));
    auto* kiesBic = scherm->findChild<QPushButton*>(S("BBIC"));
    ASSERT_TRUE(iban && kiesBic);
    EXPECT_FALSE(iban->icon().isNull());
    EXPECT_FALSE(kiesBic->icon().isNull());
    // An old Belgian number becomes its IBAN, with the BIC of its bank.
    FDialogs.ExpectInput(S("063-5555555-12"));
    iban->click();
    // The digits of the old number lose their hyphens and come after BE and two check digits.
    EXPECT_EQ(ds->FieldByName(S("PS1_BANKREKENING"))->AsString(), S("BE19063555555512"));
    EXPECT_EQ(ds->FieldByName(S("PS1_BANKREKENINGBIC"))->AsString(), S("GKCCBEBB"));
    // Cancelling the question keeps the account.
    FDialogs.ExpectInputCancel();
    iban->click();
    EXPECT_EQ(ds->FieldByName(S("PS1_BANKREKENING"))->AsString(), S("BE19063555555512"));

    // The bank list opens on the current BIC; its choice is stored on OK only.
    QString getoond, gekozen;
    // The handler has to be in place before the click, because the dialog is modal and the click
    // returns after it has closed.
    Modaldialogs::OnModalWindow<TSelectBICForm>([&](TSelectBICForm& dialoog) {
        // Rows count from 1 and the list from 0, so row 1 shows entry 0; the range check keeps the
        // index inside the list when no bank is selected.
        if (dialoog.Row() >= 1 && dialoog.Row() <= dialoog.Lijst().size())
            getoond = dialoog.Lijst().at(dialoog.Row() - 1)->Bic();
        ASSERT_GT(dialoog.RowCount(), 2);
        // Moves to a row other than the current one, so the stored BIC has to change; that takes
        // at least two banks, which the check above makes sure of.
        dialoog.SetRow(dialoog.Row() == 1 ? 2 : 1);
        dialoog.Choose();
        gekozen = dialoog.GetBIC();
    });
    kiesBic->click();
    EXPECT_EQ(getoond, S("GKCCBEBB"));
    // Empty if the handler did not run to its end, in which case the comparisons below would say
    // nothing about the choice.
    ASSERT_FALSE(gekozen.isEmpty());
    EXPECT_NE(gekozen, getoond);
    EXPECT_EQ(ds->FieldByName(S("PS1_BANKREKENINGBIC"))->AsString(), gekozen);
    Modaldialogs::OnModalWindow<TSelectBICForm>([&](TSelectBICForm& dialoog) {
        dialoog.SetRow(1);
        dialoog.BAnnuleren()->click();
    });
    kiesBic->click();
    // Cancelling after moving to another row leaves the earlier choice in the field.
    EXPECT_EQ(ds->FieldByName(S("PS1_BANKREKENINGBIC"))->AsString(), gekozen);
    ds->Post();
    EXPECT_EQ(Rows(S("SELECT PS1_BANKREKENING, PS1_BANKREKENINGBIC FROM PERS01 WHERE PS1_PERS_FK = %1").arg(FPersID)),
              (QStringList{S("BE19063555555512|") + gekozen}));
}

// The "..." buttons: the staff member's diplomas (Pers 2) and the
// replacements in service (Pers 5) through the look-up dialog; OK writes
// the row's text, cancel leaves the field.
TEST_F(PersformulierenTest, TheDiplomaAndReplacementButtonsWriteTheChosenRow)
{
    // One case: the type of form, the field with its button, the text searched for and the text
    // the chosen row must write.
    struct TGeval
    {
        TPersType Type;
        const char* Veld;
        const char* Zoek;
        const char* Verwacht;
    };
    // The search texts are lower case beginnings, such as "post" for "Postgraduaat
    // zorgverbreding", so the search must ignore case.
    for (const TGeval& geval :
         {TGeval{TPersType::ptPers2, "PS2_ADMDIPLOMA2", "post", "Postgraduaat zorgverbreding"},
          TGeval{TPersType::ptPers2, "PS2_ADMDIPLOMA1", "bach", "Bachelor in het onderwijs: lager onderwijs"},
          TGeval{TPersType::ptPers5, "PS5_PERSONEELSLID1", "van a", "Van Acker Katrien"},
          TGeval{TPersType::ptPers5, "PS5_PERSONEELSLID2", "van a", "Van Acker Katrien"}}) {
        // The cases share the same lines, so a failure has to name the field it belongs to.
        SCOPED_TRACE(geval.Veld);
        auto* scherm = Maak<TPersLidHoofdingForm>(geval.Type, [this](TPersWizardForm* w) {
            w->LUATO->SetLookupID(Adts("4").toLongLong());
            w->CBDetailsOverslaan->setChecked(true);
        });
        ASSERT_NE(scherm, nullptr);
        auto* knop = scherm->findChild<QPushButton*>(S("BKies") + S(geval.Veld));
        ASSERT_NE(knop, nullptr);
        TField* veld = scherm->CDSType->FieldByName(S(geval.Veld));
        const QString voordien = veld->AsString();
        // The first click is cancelled and compared with the text read just before; the handler
        // for OK is set up after that, for the second click.
        Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialoog) { dialoog.reject(); });
        knop->click();
        EXPECT_EQ(veld->AsString(), voordien);
        bool getoond = false;
        Modaldialogs::OnModal<TLookupForm>([&](TLookupForm& dialoog) {
            getoond = true;
            EXPECT_TRUE(dialoog.Search(S(geval.Zoek)));
            dialoog.accept();
        });
        knop->click();
        // Proves that the dialog came up, so the text in the field cannot pass for a choice when
        // it was already there.
        EXPECT_TRUE(getoond);
        // The choice is written to the field but not yet posted, so the user can still cancel the
        // edit.
        EXPECT_EQ(scherm->CDSType->State(), dsEdit);
        EXPECT_EQ(veld->AsString(), S(geval.Verwacht));
        scherm->CDSType->Post();
        // Table and key column depend on the type. The three names are filled in together and the
        // id afterwards, as %4.
        EXPECT_EQ(Value(S("SELECT %1 FROM %2 WHERE %3 = %4")
                            .arg(S(geval.Veld),
                                 geval.Type == TPersType::ptPers2 ? S("PERS02") : S("PERS05"),
                                 geval.Type == TPersType::ptPers2 ? S("PS2_PERS_FK") : S("PS5_PERS_FK"))
                            .arg(FPersID))
                      .toString(),
                  S(geval.Verwacht));
        scherm->CloseForm();
    }
}

// The printed Pers 8 names the other institutions (lines of kind 3) in
// its two sets; a missing one prints as blanks, and the lines keep the
// filter of their tab.
TEST_F(PersformulierenTest, ThePrintedPers8ShowsTwoSetsOfOtherInstitutions)
{
    // The form starts without lines, so the first print shows both sets blank.
    auto* scherm = Maak<TPers08Form>(TPersType::ptPers8, [](TPersWizardForm* w) { w->CBGeenDetails8->setChecked(true); });
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* lijnen = scherm->Details().at(0).DataSet;
    const auto set = [](const QString& pdf, int n) {
        const QRegularExpression regel(S("Andere instelling %1:([^\\n]*)").arg(n));
        const QRegularExpressionMatch m = regel.match(pdf);
        // "<geen>" tells a missing label from a blank set: a label followed by spaces gives an
        // empty text after trimming.
        return m.hasMatch() ? m.captured(1).trimmed() : S("<geen>");
    };
    // Adds a line through the tab of the given kind, so tab 2 makes one for the own institution
    // and tab 3 one for another institution.
    const auto lijn = [&](int tab, const char* naam, const char* status) {
        scherm->TCLijnen->setCurrentIndex(tab);
        scherm->Details().at(0).Nieuw->click();
        lijnen->FieldByName(S("PS8D_SCHOOLNAAM"))->SetAsString(S(naam));
        lijnen->FieldByName(S("PS8D_STATUS"))->SetAsString(S(status));
        lijnen->FieldByName(S("PS8D_REAWTW"))->SetAsString(S("REA"));
        lijnen->FieldByName(S("PS8D_EINDDATUM"))->SetAsDate(QDate(2027, 6, 30));
        lijnen->Post();
    };
    QString pdf = Pdf(scherm, "Pers 8");
    EXPECT_EQ(set(pdf, 1), QString()) << pdf.toStdString();
    EXPECT_EQ(set(pdf, 2), QString());
    lijn(2, "Eigen school De Linde", "Vast");
    lijn(3, "Atheneum Zonnedal", "Tijdelijk");
    // There are two lines now, but only the one of kind 3 fills a set. It takes set 1 although the
    // other line was added first, and the own school appears nowhere in the text.
    pdf = Pdf(scherm, "Pers 8");
    EXPECT_EQ(set(pdf, 1), S("Atheneum Zonnedal")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("status: Tijdelijk")));
    EXPECT_TRUE(pdf.contains(S("REA/WTW: REA - einddatum: "))) << pdf.toStdString();
    EXPECT_EQ(set(pdf, 2), QString());
    EXPECT_FALSE(pdf.contains(S("De Linde")));
    lijn(3, "Basisschool Ter Beke", "Vast");
    // Printed from the tab of the own institution: its filter comes back.
    scherm->TCLijnen->setCurrentIndex(2);
    pdf = Pdf(scherm, "Pers 8");
    EXPECT_EQ(set(pdf, 1), S("Atheneum Zonnedal")) << pdf.toStdString();
    // The sets follow the order in which the lines were added. Tab 2 is current here, so the
    // report finds the lines of kind 3 even though the screen filters them out.
    EXPECT_EQ(set(pdf, 2), S("Basisschool Ter Beke"));
    EXPECT_TRUE(pdf.contains(S("status: Vast")));
    EXPECT_EQ(lijnen->Filter(), S("PS8D_TYPEDETAIL=2"));
    EXPECT_TRUE(lijnen->Filtered());
    // Three lines exist by now, one of kind 2 and two of kind 3, so a count of 1 shows that the
    // filter is really applied again and not just set as text.
    EXPECT_EQ(lijnen->RecordCount(), 1);
}

} // namespace
