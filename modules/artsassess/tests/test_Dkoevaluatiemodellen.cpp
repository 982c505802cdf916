// The evaluation models of Kunstacademie Zonnedal, opened from the menu:
// the registration of the module, the institutions overview, a new model
// and its choice list, the copy of a model (job 284), the subject parts
// with the quick entry, the criteria of other parts (job 285), the parts of
// another model and the copy of a part's criteria between periods, and the
// prints of the models.

#include "Artsassesstest.h"
#include "Dlgdkoevaluatie.h"
#include "Frmdkoevaluatiecriteria.h"
#include "Frmdkoevaluatiemodel.h"
#include "Frmdkoevaluatieoverdracht.h"
#include "Regartsassess.h"

#include "Modaldialogs.h"
#include "Typing.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Dockform.h"

#include <QAction>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Fixture for the tests below. It opens the screens by way of the menu and their links, as a user
// does, and reads the results back from the database as rows of text with a bar between the
// columns.
class ModellenTest : public ArtsassessTest
{
protected:
    ModellenTest() : ArtsassessTest("DkoModellenTest") {}

    // "class|path|top menu" of the module's registrations, in order.
    static QStringList Registered()
    {
        QStringList rows;
        // The manager's own order is kept, since the tests compare positions. A screen without a
        // menu path comes out as "Class||". A path holds bars of its own, so a row can have more
        // than three pieces.
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("artsassess"))
                rows << def->ClassName() + u'|' + def->MenuPath + u'|' + def->TopMenu;
        return rows;
    }

    // Returns null when the screen did not open, so callers assert on the result before they use
    // it. A helper that returns a value cannot use the ASSERT macros itself, as these return void.
    TDKOEvaluatieModelForm* Modellen()
    {
        auto* form = OpenFromMenu<TDKOEvaluatieModelForm>();
        if (form) {
            // The query of the models is bound to one institution. A wrong parameter here would
            // make the row counts and lookups in the tests fail for a reason that is hard to see.
            EXPECT_EQ(form->CDSModellen()->ParamByName(S("IS_ID"))->AsInteger(), cZonnedal);
        }
        return form;
    }

    // The subject parts of the model, opened through the model screen's
    // link.
    TDKOEvaluatieModelOnderdelenForm* Onderdelen(int model)
    {
        TDKOEvaluatieModelForm* modellen = Modellen();
        if (!modellen)
            return nullptr;
        // The link opens the parts of the current model, so the dataset must stand on the right
        // row before the link is followed.
        EXPECT_TRUE(modellen->CDSModellen()->LocateID(model));
        return Link<TDKOEvaluatieModelOnderdelenForm>(modellen, "Vakonderdelen");
    }

    // The action is found by its name as text, so renaming an action in a form shows up only when
    // the test runs, not when it compiles.
    static void Actie(QWidget* form, const char* naam) { Trigger(form, naam); }

    // Shares its name with the helper that opens the screen; the argument type decides. An int
    // opens the parts of that model, a QString is a condition for the query.
    QStringList Onderdelen(const QString& where)
    {
        // Parts with the same sequence number are ordered by their key, so the result is stable
        // when a copy brings in a second part numbered 10.
        return Rows(S("SELECT DEV_CODE, DEV_OMSCHRIJVING, DEV_VOLGORDE FROM DKOEVALUATIEVAK WHERE %1 "
                      "ORDER BY DEV_VOLGORDE, DEV_ID")
                        .arg(where));
    }
};

// ------------------------------------------------------------ registration

TEST_F(ModellenTest, TheSwitchedOnRowsAreRegisteredInTheTablesOrder)
{
    const QList<Regartsassess::TRegistratie>& rows = Regartsassess::Registraties();
    // An assert and not an expect, because a fixed index into the rows is used further on.
    ASSERT_EQ(rows.size(), 27);
    // Counts the screens that are reached only from other screens. With 27 rows and 9 without a
    // path, 18 stand in the menu.
    int zonderPad = 0;
    for (int i = 0; i < rows.size(); ++i) {
        // The number of a row is its position counted from one, so inserting a row means
        // renumbering those after it.
        EXPECT_EQ(rows[i].Nummer, i + 1);
        zonderPad += QString::fromUtf8(rows[i].MenuPath).isEmpty() ? 1 : 0;
    }
    EXPECT_EQ(zonderPad, 9);
    // Index 15 is row number 16, the criteria of a model. The two spaces at the end belong to the
    // caption and the comparison is exact, so trimming the table breaks this test.
    EXPECT_EQ(S(rows[15].Caption), S("DKO Evaluatie model criteria  "));
    // The list is compared as a whole, so a changed order fails just as a changed class, path or
    // top menu does. The nine entries ending in two bars are the rows without a path counted
    // above.
    EXPECT_EQ(Registered(), (QStringList{
                                S("TDKOEvaluatieModelForm|Evaluatie|Modellen|DKO"),
                                S("TDKOEvaluatieInstellingenForm||"),
                                S("TDKOEvaluatieModelOnderdelenForm||"),
                                S("TDKOEvaluatieCriteriaForm||"),
                                S("TDKOLeerlingEvaluatieFichesForm||"),
                                S("TDKOToekennenEvaluatieFichesForm|Evaluatie|Toekennen evaluatiefiches|DKO"),
                                S("TDKOMijnEvaluatieFichesForm|Evaluatie|Mijn evaluatiefiches|DKO"),
                                S("TDKOPersoneelEvaluatieFichesForm|Evaluatie|Personeel met evaluatiefiches|DKO"),
                                S("TDKOPersoneelMetEvaluatieFichesForm||"),
                                S("TDKOInvullenEvaluatieFicheForm||"),
                                S("TDKOAfdrukEvaluatieFichesForm|Evaluatie|Afdrukken evaluatiefiche per personeelslid|DKO"),
                                S("TDKOIngVakModelForm|Evaluatie|Model koppelen aan ingericht vak|DKO"),
                                S("TDKOEvaluatieFicheToekennenPerIVForm|Evaluatie|Toekennen evaluatiefiche volgens "
                                  "ingericht vak|DKO"),
                                S("TDKOVerzamelenPuntenEvaluatieForm|Evaluatie|Punten evaluatiefiches overbrengen naar "
                                  "cursus|DKO"),
                                S("TDKONietAfgewerkteEvaluatieFichesForm|Evaluatie|Niet-afgewerkte fiches|DKO"),
                                S("TDKOEvaluatieModelCriteriaForm||"),
                                S("TDKOEvaluatieAfdrukRapportKlasForm|Evaluatie|Afdrukken rapporten|Per klas|DKO"),
                                S("TDKOEvaluatieAfdrukRapportLKForm|Evaluatie|Afdrukken rapporten|Per leerkracht|DKO"),
                                S("TDKOEvaluatieAfdrukRapportAGForm|Evaluatie|Afdrukken rapporten|Per administratieve "
                                  "groep|DKO"),
                                S("TDKOExamenLijstenForm|Evaluatie|Examenlijsten|DKO"),
                                S("TDKOInstellingExamenlijstenForm||"),
                                S("TDKOExamenlijstLeerlingenForm|Evaluatie|Examenlijsten deliberatie|DKO"),
                                S("TDKOExamenlijstDeliberatieForm||"),
                                S("TDKOEvaluatiemodelOverdrachtForm|Evaluatie|Evaluatiemodellen overzetten|DKO"),
                                S("TDKOEvaluatiePeriodeDataForm|Evaluatie|Data periodes|DKO"),
                                S("TDKOPuntenKlasForm|Evaluatie|Numerieke punten klas raadplegen|DKO"),
                                S("TDKOPuntenIndVakkenLeerkrachtForm|Evaluatie|Numerieke punten individuele vakken "
                                  "leerkracht raadplegen|DKO"),
                            }));
    // Each screen carries the caption of its row.
    const QHash<QString, TQumoFormClass> klassen = Regartsassess::Klassen();
    for (const Regartsassess::TRegistratie& row : rows) {
        // A row whose class has no entry in the class table is passed over, as there is no form to
        // create for it.
        if (!klassen.contains(S(row.ClassName)))
            continue;
        // The form is created without an owner, so the unique_ptr is the only one to delete it, at
        // the end of each round.
        std::unique_ptr<TQumoForm> form(klassen.value(S(row.ClassName)).Create(nullptr));
        EXPECT_EQ(form->Caption(), QString::fromUtf8(row.Caption)) << row.ClassName;
    }
    // A second initialisation registers nothing more.
    Regartsassess::Initialize(FormManager());
    EXPECT_EQ(Registered().size(), 27);
    Regartsassess::Finalize();
}

// Gives every row of the table a class that can be created, so the registration is tested on the
// table alone and does not depend on the real screens.
TEST_F(ModellenTest, TheWholeTableGoesInOrderWithPathsOnlyWhereGiven)
{
    // Keyed by the class name of the row. Each entry creates a plain TQumoForm, whatever the name
    // says.
    QHash<QString, TQumoFormClass> standIns;
    for (const Regartsassess::TRegistratie& row : Regartsassess::Registraties())
        standIns.insert(S(row.ClassName),
                        TQumoFormClass{S(row.ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
    // The manager already holds the registrations of the module at this point. Clearing it first
    // makes sure that the rows counted below come from this call.
    FormManager().Clear();
    Regartsassess::RegisterScreens(FormManager(), standIns);
    const QStringList rows = Registered();
    ASSERT_EQ(rows.size(), 27);
    EXPECT_EQ(rows.at(1), S("TDKOEvaluatieInstellingenForm||"));
    // Rows 7 and 8 have names that look alike, but only the first has a menu path. Checking both
    // shows that a path does not shift to its neighbour.
    EXPECT_EQ(rows.at(7), S("TDKOPersoneelEvaluatieFichesForm|Evaluatie|Personeel met evaluatiefiches|DKO"));
    EXPECT_EQ(rows.at(8), S("TDKOPersoneelMetEvaluatieFichesForm||"));
    EXPECT_EQ(rows.at(18),
              S("TDKOEvaluatieAfdrukRapportAGForm|Evaluatie|Afdrukken rapporten|Per administratieve groep|DKO"));
    EXPECT_EQ(rows.at(26), S("TDKOPuntenIndVakkenLeerkrachtForm|Evaluatie|Numerieke punten individuele vakken "
                             "leerkracht raadplegen|DKO"));
}

// ------------------------------------------------------ institutions

TEST_F(ModellenTest, TheOverviewStandsOnThePreferredInstitutionOrOnItsFirstRow)
{
    // The first value is an institution in the list, the second one that is not found there, which
    // leaves the list on its first row.
    for (const int voorkeur : {cZonnedal, 99999}) {
        // Must be set before the form is created, because the list is already open and positioned
        // when it is returned.
        Adminprefs::VoorkeurInstelling() = voorkeur;
        auto* lijst = dynamic_cast<TDKOEvaluatieInstellingenForm*>(
            Mgrdock::NewQumoForm(nullptr, TDKOEvaluatieInstellingenForm::StaticClassName()));
        ASSERT_NE(lijst, nullptr);
        TDataSet* rijen = lijst->MainDataSet();
        ASSERT_TRUE(rijen->Active());
        // The overview is for reading only: the expectation fails as soon as one of the three
        // rights is given.
        EXPECT_FALSE(lijst->CanEdit() || lijst->CanInsert() || lijst->CanDelete());
        if (voorkeur == cZonnedal)
            EXPECT_EQ(rijen->FieldByName(S("IS_ID"))->AsInteger(), cZonnedal);
        else
            EXPECT_EQ(rijen->RecNo(), 1);
        // Created without an owner, so it is deleted here. The next round needs a new form to pick
        // up the other preference.
        delete lijst;
    }
}

// ------------------------------------------------------------ models

TEST_F(ModellenTest, ANewModelGetsFlagsZeroAndTwoPeriodsInTheWorkYear)
{
    TDKOEvaluatieModelForm* form = Modellen();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LBSchooljaar()->text(), S("Evaluatiemodellen voor schooljaar 2026-2027"));
    // The two models of the test data, PIA and DANS.
    EXPECT_EQ(form->CDSModellen()->RecordCount(), 2);

    Actie(form, "ANieuw");
    Typing::Type(form->findChild<QLineEdit*>(S("EDCode")), S("ZANG"));
    Typing::Type(form->findChild<QLineEdit*>(S("EDOmschrijving")), S("Evaluatie zang"));
    // The choice list has one choice a line, written as code=description.
    form->findChild<QPlainTextEdit*>(S("MESelectie"))->setPlainText(S("A=Uitstekend\nB=Goed"));
    Actie(form, "ABewaren");
    // Institution, school year, flags and number of periods are not entered above, so these
    // columns show what a new model gets by itself. The year is read through its code, 2026, and
    // not its key. The line break in the choice list is stored as typed.
    EXPECT_EQ(Rows(S("SELECT DEM_INSTELLING_FK, SJ_CODE, DEM_FLAGS, DEM_AANTALPERIODES, DEM_SELECTIE "
                     "FROM DKOEVALUATIEMODEL JOIN SCHOOLJAAR ON SJ_ID = DEM_SCHOOLJAAR_FK WHERE DEM_CODE = 'ZANG'")),
              QStringList{S("7702|2026|0|2|A=Uitstekend\nB=Goed")});
}

TEST_F(ModellenTest, AWrongChoiceListKeepsTheModelInEdit)
{
    TDKOEvaluatieModelForm* form = Modellen();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSModellen()->LocateID(cPiano));
    // Each case breaks one rule. G and g count as the same code, so case is ignored. "V=" has a
    // code without a description, and "Voldoende" has no equals sign, so one of the two parts is
    // lacking.
    const struct
    {
        const char* Selectie;
        const char* Fout;
    } gevallen[] = {
        {"G=Goed\ng=goed", "Fout in selectie: dubbele code"},
        {"G=Goed\nV=", "Fout in selectie: code en/of omschrijving ontbreekt"},
        {"G=Goed\nVoldoende", "Fout in selectie: code en/of omschrijving ontbreekt"},
    };
    auto* memo = form->findChild<QPlainTextEdit*>(S("MESelectie"));
    for (const auto& geval : gevallen) {
        // Empties the list of messages, so that the last one below belongs to this case and not to
        // the one before.
        FDialogs.Clear();
        Actie(form, "AWijzigen");
        memo->setPlainText(S(geval.Selectie));
        Actie(form, "ABewaren");
        EXPECT_EQ(FDialogs.Last().Text, S(geval.Fout)) << geval.Selectie;
        // The refused save leaves the record in edit, so the user can correct the text without
        // losing it.
        EXPECT_EQ(form->CDSModellen()->State(), dsEdit);
        // Drops the wrong text and leaves edit mode, so the next case starts again from the stored
        // record.
        Actie(form, "AAnnuleren");
    }
    // Read from the table and not from the screen, to show that none of the three lists was
    // written.
    EXPECT_EQ(Value(S("SELECT DEM_SELECTIE FROM DKOEVALUATIEMODEL WHERE DEM_ID = %1").arg(cPiano)).toString(),
              S("G=Goed\nV=Voldoende\nO=Onvoldoende"));
}

TEST_F(ModellenTest, ACopyUnderAnExistingCodeIsRefusedAndANewCodeCopiesPartsAndCriteria)
{
    // The code is stored in small letters and typed below in capitals. That it is still refused
    // shows that the check on existing codes ignores case.
    Exec(S("INSERT INTO DKOEVALUATIEMODEL (DEM_ID, DEM_CODE, DEM_OMSCHRIJVING, DEM_INSTELLING_FK, DEM_SCHOOLJAAR_FK) "
           "VALUES (30290, 'abc', 'Kleine letters', 7702, 2)"));
    TDKOEvaluatieModelForm* form = Modellen();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSModellen()->LocateID(cPiano));
    ASSERT_TRUE(form->AKopieren()->isEnabled());

    bool bleefOpen = false;
    // The handler is set before the action is triggered, because the modal dialog holds up the
    // trigger until it closes. The variable caught by reference is therefore filled in before it
    // is checked.
    Modaldialogs::OnModal<TCopyEvaluatieModelForm>([&](TCopyEvaluatieModelForm& dialoog) {
        EXPECT_FALSE(dialoog.BOk()->isEnabled());
        Typing::Type(dialoog.EDCode(), S("ABC"));
        Typing::Type(dialoog.EDOmschrijving(), S("Kopie piano"));
        dialoog.BOk()->click();
        // Noted right after the refused OK. The second OK, with a free code, closes the dialog and
        // would hide the difference.
        bleefOpen = dialoog.isVisible();
        Typing::Type(dialoog.EDCode(), S("PIA2"));
        dialoog.BOk()->click();
    });
    form->AKopieren()->trigger();
    EXPECT_TRUE(bleefOpen);
    EXPECT_TRUE(FDialogs.Texts().contains(S("Code bestaat reeds."))) << FDialogs.Texts().join(u'|').toStdString();

    // One job for two clicks on OK: the refused code did not start anything.
    ASSERT_EQ(FJobs.size(), 1);
    EXPECT_EQ(FJobs.first().first, 284);
    // The fourth value is the target model. Here it is -1, as the model has yet to be made, and
    // the new code and description go along. The copy into an existing model further on passes its
    // key there and leaves both texts empty.
    EXPECT_EQ(FJobs.first().second,
              (QVariantList{cZonnedal, 2, cPiano, -1, S("PIA2"), S("Kopie piano"), 0}));
    const QVariant nieuw = Value(S("SELECT DEM_ID FROM DKOEVALUATIEMODEL WHERE DEM_CODE = 'PIA2'"));
    // Stops here when the copy was not made; a null key would turn into 0 in the queries below and
    // give misleading failures.
    ASSERT_FALSE(nieuw.isNull());
    EXPECT_EQ(Onderdelen(S("DEV_MODEL_FK = %1").arg(nieuw.toInt())),
              (QStringList{S("TECH|Techniek|10"), S("MUZ|Muzikaliteit|20")}));
    // Five criteria: three of Techniek, two in period 02 and one in 03, and two of Muzikaliteit.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOEVALUATIECRITERIUM JOIN DKOEVALUATIEVAK ON DEV_ID = DEC_VAK_FK "
                      "WHERE DEV_MODEL_FK = %1").arg(nieuw.toInt())).toInt(),
              5);
    // The new model can be found in the open dataset, so the screen has reread its rows after the
    // job.
    EXPECT_TRUE(form->CDSModellen()->Locate(S("DEM_CODE"), S("PIA2")));
}

TEST_F(ModellenTest, TheModelsPrintTheirRowsAndTheModelOfTheCurrentRow)
{
    TDKOEvaluatieModelForm* form = Modellen();
    ASSERT_NE(form, nullptr);
    const QString overzicht = Afdruk(form, "Overzicht van de modellen");
    for (const char* tekst : {"PIA", "Evaluatie piano", "DANS", "Evaluatie hedendaagse dans"})
        EXPECT_TRUE(overzicht.contains(S(tekst))) << tekst << ": " << overzicht.toStdString();
    // The details print follows the current row, so moving to the other model must change the keys
    // passed to the report: 30202 and not 30201.
    ASSERT_TRUE(form->CDSModellen()->LocateID(cDans));
    QStringList params;
    const QString details = Afdruk(form, "Details geselecteerde model", &params);
    EXPECT_TRUE(details.contains(S("DANS"))) << details.toStdString();
    for (const QString& param : {S("DEM_ID=30202"), S("IS_ID=7702"), S("SJ_ID=2")})
        EXPECT_TRUE(params.contains(param)) << params.join(u'|').toStdString();
}

// ------------------------------------------------------- subject parts

TEST_F(ModellenTest, QuickEntryNumbersTheLinesOrTakesTheirFirstWord)
{
    TDKOEvaluatieModelOnderdelenForm* form = Onderdelen(cDans);
    ASSERT_NE(form, nullptr);
    QStringList lijnen;
    // Twelve lines take the numbering past 99, where a code that is not padded to the same width
    // would sort wrongly.
    for (int i = 1; i <= 12; ++i)
        lijnen << S("Onderdeel %1").arg(i);
    Modaldialogs::OnModal<TSnelleIngaveForm>([&](TSnelleIngaveForm& dialoog) {
        EXPECT_FALSE(dialoog.CBEersteWoord()->isChecked());
        EXPECT_FALSE(dialoog.BOk()->isEnabled());
        dialoog.MEOmschrijvingen()->setPlainText(lijnen.join(u'\n'));
        dialoog.BOk()->click();
    });
    Actie(form, "ASnelleIngave");
    // Both models' own parts have codes with another first letter, so the condition picks out just
    // the generated ones.
    const QStringList delen = Onderdelen(S("DEV_MODEL_FK = %1 AND DEV_CODE LIKE 'V%'").arg(cDans));
    ASSERT_EQ(delen.size(), 12) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(delen.first(), S("V010|Onderdeel 1|10"));
    EXPECT_EQ(delen.at(9), S("V100|Onderdeel 10|100"));
    EXPECT_EQ(delen.last(), S("V120|Onderdeel 12|120"));

    Modaldialogs::OnModal<TSnelleIngaveForm>([&](TSnelleIngaveForm& dialoog) {
        dialoog.MEOmschrijvingen()->setPlainText(S("Piano voor gevorderden\nKlaviertechniek"));
        dialoog.CBEersteWoord()->setChecked(true);
        dialoog.BOk()->click();
    });
    Actie(form, "ASnelleIngave");
    // With the box checked the code is the first word, cut off at five characters: Klaviertechniek
    // becomes Klavi, while Piano just fits. The numbering starts again at 10 and does not go on
    // from the 120 of the first entry.
    EXPECT_EQ(Onderdelen(S("DEV_MODEL_FK = %1 AND DEV_CODE IN ('Piano', 'Klavi')").arg(cDans)),
              (QStringList{S("Piano|Piano voor gevorderden|10"), S("Klavi|Klaviertechniek|20")}));
    // The two parts the model had, twelve numbered ones and two with a word as code.
    EXPECT_EQ(form->CDSOnderdelen()->RecordCount(), 16);
}

TEST_F(ModellenTest, CopyingCriteriaFromThreePartsRemovesTheTargetsOwnOnce)
{
    Exec(S("INSERT INTO DKOEVALUATIEVAK (DEV_ID, DEV_MODEL_FK, DEV_CODE, DEV_OMSCHRIJVING, DEV_VOLGORDE) "
           "VALUES (30215, 30202, 'RITME', 'Ritme', 30)"));
    // The marker %1 stands in the text twice and a single arg fills both, so the two criteria fall
    // in the same period.
    Exec(S("INSERT INTO DKOEVALUATIECRITERIUM (DEC_ID, DEC_VAK_FK, DEC_PERIODE_FKP, DEC_CODE, DEC_OMSCHRIJVING, "
           "DEC_VOLGORDE, DEC_TYPE, DEC_GEWICHT, DEC_FLAGS) VALUES (30291, 30215, %1, 'MAAT', 'Maatgevoel', 10, 0, 10, 2), "
           "(30292, 30215, %1, 'TEMPO', 'Tempo', 20, 0, 10, 2)")
             .arg(Periode("02")));
    const QString opslag = S("INSERT INTO DKOEVALUATIEVAK (DEV_ID, DEV_MODEL_FK, DEV_CODE, DEV_OMSCHRIJVING, DEV_VOLGORDE) "
                             "VALUES (30216, 30202, 'ALG', 'Algemeen', 40)");
    Exec(opslag);
    // The target's own criterion. It has to be gone after the copy, which shows that the delete
    // flag did its work.
    Exec(S("INSERT INTO DKOEVALUATIECRITERIUM (DEC_ID, DEC_VAK_FK, DEC_PERIODE_FKP, DEC_CODE, DEC_OMSCHRIJVING, "
           "DEC_VOLGORDE, DEC_TYPE, DEC_FLAGS) VALUES (30293, 30216, %1, 'OUD', 'Weg ermee', 10, 2, 0)")
             .arg(Periode("02")));
    TDKOEvaluatieModelOnderdelenForm* form = Onderdelen(cDans);
    ASSERT_NE(form, nullptr);
    // The current part is the target of the copy; the parts chosen in the dialog are the sources.
    ASSERT_TRUE(form->CDSOnderdelen()->LocateID(30216));
    Modaldialogs::OnModal<TCopieerCriteriaForm>([&](TCopieerCriteriaForm& dialoog) {
        // The current part is not offered.
        EXPECT_EQ(form->CDSVakken()->RecordCount(), 3);
        EXPECT_FALSE(form->CDSVakken()->Locate(S("DEV_ID"), 30216));
        EXPECT_TRUE(dialoog.CBVerwijderen()->isChecked());
        EXPECT_FALSE(dialoog.BOk()->isEnabled());
        dialoog.BAlles()->click();
        EXPECT_TRUE(dialoog.BOk()->isEnabled());
        dialoog.BOk()->click();
    });
    Actie(form, "AKopieerCriteria");
    // One job for each chosen part, and not one for the whole selection.
    ASSERT_EQ(FJobs.size(), 3) << FDialogs.Texts().join(u'|').toStdString();
    // In list order (by code), the delete flag on the first only.
    EXPECT_EQ(FJobs.at(0).second, (QVariantList{cBeweging, 30216, true}));
    EXPECT_EQ(FJobs.at(1).second, (QVariantList{cExpressie, 30216, false}));
    EXPECT_EQ(FJobs.at(2).second, (QVariantList{30215, 30216, false}));
    // Each row reads code, period, sequence number, type, weight and flags, so MAAT comes back
    // just as it was inserted above. OUD is gone, and criteria of all three sources are there. A
    // delete flag on a later job would have hit what the earlier ones had just copied.
    EXPECT_EQ(Criteria(30216), (QStringList{S("COORD|02|10|0|10|4"), S("MAAT|02|10|0|10|2"), S("TEMPO|02|20|0|10|2"),
                                            S("PRES|03|10|0|10|2")}));
    // The filter of the list went with the dialog.
    EXPECT_EQ(form->CDSVakken()->RecordCount(), 4);
}

TEST_F(ModellenTest, CopyingFromAnotherModelAddsItsPartsWithTheirCriteria)
{
    TDKOEvaluatieModelOnderdelenForm* form = Onderdelen(cDans);
    ASSERT_NE(form, nullptr);
    Modaldialogs::OnModal<TCopyUitModelForm>([&](TCopyUitModelForm& dialoog) {
        EXPECT_FALSE(dialoog.BOk()->isEnabled());
        // The model of the screen is not offered.
        EXPECT_EQ(form->CDSModellen()->RecordCount(), 1);
        dialoog.LUKeuze()->SetLookupID(cPiano);
        EXPECT_TRUE(dialoog.BOk()->isEnabled());
        dialoog.BOk()->click();
    });
    Actie(form, "AKopieerUitModel");
    ASSERT_EQ(FJobs.size(), 1);
    // The same arguments as for copying a model, now with an existing target. Code and description
    // stay empty because no new model is made.
    EXPECT_EQ(FJobs.first().second, (QVariantList{cZonnedal, 2, cPiano, cDans, QString(), QString(), 0}));
    // The copied parts keep their sequence numbers, so 10 and 20 now occur twice. The older part
    // comes first in each pair because the query falls back on the key.
    EXPECT_EQ(Onderdelen(S("DEV_MODEL_FK = %1").arg(cDans)),
              (QStringList{S("BEW|Beweging|10"), S("TECH|Techniek|10"), S("EXPR|Expressie|20"), S("MUZ|Muzikaliteit|20")}));
    EXPECT_EQ(form->CDSOnderdelen()->RecordCount(), 4);
    // The condition that hid the model of the screen is lifted after the dialog, so both models
    // can be found again.
    EXPECT_EQ(form->CDSModellen()->RecordCount(), 2);
}

// Source and target are the same rows here. Deleting before the source is read would leave nothing
// to copy, and deleting after the insert would take the copies too. The test holds the order of
// these steps in place.
TEST_F(ModellenTest, APeriodCopiedOntoItselfIsReplacedByFreshCopies)
{
    TDKOEvaluatieModelOnderdelenForm* form = Onderdelen(cPiano);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSOnderdelen()->LocateID(cTechniek));
    const QStringList voor = Criteria(cTechniek);
    // The contents are the same before and after, so only the keys can tell a fresh copy from a
    // row that was left alone.
    const QStringList oudeIds = Rows(S("SELECT DEC_ID FROM DKOEVALUATIECRITERIUM WHERE DEC_VAK_FK = %1").arg(cTechniek));
    Modaldialogs::OnModal<TCopyCriteriaVanNaarForm>([&](TCopyCriteriaVanNaarForm& dialoog) {
        EXPECT_TRUE(dialoog.CBVerwijderen()->isChecked());
        dialoog.LUVan()->SetLookupID(Periode("02"));
        dialoog.LUNaar()->SetLookupID(Periode("02"));
        dialoog.BOk()->click();
    });
    Actie(form, "AKopieerPeriode");
    EXPECT_EQ(Criteria(cTechniek), voor) << FDialogs.Texts().join(u'|').toStdString();
    // Limited to period 02, since the criteria in other periods are not touched and rightly keep
    // their keys.
    const QStringList nieuweIds = Rows(S("SELECT DEC_ID FROM DKOEVALUATIECRITERIUM WHERE DEC_VAK_FK = %1 AND "
                                         "DEC_PERIODE_FKP = %2").arg(cTechniek).arg(Periode("02")));
    ASSERT_EQ(nieuweIds.size(), 2);
    for (const QString& id : nieuweIds)
        EXPECT_FALSE(oudeIds.contains(id)) << id.toStdString();
    // The other part of the model kept its criteria.
    EXPECT_EQ(Criteria(cMuzikaliteit).size(), 2);
}

TEST_F(ModellenTest, APeriodCopyRemovesEveryCriterionOfThePartInTheTargetPeriod)
{
    TDKOEvaluatieModelOnderdelenForm* form = Onderdelen(cPiano);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSOnderdelen()->LocateID(cTechniek));
    // The delete box is left as the dialog opens it, which is checked.
    Modaldialogs::OnModal<TCopyCriteriaVanNaarForm>([&](TCopyCriteriaVanNaarForm& dialoog) {
        dialoog.LUVan()->SetLookupID(Periode("03"));
        dialoog.LUNaar()->SetLookupID(Periode("02"));
        dialoog.BOk()->click();
    });
    Actie(form, "AKopieerPeriode");
    // Both criteria of period 02 (one after the other in the list) went.
    EXPECT_EQ(Criteria(cTechniek), (QStringList{S("HOUD|02|10|0|20|2"), S("HOUD|03|10|0|20|2")}));

    // Without delete the copies are added.
    Modaldialogs::OnModal<TCopyCriteriaVanNaarForm>([&](TCopyCriteriaVanNaarForm& dialoog) {
        dialoog.LUVan()->SetLookupID(Periode("03"));
        dialoog.LUNaar()->SetLookupID(Periode("04"));
        // Period 04 was empty, so the result is the earlier list with one row more.
        dialoog.CBVerwijderen()->setChecked(false);
        dialoog.BOk()->click();
    });
    Actie(form, "AKopieerPeriode");
    EXPECT_EQ(Criteria(cTechniek),
              (QStringList{S("HOUD|02|10|0|20|2"), S("HOUD|03|10|0|20|2"), S("HOUD|04|10|0|20|2")}));
}

TEST_F(ModellenTest, ThePartsPrintTheirModel)
{
    TDKOEvaluatieModelOnderdelenForm* form = Onderdelen(cPiano);
    ASSERT_NE(form, nullptr);
    QStringList params;
    const QString tekst = Afdruk(form, "Details geselecteerd model", &params);
    for (const char* deel : {"Techniek", "Muzikaliteit"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << ": " << tekst.toStdString();
    // The print gets the key of the model whose parts are on the screen, not that of a part,
    // together with the institution and the school year.
    for (const QString& param : {S("DEM_ID=30201"), S("IS_ID=7702"), S("SJ_ID=2")})
        EXPECT_TRUE(params.contains(param)) << params.join(u'|').toStdString();
}

} // namespace
