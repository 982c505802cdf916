// The trajectory parts and the classes of Sint-Michiels, opened from the
// program's menu and driven through their widgets: a new trajectory part
// and its course units, the periods of the class list with their caption,
// the period asked in a dialog, the location filter, the lesson dates of a
// class, the free-field captions and the printed list.

#include "Frmdaterange.h"
#include "Frmhbostrucklassen.h"
#include "Frmhbostructrajecten.h"
#include "Hbokeuzepaneel.h"
#include "Hboperiodebalk.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Hbomoduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Opens the trajectory and class screens, works them through named actions, lookups and typed
// fields, and checks datasets, labels, stored rows and exported PDF text. The class screen's
// period decides which classes and organised units are loaded, and it is worked out from the work
// date. Tests that change the work date or insert rows therefore do so before opening the form.
// Messages are collected in FDialogs, where the tests read why a save or an opening was refused.
class HboKlassenTest : public THBOModuleTest
{
protected:
    HboKlassenTest() : THBOModuleTest("HboKlassenTest", {"schoolorg"}) {}

    // Finds the menu action by object name and triggers it, so the menu needn't be shown.
    // ASSERT_NE requires a function returning void and leaves only this function; the streamed
    // name tells which action was missing.
    static void Kies(QWidget* form, const char* item)
    {
        auto* action = form->findChild<QAction*>(S(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
};

// --- trajectory parts

TEST_F(HboKlassenTest, ANewTrajectoryPartIsActiveAndTakesEachCourseUnitOnce)
{
    auto* form = Open<THBOStrucTrajectenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc BVPK Trajectdelen"));
    EXPECT_EQ(Codes(form->CDSTrajectDelen(), "HTD_CODE"), (QStringList{S("VPK-1"), S("VPK-2"), S("VPK-3")}));
    // Moving to a part reloads the chosen units on the other page, so the cursor must stand on
    // VPK-3 before they are read.
    ASSERT_TRUE(form->CDSTrajectDelen()->Locate(S("HTD_CODE"), S("VPK-3")));
    EXPECT_EQ(Codes(form->CDSGekozen(), "HO_CODE"), (QStringList{S("COMM1"), S("VP01")}));

    Trigger(form, "ANieuw");
    EXPECT_EQ(form->Pages()->currentIndex(), THBOStrucTrajectenForm::TabFiche);
    // A new part starts with flags 1, which the check box shows as active, before the user has
    // touched anything.
    EXPECT_EQ(form->CDSTrajectDelen()->FieldByName(S("HTD_FLAGS"))->AsInteger(), 1);
    EXPECT_TRUE(Child<TQumoDBCheckFlags>(form, "CBActief")->isChecked());
    // The course units belong to a part the server has.
    form->Pages()->setCurrentIndex(THBOStrucTrajectenForm::TabOpleidingsonderdelen);
    // The new part isn't saved yet, so the change of page is turned back to the fiche. After the
    // save below the same change succeeds.
    EXPECT_EQ(form->Pages()->currentIndex(), THBOStrucTrajectenForm::TabFiche);
    Typing::Type(Child<QLineEdit>(form, "EDCode"), S("VPK-4"));
    Typing::Type(Child<QLineEdit>(form, "EDOmschrijving"), S("Stage en praktijk"));
    Trigger(form, "ABewaren");
    // The key is looked up by code after the save, since it is needed to find the part's links in
    // the database.
    const int deel = Value(S("SELECT HTD_ID FROM HBOTRAJECTDEEL WHERE HTD_CODE = 'VPK-4'")).toInt();
    ASSERT_GT(deel, 3) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Value(S("SELECT HTD_FLAGS FROM HBOTRAJECTDEEL WHERE HTD_ID = %1").arg(deel)).toInt(), 1);

    form->Pages()->setCurrentIndex(THBOStrucTrajectenForm::TabOpleidingsonderdelen);
    ASSERT_EQ(form->Pages()->currentIndex(), THBOStrucTrajectenForm::TabOpleidingsonderdelen);
    // The chosen units are bound to the key of the part just saved, so the page starts on this
    // part and not on the one viewed earlier.
    EXPECT_EQ(form->CDSGekozen()->ParamByName(S("HTDID"))->AsInteger(), deel);
    EXPECT_EQ(form->Keuze()->Midden()->width(), 87);
    // Two units selected in the list, the second added twice.
    TQumoDBgrid* links = form->Keuze()->Links();
    ASSERT_TRUE(form->CDSBeschikbaar()->Locate(S("HO_CODE"), S("STAGE2")));
    // RecNo counts from 1 and the rows of the grid's model from 0, so the third record is row 2.
    // The number is stored before the next Locate moves the cursor.
    const int stage = form->CDSBeschikbaar()->RecNo() - 1;
    ASSERT_TRUE(form->CDSBeschikbaar()->Locate(S("HO_CODE"), S("VP01")));
    const int vp = form->CDSBeschikbaar()->RecNo() - 1;
    // Select without clearing adds to the present selection, so both rows stay selected; the Rows
    // flag extends the one index to the full row.
    links->selectionModel()->select(links->model()->index(stage, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    links->selectionModel()->select(links->model()->index(vp, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Child<QPushButton>(form, "BToevoegen")->click();
    // The second add finds both units already linked and must leave them alone. The query below
    // expects each of them once.
    form->Toevoegen();
    EXPECT_EQ(Rows(S("SELECT HO_CODE FROM HBOOLODTRAJECTDEEL JOIN HBOOPLONDERDEEL ON HO_ID = HIT_HBOOPLONDERDEEL_FK "
                     "WHERE HIT_HBOTRAJECTDEEL_FK = %1 ORDER BY HO_CODE")
                       .arg(deel)),
              (QStringList{S("STAGE2"), S("VP01")}));
    // Removal works on the current row of the chosen units: of the two links, one is left.
    ASSERT_TRUE(form->CDSGekozen()->Locate(S("HO_CODE"), S("VP01")));
    Child<QPushButton>(form, "BVerwijderen")->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HBOOLODTRAJECTDEEL WHERE HIT_HBOTRAJECTDEEL_FK = %1").arg(deel)).toInt(),
              1);
}

// --- classes

TEST_F(HboKlassenTest, TheClassListRunsOverThePeriodChosenInItsMenu)
{
    auto* form = Open<THBOStrucKlassenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc BVPK Klassen"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("THBOStrucISOverzichtForm"));
    QLabel* label = form->PeriodeBalk()->Label();
    // The school year of the work date (17/12/2026) at first.
    EXPECT_EQ(form->Periode(), kpSchooljaar);
    // A work date of 17/12/2026 falls in the school year that began on 1 September 2026, hence
    // 01/09/2026 to 31/08/2027.
    EXPECT_EQ(label->text(), S("Klassen gedurende periode 01/09/2026 tot 31/08/2027"));
    EXPECT_EQ(Codes(form->CDSKlassen(), "HBK_CODE"), (QStringList{S("COMM1-A"), S("VP01-A")}));
    EXPECT_EQ(form->CDSKlassen()->ParamByName(S("IS_ID"))->AsInteger(), SintMichiels);
    EXPECT_EQ(form->PeriodeBalk()->Menu()->actions().size(), 7);

    Kies(form, "mi2deSemester");
    // COMM1-A drops out because its dates don't reach the second semester.
    EXPECT_EQ(Codes(form->CDSKlassen(), "HBK_CODE"), QStringList{S("VP01-A")});
    // The organised units to choose from follow the period.
    EXPECT_EQ(Codes(form->CDSOnderdelen(), "HIO_CODE"), (QStringList{S("2026-2 ANAT1"), S("2026-2 BVPK1"), S("S2 VP01")}));
    EXPECT_EQ(form->CDSOnderdelen()->ParamByName(S("BEGINDATUM"))->AsDate(), QDate(2027, 2, 1));
    // The second semester of this menu runs to the end of the school year, 31/08/2027, and so is
    // longer than semester S2 of the course units, which ends on 30/06/2027.
    EXPECT_EQ(form->CDSOnderdelen()->ParamByName(S("EINDDATUM"))->AsDate(), QDate(2027, 8, 31));

    Kies(form, "miHuidig");
    // A single day has its own wording, with one date in place of a begin and an end.
    EXPECT_EQ(label->text(), S("Klassen op datum 17/12/2026"));
    EXPECT_EQ(Codes(form->CDSKlassen(), "HBK_CODE"), QStringList{S("COMM1-A")});
    // The menu ticks the current period when it opens.
    emit form->PeriodeBalk()->Menu()->aboutToShow();
    EXPECT_TRUE(form->PeriodeBalk()->Item(kpHuidig)->isChecked());
    EXPECT_FALSE(form->PeriodeBalk()->Item(kpSchooljaar)->isChecked());

    // A period asked in the dialog; cancelling it keeps period and list.
    QString caption;
    // Registered before the action is triggered, because the dialog is modal and has to be filled
    // in while it is open. The caption is copied out, so it can be checked once the dialog has
    // closed.
    Modaldialogs::OnModalWindow<TDateRangeForm>([&](TDateRangeForm& dialog) {
        caption = dialog.Caption();
        Typing::Type(dialog.EDBegindatum(), S("01/02/2027"));
        Typing::Type(dialog.EDEinddatum(), S("28/02/2027"));
        dialog.BOK()->click();
    });
    Kies(form, "miPeriode");
    EXPECT_EQ(caption, S("Klassen in periode"));
    EXPECT_EQ(form->Periode(), kpCustom);
    EXPECT_EQ(label->text(), S("Klassen gedurende periode 01/02/2027 tot 28/02/2027"));
    EXPECT_EQ(Codes(form->CDSKlassen(), "HBK_CODE"), QStringList{S("VP01-A")});
    // Goes back to the current day first. Otherwise the period would already be kpCustom, and a
    // cancel that changed it wrongly couldn't be noticed.
    Kies(form, "miHuidig");
    Modaldialogs::OnModalWindow<TDateRangeForm>([](TDateRangeForm& dialog) { dialog.BAnnuleren()->click(); });
    Kies(form, "miPeriode");
    EXPECT_EQ(form->Periode(), kpHuidig);
    EXPECT_EQ(label->text(), S("Klassen op datum 17/12/2026"));
    EXPECT_EQ(Codes(form->CDSKlassen(), "HBK_CODE"), QStringList{S("COMM1-A")});
}

TEST_F(HboKlassenTest, ThePreviousSchoolYearOfAMarchWorkDateIsTheOneBefore)
{
    // 15/03/2025 comes before September, so its school year began in 2024. The previous one
    // therefore runs from 01/09/2023 to 31/08/2024; taking the calendar year 2025 as the start
    // would be a year off.
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 3, 15), QTime(8, 0));
    // One class in the previous school year and one in the current one, so that a period off by a
    // year would show the wrong class.
    Exec(S("INSERT INTO HBOKLAS (HBK_ID, HBK_CODE, HBK_INSTELLING_FK, HBK_VAN, HBK_TOT) VALUES "
           "(91, 'OUD-2023', 2, '2023-10-01', '2024-05-31'), (92, 'OUD-2024', 2, '2024-10-01', '2025-05-31')"));
    auto* form = Open<THBOStrucKlassenForm>();
    ASSERT_NE(form, nullptr);
    Kies(form, "miVorig");
    EXPECT_EQ(form->BeginDatum(), QDate(2023, 9, 1));
    EXPECT_EQ(form->EindDatum(), QDate(2024, 8, 31));
    EXPECT_EQ(form->PeriodeBalk()->Label()->text(), S("Klassen gedurende periode 01/09/2023 tot 31/08/2024"));
    EXPECT_EQ(Codes(form->CDSKlassen(), "HBK_CODE"), QStringList{S("OUD-2023")});
    // Next counts from the work date and not from the period on screen. From 2023-2024 a step
    // forward would give 2024-2025, but the expected start is 01/09/2025.
    Kies(form, "miVolgend");
    EXPECT_EQ(form->BeginDatum(), QDate(2025, 9, 1));
    EXPECT_EQ(form->EindDatum(), QDate(2026, 8, 31));
}

TEST_F(HboKlassenTest, ThePeriodIsKeptInTheScreensSettings)
{
    {
        auto* form = Open<THBOStrucKlassenForm>();
        ASSERT_NE(form, nullptr);
        Kies(form, "mi1steSemester");
        // The form is closed before the main window goes, and the block ends the use of its
        // pointer.
        form->close();
    }
    // Discards the main window, so the second form is built anew and can't take the period from
    // the first one still in memory.
    FMain.reset();
    auto* form = Open<THBOStrucKlassenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Periode(), kp1steSemester);
    // The first semester ends on 31/01/2027, the day before the second begins, so the two don't
    // overlap.
    EXPECT_EQ(form->EindDatum(), QDate(2027, 1, 31));
    EXPECT_EQ(Codes(form->CDSKlassen(), "HBK_CODE"), QStringList{S("COMM1-A")});
}

TEST_F(HboKlassenTest, TheLocationFilterKeepsTheClassesOfTheLocation)
{
    auto* form = Open<THBOStrucKlassenForm>();
    ASSERT_NE(form, nullptr);
    // The filter's list is a copy of the locations.
    EXPECT_EQ(Codes(form->CDSFilterVestigingen(), "VP_CODE"), (QStringList{S("10"), S("20")}));
    ASSERT_TRUE(form->LUFilterVestiging()->LookupText(S("20")));
    // The filter uses the location's key, not the code the user picks: code 20 is stored under key
    // 103.
    EXPECT_EQ(form->CDSKlassen()->Filter(), S("HBK_VESTIGINGSPLAATS_FK=103"));
    EXPECT_EQ(Codes(form->CDSKlassen(), "HBK_CODE"), QStringList{S("VP01-A")});
    // Clearing the location lifts the filter, and the classes of both locations return.
    form->LUFilterVestiging()->LookupText(QString());
    EXPECT_EQ(Codes(form->CDSKlassen(), "HBK_CODE"), (QStringList{S("COMM1-A"), S("VP01-A")}));
}

TEST_F(HboKlassenTest, AClassTakesTheDatesOfItsUnitAndMustKeepWithinThem)
{
    auto* form = Open<THBOStrucKlassenForm>();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ANieuw");
    // A new class starts with flags 0, unlike a trajectory part, which starts with 1.
    EXPECT_EQ(form->CDSKlassen()->FieldByName(S("HBK_FLAGS"))->AsInteger(), 0);
    Typing::Type(Child<QLineEdit>(form, "EDCode"), S("COMM1-B"));
    auto* onderdeel = Child<TQumoLookupEdit>(form, "LUOpleidingsonderdeel");
    // Choosing the unit copies its dates into the class, so they are there before anything is
    // typed into the date fields.
    ASSERT_TRUE(onderdeel->LookupText(S("S1 COMM1")));
    TQumoClientDataSet* klassen = form->CDSKlassen();
    EXPECT_EQ(klassen->FieldByName(S("HBK_VAN"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(klassen->FieldByName(S("HBK_TOT"))->AsDate(), QDate(2027, 1, 31));

    // One day past the unit's end.
    Typing::Type(Child<QLineEdit>(form, "DETot"), S("01/02/2027"));
    Trigger(form, "ABewaren");
    // Looks for the message within the joined texts, so other text around it doesn't matter.
    EXPECT_TRUE(FDialogs.Texts().join(u'|').contains(
        S("Les van en tot moeten binnen de periode van het gekozen opleidingsonderdeel vallen.")));
    // The refused class stays open for correction, and the count below shows that nothing reached
    // the table.
    EXPECT_EQ(klassen->State(), dsInsert);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HBOKLAS WHERE HBK_CODE = 'COMM1-B'")).toInt(), 0);

    // The unit's own last day is allowed: the end date may equal the limit but not pass it.
    Typing::Type(Child<QLineEdit>(form, "DETot"), S("31/01/2027"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT HIO_CODE, HBK_INSTELLING_FK, HBK_FLAGS, HBK_VAN, HBK_TOT FROM HBOKLAS "
                     "WHERE HBK_CODE = 'COMM1-B'")),
              QStringList{S("S1 COMM1|2|0|2026-09-01|2027-01-31")});

    // Clearing the unit clears the lesson dates.
    Trigger(form, "AWijzigen");
    onderdeel->LookupText(QString());
    EXPECT_TRUE(klassen->FieldByName(S("HBK_VAN"))->IsNull());
    EXPECT_TRUE(klassen->FieldByName(S("HBK_TOT"))->IsNull());
    // Cancelling drops the cleared unit and dates, so the saved class keeps them.
    Trigger(form, "AAnnuleren");
}

TEST_F(HboKlassenTest, TheFreeFieldsTakeTheirCaptionsFromTheInstitutionsTable)
{
    auto* form = Open<THBOStrucKlassenForm>();
    ASSERT_NE(form, nullptr);
    // The label's object name is the code looked up in the institution's table, and the
    // description found there becomes its text. VELD2 below keeps its own name as text.
    EXPECT_EQ(Child<QLabel>(form, "VELD1")->text(), S("Stageplaats"));
    EXPECT_EQ(Child<QLabel>(form, "DAT1")->text(), S("Start stage"));
    EXPECT_EQ(Child<QLabel>(form, "PARM1")->text(), S("Stageregio"));
    EXPECT_EQ(Child<QLabel>(form, "VELD2")->text(), S("VELD2"));
    // The class's free parameter of the first list.
    ASSERT_TRUE(form->CDSKlassen()->Locate(S("HBK_CODE"), S("COMM1-A")));
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LUVrijParam1")->Text(), S("BRUG"));
    // The hidden copy action does nothing.
    auto* kopieren = Child<QAction>(form, "AKlasKopieren");
    EXPECT_FALSE(kopieren->isVisible());
    EXPECT_EQ(kopieren->toolTip(), S("Klas kopiëren"));
    // The count is taken first, so the check after triggering the action needs no fixed number of
    // classes.
    const int klassen = Value(S("SELECT COUNT(*) FROM HBOKLAS")).toInt();
    kopieren->trigger();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HBOKLAS")).toInt(), klassen);
}

TEST_F(HboKlassenTest, ACaptionCodeWithoutLabelStopsTheRest)
{
    // Inserted before the form opens, since the captions are applied during opening. A_ONBEKEND
    // matches no label and sorts before the VELD and PARM codes; VELD5 does have a label, which
    // shows whether the work went on after the failure.
    Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) VALUES "
           "(99901, 2, 'HBVVC', 'A_ONBEKEND', 'Onbekend'), (99902, 2, 'HBVVC', 'VELD5', 'Na de fout')"));
    auto* form = Open<THBOStrucKlassenForm>();
    // The failed captions don't keep the screen from opening: the form is there, and the message
    // only reports the unknown code.
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(FDialogs.Texts().contains(S("Kon label \"A_ONBEKEND\" niet vinden.")))
        << FDialogs.Texts().join(u'|').toStdString();
    // The failing code comes first: none of the captions is applied.
    EXPECT_EQ(Child<QLabel>(form, "PARM2")->text(), S("PARM2"));
    // Had the rest still been applied, this label would read "Na de fout".
    EXPECT_EQ(Child<QLabel>(form, "VELD5")->text(), S("VELD5"));
}

TEST_F(HboKlassenTest, TheClassListPrintsWithItsClasses)
{
    auto* form = Open<THBOStrucKlassenForm>();
    ASSERT_NE(form, nullptr);
    // The directory and the PDF in it are removed when this object goes out of scope, so the text
    // has to be read before the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("klassen.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // The text is searched for a code and a description, so layout, headings and the order of the
    // rows may change without breaking the test.
    EXPECT_TRUE(tekst.contains(S("COMM1-A"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Verpleegkundige praktijk groep A"))) << tekst.toStdString();
}

TEST_F(HboKlassenTest, TheTrajectoryPartsPrintAsAList)
{
    auto* form = Open<THBOStrucTrajectenForm>();
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("trajectdelen.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // Both the code and the description of a part must be printed, which a page with headings
    // alone wouldn't pass.
    EXPECT_TRUE(tekst.contains(S("VPK-3"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Verpleegkundige praktijk en communicatie"))) << tekst.toStdString();
}

TEST_F(HboKlassenTest, WithoutAnInstitutionTheClassesCannotBeBound)
{
    // A list without institutions: the trajectory parts.
    auto* delen = Open<THBOStrucTrajectenForm>();
    ASSERT_NE(delen, nullptr);
    // A QPointer becomes null by itself when its object is deleted. The check below therefore
    // holds both when no form is returned and when one is made and destroyed again.
    QPointer<TQumoForm> klassen;
    // The class screen is given the data source of the trajectory parts as its master. That list
    // has no institution to bind the classes to, so the opening must fail, and the test reads the
    // reason from the dialog texts.
    Qumodlg::RunAction(
        [&] { klassen = Mgrdock::NewQumoForm(nullptr, S("THBOStrucKlassenForm"), delen->MainDataSource()); });
    EXPECT_TRUE(klassen.isNull());
    EXPECT_TRUE(FDialogs.Texts().contains(S("Instelling niet gevonden"))) << FDialogs.Texts().join(u'|').toStdString();
}

} // namespace
