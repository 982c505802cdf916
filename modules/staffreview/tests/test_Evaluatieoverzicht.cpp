// The masters of the evaluation screens on the demo school, through the
// form manager and from the menu: the institutions and governing bodies
// with their hidden link to the staff, the unknown governing body hidden
// by its filter, the staff list of an institution for the three periods of
// "Filtering" and that of a governing body for the school year, the name
// columns sorting on their sort names.

#include "Frmpersoneeltest.h"
#include "Frmpsevaluatieoverzicht.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Filterbar.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>

namespace {

const auto Column = Datasetkolom::Waarden;

class EvaluatieoverzichtTest : public TModuleTest
{
protected:
    EvaluatieoverzichtTest() : TModuleTest("EvaluatieoverzichtTest") {}

    // Bart De Wilde (2), who stays at De Zonnebloem, left Sint-Michiels on
    // 31 August 2024.
    void PrepareServer() override
    {
        FServer.Session()->Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, "
                                  "DV_VAN, DV_TOT) VALUES (154001, 2, 2, 2, '2020-09-01', '2024-08-31')"));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffreview");
    }

    // The screen with its default master, as the form manager opens it.
    template <class T>
    T* OpenWithBrowser()
    {
        QPointer<TQumoForm> geopend;
        Qumodlg::RunAction([&] { geopend = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName()); });
        auto* form = dynamic_cast<T*>(geopend.data());
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }
};

TEST_F(EvaluatieoverzichtTest, TheStaffOfAnInstitutionInTheChosenPeriod)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 3, 10), QTime(8, 0));
    auto* lijst = OpenWithBrowser<TPSEvaluatieOverzichtPSISForm>();
    ASSERT_NE(lijst, nullptr);
    auto* instellingen = dynamic_cast<TPSEvaluatieOverzichtISForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), 2));
    // Opened on the work date.
    EXPECT_TRUE(lijst->RBFiltering(Evaluatieregels::fOpWerkdatum)->isChecked());
    EXPECT_EQ(lijst->RGFiltering()->title(), S("Filtering"));

    const struct
    {
        Evaluatieregels::TFiltering Filtering;
        QDate Begin;
        QDate Eind;
        bool Vertrokken;
    } cases[] = {
        {Evaluatieregels::fOpWerkdatum, {2025, 3, 10}, {2025, 3, 10}, false},
        {Evaluatieregels::fDitSchooljaar, {2024, 9, 1}, {2025, 8, 31}, false},
        {Evaluatieregels::fVoorbije3Jaar, {2022, 3, 10}, {2025, 8, 31}, true},
    };
    TQumoClientDataSet* personeel = lijst->CDSBrowse();
    for (const auto& c : cases) {
        lijst->RBFiltering(c.Filtering)->click();
        EXPECT_EQ(personeel->ParamByName(S("BeginDatum"))->AsDate(), c.Begin) << int(c.Filtering);
        EXPECT_EQ(personeel->ParamByName(S("EindDatum"))->AsDate(), c.Eind) << int(c.Filtering);
        EXPECT_EQ(personeel->ParamByName(S("SC_ID"))->AsInteger(), 2);
        const QStringList dienstverbanden = Column(*personeel, "DV_ID");
        // Katrien Van Acker (2) and Ann Smets (6) work there throughout.
        EXPECT_TRUE(dienstverbanden.contains(S("2"))) << int(c.Filtering);
        EXPECT_TRUE(dienstverbanden.contains(S("6"))) << int(c.Filtering);
        EXPECT_EQ(dienstverbanden.contains(S("154001")), c.Vertrokken) << int(c.Filtering);
        for (const QString& is : Column(*personeel, "IS_ID"))
            EXPECT_EQ(is, S("2"));
        for (const QString& im : Column(*personeel, "IM_ID"))
            EXPECT_EQ(im, S("1"));
    }
    // The other institution: its own staff, in the period chosen.
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), 1));
    EXPECT_EQ(personeel->ParamByName(S("SC_ID"))->AsInteger(), 1);
    EXPECT_EQ(personeel->ParamByName(S("BeginDatum"))->AsDate(), QDate(2022, 3, 10));
    EXPECT_FALSE(Column(*personeel, "DV_ID").contains(S("2")));
    EXPECT_TRUE(Column(*personeel, "DV_ID").contains(S("1")));
    EXPECT_TRUE(Column(*personeel, "DV_ID").contains(S("90")));

    // The name columns sort on their sort names.
    for (const auto& [kolom, sortering] : {std::pair{"PS_NAAM", "PS_NAAMSORT"}, std::pair{"PS_VOORNAAM", "PS_VOORNAAMSORT"}}) {
        const int column = lijst->DBGBrowse()->ColumnByName(S(kolom));
        ASSERT_GE(column, 0) << kolom;
        lijst->DBGBrowse()->SortByColumn(column);
        EXPECT_EQ(personeel->IndexFieldNames(), S(sortering));
    }
    // The columns of the list, in order.
    QStringList zichtbaar;
    for (int i = 0; i < personeel->FieldCount(); ++i)
        if (personeel->Fields(i)->Visible())
            zichtbaar << personeel->Fields(i)->FieldName();
    EXPECT_EQ(zichtbaar, (QStringList{S("PS_NAAM"), S("PS_VOORNAAM"), S("PS_STAMBOEKNUMMER"), S("PS_GEBOORTEDATUM")}));
}

TEST_F(EvaluatieoverzichtTest, TheGoverningBodiesHideTheUnknownOneUntilTheFilterIsOff)
{
    Exec(S("INSERT INTO INRICHTENDEMACHT (IM_ID, IM_CODE, IM_NAAMOFFICIEEL, IM_NAAMGEBRUIKER) "
           "VALUES (0, '?', 'Onbekende inrichtende macht', 'Onbekend')"));
    QPointer<TQumoForm> geopend;
    Qumodlg::RunAction([&] { geopend = Mgrdock::NewQumoForm(nullptr, S("TPSEvaluatieOverzichtIMForm")); });
    auto* machten = dynamic_cast<TPSEvaluatieOverzichtIMForm*>(geopend.data());
    ASSERT_NE(machten, nullptr);
    EXPECT_EQ(machten->TabCaption(), S("Overzicht IM"));
    EXPECT_FALSE(Column(*machten->CDSBrowse(), "IM_ID").contains(S("0")));
    EXPECT_TRUE(Column(*machten->CDSBrowse(), "IM_ID").contains(S("1")));
    QAction* filter = machten->FilterBar()->FilterAction(S("Geen onbekende inrichtende macht"));
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->isChecked());
    filter->trigger();
    EXPECT_TRUE(Column(*machten->CDSBrowse(), "IM_ID").contains(S("0")));
    EXPECT_EQ(machten->CDSBrowse()->IndexFieldNames(), S("IM_NAAMOFFICIEEL"));

    // The staff link is the list's default, though no button offers it.
    const TQumoFormLink* link = machten->FormLinkByName(S("Overzicht personeel"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->Hidden);
    EXPECT_EQ(link->FormClassName, S("TPSEvaluatieOverzichtPSIMForm"));
    EXPECT_TRUE(machten->OfferedFormLinks().isEmpty());
    ASSERT_TRUE(machten->CDSBrowse()->Locate(S("IM_ID"), 1));
    QPointer<TQumoForm> personeelForm;
    Qumodlg::RunAction([&] { personeelForm = machten->OpenDefaultFormLink(); });
    auto* lijst = dynamic_cast<TPSEvaluatieOverzichtPSIMForm*>(personeelForm.data());
    ASSERT_NE(lijst, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    // Always the work date's school year, without choices.
    TQumoClientDataSet* personeel = lijst->CDSBrowse();
    EXPECT_EQ(personeel->ParamByName(S("IM_ID"))->AsInteger(), 1);
    EXPECT_EQ(personeel->ParamByName(S("BeginDatum"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(personeel->ParamByName(S("EindDatum"))->AsDate(), QDate(2027, 8, 31));
    EXPECT_EQ(lijst->RBFiltering(Evaluatieregels::fOpWerkdatum), nullptr);
    // Both schools' staff, each relation with its institution number; the
    // one who left is not there.
    const QStringList nummers = Column(*personeel, "SC_INSTELLINGSNUMMER");
    EXPECT_TRUE(nummers.contains(S("012345")));
    EXPECT_TRUE(nummers.contains(S("023456")));
    EXPECT_FALSE(Column(*personeel, "DV_ID").contains(S("154001")));
    QStringList zichtbaar;
    for (int i = 0; i < personeel->FieldCount(); ++i)
        if (personeel->Fields(i)->Visible())
            zichtbaar << personeel->Fields(i)->FieldName();
    EXPECT_EQ(zichtbaar, (QStringList{S("SC_INSTELLINGSNUMMER"), S("PS_NAAM"), S("PS_VOORNAAM"), S("PS_STAMBOEKNUMMER"),
                                      S("PS_GEBOORTEDATUM"), S("DV_VAN"), S("DV_TOT")}));
    // "Competenties" leads to the staff member's competences here and to
    // the catalogue from an institution; the staff file opens read only.
    EXPECT_EQ(lijst->FormLinkByName(S("Competenties"))->FormClassName, S("TPersoneelCompetentiesForm"));
    for (const char* name : {"Fiche", "Opdrachten", "Dienstonderbrekingen"})
        EXPECT_TRUE(lijst->FormLinkByName(S(name))->ReadOnly) << name;
    for (const char* name : {"Opvolging", "Dienstverband", "Competenties", "Personeel documenten"})
        EXPECT_FALSE(lijst->FormLinkByName(S(name))->ReadOnly) << name;
    std::unique_ptr<TQumoForm> is(FormManager().CreateForm(nullptr, S("TPSEvaluatieOverzichtPSISForm")));
    EXPECT_EQ(dynamic_cast<TQumoDBForm*>(is.get())->FormLinkByName(S("Competenties"))->FormClassName,
              S("TCompetentiesFicheForm"));
    std::unique_ptr<TQumoForm> inst(FormManager().CreateForm(nullptr, S("TPSEvaluatieOverzichtISForm")));
    const TQumoFormLink* isLink = dynamic_cast<TQumoDBForm*>(inst.get())->FormLinkByName(S("Overzicht personeel"));
    ASSERT_NE(isLink, nullptr);
    EXPECT_TRUE(isLink->Hidden);
}

TEST_F(EvaluatieoverzichtTest, TheQuestionnairesOpenFromThePersonnelMenuWithTheGoverningBodies)
{
    auto* formulieren = OpenFromMenu<TPersoneelTestForm>();
    ASSERT_NE(formulieren, nullptr);
    auto* machten = dynamic_cast<TPSEvaluatieOverzichtIMForm*>(formulieren->GetMasterBrowserForm());
    ASSERT_NE(machten, nullptr);
    ASSERT_TRUE(machten->CDSBrowse()->Locate(S("IM_ID"), 1));
    EXPECT_EQ(Column(*formulieren->CDSDefinities(), "VD_CODE"),
              (QStringList{S("FUNCGESPR"), S("KLASOBS"), S("ZELFEVAL")}));
    EXPECT_EQ(Column(*formulieren->CDSDefinities(), "VD_TypeTekst"),
              (QStringList{S("Vragenlijst"), S("Test"), S("Vragenlijst")}));
    // The staff of the governing body through its default link.
    QPointer<TQumoForm> lijst;
    Qumodlg::RunAction([&] { lijst = machten->OpenDefaultFormLink(); });
    auto* personeel = dynamic_cast<TPSEvaluatieOverzichtPSIMForm*>(lijst.data());
    ASSERT_NE(personeel, nullptr);
    EXPECT_FALSE(personeel->CDSBrowse()->IsEmpty());
}

} // namespace
