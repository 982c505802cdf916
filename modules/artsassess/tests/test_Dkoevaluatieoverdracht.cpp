// The evaluation models through the school years, opened from the menu on
// Kunstacademie Zonnedal: the years the transfer proposes on the work date,
// the same year on both sides refused, the models whose code the target
// year has left out, the transfer of two models (job 304) and its print,
// and the period dates with both dates required and no default period.

#include "Artsassesstest.h"
#include "Frmdkoevaluatieoverdracht.h"

#include "Typing.h"
#include "comn/Idlist.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Drives the two evaluation-model screens against a seeded server. The fixture adds a year and
// some models before the demo data is used; each test then opens its form from the menu, works
// through lookups, grid ticks and actions, and checks the result. For the transfer that result is
// read from the two model lists, the recorded job, the dialogs and the database tables. Model
// lists are compared in the order the form shows them, so a changed sort order fails these tests
// as well as a changed selection.
class OverdrachtTest : public ArtsassessTest
{
protected:
    OverdrachtTest() : ArtsassessTest("DkoOverdrachtTest") {}

    // Has to equal the SJ_ID written out in the first INSERT of PrepareServer.
    static constexpr int cJaar2024 = 30240;

    void PrepareServer() override
    {
        // A year before the demo's, and three models in 2025-2026.
        FServer.Session()->Exec(
            S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
              "SJ_GELDIGEXT) VALUES (30240, '2024', 'Schooljaar 2024-2025', '2024-2025', '2024-09-01', '2025-06-30', "
              "'2025-08-31')"));
        // Year 1 is the source year, 2025. PIA also exists in the target year and is held back;
        // ORG, ZANG and the lower-case pia stay available, so the source list has three rows.
        FServer.Session()->Exec(
            S("INSERT INTO DKOEVALUATIEMODEL (DEM_ID, DEM_CODE, DEM_OMSCHRIJVING, DEM_INSTELLING_FK, DEM_SCHOOLJAAR_FK) "
              "VALUES (30281, 'PIA', 'Piano vorig jaar', 7702, 1), (30282, 'ORG', 'Orgel', 7702, 1), "
              "(30283, 'ZANG', 'Zang', 7702, 1), (30284, 'pia', 'Kleine letters', 7702, 1)"));
        FServer.Session()->Exec(
            S("INSERT INTO DKOEVALUATIEVAK (DEV_ID, DEV_MODEL_FK, DEV_CODE, DEV_OMSCHRIJVING, DEV_VOLGORDE) "
              "VALUES (30285, 30282, 'REG', 'Registratie', 10)"));
        // The period id is looked up through its code '02' instead of being written out. Without
        // such a PARMTAB row the SELECT would insert nothing, with no error. The weight 20 returns
        // in the check on the copied ORG model.
        FServer.Session()->Exec(
            S("INSERT INTO DKOEVALUATIECRITERIUM (DEC_ID, DEC_VAK_FK, DEC_PERIODE_FKP, DEC_CODE, DEC_OMSCHRIJVING, "
              "DEC_VOLGORDE, DEC_TYPE, DEC_GEWICHT, DEC_FLAGS) SELECT 30286, 30285, P_ID, 'KLANK', 'Klankkleur', 10, 0, "
              "20, 2 FROM PARMTAB WHERE P_TYPE = 'DKEP' AND P_CODE = '02'"));
    }

    // Walks the form's own dataset, so the result follows its order and filter. The cursor moves
    // during the walk and ends on the first row; code that relies on a current record has to
    // locate it again afterwards.
    static QStringList Codes(TDataSet* dataSet)
    {
        QStringList codes;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            codes << dataSet->FieldByName(S("DEM_CODE"))->AsString();
        dataSet->First();
        return codes;
    }

    // Returns void because ASSERT_TRUE needs that; a failed lookup ends only this helper and the
    // calling test goes on.
    static void Vink(TDKOEvaluatiemodelOverdrachtForm* form, const char* code)
    {
        TDataSet* bron = form->CDSBron();
        ASSERT_TRUE(bron->Locate(S("DEM_CODE"), S(code)));
        // RecNo counts from 1 and the grid's rows from 0. In the list ORG, pia, ZANG the model
        // ZANG has RecNo 3 and is ticked as row 2.
        Qumodlg::RunAction([&] { form->GRBron()->Model().SetRowChecked(bron->RecNo() - 1, true); });
    }
};

TEST_F(OverdrachtTest, TheProposedYearsFollowTheMonthOfTheWorkDate)
{
    // One date lies in the holidays after the 2024 school year and one in the autumn of the next.
    // Both must give 2024 to 2025: in July the target is the coming year, in October it is the
    // year already running.
    for (const QDate datum : {QDate(2025, 7, 10), QDate(2025, 10, 6)}) {
        // Set before the form opens, since the years are proposed at opening.
        Adminprefs::WerkDatum() = QDateTime(datum, QTime(9, 0));
        auto* form = OpenFromMenu<TDKOEvaluatiemodelOverdrachtForm>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->LUVanJaar()->GetLookupID(), cJaar2024) << datum.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(form->LUVanJaar()->Text(), S("2024"));
        EXPECT_EQ(form->LUNaarJaar()->Text(), S("2025"));
        EXPECT_EQ(form->LUInstelling()->GetLookupID(), cZonnedal);
        form->CloseForm();
        delete form;
    }
}

TEST_F(OverdrachtTest, ModelsWhoseCodeTheTargetYearHasAreNotOffered)
{
    auto* form = OpenFromMenu<TDKOEvaluatiemodelOverdrachtForm>();
    ASSERT_NE(form, nullptr);
    // December 2026: from 2025 to 2026.
    EXPECT_EQ(form->LUVanJaar()->Text(), S("2025"));
    EXPECT_EQ(form->LUNaarJaar()->Text(), S("2026"));
    // DANS and PIA are the target year's own models from the demo data; the fixture adds nothing
    // to that year.
    EXPECT_EQ(Codes(form->CDSDoel()), (QStringList{S("DANS"), S("PIA")}));
    // Codes are compared as they are: "pia" is offered, "PIA" is not.
    EXPECT_EQ(Codes(form->CDSBron()), (QStringList{S("ORG"), S("pia"), S("ZANG")}));
    // Nothing is ticked yet, so there is nothing to process, while selecting all is possible
    // because the source list has rows.
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    EXPECT_TRUE(Enabled(form, "AAllesSelecteren"));

    // The same year on both sides is refused and the choice goes back.
    form->LUNaarJaar()->SetLookupID(1);
    // Id 1 is year 2025, already chosen as the source.
    EXPECT_EQ(FDialogs.Last().Text, S("<Van jaar> moet verschillend zijn van <Naar jaar>"));
    EXPECT_EQ(form->LUNaarJaar()->Text(), S("2026"));
}

TEST_F(OverdrachtTest, TwoTransferredModelsMoveFromTheSourceToTheTargetList)
{
    auto* form = OpenFromMenu<TDKOEvaluatiemodelOverdrachtForm>();
    ASSERT_NE(form, nullptr);
    // Ticked against the list order on purpose: the ids further down must still come out as 30282
    // (ORG) before 30283 (ZANG).
    Vink(form, "ZANG");
    Vink(form, "ORG");
    EXPECT_EQ(form->AantalAangevinkt(), 2);
    ASSERT_TRUE(Enabled(form, "AVerwerken"));
    Trigger(form, "AVerwerken");
    ASSERT_EQ(FJobs.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FJobs.first().first, 304);
    const QVariantList data = FJobs.first().second;
    // The job data holds the institution, the target year, the ticked model ids as one text and
    // two values left null.
    ASSERT_EQ(data.size(), 5);
    EXPECT_EQ(data.at(0).toInt(), cZonnedal);
    EXPECT_EQ(data.at(1).toInt(), 2);
    // In list order.
    TIDList ids;
    ids.SetAsString(data.at(2).toString());
    EXPECT_EQ(ids.IDs(), (QList<int>{30282, 30283}));
    EXPECT_TRUE(data.at(3).isNull() && data.at(4).isNull());

    // Both lists are read again after the job: the target gains the two codes and the source keeps
    // only pia.
    EXPECT_EQ(Codes(form->CDSDoel()), (QStringList{S("DANS"), S("ORG"), S("PIA"), S("ZANG")}));
    EXPECT_EQ(Codes(form->CDSBron()), (QStringList{S("pia")}));
    EXPECT_EQ(form->AantalAangevinkt(), 0);
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    EXPECT_EQ(form->CDSBron()->GetCheckedCount(), 0);
    // The models came with their parts and criteria.
    EXPECT_EQ(Rows(S("SELECT DEV_CODE, DEC_CODE, DEC_GEWICHT FROM DKOEVALUATIEMODEL "
                     "JOIN DKOEVALUATIEVAK ON DEV_MODEL_FK = DEM_ID JOIN DKOEVALUATIECRITERIUM ON DEC_VAK_FK = DEV_ID "
                     "WHERE DEM_SCHOOLJAAR_FK = 2 AND DEM_CODE = 'ORG'")),
              QStringList{S("REG|KLANK|20")});

    QStringList params;
    // "Evaluatie piano" was not part of the transfer, so finding it shows that the print covers
    // the target year's models and not just those moved.
    const QString tekst = Afdruk(form, "Overzicht klassen", &params);
    for (const char* model : {"Orgel", "Zang", "Evaluatie piano"})
        EXPECT_TRUE(tekst.contains(S(model))) << model << ": " << tekst.toStdString();
    EXPECT_TRUE(params.contains(S("is_id=7702")) && params.contains(S("sj_id=2"))) << params.join(u'|').toStdString();
}

TEST_F(OverdrachtTest, AModelAnotherUserTransferredMeanwhileStopsTheTransfer)
{
    auto* form = OpenFromMenu<TDKOEvaluatiemodelOverdrachtForm>();
    ASSERT_NE(form, nullptr);
    // Inserted after the form has loaded its lists, so ORG is still offered and can be ticked; the
    // duplicate only comes to light when the transfer runs.
    Exec(S("INSERT INTO DKOEVALUATIEMODEL (DEM_ID, DEM_CODE, DEM_OMSCHRIJVING, DEM_INSTELLING_FK, DEM_SCHOOLJAAR_FK) "
           "VALUES (30289, 'ORG', 'Orgel', 7702, 2)"));
    Vink(form, "ZANG");
    Vink(form, "ORG");
    Trigger(form, "AVerwerken");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Evaluatiemodel is reeds overgezet"))) << FDialogs.Last().Text.toStdString();
    // Nothing went over and the ticks stay.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOEVALUATIEMODEL WHERE DEM_CODE = 'ZANG'")).toInt(), 1);
    // ZANG on its own could have gone over, but one duplicate holds back the whole selection.
    EXPECT_EQ(form->CDSBron()->GetCheckedCount(), 2);
    EXPECT_EQ(form->AantalAangevinkt(), 2);
}

TEST_F(OverdrachtTest, APeriodNeedsBothDatesAndTheDefaultPeriodIsNotOffered)
{
    auto* form = OpenFromMenu<TDKOEvaluatiePeriodeDataForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* data = form->CDSPeriodeData();
    ASSERT_EQ(data->RecordCount(), 1);
    EXPECT_EQ(data->FieldByName(S("DPD_PERIODE_OMS"))->AsString(), S("Eerste periode"));

    auto* periode = form->findChild<TQumoParamLookupCombo*>(S("CBPeriode"));
    ASSERT_NE(periode, nullptr);
    QStringList aangeboden;
    for (int i = 0; i < periode->count(); ++i)
        aangeboden << periode->itemText(i);
    // The empty first entry stands for no choice; the three others are periods with dates of their
    // own.
    EXPECT_EQ(aangeboden, (QStringList{QString(), S("Eerste periode"), S("Tweede periode"), S("Examen")}));

    Trigger(form, "ANieuw");
    periode->SetLookupID(Periode("03"));
    // Qt emits activated only when a user picks an entry, not when code sets the index, so the
    // signal is sent by hand to let the form react to the choice.
    Qumodlg::RunAction([&] { emit periode->activated(periode->currentIndex()); });
    Typing::Type(form->findChild<QLineEdit*>(S("DEVan")), S("01/02/2027"));
    Trigger(form, "ABewaren");
    // The refused save leaves the dataset in insert mode, so the period and start date stay and
    // only the end date has to be added.
    EXPECT_EQ(data->State(), dsInsert);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Tot"))) << FDialogs.Last().Text.toStdString();
    Typing::Type(form->findChild<QLineEdit*>(S("DETot")), S("30/06/2027"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(data->State(), dsBrowse) << FDialogs.Texts().join(u'|').toStdString();
    // The institution and year were never typed: the form fills them in. The dates are entered day
    // first, so 01/02/2027 is stored as 2027-02-01.
    EXPECT_EQ(Rows(S("SELECT DPD_INSTELLING_FK, DPD_SCHOOLJAAR_FK, DPD_VAN, DPD_TOT FROM DKOPERIODEDATA "
                     "WHERE DPD_PERIODE_FKP = %1").arg(Periode("03"))),
              QStringList{S("7702|2|2027-02-01|2027-06-30")});
    ASSERT_TRUE(data->Locate(S("DPD_PERIODE_FKP"), Periode("03")));
    EXPECT_EQ(data->FieldByName(S("DPD_PERIODE_OMS"))->AsString(), S("Tweede periode"));
}

} // namespace
