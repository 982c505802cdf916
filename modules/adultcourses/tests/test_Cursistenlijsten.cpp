// The participant lists of adult education on the demo school's centre
// (CVO Zonnedal), opened through the form manager as the menu opens them
// and driven through their widgets: the period choice and its dates, the
// parameters each provider has, the stored choice, the link offers, the
// class list's stopped participants and prints, the waiting-list colour and
// the per-tariff list with its picker.

#include "Adultcoursestest.h"
#include "Frmbrowsevwoallecursisten.h"
#include "Frmbrowsevwocursinstelling.h"
#include "Frmbrowsevwocursistenooitinschool.h"
#include "Frmbrowsevwocursistenpertarief.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmbrowsevwoklascursisten.h"
#include "Frmbrowsevwoklas.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeView>

namespace {

constexpr int cCentrum = 7701; // IS_ID and SC_ID of CVO Zonnedal
constexpr int cNT2Klas = 7703;  // NT2 A1 in 2026-2027
constexpr int cSpaansKlas = 7704;

class CursistenlijstenTest : public TAdultcoursesTest
{
protected:
    CursistenlijstenTest() : TAdultcoursesTest("CursistenlijstenTest") {}

    // A list opened as the menu opens it: its default master first, on the
    // centre.
    template <class T>
    T* Open()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName()); });
        auto* result = dynamic_cast<T*>(form);
        EXPECT_NE(result, nullptr) << T::StaticClassName().toStdString();
        // The institution list at the head of the chain (a class list
        // comes between for the participants of a class).
        TQumoForm* master = result ? result->GetMasterBrowserForm() : nullptr;
        while (master && master->GetMasterBrowserForm())
            master = master->GetMasterBrowserForm();
        if (auto* instellingen = dynamic_cast<TBrowseVWOInstellingForm*>(master)) {
            EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cCentrum));
        }
        return result;
    }

    static QStringList Sorted(QStringList values)
    {
        values.sort();
        return values;
    }

    // The class list on the class: a list of the centre's classes stands in
    // for the class list it follows.
    TBrowseVWOKlasCursistenForm* OpenKlas(int klas)
    {
        FKlassen = std::make_unique<TQumoClientDataSet>(S("DSPBrowseVWOKlasInPeriode"));
        FKlassen->ParamByName(S("IS_ID"))->SetValue(cCentrum);
        FKlassen->ParamByName(S("BeginDatum"))->SetValue(QDate(1900, 1, 1));
        FKlassen->ParamByName(S("EindDatum"))->SetValue(QDate(2999, 1, 1));
        FKlassen->Open();
        EXPECT_TRUE(FKlassen->Locate(S("VWK_ID"), klas));
        FKlassenSource = std::make_unique<TDataSource>();
        FKlassenSource->SetDataSet(FKlassen.get());
        auto* form = dynamic_cast<TBrowseVWOKlasCursistenForm*>(
            Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOKlasCursistenForm"), FKlassenSource.get()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    void TearDown() override
    {
        // The screens go before the class list they follow.
        SluitAlles();
        FKlassenSource.reset();
        FKlassen.reset();
        TModuleTest::TearDown();
    }

    std::unique_ptr<TQumoClientDataSet> FKlassen;
    std::unique_ptr<TDataSource> FKlassenSource;

    static QStringList Values(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        dataSet.First();
        return values;
    }

    static QString Naam(TDataSet& dataSet)
    {
        return dataSet.FieldByName(S("LL_NAAM"))->AsString();
    }

    static void Kies(TBrowseVWOCursistenForm* form, int item)
    {
        auto* button = form->findChild<QRadioButton*>(S("RBSituatie%1").arg(item));
        ASSERT_NE(button, nullptr) << item;
        button->click();
    }

    static QString Param(TQumoClientDataSet* ds, const char* name)
    {
        TParam* param = ds->FindParam(S(name));
        return param ? param->Value().toDate().toString(Qt::ISODate) : S("(geen)");
    }
};

// --- the period choice ----------------------------------------------------------

TEST_F(CursistenlijstenTest, ThePeriodItemsFollowTheWorkDate)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 11, 15), QTime(9, 0));
    Adminprefs::GebruikSysteemDatum() = false;
    const QString werkdatum = Adminprefs::WerkdatumAsString();
    struct TCase
    {
        int Item;
        const char* Caption;
        QDate Begin;
        QDate Eind;
    };
    const TCase instelling[] = {
        {0, "Werkdatum ", QDate(2024, 11, 15), QDate(2024, 11, 15)},
        {1, "schooljaar 2024 - 2025 ", QDate(2024, 9, 1), QDate(2025, 6, 30)},
        {2, "1ste semester 2024 - 2025 ", QDate(2024, 9, 1), QDate(2025, 1, 31)},
        {3, "2de semester 2024 - 2025 ", QDate(2025, 2, 1), QDate(2025, 6, 30)},
        {4, "Volgend schooljaar 2025 - 2026 ", QDate(2025, 9, 1), QDate(2026, 6, 30)},
    };
    auto* form = Open<TBrowseVWOInstellingCursistenForm>();
    ASSERT_NE(form, nullptr);
    auto* box = form->findChild<QGroupBox*>(S("RGSituatie"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), S("Toon lijst cursisten voor"));
    ASSERT_EQ(form->SituatieCount(), 5);
    for (const TCase& c : instelling) {
        SCOPED_TRACE(c.Item);
        const QString caption = c.Item == 0 ? S(c.Caption) + werkdatum : S(c.Caption);
        EXPECT_EQ(form->findChild<QRadioButton*>(S("RBSituatie%1").arg(c.Item))->text(), caption);
        Kies(form, c.Item);
        EXPECT_EQ(form->Situatie(), c.Item);
        // The list read again with the period.
        EXPECT_EQ(Param(form->CDSBrowse(), "BEGINDATUM"), c.Begin.toString(Qt::ISODate));
        EXPECT_EQ(Param(form->CDSBrowse(), "EINDDATUM"), c.Eind.toString(Qt::ISODate));
    }

    // The class list: item 4 every date, item 5 the stopped participants.
    auto* klas = Open<TBrowseVWOKlasCursistenForm>();
    ASSERT_NE(klas, nullptr);
    ASSERT_EQ(klas->SituatieCount(), 6);
    EXPECT_EQ(klas->SituatieCaption(4), S("Alle"));
    EXPECT_EQ(klas->SituatieCaption(5), S("Toon voortijdig gestopte cursisten"));
    Kies(klas, 4);
    EXPECT_EQ(Param(klas->CDSBrowse(), "BEGINDATUM"), S("1899-12-30"));
    EXPECT_EQ(Param(klas->CDSBrowse(), "EINDDATUM"), S("2999-12-31"));

    // With the system date the captions say so.
    Adminprefs::GebruikSysteemDatum() = true;
    auto* systeem = Open<TBrowseVWOCursistenPerTariefForm>();
    ASSERT_NE(systeem, nullptr);
    EXPECT_TRUE(systeem->SituatieCaption(0).startsWith(S("Vandaag "))) << systeem->SituatieCaption(0).toStdString();
    EXPECT_TRUE(systeem->SituatieCaption(1).startsWith(S("Dit schooljaar "))) << systeem->SituatieCaption(1).toStdString();
    EXPECT_EQ(systeem->SituatieCaption(4), S("Alle"));
}

TEST_F(CursistenlijstenTest, OnlyTheParametersTheProviderHasAreFilled)
{
    // All participants: no period, no parameters.
    auto* alle = Open<TBrowseVWOAlleCursistenForm>();
    ASSERT_NE(alle, nullptr);
    EXPECT_EQ(alle->SituatieCount(), 0);
    EXPECT_EQ(alle->findChild<QGroupBox*>(S("RGSituatie")), nullptr);
    EXPECT_EQ(alle->CDSBrowse()->Params().Count(), 0);
    EXPECT_TRUE(alle->CDSBrowse()->Active());
    EXPECT_EQ(alle->CDSBrowse()->RecordCount(), 20);

    // Ever enrolled: the school only.
    auto* ooit = Open<TBrowseVWOCursistenOoitInSchoolForm>();
    ASSERT_NE(ooit, nullptr);
    EXPECT_EQ(ooit->SituatieCount(), 0);
    QStringList namen;
    for (int i = 0; i < ooit->CDSBrowse()->Params().Count(); ++i)
        namen << ooit->CDSBrowse()->Params().Items(i)->Name().toUpper();
    EXPECT_EQ(namen, QStringList{S("SC_ID")});
    EXPECT_EQ(ooit->CDSBrowse()->RecordCount(), 20);

    // Enrolled on the work date (17/12/2026): all but the one who left in
    // June 2026; no "werkdatum" on that provider.
    auto* instelling = Open<TBrowseVWOInstellingCursistenForm>();
    ASSERT_NE(instelling, nullptr);
    EXPECT_EQ(instelling->CDSBrowse()->FindParam(S("werkdatum")), nullptr);
    EXPECT_EQ(Param(instelling->CDSBrowse(), "BEGINDATUM"), S("2026-12-17"));
    EXPECT_EQ(instelling->CDSBrowse()->RecordCount(), 19);
    EXPECT_FALSE(Values(*instelling->CDSBrowse(), "LL_NAAM").contains(S("Thys")));
    // The year before (item 1 of school year 2025): the four enrolled then.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    Kies(instelling, 1);
    EXPECT_EQ(Sorted(Values(*instelling->CDSBrowse(), "LL_NAAM")),
              (QStringList{S("Quintelier"), S("Raes"), S("Segers"), S("Thys")}));
}

TEST_F(CursistenlijstenTest, TheStoredChoiceComesBackOnlyAsZeroOrOne)
{
    const struct
    {
        int Stored;
        int Shown;
    } cases[] = {{1, 1}, {3, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        {
            TMemIniFile ini(Cliconf::GetSettingsIniFileName());
            ini.WriteInteger(S("TBrowseVWOInstellingCursistenForm.Defaults"), S("SituationOn"), c.Stored);
            ini.UpdateFile();
        }
        auto* form = Open<TBrowseVWOInstellingCursistenForm>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Situatie(), c.Shown);
        SluitAlles();
    }
    // The choice is kept when the list closes.
    auto* form = Open<TBrowseVWOInstellingCursistenForm>();
    ASSERT_NE(form, nullptr);
    Kies(form, 2);
    form->SaveFormSettings();
    EXPECT_EQ(TMemIniFile(Cliconf::GetSettingsIniFileName())
                  .ReadInteger(S("TBrowseVWOInstellingCursistenForm.Defaults"), S("SituationOn"), -1),
              2);
}

// --- the links ---------------------------------------------------------------------

TEST_F(CursistenlijstenTest, TheLinksOfferedFollowTheInstitution)
{
    const QStringList alle = TBrowseVWOCursistenForm::TabLinks();
    ASSERT_EQ(alle.size(), 21);
    const auto zonder = [&alle](const QList<int>& weg) {
        QStringList links;
        for (int i = 0; i < alle.size(); ++i)
            if (!weg.contains(i))
                links << alle[i];
        return links;
    };
    // All participants: neither the institution tabs nor the career tabs.
    auto* lijst = Open<TBrowseVWOAlleCursistenForm>();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(Beschikbaar(*lijst), (QStringList{S("Fiche"), S("Extra adressen"), S("LED Studiebewijzen"),
                                                S("Vrijstellingen"), S("Begeleidingen")}));
    EXPECT_EQ(lijst->DefaultLink(), S("Fiche"));
    // Enrolled in the institution, under the institution list: every tab.
    auto* instelling = Open<TBrowseVWOInstellingCursistenForm>();
    ASSERT_NE(instelling, nullptr);
    ASSERT_NE(dynamic_cast<TBrowseVWOCursInstellingForm*>(instelling->GetMasterBrowserForm()), nullptr);
    EXPECT_EQ(Beschikbaar(*instelling), alle);
    // The class list under a class without institution: the career tabs
    // go once the data are open, the institution's stay.
    auto* klas = OpenKlas(cSpaansKlas);
    ASSERT_NE(klas, nullptr);
    EXPECT_EQ(Beschikbaar(*klas), zonder({3, 4, 5, 6, 7, 8, 11, 19}));
    // A link withdrawn stays withdrawn when the list reads again.
    klas->SetSituatie(4);
    EXPECT_EQ(Beschikbaar(*klas), zonder({3, 4, 5, 6, 7, 8, 11, 19}));
    // The read-only tabs.
    for (const char* name : {"LED Studiebewijzen", "Curriculum eigen school", "Curriculum andere scholen",
                             "Vrijstellingen CVO"})
        EXPECT_TRUE(klas->FormLinkByName(S(name))->ReadOnly) << name;
    EXPECT_EQ(klas->FormLinkByName(S("LED Studiebewijzen"))->FormClassName, S("TVWOCursistLEDForm"));
}

TEST_F(CursistenlijstenTest, TheListOffersItsTabsAndTheExemptionsNeedAnInstitution)
{
    auto* lijst = Open<TBrowseVWOAlleCursistenForm>();
    ASSERT_NE(lijst, nullptr);
    ASSERT_GT(lijst->CDSBrowse()->RecordCount(), 0);
    // The file, the LED certificates, the exemptions and the guidance
    // records are offered; the free fields, taken away from a list without
    // institution, keep a hidden action. The exemptions work within an
    // institution: opened from this list anyway, they say why not.
    QStringList aangeboden;
    for (const TQumoFormLink* link : lijst->OfferedFormLinks())
        aangeboden << link->Name;
    EXPECT_EQ(aangeboden, (QStringList{S("Fiche"), S("LED Studiebewijzen"), S("Vrijstellingen"), S("Begeleidingen")}));
    QStringList zichtbaar;
    for (const QAction* action : lijst->LinkBar()->actions())
        if (action->isVisible())
            zichtbaar << action->objectName();
    EXPECT_EQ(zichtbaar, (QStringList{S("ALink_Fiche"), S("ALink_LED Studiebewijzen"), S("ALink_Vrijstellingen"),
                                      S("ALink_Begeleidingen")}));
    FDialogs.Clear();
    Qumodlg::RunAction([&] { lijst->OpenFormLink(S("Vrijstellingen")); });
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Kon overzicht met instelling ID niet vinden"));
    FDialogs.Clear();
    // The institution list opens the enrolled participants, its default link.
    auto* instellingen = dynamic_cast<TBrowseVWOCursInstellingForm*>(
        Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOCursInstellingForm")));
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cCentrum));
    QStringList links;
    for (const TQumoFormLink& link : instellingen->FormLinks())
        links << link.Name + S("=") + link.FormClassName;
    EXPECT_EQ(links, (QStringList{S("Klassen=TBrowseVWOKlasForm"),
                                  S("Opleidingen=TBrowseVWOIngerichteOpleidingsVariantenForm"),
                                  S("Ingeschreven cursisten=TBrowseVWOInstellingCursistenForm"),
                                  S("Ooit ingeschreven cursisten=TBrowseVWOCursistenOoitInSchoolForm")}));
    auto* cursisten = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(instellingen->OpenDefaultFormLink());
    ASSERT_NE(cursisten, nullptr);
    EXPECT_EQ(cursisten->CDSBrowse()->RecordCount(), 19);
    // The class list and the training variants are there.
    EXPECT_NE(instellingen->findChild<QAction*>(S("ALink_Klassen")), nullptr);
    EXPECT_NE(instellingen->findChild<QAction*>(S("ALink_Opleidingen")), nullptr);
    EXPECT_NE(instellingen->findChild<QAction*>(S("ALink_Ingeschreven cursisten")), nullptr);
    auto* wizard = Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOInstellingWizardForm"));
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->Caption(), S("VWO Hulpschermen: Overzicht instellingen inschrijfwizard"));
}

// --- the class list -------------------------------------------------------------------

TEST_F(CursistenlijstenTest, TheClassListShowsItsParticipantsAndThoseWhoStoppedEarly)
{
    auto* klas = OpenKlas(cSpaansKlas);
    ASSERT_NE(klas, nullptr);
    TQumoClientDataSet* ds = klas->CDSBrowse();
    // On the work date (17/12/2026): Declercq stopped on 20/11/2026.
    EXPECT_EQ(ds->ProvName(), S("DSPBrowseVWOCursistPerKlas"));
    // Kums follows Spanish in two lines, the second from February.
    EXPECT_EQ(Values(*ds, "LL_NAAM"),
              (QStringList{S("Bogaert"), S("Francken"), S("Hendrickx"), S("Jonckheere"), S("Kums"), S("Lenaerts"),
                           S("Nijs"), S("Proost"), S("Raes")}));
    // Every date: with him.
    Kies(klas, 4);
    EXPECT_EQ(ds->RecordCount(), 11);
    // Item 5: those who stopped early in the work year, on its own provider.
    Kies(klas, 5);
    EXPECT_EQ(ds->ProvName(), S("DSPBrowseVWOCursistVoortijdigGestopt"));
    EXPECT_EQ(Param(ds, "BEGINDATUM"), S("2026-09-01"));
    EXPECT_EQ(Param(ds, "EINDDATUM"), S("2027-08-31"));
    EXPECT_EQ(Values(*ds, "LL_NAAM"), QStringList{S("Declercq")});
    EXPECT_EQ(ds->FieldByName(S("STOPZETTINGSMOTIVATIE_CODE"))->AsString(), S("WERK"));
    // And back.
    Kies(klas, 0);
    EXPECT_EQ(ds->ProvName(), S("DSPBrowseVWOCursistPerKlas"));
    EXPECT_EQ(ds->RecordCount(), 9);
    // The columns and the flags behind them.
    QStringList zichtbaar;
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields(i)->Visible())
            zichtbaar << ds->Fields(i)->FieldName();
    EXPECT_EQ(zichtbaar.size(), 16) << zichtbaar.join(u',').toStdString();
    ASSERT_TRUE(ds->Locate(S("LL_NAAM"), S("Bogaert")));
    EXPECT_EQ(ds->FieldByName(S("VL_FINANCIERBAAR"))->AsString(), S("-"));
    EXPECT_EQ(ds->FieldByName(S("VMV_CODE"))->AsString(), S("M1SP"));
    ASSERT_TRUE(ds->Locate(S("LL_NAAM"), S("Francken")));
    EXPECT_EQ(ds->FieldByName(S("VTA_CODE"))->AsString(), S("WZ"));
}

TEST_F(CursistenlijstenTest, AWaitingListRowIsPaintedUnlessFocusedAndNamesSortOnTheirSortNames)
{
    auto* klas = OpenKlas(cSpaansKlas);
    ASSERT_NE(klas, nullptr);
    TQumoClientDataSet* ds = klas->CDSBrowse();
    TQumoDBgrid* grid = klas->DBGBrowse();
    const QColor wachtlijst = Iscolor::ColorToQColor(Adminprefs::WachtlijstKleur());
    ASSERT_TRUE(ds->Locate(S("LL_NAAM"), S("Francken")));
    const int francken = ds->RecNo() - 1;
    ASSERT_TRUE(ds->Locate(S("LL_NAAM"), S("Bogaert")));
    const int bogaert = ds->RecNo() - 1;
    const auto kleur = [grid](int row) { return grid->model()->data(grid->model()->index(row, 0), Qt::BackgroundRole); };
    EXPECT_EQ(kleur(francken).value<QColor>(), wachtlijst);
    EXPECT_FALSE(kleur(bogaert).isValid());
    // The focused row keeps the grid's own colours.
    ds->SetRecNo(francken + 1);
    EXPECT_FALSE(kleur(francken).isValid());

    // A click on the name's column sorts on the sort name, again descending.
    const int naam = grid->ColumnByName(S("LL_NAAM"));
    ASSERT_GE(naam, 0);
    grid->SortByColumn(naam);
    EXPECT_EQ(ds->IndexFieldNames(), S("LL_NAAMSORT"));
    grid->SortByColumn(naam);
    EXPECT_EQ(ds->IndexFieldNames(), S("LL_NAAMSORT DESC"));
    grid->SortByColumn(grid->ColumnByName(S("LL_VOORNAAM")));
    EXPECT_EQ(ds->IndexFieldNames(), S("LL_VOORNAAMSORT"));
    grid->SortByColumn(grid->ColumnByName(S("VMV_CODE")));
    EXPECT_EQ(ds->IndexFieldNames(), S("VMV_CODE"));
}

TEST_F(CursistenlijstenTest, TheClassListsPrintsTellTheirListType)
{
    EXPECT_EQ(TBrowseVWOKlasCursistenForm::LijstType(S("Telefoon lijst")), 3);
    EXPECT_EQ(TBrowseVWOKlasCursistenForm::LijstType(S("Email lijst")), 4);
    EXPECT_EQ(TBrowseVWOKlasCursistenForm::LijstType(S("TELEFOON- en EMAILlijst")), 7);
    EXPECT_EQ(TBrowseVWOKlasCursistenForm::LijstType(S("Klaslijst")), 0);
    EXPECT_EQ(TBrowseVWOKlasCursistenForm::LijstType(S("E-mail")), 0);

    auto* klas = OpenKlas(cNT2Klas);
    ASSERT_NE(klas, nullptr);
    const auto rapporten = [](const TQumoDBForm& form) {
        QStringList names;
        for (const TQumoReportDef& def : form.ReportDefs())
            names << def.Name + S("=") + def.FileName;
        return names;
    };
    const QStringList klaslijsten{S("Klaslijst=VWOCursistenlijst.arf"), S("Telefoon lijst=VWOKlaslijst.arf"),
                                  S("Email lijst=VWOKlaslijst.arf"),
                                  S("Blanco aanwezigheidslijst=VWOAanwezigheidslijst.arf"), S("RVA C98=rvac98.arf"),
                                  S("Etiket=VWOLeerlingEtiket.arf"), S("Klasfoto=VWOKlasfoto.arf")};
    EXPECT_EQ(rapporten(*klas), klaslijsten);
    QTemporaryDir dir;
    const struct
    {
        const char* Rapport;
        const char* Lijsttype;
    } cases[] = {{"Telefoon lijst", "lijsttype=3"}, {"Email lijst", "lijsttype=4"}, {"Klaslijst", "lijsttype=0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rapport);
        const QString pdf = dir.filePath(S(c.Rapport) + S(".pdf"));
        const QStringList params = PrintParams(klas, S(c.Rapport), pdf);
        EXPECT_TRUE(params.contains(S(c.Lijsttype))) << params.join(u',').toStdString();
        for (const QString& verwacht : {S("VWK_ID=%1").arg(cNT2Klas), S("JAAR=2026"), S("MAAND=12"),
                                        S("LAATSTEDAG=31"), S("Begindatum=17/12/2026"), S("Einddatum=17/12/2026"),
                                        S("EINDDatum=17/12/2026"), S("BeginDatum=17/12/2026")})
            EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
        // No institution among the masters: no IS_ID.
        for (const QString& param : params)
            EXPECT_FALSE(param.startsWith(S("IS_ID="))) << param.toStdString();
        // The list without a shipped layout prints the participants.
        const QString tekst = Pdftext::Text(pdf);
        for (const char* naam : {"Aydin", "Ceulemans", "Quintelier"})
            EXPECT_TRUE(tekst.contains(S(naam))) << naam << ": " << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(S("Bogaert"))) << tekst.toStdString();
    }

    // The city's database (custom work "CLASS") has two lists of its own.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
           "SELECT MAX(P_ID) + 1, 'DBPAR', 'MTWRK', 'CLASS' FROM PARMTAB"));
    FDM->LoadDBParams();
    auto* stad = OpenKlas(cNT2Klas);
    ASSERT_NE(stad, nullptr);
    const QStringList stadslijsten{S("edusoperklas=LL_VWOEdusoperklas.arf"),
                                   S("edusoperleerling=LL_VWOEdusoperleerling.arf")};
    EXPECT_EQ(rapporten(*stad), klaslijsten + stadslijsten);
}

TEST_F(CursistenlijstenTest, TheInstitutionsListsPrintWithTheInstitutionAndThePeriod)
{
    auto* lijst = Open<TBrowseVWOCursistenOoitInSchoolForm>();
    ASSERT_NE(lijst, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("ooit.pdf"));
    const QStringList params = PrintParams(lijst, QString(), pdf);
    for (const QString& verwacht : {S("IS_ID=%1").arg(cCentrum), S("SC_ID=%1").arg(cCentrum)})
        EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Thys"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Aydin"))) << tekst.toStdString();
}

// --- per tariff -------------------------------------------------------------------

TEST_F(CursistenlijstenTest, ThePerTariffListStaysClosedUntilATariffIsChosen)
{
    auto* lijst = Open<TBrowseVWOCursistenPerTariefForm>();
    ASSERT_NE(lijst, nullptr);
    EXPECT_FALSE(lijst->CDSBrowse()->Active());
    EXPECT_EQ(lijst->SituatieCaption(4), S("Alle"));
    // A period chosen without a tariff reads nothing.
    Kies(lijst, 1);
    EXPECT_FALSE(lijst->CDSBrowse()->Active());

    // The picker: the valid tariffs in four columns of a wide drop-down.
    auto* picker = lijst->findChild<QComboBox*>(S("CBTarief"));
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->count(), 15);
    EXPECT_EQ(picker->currentIndex(), -1);
    QAbstractItemModel* model = picker->model();
    QStringList koppen;
    for (int c = 0; c < model->columnCount(); ++c)
        koppen << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(koppen, (QStringList{S("Code"), S("Naam"), S("Bedrag cursist"), S("Aanvangsdatum")}));
    auto* view = dynamic_cast<QTreeView*>(picker->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->minimumWidth(), 960);
    EXPECT_EQ((QList<int>{view->columnWidth(0), view->columnWidth(1), view->columnWidth(2), view->columnWidth(3)}),
              (QList<int>{60, 700, 100, 100}));

    // Choosing "VERM" as the user does.
    const int verm = picker->findText(S("VERM"));
    ASSERT_GE(verm, 0);
    picker->setCurrentIndex(verm);
    emit picker->activated(verm);
    EXPECT_EQ(lijst->TariefID(), 97402);
    ASSERT_TRUE(lijst->CDSBrowse()->Active());
    EXPECT_EQ(lijst->CDSBrowse()->ParamByName(S("VTA_ID"))->AsInteger(), 97402);
    EXPECT_EQ(lijst->CDSBrowse()->ParamByName(S("SC_ID"))->AsInteger(), cCentrum);
    // The school year 2026: Bogaert, Elst, Hendrickx, Kums, Nijs, Quintelier.
    EXPECT_EQ(Values(*lijst->CDSBrowse(), "LL_NAAM"),
              (QStringList{S("Bogaert"), S("Elst"), S("Hendrickx"), S("Kums"), S("Nijs"), S("Quintelier")}));
    EXPECT_TRUE(lijst->findChild<QLabel*>(S("LTarief"))->text().startsWith(S("Verminderd tarief - ")));
    // Every date: the careers of the year before too (Quintelier, Thys,
    // and Kums' HVN placement).
    Kies(lijst, 4);
    EXPECT_EQ(lijst->CDSBrowse()->RecordCount(), 9);
    // No tariff again: closed.
    lijst->KiesTarief(0);
    EXPECT_FALSE(lijst->CDSBrowse()->Active());
}

// --- rights ------------------------------------------------------------------------

TEST_F(CursistenlijstenTest, EachListIsReadWithTheRightsOfItsScreen)
{
    const struct
    {
        const char* Provider;
        const char* Scherm;
    } cases[] = {
        {"DSPBrowseVWOCursisten", "TBrowseVWOAlleCursistenForm"},
        {"DSPBrowseVWOCursistPerInstelling", "TBrowseVWOInstellingCursistenForm"},
        {"DSPBrowseVWOCursistPerKlas", "TBrowseVWOKlasCursistenForm"},
        {"DSPBrowseVWOCursistVoortijdigGestopt", "TBrowseVWOKlasCursistenForm"},
        {"DSPBrowseVWOCursistOoitInschool", "TBrowseVWOCursistenOoitInSchoolForm"},
        {"DSPBrowseVWOCursistPerTarief", "TBrowseVWOCursistenPerTariefForm"},
        {"DSPSelectVWOTarieven", "TBrowseVWOCursistenPerTariefForm"},
        {"DSPBrowseVWOKlas", "TBrowseVWOKlasForm"},
        {"DSPVWOZoekCursusNR", "TBrowseVWOKlasForm"},
    };
    FServer.CreateUser(S("zonder"));
    const auto zonder = FServer.Login(S("zonder"));
    int gebruiker = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Provider);
        const QString naam = S("lezer%1").arg(++gebruiker);
        FServer.CreateUser(naam, {{S(c.Scherm), TQumoDBForm::RightRead}});
        const auto lezer = FServer.Login(naam);
        TQumoClientDataSet refused(S(c.Provider));
        refused.SetConnection(zonder);
        EXPECT_THROW(refused.Open(), Exception);
        TQumoClientDataSet read(S(c.Provider));
        read.SetConnection(lezer);
        EXPECT_NO_THROW(read.Open());
        EXPECT_TRUE(read.Active());
    }
}

// --- from the menu ------------------------------------------------------------------

// The program's menu on the demo school: each list under "VWO" ›
// "Cursisten", picked as the user picks it, opens with the list it follows;
// the user puts that list on the centre (or its class) and the list shows
// the centre's participants.
TEST_F(CursistenlijstenTest, EachListDoesItsJobFromItsMenuEntryOnTheDemoSchool)
{
    TQumoMainForm main;
    main.SetConnection(FServer.Connection());
    main.ConstructMenu(FormManager().CreateMenuItems());
    QMenu* menu = main.FindMenu(S("VWO|Cursisten"));
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{S("Alle cursisten"), S("Ingeschreven in school (op werkdatum)"), S("In een klas"),
                                    S("In een opleidingsvariant"), S("In een opleidingsgebied"),
                                    S("Ooit ingeschreven in school"), S("Met openstaand saldo"), S("Per tarief"),
                                    S("Goedkeuren inschrijvingen"),
                                    S("Begeleidingen"), S("Oude module")}));

    // Picks the entry; the list it follows goes to the centre.
    const auto kies = [&](const QString& formClass) -> TBrowseVWOCursistenForm* {
        QAction* entry = main.FindScreenAction(formClass);
        EXPECT_NE(entry, nullptr) << formClass.toStdString();
        if (!entry)
            return nullptr;
        EXPECT_TRUE(menu->actions().contains(entry)) << formClass.toStdString();
        entry->trigger();
        auto* lijst = dynamic_cast<TBrowseVWOCursistenForm*>(main.GetCurrentForm());
        EXPECT_NE(lijst, nullptr) << formClass.toStdString();
        EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
        return lijst;
    };
    const auto opCentrum = [](TQumoForm* lijst) {
        TQumoForm* master = lijst->GetMasterBrowserForm();
        ASSERT_NE(master, nullptr);
        auto* instellingen = dynamic_cast<TBrowseVWOCursInstellingForm*>(master);
        ASSERT_NE(instellingen, nullptr) << master->ClassName().toStdString();
        ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cCentrum));
    };
    const QStringList iedereen{S("Aydin"), S("Bogaert"), S("Ceulemans"), S("Declercq"), S("Elst"),
                               S("Francken"), S("Geerts"), S("Hendrickx"), S("Indekeu"), S("Jonckheere"),
                               S("Kums"), S("Lenaerts"), S("Michiels"), S("Nijs"), S("Op de Beeck"),
                               S("Proost"), S("Quintelier"), S("Raes"), S("Segers"), S("Thys")};

    // Every participant of the demo school.
    TBrowseVWOCursistenForm* alle = kies(S("TBrowseVWOAlleCursistenForm"));
    ASSERT_NE(alle, nullptr);
    EXPECT_EQ(alle->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(Values(*alle->CDSBrowse(), "LL_NAAM"), iedereen);
    EXPECT_EQ(alle->DBGBrowse()->model()->rowCount(), 20);

    // Enrolled in the centre on the work date (17/12/2026): all but Thys,
    // who left on 30 June.
    TBrowseVWOCursistenForm* ingeschreven = kies(S("TBrowseVWOInstellingCursistenForm"));
    ASSERT_NE(ingeschreven, nullptr);
    opCentrum(ingeschreven);
    QStringList zonderThys = iedereen;
    zonderThys.removeAll(S("Thys"));
    EXPECT_EQ(Values(*ingeschreven->CDSBrowse(), "LL_NAAM"), zonderThys);
    // The year before: those of 2025-2026.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    Kies(ingeschreven, 0);
    EXPECT_EQ(Sorted(Values(*ingeschreven->CDSBrowse(), "LL_NAAM")),
              (QStringList{S("Quintelier"), S("Raes"), S("Segers"), S("Thys")}));
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));

    // Ever in the centre: all twenty.
    TBrowseVWOCursistenForm* ooit = kies(S("TBrowseVWOCursistenOoitInSchoolForm"));
    ASSERT_NE(ooit, nullptr);
    opCentrum(ooit);
    EXPECT_EQ(Sorted(Values(*ooit->CDSBrowse(), "LL_NAAM")), iedereen);

    // In a class: the class list comes between, the user picks the Dutch
    // class of this school year.
    TBrowseVWOCursistenForm* klas = kies(S("TBrowseVWOKlasCursistenForm"));
    ASSERT_NE(klas, nullptr);
    auto* klassen = dynamic_cast<TBrowseVWOKlasForm*>(klas->GetMasterBrowserForm());
    ASSERT_NE(klassen, nullptr);
    opCentrum(klassen);
    ASSERT_TRUE(klassen->CDSBrowse()->Active());
    ASSERT_TRUE(klassen->CDSBrowse()->Locate(S("VWK_ID"), cNT2Klas));
    ASSERT_TRUE(klas->CDSBrowse()->Active());
    EXPECT_EQ(Values(*klas->CDSBrowse(), "LL_NAAM"),
              (QStringList{S("Aydin"), S("Ceulemans"), S("Elst"), S("Geerts"), S("Indekeu"), S("Kums"),
                           S("Michiels"), S("Op de Beeck"), S("Quintelier"), S("Segers")}));
    // Who stopped early in the Spanish class: Declercq.
    ASSERT_TRUE(klassen->CDSBrowse()->Locate(S("VWK_ID"), cSpaansKlas));
    Kies(klas, 5);
    EXPECT_EQ(Values(*klas->CDSBrowse(), "LL_NAAM"), QStringList{S("Declercq")});

    // Per tariff: nothing until the tariff is picked.
    TBrowseVWOCursistenForm* tarief = kies(S("TBrowseVWOCursistenPerTariefForm"));
    ASSERT_NE(tarief, nullptr);
    opCentrum(tarief);
    EXPECT_FALSE(tarief->CDSBrowse()->Active());
    auto* picker = tarief->findChild<QComboBox*>(S("CBTarief"));
    ASSERT_NE(picker, nullptr);
    const int standaard = picker->findText(S("STD"));
    ASSERT_GE(standaard, 0);
    picker->setCurrentIndex(standaard);
    emit picker->activated(standaard);
    ASSERT_TRUE(tarief->CDSBrowse()->Active());
    EXPECT_EQ(Values(*tarief->CDSBrowse(), "LL_NAAM"),
              (QStringList{S("Aydin"), S("Declercq"), S("Geerts"), S("Jonckheere"), S("Kums"), S("Michiels"),
                           S("Proost"), S("Segers")}));
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_TRUE(main.CloseChildForms());
}

} // namespace
