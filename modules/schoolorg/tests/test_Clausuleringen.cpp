// The sentences of standard clauses and exclusion notes as certificates
// print them: every case is checked for the exact text, the flag bits and
// the caption above the text.

#include "Clausuleringtekst.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

using namespace Clausuleringtekst;

namespace {

// Checks the Dutch wording of clauses and exclusion notes, first by calling the text functions on
// literal tables, then through the screens, dialogs and database of a demo school. The screen
// tests build on two stacked fixtures: the first loads the module and opens a screen by its link
// on one institution, the second also imports the department's tables and builds the details
// dialog. A test moves a dataset to a row, clicks or triggers an action, and then compares
// datasets, stored rows and the messages recorded in FDialogs with fixed values. Order matters
// there, because an expected question must be registered before the click that raises it.
TOnderwijsvorm Vorm(qint64 id, const char* code, const char* omschrijving)
{
    return {id, S(code), S(omschrijving)};
}

// The first argument is the id of the form the group belongs to, so Groep(2, ...) goes with the
// TSO form built as Vorm(2, ...). The form's code is passed again as text because the sentence
// prints it: "Handel (TSO)" in finality mode, "Handel TSO" in subdivision mode.
TGroep Groep(qint64 vorm, const char* richting, const char* vormCode)
{
    return {vorm, S(richting), S(vormCode)};
}

struct TCase
{
    // Goes into SCOPED_TRACE, so a failing expectation names the row it came from.
    const char* Name;
    // Filled by position: the mode (true for finality mode), forms, exceptions, subdivisions,
    // finalities. Exceptions and subdivisions are both lists of TGroep, so swapping them still
    // compiles and only changes the sentence.
    TClausuleringDetails Details;
    // Flags the clause had before the text is written. They matter because the writer may keep a
    // bit: in subdivision mode 4 becomes 5 when a form is chosen, while in finality mode 7 falls
    // to 0 when nothing is.
    int FlagsBefore;
    // Compared character for character, including the two spaces after the colon in the singular
    // openings such as "de onderwijsvorm:  bso".
    const char* Tekst;
    // In these rows 1 stands for forms alone, 4 for finalities alone, and 2 for anything that
    // involves subdivisions, exceptions or a mix. A form together with a finality therefore gives
    // 2, not 1 + 4.
    int Flags;
    // Depends on the flags and on the mode: bit 2 reads "studierichting(en)" in finality mode and
    // "onderverdeling(en)" in subdivision mode. With two bits set the parts are joined, as in the
    // row with flags 5.
    const char* Caption;
};

} // namespace

// Runs the writer without a database or a screen, so a failure here points at the wording itself
// and not at what the dialog passes in.
TEST(Clausuleringtekst, SentencesFlagsAndCaptions)
{
    // The ids 1, 2 and 3 are what the groups in the table refer to; a group with id 2 is an
    // exception to, or a subdivision of, TSO.
    const TOnderwijsvorm aso = Vorm(1, "ASO", "ASO");
    const TOnderwijsvorm tso = Vorm(2, "TSO", "TSO");
    const TOnderwijsvorm bso = Vorm(3, "BSO", "BSO");
    // Letter case is part of what the rows pin down. An exception is lowered, "uitgezonderd handel
    // (TSO)", while a chosen subdivision keeps its capital, "Handel (TSO)". Forms standing alone
    // are lowered too ("aso en tso"), but stay in capitals after "alle structuuronderdelen".
    const TCase cases[] = {
        {"finality mode: a form with a finality", {true, {bso}, {}, {}, {S("Arbeidsmarkt")}}, 0,
         "de structuuronderdelen: alle structuuronderdelen van de arbeidsmarkt en alle structuuronderdelen BSO", 2,
         "de hiernavermelde studierichting(en)"},
        {"subdivision mode: two forms", {false, {aso, tso}, {}, {}, {}}, 0, "aso en tso", 1,
         "de hiernavermelde onderwijsvorm(en)"},
        {"subdivision mode: three forms", {false, {aso, tso, bso}, {}, {}, {}}, 0, "aso, tso en bso", 1,
         "de hiernavermelde onderwijsvorm(en)"},
        {"subdivision mode: a form and a subdivision", {false, {bso}, {}, {Groep(2, "Handel", "TSO")}, {}}, 0,
         "alle onderverdelingen BSO, Handel TSO", 2, "de hiernavermelde onderverdeling(en)"},
        {"finality mode: two finalities", {true, {}, {}, {}, {S("Doorstroom"), S("Arbeidsmarkt")}}, 0,
         "de finaliteiten:  doorstroom en arbeidsmarkt", 4, "de hiernavermelde finaliteit(en)"},
        {"finality mode: one finality", {true, {}, {}, {}, {S("Doorstroom")}}, 0, "de finaliteit:  doorstroom", 4,
         "de hiernavermelde finaliteit(en)"},
        {"finality mode: one subdivision alone", {true, {}, {}, {Groep(2, "Handel", "TSO")}, {}}, 0,
         "het structuuronderdeel:  Handel (TSO)", 2, "de hiernavermelde studierichting(en)"},
        {"finality mode: two subdivisions alone",
         {true, {}, {}, {Groep(2, "Handel", "TSO"), Groep(3, "Kantoor", "BSO")}, {}}, 0,
         "de structuuronderdelen: Handel (TSO) en Kantoor (BSO)", 2, "de hiernavermelde studierichting(en)"},
        {"finality mode: one form only", {true, {bso}, {}, {}, {}}, 0, "de onderwijsvorm:  bso", 1,
         "de hiernavermelde onderwijsvorm(en)"},
        {"subdivision mode: a form with exceptions",
         {false, {tso}, {Groep(2, "Handel", "TSO"), Groep(2, "Mechanica", "TSO")}, {}, {}}, 0,
         "alle onderverdelingen TSO uitgezonderd handel (TSO) en mechanica (TSO)", 2,
         "de hiernavermelde onderverdeling(en)"},
        {"finality mode: an exception and a subdivision",
         {true, {tso}, {Groep(2, "Handel", "TSO")}, {Groep(3, "Kantoor", "BSO")}, {}}, 0,
         "de structuuronderdelen: alle structuuronderdelen TSO uitgezonderd handel (TSO) en het structuuronderdeel:  "
         "Kantoor (BSO)",
         2, "de hiernavermelde studierichting(en)"},
        {"finality mode: two forms with a subdivision and a finality",
         {true, {aso, tso}, {}, {Groep(3, "Kantoor", "BSO")}, {S("Doorstroom")}}, 0,
         "de structuuronderdelen: alle structuuronderdelen van de doorstroom, alle structuuronderdelen ASO, en alle "
         "structuuronderdelen TSO en het structuuronderdeel:  Kantoor (BSO)",
         2, "de hiernavermelde studierichting(en)"},
        {"nothing chosen clears every bit", {true, {}, {}, {}, {}}, 7, "", 0, ""},
        {"subdivision mode keeps a finality bit it does not decide", {false, {aso}, {}, {}, {}}, 4, "aso", 5,
         "de hiernavermelde onderwijsvorm(en) en finaliteit(en)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TClausuleringTekst result = WriteClausuleringTekst(c.Details, c.FlagsBefore);
        EXPECT_EQ(result.Tekst, S(c.Tekst));
        EXPECT_EQ(result.Flags, c.Flags);
        // The caption is built from the flags just computed, not from the expected ones, so a
        // wrong flag can show up here as a second failure.
        EXPECT_EQ(OmschrijvingCaption(result.Flags, c.Details.FinaliteitModus), S(c.Caption));
    }
}

// The joiner is called after an item has been appended and decides by position what follows it.
// With three items it adds "," after the first, " en" after the second and nothing after the
// third.
TEST(Clausuleringtekst, JoinerAndModes)
{
    QString text;
    // Positions count from 1; the joiner compares them with the total, so a loop from 0 would put
    // the "en" in the wrong place.
    for (int i = 1; i <= 3; ++i) {
        // The item brings its own leading space. The joiner adds none behind its comma or "en",
        // which is why the result has single spaces.
        text += S(" x");
        AddKommaOfEn(text, 3, i, false);
    }
    EXPECT_EQ(text, S(" x, x en x"));
    text.clear();
    // With the last argument true the final joint becomes ", en" instead of " en", so two items
    // give " x, en x". The long sentence in the table above has that same joint before "alle
    // structuuronderdelen TSO".
    for (int i = 1; i <= 2; ++i) {
        text += S(" x");
        AddKommaOfEn(text, 2, i, true);
    }
    EXPECT_EQ(text, S(" x, en x"));
    for (const char* code : {"2", "3", "4", "5"})
        EXPECT_TRUE(ClausuleringOpFinaliteitMogelijk(S(code))) << code;
    // The code is matched as text and not as a number: " 2" and "02" are refused although both
    // would parse as 2.
    for (const char* code : {"1", "6", "", " 2", "02"})
        EXPECT_FALSE(ClausuleringOpFinaliteitMogelijk(S(code))) << code;
}

// Each kind gets a line of its own, with items separated by commas and the code in brackets
// directly behind the name. A kind without items leaves no caption and no empty line.
TEST(Clausuleringtekst, ExclusionNoteText)
{
    const TSpecificatieItem economie{S("Economie"), S("EC")};
    const TSpecificatieItem latijn{S("Latijn"), S("LA")};
    // Shares the code LA with the basic option above, so the package line shows that the name, not
    // the code, tells the two apart.
    const TSpecificatieItem latijn5{S("Latijn 5u wiskunde"), S("LA")};
    struct
    {
        const char* Name;
        QList<TSpecificatieItem> Basisopties, Pakketten;
        // Only bit 4, remediation, survives from these earlier flags. Bits 1 and 2 are worked out
        // again from the lists: 4 with both lists filled gives 7, 1 with only a package gives 2,
        // and 7 with nothing gives 4.
        int Before;
        const char* Tekst;
        int Flags;
    } const cases[] = {
        {"two basic options", {economie, latijn}, {}, 0, "Basisopties: Economie(EC), Latijn(LA)", 1},
        {"basic option and package", {economie}, {latijn5}, 4, "Basisopties: Economie(EC)\nPakketten: Latijn 5u wiskunde(LA)",
         7},
        {"package only", {}, {latijn5}, 1, "Pakketten: Latijn 5u wiskunde(LA)", 2},
        {"nothing keeps remediation", {}, {}, 7, "", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSpecificatieTekst result = WriteSpecificatieTekst(c.Basisopties, c.Pakketten, c.Before);
        EXPECT_EQ(result.Tekst, S(c.Tekst));
        EXPECT_EQ(result.Flags, c.Flags);
    }
}

// --- the lists on the demo school

#include "Frmstandaardclausuleringen.h"
#include "Frmstandaardteksten.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"

#include <QAction>

namespace {

// The IS_ID of the demo institution whose lists the tests open. New rows are expected to carry it,
// hence the "2/10" further down.
constexpr int cSintMichiels = 2;

class StandaardTekstenTest : public TModuleTest
{
protected:
    StandaardTekstenTest() : TModuleTest("StandaardTekstenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
    }

    // The screen the institution list's link opens, on Sint-Michiels.
    template <class T>
    T* OpenLink(const char* link)
    {
        // EXPECT is used because gtest's ASSERT macros need a function returning void. Failure is
        // reported as a null pointer instead, also when the link opens a form of another type, so
        // callers check the result before using it.
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TISKeuzelijstenForm")));
        EXPECT_NE(lijst, nullptr);
        // The link is opened from the current row of the institution list, so this Locate decides
        // for which institution the screen is shown.
        if (!lijst || !lijst->MainDataSet()->Locate(S("IS_ID"), QVariant(cSintMichiels)))
            return nullptr;
        return dynamic_cast<T*>(lijst->OpenFormLink(S(link)));
    }

    // Reads one field over all rows in the dataset's current order. With display set it takes the
    // text shown to the user, such as "Klassenraad Advies", instead of the stored value.
    static QStringList Column(TDataSet& dataSet, const char* field, bool display = false)
    {
        QStringList values;
        // Leaves the cursor at the end of the dataset. Tests that need a particular row must call
        // Locate after this, not before.
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << (display ? dataSet.FieldByName(S(field))->DisplayText() : dataSet.FieldByName(S(field))->AsString());
        return values;
    }
};

} // namespace

TEST_F(StandaardTekstenTest, ClassCouncilTextsShowTheirKindAndStayWithTheirInstitution)
{
    auto* form = OpenLink<TKlassenraadTekstenForm>("Standaard teksten klassenraad");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSTeksten;
    EXPECT_EQ(Column(*cds, "TC_CODE"), (QStringList{S("ADVSTUD"), S("ADVWISK"), S("MOTTEK")}));
    EXPECT_EQ(Column(*cds, "TC_TYPE", true),
              (QStringList{S("Klassenraad Advies"), S("Klassenraad Advies"), S("Klassenraad Motivering")}));
    EXPECT_TRUE(form->CanEdit());

    // A new text takes the list's institution.
    ASSERT_TRUE(form->InsertRecord());
    cds->FieldByName(S("TC_CODE"))->SetAsString(S("ADVTAAL"));
    cds->FieldByName(S("TC_TYPE"))->SetAsString(S("10"));
    cds->FieldByName(S("TC_OMSCHRIJVING"))->SetAsString(S("Lees elke dag een kwartier."));
    ASSERT_TRUE(form->PostRecord());
    // The test fills in code, type and text only, so the 2 in front of the slash was supplied by
    // the form.
    EXPECT_EQ(Value(S("SELECT TC_INSTELLING_FK || '/' || TC_TYPE FROM INSTELLINGTEKST WHERE TC_CODE = 'ADVTAAL'")).toString(),
              S("2/10"));

    // Seen from another institution the row is not changeable, on the
    // screen nor on the server.
    cds->ParamByName(S("IS_ID"))->SetAsInteger(1);
    // The dataset is not reopened after the parameter change. The rows of institution 2 are still
    // loaded, and only the institution they are compared with is now 1.
    ASSERT_TRUE(cds->Locate(S("TC_CODE"), QVariant(S("MOTTEK"))));
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->CanDelete());
    // A second dataset on the same provider goes round the form, so the refusal below cannot come
    // from the screen's own CanEdit.
    TQumoClientDataSet server(S("DSPClausuleringen"), FServer.Connection());
    server.ParamByName(S("IS_ID"))->SetAsInteger(cSintMichiels);
    server.ParamByName(S("TYPE1"))->SetAsString(S("11"));
    server.ParamByName(S("TYPE2"))->SetAsString(S("11"));
    server.Open();
    ASSERT_EQ(server.RecordCount(), 1);
    // The row is fetched as institution 2 and posted as institution 1. Changing the parameter
    // before Open would instead test which rows are selected.
    server.ParamByName(S("IS_ID"))->SetAsInteger(1);
    server.Edit();
    server.FieldByName(S("TC_OMSCHRIJVING"))->SetAsString(S("Overschreven"));
    EXPECT_ANY_THROW(server.Post());
    // Read straight from the table to show that the refused post left the stored text as it was.
    EXPECT_EQ(Value(S("SELECT TC_OMSCHRIJVING FROM INSTELLINGTEKST WHERE TC_ID = 41223")).toString(),
              S("Onvoldoende beheersing van de basisleerstof."));
}

// The type is never set by the test; the screen has to fill in "2" itself when the new record is
// posted.
TEST_F(StandaardTekstenTest, CompetencesAreKindTwo)
{
    auto* form = OpenLink<TCompetentiesModulairForm>("Competenties modulair");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(*form->CDSTeksten, "TC_CODE"), (QStringList{S("TEAM"), S("VEIL")}));
    ASSERT_TRUE(form->InsertRecord());
    form->CDSTeksten->FieldByName(S("TC_CODE"))->SetAsString(S("NETJES"));
    form->CDSTeksten->FieldByName(S("TC_OMSCHRIJVING"))->SetAsString(S("Werkt netjes"));
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT TC_TYPE FROM INSTELLINGTEKST WHERE TC_CODE = 'NETJES'")).toString(), S("2"));
}

// The first half compares a row that may not be changed, B1A, with one that may, BASO. The second
// half posts a new clause twice and follows the order of the checks: the year comes first, the
// missing details only once the year is filled in.
TEST_F(StandaardTekstenTest, StructuredClausesRefuseOfficialRowsAndPostsWithoutDetails)
{
    auto* form = OpenLink<TClausuleringDiscimusForm>("Standaard clausuleringen");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSClausuleringen;
    EXPECT_EQ(Column(*cds, "TC_CODE"), (QStringList{S("B1A"), S("BASO"), S("BTK")}));
    ASSERT_TRUE(cds->Locate(S("TC_CODE"), QVariant(S("B1A"))));
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->CanDelete());
    EXPECT_FALSE(form->ActBewerkDetails->isEnabled());
    ASSERT_TRUE(cds->Locate(S("TC_CODE"), QVariant(S("BASO"))));
    EXPECT_TRUE(form->CanEdit());
    EXPECT_TRUE(form->ActBewerkDetails->isEnabled());

    ASSERT_TRUE(form->InsertRecord());
    cds->FieldByName(S("TC_CODE"))->SetAsString(S("NIEUW"));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Leerjaar is verplicht in te vullen"));
    ASSERT_TRUE(form->CDSKGLJ->Locate(S("P_CODE"), QVariant(S("2"))));
    // The field holds the P_ID of the year, not its code, so the id is looked up through the code
    // "2" first.
    cds->FieldByName(S("TC_LEERJAAR_FKP"))->SetValue(form->CDSKGLJ->FieldByName(S("P_ID"))->Value());
    EXPECT_FALSE(form->PostRecord());
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Niet toegelaten onderwijsvorm(en) en/of onderverdeling(en) zijn verplicht")));
    EXPECT_TRUE(Value(S("SELECT TC_ID FROM INSTELLINGTEKST WHERE TC_CODE = 'NIEUW'")).isNull());
    // The refused record is still pending in the dataset, so it is dropped before the fixture is
    // taken down.
    form->CancelRecord();
}

// The old list is reached through a link on the new one. Conversion keeps the rows and their ids
// and changes the type to '3', which is why the old list ends up empty while both ids are still
// found in the table.
TEST_F(StandaardTekstenTest, ConvertingAllOldClausesMakesThemStructured)
{
    auto* lijst = OpenLink<TClausuleringDiscimusForm>("Standaard clausuleringen");
    ASSERT_NE(lijst, nullptr);
    auto* form = dynamic_cast<TClausuleringForm*>(lijst->OpenFormLink(S("Standaard clausuleringen (tem 2014)")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(*form->CDSTeksten, "TC_TYPE", true),
              (QStringList{S("Clausulering Onderwijsvorm"), S("Clausulering Onderverdeling")}));
    ASSERT_TRUE(form->ActAllesOmzetten->isEnabled());
    form->ActAllesOmzetten->trigger();
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("De clausulering(en) werd(en) met succes omgezet naar het nieuwe type.")));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLINGTEKST WHERE TC_ID IN (41231, 41232) AND TC_TYPE = '3'")).toInt(), 2);
    EXPECT_TRUE(form->CDSTeksten->IsEmpty());
    // AutoCommit must be on again once the action is done, or later edits in this list would no
    // longer be committed by themselves.
    EXPECT_TRUE(form->CDSTeksten->AutoCommit());
}

TEST_F(StandaardTekstenTest, ExclusionNotesNeedTheirDetails)
{
    auto* form = OpenLink<TSpecificatieDiscimusForm>("Standaard specificaties");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(*form->CDSSpecificaties, "SP_CODE"), (QStringList{S("KLASSIEK"), S("REMLAT")}));
    ASSERT_TRUE(form->InsertRecord());
    form->CDSSpecificaties->FieldByName(S("SP_CODE"))->SetAsString(S("NIEUW"));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Niet toegelaten basisoptie(s) en/of pakket(ten) zijn verplicht")));
    form->CancelRecord();
}

// --- the details dialog, with the department's tables a school imports

#include "Dlgclausuleringdetails.h"

#include <QFile>
#include <QPushButton>

namespace {

// Adds the department's tables to the demo school, which the details dialogs need for their lists
// of forms, groups and finalities.
class ClausuleringDetailsTest : public StandaardTekstenTest
{
protected:
    void SetUp() override
    {
        StandaardTekstenTest::SetUp();
        QFile file(Testpaths::Path(Testpaths::DataDir) + S("/../../../pupiladmin/tests/data/studiebewijzen.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A simple split, not an SQL parser: a statement ends at a semicolon directly followed by
        // a line break. A text value in the script with that sequence inside would be cut in two.
        for (const QString& statement : QString::fromUtf8(file.readAll()).split(S(";\n"))) {
            QStringList regels;
            // Drops comment lines that start in the first column. An indented "--" or one behind a
            // statement is passed on to the database.
            for (const QString& regel : statement.split(QLatin1Char('\n')))
                if (!regel.startsWith(S("--")))
                    regels << regel;
            // A piece holding nothing but comments or blank lines, such as the end of the script,
            // is skipped so that no empty statement is executed.
            if (!regels.join(QString()).trimmed().isEmpty())
                Exec(regels.join(QLatin1Char('\n')));
        }
        // Rows cached before the import would hide the new tables from the dialogs.
        TQumoCachedClientDataSet::ClearCaches();
    }

    // The connection is set before Init, which already loads data and can throw, as the test with
    // level 6 shows. The unique_ptr then frees the half-prepared dialog.
    std::unique_ptr<TClausuleringDetailsDialog> Dialog(qint64 tcID, int leerjaar)
    {
        auto dlg = std::make_unique<TClausuleringDetailsDialog>();
        dlg->SetConnection(FServer.Connection());
        dlg->Init(nullptr, false, S("Clausulering details voor:\r\nBASO - Geen ASO"), tcID, leerjaar);
        return dlg;
    }

    // Finds the button by its object name and runs its handler before returning. Qt ignores
    // click() on a disabled button, so the checks after a call must show that something happened.
    // A missing button ends only this helper; the calling test goes on.
    static void Klik(QWidget& dlg, const char* name)
    {
        auto* button = dlg.findChild<QPushButton*>(S(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
};

} // namespace

// Follows one clause from its stored form to the finished sentence: an exception is added, removal
// of the form is refused, a finality is added, and OK writes text, flags and detail rows.
TEST_F(ClausuleringDetailsTest, ChoosingFormsExceptionsAndFinalitiesWritesTheClause)
{
    // BASO: level 2, not admitted to ASO; the groups are those of level 3.
    auto dlg = Dialog(41203, 2);
    EXPECT_TRUE(dlg->FinaliteitModus());
    // These are the groups that can become exceptions, those of the form already refused. The list
    // below offers groups for refusal on their own and has none of these codes.
    EXPECT_EQ(Column(*dlg->CDSSelectAdmGroep, "AG_CODE"), (QStringList{S("003001"), S("003002"), S("003901")}));
    QStringList aangeboden = Column(*dlg->CDSSelectAGOnderverdeling, "AG_CODE");
    EXPECT_EQ(aangeboden, (QStringList{S("003101"), S("003102"), S("003201"), S("003301")}));

    ASSERT_TRUE(dlg->CDSSelectAdmGroep->Locate(S("AG_ID"), QVariant(41111)));
    Klik(*dlg, "BVoegUitzonderingToe");
    // The form keeps its exception.
    ASSERT_TRUE(dlg->CDSClausuleringONDV->Locate(S("TCD_ONDERWIJSVORM_FKP"), QVariant(41031)));
    // Removing the form would leave the exception without anything to be an exception to, so the
    // dialog refuses and the single row stays.
    Klik(*dlg, "BVerwijderONDV");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Er wordt een uitzondering gebruikt m.b.t. deze studierichting.\r\nDe studierichting kan niet verwijderd worden."));
    EXPECT_EQ(dlg->CDSClausuleringONDV->RecordCount(), 1);

    // A chosen finality takes its groups out of the subdivision list.
    ASSERT_TRUE(dlg->CDSFINA->Locate(S("P_ID"), QVariant(41041)));
    Klik(*dlg, "BVoegFINAToe");
    EXPECT_FALSE(Column(*dlg->CDSSelectAGOnderverdeling, "AG_CODE").contains(S("003201")));

    Klik(*dlg, "BOK");
    EXPECT_EQ(dlg->ModalResult(), mrOk);
    // Rows joins the columns with "|", so the closing 2 is TC_FLAGS. The finality is named before
    // the form, although the form was there first, and the exception is lowered to "latijn".
    EXPECT_EQ(Rows(S("SELECT TC_OMSCHRIJVING, TC_FLAGS FROM INSTELLINGTEKST WHERE TC_ID = 41203")),
              QStringList{S("de structuuronderdelen: alle structuuronderdelen van de doorstroomfinaliteit en alle "
                            "structuuronderdelen ASO uitgezonderd latijn (ASO)|2")});
    // One row each for the form, its exception and the finality.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM STANDAARDCLAUSULERINGDETAIL WHERE SCD_INSTELLINGTEKST_FK = 41203")).toInt(), 3);
}

TEST_F(ClausuleringDetailsTest, NothingChosenAsksBeforeTheClauseGoesAndClosingNeedsOK)
{
    auto dlg = Dialog(41203, 2);
    EXPECT_FALSE(dlg->CloseForm());
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve af te sluiten via de OK knop"));
    ASSERT_TRUE(dlg->CDSClausuleringONDV->Locate(S("TCD_ONDERWIJSVORM_FKP"), QVariant(41031)));
    Klik(*dlg, "BVerwijderONDV");
    EXPECT_TRUE(dlg->CDSClausuleringONDV->IsEmpty());
    // Registered before the click because the question is asked while BOK's handler runs.
    // Answering no leaves ModalResult at 0, so the dialog stays open and OK can be tried again.
    FDialogs.ExpectQuestion(mrNo, S("Er zijn geen niet-toegelaten onderwijsvorm(en), structuuronderde(e)l(en)"));
    Klik(*dlg, "BOK");
    EXPECT_EQ(dlg->ModalResult(), 0);
    FDialogs.ExpectQuestion(mrYes, S("Als u nu afsluit zal deze clausulering verwijderd worden."));
    Klik(*dlg, "BOK");
    // Yes ends with mrCancel rather than mrOk, which sets an emptied clause apart from a stored
    // one for whoever opened the dialog.
    EXPECT_EQ(dlg->ModalResult(), mrCancel);
}

// The groups come from the level after the clause's own, so level 6 has nothing to offer. The
// error arises while the dialog is being prepared, and ADD_FAILURE is reached only if none is
// thrown.
TEST_F(ClausuleringDetailsTest, ALevelWithoutANextLevelFails)
{
    try {
        Dialog(41203, 6);
        ADD_FAILURE() << "geen fout";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Fout bij de bepaling van het leerjaar"));
    }
}

#include "Dlgspecificatiedetails.h"

TEST_F(ClausuleringDetailsTest, ExclusionNoteDialogHidesPackagesOfExcludedOptionsAndWritesTwoLines)
{
    TSpecificatieDetailsDialog dlg;
    dlg.SetConnection(FServer.Connection());
    // KLASSIEK: not admitted to Grieks-Latijn and Latijn.
    dlg.Init(nullptr, S("Specificatiedetails voor:\r\nKLASSIEK - Geen klassieke talen"), 41501, cSintMichiels);
    // LA5 is a package of an option the note already excludes, so offering it would exclude the
    // same thing twice.
    EXPECT_FALSE(Column(*dlg.CDSPakketten, "PBO_SCHOOLCODE").contains(S("LA5")));
    ASSERT_TRUE(dlg.CDSPakketten->Locate(S("PBO_ID"), QVariant(41452)));
    Klik(dlg, "BVoegPakketToe");
    Klik(dlg, "BOK");
    EXPECT_EQ(dlg.ModalResult(), mrOk);
    // Options and packages each take a line in the stored text, and the flags are 1 + 2 = 3.
    EXPECT_EQ(Rows(S("SELECT SP_TEKSTSPECIFICATIE, SP_FLAGS FROM STANDAARDSPECIFICATIE WHERE SP_ID = 41501")),
              QStringList{S("Basisopties: Grieks-Latijn(2A), Latijn(2A)\nPakketten: STEM met 6 uur wetenschappen(2A)|3")});
}

// The reverse of the previous test: here the package is excluded first, and its basic option can
// then no longer be added.
TEST_F(ClausuleringDetailsTest, ExclusionNoteDialogRefusesAnOptionWhosePackageIsExcluded)
{
    TSpecificatieDetailsDialog dlg;
    dlg.SetConnection(FServer.Connection());
    // REMLAT: not admitted to the package Latijn with 5 hours of mathematics.
    dlg.Init(nullptr, S("Specificatiedetails voor:\r\nREMLAT"), 41502, cSintMichiels);
    ASSERT_TRUE(dlg.CDSBasisopties->Locate(S("BO_ID"), QVariant(41402)));
    Klik(dlg, "BVoegBasisoptieToe");
    EXPECT_EQ(FDialogs.Last().Text, S("De basisoptie is reeds in gebruik voor een pakket\r\nbij de basisoptie."));
    EXPECT_TRUE(dlg.CDSDetailBasisopties->IsEmpty());
}

#include <QApplication>
#include <QTimer>

TEST_F(ClausuleringDetailsTest, ANewClauseIsStoredThroughBewerkDetails)
{
    auto* form = OpenLink<TClausuleringDiscimusForm>("Standaard clausuleringen");
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSClausuleringen;
    ASSERT_TRUE(form->InsertRecord());
    cds->FieldByName(S("TC_CODE"))->SetAsString(S("GEENTSO"));
    cds->FieldByName(S("TC_KORTEOMSCHRIJVING"))->SetAsString(S("Geen TSO"));
    // Code "1" lies outside the years 2 to 5 that allow finalities, so the dialog is expected to
    // open in subdivision mode.
    ASSERT_TRUE(form->CDSKGLJ->Locate(S("P_CODE"), QVariant(S("1"))));
    cds->FieldByName(S("TC_LEERJAAR_FKP"))->SetValue(form->CDSKGLJ->FieldByName(S("P_ID"))->Value());
    // The dialog, once shown, gets TSO and OK.
    bool gezien = false;
    // trigger() below returns only after the dialog has closed, so the clicks must be queued
    // beforehand. The timer fires in the event loop that runs while the dialog is shown, when the
    // captured local is still alive.
    QTimer::singleShot(0, [&gezien] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dlg = dynamic_cast<TClausuleringDetailsDialog*>(widget);
            if (!dlg || !dlg->isVisible())
                continue;
            gezien = true;
            EXPECT_FALSE(dlg->FinaliteitModus());
            if (dlg->CDSONDV->Locate(S("P_CODE"), QVariant(S("TSO"))))
                Klik(*dlg, "BVoegONDVToe");
            Klik(*dlg, "BOK");
        }
    });
    form->ActBewerkDetails->trigger();
    // Without this check a dialog that never appeared would leave the expectations inside the
    // lambda unvisited and unnoticed.
    EXPECT_TRUE(gezien);
    // Type 3 is the structured kind, "tso" is the lowered text for a form standing alone, and 1 is
    // the bit for forms.
    EXPECT_EQ(Rows(S("SELECT TC_TYPE, TC_OMSCHRIJVING, TC_FLAGS FROM INSTELLINGTEKST WHERE TC_CODE = 'GEENTSO'")),
              QStringList{S("3|tso|1")});
    EXPECT_EQ(cds->FieldByName(S("TC_CODE"))->AsString(), S("GEENTSO"));
}

#include "Pdftext.h"

#include <QTemporaryDir>

// Looks at both ends of a print: the parameters handed to the report and the text found in the
// resulting PDF.
TEST_F(StandaardTekstenTest, TheClausePrintsHandTheClauseAndInstitution)
{
    auto* form = OpenLink<TClausuleringDiscimusForm>("Standaard clausuleringen");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSClausuleringen->Locate(S("TC_CODE"), QVariant(S("BASO"))));
    QTemporaryDir dir;
    for (const char* report : {"Fiche clausulering", "Overzicht clausuleringen"}) {
        SCOPED_TRACE(report);
        QStringList sent;
        // The form's own handler is kept and called first, so the report gets its normal
        // parameters and the wrapper merely copies them.
        const auto own = form->OnGetPrintParams;
        form->OnGetPrintParams = [&sent, own](TQumoForm& sender, QStringList& params) {
            own(sender, params);
            sent = params;
        };
        const QString pdf = dir.path() + S("/clausule.pdf");
        form->ReportExport(S(report), S("PDF"), pdf, false);
        // Put back within the same pass because the wrapper refers to a list that disappears at
        // the end of it; the next report would otherwise wrap the wrapper.
        form->OnGetPrintParams = own;
        EXPECT_TRUE(sent.contains(S("TC_ID=41203"))) << sent.join(S(", ")).toStdString();
        EXPECT_TRUE(sent.contains(S("IS_ID=2"))) << sent.join(S(", ")).toStdString();
        const QString text = Pdftext::Text(pdf);
        EXPECT_TRUE(text.contains(S("BASO"))) << text.toStdString();
    }
    FDialogs.Clear();
}

TEST_F(ClausuleringDetailsTest, AClauseLeftWithoutDetailsIsDeletedByTheList)
{
    auto* form = OpenLink<TClausuleringDiscimusForm>("Standaard clausuleringen");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSClausuleringen->Locate(S("TC_CODE"), QVariant(S("BASO"))));
    // Queued for the same reason as in the test that stores a new clause: the handler has to run
    // while trigger() is still waiting for the dialog.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dlg = dynamic_cast<TClausuleringDetailsDialog*>(widget);
            if (!dlg || !dlg->isVisible())
                continue;
            if (dlg->CDSClausuleringONDV->Locate(S("TCD_ONDERWIJSVORM_FKP"), QVariant(41031)))
                Klik(*dlg, "BVerwijderONDV");
            Klik(*dlg, "BOK");
        }
    });
    // Can follow the timer, since the timer does not fire until trigger() lets events through.
    FDialogs.ExpectQuestion(mrYes, S("Als u nu afsluit zal deze clausulering verwijderd worden."));
    form->ActBewerkDetails->trigger();
    // Both the table and the open list must have lost the clause; a row left in the list would
    // point to a record that no longer exists.
    EXPECT_TRUE(Value(S("SELECT TC_ID FROM INSTELLINGTEKST WHERE TC_ID = 41203")).isNull());
    EXPECT_FALSE(form->CDSClausuleringen->Locate(S("TC_CODE"), QVariant(S("BASO"))));
}
