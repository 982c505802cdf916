// The criteria of group-wise runs on the demo school: the overview under
// its main group and without main groups, the fiche's new criterion, the
// fields and value kinds the detail screen offers, rows entered through the
// controls and the condition text they make, and the server applying a
// stored criterion to the identifications of a run.

#include "Moduletest.h"
#include "Typing.h"
#include "criteria/Criteriaquery.h"
#include "criteria/Frmfcriteriadetail.h"
#include "criteria/Frmocriteria.h"
#include "jobs/Criteriafilter.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Formmanager.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

// Fixture for the criteria tests. Its helpers open the screens in the order overview, fiche,
// detail, each built on the data source of the one before, and fill in rows through the controls.
// The inherited Exec, Rows and Value go straight to the database, so a test can prepare data
// before a form or the filter reads it and check afterwards what a form has stored.
class CriteriaTest : public TModuleTest
{
protected:
    CriteriaTest() : TModuleTest("CriteriaTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // The overview on main group `hoofdgroep`.
    ToCriteriaForm* OpenOverzicht(int hoofdgroep)
    {
        auto* overzicht = dynamic_cast<ToCriteriaForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToCriteriaForm")));
        // EXPECT and a null return instead of ASSERT: the ASSERT macros of GoogleTest only compile
        // in functions that return void. The caller has to check the pointer itself.
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        overzicht->show();
        auto* browse = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        EXPECT_NE(browse, nullptr);
        if (browse) {
            // Moving the browser's cursor is what selects the main group; the overview's list of
            // criteria follows it without a further call.
            EXPECT_TRUE(browse->MainDataSet()->Locate(S("MG_ID"), hoofdgroep));
        }
        return overzicht;
    }

    // The detail screen of criterion `id` (of main group `hoofdgroep`),
    // opened through the overview's and the fiche's links.
    TfCriteriaDetailForm* OpenDetail(int id, int hoofdgroep = 1)
    {
        // The criterion has to belong to `hoofdgroep`, as the overview lists that group's criteria
        // only. Criterion 3, for instance, is opened with main group 2; under another group Locate
        // does not find it and the result is null, which callers catch with ASSERT_NE.
        ToCriteriaForm* overzicht = OpenOverzicht(hoofdgroep);
        if (!overzicht || !overzicht->CDSCriterias->Locate(S("CI_ID"), id))
            return nullptr;
        // The fiche gets the overview's data source and the detail screen the fiche's, so the
        // criterion located above is the one both show. The Locate therefore has to come before
        // either form is made.
        auto* fiche = dynamic_cast<TfCriteriaForm*>(
            Mgrdock::NewQumoForm(overzicht, TfCriteriaForm::StaticClassName(), overzicht->MainDataSource()));
        if (!fiche)
            return nullptr;
        fiche->show();
        auto* detail = dynamic_cast<TfCriteriaDetailForm*>(
            Mgrdock::NewQumoForm(fiche, TfCriteriaDetailForm::StaticClassName(), fiche->MainDataSource()));
        if (detail)
            detail->show();
        return detail;
    }

    static void Kies(TQumoDBComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        // findText matches the whole text and its letter case, and gives -1 when the list lacks
        // it. The ASSERT then leaves this helper only; the calling test runs on with the failure
        // recorded.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // Qt emits activated only when a user picks an item, not on setCurrentIndex. It is emitted
        // by hand so that the form's handling of a user's choice runs as well.
        emit combo->activated(index);
    }

    // A new row through the controls: join, table, field, operator.
    void NieuweRij(TfCriteriaDetailForm* form, const char* enOf, const char* tabel, const char* veld, const char* op)
    {
        // The row stays open for editing on return: the caller fills in a value and calls Bewaar,
        // or cancels with AAnnuleren. The order of the choices matters, because the list of fields
        // depends on the table, so a field can only be found once its table is chosen.
        Trigger(form, "ANieuw");
        Kies(form->CBEnOf, S(enOf));
        Kies(form->CBTabel, S(tabel));
        Kies(form->CBVeldnaam, S(veld));
        Kies(form->CBOperator, S(op));
    }

    static void Bewaar(TfCriteriaDetailForm* form) { Trigger(form, "ABewaren"); }

    static void Typ(QLineEdit* edit, const QString& text) { Typing::Type(edit, text); }
};

TEST_F(CriteriaTest, TheOverviewListsTheCriteriaOfTheMainGroupFromItsMenu)
{
    TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToCriteriaForm"));
    auto* overzicht = dynamic_cast<ToCriteriaForm*>(form);
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(overzicht->Caption(), S("Fact : Extra-Criteria groepsgewijze verwerking : overzicht"));
    EXPECT_EQ(overzicht->TabCaption(), S("Overzicht"));
    auto* browse = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->ClassName(), S("ToHoofdGroepSelForm"));
    EXPECT_EQ(browse->Group(), S("Criteria groepsgewijze verwerking"));
    ASSERT_TRUE(browse->MainDataSet()->Locate(S("MG_ID"), 1));
    QStringList codes;
    // The walk collects the codes in the order of the dataset, so the comparison checks the
    // sorting (BELG before JONG) as well as the contents.
    for (overzicht->CDSCriterias->First(); !overzicht->CDSCriterias->Eof(); overzicht->CDSCriterias->Next())
        codes << overzicht->CDSCriterias->FieldByName(S("CI_CODE"))->AsString();
    EXPECT_EQ(codes, (QStringList{S("BELG"), S("JONG")}));
    // Only the browser moves here. That the count changes to one shows that the overview follows
    // its master by itself.
    ASSERT_TRUE(browse->MainDataSet()->Locate(S("MG_ID"), 2));
    EXPECT_EQ(overzicht->CDSCriterias->RecordCount(), 1);
    EXPECT_EQ(overzicht->StatusFields(), (QStringList{S("CI_CODE"), S("CI_OMSCHRIJVING")}));
}

// Neither the main group nor the type is typed in: the 2 comes from the group selected in the
// browser and the 1 from the form. Rows joins the columns of a record with a bar, hence "2|1|Een
// nieuw criterium".
TEST_F(CriteriaTest, ANewCriterionTakesTheMainGroupAndTypeOne)
{
    TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToCriteriaForm"));
    auto* overzicht = dynamic_cast<ToCriteriaForm*>(form);
    ASSERT_NE(overzicht, nullptr);
    ASSERT_TRUE(dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())->MainDataSet()->Locate(S("MG_ID"), 2));
    auto* fiche = dynamic_cast<TfCriteriaForm*>(
        Mgrdock::NewQumoForm(overzicht, TfCriteriaForm::StaticClassName(), overzicht->MainDataSource()));
    ASSERT_NE(fiche, nullptr);
    fiche->show();
    EXPECT_EQ(fiche->Caption(), S("Fact : Extra-Criteria groepsgewijze verwerking : fiche"));
    Trigger(fiche, "ANieuw");
    Typ(fiche->EDCode, S("NIEUW"));
    Typ(fiche->EDOmschrijving, S("Een nieuw criterium"));
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT CI_MAINGROUP_FK, CI_TYPE, CI_OMSCHRIJVING FROM CRITERIA WHERE CI_CODE = 'NIEUW'")),
              QStringList{S("2|1|Een nieuw criterium")});
}

TEST_F(CriteriaTest, WithoutMainGroupsEveryCriterionShowsOnMainGroupZero)
{
    // Has to be set before the form is made, since it decides whether the overview gets a browser
    // at all.
    Exec(S("UPDATE FACTDOSSIER SET DS_USEMAINGROUP = '-'"));
    TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToCriteriaForm"));
    auto* overzicht = dynamic_cast<ToCriteriaForm*>(form);
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(overzicht->GetMasterBrowserForm(), nullptr);
    // Main group 0 has two roles: as the list's parameter it brings up the criteria of all groups
    // (two of group 1, one of group 2 and one more make four), and as a stored value it is the
    // group a new criterion gets.
    EXPECT_EQ(overzicht->CDSCriterias->ParamByName(S("MG_ID"))->Value().toInt(), 0);
    EXPECT_EQ(overzicht->CDSCriterias->RecordCount(), 4);
    auto* fiche = dynamic_cast<TfCriteriaForm*>(
        Mgrdock::NewQumoForm(overzicht, TfCriteriaForm::StaticClassName(), overzicht->MainDataSource()));
    ASSERT_NE(fiche, nullptr);
    fiche->show();
    Trigger(fiche, "ANieuw");
    Typ(fiche->EDCode, S("ZONDER"));
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(Value(S("SELECT CI_MAINGROUP_FK FROM CRITERIA WHERE CI_CODE = 'ZONDER'")).toInt(), 0);
}

TEST_F(CriteriaTest, TheFieldListsLeaveOutWhatIsNeverOffered)
{
    auto* form = OpenDetail(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Criteria groepsgewijze verwerking : detail"));
    // VeldenVan takes the name of the database table, not the text shown in the table box, which
    // is "Leerling Fiche" for the same table.
    const QStringList leerling = form->VeldenVan(S("leerling"));
    const QStringList personeel = form->VeldenVan(S("Personeel"));
    for (const char* offered : {"LL_NAAM", "LL_GEBOORTEDATUM", "LL_VADERNATIONALITEIT_FK", "LL_MOEDERTAAL_FKP"})
        EXPECT_TRUE(leerling.contains(S(offered))) << offered;
    // Technical fields, a reference without look-up, a code field of an unknown code table.
    for (const char* never : {"LL_ID", "LL_VERANDERDDOOR", "LL_VERANDERDOP", "LL_NATIONALITEIT_FK"})
        EXPECT_FALSE(leerling.contains(S(never))) << never;
    for (const char* never : {"PS_ID", "PS_VERANDERDOP", "PS_KERKELIJKESTATUS_FKP"})
        EXPECT_FALSE(personeel.contains(S(never))) << never;
    // The counterpart of LL_NATIONALITEIT_FK above: a reference is offered as soon as it has a
    // look-up, so the _FK ending alone does not shut a field out.
    EXPECT_TRUE(personeel.contains(S("PS_GEBOORTEGEMEENTE_FK")));
    EXPECT_FALSE(form->VeldenVan(S("Inuit")).contains(S("IU_ID")));
    EXPECT_FALSE(form->VeldenVan(S("Loopbaan")).contains(S("LB_ID")));
    EXPECT_TRUE(form->VeldenVan(S("Loopbaan")).contains(S("LB_VRIJPARAM1_FKP")));
    // The first row is on its table's fields.
    EXPECT_EQ(form->TableName(), S("leerling"));
    EXPECT_EQ(form->FieldType(), Criteriaquery::wsVerwijzing);
}

// For each kind of field, checks the number the form works with, the number it stores in CID_TYPE
// and the page it turns to. A new kind of field needs a line in the table below.
TEST_F(CriteriaTest, EachFieldGetsTheEditorOfItsKind)
{
    auto* form = OpenDetail(1);
    ASSERT_NE(form, nullptr);
    struct TCase
    {
        const char* Tabel;
        const char* Veld;
        int Soort;
        // The widget expected as the current page of PCWaarde. For a reference that is the parent
        // of the look-up, because the look-up sits inside a page; the other editors are pages
        // themselves.
        QWidget* Editor;
    };
    // Kinds 1 and 11 share LUParameter. They differ in the institution: only kind 11 shows
    // LUInstelling and makes CID_INSTITUTION_FK required.
    const TCase cases[] = {
        {"Leerling Fiche", "LL_NAAM", 0, form->EDTekst},
        {"Leerling Fiche", "LL_MOEDERTAAL_FKP", 1, form->LUParameter},
        {"Leerling Fiche", "LL_GEBOORTEDATUM", 2, form->EDDatum},
        {"Leerling Fiche", "LL_SCHOOLGELD", 3, form->EDBedrag},
        {"Leerling Fiche", "LL_VADERNATIONALITEIT_FK", 4, form->LUVerwijzing->parentWidget()},
        {"Personeel Fiche", "PS_GEBOORTEGEMEENTE_FK", 4, form->LUVerwijzing->parentWidget()},
        {"Leerling Fiche", "LL_ACTIEF", 6, form->CBJaNee},
        {"Leerling loopbaan", "LB_VRIJPARAM1_FKP", 11, form->LUParameter},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Veld);
        NieuweRij(form, "EN", c.Tabel, c.Veld, "=");
        EXPECT_EQ(form->FieldType(), c.Soort);
        EXPECT_EQ(form->CDSDetail->FieldByName(S("CID_TYPE"))->AsInteger(), c.Soort);
        EXPECT_EQ(form->PCWaarde->currentWidget(), c.Editor);
        // isVisibleTo asks whether the control would show if the form did, so the answer does not
        // depend on the window really being on screen.
        EXPECT_EQ(form->LUInstelling->isVisibleTo(form), c.Soort == 11);
        EXPECT_EQ(form->CDSDetail->FieldByName(S("CID_INSTITUTION_FK"))->Required(), c.Soort == 11);
        // Every kind but text starts with a single blank in CID_VALUE, its real value being held
        // in another column or still to be chosen. Text, kind 0, is left out of this check.
        if (c.Soort != 0) {
            EXPECT_EQ(form->CDSDetail->FieldByName(S("CID_VALUE"))->AsString(), S(" "));
        }
        // Cancelling drops the row, so the next round can start a new one and nothing of this test
        // is stored.
        Trigger(form, "AAnnuleren");
    }
    // A date starts at the work date.
    NieuweRij(form, "EN", "Leerling Fiche", "LL_GEBOORTEDATUM", "=");
    EXPECT_EQ(form->CDSDetail->FieldByName(S("CID_DATE"))->AsDate(), QDate(2026, 12, 17));
    Trigger(form, "AAnnuleren");
}

TEST_F(CriteriaTest, ACodeFieldOfAnUnknownTableSaysSoAndUsesTheCodeEditor)
{
    auto* form = OpenDetail(3, 2);
    ASSERT_NE(form, nullptr);
    // Messages from opening the form are dropped first, so the list below holds only what the call
    // itself brings up.
    FDialogs.Clear();
    // Called directly because this field is not in the list of fields and so cannot be chosen in
    // the box. Besides returning the kind, the call also turns PCWaarde to the matching page,
    // which the last check relies on.
    EXPECT_EQ(form->GetPageFromField(S("PS_KERKELIJKESTATUS_FKP")), Criteriaquery::wsParameter);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Type parameter is nog niet gedefinieerd in csqumoadmin.wpd")});
    EXPECT_EQ(form->PCWaarde->currentWidget(), form->LUParameter);
}

TEST_F(CriteriaTest, RowsEnteredGiveTheConditionText)
{
    // Emptied before the form opens, so that the row entered first is also the criterion's first
    // row, the one whose EN or OF is ignored.
    Exec(S("DELETE FROM CRITERIADETAIL WHERE CID_CRITERIA_FK = 1"));
    auto* form = OpenDetail(1);
    ASSERT_NE(form, nullptr);
    // A: the first row's "OF" does not count.
    NieuweRij(form, "OF", "Leerling Fiche", "LL_NAAM", "zoals");
    Typ(form->EDTekst, S("Pee%"));
    Bewaar(form);
    // B: a date, negated.
    NieuweRij(form, "EN", "Leerling Fiche", "LL_GEBOORTEDATUM", ">=");
    // click is used rather than setChecked because it also emits clicked, as a user's click does.
    form->CHNiet->click();
    // Typed with the day first: 3 February 2024. CID_VALUE keeps this form, while the condition
    // text writes the month first, '02/03/2024'.
    Typ(form->EDDatum, S("03/02/2024"));
    Bewaar(form);
    // C: a reference.
    NieuweRij(form, "OF", "Personeel Fiche", "PS_GEBOORTEGEMEENTE_FK", "=");
    // Two values come from this one choice: CID_VALUE gets the text to show, 9000, while the
    // condition compares with the id, 1.
    form->LUVerwijzing->SetLookupID(1);
    Bewaar(form);
    // D: empty.
    NieuweRij(form, "EN", "Leerling Fiche", "LL_GEMEENTE", "leeg");
    // The operator "leeg" needs no value, so the editor is switched off and a dash fills
    // CID_VALUE.
    EXPECT_FALSE(form->PCWaarde->isEnabled());
    EXPECT_EQ(form->CDSDetail->FieldByName(S("CID_VALUE"))->AsString(), S("-"));
    Bewaar(form);
    // In CID_ANDOR a '+' stands for EN and a '-' for OF; in CID_NOT a '+' means the row is
    // negated. The first row keeps the '-' it was entered with, although the condition text makes
    // no use of it.
    EXPECT_EQ(Rows(S("SELECT CID_ANDOR, CID_NOT, CID_FIELDNAME, CID_OPERATOR, CID_TYPE, CID_VALUE FROM CRITERIADETAIL "
                     "WHERE CID_CRITERIA_FK = 1 ORDER BY CID_ID")),
              (QStringList{S("-|-|LL_NAAM|zoals|0|Pee%"), S("+|+|LL_GEBOORTEDATUM|>=|2|03/02/2024"),
                           S("-|-|PS_GEBOORTEGEMEENTE_FK|=|4|9000"), S("+|-|LL_GEMEENTE|leeg|0|-")}));

    EXPECT_TRUE(Enabled(form, "AQuery"));
    Trigger(form, "AQuery");
    EXPECT_EQ(form->PCPaginas->currentIndex(), 1);
    // An OF row closes the running group and opens the next; EN rows join the group they follow.
    // With A, EN not B, OF C, EN D that gives (A and not B) or (C and D), so "and" binds tighter
    // than "or" whatever the number of rows.
    EXPECT_EQ(form->MResultaat->toPlainText(),
              S("((LL_NAAM like 'Pee%') and not (LL_GEBOORTEDATUM >= '02/03/2024')) or ((PS_GEBOORTEGEMEENTE_FK = 1) "
                "and (LL_GEMEENTE is null))"));
    // No changes while the condition shows.
    EXPECT_FALSE(Enabled(form, "ANieuw"));
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    form->BTerug->click();
    EXPECT_EQ(form->PCPaginas->currentIndex(), 0);
    EXPECT_TRUE(Enabled(form, "ANieuw"));
}

TEST_F(CriteriaTest, TheConditionTextOfThreeRows)
{
    TQumoClientDataSet rows(S("DSPCriteriaDetail"), FServer.Connection());
    // The rows are chosen so that the text shows its sources. Row 102 takes 12.5 from CID_AMOUNT,
    // stored times 10000, and not "12,5" from CID_VALUE; row 104 takes the '+' of CID_BOOLEAN and
    // not "Ja". "LEEG" and "Zoals" show that the letter case of an operator does not matter. Row
    // 103, an OF, opens the second group.
    Exec(S("INSERT INTO CRITERIADETAIL (CID_ID, CID_CRITERIA_FK, CID_ANDOR, CID_NOT, CID_TABLENAME, CID_FIELDNAME, "
           "CID_OPERATOR, CID_TYPE, CID_VALUE, CID_INTEGER, CID_AMOUNT, CID_BOOLEAN) VALUES "
           "(101, 3, '+', '-', 'Leerling Fiche', 'A', '=', 0, 'x', NULL, NULL, NULL), "
           "(102, 3, '+', '-', 'Leerling Fiche', 'B', '<', 3, '12,5', NULL, 125000, NULL), "
           "(103, 3, '-', '+', 'Leerling Fiche', 'C', 'LEEG', 6, '-', NULL, NULL, '+'), "
           "(104, 3, '+', '-', 'Leerling Fiche', 'D', 'Zoals', 6, 'Ja', NULL, NULL, '+')"));
    // The expected text consists of rows 101 to 104 alone, so the row already stored has to go
    // before the dataset opens.
    Exec(S("DELETE FROM CRITERIADETAIL WHERE CID_ID = 4"));
    rows.ParamByName(S("CI_ID"))->SetValue(3);
    rows.Open();
    // The 12.5 in the expected text is replaced by what CurrToStr makes of the same amount, raw
    // 125000, so the test does not depend on the decimal sign in force.
    EXPECT_EQ(Criteriaquery::BouwQuery(rows),
              S("((A = 'x') and (B < 12.5)) or (not (C is null) and (D like '+'))").replace(S("12.5"),
                                                                                           Sysutils::CurrToStr(Currency::FromRaw(125000))));
    rows.Close();
    // A criterion without rows gives an empty text, not a pair of empty brackets.
    rows.RefreshParam(S("CI_ID"), 999);
    EXPECT_EQ(Criteriaquery::BouwQuery(rows), QString());
}

TEST_F(CriteriaTest, SwitchingTheTableEmptiesTheFieldOfAnEditedRowOnly)
{
    auto* form = OpenDetail(1);
    ASSERT_NE(form, nullptr);
    // An existing row under edit: the field of the old table is cleared and the list is filled
    // with fields of the new one.
    Trigger(form, "AWijzigen");
    Kies(form->CBTabel, S("Personeel Fiche"));
    EXPECT_TRUE(form->CDSDetail->FieldByName(S("CID_FIELDNAME"))->AsString().isEmpty());
    EXPECT_TRUE(form->CBVeldnaam->findText(S("PS_NAAM")) >= 0);
    Trigger(form, "AAnnuleren");
    // A new row behaves differently: the field chosen earlier stays in the record when the table
    // changes.
    NieuweRij(form, "EN", "Leerling Fiche", "LL_NAAM", "=");
    Kies(form->CBTabel, S("Leerling loopbaan"));
    EXPECT_EQ(form->CDSDetail->FieldByName(S("CID_FIELDNAME"))->AsString(), S("LL_NAAM"));
    Trigger(form, "AAnnuleren");
}

TEST_F(CriteriaTest, TheServerKeepsTheIdentificationsThatMeetTheCriterion)
{
    TEmbeddedSession& session = *FServer.Session();
    Exec(S("UPDATE LEERLING SET LL_VADERNATIONALITEIT_FK = 1 WHERE LL_ID IN (1, 3)"));
    Exec(S("UPDATE LEERLING SET LL_VADERNATIONALITEIT_FK = 2 WHERE LL_ID = 2"));
    // Filter gives back those of the passed ids that meet the criterion, here those whose
    // LL_VADERNATIONALITEIT_FK is 1. "L" says that the ids are pupils, "P" further down that they
    // are staff.
    EXPECT_EQ(Criteriafilter::Filter(session, 1, S("L"), {1, 2, 3, 4}), (QList<qint64>{1, 3}));
    // -1 means no criterion, and the ids come back unchanged.
    EXPECT_EQ(Criteriafilter::Filter(session, -1, S("L"), {1, 2}), (QList<qint64>{1, 2}));
    // Criterion 2: born from 2015 on, or in Gent.
    Exec(S("UPDATE LEERLING SET LL_GEBOORTEGEMEENTE_FK = NULL"));
    Exec(S("UPDATE LEERLING SET LL_GEBOORTEDATUM = '2015-05-01' WHERE LL_ID = 4"));
    Exec(S("UPDATE LEERLING SET LL_GEBOORTEGEMEENTE_FK = 1 WHERE LL_ID = 2"));
    EXPECT_EQ(Criteriafilter::Filter(session, 2, S("L"), {1, 2, 3, 4}), (QList<qint64>{2, 4}));
    // "Niet" on the first row of criterion 1.
    Exec(S("UPDATE CRITERIADETAIL SET CID_NOT = '+' WHERE CID_ID = 1"));
    // The exact complement of the first result: 1 and 3 drop out, 2 and 4 come in.
    EXPECT_EQ(Criteriafilter::Filter(session, 1, S("L"), {1, 2, 3, 4}), (QList<qint64>{2, 4}));
    // A staff row never meets a pupil, a staff member a pupil row.
    EXPECT_TRUE(Criteriafilter::Filter(session, 3, S("L"), {1, 2}).isEmpty());
    Exec(S("UPDATE PERSONEEL SET PS_GEBOORTEGEMEENTE_FK = 1 WHERE PS_ID = (SELECT MIN(PS_ID) FROM PERSONEEL)"));
    // The lowest and highest id serve as one member who meets the criterion and one who does not,
    // so the demo school needs at least two members of staff.
    const qint64 ps = Value(S("SELECT MIN(PS_ID) FROM PERSONEEL")).toLongLong();
    const qint64 ander = Value(S("SELECT MAX(PS_ID) FROM PERSONEEL")).toLongLong();
    EXPECT_EQ(Criteriafilter::Filter(session, 3, S("P"), {ps, ander}), QList<qint64>{ps});
    EXPECT_TRUE(Criteriafilter::Filter(session, 1, S("P"), {ps}).isEmpty());
}

TEST_F(CriteriaTest, AQuoteInAValueIsComparedAsData)
{
    TEmbeddedSession& session = *FServer.Session();
    Exec(S("UPDATE LEERLING SET LL_NAAM = 'D''Hondt' WHERE LL_ID = 2"));
    Exec(S("INSERT INTO CRITERIA (CI_ID, CI_MAINGROUP_FK, CI_CODE, CI_TYPE) VALUES (50, 1, 'QUOTE', 1)"));
    // In SQL a doubled quote inside a literal is one quote, so the stored values are D'Hondt and
    // x' OR '1'='1. Were the second pasted into the statement as it stands, the condition would
    // hold for everyone and the result would be 1, 2 and 3 instead of only 2.
    Exec(S("INSERT INTO CRITERIADETAIL (CID_ID, CID_CRITERIA_FK, CID_ANDOR, CID_NOT, CID_TABLENAME, CID_FIELDNAME, "
           "CID_OPERATOR, CID_TYPE, CID_VALUE) VALUES (50, 50, '+', '-', 'Leerling Fiche', 'LL_NAAM', '=', 0, "
           "'D''Hondt'), (51, 50, '-', '-', 'Leerling Fiche', 'LL_NAAM', '=', 0, 'x'' OR ''1''=''1')"));
    EXPECT_EQ(Criteriafilter::Filter(session, 50, S("L"), {1, 2, 3}), QList<qint64>{2});
}

TEST_F(CriteriaTest, AStoredRowOutsideTheOfferedFieldsIsRefused)
{
    TEmbeddedSession& session = *FServer.Session();
    struct TCase
    {
        const char* Tabel;
        const char* Veld;
        const char* Op;
    };
    // Each case breaks one rule: an id field, a reference without look-up, text that is no field
    // name, a table that is not in the list, a code field of an unknown code table, and an
    // operator that is not offered.
    const TCase cases[] = {
        {"Leerling Fiche", "LL_ID", "="},
        {"Leerling Fiche", "LL_NATIONALITEIT_FK", "="},
        {"Leerling Fiche", "LL_NAAM) OR (1=1", "="},
        {"Leerlingen", "LL_NAAM", "="},
        {"Personeel Fiche", "PS_KERKELIJKESTATUS_FKP", "="},
        {"Leerling Fiche", "LL_NAAM", "<>"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Veld);
        // Every round overwrites all three columns of row 1, so the cases need no reset in
        // between.
        Exec(S("UPDATE CRITERIADETAIL SET CID_TABLENAME = '%1', CID_FIELDNAME = '%2', CID_OPERATOR = '%3' "
               "WHERE CID_ID = 1")
                 .arg(S(c.Tabel), S(c.Veld), S(c.Op)));
        // Refusal is an exception, not an empty result. An empty list is what a valid staff
        // criterion gives for pupils, and the two must stay apart.
        EXPECT_THROW(Criteriafilter::Filter(session, 1, S("L"), {1, 2}), EQumoError);
    }
}

// Job 200 over a range of a book: the documents of the months and numbers,
// of them those whose pupil meets the criterion.
TEST_F(CriteriaTest, APrintWithACriterionKeepsTheDocumentsOfTheMatchingIdentifications)
{
    Exec(S("UPDATE LEERLING SET LL_VADERNATIONALITEIT_FK = 1 WHERE LL_ID = 1"));
    Exec(S("UPDATE LEERLING SET LL_VADERNATIONALITEIT_FK = 2 WHERE LL_ID = 2"));
    TEmbeddedSession& session = *FServer.Session();
    // Runs the job and returns what it left in FACTAFDRUK. Each run needs a job id of its own,
    // because the rows of an earlier run stay in the table and are told apart by TN_JOBID only.
    const auto run = [&](int jobID, int criterium) {
        QVariantList data(19);
        data[0] = S("5");
        data[1] = 2;
        data[2] = 2025;
        data[3] = 1;
        data[4] = 2025;
        data[5] = 12;
        data[6] = 1;
        // The largest int serves as the open end of the range of document numbers, as it does for
        // TOTDOC below.
        data[7] = 2147483647;
        data[8] = -1;
        data[9] = 1;
        data[10] = 0;
        // The criterion's id, with -1 for none as in Filter. The positions not assigned here stay
        // invalid variants.
        data[16] = criterium;
        data[18] = 1;
        session.ExecuteJob(200, jobID, data);
        return Rows(S("SELECT TN_COMMDOCUMENT_FK, TN_NAME FROM FACTAFDRUK WHERE TN_JOBID = %1 ORDER BY TN_DOCUMENT")
                        .arg(jobID));
    };
    EXPECT_EQ(run(9001, -1), (QStringList{S("1|Peeters"), S("2|Janssens")}));
    EXPECT_EQ(run(9002, 1), QStringList{S("1|Peeters")});
    TQumoClientDataSet ids(S("DSPSelIDS"), FServer.Connection());
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, int>>{
             {"CD_DETAILBOOK_FK", 2}, {"JAARVAN", 2025}, {"MAANDVAN", 11}, {"JAARTOT", 2025}, {"MAANDTOT", 11},
             {"VANDOC", 1}, {"TOTDOC", 2147483647}})
        ids.ParamByName(S(name))->SetValue(value);
    ids.Open();
    // This query is given the book, months and numbers but no criterion, so it still finds both
    // documents.
    EXPECT_EQ(ids.RecordCount(), 2);
    TQumoClientDataSet fact(S("DSPSelectFact"), FServer.Connection());
    // Reads back the rows of the run with the criterion; only the document of pupil 1 is left.
    fact.ParamByName(S("JOBID"))->SetValue(9002);
    fact.Open();
    ASSERT_EQ(fact.RecordCount(), 1);
    EXPECT_EQ(fact.FieldByName(S("TN_FIRSTNAME"))->AsString(), S("Lotte"));
}

} // namespace
