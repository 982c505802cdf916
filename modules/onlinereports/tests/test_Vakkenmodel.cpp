// The school-year divisions and subject models of the web-report entity
// WEBRAP of the demo school, opened from the menu "Web Rapporten".
#include "Frmwebrapvakkenmodel.h"
#include "onlinereports/Webrapportjobs.h"

#include "Datasetkolom.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Qtprint.h"
#include "rtl/Literal.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include <gtest/gtest.h>

class VakkenModelTest : public TModuleTest
{
protected:
    VakkenModelTest() : TModuleTest("VakkenModelTest") {}

    void PrepareServer() override { Webrapportjobs::RegisterWebrapportJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("onlinereports");
    }

    // Gives one text per model, its fields joined by "|". The order by RVM_ID puts a newly made
    // model last, so a test can append its line to the list from before.
    QStringList Modellen()
    {
        return Rows(S("SELECT RVM_CODE, RVM_OMSCHRIJVING, RVM_INSTELLING_FK, RVM_SCHOOLJAAR_FK FROM RAPPORTVAKKENMODEL "
                      "ORDER BY RVM_ID"));
    }
};

TEST_F(VakkenModelTest, TheDivisionsShowTheirSynthesisPeriodsAndPeriods)
{
    auto* form = OpenFromMenu<TWebRapSchooljaarIndelingen>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QLabel*>(S("PTop"))->text(), S("  Schooljaar indelingen entiteit WEBRAP, schooljaar 2026"));
    TQumoClientDataSet* indelingen = form->CDSWebRapSelectSchooljaarIndeling;
    EXPECT_EQ(Datasetkolom::Waarden(*indelingen, "SI_CODE"), (QStringList{S("SEM"), S("TRIM")}));
    // The lists below follow the current row: TRIM decides which synthesis periods are shown, and
    // T1 among them which periods.
    ASSERT_TRUE(indelingen->Locate(S("SI_CODE"), S("TRIM")));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSSynthesePeriodes, "PEV_CODE"), (QStringList{S("T1"), S("T2")}));
    // The flags are compared as the text of the field, in the order T1, T2.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSSynthesePeriodes, "PEV_EXTotalenMetGroeiCijfer"),
              (QStringList{S("True"), S("False")}));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSSynthesePeriodes, "PEV_DRTotalenMetGroeiCijfer"),
              (QStringList{S("False"), S("False")}));
    ASSERT_TRUE(form->CDSSynthesePeriodes->Locate(S("PEV_CODE"), S("T1")));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSPeriodes, "CODE"), (QStringList{S("DW1"), S("EX1")}));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSPeriodes, "TypePeriode"), (QStringList{S("DW"), S("EX")}));

    // The position in the list is the type number, so DW is 3 and EX is 4. The function is static
    // and needs no open form.
    const QStringList namen{S("Unknown"), S("Jaarevaluatie"), S("Periodeevaluatien"), S("DW"), S("EX")};
    for (int type = 0; type < namen.size(); ++type)
        EXPECT_EQ(TWebRapSchooljaarIndelingen::TypePeriode(type), namen.at(type));
}

TEST_F(VakkenModelTest, BothScreensNeedAnEntityAsMaster)
{
    // A list of institutions serves as master here: its data source offers neither IG_CODE nor
    // IG_ID, the fields the two screens look for.
    auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TWebRapBrowseInstellingForm")));
    ASSERT_NE(lijst, nullptr);
    const struct
    {
        const char* Klasse;
        const char* Fout;
    } gevallen[] = {{"TWebRapSchooljaarIndelingen", "Interne fout: kon veld IG_CODE niet vinden"},
                    {"TWebRapVakkenModelForm", "Interne fout: veld IG_ID niet gevonden"}};
    for (const auto& g : gevallen) {
        QString fout;
        try {
            // If a form were made after all, the delete frees it and fout stays empty, which fails
            // the comparison below.
            delete Mgrdock::NewQumoForm(nullptr, S(g.Klasse), lijst->MainDataSource());
        } catch (const EQumoError& e) {
            fout = e.Message();
        }
        EXPECT_EQ(fout, S(g.Fout)) << g.Klasse;
    }
    // The list was made without a parent, so the test deletes it.
    delete lijst;
}

// The Latin package of 2026-2027 has no model: the top administrator has
// one made, with its organised subjects' whole hours summed per part; a
// second run makes nothing. Another user is refused by the server.
TEST_F(VakkenModelTest, TheTopAdministratorCreatesTheMissingModelsOnce)
{
    // The package's subject rows of this test.
    Exec(S("DELETE FROM VAKKENPAKKETVAK WHERE VV_VAKKENPAKKET_FK = 2105"));
    // The hours show where the fractions go. Subject 13002 has 1.9 and 3.7: cut per row that is 1
    // + 3 = 4, while cutting the sum 5.6 would give 5. Subject 13001 has 2.5 and ends at 2. The
    // lowest VV_ID belongs to 13002, which puts that subject first.
    Exec(S("INSERT INTO VAKKENPAKKETVAK (VV_ID, VV_VAKKENPAKKET_FK, VV_INGERICHTVAK_FK, VV_UREN) VALUES "
           "(1490, 2105, 13002, 1.9), (1491, 2105, 13001, 2.5), (1492, 2105, 13002, 3.7)"));
    const QStringList voor = Modellen();
    auto* form = OpenFromMenu<TWebRapVakkenModelForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ACreate->text(), S("Vakkenmodellen aanmaken voor schooljaar 2026"));
    ASSERT_TRUE(form->ACreate->isEnabled());
    // The answer is lined up before the action starts, because the question comes while trigger()
    // is still running.
    FDialogs.ExpectQuestion(mrYes, S("Aanmaken vakkenmodellen gebeurt normaal via web. Toch aanmaken?"));
    form->ACreate->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Aanmaken vakkenmodellen gebeurt normaal via web. Toch aanmaken?")});
    // One model more than before and nothing else changed: code, description, institution 2 and
    // school year 2.
    QStringList na = voor;
    na << S("1ALAT|Eerste jaar A-stroom Latijn|2|2");
    EXPECT_EQ(Modellen(), na);
    // The package itself must point to the new model; the id found there then selects the rows to
    // check.
    const int model = Value(S("SELECT VK_RAPPORTVAKKENMODEL_FK FROM VAKKENPAKKET WHERE VK_ID = 2105")).toInt();
    EXPECT_EQ(Value(S("SELECT RVM_CODE FROM RAPPORTVAKKENMODEL WHERE RVM_ID = %1").arg(model)).toString(), S("1ALAT"));
    // The new model gets one block and one subject, both with the code ALLE; the detail is in its
    // parts, which come from the package's subjects.
    EXPECT_EQ(Rows(S("SELECT RVL_CODE, RVL_OMSCHRIJVING, RVL_GEWICHT, RVL_VOLGORDE FROM RAPPORTVAKKENBLOK "
                     "WHERE RVL_RAPPORTVAKKENMODEL_FK = %1").arg(model)),
              QStringList{S("ALLE|Alle vakken|1|1")});
    EXPECT_EQ(Rows(S("SELECT RVV_CODE, RVV_OMSCHRIJVING FROM RAPPORTVAKKENVAK WHERE RVV_RAPPORTVAKKENMODEL_FK = %1").arg(model)),
              QStringList{S("ALLE|Alle vakken")});
    // Dutch first (its first row), 1 + 3 whole hours; mathematics 2.
    EXPECT_EQ(Rows(S("SELECT RVO_VOLGORDE, RVO_CODE, RVO_OMSCHRIJVING, RVO_GEWICHT, RVO_INGERICHTVAK_FK "
                     "FROM RAPPORTVAKONDERDEEL WHERE RVO_RAPPORTVAKKENMODEL_FK = %1 ORDER BY RVO_VOLGORDE").arg(model)),
              (QStringList{S("1|NED|Nederlands|4|13002"), S("2|WISK|Wiskunde|2|13001")}));
    // The open screen shows the new model without being reopened.
    EXPECT_TRUE(Datasetkolom::Waarden(*form->CDSVakkenModel, "RVM_CODE").contains(S("1ALAT")));

    // The question comes again, but the package has a model now, so the list stays the same.
    FDialogs.ExpectQuestion(mrYes, S("Toch aanmaken?"));
    form->ACreate->trigger();
    EXPECT_EQ(Modellen(), na);

    // Refused on the server to any other user.
    FServer.CreateUser(S("leraar"), {{S("TWebRapVakkenModelForm"), 15}});
    const auto leraar = FServer.Login(S("leraar"));
    // Package 2104 loses its model, so there is something to make again and the unchanged list at
    // the end comes from the refusal.
    Exec(S("UPDATE VAKKENPAKKET SET VK_RAPPORTVAKKENMODEL_FK = NULL WHERE VK_ID = 2104"));
    Exec(S("DELETE FROM RAPPORTVAKONDERDEEL WHERE RVO_RAPPORTVAKKENMODEL_FK = %1").arg(model));
    // Opens the server's dataset directly under the other login, past the screen and its action,
    // so the refusal has to come from the server.
    TQumoClientDataSet maak(S("DSPWebRapCreateVakkenModel"));
    maak.SetConnection(leraar);
    maak.ParamByName(S("IG_ID"))->SetValue(1480);
    QString fout;
    try {
        maak.Open();
    } catch (const EQumoError& e) {
        fout = e.Message();
    }
    // The text is searched for and not compared whole, since the message may arrive with other
    // text around it.
    EXPECT_TRUE(fout.contains(S("Vakkenmodellen aanmaken mag alleen de hoofdbeheerder."))) << fout.toStdString();
    EXPECT_EQ(Modellen(), na);
}

// A division for every part of the model in one apply, a division dragged
// onto one part, and no drop onto the divisions.
TEST_F(VakkenModelTest, TheDivisionGoesToAllPartsAtOnceOrToTheOnePartItIsDroppedOn)
{
    auto* form = OpenFromMenu<TWebRapVakkenModelForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSVakkenModel->Locate(S("RVM_ID"), 1481));
    // The second part has no division yet and shows an empty text.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSVakOnderdeel, "SJIndelingCode"), (QStringList{S("TRIM"), QString()}));
    ASSERT_TRUE(form->AAssign->isEnabled());
    // Read from the database, with 0 for a part without a division, so the checks in the dialog
    // see what has been written and not what a grid shows.
    const QString onderdelen = S("SELECT RVO_CODE, COALESCE(RVO_SCHOOLJAARINDELING_FK, 0) FROM RAPPORTVAKONDERDEEL "
                                 "WHERE RVO_RAPPORTVAKKENMODEL_FK = 1481 ORDER BY RVO_VOLGORDE");
    // Set inside the callback; without it the test could pass even if the dialog did not open.
    bool getoond = false;
    // The callback runs while the dialog is open, so it has to be registered before the action
    // that opens it.
    Modaldialogs::OnModal<TRapportAssignSJIndelingToVakkenModelDlg>([&](TRapportAssignSJIndelingToVakkenModelDlg& dlg) {
        getoond = true;
        EXPECT_EQ(dlg.windowTitle(), S("Schooljaarindeling toekennen voor vakkenmodel 1A-Eerste jaar A-stroom"));
        TDataSet* indelingen = dlg.GSchooljaarIndelingen->DataSet();
        ASSERT_TRUE(indelingen->Locate(S("SI_CODE"), S("SEM")));
        // SEM has id 1481. The button writes it to both parts, including WISK, which had TRIM.
        dlg.BAlle->click();
        EXPECT_EQ(Rows(onderdelen), (QStringList{S("WISK|1481"), S("NED|1481")}));
        // With this order row 1 of the grid, counted from 0, is the second part NED, the target of
        // the drop below.
        EXPECT_EQ(dlg.GVakonderdelen->DataSet()->IndexFieldNames(), S("RVO_VOLGORDE"));

        ASSERT_TRUE(indelingen->Locate(S("SI_CODE"), S("TRIM")));
        std::unique_ptr<QMimeData> data(dlg.GSchooljaarIndelingen->CreateDragData());
        // Nothing picked up yet: the drop does nothing.
        const QPoint tweede = dlg.GVakonderdelen->visualRect(dlg.GVakonderdelen->model()->index(1, 1)).center();
        dlg.GVakonderdelen->DropAt(data.get(), tweede);
        EXPECT_EQ(Rows(onderdelen), (QStringList{S("WISK|1481"), S("NED|1481")}));
        // Picks up the current division, TRIM with id 1480. The same drop now changes NED and
        // leaves WISK at 1481.
        dlg.PakOp();
        EXPECT_EQ(dlg.OpgepaktID(), 1480);
        EXPECT_TRUE(dlg.GVakonderdelen->DropAt(data.get(), tweede));
        EXPECT_EQ(Rows(onderdelen), (QStringList{S("WISK|1481"), S("NED|1480")}));
        // The divisions take no drops.
        const QPoint eerste = dlg.GSchooljaarIndelingen->visualRect(dlg.GSchooljaarIndelingen->model()->index(0, 1)).center();
        EXPECT_FALSE(dlg.GSchooljaarIndelingen->DropAt(data.get(), eerste));
        // Closing with reject undoes nothing: the changes were already written, and the screen
        // shows them after the dialog.
        dlg.reject();
    });
    Trigger(form, "AAssign");
    EXPECT_TRUE(getoond);
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSVakOnderdeel, "SJIndelingCode"), (QStringList{S("SEM"), S("TRIM")}));
}
