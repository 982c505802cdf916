// The bulk prints of study certificates at the demo centre "CVO Heuvelland"
// (work date 17/12/2026): the class NT2-A1-MA (97311) with two namesakes An
// Peeters holding an unprinted certificate on the new model and Bart
// Wouters holding a printed one, taught by Sofie Martens. Per class, in a
// period and per teacher, opened from their menu entries: the rows, the
// print loop to the printer (marking once), to a preview and to PDF files
// (marking nothing), the export names, the framework's own print command,
// the missing signer and the period choices.

#include "Frmbrowsevwoklasstudiebewijzenleerkracht.h"
#include "Frmvwoafdrukgetuigschrift.h"
#include "Regadultcourses.h"
#include "Studiebewijzenfixture.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Vwoafdrukgetuigschrift;

// These ids belong to rows the fixture loads. Some expectations and statements below repeat them
// as literals, such as "97291,97293", so a changed id has to be changed there too.
constexpr int cCentrum = 95301;
constexpr int cKlas = 97311;
constexpr int cPeeters1 = 97291;
constexpr int cPeeters2 = 97292;
constexpr int cWouters = 97293;
// The same number as cPeeters1 but in another table: this one is looked up as VAT_ID, the other as
// VGT_ID.
constexpr int cNieuwModel = 97291;

// What the printer and the preview got, as PDF text.
class TApparaten : public TReportDevices
{
public:
    bool Print(const TPreparedReport& report, const TPrintOptions&) override
    {
        // Turned into text during the call, so nothing here depends on how long the report lives.
        // The list keeps the order of printing.
        Afdrukken << Tekst(report);
        return true;
    }
    QWidget* Preview(const TPreparedReport& report, QWidget*) override
    {
        Voorbeelden << Tekst(report);
        // No window is opened; the recorded text is what the tests look at.
        return nullptr;
    }
    // A fixed name keeps the tests independent of the printers installed on the machine.
    QString DefaultPrinterName() const override { return QStringLiteral("Testprinter"); }
    QStringList PrinterNames() const override { return {QStringLiteral("Testprinter")}; }

    QStringList Afdrukken;
    QStringList Voorbeelden;

private:
    QString Tekst(const TPreparedReport& report)
    {
        // The counter goes up before it is used, giving p1.pdf, p2.pdf and so on, so that no
        // report overwrites an earlier one. The temporary directory removes the files with itself.
        const QString file = FDir.filePath(QStringLiteral("p%1.pdf").arg(++FNummer));
        Preparedreport::ExportToPDF(report, file);
        return Pdftext::Text(file);
    }
    QTemporaryDir FDir;
    int FNummer = 0;
};

class VwoafdrukgetuigschriftTest : public TModuleTest
{
protected:
    VwoafdrukgetuigschriftTest() : TModuleTest("VwoafdrukgetuigschriftTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
        // The fixture hands its statements to the test's own Exec.
        ASSERT_TRUE(Studiebewijzenfixture::Laad([this](const QString& sql) { Exec(sql); }));
        Appqumoglue::MaybeInitAppPrint();
        // The devices are global to the program, so the previous ones are kept here for TearDown
        // to put back.
        FVorige = Reportoutput::Devices();
        Reportoutput::SetDevices(&FApparaten);
        // Stands in for the save dialog: it notes the suggested name and accepts it inside the
        // temporary directory. It captures this test object, so it must be replaced before the
        // object goes.
        FVorigeSave = Qumodlg::SetSaveFileNameHandler([this](const QString&, const QString& suggested, const QString&) {
            FGevraagd << suggested;
            return FDir.filePath(suggested);
        });
    }

    void TearDown() override
    {
        // Deleting a form changes the manager's list and may take other forms along. The loop
        // therefore runs over a copy, and a QPointer turns null once its form is gone, which makes
        // the delete harmless.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // Comes after the forms are deleted, so they have working devices to the end, and before
        // the member FApparaten is destroyed.
        Reportoutput::SetDevices(FVorige);
        Qumodlg::SetSaveFileNameHandler(FVorigeSave);
        TModuleTest::TearDown();
    }

    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        // Matches on both object name and class: a widget with the right name but another class
        // counts as not found. The name goes into the failure message.
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The master list of the screen on the centre.
    static void OpCentrum(TQumoForm* form)
    {
        // The cast gives null when there is no master list or it is of another kind. ASSERT then
        // leaves this helper alone; the calling test runs on.
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        ASSERT_NE(lijst, nullptr);
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cCentrum));
    }

    // The per-class screen with the class's certificates fetched.
    TVWOAfdrukGetuigschriftPerKlasForm* PerKlas()
    {
        auto* form = OpenFromMenu<TVWOAfdrukGetuigschriftPerKlasForm>();
        if (!form)
            return nullptr;
        OpCentrum(form);
        // Both choices come before the fetch, since AOphalen is disabled while no class is chosen.
        Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(cCentrum);
        Child<TQumoLookupEdit>(form, "LUKlas")->SetLookupID(cKlas);
        Trigger(form, "AOphalen");
        return form;
    }

    static bool Vink(TVWOAfdrukGetuigschriftBasisForm* form, int vgt)
    {
        TQumoClientDataSet* ds = form->CDSGetuigschriften();
        // False means that the certificate is not among the fetched rows; callers assert on it, so
        // a test can't go on with nothing ticked.
        if (!ds->Locate(S("VGT_ID"), vgt))
            return false;
        ds->Edit();
        // A plus sign is the value of a ticked row. It is written between Edit and Post, so the
        // form sees a finished row.
        ds->FieldByName(S("VGT_SELECTED"))->SetAsString(S("+"));
        ds->Post();
        return true;
    }

    // Read from the database and not from the form's rows, so it shows what was really stored.
    int Vlaggen(int vgt) { return Value(S("SELECT VGT_FLAGS FROM VWOGETUIGSCHRIFT WHERE VGT_ID = %1").arg(vgt)).toInt(); }

    TApparaten FApparaten;
    // Not owned, just remembered for TearDown.
    TReportDevices* FVorige = nullptr;
    Qumodlg::TSaveFileNameHandler FVorigeSave;
    QStringList FGevraagd;
    QTemporaryDir FDir;
};

TEST(VwoafdrukgetuigschriftRules, TheExportNameIsAValidFileNameAndARepeatedOneGetsANumber)
{
    // The name is the template, an underscore, then surname, first name and course joined by
    // hyphens. Spaces and dots are kept.
    EXPECT_EQ(ExportNaam(S("VWOGetuigschrift.arf"), S("peeters"), S("an"), S("Nederlands A1")),
              S("VWOGetuigschrift.arf_peeters-an-Nederlands A1.pdf"));
    // One underscore for each forbidden character, without merging runs: the five characters after
    // "ma" become five underscores.
    EXPECT_EQ(ExportNaam(S("gs"), S("de/smet"), S("an:na"), S("NT2 \"A1\" <ma>|*?\\")),
              S("gs_de_smet-an_na-NT2 _A1_ _ma_____.pdf"));
    // The set carries the names already given from one call to the next.
    QSet<QString> gebruikt;
    EXPECT_EQ(UniekeNaam(S("a.pdf"), gebruikt), S("a.pdf"));
    EXPECT_EQ(UniekeNaam(S("a.pdf"), gebruikt), S("a-2.pdf"));
    // Compared without case, "a.pdf" and "a-2.pdf" are both taken, which leaves 3. The result
    // keeps the capitals of the name asked for.
    EXPECT_EQ(UniekeNaam(S("A.pdf"), gebruikt), S("A-3.pdf")) << "names that differ in case only meet on Windows";
    EXPECT_EQ(UniekeNaam(S("b.pdf"), gebruikt), S("b.pdf"));
}

TEST(VwoafdrukgetuigschriftRules, ThePeriodChoicesFollowTheSchoolYearOfTheWorkDate)
{
    // Choices 0 and 1 give the same dates and differ in whether the user may edit them. Choice 3
    // occurs twice because October 2024 and March 2025 lie in one school year: both must give
    // February to August 2025, although the calendar years differ.
    const struct
    {
        int Index;
        QDate Werkdatum, Van, Tot;
        bool Bewerkbaar;
    } cases[] = {{0, QDate(2024, 10, 15), QDate(2024, 9, 1), QDate(2025, 6, 30), true},
                 {1, QDate(2024, 10, 15), QDate(2024, 9, 1), QDate(2025, 6, 30), false},
                 {2, QDate(2024, 10, 15), QDate(2024, 9, 1), QDate(2025, 1, 31), false},
                 {3, QDate(2024, 10, 15), QDate(2025, 2, 1), QDate(2025, 8, 31), false},
                 {3, QDate(2025, 3, 2), QDate(2025, 2, 1), QDate(2025, 8, 31), false}};
    for (const auto& c : cases) {
        const TPeriode p = PeriodeKeuze(c.Index, c.Werkdatum);
        EXPECT_EQ(p.Van, c.Van) << c.Index;
        EXPECT_EQ(p.Tot, c.Tot) << c.Index;
        EXPECT_EQ(p.Bewerkbaar, c.Bewerkbaar) << c.Index;
    }
}

TEST_F(VwoafdrukgetuigschriftTest, PerClassTheTickedCertificatesPrintOnTheirTemplateAndAreMarkedOnce)
{
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal afdruk getuigschrift"));
    // One day before the work date.
    EXPECT_EQ(Child<QDateEdit>(form, "DEToegekendNa")->date(), QDate(2026, 12, 16));
    TQumoClientDataSet* rijen = form->CDSGetuigschriften();
    ASSERT_TRUE(rijen->Active());
    EXPECT_EQ(rijen->RecordCount(), 3);
    EXPECT_FALSE(Enabled(form, "AAfdrukken")) << "nothing ticked";
    ASSERT_TRUE(Vink(form, cPeeters1));
    ASSERT_TRUE(Vink(form, cWouters));
    // Ticked rows only; the second namesake is left out.
    EXPECT_EQ(form->VGTIDs(), S("97291,97293"));
    QStringList geprint;
    // Reads the id from the current row, which works because the print loop still stands on the
    // printed certificate. The lambda refers to local variables, so the form may not print any
    // more once the test body has ended.
    form->OnAfterPrint = [&](TQumoForm&, const QString& report) {
        geprint << report + S("|") + rijen->FieldByName(S("VGT_ID"))->AsString();
    };
    form->SetActie(ActiePrinter);
    Trigger(form, "AAfdrukken");
    // No message may have appeared; joining the texts makes a failure show them.
    EXPECT_EQ(FDialogs.Texts().join(u'|'), QString());
    EXPECT_EQ(geprint, (QStringList{S("Getuigschrift|97291"), S("Getuigschrift|97293")}));
    ASSERT_EQ(FApparaten.Afdrukken.size(), 2);
    EXPECT_TRUE(FApparaten.Afdrukken[0].contains(S("Getuigschrift Certificaat NT2 richtgraad 1 nieuw model")))
        << FApparaten.Afdrukken[0].toStdString();
    // The name fits both namesakes; it is the id collected in the callback that tells which one
    // was printed.
    EXPECT_TRUE(FApparaten.Afdrukken[0].contains(S("Peeters An"))) << FApparaten.Afdrukken[0].toStdString();
    EXPECT_TRUE(FApparaten.Afdrukken[0].contains(S("ondertekenaar 97301")));
    EXPECT_TRUE(FApparaten.Afdrukken[1].contains(S("Met grote onderscheiding")));
    EXPECT_EQ(Vlaggen(cPeeters1), 8);
    EXPECT_EQ(Vlaggen(cPeeters2), 0) << "not ticked";
    // This certificate was marked before the test began. Printing it again leaves 8, where adding
    // the mark a second time would give 16.
    EXPECT_EQ(Vlaggen(cWouters), 8);
    // What the loop pushed on the print manager has been popped again.
    EXPECT_EQ(Printmanager::PrintManager()->PushCount(), 0);

    // "Lee&gmaken" goes back to the choice of a class.
    Trigger(form, "ALeegmaken");
    EXPECT_FALSE(rijen->Active());
    // -1 is the lookup's value for no choice, and without a class the fetch is disabled again.
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUKlas")->GetLookupID(), -1);
    EXPECT_FALSE(Enabled(form, "AOphalen"));
}

TEST_F(VwoafdrukgetuigschriftTest, PreviewAndPdfExportMarkNothingAndTwoNamesakesGetTwoFiles)
{
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelecteerAlles");
    EXPECT_EQ(form->CDSGetuigschriften()->GetCheckedCount(), 3);
    form->SetActie(ActieVoorbeeld);
    Trigger(form, "AAfdrukken");
    // One preview per certificate, not one for the whole selection.
    EXPECT_EQ(FApparaten.Voorbeelden.size(), 3);
    EXPECT_TRUE(FApparaten.Afdrukken.isEmpty());

    form->SetActie(ActieExport);
    Trigger(form, "AAfdrukken");
    EXPECT_EQ(FDialogs.Texts().join(u'|'), QString());
    const QString naam = S("VWOGetuigschriftNieuw.arf_peeters-an-Nederlands tweede taal A1 breakthrough");
    // The handler ran a single time for three files; the form made up the other two names itself.
    EXPECT_EQ(FGevraagd, QStringList{naam + S(".pdf")}) << "asked once, for the first file";
    QStringList namen;
    // Exports holds paths, but the directory differs per run, so just the file names are compared.
    for (const QString& f : form->Exports())
        namen << QFileInfo(f).fileName();
    EXPECT_EQ(namen, (QStringList{naam + S(".pdf"), naam + S("-2.pdf"),
                                  S("VWOGetuigschriftNieuw.arf_wouters-bart-Nederlands tweede taal A1 breakthrough.pdf")}));
    for (const QString& f : form->Exports()) {
        ASSERT_TRUE(QFile::exists(f)) << f.toStdString();
        QProcess qpdf;
        qpdf.start(S("qpdf"), {S("--check"), f});
        // False when qpdf can't be started or needs more than 20 seconds; the structure check is
        // then skipped and the test still runs without the tool.
        if (qpdf.waitForFinished(20000))
            EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardOutput().toStdString();
    }
    EXPECT_TRUE(Pdftext::Text(form->Exports().at(1)).contains(S("Peeters An")));
    EXPECT_TRUE(Pdftext::Text(form->Exports().at(2)).contains(S("Wouters Bart")));
    // Checked after both the preview and the export. The third certificate proves nothing here, as
    // it was already marked.
    EXPECT_EQ(Vlaggen(cPeeters1), 0);
    EXPECT_EQ(Vlaggen(cPeeters2), 0);
}

TEST_F(VwoafdrukgetuigschriftTest, TheFrameworksPrintCommandSkipsUntickedRowsToo)
{
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Vink(form, cPeeters2));
    // Command 0 goes to the printer and 1, below, to the preview.
    form->PrintAction(0, QString());
    ASSERT_EQ(FApparaten.Afdrukken.size(), 1);
    EXPECT_EQ(Vlaggen(cPeeters2), 8);
    EXPECT_EQ(Vlaggen(cPeeters1), 0);
    // The row is still ticked after printing, so the preview has one certificate again.
    form->PrintAction(1, QString());
    EXPECT_EQ(FApparaten.Voorbeelden.size(), 1);
    // The list of the screen prints as it is.
    FApparaten.Afdrukken.clear();
    form->Print(S("Overzicht"));
    ASSERT_EQ(FApparaten.Afdrukken.size(), 1);
    // This row is not ticked and still listed, while the line below finds the id of the ticked one
    // in the same report.
    EXPECT_TRUE(FApparaten.Afdrukken[0].contains(S("Wouters Bart"))) << FApparaten.Afdrukken[0].toStdString();
    EXPECT_TRUE(FApparaten.Afdrukken[0].contains(S("studiebewijzen 97292")));
}

TEST_F(VwoafdrukgetuigschriftTest, WithoutASignerNothingIsPrintedOrExported)
{
    // Takes effect because the screen is opened afterwards.
    Exec(S("DELETE FROM INSTELLINGCP WHERE IC_INSTELLING_FK = 95301"));
    auto* form = PerKlas();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelecteerAlles");
    for (int actie : {ActiePrinter, ActieExport}) {
        // Drops the message of the previous round, so each action is compared with its own.
        FDialogs.Clear();
        form->SetActie(actie);
        Trigger(form, "AAfdrukken");
        // One message for three ticked rows: the signer is checked before the loop, not per
        // certificate.
        EXPECT_EQ(FDialogs.Texts().join(u'|'),
                  S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
    }
    EXPECT_TRUE(FApparaten.Afdrukken.isEmpty());
    // The check also comes before the question for a file name.
    EXPECT_TRUE(FGevraagd.isEmpty());
    EXPECT_EQ(Vlaggen(cPeeters1), 0);
}

TEST_F(VwoafdrukgetuigschriftTest, ThePeriodScreenListsTheCertificatesOfAKindInThePeriod)
{
    auto* form = OpenFromMenu<TVWOAfdrukGetuigschriftPeriodeForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Afdruk getuigschriften in periode"));
    Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(cCentrum);
    // The kinds on offer depend on the centre chosen above and leave out those without
    // certificates.
    EXPECT_TRUE(form->CDSAttesten()->Locate(S("VAT_ID"), cNieuwModel));
    EXPECT_FALSE(form->CDSAttesten()->Locate(S("VAT_ID"), 97303)) << "no certificate of that kind";
    // The screen starts on the school year of the work date, with dates the user can edit.
    EXPECT_EQ(Child<QDateEdit>(form, "DEVan")->date(), QDate(2026, 9, 1));
    EXPECT_TRUE(Child<QDateEdit>(form, "DEVan")->isEnabled());
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    Child<TQumoLookupEdit>(form, "LUStudiebewijs")->SetLookupID(cNieuwModel);
    Trigger(form, "AOphalen");
    TQumoClientDataSet* rijen = form->CDSGetuigschriften();
    // Also the demo's two certificates of Sara Indekeu in NT2-A1-DO.
    EXPECT_EQ(rijen->RecordCount(), 5);
    ASSERT_TRUE(rijen->Locate(S("VGT_ID"), cWouters));
    EXPECT_EQ(rijen->FieldByName(S("VWK_CODE"))->AsString(), S("NT2-A1-MA"));
    // The first semester ends before the certificates; the rows follow.
    form->KiesPeriode(2);
    EXPECT_EQ(Child<QDateEdit>(form, "DETot")->date(), QDate(2027, 1, 31));
    EXPECT_FALSE(Child<QDateEdit>(form, "DEVan")->isEnabled());
    // The rows are fetched again by KiesPeriode itself, without AOphalen. All five stay with an
    // end on 31 January 2027 and disappear when the period starts on 1 February.
    EXPECT_EQ(rijen->RecordCount(), 5);
    form->KiesPeriode(3);
    EXPECT_EQ(Child<QDateEdit>(form, "DEVan")->date(), QDate(2027, 2, 1));
    EXPECT_EQ(rijen->RecordCount(), 0);
    form->KiesPeriode(1);
    ASSERT_EQ(rijen->RecordCount(), 5);
    ASSERT_TRUE(Vink(form, cWouters));
    form->SetActie(ActieVoorbeeld);
    Trigger(form, "AAfdrukken");
    ASSERT_EQ(FApparaten.Voorbeelden.size(), 1);
    EXPECT_TRUE(FApparaten.Voorbeelden[0].contains(S("Wouters Bart")));
}

TEST_F(VwoafdrukgetuigschriftTest, PerTeacherTheClassesOfTheUserAndTheirCertificates)
{
    const int gebruiker = FServer.Connection()->UserID();
    // Frees the user from any other staff member first. In the reverse order this statement would
    // also wipe the new link.
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_USER_FK = %1").arg(gebruiker));
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID = 3").arg(gebruiker));
    auto* form = OpenFromMenu<TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm>();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    auto* klassen = dynamic_cast<TBrowseVWOKlasStudiebewijzenLeerkrachtForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(klassen, nullptr);
    EXPECT_EQ(klassen->Caption(), S("VWO Hulpschermen: Klassikaal klassen per leerkracht"));
    // Called on the class list and not on the form: the centres are one level higher, as the
    // master of the classes.
    OpCentrum(klassen);
    TDataSet* lijst = klassen->MainDataSet();
    ASSERT_TRUE(lijst->Locate(S("VWK_ID"), cKlas)) << "the class of Sofie Martens";
    EXPECT_FALSE(lijst->Locate(S("VWK_ID"), 97302)) << "a class she does not teach";
    // Puts the list back on the class after the search that found nothing, since the lines below
    // read the current row.
    lijst->Locate(S("VWK_ID"), cKlas);
    // Takes everything from the third part on, so a centre name that itself contains " - " stays
    // whole.
    EXPECT_EQ(klassen->RecordOmschrijving().section(S(" - "), 2), lijst->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString());
    // Nothing was set here by hand: the lookup follows the current row of the class list.
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUKlas")->GetLookupID(), cKlas);
    Trigger(form, "AOphalen");
    // Once fetched, the class is locked.
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LUKlas")->isEnabled());
    EXPECT_EQ(form->CDSGetuigschriften()->RecordCount(), 3);
    // The first fetch leaves -1 and the fetch after ALeegmaken, at the end, leaves 0, so a change
    // to either action has to keep this parameter in view.
    EXPECT_EQ(form->CDSGetuigschriften()->ParamByName(S("IMV_ID"))->AsInteger(), -1);
    ASSERT_TRUE(Vink(form, cPeeters1));
    form->SetActie(ActiePrinter);
    Trigger(form, "AAfdrukken");
    EXPECT_EQ(FDialogs.Texts().join(u'|'), QString());
    EXPECT_EQ(FApparaten.Afdrukken.size(), 1);
    EXPECT_EQ(Vlaggen(cPeeters1), 8);
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(form->CDSGetuigschriften()->ParamByName(S("IMV_ID"))->AsInteger(), -1);
    Trigger(form, "AOphalen");
    EXPECT_EQ(form->CDSGetuigschriften()->ParamByName(S("IMV_ID"))->AsInteger(), 0);
}

} // namespace
