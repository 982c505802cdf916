// The print models of the first year's subject model (1A) of the web-report
// entity WEBRAP of the demo school, opened through the subject-model
// screen's link "Afdrukmodellen", and their composition dialog: the model
// uses one school-year division (TRIM) and the attitude lists ATT (active,
// on two periods) and OUD (inactive).
#include "Frmwebrapafdrukmodel.h"
#include "Frmwebrapvakkenmodel.h"
#include "Webrapafdrukmodelregels.h"
#include "onlinereports/Webrapportjobs.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Qtprint.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include "Webrapafdrukrooster.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/WebRapAfdruk.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs `act` on the composition dialog once it shows modally.
void OpRooster(std::function<void(TWebRapAfdrukRoosterDlg&)> act)
{
    // The dialog runs modally and blocks whoever opens it, so a caller arms this timer before
    // triggering the action. The timer then ticks inside the dialog's own event loop and finds the
    // dialog among the top-level windows.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // Timer and action are captured by value because this function has returned by the time the
    // first tick comes.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = dynamic_cast<TWebRapAfdrukRoosterDlg*>(w); dlg && dlg->isVisible()) {
                // Stopping comes before the action, which may itself run a nested event loop; a
                // further tick there would start the action a second time on the same dialog.
                timer->stop();
                timer->deleteLater();
                act(*dlg);
                return;
            }
    });
    timer->start();
}

// Without hour and minute the result is midnight, which the tests use for a date without a time of
// day.
TDateTime Moment(int y, int m, int d, int h = 0, int min = 0)
{
    return Sysutils::QDateTimeToDateTime(QDateTime(QDate(y, m, d), QTime(h, min)));
}

class AfdrukModelTest : public TModuleTest
{
protected:
    AfdrukModelTest() : TModuleTest("AfdrukModelTest") {}

    void PrepareServer() override { Webrapportjobs::RegisterWebrapportJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("onlinereports");
    }

    // The print models of subject model 1A, opened by the link of the
    // subject-model screen.
    TWebRapAfdrukModelForm* Open()
    {
        // The print-model form accepts only a subject-model screen as its master, so the tests
        // take the same route as a user instead of creating the form directly.
        auto* modellen = OpenFromMenu<TWebRapVakkenModelForm>();
        if (!modellen)
            return nullptr;
        modellen->SetRightsMask(TQumoDBForm::RightsAll);
        // Puts the master on subject model 1A before the link is followed. This 1481 is an RVM_ID;
        // the RA_ID 1481 in later queries is the print model KERST, a key of another table with
        // the same number.
        EXPECT_TRUE(modellen->CDSVakkenModel->Locate(S("RVM_ID"), 1481));
        // The cast gives null both when no form opened and when another type opened; the collected
        // dialog texts are then added to the failure message to show why.
        auto* form = dynamic_cast<TWebRapAfdrukModelForm*>(modellen->OpenFormLink(S("Afdrukmodellen")));
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        if (form) {
            // The mask set on the master is set again on the opened form, and UpdateActions then
            // brings the enabled state of its actions in line with it.
            form->SetRightsMask(TQumoDBForm::RightsAll);
            form->UpdateActions();
        }
        return form;
    }

    // A composition with one score column whose parents' "from" is dated.
    void GedateerdeKolom(TWebRapAfdrukModelForm* form)
    {
        // The recipe is built from scratch and replaces the whole composition of the current row,
        // so the caller must have located the right print model first. It posts through the
        // dataset, not through the form's PostRecord.
        TWebRapAfdrukRecept recept;
        TWebRapAfdrukPeriodesItem* kolom = recept.Periodes()->Add();
        kolom->SetCode(S("P1"));
        kolom->SetPublicerenOudersVanDate(Moment(2026, 12, 20));
        form->CDSAfdrukModel->Edit();
        recept.SaveToBlob(form->CDSAfdrukModel->FieldByName(S("RA_SAMENSTELLING")));
        form->CDSAfdrukModel->Post();
    }

    // Reads the blob from the database and not from the form's dataset, so a comparison before and
    // after shows what was really stored.
    QByteArray Samenstelling(int raID)
    {
        return Value(S("SELECT RA_SAMENSTELLING FROM WEBRAPPORT WHERE RA_ID = %1").arg(raID)).toByteArray();
    }
};

} // namespace

TEST(AfdrukModelRegels, DatedColumnsAndCollapsedAttitudeLists)
{
    // Zero stands for "no date": four zeros mean no dates, and a single filled end, here the last,
    // is enough to count as dated.
    EXPECT_FALSE(Webrapafdrukmodelregels::HeeftDatums(0, 0, 0, 0));
    EXPECT_TRUE(Webrapafdrukmodelregels::HeeftDatums(0, 0, 0, Moment(2027, 1, 5)));
    // The time argument replaces the time already in the date: 08:15 becomes 17:30 on the same
    // day. With a null time, as in the next check, the result falls back to midnight and 08:15 is
    // not kept.
    EXPECT_DOUBLE_EQ(Webrapafdrukmodelregels::Publicatiemoment(Moment(2026, 12, 20, 8, 15), QTime(17, 30)),
                     Moment(2026, 12, 20, 17, 30));
    EXPECT_DOUBLE_EQ(Webrapafdrukmodelregels::Publicatiemoment(Moment(2026, 12, 20, 8, 15), QTime()),
                     Moment(2026, 12, 20));

    TDataSet rijen;
    // The QByteArray makes this a comparison of text; comparing two char pointers would compare
    // addresses.
    for (const char* veld : {"QL_ID", "QL_CODE", "QL_NAAM", "QL_ACTIEF"})
        rijen.FieldDefs().Add(S(veld), QByteArray(veld) == "QL_ID" ? TFieldType::ftInteger : TFieldType::ftString, 50);
    rijen.CreateDataSet();
    // The first element spells out the tuple type so that the other braced rows can follow it. The
    // ids run 1, 1, 2, 1: the first two rows merge, and the last one opens a new list although id
    // 1 was seen before, which gives A, B, A.
    for (const auto& [id, code, actief] : {std::tuple{1, "A", "+"}, {1, "A", "+"}, {2, "B", "-"}, {1, "A", "+"}}) {
        rijen.Append();
        rijen.FieldByName(S("QL_ID"))->SetAsInteger(id);
        rijen.FieldByName(S("QL_CODE"))->SetAsString(S(code));
        rijen.FieldByName(S("QL_ACTIEF"))->SetAsString(S(actief));
        rijen.Post();
    }
    const auto lijsten = Webrapafdrukmodelregels::Quotatielijsten(rijen);
    ASSERT_EQ(lijsten.size(), 3); // only consecutive rows collapse
    EXPECT_TRUE(lijsten.at(0).Actief);
    EXPECT_FALSE(lijsten.at(1).Actief);
}

TEST_F(AfdrukModelTest, TheMasterMustBeASubjectModelScreen)
{
    // A browser of another entity serves as the wrong master. It is created without a parent, so
    // the test deletes it itself at the end.
    auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TBrowseWebRapInstellingsgroepForm")));
    ASSERT_NE(lijst, nullptr);
    QString fout;
    try {
        // The exception is expected while the form is being created, so the delete matters only if
        // creation succeeds. In that case the message stays empty and the comparison below fails.
        delete Mgrdock::NewQumoForm(lijst, S("TWebRapAfdrukModelForm"), lijst->MainDataSource());
    } catch (const EQumoError& e) {
        fout = e.Message();
    }
    EXPECT_EQ(fout, S("Invalid master browser form"));
    delete lijst;
}

TEST_F(AfdrukModelTest, AForeignTemplateIsRefusedAndPublicationMomentsTakeTheirTime)
{
    // The template really exists as a row, so the refusal further on is not caused by a missing
    // record.
    Exec(S("INSERT INTO RAPPORTAFDRUKSJABLOON (RAS_ID, RAS_CODE, RAS_OMSCHRIJVING, RAS_RAPPORTFORMULIER_FK, "
           "RAS_RAPPORTSTYLESHEET_FK, RAS_FLAGS) VALUES (9001, 'VREEMD', 'Van niemand', 1480, 1480, 0)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Web rapporten: Afdrukmodellen"));
    TQumoClientDataSet* cds = form->CDSAfdrukModel;
    EXPECT_EQ(Datasetkolom::Waarden(*cds, "RA_CODE"), (QStringList{S("KERST"), S("PER1")}));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSSelectTypeMemo, "P_CODE"), QStringList{});
    ASSERT_TRUE(cds->Locate(S("RA_CODE"), S("KERST")));

    ASSERT_TRUE(form->EditRecord());
    cds->FieldByName(S("RA_RAPPORTAFDRUKSJABLOON_FK"))->SetAsInteger(9001);
    EXPECT_FALSE(form->PostRecord());
    EXPECT_TRUE(FDialogs.Texts().contains(S("Gelieve het gekozen afdruksjabloon na te kijken")));
    // Drops the refused template, so that the second half starts from the stored row.
    cds->Cancel();

    // Parents from: a date and a time; pupils from: a time without a date.
    ASSERT_TRUE(form->EditRecord());
    // The 09:00 set here must give way to the 17:30 typed in the time box. Box 0 belongs to the
    // parents' "from" and box 2 to the pupils' "from".
    cds->FieldByName(S("RA_PUBLICATIE_OUDERS_VAN"))->SetAsDateTime(Moment(2026, 12, 20, 9, 0));
    form->EDTijd[0]->setText(S("17:30"));
    form->EDTijd[2]->setText(S("08:00"));
    ASSERT_TRUE(form->PostRecord());
    // Rows joins the columns with "|", and section 1 takes the second one, so the check does not
    // depend on how the first date is written out. The "-" stands for NULL: a time without a date
    // stores nothing.
    EXPECT_EQ(Rows(S("SELECT RA_PUBLICATIE_OUDERS_VAN, COALESCE(RA_PUBLICATIE_LEERLING_VAN, '-') FROM WEBRAPPORT "
                     "WHERE RA_ID = 1481")).value(0).section(S("|"), 1),
              S("-"));
    EXPECT_EQ(Sysutils::DateTimeToQDateTime(cds->FieldByName(S("RA_PUBLICATIE_OUDERS_VAN"))->AsDateTime()),
              QDateTime(QDate(2026, 12, 20), QTime(17, 30)));
    EXPECT_EQ(form->EDTijd[0]->text(), S("17:30"));
}

TEST_F(AfdrukModelTest, CopyingTheParentsWindowCopiesOrClearsEachEnd)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSAfdrukModel;
    ASSERT_TRUE(cds->Locate(S("RA_CODE"), S("KERST")));
    ASSERT_TRUE(form->EditRecord());
    // The pupils' end is stored first, while the parents' window has no end, so the copy has a
    // value to clear.
    cds->FieldByName(S("RA_PUBLICATIE_LEERLING_TOT"))->SetAsDateTime(Moment(2027, 1, 31, 12, 0));
    ASSERT_TRUE(form->PostRecord());
    ASSERT_TRUE(form->EditRecord());
    cds->FieldByName(S("RA_PUBLICATIE_OUDERS_VAN"))->SetAsDateTime(Moment(2026, 12, 20));
    form->EDTijd[0]->setText(S("18:00"));
    // The action is triggered in the middle of an edit, with 18:00 present only in the time box.
    // Ending in browse state shows that it posts the record itself, and the pupils' "from" below
    // shows that the typed time was taken along.
    Trigger(form, "AKopieerWebsite");
    EXPECT_EQ(cds->State(), dsBrowse) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Rows(S("SELECT COALESCE(RA_PUBLICATIE_OUDERS_TOT, '-'), COALESCE(RA_PUBLICATIE_LEERLING_TOT, '-') "
                     "FROM WEBRAPPORT WHERE RA_ID = 1481")),
              QStringList{S("-|-")});
    EXPECT_EQ(Sysutils::DateTimeToQDateTime(cds->FieldByName(S("RA_PUBLICATIE_LEERLING_VAN"))->AsDateTime()),
              QDateTime(QDate(2026, 12, 20), QTime(18, 0)));
}

TEST_F(AfdrukModelTest, DatesGoToTheColumnsAskingOnlyWhenAColumnHadDates)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSAfdrukModel;
    ASSERT_TRUE(cds->Locate(S("RA_CODE"), S("PER1")));
    // This update goes past the dataset, so the Refresh is needed before the form can see the
    // date; the row is located again afterwards.
    Exec(S("UPDATE WEBRAPPORT SET RA_PUBLICATIE_OUDERS_VAN = '2027-03-01 08:00:00' WHERE RA_ID = 1482"));
    cds->Refresh();
    ASSERT_TRUE(cds->Locate(S("RA_CODE"), S("PER1")));

    // No column has dates: stored without a question.
    TWebRapAfdrukRecept recept;
    recept.Periodes()->Add()->SetCode(S("P1"));
    cds->Edit();
    recept.SaveToBlob(cds->FieldByName(S("RA_SAMENSTELLING")));
    cds->Post();
    Trigger(form, "AKopieerDatums");
    {
        TWebRapAfdrukRecept bewaard;
        bewaard.LoadFromBlob(cds->FieldByName(S("RA_SAMENSTELLING")));
        ASSERT_EQ(bewaard.Periodes()->Count(), 1);
        // Compared as text, which goes down to whole seconds.
        EXPECT_EQ(Sysutils::DateTimeToQDateTime(bewaard.Periodes()->Items(0)->PublicerenOudersVanDate()).toString(),
                  QDateTime(QDate(2027, 3, 1), QTime(8, 0)).toString());
    }

    // A column with dates of its own: No leaves the stored composition.
    GedateerdeKolom(form);
    // Taken after the helper has stored its column, so the baseline holds the column's own date,
    // 20 December 2026, and not the 1 March 2027 copied before.
    const QByteArray voor = Samenstelling(1482);
    // The answer has to be queued before the trigger, because the question comes up while the
    // action is still running.
    FDialogs.ExpectQuestion(mrNo, S("Er zijn al kolommen met bestaande datums in het huidige afdrukmodel. Wilt u deze "
                                    "overschrijven?"));
    Trigger(form, "AKopieerDatums");
    EXPECT_EQ(Samenstelling(1482), voor);
    EXPECT_EQ(cds->State(), dsBrowse);
    FDialogs.ExpectQuestion(mrYes, S("overschrijven?"));
    Trigger(form, "AKopieerDatums");
    // After Yes the column takes the model's 1 March 2027 in place of 20 December 2026, so the
    // stored blob must differ.
    EXPECT_NE(Samenstelling(1482), voor);
}

TEST_F(AfdrukModelTest, TheCompositionDialogOffersTheDivisionsPeriodsAndActiveListsAndAsksBeforeClosing)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSAfdrukModel->Locate(S("RA_CODE"), S("KERST")));
    ASSERT_TRUE(form->ABewerken->isEnabled());
    const QByteArray voor = Samenstelling(1481);
    // The checks on the dialog run from a timer. If the dialog did not open they would be skipped
    // without a failure, and this flag brings that to light.
    bool gezien = false;
    OpRooster([&](TWebRapAfdrukRoosterDlg& dlg) {
        gezien = true;
        EXPECT_EQ(dlg.Caption(), S("Afdrukmodel KERST - Kerstrapport eerste jaar"));
        EXPECT_EQ(dlg.CBIndeling->count(), 1);
        EXPECT_EQ(dlg.CBIndeling->currentIndex(), 0);
        // The division itself comes first, followed by its periods.
        EXPECT_EQ(Datasetkolom::Waarden(*dlg.CDSPeriodes, "CODE"),
                  (QStringList{S("TRIM"), S("T1"), S("T2"), S("DW1"), S("EX1")}));
        EXPECT_EQ(Datasetkolom::Waarden(*dlg.CDSQuotatielijsten, "Code"), (QStringList{S("ATT"), S("OUD")}));
        // The grid fills at least its own size.
        EXPECT_GE(dlg.Rooster->width(), dlg.Rooster->RoosterBreedte());
        EXPECT_GE(dlg.Rooster->height(), dlg.Rooster->RoosterHoogte());
        ASSERT_TRUE(dlg.CDSPeriodes->Locate(S("CODE"), S("T1")));
        auto periode = dlg.PeriodeDragObject();
        ASSERT_NE(periode, nullptr);
        EXPECT_EQ(static_cast<TDragDropPeriodeObject*>(periode.get())->EVID, 14802);
        // Both lists are shown, but only the active one can be dragged: ATT gives a drag object,
        // and the inactive OUD gives null.
        dlg.CDSQuotatielijsten->First();
        EXPECT_NE(dlg.QuotatielijstDragObject(), nullptr);
        dlg.CDSQuotatielijsten->Next();
        EXPECT_EQ(dlg.QuotatielijstDragObject(), nullptr);

        dlg.BPaneel->click();
        // The caption names what the next click will do, so it reads "Toon" while the panel is
        // hidden.
        EXPECT_EQ(dlg.BPaneel->text(), S("Toon periode paneel"));
        EXPECT_FALSE(dlg.PZijpaneel->isVisible());
        dlg.BPaneel->click();
        EXPECT_EQ(dlg.BPaneel->text(), S("Verberg periode paneel"));
        dlg.CBToon->setCurrentIndex(1);
        EXPECT_EQ(dlg.Rooster->ViewType(), TRoosterViewType::vtMaxima);

        // A changed grid: "Niet sluiten" stays, "Sluiten zonder bewaren" goes.
        dlg.Rooster->AfdrukRecept()->SetDirty(true);
        dlg.UpdateBewaren();
        EXPECT_TRUE(dlg.BBewaren->isEnabled());
        FDialogs.ExpectQuestion(mrCancel, S("Het rooster bevat gewijzigde gegevens. Wat wil je doen?"));
        EXPECT_FALSE(dlg.CloseForm());
        EXPECT_TRUE(dlg.isVisible());
        FDialogs.ExpectQuestion(mrNo, S("Het rooster bevat gewijzigde gegevens."));
        // This close also ends the modal loop, which lets the trigger below return; the stored
        // composition must still equal the earlier one.
        EXPECT_TRUE(dlg.CloseForm());
    });
    Trigger(form, "ABewerken");
    EXPECT_TRUE(gezien);
    EXPECT_EQ(Samenstelling(1481), voor);

    // "Bewaren en sluiten" stores the completed composition.
    OpRooster([&](TWebRapAfdrukRoosterDlg& dlg) {
        dlg.Rooster->AfdrukRecept()->SetDirty(true);
        FDialogs.ExpectQuestion(mrYes, S("Het rooster bevat gewijzigde gegevens."));
        EXPECT_TRUE(dlg.CloseForm());
    });
    Trigger(form, "ABewerken");
    EXPECT_NE(Samenstelling(1481), voor);
}

TEST_F(AfdrukModelTest, WithoutTheEditRightTheCompositionStaysClosed)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSAfdrukModel->Locate(S("RA_CODE"), S("KERST")));
    // Checked first with full rights, so that the disabled state below can be put down to the
    // changed mask and not to the record.
    EXPECT_TRUE(form->ABewerken->isEnabled());
    form->SetRightsMask(TQumoDBForm::RightRead);
    form->UpdateActions();
    EXPECT_FALSE(form->ABewerken->isEnabled());
    EXPECT_FALSE(form->AKopieerDatums->isEnabled());
    QString fout;
    try {
        // The constructor is expected to throw on the missing print model, so no dialog is left
        // behind to delete.
        new TWebRapAfdrukRoosterDlg(form, nullptr, nullptr);
    } catch (const EQumoError& e) {
        fout = e.Message();
    }
    EXPECT_EQ(fout, S("Afdrukmodel mag niet nil zijn"));
}
