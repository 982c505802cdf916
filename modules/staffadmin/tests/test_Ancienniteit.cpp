// The seniority tab of the staff file on the demo school: the stored values,
// the recalculation through the server jobs, the rebuilt details tree and
// its print; the jobs themselves against the tab's details.

#include "Frmancienniteitparams.h"
#include "Frmpersoneelancienniteit.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Builtinjobs.h"
#include "Dmqumoadmin.h"
#include "Modaldialogs.h"
#include "types/Qumoadmindbparams.h"
#include "Frmbrowsebasis.h"
#include "Pdftext.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "Typing.h"
#include "comn/Cliconf.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "comn/Qumoperiodes.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"
#include "school/Schooljobs.h"
#include "staff/Ancientimeline.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Frmpersoneelancienniteit;

namespace {

// Every node text of the tree, depth first.
QStringList Teksten(QTreeWidget* tree)
{
    // The head of a subtree comes before its children, so for a tree with one head `mid(1, 2)`
    // gives the first two nodes under it. Column 0 alone is read.
    QStringList texts;
    // A lambda cannot name itself, so the recursion goes through a std::function that the lambda
    // captures by reference.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        texts << item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i));
    return texts;
}

// The nodes with a display object, depth first.
QList<TShowVolgnummer*> Objecten(QTreeWidget* tree)
{
    QList<TShowVolgnummer*> shows;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        // The node keeps its display object as a bare void pointer, so the cast relies on the tab
        // having stored a TShowVolgnummer there. A node without one yields null and is skipped,
        // but its children are still walked. Callers sort out the concrete kinds with
        // dynamic_cast.
        if (auto* show = static_cast<TShowVolgnummer*>(item->data(0, Qt::UserRole).value<void*>()))
            shows << show;
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i));
    return shows;
}

// Gives the tests a staff list and the seniority tab opened from it, extra rows for staff member
// 1, and two ways to run the jobs: the real handlers registered in PrepareServer, or the recording
// ones that RecordJobs puts in their place under the same numbers.
class AncienniteitTest : public TStaffModuleTest
{
protected:
    AncienniteitTest() : TStaffModuleTest("AncienniteitTest") {}

    void PrepareServer() override
    {
        // Jobs 99 and 301 run for real in a test that does not call RecordJobs.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // The main structure and administrative state codes the demo's
        // assignments refer to; an ambt 5 for the suffix; a reduced
        // performance of 5 of the 20 hours of an assignment of 2025-2026.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
               "(9003, 'HOOF', '311', 'Gewoon voltijds secundair onderwijs') ON CONFLICT DO NOTHING"));
        // The rows name the structure by the id just inserted, so the PARMTAB insert has to come
        // first.
        Exec(S("UPDATE OPDRACHT SET OP_HOOFDSTRUCTUUR_FKP = 9003 WHERE OP_DIENSTVERBAND_FK IN (2, 4)"));
        // The offices of kind 1 in personnel category 06 (a TBS from the 21st
        // birthday on, 303 days a year).
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
               "(9004, 'PSCA', '06', 'Onderwijzend personeel'), (9015, 'AMSO', '1', 'Wervingsambt')"));
        // Both rows point at the kind (9015) and the category (9004) inserted just above, which
        // ties the offices 8102 and 8103 to them.
        Exec(S("INSERT INTO AMBTCONTROLE (AC_ID, AC_AMBT_FK, AC_SOORT_FKP, AC_PERSONEELSCATEGORIE_FKP) VALUES "
               "(9001, 8102, 9015, 9004), (9002, 8103, 9015, 9004)"));
        Exec(S("INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING) VALUES "
               "(8105, '00000005', 'O', 'Leermeester')"));
        // The suffix in AA_RESERVE3 starts with a blank because it is put straight behind the
        // office's description: "Leermeester" and " OV3" make "Leermeester OV3". This row has no
        // transitional measure, which TransitionalMeasureLinks relies on for its hidden link.
        Exec(S("INSERT INTO ANCIENNITEITADD (AA_ID, AA_PERSONEEL_FK, AA_AMBT_FK, AA_SCHOLENGEMEENSCHAP_FK, AA_BEREKEND, "
               "AA_VOLDOENDE, AA_HS321OV123, AA_RESERVE3) VALUES (3, 1, 8105, 1, '-', '-', '-', ' OV3')"));
        // Hours are stored times 10000, so 200000 is 20 hours out of 20. The administrative state
        // is looked up by its code 1, which the details show as "ATO 1".
        Exec(S("INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, OP_BEGINDATUM, "
               "OP_EINDDATUM, OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_AMBT_FK, OP_VAK_FK, OP_HOOFDSTRUCTUUR_FKP, "
               "OP_ADMTOESTAND_FKP) VALUES (900, 1, 2, 2, '2024-09-01', '2025-06-30', 200000, 200000, 8103, 8204, 9003, "
               "(SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '1'))"));
        // The interruption covers three months inside assignment 900, so the assignment falls into
        // a stretch that it overlaps and stretches that it does not. The details tests expect
        // both.
        Exec(S("INSERT INTO DIENSTONDERBREKING (DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, DO_BEGINDATUM, DO_EINDDATUM, "
               "DO_INRL, DO_INPERS, DO_INANCIENNITEIT, DO_FLAGS) VALUES (900, 1, (SELECT P_ID FROM PARMTAB WHERE "
               "P_TYPE = 'TPDO' AND P_CODE = '001'), '2024-10-01', '2024-12-31', '+', '+', '+', 0)"));
        // This row binds the interruption to the assignment for 50000, or 5 hours, which leaves 20
        // - 5 = 15 hours in the overlapped stretch.
        Exec(S("INSERT INTO OPDRACHTBIJDO (OD_ID, OD_DIENSTONDERBREKING_FK, OD_OPDRACHT_FK, OD_UREN, OD_EINDDATUM) "
               "VALUES (900, 900, 900, 50000, '2024-12-31')"));
    }

    void TearDown() override
    {
        // The opener set by TransitionalMeasureLinks refers to a local list of that test, which no
        // longer exists once the test body has returned, so it must not stay installed.
        Desktop::SetOpener({});
        TStaffModuleTest::TearDown();
    }

    // Switches the partition option by adding or deleting its parameter row. Call it before
    // OpenTab, since the tests look at the partition tab of a screen opened afterwards.
    void PerPartitie(bool on)
    {
        Exec(on ? S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) VALUES "
                    "(9101, 'DBPAR', 'ANCPP', 'Anciënniteit per partitie', '1')")
                : S("DELETE FROM PARMTAB WHERE P_ID = 9101"));
        // The parameters are read from the data module's copy, so a changed row counts only after
        // this reload. The check below catches a row that did not take effect.
        FDM->LoadDBParams();
        ASSERT_EQ(FDM->AdminDBParams().AncienniteitPerPartitie(), on);
    }

    // Sets the log flag that the screen sends along with its jobs. Until a test calls this, the
    // flag sent is 0.
    void SchrijfLog(const char* waarde)
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteString(S("Ancienniteit"), S("Log"), S(waarde));
        // The memory ini file holds its changes until they are written out, so without this the
        // settings file would stay as it was.
        ini.UpdateFile();
    }

    // Opens the tab for the staff member with that code, starting from the staff list. The
    // default, KVA, is the member with PS_ID 1 to whom the extra rows belong. The result can be
    // null, so callers assert on it before use.
    TPersoneelAncienniteitForm* OpenTab(const char* code = "KVA")
    {
        // The list is reused for as long as it exists. The QPointer becomes null when the screen
        // is destroyed, and the next call then builds a new one.
        if (!FList)
            FList = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelOverzichtForm")));
        // The ASSERT macros only work in functions returning void, so a failure is recorded here
        // and the null is handled separately.
        EXPECT_NE(FList.data(), nullptr);
        if (!FList)
            return nullptr;
        EXPECT_TRUE(FList->CDSBrowse()->Locate(S("PS_CODE"), S(code))) << code;
        auto* tab = dynamic_cast<TPersoneelAncienniteitForm*>(FList->OpenFormLink(S("Ancienniteiten")));
        EXPECT_NE(tab, nullptr);
        if (tab)
            Mgrdock::ShowQumoForm(*tab);
        return tab;
    }

    // Job 99 and 301 as the screen sends them; the real handlers are
    // replaced.
    void RecordJobs()
    {
        // Each handler captures its own type number, so one lambda serves both jobs and the log
        // still tells them apart. Nothing is calculated: the stored values stay as they were.
        for (int type : {99, 301}) {
            TServerJobHandler handler;
            handler.Execute = [this, type](TEmbeddedSession&, int jobID, const QVariant& data) {
                // The entry reads type, job id and number of data elements: "99:-1:4" is job 99
                // without a job id of its own and with four values. The values themselves go to
                // FJobData at the same index.
                FJobs << QStringLiteral("%1:%2:%3").arg(type).arg(jobID).arg(data.toList().size());
                FJobData << data.toList();
                return TJobResult{QString()};
            };
            handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
            handler.RightsKey = S("TPersoneelAncienniteitForm");
            FServer.Server().RegisterJobHandler(type, std::move(handler));
        }
    }

    void Bereken(TPersoneelAncienniteitForm& tab, int sgIndex = 0)
    {
        // The handler has to be in place before the action is triggered, because the dialog is
        // modal and the trigger does not return until it is closed. It also checks the date that
        // the dialog proposes.
        Modaldialogs::OnModalWindow<TAncienniteitParamsForm>([sgIndex](TAncienniteitParamsForm& dialog) {
            EXPECT_EQ(dialog.CBDatum()->currentText(), S("30/06/2026"));
            // Position 0 sends school community id 0 and position 1 sends id 1, as the recorded
            // job data show.
            dialog.CBSG()->setCurrentIndex(sgIndex);
            dialog.BOK()->click();
        });
        Trigger(&tab, "ACalc");
    }

    // Counts on the job id alone, whatever the job type or the type record of the rows.
    int PrintRijen(int jobID)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt();
    }

    // A guarded pointer, since the list can be closed and destroyed in the middle of a test.
    QPointer<TBrowseBasisForm> FList;
    // Runs parallel to FJobData: entry i of both belongs to the same call, so a test that starts
    // over clears the two together.
    QStringList FJobs;
    QList<QVariantList> FJobData;
};

} // namespace

TEST_F(AncienniteitTest, OpensFromTheStaffListWithTheStoredValues)
{
    TPersoneelAncienniteitForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Caption(), S("PS Steekkaart Anciënniteiten"));
    // This is the stored figure, not a calculated one: the details in ServiceSeniorityTree rebuild
    // 663 days for the same person. The two agree only after job 99 has run, see
    // JobsStoreWhatTheDetailsExplain.
    EXPECT_EQ(tab->CDSDienstAncienniteit()->FieldByName(S("PS_DIENSTANC"))->AsCurrency(), Currency(438));
    // Row 3 comes from PrepareServer, the other two from the demo school.
    EXPECT_EQ(tab->CDSAncienniteitADD()->RecordCount(), 3);
    EXPECT_EQ(tab->CDSAncienniteitVak()->RecordCount(), 1);
    EXPECT_EQ(tab->CDSAncienniteitVB()->RecordCount(), 1);
    EXPECT_EQ(tab->CDSAncienniteitVBSG()->RecordCount(), 1);
    EXPECT_EQ(tab->CDSAncienniteitOpleiding()->RecordCount(), 1);
    // Without the database option the partition tab stays hidden.
    QWidget* partitie = tab->findChild<QWidget*>(S("TSPartitie"));
    ASSERT_NE(partitie, nullptr);
    EXPECT_FALSE(tab->Pages()->isTabVisible(tab->Pages()->indexOf(partitie)));

    // The office's code and description; ambt 5 takes the row's suffix.
    TDataSet& add = *tab->CDSAncienniteitADD();
    ASSERT_TRUE(add.Locate(S("AA_ID"), 3));
    EXPECT_EQ(add.FieldByName(S("AA_AMBT"))->AsString(), S("00000005"));
    EXPECT_EQ(add.FieldByName(S("AA_AMBTOMSCHRIJVING"))->AsString(), S("Leermeester OV3"));
    ASSERT_TRUE(add.Locate(S("AA_ID"), 1));
    EXPECT_EQ(add.FieldByName(S("AA_AMBT"))->AsString(), S("301"));
    EXPECT_EQ(add.FieldByName(S("AA_AMBTOMSCHRIJVING"))->AsString(), S("Leraar secundair onderwijs graad 1"));
    // An id that does not exist gives a readable text instead of an error. A missing interruption
    // is treated differently: it stops the tree with an exception.
    EXPECT_EQ(tab->GetAmbtOmschrijving(424242), S("onbekend ambt"));
    EXPECT_EQ(tab->GetSGOmschrijving(424242), S("ongekende scholengemeenschap"));
    EXPECT_EQ(tab->GetIMOmschrijving(424242), S("ongekende inrichtende macht"));
    EXPECT_EQ(tab->GetVakOmschrijving(424242), S("ongekend vak"));
    EXPECT_EQ(tab->GetPartitieOmschrijving(424242), S("onbekende partitie"));
}

// The link of the transitional measure: hidden for "NVTTADD" and without a
// code, the TADD 2019 document for its three codes in any case.
TEST_F(AncienniteitTest, TransitionalMeasureLinks)
{
    QStringList geopend;
    // Catches the addresses instead of opening a browser. Returning true reports the opening as
    // successful.
    Desktop::SetOpener([&](const QString& url) {
        geopend << url;
        return true;
    });
    EXPECT_EQ(TPersoneelAncienniteitForm::LinkVoor(S("NVTTADD")), QString());
    EXPECT_EQ(TPersoneelAncienniteitForm::LinkVoor(QString()), QString());
    const QString tadd2019 = TPersoneelAncienniteitForm::LinkVoor(S("TADD19CAT1"));
    EXPECT_TRUE(tadd2019.startsWith(S("https://")));
    // Upper and lower case make no difference, and two of the three codes lead to the same
    // document.
    EXPECT_EQ(TPersoneelAncienniteitForm::LinkVoor(S("tadd19cat2")), tadd2019);
    EXPECT_NE(TPersoneelAncienniteitForm::LinkVoor(S("NVT")), tadd2019);

    // Row 1 gets the code for which the link must be hidden. This happens before OpenTab, so the
    // tab reads the changed row.
    Exec(S("UPDATE ANCIENNITEITADD SET AA_OVERGANGSMAATREGEL_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ANCOM' "
           "AND P_CODE = 'NVTTADD') WHERE AA_ID = 1"));
    // Stored in lower case, so that a code read from the database is also matched without regard
    // to case.
    Exec(S("UPDATE PARMTAB SET P_CODE = 'tadd19cat2' WHERE P_TYPE = 'ANCOM' AND P_CODE = 'TADD19CAT2'"));
    TPersoneelAncienniteitForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    auto* link = tab->findChild<QToolButton*>(S("SBhyperlinkTADDAmbt"));
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(tab->CDSAncienniteitADD()->Locate(S("AA_ID"), 1));
    // isHidden looks at the button's own flag. isVisible would also be false when the page around
    // the button is not shown, and would then prove nothing about the code.
    EXPECT_FALSE(!link->isHidden());
    ASSERT_TRUE(tab->CDSAncienniteitADD()->Locate(S("AA_ID"), 2));
    EXPECT_TRUE(!link->isHidden());
    link->click();
    EXPECT_EQ(geopend, QStringList{tadd2019});
    ASSERT_TRUE(tab->CDSAncienniteitADD()->Locate(S("AA_ID"), 3));
    EXPECT_FALSE(!link->isHidden());
}

// "&Berekenen": job 99 with the staff member, the school community, the
// date and the log flag of the settings file; job 301 only with the
// partition option; then the datasets in their order.
TEST_F(AncienniteitTest, RecalculationSendsTheJobs)
{
    // Must come before the recalculation, otherwise the real jobs would run and nothing would be
    // recorded.
    RecordJobs();
    TPersoneelAncienniteitForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    Bereken(*tab, 1);
    // One entry only: without the partition option job 301 is not sent.
    ASSERT_EQ(FJobs, QStringList{S("99:-1:4")});
    EXPECT_EQ(FJobData.at(0).at(0).toInt(), 1);
    EXPECT_EQ(FJobData.at(0).at(1).toInt(), 1);
    EXPECT_EQ(Builtinjobs::DateOf(FJobData.at(0).at(2)), QDate(2026, 6, 30));
    // The settings file holds no log setting yet, so the flag is 0.
    EXPECT_EQ(FJobData.at(0).at(3).toInt(), 0);
    EXPECT_EQ(tab->SGID(), 1);
    // The whole list is compared, so a dataset that is missing, extra or out of order fails the
    // test. The partition rows are absent because the option is off.
    EXPECT_EQ(tab->Vernieuwd(),
              (QStringList{S("CDSDienstAncienniteit"), S("CDSAncienniteitADD"), S("CDSAncienniteitOpleiding"),
                           S("CDSAncienniteitModule"), S("CDSAncienniteitVak"), S("CDSAncienniteitVB"),
                           S("CDSAncienniteitVBSG")}));

    // Cancelling changes nothing.
    Modaldialogs::OnModalWindow<TAncienniteitParamsForm>([](TAncienniteitParamsForm& dialog) { dialog.BAnnuleren()->click(); });
    // The count stays at the one job of the first run, so the cancelled dialog sent nothing.
    Trigger(tab, "ACalc");
    EXPECT_EQ(FJobs.size(), 1);
    // Both screens are closed so that the next OpenTab works with a tab opened after the option
    // and the log flag were set.
    tab->CloseForm();
    FList->CloseForm();

    SchrijfLog("1");
    PerPartitie(true);
    FJobs.clear();
    FJobData.clear();
    tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->Pages()->isTabVisible(tab->Pages()->indexOf(tab->findChild<QWidget*>(S("TSPartitie")))));
    Bereken(*tab);
    // Job 99 goes first. Job 301 has three values because it takes no school community: staff
    // member, date and log flag.
    EXPECT_EQ(FJobs, (QStringList{S("99:-1:4"), S("301:-1:3")}));
    EXPECT_EQ(FJobData.at(0).at(1).toInt(), 0);
    EXPECT_EQ(FJobData.at(0).at(3).toInt(), 1);
    // The log flag is the third value here, while job 99 has it as the fourth.
    EXPECT_EQ(FJobData.at(1).at(2).toInt(), 1);
    EXPECT_EQ(tab->Vernieuwd().last(), S("CDSAncienniteitADDP"));
}

// The TBS start count and its date go together.
TEST_F(AncienniteitTest, TBSStartNeedsItsDate)
{
    TPersoneelAncienniteitForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->EditRecord());
    // Only the count is filled in, so the pair is incomplete and posting must fail with the
    // message.
    Typing::Type(tab->findChild<QLineEdit*>(S("EDTBSStart")), S("120"));
    EXPECT_FALSE(tab->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text,
              S("\"TBS start getal\" en \"TBS start getal geldig op\" moeten beiden ingevuld of beiden leeg zijn."));
    // The refused post leaves the record in edit, so the date can still be added and the same
    // record posted again.
    EXPECT_EQ(tab->CDSDienstAncienniteit()->State(), dsEdit);
    Typing::Type(tab->findChild<QLineEdit*>(S("EDTBSStartDatum")), S("01/09/2020"));
    EXPECT_TRUE(tab->PostRecord());
    EXPECT_EQ(Value(S("SELECT PS_ANCTBSSTARTDATUM FROM PERSONEEL WHERE PS_ID = 1")).toString(), S("2020-09-01"));
}

// The details follow the ambt rows after "Toon details"; a new row clears
// the tree and stops following.
TEST_F(AncienniteitTest, DetailsFollowTheAmbtRows)
{
    TPersoneelAncienniteitForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    auto* tree = tab->findChild<QTreeWidget*>(S("TVADD"));
    ASSERT_NE(tree, nullptr);
    // The details belong to the current row, so the row is chosen before the action is triggered.
    ASSERT_TRUE(tab->CDSAncienniteitADD()->Locate(S("AA_ID"), 1));
    Trigger(tab, "ADetailsTADDAmbt");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).contains(S("301 Leraar secundair onderwijs graad 1; 900123 Scholengemeenschap Zonnedal")))
        << tree->topLevelItem(0)->text(0).toStdString();
    EXPECT_TRUE(tab->ToonDetailsADD());

    // Only the row changes here, the action is not triggered again. The count of one shows that
    // the old head was replaced and not added to.
    ASSERT_TRUE(tab->CDSAncienniteitADD()->Locate(S("AA_ID"), 2));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).contains(S("302 Leraar secundair onderwijs graad 2")))
        << tree->topLevelItem(0)->text(0).toStdString();

    ASSERT_TRUE(tab->findChild<QAction*>(S("ADetailsTADDAmbt"))->isEnabled());
    Trigger(tab, "ANieuwAncienniteitADD");
    EXPECT_EQ(tab->CDSAncienniteitADD()->State(), dsInsert);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_FALSE(tab->ToonDetailsADD());
    // The three yes/no fields of a new row start as "-" and not empty.
    for (const char* veld : {"AA_BEREKEND", "AA_VOLDOENDE", "AA_HS321OV123"})
        EXPECT_EQ(tab->CDSAncienniteitADD()->FieldByName(S(veld))->AsString(), S("-")) << veld;
    Trigger(tab, "AAnnulerenAncienniteitADD");
    // Cancelling does not bring the details back: moving to a stored row leaves the tree empty
    // until the action is triggered again.
    tab->CDSAncienniteitADD()->First();
    EXPECT_EQ(tree->topLevelItemCount(), 0);

    // A row typed in the record panel is stored for the staff member.
    Trigger(tab, "ANieuwAncienniteitADD");
    tab->findChild<TQumoLookupEdit*>(S("EDAA_AMBT_FK"))->SetLookupID(8101);
    tab->findChild<TQumoLookupEdit*>(S("EDAA_SCHOLENGEMEENSCHAP_FK"))->SetLookupID(1);
    // The decimal comma is accepted and the value is stored times 10000: 12,5 becomes 125000. The
    // staff member is not typed, yet the stored row carries id 1.
    Typing::Type(tab->findChild<QLineEdit*>(S("EDAA_ANCIENNITEIT")), S("12,5"));
    Trigger(tab, "ABewarenAncienniteitADD");
    EXPECT_EQ(Rows(S("SELECT AA_PERSONEEL_FK, AA_AMBT_FK, AA_SCHOLENGEMEENSCHAP_FK, AA_ANCIENNITEIT, AA_BEREKEND FROM "
                     "ANCIENNITEITADD WHERE AA_AMBT_FK = 8101")),
              QStringList{S("1|8101|1|125000|-")});
}

// The service seniority's tree: the head carries the totals, the
// institution of an assignment is shown under it.
TEST_F(AncienniteitTest, ServiceSeniorityTree)
{
    TPersoneelAncienniteitForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    Trigger(tab, "ADetailsDienstAnc");
    auto* tree = tab->findChild<QTreeWidget*>(S("TVDienstAnc"));
    ASSERT_NE(tree, nullptr);
    // isVisibleTo asks whether the tree would show if the tab were shown, so the check does not
    // depend on the window being on screen.
    EXPECT_TRUE(tree->isVisibleTo(tab));
    EXPECT_FALSE(tab->findChild<QTreeWidget*>(S("TVTBS"))->isVisibleTo(tab));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), S("Aantal dagen: 663, effectief: 663"));
    const QStringList texts = Teksten(tree);
    // The period runs 303 days, and 303 x 1,2 = 363,6. The year node above it shows 360, so the
    // year's total is held below the sum of its period.
    EXPECT_EQ(texts.mid(1, 2), (QStringList{S("2024 : 360 totaal, 360 effectief"),
                                            S("363,6 totaal, waarvan effectief 363,6 dagen,  01/09/2024 - 30/06/2025 "
                                              "voltijds (10000/10000), 363,6 dagen met factor 1,2")}))
        << texts.join(S("\n")).toStdString();
    EXPECT_TRUE(texts.contains(S("SMZ 023456 Sint-Michiels")));
    EXPECT_TRUE(texts.contains(S("BAZ 012345 De Zonnebloem")));
}

// TADD takes the interruption bound to an assignment: the assignment of 20
// hours with 5 interrupted shows 15,00/20 and keeps 20 as its counter; the
// interruption is shown under it, not as a node of its own.
TEST_F(AncienniteitTest, BoundInterruptionReducesTheHoursShown)
{
    TPersoneelAncienniteitForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSAncienniteitADD()->Locate(S("AA_ID"), 2));
    Trigger(tab, "ADetailsTADDAmbt");
    auto* tree = tab->findChild<QTreeWidget*>(S("TVADD"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    const QStringList texts = Teksten(tree);
    // 20 - 5 = 15 hours for the stretch with the interruption. The dates remain those of the whole
    // assignment, so only the hours tell this node from those of the other stretches.
    const QString opdracht = S("15,00/20 (ATO 1)  01/09/2024 - 30/06/2025:   Leraar secundair onderwijs graad 2 (Aardrijkskunde)");
    EXPECT_TRUE(texts.contains(opdracht)) << texts.join(S("\n")).toStdString();
    EXPECT_TRUE(texts.contains(S("5,00 DO Ziekte (1)  01/10/2024 - 31/12/2024"))) << texts.join(S("\n")).toStdString();
    EXPECT_TRUE(texts.contains(S("20,00/20 (ATO 1)  01/09/2024 - 30/06/2025:   Leraar secundair onderwijs graad 2 (Aardrijkskunde)")))
        << "the periods the interruption does not overlap";
    int gevonden = 0;
    for (TShowVolgnummer* show : Objecten(tree)) {
        if (dynamic_cast<TShowDO*>(show))
            ADD_FAILURE() << "a bound interruption has a node of its own";
        // The node is found by its full text, because other stretches of the same assignment have
        // display objects too.
        if (auto* o = dynamic_cast<TShowOpdracht*>(show); o && o->FNode->text(0) == opdracht) {
            ++gevonden;
            // The counter keeps the 20 hours from before the reduction. The 15,00 exists only in
            // the text, so the counter cannot be used to read the reduced hours.
            EXPECT_EQ(o->FTeller, 20.0f);
            EXPECT_EQ(o->FNoemer, 20);
            EXPECT_EQ(o->FATO, 1);
            EXPECT_EQ(o->FCode, S("SMZ"));
            EXPECT_EQ(o->FOmschrijving, S("023456 Sint-Michiels"));
            EXPECT_EQ(o->FVakOmschrijving, S("Aardrijkskunde"));
        }
    }
    // Exactly one stretch is reduced. Without this count the checks in the loop would pass
    // unnoticed if no node matched.
    EXPECT_EQ(gevonden, 1);
}

// The TBS head adds the start count to the rebuilt days.
TEST_F(AncienniteitTest, TBSHeadAddsTheStartCount)
{
    // The start count is stored times 10000, so 1000000 is 100 days. It is set before OpenTab so
    // that the tab reads it.
    Exec(S("UPDATE PERSONEEL SET PS_ANCTBSSTART = 1000000, PS_ANCTBSSTARTDATUM = '2020-08-31' WHERE PS_ID = 1"));
    TPersoneelAncienniteitForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    Trigger(tab, "ADetailsTBS");
    auto* tree = tab->findChild<QTreeWidget*>(S("TVTBS"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_TRUE(tree->isVisibleTo(tab));
    const Currency totaal = tab->JaarList().GetDagenAantal();
    // With zero rebuilt days the head would show the start count alone, and the addition below
    // would not be tested.
    EXPECT_GT(totaal, Currency());
    // The start count goes into the total only; the effective days remain those of the rebuilt
    // years.
    EXPECT_EQ(tree->topLevelItem(0)->text(0),
              S("Aantal dagen: %1, effectief: %2").arg(G(Currency(100) + totaal), G(tab->JaarList().GetDagenEffectief())));
    auto* show = static_cast<TShowTBS*>(tree->topLevelItem(0)->data(0, Qt::UserRole).value<void*>());
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->RecordType(), S("T"));
    EXPECT_EQ(show->FTotaal, Currency(100) + totaal);
}

// The period node: the load as shown (4991 to 5009 as 5000) and as kept.
TEST(AncienniteitTekst, PeriodNodeText)
{
    // The load is given as a fraction of a full one, in ten-thousandths once converted: 0.4995 is
    // kept as 4995 but shown as 5000, as it lies between 4991 and 5009. 0.4 lies outside that
    // range and stays 4000 in both.
    struct Geval
    {
        double uren;
        const char* soort;
        int getoond;
        int bewaard;
    };
    for (const Geval& g : {Geval{0.5, "voltijds", 5000, 5000}, Geval{0.4995, "voltijds", 5000, 4995},
                           Geval{0.4, "halftijds", 4000, 4000}, Geval{1.0, "voltijds", 10000, 10000}}) {
        const QString tekst = PeriodeTekst(Currency(30), Currency::FromDouble(12.5), QDate(2024, 9, 1),
                                           QDate(2024, 9, 30), g.uren, Currency::FromDouble(1.2));
        EXPECT_EQ(tekst, S("30 totaal, waarvan effectief 12,5 dagen,  01/09/2024 - 30/09/2024 %1 (%2/10000), 30 dagen "
                           "met factor 1,2")
                             .arg(S(g.soort))
                             .arg(g.getoond))
            << g.uren;
        // The rounding is for display only; a calculation with the load uses the unrounded value.
        EXPECT_EQ(Ponderatie(g.uren), g.bewaard) << g.uren;
    }
}

// An interruption that neither interruption dataset holds stops the tree.
TEST_F(AncienniteitTest, MissingInterruptionIsAnError)
{
    TPersoneelAncienniteitForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    Trigger(tab, "ADetailsDienstAnc");
    auto* tree = tab->findChild<QTreeWidget*>(S("TVDienstAnc"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    // The head from the built tree serves as parent, and the period carries an id that no
    // interruption has.
    TPeriodeDienstOnderbreking weg(QDate(2025, 1, 1), QDate(2025, 1, 5), 424242);
    try {
        // The message is part of what is checked, hence a try block instead of a plain check that
        // something is thrown.
        tab->ShowDienstOnderbreking(tree->topLevelItem(0), weg);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Dienstonderbreking met ID 424242 niet teruggevonden"));
    }
}

// The print: no rows while nothing was built; then one job id for the
// screen, its rows replaced by each print, one per node with a display
// object, the year in CODE; the rows go with the screen.
TEST_F(AncienniteitTest, DetailsPrint)
{
    QTemporaryDir dir;
    TPersoneelAncienniteitForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    tab->Pages()->setCurrentIndex(4); // "VWO richtgetallen": builds nothing
    tab->ReportExport(S("Details"), S("PDF"), dir.filePath(S("leeg.pdf")), false);
    // No job id is taken as long as there is nothing to print.
    EXPECT_EQ(tab->JobID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = -3")).toInt(), 0);

    // On the service tab the print builds the details it lacks.
    tab->Pages()->setCurrentIndex(0);
    const QString pdf = dir.filePath(S("details.pdf"));
    tab->ReportExport(S("Details"), S("PDF"), pdf, false);
    const int jobID = tab->JobID();
    ASSERT_GT(jobID, 0);
    auto* tree = tab->findChild<QTreeWidget*>(S("TVDienstAnc"));
    const QList<TShowVolgnummer*> shows = Objecten(tree);
    // Guards the comparisons below against passing on an almost empty tree.
    ASSERT_GT(shows.size(), 3);
    EXPECT_LT(shows.size(), Teksten(tree).size()); // the institution nodes print nothing
    EXPECT_EQ(PrintRijen(jobID), shows.size());
    int opdrachten = 0;
    for (TShowVolgnummer* show : shows)
        opdrachten += dynamic_cast<TShowOpdracht*>(show) ? 1 : 0;
    EXPECT_GT(opdrachten, 0);
    // Assignment nodes are written with type record 79 and year nodes with 74, so the number of 79
    // rows must equal the assignments found in the tree.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = -3 AND J_TYPERECORD = 79")
                        .arg(jobID))
                  .toInt(),
              opdrachten);
    QStringList jaren;
    for (TShowVolgnummer* show : shows)
        if (auto* j = dynamic_cast<TShowJaar*>(show))
            jaren << QString::number(j->FJaar);
    // J_INTEGER1 orders the rows as the tree is walked, depth first, so the years must come out in
    // the same sequence as in the tree.
    EXPECT_EQ(Rows(S("SELECT J_TEXT1 FROM JOBDATA WHERE J_JOBID = %1 AND J_SHORTTEXT1 = 'J' ORDER BY J_INTEGER1").arg(jobID)),
              jaren);
    EXPECT_EQ(Value(S("SELECT J_TYPERECORD FROM JOBDATA WHERE J_JOBID = %1 AND J_SHORTTEXT1 = 'J'").arg(jobID)).toInt(), 74);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Details anciënniteit"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Van Acker Katrien"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Sint-Michiels"))) << tekst.toStdString();

    tab->ReportExport(S("Details"), S("PDF"), dir.filePath(S("opnieuw.pdf")), false);
    EXPECT_EQ(tab->JobID(), jobID);
    // The second print uses the same job id, so without clearing the earlier rows the count would
    // be doubled.
    EXPECT_EQ(PrintRijen(jobID), shows.size());

    tab->CloseForm();
    EXPECT_EQ(PrintRijen(jobID), 0);
}

// Job 99 stores what the tab's details rebuild; 301 the partition rows; bad
// data is refused.
TEST_F(AncienniteitTest, JobsStoreWhatTheDetailsExplain)
{
    auto sessie = FServer.Session();
    // The values are the staff member, school community 0, the date and the log flag, in the order
    // the screen sends them.
    sessie->ExecuteJob(99, -1, QVariantList{1, 0, QDate(2026, 6, 30), 0});
    // Flag and date are joined into one text, so a single query checks both.
    EXPECT_EQ(Value(S("SELECT PS_DIENSTANCBEREKEND || PS_DIENSTANCGELDIGOP FROM PERSONEEL WHERE PS_ID = 1")).toString(),
              S("+2026-06-30"));
    // A TADD row for every office and school community of a temporary
    // assignment: 302 and 303 in school community 1 were there already.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ANCIENNITEITADD WHERE AA_PERSONEEL_FK = 1")).toInt(), 3);
    EXPECT_EQ(Value(S("SELECT AA_BEREKEND FROM ANCIENNITEITADD WHERE AA_ID = 2")).toString(), S("+"));

    // Opened only after the job, so that the tab reads the newly stored values.
    TPersoneelAncienniteitForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    Trigger(tab, "ADetailsDienstAnc");
    // JaarList holds the details built last, so each comparison has to follow its own trigger and,
    // for the row-bound details, its own Locate.
    EXPECT_EQ(tab->CDSDienstAncienniteit()->FieldByName(S("PS_DIENSTANC"))->AsCurrency(), tab->JaarList().GetDagenAantal());
    ASSERT_TRUE(tab->CDSAncienniteitADD()->Locate(S("AA_ID"), 2));
    Trigger(tab, "ADetailsTADDAmbt");
    EXPECT_EQ(tab->CDSAncienniteitADD()->FieldByName(S("AA_ANCIENNITEIT"))->AsCurrency(), tab->JaarList().GetDagenAantal());
    // Rules out that the stored and the rebuilt value agree merely because both are zero.
    EXPECT_GT(tab->JaarList().GetDagenAantal(), Currency());
    ASSERT_TRUE(tab->CDSAncienniteitVB()->Locate(S("AB_ID"), 1));
    Trigger(tab, "ADetailsVastebenoemingIM");
    EXPECT_EQ(tab->CDSAncienniteitVB()->FieldByName(S("AB_ANCIENNITEIT"))->AsCurrency(), tab->JaarList().GetDagenAantal());

    // With the log flag set to 1 the job returns its log as the result.
    const QString log = sessie->ExecuteJob(99, -1, QVariantList{1, 1, QDate(2026, 6, 30), 1});
    EXPECT_TRUE(log.contains(S("dienstanciënniteit"))) << log.toStdString();
    sessie->ExecuteJob(301, -1, QVariantList{1, QDate(2026, 6, 30), 0});
    EXPECT_EQ(Value(S("SELECT AP_BEREKEND FROM ANCIENNITEITADDP WHERE AP_ID = 1")).toString(), S("+"));
    try {
        // Two values where four are needed: the job must reject them by name instead of working
        // with a partial set.
        sessie->ExecuteJob(99, -1, QVariantList{1, 0});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Serverjob 99: ongeldige jobgegevens"));
    }

    // Reading the tab is not enough to recalculate.
    FServer.CreateUser(S("lezer"), {{S("TPersoneelAncienniteitForm"), 1}});
    auto lezer = FServer.Login(S("lezer"));
    // The time of the last calculation is kept, to show afterwards that the refused jobs did not
    // write it.
    const QString voor = Rows(S("SELECT PS_DIENSTANCBEREKENDOP FROM PERSONEEL WHERE PS_ID = 1")).join(S(","));
    for (int job : {99, 301}) {
        try {
            // Both jobs get complete data, so the refusal can only come from the rights and not
            // from the check on the data.
            lezer->AppServer()->ExecuteJob(job, -1, job == 99 ? QVariantList{1, 0, QDate(2026, 6, 30), 0}
                                                              : QVariantList{1, QDate(2026, 6, 30), 0});
            ADD_FAILURE() << job << ": no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(S("rechten"), Qt::CaseInsensitive)) << e.Message().toStdString();
        }
    }
    EXPECT_EQ(Rows(S("SELECT PS_DIENSTANCBEREKENDOP FROM PERSONEEL WHERE PS_ID = 1")).join(S(",")), voor);
}
