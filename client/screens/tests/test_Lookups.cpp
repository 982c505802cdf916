// The municipality look-up with its new municipality abroad, the module
// look-up and the course-number search.

#include "Schermtest.h"

#include "Fraselectgemeente.h"
#include "Frmlookupgemeente.h"
#include "Frmlookupmodule.h"
#include "Frmnieuwegemeente.h"
#include "Frmsearchcursus.h"
#include "db/Db.h"
#include "widgets/Dbgrid.h"
#include "widgets/Searchcontrol.h"

#include <QCheckBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The look-up form filters and sorts FGemeenten itself, through FBron. The tests therefore read
// the effect of a control by walking this dataset, not by looking into the grid.
class GemeenteTest : public SchermTest
{
protected:
    void SetUp() override
    {
        SchermTest::SetUp();
        // The filter option is in place before the dataset opens, so it holds for every filter the
        // forms set later on.
        FGemeenten.SetFilterOptions(foCaseInsensitive);
        FGemeenten.Open();
    }

    // Goes through Init with GM_ID as key, so the form is ready for use on return. It works on the
    // fixture's data source, which outlives the forms a test makes.
    std::unique_ptr<TLookupGemeenteForm> Lookup(const char* display = "GM_DEELGEMEENTE")
    {
        auto form = std::make_unique<TLookupGemeenteForm>();
        form->Init(&FBron, QString::fromLatin1(display), QStringLiteral("GM_ID"), QString());
        return form;
    }

    QStringList Visible(const char* field = "GM_DEELGEMEENTE")
    {
        QStringList names;
        // Walking the rows moves the cursor that Current() reads. The bookmark puts it back, so a
        // test may call Visible() between choosing a row and checking it. Without a valid bookmark
        // there is no row to return to.
        const TBookmark mark = FGemeenten.GetBookmark();
        for (FGemeenten.First(); !FGemeenten.Eof(); FGemeenten.Next())
            names << FGemeenten.FieldByName(QString::fromLatin1(field))->AsString();
        if (mark)
            FGemeenten.GotoBookmark(mark);
        // Sorting makes the list independent of the index, which the form changes to suit its
        // search field.
        names.sort();
        return names;
    }

    QString Current() { return FGemeenten.FieldByName(QStringLiteral("GM_DEELGEMEENTE"))->AsString(); }

    // Asks the server and not the cached dataset, so it proves that a row was stored. The
    // condition is pasted in as SQL, quotes included. Without a result row it gives -1, which no
    // real count can equal.
    int CountOf(const QString& where)
    {
        QSqlQuery q = Server->Session()->Exec(QStringLiteral("SELECT COUNT(*) FROM GEMEENTE WHERE ") + where);
        return q.next() ? q.value(0).toInt() : -1;
    }

    // FBron takes the address of FGemeenten, so the dataset has to be declared first: members are
    // built in this order and destroyed in reverse.
    TQumoCachedClientDataSet FGemeenten{QStringLiteral("DSPSelectGemeenteLand")};
    TDataSource FBron{&FGemeenten};
};

// Answers each "Nieuwe buitenlandse gemeente" dialog that shows, in turn,
// until `count` have been answered.
void OnEachNieuweGemeente(int count, std::function<void(TNieuweGemeenteForm&, int)> answer)
{
    // A modal dialog blocks the caller in its own event loop, so the answer must come from a timer
    // that was started beforehand. It looks every 5 ms for an active dialog of the right class.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The count is shared because the lambda lives on after this function has returned.
    auto answered = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, answered, count, answer] {
        auto* dialog = dynamic_cast<TNieuweGemeenteForm*>(QApplication::activeModalWidget());
        // A dialog may still be open at the next tick. The property marks it as answered, so it is
        // counted and clicked once, while the next dialog is a new object without the mark.
        if (!dialog || dialog->property("beantwoord").toBool())
            return;
        dialog->setProperty("beantwoord", true);
        // The timer stops before the last answer is given, as the click may run events in which it
        // would fire again. With a count of 2 that is at the second dialog. deleteLater is needed
        // because the timer is still sending its signal.
        if (++*answered == count) {
            timer->stop();
            timer->deleteLater();
        }
        // The answer comes last: it may close the dialog, and by now the mark and the count are
        // already set.
        answer(*dialog, *answered);
    });
    timer->start();
}

} // namespace

TEST_F(GemeenteTest, InitTakesOnlyTheMunicipalityKeyAndDisplayOfAClientDataset)
{
    struct TCase
    {
        const char* Display;
        const char* Key;
        bool ClientDataset;
        const char* Error;
    };
    // Each case passes the checks the others fail on. The lower case "gm_id" and "gm_postnummer"
    // show that case does not matter: the second case is refused for its display field and the
    // third only for its dataset.
    const TCase cases[] = {
        {"GM_DEELGEMEENTE", "LL_ID", true, "Verkeerde waarde voor keyfield (LL_ID), alleen GM_ID is toegestaan"},
        {"GM_NISCODE", "gm_id", true,
         "Verkeerde waarde voor displayfield (GM_NISCODE), alleen GM_POSTNUMMER of GM_DEELGEMEENTE is toegestaan"},
        {"gm_postnummer", "GM_ID", false, "Kan geen connectie met server instellen !"},
    };
    // A dataset in memory that does have a GM_ID field, so it is refused for its kind and not for
    // a missing key.
    TDataSet lokaal;
    lokaal.FieldDefs().Add(QStringLiteral("GM_ID"), TFieldType::ftInteger);
    lokaal.CreateDataSet();
    TDataSource lokaleBron(&lokaal);
    for (const TCase& c : cases) {
        TLookupGemeenteForm form;
        try {
            form.Init(c.ClientDataset ? &FBron : &lokaleBron, QString::fromLatin1(c.Display),
                      QString::fromLatin1(c.Key), QString());
            // Reached only when Init accepts the values, which is the failure here.
            ADD_FAILURE() << c.Error;
        } catch (const EClientError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Error));
        }
    }
    // The postcode edit first for a postcode, the municipality otherwise.
    auto form = Lookup("GM_POSTNUMMER");
    EXPECT_EQ(form->SearchField(), QStringLiteral("GM_POSTNUMMER"));
    EXPECT_EQ(form->Caption(), QStringLiteral("Gemeente zoeken"));
}

TEST_F(GemeenteTest, CountriesNarrowTheMunicipalitiesAndDecideOnANewOne)
{
    auto form = Lookup();
    EXPECT_FALSE(form->LELand()->isEnabled());
    EXPECT_FALSE(form->BNew()->isEnabled());
    // Abroad without a country: every foreign municipality.
    form->CBBuitenland()->setChecked(true);
    EXPECT_TRUE(form->LELand()->isEnabled());
    // Without a chosen country the filter excludes one code; with a country it asks for exactly
    // that country's code, as the cases below show.
    EXPECT_EQ(form->LandFilter(), QStringLiteral("LN_NISCODE<>'00150'"));
    EXPECT_EQ(Visible(), (QStringList{"Aachen", "Hulst", "Lille"}));
    EXPECT_FALSE(form->BNew()->isEnabled());

    struct TCase
    {
        int Land;
        const char* Filter;
        QStringList Names;
        bool New;
    };
    const TCase cases[] = {
        {2, "LN_NISCODE='00129'", {"Hulst"}, true},
        {4, "LN_NISCODE='00103'", {"Aachen"}, true},
        {7, "LN_NISCODE='00601'", {}, false},  // the school's own record type
        {6, "LN_NISCODE='00999'", {}, false},  // no place of birth
    };
    // The cases share one form, so each country must replace the one before it in the filter, the
    // list and the button.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Land);
        form->LELand()->SetLookupID(c.Land);
        EXPECT_EQ(form->LandFilter(), QString::fromLatin1(c.Filter));
        EXPECT_EQ(Visible(), c.Names);
        EXPECT_EQ(form->BNew()->isEnabled(), c.New);
    }
    // The loop ended on country 6, which is still the chosen one when the label is read.
    EXPECT_EQ(form->LLand()->text(), QStringLiteral("Onbepaald"));
    // The two boxes exclude each other: ticking this one unticks the other, and with it the
    // country and the button for a new municipality are disabled again.
    form->CBBelgie()->setChecked(true);
    EXPECT_FALSE(form->CBBuitenland()->isChecked());
    EXPECT_FALSE(form->LELand()->isEnabled());
    EXPECT_FALSE(form->BNew()->isEnabled());
    EXPECT_EQ(Visible(), (QStringList{"Aalst", "Antwerpen", "Drongen", "Gent", "Gentbrugge", "Koksijde", "Mariakerke",
                                      "Onbekend", "Oostduinkerke", "Wulpen"}));
    form->CBBelgie()->setChecked(false);
    // With neither box ticked there is no country filter left: the 10 municipalities above and the
    // 3 foreign ones make 13.
    EXPECT_EQ(Visible().size(), 13);
}

TEST_F(GemeenteTest, CountriesAreThoseOfTheDateAndForABirthPlaceOnlyAdmittedOnes)
{
    auto form = Lookup();
    // Reads the dataset anew at each call, so the same lambda shows the countries before and after
    // the change of date. Sorting by code keeps the order of the dataset out of it.
    const auto landen = [&] {
        QStringList isos;
        TDataSet& land = *form->CDSland();
        for (land.First(); !land.Eof(); land.Next())
            isos << land.FieldByName(QStringLiteral("LN_ISOCODE"))->AsString();
        isos.sort();
        return isos;
    };
    EXPECT_EQ(landen(), (QStringList{"??", "DE", "FR", "NL", "ZZ"}));
    form->SetDatum(QDate(1980, 1, 1));
    // Going back to 1980 takes DE out and brings YU in; the other four are listed on both dates.
    EXPECT_EQ(landen(), (QStringList{"??", "FR", "NL", "YU", "ZZ"}));
    EXPECT_TRUE(form->CDSland()->FieldByName(QStringLiteral("LN_NTGALSDOMICILIE"))->Visible());

    auto geboorte = std::make_unique<TLookupGemeenteForm>();
    // The flag has to be set before Init, so this form cannot come from Lookup(), which calls Init
    // itself.
    geboorte->DoFilterNtgGeboorteLanden = true;
    geboorte->Init(&FBron, QStringLiteral("GM_DEELGEMEENTE"), QStringLiteral("GM_ID"), QString());
    TDataSet& land = *geboorte->CDSland();
    QStringList isos;
    for (land.First(); !land.Eof(); land.Next())
        isos << land.FieldByName(QStringLiteral("LN_ISOCODE"))->AsString();
    EXPECT_FALSE(isos.contains(QStringLiteral("??")));
    // The restriction is not limited to the list of countries: it is also put on the
    // municipalities themselves.
    EXPECT_EQ(FGemeenten.Filter(), QStringLiteral("((NOT(LN_NTGALSGeboorteLand = True)))"));
}

TEST_F(GemeenteTest, TypedTextSearchesOrFiltersWithItsQuotesDoubled)
{
    Exec(QStringLiteral("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_LAND_FK) "
                        "VALUES (30, '9750', 'Zingem d''Huysse', 1)"));
    // The row was inserted behind the back of the cached dataset, which would not show it without
    // this.
    FGemeenten.RefreshCache();
    auto form = Lookup();
    // Search mode: the first municipality that starts with the text.
    form->EGemeente()->setText(QStringLiteral("gentb"));
    // Searching moves the cursor and hides nothing, so there is no typed filter. "gentb" goes past
    // Gent to Gentbrugge, on an index over the field searched.
    form->SearchOrFilter(QStringLiteral("gentb"), false);
    EXPECT_EQ(Current(), QStringLiteral("Gentbrugge"));
    EXPECT_TRUE(form->TypedFilter().isEmpty());
    EXPECT_EQ(FGemeenten.IndexFieldNames(), QStringLiteral("GM_DEELGEMEENTE"));

    form->SetFiltering(true);
    EXPECT_EQ(form->LocateFilterImage(), TLookupGemeenteForm::ImageFilterMode);
    form->SearchOrFilter(QStringLiteral("d'Hu"), false);
    // The quote is doubled because the text ends up inside a quoted filter string. The wildcards
    // on both sides let "d'Hu" match in the middle of "Zingem d'Huysse".
    EXPECT_EQ(form->TypedFilter(), QStringLiteral("GM_DEELGEMEENTE LIKE '%d''Hu%'"));
    EXPECT_EQ(Visible(), QStringList{"Zingem d'Huysse"});
    // Every part of the filter, each in parentheses, joined left to right.
    form->CBBuitenland()->setChecked(true);
    form->SetEditFilter(QStringLiteral("GM_ID > 1"));
    EXPECT_EQ(form->FilterImage(), TLookupGemeenteForm::ImageFilterOn);
    // The first two parts are joined and put in parentheses, then the typed text is added in the
    // same way. Every part must hold, so an OR inside one cannot loosen the others.
    EXPECT_EQ(FGemeenten.Filter(), QStringLiteral("(((GM_ID > 1)) AND(LN_NISCODE<>'00150')) AND(GM_DEELGEMEENTE LIKE "
                                                  "'%d''Hu%')"));
    // The only name containing the text was inserted under country 1, which the filter for abroad
    // shuts out.
    EXPECT_TRUE(Visible().isEmpty());
    // An empty text drops just the typed part; the other two remain and leave the foreign
    // municipalities.
    form->SearchOrFilter(QString(), false);
    EXPECT_EQ(Visible(), (QStringList{"Aachen", "Hulst", "Lille"}));
    form->SetFiltering(false);
    EXPECT_EQ(form->LocateFilterImage(), TLookupGemeenteForm::ImageSearchMode);
}

TEST_F(GemeenteTest, HidingPutsTheCallersFilterBackOnTheChosenRow)
{
    // The caller's filter is set before the look-up opens, so that the form finds it there and can
    // put it back.
    FGemeenten.SetFilter(QStringLiteral("GM_POSTNUMMER <> '0000'"));
    FGemeenten.SetFiltered(true);
    auto form = Lookup();
    // While the window is open the caller's filter holds too.
    EXPECT_FALSE(Visible().contains(QStringLiteral("Onbekend")));
    form->CBBuitenland()->setChecked(true);
    // The row is chosen while the form's own filter is still on. Restoring the caller's filter
    // must not lose that place.
    ASSERT_TRUE(FGemeenten.Locate(QStringLiteral("GM_DEELGEMEENTE"), QStringLiteral("Hulst")));
    form->FormHide();
    EXPECT_EQ(FGemeenten.Filter(), QStringLiteral("GM_POSTNUMMER <> '0000'"));
    EXPECT_TRUE(FGemeenten.Filtered());
    EXPECT_EQ(Current(), QStringLiteral("Hulst"));
    // All 13 municipalities but "Onbekend", which the caller's filter hides.
    EXPECT_EQ(Visible().size(), 12);

    // Without a filter of its own the caller gets every row back.
    FGemeenten.SetFiltered(false);
    // The filter text is still set at this point and merely switched off. It is that state, and
    // not just the text, that has to come back.
    auto tweede = Lookup();
    tweede->CBBelgie()->setChecked(true);
    ASSERT_TRUE(FGemeenten.Locate(QStringLiteral("GM_DEELGEMEENTE"), QStringLiteral("Drongen")));
    tweede->FormHide();
    EXPECT_FALSE(FGemeenten.Filtered());
    EXPECT_EQ(Current(), QStringLiteral("Drongen"));
}

TEST_F(GemeenteTest, ANewMunicipalityWithoutPostcodeGetsTheFirstFreeOne)
{
    // A country of its own, with a single municipality, makes the next free number predictable.
    // Its postcode is in small letters on purpose: "xx 000001" must still count, so that the new
    // one becomes "XX 000002".
    Exec(QStringLiteral("INSERT INTO LANDEN (LN_ID, LN_NISCODE, LN_RECORDTYPE, LN_NAAM, LN_ISOCODE, LN_AANVANGSDATUM, "
                        "LN_EINDDATUM, LN_FLAGS) VALUES (20, '00777', 'O', 'Testland', 'XX', '1900-01-01', '2999-12-31', 0)"));
    Exec(QStringLiteral("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_LAND_FK) "
                        "VALUES (40, 'xx 000001', 'Eerste', 20)"));
    FGemeenten.RefreshCache();
    auto form = Lookup();
    form->CBBuitenland()->setChecked(true);
    form->LELand()->SetLookupID(20);
    form->EGemeente()->setText(QStringLiteral("Tweede"));
    ASSERT_TRUE(form->BNew()->isEnabled());
    // Set up before the click, which does not return until the dialog has closed. The dialog takes
    // its country and name from the look-up, and its postcode is empty because ECode was.
    WhenModal([](QWidget& modal) {
        auto* dialog = dynamic_cast<TNieuweGemeenteForm*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Land(), QStringLiteral("Testland"));
        EXPECT_EQ(dialog->Gemeente(), QStringLiteral("Tweede"));
        EXPECT_TRUE(dialog->PostCode().isEmpty());
        dialog->BOK()->click();
    });
    form->BNew()->click();
    EXPECT_EQ(CountOf(QStringLiteral("GM_POSTNUMMER = 'XX 000002' AND GM_DEELGEMEENTE = 'Tweede' AND GM_LAND_FK = 20")), 1);
    // Adding a municipality also chooses it: the look-up closes with OK on the new row.
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(Current(), QStringLiteral("Tweede"));
}

TEST_F(GemeenteTest, ASimilarNameAsksWhetherTheExistingOneWillDo)
{
    struct TCase
    {
        TModalResult Answer;
        int Added;
        const char* Current;
    };
    // Yes takes the existing municipality and adds nothing, No adds the new one and chooses it,
    // and Cancel does neither. The names differ only in capitals, which the comparison of the
    // current row does tell apart.
    const TCase cases[] = {
        {mrYes, 0, "Aachen"},
        {mrNo, 1, "AACHEN"},
        {mrCancel, 0, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Answer);
        // Counted again for each case, since the answer No leaves a row behind for the next one.
        const int before = CountOf(QStringLiteral("GM_LAND_FK = 4"));
        auto form = Lookup();
        form->CBBuitenland()->setChecked(true);
        form->LELand()->SetLookupID(4);
        form->EGemeente()->setText(QStringLiteral("AACHEN"));
        form->ECode()->setText(QStringLiteral("52064"));
        // Both the answer to the question and the click on OK must be ready before BNew is
        // clicked, because that click runs through the two dialogs in one go.
        Dialogs.ExpectQuestion(c.Answer, QStringLiteral("bestaat reeds of lijkt sterk op de bestaande gemeente"));
        WhenModal([](QWidget& modal) { dynamic_cast<TNieuweGemeenteForm&>(modal).BOK()->click(); });
        form->BNew()->click();
        EXPECT_EQ(CountOf(QStringLiteral("GM_LAND_FK = 4")), before + c.Added);
        if (c.Current) {
            EXPECT_EQ(form->ModalResult(), mrOk);
            EXPECT_EQ(Current(), QString::fromLatin1(c.Current));
        } else {
            // After Cancel the look-up has no result, so the user can go on searching in it.
            EXPECT_EQ(form->ModalResult(), mrNone);
        }
    }
    EXPECT_TRUE(Dialogs.Records().last().Text.startsWith(QStringLiteral("De toe te voegen gemeente:\r\n\"AACHEN\"")));
}

TEST_F(GemeenteTest, ARefusedMunicipalityIsShownAndTheDialogComesBack)
{
    auto form = Lookup();
    form->CBBuitenland()->setChecked(true);
    form->LELand()->SetLookupID(4);
    form->EGemeente()->setText(QStringLiteral("Keulen"));
    form->ECode()->setText(QStringLiteral("52062"));
    int shown = 0;
    // Two dialogs are expected from one click: the first is accepted and refused by the server's
    // data, the second is cancelled. The postcode is checked in both, so what was typed must
    // survive the refusal. Capturing shown by reference works because the click returns only after
    // the second dialog.
    OnEachNieuweGemeente(2, [&shown](TNieuweGemeenteForm& dialog, int n) {
        shown = n;
        EXPECT_EQ(dialog.PostCode(), QStringLiteral("52062"));
        // The second time the user gives up.
        (n == 1 ? dialog.BOK() : dialog.BAnnuleren())->click();
    });
    form->BNew()->click();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Dialogs.Records().last().Text, QStringLiteral("De postcode 52062 bestaat reeds in Duitsland."));
    EXPECT_EQ(form->ModalResult(), mrNone);
    EXPECT_EQ(CountOf(QStringLiteral("GM_DEELGEMEENTE = 'Keulen'")), 0);
}

TEST_F(GemeenteTest, TheExtendedLookUpIsOffUntilSwitchedOn)
{
    EXPECT_FALSE(Frmlookupgemeente::GetUseExtendedGemeenteLookup());
    // The switch holds for the whole program and not for one form, so it is put back below;
    // otherwise later tests would start with it on.
    Frmlookupgemeente::SetUseExtendedGemeenteLookup(true);
    EXPECT_TRUE(Frmlookupgemeente::GetUseExtendedGemeenteLookup());
    {
        // The frame is made after the switch is on, and the block destroys it before the switch
        // goes off. The checks are EXPECT and not ASSERT, so a failure does not skip the reset.
        TSelectGemeenteFrame frame;
        EXPECT_EQ(frame.CEGemeente->LookupFormClass().ClassName, QStringLiteral("TLookupGemeenteForm"));
        EXPECT_EQ(frame.DataSet()->ProvName(), QStringLiteral("DSPSelectGemeenteLand"));
    }
    Frmlookupgemeente::SetUseExtendedGemeenteLookup(false);
    EXPECT_FALSE(Frmlookupgemeente::GetUseExtendedGemeenteLookup());
}

// --- modules

namespace {

// The modules of a career screen: whether each belongs to the training of
// the career, and which training that is.
class ModuleTest : public SchermTest
{
protected:
    // The calculated fields are added while the dataset is still closed. It stays closed here: the
    // tests leave the opening to the form's Init.
    void SetUp() override
    {
        SchermTest::SetUp();
        FModules.AddCalcField(QStringLiteral("MOInOpleiding"), TFieldType::ftBoolean);
        FModules.AddCalcField(QStringLiteral("MO_OPLEIDING_FK"), TFieldType::ftInteger);
        FModules.OnCalcFields = [this](TDataSet& dataSet) {
            // A module outside the map gets training -1 and so does not belong. Module 2 gives
            // training 1, which is above 0, and is marked as belonging.
            const int opleiding = FOpleidingVan.value(dataSet.FieldByName(QStringLiteral("MO_ID"))->AsInteger(), -1);
            dataSet.FieldByName(QStringLiteral("MOInOpleiding"))->SetAsBoolean(opleiding > 0);
            dataSet.FieldByName(QStringLiteral("MO_OPLEIDING_FK"))->SetAsInteger(opleiding);
        };
    }

    // From module to training. The handler reads it when the fields are calculated, so a test can
    // change the map and reopen the dataset for another outcome.
    QHash<int, int> FOpleidingVan{{2, 1}, {3, 1}};
    TQumoClientDataSet FModules{QStringLiteral("DSPSelectModule")};
    TDataSource FBron{&FModules};
};

} // namespace

TEST_F(ModuleTest, TheListShowsTheModulesOfTheTrainingUnderItsName)
{
    TLookupModuleForm form;
    form.Init(&FBron, QStringLiteral("mo_code"), QStringLiteral("MO_ID"), QString());
    EXPECT_EQ(form.Caption(), QStringLiteral("Selecteer een module..."));
    EXPECT_EQ(FModules.Filter(), QStringLiteral("MOInOpleiding = '+'"));
    // Modules 2 and 3, the ones in the map. Both point to training 1, whose name is in the title.
    EXPECT_EQ(FModules.RecordCount(), 2);
    EXPECT_EQ(form.Ltitle()->text(), QStringLiteral("Modules in de opleiding Zorgkundige"));
    EXPECT_TRUE(form.SearchField().isEmpty());

    // F6 reads the modules again.
    Exec(QStringLiteral("UPDATE MODULE SET MO_OMSCHRIJVING = 'Basiszorg 2' WHERE MO_ID = 2"));
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    // The update went straight to the database, so the dataset still holds the old description.
    // sendEvent returns only after the key has been handled, and the row can be looked up at once.
    QApplication::sendEvent(&form, &f6);
    ASSERT_TRUE(FModules.Locate(QStringLiteral("MO_ID"), 2));
    EXPECT_EQ(FModules.FieldByName(QStringLiteral("MO_OMSCHRIJVING"))->AsString(), QStringLiteral("Basiszorg 2"));
    EXPECT_EQ(form.Gdata()->DataSource(), &FBron);

    // Cancelling also switches the form's filter off, as the caller had none.
    form.BCancel()->click();
    EXPECT_FALSE(FModules.Filtered());
    EXPECT_EQ(form.ModalResult(), mrCancel);

    // Modules of no training: the plain title.
    FOpleidingVan.clear();
    // Closing makes the next Init open the dataset again, and so calculates the fields with the
    // map now empty.
    FModules.Close();
    TLookupModuleForm leeg;
    leeg.Init(&FBron, QStringLiteral("MO_CODE"), QStringLiteral("MO_ID"), QString());
    EXPECT_EQ(leeg.Ltitle()->text(), QStringLiteral("Modules"));

    // Only the module key and code of a client dataset.
    struct TCase
    {
        const char* Display;
        const char* Key;
        const char* Error;
    };
    // Each case has one wrong value beside a right one, so the message shows which check refused
    // it.
    const TCase cases[] = {
        {"MO_CODE", "MO_CODE", "Verkeerde waarde voor keyfield (MO_CODE), alleen MO_ID is toegestaan"},
        {"MO_OMSCHRIJVING", "MO_ID", "Verkeerde waarde voor displayfield (MO_OMSCHRIJVING), alleen MO_CODE is toegestaan"},
    };
    for (const TCase& c : cases) {
        TLookupModuleForm fout;
        try {
            fout.Init(&FBron, QString::fromLatin1(c.Display), QString::fromLatin1(c.Key), QString());
            ADD_FAILURE() << c.Error;
        } catch (const EClientError& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.Error));
        }
    }
    // The names given with this dataset are right, so only its kind can be the reason for the
    // exception.
    TDataSet lokaal;
    TDataSource lokaleBron(&lokaal);
    TLookupModuleForm geenServer;
    EXPECT_THROW(geenServer.Init(&lokaleBron, QStringLiteral("MO_CODE"), QStringLiteral("MO_ID"), QString()),
                 EClientError);
}

// --- course numbers

TEST(CursusNummer, TheNumberTakesOnlyHexadecimalDigitsInCapitals)
{
    // This test has no fixture, and widgets cannot be made without an application object.
    Testsupport::EnsureApplication();
    TSearchCursusNrForm form;
    // Sends the key straight to the edit, so the form needs no focus and need not be shown. Only
    // the text tells the characters apart, since the key code is the same for all but backspace.
    const auto type = [&form](const QString& text, Qt::Key key = Qt::Key_unknown) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(form.ENr(), &press);
    };
    type(QStringLiteral("1"));
    type(QStringLiteral("a"));
    type(QStringLiteral("g"));
    type(QStringLiteral("F"));
    type(QStringLiteral("-"));
    type(QStringLiteral("\b"), Qt::Key_Backspace);
    // "a" has become "A", and "g" has left no trace.
    EXPECT_EQ(form.NR(), QStringLiteral("1AF"));
    QChar c(u'\r');
    // The carriage return is accepted though it is no hexadecimal digit, while a space is refused.
    EXPECT_TRUE(TSearchCursusNrForm::AcceptNrChar(c));
    c = QChar(u' ');
    EXPECT_FALSE(TSearchCursusNrForm::AcceptNrChar(c));

    EXPECT_EQ(form.ST(), stZerozu);
    form.SetST(stMatrix);
    EXPECT_EQ(form.ST(), stMatrix);
    form.SetUseVWO(true);
    // Switching this on replaces the type set just before, stMatrix, and hides the choice of type.
    EXPECT_EQ(form.ST(), stDavinci);
    // isHidden() looks at the panel itself. The form is never shown here, so isVisible() would be
    // false in any case and prove nothing.
    EXPECT_TRUE(form.PType()->isHidden());
    EXPECT_EQ(form.Caption(), QStringLiteral("Cursus zoeken op cursusnummer"));
}
