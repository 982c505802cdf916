// The HVN screens on the demo school's centre (CVO Zonnedal), opened as
// their menu entries open them (with the auxiliary institution list as
// master): the fetch by dates and by INSZ, refusing and cancelling a
// refusal for an applicant with two modules (job 333 per module, the
// selected one first), the one-module warning, the placement status and
// its dialog, a job failing half-way, the wizard started twice with its own
// job ids and its callback, the consultation of the unique person (job
// 346), removing an enrolment (job 427) with and without the right, the
// Davinci calls of a row, the login event, and the details screen with its
// print.

#include "Dlgdepartementcalls.h"
#include "Dlgvwoplaatsingen.h"
#include "Fravwocursist.h"
#include "Frawscdisplaylist.h"
#include "Fravwocursussen.h"
#include "Fravwoinschrijfwizard.h"
#include "Frmvwohvnaanmeldingfiche.h"
#include "Frmvwohvnschermen.h"
#include "Frmvwoinschrijfwizard.h"
#include "Regadultcourses.h"
#include "adultcourses/Vwohvnjobs.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

// The tests drive the screens as a user would: Open creates a form with its master on the centre,
// Haal types dates and fetches, and clicks on buttons start jobs or open dialogs. A modal dialog
// blocks the click that opens it, so its handler is installed before the click and leaves what it
// saw in local variables that are checked afterwards. The outcome is read in three places: FJobs,
// which the wrapped handler of job 333 fills, the rows in the database, and the message texts in
// FDialogs. TearDown deletes the forms left open.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// googletest would print a list of strings element by element as a container; this overload puts
// it on one line with bars between the texts. Like the one above it stands in Qt's namespace,
// where argument-dependent lookup finds it.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

constexpr int cCentrum = 7701;
// The demo's HVN rows.
constexpr int cBenali1 = 97501;   // registration, with a second module 97502
constexpr int cBenali2 = 97502;
constexpr int cNowak = 97503;     // placement, assigned
constexpr int cDiallo = 94801;    // refused registration
constexpr int cZonderNaam = 94802; // registration without a name yet, with a consultation call
constexpr int cPeeters1 = 94803;  // enrolment HVN reports, with a second module 94804
constexpr int cPeeters2 = 94804;
// The keys of different tables overlap: 94801 is a registration as well as this refusal type, and
// 94804 is an enrolment as well as the placement state below. Use the constant that fits the
// column, not one with the same number.
constexpr int cGeenAanbod = 94801; // refusal type
constexpr int cToegewezen = 94804; // placement states
constexpr int cNtToegewezen = 94805;
constexpr int cIngeschreven = 94806;

// Writes a job argument as text for FJobs. Dates are handled first, because in Qt 6 a variant that
// holds an invalid QDate is not itself null; it would otherwise come out as an empty text. A null
// or invalid value also becomes 0, so a 0 in FJobs can stand for one of these or for the number.
QString Waarde(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().isValid() ? v.toDate().toString(Qt::ISODate) : S("0");
    if (v.isNull() || !v.isValid())
        return S("0");
    return v.toString();
}

class VwohvnschermenTest : public TModuleTest
{
protected:
    VwohvnschermenTest() : TModuleTest("VwohvnschermenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        Vwohvnjobs::RegisterVwohvnJobs(FServer.Server());
        // Job 333 as the server runs it, noted first; FFaalBij makes that
        // run fail instead.
        TServerJobHandler echt = FServer.Server().JobHandler(Vwohvnjobs::JobHVNStatus);
        // A copy of the handler in which just Execute is replaced, so that its other members keep
        // the values of the real one.
        TServerJobHandler genoteerd = echt;
        // The lambda outlives SetUp, so it holds the real handler by value. The fixture is reached
        // through this, which is where FJobs and FFaalBij live.
        genoteerd.Execute = [this, echt](TEmbeddedSession& session, int id, const QVariant& data) {
            QStringList waarden;
            for (const QVariant& v : data.toList())
                waarden << Waarde(v);
            FJobs << S("%1:%2").arg(id).arg(waarden.join(u','));
            // The run was added to FJobs before this check, so FFaalBij counts from 1: with 2 the
            // second run is noted and then fails. The default 0 never matches, because the list
            // has at least one entry here.
            if (FFaalBij == FJobs.size())
                Qumoutils::RaiseServerError(S("HVN antwoordt niet"));
            return echt.Execute(session, id, data);
        };
        FServer.Server().RegisterJobHandler(Vwohvnjobs::JobHVNStatus, genoteerd);
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // Deleting one form may delete others with it, such as a wizard it opened. The QPointers
        // turn null then, and deleting null does nothing; a copied list is needed because
        // OpenForms may change under the loop.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // The screen as its menu entry opens it, shown, its master on the centre.
    template <class T>
    T* Open()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] {
            form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName());
            if (form) {
                auto* db = dynamic_cast<TQumoDBForm*>(form);
                // The master is put on the centre before show, because the lists fetch when they
                // are shown and take SC_ID from the master's row.
                EXPECT_TRUE(db && db->MasterBrowserSource()
                            && db->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
                form->show();
            }
        });
        auto* scherm = dynamic_cast<T*>(form);
        EXPECT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return scherm;
    }

    // Returns the HA_IDs in the order of the data set, so comparisons also check the sorting. The
    // cursor moves through the rows and ends on the first one: a test that needs another row calls
    // Locate afterwards.
    static QStringList Ids(TDataSet& ds)
    {
        QStringList ids;
        for (ds.First(); !ds.Eof(); ds.Next())
            ids << ds.FieldByName(S("HA_ID"))->AsString();
        ds.First();
        return ids;
    }

    // Fetches again with the dates typed.
    template <class T>
    static void Haal(T* form, const char* van, const char* tot)
    {
        // BOphalen is a toggle: on an open list it empties it and frees the selection, on a closed
        // one it fetches. An open list is therefore emptied before the dates are typed.
        if (form->CDSLijst()->Active())
            form->BOphalen()->click();
        Typing::Type(form->DEVan(), S(van));
        Typing::Type(form->DETot(), S(tot));
        // The ASSERT macros leave just this function, not the test that called it; the test runs
        // on with whatever the list then holds.
        ASSERT_TRUE(form->BOphalen()->isEnabled());
        form->BOphalen()->click();
        ASSERT_TRUE(form->CDSLijst()->Active());
    }

    // Flags, refusal type and conclusion date of one row, read straight from the table, with 0 and
    // - for nulls: a row without flags or refusal reads 0|0|-. A missing row gives an empty string
    // through value(0).
    QString Rij(int id)
    {
        return Rows(S("SELECT HA_FLAGS, COALESCE(HA_PLAATSWEIGERING_FK, 0), COALESCE(HA_CONCLUSIEDATUM, '-') "
                      "FROM HVNAANMELDING WHERE HA_ID = %1")
                        .arg(id))
            .value(0);
    }

    QStringList FJobs;
    int FFaalBij = 0;
};

// --- the menus

TEST_F(VwohvnschermenTest, TheThreeListsAreUnderHVNAndTheDetailsScreenIsReachedFromThem)
{
    QStringList menus;
    for (const char* klasse : {"TVWOHVNAanmeldingenForm", "TVWOHVNPlaatsingenForm", "TVWOHVNInschrijvingenForm",
                               "TVWOHVNAanmeldingFicheForm"}) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(klasse));
        ASSERT_NE(def, nullptr) << klasse;
        // Path and top menu are joined with a bar, so the single bar expected for the last class
        // means that both are empty: it has no menu entry.
        menus << def->MenuPath + u'|' + def->TopMenu;
    }
    EXPECT_EQ(menus, (QStringList{S("Hulpschermen|HVN|Aanmeldingen|VWO"), S("Hulpschermen|HVN|Plaatsingen|VWO"),
                                  S("Hulpschermen|HVN|Inschrijvingen|VWO"), S("|")}));
    EXPECT_EQ(FormManager().LoginEventNames(), QStringList{S("HVN Inschrijvingen")});

    auto* aanmeldingen = Open<TVWOHVNAanmeldingenForm>();
    ASSERT_NE(aanmeldingen, nullptr);
    EXPECT_EQ(aanmeldingen->Caption(), S("VWO Hulpschermen: HVN - Aanmeldingen"));
    EXPECT_EQ(aanmeldingen->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingCursistHulpschermenForm"));
    auto* plaatsingen = Open<TVWOHVNPlaatsingenForm>();
    ASSERT_NE(plaatsingen, nullptr);
    EXPECT_EQ(plaatsingen->Caption(), S("VWO Hulpschermen: HVN - Plaatsingen"));
    auto* inschrijvingen = Open<TVWOHVNInschrijvingenForm>();
    ASSERT_NE(inschrijvingen, nullptr);
    EXPECT_EQ(inschrijvingen->Caption(), S("VWO Hulpschermen: HVN - Inschrijvingen"));
    // The enrolments list opens with the screen: Lotte Peeters' two modules.
    EXPECT_EQ(Ids(*inschrijvingen->CDSLijst()), (QStringList{S("94803"), S("94804")}));
    EXPECT_EQ(inschrijvingen->CDSLijst()->ParamByName(S("SC_ID"))->AsInteger(), cCentrum);
}

// --- fetching

TEST_F(VwohvnschermenTest, RegistrationsFetchTheLastTwelveWeeksWhenShownThenByDatesStateAndINSZ)
{
    auto* form = Open<TVWOHVNAanmeldingenForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSLijst();
    // The default period is measured from the server's date, not the client's; 84 days are twelve
    // weeks.
    const QDate server = FServer.Connection()->GetServerDatum();
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(ds->ParamByName(S("van"))->Value().toDate(), server.addDays(-84));
    EXPECT_EQ(ds->ParamByName(S("tot"))->Value().toDate(), server);
    EXPECT_EQ(ds->ParamByName(S("SC_ID"))->AsInteger(), cCentrum);
    EXPECT_EQ(ds->ParamByName(S("ZoekRR"))->AsInteger(), 0);
    EXPECT_FALSE(form->findChild<QWidget*>(S("GBSelectie"))->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Leeg maken"));

    // "Leeg maken": the list closes and the selection is free again.
    Typing::Type(form->EINSZ(), S("x"));
    form->BOphalen()->click();
    EXPECT_FALSE(ds->Active());
    EXPECT_TRUE(form->EINSZ()->text().isEmpty());
    EXPECT_TRUE(form->findChild<QWidget*>(S("GBSelectie"))->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    // A period that ends before it starts fetches nothing.
    Typing::Type(form->DEVan(), S("01/12/2026"));
    Typing::Type(form->DETot(), S("01/11/2026"));
    EXPECT_FALSE(form->BOphalen()->isEnabled());

    Haal(form, "01/11/2026", "31/12/2026");
    EXPECT_EQ(Ids(*ds), (QStringList{S("94802"), S("97501"), S("97502")}));
    EXPECT_EQ(ds->ParamByName(S("PlaatsingsWeigering"))->AsInteger(), 0);
    EXPECT_EQ(ds->ParamByName(S("Omgezet"))->AsInteger(), 0);
    EXPECT_EQ(ds->ParamByName(S("Centrum"))->AsInteger(), -1);

    // Two clicks around a change of the selection: the first closes the list, the second fetches
    // with the new choice.
    form->BOphalen()->click();
    form->RBGeweigerd()->setChecked(true);
    form->BOphalen()->click();
    EXPECT_EQ(Ids(*ds), QStringList{S("94801")});
    EXPECT_EQ(ds->ParamByName(S("PlaatsingsWeigering"))->AsInteger(), 1);
    EXPECT_FALSE(form->BVerstuurWeigering()->isEnabled());
    EXPECT_TRUE(form->BAnnuleerWeigering()->isEnabled());
    EXPECT_FALSE(form->BSchrijfIn()->isEnabled());

    // Only those that want this centre (its institution number).
    form->BOphalen()->click();
    form->RBNieuw()->setChecked(true);
    form->CBCentrum()->setChecked(true);
    form->BOphalen()->click();
    EXPECT_EQ(ds->ParamByName(S("Centrum"))->AsInteger(), 34567);
    EXPECT_EQ(Ids(*ds), QStringList{S("94802")});

    // By INSZ the dates do not count.
    form->BOphalen()->click();
    form->CBCentrum()->setChecked(false);
    // A two-day period far before the registrations, which would find nothing if it were used. The
    // fetch replaces it by one that runs for centuries and sets ZoekRR, so both modules of the
    // applicant come back.
    Typing::Type(form->DEVan(), S("01/01/2020"));
    Typing::Type(form->DETot(), S("02/01/2020"));
    Typing::Type(form->EINSZ(), S("91041238627"));
    form->BOphalen()->click();
    EXPECT_EQ(ds->ParamByName(S("van"))->Value().toDate(), QDate(2000, 1, 1));
    EXPECT_EQ(ds->ParamByName(S("tot"))->Value().toDate(), QDate(2999, 1, 1));
    EXPECT_EQ(ds->ParamByName(S("ZoekRR"))->AsInteger(), 1);
    EXPECT_EQ(ds->ParamByName(S("Rijksregnr"))->AsString(), S("91041238627"));
    EXPECT_EQ(Ids(*ds), (QStringList{S("97501"), S("97502")}));
}

TEST_F(VwohvnschermenTest, PlacementsFetchByReservationDateAndStatusAndTheSelectionHidesEnrolled)
{
    auto* form = Open<TVWOHVNPlaatsingenForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSLijst();
    const QDate server = FServer.Connection()->GetServerDatum();
    EXPECT_EQ(ds->ParamByName(S("Van"))->Value().toDate(), server.addDays(-84));
    EXPECT_EQ(ds->ParamByName(S("Tot"))->Value().toDate(), server);
    QStringList codes;
    for (form->CDSStatussen()->First(); !form->CDSStatussen()->Eof(); form->CDSStatussen()->Next())
        codes << form->CDSStatussen()->FieldByName(S("P_CODE"))->AsString();
    EXPECT_EQ(codes, (QStringList{S("GERESERVEERD"), S("NT_INGESCHREVEN"), S("NT_TOEGEWEZEN"), S("TOEGEWEZEN")}));

    Haal(form, "01/06/2026", "31/12/2026");
    EXPECT_EQ(Ids(*ds), (QStringList{S("97503"), S("97505"), S("94803"), S("94804")}));
    form->BOphalen()->click();
    form->LUStatus()->SetLookupID(cToegewezen);
    form->BOphalen()->click();
    EXPECT_EQ(ds->ParamByName(S("PlaatsingsStatus"))->AsInteger(), cToegewezen);
    EXPECT_EQ(Ids(*ds), QStringList{S("97503")});
    // Choosing the converted ones clears the status.
    form->BOphalen()->click();
    form->RBOmgezet()->setChecked(true);
    // A status and the choice of converted rows exclude each other: setting the button puts the
    // lookup back to -1, so no status is picked when the fetch follows.
    EXPECT_EQ(form->LUStatus()->GetLookupID(), -1);
    form->BOphalen()->click();
    EXPECT_EQ(ds->ParamByName(S("Omgezet"))->AsInteger(), 2);
    EXPECT_EQ(Ids(*ds), QStringList{S("97504")});
    EXPECT_FALSE(form->BSchrijfIn()->isEnabled());
    EXPECT_FALSE(form->BWijzigStatus()->isEnabled());
}

// --- job 333

TEST_F(VwohvnschermenTest, ARefusalSendsOneJobPerModuleTheSelectedFirstAndItsCancellingClearsBoth)
{
    auto* form = Open<TVWOHVNAanmeldingenForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, "01/11/2026", "31/12/2026");
    // With the second module selected the order becomes visible: if the jobs simply followed the
    // list, 97501 would go first and the check on FJobs would fail.
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cBenali2));
    ASSERT_TRUE(form->BVerstuurWeigering()->isEnabled());
    const QString vandaag = QDate::currentDate().toString(Qt::ISODate);
    QString aantal;
    bool okZonderType = true;
    Modaldialogs::OnModal<TVWOPlaatsingsWeigeringDialoog>([&](TVWOPlaatsingsWeigeringDialoog& d) {
        aantal = d.Aantal()->text();
        EXPECT_EQ(d.windowTitle(), S("Keuzes plaatsingsweigering..."));
        EXPECT_EQ(d.Datum()->Date(), QDate::currentDate());
        okZonderType = d.BOK()->isEnabled();
        d.Type()->SetLookupID(cGeenAanbod);
        d.BOK()->click();
    });
    form->BVerstuurWeigering()->click();
    EXPECT_EQ(aantal, S("2"));
    EXPECT_FALSE(okZonderType);
    // The values are the action (4 for refusing), 0, the HA_ID, the refusal type and the
    // conclusion date. The applicant's modules are sent apart, so a failure between two jobs can
    // leave them in different states.
    EXPECT_EQ(FJobs, (QStringList{S("-1:4,0,97502,94801,%1").arg(vandaag), S("-1:4,0,97501,94801,%1").arg(vandaag)}));
    EXPECT_EQ(form->FType, cGeenAanbod);
    EXPECT_EQ(Rij(cBenali1), S("1|94801|%1").arg(vandaag));
    EXPECT_EQ(Rij(cBenali2), S("1|94801|%1").arg(vandaag));
    // The list was read again: both are no longer new.
    EXPECT_EQ(Ids(*form->CDSLijst()), QStringList{S("94802")});
    EXPECT_FALSE(FDialogs.Texts().contains(S("Er werd maar 1 module gevonden in de lijst")));

    // Cancelling: type -1 and date 0 with action 5, no dialog.
    FJobs.clear();
    form->BOphalen()->click();
    form->RBGeweigerd()->setChecked(true);
    form->BOphalen()->click();
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cBenali1));
    form->BAnnuleerWeigering()->click();
    // Now 97501 is selected and goes first. Type -1 and an invalid date, noted as 0, undo the
    // refusal: in the table the flag goes from 1 back to 0 and the conclusion date becomes null.
    EXPECT_EQ(FJobs, (QStringList{S("-1:5,0,97501,-1,0"), S("-1:5,0,97502,-1,0")}));
    EXPECT_EQ(Rij(cBenali1), S("0|0|-"));
    EXPECT_EQ(Rij(cBenali2), S("0|0|-"));
    EXPECT_EQ(Ids(*form->CDSLijst()), QStringList{S("94801")});
}

TEST_F(VwohvnschermenTest, OneModuleIsWarnedBeforeTheDialogAndACancelledOrRefusedDialogSendsNothing)
{
    auto* form = Open<TVWOHVNAanmeldingenForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, "01/11/2026", "31/12/2026");
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cZonderNaam));
    QStringList teksten;
    QStringList fouten;
    bool open = false;
    Modaldialogs::OnModal<TVWOPlaatsingsWeigeringDialoog>([&](TVWOPlaatsingsWeigeringDialoog& d) {
        // The texts are taken when the dialog opens, which proves that the warning came before it.
        // Clearing them leaves the later list with the errors of the OK clicks alone.
        teksten = FDialogs.Texts();
        FDialogs.Clear();
        d.Type()->SetLookupID(cGeenAanbod);
        // A conclusion after today, or before the registration, stays in
        // the dialog.
        Typing::Type(d.Datum(), QDate::currentDate().addDays(1).toString(S("dd/MM/yyyy")));
        d.BOK()->click();
        // FAanmeldDatum is set to today so that yesterday lies before the registration without
        // lying in the future; thus the second check is the one that fires.
        d.FAanmeldDatum = QDate::currentDate();
        Typing::Type(d.Datum(), QDate::currentDate().addDays(-1).toString(S("dd/MM/yyyy")));
        d.BOK()->click();
        fouten = FDialogs.Texts();
        // A rejected date must leave the dialog open with nothing sent. The reject below then
        // closes it, as the click on BVerstuurWeigering returns only when the dialog ends.
        open = d.isVisible();
        d.reject();
    });
    form->BVerstuurWeigering()->click();
    EXPECT_EQ(teksten, QStringList{S("Er werd maar 1 module gevonden in de lijst")});
    EXPECT_EQ(fouten, (QStringList{S("Conclusiedatum mag niet in de toekomst vallen"),
                                   S("Aanmelddatum mag niet na de conclusiedatum vallen.")}));
    EXPECT_TRUE(open);
    EXPECT_TRUE(FJobs.isEmpty());
    EXPECT_EQ(Rij(cZonderNaam), S("0|0|-"));
}

TEST_F(VwohvnschermenTest, TheStatusDialogNamesItsDateAfterTheStatusAndSendsJob6ForEachModule)
{
    auto* form = Open<TVWOHVNPlaatsingenForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, "01/06/2026", "31/12/2026");
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cPeeters1));
    ASSERT_TRUE(form->BWijzigStatus()->isEnabled());
    QStringList labels;
    QStringList codes;
    QStringList fouten;
    QString aantal;
    QString reservatie;
    bool okOpHuidige = true;
    Modaldialogs::OnModal<TVWOPlaatsingsStatusDialoog>([&](TVWOPlaatsingsStatusDialoog& d) {
        EXPECT_EQ(d.windowTitle(), S("Keuzes plaatsingsstatus..."));
        aantal = d.Aantal()->text();
        reservatie = d.Reservatie()->text();
        TDataSet* lijst = d.Status()->LookupDataSet();
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            codes << lijst->FieldByName(S("P_CODE"))->AsString();
        labels << d.DatumLabel()->text();
        d.Status()->SetLookupID(cNtToegewezen);
        labels << d.DatumLabel()->text();
        d.BOK()->click();
        // FDialogs is not cleared between the clicks, so the indexes 0, 1 and 2 hold only if each
        // rejected OK adds exactly one message.
        fouten << FDialogs.Texts().value(0);
        d.Status()->SetLookupID(cIngeschreven);
        okOpHuidige = d.BOK()->isEnabled();
        d.Status()->SetLookupID(cToegewezen);
        labels << d.DatumLabel()->text();
        d.BOK()->click();
        fouten << FDialogs.Texts().value(1);
        Typing::Type(d.Datum(), QDate::currentDate().addDays(2).toString(S("dd/MM/yyyy")));
        d.BOK()->click();
        fouten << FDialogs.Texts().value(2);
        // A date that passes the checks: BOK closes the dialog this time and the job is sent for
        // both modules, 94803 first because it is selected.
        Typing::Type(d.Datum(), S("10/12/2026"));
        d.BOK()->click();
    });
    form->BWijzigStatus()->click();
    EXPECT_EQ(aantal, S("2"));
    EXPECT_EQ(reservatie, S("04/12/2026"));
    EXPECT_EQ(codes, (QStringList{S("NT_INGESCHREVEN"), S("NT_TOEGEWEZEN"), S("TOEGEWEZEN")}));
    EXPECT_EQ(labels, (QStringList{S("Toewijzingsdatum"), S("Stopzettingsdatum"), S("Toewijzingsdatum")}));
    EXPECT_EQ(fouten, (QStringList{S("Stopzettingsdatum moet ingevuld worden bij status NT_TOEGEWEZEN"),
                                   S("Toewijzingsdatum moet ingevuld worden bij status TOEGEWEZEN"),
                                   S("Toewijzingsdatum mag niet in de toekomst vallen")}));
    EXPECT_FALSE(okOpHuidige) << "the status it has already";
    EXPECT_EQ(FJobs, (QStringList{S("-1:6,0,94803,94804,2026-12-10"), S("-1:6,0,94804,94804,2026-12-10")}));
    EXPECT_EQ(Rows(S("SELECT HA_ID, HA_PLAATSINGSSTATUS_FK, HA_TOEWIJZINGSDATUM FROM HVNAANMELDING "
                     "WHERE HA_ID IN (94803, 94804) ORDER BY HA_ID")),
              (QStringList{S("94803|94804|2026-12-10"), S("94804|94804|2026-12-10")}));
    EXPECT_EQ(form->FPlaatsingsStatus, cToegewezen);
}

TEST_F(VwohvnschermenTest, AJobFailingHalfWayNamesTheModulesSentAndNotSentAndShowsTheRealState)
{
    auto* form = Open<TVWOHVNAanmeldingenForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, "01/11/2026", "31/12/2026");
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cBenali1));
    FFaalBij = 2;
    Modaldialogs::OnModal<TVWOPlaatsingsWeigeringDialoog>([&](TVWOPlaatsingsWeigeringDialoog& d) {
        d.Type()->SetLookupID(cGeenAanbod);
        d.BOK()->click();
    });
    form->BVerstuurWeigering()->click();
    EXPECT_EQ(FJobs.size(), 2);
    EXPECT_EQ(Rij(cBenali1).left(1), S("1"));
    // The job that went through is not rolled back: its flag stays 1 while that of the failed one
    // stays 0. The message must therefore list both groups of ids, so the user can tell what still
    // has to be sent.
    EXPECT_EQ(Rij(cBenali2).left(1), S("0"));
    const QString fout = FDialogs.Texts().value(0);
    EXPECT_TRUE(fout.contains(S("HVN antwoordt niet"))) << fout.toStdString();
    EXPECT_TRUE(fout.contains(S("Verstuurd: 97501\r\nNiet verstuurd: 97502"))) << fout.toStdString();
    // The refused one left the list of new registrations.
    EXPECT_EQ(Ids(*form->CDSLijst()), (QStringList{S("94802"), S("97502")}));
}

// --- the wizard

TEST_F(VwohvnschermenTest, TheWizardGetsTheApplicantsModulesItsOwnJobAndCallsBackOnce)
{
    auto* form = Open<TVWOHVNInschrijvingenForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cPeeters1));
    ASSERT_TRUE(form->BSchrijfIn()->isEnabled());
    Qumodlg::RunAction([&] { form->BSchrijfIn()->click(); });
    // A QPointer, so that the test can see later whether the form has been deleted; a plain
    // pointer would dangle.
    QPointer<TQumoForm> eerste = form->TheWizardForm;
    auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(eerste.data());
    ASSERT_NE(wizard, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    // The wizard runs under a job id of its own, above 0, and the screen keeps it in IJobID; the
    // two must agree, because the clean-up after the enrolment goes by IJobID.
    const int eersteJob = form->IJobID;
    EXPECT_GT(eersteJob, 0);
    EXPECT_EQ(wizard->JobID, eersteJob);
    EXPECT_TRUE(wizard->CallFromHVN());
    const THVNRecord record = wizard->HVNRecord();
    ASSERT_EQ(record.AanmeldRecords.size(), 2);
    // HVNID carries the HA_ID of the row here, with the selected module first. The fill functions
    // alone leave it at 0, so the key is added on the way to the wizard.
    EXPECT_EQ(record.AanmeldRecords.at(0).HVNID, cPeeters1);
    EXPECT_EQ(record.AanmeldRecords.at(1).HVNID, cPeeters2);
    EXPECT_EQ(record.AantalRecords, 2);
    EXPECT_TRUE(record.IsPlaatsing);
    EXPECT_TRUE(record.IsInschrijving);
    EXPECT_EQ(record.VWKID, 99641);
    EXPECT_EQ(record.Naam, S("Peeters"));
    EXPECT_EQ(record.AanmeldRecords.at(1).INGModuleVariant, 99642);
    EXPECT_EQ(wizard->FWizard->VWOCursussenFrame1->DefaultISID, cCentrum);
    EXPECT_FALSE(FDialogs.Texts().contains(S("Er werd maar 1 module gevonden in de lijst")));

    // A second start closes the first wizard and takes a new job; an
    // applicant HVN linked to a participant starts the wizard on him.
    Exec(S("UPDATE HVNAANMELDING SET HA_LEERLING_FK = 97401 WHERE HA_ID = 94803"));
    Qumodlg::RunAction([&] { form->BSchrijfIn()->click(); });
    EXPECT_TRUE(eerste.isNull());
    auto* tweede = dynamic_cast<TVWOInschrijfWizardForm*>(form->TheWizardForm.data());
    ASSERT_NE(tweede, nullptr);
    EXPECT_NE(form->IJobID, eersteJob);
    EXPECT_EQ(tweede->JobID, form->IJobID);
    EXPECT_EQ(tweede->HVNRecord().LeerlingID, 97401);
    EXPECT_TRUE(tweede->FWizard->InsCursistFrame->CallFromHVN);
    EXPECT_EQ(tweede->FWizard->InsCursistFrame->CursistID(), 97401);

    // After the enrolment: the list again and the wizard's job cleaned.
    Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBTYPE, J_JOBID, J_TYPERECORD) VALUES (999001, 347, %1, 0)")
             .arg(form->IJobID));
    // With these flags, 70 being 64 + 4 + 2, the rows no longer belong in the enrolments list, so
    // an empty list proves that the callback fetched again.
    Exec(S("UPDATE HVNAANMELDING SET HA_FLAGS = 70 WHERE HA_ID IN (94803, 94804)"));
    ASSERT_TRUE(tweede->OnCorrectVerlopen());
    // The callback is called directly with the earlier record, without going through the wizard's
    // pages. It is asserted first, because there is nothing to call if the screen did not set it.
    tweede->OnCorrectVerlopen()(record);
    EXPECT_TRUE(Ids(*form->CDSLijst()).isEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_JOBID = %1").arg(form->IJobID)).toInt(), 0);
}

TEST_F(VwohvnschermenTest, ARegistrationWithOneModuleWarnsBeforeTheWizardAndOneWithoutNameCannotEnrol)
{
    auto* form = Open<TVWOHVNAanmeldingenForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, "01/11/2026", "31/12/2026");
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cZonderNaam));
    EXPECT_FALSE(form->BSchrijfIn()->isEnabled());
    // A family name is what the enrol button waits for; Heropen reads the row again, and the
    // cursor has to be put back on it afterwards.
    Exec(S("UPDATE HVNAANMELDING SET HA_FAMILIENAAM = 'Mertens' WHERE HA_ID = 94802"));
    form->Heropen();
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cZonderNaam));
    ASSERT_TRUE(form->BSchrijfIn()->isEnabled());
    Qumodlg::RunAction([&] { form->BSchrijfIn()->click(); });
    EXPECT_EQ(FDialogs.Texts().value(0), S("Er werd maar 1 module gevonden in de lijst"));
    auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(form->TheWizardForm.data());
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->HVNRecord().AantalRecords, 1);
    EXPECT_FALSE(wizard->HVNRecord().IsPlaatsing);

    // A registration whose row went meanwhile opens no wizard.
    Exec(S("DELETE FROM HVNAANMELDING WHERE HA_ID = 94802"));
    FDialogs.Clear();
    QPointer<TQumoForm> vorige = form->TheWizardForm;
    Qumodlg::RunAction([&] { form->BSchrijfIn()->click(); });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("HVN aanmeldrecord niet gevonden")});
    EXPECT_TRUE(vorige.isNull());
    EXPECT_TRUE(form->TheWizardForm.isNull());
}

// --- job 346, job 427 and the Davinci calls

TEST_F(VwohvnschermenTest, TheUniquePersonIsConsultedAgainOnlyForARowWithoutNameThatHasACall)
{
    auto* form = Open<TVWOHVNAanmeldingenForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, "01/11/2026", "31/12/2026");
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cBenali1));
    // This row has a name, so there is nothing to consult; the button depends on the selected row
    // and changes when the cursor moves.
    EXPECT_FALSE(form->BRaadpleegUP()->isEnabled());
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cZonderNaam));
    ASSERT_TRUE(form->BRaadpleegUP()->isEnabled());
    form->BRaadpleegUP()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Rows(S("SELECT WC_CALLSTATUS, WC_CALLFOUTCODE FROM WEBSERVICECALL WHERE WC_ID = 94801")),
              QStringList{S("X|X")});

    // A double pupil record is not consulted; a row without a call says so.
    Exec(S("UPDATE HVNAANMELDING SET HA_FLAGS = 16 WHERE HA_ID = 94802"));
    form->Heropen();
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cZonderNaam));
    EXPECT_FALSE(form->BRaadpleegUP()->isEnabled());
    // The flag is taken away again so that the missing call is the one thing left that can stop
    // the action. The button stays enabled for such a row; the message comes on the click.
    Exec(S("UPDATE HVNAANMELDING SET HA_FLAGS = 0 WHERE HA_ID = 94802"));
    Exec(S("DELETE FROM WEBSERVICECALL WHERE WC_ID = 94801"));
    form->Heropen();
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cZonderNaam));
    form->BRaadpleegUP()->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Er werd nog geen raadpleeg uniek persoon call gevonden.\r\nActie kan niet uitgevoerd worden")});
}

TEST_F(VwohvnschermenTest, RemovingAnEnrolmentNeedsTheDeleteRightOnTheScreenAndOnTheServer)
{
    auto* form = Open<TVWOHVNInschrijvingenForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->BVerwijder()->isVisible());
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cPeeters2));
    form->BVerwijder()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HVNAANMELDING WHERE HA_ID = 94804")).toInt(), 0);
    EXPECT_EQ(Ids(*form->CDSLijst()), QStringList{S("94803")});

    // Without the delete right the button is not offered ...
    form->SetRightsMask(TQumoDBForm::RightRead | TQumoDBForm::RightEdit);
    form->UpdateControls();
    EXPECT_FALSE(form->BVerwijder()->isVisible());
    // ... and the server refuses the job whatever database the data names.
    FServer.CreateUser(S("secretariaat"), {{S("TVWOHVNInschrijvingenForm"), 1 | 4}});
    // A bare form on the other user's connection sends the job without the screen, so the hidden
    // button plays no part and the refusal must come from the server. The row count afterwards
    // shows that nothing was deleted before the exception.
    TQumoForm scherm;
    scherm.SetConnection(FServer.Login(S("secretariaat")));
    EXPECT_THROW(scherm.ExecuteJob(Vwohvnjobs::JobVerwijderHVNInschrijving, scherm.GetJobID(),
                                   TQumoForm::CreateJobData({QVariant::fromValue<qint64>(cPeeters1), S("andere")})),
                 EQumoError);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HVNAANMELDING WHERE HA_ID = 94803")).toInt(), 1);
}

TEST_F(VwohvnschermenTest, ADoubleClickShowsTheRowsDavinciCallsOnTheOverviewPage)
{
    auto* form = Open<TVWOHVNAanmeldingenForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, "01/11/2026", "31/12/2026");
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cZonderNaam));
    QString kop;
    int pagina = -1;
    bool samenvatting = true;
    int oproepen = -1;
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        kop = d.Header();
        auto* paginas = d.findChild<QTabWidget*>(S("PCCalls"));
        pagina = paginas->currentIndex();
        samenvatting = paginas->isTabVisible(0);
        oproepen = d.CallsFrame()->GetCount();
        d.close();
    });
    form->Grid()->OnDblClick();
    // The header ends in two blanks because both names of this row are empty and the blanks around
    // them remain.
    EXPECT_EQ(kop, S("Davinci communicatie voor cursist  "));
    EXPECT_EQ(pagina, 1);
    EXPECT_FALSE(samenvatting);
    EXPECT_EQ(oproepen, 1);
}

// --- the login event

TEST_F(VwohvnschermenTest, TheLoginOpensTheEnrolmentsOnlyWithThePreferenceAnInstitutionAndEnrolments)
{
    EXPECT_EQ(Frmvwohvnschermen::AantalInschrijvingen(FServer.Connection(), cCentrum), 2);
    // No centre or no connection counts as no enrolments, so the login can ask without testing for
    // them first.
    EXPECT_EQ(Frmvwohvnschermen::AantalInschrijvingen(FServer.Connection(), 0), 0);
    EXPECT_EQ(Frmvwohvnschermen::AantalInschrijvingen(nullptr, cCentrum), 0);
    const auto open = [this] {
        int n = 0;
        for (TQumoForm* form : FormManager().OpenForms())
            n += dynamic_cast<TVWOHVNInschrijvingenForm*>(form) != nullptr;
        return n;
    };
    // The conditions are broken one at a time: the preference off, then no institution, then no
    // enrolments. The other two hold in each step, so a form that opens points to the condition
    // that is not checked.
    Adminprefs::VoorkeurInstelling() = cCentrum;
    Adminprefs::ShowHVNInschrijvingen() = false;
    FormManager().RunLoginEvents();
    EXPECT_EQ(open(), 0);
    Adminprefs::ShowHVNInschrijvingen() = true;
    Adminprefs::VoorkeurInstelling() = 0;
    FormManager().RunLoginEvents();
    EXPECT_EQ(open(), 0);
    // Nothing to do: no screen either.
    Adminprefs::VoorkeurInstelling() = cCentrum;
    // With state 94804 the rows are placements and no longer count as enrolments; 94806 below
    // brings them back.
    Exec(S("UPDATE HVNAANMELDING SET HA_PLAATSINGSSTATUS_FK = 94804 WHERE HA_ID IN (94803, 94804)"));
    FormManager().RunLoginEvents();
    EXPECT_EQ(open(), 0);
    Exec(S("UPDATE HVNAANMELDING SET HA_PLAATSINGSSTATUS_FK = 94806 WHERE HA_ID IN (94803, 94804)"));
    FormManager().RunLoginEvents();
    ASSERT_EQ(open(), 1);
    for (TQumoForm* form : FormManager().OpenForms()) {
        if (auto* lijst = dynamic_cast<TVWOHVNInschrijvingenForm*>(form)) {
            EXPECT_TRUE(lijst->isVisible());
            EXPECT_EQ(Ids(*lijst->CDSLijst()), (QStringList{S("94803"), S("94804")}));
        }
    }
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

// --- the details screen

TEST_F(VwohvnschermenTest, TheDetailsOfARegistrationHideThePlacementAndShowItsDateAndLessonMoments)
{
    // Bits 0, 7 and 14: seven days for each of three parts of the day, numbered part times 7 plus
    // day. So 1, 128 and 16384 tick the first day in each part, and flag 16 marks the double
    // pupil.
    Exec(S("UPDATE HVNAANMELDING SET HA_GEWENSTLESMOMENTVLAG = %1, HA_FLAGS = 16 WHERE HA_ID = 97501")
             .arg(1 + 128 + 16384));
    auto* form = Open<TVWOHVNAanmeldingenForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, "01/11/2026", "31/12/2026");
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cBenali1));
    TVWOHVNAanmeldingFicheForm* fiche = nullptr;
    Qumodlg::RunAction([&] { fiche = dynamic_cast<TVWOHVNAanmeldingFicheForm*>(form->OpenFormLink(S("Details aanmelding"))); });
    ASSERT_NE(fiche, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(fiche->Caption(), S("VWO Hulpschermen: HVN - Fiche aanmelding"));
    EXPECT_FALSE(fiche->ShowPlaatsing());
    EXPECT_FALSE(fiche->Frame()->Pages()->isTabVisible(2));
    EXPECT_EQ(fiche->Frame()->Pages()->currentIndex(), 0);
    TQumoClientDataSet* ds = fiche->Frame()->CDSFiche();
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(fiche->Titel()->text(),
              S("   Details aanmelding voor Benali Amira, aanmelddatum 03/11/2026, modulevariant %1")
                  .arg(ds->FieldByName(S("OMSCHRMODULEAANMELDING"))->AsString()));
    EXPECT_EQ(ds->FieldByName(S("HA_DUBBELELEERLING"))->AsString(), S("+"));
    QStringList aan;
    for (int deel = 0; deel < 3; ++deel)
        for (int dag = 0; dag < 7; ++dag)
            if (fiche->Frame()->Lesmoment(deel, dag)->isChecked())
                aan << fiche->Frame()->Lesmoment(deel, dag)->objectName();
    EXPECT_EQ(aan, (QStringList{S("CBVMMA"), S("CBNMMA"), S("CBAVMA")}));
    // It follows the list: the second module has flags 0.
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cBenali2));
    // The same data set is still in use: the details form moves along with the list, so nothing
    // has to be opened again.
    EXPECT_EQ(ds->FieldByName(S("HA_ID"))->AsInteger(), cBenali2);
    EXPECT_EQ(ds->FieldByName(S("HA_DUBBELELEERLING"))->AsString(), S("-"));
    EXPECT_TRUE(fiche->Titel()->text().contains(S("aanmelddatum 05/11/2026")));
}

TEST_F(VwohvnschermenTest, TheDetailsOfAPlacementShowItsCodesAndTariffAndPrint)
{
    // A name of 250 characters, longer than the 200 that VTA_TARIEF keeps: the expected text below
    // has the code, 200 times x and the amount.
    Exec(S("UPDATE VWOTARIEF SET VTA_NAAM = '%1' WHERE VTA_ID = 97402").arg(QString(250, u'x')));
    auto* form = Open<TVWOHVNPlaatsingenForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, "01/06/2026", "31/12/2026");
    ASSERT_TRUE(form->CDSLijst()->Locate(S("HA_ID"), cNowak));
    TVWOHVNAanmeldingFicheForm* fiche = nullptr;
    Qumodlg::RunAction([&] { fiche = dynamic_cast<TVWOHVNAanmeldingFicheForm*>(form->OpenFormLink(S("Details plaatsing"))); });
    ASSERT_NE(fiche, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(fiche->Frame()->Pages()->isTabVisible(2));
    TQumoClientDataSet* ds = fiche->Frame()->CDSFiche();
    EXPECT_EQ(fiche->Titel()->text(), S("   Details plaatsing voor Nowak Jakub, communicatiecode %1, afkorting IMV NT2A1-26")
                                          .arg(ds->FieldByName(S("COMMUNICATIECODE"))->AsString()));
    EXPECT_EQ(ds->FieldByName(S("HA_PLAATSINGSSTATUS"))->AsString(), S("TOEGEWEZEN"));
    EXPECT_EQ(ds->FieldByName(S("HA_HOOGSTEDIPLOMA"))->AsString(), S("SO"));
    EXPECT_EQ(ds->FieldByName(S("HA_PLAFOND"))->AsString(), S("Geen plafond"));
    EXPECT_EQ(ds->FieldByName(S("HA_VERBLIJFSDOCUMENT"))->AsString(), S("Belgische identiteitskaart"));
    const QString tarief = ds->FieldByName(S("VTA_TARIEF"))->AsString();
    EXPECT_EQ(tarief, S("%1 %2 %3").arg(ds->FieldByName(S("VTA_CODE"))->AsString(), QString(200, u'x'),
                                        ds->FieldByName(S("VTA_BEDRAGVOORCURSISTEN"))->AsString()));
    // The two boxes go by the flags of the row, where bit 5 stands for educational leave and bit 6
    // for fundable: here the first is set and the second is not.
    EXPECT_TRUE(fiche->findChild<QCheckBox*>(S("CBEducatiefVerlof"))->isChecked());
    EXPECT_FALSE(fiche->findChild<QCheckBox*>(S("CBFinancierbaar"))->isChecked());
    EXPECT_EQ(fiche->findChild<QPlainTextEdit*>(S("DBHA_EXTRAINFO"))->toPlainText(), S("Avondles gewenst"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("fiche.pdf"));
    fiche->ReportExport(S("Fiche"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // Text taken from a PDF has no dependable order or spacing, so each value is looked up on its
    // own.
    for (const char* verwacht : {"Fiche HVN aanmelding", "Nowak", "Jakub", "88.10.02-215.04", "NT2A1-26", "TOEGEWEZEN"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

} // namespace
