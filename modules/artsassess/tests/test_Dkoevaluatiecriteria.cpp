// The criteria of the demo models, opened from the menu through the models
// and their parts: the checks before a post, the type that switches the
// weight and the totals, the copy to other periods numbered after the
// part's criteria on both screens, "Kopieer uit vakonderdeel" (job 285
// without deleting), the refresh after a change of a criterion that
// finishes a sheet, and the print of the model.

#include "Artsassesstest.h"
#include "Dlgdkoevaluatie.h"
#include "Frmdkoevaluatiecriteria.h"
#include "Frmdkoevaluatiemodel.h"

#include "Modaldialogs.h"
#include "Typing.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Fixture for the criteria screens. Each test opens its screen along the user's path, changes it
// through the widgets, and then checks the message shown, the data set and the stored rows.
class CriteriaTest : public ArtsassessTest
{
protected:
    CriteriaTest() : ArtsassessTest("DkoCriteriaTest") {}

    TDKOEvaluatieModelForm* Modellen(int model)
    {
        // A non-void helper cannot use ASSERT, so a screen that fails to open is reported to the
        // caller as null and a missing model only as a failed expectation.
        auto* form = OpenFromMenu<TDKOEvaluatieModelForm>();
        if (form) {
            EXPECT_TRUE(form->CDSModellen()->LocateID(model));
        }
        return form;
    }

    // The criteria of a part, through the model and its parts.
    TDKOEvaluatieCriteriaForm* PerOnderdeel(int model, int onderdeel)
    {
        TDKOEvaluatieModelForm* modellen = Modellen(model);
        if (!modellen)
            return nullptr;
        auto* delen = Link<TDKOEvaluatieModelOnderdelenForm>(modellen, "Vakonderdelen");
        if (!delen)
            return nullptr;
        // The row has to be current before the link is followed, because the criteria screen opens
        // for the part the parts screen stands on.
        EXPECT_TRUE(delen->CDSOnderdelen()->LocateID(onderdeel));
        return Link<TDKOEvaluatieCriteriaForm>(delen, "Criteria");
    }

    // The criteria of a whole model: the model screen's default link.
    TDKOEvaluatieModelCriteriaForm* PerModel(int model)
    {
        TDKOEvaluatieModelForm* modellen = Modellen(model);
        if (!modellen)
            return nullptr;
        // The form is handed out of the lambda through a QPointer, which turns null by itself if
        // the form is destroyed before it is read. The dynamic_cast then yields null as well, so
        // no screen, a vanished screen and a screen of another class all end in the same
        // expectation, with the dialog texts as explanation.
        QPointer<TQumoForm> geopend;
        Doe([&] { geopend = modellen->OpenDefaultFormLink(); });
        auto* form = dynamic_cast<TDKOEvaluatieModelCriteriaForm*>(geopend.data());
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    static void Kies(QComboBox* combo, int index)
    {
        // ASSERT leaves only this helper; the calling test runs on with the type unchanged.
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(index);
        // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the signal
        // is sent by hand to make the screen react to the new type.
        Qumodlg::RunAction([&] { emit combo->activated(index); });
    }

    // Types a new criterion of the type (index of the type list).
    void Nieuw(TDKOEvaluatieCriteriaBasisForm* form, const char* code, int type, const char* gewicht)
    {
        // Leaves the record unposted, so that the caller decides when to save and can meet the
        // checks one by one.
        Trigger(form, "ANieuw");
        Typing::Type(form->findChild<QLineEdit*>(S("EDCode")), S(code));
        Typing::Type(form->findChild<QLineEdit*>(S("EDOmschrijving")), S("Nieuw criterium"));
        Typing::Type(form->findChild<QLineEdit*>(S("EDVolgorde")), S("70"));
        auto* periode = form->findChild<TQumoParamLookupCombo*>(S("CBPeriode"));
        // Setting the look-up in code is no user action, so activated has to follow by hand, as in
        // Kies.
        periode->SetLookupID(Periode("02"));
        Qumodlg::RunAction([&] { emit periode->activated(periode->currentIndex()); });
        // A negative index leaves the type empty, which the test of the required type needs. The
        // type comes before the weight because it decides whether the weight field is enabled.
        if (type >= 0)
            Kies(form->CBType(), type);
        if (gewicht)
            Typing::Type(form->EDGewicht(), S(gewicht));
    }
};

// One new record is taken through all the checks in turn. Each refused save leaves it in insert
// state, so the next step mends one value and runs into the next check.
TEST_F(CriteriaTest, ANumericCriterionNeedsAWeightAndOneTotalAListOneNeither)
{
    TDKOEvaluatieCriteriaForm* form = PerOnderdeel(cPiano, cMuzikaliteit);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSCriteria()->RecordCount(), 2);

    Nieuw(form, "NOOT", -1, nullptr);
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Type is verplicht"));

    Kies(form->CBType(), 0);
    EXPECT_TRUE(form->EDGewicht()->isEnabled());
    // With the weight at a valid 20, the two ticked totals are the only thing left to refuse.
    form->CBTotaalLeerkracht()->setChecked(true);
    form->CBTotaalJury()->setChecked(true);
    Typing::Type(form->EDGewicht(), S("20"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Totaal leerkracht en totaal jury mogen niet beiden aangevinkt zijn"));
    EXPECT_EQ(form->CDSCriteria()->State(), dsInsert);

    // One total is left ticked and the weight is 0: a zero weight counts as missing for a numeric
    // criterion.
    form->CBTotaalJury()->setChecked(false);
    Typing::Type(form->EDGewicht(), S("0"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Gewicht is verplicht"));

    // A list criterion: the weight and both totals go, and it is stored.
    form->CBTotaalJury()->setChecked(true);
    // The teacher's total is still ticked from before, so the weight and both totals are filled
    // when the type changes and the switch has something to clear.
    Typing::Type(form->EDGewicht(), S("20"));
    Kies(form->CBType(), 1);
    EXPECT_FALSE(form->EDGewicht()->isEnabled());
    EXPECT_FALSE(form->CBTotaalLeerkracht()->isEnabled());
    EXPECT_FALSE(form->CBTotaalLeerkracht()->isChecked());
    EXPECT_FALSE(form->CBTotaalJury()->isChecked());
    EXPECT_TRUE(form->EDGewicht()->text().isEmpty());
    Trigger(form, "ABewaren");
    EXPECT_EQ(form->CDSCriteria()->State(), dsBrowse) << FDialogs.Texts().join(u'|').toStdString();
    // The COALESCE shows a NULL weight as -1, so the row proves that the weight was stored as
    // empty and not as 0. Flags 0 means that neither total was kept, and 70 is the order typed in
    // Nieuw.
    EXPECT_EQ(Rows(S("SELECT DEC_VAK_FK, DEC_TYPE, COALESCE(DEC_GEWICHT, -1), DEC_FLAGS, DEC_VOLGORDE "
                     "FROM DKOEVALUATIECRITERIUM WHERE DEC_CODE = 'NOOT'")),
              QStringList{S("30212|1|-1|0|70")});
    EXPECT_EQ(form->CDSCriteria()->FieldByName(S("DEC_TYPE_OMSCHRIJVING"))->AsString(), S("Lijst"));
}

TEST_F(CriteriaTest, TheCalculatedColumnsShowTypePeriodAndFlags)
{
    TDKOEvaluatieCriteriaForm* form = PerOnderdeel(cPiano, cMuzikaliteit);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* criteria = form->CDSCriteria();
    ASSERT_TRUE(criteria->Locate(S("DEC_CODE"), S("OPM")));
    // Reads from the current row at the moment of the call, so the same lambda serves the second
    // criterion after the next Locate.
    const auto tekst = [criteria](const char* veld) { return criteria->FieldByName(S(veld))->AsString(); };
    EXPECT_EQ(tekst("DEC_TYPE_OMSCHRIJVING"), S("Tekst (memo)"));
    EXPECT_EQ(tekst("DEC_PERIODE_OMSCHRIJVING"), S("Tweede periode"));
    // Three one-character columns are joined for one comparison: finished once filled in is on,
    // the teacher's and the jury's total are off.
    EXPECT_EQ(tekst("DEC_AFGEWERKTINGEVULD") + tekst("DEC_OPNEMENTOTLK") + tekst("DEC_OPNEMENTOTJURY"), S("+--"));
    // The weight and the totals are off for a text criterion.
    EXPECT_FALSE(form->EDGewicht()->isEnabled());
    ASSERT_TRUE(criteria->Locate(S("DEC_CODE"), S("INZET")));
    EXPECT_EQ(tekst("DEC_TYPE_OMSCHRIJVING"), S("Lijst"));
    EXPECT_EQ(tekst("DEC_PERIODE_OMSCHRIJVING"), S("Eerste periode"));
}

// Techniek has HOUD and VING in period 02 and HOUD in 03; with PED that makes four criteria, the
// highest order being 30. The copies are expected at 50 and 60, the fifth and sixth place times
// ten, so the number follows the count and not the highest order. On the model's screen, which
// also lists the criteria of Muzikaliteit, the numbers must be the same.
TEST_F(CriteriaTest, CopiesToTwoPeriodsAreNumberedAfterThePartsCriteriaOnBothScreens)
{
    // Techniek gets a fourth criterion.
    Exec(S("INSERT INTO DKOEVALUATIECRITERIUM (DEC_ID, DEC_VAK_FK, DEC_PERIODE_FKP, DEC_CODE, DEC_OMSCHRIJVING, "
           "DEC_VOLGORDE, DEC_TYPE, DEC_GEWICHT, DEC_FLAGS) VALUES (30294, 30211, %1, 'PED', 'Pedaal', 30, 0, 10, 4)")
             .arg(Periode("03")));
    for (const bool perModel : {false, true}) {
        SCOPED_TRACE(perModel ? "per model" : "per part");
        // Removes the copies of the previous round, so that the part has four criteria again and
        // the second screen has to arrive at the same numbers.
        Exec(S("DELETE FROM DKOEVALUATIECRITERIUM WHERE DEC_VOLGORDE IN (50, 60)"));
        // The two screens are sibling classes, and a conditional expression finds no common type
        // for their pointers unless one of them is cast to the base.
        TDKOEvaluatieCriteriaBasisForm* form = perModel ? static_cast<TDKOEvaluatieCriteriaBasisForm*>(PerModel(cPiano))
                                                        : PerOnderdeel(cPiano, cTechniek);
        ASSERT_NE(form, nullptr);
        // A code can occur in several periods, as HOUD does, so the row is located by code and
        // period together.
        ASSERT_TRUE(form->CDSCriteria()->Locate(S("DEC_CODE;DEC_PERIODE_FKP"),
                                                QVariantList{S("VING"), Periode("02")}));
        // The handler has to be registered before the action is triggered, since the modal dialog
        // holds up the trigger until it is closed.
        Modaldialogs::OnModal<TCopyPeriodeForm>([&](TCopyPeriodeForm& dialoog) {
            // Neither the criterion's own period nor the default one.
            QStringList codes;
            TDataSet* periodes = form->CDSPeriodes();
            for (periodes->First(); !periodes->Eof(); periodes->Next())
                codes << periodes->FieldByName(S("P_CODE"))->AsString();
            EXPECT_EQ(codes, (QStringList{S("03"), S("04")}));
            EXPECT_FALSE(dialoog.BOk()->isEnabled());
            dialoog.BAlles()->click();
            dialoog.BOk()->click();
        });
        Trigger(form, "AKopieerNaarPeriodes");
        // The original keeps order 20; the copies take over weight 20, flags 2 and type 0 and
        // differ only in period and order.
        EXPECT_EQ(Rows(S("SELECT P_CODE, DEC_VOLGORDE, DEC_GEWICHT, DEC_FLAGS, DEC_TYPE FROM DKOEVALUATIECRITERIUM "
                         "JOIN PARMTAB ON P_ID = DEC_PERIODE_FKP WHERE DEC_VAK_FK = 30211 AND DEC_CODE = 'VING' "
                         "ORDER BY DEC_VOLGORDE")),
                  (QStringList{S("02|20|20|2|0"), S("03|50|20|2|0"), S("04|60|20|2|0")}))
            << FDialogs.Texts().join(u'|').toStdString();
        // The restriction of the period list applies only while the dialog is open. Afterwards all
        // four periods must be back, as the screen uses the same data set.
        EXPECT_EQ(form->CDSPeriodes()->RecordCount(), 4);
        // The screen goes before the next round deletes rows with SQL and opens the other one.
        delete form;
    }
}

TEST_F(CriteriaTest, CopyingFromAnotherPartKeepsTheTargetsCriteria)
{
    TDKOEvaluatieCriteriaForm* form = PerOnderdeel(cPiano, cMuzikaliteit);
    ASSERT_NE(form, nullptr);
    Modaldialogs::OnModal<TCopyVakCriteriaForm>([&](TCopyVakCriteriaForm& dialoog) {
        // The model has two parts and the part itself is no source, so one remains. The full list
        // of two is checked again after the dialog.
        EXPECT_EQ(form->CDSVakken()->RecordCount(), 1);
        EXPECT_FALSE(dialoog.BOk()->isEnabled());
        dialoog.LUKeuze()->SetLookupID(cTechniek);
        dialoog.BOk()->click();
    });
    Trigger(form, "AKopieerUitVak");
    ASSERT_EQ(FJobs.size(), 1);
    // The arguments are the source part, the target part and the switch for deleting the target's
    // criteria first, which must be off.
    EXPECT_EQ(FJobs.first().second, (QVariantList{cTechniek, cMuzikaliteit, false}));
    // Each row reads code, period, order, type, weight (-1 for none) and flags. The two criteria
    // of the target stand beside the three of Techniek, and the copied ones keep their own order,
    // so HOUD and INZET now share order 10 in period 02.
    EXPECT_EQ(Criteria(cMuzikaliteit), (QStringList{S("HOUD|02|10|0|20|2"), S("INZET|02|10|1|-1|0"),
                                                    S("VING|02|20|0|20|2"), S("HOUD|03|10|0|20|2"),
                                                    S("OPM|03|10|2|-1|8")}));
    EXPECT_EQ(form->CDSCriteria()->RecordCount(), 5);
    EXPECT_EQ(form->CDSVakken()->RecordCount(), 2);
}

TEST_F(CriteriaTest, TheModelsCriteriaAreSortedByPartAndOrderWithThePartAsEditor)
{
    TDKOEvaluatieModelCriteriaForm* form = PerModel(cPiano);
    ASSERT_NE(form, nullptr);
    QStringList volgorde;
    TQumoClientDataSet* criteria = form->CDSCriteria();
    for (criteria->First(); !criteria->Eof(); criteria->Next())
        volgorde << criteria->FieldByName(S("DEV_CODE"))->AsString() + u'.' + criteria->FieldByName(S("DEC_CODE"))->AsString();
    // HOUD appears twice because it exists in periods 02 and 03, both with order 10; VING follows
    // with 20. The period therefore does not split the list of a part.
    EXPECT_EQ(volgorde, (QStringList{S("MUZ.INZET"), S("MUZ.OPM"), S("TECH.HOUD"), S("TECH.HOUD"), S("TECH.VING")}));
    ASSERT_NE(form->LUVakonderdeel(), nullptr);
    EXPECT_EQ(form->CDSVakken()->RecordCount(), 2);

    // A criterion of another part, chosen in the look-up.
    Trigger(form, "ANieuw");
    // On the model's screen the part is not fixed by the way in, so a new criterion gets it from
    // this look-up.
    form->LUVakonderdeel()->SetLookupID(cMuzikaliteit);
    Typing::Type(form->findChild<QLineEdit*>(S("EDCode")), S("STIJL"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDOmschrijving")), S("Stijlgevoel"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDVolgorde")), S("30"));
    auto* periode = form->findChild<TQumoParamLookupCombo*>(S("CBPeriode"));
    periode->SetLookupID(Periode("03"));
    Qumodlg::RunAction([&] { emit periode->activated(periode->currentIndex()); });
    Kies(form->CBType(), 2);
    Trigger(form, "ABewaren");
    EXPECT_EQ(criteria->State(), dsBrowse) << FDialogs.Texts().join(u'|').toStdString();
    // The part's code belongs to another table than the criterion, so this shows that the row on
    // screen picked up the chosen part as well.
    EXPECT_EQ(criteria->FieldByName(S("DEV_CODE"))->AsString(), S("MUZ"));
    EXPECT_EQ(Value(S("SELECT DEC_VAK_FK FROM DKOEVALUATIECRITERIUM WHERE DEC_CODE = 'STIJL'")).toInt(), cMuzikaliteit);

    QStringList params;
    // Afdruk returns the printed text and fills params with name=value strings, so both the
    // contents and the selection sent to the report can be checked.
    const QString tekst = Afdruk(form, "Details geselecteerd model", &params);
    EXPECT_TRUE(tekst.contains(S("Stijlgevoel"))) << tekst.toStdString();
    for (const QString& param : {S("DEM_ID=30201"), S("IS_ID=7702"), S("SJ_ID=2")})
        EXPECT_TRUE(params.contains(param)) << params.join(u'|').toStdString();
}

// The list is read before the SQL update, so it holds the old description until it is read again.
// Which of the two texts it shows therefore tells whether a save caused a refresh.
TEST_F(CriteriaTest, AChangeOfACriterionThatFinishesASheetReadsTheListAgain)
{
    TDKOEvaluatieCriteriaForm* form = PerOnderdeel(cPiano, cMuzikaliteit);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* criteria = form->CDSCriteria();
    const auto omschrijvingInzet = [criteria] {
        // The lambda moves the cursor to INZET, which is why each round locates its own criterion
        // again before editing.
        criteria->Locate(S("DEC_CODE"), S("INZET"));
        return criteria->FieldByName(S("DEC_OMSCHRIJVING"))->AsString();
    };
    // Another user changes a criterion of the list meanwhile.
    Exec(S("UPDATE DKOEVALUATIECRITERIUM SET DEC_OMSCHRIJVING = 'Inzet in de les' WHERE DEC_CODE = 'INZET'"));
    // The order of the cases matters: once OPM has caused a refresh, the old text is gone and the
    // first case could not be told apart. The second case also shows that saving INZET did not
    // write its old description back over the other user's. The flag bit3 serves only the failure
    // message.
    for (const auto& [code, bit3, verwacht] : {std::tuple{"INZET", false, "Inzet"}, std::tuple{"OPM", true, "Inzet in de les"}}) {
        ASSERT_TRUE(criteria->Locate(S("DEC_CODE"), S(code)));
        Trigger(form, "AWijzigen");
        Typing::Type(form->findChild<QLineEdit*>(S("EDVolgorde")), S("15"));
        Trigger(form, "ABewaren");
        EXPECT_EQ(criteria->State(), dsBrowse) << FDialogs.Texts().join(u'|').toStdString();
        EXPECT_EQ(omschrijvingInzet(), S(verwacht)) << code << (bit3 ? " finishes" : "");
    }
}

} // namespace
