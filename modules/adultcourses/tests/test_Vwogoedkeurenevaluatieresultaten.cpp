// The approval of evaluation results at the demo centre "CVO Heuvelland"
// (work date 17/12/2026), opened from its menu entry under the institution
// list of the auxiliary screens: the results of 2026-2027 waiting for the
// evaluation committee in the classes NT2-A1-DO (Bogaert, Ceulemans,
// Hendrickx, Indekeu) and TAAL-MA (Michiels in both modules, Op de Beeck in
// the first; her second has no result yet, Proost's is approved already).
// The fetch and its period, the class and module filters, ticking the shown
// lines, the question with and without the filter warning, one line without
// question, declining and the reverted marks, and the server's flags.

#include "Frmbrowsevwolesgevers.h"
#include "Frmvwoloopbanengoedkeurenevalresult.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QPointer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using TForm = TVWOLoopbanenGoedkeurenEvalResultForm;

constexpr int cCentrum = 95301;
constexpr int cKlasNT2 = 97301;
constexpr int cKlasTalen = 94500;
constexpr int cSpaans = 94500;
constexpr int cNederlands = 94501;
constexpr int cGoedgekeurd = 256;

// The lines of the centre's 2026-2027 classes, as the database holds them.
constexpr int cBogaert = 97301;
constexpr int cCeulemans = 97302;
constexpr int cHendrickx = 97303;
constexpr int cIndekeu = 97304;
constexpr int cMichiels11 = 94500;
constexpr int cOpdebeeck11 = 94501;
constexpr int cProost11 = 94502;
constexpr int cMichiels12 = 94503;
constexpr int cOpdebeeck12 = 94504;

class VwogoedkeurenevaluatieresultatenTest : public TModuleTest
{
protected:
    VwogoedkeurenevaluatieresultatenTest() : TModuleTest("VwogoedkeurenevaluatieresultatenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
        for (const int id : {cBogaert, cCeulemans, cHendrickx, cIndekeu, cMichiels11, cOpdebeeck11, cProost11,
                             cMichiels12, cOpdebeeck12})
            FVoor.insert(id, Flags(id));
    }

    void TearDown() override
    {
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // The screen from the program's menu, its master on the centre.
    TForm* Open()
    {
        auto* form = OpenFromMenu<TForm>();
        if (!form)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(dynamic_cast<TBrowseVWOInstellingCursistHulpschermenForm*>(lijst), nullptr);
        auto* instelling = Child<TQumoLookupEdit>(form, "LEInstelling");
        if (lijst) {
            // The institution follows the list's row when the screen opens.
            EXPECT_EQ(instelling->GetLookupID(), lijst->MainDataSet()->FieldByName(S("IS_ID"))->AsInteger());
        }
        if (instelling->GetLookupID() != cCentrum)
            instelling->SetLookupID(cCentrum);
        return form;
    }

    // The screen with the centre's lines of the work year fetched.
    TForm* Opgehaald()
    {
        TForm* form = Open();
        if (!form)
            return nullptr;
        Trigger(form, "AOphalen");
        EXPECT_TRUE(form->CDSLoopbanen()->Active());
        return form;
    }

    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static void KiesKlas(TForm* form, int klas, int modVar = -1)
    {
        Child<TQumoLookupEdit>(form, "LUKlas")->SetLookupID(klas);
        if (modVar != -1)
            Child<TQumoLookupEdit>(form, "LUModVar")->SetLookupID(modVar);
    }

    // Ticks or clears the line in the grid, as a click on its check does.
    static void Vink(TForm* form, int loopbaan, bool aan = true)
    {
        TQumoClientDataSet* ds = form->CDSLoopbanen();
        ASSERT_TRUE(ds->Locate(S("VL_ID"), loopbaan)) << loopbaan;
        TQumoDBGridModel& grid = Child<TQumoDBgrid>(form, "GRLoopbanen")->Model();
        const int rij = ds->RecNo() - 1;
        grid.SetRowChecked(rij, aan);
        EXPECT_EQ(grid.RowChecked(rij), aan) << loopbaan;
    }

    // The shown lines as "VL_ID tick".
    static QStringList Getoond(TForm* form)
    {
        QStringList rijen;
        TQumoClientDataSet* ds = form->CDSLoopbanen();
        for (ds->First(); !ds->Eof(); ds->Next())
            rijen << ds->FieldByName(S("VL_ID"))->AsString() + u' ' + ds->FieldByName(S("VL_SELECTED"))->AsString();
        ds->First();
        return rijen;
    }

    int Flags(int loopbaan)
    {
        return Value(S("SELECT VL_FLAGS FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(loopbaan)).toInt();
    }

    // The lines whose flags on the server differ from the demo's.
    QStringList Gewijzigd()
    {
        QStringList ids;
        for (auto it = FVoor.cbegin(); it != FVoor.cend(); ++it)
            if (Flags(it.key()) != it.value())
                ids << S("%1:%2").arg(it.key()).arg(Flags(it.key()));
        ids.sort();
        return ids;
    }

    static void ExpectTerugInDeStart(TForm* form)
    {
        EXPECT_FALSE(form->CDSLoopbanen()->Active());
        EXPECT_FALSE(form->CDSKlassen()->Active());
        EXPECT_FALSE(form->CDSModVars()->Active());
        EXPECT_EQ(Child<QToolButton>(form, "BMain")->defaultAction(), Child<QAction>(form, "AOphalen"));
        EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LEInstelling")->isEnabled());
        EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LESchooljaar")->isEnabled());
        EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LUKlas")->isEnabled());
        EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUKlas")->GetLookupID(), -1);
        EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUModVar")->GetLookupID(), -1);
        EXPECT_FALSE(Enabled(form, "AUitvoeren"));
    }

    QHash<int, int> FVoor;
};

} // namespace

TEST_F(VwogoedkeurenevaluatieresultatenTest, TheMenuEntryFetchesTheWorkYearsResultsStillToApprove)
{
    const TQumoFormDef* def = FormManager().FindFormDef(TForm::StaticClassName());
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath + u'|' + def->TopMenu, S("Hulpschermen|Resultaten|Goedkeuren evaluatieresultaten|VWO"));
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Goedkeuren EvaluatieResultaten"));
    EXPECT_EQ(form->TabCaption(), S("Evaluatieresultaten goedkeuren"));
    // The school year of the work date is chosen; the filters wait.
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LESchooljaar")->GetLookupID(), 2);
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LUKlas")->isEnabled());
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LUModVar")->isEnabled());
    for (const char* actie : {"AUitvoeren", "ALeegmaken", "ASelecteerAlles", "ASelecteerNiets"})
        EXPECT_FALSE(Enabled(form, actie)) << actie;
    // Without a school year nothing can be fetched.
    Child<TQumoLookupEdit>(form, "LESchooljaar")->SetLookupID(-1);
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    Child<TQumoLookupEdit>(form, "LESchooljaar")->SetLookupID(2);

    Trigger(form, "AOphalen");
    TQumoClientDataSet* ds = form->CDSLoopbanen();
    ASSERT_TRUE(ds->Active());
    // 1 September to 30 June, for the lines and for the classes.
    EXPECT_EQ(ds->ParamByName(S("IS_ID"))->AsInteger(), cCentrum);
    EXPECT_EQ(ds->ParamByName(S("VWK_VAN"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(ds->ParamByName(S("VWK_TOT"))->AsDate(), QDate(2027, 6, 30));
    EXPECT_EQ(form->CDSKlassen()->ParamByName(S("BeginDatum"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(form->CDSKlassen()->ParamByName(S("EindDatum"))->AsDate(), QDate(2027, 6, 30));
    EXPECT_TRUE(form->CDSKlassen()->Locate(S("VWK_ID"), cKlasTalen));
    EXPECT_FALSE(form->CDSKlassen()->Locate(S("VWK_ID"), 97303)) << "a class of 2025-2026";
    // Known results not approved yet, by name: Op de Beeck's second module has
    // no result, Proost's is approved.
    // The points and the results print of the centre add their own.
    EXPECT_EQ(Getoond(form), (QStringList{S("97301 -"), S("94000 -"), S("94005 -"), S("97302 -"), S("94704 -"),
                                          S("97303 -"), S("94002 -"), S("94702 -"), S("94703 -"), S("97304 -"),
                                          S("94500 -"), S("94503 -"), S("94501 -")}));
    // The columns and the tick in front.
    QStringList kolommen;
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields(i)->Visible())
            kolommen << ds->Fields(i)->DisplayLabel();
    EXPECT_EQ(kolommen, (QStringList{S("Naam"), S("Voornaam"), S("Loopbaan van"), S("Loopbaan tot"),
                                     S("Code klas"), S("Klas"), S("Opleiding"), S("Module"), S("Tarief"),
                                     S("Toelatingsvoorwaarde"), S("Verificatiebeslissing"),
                                     S("Verificatiemotivering")}));
    ASSERT_TRUE(ds->Locate(S("VL_ID"), cMichiels12));
    EXPECT_EQ(ds->FieldByName(S("VOM_OMSCHRIJVING"))->AsString(), S("Nederlands tweede taal A1 breakthrough"));
    EXPECT_EQ(ds->FieldByName(S("VO_OMSCHRIJVING"))->AsString(), S("Nederlands tweede taal"));
    EXPECT_EQ(ds->FieldByName(S("VTA_NAAM"))->AsString(), S("Standaardtarief"));
    EXPECT_EQ(ds->FieldByName(S("TV_OMSCHRIJVING"))->AsString(), S("Geen toelatingsvoorwaarde"));
    TQumoDBGridModel& grid = Child<TQumoDBgrid>(form, "GRLoopbanen")->Model();
    ASSERT_TRUE(grid.HasCheckColumn());
    EXPECT_EQ(grid.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), S("Goedkeuren"));
    EXPECT_EQ(grid.columnCount(), 13);

    // Institution and school year are locked, the filters open.
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LEInstelling")->isEnabled());
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LESchooljaar")->isEnabled());
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LUKlas")->isEnabled());
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LUModVar")->isEnabled());
    EXPECT_EQ(Child<QToolButton>(form, "BMain")->defaultAction(), Child<QAction>(form, "AUitvoeren"));
    EXPECT_EQ(Child<QAction>(form, "AUitvoeren")->text(), S("&Uitvoeren"));

    // "Lee&gmaken" returns to the start and writes nothing.
    Trigger(form, "ASelecteerAlles");
    Trigger(form, "ALeegmaken");
    ExpectTerugInDeStart(form);
    EXPECT_EQ(Gewijzigd(), QStringList());
}

TEST_F(VwogoedkeurenevaluatieresultatenTest, TheClassAndModuleFiltersAndTickingTheShownLines)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSLoopbanen();
    KiesKlas(form, cKlasTalen);
    EXPECT_EQ(ds->Filter(), S("(VWK_ID =94500)"));
    EXPECT_EQ(Getoond(form), (QStringList{S("94500 -"), S("94503 -"), S("94501 -")}));
    // The class's module variants to choose from.
    ASSERT_TRUE(form->CDSModVars()->Active());
    EXPECT_EQ(form->CDSModVars()->RecordCount(), 2);
    KiesKlas(form, cKlasTalen, cNederlands);
    EXPECT_EQ(ds->Filter(), S("(VL_INGVWOMODULEVARIANT_FK =94501)"));
    EXPECT_EQ(Getoond(form), QStringList{S("94503 -")});
    // Ticking all ticks only what is shown.
    Trigger(form, "ASelecteerAlles");
    EXPECT_EQ(Getoond(form), QStringList{S("94503 +")});
    KiesKlas(form, cKlasTalen, cSpaans);
    EXPECT_EQ(Getoond(form), (QStringList{S("94500 -"), S("94501 -")}));
    Trigger(form, "ASelecteerAlles");
    Trigger(form, "ASelecteerNiets");
    Vink(form, cOpdebeeck11);
    EXPECT_EQ(Getoond(form), (QStringList{S("94500 -"), S("94501 +")}));
    // Another class forgets the module variant.
    KiesKlas(form, cKlasNT2);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUModVar")->GetLookupID(), -1);
    EXPECT_EQ(ds->Filter(), S("(VWK_ID =97301)"));
    EXPECT_EQ(Getoond(form).size(), 4);
    // Without a class the filter goes.
    KiesKlas(form, -1);
    EXPECT_FALSE(ds->Filtered());
    EXPECT_EQ(Getoond(form), (QStringList{S("97301 -"), S("94000 -"), S("94005 -"), S("97302 -"), S("94704 -"),
                                          S("97303 -"), S("94002 -"), S("94702 -"), S("94703 -"), S("97304 -"),
                                          S("94500 -"), S("94503 +"), S("94501 +")}));
    EXPECT_EQ(Gewijzigd(), QStringList()) << "ticks are not sent";
}

TEST_F(VwogoedkeurenevaluatieresultatenTest, WithAClassFilterTheQuestionWarnsAndHiddenTickedLinesAreApprovedToo)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    KiesKlas(form, cKlasTalen);
    Trigger(form, "ASelecteerAlles");
    KiesKlas(form, cKlasNT2);
    Vink(form, cBogaert);
    Vink(form, cIndekeu);
    Vink(form, cIndekeu, false);
    FDialogs.ExpectQuestion(mrYes);
    Trigger(form, "AUitvoeren");
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    EXPECT_EQ(FDialogs.Last().Text, S("U heeft gegevens weggefilterd uit dit overzicht.\r\nU staat op het punt om 4 "
                                      "evaluatieresultaten goed te keuren.\r\nBent U zeker?"));
    EXPECT_EQ(FDialogs.Last().Buttons.size(), 2);
    // The approval bit joins the flags the lines had; nothing else changes.
    EXPECT_EQ(Gewijzigd(), (QStringList{S("94500:264"), S("94501:264"), S("94503:264"), S("97301:264")}));
    EXPECT_EQ(Value(S("SELECT VL_VAN FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(cMichiels12)).toString(),
              S("2026-10-27"));
    EXPECT_FALSE(Value(S("SELECT VL_VERANDERDOP FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(cBogaert)).isNull());
    ExpectTerugInDeStart(form);

    // Fetched again, the approved lines are gone.
    Trigger(form, "AOphalen");
    EXPECT_EQ(Getoond(form), (QStringList{S("94000 -"), S("94005 -"), S("97302 -"), S("94704 -"), S("97303 -"),
                                          S("94002 -"), S("94702 -"), S("94703 -"), S("97304 -")}));
}

TEST_F(VwogoedkeurenevaluatieresultatenTest, OneLineIsApprovedWithoutAQuestion)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    // Ticked under a filter, approved without one.
    KiesKlas(form, cKlasTalen, cSpaans);
    Vink(form, cOpdebeeck11);
    KiesKlas(form, -1);
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Gewijzigd(), QStringList{S("94501:264")});
    ExpectTerugInDeStart(form);
    // Nothing ticked: nothing to ask and nothing written.
    Trigger(form, "AOphalen");
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(Gewijzigd(), QStringList{S("94501:264")});
    ExpectTerugInDeStart(form);
}

TEST_F(VwogoedkeurenevaluatieresultatenTest, DecliningWritesNothingAndLinesUntickedAfterwardsLoseTheirMark)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ASelecteerAlles");
    FDialogs.ExpectQuestion(mrNo);
    Trigger(form, "AUitvoeren");
    ASSERT_EQ(FDialogs.Count(), 1);
    // No filter: no warning.
    EXPECT_EQ(FDialogs.Last().Text,
              S("U staat op het punt om 13 evaluatieresultaten goed te keuren.\r\nBent U zeker?"));
    EXPECT_EQ(Gewijzigd(), QStringList());
    // The lines stay loaded with their ticks.
    EXPECT_TRUE(form->CDSLoopbanen()->Active());
    EXPECT_TRUE(Enabled(form, "AUitvoeren"));

    // Unticked now, the others go back as they were read: one line left, so
    // no question.
    FDialogs.Clear();
    Trigger(form, "ASelecteerNiets");
    Vink(form, cHendrickx);
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Gewijzigd(), QStringList{S("97303:256")});
}

TEST_F(VwogoedkeurenevaluatieresultatenTest, DecliningAndResettingOrClosingWritesNothing)
{
    TForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    Vink(form, cCeulemans);
    Vink(form, cMichiels11);
    FDialogs.ExpectQuestion(mrNo, S("2 evaluatieresultaten"));
    Trigger(form, "AUitvoeren");
    Trigger(form, "ALeegmaken");
    ExpectTerugInDeStart(form);
    EXPECT_EQ(Gewijzigd(), QStringList());

    // Closing with ticks and declined marks asks nothing and writes nothing.
    Trigger(form, "AOphalen");
    Trigger(form, "ASelecteerAlles");
    FDialogs.ExpectQuestion(mrNo);
    Trigger(form, "AUitvoeren");
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(FDialogs.Count(), 2) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Gewijzigd(), QStringList());
}

TEST_F(VwogoedkeurenevaluatieresultatenTest, TheServerWritesOnlyTheFlagsAndOnlyWithTheScreensChangeRight)
{
    const auto lines = [](const std::shared_ptr<TCustomQumoConnection>& verbinding) {
        auto ds = std::make_unique<TQumoClientDataSet>(S("DSPVWOGoedkeurenEvaluatieResultaten"), verbinding);
        ds->SetAutoCommit(false);
        ds->ParamByName(S("IS_ID"))->SetValue(cCentrum);
        ds->ParamByName(S("VWK_VAN"))->SetValue(QDate(2026, 9, 1));
        ds->ParamByName(S("VWK_TOT"))->SetValue(QDate(2027, 6, 30));
        ds->Open();
        return ds;
    };
    const auto keur = [](TQumoClientDataSet& ds, int loopbaan) {
        ASSERT_TRUE(ds.Locate(S("VL_ID"), loopbaan));
        ds.Edit();
        ds.FieldByName(S("VL_FLAGS"))->SetAsInteger(ds.FieldByName(S("VL_FLAGS"))->AsInteger() | cGoedgekeurd);
        ds.FieldByName(S("VL_VAN"))->SetReadOnly(false);
        ds.FieldByName(S("VL_VAN"))->SetAsDate(QDate(2026, 9, 2));
        ds.Post();
    };
    // Reading only: refused, nothing written.
    FServer.CreateUser(S("lezer"), {{TForm::StaticClassName(), 1}});
    auto lezer = lines(FServer.Login(S("lezer")));
    EXPECT_EQ(lezer->RecordCount(), 13);
    keur(*lezer, cBogaert);
    EXPECT_THROW(lezer->ApplyUpdates(0), std::exception);
    EXPECT_EQ(Gewijzigd(), QStringList());

    // The change right writes the flags and leaves the period.
    FServer.CreateUser(S("commissie"), {{TForm::StaticClassName(), 5}});
    auto commissie = lines(FServer.Login(S("commissie")));
    keur(*commissie, cBogaert);
    EXPECT_EQ(commissie->ApplyUpdates(0), 0);
    EXPECT_EQ(Gewijzigd(), QStringList{S("97301:264")});
    EXPECT_EQ(Value(S("SELECT VL_VAN FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(cBogaert)).toString(), S("2026-09-10"));
}
