// Placing pupils in class groups and subject packages (job 2), the
// class-wide change of pupil data (jobs 13 and 10) and the class numbers
// (jobs 14 and 3), driven through their screens on the demo school as the
// help-screen institution list opens them. Sint-Michiels (institution 2)
// has in 2026 the class groups 1A (6), 1A 1AL (2101) and 2A (7).

#include "Frmklasnummerstoekennen.h"
#include "Frmklassikaalwijzigen.h"
#include "Frmleerlinginklas.h"
#include "Frmleerlingnaarvk.h"
#include "Fraselectklasgroep.h"
#include "Regpupiladmin.h"
#include "school/Schooljobs.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Qumoutils.h"
#include "types/Admflags.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>

namespace {

class KlasplaatsingTest : public TModuleTest
{
protected:
    KlasplaatsingTest() : TModuleTest("KlasplaatsingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Regpupiladmin::Register(FormManager());
    }

    template <class T>
    T* OpenOpInstelling(int instelling)
    {
        return OpenFromList<T>("TLLHulpBrowseISForm", "IS_ID", instelling);
    }

    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Selects the rows of the available pupils with these enrolments, as a
    // user does with Ctrl-clicks.
    static void Selecteer(TKlasplaatsingBasisForm* form, const QList<int>& inschrijvingen)
    {
        auto* grid = Child<TQumoDBgrid>(form, "GRBeschikbaar");
        // The rows first: moving the list's cursor moves the grid's.
        QList<int> rows;
        for (int iu : inschrijvingen) {
            ASSERT_TRUE(form->CDSSelectLeerlingInJaar->Locate(S("IU_ID"), iu)) << iu;
            rows << form->CDSSelectLeerlingInJaar->RecNo() - 1;
        }
        grid->selectionModel()->clearSelection();
        for (int row : std::as_const(rows))
            grid->selectionModel()->select(grid->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    static QString Rij(TDataSet& rijen, int iu, const char* veld)
    {
        EXPECT_TRUE(rijen.Locate(S("J_INTEGER6"), iu)) << iu;
        return rijen.FieldByName(S(veld))->AsString();
    }

    int Count(const QString& sql) { return Value(S("SELECT COUNT(*) FROM (") + sql + S(") X")).toInt(); }
};

// --- placement in a class group ---------------------------------------------------------------

TEST_F(KlasplaatsingTest, PlacingAsksBeforeAnotherClassGroupAndTheServerMovesTheCareers)
{
    // Ella Vermeulen's career of last year runs into October and she was a
    // newcomer; her career of this year starts later.
    Exec(S("UPDATE LOOPBAAN SET LB_TOT = '2026-09-30', LB_ANDERSTALIGENIEUWKOMER = '+' WHERE LB_ID = 13"));
    Exec(S("UPDATE LOOPBAAN SET LB_VAN = '2026-10-01' WHERE LB_ID = 33"));
    // Marie Claes is a newcomer this year.
    Exec(S("UPDATE LOOPBAAN SET LB_ANDERSTALIGENIEUWKOMER = '+' WHERE LB_ID = 27"));
    auto* form = OpenOpInstelling<TPlaatsLeerlingInKlasForm>(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Hulpschermen Leerlingen in klas plaatsen"));
    // Without a date the lists stay closed and nothing can be placed.
    EXPECT_FALSE(form->CDSSelectLeerlingInJaar->Active());
    EXPECT_FALSE(Enabled(form, "APlaatsInKlas"));
    Child<TQumoDBDateEdit>(form, "DEDATUM")->SetDate(QDate(2026, 9, 1));
    ASSERT_TRUE(form->CDSSelectLeerlingInJaar->Active());
    TQumoClientDataSet* klasgroepen = form->FSelectKlasGroep->CDSSelectKlasGroep;
    ASSERT_TRUE(klasgroepen->Locate(S("KG_ID"), 2101));
    EXPECT_TRUE(form->CDSLeerlingVanKlasgroepOpDatum->Active());
    EXPECT_TRUE(form->CDSLeerlingVanKlasgroepOpDatum->IsEmpty());

    Selecteer(form, {21, 13}); // Marie Claes, Ella Vermeulen
    Trigger(form, "APlaatsInKlas");
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    TQumoClientDataSet* rijen = form->CDSTempInKlas;
    EXPECT_EQ(rijen->RecordCount(), 2);
    EXPECT_EQ(Rij(*rijen, 21, "J_TEXT3"), S("1A 1A"));
    EXPECT_EQ(Rij(*rijen, 21, "J_TEXT4"), S("1A 1AL"));
    EXPECT_EQ(Rij(*rijen, 21, "J_INTEGER7"), S("2105")); // the class group's package
    EXPECT_EQ(Rij(*rijen, 21, "BehoudenVK"), S("Neen"));
    auto* pages = Child<QTabWidget>(form, "PCMain");
    EXPECT_TRUE(pages->isTabVisible(1));

    // Another class group for Marie: asked, and No keeps the first choice.
    ASSERT_TRUE(klasgroepen->Locate(S("KG_ID"), 7));
    Selecteer(form, {21});
    FDialogs.ExpectQuestion(mrNo, S("reeds in klas"));
    Trigger(form, "APlaatsInKlas");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Leerling Marie Claes wordt op 01/09/2026 reeds in klas 1A 1AL geplaatst.\r\n"
                "Wenst u dit te veranderen naar plaatsen in klas Tweede jaar A-stroom Tweede jaar A-stroom ?"));
    EXPECT_EQ(Rij(*rijen, 21, "J_INTEGER4"), S("2101"));
    // The same class group again asks nothing.
    ASSERT_TRUE(klasgroepen->Locate(S("KG_ID"), 2101));
    Selecteer(form, {21});
    const int vragen = FDialogs.Count();
    Trigger(form, "APlaatsInKlas");
    EXPECT_EQ(FDialogs.Count(), vragen);
    EXPECT_EQ(rijen->RecordCount(), 2);

    // The newcomer mark of last year stays behind: remarked, not an error.
    Trigger(form, "AServerJob");
    EXPECT_EQ(FDialogs.Count(), vragen);
    EXPECT_TRUE(form->Executed());
    EXPECT_FALSE(Enabled(form, "AServerJob"));
    EXPECT_EQ(Rij(*rijen, 13, "J_LONGTEXT4"), S("was AN/GAN leerling"));
    EXPECT_EQ(Rij(*rijen, 21, "J_LONGTEXT4"), QString());
    // Marie's career of this year began that day: it changed in place and
    // she stays a newcomer.
    EXPECT_EQ(Rows(S("SELECT LB_ID, LB_VAN, LB_TOT, LB_KLASGROEP_FK, LB_VAKKENPAKKET_FK, LB_ANDERSTALIGENIEUWKOMER "
                     "FROM LOOPBAAN WHERE LB_INUIT_FK = 21 ORDER BY LB_VAN")),
              QStringList{S("27|2026-09-01|2027-06-30|2101|2105|+")});
    // Ella's old career ends the day before; the new one runs up to her
    // later career and keeps that she was a newcomer.
    EXPECT_EQ(Rows(S("SELECT LB_VAN, LB_TOT, LB_KLASGROEP_FK, LB_ANDERSTALIGENIEUWKOMER, LB_GEWEZENANDERSTALIG "
                     "FROM LOOPBAAN WHERE LB_INUIT_FK = 13 ORDER BY LB_VAN")),
              (QStringList{S("2025-09-01|2026-08-31|3|+|-"), S("2026-09-01|2026-09-30|2101|-|+"),
                           S("2026-10-01|2027-06-30|7|-|-")}));
    EXPECT_EQ(Value(S("SELECT J_DATE2 FROM JOBDATA WHERE J_JOBTYPE = 2 AND J_INTEGER6 = 13")).toString().left(10),
              S("2026-09-30"));

    // Back to "Details": the job is cleaned and the lists read again.
    pages->setCurrentIndex(0);
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_FALSE(pages->isTabVisible(1));
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 2")), 0);
    ASSERT_TRUE(klasgroepen->Locate(S("KG_ID"), 2101));
    EXPECT_EQ(form->CDSLeerlingVanKlasgroepOpDatum->RecordCount(), 2);

    // A row the server cannot carry out is reported once.
    Selecteer(form, {14});
    Trigger(form, "APlaatsInKlas");
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-08-15' WHERE IU_ID = 14"));
    Trigger(form, "AServerJob");
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn fouten opgetreden bij het leerlingen in klas plaatsen"));
    EXPECT_EQ(Rij(*rijen, 14, "J_LONGTEXT4"), S("Leerling is op 01/09/2026 niet ingeschreven"));
    EXPECT_EQ(Value(S("SELECT LB_KLASGROEP_FK FROM LOOPBAAN WHERE LB_ID = 34")).toInt(), 7);

    // The print shows the rows and takes the job.
    QStringList params;
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    QTemporaryDir out;
    const QString file = out.filePath(S("inklas.pdf"));
    form->ReportExport(S("Verslag leerlingen in klas plaatsen"), S("PDF"), file, false);
    const QString text = Pdftext::Text(file);
    EXPECT_TRUE(text.contains(S("Van den Broeck"))) << text.toStdString();
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(form->JobID()))) << params.join(S(",")).toStdString();
    form->close();
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 2")), 0);
}

TEST_F(KlasplaatsingTest, WithoutClassGroupsTheRowsNameTheClassesOnly)
{
    Adminprefs::TypeSchool() = tsBasisSchool;
    Adminprefs::GebruikKlasGroepen() = false;
    auto* form = OpenOpInstelling<TPlaatsLeerlingInKlasForm>(2);
    ASSERT_NE(form, nullptr);
    Child<TQumoDBDateEdit>(form, "DEDATUM")->SetDate(QDate(2026, 10, 1));
    ASSERT_TRUE(form->FSelectKlasGroep->CDSSelectKlasGroep->Locate(S("KG_ID"), 2101));
    Selecteer(form, {21});
    Trigger(form, "APlaatsInKlas");
    EXPECT_EQ(Rij(*form->CDSTempInKlas, 21, "J_TEXT3"), S("1A"));
    EXPECT_EQ(Rij(*form->CDSTempInKlas, 21, "J_TEXT4"), S("1A"));
}

TEST_F(KlasplaatsingTest, KeepingThePackageCarriesLastYearsOverOnlyInSpecialPrimarySchoolsOnTheFirstOfSeptember)
{
    // No package of this year of their own; last year Ella had package 1A,
    // Warre none but the administrative group of package 1ALAT, Rune
    // neither.
    Exec(S("UPDATE LOOPBAAN SET LB_VAKKENPAKKET_FK = NULL WHERE LB_ID IN (14, 16, 33, 34, 36)"));
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = 7802 WHERE LB_ID = 14"));
    Exec(S("UPDATE VAKKENPAKKET SET VK_ADMGROEP_FK = 7802 WHERE VK_ID = 2105"));
    const auto pakketten = [this](const QDate& datum) {
        auto* form = OpenOpInstelling<TPlaatsLeerlingInKlasForm>(2);
        Child<QCheckBox>(form, "CBBehoudenVK")->setChecked(true);
        Child<TQumoDBDateEdit>(form, "DEDATUM")->SetDate(datum);
        EXPECT_TRUE(form->FSelectKlasGroep->CDSSelectKlasGroep->Locate(S("KG_ID"), 7));
        Selecteer(form, {13, 14, 16});
        Trigger(form, "APlaatsInKlas");
        QStringList result;
        for (int iu : {13, 14, 16})
            result << Rij(*form->CDSTempInKlas, iu, "J_INTEGER7");
        EXPECT_EQ(Rij(*form->CDSTempInKlas, 13, "J_BOOLEAN1"), S("-"));
        form->close();
        return result;
    };
    EXPECT_EQ(pakketten(QDate(2026, 9, 1)), (QStringList{"0", "0", "0"}));
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (99001, 'HSTX', '221', "
           "'Buitengewoon lager')"));
    Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = 99001 WHERE SC_ID = 2"));
    // By code, then by administrative group, else none.
    EXPECT_EQ(pakketten(QDate(2026, 9, 1)), (QStringList{"2104", "2105", "0"}));
    EXPECT_EQ(pakketten(QDate(2026, 9, 2)), (QStringList{"0", "0", "0"}));
}

// --- assignment to a subject package ------------------------------------------------------------

TEST_F(KlasplaatsingTest, AssigningAPackageDescribesTheCurrentOneAndAsksOnlyForAnotherPackage)
{
    // Warre's package is one the institution does not know.
    Exec(S("UPDATE LOOPBAAN SET LB_VAKKENPAKKET_FK = 2101 WHERE LB_ID = 34"));
    auto* form = OpenOpInstelling<TToewijzingLeerlingVakkenpakketForm>(2);
    ASSERT_NE(form, nullptr);
    Child<TQumoDBDateEdit>(form, "DEDATUM")->SetDate(QDate(2026, 10, 1));
    ASSERT_TRUE(form->CDSVakkenpakket->Locate(S("VK_ID"), 2105));
    EXPECT_TRUE(form->CDSBrowseLLPerVakkenpakket->Active());
    Selecteer(form, {13, 21, 14});
    Trigger(form, "AToewijzing");
    TQumoClientDataSet* rijen = form->CDSTempInKlas;
    EXPECT_EQ(Rij(*rijen, 13, "J_TEXT3"), S("1A Eerste jaar A-stroom"));
    EXPECT_EQ(Rij(*rijen, 21, "J_TEXT3"), S("Geen"));
    EXPECT_EQ(Rij(*rijen, 14, "J_TEXT3"), S("Niet gevonden"));
    EXPECT_EQ(Rij(*rijen, 21, "J_TEXT4"), S("1ALAT Eerste jaar A-stroom Latijn"));
    EXPECT_EQ(Rij(*rijen, 21, "J_INTEGER4"), QString()); // the class is not kept
    EXPECT_EQ(rijen->FieldByName(S("J_TEXT3"))->DisplayLabel(), S("Huidige vakkenpakket"));
    // The package list stays on the chosen package.
    EXPECT_EQ(form->CDSVakkenpakket->FieldByName(S("VK_ID"))->AsInteger(), 2105);

    const int vragen = FDialogs.Count();
    Selecteer(form, {21});
    Trigger(form, "AToewijzing");
    EXPECT_EQ(FDialogs.Count(), vragen);
    ASSERT_TRUE(form->CDSVakkenpakket->Locate(S("VK_ID"), 2104));
    Selecteer(form, {21});
    FDialogs.ExpectQuestion(mrYes, S("teogewezen"));
    Trigger(form, "AToewijzing");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Leerling Marie Claes heeft op 01/10/2026 reeds vakkenpakket 1ALAT Eerste jaar A-stroom Latijn "
                "teogewezen.\r\nWenst u dit te veranderen in vakkenpakket 1A Eerste jaar A-stroom ?"));
    EXPECT_EQ(Rij(*rijen, 21, "J_INTEGER7"), S("2104"));

    // Deleting the last row goes back to "Details".
    auto* pages = Child<QTabWidget>(form, "PCMain");
    pages->setCurrentIndex(1);
    for (int i = 0; i < 3; ++i)
        Trigger(form, "ARijVerwijderen");
    EXPECT_TRUE(rijen->IsEmpty());
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(pages->isTabVisible(1));

    // Executed: Marie's class group follows the package, from the date.
    Selecteer(form, {21});
    Trigger(form, "AToewijzing");
    Trigger(form, "AServerJob");
    EXPECT_EQ(Rows(S("SELECT LB_VAN, LB_TOT, LB_KLASGROEP_FK, COALESCE(LB_VAKKENPAKKET_FK, 0) FROM LOOPBAAN "
                     "WHERE LB_INUIT_FK = 21 ORDER BY LB_VAN")),
              (QStringList{S("2026-09-01|2026-09-30|6|0"), S("2026-10-01|2027-06-30|6|2104")}));
    QTemporaryDir out;
    const QString file = out.filePath(S("vakp.pdf"));
    form->ReportExport(S("Verslag leerlingen toewijzen aan vakkenpakket"), S("PDF"), file, false);
    EXPECT_TRUE(Pdftext::Text(file).contains(S("Claes")));
}

// --- class-wide change --------------------------------------------------------------------------

class KlassikaalTest : public KlasplaatsingTest
{
protected:
    void PrepareServer() override
    {
        // A field the dictionary names without saying what it holds.
        Exec(S("INSERT INTO DATADICTIONARY (DD_ID, DD_SOORT, DD_TABEL, DD_NAAM, DD_WAARDE) "
               "VALUES (99001, 'V', 'LEERLING', 'LL_WEBSITE', 'Website')"));
        // Own captions of pupil flags 7 and 8; flag 7's is only "Vlag 7".
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
               "(99011, 'LLFVC', 'VLAG7', 'Vlag 7'), (99012, 'LLFVC', 'VLAG8', 'Busrijen')"));
    }

    TWijzigKlassikaalForm* Voorbereid()
    {
        auto* form = OpenOpInstelling<TWijzigKlassikaalForm>(2);
        EXPECT_NE(form, nullptr);
        Trigger(form, "APrepareExecute");
        // Only 2A is ticked.
        EXPECT_TRUE(form->CDSSelectKlassikaal->Locate(S("J_INTEGER1"), 7));
        form->CDSSelectKlassikaal->Edit();
        form->CDSSelectKlassikaal->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
        form->CDSSelectKlassikaal->Post();
        return form;
    }

    static void Kies(TWijzigKlassikaalForm* form, const char* tabel, const QString& veld)
    {
        auto* tabellen = Child<QComboBox>(form, "CBTable");
        tabellen->setCurrentIndex(tabellen->findText(S(tabel)));
        auto* velden = Child<QComboBox>(form, "CBField");
        const int index = velden->findText(veld);
        ASSERT_GE(index, 0) << veld.toStdString();
        velden->setCurrentIndex(index);
    }
};

TEST_F(KlassikaalTest, APlainFieldIsSetInTheTickedClassGroupsOnly)
{
    auto* form = Voorbereid();
    EXPECT_EQ(form->CDSSelectKlassikaal->RecordCount(), 3);
    EXPECT_FALSE(Child<QWidget>(form, "PTop")->isEnabled());
    EXPECT_FALSE(Enabled(form, "APrepareExecute")); // no field yet
    Kies(form, "Leerling loopbaan", S("LB_VRIJVELD1"));
    const auto* lijst = form->FieldList(S("Loopbaan"));
    ASSERT_NE(lijst, nullptr);
    QStringList velden;
    for (const auto& info : *lijst)
        velden << info->FFieldName;
    EXPECT_TRUE(velden.contains(S("LB_KLASNUMMER")));
    EXPECT_FALSE(velden.contains(S("LB_VAN")));      // never offered
    EXPECT_FALSE(velden.contains(S("LB_FLAGS")));    // no career flag is offered
    EXPECT_FALSE(velden.contains(S("LB_ION_FKP")));  // no code table
    EXPECT_EQ(Child<QStackedWidget>(form, "PCWaarde")->currentIndex(), int(TWijzigKlassikaalForm::pgTekst));
    Child<QLineEdit>(form, "ETekstWaarde")->setText(S("Zwemmen"));
    Trigger(form, "APrepareExecute");
    EXPECT_EQ(FDialogs.Last().Text, S("De leerlingrecords werden zonder fouten aangepast."));
    EXPECT_EQ(Rows(S("SELECT LB_ID FROM LOOPBAAN WHERE LB_VRIJVELD1 = 'Zwemmen' ORDER BY LB_ID")),
              (QStringList{"33", "34", "35", "36"}));
    EXPECT_TRUE(form->Prepared());

    // Only empty fields: the careers that have a value keep it.
    Exec(S("UPDATE LOOPBAAN SET LB_VRIJVELD1 = NULL WHERE LB_ID IN (35, 36)"));
    Child<QLineEdit>(form, "ETekstWaarde")->setText(S("Judo"));
    Child<QRadioButton>(form, "RBLeeg")->click();
    Trigger(form, "APrepareExecute");
    EXPECT_EQ(Rows(S("SELECT LB_VRIJVELD1 FROM LOOPBAAN WHERE LB_ID BETWEEN 33 AND 36 ORDER BY LB_ID")),
              (QStringList{"Zwemmen", "Zwemmen", "Judo", "Judo"}));
    // Only records with a value; a number page for an integer field.
    Kies(form, "Leerling loopbaan", S("LB_KLASNUMMER"));
    EXPECT_EQ(Child<QStackedWidget>(form, "PCWaarde")->currentIndex(), int(TWijzigKlassikaalForm::pgGetal));
    Exec(S("UPDATE LOOPBAAN SET LB_KLASNUMMER = 4 WHERE LB_ID = 34"));
    Child<QRadioButton>(form, "RBMetWaarde")->click();
    EXPECT_TRUE(Child<QStackedWidget>(form, "PCSelectie")->isEnabled());
    Child<QDoubleSpinBox>(form, "SEGetalSelectie")->setValue(4);
    Child<QDoubleSpinBox>(form, "SEGetalWaarde")->setValue(9);
    Trigger(form, "APrepareExecute");
    EXPECT_EQ(Rows(S("SELECT LB_ID FROM LOOPBAAN WHERE LB_KLASNUMMER = 9")), QStringList{"34"});

    // Cancelling cleans the class-group list (job 13), not only job 10.
    const int job = form->JobID();
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 13 AND J_JOBID = %1").arg(job)), 3);
    Trigger(form, "ACancel");
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_FALSE(form->Prepared());
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 13")), 0);
    EXPECT_TRUE(Child<QWidget>(form, "PTop")->isEnabled());
    // Closing a prepared screen cleans it too.
    Trigger(form, "APrepareExecute");
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 13")), 3);
    form->close();
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 13")), 0);
}

TEST_F(KlassikaalTest, AFlagBitIsSwitchedForAllRecordsWithTheSchoolsCaptions)
{
    auto* form = Voorbereid();
    Kies(form, "Leerling Fiche", S("Busrijen"));
    const auto* lijst = form->FieldList(S("leerling"));
    ASSERT_NE(lijst, nullptr);
    QStringList vlaggen;
    for (const auto& info : *lijst)
        if (info->FBitNumber == 7)
            vlaggen << info->FFlagName;
    // "Vlag 7" is no caption of the school's own: the built-in one stays.
    EXPECT_EQ(vlaggen, QStringList{Admflags::LeerlingFlags().value(6)});
    for (const char* keuze : {"RBLeegmaken", "RBLeeg", "RBMetWaarde"})
        EXPECT_FALSE(Child<QRadioButton>(form, keuze)->isEnabled()) << keuze;
    EXPECT_EQ(Child<QStackedWidget>(form, "PCWaarde")->currentIndex(), int(TWijzigKlassikaalForm::pgVlag));
    EXPECT_EQ(form->FlagMask(), 0x7FFFFFFF & ~(1 << 8));
    Child<QRadioButton>(form, "RBAan")->click();
    EXPECT_EQ(form->FlagMask(), 1 << 8);
    Exec(S("UPDATE LEERLING SET LL_FLAGS = 1 WHERE LL_ID = 13"));
    const QString bit8 = S("SELECT LL_ID, COALESCE(LL_FLAGS, 0) & 256 FROM LEERLING WHERE LL_ID BETWEEN 12 AND 17 "
                           "ORDER BY LL_ID");
    Trigger(form, "APrepareExecute");
    EXPECT_EQ(Rows(bit8), (QStringList{"12|0", "13|256", "14|256", "15|256", "16|256", "17|0"}));
    EXPECT_EQ(Value(S("SELECT LL_FLAGS FROM LEERLING WHERE LL_ID = 13")).toInt(), 257);
    Child<QRadioButton>(form, "RBUit")->click();
    Trigger(form, "APrepareExecute");
    EXPECT_EQ(Rows(bit8), (QStringList{"12|0", "13|0", "14|0", "15|0", "16|0", "17|0"}));
    EXPECT_EQ(Value(S("SELECT LL_FLAGS FROM LEERLING WHERE LL_ID = 13")).toInt(), 1);

    // Back to a table chosen before: its list is the one built then.
    const TFieldInfo* eerste = lijst->front().get();
    Kies(form, "Leerling loopbaan", S("LB_VRIJVELD2"));
    Kies(form, "Leerling Fiche", S("Busrijen"));
    EXPECT_EQ(form->FieldList(S("leerling"))->front().get(), eerste);
}

TEST_F(KlassikaalTest, CodeTablesFollowTheInstitutionAndAnUndecidableFieldIsReported)
{
    auto* form = OpenOpInstelling<TWijzigKlassikaalForm>(2);
    ASSERT_NE(form, nullptr);
    // Sint-Michiels' school has the secondary main structure 311.
    Kies(form, "Leerling loopbaan", S("LB_FINANCIEERBAARHEID_FKP"));
    EXPECT_EQ(Child<QStackedWidget>(form, "PCWaarde")->currentIndex(), int(TWijzigKlassikaalForm::pgCode));
    EXPECT_EQ(form->CodeType(), S("FINS"));
    // De Zonnebloem's school names none: the primary table.
    Child<TQumoLookupEdit>(form, "LEinstelling")->SetLookupID(1);
    Kies(form, "Leerling loopbaan", S("LB_VRIJVELD1"));
    Kies(form, "Leerling loopbaan", S("LB_FINANCIEERBAARHEID_FKP"));
    EXPECT_EQ(form->CodeType(), S("FINB"));
    // An institution the list does not hold counts as main structure 999.
    Child<TQumoLookupEdit>(form, "LEinstelling")->SetLookupID(-1);
    EXPECT_EQ(form->Hoofdstructuur(), S("999"));
    Kies(form, "Leerling loopbaan", S("LB_VRIJVELD1"));
    Kies(form, "Leerling loopbaan", S("LB_FINANCIEERBAARHEID_FKP"));
    EXPECT_EQ(form->CodeType(), S("FINS"));
    EXPECT_EQ(form->CDSParamLookup->RecordCount(), 3);
    // A per-institution code table.
    Kies(form, "Leerling Inschrijving", S("IU_VRIJPARAM1_FKP"));
    EXPECT_EQ(form->CodeType(), S("IUVP1"));
    // A foreign key with its list, named with the school's parent caption.
    Kies(form, "Leerling Fiche", S("Vader Nationaliteit"));
    EXPECT_EQ(Child<QStackedWidget>(form, "PCWaarde")->currentIndex(), int(TWijzigKlassikaalForm::pgSleutel));
    EXPECT_EQ(form->CDSLookup->ProvName(), S("DSPSelectNationaliteit"));
    // A field whose contents nobody knows.
    Kies(form, "Leerling Fiche", S("Website"));
    EXPECT_EQ(FDialogs.Last().Text,
              S("EClientError error raised, with message: Kan niet beslissen hoe veld \"LL_WEBSITE\" te selecteren."));
}

TEST_F(KlassikaalTest, TheServerRefusesWhatTheScreenDoesNotOffer)
{
    auto* form = Voorbereid();
    const int job = form->JobID();
    const auto run = [&](const QVariantList& data) -> QString {
        try {
            FServer.Session()->ExecuteJob(10, job, data);
        } catch (const EQumoError& e) {
            return e.Message();
        }
        return {};
    };
    const QDate datum(2026, 12, 17);
    struct TGeval
    {
        QVariantList Data;
        const char* Fout;
    };
    const QList<TGeval> gevallen = {
        {{2, datum, S("PERSONEEL"), S("PE_NAAM"), S("x"), 0, QVariant(), QVariant()},
         "Tabel \"PERSONEEL\" kan niet klassikaal gewijzigd worden"},
        {{2, datum, S("leerling"), S("LL_NAAM"), S("x"), 0, QVariant(), QVariant()},
         "Veld \"LL_NAAM\" kan niet klassikaal gewijzigd worden"},
        {{2, datum, S("leerling"), S("LL_EMAIL = 'a', LL_NAAM"), S("x"), 0, QVariant(), QVariant()},
         "Veld \"LL_EMAIL = 'a', LL_NAAM\" kan niet klassikaal gewijzigd worden"},
        {{2, datum, S("Loopbaan"), S("LB_ION_FKP"), 1, 0, QVariant(), QVariant()},
         "Veld \"LB_ION_FKP\" kan niet klassikaal gewijzigd worden"},
        {{2, datum, S("leerling"), S("LL_FLAGS"), 1 << 12, 0, QVariant(), true},
         "Vlag 12 van veld LL_FLAGS kan niet klassikaal gewijzigd worden"},
        {{2, datum, S("leerling"), S("LL_FLAGS"), (1 << 8) | 1, 0, QVariant(), true},
         "Vlag -1 van veld LL_FLAGS kan niet klassikaal gewijzigd worden"},
        {{2, datum, S("Loopbaan"), S("LB_KLASNUMMER"), S("tien"), 0, QVariant(), QVariant()},
         "Ongeldige waarde \"tien\" voor veld LB_KLASNUMMER"},
    };
    for (const TGeval& geval : gevallen)
        EXPECT_EQ(run(geval.Data).toStdString(), geval.Fout);
    EXPECT_EQ(Count(S("SELECT LL_ID FROM LEERLING WHERE LL_NAAM = 'x' OR LL_EMAIL = 'a'")), 0);
    // What the screen offers goes through, bound as the field's kind.
    EXPECT_EQ(run({2, datum, S("LOOPBAAN"), S("lb_klasnummer"), S("12"), 0, QVariant(), QVariant()}), QString());
    EXPECT_EQ(Count(S("SELECT LB_ID FROM LOOPBAAN WHERE LB_KLASNUMMER = 12")), 4);
}

// --- class numbers ------------------------------------------------------------------------------

TEST_F(KlasplaatsingTest, ClassNumbersArePreparedAssignedAndResetAsTheOptionsSay)
{
    // Without an institution or a date nothing can be prepared.
    auto* los = dynamic_cast<TKlasnummersToekennenForm*>(
        Mgrdock::NewQumoForm(nullptr, TKlasnummersToekennenForm::StaticClassName()));
    ASSERT_NE(los, nullptr);
    EXPECT_FALSE(Enabled(los, "APrepareExecute"));
    los->close();
    auto* form = OpenOpInstelling<TKlasnummersToekennenForm>(2);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Enabled(form, "APrepareExecute"));
    auto* datum = Child<TQumoDBDateEdit>(form, "DEDatum");
    datum->setText(QString());
    EXPECT_FALSE(Enabled(form, "APrepareExecute"));
    datum->SetDate(QDate(2026, 12, 17));

    // Printing before preparing does nothing.
    QTemporaryDir out;
    form->ReportExport(S("Overzicht van de toegekende nummers"), S("PDF"), out.filePath(S("leeg.pdf")), false);
    EXPECT_FALSE(QFile::exists(out.filePath(S("leeg.pdf"))));

    Trigger(form, "APrepareExecute");
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    EXPECT_EQ(form->findChild<QAction*>(S("APrepareExecute"))->text(), S("Toe&kennen"));
    EXPECT_EQ(Child<QToolButton>(form, "BPrepareExecute")->text(), S("Toe&kennen"));
    TQumoClientDataSet* klassen = form->CDSKlasSelector;
    EXPECT_EQ(klassen->RecordCount(), 2);
    ASSERT_TRUE(klassen->Locate(S("J_SHORTTEXT1"), S("2A")));
    klassen->Edit();
    klassen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    klassen->Post();
    Child<QCheckBox>(form, "CBToonLeerlingen")->setChecked(true);
    Trigger(form, "APrepareExecute");
    const QString nummers =
        S("SELECT LB_ID, COALESCE(LB_KLASNUMMER, 0) FROM LOOPBAAN WHERE LB_KLASGROEP_FK = %1 ORDER BY LB_ID");
    // Claes, Goossens, Wouters, De Smet, Dubois, Hermans by name.
    EXPECT_EQ(Rows(nummers.arg(6)),
              (QStringList{"27|1", "28|4", "29|6", "30|2", "31|3", "32|5"}));
    EXPECT_EQ(Rows(nummers.arg(7)), (QStringList{"33|0", "34|0", "35|0", "36|0"}));
    ASSERT_TRUE(klassen->Locate(S("J_SHORTTEXT1"), S("1A")));
    EXPECT_TRUE(form->CDSKlasNummerenResult->Active());
    EXPECT_EQ(form->CDSKlasNummerenResult->RecordCount(), 6);
    // A second run cleans the first result.
    Trigger(form, "APrepareExecute");
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 3 AND J_JOBID = %1").arg(job)), 6);

    QStringList params;
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    form->ReportExport(S("Overzicht van de toegekende nummers"), S("PDF"), out.filePath(S("nrs.pdf")), false);
    EXPECT_TRUE(Pdftext::Text(out.filePath(S("nrs.pdf"))).contains(S("Goossens")));
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(job))) << params.join(S(",")).toStdString();

    // Appending: only Goossens, who lost his number, gets the next one.
    // Choosing an option resets the screen.
    Exec(S("UPDATE LOOPBAAN SET LB_KLASNUMMER = NULL WHERE LB_ID = 28"));
    Child<QRadioButton>(form, "RGHerNummeren1")->click();
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_FALSE(form->Prepared());
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBID = %1").arg(job)), 0);
    EXPECT_EQ(form->findChild<QAction*>(S("APrepareExecute"))->text(), S("V&oorbereiden"));
    EXPECT_FALSE(Child<QCheckBox>(form, "CBToonLeerlingen")->isChecked());
    Trigger(form, "APrepareExecute");
    ASSERT_TRUE(form->CDSKlasSelector->Locate(S("J_SHORTTEXT1"), S("2A")));
    form->CDSKlasSelector->Edit();
    form->CDSKlasSelector->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSKlasSelector->Post();
    Trigger(form, "APrepareExecute");
    EXPECT_EQ(Rows(nummers.arg(6)), (QStringList{"27|1", "28|7", "29|6", "30|2", "31|3", "32|5"}));

    // Select all in one apply; a date change discards the job.
    Trigger(form, "ASelectAll");
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_BOOLEAN1 = '+'")), 2);
    Trigger(form, "ASelectNone");
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_BOOLEAN1 = '+'")), 0);
    datum->SetDate(QDate(2026, 12, 18));
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE IN (3, 14)")), 0);

    // Renumbering forces the careers on the date.
    EXPECT_EQ(form->LoopbaanPer(), 0);
    Child<QRadioButton>(form, "RGHerNummeren0")->click();
    EXPECT_EQ(form->LoopbaanPer(), 1);
    Child<QRadioButton>(form, "RGLoopbaanPer0")->click();
    Child<QRadioButton>(form, "RGHerNummeren1")->click();
    EXPECT_EQ(form->LoopbaanPer(), 0);
}

} // namespace

namespace {

// Job 3 on its own, per option: class 1A of Sint-Michiels has Claes (27),
// Goossens (28), Wouters (29) and De Smet (30) in class group 1A and, here,
// Dubois (31) and Hermans (32) in 1A 1AL; Dubois is of administrative group
// 7801 and De Smet left the class on 30 November.
TEST_F(KlasplaatsingTest, JobThreeNumbersPerGroupAndPeriodAsAsked)
{
    Exec(S("UPDATE LOOPBAAN SET LB_KLASGROEP_FK = 2101 WHERE LB_ID IN (31, 32)"));
    Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = 7801 WHERE LB_ID = 31"));
    Exec(S("UPDATE LOOPBAAN SET LB_TOT = '2026-11-30' WHERE LB_ID = 30"));
    const QDate datum(2026, 12, 17);
    struct TGeval
    {
        int Groeperen, Nummering, Loopbanen;
        QStringList Nummers; // LB 27 to 32
    };
    const QList<TGeval> gevallen = {
        {0, 0, 1, {"1", "3", "5", "0", "2", "4"}}, // per class, on the date: De Smet left
        {0, 0, 0, {"1", "4", "6", "2", "3", "5"}},  // per class, the whole year
        {1, 0, 0, {"1", "3", "4", "2", "1", "2"}},  // per class group
        {2, 0, 0, {"1", "3", "5", "2", "1", "4"}},  // per administrative group
    };
    TEmbeddedSession* session = FServer.Session().get();
    for (const TGeval& geval : gevallen) {
        Exec(S("UPDATE LOOPBAAN SET LB_KLASNUMMER = NULL"));
        const int job = int(session->GetNewID(S("GEN_JOBID")));
        session->ExecuteJob(14, job, QVariantList{2, datum, 1, S("+"), S("-")});
        Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = '-' WHERE J_JOBTYPE = 14 AND J_SHORTTEXT1 <> '1A'"));
        session->PrepareJob(3, job, QVariantList{datum, geval.Groeperen, geval.Nummering, geval.Loopbanen});
        session->ExecuteJob(3, job, QVariantList{datum, geval.Groeperen, geval.Nummering, geval.Loopbanen});
        QStringList nummers;
        for (const QString& rij :
             Rows(S("SELECT COALESCE(LB_KLASNUMMER, 0) FROM LOOPBAAN WHERE LB_ID BETWEEN 27 AND 32 ORDER BY LB_ID")))
            nummers << rij;
        EXPECT_EQ(nummers, geval.Nummers) << geval.Groeperen << "/" << geval.Loopbanen;
        EXPECT_EQ(Count(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 3 AND J_JOBID = %1").arg(job)),
                  geval.Loopbanen == 1 ? 5 : 6);
        session->CleanJob(3, job, QVariant());
        session->CleanJob(14, job, QVariant());
    }
    // Appending keeps the numbers given and continues after the highest of
    // the group.
    Exec(S("UPDATE LOOPBAAN SET LB_KLASNUMMER = NULL"));
    Exec(S("UPDATE LOOPBAAN SET LB_KLASNUMMER = 8 WHERE LB_ID = 29"));
    const int job = int(session->GetNewID(S("GEN_JOBID")));
    session->ExecuteJob(14, job, QVariantList{2, datum, 1, S("+"), S("-")});
    session->ExecuteJob(3, job, QVariantList{datum, 0, 1, 0});
    EXPECT_EQ(Rows(S("SELECT LB_KLASNUMMER FROM LOOPBAAN WHERE LB_ID BETWEEN 27 AND 32 ORDER BY LB_ID")),
              (QStringList{"9", "12", "8", "10", "11", "13"}));
    // Options out of range are refused.
    EXPECT_THROW(session->ExecuteJob(3, job, QVariantList{datum, 3, 0, 0}), EQumoError);
}

} // namespace

namespace {

TEST_F(KlasplaatsingTest, TheNumberingOptionsAreKeptInTheSettings)
{
    auto* form = OpenOpInstelling<TKlasnummersToekennenForm>(2);
    ASSERT_NE(form, nullptr);
    Child<QRadioButton>(form, "RGNummerenPer2")->click();
    Child<QRadioButton>(form, "RGHerNummeren1")->click();
    Child<QRadioButton>(form, "RGLoopbaanPer1")->click();
    form->close();
    auto* again = OpenOpInstelling<TKlasnummersToekennenForm>(2);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->NummerenPer(), 2);
    EXPECT_EQ(again->HerNummeren(), 1);
    EXPECT_EQ(again->LoopbaanPer(), 1);
}

} // namespace
