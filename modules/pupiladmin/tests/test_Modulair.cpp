// Modular education on the demo school: education 7801 "Logistiek
// assistent" (modules 7802 storage, 7803 fork-lift, 7804 stock) and the
// nursing education 7805 (module 7806) at institution 2. Louise Dubois
// (pupil 11, line 31) holds a partial certificate of 7802 and follows 7803,
// Mathis Hermans (12, line 32) follows 7802 and 7803, Jules De Smet (10,
// line 30) follows 7806. Here their lines are in the groups of their
// education (78001, and nursing group 036997). Work date 17/12/2026.

#include "Frmdeliberatiemodulair.h"
#include "Frmlbmodules.h"
#include "Frmleerlingmodules.h"
#include "Frmleerlingstructuurschema.h"
#include "Frmloopbaan.h"
#include "Frmmodulairgetuigschrift.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Searchcontrol.h"
#include "Pdftext.h"
#include "Testserver.h"
#include "db/Connection.h"
#include "rtl/Rtlerrors.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The previews as PDF text.
class TPreviewTekst : public TReportDevices
{
public:
    // Reports success without output. Direct prints leave no trace here; a test can look at
    // previews only.
    bool Print(const TPreparedReport&, const TPrintOptions&) override { return true; }
    // Exports the report to a PDF in the temporary folder and keeps its text. The file number is
    // the count so far, so p0.pdf belongs to Teksten[0]. No window is made, hence the null.
    QWidget* Preview(const TPreparedReport& report, QWidget*) override
    {
        const QString file = FDir.filePath(QStringLiteral("p%1.pdf").arg(Teksten.size()));
        Preparedreport::ExportToPDF(report, file);
        Teksten << Pdftext::Text(file);
        return nullptr;
    }
    QString DefaultPrinterName() const override { return QStringLiteral("Testprinter"); }
    QStringList PrinterNames() const override { return {QStringLiteral("Testprinter")}; }

    QStringList Teksten;

private:
    // Removes the folder and its PDFs when this object is destroyed; the texts are already in
    // memory by then.
    QTemporaryDir FDir;
};

class ModulairTest : public TModuleTest
{
protected:
    ModulairTest() : TModuleTest("ModulairTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
        // The preference is switched on through the reference it returns, before a test opens its
        // first form.
        Adminprefs::ModulairOnderwijs() = true;
        // The lines of the modular pupils in the groups of their education.
        Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = 78001 WHERE LB_ID IN (31, 32)"));
        Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = 78002 WHERE LB_ID = 30"));
    }

    // The institution's school gets the main structure of that code (added
    // only where the demo lacks it).
    void Hoofdstructuur(const char* code)
    {
        // One arg call replaces %1 everywhere it occurs. The NOT EXISTS makes a second call with
        // the same code harmless: it adds no row, and the update below still points the school to
        // it.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_RECORDTYPE) "
               "SELECT (SELECT MAX(P_ID) + 1 FROM PARMTAB), 'HOOF', '%1', 'Hoofdstructuur %1', 'O' "
               "WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '%1')")
                 .arg(S(code)));
        // MIN picks a single row when a code occurs more than once, as the assignment needs one
        // value. Call this before "APrepare": the job data made there already hold the main
        // structure.
        Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' "
               "AND P_CODE = '%1') WHERE SC_ID = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 2)")
                 .arg(S(code)));
    }

    // Makes a new form at each call, without a browser beside it. A caller that opens several has
    // to close and delete them itself.
    TDeliberatieModulairForm* OpenDeliberatie()
    {
        auto* form = dynamic_cast<TDeliberatieModulairForm*>(
            Mgrdock::NewQumoForm(nullptr, TDeliberatieModulairForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Looks through the children by object name, at any depth. A missing one fails the test with
    // its name but still returns null.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Chooses as the user does in the top panel.
    void Kies(TDeliberatieModulairForm* form, qint64 opleiding, qint64 module, const QDate& datum = QDate())
    {
        // Chosen from wide to narrow: institution, education, module. An invalid date, which is
        // the default, leaves the date field as the form filled it. UpdateActions then refreshes
        // the enabled state before an action is triggered.
        Child<TQumoLookupEdit>(form, "LEinstelling")->SetLookupID(2);
        Child<TQumoLookupEdit>(form, "LEOpleiding")->SetLookupID(opleiding);
        Child<TQumoLookupEdit>(form, "LEModule")->SetLookupID(module);
        if (datum.isValid())
            Child<TQumoDBDateEdit>(form, "DEDatum")->SetDate(datum);
        form->UpdateActions();
    }

    // Ticks the row of one career line, which is found by J_INTEGER2; "+" is the stored form of
    // true. It returns void because ASSERT_TRUE may only be used in such a function, and a failure
    // leaves this helper but not the calling test.
    static void Vink(TDeliberatieModulairForm* form, qint64 loopbaan)
    {
        TQumoClientDataSet* rijen = form->CDSLeerlingMetModule;
        ASSERT_TRUE(rijen->Locate(S("J_INTEGER2"), loopbaan)) << loopbaan;
        rijen->Edit();
        rijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        rijen->Post();
    }

    // Opens the "Modules" tab of a pupil at institution 2. The master is placed before the pupil,
    // and the tab is shown because tests look at the visibility of its panels.
    TLeerlingModulesForm* OpenModules(qint64 leerling)
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), leerling));
        auto* tab = dynamic_cast<TLeerlingModulesForm*>(lijst->OpenFormLink(S("Modules")));
        EXPECT_NE(tab, nullptr);
        if (tab)
            tab->show();
        return tab;
    }
};

} // namespace

// --- modular deliberation -----------------------------------------------------------------

TEST_F(ModulairTest, DeliberationWithoutPupilsSaysSoAndStartsAgain)
{
    TDeliberatieModulairForm* form = OpenDeliberatie();
    ASSERT_NE(form, nullptr);
    // Nothing has been chosen yet, so preparing must be off; Kies supplies the three choices that
    // allow it.
    EXPECT_FALSE(Enabled(form, "APrepare"));
    Kies(form, 7801, 7804);
    Trigger(form, "APrepare");
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen leerlingen die voldoen aan uw selectie."));
    // -1 stands for no job. The form must be back in its choosing state: no rows open, the button
    // on "APrepare" again and the choices unlocked.
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_FALSE(form->CDSLeerlingMetModule->Active());
    EXPECT_EQ(Child<QToolButton>(form, "bPrepare")->defaultAction()->objectName(), S("APrepare"));
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LEinstelling")->isEnabled());
    // The job's rows are gone on the server.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 308")).toInt(), 0);
}

TEST_F(ModulairTest, AnAwardDateOutsideTheSchoolYearAsksFirst)
{
    TDeliberatieModulairForm* form = OpenDeliberatie();
    ASSERT_NE(form, nullptr);
    // The school year of the work date ends on 30 June.
    Kies(form, 7801, 7803, QDate(2027, 8, 31));
    // The question is answered with 2 first, which stops the preparation, and with 1 the second
    // time, which lets it go on with the same date.
    FDialogs.ExpectQuestion(TModalResult(2), S("Datum toekenning ligt niet in het schooljaar van de werkdatum. Bent u zeker?"));
    Trigger(form, "APrepare");
    EXPECT_FALSE(form->CDSLeerlingMetModule->Active());
    FDialogs.ExpectQuestion(TModalResult(1), S("niet in het schooljaar"));
    Trigger(form, "APrepare");
    ASSERT_TRUE(form->CDSLeerlingMetModule->Active());
    // Louise and Mathis both follow module 7803. The chosen date travels to the server as element
    // 4 of the job data.
    EXPECT_EQ(form->CDSLeerlingMetModule->RecordCount(), 2);
    EXPECT_EQ(form->JobData().at(4).toDate(), QDate(2027, 8, 31));
    // The last day of the school year asks nothing.
    Trigger(form, "ACancel");
    // The limit itself counts as inside: 30 June 2027 is accepted, so no question is expected
    // here.
    Kies(form, 7801, 7803, QDate(2027, 6, 30));
    Trigger(form, "APrepare");
    EXPECT_TRUE(form->CDSLeerlingMetModule->Active());
}

// Follows one deliberation from choice to reset: prepare, tick, execute, look at the certificates
// made, clear. Louise already holds storage and is exempted from stock, so fork-lift is the one
// module she lacks, while Mathis still misses others.
TEST_F(ModulairTest, TheTickedPupilsGetTheirPartialCertificateAndWhoHoldsAllModulesTheCertificate)
{
    Hoofdstructuur("311");
    // Louise is exempted from the stock module: with fork-lift she holds all.
    Exec(S("INSERT INTO LOOPBAANMODULE (LD_ID, LD_LOOPBAAN_FK, LD_MODULE_FK, LD_BEGINDATUM, LD_EINDDATUM, LD_FLAGS) "
           "VALUES (7901, 31, 7804, '2026-09-01', '2027-06-30', 2)"));
    TDeliberatieModulairForm* form = OpenDeliberatie();
    ASSERT_NE(form, nullptr);
    // Printing is switched off so that this test sees the awards alone, without print messages.
    Child<QCheckBox>(form, "cbAfdruk")->setChecked(false);
    Kies(form, 7801, 7803, QDate(2026, 12, 20));
    Trigger(form, "APrepare");
    ASSERT_EQ(form->CDSLeerlingMetModule->RecordCount(), 2);
    // One button serves both steps. After preparing it carries "Aexecute", and the choices are
    // locked so that they keep matching the prepared rows.
    EXPECT_EQ(Child<QToolButton>(form, "bPrepare")->defaultAction()->objectName(), S("Aexecute"));
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LEModule")->isEnabled());
    EXPECT_FALSE(form->Verpleegkunde());
    // In order these start with institution, education, module, work date, award date and main
    // structure. The award date differs from the work date on purpose, so a swap of the two would
    // show.
    EXPECT_EQ(form->JobData(), (QVariantList{2, 7801, 7803, QDate(2026, 12, 17), QDate(2026, 12, 20), 311, -1, -1, 0}));
    Vink(form, 31);
    Vink(form, 32);
    // No class chosen in the filter: no question.
    Trigger(form, "Aexecute");
    // 7802 and 7804 are ids of rows in LOOPBAANMODULE here, not of modules: they are the rows of
    // Louise and Mathis for module 7803. The date handed out is the chosen 20 December, not the
    // work date.
    EXPECT_EQ(Rows(S("SELECT GT_LOOPBAAN_FK, AT_CODE, GT_DATUMUITGEREIKT FROM GETUIGSCHRIFT JOIN ATTEST ON AT_ID = "
                     "GT_ATTEST_FK WHERE GT_LOOPBAANMODULE_FK IN (7802, 7804) ORDER BY GT_LOOPBAAN_FK")),
              (QStringList{S("31|DCERT|2026-12-20"), S("32|DCERT|2026-12-20")}));
    // Louise holds every module now: the certificate of the education.
    EXPECT_EQ(Rows(S("SELECT GT_LOOPBAAN_FK, AT_CODE FROM GETUIGSCHRIFT JOIN ATTEST ON AT_ID = GT_ATTEST_FK "
                     "WHERE GT_MODULE_FK = 7801 AND GT_LOOPBAANMODULE_FK IS NULL")),
              (QStringList{S("31|CERT")}));
    // The certificate of the education hangs on the education, without a module row. Mathis has
    // not completed the other modules, so the list names Louise alone.
    ASSERT_EQ(form->CDSLeerlingenMetCert->RecordCount(), 1);
    EXPECT_EQ(form->CDSLeerlingenMetCert->FieldByName(S("LL_NAAM"))->AsString(), S("Dubois"));
    auto* pages = Child<QTabWidget>(form, "PCMain");
    // Page 1 appears when there is a certificate to report. It is hidden again after clearing.
    EXPECT_TRUE(pages->isTabVisible(1));
    EXPECT_EQ(pages->tabText(1), S("Certificaten"));
    EXPECT_TRUE(Child<QLabel>(form, "LCertificaten")->text().contains(S("automatisch een certificaat uitgereikt")));
    // The job is done, so neither executing nor ticking is possible any more. What remains is
    // clearing, and the cancel action changes its caption to say so.
    EXPECT_FALSE(Enabled(form, "Aexecute"));
    EXPECT_FALSE(Enabled(form, "ASelectAll"));
    EXPECT_EQ(form->findChild<QAction*>(S("ACancel"))->text(), S("&Leegmaken"));
    Trigger(form, "ACancel");
    EXPECT_FALSE(pages->isTabVisible(1));
    EXPECT_EQ(form->findChild<QAction*>(S("ACancel"))->text(), S("&Annuleren"));
}

TEST_F(ModulairTest, TheDemoSchoolOfSintMichielsAwardsTheCertificateOfItsMainStructure)
{
    // No main structure given by the test: the demo's own (311).
    TDeliberatieModulairForm* form = OpenDeliberatie();
    ASSERT_NE(form, nullptr);
    Child<QCheckBox>(form, "cbAfdruk")->setChecked(false);
    Kies(form, 7801, 7803, QDate(2026, 12, 20));
    Trigger(form, "APrepare");
    EXPECT_EQ(form->JobData(), (QVariantList{2, 7801, 7803, QDate(2026, 12, 17), QDate(2026, 12, 20), 311, -1, -1, 0}));
    // Asking with true looks for the certificate of the education, with false for that of the
    // module. For main structure 311 the first gives CERT; no pupil has to be ticked for this.
    form->FindAttest(true);
    EXPECT_EQ(form->AfdrukCode(), S("CERT"));
}

TEST_F(ModulairTest, AClassFilterAsksWithTheTickedCountOverAllClasses)
{
    // Ella Vermeulen of class 2A follows the fork-lift module too.
    Exec(S("INSERT INTO LOOPBAANMODULE (LD_ID, LD_LOOPBAAN_FK, LD_MODULE_FK, LD_BEGINDATUM, LD_EINDDATUM, LD_FLAGS) "
           "VALUES (7901, 33, 7803, '2026-12-01', '2027-02-28', 0)"));
    TDeliberatieModulairForm* form = OpenDeliberatie();
    ASSERT_NE(form, nullptr);
    Child<QCheckBox>(form, "cbAfdruk")->setChecked(false);
    Kies(form, 7801, 7803);
    Trigger(form, "APrepare");
    // Ella's line was not moved to the group of the education by the set-up, yet she is listed:
    // following the module is what counts. That gives three pupils in two classes.
    ASSERT_EQ(form->CDSLeerlingMetModule->RecordCount(), 3);
    EXPECT_EQ(form->CDSKlassenModulair->RecordCount(), 2);
    // Everyone is ticked before the class filter is set. The filter then hides rows but does not
    // untick them.
    Trigger(form, "ASelectAll");
    auto* klas = Child<TQumoLookupEdit>(form, "LEKLAS");
    ASSERT_TRUE(klas->isEnabled());
    klas->SetLookupID(6);
    EXPECT_EQ(form->CDSLeerlingMetModule->RecordCount(), 2);
    // The question names three although two rows are visible, since the ticks in the other class
    // count as well.
    FDialogs.ExpectQuestion(TModalResult(2),
                            S("Voor de geselecteerde leerlingen (3) zullen deelcertificaten aangemaakt worden. Bent u zeker?"));
    Trigger(form, "Aexecute");
    EXPECT_FALSE(form->Executing());
    // Refusing also lifts the class filter: all three rows are back, and no certificate has been
    // made.
    EXPECT_EQ(form->CDSLeerlingMetModule->RecordCount(), 3);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GETUIGSCHRIFT WHERE GT_LOOPBAANMODULE_FK IN (7802, 7804, 7901)")).toInt(), 0);
    klas->SetLookupID(7);
    FDialogs.ExpectQuestion(TModalResult(1), S("(3)"));
    Trigger(form, "Aexecute");
    // With the filter on the other class the award still covers the three ticked pupils. 7802,
    // 7804 and 7901 are their rows for module 7803.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GETUIGSCHRIFT WHERE GT_LOOPBAANMODULE_FK IN (7802, 7804, 7901)")).toInt(), 3);
}

TEST_F(ModulairTest, NursingAwardsTheDiplomaAndPrintsItsType)
{
    // Forms the print system cannot use stop each print with their name.
    Exec(S("UPDATE ATTEST SET AT_FORMULIER = 'DCERT.doc' WHERE AT_ID = 78001"));
    // This is the form of the diploma; the line above changes that of the partial certificate. The
    // two messages further down then show which prints were tried and in what order.
    Exec(S("UPDATE ATTEST SET AT_FORMULIER = 'DGHBO.doc' WHERE AT_ID = 78004"));
    TDeliberatieModulairForm* form = OpenDeliberatie();
    ASSERT_NE(form, nullptr);
    Kies(form, 7805, 7806);
    Trigger(form, "APrepare");
    ASSERT_EQ(form->CDSLeerlingMetModule->RecordCount(), 1);
    // The form recognises the nursing education from the choice made; further on this turns the
    // certificate into a diploma in the type, the page title and the text.
    EXPECT_TRUE(form->Verpleegkunde());
    EXPECT_EQ(form->JobData().at(8).toInt(), 0);
    Trigger(form, "ASelectAll");
    Trigger(form, "Aexecute");
    // Element 8 of the job data was 0 after preparing and is 1 after executing.
    EXPECT_EQ(form->JobData().at(8).toInt(), 1);
    // Only the last two dialogs are compared, in order: the partial certificate is printed before
    // the diploma. The code kept afterwards is therefore that of the diploma.
    EXPECT_EQ(FDialogs.Texts().mid(FDialogs.Count() - 2),
              (QStringList{S("Formulier met naam DCERT.doc niet gevonden"), S("Formulier met naam DGHBO.doc niet gevonden")}));
    EXPECT_EQ(form->AfdrukCode(), S("DGHBO"));
    EXPECT_EQ(Rows(S("SELECT GT_LOOPBAAN_FK, AT_CODE FROM GETUIGSCHRIFT JOIN ATTEST ON AT_ID = GT_ATTEST_FK "
                     "WHERE GT_MODULE_FK = 7805")),
              (QStringList{S("30|DGHBO")}));
    auto* pages = Child<QTabWidget>(form, "PCMain");
    EXPECT_EQ(pages->tabText(1), S("Diploma"));
    EXPECT_TRUE(Child<QLabel>(form, "LCertificaten")->text().contains(S("automatisch een diploma uitgereikt")));
}

TEST_F(ModulairTest, ThePrintOfTheCertificateFollowsTheMainStructure)
{
    // With the extension .doc none of these forms can be printed, so each attempt leaves a message
    // naming the form instead of a preview.
    Exec(S("UPDATE ATTEST SET AT_FORMULIER = REPLACE(AT_FORMULIER, '.arf', '.doc') WHERE AT_ID BETWEEN 78001 AND 78004"));
    // The exemption from the stock module lets Louise complete the education with fork-lift alone,
    // so that in the first case a certificate follows at once.
    Exec(S("INSERT INTO LOOPBAANMODULE (LD_ID, LD_LOOPBAAN_FK, LD_MODULE_FK, LD_BEGINDATUM, LD_EINDDATUM, LD_FLAGS) "
           "VALUES (7901, 31, 7804, '2026-09-01', '2027-06-30', 2)"));
    const struct
    {
        const char* Structuur;
        QString Code;
        QString Melding;
    } gevallen[] = {
        {"312", S("MCERT"), S("Formulier met naam MCERT.doc niet gevonden")},
        // Another main structure has no certificate of the education: the
        // code of the partial certificates printed before is not taken over.
        {"211", QString(), S("Studiebewijs voor hoofdstructuur 211 niet gevonden. Afdruk kan niet gebeuren.")},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Structuur);
        // Set before the form is opened, so that its preparation picks up the structure of this
        // case.
        Hoofdstructuur(geval.Structuur);
        // Removes what the previous case awarded: the certificate of the education, and the
        // partial one on row 7802, which is Louise's row for fork-lift. Otherwise she would start
        // the second case already certified.
        Exec(S("DELETE FROM GETUIGSCHRIFT WHERE GT_MODULE_FK = 7801 OR GT_LOOPBAANMODULE_FK = 7802"));
        TDeliberatieModulairForm* form = OpenDeliberatie();
        ASSERT_NE(form, nullptr);
        Kies(form, 7801, 7803);
        Trigger(form, "APrepare");
        Vink(form, 31);
        Trigger(form, "Aexecute");
        EXPECT_TRUE(FDialogs.Texts().contains(S("Formulier met naam DCERT.doc niet gevonden")));
        if (!geval.Code.isEmpty()) {
            EXPECT_EQ(form->AfdrukCode(), geval.Code);
            EXPECT_EQ(FDialogs.Last().Text, geval.Melding);
        } else {
            // No certificate was awarded; asking for its type after the
            // partial certificates were printed names the main structure.
            EXPECT_EQ(form->CDSLeerlingenMetCert->RecordCount(), 0);
            // The code still stands at the partial certificate printed last. Searching for the
            // type of the education finds none for 211 and must empty it, or a later print would
            // use the wrong type.
            EXPECT_EQ(form->AfdrukCode(), S("DCERT"));
            form->FindAttest(true);
            EXPECT_EQ(form->AfdrukCode(), QString());
            EXPECT_EQ(FDialogs.Last().Text, geval.Melding);
        }
        form->close();
        // The next case needs a form that starts from its own main structure, so this one is
        // removed and not just closed.
        delete form;
    }
}

TEST_F(ModulairTest, ThePrintOfTheCertificatesGoesWithItsParametersOnTheGroupForm)
{
    Hoofdstructuur("311");
    TDeliberatieModulairForm* form = OpenDeliberatie();
    ASSERT_NE(form, nullptr);
    Child<QCheckBox>(form, "cbAfdruk")->setChecked(false);
    Kies(form, 7801, 7803);
    Trigger(form, "APrepare");
    Trigger(form, "ASelectAll");
    Trigger(form, "Aexecute");
    // Printing was off during the award, so the type is looked up here explicitly. Finding DCERT
    // must select the form for a group, DCERTGROEP.arf, rather than the one named after the type
    // alone.
    ASSERT_TRUE(form->FindAttest(false));
    EXPECT_TRUE(form->ReportFileNameOf(S("Studiebewijs")).endsWith(S("DCERTGROEP.arf")));
}

TEST_F(ModulairTest, TheCertificatesPrintOnTheGroupFormsOfTheirTypesWithTheirParameters)
{
    Hoofdstructuur("311");
    Exec(S("INSERT INTO LOOPBAANMODULE (LD_ID, LD_LOOPBAAN_FK, LD_MODULE_FK, LD_BEGINDATUM, LD_EINDDATUM, LD_FLAGS) "
           "VALUES (7901, 31, 7804, '2026-09-01', '2027-06-30', 2)"));
    TPreviewTekst previews;
    // The output devices are shared by the whole program. The earlier ones are kept and put back,
    // because previews lives on the stack and must not stay registered after this test.
    TReportDevices* vorige = Reportoutput::Devices();
    Reportoutput::SetDevices(&previews);
    TDeliberatieModulairForm* form = OpenDeliberatie();
    ASSERT_NE(form, nullptr);
    Kies(form, 7801, 7803);
    Trigger(form, "APrepare");
    Vink(form, 31);
    Trigger(form, "Aexecute");
    Reportoutput::SetDevices(vorige);
    // One award gives two previews in a fixed order: first the partial certificate, then the
    // certificate of the education that it completed.
    ASSERT_EQ(previews.Teksten.size(), 2) << FDialogs.Texts().join(S(" | ")).toStdString();
    // The job number is known only after preparing. Finding it in the printed text proves that the
    // parameters reached the report.
    const QString opdracht = S("instelling 2 - opdracht %1").arg(form->JobID());
    EXPECT_TRUE(previews.Teksten[0].contains(S("Deelcertificaat DCERT"))) << previews.Teksten[0].toStdString();
    EXPECT_TRUE(previews.Teksten[0].contains(S("Louise Dubois - klas 1A"))) << previews.Teksten[0].toStdString();
    EXPECT_TRUE(previews.Teksten[0].contains(opdracht)) << previews.Teksten[0].toStdString();
    EXPECT_TRUE(previews.Teksten[1].contains(S("Certificaat CERT"))) << previews.Teksten[1].toStdString();
    EXPECT_TRUE(previews.Teksten[1].contains(S("Louise Dubois"))) << previews.Teksten[1].toStdString();
    EXPECT_EQ(form->LaatsteAfdrukParams().first().left(6), S("IC_ID="));
    // The print button prints the certificates again.
    Reportoutput::SetDevices(&previews);
    Trigger(form, "APrint");
    Reportoutput::SetDevices(vorige);
    // Printing again adds one preview, not two: the button repeats the certificate of the
    // education and leaves out the partial one.
    ASSERT_EQ(previews.Teksten.size(), 3);
    EXPECT_TRUE(previews.Teksten[2].contains(S("Certificaat CERT")));
}

// --- the modules tab of a pupil ----------------------------------------------------------

TEST_F(ModulairTest, ARowOfAnotherInstitutionOffersNothingAndACertifiedRowNoDelete)
{
    // Louise's line of last year is in institution 1.
    Exec(S("INSERT INTO LOOPBAANMODULE (LD_ID, LD_LOOPBAAN_FK, LD_MODULE_FK, LD_BEGINDATUM, LD_EINDDATUM, LD_FLAGS) "
           "VALUES (7901, 11, 7802, '2025-09-01', '2025-12-31', 0)"));
    TLeerlingModulesForm* tab = OpenModules(11);
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* ds = tab->CDSLeerlingModules;
    // Two rows belong to the current line and one, 7901, to the line of last year at the other
    // institution. The tab shows them together, so what is allowed must be decided per row.
    ASSERT_EQ(ds->RecordCount(), 3);
    // These tell what the tab as a whole allows. CanInsert and CanDelete below look at the focused
    // row as well, and UpdateActions is called after each move to bring the actions in line.
    EXPECT_TRUE(tab->AllowInserts());
    EXPECT_TRUE(tab->AllowDeletes());
    ASSERT_TRUE(ds->Locate(S("LD_ID"), 7901));
    tab->UpdateActions();
    EXPECT_FALSE(tab->CanInsert());
    EXPECT_FALSE(tab->CanDelete());
    EXPECT_FALSE(Enabled(tab, "AStudiebewijs"));
    EXPECT_FALSE(Enabled(tab, "ADelete"));

    // The certified row: no delete until its certificate is removed.
    ASSERT_TRUE(ds->Locate(S("LD_ID"), 7801));
    tab->UpdateActions();
    EXPECT_EQ(ds->FieldByName(S("AT_CODE"))->AsString(), S("DCERT"));
    EXPECT_TRUE(ds->FieldByName(S("LD_GESLAAGD"))->AsBoolean());
    EXPECT_FALSE(tab->CanDelete());
    EXPECT_FALSE(Enabled(tab, "AStudiebewijs"));
    // On this tab "ADelete" removes the certificate of the row, not the row itself. That is why it
    // asks with the code of the certificate.
    FDialogs.ExpectQuestion(TModalResult(1), S("Studiebewijs met code DCERT zal verwijderd worden. Bent u zeker?"));
    Trigger(tab, "ADelete");
    // A first element of 1 means removing; making a certificate uses 2, as the rights test at the
    // end shows.
    EXPECT_EQ(tab->JobData().at(0).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GETUIGSCHRIFT WHERE GT_LOOPBAANMODULE_FK = 7801")).toInt(), 0);
    // The row is located again after the job before its fields are read. It has lost its
    // certificate, and now the row itself may be deleted.
    ASSERT_TRUE(ds->Locate(S("LD_ID"), 7801));
    EXPECT_TRUE(ds->FieldByName(S("AT_CODE"))->AsString().isEmpty());
    EXPECT_TRUE(tab->CanDelete());
    FDialogs.ExpectQuestion(mrYes);
    ASSERT_TRUE(tab->DeleteRecord());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LOOPBAANMODULE WHERE LD_ID = 7801")).toInt(), 0);
}

TEST_F(ModulairTest, AnAwardMakesTheCertificateAndMovesTheEndDate)
{
    TLeerlingModulesForm* tab = OpenModules(12);
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* ds = tab->CDSLeerlingModules;
    ASSERT_TRUE(ds->Locate(S("LD_ID"), 7803));
    tab->UpdateActions();
    // Stands in for the user in the award dialog: it fills the type and the date, ticks the box
    // for the end date and answers OK. The cast to a reference throws when another form is shown,
    // so a wrong dialog cannot pass unnoticed.
    tab->ShowDialog = [](TQumoForm& form) {
        auto& dlg = dynamic_cast<TModulairGetuigschriftForm&>(form);
        dlg.Data()->FieldByName(S("AT_ID"))->SetAsInteger(78001);
        dlg.Data()->FieldByName(S("GT_DATUMUITGEREIKT"))->SetAsDate(QDate(2026, 12, 10));
        dlg.CBEinddatum()->setChecked(true);
        return mrOk;
    };
    Trigger(tab, "AStudiebewijs");
    // Row 7803 is Mathis's row for module 7802, so the certificate must name 7802 as its module.
    // The row id and the module id are easily confused here.
    EXPECT_EQ(Rows(S("SELECT GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_MODULE_FK FROM GETUIGSCHRIFT "
                     "WHERE GT_LOOPBAANMODULE_FK = 7803")),
              (QStringList{S("32|78001|2026-12-10|7802")}));
    // The ticked box moves the end of the module to the award date, 10 December.
    EXPECT_EQ(Value(S("SELECT LD_EINDDATUM FROM LOOPBAANMODULE WHERE LD_ID = 7803")).toString(), S("2026-12-10"));
    // The job gets the pupil as element 6 and the career line as element 7.
    EXPECT_EQ(tab->JobDataCert().at(6).toInt(), 12);
    EXPECT_EQ(tab->JobDataCert().at(7).toInt(), 32);
}

TEST_F(ModulairTest, AModuleIsAddedWithinTheCareerOfTheFocusedRow)
{
    TLeerlingModulesForm* tab = OpenModules(12);
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* ds = tab->CDSLeerlingModules;
    ASSERT_TRUE(ds->Locate(S("LD_ID"), 7803));
    ASSERT_TRUE(tab->CanInsert());
    ASSERT_TRUE(tab->InsertRecord());
    EXPECT_TRUE(tab->PanelToevoegen()->isVisible());
    EXPECT_EQ(tab->LTitel()->text(), S("Module toevoegen voor de opleiding Logistiek assistent in klas 1A"));
    EXPECT_EQ(tab->CDSOpleidingModules->RecordCount(), 3);
    // The new row starts with the full period of the career line, so the user needs to change the
    // dates only for a shorter module.
    EXPECT_EQ(ds->FieldByName(S("LD_BEGINDATUM"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(ds->FieldByName(S("LD_EINDDATUM"))->AsDate(), QDate(2027, 6, 30));
    EXPECT_EQ(ds->FieldByName(S("LD_LOOPBAAN_FK"))->AsInteger(), 32);
    // The cases follow the order of the checks: module, both dates present, dates within the
    // career. The last two lie one day outside, before 1 September and after 30 June.
    const struct
    {
        QVariant Module;
        QDate Begin;
        QDate Einde;
        QString Fout;
    } gevallen[] = {
        {QVariant(), QDate(2026, 9, 1), QDate(2027, 6, 30), S("Module moet ingevuld zijn")},
        {7804, QDate(), QDate(2027, 6, 30), S("Begindatum en einddatum moeten ingevuld zijn.")},
        {7804, QDate(2026, 8, 31), QDate(2027, 6, 30), S("Begin- en einddatum module vallen niet in de loopbaanperiode.")},
        {7804, QDate(2026, 9, 1), QDate(2027, 7, 1), S("Begin- en einddatum module vallen niet in de loopbaanperiode.")},
    };
    for (const auto& geval : gevallen) {
        // A refused post leaves the new row open with its panel visible, so the next case just
        // overwrites the same three fields. A missing date is passed as an empty QVariant to clear
        // the field.
        ds->FieldByName(S("LD_MODULE_FK"))->SetValue(geval.Module);
        ds->FieldByName(S("LD_BEGINDATUM"))->SetValue(geval.Begin.isValid() ? QVariant(geval.Begin) : QVariant());
        ds->FieldByName(S("LD_EINDDATUM"))->SetValue(geval.Einde.isValid() ? QVariant(geval.Einde) : QVariant());
        EXPECT_FALSE(tab->PostRecord());
        EXPECT_EQ(FDialogs.Last().Text, geval.Fout);
        EXPECT_TRUE(tab->PanelToevoegen()->isVisible());
    }
    // The career's first and last day are accepted.
    ds->FieldByName(S("LD_BEGINDATUM"))->SetAsDate(QDate(2026, 9, 1));
    ds->FieldByName(S("LD_EINDDATUM"))->SetAsDate(QDate(2027, 6, 30));
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Texts().join(S(" | ")).toStdString();
    EXPECT_FALSE(tab->PanelToevoegen()->isVisible());
    EXPECT_EQ(Rows(S("SELECT LD_LOOPBAAN_FK, LD_BEGINDATUM, LD_EINDDATUM FROM LOOPBAANMODULE WHERE LD_MODULE_FK = 7804")),
              (QStringList{S("32|2026-09-01|2027-06-30")}));
}

TEST_F(ModulairTest, TheFilterOnAnEducationWithoutLinksEmptiesTheGridAndTheSchemaGetsTheRows)
{
    TLeerlingModulesForm* tab = OpenModules(11);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSLeerlingOpleiding->Active());
    ASSERT_EQ(tab->CDSLeerlingOpleiding->RecordCount(), 1);
    // With its links in place the filter keeps both of Louise's rows, since their modules belong
    // to the education.
    tab->CBFilter()->setChecked(true);
    EXPECT_EQ(tab->CDSLeerlingModules->RecordCount(), 2);
    Exec(S("DELETE FROM OPLEIDINGMODULE WHERE OMO_OPLEIDING_FK = 7801"));
    // Closed so that the links just deleted are not served from the rows already loaded when the
    // filter is applied again.
    tab->CDSSelectopleidingmodules->Close();
    tab->PasFilterToe();
    // An education without modules must match nothing. Treating the empty list as no filter at all
    // would show both rows here.
    EXPECT_EQ(tab->CDSLeerlingModules->RecordCount(), 0);
    tab->CBFilter()->setChecked(false);
    EXPECT_EQ(tab->CDSLeerlingModules->RecordCount(), 2);

    auto* schema = dynamic_cast<TLeerlingStructuurschemaForm*>(tab->OpenFormLink(S("Structuurschemas opleiding")));
    ASSERT_NE(schema, nullptr);
    // The schema works on the very dataset of the tab, not on a copy. The cast brings both
    // pointers to the same type for the comparison.
    EXPECT_EQ(schema->MasterBrowserSource()->DataSet(), static_cast<TDataSet*>(tab->CDSLeerlingOpleiding));
}

TEST_F(ModulairTest, TheModulesOverviewAndTheStatementPrintTheirRows)
{
    TLeerlingModulesForm* tab = OpenModules(12);
    ASSERT_NE(tab, nullptr);
    QTemporaryDir out;
    const QString overzicht = out.filePath(S("modules.pdf"));
    tab->ReportExport(S("Overzicht"), S("PDF"), overzicht, false);
    const QString tekst = Pdftext::Text(overzicht);
    EXPECT_TRUE(tekst.contains(S("Gevolgde modules"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Heftruck rijden"))) << tekst.toStdString();
    // Without a certificate on the module row "Getuigschrift" stops.
    ASSERT_TRUE(tab->CDSLeerlingModules->Locate(S("LD_ID"), 7803));
    // The report refuses by raising an error. Run as a user action, that error ends as a dialog
    // whose text can be read, and the test goes on.
    TQumoForm::RunUserAction([&] { tab->ReportExport(S("Getuigschrift"), S("PDF"), out.filePath(S("g.pdf")), false); });
    EXPECT_EQ(FDialogs.Last().Text, S("Er is geen studiebewijs voor deze module. Het afdrukken is geannuleerd"));

    auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
    ASSERT_NE(lijst, nullptr);
    ASSERT_TRUE(dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm())->MainDataSet()->Locate(S("IS_ID"), 2));
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), 12));
    auto* loopbaan = dynamic_cast<TLoopbaanForm*>(lijst->OpenFormLink(S("Loopbaan")));
    ASSERT_NE(loopbaan, nullptr);
    ASSERT_TRUE(loopbaan->CDSLoopbaan()->Locate(S("LB_ID"), 32));
    auto* modules = dynamic_cast<TLBModulesForm*>(loopbaan->OpenFormLink(S("Gevolgde modules")));
    ASSERT_NE(modules, nullptr);
    ASSERT_TRUE(modules->CDSLBModules->Locate(S("LD_ID"), 7804));
    // A new row of the line takes the line and its period.
    ASSERT_TRUE(modules->InsertRecord());
    TQumoClientDataSet* rij = modules->CDSLBModules;
    EXPECT_EQ(rij->FieldByName(S("LD_BEGINDATUM"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(rij->FieldByName(S("LD_EINDDATUM"))->AsDate(), QDate(2027, 6, 30));
    // Only the module is chosen by hand; line and period were already filled in by the insert.
    modules->CEModule()->SetLookupID(7804);
    ASSERT_TRUE(modules->PostRecord()) << FDialogs.Texts().join(S(" | ")).toStdString();
    EXPECT_EQ(Rows(S("SELECT LD_LOOPBAAN_FK, LD_FLAGS FROM LOOPBAANMODULE WHERE LD_MODULE_FK = 7804")),
              (QStringList{S("32|0")}));
    EXPECT_EQ(rij->FieldByName(S("LD_Module"))->AsString(), S("Voorraad (VOOR)"));
    // After the insert the new row has the focus, while the statement is about the focused row.
    // Row 7804 is Mathis's row for module 7803, fork-lift, which the printed text confirms.
    ASSERT_TRUE(modules->CDSLBModules->Locate(S("LD_ID"), 7804));
    const QString verklaring = out.filePath(S("verklaring.pdf"));
    modules->ReportExport(S("Verklaring gevolgde module"), S("PDF"), verklaring, false);
    const QString v = Pdftext::Text(verklaring);
    EXPECT_TRUE(v.contains(S("Module 7803 van loopbaan 32"))) << v.toStdString();
    EXPECT_TRUE(v.contains(S("Heftruck (HEFT)"))) << v.toStdString();
    // The statement carries the real date of today, not the work date of the demo school.
    EXPECT_TRUE(v.contains(QDate::currentDate().toString(S("dd/MM/yyyy")))) << v.toStdString();
}

// --- the modules of a career line ---------------------------------------------------------

TEST_F(ModulairTest, TheCareerModulesOfferTheModulesOfItsEducationAndTheAdmissionForSevenGroups)
{
    const struct
    {
        qint64 Loopbaan;
        QStringList InOpleiding;
        bool Toelating;
    } gevallen[] = {
        {32, {S("HEFT"), S("MAGB"), S("VOOR")}, false},
        {30, {S("VPZ")}, true},
        // Without education no module is its own.
        {29, {}, false},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Loopbaan);
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
        ASSERT_NE(lijst, nullptr);
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        ASSERT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), geval.Loopbaan - 20));
        auto* loopbaan = dynamic_cast<TLoopbaanForm*>(lijst->OpenFormLink(S("Loopbaan")));
        ASSERT_NE(loopbaan, nullptr);
        ASSERT_TRUE(loopbaan->CDSLoopbaan()->Locate(S("LB_ID"), geval.Loopbaan));
        auto* tab = dynamic_cast<TLBModulesForm*>(loopbaan->OpenFormLink(S("Gevolgde modules")));
        ASSERT_NE(tab, nullptr);
        QStringList eigen;
        TQumoClientDataSet* m = tab->CDSSelectModules;
        // The list may offer other modules too; those of the line's own education are marked with
        // "+". Only these are collected, and sorted so that the order in the list does not matter.
        for (m->First(); !m->Eof(); m->Next())
            if (m->FieldByName(S("MOInOpleiding"))->AsString() == S("+"))
                eigen << m->FieldByName(S("MO_CODE"))->AsString();
        eigen.sort();
        EXPECT_EQ(eigen, geval.InOpleiding);
        EXPECT_EQ(tab->ToelatingZichtbaar(), geval.Toelating);
        lijst->close();
        // Each case opens its own browser, so the previous one is removed before the next starts.
        delete lijst;
    }
}

TEST_F(ModulairTest, EveryScreenOfTheModuleTableIsRegistered)
{
    // The classes of the neighbouring services are screens of their own
    // areas; the table only names them.
    const QStringList diensten{S("TImportLeerlingenForm"), S("TImportLeerlingenUitgebreidForm"),
                               S("TLeerlingStudiebewijzenForm")};
    // Walks the registration table itself, so a screen added there is checked without changing
    // this test. The menu path is compared for the two kinds of form entries; for the others it is
    // enough that the class is known.
    for (const auto& entry : Regpupiladmin::Registraties()) {
        const QString klasse = QString::fromLatin1(entry.ClassName);
        if (diensten.contains(klasse))
            continue;
        SCOPED_TRACE(entry.ClassName);
        TQumoFormDef* def = FormManager().FindFormDef(klasse);
        ASSERT_NE(def, nullptr);
        if (entry.Kind == Regpupiladmin::TRegKind::rkModuleForm || entry.Kind == Regpupiladmin::TRegKind::rkForm) {
            EXPECT_EQ(def->MenuPath, QString::fromUtf8(entry.Path));
        }
    }
    TQumoFormDef* def = FormManager().FindFormDef(S("TDeliberatieModulairForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath, S("Hulpschermen|Evaluatie|Deliberatie modulair"));
}

// --- the server checks each screen's rights -------------------------------------------------

TEST_F(ModulairTest, TheJobsAndTheModuleRowsNeedTheirScreensRights)
{
    // Turns a refusal into a text that can be compared: the message of the exception, or an empty
    // string when the call went through.
    const auto fout = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    // Job 307 with 2 as its first element makes a certificate: 7803 is the module row, 78001 the
    // certificate type and 32 the career line.
    const QVariantList maak{2, QVariant(), 7803, QDate(2026, 12, 10), 0, QVariant(), 78001, 0, 32};
    const QVariantList deliberatie{2, 7801, 7803, QDate(2026, 12, 17), QDate(2026, 12, 17), -1, -1, -1, 0};
    const struct
    {
        const char* Naam;
        QList<std::pair<QString, int>> Rechten;
        bool Maken, Voorbereiden;
    } gevallen[] = {
        {"lezer", {{S("TLeerlingModulesForm"), 1}, {S("TDeliberatieModulairForm"), 1}}, false, false},
        {"secretariaat", {{S("TLeerlingModulesForm"), 1 | 2}, {S("TDeliberatieModulairForm"), 1 | 4}}, true, true},
    };
    // Raised before each call, so no two calls share a job number.
    int job = 9000;
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        Exec(S("DELETE FROM GETUIGSCHRIFT WHERE GT_LOOPBAANMODULE_FK = 7803"));
        FServer.CreateUser(S(geval.Naam), geval.Rechten);
        auto connection = FServer.Login(S(geval.Naam));
        IQumoAppServer& server = connection->Server();
        const QString maken = fout([&] { server.ExecuteJob(307, ++job, maak); });
        EXPECT_EQ(maken.contains(S("Onvoldoende rechten")), !geval.Maken) << maken.toStdString();
        // The table is checked next to the message, so that a refusal which still wrote something
        // would be noticed.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GETUIGSCHRIFT WHERE GT_LOOPBAANMODULE_FK = 7803")).toInt(),
                  geval.Maken ? 1 : 0);
        const QString voorbereiden = fout([&] { server.PrepareJob(308, ++job, deliberatie); });
        EXPECT_EQ(voorbereiden.contains(S("Onvoldoende rechten")), !geval.Voorbereiden) << voorbereiden.toStdString();
        // Removing needs the delete right.
        const QString weg = fout([&] {
            // The same job number with 1 as its first element removes. Both users lack the right
            // for it, so this must fail even for the clerk who could make the certificate.
            server.ExecuteJob(307, ++job, QVariantList{1, 1, 7803, QVariant(), QVariant(), QVariant(), 78001, QVariant(), 32});
        });
        EXPECT_TRUE(weg.contains(S("Onvoldoende rechten"))) << weg.toStdString();
    }
    // A certificate type of another institution is refused.
    Exec(S("DELETE FROM GETUIGSCHRIFT WHERE GT_LOOPBAANMODULE_FK = 7803"));
    Exec(S("UPDATE ATTEST SET AT_INSTELLING_FK = 1 WHERE AT_ID = 78001"));
    // 15 sets the bits 1, 2, 4 and 8. With these rights the refusal below has to come from the
    // institution of the certificate type.
    FServer.CreateUser(S("beheer"), {{S("TLeerlingModulesForm"), 15}});
    auto connection = FServer.Login(S("beheer"));
    const QString ander = fout([&] { connection->Server().ExecuteJob(307, ++job, maak); });
    EXPECT_TRUE(ander.contains(S("hoort niet bij de instelling"))) << ander.toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GETUIGSCHRIFT WHERE GT_LOOPBAANMODULE_FK = 7803")).toInt(), 0);
}
