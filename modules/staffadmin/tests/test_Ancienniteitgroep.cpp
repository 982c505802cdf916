// The seniority of a group of staff and the seniority synthesis of a
// school community on the demo school: the calculation loop over the ticked
// staff through jobs 99 and 301 with its failures per row and its cancel
// request, and the synthesis that job 100 compiles, its filters, display
// texts and print.

#include "Frmancienniteitingroep.h"
#include "Frmancsyntheselijst.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Builtinjobs.h"
#include "Dmqumoadmin.h"
#include "Pdftext.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "school/Schooljobs.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scripteddialogs.h"
#include "Datasetkolom.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace {

class AncienniteitGroepTest : public TStaffModuleTest
{
protected:
    AncienniteitGroepTest() : TStaffModuleTest("AncienniteitGroepTest") {}

    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    template <class T> T* Open()
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(nullptr, T::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    // Jobs 99 and 301 as the screen sends them: the staff members in
    // `failing` fail job 99 with a text of their own; `onCall` runs at each
    // call of job 99 (its number, from 1).
    void RecordJobs(std::set<int> failing = {}, std::function<void(int)> onCall = {})
    {
        for (int type : {99, 301}) {
            TServerJobHandler handler;
            handler.Execute = [this, type, failing, onCall](TEmbeddedSession&, int jobID,
                                                            const QVariant& data) {
                FJobIDs << jobID;
                FJobData << QVariantList{type} + data.toList();
                const int ps = data.toList().value(0).toInt();
                if (type == 99) {
                    ++F99;
                    if (onCall)
                        onCall(F99);
                    if (failing.count(ps))
                        Qumoutils::RaiseServerError(S("Geen opdrachten voor %d"), {ps});
                }
                return TJobResult{QString()};
            };
            handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
            handler.RightsKey = S("*");
            FServer.Server().RegisterJobHandler(type, std::move(handler));
        }
    }

    TAncienniteitInGroepForm* Voorbereid()
    {
        auto* form = Open<TAncienniteitInGroepForm>();
        if (!form)
            return nullptr;
        form->LESG()->SetLookupID(1);
        form->DEDatum()->SetDate(QDate(2026, 12, 17));
        EXPECT_EQ(form->BMain()->text(), S("&Voorbereiden"));
        Trigger(form, "APrepare");
        EXPECT_EQ(form->BMain()->text(), S("&Berekenen"));
        return form;
    }

    void PerPartitie()
    {
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) VALUES "
               "(9101, 'DBPAR', 'ANCPP', 'Anciënniteit per partitie', '1')"));
        FDM->LoadDBParams();
        ASSERT_TRUE(FDM->AdminDBParams().AncienniteitPerPartitie());
    }

    QList<int> FJobIDs;
    QList<QVariantList> FJobData;
    int F99 = 0;
};

} // namespace

// The three states of the one button, the staff of the community in the
// chosen date's school year, and "&Annuleren" closing the list.
TEST_F(AncienniteitGroepTest, PrepareListsTheCommunitysStaffOfTheSchoolYear)
{
    auto* form = Open<TAncienniteitInGroepForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Anc Uitrekenen in groep"));
    EXPECT_FALSE(Enabled(form, "APrepare"));
    form->LESG()->SetLookupID(1);
    form->DEDatum()->clear();
    EXPECT_FALSE(Enabled(form, "APrepare"));
    form->DEDatum()->SetDate(QDate(2026, 12, 17));
    Trigger(form, "APrepare");
    TDataSet& ps = *form->CDSSelectPS();
    EXPECT_EQ(form->CDSSelectPS()->ParamByName(S("BeginDatum"))->Value().toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(form->CDSSelectPS()->ParamByName(S("EindDatum"))->Value().toDate(), QDate(2027, 6, 30));
    EXPECT_EQ(Datasetkolom::Waarden(ps, "PS_CODE").size(), 6);
    EXPECT_EQ(ps.FieldByName(S("PS_SELECTED"))->DisplayLabel(), S("?"));
    EXPECT_EQ(ps.FieldByName(S("PS_RESULT"))->DisplayLabel(), S("Resultaat"));
    EXPECT_FALSE(form->LESG()->isEnabled());

    // A staff member whose only service ended before the school year is not
    // in the list.
    Trigger(form, "ACancel");
    EXPECT_FALSE(ps.Active());
    EXPECT_EQ(form->BMain()->text(), S("&Voorbereiden"));
    Exec(S("UPDATE DIENSTVERBAND SET DV_TOT = '2026-06-30' WHERE DV_ID = 90"));
    Trigger(form, "APrepare");
    EXPECT_FALSE(Datasetkolom::Waarden(ps, "PS_ID").contains(S("6")));
    EXPECT_EQ(Datasetkolom::Waarden(ps, "PS_ID").size(), 5);
}

TEST_F(AncienniteitGroepTest, NoSelectionRunsNoJob)
{
    RecordJobs();
    TAncienniteitInGroepForm* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelectNone");
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSSelectPS(), "PS_SELECTED"), QStringList(6, S("-")));
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Last().Text, S("Geen personeelsleden geselecteerd."));
    EXPECT_TRUE(FJobData.isEmpty());
    EXPECT_FALSE(form->Busy());
    EXPECT_FALSE(form->PBVoortgang()->isVisible());
    EXPECT_TRUE(Enabled(form, "AExecute"));
}

// Five ticked staff members, two of them failing: each gets job 99 with the
// community, the date and the log flag off; the loop goes on after a
// failure and the rows show the texts. Job 301 does not run without the
// partition option, whatever the box says.
TEST_F(AncienniteitGroepTest, FailuresAreKeptPerStaffMemberAndCounted)
{
    RecordJobs({1, 4});
    TAncienniteitInGroepForm* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->CBPartitie()->isHidden());
    form->CBPartitie()->setChecked(true);
    Trigger(form, "ASelectAll");
    TDataSet& ps = *form->CDSSelectPS();
    ASSERT_TRUE(ps.Locate(S("PS_ID"), 3));
    ps.Edit();
    ps.FieldByName(S("PS_SELECTED"))->SetAsString(S("-"));
    // Left in edit: the run posts it first.
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Last().Text, S("5 Berekeningen voltooid. Er werden 2 fouten gemeld."));
    ASSERT_EQ(FJobData.size(), 5);
    QStringList gestuurd;
    for (const QVariantList& data : FJobData) {
        ASSERT_EQ(data.size(), 5);
        EXPECT_EQ(data.at(0).toInt(), 99);
        EXPECT_EQ(data.at(2).toInt(), 1);
        EXPECT_EQ(Builtinjobs::DateOf(data.at(3)), QDate(2026, 12, 17));
        EXPECT_EQ(data.at(4).toInt(), 0);
        gestuurd << data.at(1).toString();
    }
    EXPECT_FALSE(gestuurd.contains(S("3")));
    EXPECT_EQ(FJobIDs, QList<int>(5, -1));
    QStringList fouten;
    for (ps.First(); !ps.Eof(); ps.Next())
        if (!ps.FieldByName(S("PS_RESULT"))->AsString().isEmpty())
            fouten << ps.FieldByName(S("PS_ID"))->AsString() + S(": ") +
                          ps.FieldByName(S("PS_RESULT"))->AsString();
    fouten.sort();
    EXPECT_EQ(fouten, (QStringList{S("1: Geen opdrachten voor 1"), S("4: Geen opdrachten voor 4")}));
    EXPECT_FALSE(form->PBVoortgang()->isVisible());
    EXPECT_EQ(form->PBVoortgang()->maximum(), 5);

    // A run without failures reports only the count and forgets the texts
    // of the run before.
    RecordJobs();
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Last().Text, S("5 Berekeningen voltooid."));
    EXPECT_TRUE(form->Remarks().isEmpty());
}

TEST_F(AncienniteitGroepTest, PartitionJobFollowsTheOptionAndTheBox)
{
    PerPartitie();
    RecordJobs();
    TAncienniteitInGroepForm* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->CBPartitie()->isHidden());
    Trigger(form, "ASelectNone");
    TDataSet& ps = *form->CDSSelectPS();
    ASSERT_TRUE(ps.Locate(S("PS_ID"), 2));
    ps.Edit();
    ps.FieldByName(S("PS_SELECTED"))->SetAsString(S("+"));
    ps.Post();
    Trigger(form, "AExecute");
    ASSERT_EQ(FJobData.size(), 1);
    form->CBPartitie()->setChecked(true);
    Trigger(form, "AExecute");
    ASSERT_EQ(FJobData.size(), 3);
    EXPECT_EQ(FJobData.at(2).size(), 4);
    EXPECT_EQ(FJobData.at(2).at(0).toInt(), 301);
    EXPECT_EQ(FJobData.at(2).at(1).toInt(), 2);
    EXPECT_EQ(Builtinjobs::DateOf(FJobData.at(2).at(2)), QDate(2026, 12, 17));
    EXPECT_EQ(FJobData.at(2).at(3).toInt(), 0);
    EXPECT_EQ(FDialogs.Last().Text, S("1 Berekeningen voltooid."));
}

// "&Annuleren" clicked while the second staff member is calculated (the
// click waits in the event queue) stops the loop before the third.
TEST_F(AncienniteitGroepTest, CancelStopsBeforeTheNextStaffMember)
{
    TAncienniteitInGroepForm* form = nullptr;
    RecordJobs({}, [&form](int call) {
        if (call == 2)
            QTimer::singleShot(0, form, [&form] {
                auto* cancel = form->findChild<QAction*>(S("ACancel"));
                ASSERT_TRUE(cancel->isEnabled());
                cancel->trigger();
            });
    });
    form = Voorbereid();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelectAll");
    Trigger(form, "AExecute");
    EXPECT_EQ(F99, 2);
    EXPECT_EQ(FDialogs.Last().Text, S("Berekening werd afgebroken."));
    // The list stays; the cancel request was for the run only.
    EXPECT_TRUE(form->CDSSelectPS()->Active());
    EXPECT_FALSE(form->Busy());
}

// The real jobs on the demo school: every staff member of the community
// gets his seniority recalculated for 30 June ending the school year.
TEST_F(AncienniteitGroepTest, TheDemoCommunityIsCalculated)
{
    TAncienniteitInGroepForm* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelectAll");
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Last().Text, S("6 Berekeningen voltooid."));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PERSONEEL WHERE PS_DIENSTANCGELDIGOP = '2026-12-17'")),
              QStringList{"6"});
}

// The real jobs for a user who may run the group calculation and only read
// the seniority tab (whose rows the calculation reads).
TEST_F(AncienniteitGroepTest, GroupRightRunsTheSeniorityJob)
{
    FServer.CreateUser(S("groep"),
                       {{S("TAncienniteitInGroepForm"), 7}, {S("TPersoneelAncienniteitForm"), 1}});
    FServer.CreateUser(S("lezer"),
                       {{S("TAncienniteitInGroepForm"), 1}, {S("TPersoneelAncienniteitForm"), 1}});
    const QVariant data = Serverjobs::CreateJobData({2, 1, QDate(2026, 6, 30), 0});
    auto groep = FServer.Login(S("groep"));
    try {
        Serverjobs::ExecuteJob(*groep, 99, -1, data);
    } catch (const Exception& e) {
        ADD_FAILURE() << e.Message().toStdString();
    }
    EXPECT_EQ(Value(S("SELECT PS_DIENSTANCGELDIGOP FROM PERSONEEL WHERE PS_ID = 2")).toString(),
              S("2026-06-30"));
    auto lezer = FServer.Login(S("lezer"));
    EXPECT_THROW(Serverjobs::ExecuteJob(*lezer, 99, -1, data), EServerError);
    EXPECT_THROW(
        Serverjobs::ExecuteJob(*groep, 100, -1, Serverjobs::CreateJobData({1, QDate(2026, 12, 17), 0})),
        EServerError);
}

// --- the synthesis

class AncSyntheseTest : public AncienniteitGroepTest
{
protected:
    void RecordSynthese()
    {
        TServerJobHandler handler;
        handler.Execute = [this](TEmbeddedSession&, int jobID, const QVariant& data) {
            FJobIDs << jobID;
            FJobData << data.toList();
            return TJobResult{QString()};
        };
        handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        handler.RightsKey = S("*");
        FServer.Server().RegisterJobHandler(100, std::move(handler));
    }

    TAncienniteitSyntheseForm* OpenSynthese(int sg = 1)
    {
        auto* form = Open<TAncienniteitSyntheseForm>();
        if (form && sg > 0)
            form->LESG()->SetLookupID(sg);
        return form;
    }

    // A stored synthesis row.
    void Rij(int id, int ps, int ambt, const char* vb = "NULL", const char* vbFlag = "-")
    {
        Exec(S("INSERT INTO ANCIENNITEITSYNTHESE (AS_ID, AS_PERSONEEL_FK, AS_SCHOLENGEMEENSCHAP_FK, "
               "AS_AMBT_FK, "
               "AS_DIENSTANC, AS_VBANC, AS_VBVOLDOENDE) VALUES (%1, %2, 1, %3, 1000000, %4, '%5')")
                 .arg(id)
                 .arg(ps)
                 .arg(ambt)
                 .arg(S(vb), S(vbFlag)));
    }
};

TEST_F(AncSyntheseTest, FetchOfAnEmptyListCompilesItAtOnce)
{
    RecordSynthese();
    TAncienniteitSyntheseForm* form = OpenSynthese();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->BMain()->text(), S("&Ophalen"));
    EXPECT_EQ(form->ToonIndex(), 0);
    form->findChild<QRadioButton*>(S("RBInDienstWerkdatum"))->setChecked(true);
    Trigger(form, "AFetch");
    ASSERT_EQ(FJobData.size(), 1);
    EXPECT_EQ(FJobIDs, QList<int>{-1});
    EXPECT_EQ(FJobData.at(0).at(0).toInt(), 1);
    EXPECT_EQ(Builtinjobs::DateOf(FJobData.at(0).at(1)), QDate(2026, 12, 17));
    EXPECT_EQ(FJobData.at(0).at(2).toInt(), 2);
    EXPECT_EQ(form->BMain()->text(), S("&Hernieuwen"));

    // A stored list is only loaded; "&Hernieuwen" compiles it again with the
    // scope now chosen.
    Rij(1, 1, 8102);
    form->LESG()->SetLookupID(-1);
    form->LESG()->SetLookupID(1);
    EXPECT_EQ(form->BMain()->text(), S("&Ophalen"));
    // Filtered to nothing is not empty.
    form->LEAmbt()->SetLookupID(8103);
    Trigger(form, "AFetch");
    EXPECT_EQ(FJobData.size(), 1);
    EXPECT_EQ(form->CDSSynth()->RecordCount(), 0);
    form->LEAmbt()->SetLookupID(-1);
    EXPECT_EQ(form->CDSSynth()->RecordCount(), 1);
    form->findChild<QRadioButton*>(S("RBInDienstSchooljaar"))->setChecked(true);
    Trigger(form, "ARefresh");
    ASSERT_EQ(FJobData.size(), 2);
    EXPECT_EQ(FJobData.at(1).at(2).toInt(), 1);

    // Another community gives "&Ophalen" back and closes the list.
    Exec(S("INSERT INTO SCHOLENGEMEENSCHAP (SG_ID, SG_NUMMER, SG_NAAM) VALUES (2, '900999', 'Andere')"));
    form->CDSSelectSG()->Refresh();
    form->LESG()->SetLookupID(2);
    EXPECT_EQ(form->BMain()->text(), S("&Ophalen"));
    EXPECT_FALSE(form->CDSSynth()->Active());
}

// A failing compilation is shown and leaves the list as it was.
TEST_F(AncSyntheseTest, AFailingCompilationKeepsTheList)
{
    Rij(1, 1, 8102);
    TServerJobHandler handler;
    handler.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
        Qumoutils::RaiseServerError(QStringLiteral("Synthese mislukt"));
    };
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.RightsKey = S("*");
    FServer.Server().RegisterJobHandler(100, std::move(handler));
    TAncienniteitSyntheseForm* form = OpenSynthese();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AFetch");
    ASSERT_EQ(form->CDSSynth()->RecordCount(), 1);
    Exec(S("DELETE FROM ANCIENNITEITSYNTHESE"));
    Trigger(form, "ARefresh");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Synthese mislukt"))) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(form->CDSSynth()->RecordCount(), 1);
    EXPECT_TRUE(Enabled(form, "ARefresh"));
}

// Job 100 on the demo school: a row per office (and subject) of each staff
// member with the community's stored seniorities; a seniority whose flag is
// not "+" shows between parentheses.
TEST_F(AncSyntheseTest, TheJobCompilesTheStoredSeniorities)
{
    TAncienniteitSyntheseForm* form = OpenSynthese();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AFetch");
    TDataSet& ds = *form->CDSSynth();
    ASSERT_GT(ds.RecordCount(), 0);
    // Every staff member of the community; Katrien per office and subject.
    EXPECT_EQ(Rows(S("SELECT DISTINCT AS_PERSONEEL_FK FROM ANCIENNITEITSYNTHESE ORDER BY 1")),
              (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(
        Rows(
            S("SELECT AS_AMBT_FK, COALESCE(AS_VAK_FK, 0) FROM ANCIENNITEITSYNTHESE WHERE AS_PERSONEEL_FK = 1 "
              "ORDER BY 1, 2")),
        (QStringList{"8102|0", "8102|8202", "8103|0"}));
    ASSERT_TRUE(ds.Locate(S("PS_CODE;AM_CODE;OV_CODE"), QVariantList{S("KVA"), S("301"), QVariant()}));
    EXPECT_EQ(ds.FieldByName(S("AS_VBANCDISPLAY"))->AsString(), S("(109)"));
    EXPECT_EQ(ds.FieldByName(S("AS_AMBTANCDISPLAY"))->AsString(), S("(91)"));
    EXPECT_EQ(ds.FieldByName(S("AS_DIENSTANCDISPLAY"))->AsString(), S("(438)"));
    EXPECT_EQ(ds.FieldByName(S("AS_VAKANCDISPLAY"))->AsString(), QString());
    EXPECT_EQ(ds.FieldByName(S("IM_CODE"))->AsString().isEmpty(), false);
    ASSERT_TRUE(ds.Locate(S("PS_CODE"), S("BDW")));
    EXPECT_EQ(ds.FieldByName(S("AS_DIENSTANCDISPLAY"))->AsString(), S("876"));
    EXPECT_EQ(ds.FieldByName(S("AS_AMBT_FK"))->Value(), QVariant());

    // In service on the work date: the same staff; an unknown community is
    // refused.
    form->findChild<QRadioButton*>(S("RBInDienstWerkdatum"))->setChecked(true);
    Trigger(form, "ARefresh");
    EXPECT_EQ(Rows(S("SELECT COUNT(DISTINCT AS_PERSONEEL_FK) FROM ANCIENNITEITSYNTHESE")), QStringList{"6"});
    Exec(S("UPDATE DIENSTVERBAND SET DV_TOT = '2026-06-30' WHERE DV_ID = 90"));
    Trigger(form, "ARefresh");
    EXPECT_EQ(Rows(S("SELECT COUNT(DISTINCT AS_PERSONEEL_FK) FROM ANCIENNITEITSYNTHESE")), QStringList{"5"});
    EXPECT_THROW(Serverjobs::ExecuteJob(*FServer.Connection(), 100, -1,
                                        Serverjobs::CreateJobData({77, QDate(2026, 12, 17), 0})),
                 EServerError);
}

TEST_F(AncSyntheseTest, DisplayTexts)
{
    using Frmancsyntheselijst::AncDisplay;
    EXPECT_EQ(AncDisplay(QVariant(), S("-")), QString());
    EXPECT_EQ(AncDisplay(109.0, S("-")), S("(109)"));
    EXPECT_EQ(AncDisplay(109.0, S("+")), S("109"));
    EXPECT_EQ(AncDisplay(12.25, S("+")), S("12,3"));
    EXPECT_EQ(AncDisplay(0.0, QString()), S("(0)"));
}

// The filters as a table. Katrien (1) is permanently appointed half time in
// office 8101, Bart (2) full time in 8101, Sofie (3) not at all; nobody holds
// 8102 permanently or by TADD.
TEST_F(AncSyntheseTest, Filters)
{
    Rij(1, 1, 8102, "1090000", "-");
    Rij(2, 2, 8102);
    Rij(3, 1, 8101);
    Rij(4, 3, 8102);
    Rij(5, 2, 8101);
    TAncienniteitSyntheseForm* form = OpenSynthese();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AFetch");
    TDataSet& ds = *form->CDSSynth();
    ASSERT_TRUE(ds.Locate(S("AS_ID"), 1));
    EXPECT_EQ(ds.FieldByName(S("AS_VBANCDISPLAY"))->AsString(), S("(109)"));

    struct TCase
    {
        const char* naam;
        bool nietVoltijds;
        int ambt;
        QStringList ids;
    };
    const TCase cases[] = {
        {"geen", false, -1, {"1", "2", "3", "4", "5"}},
        {"niet voltijds vastbenoemd", true, -1, {"1", "3", "4"}},
        {"ambt zonder vaste", false, 8102, {"1", "2", "4"}},
        {"ambt met vaste", false, 8101, {}},
        // Both criteria at once.
        {"beide", true, 8102, {"1", "4"}},
    };
    for (const TCase& c : cases) {
        form->CBVolVast()->setChecked(c.nietVoltijds);
        form->LEAmbt()->SetLookupID(c.ambt);
        QStringList ids = Datasetkolom::Waarden(ds, "AS_ID");
        ids.sort();
        EXPECT_EQ(ids, c.ids) << c.naam;
    }
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S(" / ")).toStdString();
}

TEST_F(AncSyntheseTest, PrintOfTheSynthesis)
{
    TAncienniteitSyntheseForm* form = OpenSynthese();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AFetch");
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("synthese.pdf"));
    form->ReportExport(S("Syntheselijst"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("PS Anc Syntheselijst ancienniteiten"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Van Acker"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("(109)"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("De Wilde"))) << tekst.toStdString();
    EXPECT_TRUE(params.contains(S("SG_ID=1"))) << params.join(S(" / ")).toStdString();
    EXPECT_TRUE(params.contains(S("scholengroepnummer=900123"))) << params.join(S(" / ")).toStdString();
}

// Opened from the staff list per school community, the screen takes its
// community.
TEST_F(AncSyntheseTest, OpenedFromTheCommunityList)
{
    auto* form = OpenFromList<TAncienniteitSyntheseForm>("TPersoneelBrowseSGForm", "SG_ID", 1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->SGID(), 1);
    EXPECT_TRUE(Enabled(form, "AFetch"));
}
