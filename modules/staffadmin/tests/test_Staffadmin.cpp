// The staff module as the program loads it, on the demo school: its
// registrations, the staff lists and the birthday list, the staff fiche
// with the new-member and signature dialogs, driven through their widgets.

#include "Frmdienstverband.h"
#include "Frmpersoneeladres.h"
#include "Frmpersoneelcumul.h"
#include "Frmpersoneelgezin.h"
#include "Psnummers.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmbrowsebasis.h"
#include "Frmpersonamelding.h"
#include "Iscolor.h"
#include "Pdftext.h"
#include "Regbasescreens.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "Typing.h"
#include "comn/Mgrapp.h"
#include "db/Datadictionary.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "devices/Eidcard.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"
#include "Testpaths.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// GoogleTest finds PrintTo by looking in the namespace of the argument's type, so the function has
// to stand in the namespace Qt's own types are declared in. In the anonymous namespace below it
// would not be found for a QStringList.
QT_BEGIN_NAMESPACE
// Lists of rows read as text in the test's messages.
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '"' << list.join(QStringLiteral("\" \"")).toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Acts on the next modal screen of the class as the user would; a modal
// screen of another class is closed.
void OnModalForm(const QString& className, std::function<void(TQumoForm&)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, className, act] {
        auto* form = dynamic_cast<TQumoForm*>(QApplication::activeModalWidget());
        if (!form) {
            // While no modal form is active, the visible top-level windows are logged once in 200
            // ticks, about every second at 5 ms. This shows in the test output what a hanging test
            // is waiting on. The counter is static and shared by all calls.
            static int n = 0;
            if (++n % 200 == 0)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        qWarning("visible %s modal=%d", w->metaObject()->className(), int(w->windowModality()));
            return;
        }
        // The timer is stopped before act runs, since act may press buttons that start event loops
        // of their own and a further tick would then run it again. Deletion is deferred because
        // this code runs from the timer's own signal: the closure holding act has to survive until
        // it returns.
        timer->stop();
        timer->deleteLater();
        if (form->ClassName() == className)
            act(*form);
        else
            form->close();
    });
    timer->start();
}

// Opens the staff screens as the menu and the links do and drives them through their widgets, then
// checks the database by query. Dialog questions are scripted in advance with FDialogs, and modal
// forms are handled by OnModalForm, both before the call that brings them up.
class StaffadminTest : public TStaffModuleTest
{
protected:
    StaffadminTest() : TStaffModuleTest("StaffadminTest") {}

    void PreparePrefs() override
    {
        // The photo folder is placed in the test's own configuration directory, so the screens do
        // not depend on the folder a user has set.
        Adminprefs::FotoMap() = FConfig.filePath(S("Fotos"));
    }

    void TearDown() override
    {
        // The card reader is global and one test installs a file reader, so it is taken out again
        // after each test, before the base class tears down the rest.
        Eidcard::SetReader(nullptr);
        TStaffModuleTest::TearDown();
    }

    void SetPersonaActief(bool on)
    {
        // The setting is read from the loaded parameters and not from the table, so the update has
        // no effect until LoadDBParams runs. Call this before opening the screens that depend on
        // it. The assertion at the end confirms the switch, but a failure there leaves this helper
        // alone and not the calling test.
        FServer.Session()->Exec(S("UPDATE DBPARAMS SET DBP_PERSONAOMGEVING = %1").arg(on ? 4 : 0));
        FDM->LoadDBParams();
        ASSERT_EQ(FDM->AdminDBParams().PersonaActief(), on);
    }

    static QStringList Column(TDataSet& dataSet, const char* field)
    {
        // Collects one field over all rows in their current order. The cursor is left behind the
        // last row, so a caller that needs a particular row afterwards has to locate it again.
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }

    // A list screen opened as the menu opens it (with its default list).
    template <class T = TQumoDBForm>
    T* Open(const char* className)
    {
        // Creates the screen without showing it, which is enough for data sets, links and most
        // widgets. Tests that need real geometry or visibility call ShowQumoForm themselves. The
        // result is null when the class is unknown or is not a T.
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S(className));
        auto* typed = dynamic_cast<T*>(form);
        EXPECT_NE(typed, nullptr) << className;
        return typed;
    }

    // The fiche of the list's current staff member.
    TQumoDBForm* OpenFiche(TQumoDBForm& list)
    {
        // The link works on the list's current row, so locate the member in the list first;
        // without that the fiche belongs to whichever row the list stands on.
        auto* fiche = dynamic_cast<TQumoDBForm*>(list.OpenFormLink(S("Fiche")));
        EXPECT_NE(fiche, nullptr);
        return fiche;
    }

};

// --- registration ------------------------------------------------------------------

TEST_F(StaffadminTest, RegistersItsScreensInTheOrderOfTheMenu)
{
    // One registration: kind, class and menu path. A class may occur more than once, as
    // TNietVervangenDOsForm does with three different paths, so registrations are matched by
    // position and not looked up by class.
    struct TRow
    {
        TQumoFormKind Kind;
        const char* Class;
        const char* Path;
    };
    const TQumoFormKind M = TQumoFormKind::fkModuleForm;
    const TQumoFormKind D = TQumoFormKind::fkDialog;
    // A screen of the program's own menus, outside the module's menu.
    const TQumoFormKind F = TQumoFormKind::fkForm;
    const TRow expected[] = {
        {M, "TPersoneelOverzichtForm", "Steekkaarten|Alle personeelsleden"},
        {M, "TPersoneelFicheForm", ""},
        {M, "TPersoneelAdresForm", ""},
        {M, "TPersoneelVrijveldForm", ""},
        {M, "TPersoneelMemoForm", ""},
        {M, "TPersoneelGezinForm", ""},
        {M, "TPersoneelDiplomaForm", ""},
        {M, "TPersoneelCumulForm", ""},
        {M, "TPersoneelOpdrachtenForm", ""},
        {M, "TPersoneelDOForm", ""},
        {M, "TPersoneelAncienniteitForm", ""},
        {M, "TIndividueleConcordantiesForm", ""},
        {M, "TPersoneelTADDBeoordelingForm", ""},
        {M, "TVergoedingInGroepForm", "Documenten|Vergoedingen toekennen in groep"},
        {M, "TPersoneelBezoldigingAlleScholenForm", ""},
        {M, "TPersoneelBezoldigingPerSchoolForm", ""},
        {M, "TPersoneelBetalingInMaandForm", ""},
        {M, "TPSVoordeelAlleAardForm", ""},
        {M, "TPSFietsLeaseForm", ""},
        {M, "TPSStakingInGroepForm", "Hulpschermen|Staking in groep aanmaken"},
        {M, "TPSBrowseInstellingenForm", ""},
        {M, "TPSBrowseInstellingenBasisForm", ""},
        {M, "TPSBrowseInstellingenSecForm", ""},
        {M, "TPSBrowseInstellingenVWOForm", ""},
        {M, "TPersoneelBrowseIMForm", ""},
        {M, "TPersoneelBrowseSGForm", ""},
        {M, "TPersoneelBrowsePartitieForm", ""},
        {M, "TPersoneelBrowseInstellingsGroepForm", ""},
        {M, "TjarigPersoneelForm", ""},
        {M, "TDienstVerbandForm", ""},
        {M, "TDienstverbandMemoForm", ""},
        {M, "TDienstverbandTakenForm", ""},
        {M, "TPersoneelPerInstellingForm", "Steekkaarten|In dienst in instelling"},
        {M, "TPersoneelOoitIndienstForm", "Steekkaarten|Ooit in dienst in instelling"},
        {M, "TPersoneelPerHoofdInstellingForm", "Steekkaarten|Per hoofdinstelling."},
        {M, "TJarigPersoneelPerISForm", "Steekkaarten|Jarigen in instelling."},
        {M, "TAncienniteitInGroepForm", "Ancienniteiten|Uitrekenen in groep"},
        {M, "TAncienniteitSyntheseForm", "Ancienniteiten|Ancienniteit syntheselijst"},
        {M, "TPersoneelIndienstInIMForm", "Steekkaarten|Per inrichtende macht"},
        {M, "TPersoneelIndienstInSGForm", "Steekkaarten|Per scholengemeenschap"},
        {M, "TPersoneelIndienstInPartitieForm", "Steekkaarten|Per partitie"},
        {M, "TPersoneelIndienstInInstellingsgroepForm", "Steekkaarten|Per instellingsgroep"},
        {M, "TPersoneelMetLoginForm", ""},
        {M, "TPersoneelVormingenForm", ""},
        {M, "TPSOffice365Form", ""},
        {M, "TPSOffice365BeheerForm", ""},
        {M, "TBeleidsInformatieBOForm", "Beleidsinformatie|Basisonderwijs|Ambtsverdeling"},
        {M, "TBeleidsInformatieBOSESparamForm", "Beleidsinformatie|Basisonderwijs|Basisonderwijs leerlingaantallen SES parameters"},
        {M, "TNietVervangenDOsForm", "Beleidsinformatie|Basisonderwijs|Lijst niet volledig vervangen dienstonderbrekingen"},
        {M, "TBeleidsInformatieSOForm", "Beleidsinformatie|Secundair onderwijs|Ambtsverdeling"},
        {M, "TBeleidsInformatieSOSESparamForm", "Beleidsinformatie|Secundair onderwijs|Secundair onderwijs leerlingaantallen SES parameters"},
        {M, "TNietVervangenDOsForm", "Beleidsinformatie|Secundair onderwijs|Lijst niet volledig vervangen dienstonderbrekingen"},
        {M, "TPSOverzichtVormingenForm", "Hulpschermen|Vormingen en opleidingen|Overzicht"},
        {M, "TVormingenInGroepForm", "Hulpschermen|Vormingen en opleidingen|Aanmaken in groep"},
        {M, "TPersoneelFotoForm", "Hulpschermen|Foto's toekennen"},
        {M, "TPersoneelFotoInKastForm", "Hulpschermen|Foto's van/naar kast overbrengen"},
        {M, "TPSHoofdfunctieInGroepForm", "Hulpschermen|Hoofdfuncties toekennen in groep"},
        {M, "TUurverdelingFicheForm", "Hulpschermen|Uurverdeling Basisonderwijs"},
        {M, "TBeleidsInformatieSGForm", "Beleidsinformatie|Scholengemeenschap|Overzicht ambten"},
        {M, "TBeleidsInformatieVWOForm", "Beleidsinformatie|Volwassenenonderwijs|Ambtsverdeling"},
        {M, "TInterimsEindeContractForm", "Beleidsinformatie|Scholengemeenschap|Interims einde contract"},
        {M, "TAanvangsbegeleidingForm", "Beleidsinformatie|Scholengemeenschap|Aanvangsbegeleiding"},
        {M, "TOpvolgingVKAForm", "Beleidsinformatie|Scholengemeenschap|Opvolging VKA"},
        {M, "TNietVervangenDOsForm", "Hulpschermen|Lijst niet volledig vervangen dienstonderbrekingen"},
        {M, "TPersoneelUurverdelingDOForm", ""},
        {M, "TUurverdelingBasisonderwijsForm", ""},
        {M, "TBeleidsInformatieLCForm", "Beleidsinformatie|Leersteuncentra|Ambtsverdeling"},
        {M, "TBeleidsInformatieInternatenForm", "Beleidsinformatie|Internaten|Ambtsverdeling"},
        {M, "TMijnLeerlingenForm", "Beheer toegewezen leerlingen|Individueel|Mijn leerlingen"},
        {M, "TMijnGroepenForm", "Beheer toegewezen leerlingen|Individueel|Mijn groepen per instelling"},
        {M, "TMijnGroepenAlleScholenForm", "Beheer toegewezen leerlingen|Individueel|Mijn groepen alle instellingen"},
        {M, "TMijnLeerlingenInGroepForm", "Beheer toegewezen leerlingen|In groep|Mijn leerlingen"},
        {M, "TMijnGroepenInGroepForm", "Beheer toegewezen leerlingen|In groep|Mijn groepen"},
        {M, "TPSOmzettingUurverdelingToOpdracht", "Hulpschermen|Omzetting uurverdeling naar opdracht"},
        {F, "TConvertBBANToIBANForm", "E&xtra|&Onderhoud server|Omzetting BBAN naar IBAN"},
        {F, "TConvertTelGsmFaxForm", "E&xtra|&Onderhoud server|Conversie Tel, Gsm en Fax-nummers"},
        {M, "TPersoneelKastDocumentenForm", ""},
        {M, "TSearchPersoneelForm", ""},
        {M, "TSearchPersoneelFicheForm", ""},
        {M, "TSearchPersoneelAdresForm", ""},
        {M, "TSearchPersoneelGezinForm", ""},
        {M, "TSearchDienstVerbandForm", ""},
        {M, "TSearchPersoneelOpdrachtenForm", ""},
        {M, "TSearchPersoneelDOForm", ""},
        {M, "TSearchPersoneelDiplomaForm", ""},
        {M, "TPersoneelKlasContactPersoonForm", ""},
        {M, "TPersoneelVWOKlasContactPersoonForm", ""},
        {M, "TPersoneelLoginForm", ""},
        {F, "TPersoneelLinkUserForm", "E&xtra|Beveiliging|&Gebruikers|Gebruiker koppelen aan PS fiche"},

        {D, "TDOVerlengenForm", ""},
        {D, "TDOVerlengenAlleInstellingenForm", ""},
        {D, "TLesVerdelingNaarOpdrachtForm", ""},
        {D, "TNewPersoneelslidForm", ""},
        {D, "TNewHandtekeningForm", ""},
        {D, "TWizardVervangingForm", ""},
        {D, "TSyncLeerlingenMijnGroepenForm", ""},
        {D, "TSyncMijnGroepenUitLesverdelingForm", ""},
    };
    // Other modules register with the same manager, so the definitions are filtered by module
    // first. The filter keeps the order of registration, and that order is what the comparison
    // below checks. A new screen therefore has to be added to the table at the place where it is
    // registered.
    QList<TQumoFormDef*> own;
    for (TQumoFormDef* def : FormManager().FormDefs())
        if (def->Module == S("staffadmin"))
            own << def;
    // The sizes have to agree before the loop, because the loop indexes the table by the position
    // in own.
    ASSERT_EQ(own.size(), int(std::size(expected)));
    for (int i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(expected[i].Class);
        EXPECT_EQ(own.at(i)->ClassName(), S(expected[i].Class));
        EXPECT_EQ(int(own.at(i)->Kind), int(expected[i].Kind));
        EXPECT_EQ(own.at(i)->MenuPath, S(expected[i].Path));
        // The top menu is "Personeel" for module screens that have a path. It is empty for screens
        // without a path, and also for those of kind F, whose path already starts in a menu of the
        // program itself.
        EXPECT_EQ(own.at(i)->TopMenu,
                  own.at(i)->MenuPath.isEmpty() || expected[i].Kind == F ? QString() : S("Personeel"));
    }
    EXPECT_TRUE(FormManager().LoginEventNames().contains(S("JarigPersoneel")));
}

// --- numbers -------------------------------------------------------------------------

TEST_F(StaffadminTest, ProvisionalNumbersCodesAndContractDatesFollowTheirRules)
{
    using namespace Psnummers;
    const QDate maart87(1987, 3, 5);
    // A provisional number is a 0, the birth date as yymmdd, a two-digit serial and two check
    // digits. For 5 March 1987 and serial 1 the first nine digits are 087030501; 87030501 modulo
    // 97 is 64, hence 08703050164. The next serial gives 65. The prefix with its % is a pattern
    // for finding the numbers already given out for that date.
    EXPECT_EQ(StamboekPrefix(maart87), S("0870305%"));
    EXPECT_EQ(VoorlopigStamboekNummer(maart87, QString()), S("08703050164"));
    EXPECT_EQ(VoorlopigStamboekNummer(maart87, S("08703050164")), S("08703050265"));
    EXPECT_EQ(VoorlopigStamboekNummer(maart87, S("0870305ZZ")), S("08703050164")) << "no number: serial 1";
    // Check digits 97 where the value is a multiple of 97.
    const QString nummer = VoorlopigStamboekNummer(QDate(2000, 1, 1), QString());
    // The check is recomputed from the number itself. For 1 January 2000 the first nine digits
    // have the value 10101, and 10101 modulo 97 is 13. A remainder of 0 would be written as 97.
    EXPECT_EQ(nummer.right(2).toInt(), int(nummer.left(9).toLongLong() % 97 == 0 ? 97 : nummer.left(9).toLongLong() % 97));
    for (const QString& n : {S("08703050164"), S("08703050265")})
        EXPECT_EQ(Dbchecks::ControlePersoneelStamboekNummer(n, maart87, S("M")), QString()) << n.toStdString();
    // The hundredth number of a date is refused instead of running into the day.
    EXPECT_THROW(VoorlopigStamboekNummer(maart87, S("08703059912")), EClientError);

    // A code is the initials, the year of birth modulo 100 without a leading zero, and a letter
    // for the candidate's index: 1985 with index 0 gives PJ85A, 2005 gives PJ5A. The last index
    // gives Z, so there are 26 candidates for one pair of initials and year.
    EXPECT_EQ(CodeKandidaat(S("Peeters"), S("Jan"), QDate(1985, 4, 1), 0), S("PJ85A"));
    EXPECT_EQ(CodeKandidaat(S("Peeters"), S("Jan"), QDate(1985, 4, 1), 1), S("PJ85B"));
    EXPECT_EQ(CodeKandidaat(S("Peeters"), S("Jan"), QDate(2005, 4, 1), 0), S("PJ5A"));
    EXPECT_EQ(CodeKandidaat(S("Peeters"), S("Jan"), QDate(2005, 4, 1), AantalCodeKandidaten - 1), S("PJ5Z"));

    struct TCase
    {
        QDate Vandaag;
        QDate Van;
        QDate Tot;
    };
    // In July and August the proposed contract starts on the coming 1 September; in October it
    // starts on the day itself. In all three cases it ends on 30 June of the following year, the
    // end of the school year the start falls in.
    for (const TCase& c : {TCase{QDate(2024, 8, 15), QDate(2024, 9, 1), QDate(2025, 6, 30)},
                           TCase{QDate(2024, 7, 1), QDate(2024, 9, 1), QDate(2025, 6, 30)},
                           TCase{QDate(2024, 10, 15), QDate(2024, 10, 15), QDate(2025, 6, 30)}}) {
        QDate van;
        QDate tot;
        VoorgesteldeDatums(c.Vandaag, van, tot);
        EXPECT_EQ(van, c.Van) << c.Vandaag.toString().toStdString();
        EXPECT_EQ(tot, c.Tot) << c.Vandaag.toString().toStdString();
    }
}

// --- lists ---------------------------------------------------------------------------

// An applicant: code "$...", flag bit 11, no service contract.
void AddApplicant(TTestServer& server)
{
    server.Session()->Exec(QStringLiteral(
        "INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, PS_GESLACHT, "
        "PS_GEBOORTEDATUM, PS_STAMBOEKNUMMER, PS_FLAGS) VALUES (7, '$JV', 'Verbeke', 'Jonas', 'verbeke', 'jonas', 'M', "
        "'1995-05-30', '09505300182', 2048)"));
}

TEST_F(StaffadminTest, TheListOfAllStaffHidesLinksToScreensNoModuleRegistered)
{
    AddApplicant(FServer);
    auto* list = Open<TBrowseBasisForm>("TPersoneelOverzichtForm");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), S("PS Steekkaart Overzicht alle personeelsleden"));
    QStringList names;
    // The links whose screen is registered. The loop checks both directions: a name in this set
    // has to be available and a name outside it has to be there but unavailable. A module that
    // starts to register one of the missing screens changes this set.
    const QStringList known{"Fiche", "Alle Adressen", "Gezin", "Vrije velden", "Memos", "Diploma", "Cumul",
                            "Dienstverband", "Opdrachten", "Dienstonderbrekingen", "VTO Beleid",
                            "Ancienniteiten", "Bezoldigingen",
                            "Betalingen", "Voordelen alle aard", "Fietslease",
                            "TADD Beoordeling", "Documenten in kasten", "Login informatie"};
    for (const TQumoFormLink& link : list->FormLinks()) {
        names << link.Name;
        EXPECT_EQ(link.Available, known.contains(link.Name)) << link.Name.toStdString();
    }
    EXPECT_EQ(names.size(), 25);
    EXPECT_EQ(names.first(), S("Fiche"));
    EXPECT_EQ(names.at(3), S("Persona"));
    EXPECT_EQ(names.last(), S("Fietslease"));
    EXPECT_NE(list->findChild<QAction*>(S("ALink_Fiche")), nullptr);
    EXPECT_NE(list->findChild<QAction*>(S("ALink_Gezin")), nullptr);
    EXPECT_NE(list->findChild<QAction*>(S("ALink_Opdrachten")), nullptr);
    EXPECT_NE(list->findChild<QAction*>(S("ALink_Dienstonderbrekingen")), nullptr);
    // A link that is not available gets no action on the list, although it stays in FormLinks and
    // counts among the 25.
    EXPECT_EQ(list->findChild<QAction*>(S("ALink_Zerozu RL berichten")), nullptr);
    TQumoClientDataSet* rows = list->CDSBrowse();
    EXPECT_EQ(Column(*rows, "PS_CODE"), (QStringList{"$JV", "ASM", "BDW", "KVA", "LC84A", "PCO", "SMA"}));
    // The applicant's flag is a field of the list, not a column.
    ASSERT_TRUE(rows->Locate(S("PS_CODE"), S("$JV")));
    EXPECT_TRUE(rows->FieldByName(S("PS_SOLLICITANT"))->AsBoolean());
    EXPECT_FALSE(rows->FieldByName(S("PS_SOLLICITANT"))->Visible());
    EXPECT_FALSE(rows->FieldByName(S("PS_GEPENSIONEERD"))->AsBoolean());
    EXPECT_EQ(rows->FieldByName(S("PERSONASTATUS"))->DisplayLabel(), S("Persona status"));
}

TEST_F(StaffadminTest, ADoubleClickOnAStaffMemberOpensHisFiche)
{
    auto* list = Open<TBrowseBasisForm>("TPersoneelOverzichtForm");
    ASSERT_NE(list, nullptr);
    // The click needs a real position. Until the form is shown, sized and has handled its events,
    // the grid has no layout and visualRect could be empty, which the assertion below catches.
    Mgrdock::ShowQumoForm(*list);
    list->resize(900, 500);
    QApplication::processEvents();
    TQumoDBgrid* grid = list->DBGBrowse();
    // Row index 2 is the third row. Without the applicant the list runs ASM, BDW, KVA, so the
    // fiche must be that of KVA. The first row would prove less, since it is also the row a list
    // stands on when nothing was clicked.
    const QModelIndex cell = grid->model()->index(2, 1);
    const QPoint at = grid->visualRect(cell).center();
    ASSERT_FALSE(grid->visualRect(cell).isEmpty());
    // The mouse as the window system sends it: press, release, double
    // click, release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // The events go to the viewport, which is the widget that receives mouse input in an item
        // view. The buttons argument gives the state after the event, hence no button on a release
        // and the left one on a press.
        QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    }
    QApplication::processEvents();
    TQumoDBForm* fiche = nullptr;
    // The double click returns nothing, so the fiche it opened is looked up among the open forms
    // by its class name.
    for (TQumoForm* form : FormManager().OpenForms())
        if (form->ClassName() == S("TPersoneelFicheForm"))
            fiche = dynamic_cast<TQumoDBForm*>(form);
    ASSERT_NE(fiche, nullptr) << "the double click opened no fiche";
    EXPECT_EQ(fiche->MainDataSet()->FieldByName(S("PS_CODE"))->AsString(), S("KVA")) << "the third row";
}

TEST_F(StaffadminTest, TheGroupListsAskForActiveStaffAndForStaffInServiceOnTheWorkDate)
{
    auto* im = Open<TBrowseBasisForm>("TPersoneelIndienstInIMForm");
    ASSERT_NE(im, nullptr);
    auto* actief = Child<QCheckBox>(im, "CBAlleenActief");
    EXPECT_EQ(im->CDSBrowse()->ParamByName(S("Actief"))->AsString(), S("+"));
    EXPECT_EQ(im->CDSBrowse()->ParamByName(S("Werkdatum"))->AsDate(), QDate(2026, 12, 17));
    // The box starts checked, with "+" as the parameter. One click must switch it to "-" and leave
    // the data set open, so the list has been read again and not just closed.
    actief->click();
    EXPECT_TRUE(im->CDSBrowse()->Active());
    EXPECT_EQ(im->CDSBrowse()->ParamByName(S("Actief"))->AsString(), S("-"));

    auto* ig = Open<TBrowseBasisForm>("TPersoneelIndienstInInstellingsgroepForm");
    ASSERT_NE(ig, nullptr);
    EXPECT_EQ(ig->CDSBrowse()->ParamByName(S("Alles"))->AsInteger(), 0);
    // The codes for the work date are remembered before the filter is changed. Going to "ever in
    // service" and back must give the same rows again, not merely the same parameter value.
    const QStringList opWerkdatum = Column(*ig->CDSBrowse(), "PS_CODE");
    Child<QRadioButton>(ig, "RBOoit")->click();
    EXPECT_EQ(ig->CDSBrowse()->ParamByName(S("Alles"))->AsInteger(), 1);
    Child<QRadioButton>(ig, "RBOpWerkdatum")->click();
    EXPECT_EQ(ig->CDSBrowse()->ParamByName(S("Alles"))->AsInteger(), 0);
    EXPECT_EQ(Column(*ig->CDSBrowse(), "PS_CODE"), opWerkdatum);
}

TEST_F(StaffadminTest, TheTACReportsReuseOneJobAndCleanItAfterEveryPrint)
{
    auto* list = Open<TBrowseBasisForm>("TPersoneelPerInstellingForm");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CDSBrowse()->ParamByName(S("WerkDatum"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_FALSE(Column(*list->CDSBrowse(), "PS_NAAM").isEmpty());
    // Zero means that no report has run yet, so the first report sets the id and the second must
    // use the same one. The list keeps the id in its dynamic property TACJobID.
    int jobID = 0;
    for (const char* report : {"TAC 1", "TAC 2"}) {
        SCOPED_TRACE(report);
        const QString file = FConfig.filePath(S(report) + S(".pdf"));
        list->ReportExport(S(report), S("PDF"), file, false);
        ASSERT_TRUE(QFile::exists(file));
        const int id = list->property("TACJobID").toInt();
        EXPECT_GT(id, 0);
        if (jobID != 0) {
            EXPECT_EQ(id, jobID);
        }
        jobID = id;
        // The job rows exist just for the print. After each report none of this job type may be
        // left, so the second report cannot show rows of the first.
        EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 128")), QStringList{"0"});
        // No layout ships: the list itself is printed.
        EXPECT_TRUE(Pdftext::Text(file).contains(S("Van Acker")));
        for (const TQumoFormLink& link : list->FormLinks()) {
            if (link.Name.contains(S("Office 365"))) {
                EXPECT_FALSE(link.Available) << "no Office 365 synchronisation";
            }
        }
    }
}

TEST_F(StaffadminTest, TheTACJobListsTheStaffOfTheInstitutionInTheSchoolYear)
{
    TCustomQumoConnection& connection = *FServer.Connection();
    // A job takes three steps: draw an id, execute with that id, and clean up afterwards. The
    // result is rows in JOBDATA under the type and the id, and the id keeps one caller's rows
    // apart from another's. The caller does the cleaning; executing leaves the rows in place for
    // the report to read.
    const int jobID = Serverjobs::GetJobID(connection);
    Serverjobs::ExecuteJob(connection, 128, jobID, Serverjobs::CreateJobData({1, 2027}));
    EXPECT_EQ(Rows(S("SELECT J_SHORTTEXT1 FROM JOBDATA WHERE J_JOBTYPE = 128 AND J_JOBID = %1 ORDER BY J_TEXT1").arg(jobID)),
              (QStringList{"LC84A", "BDW", "KVA"}));
    Serverjobs::CleanJob(connection, 128, jobID);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)), QStringList{"0"});
}

TEST_F(StaffadminTest, TheBirthdayListOpensOnceADayAfterLogin)
{
    Adminprefs::ShowJarigePersoneel() = true;
    // Yesterday as the last date makes the list due. Opening it stores today, which is what holds
    // back the second run of the login events. For the third run the stored date is cleared, so by
    // the date the list would be due again and the preference alone keeps it closed.
    Adminprefs::LastPSJarigeDate() = QDate::currentDate().addDays(-1);
    FormManager().RunLoginEvents();
    ASSERT_EQ(FormManager().OpenForms().size(), 1);
    auto* jarig = dynamic_cast<TBrowseBasisForm*>(FormManager().OpenForms().first());
    ASSERT_NE(jarig, nullptr);
    EXPECT_EQ(jarig->ClassName(), S("TjarigPersoneelForm"));
    EXPECT_EQ(jarig->CDSBrowse()->ParamByName(S("MONTH"))->AsInteger(), QDate::currentDate().month());
    EXPECT_EQ(jarig->CDSBrowse()->ParamByName(S("DAY"))->AsInteger(), QDate::currentDate().day());
    EXPECT_EQ(Adminprefs::LastPSJarigeDate(), QDate::currentDate());
    FormManager().RunLoginEvents();
    EXPECT_EQ(FormManager().OpenForms().size(), 1) << "the second login of the day";
    Adminprefs::ShowJarigePersoneel() = false;
    Adminprefs::LastPSJarigeDate() = QDate();
    FormManager().RunLoginEvents();
    EXPECT_EQ(FormManager().OpenForms().size(), 1) << "the preference is off";
}

TEST_F(StaffadminTest, TheBirthdayListOfAnInstitutionShowsWhoHasABirthdayOnTheWorkDate)
{
    // A member born on 29 February, with a contract in institution 1 that has no end date and so
    // still runs on the work date in 2028. The list compares month and day, and the leap day must
    // match on a 29 February.
    FServer.Session()->Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_GESLACHT, PS_GEBOORTEDATUM, "
                              "PS_STAMBOEKNUMMER) VALUES (40, 'SL84A', 'Schrikkel', 'Lore', 'V', '1984-02-29', "
                              "'08402290120')"));
    FServer.Session()->Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN) "
                              "VALUES (40, 40, 1, 1, '2020-09-01')"));
    struct TCase
    {
        QDate Werkdatum;
        QStringList Jarig;
    };
    for (const TCase& c : {TCase{QDate(2026, 12, 17), {"Claes"}}, TCase{QDate(2028, 2, 29), {"Schrikkel"}},
                           TCase{QDate(2026, 12, 18), {}}}) {
        SCOPED_TRACE(c.Werkdatum.toString().toStdString());
        // The work date is a global preference that the list takes over when it opens, so it is
        // set before Open and the form is closed before the next case.
        Adminprefs::WerkDatum() = QDateTime(c.Werkdatum, QTime(8, 0));
        auto* jarig = Open<TBrowseBasisForm>("TJarigPersoneelPerISForm");
        ASSERT_NE(jarig, nullptr);
        EXPECT_EQ(jarig->CDSBrowse()->ParamByName(S("MONTH"))->AsInteger(), c.Werkdatum.month());
        EXPECT_EQ(jarig->CDSBrowse()->ParamByName(S("DAY"))->AsInteger(), c.Werkdatum.day());
        EXPECT_EQ(jarig->CDSBrowse()->ParamByName(S("IS_ID"))->AsInteger(), 1) << "De Zonnebloem heads the list";
        EXPECT_EQ(Column(*jarig->CDSBrowse(), "PS_NAAM"), c.Jarig);
        EXPECT_TRUE(Child<QLabel>(jarig, "PNTitel")->text().startsWith(S("Overzicht jarig Personeel op datum: ")));
        CloseForms();
    }
}

// --- the new-member dialog and the fiche -----------------------------------------------

// Fills the identification page of the new-member dialog and presses OK.
void Identificeer(TQumoForm& dialog, const char* naam, const char* voornaam, const char* geboren,
                  const char* rijksregister, int geslacht)
{
    Typing::Type(Child<QLineEdit>(&dialog, "EDNaam"), S(naam));
    Typing::Type(Child<QLineEdit>(&dialog, "EDVoornaam"), S(voornaam));
    Typing::Type(Child<QLineEdit>(&dialog, "EDGeboortedatum"), S(geboren));
    Typing::Type(Child<QLineEdit>(&dialog, "EDRijksregisternummer"), S(rijksregister));
    Child<QComboBox>(&dialog, "CBGeslacht")->setCurrentIndex(geslacht);
    auto* ok = Child<QPushButton>(&dialog, "BOK");
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
}

QString Page(TQumoForm& dialog)
{
    // The pages of the dialog are told apart by object name, since the index would shift when a
    // page is added.
    return Child<QStackedWidget>(&dialog, "PCPages")->currentWidget()->objectName();
}

TEST_F(StaffadminTest, ANewStaffMemberGetsAProvisionalNumberAndAFreeCode)
{
    // A civil state of the school's own: the fiche offers the department's codes only.
    FServer.Session()->Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_RECORDTYPE) "
                              "VALUES (9001, 'BURG', 'E1', 'Samenwonend (eigen code)', 'E')"));
    auto* list = Open("TPersoneelOverzichtForm");
    ASSERT_NE(list, nullptr);
    TQumoDBForm* fiche = OpenFiche(*list);
    ASSERT_NE(fiche, nullptr);
    Mgrdock::ShowQumoForm(*fiche);
    struct TCase
    {
        const char* Naam;
        const char* Voornaam;
        int Geslacht;
        const char* Code;
        const char* Stamboek;
    };
    for (const TCase& c : {TCase{"Peeters", "Jan", 0, "PJ87A", "08703050164"},
                           TCase{"Pauwels", "Julie", 1, "PJ87B", "08703050265"}}) {
        SCOPED_TRACE(c.Naam);
        // The closure refers to the loop variable, which is correct because InsertRecord does not
        // return before the dialog has closed. The order is fixed: first the dialog, then the
        // question whether to create the fiche, and after a yes the data set is in insert state
        // with the proposals filled in.
        OnModalForm(S("TNewPersoneelslidForm"), [&c](TQumoForm& dialog) {
            Identificeer(dialog, c.Naam, c.Voornaam, "05/03/1987", "", c.Geslacht);
        });
        FDialogs.ExpectQuestion(mrYes, S("nieuwe personeelsfiche aan te maken"));
        ASSERT_TRUE(fiche->InsertRecord());
        TDataSet* ds = fiche->MainDataSet();
        ASSERT_EQ(ds->State(), dsInsert);
        EXPECT_EQ(ds->FieldByName(S("PS_NAAM"))->AsString(), S(c.Naam));
        // Both members have the initials PJ and the same birth date. The first takes PJ87A and
        // serial 01; as that one has been saved by then, the second gets PJ87B and serial 02,
        // which gives the number ending in 0265.
        EXPECT_EQ(ds->FieldByName(S("PS_CODE"))->AsString(), S(c.Code));
        EXPECT_EQ(ds->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString(), S(c.Stamboek));
        EXPECT_EQ(ds->FieldByName(S("PS_GEBOORTEDATUMONGEKEND"))->AsString(), S("-"));
        // The defaults of the look-up lists.
        auto* burg = Child<QComboBox>(fiche, "LUBurgerlijkeStaat");
        EXPECT_EQ(burg->currentText(), S("Onbekend"));
        EXPECT_EQ(burg->findText(S("Samenwonend (eigen code)")), -1);
        EXPECT_EQ(burg->count(), 4) << "the empty entry and the three official states";
        EXPECT_EQ(ds->FieldByName(S("PS_NATIONALITEIT_FK"))->AsInteger(), 1) << "Belgian";
        EXPECT_EQ(ds->FieldByName(S("PS_GEBOORTEGEMEENTE_FK"))->AsInteger(), 7) << "the unknown municipality";
        // A new staff member without an official number: the RL 9 offer.
        FDialogs.ExpectQuestion(mrNo, S("geen officieel stamboeknummer"));
        ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Last().Text.toStdString();
        // The sort name was not entered anywhere; it is checked to be the lower-case form of the
        // name. Gender is stored as a letter, M for index 0 and V for index 1.
        EXPECT_EQ(Rows(S("SELECT PS_CODE, PS_STAMBOEKNUMMER, PS_NAAMSORT, PS_GESLACHT FROM PERSONEEL WHERE PS_NAAM = '%1'")
                           .arg(S(c.Naam))),
                  QStringList{S("%1|%2|%3|%4").arg(S(c.Code), S(c.Stamboek), S(c.Naam).toLower(), c.Geslacht ? S("V") : S("M"))});
    }
    // The list of all staff belongs to no institution, so there is nothing to make a contract for.
    // The lists of one institution do create one, as a later test checks.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK IN (SELECT PS_ID FROM PERSONEEL WHERE "
                     "PS_CODE IN ('PJ87A', 'PJ87B'))")),
              QStringList{"0"}) << "no school in the list: no service contract";
}

TEST_F(StaffadminTest, TheUnknownBirthDateFlagAndTheBirthDateFollowEachOther)
{
    auto* list = Open("TPersoneelOverzichtForm");
    TQumoDBForm* fiche = OpenFiche(*list);
    ASSERT_NE(fiche, nullptr);
    TDataSet* ds = fiche->MainDataSet();
    ASSERT_TRUE(fiche->EditRecord());
    TField* datum = ds->FieldByName(S("PS_GEBOORTEDATUM"));
    TField* vlag = ds->FieldByName(S("PS_GEBOORTEDATUMONGEKEND"));
    // Flag and date drive each other. Setting the flag without a date gives 1 January 9999; with a
    // date it keeps the year and falls back to its first day, so 17 May 1990 becomes 1 January
    // 1990. Entering a date clears the flag. The flag is set back to "-" in between so that the
    // next "+" is a change.
    datum->Clear();
    vlag->SetAsString(S("+"));
    EXPECT_EQ(datum->AsDate(), QDate(9999, 1, 1));
    vlag->SetAsString(S("-"));
    datum->SetAsDate(QDate(1990, 5, 17));
    vlag->SetAsString(S("+"));
    EXPECT_EQ(datum->AsDate(), QDate(1990, 1, 1));
    datum->SetAsDate(QDate(1990, 2, 2));
    EXPECT_EQ(vlag->AsString(), S("-"));
    ASSERT_TRUE(fiche->CancelRecord());
}

TEST_F(StaffadminTest, AnExistingPersonOrAnApplicantGetsNoNewFiche)
{
    AddApplicant(FServer);
    // The count is taken after the applicant is added, so that it can be compared at the end: none
    // of the three attempts may leave a row behind.
    const QString aantal = Rows(S("SELECT COUNT(*) FROM PERSONEEL")).first();
    auto* list = Open("TPersoneelOverzichtForm");
    TQumoDBForm* fiche = OpenFiche(*list);
    ASSERT_NE(fiche, nullptr);
    // In service elsewhere, found by national number.
    QString pagina;
    // All steps are in one closure because the dialog stays open between its pages. The page is
    // read after the first OK and before the second, which closes the dialog. A person who already
    // has a contract elsewhere is reported, and InsertRecord returns false.
    OnModalForm(S("TNewPersoneelslidForm"), [&pagina](TQumoForm& dialog) {
        Identificeer(dialog, "", "", "", "81041412345", 1);
        pagina = Page(dialog);
        Child<QPushButton>(&dialog, "BOK")->click();
    });
    EXPECT_FALSE(fiche->InsertRecord());
    EXPECT_EQ(pagina, S("TSDienstverband"));
    // The applicant, found by name and birth date.
    QStringList paginas;
    OnModalForm(S("TNewPersoneelslidForm"), [&paginas](TQumoForm& dialog) {
        Identificeer(dialog, "Verbeke", "Jonas", "30/05/1995", "", 0);
        paginas << Page(dialog);
        auto* ok = Child<QPushButton>(&dialog, "BOK");
        // With a possible match found, the user must say whether it is the same person before OK
        // is enabled. Choosing the existing one leads to the applicant's page, and from there the
        // dialog ends without a new fiche.
        EXPECT_FALSE(ok->isEnabled()) << "no choice yet";
        Child<QRadioButton>(&dialog, "RBBestaand")->click();
        ok->click();
        paginas << Page(dialog);
        ok->click();
    });
    EXPECT_FALSE(fiche->InsertRecord());
    EXPECT_EQ(paginas, (QStringList{"TSSelectie", "TSSollicitant"}));
    // Cancel.
    OnModalForm(S("TNewPersoneelslidForm"),
                [](TQumoForm& dialog) { Child<QPushButton>(&dialog, "BAnnuleren")->click(); });
    EXPECT_FALSE(fiche->InsertRecord());
    // After three refusals the fiche is back in browse state; an insert left pending would block
    // the next edit.
    EXPECT_EQ(fiche->MainDataSet()->State(), dsBrowse);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PERSONEEL")).first(), aantal);
}

TEST_F(StaffadminTest, AnExistingPersonWithoutContractGetsOneInTheSchoolOfTheList)
{
    // This member has no contract at all, which leads to another page of the dialog than somebody
    // in service elsewhere. The list used here is that of one institution, so the institution is
    // already known.
    FServer.Session()->Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT, "
                              "PS_GESLACHT, PS_GEBOORTEDATUM, PS_STAMBOEKNUMMER) VALUES (41, 'WE90A', 'Wouters', 'Eva', "
                              "'wouters', 'eva', 'V', '1990-01-02', '09001020194')"));
    auto* list = Open("TPersoneelPerInstellingForm");
    ASSERT_NE(list, nullptr);
    TQumoDBForm* fiche = OpenFiche(*list);
    ASSERT_NE(fiche, nullptr);
    QString instelling;
    bool instellingVrij = true;
    OnModalForm(S("TNewPersoneelslidForm"), [&](TQumoForm& dialog) {
        Identificeer(dialog, "Wouters", "Eva", "02/01/1990", "", 1);
        Child<QRadioButton>(&dialog, "RBBestaand")->click();
        Child<QPushButton>(&dialog, "BOK")->click();
        EXPECT_EQ(Page(dialog), S("TSGeenDienstverband"));
        auto* lookup = Child<QComboBox>(&dialog, "LUInstelling");
        // The institution is taken from the list and its box is locked. The values are copied to
        // variables because the dialog no longer exists when they are checked.
        instelling = lookup->currentText();
        instellingVrij = lookup->isEnabled();
        // Typing a start date fills the end date: 1 October 2026 gives 30 June 2027, the end of
        // that school year.
        Typing::Type(Child<QLineEdit>(&dialog, "EDVan"), S("01/10/2026"));
        EXPECT_EQ(Child<QLineEdit>(&dialog, "EDTot")->text(), S("30/06/2027"));
        Child<QPushButton>(&dialog, "BOK")->click();
    });
    // False means that no new fiche was started, yet the contract has been written: the dialog
    // stores it itself for an existing person. The school of the contract follows from the
    // institution, and it is marked as active and as the main institution.
    EXPECT_FALSE(fiche->InsertRecord());
    EXPECT_EQ(instelling, S("De Zonnebloem"));
    EXPECT_FALSE(instellingVrij);
    EXPECT_EQ(Rows(S("SELECT DV_SCHOOL_FK, DV_VAN, DV_TOT, DV_HOOFDINSTELLING, DV_ACTIEF FROM DIENSTVERBAND WHERE "
                     "DV_PERSONEEL_FK = 41")),
              QStringList{"1|2026-10-01|2027-06-30|+|+"});
}

TEST_F(StaffadminTest, ANewStaffMemberOfAnInstitutionGetsHisFirstContractThere)
{
    auto* list = Open("TPersoneelPerInstellingForm");
    ASSERT_NE(list, nullptr);
    TQumoDBForm* fiche = OpenFiche(*list);
    ASSERT_NE(fiche, nullptr);
    Mgrdock::ShowQumoForm(*fiche);
    // For a new person of an institution's list the same page asks for the first contract. It
    // cannot be written yet, since the person has no row; the query after PostRecord shows that
    // the contract comes with the saving of the fiche.
    OnModalForm(S("TNewPersoneelslidForm"), [](TQumoForm& dialog) {
        Identificeer(dialog, "Maes", "Tom", "12/11/1992", "", 0);
        EXPECT_EQ(Page(dialog), S("TSGeenDienstverband"));
        EXPECT_EQ(Child<QLabel>(&dialog, "LBGeenDienstverband")->text(),
                  S("Het nieuwe personeelslid wordt in dienst genomen in de volgende instelling:"));
        Typing::Type(Child<QLineEdit>(&dialog, "EDVan"), S("01/12/2026"));
        Child<QPushButton>(&dialog, "BOK")->click();
    });
    FDialogs.ExpectQuestion(mrYes, S("nieuwe personeelsfiche"));
    ASSERT_TRUE(fiche->InsertRecord());
    FDialogs.ExpectQuestion(mrNo, S("RL 9"));
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Rows(S("SELECT DV_SCHOOL_FK, DV_VAN, DV_TOT, DV_HOOFDINSTELLING, DV_ACTIEF FROM DIENSTVERBAND JOIN PERSONEEL "
                     "ON PS_ID = DV_PERSONEEL_FK WHERE PS_NAAM = 'Maes'")),
              QStringList{"1|2026-12-01|2027-06-30|+|+"});
}

TEST_F(StaffadminTest, TheChecksBeforeThePostStopItWithTheirTexts)
{
    auto* list = Open<TBrowseBasisForm>("TPersoneelOverzichtForm");
    ASSERT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S("BDW")));
    TQumoDBForm* fiche = OpenFiche(*list);
    ASSERT_NE(fiche, nullptr);
    TDataSet* ds = fiche->MainDataSet();
    struct TCase
    {
        // One refused save: the field to change, the value that breaks the rule and the exact
        // message. The value is a QVariant because the cases mix texts and flag bits.
        const char* Field;
        QVariant Value;
        const char* Text;
    };
    const TCase cases[] = {
        {"PS_BANKREKENING", S(""), "Bankrekening dient ingevuld te blijven omdat er een mandaat Europese domiciliëring is"},
        {"PS_STAMBOEKNUMMER", S(""), "Stamboeknummer mag niet leeg zijn."},
        {"PS_FLAGS", 1 << 21, "Invullen van e-mail adres is verplicht als je een elektronische factuur wilt."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Field);
        ASSERT_TRUE(fiche->EditRecord());
        if (QLatin1String(c.Field) == QLatin1String("PS_FLAGS"))
            ds->FieldByName(S("PS_EMAIL"))->Clear();
        ds->FieldByName(S(c.Field))->SetValue(c.Value);
        EXPECT_FALSE(fiche->PostRecord());
        EXPECT_EQ(FDialogs.Last().Text, S(c.Text));
        // A refused save must keep the edit open with the user's input. The test then has to
        // cancel, or the next EditRecord would start on the broken values.
        EXPECT_EQ(ds->State(), dsEdit);
        ASSERT_TRUE(fiche->CancelRecord());
    }
    // The mandate locks the account until the user lifts it.
    auto* rekening = Child<QLineEdit>(fiche, "EDBankrekening");
    EXPECT_FALSE(rekening->isEnabled());
    // The form was not shown, so isVisible would be false for all its widgets. isVisibleTo tells
    // whether the button would be visible if the fiche were.
    EXPECT_TRUE(Child<QPushButton>(fiche, "BWijzigIban")->isVisibleTo(fiche));
    FDialogs.ExpectQuestion(mrYes, S("mandaat Europese domiciliëring"));
    Child<QAction>(fiche, "AIban")->trigger();
    EXPECT_TRUE(rekening->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(fiche, "BWijzigIban")->isVisibleTo(fiche));
    EXPECT_EQ(Rows(S("SELECT PS_BANKREKENING, PS_STAMBOEKNUMMER FROM PERSONEEL WHERE PS_ID = 2")),
              QStringList{"BE14063123456783|17611030111"});
}

TEST_F(StaffadminTest, AnEditWithoutThePlatformOffersRL7ThenRL5)
{
    // The id of the marital state is looked up by its code, since the ids of the parameter table
    // are not fixed. The assertion guards the conversion to a number further on.
    const QString gehuwd = Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'BURG' AND P_CODE = '2'")).value(0);
    ASSERT_FALSE(gehuwd.isEmpty());
    auto* list = Open<TBrowseBasisForm>("TPersoneelOverzichtForm");
    ASSERT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S("LC84A")));
    TQumoDBForm* fiche = OpenFiche(*list);
    ASSERT_NE(fiche, nullptr);
    Mgrdock::ShowQumoForm(*fiche);
    ASSERT_TRUE(fiche->EditRecord());
    fiche->MainDataSet()->FieldByName(S("PS_BURGERLIJKESTAAT_FKP"))->SetAsInteger(gehuwd.toInt());
    Typing::Type(Child<QLineEdit>(fiche, "EDStraat"), S("Eikenlaan"));
    // Saving asks two questions in this order: the changed marital state first, the changed
    // official address second. Both are declined, and the data must still be saved, as the two
    // queries check; the message is an offer and not a condition.
    FDialogs.ExpectQuestion(mrNo, S("De gezinssituatie is veranderd."));
    FDialogs.ExpectQuestion(mrNo, S("Het officieel adres is gewijzigd."));
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Rows(S("SELECT PA_STRAAT FROM PERSONEELADRES WHERE PA_ID = 20")), QStringList{"Eikenlaan"});
    EXPECT_EQ(Rows(S("SELECT PS_BURGERLIJKESTAAT_FKP FROM PERSONEEL WHERE PS_ID = 6")), QStringList{gehuwd});
}

TEST_F(StaffadminTest, WithThePlatformTheFicheOpensTheNotificationsOfWhatChanged)
{
    AddApplicant(FServer);
    SetPersonaActief(true);
    // Giving PCO an id marks the member as known on the platform. The two others have none, which
    // is the difference the cases below depend on.
    FServer.Session()->Exec(S("UPDATE PERSONEEL SET PS_PERSONAID = 'a1b2' WHERE PS_ID = 4"));
    QList<int> meldingen;
    QTimer watcher;
    watcher.setInterval(5);
    // Several notification screens may follow each other in one save, so a repeating timer is used
    // here and not OnModalForm, which serves one. It notes the kind, sets the result to cancel and
    // closes the screen. The order of the list is the order in which the screens came up.
    QObject::connect(&watcher, &QTimer::timeout, [&meldingen] {
        if (auto* melding = dynamic_cast<TPersonaMeldingForm*>(QApplication::activeModalWidget())) {
            meldingen << int(melding->MeldingType());
            melding->SetModalResult(mrCancel);
            melding->close();
        }
    });
    watcher.start();
    auto* list = Open<TBrowseBasisForm>("TPersoneelOverzichtForm");
    struct TCase
    {
        const char* Code;
        bool GeenPersona;
        QList<int> Meldingen;
    };
    const QList<int> updates{int(TPersonaMeldingTypes::UpdateBetalingsGegevens), int(TPersonaMeldingTypes::UpdateMKaart),
                             int(TPersonaMeldingTypes::UpdateOverlijden)};
    // Each case changes the same three things: account, card flag and date of death. A known
    // member gets one notification for each; with the opt-out bit set none follow. For a member in
    // service who is not known, creating the person replaces the three.
    const TCase cases[] = {
        {"PCO", false, updates},
        {"PCO", true, {}},
        // Known nowhere on the platform, in service: the person is created.
        {"ASM", false, {int(TPersonaMeldingTypes::CreatePersoon)}},
        // Not known and not in service: only what changed.
        {"$JV", false, updates},
    };
    int i = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        meldingen.clear();
        ASSERT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S(c.Code)));
        TQumoDBForm* fiche = OpenFiche(*list);
        ASSERT_NE(fiche, nullptr);
        ASSERT_TRUE(fiche->EditRecord());
        TDataSet* ds = fiche->MainDataSet();
        // A save notifies just what differs from the stored row, so each case has to bring new
        // values. The account alternates with i, and as i has been raised by the time the date is
        // built, the date moves one day with each case. This matters for PCO, who is saved twice
        // in a row.
        ds->FieldByName(S("PS_BANKREKENING"))->SetAsString(i++ % 2 ? S("BE71096123456769") : S("BE62510007547061"));
        // The exclusive or flips bit 24 whatever its stored value was, so it always counts as a
        // change. Bit 25 is the opt-out and is set or cleared from the case, while the other flags
        // are kept.
        qint64 flags = ds->FieldByName(S("PS_FLAGS"))->AsLargeInt() ^ (qint64(1) << 24);
        flags = c.GeenPersona ? flags | (qint64(1) << 25) : flags & ~(qint64(1) << 25);
        ds->FieldByName(S("PS_FLAGS"))->SetAsLargeInt(flags);
        ds->FieldByName(S("PS_OVERLIJDENSDATUM"))->SetAsDate(QDate(2026, 12, 1).addDays(i));
        ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Last().Text.toStdString();
        EXPECT_EQ(meldingen, c.Meldingen);
        delete fiche;
    }
}

TEST_F(StaffadminTest, TheSignatureTakesPicturesUpTo49999Bytes)
{
    // A JPEG padded to the size after its end marker.
    const auto jpeg = [this](const char* name, int size) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        data.append(QByteArray(size - data.size(), '\0'));
        const QString file = FConfig.filePath(S(name));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(data);
        return file;
    };
    const QString groot = jpeg("groot.jpg", 50000);
    const QString goed = jpeg("goed.jpg", 49999);
    auto* list = Open<TBrowseBasisForm>("TPersoneelOverzichtForm");
    ASSERT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S("SMA")));
    TQumoDBForm* fiche = OpenFiche(*list);
    ASSERT_NE(fiche, nullptr);
    // The two files differ by one byte, on both sides of the limit. The first one is refused by
    // clearing the path, which keeps OK disabled; the same dialog then accepts the second, so a
    // refusal does not end it.
    OnModalForm(S("TNewHandtekeningForm"), [&](TQumoForm& dialog) {
        auto* bestand = Child<QLineEdit>(&dialog, "EDBestand");
        Typing::Type(bestand, groot);
        EXPECT_EQ(bestand->text(), QString());
        EXPECT_FALSE(Child<QPushButton>(&dialog, "BOK")->isEnabled());
        Typing::Type(bestand, goed);
        auto* ok = Child<QPushButton>(&dialog, "BOK");
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
    });
    Child<QAction>(fiche, "AHandtekening")->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Afbeelding mag niet groter dan 50 kb zijn."));
    // The picture is in the database without a PostRecord: the dialog saves it directly. The
    // length shows that the bytes of the file are stored as they are, padding included.
    EXPECT_EQ(Rows(S("SELECT LENGTH(PS_HANDTEKENING) FROM PERSONEEL WHERE PS_ID = 3")), QStringList{"49999"});
    EXPECT_TRUE(fiche->MainDataSet()->FieldByName(S("HeeftHandtekening"))->AsBoolean());
    FDialogs.ExpectQuestion(mrYes, S("handtekening wilt verwijderen"));
    // One action does two things. While there is a signature it asks whether to remove it, so no
    // dialog is armed for this second trigger. The column is set to NULL, not to an empty value.
    Child<QAction>(fiche, "AHandtekening")->trigger();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PERSONEEL WHERE PS_ID = 3 AND PS_HANDTEKENING IS NULL")), QStringList{"1"});
}

TEST_F(StaffadminTest, ACardFillsTheNewFicheAndTellsWhatItCouldNotPlace)
{
    // The reader takes its card from a JSON file of the test data, so no hardware is needed. It
    // stays installed until TearDown removes it.
    Eidcard::SetReader(std::make_shared<TEIDFileReader>(Testpaths::Path(Testpaths::DataDir) + S("/eid_personeelslid.json")));
    auto* list = Open("TPersoneelOverzichtForm");
    TQumoDBForm* fiche = OpenFiche(*list);
    ASSERT_NE(fiche, nullptr);
    QString naam;
    QString geslacht;
    OnModalForm(S("TNewPersoneelslidForm"), [&](TQumoForm& dialog) {
        // Reading the card is all that is done in the dialog; OK is not pressed, and InsertRecord
        // still goes on to the question and the new fiche. The dialog shows the first of the first
        // names, while the fiche saved below has both.
        Child<QPushButton>(&dialog, "BEID")->click();
        naam = Child<QLineEdit>(&dialog, "EDVoornaam")->text();
        geslacht = Child<QComboBox>(&dialog, "CBGeslacht")->currentText();
    });
    FDialogs.ExpectQuestion(mrYes, S("nieuwe personeelsfiche"));
    ASSERT_TRUE(fiche->InsertRecord());
    EXPECT_EQ(naam, S("Karel")) << "the first of the first names";
    EXPECT_EQ(geslacht, S("Man")) << "a card without gender";
    // The whole list of messages is searched, because other messages may come after this one. The
    // address is kept with its municipality left empty, which is the empty field in the expected
    // row; the place of birth was found and has its key.
    EXPECT_TRUE(FDialogs.Texts().contains(S("Adres gemeente Brugge niet gevonden in België, gelieve dit na te kijken")));
    FDialogs.ExpectQuestion(mrNo, S("RL 9"));
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Rows(S("SELECT PS_VOORNAAM, PS_GESLACHT, PS_GEBOORTEGEMEENTE_FK, PS_RIJKSREGISTERNUMMER, PS_CODE, "
                     "PA_STRAAT, PA_STRAATNR, PA_STRAATBUS, PA_GEMEENTE_FK, PA_TYPEADRES_FKP FROM PERSONEEL "
                     "JOIN PERSONEELADRES ON PA_PERSONEEL_FK = PS_ID WHERE PS_NAAM = 'De Smet'")),
              QStringList{"Karel Jan|M|3|91062000191|DK91A|Kerkstraat|12|3||13"});
}

TEST_F(StaffadminTest, TheCodeStaysEmptyWhenEveryCandidateIsTaken)
{
    // Takes PJ87A to PJ87Z, one for each of the 26 candidates; 65 is the character code of A.
    // These rows have no provisional number, so the number proposed below still starts at serial
    // 01. Without a free code the field stays empty for the user to fill, and the insert goes on.
    for (int i = 0; i < 26; ++i)
        FServer.Session()->Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_GEBOORTEDATUM) VALUES "
                                  "(%1, 'PJ87%2', 'Bezet', 'Code', '1970-01-01')")
                                    .arg(100 + i)
                                    .arg(QChar(65 + i)));
    auto* list = Open("TPersoneelOverzichtForm");
    TQumoDBForm* fiche = OpenFiche(*list);
    ASSERT_NE(fiche, nullptr);
    OnModalForm(S("TNewPersoneelslidForm"),
                [](TQumoForm& dialog) { Identificeer(dialog, "Peeters", "Jan", "05/03/1987", "", 0); });
    FDialogs.ExpectQuestion(mrYes, S("nieuwe personeelsfiche"));
    ASSERT_TRUE(fiche->InsertRecord());
    EXPECT_EQ(fiche->MainDataSet()->FieldByName(S("PS_CODE"))->AsString(), QString());
    EXPECT_EQ(fiche->MainDataSet()->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString(), S("08703050164"));
    ASSERT_TRUE(fiche->CancelRecord());
}

TEST_F(StaffadminTest, TheWorkAddressGoesToTheUserLoginWhenAsked)
{
    const int userID = FServer.CreateUser(S("lies"));
    // The question about the user's address can be asked only for a member who is linked to a
    // login, so the link is made before the list is opened.
    FServer.Session()->Exec(S("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID = 6").arg(userID));
    auto* list = Open<TBrowseBasisForm>("TPersoneelOverzichtForm");
    ASSERT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S("LC84A")));
    TQumoDBForm* fiche = OpenFiche(*list);
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->EditRecord());
    FDialogs.ExpectQuestion(mrYes, S("lies@zonnedal.be ook invullen/aanpassen als e-mailades van gebruiker?"));
    // The address is typed with a blank on each side; the question and both stored values show it
    // without them. After a yes the same save writes the address to the member and to the user.
    Typing::Type(Child<QLineEdit>(fiche, "EDEmail"), S(" lies@zonnedal.be "));
    ASSERT_TRUE(fiche->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Rows(S("SELECT PS_EMAIL, GB_EMAIL FROM PERSONEEL JOIN GEBRUIKER ON GB_ID = PS_USER_FK WHERE PS_ID = 6")),
              QStringList{"lies@zonnedal.be|lies@zonnedal.be"});
    // A wrong address is refused and the user's stays.
    ASSERT_TRUE(fiche->EditRecord());
    // The message comes while typing, before any save. Cancelling must leave the user's address
    // untouched, as the last query checks.
    Typing::Type(Child<QLineEdit>(fiche, "EDEmail"), S("lies@"));
    EXPECT_FALSE(FDialogs.Last().Text.isEmpty());
    ASSERT_TRUE(fiche->CancelRecord());
    EXPECT_EQ(Rows(S("SELECT GB_EMAIL FROM GEBRUIKER WHERE GB_ID = %1").arg(userID)), QStringList{"lies@zonnedal.be"});
}

} // namespace

// --- the other tabs of the staff file -------------------------------------------------

namespace {

// Records the staff-platform notifications the screens open (kind and data
// key) and cancels them.
struct TMeldingen
{
    QList<std::pair<int, qint64>> Seen;
    // Declared after Seen and therefore destroyed before it: the timer is gone before the list it
    // writes to.
    QTimer Watcher;

    TMeldingen()
    {
        Watcher.setInterval(5);
        QObject::connect(&Watcher, &QTimer::timeout, [this] {
            if (auto* melding = dynamic_cast<TPersonaMeldingForm*>(QApplication::activeModalWidget())) {
                // Kind and key are read before the screen is closed. The result is set to cancel
                // first, so that closing it sends nothing.
                Seen << std::pair<int, qint64>{int(melding->MeldingType()), melding->DataFk()};
                melding->SetModalResult(mrCancel);
                melding->close();
            }
        });
        Watcher.start();
    }
};

} // namespace

// Adds the opening of a member's tab to the fixture. The list is opened once in a test and kept;
// each tab comes from its links, as for the user. The member used most, KVA, has id 1, which is
// why so many queries below ask for person 1.
class StaffTabsTest : public StaffadminTest
{
protected:
    // A tab of the staff member opened through the list's link.
    template <class T = TQumoDBForm>
    T* OpenTab(const char* code, const char* link)
    {
        // The list is created on the first call and used again by later ones, so a test must not
        // close it between two tabs. Locating the member comes before opening the link, since the
        // link takes the current row. The tab is shown, which the widget checks of these tests
        // need.
        if (!FList)
            FList = Open<TBrowseBasisForm>("TPersoneelOverzichtForm");
        EXPECT_TRUE(FList->CDSBrowse()->Locate(S("PS_CODE"), S(code))) << code;
        auto* tab = dynamic_cast<T*>(FList->OpenFormLink(S(link)));
        EXPECT_NE(tab, nullptr) << link;
        if (tab)
            Mgrdock::ShowQumoForm(*tab);
        return tab;
    }

    QString ParmID(const char* type, const char* code)
    {
        // Gives the id as text, and an empty text when the code does not exist; toInt would turn
        // that into 0.
        return Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code))).value(0);
    }

    // Points to the list opened by OpenTab but does not own it; it stays null until the first tab
    // is asked for.
    TBrowseBasisForm* FList = nullptr;
};

TEST_F(StaffTabsTest, TheFirstAddressIsOfficialAndASecondOfficialOneIsRefused)
{
    // The member starts without addresses, so both proposals can be seen: the first new address is
    // official and -1 stands for having none. Once that one is saved, a next address is proposed
    // as a residence.
    FServer.Session()->Exec(S("DELETE FROM PERSONEELADRES WHERE PA_PERSONEEL_FK = 3"));
    auto* adres = OpenTab<TPersoneelAdresForm>("SMA", "Alle Adressen");
    ASSERT_NE(adres, nullptr);
    EXPECT_EQ(adres->OfficieelAdresID(), -1);
    TQumoClientDataSet* ds = adres->CDSPersoneelAdressen();
    ASSERT_TRUE(adres->InsertRecord());
    EXPECT_EQ(ds->FieldByName(S("PA_TYPEADRES_FKP"))->AsString(), ParmID("TPAD", "O"));
    EXPECT_EQ(ds->FieldByName(S("PA_NAAM"))->AsString(), S("Martens Sofie"));
    EXPECT_EQ(ds->FieldByName(S("PA_MAILING"))->AsString(), S("-"));
    Typing::Type(Child<QLineEdit>(adres, "EDStraat"), S("Veldstraat"));
    // A new address asks nothing: only a change of a kept one does.
    FDialogs.ExpectQuestion(mrNo, S("Het officieel adres is gewijzigd."));
    ASSERT_TRUE(adres->PostRecord()) << FDialogs.Last().Text.toStdString();
    FDialogs.Verify();
    EXPECT_NE(adres->OfficieelAdresID(), -1);
    ASSERT_TRUE(adres->InsertRecord());
    EXPECT_EQ(ds->FieldByName(S("PA_TYPEADRES_FKP"))->AsString(), ParmID("TPAD", "V"));
    Typing::Type(Child<QLineEdit>(adres, "EDStraat"), S("Kouter"));
    FDialogs.ExpectQuestion(mrNo, S("De verblijfplaats is gewijzigd."));
    ASSERT_TRUE(adres->PostRecord()) << FDialogs.Last().Text.toStdString();
    // Turning the residence into a second official address is refused.
    ASSERT_TRUE(adres->EditRecord());
    // The rule is checked when the field is set, not at the save: the assignment throws and the
    // field keeps its old value, so the screen cannot show a type that would be refused later.
    EXPECT_THROW(ds->FieldByName(S("PA_TYPEADRES_FKP"))->SetAsInteger(ParmID("TPAD", "O").toInt()), EClientError);
    EXPECT_EQ(ds->FieldByName(S("PA_TYPEADRES_FKP"))->AsString(), ParmID("TPAD", "V"));
    ASSERT_TRUE(adres->CancelRecord());
    EXPECT_EQ(Rows(S("SELECT T.P_CODE, PA_STRAAT FROM PERSONEELADRES JOIN PARMTAB T ON T.P_ID = PA_TYPEADRES_FKP "
                     "WHERE PA_PERSONEEL_FK = 3 ORDER BY PA_ID")),
              (QStringList{"O|Veldstraat", "V|Kouter"}));
    // Only the phone of the official address changed: RL 5 is offered.
    ASSERT_TRUE(ds->Locate(S("PA_STRAAT"), S("Veldstraat")));
    ASSERT_TRUE(adres->EditRecord());
    Typing::Type(Child<QLineEdit>(adres, "EDTelefoon"), S("09 111 22 33"));
    FDialogs.ExpectQuestion(mrNo, S("Het officieel adres is gewijzigd. \r\nWenst U een RL-5 Zerozu bericht aan te maken ?"));
    ASSERT_TRUE(adres->PostRecord()) << FDialogs.Last().Text.toStdString();
}

TEST_F(StaffTabsTest, WithThePlatformEachResidenceChangeIsNotifiedOnceWithItsAddress)
{
    SetPersonaActief(true);
    TMeldingen meldingen;
    auto* adres = OpenTab<TPersoneelAdresForm>("KVA", "Alle Adressen");
    ASSERT_NE(adres, nullptr);
    TQumoClientDataSet* ds = adres->CDSPersoneelAdressen();
    ASSERT_TRUE(ds->Locate(S("PA_STRAAT"), S("Kouter")));
    // The key of the residence is noted now, because the last step deletes the row and its
    // notification must still carry this key.
    const qint64 verblijf = ds->FieldByName(S("PA_ID"))->AsLargeInt();
    const int update = int(TPersonaMeldingTypes::UpdateVerblijfPlaats);
    const int weg = int(TPersonaMeldingTypes::DeleteVerblijfplaats);
    // The street of the residence.
    ASSERT_TRUE(adres->EditRecord());
    Typing::Type(Child<QLineEdit>(adres, "EDStraat"), S("Korenmarkt"));
    ASSERT_TRUE(adres->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(meldingen.Seen, (QList<std::pair<int, qint64>>{{update, verblijf}}));
    // The residence becomes another kind of address.
    meldingen.Seen.clear();
    // Changing the type away from residence counts as a deletion for the platform, although the
    // address itself stays in the table. Changing it back counts as an update, not as something
    // new.
    ASSERT_TRUE(adres->EditRecord());
    ds->FieldByName(S("PA_TYPEADRES_FKP"))->SetAsInteger(ParmID("TPAD", "C").toInt());
    ASSERT_TRUE(adres->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(meldingen.Seen, (QList<std::pair<int, qint64>>{{weg, verblijf}}));
    // Back to a residence, then deleted.
    meldingen.Seen.clear();
    ASSERT_TRUE(adres->EditRecord());
    ds->FieldByName(S("PA_TYPEADRES_FKP"))->SetAsInteger(ParmID("TPAD", "V").toInt());
    ASSERT_TRUE(adres->PostRecord());
    FDialogs.ExpectQuestion(mrYes, S("Wil je dit record verwijderen?"));
    ASSERT_TRUE(adres->DeleteRecord());
    // Seen was not cleared between the save and the deletion, so both notifications are expected
    // here, in that order and with the same key.
    EXPECT_EQ(meldingen.Seen, (QList<std::pair<int, qint64>>{{update, verblijf}, {weg, verblijf}}));
    EXPECT_TRUE(Rows(S("SELECT PA_ID FROM PERSONEELADRES WHERE PA_ID = %1").arg(verblijf)).isEmpty());
}

TEST_F(StaffTabsTest, AFreeFieldCodeWithoutLabelIsReportedOnceAndTheOthersAreApplied)
{
    // The labels are read when the tab opens, so the unknown code is added first. Its id is one
    // above the highest in use, which avoids a clash with the existing rows.
    FServer.Session()->Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
                              "SELECT MAX(P_ID) + 1, 'PSVVC', 'ONBEKEND', 'Niets' FROM PARMTAB"));
    auto* velden = OpenTab("KVA", "Vrije velden");
    ASSERT_NE(velden, nullptr);
    // The complete list of messages is compared, which proves that the unknown code is reported
    // once and gives no further message. The labels after it are still applied, and a flag without
    // a parameter keeps its own text, "Vlag &3".
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon het label niet vinden voor parameter \"ONBEKEND\"")});
    EXPECT_EQ(Child<QLabel>(velden, "LEVRIJVELD1")->text(), S("Lockernummer"));
    EXPECT_EQ(Child<QLabel>(velden, "LEVRIJVELD2")->text(), S("Badgenummer"));
    // "PSFV1": bit 1.
    EXPECT_EQ(Child<QCheckBox>(velden, "CBVlag1")->text(), S("EHBO"));
    EXPECT_EQ(Child<QCheckBox>(velden, "CBVlag3")->text(), S("Vlag &3"));
    EXPECT_FALSE(velden->CanInsert());
}

TEST_F(StaffTabsTest, ThePartnersUnknownBirthDateAndTheNewChildFollowTheirRules)
{
    auto* gezin = OpenTab<TPersoneelGezinForm>("KVA", "Gezin");
    ASSERT_NE(gezin, nullptr);
    TQumoClientDataSet* partner = gezin->CDSPersoneelPartner();
    TField* datum = partner->FieldByName(S("PS_PARTNERGEBOORTEDATUM"));
    TField* ongekend = partner->FieldByName(S("PS_PARTNERGDONGEKEND"));
    ASSERT_TRUE(gezin->EditRecord());
    // The partner's date and flag follow the same rules as those of the member on the fiche: no
    // date gives 1 January 9999, a known date falls back to 1 January of its year, and a new date
    // clears the flag.
    datum->Clear();
    ongekend->SetAsString(S("+"));
    EXPECT_EQ(datum->AsDate(), QDate(9999, 1, 1));
    ongekend->SetAsString(S("-"));
    datum->SetAsDate(QDate(1970, 3, 3));
    ongekend->SetAsString(S("+"));
    EXPECT_EQ(datum->AsDate(), QDate(1970, 1, 1));
    datum->SetAsDate(QDate(1970, 4, 4));
    EXPECT_EQ(ongekend->AsString(), S("-"));
    // No to RL 7 keeps the question for the next save.
    FDialogs.ExpectQuestion(mrNo, S("De gezinssituatie is veranderd.\r\nWenst U een RL7 Zerozu bericht aan te maken ?"));
    ASSERT_TRUE(gezin->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(gezin->FamilyModified());
    // A child of a woman takes the partner's name; of "X" none.
    struct TCase
    {
        const char* Geslacht;
        const char* Naam;
    };
    for (const TCase& c : {TCase{"V", "Peeters"}, TCase{"M", "Van Acker"}, TCase{"X", ""}}) {
        SCOPED_TRACE(c.Geslacht);
        FServer.Session()->Exec(S("UPDATE PERSONEEL SET PS_GESLACHT = '%1' WHERE PS_ID = 1").arg(S(c.Geslacht)));
        // The gender is changed directly in the table, so the open data set has to be read again
        // before NieuwKind can see it.
        partner->Reopen();
        // Starts a new child row with its defaults: dependent, and related as a child. The surname
        // depends on the member's gender. The row is cancelled after the checks, so the three
        // cases leave nothing behind and ask nothing.
        gezin->NieuwKind();
        TQumoClientDataSet* kinderen = gezin->CDSPersoneelGezin();
        EXPECT_EQ(kinderen->FieldByName(S("PG_NAAM"))->AsString(), S(c.Naam));
        EXPECT_EQ(kinderen->FieldByName(S("PG_TENLASTE"))->AsString(), S("+"));
        EXPECT_EQ(kinderen->FieldByName(S("PG_VERWANTSCHAP_FKP"))->AsString(), ParmID("PGVS", "K"));
        kinderen->Cancel();
    }
    FDialogs.Verify();
    gezin->NieuwKind();
    TQumoClientDataSet* kinderen = gezin->CDSPersoneelGezin();
    kinderen->FieldByName(S("PG_VOORNAAM"))->SetAsString(S("Mila"));
    FDialogs.ExpectQuestion(mrNo, S("De gezinssituatie is veranderd."));
    // Posting the child row itself brings up the question about the family situation. The row is
    // marked as a child although the test did not set PG_KIND.
    kinderen->Post();
    EXPECT_EQ(Rows(S("SELECT PG_VOORNAAM, PG_KIND FROM PERSONEELGEZIN WHERE PG_PERSONEEL_FK = 1 ORDER BY PG_ID")),
              (QStringList{"Lotte|+", "Wout|+", "Mila|+"}));
}

TEST_F(StaffTabsTest, WithThePlatformOnlyADependantChildChangesTheFiscalState)
{
    SetPersonaActief(true);
    TMeldingen meldingen;
    auto* gezin = OpenTab<TPersoneelGezinForm>("KVA", "Gezin");
    ASSERT_NE(gezin, nullptr);
    TQumoClientDataSet* kinderen = gezin->CDSPersoneelGezin();
    for (const char* tenLaste : {"-", "+"}) {
        SCOPED_TRACE(tenLaste);
        meldingen.Seen.clear();
        gezin->NieuwKind();
        kinderen->FieldByName(S("PG_VOORNAAM"))->SetAsString(S("Kind"));
        kinderen->FieldByName(S("PG_TENLASTE"))->SetAsString(S(tenLaste));
        kinderen->Post();
        QList<std::pair<int, qint64>> expected;
        // The comparison goes through std::string because comparing two char pointers would
        // compare addresses. The key expected with the notification is 1, the id of the member,
        // not that of the new child row.
        if (tenLaste == std::string("+"))
            expected << std::pair<int, qint64>{int(TPersonaMeldingTypes::UpdateFiscaleToestand), 1};
        EXPECT_EQ(meldingen.Seen, expected);
    }
}

TEST_F(StaffTabsTest, TheThirdDiplomaIsNumberThreeAndOnlyWebAddressesAreLinks)
{
    auto* diploma = OpenTab("KVA", "Diploma");
    ASSERT_NE(diploma, nullptr);
    ASSERT_TRUE(diploma->InsertRecord());
    TDataSet* ds = diploma->MainDataSet();
    // The demo member has two diplomas, so the next sequence number is 3. A value of 0 is refused
    // on assignment and the proposed 3 stays.
    EXPECT_EQ(ds->FieldByName(S("DP_VOLGORDE"))->AsInteger(), 3);
    // The language list's default row.
    EXPECT_EQ(ds->FieldByName(S("DP_TAAL_FKP"))->AsString(),
              Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'MOET' AND P_STANDAARD = '+'")).value(0));
    EXPECT_THROW(ds->FieldByName(S("DP_VOLGORDE"))->SetAsInteger(0), EClientError);
    EXPECT_EQ(ds->FieldByName(S("DP_VOLGORDE"))->AsInteger(), 3);
    // Choosing a certificate or a school fills a text field of the diploma as well: the name of
    // the certificate, and a place of issue that ends in a bracketed part.
    ds->FieldByName(S("DP_BEKWAAMHEIDSBEWIJS_FK"))->SetAsInteger(2);
    EXPECT_EQ(ds->FieldByName(S("DP_GETUIGSCHRIFT"))->AsString(), S("Specifieke lerarenopleiding"));
    ds->FieldByName(S("DP_SCHOOL_FK"))->SetAsInteger(1);
    EXPECT_TRUE(ds->FieldByName(S("DP_PLAATSUITREIKING"))->AsString().endsWith(QLatin1Char(')')));
    auto* edit = Child<QLineEdit>(diploma, "EDVrijveld1");
    auto* link = Child<QAction>(diploma, "AWebLink1");
    // The link is enabled by the start of the text, in upper or lower case: "http:" is enough, as
    // "http:x" shows. An address without a scheme and other schemes such as ftp are not offered.
    for (const auto& [text, enabled] : {std::pair{"HTTPS://www.vlaanderen.be", true}, std::pair{"http:x", true},
                                        std::pair{"www.vlaanderen.be", false}, std::pair{"ftp://host", false}}) {
        Typing::Type(edit, S(text));
        EXPECT_EQ(link->isEnabled(), enabled) << text;
    }
    ASSERT_TRUE(diploma->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Rows(S("SELECT DP_VOLGORDE, DP_FLAGS FROM DIPLOMA WHERE DP_PERSONEEL_FK = 1 ORDER BY DP_VOLGORDE")),
              (QStringList{"1|0", "2|0", "3|0"}));
}

TEST_F(StaffTabsTest, TheCumulationChecksRunInOrderAndAnOpenEndIsAccepted)
{
    auto* cumul = OpenTab<TPersoneelCumulForm>("KVA", "Cumul");
    ASSERT_NE(cumul, nullptr);
    const QString vak = ParmID("TPCM", "ALG");
    struct TCase
    {
        // One cumulation to save and the message expected; an empty Fout means that the save must
        // succeed. Empty dates are not set at all. The "v" in Vak just says that the subject is to
        // be filled; its real id comes from ParmID.
        const char* Van;
        const char* Tot;
        const char* InPers;
        const char* Vak;
        const char* Functie;
        const char* Fout;
    };
    const TCase cases[] = {
        {"2026-09-01", "2026-06-30", "-", "", "", "Datum van moet voor datum tot liggen"},
        {"2026-09-01", "", "+", "", "", "\"Vak pers 12\" moet ingevuld worden indien cumul wordt opgenomen in pers 12."},
        {"", "2026-06-30", "+", "v", "", "Functie moet ingevuld worden indien cumul wordt opgenomen in pers 12."},
        {"2026-09-01", "", "+", "v", "Lesgever", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Fout);
        ASSERT_TRUE(cumul->InsertRecord());
        TDataSet* ds = cumul->MainDataSet();
        EXPECT_EQ(ds->FieldByName(S("PC_INRL"))->AsString(), S("-"));
        if (*c.Van)
            ds->FieldByName(S("PC_VAN"))->SetAsDate(QDate::fromString(S(c.Van), Qt::ISODate));
        if (*c.Tot)
            ds->FieldByName(S("PC_TOT"))->SetAsDate(QDate::fromString(S(c.Tot), Qt::ISODate));
        ds->FieldByName(S("PC_INPERS"))->SetAsString(S(c.InPers));
        if (*c.Vak)
            ds->FieldByName(S("PC_VAKPERS12_FKP"))->SetAsInteger(vak.toInt());
        ds->FieldByName(S("PC_FUNCTIE"))->SetAsString(S(c.Functie));
        EXPECT_EQ(cumul->PostRecord(), !*c.Fout);
        if (*c.Fout) {
            EXPECT_EQ(FDialogs.Last().Text, S(c.Fout));
            ASSERT_TRUE(cumul->CancelRecord());
        }
    }
    // One row of the demo data and the one accepted case; the three refused ones left nothing
    // behind.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PERSONEELCUMUL WHERE PC_PERSONEEL_FK = 1")), QStringList{"2"});
    // Not "In RL": no question when the tab closes.
    EXPECT_FALSE(cumul->CumulModified());
    ASSERT_TRUE(cumul->InsertRecord());
    cumul->MainDataSet()->FieldByName(S("PC_INRL"))->SetAsString(S("+"));
    ASSERT_TRUE(cumul->PostRecord());
    EXPECT_TRUE(cumul->CumulModified());
    FDialogs.ExpectQuestion(mrNo, S("De Cumul situatie is veranderd.\r\nWenst U een RL8 Zerozu bericht aan te maken ?"));
    EXPECT_TRUE(cumul->close());
}

TEST_F(StaffTabsTest, DeletingAServiceRelationWithAssignmentsAsksWithTheirCount)
{
    // The demo contract already has one assignment; with these two the question has to name 3.
    FServer.Session()->Exec(S("INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK) VALUES (2, 1, 1), (3, 1, 1)"));
    auto* dv = OpenTab<TDienstVerbandForm>("KVA", "Dienstverband");
    ASSERT_NE(dv, nullptr);
    ASSERT_TRUE(dv->CDSDienstVerband()->Locate(S("DV_ID"), 1));
    EXPECT_TRUE(dv->PermissionToEdit());
    const QString vraag = S("Er zijn 3 opdrachten geregistreerd voor dit personeelslid in deze school.\r\n"
                            "Door het dienstverband te verwijderen, verwijdert U al deze opdrachten.\r\n"
                            "Dienstverband verwijderen?");
    // With assignments present this question takes the place of the usual one: the count of 1
    // shows that no second confirmation follows. No leaves all three assignments; yes removes the
    // contract with its assignments, memos and training details.
    FDialogs.ExpectQuestion(mrNo, vraag);
    EXPECT_FALSE(dv->DeleteRecord());
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM OPDRACHT WHERE OP_DIENSTVERBAND_FK = 1")), QStringList{"3"});
    FDialogs.ExpectQuestion(mrYes, vraag);
    EXPECT_TRUE(dv->DeleteRecord());
    EXPECT_TRUE(Rows(S("SELECT DV_ID FROM DIENSTVERBAND WHERE DV_ID = 1")).isEmpty());
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM OPDRACHT WHERE OP_DIENSTVERBAND_FK = 1")), QStringList{"0"});
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DIENSTVERBANDMEMO WHERE DVM_DIENSTVERBAND_FK = 1")), QStringList{"0"});
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM VORMINGDETAIL WHERE VTD_DIENSTVERBAND_FK = 1")), QStringList{"0"});
    // Without assignments the framework's question, naming the contract.
    FServer.Session()->Exec(S("DELETE FROM OPDRACHT WHERE OP_DIENSTVERBAND_FK = 2"));
    ASSERT_TRUE(dv->CDSDienstVerband()->Locate(S("DV_ID"), 2));
    // No text is given for this question; its wording is checked afterwards in two parts, because
    // the middle holds the number of the school. The text ends after the dash, since this contract
    // has no end date.
    FDialogs.ExpectQuestion(mrNo);
    EXPECT_FALSE(dv->DeleteRecord());
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Wil je dit record verwijderen?\r\nKatrien Van Acker: ")))
        << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(FDialogs.Last().Text.endsWith(S(" 01/09/2019 - "))) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DIENSTVERBAND WHERE DV_ID = 2")), QStringList{"1"});
}

TEST_F(StaffTabsTest, TheServiceRelationCaptionsSourcesAndDidditRowFollowTheSettings)
{
    // Both settings are made before the tab is opened, and the parameters are loaded again so that
    // the change is seen. They are what makes DidditEnabled true further on.
    FServer.Session()->Exec(S("UPDATE INSTELLING SET IS_DIDDITKEY = 'k1' WHERE IS_ID = 1"));
    FServer.Session()->Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = 1"));
    FDM->LoadDBParams();
    auto* dv = OpenTab<TDienstVerbandForm>("KVA", "Dienstverband");
    ASSERT_NE(dv, nullptr);
    // "DVFV3": bit 3 among the flags, bit 13 among the functions.
    EXPECT_EQ(Child<QCheckBox>(dv, "CBVlag3")->text(), S("Vakgroepvoorzitter"));
    EXPECT_EQ(Child<QCheckBox>(dv, "CBFunctie3")->text(), S("Vakgroepvoorzitter"));
    EXPECT_EQ(Child<QLabel>(dv, "LVRIJVELD1")->text(), S("Lokaal"));
    EXPECT_FALSE(dv->FindFormLink(S("Functies"))->Available);
    // The screen offers its links itself: the memos, not the tasks.
    EXPECT_EQ(dv->findChild<QAction*>(S("ALink_Taken")), nullptr);
    EXPECT_EQ(dv->findChild<QAction*>(S("ALink_Functies")), nullptr);
    ASSERT_NE(dv->findChild<QAction*>(S("ALink_Memo")), nullptr);
    dv->findChild<QAction*>(S("ALink_Memo"))->trigger();
    TQumoDBForm* memo = nullptr;
    // Triggering the action returns no form, so the memo screen is searched among all widgets. A
    // tab inside another window is not a top-level widget, which is why allWidgets is used.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* form = dynamic_cast<TQumoDBForm*>(widget); form && form->ClassName() == S("TDienstverbandMemoForm"))
            memo = form;
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->MainDataSet()->FieldByName(S("DVM_OMSCHRIJVING"))->AsString(), S("Functioneringsgesprek"));
    // Evaluators always of institution 12, whatever the contract's own.
    dv->SetEvaluatorFrom(efThisInstelling);
    dv->SetEvaluatorIS(12);
    ASSERT_TRUE(dv->CDSDienstVerband()->Locate(S("DV_ID"), 1));
    dv->RefreshEvaluators();
    EXPECT_EQ(dv->CDSSelectEvaluator()->ParamByName(S("IS_ID"))->Value().toInt(), 12);
    dv->SetEvaluatorFrom(efDVInstelling);
    dv->RefreshEvaluators();
    EXPECT_EQ(dv->CDSSelectEvaluator()->ParamByName(S("IS_ID"))->Value().toInt(), 1);
    EXPECT_EQ(dv->CDSSelectEvaluator()->ProvName(), S("DSPSelectEvaluatorenIS"));
    // Katrien evaluates in her own institution: choosing her keeps her name.
    ASSERT_TRUE(dv->EditRecord());
    // Setting the key also fills the text field with code and name. Both are stored, as the query
    // further down shows, so the name stays readable without a lookup.
    dv->CDSDienstVerband()->FieldByName(S("DV_EVALUATOR1_FK"))->SetAsInteger(1);
    EXPECT_EQ(dv->CDSDienstVerband()->FieldByName(S("DV_EVALUATOR1"))->AsString(), S("KVA Van Acker Katrien"));
    ASSERT_TRUE(dv->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(dv->DidditEnabled());
    // The action does not contact the other system itself; it puts one row in the queue, with the
    // member and the institution as keys, and tells the user so.
    dv->ADidditExecute();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Synchronisatie actie is aangemaakt om dit personeelslid op te sturen naar Diddit in deze instelling"));
    EXPECT_EQ(Rows(S("SELECT SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1 FROM SYNCQUEUEACTION")),
              QStringList{"U|8|1|1"});
    EXPECT_EQ(Rows(S("SELECT DV_EVALUATOR1_FK, DV_EVALUATOR1 FROM DIENSTVERBAND WHERE DV_ID = 1")),
              QStringList{"1|KVA Van Acker Katrien"});
    EXPECT_EQ(dv->RecordDescription(*dv->CDSDienstVerband()), S("Katrien Van Acker: ") + Rows(S("SELECT SC_INSTELLINGSNUMMER FROM SCHOOL WHERE SC_ID = 1")).value(0)
                                           + S(" (De Zonnebloem) 01/09/2008 - "));
}

TEST_F(StaffTabsTest, TasksStayWithinTheServiceRelationAndVendalMemosNeedNoDescription)
{
    // The contract gets an end date so that the upper limit for tasks can be tested. The added
    // parameter makes the Taken link available, and it takes effect when the parameters are loaded
    // again.
    FServer.Session()->Exec(S("UPDATE DIENSTVERBAND SET DV_TOT = '2027-08-31' WHERE DV_ID = 1"));
    FServer.Session()->Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
                              "SELECT MAX(P_ID) + 1, 'DBPAR', 'MTWRK', 'CLASS' FROM PARMTAB"));
    FDM->LoadDBParams();
    auto* dv = OpenTab<TDienstVerbandForm>("KVA", "Dienstverband");
    ASSERT_NE(dv, nullptr);
    ASSERT_TRUE(dv->CDSDienstVerband()->Locate(S("DV_ID"), 1));
    ASSERT_TRUE(dv->FindFormLink(S("Taken"))->Available) << "mtVendal";
    EXPECT_EQ(dv->FindFormLink(S("Memo"))->Caption, S("Medisch onderzoek"));
    auto* taken = dynamic_cast<TQumoDBForm*>(dv->OpenFormLink(S("Taken")));
    ASSERT_NE(taken, nullptr);
    struct TCase
    {
        QDate Van;
        QDate Tot;
        const char* Fout;
    };
    const TCase cases[] = {
        {QDate(2026, 1, 1), QDate(), "Begindatum moet voor einddatum vallen"},
        {QDate(2026, 5, 1), QDate(2026, 4, 1), "Begindatum moet voor einddatum vallen"},
        {QDate(2008, 8, 1), QDate(2026, 4, 1), "Startdatum taak moet vallen na startdatum dienstverband 01/09/2008"},
        {QDate(2026, 1, 1), QDate(2027, 9, 1), "Einddatum taak moet vallen voor einddatum dienstverband 31/08/2027"},
        {QDate(2026, 1, 1), QDate(2026, 6, 30), ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Fout);
        ASSERT_TRUE(taken->InsertRecord());
        TDataSet* ds = taken->MainDataSet();
        // A new task is proposed with the end date of the contract, so the empty end of the first
        // case has to be made by clearing the field.
        EXPECT_EQ(ds->FieldByName(S("DVM_EINDDATUM"))->AsDate(), QDate(2027, 8, 31));
        ds->FieldByName(S("DVM_TYPE_FKP"))->SetAsInteger(ParmID("DVMT", "ICT").toInt());
        ds->FieldByName(S("DVM_OMSCHRIJVING"))->SetAsString(S("ICT"));
        ds->FieldByName(S("DVM_DATUM"))->SetAsDate(c.Van);
        if (c.Tot.isValid())
            ds->FieldByName(S("DVM_EINDDATUM"))->SetAsDate(c.Tot);
        else
            ds->FieldByName(S("DVM_EINDDATUM"))->Clear();
        EXPECT_EQ(taken->PostRecord(), !*c.Fout);
        if (*c.Fout) {
            EXPECT_EQ(FDialogs.Last().Text, S(c.Fout));
            // The refused row is still in insert state and has to be cancelled before the next
            // InsertRecord.
            EXPECT_EQ(ds->State(), dsInsert);
            ASSERT_TRUE(taken->CancelRecord());
        }
    }
    auto* memo = dynamic_cast<TQumoDBForm*>(dv->OpenFormLink(S("Memo")));
    ASSERT_NE(memo, nullptr);
    ASSERT_TRUE(memo->InsertRecord());
    memo->MainDataSet()->FieldByName(S("DVM_TYPE_FKP"))->SetAsInteger(ParmID("DVMM", "MED").toInt());
    ASSERT_TRUE(memo->PostRecord()) << FDialogs.Last().Text.toStdString();
    // The brackets make an empty description visible: the memo saved without one holds a single
    // blank. Tasks and memos share this table; the first column is 1 for tasks and 0 for memos.
    EXPECT_EQ(Rows(S("SELECT DVM_TYPERECORD, DVM_TYPE, '[' || DVM_OMSCHRIJVING || ']' FROM DIENSTVERBANDMEMO "
                     "WHERE DVM_DIENSTVERBAND_FK = 1 ORDER BY DVM_ID")),
              (QStringList{"0|ALG|[Functioneringsgesprek]", "1|MEN|[Mentor beginnende leraren]", "1|ICT|[ICT]",
                           "0|MED|[ ]"}));
}

TEST_F(StaffTabsTest, EachReportOfTheTabsPrintsItsRowsWithItsParameters)
{
    struct TCase
    {
        // One report to print. Texts must be found in the PDF and Absent must not; Param is one of
        // the parameters the screen has to hand to the report.
        const char* Link;
        const char* Report; // empty: the default report
        QStringList Texts; // what the print shows
        QStringList Absent; // what it does not
        const char* Param;
    };
    const TCase cases[] = {
        {"Alle Adressen", "", {"PS Steekkaart Adressen", "Kouter", "katrien.vanacker@zonnedal.be"}, {}, "PS_ID=1"},
        {"Alle Adressen", "Overzich Adressen Personeel", {"Kouter"}, {}, "PS_ID=1"},
        {"Vrije velden", "", {"PS Steekkaart Vrije Velden", "Katrien", "114"}, {}, "PS_ID=1"},
        {"Memos", "Lijst van de memo's", {"PS Steekkaart Memos", "Gesprek loopbaanonderbreking"}, {}, "PS_ID=1"},
        {"Gezin", "", {"Lotte", "Wout"}, {"Verpleger"}, "PS_ID=1"},
        {"Gezin", "Fiche", {"Peeters", "Verpleger"}, {"Lotte"}, "PS_ID=1"},
        {"Diploma", "", {"PS Steekkaart Diploma", "Postgraduaat zorgverbreding", "Arteveldehogeschool"}, {}, "PS_ID=1"},
        // The current reports print only what runs on the work date.
        {"Cumul", "", {"PS Steekkaart Cumul", "Muziekschool Gent", "Lesgever piano"},
         {"Academie Deinze", "Jeugdkoor Zonnedal"}, "Werkdatum=17/12/2026"},
        {"Cumul", "Overzicht alle cumuls", {"Muziekschool Gent", "Academie Deinze", "Jeugdkoor Zonnedal"}, {},
         "Werkdatum=17/12/2026"},
        {"Dienstverband", "Alle dienstverbanden",
         {"PS Steekkaart Dienstverband", "01/09/2008", "01/09/2019", "01/09/1999", "31/08/2004"}, {}, "PS_ID=1"},
        {"Dienstverband", "Huidige dienstverbanden", {"01/09/2008", "01/09/2019"}, {"01/09/1999", "31/08/2004"},
         "PS_ID=1"},
    };
    // An ended and a coming cumulation, an ended contract.
    FServer.Session()->Exec(
        S("INSERT INTO PERSONEELCUMUL (PC_ID, PC_PERSONEEL_FK, PC_VAN, PC_TOT, PC_NAAMBEDRIJF, PC_INRL, PC_INPERS, "
          "PC_FLAGS) VALUES (2, 1, '2018-09-01', '2020-06-30', 'Academie Deinze', '-', '-', 0), "
          "(3, 1, '2027-01-01', NULL, 'Jeugdkoor Zonnedal', '-', '-', 0)"));
    FServer.Session()->Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, "
                              "DV_VAN, DV_TOT) VALUES (900, 1, 1, 1, '1999-09-01', '2004-08-31')"));
    QTemporaryDir dir;
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Link) + " " + c.Report);
        auto* tab = OpenTab("KVA", c.Link);
        ASSERT_NE(tab, nullptr);
        QStringList sent;
        // Catches the parameters as they are sent to the report. The closure writes to a local
        // variable of this pass, so the tab must not print after it; it is closed at the end of
        // the loop body.
        tab->OnGetPrintParams = [&](TQumoForm&, QStringList& params) { sent = params; };
        const QString pdf = dir.filePath(S("tab%1.pdf").arg(++n));
        // The screen keeps showing all its rows, on the same one.
        TDataSet* shown = tab->MainDataSet();
        ASSERT_NE(shown, nullptr);
        // The cursor goes to the last row, because a print that runs through the data and returns
        // to the first row would not be noticed there. Row count, position and filter are compared
        // after the export, as a report of part of the rows must not leave the screen filtered.
        shown->Last();
        const int rows = shown->RecordCount();
        const int row = shown->RecNo();
        const bool filtered = shown->Filtered();
        tab->ReportExport(S(c.Report), S("PDF"), pdf, false);
        EXPECT_EQ(shown->RecordCount(), rows);
        EXPECT_EQ(shown->RecNo(), row);
        EXPECT_EQ(shown->Filtered(), filtered);
        EXPECT_TRUE(sent.contains(S(c.Param))) << sent.join(S(", ")).toStdString();
        const QString text = Pdftext::Text(pdf);
        for (const QString& t : c.Texts)
            EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
        for (const QString& t : c.Absent)
            EXPECT_FALSE(text.contains(t)) << t.toStdString();
        tab->CloseForm();
    }
    // The memos of a contract print with the row's ids.
    auto* dv = OpenTab<TDienstVerbandForm>("KVA", "Dienstverband");
    ASSERT_NE(dv, nullptr);
    ASSERT_TRUE(dv->CDSDienstVerband()->Locate(S("DV_ID"), 1));
    auto* memo = dynamic_cast<TQumoDBForm*>(dv->OpenFormLink(S("Memo")));
    ASSERT_NE(memo, nullptr);
    QStringList sent;
    memo->OnGetPrintParams = [&](TQumoForm&, QStringList& params) { sent = params; };
    const QString pdf = dir.filePath(S("memo.pdf"));
    memo->ReportExport(QString(), S("PDF"), pdf, false);
    // A memo's report needs two keys, that of the memo and that of its contract, and both have to
    // come from the current rows.
    EXPECT_TRUE(sent.contains(S("DVM_ID=1")) && sent.contains(S("DV_ID=1"))) << sent.join(S(", ")).toStdString();
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("PS Dienstverband Memo")) && text.contains(S("Functioneringsgesprek"))) << text.toStdString();
}
