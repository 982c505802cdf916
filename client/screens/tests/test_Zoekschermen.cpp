// The staff and pupil name searches, the staff pickers, the counsellor
// picker, the RL wizard link and the sibling and registration dialogs,
// driven through their controls on the demo school.

#include "Schermtest.h"

#include "Dlgiwsearchbroerzus.h"
#include "Dlgiwsearchleerling.h"
#include "Dlgsearchpersoneel.h"
#include "Frmdiensverbandselectioninput.h"
#include "Frmovernamebroerzus.h"
#include "Frmselbegeleider.h"
#include "Frmzoekleerling.h"
#include "Frmzoekpersoneelslid.h"
#include "Pickerbasis.h"
#include "Rllink.h"
#include "Zoekcriteria.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "rtl/Namekeys.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupfilter.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Fixture for these tests. Forms are opened without a parent and tied to the fixture's data
// module, and outcomes are read from the form's own dataset and its parameters, so a test can tell
// a wrong query from a wrong display.
class ZoekTest : public SchermTest
{
protected:
    // The data module is attached right after construction, before a test touches any control,
    // because the searches need it. The form is handed over unshown; a test that depends on what
    // happens at showing calls show() itself. The test owns the form through the returned pointer.
    template <class T>
    std::unique_ptr<T> Open()
    {
        auto form = std::make_unique<T>();
        Basescreens::InitDataModule(*form, DM.get());
        return form;
    }

    // Lists the rows as "name firstname" in dataset order. A dataset that is not open gives an
    // empty list, so an expected row also fails when the search did not run at all.
    static QStringList Rows(TDataSet& dataSet, const char* naam, const char* voornaam)
    {
        QStringList rows;
        if (!dataSet.Active())
            return rows;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            rows << dataSet.FieldByName(QString::fromLatin1(naam))->AsString() + u' '
                        + dataSet.FieldByName(QString::fromLatin1(voornaam))->AsString();
        // Back from the end to the first record, because the checks after a call, such as PSID()
        // on a filtered list, read the current record.
        dataSet.First();
        return rows;
    }

    // A null value here means the search left the parameter empty, which the tests use to prove
    // that a criterion was not sent.
    static QVariant Param(TQumoClientDataSet& dataSet, const char* name)
    {
        return dataSet.ParamByName(QString::fromLatin1(name))->Value();
    }
};

// --- "Zoek personeelslid"

TEST_F(ZoekTest, TypedNamesReachTheSearchAsTheirLettersOnly)
{
    // The doubled quote is SQL for a single one. The name holds both an apostrophe and a hyphen,
    // and its letters alone are "dhondtverbeke", the text the cases below have to match in part or
    // in full.
    Exec(QStringLiteral("INSERT INTO PERSONEEL (PS_ID, PS_NAAM, PS_VOORNAAM, PS_GEBOORTEDATUM) "
                        "VALUES (40, 'D''Hondt-Verbeke', 'Tom', '1950-03-02')"));
    struct TCase
    {
        const char* Typed;
        bool WholeWord;
        const char* Param;
        QVariant Value;
    };
    // Blanks, quotes, hyphens and digits drop out and capitals become small. "Hondt-Verb3ke" loses
    // its hyphen and its 3 and becomes "hondtverbke", which is no part of "dhondtverbeke" because
    // an e is missing.
    const TCase cases[] = {
        {"d'hondt", false, "NAAMSORTDEEL", QStringLiteral("dhondt")},
        {"Hondt-Verb3ke", false, "NAAMSORTDEEL", QStringLiteral("hondtverbke")},
        {"D'HONDT-VERBEKE", true, "NAAMSORT", QStringLiteral("dhondtverbeke")},
        {" d'Hondt ", false, "NAAMSORTDEEL", QStringLiteral("dhondt")},
    };
    auto form = Open<TZoekPersoneelslidForm>();
    // The same form serves all cases, so a search must also clear what the previous one set: the
    // third case fills NAAMSORT, and the fourth has to empty it again while filling NAAMSORTDEEL.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        form->CBWholeWord()->setChecked(c.WholeWord);
        form->ENaam()->setText(QString::fromUtf8(c.Typed));
        form->BZoeken()->click();
        EXPECT_EQ(Param(*form->CDSSearch(), c.Param), c.Value);
        EXPECT_TRUE(Param(*form->CDSSearch(), c.WholeWord ? "NAAMSORTDEEL" : "NAAMSORT").isNull());
        // The case with the digit is checked on its parameter only, since its letters do not match
        // the inserted name.
        if (QString::fromUtf8(c.Typed) != QLatin1String("Hondt-Verb3ke")) {
            EXPECT_EQ(Rows(*form->CDSSearch(), "PS_NAAM", "PS_VOORNAAM"), QStringList{"D'Hondt-Verbeke Tom"});
        }
    }
}

TEST_F(ZoekTest, SoundsLikeOnNameAndFirstNameExcludesWholeWord)
{
    auto form = Open<TZoekPersoneelslidForm>();
    // Whole word is ticked first, so that ticking sounds-like has something to undo: it must both
    // clear and disable the other box.
    form->CBWholeWord()->setChecked(true);
    form->CBSoundEx()->setChecked(true);
    EXPECT_FALSE(form->CBWholeWord()->isChecked());
    EXPECT_FALSE(form->CBWholeWord()->isEnabled());
    form->ENaam()->setText(QStringLiteral("Maertens"));
    form->EVoornaam()->setText(QStringLiteral("Sophie"));
    form->AZoeken()->trigger();
    EXPECT_EQ(Param(*form->CDSSearch(), "SOUNDEXNAAM").toInt(), Namekeys::SoundEx(QStringLiteral("Maertens")));
    EXPECT_EQ(Param(*form->CDSSearch(), "SOUNDEXVOORNAAM").toInt(), Namekeys::SoundEx(QStringLiteral("Sophie")));
    // Neither typed spelling occurs in this row. "Maertens" finds "Martens" and "Sophie" finds
    // "Sofie" through equal sound codes, which the search compares instead of the letters.
    EXPECT_EQ(Rows(*form->CDSSearch(), "PS_NAAM", "PS_VOORNAAM"), QStringList{"Martens Sofie"});
    form->CBSoundEx()->setChecked(false);
    EXPECT_TRUE(form->CBWholeWord()->isEnabled());
}

TEST_F(ZoekTest, YearOnlyTurnsTwoDigitsIntoACenturyAndBack)
{
    struct TCase
    {
        const char* Typed;
        int Year;
    };
    // The century turns between 49 and 50: "49" becomes 2049 and "50" becomes 1950. Four digits
    // stay as they are, and "0" counts as no year, so it neither enables the search nor yields a
    // date.
    const TCase cases[] = {{"49", 2049}, {"50", 1950}, {"1975", 1975}, {"0", 0}};
    auto form = Open<TZoekPersoneelslidForm>();
    TGeboorteCriterium* geboorte = form->Geboorte();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        geboorte->CBYearOnly()->setChecked(true);
        EXPECT_TRUE(geboorte->DEGeboorte()->isHidden());
        // Clears the date left by the previous case, so that the date read further on can only
        // come from the year typed here.
        geboorte->ClearDate();
        geboorte->EYear()->setText(QString::fromUtf8(c.Typed));
        EXPECT_EQ(form->AZoeken()->isEnabled(), c.Year != 0);
        // Leaving year-only mode turns the year into a full date, which is why the date edit is
        // read only after this line.
        geboorte->CBYearOnly()->setChecked(false);
        EXPECT_TRUE(geboorte->EYear()->isHidden());
        const QDate date = geboorte->DEGeboorte()->Date();
        if (c.Year == 0) {
            EXPECT_FALSE(date.isValid());
            continue;
        }
        EXPECT_EQ(date.year(), c.Year);
        // The day is left out of the comparison, as 29 February has no counterpart in a year that
        // is not a leap year.
        EXPECT_EQ(date.month(), QDate::currentDate().month());
    }
    // A date entered gives its year to the year edit.
    geboorte->DEGeboorte()->SetDate(QDate(1976, 11, 3));
    // Going the other way, only the year of 3 November 1976 is kept. The search then sends
    // GEBOORTEJAAR and leaves GEBOORTEDATUM null, so the exact day no longer filters.
    geboorte->CBYearOnly()->setChecked(true);
    EXPECT_EQ(geboorte->EYear()->text(), QStringLiteral("1976"));
    form->AZoeken()->trigger();
    EXPECT_EQ(Param(*form->CDSSearch(), "GEBOORTEJAAR").toInt(), 1976);
    EXPECT_TRUE(Param(*form->CDSSearch(), "GEBOORTEDATUM").isNull());
    EXPECT_EQ(Rows(*form->CDSSearch(), "PS_NAAM", "PS_VOORNAAM"), QStringList{"De Wilde Bart"});
    // The same day one year apart lies 365 or 366 days away. The bound of 360 therefore holds on
    // whatever day the test runs, 29 February included.
    EXPECT_EQ(Zoekcriteria::TodayInYear(2023).daysTo(Zoekcriteria::TodayInYear(2024)) > 360, true);
}

TEST_F(ZoekTest, StaffResultsOnOkAndAnEmptyListGivesMinusOne)
{
    auto form = Open<TZoekPersoneelslidForm>();
    EXPECT_FALSE(form->AZoeken()->isEnabled());
    // A value from before, to show that OK without a found row sets only the id to -1 and leaves
    // the name alone. A caller must look at ZfPS_ID before it uses the other results.
    form->ZfNaam = QStringLiteral("vorige");
    form->BOK()->click();
    EXPECT_EQ(form->ZfPS_ID, -1);
    EXPECT_EQ(form->ZfNaam, QStringLiteral("vorige"));

    // Part of a name is enough: "wilde" occurs in the sort name "dewilde", which is "De Wilde" in
    // small letters without the blank.
    form->ENaam()->setText(QStringLiteral("wilde"));
    form->BZoeken()->click();
    form->BOK()->click();
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(form->ZfPS_ID, 2);
    EXPECT_EQ(form->ZfNaam, QStringLiteral("De Wilde"));
    EXPECT_EQ(form->ZfVoornaam, QStringLiteral("Bart"));
    EXPECT_EQ(form->ZfPS_Code, QStringLiteral("BDW"));
    EXPECT_EQ(form->ZfGeboortedatum, QDate(1976, 11, 3));
    // The street result is one line that already includes the house number and its suffix, so a
    // caller need not join them.
    EXPECT_EQ(form->ZfStraat, QStringLiteral("Molenstraat 17 B"));
    EXPECT_EQ(form->ZfPostnr, QStringLiteral("9050"));
    EXPECT_EQ(form->ZfGemeente, QStringLiteral("Gentbrugge"));
    EXPECT_EQ(form->ZfNaamSort, QStringLiteral("dewilde"));
    EXPECT_EQ(form->ZfVoornaamSort, QStringLiteral("bart"));
}

TEST_F(ZoekTest, NamesGivenBeforeShowingAreSearchedAtOnce)
{
    auto form = Open<TZoekPersoneelslidForm>();
    // The name is set before show(), because showing the form is what copies it to the edit and
    // runs the search. No button is clicked here.
    form->fNaam = QStringLiteral("Smets");
    form->show();
    EXPECT_EQ(form->ENaam()->text(), QStringLiteral("Smets"));
    EXPECT_EQ(Rows(*form->CDSSearch(), "PS_NAAM", "PS_VOORNAAM"), QStringList{"Smets Ann"});
    // A double click on the grid fills the same results as OK does, from the current row, which
    // Rows() left on the first record.
    form->DBGSearch()->OnDblClick();
    EXPECT_EQ(form->ZfPS_ID, 5);
    EXPECT_EQ(form->ZfStraat, QStringLiteral("Meersstraat 6"));
}

// --- "Zoek leerling"

TEST_F(ZoekTest, PupilIdIsCheckedAsTypedBeforeAnythingIsSearched)
{
    struct TCase
    {
        const char* Typed;
        bool Good;
        const char* Shown;
    };
    // Blanks in front are dropped, but a blank inside or behind the number makes it invalid, as do
    // a letter and a minus sign. Blanks alone are refused too and do not count as an empty field.
    // A refused text stays in the edit as it was typed.
    const TCase cases[] = {
        {"  12", true, "12"}, {"12", true, "12"},      {"1 2", false, "1 2"}, {"12 ", false, "12 "},
        {"a1", false, "a1"},  {"-3", false, "-3"},     {"   ", false, "   "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        // A new form for each case, so that a closed dataset proves that this very attempt opened
        // nothing and is not the leftover of an earlier one.
        auto form = Open<TZoekLeerlingForm>();
        form->EID()->setText(QString::fromUtf8(c.Typed));
        // The search is enabled for bad input as well; the check comes at the click and answers
        // with a message.
        EXPECT_TRUE(form->AZoeken()->isEnabled());
        form->BZoeken()->click();
        EXPECT_EQ(form->EID()->text(), QString::fromUtf8(c.Shown));
        if (c.Good) {
            EXPECT_EQ(Rows(*form->CDSSearch(), "LL_NAAM", "LL_VOORNAAM"), QStringList{"Hermans Mathis"});
        } else {
            EXPECT_FALSE(form->CDSSearch()->Active());
            EXPECT_EQ(Dialogs.Records().last().Text, QStringLiteral("ID moet een geheel getal zijn"));
        }
    }
}

TEST_F(ZoekTest, NameAndIdTogetherBothFilter)
{
    auto form = Open<TZoekLeerlingForm>();
    form->ENaam()->setText(QStringLiteral("van"));
    form->BZoeken()->click();
    EXPECT_EQ(form->CDSSearch()->RecordCount(), 2);
    // The name stays filled in, so the next search carries both criteria. "van" alone gives two
    // pupils, and with id 14 added one remains: the criteria narrow each other.
    form->EID()->setText(QStringLiteral("14"));
    // Enter in an edit searches as the button does.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once and does not take ownership, so the event can live on the
    // stack and the search is done when the call returns.
    QApplication::sendEvent(form->EID(), &enter);
    EXPECT_EQ(Param(*form->CDSSearch(), "NAAMSORTDEEL").toString(), QStringLiteral("van"));
    EXPECT_EQ(Param(*form->CDSSearch(), "LL_ID").toInt(), 14);
    EXPECT_EQ(Rows(*form->CDSSearch(), "LL_NAAM", "LL_VOORNAAM"), QStringList{"Van den Broeck Warre"});
}

TEST_F(ZoekTest, ThePayerIsThePayerFieldElseTheParents)
{
    // Three blanks instead of null, to show that a payer field with only blanks counts as empty
    // and the parents' names are used.
    Exec(QStringLiteral("UPDATE LEERLING SET LL_LASTENDRAGER = '   ' WHERE LL_ID = 3"));
    struct TCase
    {
        int ID;
        const char* Payer;
        const char* Street;
    };
    // The order of choice is the payer field, then the parents. The dash appears only between two
    // names: pupil 1 gives "Peeters - Claes", while pupil 3, without a mother, gives plain "Maes".
    const TCase cases[] = {
        {2, "Wouters Sarah", "Dorpsstraat 2"},    // the payer field
        {1, "Peeters - Claes", "Dorpsstraat 1"},  // father - mother
        {3, "Maes", "Dorpsstraat 3 A"},           // blank payer, no mother
    };
    for (const TCase& c : cases) {
        auto form = Open<TZoekLeerlingForm>();
        form->EID()->setText(QString::number(c.ID));
        form->BZoeken()->click();
        form->BOK()->click();
        EXPECT_EQ(form->ZfLL_ID, c.ID);
        EXPECT_EQ(form->ZfLastendrager, QString::fromUtf8(c.Payer));
        EXPECT_EQ(form->ZfStraat, QString::fromUtf8(c.Street));
        EXPECT_EQ(form->ZfPostnr, QStringLiteral("9000"));
    }
    // A search that ran and found nobody gives -1 on OK, the same answer as the staff search gives
    // without a row.
    auto leeg = Open<TZoekLeerlingForm>();
    leeg->ENaam()->setText(QStringLiteral("niemand"));
    leeg->BZoeken()->click();
    leeg->BOK()->click();
    EXPECT_EQ(leeg->ZfLL_ID, -1);
}

// --- "Personeelslid zoeken"

TEST_F(ZoekTest, StaffDialogChoosesItsListAndParametersByScope)
{
    // Id 0 means no particular institution, so IS_ID is sent as null. The 2 is the staff member to
    // start on, and the cursor stands there once the list is open.
    TSearchPersoneelDialog instelling(nullptr, stInstelling, 0, 2, QDate(2025, 10, 1), Server->Connection());
    EXPECT_EQ(instelling.ProviderName(), QStringLiteral("DSPSelectHuidigPersoneelInDienst"));
    EXPECT_TRUE(Param(*instelling.CDSPersoneel(), "IS_ID").isNull());
    EXPECT_EQ(Param(*instelling.CDSPersoneel(), "WerkDatum").toDate(), QDate(2025, 10, 1));
    EXPECT_EQ(Param(*instelling.CDSPersoneel(), "Actief").toString(), QStringLiteral("+"));
    EXPECT_EQ(instelling.CDSPersoneel()->RecordCount(), 6);
    EXPECT_EQ(instelling.PSID(), 2);
    EXPECT_EQ(instelling.PersoneelNaam(), QStringLiteral("De Wilde"));
    EXPECT_EQ(instelling.PersoneelEMail(), QStringLiteral("bart.dewilde@zonnedal.be"));
    // The e-mail field is part of the data, as PersoneelEMail() reads it, but it is kept out of
    // the grid.
    EXPECT_FALSE(instelling.CDSPersoneel()->FieldByName(QStringLiteral("PS_EMAIL"))->Visible());
    EXPECT_FALSE(instelling.CBZoekInIM()->isHidden());

    // An invalid date leaves WerkDatum null, and -1 means that no staff member is preselected.
    TSearchPersoneelDialog basis(nullptr, stInstelling, 1, -1, QDate(), Server->Connection());
    EXPECT_TRUE(Param(*basis.CDSPersoneel(), "WerkDatum").isNull());
    // A parameter takes effect when the dataset opens, so the list is closed first, then Actief
    // goes from "+" to null, then it is opened again.
    basis.CDSPersoneel()->Close();
    basis.CDSPersoneel()->ParamByName(QStringLiteral("Actief"))->Clear();
    basis.CDSPersoneel()->Open();
    EXPECT_EQ(Rows(*basis.CDSPersoneel(), "PS_NAAM", "PS_VOORNAAM"),
              (QStringList{"Claes Lies", "De Wilde Bart", "Van Acker Katrien"}));
    // The governing body's staff in service.
    basis.CBZoekInIM()->setChecked(true);
    EXPECT_EQ(basis.ProviderName(), QStringLiteral("DSPSelectHuidigPersoneelInDienstIM"));
    EXPECT_EQ(basis.CDSPersoneel()->RecordCount(), 6);
    basis.SetHideSearchIM(true);
    EXPECT_TRUE(basis.CBZoekInIM()->isHidden());
    // The filter line narrows on the name.
    basis.FilterFrame()->EFilter()->setText(QStringLiteral("mar"));
    EXPECT_EQ(Rows(*basis.CDSPersoneel(), "PS_NAAM", "PS_VOORNAAM"), QStringList{"Martens Sofie"});
    // The selected staff member is the current record of the filtered list, so narrowing the list
    // also changes what the dialog answers.
    EXPECT_EQ(basis.PSID(), 3);

    // Another scope brings another provider and another name for the id parameter. This list has
    // no e-mail field at all, and the dialog must then answer an empty address instead of raising
    // an error.
    TSearchPersoneelDialog im(nullptr, stInrichtendeMacht, 1, -1, QDate(), Server->Connection());
    EXPECT_EQ(im.ProviderName(), QStringLiteral("DSPBrowsePersoneelIM"));
    EXPECT_EQ(im.SearchIDParamName(), QStringLiteral("IM_ID"));
    EXPECT_TRUE(im.CBZoekInIM()->isHidden());
    EXPECT_EQ(im.CDSPersoneel()->FindField(QStringLiteral("PS_EMAIL")), nullptr);
    EXPECT_TRUE(im.PersoneelEMail().isEmpty());
    TSearchPersoneelDialog sg(nullptr, stScholengemeenschap, 3, -1, QDate(), Server->Connection());
    EXPECT_EQ(sg.SearchIDParamName(), QStringLiteral("SG_ID"));
    // The answer is 0 here although -1 was passed in, while the closed dialog below answers -1.
    // Code that tests for "nobody" has to allow for both.
    EXPECT_EQ(sg.PSID(), 0);

    // A dialog whose list is closed answers the staff member it was given.
    TSearchPersoneelDialog gesloten;
    EXPECT_EQ(gesloten.PSID(), -1);
}

// --- the service-contract base

TEST_F(ZoekTest, ContractsOfTheStaffMemberInTheInstitutionsOfTheList)
{
    // Two datasets in memory with one row each, institution 2 and staff member 1, play the
    // browsers from which the form takes its keys. The fields must be defined before
    // CreateDataSet(), and Post() completes the appended row.
    TDataSet instellingen;
    instellingen.FieldDefs().Add(QStringLiteral("IS_ID"), TFieldType::ftInteger);
    instellingen.CreateDataSet();
    instellingen.Append();
    instellingen.FieldByName(QStringLiteral("IS_ID"))->SetAsInteger(2);
    instellingen.Post();
    TDataSource instellingBron(&instellingen);
    TDataSet staff;
    staff.FieldDefs().Add(QStringLiteral("PS_ID"), TFieldType::ftInteger);
    staff.CreateDataSet();
    staff.Append();
    staff.FieldByName(QStringLiteral("PS_ID"))->SetAsInteger(1);
    staff.Post();
    TDataSource staffBron(&staff);

    // An institution list alone has no PS_ID, so the form cannot tell whose contracts to show and
    // refuses the source.
    auto zonder = Open<TDiensverbandSelectionInputForm>();
    EXPECT_THROW(zonder->SetMasterBrowser(&instellingBron), EClientError);
    // The call is repeated because EXPECT_THROW checks the type of the error but does not hand
    // over its message.
    try {
        zonder->SetMasterBrowser(&instellingBron);
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Interne fout: Kon datasource voor veld PS_ID niet vinden"));
    }

    // Without an institution list: both of Katrien Van Acker's contracts.
    auto alle = Open<TDiensverbandSelectionInputForm>();
    alle->SetMasterBrowser(&staffBron);
    EXPECT_EQ(alle->CDSDienstVerband()->RecordCount(), 2);
    // An empty list of allowed institutions means no restriction, not that nothing is allowed:
    // both contracts are still shown.
    EXPECT_EQ(alle->AllowedISIds().Count(), 0);

    // The staff list follows the institution list: only institution 2.
    staff.SetMasterSource(&instellingBron);
    auto form = Open<TDiensverbandSelectionInputForm>();
    form->SetMasterBrowser(&staffBron);
    EXPECT_EQ(form->AllowedISIds().IDs(), QList<int>{2});
    ASSERT_EQ(form->CDSDienstVerband()->RecordCount(), 1);
    // The blank at the end belongs to the School value. It is expected literally here and again in
    // the lookup edit.
    EXPECT_EQ(form->CDSDienstVerband()->FieldByName(QStringLiteral("School"))->AsString(),
              QStringLiteral("Sint-Michiels "));
    EXPECT_EQ(form->LDienstVerband()->text(), QStringLiteral("School"));
    // The lookup edit is set by the contract's DV_ID and must then show the School text of that
    // same record.
    form->LCDienstVerband()->SetLookupID(form->CDSDienstVerband()->FieldByName(QStringLiteral("DV_ID"))->AsInteger());
    EXPECT_EQ(form->LCDienstVerband()->Text(), QStringLiteral("Sint-Michiels "));
    staff.SetMasterSource(nullptr);
}

// --- the counsellor picker

TEST_F(ZoekTest, CounsellorPickerKeepsSixRowsAndSelectsByName)
{
    TSelectbegeleiderForm form;
    form.SetBegeleider(1, QStringLiteral("An Peeters"));
    form.SetBegeleiderTel(1, QStringLiteral("09 111 11 11"));
    form.SetBegeleiderEmail(1, QStringLiteral("an@school.be"));
    form.SetBegeleider(6, QStringLiteral("Jef Claes"));
    form.SetBegeleiderTel(6, QStringLiteral("09 666 66 66"));
    // Rows 1 to 6 hold counsellors. Row 7 does not exist and row 0 carries the headings, so both
    // calls must be ignored without an error: the heading stays in place and reading either row
    // back gives an empty text.
    form.SetBegeleider(7, QStringLiteral("Te veel"));
    form.SetBegeleider(0, QStringLiteral("Kop"));
    form.show();
    EXPECT_EQ(form.SGBegeleider()->item(0, 0)->text(), QStringLiteral("Naam begeleider"));
    EXPECT_EQ(form.SGBegeleider()->item(0, 2)->text(), QStringLiteral("Email"));
    EXPECT_TRUE(form.GetBegeleider(7).isEmpty());
    EXPECT_TRUE(form.GetBegeleider(0).isEmpty());

    // The name is matched without regard to capitals. The telephone number comes from the same
    // row, so a selection by name brings the other columns along.
    form.SetSelectedBegeleider(QStringLiteral("jef CLAES"));
    EXPECT_EQ(form.SelectedBegeleider(), QStringLiteral("Jef Claes"));
    EXPECT_EQ(form.SelectedBegeleiderTel(), QStringLiteral("09 666 66 66"));
    // An unknown name leaves the selection.
    form.SetSelectedBegeleider(QStringLiteral("Onbekend"));
    EXPECT_EQ(form.SelectedBegeleider(), QStringLiteral("Jef Claes"));
    // The heading row can become the current cell, but it counts as no selection. The next call
    // must be able to get away from it to row 1.
    form.SGBegeleider()->setCurrentCell(0, 0);
    EXPECT_TRUE(form.SelectedBegeleider().isEmpty());
    form.SetSelectedBegeleider(QStringLiteral("an peeters"));
    EXPECT_EQ(form.SelectedBegeleiderEmail(), QStringLiteral("an@school.be"));
    form.BGereed()->click();
    EXPECT_EQ(form.ModalResult(), mrOk);
}

// --- the RL wizard

class TRLWizardForm : public TQumoForm
{
    QUMO_FORM_CLASS(TRLWizardForm)
public:
    using TQumoForm::TQumoForm;
};

TEST_F(ZoekTest, RLWizardGetsOnlyThePropertiesGiven)
{
    // This must come before the registration below, since the error arises only while the class is
    // unknown. ADD_FAILURE covers a call that returns normally, which would otherwise pass
    // unnoticed.
    try {
        Rllink::ShowRLForm(3, 5, 2);
        ADD_FAILURE() << "no error without the wizard";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Scherm TRLWizardForm is niet geregistreerd"));
    }
    FormManager().RegisterForm(FormClass<TRLWizardForm>(), QStringLiteral("staff"), QString());
    // QPointer becomes null by itself if the form is deleted. The -1 for the institution means
    // "not given": the property is then not set, and reading it yields an invalid value instead of
    // -1.
    QPointer<TQumoForm> form = Rllink::ShowRLForm(3, 5, -1, QDate(2025, 9, 1));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->property("TypeRL").toInt(), 3);
    EXPECT_EQ(form->property("PSID").toInt(), 5);
    EXPECT_FALSE(form->property("ISID").isValid());
    EXPECT_EQ(form->property("DatumGeldigHeid").toDate(), QDate(2025, 9, 1));
    form->close();

    TQumoClientDataSet instellingen(QStringLiteral("DSPSelectInstellingSchool"));
    instellingen.Open();
    // This form of the call takes the institution from the current record of the data source, so
    // the cursor is put on institution 2 first. Type and staff member are -1 and stay unset, as
    // does the date.
    instellingen.Locate(QStringLiteral("IS_ID"), 2);
    TDataSource bron(&instellingen);
    form = Rllink::ShowRLForm(-1, -1, &bron);
    EXPECT_FALSE(form->property("TypeRL").isValid());
    EXPECT_FALSE(form->property("PSID").isValid());
    EXPECT_EQ(form->property("ISID").toInt(), 2);
    EXPECT_FALSE(form->property("DatumGeldigHeid").isValid());
    form->close();
}

// --- siblings and registrations

TEST_F(ZoekTest, SiblingTakeOverListsTheSiblingsOrEveryPupil)
{
    auto form = Open<TOvernameBroerZusForm>();
    // Setting the pupil loads the list. Pupil 13 has one sibling, which is then the current row
    // that the take-over button copies from.
    form->SetLLID(13);
    EXPECT_EQ(Rows(*form->CDSSelectBroerZus(), "LL_NAAM", "LL_VOORNAAM"), QStringList{"Willems Seppe"});
    form->BOverName()->click();
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(form->BroerZusID(), 6);
    EXPECT_EQ(form->Voornaam(), QStringLiteral("Seppe"));
    EXPECT_EQ(form->Geslacht(), QStringLiteral("M"));
    EXPECT_EQ(form->NaamSort(), QStringLiteral("willems"));
    EXPECT_EQ(form->GeboorteDatum(), QDate(2014, 8, 8));

    form->CBBroerZus()->setChecked(true);
    EXPECT_EQ(form->CDSSelectBroerZus()->RecordCount(), 40); // every pupil and adult-education participant
    // Unticking must bring back the list of siblings only, so the choice works in both directions
    // on the same form.
    form->CBBroerZus()->setChecked(false);
    EXPECT_EQ(form->CDSSelectBroerZus()->RecordCount(), 1);

    // Pupil 1 has no siblings. The button then gives -1, and the caller has to check for that
    // before it takes over any field.
    auto geen = Open<TOvernameBroerZusForm>();
    geen->SetLLID(1);
    geen->BOverName()->click();
    EXPECT_EQ(geen->BroerZusID(), -1);
}

TEST_F(ZoekTest, SiblingSearchNeedsThreeLettersAndNeverListsThePupil)
{
    TIWSearchBroerZusDialog dlg;
    dlg.SetDataModule(DM.get());
    // The pupil for whom a sibling is sought. Before a search the dialog answers -1 and an empty
    // description.
    dlg.LLID = 14;
    EXPECT_EQ(dlg.GetBroerZusID(), -1);
    EXPECT_TRUE(dlg.GetBroerZusDescription().isEmpty());
    dlg.ESearchBroerZus()->setText(QStringLiteral("Va"));
    EXPECT_FALSE(dlg.AZoek()->isEnabled());
    EXPECT_FALSE(dlg.BOK()->isEnabled());
    dlg.ESearchBroerZus()->setText(QStringLiteral("Van"));
    // ASSERT instead of EXPECT, because clicking a disabled button does nothing and the checks
    // after it would then fail for a misleading reason.
    ASSERT_TRUE(dlg.AZoek()->isEnabled());
    dlg.BZoek()->click();
    // Pupil 14 is called Van den Broeck and matches "Van" as well, so the single row shows that
    // the pupil is left out of the results.
    EXPECT_EQ(Rows(*dlg.CDSSelectBroerzus(), "LL_NAAM", "LL_VOORNAAM"), QStringList{"Van Damme Zita"});
    EXPECT_TRUE(dlg.BOK()->isEnabled());
    EXPECT_EQ(dlg.GetBroerZusID(), 19);
    EXPECT_EQ(dlg.GetBroerZusDescription(), QStringLiteral("Zita Van Damme (ID 19)"));
    // Text with a quote must go through as ordinary search text. It matches nobody, and the id
    // found before has to give way to -1 with OK disabled again.
    dlg.ESearchBroerZus()->setText(QStringLiteral("xyz'"));
    dlg.BZoek()->click();
    EXPECT_FALSE(dlg.BOK()->isEnabled());
    EXPECT_EQ(dlg.GetBroerZusID(), -1);
}

TEST_F(ZoekTest, RegistrationDialogChoosesAnExistingOrANewPupil)
{
    auto dlg = Open<TIWSearchLeerlingDialog>();
    dlg->InitConnection(Server->Connection());
    EXPECT_FALSE(dlg->AOK()->isEnabled());
    // "New" needs nothing more, so OK is enabled at once. "Existing" needs a row to point to, and
    // the list is still closed, so choosing it disables OK again.
    dlg->RBNew()->setChecked(true);
    EXPECT_TRUE(dlg->AOK()->isEnabled());
    dlg->RBBestaand()->setChecked(true);
    EXPECT_FALSE(dlg->AOK()->isEnabled());

    // The birth date is the search criterion and must be set before the dataset opens. OK follows
    // the opening by itself, as "existing" is still chosen.
    dlg->cdsLeerling()->ParamByName(QStringLiteral("Geboortedatum"))->SetValue(QDate(2014, 3, 12));
    dlg->cdsLeerling()->Open();
    EXPECT_TRUE(dlg->AOK()->isEnabled());
    dlg->BOK()->click();
    EXPECT_EQ(dlg->LeerlingID(), 1);

    // The caller narrows the list to nothing: only "new" may be chosen.
    dlg->cdsLeerling()->SetFilter(QStringLiteral("LL_ID = 2"));
    dlg->cdsLeerling()->SetFiltered(true);
    EXPECT_FALSE(dlg->AOK()->isEnabled());
    dlg->RBNew()->setChecked(true);
    // A disabled action does not trigger, so this also proves that "new" has enabled OK. The id -1
    // then stands for a pupil still to be made.
    dlg->AOK()->trigger();
    EXPECT_EQ(dlg->LeerlingID(), -1);

    // A double click on a row chooses that pupil.
    dlg->cdsLeerling()->SetFiltered(false);
    dlg->DBGLeerling()->OnDblClick();
    EXPECT_TRUE(dlg->RBBestaand()->isChecked());
    EXPECT_EQ(dlg->LeerlingID(), 1);
    dlg->BAnnuleren()->click();
    // Cancel gives -1 just as "new" does; only ModalResult() tells the two apart.
    EXPECT_EQ(dlg->LeerlingID(), -1);
    EXPECT_EQ(dlg->ModalResult(), mrCancel);
}

} // namespace
