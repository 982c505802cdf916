// The arts-school pupil selections: the rules of the fiscal-attest mails,
// the layouts and the web approval; the export screen from its menu entry
// with its prints, export, layouts and the mailing through a loopback mail
// server; the selection screen with its course lines; the approval of the
// web enrolments; the arts-school website's configuration from the
// websites list.

#include "Dkofixture.h"
#include "Dkoselectieregels.h"
#include "Dlgdkowebconfig.h"
#include "Frasmtpsettings.h"
#include "Frmdkoleerlingselectie.h"
#include "Frmdkoleerlingselectieexport.h"
#include "Frmdkooverzichtwebinschrijvingen.h"
#include "Xorencoding.h"
#include "adultcourses/Cursoudemodulejobs.h"
#include "artscourses/Dkoselectiejobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Colorbutton.h"
#include "Iscolor.h"
#include "Mailpeer.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Ids from the fixture script. cLotte is the lowest of the three pupils, so a test on ids from
// 36101 up separates them from the demo's own pupils.
constexpr int cKunstacademie = 7702;
constexpr int cMuziek = 7703;
constexpr int cLotte = 36101;
constexpr int cMats = 36102;
constexpr int cNoor = 36103;

using namespace Dkoselectieregels;

// The age is the number of days from birth to 1 September of the school year in which the work
// date falls, divided by 365.25 and cut to whole years. The attest is given while that age is
// below 14. Leap days decide the border: a fourteenth birthday on 1 September counts as 14 in
// 2024, with four leap days in between, but as 13 in 2023, with three.
TEST(Dkoselectieregels, TheAgeOfTheFiscalAttestCountsYearsOf36525DaysToTheFirstOfSeptember)
{
    const struct
    {
        // The last two rows differ by one day of work date only. 31 August 2025 still counts to 1
        // September 2024 and gives 13; a day later the count runs a year further, 5478 days or
        // 14.998, and gives 14.
        QDate Geboren;
        QDate Werkdatum;
        int Leeftijd;
        bool Attest;
    } cases[] = {{QDate(2010, 9, 1), QDate(2024, 10, 1), 14, false},  // 5114 days: 14.001
                 {QDate(2010, 9, 2), QDate(2024, 10, 1), 13, true},   // 5113 days: 13.998
                 {QDate(2009, 9, 1), QDate(2023, 10, 1), 13, true},   // 5113 days in 2023
                 {QDate(2010, 9, 2), QDate(2025, 8, 31), 13, true},   // still school year 2024
                 {QDate(2010, 9, 2), QDate(2025, 9, 1), 14, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(LeeftijdFiscaalAttest(c.Geboren, c.Werkdatum), c.Leeftijd) << c.Geboren.toString().toStdString();
        EXPECT_EQ(KrijgtFiscaalAttest(c.Geboren, c.Werkdatum), c.Attest) << c.Geboren.toString().toStdString();
    }
}

TEST(Dkoselectieregels, TheRecipientsFollowTheFamilysChoiceInOrderAndSkipBlankAddresses)
{
    // The choice is a set of bits. The result is always in the order pupil, father, mother, and
    // the addresses come back trimmed.
    const qint64 alle = cMailLeerling | cMailVader | cMailMoeder;
    EXPECT_EQ(Ontvangers(alle, S("ll@x.be"), S("va@x.be"), S("mo@x.be")),
              (QStringList{S("ll@x.be"), S("va@x.be"), S("mo@x.be")}));
    EXPECT_EQ(Ontvangers(alle, S("  "), QString(), S(" mo@x.be ")), QStringList{S("mo@x.be")});
    EXPECT_EQ(Ontvangers(cMailVader, S("ll@x.be"), S("va@x.be"), S("mo@x.be")), QStringList{S("va@x.be")});
    // No bit set means nobody is mailed, even though all three addresses are filled in.
    EXPECT_TRUE(Ontvangers(0, S("ll@x.be"), S("va@x.be"), S("mo@x.be")).isEmpty());
}

TEST(Dkoselectieregels, MailTextsIdListsLayoutsDomainsAndApprovedFlags)
{
    // A setting is a comma-separated list of name=value pairs, quoted where a value holds spaces.
    // The names are matched without regard to case, as "subject" and "BODY" show.
    const TMailTekst tekst = LeesMailSetting(S("\"subject=Attest [:LL_VOORNAAM:]\",\"BODY=Beste [:LL_NAAM:]\""));
    EXPECT_EQ(tekst.Onderwerp, S("Attest [:LL_VOORNAAM:]"));
    EXPECT_EQ(tekst.Bericht, S("Beste [:LL_NAAM:]"));
    // The lookup reports an unknown field by returning false; VulVelden turns that into the
    // exception checked below.
    const auto velden = [](const QString& naam, QString& waarde) {
        if (naam != QLatin1String("LL_NAAM"))
            return false;
        waarde = S("Peeters [:X:]");
        return true;
    };
    // A filled-in value is not searched again, so the "[:X:]" inside the name stays as it is. An
    // opening mark without its end is plain text.
    EXPECT_EQ(VulVelden(S("Beste [:LL_NAAM:], [: open"), velden), S("Beste Peeters [:X:], [: open"));
    try {
        VulVelden(S("[:GEEN:]"), velden);
        // Reached only when VulVelden does not throw; without this line a missing exception would
        // pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Veld mail niet gevonden (GEEN).");
    }
    // An empty list becomes "-1" and not an empty text. The print parameters show the same value
    // for a pupil without payments.
    EXPECT_EQ(IDLijst({}), S("-1"));
    EXPECT_EQ(IDLijst({4, 12}), S("4, 12"));
    // The whole name has to match, apart from case: "Klas" does not find "Klaslijst". The result
    // is a position in the list, or -1.
    EXPECT_EQ(ZoekProfiel({S("Klaslijst"), S("Adressen")}, S("ADRESSEN")), 1);
    EXPECT_EQ(ZoekProfiel({S("Klaslijst")}, S("Klas")), -1);
    // Several buttons may be down but only one domain is filtered on, the first in the order of
    // the arguments. Word and dance together give 4, all four give 3, and none gives an empty
    // filter.
    EXPECT_EQ(Domeinfilter(false, true, true, false), S("4"));
    EXPECT_EQ(Domeinfilter(true, true, true, true), S("3"));
    EXPECT_EQ(Domeinfilter(false, false, true, true), S("2"));
    EXPECT_EQ(Domeinfilter(false, false, false, false), QString());
    // 224 is 128 + 64 + 32, three domain bits; the fourth domain has no bit in it and stays off.
    const TDomeinen domeinen = Domeinen(224);
    EXPECT_TRUE(domeinen.Muziek && domeinen.Woord && domeinen.Dans);
    EXPECT_FALSE(domeinen.Beeldend);
    // 50 is 32 + 16 + 2. Approval removes 32; the 2 goes as well unless the group code starts with
    // 99. So 50 becomes 18 for "99" and 16 for "31", and flags without either bit stay the same.
    EXPECT_EQ(GoedgekeurdeVlaggen(50, S("99")), 18);
    EXPECT_EQ(GoedgekeurdeVlaggen(50, S("31")), 16);
    EXPECT_EQ(GoedgekeurdeVlaggen(16, S("31")), 16);
}

// The stored form depends on the key, so the same key has to be used for writing and reading.
TEST(Dkowebconfig, ThePasswordIsKeptInTheFormTheWebsiteDecodesWithItsKey)
{
    const QString opgeslagen = TDKOWebConfigDialog::EncodeerWachtwoord(S("dk"), S("Geheim"));
    // Compares with the encoder itself, because the website has to be able to decode what the
    // dialog stores.
    EXPECT_EQ(opgeslagen, Xorencoding::XorEncode(QByteArrayLiteral("dk"), QByteArrayLiteral("Geheim")));
    EXPECT_EQ(TDKOWebConfigDialog::DecodeerWachtwoord(S("dk"), opgeslagen), S("Geheim"));
    // Another key of the setting gives another form, read back with that key.
    const QString ander = TDKOWebConfigDialog::EncodeerWachtwoord(S("Zx"), S("Geheim"));
    EXPECT_NE(ander, opgeslagen);
    EXPECT_EQ(TDKOWebConfigDialog::DecodeerWachtwoord(S("Zx"), ander), S("Geheim"));
    // Nothing stored, or a value of another form: the user types it again.
    EXPECT_EQ(TDKOWebConfigDialog::EncodeerWachtwoord(S("dk"), QString()), QString());
    EXPECT_EQ(TDKOWebConfigDialog::DecodeerWachtwoord(S("dk"), S("xyz")), QString());
}

// Shared set-up for the selection, export and approval screens. The work date decides the school
// year, so a test that needs another year changes it before it opens the screen.
class DkoselectieTest : public TModuleTest
{
protected:
    DkoselectieTest() : TModuleTest("DkoselectieTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Preferences are global and are read when a screen opens, so they are set before any test
        // body runs.
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Adminprefs::WerkDatum() = QDateTime(QDate(2024, 10, 1), QTime(9, 0));
        Dkoselectiejobs::RegisterDkoselectieJobs(FServer.Server());
        Cursoudemodulejobs::RegisterCursoudemoduleJobs(FServer.Server());
        ASSERT_TRUE(Dkofixture::Laad("dkoselectie.sql", [this](const QString& sql) { Exec(sql); }));
        LoadModule("artscourses");
        Appqumoglue::MaybeInitAppPrint();
        // Printing goes to a PDF in the test's own directory. A test can then read back the paper
        // output, or see from the missing file that nothing was printed.
        FPrintFile = FDir.filePath(S("printer.pdf"));
        Printmanager::PrintManager()->Options().OutputFileName = FPrintFile;
    }

    // Screens go first, then the global print and save settings, and the base class last.
    void TearDown() override
    {
        // The list is copied first, because deleting a form changes the manager's own list.
        // QPointer turns null when a form disappears along with another one, and deleting null
        // does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The print manager outlives the test; a path left here would point into a directory that
        // is removed with the fixture.
        Printmanager::PrintManager()->Options().OutputFileName.clear();
        // The handler set by the export test holds a reference to a local variable of that test,
        // so it must not stay behind.
        Qumodlg::SetSaveFileNameHandler({});
        TModuleTest::TearDown();
    }

    // Works for any screen that has the controls named here and a public CDSSelectie. It returns
    // null only when the screen does not open; a failed fetch is reported but the form is still
    // returned.
    template <class T>
    T* OpenEnOphalen()
    {
        auto* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        // The template keyword is needed because the type of form depends on T; without it the "<"
        // would be read as a comparison.
        form->template findChild<TQumoLookupEdit*>(S("EInstelling"))->SetLookupID(cKunstacademie);
        form->template findChild<TQumoLookupEdit*>(S("EDomein"))->SetLookupID(cMuziek);
        form->template findChild<QAction*>(S("AOphalen"))->trigger();
        EXPECT_TRUE(form->CDSSelectie->Active()) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    // Chooses a mail setting as a user would. A missing name fails the test but returns from this
    // helper only.
    static void KiesMail(TDKOLeerlingSelectieExportForm* form, const QString& naam)
    {
        QComboBox* box = form->CBMailFiscaleAttesten();
        const int index = box->findText(naam);
        ASSERT_GE(index, 0) << naam.toStdString();
        box->setCurrentIndex(index);
        // Qt emits activated only for a choice by the user and not for setCurrentIndex, so the
        // helper emits it itself.
        emit box->activated(index);
    }

    QTemporaryDir FDir;
    // Exists only once something has been printed.
    QString FPrintFile;
};

TEST_F(DkoselectieTest, TheExportScreenListsEveryCourseLineOfTheSelectedPupils)
{
    auto* form = OpenEnOphalen<TDKOLeerlingSelectieExportForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO leerling selectie en export"));
    const QVariantList data = form->JobData();
    // The job takes its parameters by position. Checked here are the institution at 0, the work
    // date at 1 and the domain at 17.
    ASSERT_EQ(data.size(), 24);
    EXPECT_EQ(data.at(0), QVariant(cKunstacademie));
    EXPECT_EQ(data.at(1).toDate(), QDate(2024, 10, 1));
    EXPECT_EQ(data.at(17), QVariant(cMuziek));
    // The job's rows as the server stored them: one per option enrolment.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1, J_INTEGER3 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 229 "
                     "AND J_INTEGER1 >= 36101 ORDER BY J_INTEGER1").arg(form->JobID())),
              (QStringList{S("36101|36101"), S("36102|36102"), S("36103|36103")}));
    int mats = 0;
    for (form->CDSSelectie->First(); !form->CDSSelectie->Eof(); form->CDSSelectie->Next())
        if (form->CDSSelectie->FieldByName(S("LL_ID"))->AsInteger() == cMats)
            ++mats;
    EXPECT_EQ(mats, 3);
    ASSERT_TRUE(form->CDSSelectie->Locate(S("DKB_SCORE"), 8250));
    // Points are stored in hundredths, so 8250 is shown as 82.5.
    EXPECT_DOUBLE_EQ(form->CDSSelectie->FieldByName(S("Score100"))->AsFloat(), 82.5);
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("OV_CODE"))->DisplayLabel(), S("Code officiëel vak"));
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("LL_LEEFTIJD"))->AsInteger(), 14);
    EXPECT_TRUE(form->BExport()->isEnabled());
    // Export is possible as soon as there are rows; mailing also needs a chosen mail setting.
    EXPECT_FALSE(form->BMailen()->isEnabled());

    // "&Export" writes the rows in the format of the file's extension.
    const QString bestand = FDir.filePath(S("selectie.csv"));
    // Takes the place of the save dialog, which would otherwise wait for a user. The name ends in
    // .csv and so decides the format.
    Qumodlg::SetSaveFileNameHandler([&bestand](const QString&, const QString&, const QString&) { return bestand; });
    form->BExport()->click();
    QFile csv(bestand);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << FDialogs.Texts().join(u'|').toStdString();
    const QString inhoud = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(inhoud.contains(S("Bosmans"))) << inhoud.toStdString();
    EXPECT_TRUE(inhoud.contains(S("Code administatieve groep"))) << inhoud.toStdString();
}

TEST_F(DkoselectieTest, PrintParametersAndThePerPupilEnrolmentForm)
{
    auto* form = OpenEnOphalen<TDKOLeerlingSelectieExportForm>();
    ASSERT_NE(form, nullptr);
    QStringList params;
    // The hook overwrites params at each report, so the checks always concern the last one.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
    const QString pdf = FDir.filePath(S("attest.pdf"));
    // Lotte paid nothing.
    ASSERT_TRUE(form->CDSSelectie->Locate(S("LL_ID"), cLotte));
    // The parameters follow the current row of the selection, which is why each report comes after
    // a Locate. A pupil without payments gets -1 for both payment lists.
    form->ReportExport(S("Fiscaal Attest"), S("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(S("betalingen=-1"))) << params.join(u'|').toStdString();
    EXPECT_TRUE(params.contains(S("tebetalen=-1")));
    EXPECT_TRUE(params.contains(S("loopbanen=36101")));
    EXPECT_TRUE(params.contains(S("schooljaar=2024")));
    EXPECT_TRUE(params.contains(S("LL_ID=-1")));
    EXPECT_TRUE(params.contains(S("IU_ID=36101")));
    EXPECT_TRUE(params.contains(S("IS_ID=%1").arg(cKunstacademie)));
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(form->JobID())));
    ASSERT_TRUE(form->CDSSelectie->Locate(S("LL_ID"), cMats));
    // Written to the same path as the first report, so the text read below belongs to the second
    // pupil. His three course lines are passed together as one list.
    form->ReportExport(S("Fiscaal Attest"), S("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(S("betalingen=36101"))) << params.join(u'|').toStdString();
    EXPECT_TRUE(params.contains(S("loopbanen=36102, 36103, 36104")));
    const QString attest = Pdftext::Text(pdf);
    EXPECT_TRUE(attest.contains(S("Fiscaal Attest"))) << attest.toStdString();
    EXPECT_TRUE(attest.contains(S("Bosmans"))) << attest.toStdString();

    // A preview of the enrolment form is refused; printing prints one per pupil.
    FDialogs.Clear();
    // The refusal leaves no trace: no form is counted as printed and no file is made.
    form->Preview(S("Inschrijvingsfiche"));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen afdrukvoorbeeld, enkel afdrukken is mogelijk.")});
    EXPECT_TRUE(form->AfgedrukteFiches().isEmpty());
    EXPECT_FALSE(QFile::exists(FPrintFile));
    form->Print(S("Inschrijvingsfiche"));
    // The demo's pupils in the same selection are printed too, so only the ids of the fixture are
    // kept. cMats appears once in spite of his three lines.
    QList<int> eigen;
    for (int ll : form->AfgedrukteFiches())
        if (ll >= cLotte)
            eigen << ll;
    EXPECT_EQ(eigen, (QList<int>{cLotte, cMats, cNoor}));
    // Zero means that the run over the pupils left no saved print state behind.
    EXPECT_EQ(Printmanager::PrintManager()->PushCount(), 0);
    const QString fiche = Pdftext::Text(FPrintFile);
    EXPECT_TRUE(fiche.contains(S("Inschrijvingsfiche"))) << fiche.toStdString();

    // "Rapport" prints every course line: neither offered nor printed with
    // each pupil once.
    const auto aangeboden = [form] {
        for (const TQumoReportDef& def : form->ReportDefs())
            if (def.Name == S("Rapport"))
                return def.Listed;
        return false;
    };
    // The enrolment forms were printed to this same file; unless it is removed, the check that
    // nothing was printed would find the old one.
    QFile::remove(FPrintFile);
    form->findChild<QCheckBox*>(S("CBLLUniek"))->setChecked(true);
    EXPECT_FALSE(aangeboden());
    // Hiding the report from the list is not enough: Print is called directly here and has to
    // refuse by itself.
    form->Print(S("Rapport"));
    EXPECT_FALSE(QFile::exists(FPrintFile));
    form->findChild<QCheckBox*>(S("CBLLUniek"))->setChecked(false);
    EXPECT_TRUE(aangeboden());
    form->Print(S("Rapport"));
    const QString rapport = Pdftext::Text(FPrintFile);
    EXPECT_TRUE(rapport.contains(S("Rapport")) && rapport.contains(S("Bosmans"))) << rapport.toStdString();
}

TEST_F(DkoselectieTest, LayoutsAreSavedListedAndLoadedByNameInAnyCase)
{
    // A work date in a school year the demo has.
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 10, 1), QTime(9, 0));
    auto* form = OpenEnOphalen<TDKOLeerlingSelectieExportForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->AfdrukProfielen(), QStringList{S("Klaslijst met leerkracht")});
    // A layout is a list of field names separated by semicolons. An unknown name gives an empty
    // text and no error.
    EXPECT_EQ(form->LaadAfdrukProfiel(S("KLASLIJST met leerkracht")), S("LL_NAAM;LL_VOORNAAM;AG_CODE;KL_CODE;PS_NAAM"));
    EXPECT_EQ(form->LaadAfdrukProfiel(S("Onbekend")), QString());
    form->BewaarAfdrukProfiel(S("Adressen"), S("LL_NAAM;LA_STRAAT"));
    // Saving under the same name in other capitals replaces the contents. The query below finds
    // one row, which keeps the first spelling of the name and has the new fields.
    form->BewaarAfdrukProfiel(S("ADRESSEN"), S("LL_NAAM;LA_STRAAT;GM_DEELGEMEENTE"));
    EXPECT_EQ(Rows(S("SELECT IE_OMSCHRIJVING, IE_MEMO, IE_TYPE_FKP, IE_FLAGS, IE_SCHOOLJAAR_FK, IE_INSTELLING_FK "
                     "FROM INSTELLINGMEMO WHERE IE_TYPE_FKP = 36001 AND IE_ID <> 36002")),
              QStringList{S("Adressen|LL_NAAM;LA_STRAAT;GM_DEELGEMEENTE|36001|0|%1|%2")
                              .arg(Adminprefs::WerkJaarID())
                              .arg(cKunstacademie)});
    EXPECT_EQ(form->AfdrukProfielen(), (QStringList{S("Adressen"), S("Klaslijst met leerkracht")}));
    // Without the memo type no layout is kept.
    Exec(S("DELETE FROM PARMTAB WHERE P_ID = 36001"));
    TQumoCachedClientDataSet::ClearCaches();
    auto* ander = OpenEnOphalen<TDKOLeerlingSelectieExportForm>();
    ASSERT_NE(ander, nullptr);
    FDialogs.Clear();
    // RunUserAction catches the exception, shows its message in a dialog and returns false, so
    // both the result and the dialog are checked.
    EXPECT_FALSE(TQumoForm::RunUserAction([ander] { ander->BewaarAfdrukProfiel(S("X"), S("Y")); }));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon type DKOSAP niet vinden voor instellingmemo")})
        << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(DkoselectieTest, TheMailSettingsTheirPreviewAndAnUnknownField)
{
    auto* form = OpenEnOphalen<TDKOLeerlingSelectieExportForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSMailSettingFiscaalAttest()->RecordCount(), 1);
    KiesMail(form, S("Fiscaal attest ouders"));
    // The subject keeps its field marks here; they are filled in per pupil, in the example and in
    // the mails themselves.
    EXPECT_EQ(form->Onderwerp(), S("Fiscaal attest van [:LL_VOORNAAM:] [:LL_NAAM:]"));
    EXPECT_TRUE(form->BVoorbeeldMail()->isEnabled());
    EXPECT_TRUE(form->BMailen()->isEnabled());
    // The example is made for the current row, so the cursor is set first.
    ASSERT_TRUE(form->CDSSelectie->Locate(S("LL_ID"), cMats));
    FDialogs.Clear();
    form->BVoorbeeldMail()->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Caption, S("Voorbeeld"));
    // The example puts the subject above a dashed line, then a blank line and the message, with CR
    // LF line ends.
    EXPECT_EQ(FDialogs.Last().Text,
              S("Fiscaal attest van Mats Bosmans\r\n----------\r\n\r\nBeste ouders, in bijlage vindt u het fiscaal "
                "attest voor de kinderopvang van Mats."));
    // A setting that is gone, and a field the rows do not have.
    FDialogs.Clear();
    // A failed choice also drops the earlier one: the mail button was enabled a moment ago and is
    // disabled afterwards.
    EXPECT_FALSE(TQumoForm::RunUserAction([form] { form->KiesMailSetting(999); }));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Mail setting niet gevonden")});
    EXPECT_FALSE(form->BMailen()->isEnabled());
    Exec(S("UPDATE INSTELLINGMEMO SET IE_MEMO = '\"Subject=Attest [:LL_KLEUR:]\",Body=x' WHERE IE_ID = 36001"));
    // The table was changed behind the screen's back, so the list has to be read again and the
    // setting chosen anew before the new text is used.
    form->MailSettingsGewijzigd();
    KiesMail(form, S("Fiscaal attest ouders"));
    FDialogs.Clear();
    form->BVoorbeeldMail()->click();
    // The unknown field stops the example; the only dialog is the error and no half-filled mail is
    // shown.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Veld mail niet gevonden (LL_KLEUR).")});
}

// Adds a loopback mail server. A test must start FMail before it mails, and then reads the mails
// as the server received them.
class DkoselectieMailTest : public DkoselectieTest
{
protected:
    // The mails of a run from the export screen, on the work date, the
    // example confirmed.
    QList<QJsonObject> Mailen(const QDate& werkdatum, int verwacht)
    {
        // Set before the screen opens, because it decides both the selection and the school year
        // of the age rule.
        Adminprefs::WerkDatum() = QDateTime(werkdatum, QTime(9, 0));
        auto* form = OpenEnOphalen<TDKOLeerlingSelectieExportForm>();
        if (!form)
            return {};
        KiesMail(form, S("Fiscaal attest ouders"));
        FDialogs.Clear();
        // The question appears while click() is still running, so the answer has to be ready
        // beforehand.
        FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
        form->BMailen()->click();
        // Dialogs and results are copied into the fixture so that the test can check them after
        // the run and print them when a check fails.
        FTexts = FDialogs.Texts();
        FResults = form->MassMailer()->Results();
        // The pupil being mailed is kept in the form during a run; -1 shows that it was reset, the
        // same value the print parameters carry outside a run.
        EXPECT_EQ(form->LLID(), -1);
        // One more than expected: a mail too many shows.
        return FMail.Mails(verwacht + 1);
    }

    // Plays the mail server; the messages come back as JSON objects with the address, subject,
    // text and attachments.
    TMailPeer FMail;
    QStringList FTexts;
    // One entry per mail, with its address and whether it was sent.
    QList<TQumoMassMailer::TMailResult> FResults;
};

// The selection has three rows for this pupil, yet there is one mail. The choice of the family
// picks the address, and the attest is attached as a PDF.
TEST_F(DkoselectieMailTest, OneMailPerPupilBelowFourteenToTheAddressesTheFamilyChose)
{
    ASSERT_TRUE(FMail.Start(S("kunstacademie@zonnedal.test"), S("Zonnedal-Geheim-36")));
    const QList<QJsonObject> mails = Mailen(QDate(2024, 10, 1), 1);
    // Lotte is 14, Noor 15: only Mats, three rows, one mail to his mother.
    ASSERT_EQ(mails.size(), 1) << FTexts.join(u'|').toStdString();
    const QJsonObject mail = mails.first();
    EXPECT_TRUE(mail.value(S("to")).toString().contains(S("moeder.bosmans@ouders.test"))) << mail.value(S("to")).toString().toStdString();
    EXPECT_EQ(mail.value(S("subject")).toString(), S("Fiscaal attest van Mats Bosmans"));
    EXPECT_TRUE(mail.value(S("plain")).toString().contains(S("kinderopvang van Mats.")));
    EXPECT_EQ(TMailPeer::Attachments(mail), QStringList{S("FiscaalAttest.pdf")});
    ASSERT_EQ(FResults.size(), 1);
    // The result holds the bare address, while the header of the mail is only checked to contain
    // it.
    EXPECT_EQ(FResults.first().Address, S("moeder.bosmans@ouders.test"));
    EXPECT_TRUE(FResults.first().Sent);
    QFile pdfFile(FDir.filePath(S("bijlage.pdf")));
    ASSERT_TRUE(pdfFile.open(QIODevice::WriteOnly));
    // The attachment arrives as base64 inside the JSON. It is written to disk because the text
    // reader works on a file.
    pdfFile.write(QByteArray::fromBase64(
        mail.value(S("attachments")).toArray().first().toObject().value(S("data")).toString().toLatin1()));
    // Closing flushes the data; the reader opens the file by name and could otherwise see an
    // incomplete PDF.
    pdfFile.close();
    const QString pdf = Pdftext::Text(pdfFile.fileName());
    EXPECT_TRUE(pdf.contains(S("Fiscaal attest kinderopvang"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Mats Bosmans"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Bancontact"))) << pdf.toStdString();
    ASSERT_FALSE(FTexts.isEmpty());
    EXPECT_TRUE(FTexts.last().startsWith(S("FiscaleAttesten_"))) << FTexts.join(u'|').toStdString();
}

// The age rule at its border, through the whole screen: 5113 days divided by 365.25 is 13.998, so
// the pupil is still below 14 on the very day of the fourteenth birthday.
TEST_F(DkoselectieMailTest, InTheSchoolYearOf2023APupilBornOnTheFirstOfSeptember2009IsMailed)
{
    ASSERT_TRUE(FMail.Start(S("kunstacademie@zonnedal.test"), S("Zonnedal-Geheim-36")));
    const QList<QJsonObject> mails = Mailen(QDate(2023, 10, 1), 1);
    ASSERT_EQ(mails.size(), 1) << FTexts.join(u'|').toStdString();
    EXPECT_TRUE(mails.first().value(S("to")).toString().contains(S("noor.claes@leerling.test")));
    EXPECT_EQ(mails.first().value(S("subject")).toString(), S("Fiscaal attest van Noor Claes"));
}

// Does not use Mailen, because that helper answers the question with yes.
TEST_F(DkoselectieMailTest, ARefusedExampleStopsTheRun)
{
    ASSERT_TRUE(FMail.Start(S("kunstacademie@zonnedal.test"), S("Zonnedal-Geheim-36")));
    auto* form = OpenEnOphalen<TDKOLeerlingSelectieExportForm>();
    ASSERT_NE(form, nullptr);
    KiesMail(form, S("Fiscaal attest ouders"));
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrNo, S("Deze mail versturen?"));
    form->BMailen()->click();
    // Nothing was sent and nothing is still under way, so the empty mailbox below is not just a
    // matter of timing.
    EXPECT_EQ(form->MassMailer()->SentCount(), 0);
    EXPECT_FALSE(form->MassMailer()->Sending());
    EXPECT_TRUE(FMail.Mails(1).isEmpty());
}

TEST_F(DkoselectieTest, TheSelectionScreenShowsTheCourseLinesOfThePeriodAndDomain)
{
    auto* form = OpenFromMenu<TDKOLeerlingSelectieForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO leerling selectie"));
    // Ticked before the fetch, since the choice is passed to the job: 1 at position 2 for each
    // pupil once, 2 for all lines.
    form->findChild<QCheckBox*>(S("CBLLUniek"))->setChecked(true);
    form->findChild<TQumoLookupEdit*>(S("EInstelling"))->SetLookupID(cKunstacademie);
    form->findChild<TQumoLookupEdit*>(S("EDomein"))->SetLookupID(cMuziek);
    form->findChild<QAction*>(S("AOphalen"))->trigger();
    ASSERT_TRUE(form->CDSSelectie->Active()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->JobData().at(2), QVariant(1));
    // With each pupil once, these two columns are hidden; they come back after a new fetch without
    // the tick.
    EXPECT_FALSE(form->CDSSelectie->FieldByName(S("financierbaarheid"))->Visible());
    EXPECT_FALSE(form->CDSSelectie->FieldByName(S("AGOmschrijving"))->Visible());
    form->findChild<QCheckBox*>(S("CBLLUniek"))->setChecked(false);
    form->findChild<QAction*>(S("AOphalen"))->trigger();
    EXPECT_EQ(form->JobData().at(2), QVariant(2));
    EXPECT_TRUE(form->CDSSelectie->FieldByName(S("financierbaarheid"))->Visible());

    // Noor's line started in 2023: this school year only shows none of it.
    ASSERT_TRUE(form->CDSSelectie->Locate(S("LL_ID"), cNoor));
    TQumoClientDataSet* lijnen = form->CDSLoopbanen();
    const struct
    {
        // Filter 0 is the work year, 1 adds the year before, and 2 takes all years by means of
        // dates far outside any school year.
        int Filter;
        QDate Begin;
        QDate Eind;
        const char* Tekst;
        int Lijnen;
    } perioden[] = {{0, QDate(2024, 9, 1), QDate(2025, 8, 31), "Dit schooljaar", 0},
                    {1, QDate(2023, 9, 1), QDate(2025, 8, 31), "Dit en vorig schooljaar", 1},
                    {2, QDate(1900, 1, 1), QDate(2999, 12, 31), "Alle schooljaren", 1}};
    for (const auto& p : perioden) {
        // The line that started in 2023 falls outside the first period, which begins on 1
        // September 2024, and inside the other two.
        form->SetLoopbaanFilter(p.Filter);
        EXPECT_EQ(lijnen->ParamByName(S("BeginJaar"))->AsDate(), p.Begin) << p.Filter;
        EXPECT_EQ(lijnen->ParamByName(S("EindJaar"))->AsDate(), p.Eind) << p.Filter;
        EXPECT_EQ(form->ShowVakken()->text(), S("Gevolgde vakken van leerling: ") + S(p.Tekst));
        EXPECT_TRUE(lijnen->Active());
        EXPECT_EQ(lijnen->RecordCount(), p.Lijnen) << p.Filter;
    }
    // The period button cycles 2 -> 0 -> 1.
    form->AFilterYears()->trigger();
    EXPECT_EQ(form->LoopbaanFilter(), 0);
    form->AFilterYears()->trigger();
    EXPECT_EQ(form->LoopbaanFilter(), 1);
    // A line of the year before the work year switches to colour 1.
    form->SetKleuren(0x00FF00, 0x0000FF);
    EXPECT_EQ(form->LoopbaanKleur(36105), Iscolor::ColorToQColor(0x00FF00));

    // Mats: three lines of this year, in colour 2; points as text.
    ASSERT_TRUE(form->CDSSelectie->Locate(S("LL_ID"), cMats));
    ASSERT_EQ(lijnen->RecordCount(), 3);
    // The colour depends on the year of the line: this year's take the second colour and the
    // earlier one took the first.
    EXPECT_EQ(form->LoopbaanKleur(36102), Iscolor::ColorToQColor(0x0000FF));
    ASSERT_TRUE(lijnen->Locate(S("DKB_ID"), 36102));
    // The dataset shows the stored 8250 as text with two decimals and a decimal comma.
    EXPECT_EQ(lijnen->FieldByName(S("DKB_SCORE"))->DisplayText(), S("82,50"));
    EXPECT_EQ(lijnen->FieldByName(S("DKB_Leerkracht"))->DisplayLabel(), S("Leerkracht"));

    // The domains of the institution (music, word, dance); word and dance
    // down filter on word only.
    EXPECT_TRUE(form->SBMuziek()->isEnabled());
    EXPECT_TRUE(form->SBWoord()->isEnabled());
    EXPECT_TRUE(form->SBDans()->isEnabled());
    EXPECT_FALSE(form->SBBeeldendeKunst()->isEnabled());
    form->SBWoord()->setChecked(true);
    form->SBDans()->setChecked(true);
    // The same order of precedence as in Domeinfilter: word wins over dance, and releasing word
    // leaves dance.
    EXPECT_EQ(lijnen->Filter(), S("(DOMEIN=4)"));
    EXPECT_EQ(lijnen->RecordCount(), 0);
    form->SBWoord()->setChecked(false);
    EXPECT_EQ(lijnen->Filter(), S("(DOMEIN=2)"));
    form->SBDans()->setChecked(false);
    // With no button down the filter is gone and all three lines are back.
    EXPECT_EQ(lijnen->RecordCount(), 3);

    // The twelve links, the pupil file among them.
    EXPECT_EQ(form->RegisteredFormlinks().Count(), 12);
    EXPECT_NE(form->RegisteredFormlinks().FindByClassname(S("tdkoleerlingevaluatiefichesform")), nullptr);
    // The link opens the pupil file on the current pupil of the selection, here still cMats.
    TQumoForm* fiche = form->OpenFormLink(S("Fiche"));
    ASSERT_NE(fiche, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(fiche->ClassName(), S("TDKOLeerlingFicheForm"));
    // OpenFormLink returns the general form type, while the main dataset belongs to the database
    // form, hence the cast.
    auto* ficheDb = dynamic_cast<TQumoDBForm*>(fiche);
    ASSERT_NE(ficheDb, nullptr);
    EXPECT_EQ(ficheDb->MainDataSet()->FieldByName(S("LL_ID"))->AsInteger(), cMats);
}

TEST_F(DkoselectieTest, TheSettingsPagesOfBothScreens)
{
    auto* selectie = OpenFromMenu<TDKOLeerlingSelectieForm>();
    ASSERT_NE(selectie, nullptr);
    TLeerlingSelectieSettingsFrame kleuren;
    // The page works on an open screen: Load takes the colours from it and Save writes them back,
    // so the form is set first.
    kleuren.SetForm(selectie);
    EXPECT_EQ(kleuren.GetTabCaption(), S("DKO Leerling Selectie"));
    kleuren.Load();
    EXPECT_EQ(kleuren.BKleur2->Color(), selectie->Kleur2());
    // Loading fills the buttons without marking the page as changed; only the new colour below
    // does that.
    EXPECT_FALSE(kleuren.Modified());
    kleuren.BKleur1->SetColor(0x123456);
    EXPECT_TRUE(kleuren.Modified());
    kleuren.Save();
    EXPECT_EQ(selectie->Kleur1(), TColor(0x123456));

    // The underscore is needed because export is a C++ keyword.
    auto* export_ = OpenEnOphalen<TDKOLeerlingSelectieExportForm>();
    ASSERT_NE(export_, nullptr);
    KiesMail(export_, S("Fiscaal attest ouders"));
    TDKOFiscaleAttestenMailenFrame mails;
    mails.SetForm(export_);
    EXPECT_EQ(mails.getmemotype(), S("DFAM"));
    // The page takes the institution from the export screen, so its settings are those of the
    // institution selected there.
    EXPECT_EQ(mails.getisid(), cKunstacademie);
    // Closing the page drops the chosen setting and reads the list again.
    Exec(S("INSERT INTO INSTELLINGMEMO (IE_ID, IE_FLAGS, IE_INSTELLING_FK, IE_MEMO, IE_OMSCHRIJVING, IE_TYPE_FKP) "
           "VALUES (36199, 0, 7702, 'Subject=Nieuw,Body=Nieuw', 'Tweede attest', 9480)"));
    export_->MailSettingsGewijzigd();
    // The earlier choice is dropped, so its subject is empty and mailing waits for a new choice.
    // The setting just inserted is in the list.
    EXPECT_EQ(export_->Onderwerp(), QString());
    EXPECT_FALSE(export_->BMailen()->isEnabled());
    EXPECT_GE(export_->CBMailFiscaleAttesten()->findText(S("Tweede attest")), 0);
}

class DkowebinschrijvingenTest : public DkoselectieTest
{
protected:
    // The base class sets a work date in 2024, so this one has to come after it. The approval
    // screen does not open in a school year the database lacks.
    void SetUp() override
    {
        DkoselectieTest::SetUp();
        Adminprefs::WerkDatum() = QDateTime(QDate(2025, 10, 1), QTime(9, 0));
    }

    // Gives the three enrolments of the fixture as "id|flags|register number", in order of id.
    // COALESCE turns a missing number into an empty last part, so every row keeps three parts.
    QStringList Eigen()
    {
        return Rows(S("SELECT DKV_ID, DKV_FLAGS, COALESCE(IU_STAMBOEKNUMMER, '') FROM DKOVERIFICATIE "
                      "JOIN INUIT ON IU_ID = DKV_INUIT_FK WHERE DKV_ID IN (36104, 36105, 36106) ORDER BY DKV_ID"));
    }
};

TEST_F(DkowebinschrijvingenTest, WebEnrolmentsAreApprovedOneByOne)
{
    auto* form = OpenFromMenu<TDKOOverzichtWebinschrijvingenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Overzicht webinschrijvingen"));
    EXPECT_EQ(form->LUSchooljaar()->GetLookupID(), Adminprefs::WerkJaarID());
    EXPECT_TRUE(form->CBNogNietGoedgekeurd()->isChecked());
    form->LUInstelling()->SetLookupID(cKunstacademie);
    Trigger(form, "AOphalen");
    TQumoClientDataSet* lijst = form->CDSWebInschrijvingen();
    ASSERT_TRUE(lijst->Active()) << FDialogs.Texts().join(u'|').toStdString();
    // 32 is the bit for "not yet approved", the one that approval removes; 0 below lets all
    // enrolments through.
    EXPECT_EQ(lijst->ParamByName(S("NogNietGoedGekeurdVlag"))->AsInteger(), 32);
    // One action does both: after a fetch it clears the list, and its text changes with it. The
    // choices are locked as long as the list is open.
    EXPECT_EQ(form->findChild<QAction*>(S("AOphalen"))->text(), S("&Leegmaken"));
    EXPECT_FALSE(form->LUInstelling()->isEnabled());
    ASSERT_EQ(lijst->RecordCount(), 3);
    // Approval works on the current row, so the test starts at the first.
    lijst->First();
    EXPECT_EQ(lijst->FieldByName(S("LL_NAAM"))->AsString(), S("Dierickx"));

    // The group "99...": not official stays, only "not yet approved" goes;
    // Ruben has a number, so no job 151.
    Trigger(form, "AGoedkeuren");
    EXPECT_EQ(Eigen(), (QStringList{S("36104|18|2536104"), S("36105|50|"), S("36106|48|2536106")}))
        << FDialogs.Texts().join(u'|').toStdString();
    // The approved row leaves the list and the next one becomes current, so the following approval
    // needs no new choice.
    ASSERT_EQ(lijst->RecordCount(), 2);
    EXPECT_EQ(lijst->FieldByName(S("LL_NAAM"))->AsString(), S("Engels"));
    // Saar's group is official and she gets a register number from job 151.
    Trigger(form, "AGoedkeuren");
    const QStringList na = Eigen();
    ASSERT_EQ(na.size(), 3);
    // The two checks together show that the number is filled in, without fixing its value, which
    // the job determines.
    EXPECT_TRUE(na.at(1).startsWith(S("36105|16|"))) << na.at(1).toStdString();
    EXPECT_NE(na.at(1), S("36105|16|"));
    ASSERT_EQ(lijst->RecordCount(), 1);
    EXPECT_EQ(lijst->FieldByName(S("LL_NAAM"))->AsString(), S("Franssens"));

    // Cleared and fetched again with the approved ones too.
    Trigger(form, "AOphalen");
    EXPECT_FALSE(lijst->Active());
    EXPECT_TRUE(form->CBNogNietGoedgekeurd()->isEnabled());
    form->CBNogNietGoedgekeurd()->setChecked(false);
    Trigger(form, "AOphalen");
    EXPECT_EQ(lijst->ParamByName(S("NogNietGoedGekeurdVlag"))->AsInteger(), 0);
    EXPECT_EQ(lijst->RecordCount(), 3);
    EXPECT_FALSE(Enabled(form, "AGoedkeuren"));
}

TEST_F(DkoselectieTest, TheApprovalScreenNeedsTheWorkYearAmongTheSchoolYears)
{
    // The demo has no school year 2024.
    auto* main = std::make_unique<TQumoMainForm>().release();
    FMain.reset(main);
    // The connection comes before the menu, and the menu before the entry can be looked up.
    FMain->SetConnection(FServer.Connection());
    FMain->ConstructMenu(FormManager().CreateMenuItems());
    QAction* entry = FMain->FindScreenAction(TDKOOverzichtWebinschrijvingenForm::StaticClassName());
    ASSERT_NE(entry, nullptr);
    FDialogs.Clear();
    entry->trigger();
    EXPECT_TRUE(FDialogs.Texts().contains(S("Fout bij bepalen schooljaar"))) << FDialogs.Texts().join(u'|').toStdString();
    FDialogs.Clear();
}

TEST_F(DkowebinschrijvingenTest, TheArtsWebsiteIsConfiguredFromTheWebsitesList)
{
    LoadModule("schoolorg");
    TQumoMainForm* main = nullptr;
    {
        // Opened for its side effect: it makes the fixture build the main form that the rest of
        // the test works in.
        auto* form = OpenFromMenu<TDKOOverzichtWebinschrijvingenForm>();
        ASSERT_NE(form, nullptr);
        main = FMain.get();
    }
    // The menu was built before schoolorg's entries: build it again.
    FMain->ConstructMenu(FormManager().CreateMenuItems());
    QAction* entry = main->FindScreenAction(S("TWebsitesForm"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    auto* websites = dynamic_cast<TQumoDBForm*>(main->GetCurrentForm());
    ASSERT_NE(websites, nullptr);
    // The configure button works on the current website, so the arts-school one is selected first.
    ASSERT_TRUE(websites->MainDataSet()->Locate(S("WW_ID"), 36001));
    QString server;
    // Registered before the click, because the dialog is modal and click() returns only after it
    // closes. The function fills it in and has to close it itself.
    Modaldialogs::OnModalWindow<TDKOWebConfigDialog>([&server](TDKOWebConfigDialog& dialog) {
        // Read before anything is changed, so the check after the click concerns what the dialog
        // loaded from the stored configuration.
        server = dialog.SMTPFrame()->EServer()->text();
        EXPECT_EQ(dialog.Caption(), S("DKO Webconfiguratie"));
        dialog.SMTPFrame()->EPassword()->setText(S("Les-Wachtwoord-36"));
        dialog.SMTPFrame()->EDisplayName()->setText(S("Academie Zonnedal"));
        dialog.BOK()->click();
    });
    FDialogs.Clear();
    websites->findChild<QPushButton*>(S("BConfigureren"))->click();
    EXPECT_EQ(server, S("smtp.demoschool.be"));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Wijzigingen in de website worden pas van kracht na herstart website!!!")});
    TMemIniFile ini{QString()};
    // The configuration is kept as the text of an ini file in one column, so it is parsed in
    // memory.
    ini.SetText(Value(S("SELECT WW_CONFIG FROM WEBSITE WHERE WW_ID = 36001")).toString());
    EXPECT_EQ(ini.ReadString(S("lesverplaatsing"), S("smtpserver"), QString()), S("smtp.demoschool.be"));
    EXPECT_EQ(ini.ReadString(S("lesverplaatsing"), S("smtpdisplayname"), QString()), S("Academie Zonnedal"));
    EXPECT_EQ(ini.ReadInteger(S("lesverplaatsing"), S("smtptls"), 0), 587);
    // The website decodes the password with the key both share.
    const QString opgeslagen = ini.ReadString(S("lesverplaatsing"), S("smtpPassword"), QString());
    // The password must not be readable in the table.
    EXPECT_FALSE(opgeslagen.contains(S("Les-Wachtwoord")));
    EXPECT_EQ(QString::fromUtf8(Xorencoding::XorDecode(QByteArrayLiteral("dk"), opgeslagen)), S("Les-Wachtwoord-36"));
    // Read back by the dialog.
    Modaldialogs::OnModalWindow<TDKOWebConfigDialog>([&server](TDKOWebConfigDialog& dialog) {
        server = dialog.SMTPFrame()->EPassword()->text();
        dialog.BAnnuleren()->click();
    });
    websites->findChild<QPushButton*>(S("BConfigureren"))->click();
    EXPECT_EQ(server, S("Les-Wachtwoord-36"));
}

TEST_F(DkoselectieTest, EveryScreenOpensFromItsMenuEntry)
{
    EXPECT_NE(OpenFromMenu<TDKOLeerlingSelectieExportForm>(), nullptr);
    EXPECT_NE(OpenFromMenu<TDKOLeerlingSelectieForm>(), nullptr);
    // The approval screen needs a work year that exists in the database, so the date moves before
    // it is opened.
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 10, 1), QTime(9, 0));
    EXPECT_NE(OpenFromMenu<TDKOOverzichtWebinschrijvingenForm>(), nullptr);
    // The dialog opens with the configure button of the websites list, so only its registration by
    // class name and kind is checked here.
    const TQumoFormDef* web = FormManager().FindFormDef(S("TDKOWebConfigDialog"));
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->WebsiteKind, 4);
}

} // namespace
