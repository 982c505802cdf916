// The enrolment wizards of both decrees on the demo school: opened from
// their menu entries under the institution list, walked with test pages
// derived from the page bases (Next, Previous and the special action over
// every page, a refusing page, the rental page and the amounts), the
// enrolment of the school year found among the pupil's stored ones, the
// start values another screen gives, the pupil search and completion, the
// sibling and register-number jobs, the prints and the settings.

#include "Fradkoinschrijfwizard.h"
#include "Fradkoinschrijfwizardnd.h"
#include "Fradkoinschrijfwizardprefs.h"
#include "Frmdkoinschrijfwizard.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "comn/Qumoutils.h"
#include "adultcourses/Cursoudemodulejobs.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Qumodlg.h"
#include "widgets/Settingsframe.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using TRol = TDKOInschrijfWizardBaseFrame::TRol;

constexpr int cKunstacademie = 7702;
constexpr int cEllaVermeulen = 13;  // demo: piano, enrolment 14001
constexpr int cWarreVandenBroeck = 14; // demo: dance, enrolment 14002
constexpr int cMuziek = 7703;

// A page that lets the wizard go on, or refuses Next when told so; on the
// pupil page it answers as an identified pupil with the date and the
// institution of the test, on the rental page it has rentals when told so.
template <class B>
class TProefPagina : public B, public TDKOIWLeerlingRol, public TDKOIWHuurRol
{
public:
    bool GetNextOK() override { return true; }
    bool GetPreviousOK() override { return true; }
    bool GetSpecialVisible() override { return true; }
    void CheckData() override
    {
        if (Weiger)
            Qumoutils::RaiseClientError(S("Deze pagina is niet volledig."));
    }
    void LoadData() override
    {
        B::LoadData();
        ++Geladen;
    }
    bool Geidentificeerd() const override { return true; }
    bool HeeftTeVerlengen() const override { return TeVerlengen; }

    bool Weiger = false;
    bool TeVerlengen = false;
    int Geladen = 0;
};

class DkoinschrijfwizardTest : public TModuleTest
{
protected:
    DkoinschrijfwizardTest() : TModuleTest("DkoinschrijfwizardTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    // The wizard screen opened from its menu entry, with test pages in every
    // slot, started.
    template <class F, class P>
    F* OpenMetProefpaginas(QList<P*>& paginas, const QDate& datum = QDate(2026, 12, 17))
    {
        auto* form = OpenFromMenu<F>();
        if (!form)
            return nullptr;
        TDKOInschrijfWizardBaseFrame* wizard = form->Wizard();
        for (int i = 0; i < wizard->PaginaCount(); ++i) {
            auto* pagina = new P;
            paginas << pagina;
            wizard->SetPagina(Rol(*wizard, i), pagina);
        }
        paginas.first()->SetInschrijfDatum(datum);
        paginas.first()->SetStartInstelling(cKunstacademie);
        form->StartWizard();
        return form;
    }

    static TRol Rol(const TDKOInschrijfWizardBaseFrame& wizard, int index)
    {
        for (TRol rol : {TRol::rLeerling, TRol::rKeuze, TRol::rAdmGroep, TRol::rKlas, TRol::rCursussen, TRol::rHuur,
                         TRol::rBetalingen, TRol::rBevestiging, TRol::rExecute})
            if (wizard.SlotVan(rol) == index)
                return rol;
        return TRol::rLeerling;
    }

    // One step of a walk: the action ("N" next, "P" previous, "S" special,
    // "R" reset), what to set before it, the page shown after it.
    struct TStap
    {
        const char* Actie;
        int Verwacht;
        std::function<void(TDKOInschrijfWizardBaseFrame&)> Voor = {};
    };

    void Loop(QWidget* form, TDKOInschrijfWizardBaseFrame& wizard, const QList<TStap>& stappen)
    {
        int nr = 0;
        for (const TStap& stap : stappen) {
            SCOPED_TRACE(S("stap %1: %2 van pagina %3").arg(++nr).arg(S(stap.Actie)).arg(wizard.HuidigePagina())
                             .toStdString());
            if (stap.Voor)
                stap.Voor(wizard);
            const QString actie = S(stap.Actie);
            const char* naam = actie == S("N") ? "ANext" : actie == S("P") ? "APrevious" : actie == S("S") ? "ASpecial"
                                                                                                          : "AReset";
            Trigger(form, naam);
            EXPECT_EQ(wizard.HuidigePagina(), stap.Verwacht) << FDialogs.Texts().join(u'|').toStdString();
        }
    }

    static void Muziek(TDKOInschrijfWizardBaseFrame& wizard)
    {
        wizard.Inschrijving()->Domein()->SetID(cMuziek);
        wizard.Inschrijving()->Domein()->SetCode(S("3"));
    }

    static void EenBedrag(TDKOInschrijfWizardBaseFrame& wizard)
    {
        wizard.CurrentLeerling()->Bedragen()->Add()->SetBedrag(Currency::FromDouble(104));
    }

    // An option with a course line, as the class page leaves it.
    static void EenVak(TDKOInschrijfWizardBaseFrame& wizard)
    {
        wizard.Optie()->Loopbanen()->Add();
    }

    QTemporaryDir FPdfDir;
};

TEST_F(DkoinschrijfwizardTest, BothWizardsOpenFromTheirMenuEntriesOnTheArtSchool)
{
    auto* nd = OpenFromMenu<TDKOInschrijfWizardNDForm>();
    ASSERT_NE(nd, nullptr);
    EXPECT_EQ(nd->Caption(), S("DKO Inschrijf wizard nieuw decreet"));
    EXPECT_EQ(nd->TabCaption(), S("Inschrijfwizard"));
    EXPECT_EQ(nd->Group(), S("DKO Leerlingen"));
    nd->StartWizard();
    TDKOInschrijfWizardBaseFrame* wizard = nd->Wizard();
    EXPECT_EQ(wizard->IS_ID, cKunstacademie);
    EXPECT_EQ(wizard->SC_ID, 7702);
    EXPECT_EQ(wizard->IS_Code, S("ZKA"));
    EXPECT_EQ(wizard->PaginaCount(), 8);
    EXPECT_EQ(wizard->HuidigePagina(), 1);
    EXPECT_TRUE(wizard->PCWizard->tabBar()->isHidden());
    QStringList titels;
    for (int i = 0; i < wizard->PaginaCount(); ++i)
        titels << wizard->Pagina(i)->PTitle->text();
    EXPECT_EQ(titels.at(1), S("Leerling inschrijven stap 2  -  Keuze ingericht opleidingsaanbod / leerjaar"));
    EXPECT_EQ(titels.at(7), S("Leerling inschrijven stap 8  -  Verwerken inschrijving"));
    // The debug button only for the user with id 0.
    EXPECT_TRUE(wizard->BDebugLog->isHidden());
    ASSERT_NE(FDM->GetUserID(), 0);
    // The links open the pupil's screens on the link row.
    QStringList links;
    for (const TQumoFormLink& link : nd->FormLinks()) {
        links << link.Name + S("=") + link.FormClassName;
        EXPECT_EQ(link.MasterSource, wizard->DSLLLink);
    }
    EXPECT_EQ(links, (QStringList{S("Fiche=TDKOLeerlingFicheForm"), S("Extra adressen=TLeerlingAdresForm"),
                                  S("Gezin=TDKOLeerlingGezinForm"), S("Inschrijvingen=TDKOInuitForm"),
                                  S("Cursussen=TDKOLeerlingCursussenForm"),
                                  S("Vakken in andere scholen=TDKOVakkenInAndereScholenForm"),
                                  S("Huur Instrumenten=TDKOLeerlingInstrumentenForm"),
                                  S("Betalingen=TDKOBetalingForm"), S("Memo=TLeerlingMemoForm")}));

    auto* oud = OpenFromMenu<TDKOInschrijfWizardForm>();
    ASSERT_NE(oud, nullptr);
    EXPECT_EQ(oud->Caption(), S("DKO Inschrijf wizard"));
    oud->StartWizard();
    EXPECT_EQ(oud->Wizard()->PaginaCount(), 9);
    EXPECT_EQ(oud->Wizard()->BDebugLog, nullptr);
    EXPECT_EQ(oud->Wizard()->ACapaciteit, nullptr);
    // The confirmation and the execute page both carry step 8.
    EXPECT_EQ(oud->Wizard()->Pagina(7)->PTitle->text(), S("Leerling inschrijven stap 8  -  Bevestiging"));
    EXPECT_EQ(oud->Wizard()->Pagina(8)->PTitle->text(), S("Leerling inschrijven stap 8  -  Verwerken inschrijving"));
}

TEST_F(DkoinschrijfwizardTest, TheNewDecreeWizardWalksItsPagesByTheirRoles)
{
    QList<TProefPagina<TDKOInschrijvingNDFrame>*> p;
    auto* form = OpenMetProefpaginas<TDKOInschrijfWizardNDForm>(p);
    ASSERT_NE(form, nullptr);
    TDKOInschrijfWizardBaseFrame& w = *form->Wizard();
    Loop(form, w,
         {
             {"P", 1},                                       // the pupil page stays
             {"N", 2},                                       // a new option
             {"P", 1},                                       // the option goes again
             {"N", 2},
             {"N", 3},
             {"P", 2},
             {"N", 3},
             {"N", 4},
             {"S", 3},                                       // the courses page back to the class page
             {"N", 4},
             {"N", 6, EenVak},                               // no rental outside music
             {"P", 4},
             {"N", 6, Muziek},                               // music, nothing to extend
             {"P", 5, [&p](auto&) { p[4]->TeVerlengen = true; }}, // music with rentals to extend
             {"N", 6},
             {"P", 5},
             {"P", 4},
             {"N", 5},
             {"N", 6},
             {"N", 7},
             {"P", 5, [&p](auto&) { p[4]->TeVerlengen = false; }}, // no amounts: back to the rental page
             {"N", 6},
             {"N", 7, EenBedrag},
             {"P", 6},                                       // amounts: back to the payments page
             {"N", 7},
             {"N", 8},
             {"P", 8},                                       // the execute page stays
             {"S", 2},                                       // "Nieuw domein": the same pupil again
             {"N", 3},
             {"N", 4},
             {"P", 2},                                       // a further option
             {"P", 1},
             {"N", 4},                                       // the enrolment holds options
             {"N", 6},
             {"N", 7},
             {"N", 8},
             {"N", 1},                                       // the next pupil
         });
    EXPECT_EQ(w.AlleLeerlingen()->Count(), 2);
    EXPECT_EQ(w.Inschrijving(), nullptr);
}

TEST_F(DkoinschrijfwizardTest, TheOldDecreeWizardTakesTheExtraGroupPage)
{
    QList<TProefPagina<TDKOInschrijvingFrame>*> p;
    auto* form = OpenMetProefpaginas<TDKOInschrijfWizardForm>(p, QDate(2017, 12, 5));
    ASSERT_NE(form, nullptr);
    TDKOInschrijfWizardBaseFrame& w = *form->Wizard();
    Loop(form, w,
         {
             {"N", 2},
             {"N", 3},
             {"P", 2},
             {"N", 3},
             {"N", 4},
             {"P", 3},
             {"N", 4},
             {"N", 5},
             {"S", 4},                                       // the courses page back to the class page
             {"N", 5},
             {"N", 7, EenVak},
             {"P", 5},
             {"N", 7},
             {"N", 8},
             {"P", 6},                                       // no amounts: the rental page
             {"N", 7},
             {"N", 8},
             {"N", 9},
             {"S", 2},
             {"N", 3},
             {"N", 4},
             {"N", 5},
             {"P", 2},
             {"P", 1},
             {"N", 5},                                       // the enrolment holds options
             {"N", 7},
             {"N", 8},
             {"N", 9},
             {"N", 1},
         });
    // The pages of the old decree got the option in FOptie.
    EXPECT_EQ(p[2]->FOptie, nullptr);
}

TEST_F(DkoinschrijfwizardTest, ARefusingPageKeepsTheWizardWhereItIs)
{
    QList<TProefPagina<TDKOInschrijvingNDFrame>*> p;
    auto* form = OpenMetProefpaginas<TDKOInschrijfWizardNDForm>(p);
    ASSERT_NE(form, nullptr);
    TDKOInschrijfWizardBaseFrame& w = *form->Wizard();
    Loop(form, w, {{"N", 2}, {"N", 3}});
    TDKOOptie* optie = w.Optie();
    p[2]->Weiger = true;
    Trigger(form, "ANext");
    EXPECT_EQ(w.HuidigePagina(), 3);
    EXPECT_EQ(FDialogs.Last().Text, S("Deze pagina is niet volledig."));
    EXPECT_EQ(w.Optie(), optie);
    EXPECT_EQ(w.Inschrijving()->Opties()->Count(), 1);
    // Reset abandons the pupil and starts a new one on page 1.
    Trigger(form, "AReset");
    EXPECT_EQ(w.HuidigePagina(), 1);
    EXPECT_EQ(w.AlleLeerlingen()->Count(), 2);
    EXPECT_EQ(w.Inschrijving(), nullptr);
    // Every page but the pupil page was reset; the pupil page loaded again.
    EXPECT_EQ(p[0]->FCurrentLeerling, w.CurrentLeerling());
    // A new pupil has no history yet.
    EXPECT_FALSE(Enabled(form, "ADetails"));
}

TEST_F(DkoinschrijfwizardTest, TheStoredEnrolmentOfTheSchoolYearIsFoundOrANewOneTakesItsNumber)
{
    // A stored enrolment of Ella of the year before, without option.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_STAMBOEKNUMMER) VALUES (14090, 13, 7702, '2025-09-01', '2026-06-30', '2500003')"));
    const struct
    {
        QDate Datum;
        int InschrijvingID;
        QDate Van;
        QDate Tot;
        const char* Stamboek;
        bool UpdateDatums;
    } cases[] = {
        // the demo's enrolment of 1 September 2026
        {QDate(2026, 12, 17), 14001, QDate(2026, 12, 17), QDate(2027, 6, 30), "2600001", false},
        // July belongs to the year before: the stored one of 2025
        {QDate(2026, 7, 15), 14090, QDate(2026, 7, 15), QDate(2026, 6, 30), "2500003", false},
        // the next school year: a new one with the number of the last stay
        {QDate(2027, 9, 6), -1, QDate(2027, 9, 6), QDate(2028, 6, 30), "2600001", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString());
        QList<TProefPagina<TDKOInschrijvingNDFrame>*> p;
        auto* form = OpenFromMenu<TDKOInschrijfWizardNDForm>();
        ASSERT_NE(form, nullptr);
        TDKOInschrijfWizardBaseFrame& w = *form->Wizard();
        for (int i = 0; i < w.PaginaCount(); ++i) {
            p << new TProefPagina<TDKOInschrijvingNDFrame>;
            w.SetPagina(Rol(w, i), p.last());
        }
        p[0]->SetInschrijfDatum(c.Datum);
        p[0]->SetStartInstelling(cKunstacademie);
        form->SetleerlingID(cEllaVermeulen);
        form->StartWizard();
        Trigger(form, "ANext");
        ASSERT_NE(w.Inschrijving(), nullptr);
        // The demo's enrolments of 2025 and 2026 and the one of the fixture.
        EXPECT_EQ(w.CurrentLeerling()->Inschrijvingen()->Count(), c.InschrijvingID == -1 ? 4 : 3);
        EXPECT_EQ(w.Inschrijving()->ID(), c.InschrijvingID);
        EXPECT_EQ(Sysutils::DateTimeToQDate(w.Inschrijving()->Van()), c.Van);
        EXPECT_EQ(Sysutils::DateTimeToQDate(w.Inschrijving()->Tot()), c.Tot);
        EXPECT_EQ(w.Inschrijving()->StamboekNummer(), S(c.Stamboek));
        EXPECT_EQ(w.Inschrijving()->Instelling()->ID(), cKunstacademie);
        EXPECT_EQ(w.Inschrijving()->School()->ID(), 7702);
        if (c.InschrijvingID == 14001)
            EXPECT_EQ(w.Inschrijving()->DIU_ID(), 14001);
        if (c.InschrijvingID == -1) {
            EXPECT_EQ(w.Inschrijving()->School()->Description(),
                      S("Academie voor Muziek, Woord en Dans Zonnedal"));
            EXPECT_EQ(w.Inschrijving()->Instelling()->Code(), S("ZKA"));
        }
        delete form;
        FMain.reset();
    }
}

TEST_F(DkoinschrijfwizardTest, AStoredEnrolmentIsStretchedAndAnotherInstitutionStartsWithoutNumber)
{
    // Warre's enrolment began on 3 September; an enrolment date before it
    // moves its start.
    QList<TProefPagina<TDKOInschrijvingNDFrame>*> p;
    auto* form = OpenFromMenu<TDKOInschrijfWizardNDForm>();
    ASSERT_NE(form, nullptr);
    TDKOInschrijfWizardBaseFrame& w = *form->Wizard();
    for (int i = 0; i < w.PaginaCount(); ++i) {
        p << new TProefPagina<TDKOInschrijvingNDFrame>;
        w.SetPagina(Rol(w, i), p.last());
    }
    p[0]->SetInschrijfDatum(QDate(2026, 9, 1));
    p[0]->SetStartInstelling(cKunstacademie);
    form->SetleerlingID(cWarreVandenBroeck);
    form->StartWizard();
    w.CheckInschrijving();
    ASSERT_NE(w.Inschrijving(), nullptr);
    EXPECT_EQ(w.Inschrijving()->ID(), 14002);
    EXPECT_EQ(Sysutils::DateTimeToQDate(w.Inschrijving()->Van()), QDate(2026, 9, 1));
    EXPECT_TRUE(w.Inschrijving()->UpdateDatums());

    // At another school the pupil has no stored enrolments: a new one
    // without number.
    w.SC_ID = 7701;
    w.IS_ID = 7701;
    w.CurrentLeerling()->Inschrijvingen()->Clear();
    w.CheckInschrijving();
    EXPECT_EQ(w.Inschrijving()->ID(), -1);
    EXPECT_EQ(w.Inschrijving()->StamboekNummer(), QString());
    EXPECT_EQ(w.CurrentLeerling()->Inschrijvingen()->Count(), 1);
}

TEST_F(DkoinschrijfwizardTest, StartValuesOfAnotherScreenOpenTheTrainingPageForThatPupil)
{
    auto* form = dynamic_cast<TDKOInschrijfWizardNDForm*>(
        Mgrdock::NewQumoFormWithBrowser(nullptr, TDKOInschrijfWizardNDForm::StaticClassName()));
    ASSERT_NE(form, nullptr);
    form->SetleerlingID(cEllaVermeulen);
    form->SetInstelling(cKunstacademie);
    form->SetDomein(cMuziek);
    form->SetDatum(QDate(2026, 11, 4));
    EXPECT_EQ(form->GetleerlingID(), cEllaVermeulen);
    EXPECT_EQ(form->GetDomein(), cMuziek);
    form->show();
    TDKOInschrijfWizardBaseFrame& w = *form->Wizard();
    EXPECT_EQ(w.HuidigePagina(), 2) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_NE(w.CurrentLeerling(), nullptr);
    EXPECT_EQ(w.CurrentLeerling()->ID(), cEllaVermeulen);
    EXPECT_EQ(w.CurrentLeerling()->Naam(), S("Vermeulen"));
    EXPECT_EQ(w.CurrentLeerling()->VoorNaam(), S("Ella"));
    EXPECT_EQ(w.LeerlingRol().InschrijfDatum(), QDate(2026, 11, 4));
    EXPECT_EQ(w.KeuzeRol().StartDomein(), 3);
    ASSERT_NE(w.Inschrijving(), nullptr);
    EXPECT_EQ(w.Inschrijving()->ID(), 14001);
    EXPECT_EQ(w.Inschrijving()->Opties()->Count(), 1);
    EXPECT_EQ(w.IS_ID, cKunstacademie);
    // The start pupil is used once.
    EXPECT_EQ(form->GetleerlingID(), -1);
    // The history opens for a stored pupil.
    EXPECT_TRUE(Enabled(form, "ADetails"));
    EXPECT_EQ(w.PaginaVan(TRol::rKeuze)->PLeerlingNaam->text().left(34), S("Inschrijving voor Ella Vermeulen ("));
}

TEST_F(DkoinschrijfwizardTest, ThePupilSearchAndTheCompletionOfAFoundPupil)
{
    auto* form = OpenFromMenu<TDKOInschrijfWizardNDForm>();
    ASSERT_NE(form, nullptr);
    form->StartWizard();
    TDKOLeerling onbekend;
    onbekend.SetVoorNaam(S("Xander"));
    onbekend.SetNaam(S("Qwertyvanck"));
    onbekend.SetGeboorteDatum(Sysutils::QDateToDateTime(QDate(2016, 2, 29)));
    const struct
    {
        TModalResult Antwoord;
        TSearchLeerlingResult Verwacht;
    } cases[] = {{mrNo, TSearchLeerlingResult::scCancelled}, {mrYes, TSearchLeerlingResult::scNew}};
    for (const auto& c : cases) {
        FDialogs.ExpectQuestion(c.Antwoord, S("Er werd geen leerling met deze gegevens gevonden in de databank."));
        TSearchLeerlingResult result = TSearchLeerlingResult::scFound;
        form->Wizard()->Pagina(0)->FSearchLeerling(nullptr, &onbekend, result);
        EXPECT_EQ(result, c.Verwacht);
        EXPECT_EQ(FDialogs.Last().Text,
                  S("Er werd geen leerling met deze gegevens gevonden in de databank.\r\nWenst U de leerling als "
                    "nieuwe leerling in te voegen ?"));
        // The pupil stays as it was.
        EXPECT_EQ(onbekend.Naam(), S("Qwertyvanck"));
        EXPECT_EQ(onbekend.ID(), 0);
    }
    // A page without search.
    TDKOInschrijvingNDFrame los;
    try {
        los.SearchLeerling(&onbekend);
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: geen zoekfunctie voor Leerlingen"));
    }

    // Completion from the stored record and family.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '14051105851', LL_GSM = '0470 11 22 33', "
           "LL_VADERNAAM = 'Vermeulen', LL_VADERVOORNAAM = 'Koen', LL_MOEDERGSM = '0471 44 55 66', "
           "LL_ROEPNAAM = 'Elly', LL_FLAGS = 2048 WHERE LL_ID = 13"));
    TDKOLeerling ella;
    form->CompleteLeerling(cEllaVermeulen, &ella);
    EXPECT_EQ(ella.VoorNaam(), S("Ella"));
    EXPECT_EQ(ella.Naam(), S("Vermeulen"));
    EXPECT_EQ(Sysutils::DateTimeToQDate(ella.GeboorteDatum()), QDate(2012, 5, 11));
    EXPECT_EQ(ella.Geslacht(), QChar(u'V'));
    EXPECT_EQ(ella.RijksregisterNr(), S("14051105851"));
    EXPECT_EQ(ella.GSM(), S("0470 11 22 33"));
    EXPECT_EQ(ella.Roepnaam(), S("Elly"));
    EXPECT_EQ(ella.Flags(), 2048);
    EXPECT_EQ(ella.VaderVoornaam(), S("Koen"));
    EXPECT_EQ(ella.GSMMoeder(), S("0471 44 55 66"));
    EXPECT_FALSE(ella.GeboorteDatumOngekend());

    TDKOLeerling niemand;
    niemand.SetNaam(S("Niemand"));
    try {
        form->CompleteLeerling(987654, &niemand);
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: kon Leerling met ID 987654 niet vinden om te vervolledigen"));
    }
    EXPECT_EQ(niemand.Naam(), S("Niemand"));
}

TEST_F(DkoinschrijfwizardTest, TheSiblingAndRegisterNumberJobsAsTheServerRecordsThem)
{
    Cursoudemodulejobs::RegisterCursoudemoduleJobs(FServer.Server());
    // A new enrolment of Warre without number, as the commit stored it.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (14091, 14, 7702, '2027-09-01', '2028-06-30')"));
    // The secretary has the wizard's right only; a second user none.
    FServer.CreateUser(S("secretaris"), {{S("TDKOInschrijfWizardNDForm"), TQumoDBForm::RightsAll}});
    FServer.CreateUser(S("bezoeker"));
    const auto open = [this](const char* gebruiker) {
        return dynamic_cast<TDKOInschrijfWizardNDForm*>(FormManager().CreateForm(
            nullptr, TDKOInschrijfWizardNDForm::StaticClassName(), nullptr, FServer.Login(S(gebruiker))));
    };
    auto* form = open("secretaris");
    ASSERT_NE(form, nullptr);
    form->DoBroerZus(nullptr, cEllaVermeulen, cWarreVandenBroeck);
    EXPECT_EQ(Rows(S("SELECT BZ_VANLL_FK, BZ_NAARLL_FK FROM LEERLINGBROERZUS WHERE BZ_VANLL_FK IN (13, 14) "
                     "ORDER BY BZ_VANLL_FK")),
              (QStringList{S("13|14"), S("14|13")}));
    TDKOLeerling warre;
    form->DoGenStamboek(nullptr, &warre, 14091);
    // The number of Warre's earlier enrolment at the school.
    EXPECT_EQ(Value(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_ID = 14091")).toString(), S("2600002"));
    delete form;

    auto* zonder = open("bezoeker");
    ASSERT_NE(zonder, nullptr);
    try {
        zonder->DoBroerZus(nullptr, cWarreVandenBroeck, 1);
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_TRUE(e.Message().contains(S("Onvoldoende rechten"))) << e.Message().toStdString();
    }
    EXPECT_THROW(zonder->DoGenStamboek(nullptr, &warre, 14091), EQumoError);
    delete zonder;
}

TEST_F(DkoinschrijfwizardTest, ThePrintsCarryTheEnrolmentAndExtraPrintsNothingWithoutReports)
{
    auto* form = OpenFromMenu<TDKOInschrijfWizardNDForm>();
    ASSERT_NE(form, nullptr);
    form->SetleerlingID(cEllaVermeulen);
    form->SetDomein(cMuziek);
    form->SetDatum(QDate(2026, 12, 17));
    form->StartWizard();
    TDKOInschrijfWizardBaseFrame& w = *form->Wizard();
    ASSERT_NE(w.Inschrijving(), nullptr);
    // The option started has course lines 12 and 13, a further one none.
    w.Inschrijving()->Opties()->GetOptie(0)->Loopbanen()->Add()->SetID(12);
    w.Inschrijving()->Opties()->GetOptie(0)->Loopbanen()->Add()->SetID(13);
    w.Inschrijving()->Opties()->Add();
    w.CurrentLeerling()->Betalingen()->Add()->SetID(14001);

    QStringList gedrukt;
    form->OnBeforePrint = [&gedrukt](TQumoForm&, const QString& naam) {
        gedrukt << naam;
        return false;
    };
    form->DoWizardPrint(S("Extra"), {});
    EXPECT_TRUE(gedrukt.isEmpty());
    form->FExtraReports = QStringList{S("Verlofaanvraag"), S("MiFare kaart")};
    form->DoWizardPrint(S("Extra"), {S("LL_ID=13"), S("SC_ID=7702")});
    EXPECT_EQ(gedrukt, (QStringList{S("Verlofaanvraag"), S("MiFare kaart")}));
    EXPECT_TRUE(form->WizardPrintParams().isEmpty());
    form->OnBeforePrint = nullptr;

    const QStringList verwacht{S("Inschrijvingsfiche"), S("Verlofaanvraag"), S("MiFare kaart")};
    for (const QString& rapport : verwacht) {
        SCOPED_TRACE(rapport.toStdString());
        QStringList params;
        form->OnGetPrintParams = [&params](TQumoForm&, QStringList& lijst) { params = lijst; };
        const QString pdf = FPdfDir.filePath(S("wizard.pdf"));
        QFile::remove(pdf);
        form->ReportExport(rapport, S("PDF"), pdf, false);
        form->OnGetPrintParams = nullptr;
        const QString tekst = Pdftext::Text(pdf);
        for (const char* p : {"IS_ID=7702", "SC_ID=7702", "IU_ID=14001", "betalingen=14001", "tebetalen=-1",
                              "loopbanen=12, 13, -1"})
            EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
        for (const char* t : {"Vermeulen", "Ella"})
            EXPECT_TRUE(tekst.contains(S(t))) << t << "\n" << tekst.toStdString();
    }
    EXPECT_EQ(form->DefaultReportName(), S("Inschrijvingsfiche"));
}

TEST_F(DkoinschrijfwizardTest, TheSettingsAreKeptInTheScreensSectionAndTheOldOnesTakenOver)
{
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteBool(S("Settings"), S("ControleRijksregisternummer"), false);
        ini.WriteBool(S("Settings"), S("PrintInschrijvingsFiche"), false);
        ini.WriteBool(S("Settings"), S("Hidekeuzevakken"), true);
        ini.WriteString(S("Settings"), S("MailDir"), S("/srv/mails"));
        ini.UpdateFile();
    }
    auto* form = OpenFromMenu<TDKOInschrijfWizardNDForm>();
    ASSERT_NE(form, nullptr);
    TDKOInschrijfWizardBaseFrame& w = *form->Wizard();
    EXPECT_FALSE(w.LeerlingRol().FDoeControleRR);
    EXPECT_TRUE(w.LeerlingRol().FGetGebDatGeslachtUitRR);
    EXPECT_FALSE(w.BevestigingRol().PrintInschrijvingsFiche());
    EXPECT_TRUE(w.KlasRol().FHideKeuzevakken);
    EXPECT_EQ(form->GetMailDir(), S("/srv/mails"));
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_FALSE(ini.ValueExists(S("Settings"), S("MailDir")));
        EXPECT_FALSE(ini.ValueExists(S("Settings"), S("ControleRijksregisternummer")));
    }

    // The preference page shows and writes the wizard's values.
    TDKOInschrijfwizardNDPrefsFrame prefs;
    prefs.SetForm(form);
    EXPECT_EQ(prefs.GetTabCaption(), S("DKO Inschrijvingswizard"));
    prefs.Load();
    EXPECT_FALSE(prefs.CBControleRijksregisternr->isChecked());
    EXPECT_TRUE(prefs.cbHideKeuzevakken->isChecked());
    EXPECT_EQ(prefs.DEMailDir->text(), S("/srv/mails"));
    EXPECT_FALSE(prefs.Modified());
    prefs.DEMailDir->setText(S("/srv/inschrijvingen"));
    prefs.CBGebdatGeslachtUitRR->setChecked(false);
    EXPECT_TRUE(prefs.Modified());
    prefs.Save();
    EXPECT_FALSE(w.LeerlingRol().FGetGebDatGeslachtUitRR);
    EXPECT_EQ(form->GetMailDir(), S("/srv/inschrijvingen"));
    form->SaveFormSettings();
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        const QString section = form->SettingsSection();
        EXPECT_FALSE(ini.ReadBool(section, S("GeboortedatumEnGeslachtUitRR"), true));
        EXPECT_FALSE(ini.ReadBool(section, S("ControleRijksregisternummer"), true));
        EXPECT_FALSE(ini.ReadBool(section, S("PrintInschrijvingsFiche"), true));
        EXPECT_TRUE(ini.ReadBool(section, S("Hidekeuzevakken"), false));
        EXPECT_EQ(ini.ReadString(section, S("MailDir"), QString()), S("/srv/inschrijvingen"));
    }
    // Restored by a wizard opened later.
    auto* later = dynamic_cast<TDKOInschrijfWizardNDForm*>(
        FormManager().CreateForm(nullptr, TDKOInschrijfWizardNDForm::StaticClassName()));
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->GetMailDir(), S("/srv/inschrijvingen"));
    EXPECT_FALSE(later->Wizard()->LeerlingRol().FGetGebDatGeslachtUitRR);

    // The reload button reloads every page.
    QList<TProefPagina<TDKOInschrijvingNDFrame>*> p;
    auto* tweede = OpenMetProefpaginas<TDKOInschrijfWizardNDForm>(p);
    ASSERT_NE(tweede, nullptr);
    TDKOInschrijfwizardNDPrefsFrame herladen;
    herladen.SetForm(tweede);
    herladen.BHerladen->click();
    EXPECT_TRUE(FDialogs.Verify().empty());

    // Each screen offers its page in the preferences dialog.
    std::unique_ptr<TSettingsFrame> ndPagina(tweede->SettingsFrameClass().Create(nullptr));
    EXPECT_NE(dynamic_cast<TDKOInschrijfwizardNDPrefsFrame*>(ndPagina.get()), nullptr);
    auto* oudScherm = dynamic_cast<TDKOInschrijfWizardForm*>(
        FormManager().CreateForm(nullptr, TDKOInschrijfWizardForm::StaticClassName()));
    ASSERT_NE(oudScherm, nullptr);
    std::unique_ptr<TSettingsFrame> oudPagina(oudScherm->SettingsFrameClass().Create(nullptr));
    ASSERT_NE(dynamic_cast<TDKOInschrijfwizardPrefsFrame*>(oudPagina.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TDKOInschrijfwizardNDPrefsFrame*>(oudPagina.get()), nullptr);
    // The old decree's page has no choice of the extra subjects.
    TDKOInschrijfwizardPrefsFrame oud;
    EXPECT_EQ(oud.cbHideKeuzevakken, nullptr);
    EXPECT_EQ(oud.GetTabCaption(), S("DKO Inschrijvingswizard"));
}

} // namespace
