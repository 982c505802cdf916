// The course units Sint-Michiels organises per semester, opened from the
// program's menu on the structure's institution list and driven through
// their widgets: organising a unit for a semester, the semester a list
// starts on, the period checks of the edit screen, its filter and "Toon
// alles", and the lecturers.

#include "Frmhbostrucingolod.h"
#include "Frmhbostrucinrichtenolod.h"
#include "Hbokeuzepaneel.h"
#include "rtl/Literal.h"

#include "Hbomoduletest.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Drives two screens with the same pattern: open the form, act on child widgets found by object
// name, then compare the form's client datasets and the stored rows with fixed lists. The add and
// remove buttons act on the row a dataset's cursor stands on, so a Locate comes before each single
// add or remove. The database is read back with separate SQL, which shows what was really saved
// and not just what the screen holds. Expected lists rest on the demo data and the work date, so a
// test that needs another date sets it before opening the form.
class HboIngerichteOlodsTest : public THBOModuleTest
{
protected:
    HboIngerichteOlodsTest() : THBOModuleTest("HboIngerichteOlodsTest", {}) {}

    qint64 Semester(const char* code)
    {
        // The type is part of the condition, so only a row of type HBOSM can supply the key. The
        // result is compared with lookup ids and filled into the SQL of the tests as the semester
        // key.
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HBOSM' AND P_CODE = '%1'").arg(S(code))).toLongLong();
    }
};

TEST_F(HboIngerichteOlodsTest, OrganisingAUnitForASemesterNamesItAfterTheSemesterOnce)
{
    auto* form = Open<THBOStrucInrichtenOpleidingsOnderdeelForm>();
    // ASSERT ends the test here when no form came back, before the pointer is used below.
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc BVPK Inrichten Opleidingsonderdelen"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("THBOStrucISOverzichtForm"));
    // The first semester in code order that holds the work date.
    EXPECT_EQ(form->LUSemester()->GetLookupID(), Semester("2026-1"));
    // S1 COMM1 is listed although 2026-1 is the chosen semester: the list goes by the semester's
    // period and not by its key. The comparison also checks the order of the rows.
    EXPECT_EQ(Codes(form->CDSIngericht(), "HIO_CODE"), (QStringList{S("2026-1 ANAT1"), S("2026-1 BVPK1"), S("S1 COMM1")}));

    // A semester of the same period shows the same units.
    ASSERT_TRUE(form->LUSemester()->LookupText(S("S1")));
    EXPECT_EQ(Codes(form->CDSIngericht(), "HIO_CODE"), (QStringList{S("2026-1 ANAT1"), S("2026-1 BVPK1"), S("S1 COMM1")}));
    EXPECT_EQ(form->Keuze()->Midden()->width(), 87);
    // The middle strip keeps 87 pixels and the sides share the rest. Dividing by 2.0 keeps the
    // half pixel and lround rounds it up: a width of 800 leaves 713, half is 356.5, so the left
    // side gets 357.
    EXPECT_EQ(form->Keuze()->LinksKader()->width(), int(std::lround((form->Keuze()->width() - 87) / 2.0)));

    auto* toevoegen = Child<QPushButton>(form, "BToevoegen");
    // The add button takes the current row of the available units, so the cursor has to stand on
    // VP01 before the click.
    ASSERT_TRUE(form->CDSBeschikbaar()->Locate(S("HO_CODE"), S("VP01")));
    toevoegen->click();
    // Kept in a variable because the same query runs again after the repeated adds. It is limited
    // to semester S1, so the unit's row for S2 doesn't count. COALESCE shows a missing ECTS code
    // as "-" in the joined text.
    const QString rij = S("SELECT HIO_CODE, HIO_BESCHRIJVING, HIO_HBOSEMESTER_FKP, HIO_INSTELLING_FK, HIO_STARTDATUM, "
                          "HIO_EINDDATUM, HIO_FLAGS, COALESCE(HIO_ECTSCODE, '-') FROM HBOINGOPLONDERDEEL "
                          "WHERE HIO_HBOOPLONDERDEEL_FK = 4 AND HIO_HBOSEMESTER_FKP = %1")
                          .arg(Semester("S1"));
    // Code and description both get the semester code and a space in front: S1 with VP01 gives "S1
    // VP01". The dates are those of the semester. The dialog texts are printed only when the
    // comparison fails, to show why the row is missing.
    EXPECT_EQ(Rows(rij), QStringList{S("S1 VP01|S1 Verpleegkundige praktijk|%1|2|2026-09-01|2027-01-31|0|-")
                                          .arg(Semester("S1"))})
        << FDialogs.Texts().join(u'|').toStdString();
    // Organised once for the semester.
    EXPECT_FALSE(toevoegen->isEnabled());
    // A click on a disabled button does nothing, so the method is called directly, and the double
    // click tries a further way in. Neither may add a second row.
    form->Toevoegen();
    form->Keuze()->Links()->OnDblClick();
    EXPECT_EQ(Rows(rij).size(), 1);

    // Every unit not yet organised in the period once, removed again one by
    // one without a question.
    Child<QPushButton>(form, "BAllesToevoegen")->click();
    // New rows stand at the end in the order they were added, not sorted by code: S1 VP01 came
    // from the single add, S1 STAGE2 and S1 VP01A from adding all.
    EXPECT_EQ(Codes(form->CDSIngericht(), "HIO_CODE"), (QStringList{S("2026-1 ANAT1"), S("2026-1 BVPK1"), S("S1 COMM1"),
                                                                   S("S1 VP01"), S("S1 STAGE2"), S("S1 VP01A")}));
    ASSERT_TRUE(form->CDSIngericht()->Locate(S("HIO_CODE"), S("S1 STAGE2")));
    Child<QPushButton>(form, "BVerwijderen")->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HBOINGOPLONDERDEEL WHERE HIO_CODE = 'S1 STAGE2'")).toInt(), 0);
    // Besides the two left here, the demo's S1 COMM1 and CVO Heuvelland's S1 ANAT1.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HBOINGOPLONDERDEEL WHERE HIO_HBOSEMESTER_FKP = %1").arg(Semester("S1")))
                  .toInt(),
              4);
}

TEST_F(HboIngerichteOlodsTest, AfterEverySemesterTheListStartsOnItsLast)
{
    // Set before the form opens, because the starting semester is chosen during opening.
    // 15/07/2027 lies after 30/06/2027, the last day of S2, so no semester holds the work date.
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 7, 15), QTime(8, 0));
    auto* form = Open<THBOStrucInrichtenOpleidingsOnderdeelForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LUSemester()->GetLookupID(), Semester("S2"));
    // The 2026-2 units appear beside S2 VP01, again because the period decides and not the
    // semester's key.
    EXPECT_EQ(Codes(form->CDSIngericht(), "HIO_CODE"), (QStringList{S("2026-2 ANAT1"), S("2026-2 BVPK1"), S("S2 VP01")}));
}

TEST_F(HboIngerichteOlodsTest, WithoutASemesterNothingIsOrganised)
{
    auto* form = Open<THBOStrucInrichtenOpleidingsOnderdeelForm>();
    ASSERT_NE(form, nullptr);
    form->LUSemester()->LookupText(QString());
    // An empty lookup reports -1 as its id, so code that reads the id must treat -1 as no choice.
    EXPECT_EQ(form->LUSemester()->GetLookupID(), -1);
    EXPECT_TRUE(form->CDSIngericht()->IsEmpty());
    // Counted beforehand, so the check at the end holds whatever number of rows the demo data has.
    const int voor = Value(S("SELECT COUNT(*) FROM HBOINGOPLONDERDEEL")).toInt();
    // The available units stay listed without a semester; it is the add itself that is refused.
    ASSERT_TRUE(form->CDSBeschikbaar()->Locate(S("HO_CODE"), S("VP01")));
    Child<QPushButton>(form, "BToevoegen")->click();
    // The whole list is compared, so the message must appear exactly once and with no other
    // dialog.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kies eerst een semester met een begin- en einddatum.")});
    FDialogs.Clear();
    EXPECT_TRUE(form->CDSIngericht()->IsEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HBOINGOPLONDERDEEL")).toInt(), voor);
}

TEST_F(HboIngerichteOlodsTest, ARowWithoutSemesterLiesWithinTheWorkYear)
{
    auto* form = Open<THBOStrucIngOpleidingsOnderdeelForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc BVPK Ingerichte Opleidingsonderdelen"));
    TQumoClientDataSet* ingericht = form->CDSIngericht();

    Trigger(form, "ANieuw");
    EXPECT_EQ(form->Pages()->currentIndex(), THBOStrucIngOpleidingsOnderdeelForm::TabFiche);
    ASSERT_TRUE(Child<TQumoLookupEdit>(form, "LUOpleidingsonderdeel")->LookupText(S("VP01")));
    // With no semester on the row, code, description and dates are typed by hand. The next test
    // shows them being filled from the semester and the unit.
    Typing::Type(Child<QLineEdit>(form, "EDCode"), S("J VP01"));
    Typing::Type(Child<QLineEdit>(form, "EDOmschrijving"), S("Jaar Verpleegkundige praktijk"));
    Typing::Type(Child<QLineEdit>(form, "DEStartdatum"), S("01/09/2026"));
    // Both dates lie on the edge of the school year, 01/09/2026 and 31/08/2027, and the save below
    // shows that the edges themselves are allowed.
    Typing::Type(Child<QLineEdit>(form, "DEEinddatum"), S("31/08/2027"));
    Trigger(form, "ABewaren");
    // Back in browse state means the row was saved. After a refused save the dataset stays in
    // insert state, and the dialog texts then give the reason.
    ASSERT_EQ(ingericht->State(), dsBrowse) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(ingericht->FieldByName(S("HIO_OPLONDERDEEL"))->AsString(), S("VP01 | Verpleegkundige praktijk"));
    // The -1 in the expected row stands for an empty semester column, which COALESCE makes
    // visible.
    EXPECT_EQ(Rows(S("SELECT HIO_BESCHRIJVING, HIO_INSTELLING_FK, COALESCE(HIO_HBOSEMESTER_FKP, -1), HIO_STARTDATUM, "
                     "HIO_EINDDATUM FROM HBOINGOPLONDERDEEL WHERE HIO_CODE = 'J VP01'")),
              QStringList{S("Jaar Verpleegkundige praktijk|2|-1|2026-09-01|2027-08-31")});

    Trigger(form, "ANieuw");
    ASSERT_TRUE(Child<TQumoLookupEdit>(form, "LUOpleidingsonderdeel")->LookupText(S("COMM1")));
    Typing::Type(Child<QLineEdit>(form, "EDCode"), S("J COMM1"));
    Typing::Type(Child<QLineEdit>(form, "EDOmschrijving"), S("Jaar Communicatie"));
    Typing::Type(Child<QLineEdit>(form, "DEStartdatum"), S("01/09/2026"));
    // One day past the school year: 31/08/2027 was accepted above, 01/09/2027 must not be.
    Typing::Type(Child<QLineEdit>(form, "DEEinddatum"), S("01/09/2027"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Start en einddatum moeten binnen het schooljaar vallen.")});
    // A refused save leaves the new row open with the typed values, so the user can correct it and
    // save again.
    EXPECT_EQ(ingericht->State(), dsInsert);
    EXPECT_EQ(ingericht->FieldByName(S("HIO_CODE"))->AsString(), S("J COMM1"));
    FDialogs.Clear();
    Trigger(form, "AAnnuleren");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HBOINGOPLONDERDEEL WHERE HIO_CODE = 'J COMM1'")).toInt(), 0);
}

TEST_F(HboIngerichteOlodsTest, TheSemesterOfARowSetsItsDatesAndTheUnitItsCode)
{
    auto* form = Open<THBOStrucIngOpleidingsOnderdeelForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ingericht = form->CDSIngericht();
    auto* onderdeel = Child<TQumoLookupEdit>(form, "LUOpleidingsonderdeel");

    Trigger(form, "ANieuw");
    // The semester is chosen first because its dates are copied into the row, and because the code
    // made when the unit is chosen needs the semester code: S2 with COMM1 gives S2 COMM1.
    ASSERT_TRUE(Child<TQumoLookupEdit>(form, "LUSemester")->LookupText(S("S2")));
    EXPECT_EQ(ingericht->FieldByName(S("HIO_STARTDATUM"))->AsDate(), QDate(2027, 2, 1));
    EXPECT_EQ(ingericht->FieldByName(S("HIO_EINDDATUM"))->AsDate(), QDate(2027, 6, 30));
    EXPECT_TRUE(onderdeel->isEnabled());
    ASSERT_TRUE(onderdeel->LookupText(S("COMM1")));
    EXPECT_EQ(ingericht->FieldByName(S("HIO_CODE"))->AsString(), S("S2 COMM1"));
    EXPECT_EQ(ingericht->FieldByName(S("HIO_BESCHRIJVING"))->AsString(), S("S2 Communicatie in de zorg"));
    // A day past the semester is refused.
    Typing::Type(Child<QLineEdit>(form, "DEEinddatum"), S("01/07/2027"));
    Trigger(form, "ABewaren");
    // 01/07/2027 still lies within the school year, which runs to 31/08/2027, so only the narrower
    // semester check can refuse it. A row with a semester is therefore held to that semester's
    // dates.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Start en einddatum moeten binnen het semester vallen.")});
    EXPECT_EQ(ingericht->State(), dsInsert);
    FDialogs.Clear();
    // The insert is still open, so correcting the one field is enough; 30/06/2027 is the last day
    // of S2 and is accepted.
    Typing::Type(Child<QLineEdit>(form, "DEEinddatum"), S("30/06/2027"));
    Trigger(form, "ABewaren");
    ASSERT_EQ(ingericht->State(), dsBrowse) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Rows(S("SELECT HIO_BESCHRIJVING, HIO_HBOSEMESTER_FKP, HIO_STARTDATUM, HIO_EINDDATUM "
                     "FROM HBOINGOPLONDERDEEL WHERE HIO_CODE = 'S2 COMM1'")),
              QStringList{S("S2 Communicatie in de zorg|%1|2027-02-01|2027-06-30").arg(Semester("S2"))});

    // Without a semester the row has no dates and no unit to choose.
    Trigger(form, "AWijzigen");
    // LookupText returns false for an empty text, although the clearing itself takes effect, as
    // the empty dates below show.
    ASSERT_FALSE(Child<TQumoLookupEdit>(form, "LUSemester")->LookupText(QString()));
    EXPECT_TRUE(ingericht->FieldByName(S("HIO_STARTDATUM"))->IsNull());
    EXPECT_TRUE(ingericht->FieldByName(S("HIO_EINDDATUM"))->IsNull());
    EXPECT_FALSE(onderdeel->isEnabled());
    // Drops the cleared fields, so the saved S2 COMM1 row keeps its semester and dates.
    Trigger(form, "AAnnuleren");
}

TEST_F(HboIngerichteOlodsTest, ToonAllesShowsEveryUnitAndTheSemesterFiltersThem)
{
    auto* form = Open<THBOStrucIngOpleidingsOnderdeelForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ingericht = form->CDSIngericht();
    QCheckBox* toonAlles = form->CBToonAlles();
    // Opened on an institution: every unit it organised.
    EXPECT_TRUE(toonAlles->isChecked());
    EXPECT_FALSE(form->LUFilterSemester()->isEnabled());
    // Used again at the end of the test, to show that switching the filter on and off brings back
    // exactly the same rows in the same order.
    const QStringList alle{S("2026-1 ANAT1"), S("2026-1 BVPK1"), S("2026-2 ANAT1"),
                           S("2026-2 BVPK1"), S("S1 COMM1"),     S("S2 VP01")};
    EXPECT_EQ(Codes(ingericht, "HIO_CODE"), alle);

    // Without it, the semester the filter starts on.
    toonAlles->click();
    EXPECT_TRUE(form->LUFilterSemester()->isEnabled());
    EXPECT_EQ(form->LUFilterSemester()->GetLookupID(), Semester("2026-1"));
    // A row must lie wholly within the semester: start on or after its first day and end on or
    // before its last. A row for the full year, 01/09/2026 to 31/08/2027, would be left out
    // because it ends after 31/01/2027.
    EXPECT_EQ(form->HuidigeFilter(), S("(HIO_STARTDATUM >= '01/09/2026') and (HIO_EINDDATUM <= '31/01/2027')"));
    EXPECT_EQ(Codes(ingericht, "HIO_CODE"), (QStringList{S("2026-1 ANAT1"), S("2026-1 BVPK1"), S("S1 COMM1")}));
    ASSERT_TRUE(form->LUFilterSemester()->LookupText(S("S2")));
    EXPECT_EQ(Codes(ingericht, "HIO_CODE"), (QStringList{S("2026-2 ANAT1"), S("2026-2 BVPK1"), S("S2 VP01")}));
    // Clearing the semester changes nothing.
    form->LUFilterSemester()->LookupText(QString());
    // The three S2 rows stay, so an empty choice neither lifts the filter nor empties the list.
    // Only the check box shows every unit again.
    EXPECT_EQ(Codes(ingericht, "HIO_CODE").size(), 3);

    toonAlles->click();
    EXPECT_FALSE(form->LUFilterSemester()->isEnabled());
    EXPECT_EQ(Codes(ingericht, "HIO_CODE"), alle);
}

TEST_F(HboIngerichteOlodsTest, LecturersAreChosenAmongTheStaffInServiceAndRemovedAgain)
{
    auto* form = Open<THBOStrucIngOpleidingsOnderdeelForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ingericht = form->CDSIngericht();
    ASSERT_TRUE(ingericht->Locate(S("HIO_CODE"), S("S1 COMM1")));
    // The key of the chosen unit is kept for the query on the stored lecturers further down.
    const int hio = ingericht->FieldByName(S("HIO_ID"))->AsInteger();

    // Not while the unit is being edited.
    Trigger(form, "AWijzigen");
    form->Pages()->setCurrentIndex(THBOStrucIngOpleidingsOnderdeelForm::TabLectoren);
    // The change of page is turned back at once, so the current index is the fiche page again and
    // no error is needed to see it.
    EXPECT_EQ(form->Pages()->currentIndex(), THBOStrucIngOpleidingsOnderdeelForm::TabFiche);
    // The edit has to end first; only then does the same change of page go through.
    Trigger(form, "AAnnuleren");

    form->Pages()->setCurrentIndex(THBOStrucIngOpleidingsOnderdeelForm::TabLectoren);
    ASSERT_EQ(form->Pages()->currentIndex(), THBOStrucIngOpleidingsOnderdeelForm::TabLectoren);
    EXPECT_EQ(Codes(form->CDSLectoren(), "PS_NAAM"), (QStringList{S("Coppens"), S("Martens")}));
    // The candidates are bound to the institution and the work date, so the staff on offer changes
    // when either one does.
    EXPECT_EQ(form->CDSKandidaten()->ParamByName(S("IS_ID"))->Value().toInt(), SintMichiels);
    EXPECT_EQ(form->CDSKandidaten()->ParamByName(S("WERKDATUM"))->Value().toDate(), QDate(2026, 12, 17));
    EXPECT_TRUE(form->CDSKandidaten()->Locate(S("PS_NAAM"), S("Van Acker")));
    EXPECT_EQ(Child<THBOKeuzePaneel>(form, "TSLectoren")->Links()->VisibleColumns(),
              (QStringList{S("PS_NAAM"), S("PS_VOORNAAM"), S("PS_STAMBOEKNUMMER")}));

    auto* toevoegen = Child<QPushButton>(form, "BToevoegen");
    ASSERT_TRUE(form->CDSKandidaten()->Locate(S("PS_NAAM"), S("Coppens")));
    // Staff who already teach the unit remain among the candidates, but the add button is off
    // while the cursor stands on one of them. Moving to someone not yet linked makes the click
    // below work.
    EXPECT_FALSE(toevoegen->isEnabled());
    ASSERT_TRUE(form->CDSKandidaten()->Locate(S("PS_NAAM"), S("Smets")));
    toevoegen->click();
    // The lecturers have a dataset and cursor of their own, and the remove button works on that
    // side, so the row is located there and not among the candidates.
    ASSERT_TRUE(form->CDSLectoren()->Locate(S("PS_NAAM"), S("Coppens")));
    Child<QPushButton>(form, "BVerwijderen")->click();
    // Read from the link table itself and sorted by name, so the result doesn't depend on the
    // order of adding. Two lecturers, one added and one removed, leave two.
    EXPECT_EQ(Rows(S("SELECT PS_NAAM FROM HBOPERSINGOPLONDERDEEL JOIN PERSONEEL ON PS_ID = HPI_PERSONEEL_FK "
                     "WHERE HPI_HBOINGOPLONDERDEEL_FK = %1 ORDER BY PS_NAAM")
                       .arg(hio)),
              (QStringList{S("Martens"), S("Smets")}));

    // Another unit shows its own lecturers.
    ASSERT_TRUE(ingericht->Locate(S("HIO_CODE"), S("S2 VP01")));
    EXPECT_EQ(Codes(form->CDSLectoren(), "PS_NAAM"), QStringList{S("Smets")});
}

} // namespace
