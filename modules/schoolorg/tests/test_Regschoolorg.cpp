// The school-structure module as the program loads it: its registrations,
// the institution overviews with their code tables and memos, locations,
// rooms and campuses, classes and class groups, on the demo school.

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fraselectgemeente.h"
#include "Iscolor.h"
#include "Pdftext.h"
#include "Regbasescreens.h"
#include "Testserver.h"
#include "Typing.h"
#include "comn/Mgrapp.h"
#include "db/Datadictionary.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Searchcontrol.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The fixture builds the program's surroundings around each test: a temporary configuration
// folder, a test server, the administration data module and the loaded plugin. Tests open an
// overview, place it on an institution and follow a link, because the opened screen takes its
// institution from the overview's current row. Results are read back from the server with SQL, so
// that a value still waiting in the client does not pass for a stored one. Preferences, form
// manager and caches are global, so TearDown puts them back.
class SchoolorgTest : public ::testing::Test
{
protected:
    // The order matters: the server becomes the default before the data module takes its
    // connection, the session starts before parameters and colours are loaded, and the plugin
    // folder is known before the module is loaded from it.
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        // The key is global to the process, so the former one is kept for TearDown.
        FFormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(S("SchoolorgTest"));
        FServer.MakeDefault();
        Adminprefs::SetDefaultAdminPrefs();
        Adminprefs::VoorkeurInstelling() = 1;
        // 17 December 2026 lies in the school year 2026-2027, which has ID 2 in the demo school.
        // Tests that need another year set the date before they open a screen.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
        FDM = std::make_unique<TQumoAdminDataModule>(FServer.Connection());
        FDM->StartSession(QString());
        FDM->LoadDBParams();
        FDM->InitInstColorCodes();
        Regbasescreens::RegisterBaseScreens(FormManager());
        FormManager().SetPluginFolder(Testpaths::Path(Testpaths::PluginDir));
        TQumoModule& module = FormManager().LoadModule(S("schoolorg"));
        ASSERT_TRUE(module.IsLoaded()) << module.ErrorText().toStdString();
    }

    // The way back: screens go first, while their module, data module and connection still exist,
    // and the caches are emptied before the data module goes.
    void TearDown() override
    {
        CloseAll();
        // Verify gives an empty text when the dialogs went as scripted, so a leftover complaint
        // fails the test that caused it.
        EXPECT_EQ(FDialogs.Verify(), std::string());
        FormManager().Clear();
        TQumoCachedClientDataSet::ClearCaches();
        FDM.reset();
        Iscolor::ClearColorCodes();
        Datadictionary::Clear();
        Adminprefs::SetDefaultAdminPrefs();
        Mgrapp::ApplicationManager().SetApplicationKey(FFormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }

    // Screens opened from a screen are its children: each goes once.
    static void CloseAll()
    {
        // Deleting a parent also deletes its children further on in the list. A QPointer turns
        // null then, and deleting null does nothing; plain pointers would be deleted twice.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : open)
            delete form.data();
    }

    // Null comes back when the class is not a database form, which is why callers can assert on
    // the result.
    static TQumoDBForm* Open(const char* className)
    {
        return dynamic_cast<TQumoDBForm*>(FormManager().CreateForm(nullptr, S(className)));
    }

    // The overview on an institution, and the link's screen opened from it.
    static TQumoDBForm* OpenFrom(const char* overview, int instelling, const char* link)
    {
        TQumoDBForm* list = Open(overview);
        // The link opens on the current row, so the overview must stand on the institution first.
        // An institution that is not listed gives null instead of a screen on another one.
        if (!list || !list->MainDataSet()->Locate(S("IS_ID"), QVariant(instelling)))
            return nullptr;
        return dynamic_cast<TQumoDBForm*>(list->OpenFormLink(S(link)));
    }

    // Datasets are found by their component name, and an unknown name gives null.
    static TQumoClientDataSet* DataSet(TQumoDBForm* form, const char* name)
    {
        for (TQumoClientDataSet* cds : form->ClientDataSets())
            if (cds->Name() == S(name))
                return cds;
        return nullptr;
    }

    // Values come in row order, so comparisons check the sorting as well. The cursor is moved, and
    // tests that need a certain row afterwards locate it or go to the first.
    static QStringList Column(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }

    // Gives the first column of the first row. Without a row the variant is invalid and reads as 0
    // or an empty text, so absence is better checked with a COUNT.
    QVariant Value(const QString& sql)
    {
        QSqlQuery query = FServer.Session()->Exec(sql);
        return query.next() ? query.value(0) : QVariant();
    }

    // A post that the screen refuses: its message, the row kept in edit.
    std::string RefusedPost(TQumoDBForm* form)
    {
        // The dialogs seen so far are counted first: an older message must not be taken for this
        // post's when the screen stays silent.
        const int before = FDialogs.Count();
        form->PostRecord();
        if (FDialogs.Count() == before)
            return "(geen melding)";
        return FDialogs.Last().Text.toStdString();
    }

    TScriptedDialogs FDialogs;
    // Members are destroyed in reverse order, so the server outlives the data module that holds
    // its connection.
    TTestServer FServer;

private:
    QTemporaryDir FConfig;
    std::unique_ptr<TQumoAdminDataModule> FDM;
    QString FFormerKey;
};

TEST_F(SchoolorgTest, RegistersItsScreensInMenuOrderUnderSchoolstructuur)
{
    QStringList paths;
    // The base screens are registered in the same form manager, so the items are filtered on the
    // module.
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems())
        if (item.Module == S("schoolorg"))
            paths << item.MenuPath;
    // The comparison is literal and ordered: moving a registration changes the menu, and the space
    // before "Vrije instellingsgroepen" is part of its path.
    EXPECT_EQ(paths, (QStringList{"Scholengemeenschappen", "Inrichtende Macht", "Instellingen|Overzicht",
                                  "Instellingen|Fiche", "Instellingen|Contactpersonen", "Instellingen|Memo",
                                  "Instellingen|Vestigingsplaatsen",
                                  "Instellingen|Lokalen", "Instellingen|Campussen", "Instellingen|Gebouwen",
                                  "Instellingen|Persona configuratie", "Entiteiten|Fiches",
                                  "Organisatie en studieaanbod|Klassen", "Organisatie en studieaanbod|Klasgroepen",
                                  "Organisatie en studieaanbod|Vakkenpakketten",
                                  "Organisatie en studieaanbod|Ingerichte vakken",
                                  "Organisatie en studieaanbod|Vakkengroepen", "Organisatie en studieaanbod|Leerplannen",
                                  "Organisatie en studieaanbod| Vrije instellingsgroepen",
                                  "Organisatie en studieaanbod|Leerlinggroepen",
                                  "Keuzelijsten|Parameters",
                                  "Keuzelijsten|Urenpakketten (lesverdeling)", "Keuzelijsten|Urenpakketten basis",
                                  "Keuzelijsten|Bedrijven (leerlingcontract)",
                                  "Keuzelijsten|Projecten (leerlingcontract)",
                                  "Keuzelijsten|Persoon testen/vragenlijsten",
                                  "Keuzelijsten|Omkadering Basisonderwijs",
                                  "Keuzelijsten|Studiebewijzen|Studiebewijzen",
                                  "Keuzelijsten|Studiebewijzen|Standaard clausuleringen",
                                  "Keuzelijsten|Studiebewijzen|Standaard specificaties",
                                  "Keuzelijsten|Studiebewijzen|Standaard teksten klassenraad",
                                  "Keuzelijsten|Studiebewijzen|Competenties (modulair)",
                                  "Hulpschermen|Overdracht klassen/klasgroepen", "Hulpschermen|Overdracht vakkenpakketten",
                                  "Hulpschermen|Overzicht documenten", "Hulpschermen|Onderhoud tellingen",
                                  "Patrimonium|Campussen", "Zerozu|Ingave Middelen",
                                  "Zerozu|Zending Jaarlijkse Inlichtingen",
                                  "E&xtra|Systeemgegevens|Databank parameters",
                                  "E&xtra|Systeemgegevens|Beheer busritten",
                                  "E&xtra|Systeemgegevens|Structuurschemas|Secundair",
                                  "E&xtra|Systeemgegevens|Structuurschemas|VWO",
                                  "School- en arbeidsongevallen|Nieuw school- of arbeidsongeval",
                                  "School- en arbeidsongevallen|Overzicht van school- en arbeidsongevallen",
                                  "School- en arbeidsongevallen|Overzicht van school- en arbeidsongevallen per instelling",
                                  "Hulpschermen|Export gegevens uit API", "E&xtra|Systeemgegevens|Websites",
                                  "E&xtra|&Onderhoud server|Leerlingenaantallen doorgeven aan QUMO"}))
        << paths.join(S("\n")).toStdString();
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems()) {
        // The forms of the main window's own menus have no top menu.
        if (item.Module == S("schoolorg") && !item.MenuPath.startsWith(S("E&xtra|"))) {
            EXPECT_EQ(item.TopMenu, S("Schoolstructuur")) << item.FormClassName.toStdString();
        }
    }
    // The dialog is found by its class name, and its kind and number must be kept as registered.
    const TQumoFormDef* queueLog = FormManager().FindFormDef(S("TQueueLogToActionsDialog"));
    ASSERT_NE(queueLog, nullptr);
    EXPECT_EQ(queueLog->Kind, TQumoFormKind::fkDialog);
    EXPECT_EQ(queueLog->Number, 429);
    // Registered twice, with and without a menu entry: a link finds it by
    // its name.
    TQumoDBForm* vp = OpenFrom("TISOverzichtForm", 2, "Vestigingsplaatsen");
    ASSERT_NE(vp, nullptr);
    EXPECT_EQ(vp->ClassName(), S("TVPFicheForm"));
}

TEST_F(SchoolorgTest, TheOverviewOpensOnThePreferredInstitutionWithoutTheUnknownOne)
{
    // The unknown institution must exist in the table, or its absence from the overview would
    // prove nothing.
    ASSERT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLING WHERE IS_ID = 0")).toInt(), 1);
    // The preference is read when the screen opens, so it is changed before that. 2 differs from
    // the fixture's 1, which shows that the preference decides and not the first row.
    Adminprefs::VoorkeurInstelling() = 2;
    TQumoDBForm* list = Open("TISOverzichtForm");
    ASSERT_NE(list, nullptr);
    TDataSet* cds = list->MainDataSet();
    EXPECT_EQ(cds->FieldByName(S("IS_ID"))->AsInteger(), 2);
    EXPECT_FALSE(Column(*cds, "IS_ID").contains(S("0")));
    EXPECT_TRUE(Column(*cds, "IS_ID").contains(S("1")));
    // The organisation overview opens the classes by default.
    TQumoDBForm* organisatie = Open("TISOrganisatieForm");
    EXPECT_EQ(organisatie->DefaultLink(), S("Klassen"));
    EXPECT_EQ(organisatie->MainDataSet()->FieldByName(S("IS_ID"))->AsInteger(), 2);
}

TEST_F(SchoolorgTest, CodeTableValuesFollowTheRecordTypeOfTheirType)
{
    TQumoDBForm* form = OpenFrom("TISKeuzelijstenForm", 1, "Parameters");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ClassName(), S("TISParamsForm"));
    TQumoClientDataSet* types = DataSet(form, "CDSParamDescr");
    TQumoClientDataSet* values = DataSet(form, "CDSParameter");
    struct TCase
    {
        const char* Type;
        bool Edit, Delete, Insert;
    };
    const TCase cases[] = {
        {"FUNC", false, false, true}, // "O": the server's own values
        {"KLVVC", true, false, true}, // "V": editable, never deleted
        {"TPKP", true, true, true},   // "U": the user's own
        {"ABSC", false, false, false}, // "X": no values of the user
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        // Moving the cursor in the types is enough to change the rights, without a post or
        // refresh. The rights concern the values: KLVVC, for example, gives edit and insert but no
        // delete.
        ASSERT_TRUE(types->Locate(S("IP_CODE"), QVariant(S(c.Type))));
        EXPECT_EQ(form->CanEdit(), c.Edit);
        EXPECT_EQ(form->CanDelete(), c.Delete);
        EXPECT_EQ(form->CanInsert(), c.Insert);
    }
    // A new value takes its type's record type, code and institution.
    ASSERT_TRUE(types->Locate(S("IP_CODE"), QVariant(S("USKA"))));
    // Just the code and description are filled in below. The stored "USKA/U/1" therefore shows
    // that the type, its record type U and institution 1 came from the screen.
    ASSERT_TRUE(form->InsertRecord());
    values->FieldByName(S("IP_CODE"))->SetAsString(S("KORT"));
    values->FieldByName(S("IP_OMSCHRIJVING"))->SetAsString(S("Korte lesuren"));
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT IP_TYPE || '/' || IP_RECORDTYPE || '/' || IP_INSTELLING_FK FROM INSTELLINGPARMTAB "
                      "WHERE IP_CODE = 'KORT'")).toString(),
              S("USKA/U/1"));
    // The editors each record type allows.
    const std::pair<const char*, const char*> editors[] = {{"FUNC", "---"}, {"TPKP", "+++"}};
    for (const auto& [type, enabled] : editors) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(types->Locate(S("IP_CODE"), QVariant(S(type))));
        QString state;
        // Each editor adds one sign in this order, so "---" means that code, description and extra
        // are all closed.
        for (const char* name : {"EDCode", "EDOmschrijving", "EDExtra"})
            state += form->findChild<QLineEdit*>(S(name))->isEnabled() ? S("+") : S("-");
        EXPECT_EQ(state, S(enabled));
    }
}

TEST_F(SchoolorgTest, TheSearchBoxPositionsAndFiltersTheTypes)
{
    TQumoDBForm* form = OpenFrom("TISKeuzelijstenForm", 1, "Parameters");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* types = DataSet(form, "CDSParamDescr");
    auto* filter = form->findChild<QLineEdit*>(S("EFilter"));
    auto* button = form->findChild<TQumoSpeedButton*>(S("SBFilter"));
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(button, nullptr);
    // The unfiltered number is the yardstick for whether a step below filters or just moves the
    // cursor.
    const int all = types->RecordCount();
    // Two letters move the cursor but do not open the filter button. The match ignores case: "le"
    // finds a description that begins with "Les".
    filter->setText(S("le"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(types->RecordCount(), all);
    EXPECT_EQ(types->FieldByName(S("IP_CODE"))->AsString(), S("USKA")); // "Lesuurschema's"
    filter->setText(S("vrije"));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(types->RecordCount(), all); // the button is up: positions only
    // With the button down the same text starts filtering, and further typing filters at once.
    button->click();
    // The five of the schools and the career lines' free fields.
    EXPECT_EQ(Column(*types, "IP_CODE").size(), 6);
    filter->setText(S("o'b"));
    EXPECT_EQ(types->RecordCount(), 0); // a quote in the text is no syntax error
    // Back at two letters the filter is dropped, and the button comes up and closes, so no hidden
    // filter stays behind.
    filter->setText(S("vr"));
    EXPECT_EQ(types->RecordCount(), all);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isChecked());
}

TEST_F(SchoolorgTest, AHolidayMemoNeedsASchoolYearAndFlagsTakeTheirCaptions)
{
    // The demo school keeps its role maps under memo type "ROLMAP" (9482).
    ASSERT_EQ(Value(S("SELECT P_CODE FROM PARMTAB WHERE P_ID = 9482")).toString(), S("ROLMAP"));
    TQumoDBForm* form = OpenFrom("TISOverzichtForm", 1, "Memo");
    ASSERT_NE(form, nullptr);
    // The memo types offered, without the role folders'.
    auto* types = form->findChild<TQumoParamLookupCombo*>(S("CBType"));
    ASSERT_NE(types, nullptr);
    // findData gives the index of the entry or -1, so 0 or more means offered and below 0 means
    // left out.
    EXPECT_GE(types->findData(QVariant(qint64(21006))), 0);
    EXPECT_LT(types->findData(QVariant(qint64(9482))), 0);
    auto* vlag3 = form->findChild<QCheckBox*>(S("CBVlag3"));
    ASSERT_NE(vlag3, nullptr);
    EXPECT_EQ(vlag3->text(), S("Toon op website"));
    EXPECT_EQ(form->findChild<QCheckBox*>(S("CBVlag4"))->text(), S("Vlag &4"));

    TQumoClientDataSet* memo = DataSet(form, "CDSInstellingMemo");
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(memo->FieldByName(S("IE_INSTELLING_FK"))->AsInteger(), 1);
    EXPECT_EQ(memo->FieldByName(S("IE_TYPE_FKP"))->AsInteger(), 21005); // "?"
    EXPECT_EQ(memo->FieldByName(S("IE_FLAGS"))->AsInteger(), 0);
    memo->FieldByName(S("IE_OMSCHRIJVING"))->SetAsString(S("Verlofdagen"));
    // Choosing the type sets off two more fields: 21006 fills in the code VADA and proposes the
    // school year of the work date, ID 2.
    memo->FieldByName(S("IE_TYPE_FKP"))->SetAsInteger(21006);
    EXPECT_EQ(memo->FieldByName(S("IE_TYPE"))->AsString(), S("VADA"));
    EXPECT_EQ(memo->FieldByName(S("IE_SCHOOLJAAR_FK"))->AsInteger(), 2); // the work year 2026-2027
    // The proposed year is removed again, to see where the list opens without one and to make the
    // post below fail.
    memo->FieldByName(S("IE_SCHOOLJAAR_FK"))->Clear();
    // The school-year list opens on the work year, also for a memo of the
    // other year.
    auto* jaren = form->findChild<TQumoLookupEdit*>(S("LESchooljaar"));
    ASSERT_NE(jaren, nullptr);
    // -2 is a start value that differs from the expected 2, so a search that does not reach the
    // handler is noticed.
    qint64 start = -2;
    // The handler notes the ID on which the list would open. Returning false chooses nothing, so
    // the year stays empty as the refusal below needs.
    jaren->OnSearch = [&start](qint64& id) {
        start = id;
        return false;
    };
    jaren->Search();
    EXPECT_EQ(start, 2);
    EXPECT_EQ(RefusedPost(form), "Veld \"Schooljaar\" moet ingevuld zijn voor type \"VADA\".");
    // The refused record is still being inserted with its values, so that filling in the year is
    // enough to post it.
    EXPECT_EQ(memo->State(), dsInsert);
    // Year 1 is not the work year: the rule asks for a year, not for the current one.
    memo->FieldByName(S("IE_SCHOOLJAAR_FK"))->SetAsInteger(1);
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT IE_SCHOOLJAAR_FK FROM INSTELLINGMEMO WHERE IE_OMSCHRIJVING = 'Verlofdagen'")).toInt(), 1);
}

TEST_F(SchoolorgTest, ALocationCodeIsANumberAndTheHouseOfDutchOneOfTwelve)
{
    TQumoDBForm* form = OpenFrom("TISOverzichtForm", 2, "Vestigingsplaatsen");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* vp = DataSet(form, "CDSVPFiche");
    EXPECT_EQ(Column(*vp, "VP_CODE"), (QStringList{"10", "20"}));
    // Captions of the free fields come from the institution's tables: the
    // secondary school has none, so the labels keep their names.
    EXPECT_EQ(form->findChild<QLabel*>(S("VELD1"))->text(), S("Veld1"));

    // The houses of Dutch offered are the institution's contact persons of
    // that kind.
    auto* huizen = form->findChild<QComboBox*>(S("CBHVN"));
    ASSERT_NE(huizen, nullptr);
    EXPECT_EQ(huizen->itemText(0) + S(",") + huizen->itemText(1), S("1004,1007"));
    // They follow the institution chosen in the overview.
    TDataSet* overzicht = form->MasterBrowserSource()->DataSet();
    ASSERT_TRUE(overzicht->Locate(S("IS_ID"), QVariant(1)));
    EXPECT_EQ(huizen->count(), 0);
    ASSERT_TRUE(overzicht->Locate(S("IS_ID"), QVariant(2)));
    EXPECT_EQ(huizen->count(), 2);

    ASSERT_TRUE(vp->Locate(S("VP_CODE"), QVariant(S("20"))));
    auto* code = form->findChild<QLineEdit*>(S("EDCode"));
    // Typed text passes through the edit, which drops the letter: "12A" leaves "12".
    Typing::Type(code, S("12A"));
    EXPECT_EQ(vp->FieldByName(S("VP_CODE"))->AsString(), S("12"));
    // Setting the field directly goes round the edit, so that the check at the post has to stop
    // the letter.
    vp->FieldByName(S("VP_CODE"))->SetAsString(S("1A"));
    EXPECT_EQ(RefusedPost(form), "De vestigingsplaats code moet numeriek zijn. \"1A\"  is geen numerieke code");
    // A valid code again: it is saved together with the first accepted value of the loop below.
    vp->FieldByName(S("VP_CODE"))->SetAsString(S("12"));

    // Both ends of the range belong to it: 1000 and 1011 pass, 999 and 1012 do not. Empty is
    // allowed, and a letter between digits is refused. The last accepted value, 1000, is the one
    // found on the server afterwards.
    const std::pair<const char*, bool> hvn[] = {{"1011", true}, {"1012", false}, {"999", false}, {"", true},
                                                {"10a1", false}, {"1000", true}};
    for (const auto& [value, accepted] : hvn) {
        SCOPED_TRACE(value);
        // After a post or a cancel the dataset is back in browse and must be put in edit. In the
        // first round it still is in edit from the code above.
        if (vp->State() == dsBrowse)
            vp->Edit();
        Typing::Type(form->findChild<QComboBox*>(S("CBHVN"))->lineEdit(), S(value));
        if (accepted) {
            EXPECT_TRUE(form->PostRecord());
        } else {
            EXPECT_EQ(RefusedPost(form), "Huis van het nederlands moet een getal zijn tussen 1000 en 1011");
            // Cancelling loses just the refused number: the code 12 was already posted with the
            // first case.
            vp->Cancel();
        }
    }
    EXPECT_EQ(Value(S("SELECT VP_CODE || '/' || VP_HUISVANHETNEDERLANDS FROM VESTIGINGSPLAATS WHERE VP_ID = 103")).toString(),
              S("12/1000"));

    // The institution's address, copied into the location.
    form->findChild<QAbstractButton*>(S("BInstellingsgegevens"))->click();
    // The button puts the record in edit by itself and leaves it there, so the user can still
    // change or cancel the copied address.
    EXPECT_EQ(vp->State(), dsEdit);
    EXPECT_EQ(vp->FieldByName(S("VP_STRAAT"))->AsString(), S("Kerkplein"));
    EXPECT_EQ(vp->FieldByName(S("VP_NUMMER"))->AsString(), S("3"));
    // The municipality of the demo school's official row comes along.
    EXPECT_EQ(vp->FieldByName(S("VP_GEMEENTE_FK"))->AsInteger(), 4);
    auto* gemeente = form->findChild<TSelectGemeenteFrame*>(S("FRGemeente"));
    ASSERT_NE(gemeente, nullptr);
    // The frame must follow the field that the button filled, not only the other way round.
    EXPECT_EQ(gemeente->CEGemeente->GetLookupID(), 4);
    // The municipality the user picks reaches the record.
    gemeente->CEGemeente->SetLookupID(1);
    EXPECT_EQ(vp->FieldByName(S("VP_GEMEENTE_FK"))->AsInteger(), 1);
    // The postal number belongs to the same municipality, so it moves along with the choice.
    EXPECT_EQ(gemeente->CEPostnummer->GetLookupID(), 1);
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT VP_STRAAT FROM VESTIGINGSPLAATS WHERE VP_ID = 103")).toString(), S("Kerkplein"));
}

TEST_F(SchoolorgTest, AnUnknownCaptionCodeStopsTheScreen)
{
    // Both captions belong to institution 1, one for the location screen and one for the class
    // screen. Their codes go past the labels those screens have, so opening must fail rather than
    // drop a caption.
    FServer.Session()->Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
                              "VALUES (9901, 1, 'VPVVC', 'VELD7', 'Te veel'), (9902, 1, 'KLVVC', 'VELD6', 'Te veel')"));
    struct TCase
    {
        const char* Overview;
        const char* Link;
        const char* Message;
    };
    const TCase cases[] = {
        {"TISOverzichtForm", "Vestigingsplaatsen", "Kon label met naam VELD7 niet vinden"},
        {"TISOrganisatieForm", "Klassen", "Kon label \"VELD6\" niet vinden."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Link);
        TQumoDBForm* list = Open(c.Overview);
        // The captions are read for the current institution, so the overview has to stand on the
        // one with the wrong codes.
        ASSERT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), QVariant(1)));
        try {
            // The exception of the opening screen must come through the link to the caller, with
            // the missing label in its message.
            list->OpenFormLink(S(c.Link));
            ADD_FAILURE() << "geopend";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
    // The captions that do name a label are taken.
    FServer.Session()->Exec(S("DELETE FROM INSTELLINGPARMTAB WHERE IP_ID IN (9901, 9902)"));
    TQumoDBForm* klassen = OpenFrom("TISOrganisatieForm", 1, "Klassen");
    ASSERT_NE(klassen, nullptr);
    EXPECT_EQ(klassen->findChild<QLabel*>(S("VELD1"))->text(), S("Speelplaats"));
}

TEST_F(SchoolorgTest, ANewRoomIsActiveAndReservableOnlyInASpace)
{
    TQumoDBForm* form = OpenFrom("TISOverzichtForm", 2, "Lokalen");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lokaal = DataSet(form, "CDSLokaal");
    EXPECT_EQ(Column(*lokaal, "LK_CODE"), (QStringList{"A101", "A102", "P1"}));
    ASSERT_TRUE(form->InsertRecord());
    // A new room starts with flag value 2, the active box. Ticking the reservable box adds 1 and
    // gives 3.
    EXPECT_EQ(lokaal->FieldByName(S("LK_FLAGS"))->AsInteger(), 2);
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBActief"))->isChecked());
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBReserveerbaar"))->isChecked());
    // Setting the key also brings the location's own columns into the row: 102 shows code 10
    // before anything is posted.
    lokaal->FieldByName(S("LK_VESTIGINGSPLAATS_FK"))->SetAsInteger(102);
    EXPECT_EQ(lokaal->FieldByName(S("VP_CODE"))->AsString(), S("10"));
    lokaal->FieldByName(S("LK_CODE"))->SetAsString(S("A103"));
    form->findChild<QCheckBox*>(S("CBReserveerbaar"))->click();
    EXPECT_EQ(lokaal->FieldByName(S("LK_FLAGS"))->AsInteger(), 3);
    // The refused post leaves the new room in place, so linking a space is enough for the next
    // post to succeed.
    EXPECT_EQ(RefusedPost(form),
              "Er moet een gekoppelde ruimte zijn als het lokaal gereserveerd moet kunnen worden.");
    lokaal->FieldByName(S("LK_KAMER_FK"))->SetAsInteger(3);
    ASSERT_TRUE(form->PostRecord());
    // The first 3 is the flags, active and reservable; the second is the linked space.
    EXPECT_EQ(Value(S("SELECT LK_FLAGS || '/' || LK_KAMER_FK FROM LOKAAL WHERE LK_CODE = 'A103'")).toString(), S("3/3"));
}

TEST_F(SchoolorgTest, CampusesAreLinkedToALocationInThePicker)
{
    // A campus without buildings is added, so that linking it can be told apart from linking the
    // others.
    FServer.Session()->Exec(S("INSERT INTO CAMPUS (CA_ID, CA_CODE, CA_OMSCHRIJVING, CA_GEMEENTE_FK, CA_FLAGS) "
                              "VALUES (2, 'VELD', 'Campus Veldstraat', 3, 1)"));
    TQumoDBForm* vp = OpenFrom("TISOverzichtForm", 2, "Vestigingsplaatsen");
    ASSERT_NE(vp, nullptr);
    ASSERT_TRUE(vp->MainDataSet()->Locate(S("VP_ID"), QVariant(103)));
    TQumoDBForm* picker = dynamic_cast<TQumoDBForm*>(vp->OpenFormLink(S("Campussen")));
    ASSERT_NE(picker, nullptr);
    TQumoClientDataSet* list = DataSet(picker, "CDSList");
    TQumoClientDataSet* linked = DataSet(picker, "CDSSelect");
    EXPECT_EQ(linked->RecordCount(), 0);
    // BToevoegen takes the current row of the left list, so that row is located first.
    ASSERT_TRUE(list->Locate(S("CA_ID"), QVariant(2)));
    picker->findChild<QAbstractButton*>(S("BToevoegen"))->click();
    // VELD is already linked when the rest is added. Four names here and four rows on the server
    // show that it is not linked twice.
    picker->findChild<QAbstractButton*>(S("BAllesToevoegen"))->click();
    // The demo's campuses: KERK of Sint-Michiels, ZBL of De Zonnebloem and
    // ZHV of CVO Heuvelland.
    EXPECT_EQ(Column(*linked, "CA_Code"), (QStringList{"KERK", "VELD", "ZBL", "ZHV"}));
    // The links are on the server without a post: the buttons of the picker write at once.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VESTIGINGCAMPUS WHERE VC_VESTIGINGSPLAATS_FK = 103")).toInt(), 4);
    ASSERT_TRUE(linked->Locate(S("CA_Code"), QVariant(S("KERK"))));
    picker->findChild<QAbstractButton*>(S("BVerwijderen"))->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VESTIGINGCAMPUS WHERE VC_VESTIGINGSPLAATS_FK = 103 AND VC_CAMPUS_FK = 1"))
                  .toInt(),
              0);
    // KERK has ID 1, so the lowest remaining link being 2 shows that removing one campus kept
    // VELD.
    EXPECT_EQ(Value(S("SELECT MIN(VC_CAMPUS_FK) FROM VESTIGINGCAMPUS WHERE VC_VESTIGINGSPLAATS_FK = 103")).toInt(), 2);
    // The buildings of the location are those of its campuses: VELD has
    // none, ZHV its main building and ZBL its school building.
    TQumoDBForm* gebouwen = dynamic_cast<TQumoDBForm*>(vp->OpenFormLink(S("Gebouwen")));
    ASSERT_NE(gebouwen, nullptr);
    EXPECT_EQ(Column(*gebouwen->MainDataSet(), "GB_CODE"), (QStringList{"H", "S"}));
    // The buildings screen stays open and follows the location: 103 gave H and S through its
    // campuses, 102 gives A.
    ASSERT_TRUE(vp->MainDataSet()->Locate(S("VP_ID"), QVariant(102)));
    EXPECT_EQ(Column(*gebouwen->MainDataSet(), "GB_CODE"), (QStringList{"A"}));
}

TEST_F(SchoolorgTest, TheClassFicheNeedsTheWorkYearsSchoolYear)
{
    // October 2030 makes 2030 the work year, which the demo school does not have. The class screen
    // must stop, not open without a school year.
    Adminprefs::WerkDatum() = QDateTime(QDate(2030, 10, 1), QTime(8, 0));
    TQumoDBForm* list = Open("TISOrganisatieForm");
    ASSERT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), QVariant(1)));
    try {
        list->OpenFormLink(S("Klassen"));
        ADD_FAILURE() << "geopend";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Kon schooljaar 2030 niet vinden.");
    }
}

TEST_F(SchoolorgTest, ACalendarMayBeLinkedFromTwelveDaysBeforeTheSchoolYear)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 8, 10), QTime(8, 0)); // work year 2025: from 20/08/2025
    // Twelve days before 1 September 2025 is 20 August. The 19th is the last day that is refused
    // and the 20th the first that is allowed.
    for (const auto& [day, allowed] : {std::pair{19, false}, std::pair{20, true}}) {
        SCOPED_TRACE(day);
        // The server's clock decides, not the work date. It is set before the screen opens because
        // the state of the calendar box is read straight after opening.
        FServer.Server().SetServerDateTime(QDateTime(QDate(2025, 8, day), QTime(10, 0)));
        TQumoDBForm* form = OpenFrom("TISOrganisatieForm", 1, "Klassen");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->findChild<QWidget*>(S("CBKalender"))->isEnabled(), allowed);
        auto* info = form->findChild<QLabel*>(S("LKalenderInfo"));
        // The form is not shown in the test, so isVisible would be false in both rounds.
        // isVisibleTo tells whether the label would show with its form.
        EXPECT_EQ(info->isVisibleTo(form), !allowed);
        EXPECT_EQ(info->text(), S("De kalender kan pas gekoppeld worden vanaf 20/08/2025."));
        // Each round judges a newly opened screen, so those of the former day are closed.
        CloseAll();
    }
}

TEST_F(SchoolorgTest, AClassTakesACalendarOfItsYearAndADetailedTimeWindow)
{
    // December 2026 is past the first day for linking in the work year 2026, so the calendar box
    // is open.
    FServer.Server().SetServerDateTime(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    TQumoDBForm* form = OpenFrom("TISOrganisatieForm", 2, "Klassen");
    ASSERT_NE(form, nullptr);
    // The calendars of the work year only; the general window is no choice.
    EXPECT_EQ(Column(*DataSet(form, "CDSKalender"), "AK_CODE"), (QStringList{"SEC26"}));
    EXPECT_EQ(Column(*DataSet(form, "CDSTijdsvenster"), "TV_CODE"), (QStringList{"DAG", "LANG"}));
    TQumoClientDataSet* klas = DataSet(form, "CDSKLFiche");
    ASSERT_TRUE(klas->Locate(S("KL_ID"), QVariant(6)));
    // Typing the start of a code is enough and case does not count: "sec" chooses SEC26 and "la"
    // chooses LANG.
    Typing::Type(form->findChild<TQumoLookupEdit*>(S("CBKalender"))->Editor(), S("sec"));
    Typing::Type(form->findChild<TQumoLookupEdit*>(S("LETijdsvenster"))->Editor(), S("la"));
    ASSERT_TRUE(form->PostRecord());
    // The IDs of the chosen calendar and time window are stored in the class, not the typed texts.
    EXPECT_EQ(Value(S("SELECT KL_KALENDER_FK || '/' || KL_TIJDSVENSTER_FK FROM KLAS WHERE KL_ID = 6")).toString(),
              S("2104/2103"));
    // "ALG" names the general window: typed, it chooses nothing.
    Typing::Type(form->findChild<TQumoLookupEdit*>(S("LETijdsvenster"))->Editor(), S("ALG"));
    // The field becomes null: the earlier choice LANG does not stay behind a text that matches
    // nothing.
    EXPECT_TRUE(klas->FieldByName(S("KL_TIJDSVENSTER_FK"))->IsNull());
}

TEST_F(SchoolorgTest, APlanIsAPictureFileKeptRelativeToThePhotoFolder)
{
    QTemporaryDir fotos;
    ASSERT_TRUE(fotos.isValid());
    // The folder is a global preference. It is set before the choice because the stored path is
    // made relative to it.
    Adminprefs::FotoMap() = fotos.path() + S("/");
    // A real picture is written, since the tab further on has to load it and show something.
    QImage plan(4, 4, QImage::Format_RGB32);
    plan.fill(Qt::red);
    ASSERT_TRUE(plan.save(fotos.filePath(S("grondplan.bmp"))));
    QString chosen = fotos.filePath(S("grondplan.bmp"));
    QString filter;
    // The handler stands in for the file dialog: it notes the filter offered and answers with
    // whatever chosen holds at that moment. Changing chosen later therefore changes the next
    // answer.
    const Qumodlg::TOpenFileNameHandler former =
        Qumodlg::SetOpenFileNameHandler([&](const QString&, const QString&, const QString& offered) {
            filter = offered;
            return chosen;
        });
    TQumoDBForm* form = Open("TCampusForm");
    TDataSet* campus = form->MainDataSet();
    form->findChild<QAbstractButton*>(S("EDGrondplanKies"))->click();
    EXPECT_EQ(filter, S("Beeldjes (*.bmp *.jpg);;Alle bestanden (*)"));
    // The folder part is cut off: a file directly in the photo folder leaves just its name.
    EXPECT_EQ(campus->FieldByName(S("CA_GRONDPLAN"))->AsString(), S("grondplan.bmp"));
    ASSERT_TRUE(form->PostRecord());
    // The plan shows on its tab; a file outside the folder keeps its path.
    auto* pages = form->findChild<QTabWidget*>(S("PCCampus"));
    // The picture is looked at after its tab has been opened.
    pages->setCurrentIndex(2);
    EXPECT_FALSE(form->findChild<QLabel*>(S("IGrondplan"))->pixmap().isNull());
    chosen = S("/elders/route.jpg");
    form->findChild<QAbstractButton*>(S("EDRouteplanKies"))->click();
    // A path outside the folder cannot be made relative to it, so it is stored whole. The file
    // does not have to exist to be chosen.
    EXPECT_EQ(campus->FieldByName(S("CA_ROUTEPLAN"))->AsString(), S("/elders/route.jpg"));
    // The handler is global and refers to local variables of this test, so it must be gone before
    // they are.
    Qumodlg::SetOpenFileNameHandler(former);
}

TEST_F(SchoolorgTest, ANewClassTakesTheYearTheOnlyLocationAndATrimmedCode)
{
    struct TCase
    {
        int Instelling;
        QVariant Vestiging;
        int Pakket;
    };
    // Institution 1 has a single location, so 101 is filled in. Institution 2 has two, so the
    // field stays null and the user has to choose. The last number is the package for the class
    // group.
    const TCase cases[] = {{1, QVariant(101), 2102}, {2, QVariant(), 2104}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Instelling);
        TQumoDBForm* form = OpenFrom("TISOrganisatieForm", c.Instelling, "Klassen");
        ASSERT_NE(form, nullptr);
        TQumoClientDataSet* klas = DataSet(form, "CDSKLFiche");
        ASSERT_TRUE(form->InsertRecord());
        EXPECT_EQ(klas->FieldByName(S("KL_SCHOOLJAAR_FK"))->AsInteger(), 2);
        EXPECT_EQ(klas->FieldByName(S("KL_VESTIGINGSPLAATS_FK"))->Value(), c.Vestiging);
        if (c.Vestiging.isNull())
            klas->FieldByName(S("KL_VESTIGINGSPLAATS_FK"))->SetAsInteger(103);
        // The spaces around the code must not reach the server: the query below looks for exactly
        // "3C".
        Typing::Type(form->findChild<QLineEdit*>(S("EDCode")), S("  3C "));
        // The package is a field of the class group, not of the class. Posting the class must
        // therefore write a second row, in KLASGROEP.
        klas->FieldByName(S("KG_VAKKENPAKKET_FK"))->SetAsInteger(c.Pakket);
        Typing::Type(form->findChild<QLineEdit*>(S("EDMaxLeerlingen")), S("24"));
        ASSERT_TRUE(form->PostRecord());
        // The same condition serves for counting the class and for finding its ID in the class
        // group query.
        const QString where = S(" FROM KLAS WHERE KL_INSTELLING_FK = %1 AND KL_CODE = '3C'").arg(c.Instelling);
        EXPECT_EQ(Value(S("SELECT COUNT(*)") + where).toInt(), 1);
        // Its standard class group, in the chosen package.
        EXPECT_EQ(Value(S("SELECT KG_VAKKENPAKKET_FK FROM KLASGROEP WHERE KG_KLAS_FK = (SELECT KL_ID") + where + S(")"))
                      .toInt(),
                  c.Pakket);
        CloseAll();
    }
}

TEST_F(SchoolorgTest, DidditRequestsOfAClassAndAClassGroup)
{
    // The buttons depend on this key of the institution, so it is filled in before the screen
    // opens.
    FServer.Session()->Exec(S("UPDATE INSTELLING SET IS_DIDDITKEY = 'sleutel' WHERE IS_ID = 2"));
    // The request takes its time from the server, so a fixed clock makes the stored timestamp
    // predictable.
    FServer.Server().SetServerDateTime(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    TQumoDBForm* klassen = OpenFrom("TISOrganisatieForm", 2, "Klassen");
    ASSERT_NE(klassen, nullptr);
    auto* button = klassen->findChild<QAbstractButton*>(S("BDiddit"));
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Synchronisatie actie is aangemaakt om alle klasgroepen van deze klas op te sturen naar Diddit"));
    // Read from left to right: action I, source type 3 for a class, class 6, institution 2. The
    // timestamp is cut at 16 characters, up to the minute, because seconds may have passed.
    EXPECT_EQ(Value(S("SELECT SQA_ACTION || '/' || SQA_SOURCETYPE || '/' || SQA_SOURCE_FK || '/' || SQA_EXTRAINT1 || '/' || "
                      "SUBSTR(SQA_PROCESSTIMESTAMP, 1, 16) FROM SYNCQUEUEACTION")).toString(),
              S("I/3/6/2/2026-12-17T09:30"));

    TQumoDBForm* groepen = dynamic_cast<TQumoDBForm*>(klassen->OpenFormLink(S("Klasgroepen")));
    ASSERT_NE(groepen, nullptr);
    EXPECT_EQ(Column(*groepen->MainDataSet(), "KG_CODE"), (QStringList{"1A", "1AL"}));
    // Reading the codes moved the cursor, so it goes back to the first class group before the
    // button uses the current one.
    groepen->MainDataSet()->First();
    groepen->findChild<QAbstractButton*>(S("BDiddit"))->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Synchronisatie actie is aangemaakt om deze klasgroep op te sturen naar Diddit"));
    // The request of the class is still in the table, so the query picks the new one by its action
    // U. Source type 4 marks a class group, and the 6 is now its own ID.
    EXPECT_EQ(Value(S("SELECT SQA_ACTION || '/' || SQA_SOURCETYPE || '/' || SQA_SOURCE_FK || '/' || SQA_EXTRAINT1 "
                      "FROM SYNCQUEUEACTION WHERE SQA_ACTION = 'U'")).toString(),
              S("U/4/6/2"));

    // An institution without Diddit: the buttons stay off.
    TQumoDBForm* andere = OpenFrom("TISOrganisatieForm", 1, "Klasgroepen");
    ASSERT_NE(andere, nullptr);
    EXPECT_FALSE(andere->findChild<QAbstractButton*>(S("BDiddit"))->isEnabled());
}

TEST_F(SchoolorgTest, AClassGroupTakesItsClassAndReachesTheServerAtOnce)
{
    TQumoDBForm* form = OpenFrom("TISOrganisatieForm", 2, "Klasgroepen");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* kg = DataSet(form, "CDSKGFiche");
    ASSERT_TRUE(form->InsertRecord());
    // The class brings its code and school year into the row at once, so the user sees them before
    // posting.
    kg->FieldByName(S("KG_KLAS_FK"))->SetAsInteger(6);
    EXPECT_EQ(kg->FieldByName(S("KL_CODE"))->AsString(), S("1A"));
    EXPECT_EQ(kg->FieldByName(S("SJ_CODE"))->AsString(), S("2026"));
    kg->FieldByName(S("KG_CODE"))->SetAsString(S("1AG"));
    kg->FieldByName(S("KG_VAKKENPAKKET_FK"))->SetAsInteger(2104);
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT KG_KLAS_FK FROM KLASGROEP WHERE KG_CODE = '1AG'")).toInt(), 6);
    // No change waits in the client after the post: the screen applies it to the server itself.
    EXPECT_EQ(kg->ChangeCount(), 0);
    ASSERT_TRUE(kg->Locate(S("KG_CODE"), QVariant(S("1AG"))));
    EXPECT_EQ(kg->FieldByName(S("VK_CODE"))->AsString(), S("1A")); // read again from the server
    kg->Edit();
    // An emptied key must also empty the columns that came with it, or the row would show the code
    // of a class it no longer has.
    kg->FieldByName(S("KG_KLAS_FK"))->Clear();
    EXPECT_EQ(kg->FieldByName(S("KL_CODE"))->AsString(), QString());
    // The emptied class was just a try, so the edit is dropped instead of posted.
    kg->Cancel();
}

TEST_F(SchoolorgTest, AClassContactPersonNeedsTheClassAndTakesTheStaffName)
{
    TQumoDBForm* klassen = OpenFrom("TISOrganisatieForm", 1, "Klassen");
    ASSERT_NE(klassen, nullptr);
    // The contact screen takes its class from the current row, so class 5 here becomes KC_KLAS_FK
    // in the new record.
    ASSERT_TRUE(klassen->MainDataSet()->Locate(S("KL_ID"), QVariant(5)));
    TQumoDBForm* form = dynamic_cast<TQumoDBForm*>(klassen->OpenFormLink(S("Contactpersonen")));
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cp = DataSet(form, "CDSKLContact");
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(cp->FieldByName(S("KC_KLAS_FK"))->AsInteger(), 5);
    EXPECT_EQ(cp->FieldByName(S("KC_TYPE_FKP"))->AsInteger(), 2101);
    // Choosing a staff member copies the name into the text field, and the query below shows that
    // the name itself is stored beside the key.
    cp->FieldByName(S("KC_PERSONEEL_FK"))->SetAsInteger(1);
    EXPECT_EQ(cp->FieldByName(S("KC_PERSOON"))->AsString(), S("Van Acker Katrien"));
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT KC_PERSOON FROM KLASCP WHERE KC_KLAS_FK = 5")).toString(), S("Van Acker Katrien"));

    // Without a class in the chain it does not open.
    TQumoDBForm* list = Open("TISOverzichtForm");
    try {
        // An overview of institutions is given as master: it has an institution but no class, so
        // the screen must stop while it is created.
        FormManager().CreateForm(nullptr, S("TKLContactForm"), list->MainDataSource());
        ADD_FAILURE() << "geopend";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Geen ID voor KLAS gevonden");
    }
}

TEST_F(SchoolorgTest, EachScreenFamilyPrintsItsRows)
{
    QTemporaryDir dir;
    struct TCase
    {
        const char* Overview;
        int Instelling;
        const char* Link;
        const char* Text;
    };
    // Each case names a text that must appear in the printed list, taken from a row of that
    // institution. An empty link prints the overview itself.
    const TCase cases[] = {
        {"TISOverzichtForm", 2, "", "Sint-Michiels"},
        {"TISOverzichtForm", 2, "Vestigingsplaatsen", "Parkwijk"},
        {"TISOverzichtForm", 1, "Memo", "Vakantiedagen"},
        {"TISOrganisatieForm", 1, "Klassen", "Vijfde leerjaar A"},
        {"TISOverzichtForm", 2, "Lokalen", "Lokaal Parkwijk 1"},
    };
    // This list is printed for the school year 2025-2026, so the date is set back before a screen
    // opens.
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 12, 17), QTime(8, 0));
    // The memo is moved to institution 1, where the memo case looks for it.
    FServer.Session()->Exec(S("UPDATE INSTELLINGMEMO SET IE_INSTELLING_FK = 1 WHERE IE_ID = 2101"));
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Link);
        TQumoDBForm* form = *c.Link ? OpenFrom(c.Overview, c.Instelling, c.Link) : Open(c.Overview);
        ASSERT_NE(form, nullptr);
        // Every case writes a file of its own, so a text from an earlier list cannot make a later
        // case pass.
        const QString pdf = dir.filePath(S("lijst%1.pdf").arg(++n));
        form->ReportExport(form->DefaultReportName(), S("PDF"), pdf, false);
        // Searching the text of the PDF shows that rows were printed; an existing file could still
        // be an empty list.
        EXPECT_TRUE(Pdftext::Text(pdf).contains(S(c.Text)));
    }
}

TEST_F(SchoolorgTest, TheStaffListsOfAnInstitutionPrintTheActiveOrTheOtherMembers)
{
    TQumoDBForm* list = Open("TISOverzichtForm");
    ASSERT_NE(list, nullptr);
    QStringList sent;
    // The screen's own handler is kept and called first, so the parameters are noted after the
    // screen has filled them in and the report still receives them.
    const auto own = list->OnGetPrintParams;
    list->OnGetPrintParams = [&](TQumoForm& form, QStringList& params) {
        own(form, params);
        sent = params;
    };
    QTemporaryDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"Lijst Actieve Personeelsleden per Instelling", "+"},
        {"Lijst Niet-Actieve Personeelsleden per Instelling", "-"},
        {"Lijst Instellingen", ""},
    };
    for (const auto& [report, actief] : cases) {
        SCOPED_TRACE(report);
        list->ReportExport(S(report), S("PDF"), dir.filePath(S("lijst.pdf")), false);
        // The staff lists differ in this one parameter, "+" for active and "-" for the others. The
        // list of institutions must not receive it at all, so its filtered list is empty.
        EXPECT_EQ(sent.filter(S("PS_Actief=")), *actief ? QStringList{S("PS_Actief=") + S(actief)} : QStringList());
    }
}

} // namespace
