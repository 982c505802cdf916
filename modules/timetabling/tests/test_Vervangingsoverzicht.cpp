// The substitution overview of a distribution, opened as a user does: the
// staff menu's distributions, then the link "Vervangingen", on the demo
// school's embedded server.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Regtimetabling.h"
#include "model/Lesverdeling.h"
#include "pupils/Dkoinschrijving.h"
#include "simulation/Frmlesverdeling.h"
#include "substitution/Dlgvervangingwizard.h"
#include "substitution/Frmlesverdelingoverzicht.h"

#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dockform.h"
#include "widgets/Drawgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tests work on the real form over the demo data. Open brings it up, Kolommen and Getoond read
// back what it shows, and Click sends the mouse events a user would cause.
class VervangingsoverzichtTest : public TModuleTest
{
protected:
    VervangingsoverzichtTest() : TModuleTest("VervangingsoverzichtTest") {}

    // Gives nullptr when a step fails. EXPECT is used because ASSERT needs a function that returns
    // void, so each caller has to ASSERT the result before using it.
    TLesverdelingOverzichtForm* Open(int ltID)
    {
        LoadModule(Regtimetabling::ModuleName);
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        // The browser beside the form is put on the row with IS_ID 2 first, and the distribution
        // is then located in the form's own dataset. The null check comes before Locate, so a
        // missing browser is a failed expectation and not a crash.
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), ltID));
        auto* form = dynamic_cast<TLesverdelingOverzichtForm*>(overzicht->OpenFormLink(S("Vervangingen")));
        EXPECT_NE(form, nullptr);
        if (form) {
            // Click works from cell rectangles, so the form needs a real size and its pending
            // events handled before a test uses it.
            form->resize(1400, 900);
            form->show();
            QApplication::processEvents();
        }
        return form;
    }

    // Captions of the columns chosen for display, in their order from left to right.
    static QStringList Kolommen(TLesverdelingOverzichtForm* form)
    {
        QStringList captions;
        for (int i = 0; i < form->UserKolommen().Count(); ++i)
            captions << form->UserKolommen().Kolom(i)->Caption();
        return captions;
    }

    // Row 0 is the header, so lines start at 1. The loop relies on RowDetail giving null past the
    // last line.
    static QStringList Getoond(TLesverdelingOverzichtForm* form)
    {
        QStringList ids;
        for (int r = 1; form->RowDetail(r); ++r)
            ids << QString::number(form->RowDetail(r)->ID());
        return ids;
    }

    // Column and row are grid coordinates, with row 0 for the header.
    static void Click(TLesverdelingOverzichtForm* form, int col, int row)
    {
        TQumoDrawGrid* grid = form->Grid();
        // The header is a table view of its own inside the grid with its own viewport. A click on
        // row 0 sent to the grid's viewport would not reach it.
        QWidget* target = row == 0 ? grid->findChild<QTableView*>(S("FixedRows"))->viewport() : grid->viewport();
        const QPoint pos = grid->CellRect(col, row).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt reports the buttons still held after the event, so the release carries the left
            // button as its cause but no button as held.
            QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            // sendEvent delivers before it returns, so a test can check the new order straight
            // after Click.
            QApplication::sendEvent(target, &event);
        }
    }

    // The form's stored layout is prepared this way, so it has to be written before Open.
    void SchrijfInstelling(const QString& section, const QString& key, const QString& value)
    {
        TIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteString(section, key, value);
    }
};

// Covers what a user without saved settings gets: all lines of the distribution, a default set of
// columns and a default sort.
TEST_F(VervangingsoverzichtTest, TheLinkOpensAllLinesWithTheDefaultColumnsSortedOnTheStaffMember)
{
    TLesverdelingOverzichtForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Lesverdeling overzicht vervangingen"));
    QStringList ids = Getoond(form);
    // Sorted as text, because this check is about which lines appear and not about their order.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{S("1"), S("2"), S("3"), S("4"), S("7")}));
    // The default list names columns this screen lacks ("Lesdag", ...): skipped.
    EXPECT_EQ(Kolommen(form),
              (QStringList{S("Instelling omschrijving"), S("Vestigingsplaats"), S("Personeelslid omschrijving"),
                           S("Teller"), S("Niet getelde uren"), S("Plage uren"), S("Noemer"),
                           S("Ingericht vak omschrijving"), S("Leerjaar"), S("Graad"), S("Rubricering"),
                           S("Groep type"), S("Groep omschrijving"), S("Ond.vorm"), S("Soort uur"),
                           S("Titularis omschrijving"), S("ATO"), S("Opmerking"), S("Co-les")}));
    // Grid column 0 is not one of the chosen columns, so the first of them, "Instelling
    // omschrijving", is grid column 1.
    EXPECT_EQ(form->Grid()->ColWidths(1), 150);
    // Columns left out of the default view still exist in the full list, where the user can pick
    // them.
    EXPECT_NE(form->AlleKolommen().FindKolom(S("Vervanger(s)")), nullptr);
    EXPECT_NE(form->AlleKolommen().FindKolom(S("ID")), nullptr);
    EXPECT_EQ(form->SortKolommen().Kolom(0)->Caption(), S("Personeelslid omschrijving"));
    // The detail panel shows the current line, read only.
    auto* uren = form->findChild<QLineEdit*>(S("EDUren"));
    ASSERT_NE(uren, nullptr);
    EXPECT_TRUE(uren->isReadOnly());
    EXPECT_EQ(uren->text(), QString::number(form->CurrentDetail()->UrenTeller().ToDouble(), 'g', 10));
    // This is the counterpart of the encrypted distribution, where the same button is disabled.
    EXPECT_TRUE(form->findChild<QPushButton*>(S("BGroep"))->isEnabled());
    // Skipping the unknown default columns must happen without a message to the user.
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(VervangingsoverzichtTest, HeaderClicksSortAscendingThenDescendingAndClearedFiltersShowAllLines)
{
    TLesverdelingOverzichtForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // Adding 1 turns the index among the chosen columns into a grid column: "Teller" has index 3
    // in the default list and is grid column 4. If it is not found, -1 becomes 0 and the next
    // check stops the test.
    const int teller = form->UserKolommen().FindKolomIndex(S("Teller")) + 1;
    ASSERT_GT(teller, 0);
    Click(form, teller, 0);
    // That column alone (the model keeps its co-assignment key last).
    EXPECT_EQ(form->SortKolommen().Kolom(0)->Caption(), S("Teller"));
    // A click replaces the earlier sort instead of adding to it.
    EXPECT_EQ(form->SortKolommen().FindKolom(S("Personeelslid omschrijving")), nullptr);
    // Each row is compared with the one above, so the loop starts at 2. Equal hours are allowed.
    for (int r = 2; form->RowDetail(r); ++r)
        EXPECT_LE(form->RowDetail(r - 1)->UrenTeller(), form->RowDetail(r)->UrenTeller());
    // A second click on the same header keeps the column and turns the direction around.
    Click(form, teller, 0);
    EXPECT_TRUE(form->SortKolommen().Kolom(0)->ReverseSort());
    for (int r = 2; form->RowDetail(r); ++r)
        EXPECT_GE(form->RowDetail(r - 1)->UrenTeller(), form->RowDetail(r)->UrenTeller());
    // Kept to show later that clearing the filter restores the lines in the sorted order, not just
    // the same set.
    const QStringList gesorteerd = Getoond(form);

    // The staff filter on staff member 1: his two lines.
    Trigger(form, "AFilter");
    auto* personeel = form->findChild<TQumoLookupEdit*>(S("LEPersoneel"));
    ASSERT_NE(personeel, nullptr);
    // The list must follow the choice directly; nothing else is pressed before the rows are read.
    personeel->SetLookupID(1);
    QStringList gefilterd = Getoond(form);
    gefilterd.sort();
    EXPECT_EQ(gefilterd, (QStringList{S("1"), S("2")}));
    Trigger(form, "AFilterLeegmaken");
    EXPECT_EQ(Getoond(form), gesorteerd);
    // -1 is the value of a lookup in which nothing is chosen.
    EXPECT_EQ(personeel->GetLookupID(), -1);
}

// Saved layouts may hold captions the screen no longer uses. A known old one is translated, here
// into two columns, and an unknown one is dropped without disturbing the rest.
TEST_F(VervangingsoverzichtTest, SavedColumnsAreConvertedAndUnknownOnesIgnored)
{
    const QString sectie = S("TLesverdelingOverzichtForm.Kolommen");
    // Count tells how many items follow, numbered from Item0, each as caption and width with a
    // comma between. Three saved items give three columns here by chance: one is split in two and
    // one is dropped.
    SchrijfInstelling(sectie, S("Count"), S("3"));
    SchrijfInstelling(sectie, S("Item0"), S("Teller,55"));
    SchrijfInstelling(sectie, S("Item1"), S("klas/groep,90"));
    SchrijfInstelling(sectie, S("Item2"), S("Onbestaande kolom,40"));
    TLesverdelingOverzichtForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Kolommen(form), (QStringList{S("Teller"), S("Groep type"), S("Groep omschrijving")}));
    EXPECT_EQ(form->Grid()->ColWidths(1), 55);
    // The saved width of 90 goes to "Groep omschrijving", the second half of the split column;
    // "Groep type" gets 60.
    EXPECT_EQ(form->Grid()->ColWidths(2), 60);
    EXPECT_EQ(form->Grid()->ColWidths(3), 90);
}

// The substitutes shown depend on the chosen date: those whose period covers it are joined with a
// comma.
TEST_F(VervangingsoverzichtTest, TwoSubstitutesOnADateAreJoined)
{
    Exec(S("INSERT INTO LESVERDELINGVERVANGING (LTV_ID, LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, "
           "LTV_TOT, LTV_UREN) VALUES (50, 1, 2, '2026-11-10', '2026-11-20', 20000)"));
    TLesverdelingOverzichtForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    auto* datum = form->findChild<QDateEdit*>(S("DEVervangers"));
    ASSERT_NE(datum, nullptr);
    datum->setDate(QDate(2026, 11, 12));
    Trigger(form, "AVervangersOpvullen");
    // The same text the column shows, code, surname and first name, is built from the database, so
    // the test does not depend on the names in the demo data.
    const QString codes = S("SELECT PS_CODE || ' ' || PS_NAAM || ' ' || PS_VOORNAAM FROM PERSONEEL WHERE PS_ID = %1");
    const QString twee = Value(codes.arg(2)).toString() + S(", ") + Value(codes.arg(3)).toString();
    const QString drie = Value(codes.arg(3)).toString() + S(", ") + Value(codes.arg(2)).toString();
    const QString tekst = form->AlleDetails().FindID(1)->Vervangers();
    // Either order of the two is accepted.
    EXPECT_TRUE(tekst == twee || tekst == drie) << tekst.toStdString();
    // A line without a substitute on that date stays empty.
    EXPECT_EQ(form->AlleDetails().FindID(2)->Vervangers(), QString());
    // After the second substitution only the first remains.
    datum->setDate(QDate(2026, 11, 25));
    // On the 25th the added row, which ends on the 20th, no longer counts. The action is run again
    // so that the old text is replaced.
    Trigger(form, "AVervangersOpvullen");
    EXPECT_EQ(form->AlleDetails().FindID(1)->Vervangers(), Value(codes.arg(3)).toString());
}

TEST_F(VervangingsoverzichtTest, AnEncryptedDistributionRefusesEditsAndThePupilGroupButton)
{
    // Set before the form opens, so the form reads the flag along with the distribution.
    Exec(S("UPDATE LESVERDELING SET LT_VERSLEUTELD = '+' WHERE LT_ID = 1"));
    TLesverdelingOverzichtForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Versleuteld());
    // The form's own handlers are asked directly, so the refusal is checked without going through
    // buttons.
    EXPECT_FALSE(form->OnCanEdit(*form));
    EXPECT_FALSE(form->OnCanInsert(*form));
    EXPECT_FALSE(form->OnCanDelete(*form));
    EXPECT_FALSE(form->findChild<QPushButton*>(S("BGroep"))->isEnabled());
}

TEST_F(VervangingsoverzichtTest, ALineWhoseExtraHoursExceedItsHoursIsReadWithTheOthers)
{
    // 5 extra hours and 3 plage hours against a line of 2. Such a line must be reported but not
    // dropped or altered, and the other four must load as well.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_URENEXTRA = 50000, LTD_URENPLAGE = 30000 WHERE LTD_ID = 2"));
    TLesverdelingOverzichtForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->AlleDetails().Count(), 5);
    const TLesVerdelingDetail* lijn = form->AlleDetails().FindID(2);
    ASSERT_NE(lijn, nullptr);
    EXPECT_EQ(lijn->UrenTeller().ToDouble(), 2.0);
    EXPECT_EQ(lijn->UrenExtra().ToDouble(), 5.0);
    EXPECT_EQ(lijn->UrenPlage().ToDouble(), 3.0);
    ASSERT_EQ(FDialogs.Count(), 1);
    // The full stop is part of the check: a message listing further lines after ID 2 would not
    // match.
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("lijnen met ID 2."))) << FDialogs.Last().Text.toStdString();
    FDialogs.Clear();
}

TEST_F(VervangingsoverzichtTest, TheWizardOpensForTheDistributionsLines)
{
    TLesverdelingOverzichtForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->SJJaar(), 2026);
    // The expectations inside the handler do not run if no wizard appears, so this flag is what
    // proves that it opened.
    bool geopend = false;
    // Registered before the action, because a modal dialog keeps Trigger from returning until it
    // is closed.
    Modaldialogs::OnModalWindow<TVervangingWizardDialog>([&geopend, form](TVervangingWizardDialog& wizard) {
        geopend = true;
        // Compares addresses: the wizard works on the form's own list of lines and not on a copy.
        EXPECT_EQ(wizard.FLesverdeling, &form->AlleDetails());
        EXPECT_EQ(wizard.SJ(), 2026);
        EXPECT_EQ(wizard.Pagina(), 1);
        // Closes the dialog without carrying anything out.
        wizard.SetModalResult(mrCancel);
    });
    Trigger(form, "AVervangingWizard");
    EXPECT_TRUE(geopend);
}

// Runs the whole path from the current line, through the three pages of the wizard, to the rows
// the form writes to the database.
TEST_F(VervangingsoverzichtTest, TheWizardsSubstitutesBecomeSubstitutionRowsForItsPeriod)
{
    // Clears the demo rows, so the final query shows just what the wizard caused. It also leaves
    // staff member 1 with no lines on which he substitutes.
    Exec(S("DELETE FROM LESVERDELINGVERVANGING"));
    TLesverdelingOverzichtForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The wizard opens for the current line's staff member: staff member 1.
    form->SelectDetail(form->AlleDetails().FindID(1));
    Modaldialogs::OnModalWindow<TVervangingWizardDialog>([](TVervangingWizardDialog& wizard) {
        EXPECT_EQ(wizard.GetPSID(), 1);
        wizard.SetVan(QDate(2026, 11, 9));
        wizard.SetTot(QDate(2026, 11, 20));
        // The period has to be filled in before this button can lead on to page 2.
        wizard.findChild<QPushButton*>(S("BVolgendePers"))->click();
        EXPECT_EQ(wizard.Pagina(), 2);
        // Substitute 3 on every row (lines 1 and 2 of staff member 1).
        for (int rij = 0; rij < wizard.Grid().Count(); ++rij)
            wizard.ToggleRij(rij);
        wizard.findChild<TQumoLookupEdit*>(S("EVervanger"))->SetLookupID(3);
        wizard.findChild<QPushButton*>(S("BToekennen"))->click();
        // With no lines that he substitutes himself, the wizard skips that step and goes to page
        // 3.
        wizard.findChild<QPushButton*>(S("BVolgendeVervanging"))->click();
        EXPECT_EQ(wizard.Pagina(), 3);
        wizard.findChild<QPushButton*>(S("BUitvoeren"))->click();
    });
    Trigger(form, "AVervangingWizard");
    EXPECT_EQ(Rows(S("SELECT LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, LTV_TOT, LTV_UREN "
                     "FROM LESVERDELINGVERVANGING ORDER BY LTV_LESVERDELINGDETAIL_FK")),
              (QStringList{S("1|3|2026-11-09|2026-11-20|60000"), S("2|3|2026-11-09|2026-11-20|20000")}));
}

TEST_F(VervangingsoverzichtTest, EveryReportRendersToPdfWithTheCurrentStaffMember)
{
    TLesverdelingOverzichtForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The order counts, since the files are compared by position with the form's report list.
    const QStringList bestanden{S("LV_AlgLessenRooster.arf"), S("LV_OLKN.arf"),  S("LV_PersUurrooster.arf"),
                                S("LV_OpdrachtPers.arf"),     S("LV_LKO.arf"),   S("LV_LKOAP.arf"),
                                S("LV_Klas.arf"),             S("LV_OpdrachtPersalle.arf"), S("PSLV_LKO.arf")};
    // A shorter report list would make the indexing in the loop run past its end, so a difference
    // stops the test here.
    ASSERT_EQ(form->ReportDefs().size(), bestanden.size());
    QStringList params;
    // The list is replaced at each report, so after the loop it holds the parameters of the last
    // one.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    for (int i = 0; i < bestanden.size(); ++i) {
        const TQumoReportDef& def = form->ReportDefs().at(i);
        SCOPED_TRACE(def.Name.toStdString());
        EXPECT_EQ(def.FileName, bestanden.at(i));
        const QString pdf = dir.filePath(S("rapport%1.pdf").arg(i));
        form->ReportExport(def.Name, S("PDF"), pdf, false);
        // The layout is not compared; it is enough that the PDF contains text.
        EXPECT_FALSE(Pdftext::Text(pdf).trimmed().isEmpty());
    }
    // The hook refers to a local variable of this test, so it is taken off before that variable
    // goes.
    form->OnGetPrintParams = nullptr;
    const int ps = form->CurrentDetail()->PersoneelsLid()->ID();
    // contains on a list compares whole entries, so PS_ID=1 is not satisfied by PS_ID=12.
    EXPECT_TRUE(params.contains(S("PS_ID=%1").arg(ps))) << params.join(S(";")).toStdString();
    EXPECT_TRUE(params.contains(S("Schooljaar=2026"))) << params.join(S(";")).toStdString();
}

} // namespace
