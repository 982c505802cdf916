/*
 * Shows the curricula a participant follows in the own school and lets the user edit, re-class,
 * deregister and print them. The main dataset FCDS hangs on the participant (LL_ID) of the master
 * row and on the school found in the master chain. Opening it first refills the list of enrolment
 * moments, then attaches the field handlers and sets the actions. Field changes, scrolling and
 * state changes come back to ZetActies, which derives the enabled controls from the current row.
 * The dialogs for deregistering and changing class work on the stored enrolment, so the rows are
 * reread after them. Printing uses a second dataset on the same provider, filtered to the chosen
 * curricula.
 */
#include "Frmcursistcurriculum.h"

#include "Adminprefs.h"
#include "Cursrapporten.h"
#include "Cursrijkleur.h"
#include "Dlgospklaswissel.h"
#include "Dlgospvoortijdiguitschrijven.h"
#include "Dlgselcurricula.h"
#include "Dlgselectklaseenheid.h"
#include "Iscolor.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPEigenCurriculum";
constexpr auto cInuitProvider = "DSPSelectOSPInuit";
constexpr auto cMomentenProvider = "DSPSelectInschrijfMoment";
constexpr auto cVrijstellingenProvider = "DSPSelectOSPVrijstellingIG";
constexpr auto cTebetalenProvider = "DSPOSPTebetalenPerCurriculum";
constexpr auto cNietFinancierbaar = "11";
constexpr auto cFinancierbaar = "12";
// Bit positions in CU_FLAGS, not masks: Bit() shifts 1 by them, so position 0 tests the value 1,
// 14 tests 16384 and 15 tests 32768. Positions 1 to 5 are taken by the free flags on the tab
// "Vrije Velden", so a new bit must stay clear of those too.
constexpr int cBitWachtlijst = 0;
constexpr int cBitMaximumfactuur = 14;
constexpr int cBitKlaswissel = 15;
constexpr auto cInschrijvingsbewijs = "Inschrijvingsbewijs";
constexpr auto cEducatiefVerlof = "Betaald Educatief Verlof";
constexpr auto cVormingsVerlof = "Betaald VormingsVerlof";

// Tests one position of CU_FLAGS on the current row of d. With CU_FLAGS = 32769 the positions 0
// and 15 are set, so the row is both on the waiting list and marked as a class change.
bool Bit(const TDataSet& d, int bit)
{
    return (d.FieldByName(S("CU_FLAGS"))->AsInteger() & (1 << bit)) != 0;
}

// A null date gives an empty text instead of a formatted zero date. The format "ddddd" is the
// short date of the regional settings, so the result is for display and must not be parsed back or
// sent to the server.
QString Datum(const TField* field)
{
    return field->IsNull() ? QString()
                           : Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(field->AsDate()));
}

// QColor::name() gives the "#rrggbb" form that a Qt style sheet accepts, which is why the TColor
// is converted first.
QString Achtergrond(TColor kleur)
{
    return S("background-color: %1;").arg(Iscolor::ColorToQColor(kleur).name());
}

} // namespace

// Builds datasets, actions and editors without opening anything. The dataset handlers capture this
// and use members such as FMomenten that are filled in further down, so FCDS must not be opened
// before the constructor is done.
TCursistEigenCurriculumForm::TCursistEigenCurriculumForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Curs Cursist Curriculum in eigen school"));
    SetTabCaption(S("Curriculum"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseCursistenOoitInSchoolForm"));

    FCDS = CreateClientDataSet(S(cProvider), S("CDSCurricula"));
    FCDS->SetIDField(S("CU_ID"));
    FCDS->SetChangedByField(S("CU_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("CU_VERANDERDOP"));
    FCDS->SetIndexFieldNames(S("CU_VAN"));
    // These three fields do not come from the server; BerekenVelden fills them for each row. They
    // are display texts, while the data behind them is in CU_FLAGS and the KL_ and KH_ fields.
    FCDS->AddCalcField(S("CU_Wachtlijst"), TFieldType::ftString, 1);
    FCDS->AddCalcField(S("KL_CODES"), TFieldType::ftString, 30);
    FCDS->AddCalcField(S("KL_FULLDESCRIPTION"), TFieldType::ftString, 120);
    FCDS->OnCalcFields = [this](TDataSet& d) { BerekenVelden(d); };
    FCDS->OnNewRecord = [this](TDataSet& d) { NieuwCurriculum(d); };
    // The school is read at the moment of opening, so a reopen follows the current master row. The
    // enrolment moments are refilled for the same school and participant before the curricula
    // arrive, so that the lookup on CU_OSPINSCHRIJVING_FK has the list that belongs to these rows.
    FCDS->BeforeOpen = [this](TDataSet&) {
        FCDS->ParamByName(S("SC_ID"))->SetValue(SchoolID());
        FMomenten->Close();
        FMomenten->ParamByName(S("SC_ID"))->SetValue(SchoolID());
        FMomenten->ParamByName(S("LL_ID"))->SetValue(FCDS->ParamByName(S("LL_ID"))->Value());
        FMomenten->Open();
    };
    // KoppelVelden goes first: the handlers and labels have to be on the fields before NaOpenen
    // orders the columns and sets the actions.
    FCDS->AfterOpen = [this](TDataSet& d) {
        KoppelVelden(d);
        NaOpenen();
    };
    // Stops an edit of a waiting list row at the dataset itself, whichever control starts it.
    // OnCanEdit below applies the same condition at form level; keep the two in step.
    FCDS->BeforeEdit = [](TDataSet& d) {
        if (d.FieldByName(S("CU_Wachtlijst"))->AsString() == S("+"))
            Qumoutils::RaiseClientError(S("Cursist staat op de wachtlijst"));
    };
    // The OnChange of CU_VRIJECURSIST already switches the financing when the box is ticked, but
    // the user can choose another value afterwards. This check at posting catches that
    // combination.
    FCDS->BeforePost = [this](TDataSet& d) {
        if (d.FieldByName(S("CU_VRIJECURSIST"))->AsString() == S("+")
            && CodeID(FFinanciering, cFinancierbaar) == d.FieldByName(S("CU_FINANCIERBAARHEID_FKP"))->AsInteger())
            Qumoutils::RaiseClientError(S("Een vrije cursist kan niet financierbaar zijn."));
    };
    // Scrolling changes both the row the actions judge and the curriculum whose amounts are shown,
    // so both are updated here. The handlers below only touch the actions, because they leave the
    // amounts as they are.
    FCDS->AfterScroll = [this](TDataSet&) {
        ZetActies();
        VolgTebetalen();
    };
    FCDS->AfterPost = [this](TDataSet&) { ZetActies(); };
    FCDS->AfterCancel = [this](TDataSet&) { ZetActies(); };
    FCDS->AfterClose = [this](TDataSet&) { ZetActies(); };
    FDS = CreateDataSource(FCDS);
    FDS->OnStateChange = [this](TDataSource&) { ZetActies(); };
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("LL_ID"));
    SetFieldsToParams({S("IU_ID=CU_INUIT_FK"), S("OI_ID=CU_OSPINSCHRIJVING_FK"), S("KH_ID=CU_KLASEENHEID_FK"),
                       S("KL_ID"), S("CU_ID")});
    SetStatusFields({S("CU_VAN"), S("EE_CODE")});
    SetRecordDescriptionEvent(FCDS, [this](TDataSet& d) { return Omschrijving(d); });
    // The test for an open, non-empty dataset comes first, so the field is not read without a row.
    // An empty list therefore counts as editable.
    OnCanEdit = [this](TQumoDBForm&) {
        return !(FCDS->Active() && !FCDS->IsEmpty() && FCDS->FieldByName(S("CU_Wachtlijst"))->AsString() == S("+"));
    };

    FInuit = CreateClientDataSet(S(cInuitProvider), S("CDSInuit"));
    FInuit->SetIDField(S("IU_ID"));
    SetMasterKey(FInuit, S("LL_ID"));
    FMomenten = CreateClientDataSet(S(cMomentenProvider), S("CDSMomenten"));
    FMomenten->SetIDField(S("OI_ID"));
    // The lookup shows one text column, so the date of the enrolment and the full name are joined
    // in a calculated field of at most 60 characters.
    FMomenten->AddCalcField(S("OI_TEKST"), TFieldType::ftString, 60);
    FMomenten->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("OI_TEKST"))->SetAsString(d.FieldByName(S("OI_INSCHRIJVINGOP"))->AsString() + S(" ")
                                                  + d.FieldByName(S("U_NAAMVOLLEDIG"))->AsString());
    };
    // The form takes over ownership of the adopted datasets through the unique_ptr; the members
    // keep plain pointers and must not delete them.
    FVrijstellingen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cVrijstellingenProvider)));
    FVrijstellingen->SetName(S("CDSVrijstellingIG"));
    FVrijstellingen->SetIDField(S("OVI_ID"));
    FTebetalen = CreateClientDataSet(S(cTebetalenProvider), S("CDSTebetalen"));
    FTebetalen->SetIDField(S("UB_ID"));
    FTebetalen->SetChangedByField(S("UB_VERANDERDDOOR"));
    FTebetalen->SetChangedOnField(S("UB_VERANDERDOP"));
    // Uses the provider of FCDS but is a dataset of its own, so that the print filter set in
    // DoBeforePrint leaves the rows, the filter and the position of the grid alone.
    FAfdruk = CreateClientDataSet(S(cProvider), S("CDSAfdrukCurricula"));
    FFinanciering = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("FINO")));
    FFinanciering->SetName(S("CDSFinanciering"));
    FEvaluatie = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("EOER")));
    FEvaluatie->SetName(S("CDSEvaluatie"));
    FStudiebewijs = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("EOSB")));
    FStudiebewijs->SetName(S("CDSStudiebewijs"));

    AddFormLink(S("Afwezigheden"), S("Afwezigheden"), S("TCurriculumAfwezighedenForm"));
    AddReportDef(S(cInschrijvingsbewijs), S("OSPInschrijving.arf"), true);
    // Both kinds of leave share one report file. The report tells them apart by the parameter
    // IsVorming, which DoOnGetPrintParams derives from the report name, so the names here must
    // stay the same constants as there.
    AddReportDef(S(cEducatiefVerlof), S("OSPEducVerlof.arf"));
    AddReportDef(S(cVormingsVerlof), S("OSPEducVerlof.arf"));

    FKlaseenheid = Named<QAction>(S("AKlaseenheid"), S("Klaseenheid"), this);
    connect(FKlaseenheid, &QAction::triggered, this, Guarded([this] { KiesKlaseenheid(); }));
    FUitschrijven = Named<QAction>(S("AUitschrijven"), S("&Uitschrijven"), this);
    connect(FUitschrijven, &QAction::triggered, this, Guarded([this] { Uitschrijven(); }));
    FKlaswissel = Named<QAction>(S("AKlaswissel"), S("Klaswissel"), this);
    connect(FKlaswissel, &QAction::triggered, this, Guarded([this] { Klaswissel(); }));

    auto* layout = new QVBoxLayout(this);
    QToolBar* bar = CreateRecordToolBar(S("TBCurricula"));
    bar->addSeparator();
    bar->addActions({FUitschrijven, FKlaswissel});
    layout->addWidget(bar);
    FGrid = Named<TQumoDBgrid>(S("GRCurricula"), this);
    // The grid is only for choosing a row; changes go through the editors on the tabs, where the
    // rules between the fields are visible.
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDS);
    Cursrijkleur::Gebruik(*FGrid);
    layout->addWidget(FGrid, 1);

    // The editors, each kept under its field for the rules.
    const auto edit = [this](QWidget* ouder, QFormLayout* form, const char* veld, const char* label) {
        // The field name is the key in FEditors. ZetActies, the colour loops and Editor() find the
        // control by it, and the first two use the result without a null test, so a field named
        // there must have been registered by one of these helpers or by a direct insert.
        auto* e = Named<TQumoDBEdit>(S("ED") + S(veld), ouder);
        e->Bind(FDS, S(veld));
        form->addRow(S(label), e);
        FEditors.insert(S(veld), e);
        return e;
    };
    const auto datum = [this](QWidget* ouder, QFormLayout* form, const char* veld, const char* label) {
        auto* e = Named<TQumoDBDateEdit>(S("ED") + S(veld), ouder);
        e->Bind(FDS, S(veld));
        form->addRow(S(label), e);
        FEditors.insert(S(veld), e);
        return e;
    };
    const auto vink = [this](QWidget* ouder, QFormLayout* form, const char* veld, const char* label) {
        auto* e = Named<TQumoDBCheckBox>(S("CB") + S(veld), ouder);
        e->setText(S(label));
        e->Bind(FDS, S(veld));
        form->addRow(QString(), e);
        FEditors.insert(S(veld), e);
        return e;
    };
    const auto code = [this](QWidget* ouder, QFormLayout* form, const char* veld, const char* type,
                             const char* label) {
        auto* e = Named<TQumoParamLookupCombo>(S("CB") + S(veld), ouder);
        e->SetParamType(S(type));
        e->Bind(FDS, S(veld));
        form->addRow(S(label), e);
        FEditors.insert(S(veld), e);
        return e;
    };
    const auto opzoeking = [this](QWidget* ouder, QFormLayout* form, const char* veld, TDataSet* lijst,
                                  const char* id, const char* tekst, const char* label) {
        auto* e = Named<TQumoLookupEdit>(S("LU") + S(veld), ouder);
        e->SetLookupDataSet(lijst, S(id), S(tekst));
        e->Bind(FDS, S(veld));
        form->addRow(S(label), e);
        FEditors.insert(S(veld), e);
        return e;
    };

    FTabs = Named<QTabWidget>(S("PCCurriculum"), this);
    auto* programma = new QWidget(FTabs);
    auto* programmaLayout = new QGridLayout(programma);
    auto* cursus = new QFormLayout;
    opzoeking(programma, cursus, "CU_INUIT_FK", FInuit, "IU_ID", "SC_NAAM", "Inschrijving");
    opzoeking(programma, cursus, "CU_OSPINSCHRIJVING_FK", FMomenten, "OI_ID", "OI_TEKST", "Inschrijvingsmoment");
    // The class is shown as a calculated description and cannot be typed. It changes through the
    // action "Klaseenheid" beneath it, which sets the key and all the texts that go with it
    // together.
    auto* klas = edit(programma, cursus, "KL_FULLDESCRIPTION", "Klas");
    klas->setReadOnly(true);
    auto* klasKnop = new QToolBar(programma);
    klasKnop->addAction(FKlaseenheid);
    cursus->addRow(QString(), klasKnop);
    edit(programma, cursus, "EE_CODE", "Eenheid")->setReadOnly(true);
    edit(programma, cursus, "OE_CODE", "Off. eenheid")->setReadOnly(true);
    edit(programma, cursus, "AG_CODE", "Adm. groep")->setReadOnly(true);
    datum(programma, cursus, "CU_VAN", "Van");
    datum(programma, cursus, "CU_TOT", "Tot");
    vink(programma, cursus, "CU_VRIJECURSIST", "Vrije cursist");
    vink(programma, cursus, "CU_GEENVOORVEREISTEN", "Voorvereisten niet nagaan");
    programmaLayout->addLayout(cursus, 0, 0);
    // Two pages on the same spot: index 0 holds the result editors, index 1 the waiting list
    // message. ZetActies switches by these indexes, so the order of the addWidget calls matters.
    FResultaatPagina = new QStackedWidget(programma);
    auto* resultaat = new QWidget(FResultaatPagina);
    auto* resultaatForm = new QFormLayout(resultaat);
    FResultaatTitel = Named<QLabel>(S("LResultaat"), S("Resultaat"), programma);
    code(resultaat, resultaatForm, "CU_EVALUATIERESULTAAT_FKP", "EOER", "Evaluatieresultaat");
    edit(resultaat, resultaatForm, "CU_SCORE", "Score");
    edit(resultaat, resultaatForm, "CU_SCORETEKST", "Score voluit")->setReadOnly(true);
    vink(resultaat, resultaatForm, "CU_GETUIGSCHRIFTBEHAALD", "(Deel)certificaat behaald");
    code(resultaat, resultaatForm, "CU_STUDIEBEWIJS_FKP", "EOSB", "Behaald studiebewijs");
    FResultaatPagina->addWidget(resultaat);
    auto* wachtlijst = Named<QLabel>(S("LWachtlijst"), S("Cursist staat op de wachtlijst"), FResultaatPagina);
    FResultaatPagina->addWidget(wachtlijst);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(FResultaatTitel);
    rechts->addWidget(FResultaatPagina);
    auto* toelating = new QFormLayout;
    auto* door = Named<TQumoDBComboBox>(S("CBCU_TOELATINGDOOR"), programma);
    // The second list holds the stored codes, in the order of the texts. "P" and "V" are also
    // tested in KoppelVelden and ZetActies, so a changed code must be changed there as well.
    door->SetItems({S("Getuigschrift vorige eenheid"), S("Toelatingsproef"), S("Vrijstelling"),
                    S("Niet van toepassing")},
                   {S("G"), S("P"), S("V"), S("N")});
    door->Bind(FDS, S("CU_TOELATINGDOOR"));
    toelating->addRow(S("Toelating door"), door);
    FEditors.insert(S("CU_TOELATINGDOOR"), door);
    edit(programma, toelating, "CU_TOELATINGSPROEFRESULTAAT", "Resultaat toelatingsproef");
    edit(programma, toelating, "CU_TOELATINGSPROEFOPMERKING", "Opmerking toelatingsproef");
    edit(programma, toelating, "CU_MOTIVATIEVRIJSTELLING", "Motivatie vrijstelling");
    rechts->addLayout(toelating);
    programmaLayout->addLayout(rechts, 0, 1);
    FTabs->addTab(programma, S("Lesprogramma"));

    auto* zerozu = new QWidget(FTabs);
    auto* zerozuLayout = new QGridLayout(zerozu);
    auto* links = new QFormLayout;
    code(zerozu, links, "CU_FINANCIERBAARHEID_FKP", "FINO", "Financierbaarheid");
    opzoeking(zerozu, links, "CU_OSPVRIJSTELLINGIG_FK", FVrijstellingen, "OVI_ID", "OVI_CODE",
              "Vrijstelling inschrijvingsgeld");
    edit(zerozu, links, "CU_ZEROZUBEDRAG", "Zerozu bedrag");
    code(zerozu, links, "CU_LESDAG1AANWEZIG_FKP", "EOSA1", "Eerste les gevolgd");
    edit(zerozu, links, "CU_URENVRIJSTELLING", "Uren vrijstelling");
    vink(zerozu, links, "CU_AANVRAAGKREDIETUREN", "Aanvraag kredieturen");
    code(zerozu, links, "CU_VERLOFTYPE_FKP", "VERL", "Verloftype");
    edit(zerozu, links, "CU_LESTIJDENVOORINSCHRIJVING", "Uren gemist door laattijdige inschrijving");
    edit(zerozu, links, "CU_DATUMVERIFICATIE", "Datum verificatie");
    zerozuLayout->addLayout(links, 0, 0);
    auto* matrix = new QFormLayout;
    // Makes twelve editors, three kinds for each of four periods, from field names put together
    // here. For example "CU_GEVOLGDELESTIJDEN" and period 2 give CU_GEVOLGDELESTIJDEN2, and mid(3)
    // drops "CU_" so that the label becomes "gevolgdelestijden2 ".
    for (int periode = 1; periode <= 4; ++periode) {
        for (const char* soort : {"CU_GEVOLGDELESTIJDEN", "CU_ONGEWETTIGDAFWEZIG", "CU_GEWETTIGDAFWEZIG"}) {
            const QString veld = S(soort) + QString::number(periode);
            auto* e = Named<TQumoDBEdit>(S("ED") + veld, zerozu);
            e->Bind(FDS, veld);
            matrix->addRow(veld.mid(3).toLower() + S(" "), e);
            FEditors.insert(veld, e);
        }
    }
    edit(zerozu, matrix, "CU_AANTALAFWEZIGHEDEN", "Aantal afwezigheden");
    datum(zerozu, matrix, "CU_LAATSTEMELDINGAFWEZIGHEDEN", "Laatste me&lding afwezigheden (M@trix)");
    code(zerozu, matrix, "CU_UITSTAPREDEN_FKP", "MXUR", "Uitstapreden");
    zerozuLayout->addLayout(matrix, 0, 1);
    FTabs->addTab(zerozu, S("Zerozu/Andere"));

    FTebetalenPagina = new QWidget(FTabs);
    auto* tebetalenLayout = new QVBoxLayout(FTebetalenPagina);
    auto* tebetalenGrid = Named<TQumoDBgrid>(S("GRTebetalen"), FTebetalenPagina);
    // This tab has its own data source: its editors change rows of FTebetalen, not the curriculum,
    // and they are not registered in FEditors.
    TDataSource* tebetalenBron = CreateDataSource(FTebetalen);
    tebetalenGrid->SetDataSource(tebetalenBron);
    tebetalenLayout->addWidget(tebetalenGrid, 1);
    auto* tebetalenForm = new QFormLayout;
    auto* bedrag = Named<TQumoDBEdit>(S("EDBedrag"), FTebetalenPagina);
    bedrag->Bind(tebetalenBron, S("UB_BEDRAG"));
    tebetalenForm->addRow(S("Bed&rag"), bedrag);
    auto* omschrijving = Named<TQumoDBEdit>(S("EDOmschrijving"), FTebetalenPagina);
    omschrijving->setReadOnly(true);
    omschrijving->Bind(tebetalenBron, S("ED_OMSCHRIJVING"));
    tebetalenForm->addRow(S("&Omschrijving"), omschrijving);
    tebetalenLayout->addLayout(tebetalenForm);
    FTabs->addTab(FTebetalenPagina, S("Te betalen bedragen"));

    auto* vrij = new QWidget(FTabs);
    auto* vrijForm = new QFormLayout(vrij);
    for (int i = 1; i <= 3; ++i) {
        const QString veld = S("CU_VRIJVELD%1").arg(i);
        auto* e = Named<TQumoDBEdit>(S("ED") + veld, vrij);
        e->Bind(FDS, veld);
        vrijForm->addRow(S("Vrij veld %1").arg(i), e);
        FEditors.insert(veld, e);
    }
    // Each box is bound to a single bit of CU_FLAGS, so several controls share one field without
    // overwriting each other's bits.
    for (int bit = 1; bit <= 5; ++bit) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(bit), vrij);
        box->setText(S("Vlag &%1").arg(bit));
        box->Bind(FDS, S("CU_FLAGS"), bit);
        vrijForm->addRow(QString(), box);
    }
    for (const auto& [bit, tekst] : {std::pair{cBitMaximumfactuur, "Aangepast omwille van maximumfactuur"},
                                     std::pair{cBitKlaswissel, "Via Klaswissel"}}) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBBit%1").arg(bit), vrij);
        box->setText(S(tekst));
        box->Bind(FDS, S("CU_FLAGS"), bit);
        // These two bits are shown for information and cannot be ticked by hand here.
        box->setEnabled(false);
        vrijForm->addRow(QString(), box);
    }
    FTabs->addTab(vrij, S("Vrije Velden"));
    // Connected after the last addTab, because adding the first page to an empty QTabWidget
    // already emits currentChanged. From here on a tab change opens or closes the amounts through
    // VolgTebetalen.
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int) { RunUserAction([this] { VolgTebetalen(); }); });
    layout->addWidget(FTabs);

    // The Zerozu and M@trix colours.
    for (const char* veld : {"CU_FINANCIERBAARHEID_FKP", "AG_CODE", "OE_CODE", "CU_URENVRIJSTELLING",
                             "CU_AANVRAAGKREDIETUREN", "CU_OSPVRIJSTELLINGIG_FK", "CU_ZEROZUBEDRAG",
                             "CU_LESDAG1AANWEZIG_FKP", "CU_EVALUATIERESULTAAT_FKP", "CU_STUDIEBEWIJS_FKP"})
        FEditors.value(S(veld))->setStyleSheet(Achtergrond(Adminprefs::ZerozuKleur()));
    for (const char* veld : {"CU_VAN", "CU_TOT", "CU_GETUIGSCHRIFTBEHAALD", "CU_UITSTAPREDEN_FKP",
                             "CU_AANTALAFWEZIGHEDEN", "CU_LAATSTEMELDINGAFWEZIGHEDEN"})
        FEditors.value(S(veld))->setStyleSheet(Achtergrond(Adminprefs::MatrixKleur()));
    // Gives the controls their starting state while FCDS is still closed. It has to come last,
    // since ZetActies uses the pages, the title and the editors made above.
    ZetActies();
}

// Gives nullptr for a field without a registered editor, because QHash and QMap return a default
// value for an unknown key.
QWidget* TCursistEigenCurriculumForm::Editor(const QString& fieldName) const
{
    return FEditors.value(fieldName);
}

// Finds the sources of the own school and institution by field name, so they need not be the
// direct master. Both are set before the base class is called, since opening FCDS reads them
// through SchoolID(). A master that lacks either of the two is refused; no master at all is
// allowed and makes both IDs -1.
void TCursistEigenCurriculumForm::DoSetMasterBrowser(TDataSource* master)
{
    FSchoolMaster = master != nullptr ? FindDataSourceWithField(master, S("SC_ID")) : nullptr;
    FInstellingMaster = master != nullptr ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    if (master != nullptr && (FSchoolMaster == nullptr || FInstellingMaster == nullptr))
        Qumoutils::RaiseClientError(S("Kon de eigen school niet bepalen !."));
    // Closed before the rest changes, so that no rows of the previous school stay in view. The
    // exemptions depend on the institution and not on the participant, so they are loaded here and
    // not at each opening of FCDS.
    FCDS->Close();
    FVrijstellingen->Close();
    FVrijstellingen->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    FVrijstellingen->Open();
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Reads the master row at each call and keeps no copy, so the result follows the master when it
// scrolls. A missing source, dataset or field and a null value all give -1, which is then passed
// on as the parameter value.
int TCursistEigenCurriculumForm::SchoolID() const
{
    if (FSchoolMaster == nullptr || FSchoolMaster->DataSet() == nullptr)
        return -1;
    const TField* school = FSchoolMaster->DataSet()->FindField(S("SC_ID"));
    return school == nullptr || school->IsNull() ? -1 : school->AsInteger();
}

int TCursistEigenCurriculumForm::InstellingID() const
{
    if (FInstellingMaster == nullptr || FInstellingMaster->DataSet() == nullptr)
        return -1;
    const TField* id = FInstellingMaster->DataSet()->FindField(S("IS_ID"));
    return id == nullptr || id->IsNull() ? -1 : id->AsInteger();
}

// Translates a code into the ID the _FKP fields store, or -1 when the code is unknown. With
// verversen a miss reloads the cache once and searches again, which finds a code added since the
// cache was filled; without it a miss costs no reload.
qint64 TCursistEigenCurriculumForm::CodeID(TQumoParamClientDataset* tabel, const char* code, bool verversen)
{
    qint64 id = tabel->IDFromCode(S(code));
    if (id == -1 && verversen) {
        tabel->RefreshCache();
        id = tabel->IDFromCode(S(code));
    }
    return id;
}

void TCursistEigenCurriculumForm::NaOpenen()
{
    // Reset at each opening, so the warning about the maximum invoice can appear once more for the
    // newly loaded rows.
    FMaximumGemeld = false;
    // Looked up once here and kept, because the handler of CU_VRIJECURSIST needs the ID at each
    // change. Without this code that rule cannot work, so the opening reports an error instead of
    // going on silently.
    FNietFinancierbaar = CodeID(FFinanciering, cNietFinancierbaar, true);
    if (FNietFinancierbaar == -1)
        Qumoutils::RaiseClientError(
            S("Interne fout: kon financierbaarheid code 11 (niet financierbaar) niet terugvinden."));
    if (FGrid != nullptr)
        FGrid->SetColumnOrder({S("CU_Wachtlijst"), S("CU_VRIJECURSIST"), S("CU_VAN"), S("CU_TOT"),
                               S("CU_AANVRAAGKREDIETUREN"), S("CU_GETUIGSCHRIFTBEHAALD"), S("KL_CODES"),
                               S("EE_CODE"), S("EE_NAAMGEBRUIKER"), S("AG_CODE"), S("OE_CODE"),
                               S("CU_EVALUATIERESULTAAT"), S("CU_FINANCIERBAARHEID"), S("CU_VRIJSTELLINGIG")});
    ZetActies();
    VolgTebetalen();
}

// Runs at each opening, so everything in it must be repeatable: it assigns labels and handlers and
// adds nothing up. The handlers write to other fields of the same row, which can fire the OnChange
// of those fields in turn.
void TCursistEigenCurriculumForm::KoppelVelden(TDataSet& d)
{
    d.SetDisplayLabels({{"CU_Wachtlijst", "Wachtlijst"},
                        {"CU_VRIJECURSIST", "Vrije cursist"},
                        {"CU_VAN", "Van"},
                        {"CU_TOT", "Tot"},
                        {"CU_AANVRAAGKREDIETUREN", "Kredieturen"},
                        {"CU_GETUIGSCHRIFTBEHAALD", "(Deel)certificaat behaald"},
                        {"CU_INUIT_FK", "Inschrijving ID"},
                        {"CU_OSPINSCHRIJVING_FK", "Inschrijvingsmoment"},
                        {"CU_KLASEENHEID_FK", "Klaseenheid FK"},
                        {"CU_ADMGROEP_FK", "Adm. groep ID"},
                        {"KL_CODE", "Klas code"},
                        {"KL_OMSCHRIJVING", "Klas"},
                        {"KL_TRAJECTCODE", "Traject"},
                        {"KL_CODES", "Klas"},
                        {"EE_CODE", "Eenheid"},
                        {"EE_NAAMGEBRUIKER", "Naam eenheid"},
                        {"AG_CODE", "Adm. groep"},
                        {"OE_CODE", "Off. eenheid"},
                        {"CU_SCORETEKST", "Score voluit"},
                        {"CU_STUDIEBEWIJS_FKP", "Behaald studiebewijs"},
                        {"CU_GEENVOORVEREISTEN", "Voorvereisten niet nagaan"},
                        {"CU_LESDAG1AANWEZIG_FKP", "Eerste les gevolgd"},
                        {"CU_LESTIJDENVOORINSCHRIJVING", "Uren gemist door laattijdige inschrijving"},
                        {"CU_LAATSTEMELDINGAFWEZIGHEDEN", "Laatste me&lding afwezigheden (M@trix)"},
                        {"CU_EVALUATIERESULTAAT", "Evaluatie"},
                        {"CU_FINANCIERBAARHEID", "Financierbaarheid"},
                        {"CU_VRIJSTELLINGIG", "Vrijstelling"}});
    // Keys, flags and change data stay in the dataset, where the code and the editors read them,
    // but make no column in the grid.
    d.HideFields({"CU_ID", "CU_COPYVWOLOOPBAAN_FK", "CU_FLAGS", "CU_INUIT_FK", "CU_OSPINSCHRIJVING_FK",
                  "CU_KLASEENHEID_FK", "CU_EENHEID_FK", "CU_ADMGROEP_FK", "KL_ID", "KL_TRAJECT_FK",
                  "CU_VERANDERDDOOR", "CU_VERANDERDOP"});
    // Clears what belongs to another way of admission, so no leftovers are stored. Going from "P"
    // to "V" empties the result and remark of the test and leaves the motivation open for input;
    // going to "G" or "N" empties all three.
    d.FieldByName(S("CU_TOELATINGDOOR"))->OnChange = [this](TField& f) {
        TDataSet& ds = *FCDS;
        if (f.AsString() != S("P")) {
            ds.FieldByName(S("CU_TOELATINGSPROEFRESULTAAT"))->Clear();
            ds.FieldByName(S("CU_TOELATINGSPROEFOPMERKING"))->Clear();
        }
        if (f.AsString() != S("V"))
            ds.FieldByName(S("CU_MOTIVATIEVRIJSTELLING"))->Clear();
        ZetActies();
    };
    // Ticking the box forces the financing to "niet financierbaar". It works one way: unticking
    // leaves the financing as it is, since the earlier value is not kept.
    d.FieldByName(S("CU_VRIJECURSIST"))->OnChange = [this](TField& f) {
        TField* financiering = FCDS->FieldByName(S("CU_FINANCIERBAARHEID_FKP"));
        if (f.AsString() == S("+") && financiering->AsLargeInt() != FNietFinancierbaar && FNietFinancierbaar != -1)
            financiering->SetAsLargeInt(FNietFinancierbaar);
    };
    // The score in words follows the number and its editor is read-only, so the two stay equal. An
    // emptied score must clear the text, because a null read as a number would otherwise be
    // described as a score.
    d.FieldByName(S("CU_SCORE"))->OnChange = [this](TField& f) {
        TField* tekst = FCDS->FieldByName(S("CU_SCORETEKST"));
        if (f.IsNull())
            tekst->Clear();
        else
            tekst->SetAsString(Admtypes::GetScoreOmschrijving(float(f.AsFloat())));
    };
    // Ticked selects evaluation code "04", unticked "03". The code is turned into an ID first;
    // when it is not in the list the evaluation keeps its value. The evaluation itself has no
    // handler back, so it can still be changed without touching the box.
    d.FieldByName(S("CU_GETUIGSCHRIFTBEHAALD"))->OnChange = [this](TField& f) {
        const qint64 id = CodeID(FEvaluatie, f.AsString() == S("+") ? "04" : "03");
        if (id != -1)
            FCDS->FieldByName(S("CU_EVALUATIERESULTAAT_FKP"))->SetAsLargeInt(id);
    };
    d.FieldByName(S("CU_OSPVRIJSTELLINGIG_FK"))->OnChange = [this](TField&) {
        if (!FMaximumGemeld && Bit(*FCDS, cBitMaximumfactuur)) {
            // Set before the message is shown, so a further change while the dialog is open does
            // not bring up a second one.
            FMaximumGemeld = true;
            Qumodlg::MessageDlg(S("Opgelet: Het te betalen bedrag werd aangepast omwille van de maximum factuur\r\n"
                                  "Gelieve na het aanpassen van de curricula de maximumfactuur na te gaan bij het "
                                  "inschrijfmoment."),
                                mtWarning, {mbOK});
        }
    };
    // These are the three fields MagKlaseenheidKiezen requires, so the button "Klaseenheid" goes
    // on or off as soon as one of them is filled or emptied.
    for (const char* veld : {"CU_VAN", "CU_TOT", "CU_INUIT_FK"})
        d.FieldByName(S(veld))->OnChange = [this](TField&) { ZetActies(); };
}

// Derives the display fields from the row in d and writes only calculated fields. A row with bit 0
// set gets "+" for the waiting list, which BeforeEdit and OnCanEdit then test.
void TCursistEigenCurriculumForm::BerekenVelden(TDataSet& d)
{
    d.FieldByName(S("CU_Wachtlijst"))->SetAsString(S(Bit(d, cBitWachtlijst) ? "+" : "-"));
    d.FieldByName(S("KL_CODES"))->SetAsString(
        S("%1 %2").arg(d.FieldByName(S("KL_TRAJECTCODE"))->AsString(), d.FieldByName(S("KL_CODE"))->AsString()));
    // The key of the class unit is added as ten hexadecimal digits in capitals. Key 255 with the
    // description "Frans" and no lesson dates gives "Frans (-) [00000000FF]".
    const TField* klaseenheid = d.FieldByName(S("CU_KLASEENHEID_FK"));
    d.FieldByName(S("KL_FULLDESCRIPTION"))
        ->SetAsString(S("%1 (%2-%3) [%4]")
                          .arg(d.FieldByName(S("KL_OMSCHRIJVING"))->AsString(), Datum(d.FieldByName(S("KH_LESVAN"))),
                               Datum(d.FieldByName(S("KH_LESTOT"))))
                          .arg(S("%1").arg(klaseenheid->AsLargeInt(), 10, 16, QLatin1Char('0')).toUpper()));
}

// One line of text for a row, used both as the record description of the form and for the list in
// the print dialog. It reads the current row of d, so the caller must have placed the cursor
// first.
QString TCursistEigenCurriculumForm::Omschrijving(TDataSet& d) const
{
    const auto tekst = [&d](const char* veld) { return d.FieldByName(S(veld))->AsString(); };
    return S("%1-%2 %3 %4, %5 (o.e. %6, adm.gr. %7)")
        .arg(Datum(d.FieldByName(S("CU_VAN"))), Datum(d.FieldByName(S("CU_TOT"))), tekst("EE_CODE"),
             tekst("EE_NAAMGEBRUIKER"), tekst("KL_CODE"), tekst("OE_CODE"), tekst("AG_CODE"));
}

// Fills a new row so that flags and tick boxes are never null: the rest of the code compares with
// "+" and counts on "-" for no.
void TCursistEigenCurriculumForm::NieuwCurriculum(TDataSet& d)
{
    d.FieldByName(S("CU_FLAGS"))->SetAsInteger(0);
    for (const char* veld : {"CU_VRIJECURSIST", "CU_GEENVOORVEREISTEN", "CU_GETUIGSCHRIFTBEHAALD",
                             "CU_AANVRAAGKREDIETUREN"})
        d.FieldByName(S(veld))->SetAsString(S("-"));
    // Only an empty field gets the default of its code list, so a value that is already there
    // stays. A list without a default gives -1 and the field remains empty.
    for (const auto& [veld, type] : {std::pair{"CU_VERLOFTYPE_FKP", "VERL"}, std::pair{"CU_FINANCIERBAARHEID_FKP", "FINO"}}) {
        TField* field = d.FieldByName(S(veld));
        if (!field->IsNull())
            continue;
        TQumoParamClientDataset tabel(S(type), FCDS->GetConnection());
        const qint64 standaard = tabel.GetDefaultID();
        if (standaard != -1)
            field->SetAsLargeInt(standaard);
    }
    // The curriculum belongs to the participant's enrolment in the own school.
    if (FInuit->Active()) {
        // Searches the participant's enrolments for the own school and takes its IU_ID. Without a
        // match the field stays empty, and the class unit cannot be chosen until the user picks an
        // enrolment.
        const QVariant inuit = FInuit->Lookup(S("SC_ID"), SchoolID(), S("IU_ID"));
        if (!inuit.isNull())
            d.FieldByName(S("CU_INUIT_FK"))->SetValue(inuit);
    }
}

// A class unit can be chosen only while the row is being edited or inserted, and only once
// enrolment and period are known: the start date determines the school year in which the dialog
// searches.
bool TCursistEigenCurriculumForm::MagKlaseenheidKiezen() const
{
    if (!FCDS->Active() || (FCDS->State() != dsEdit && FCDS->State() != dsInsert))
        return false;
    for (const char* veld : {"CU_INUIT_FK", "CU_VAN", "CU_TOT"})
        if (FCDS->FieldByName(S(veld))->IsNull())
            return false;
    return true;
}

// Requires a stored row: with changes pending, the reread after the dialog would close the dataset
// under them. The enrolment moment must be filled, because the dialog works on that ID.
bool TCursistEigenCurriculumForm::MagUitschrijven() const
{
    return FCDS->Active() && !FCDS->IsEmpty() && FCDS->State() == dsBrowse
           && !FCDS->FieldByName(S("CU_OSPINSCHRIJVING_FK"))->IsNull();
}

// A row that already carries the class change bit cannot be changed again; deregistering remains
// possible for it.
bool TCursistEigenCurriculumForm::MagKlaswisselen() const
{
    return MagUitschrijven() && !Bit(*FCDS, cBitKlaswissel);
}

// Works out the state of all actions and dependent editors from the current row, so it can be
// called from any event and in any order. The test on FKlaseenheid covers dataset events that
// arrive before the actions exist.
void TCursistEigenCurriculumForm::ZetActies()
{
    if (FKlaseenheid == nullptr)
        return;
    FKlaseenheid->setEnabled(MagKlaseenheidKiezen());
    FUitschrijven->setEnabled(MagUitschrijven());
    FKlaswissel->setEnabled(MagKlaswisselen());
    FUitschrijven->setVisible(!ReadOnly());
    FKlaswissel->setVisible(!ReadOnly());
    const bool rij = FCDS->Active() && !FCDS->IsEmpty();
    // The waiting list page is shown only while browsing. During an insert or edit the result
    // editors have to be in view.
    const bool opWachtlijst = rij && FCDS->State() == dsBrowse && Bit(*FCDS, cBitWachtlijst);
    FResultaatPagina->setCurrentIndex(opWachtlijst ? 1 : 0);
    FResultaatTitel->setText(S(opWachtlijst ? "Wachtlijst" : "Resultaat"));
    const QString door = FCDS->Active() ? FCDS->FieldByName(S("CU_TOELATINGDOOR"))->AsString() : QString();
    FEditors.value(S("CU_TOELATINGSPROEFRESULTAAT"))->setEnabled(door == S("P"));
    FEditors.value(S("CU_TOELATINGSPROEFOPMERKING"))->setEnabled(door == S("P"));
    FEditors.value(S("CU_MOTIVATIEVRIJSTELLING"))->setEnabled(door == S("V"));
    // The enrolment moment can be chosen for a new row or for one that has none yet. Once stored
    // it is fixed, since AfterPost comes back here and finds the field filled.
    FEditors.value(S("CU_OSPINSCHRIJVING_FK"))
        ->setEnabled(FCDS->Active()
                     && (FCDS->State() == dsInsert || FCDS->FieldByName(S("CU_OSPINSCHRIJVING_FK"))->IsNull()));
    UpdateRecordActions();
}

// The amounts are fetched only while their tab is in front, so scrolling through the curricula on
// another tab costs no query. Leaving the tab closes the dataset.
void TCursistEigenCurriculumForm::VolgTebetalen()
{
    if (FTabs == nullptr || FTabs->currentWidget() != FTebetalenPagina) {
        FTebetalen->Close();
        return;
    }
    // Without a current curriculum -1 is passed as CU_ID, so the dataset still opens and grid and
    // editors have their fields. The close before setting the parameter makes the next open fetch
    // again.
    const int cu = FCDS->Active() && !FCDS->IsEmpty() ? FCDS->FieldByName(S("CU_ID"))->AsInteger() : -1;
    FTebetalen->Close();
    FTebetalen->ParamByName(S("CU_ID"))->SetValue(cu);
    FTebetalen->Open();
}

// Takes the chosen class unit over into the row being edited, without posting it; Cancel on the
// row still undoes the choice.
void TCursistEigenCurriculumForm::KiesKlaseenheid()
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr || !MagKlaseenheidKiezen())
        return;
    const TField* van = FCDS->FieldByName(S("CU_VAN"));
    const QDate datum = van->IsNull() ? Adminprefs::WerkDatum().date() : van->AsDate();
    TSelectKlaseenheidForm dialoog(this);
    dialoog.InitDataModule(*sessie);
    dialoog.SetSJID(Dbchecks::GetSchooljaarIDFrom(datum));
    dialoog.SetISID(InstellingID());
    dialoog.SetSCID(SchoolID());
    // The choice to copy the dates is remembered in FCopyDates, so the next time the dialog starts
    // with the last accepted setting. A cancelled dialog leaves it unchanged.
    dialoog.SetCopyDates(FCopyDates);
    if (!FCDS->FieldByName(S("CU_KLASEENHEID_FK"))->IsNull())
        dialoog.SetKHID(FCDS->FieldByName(S("CU_KLASEENHEID_FK"))->AsInteger());
    dialoog.Openen();
    if (dialoog.exec() != QDialog::Accepted)
        return;
    FCopyDates = dialoog.CopyDates();
    if (FCDS->State() != dsEdit && FCDS->State() != dsInsert)
        FCDS->Edit();
    const auto zet = [this](const char* veld, const QVariant& waarde) {
        FCDS->FieldByName(S(veld))->SetValue(waarde);
    };
    zet("CU_KLASEENHEID_FK", dialoog.KHID());
    // An ID of 0 or less means that the dialog has no group or unit; an empty QVariant then makes
    // the foreign key null instead of storing a number that refers to nothing.
    zet("CU_ADMGROEP_FK", dialoog.AGID() > 0 ? QVariant(dialoog.AGID()) : QVariant());
    zet("CU_EENHEID_FK", dialoog.OEID() > 0 ? QVariant(dialoog.OEID()) : QVariant());
    // The names and codes that go with the keys are set too, so that the row, its calculated class
    // description and Omschrijving show the new class before the rows are read again.
    zet("KL_ID", dialoog.KLID());
    zet("KL_CODE", dialoog.KlasCode());
    zet("KL_OMSCHRIJVING", dialoog.KlasOmschrijving());
    zet("KL_TRAJECTCODE", dialoog.TrajectCode());
    zet("KH_LESVAN", dialoog.KHVan());
    zet("KH_LESTOT", dialoog.KHTot());
    zet("EE_CODE", dialoog.EECode());
    zet("EE_NAAMGEBRUIKER", dialoog.EENaam());
    zet("AG_CODE", dialoog.AGCode());
    zet("AG_OMSCHRIJVING", dialoog.AGOmschrijving());
    zet("OE_CODE", dialoog.OECode());
    zet("OE_NAAM", dialoog.OENaam());
    // Replaces the period of the curriculum by that of the class unit, but only when the user
    // asked for it. Otherwise the dates typed earlier stay, even if they differ from the lesson
    // period.
    if (dialoog.CopyDates()) {
        zet("CU_VAN", dialoog.KHVan());
        zet("CU_TOT", dialoog.KHTot());
    }
}

// Fetches the rows again after a dialog has changed the enrolment. The ID is read before the
// close, because the field has no row afterwards. If the curriculum is no longer in the list,
// Locate finds nothing and the cursor stays on the row where the opening put it.
void TCursistEigenCurriculumForm::Herlees()
{
    const int cu = FCDS->FieldByName(S("CU_ID"))->AsInteger();
    FCDS->Close();
    FCDS->Open();
    FCDS->Locate(S("CU_ID"), cu);
    ZetActies();
}

void TCursistEigenCurriculumForm::Uitschrijven()
{
    TDMQumo* sessie = DMQumo();
    // Tested again at the click, as the row may have changed since the action was enabled. It also
    // ensures that the enrolment moment read below is not null.
    if (sessie == nullptr || !MagUitschrijven())
        return;
    TOSPVroegtijdigUitschrijvenForm dialoog(this);
    dialoog.SetDatamodule(*sessie);
    dialoog.SetOID(FCDS->FieldByName(S("CU_OSPINSCHRIJVING_FK"))->AsInteger());
    if (dialoog.exec() == QDialog::Accepted)
        Herlees();
}

void TCursistEigenCurriculumForm::Klaswissel()
{
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr || !MagKlaswisselen())
        return;
    TOSPKlasWisselForm dialoog(this);
    dialoog.SetDatamodule(*sessie);
    dialoog.SetOID(FCDS->FieldByName(S("CU_OSPINSCHRIJVING_FK"))->AsInteger());
    // The dialog gets the present class and exemption along with the enrolment, all from the
    // stored row, since MagKlaswisselen allows only the browse state.
    dialoog.SetKlasID(FCDS->FieldByName(S("KL_ID"))->AsInteger());
    dialoog.SetVrijstellingIG(FCDS->FieldByName(S("CU_OSPVRIJSTELLINGIG_FK"))->AsInteger());
    if (dialoog.exec() == QDialog::Accepted)
        Herlees();
}

// Determines which curricula go on the print and fills FAfdruk with them. With an enrolment moment
// on the current row these are all curricula of that moment; without one the user picks them in a
// dialog. False stops the print, which happens when the dialog is cancelled or nothing was chosen.
bool TCursistEigenCurriculumForm::DoBeforePrint(const QString& reportName)
{
    // Emptied first, so a selection from an earlier print does not end up in the parameters of
    // this one. The report name is kept because DoOnGetPrintParams does not receive it.
    FCurriculaIDs.clear();
    FRapport = reportName;
    if (!FCDS->Active() || FCDS->IsEmpty())
        return TQumoDBForm::DoBeforePrint(reportName);
    QString filter;
    if (FCDS->FieldByName(S("CU_OSPINSCHRIJVING_FK"))->IsNull()) {
        TSelectCurriculaForm dialoog(this);
        dialoog.SetDatum(Adminprefs::WerkDatum().date());
        dialoog.SetKlasID(FCDS->FieldByName(S("KL_ID"))->IsNull() ? -1 : FCDS->FieldByName(S("KL_ID"))->AsInteger());
        dialoog.SetKlas(FCDS->FieldByName(S("KL_CODE"))->AsString() + S(" ")
                        + FCDS->FieldByName(S("KL_OMSCHRIJVING"))->AsString());
        // The loop moves the cursor through all rows to offer them in the dialog. The bookmark
        // brings it back to the user's row and DisableControls keeps the grid from following.
        const TBookmark plaats = FCDS->GetBookmark();
        FCDS->DisableControls();
        for (FCDS->First(); !FCDS->Eof(); FCDS->Next())
            dialoog.CurriculaDef().AddCurriculum(
                FCDS->FieldByName(S("CU_ID"))->AsInteger(),
                FCDS->FieldByName(S("KL_ID"))->IsNull() ? -1 : FCDS->FieldByName(S("KL_ID"))->AsInteger(),
                FCDS->FieldByName(S("CU_VAN"))->AsDate(), FCDS->FieldByName(S("CU_TOT"))->AsDate(),
                Omschrijving(*FCDS));
        FCDS->GotoBookmark(plaats);
        FCDS->EnableControls();
        if (dialoog.exec() != QDialog::Accepted || dialoog.Curricula().isEmpty())
            return false;
        FCurriculaIDs = dialoog.Curricula();
        QStringList delen;
        // Turns the list of IDs into a filter: "12,15" becomes "(CU_ID=12) OR (CU_ID=15)". An
        // empty list has been refused above, so the filter is never empty here.
        for (const QString& id : FCurriculaIDs.split(QLatin1Char(',')))
            delen << S("(CU_ID=%1)").arg(id);
        filter = delen.join(S(" OR "));
    } else {
        filter = S("(CU_OSPINSCHRIJVING_FK=%1)").arg(FCDS->FieldByName(S("CU_OSPINSCHRIJVING_FK"))->AsInteger());
    }
    // The curricula the proof covers, from the server as they are stored.
    FAfdruk->Close();
    // Loads all curricula of the participant in this school; the filter then leaves the chosen
    // ones. The school is passed by hand, because the BeforeOpen of FCDS does not apply to this
    // dataset.
    FAfdruk->ParamByName(S("LL_ID"))->SetValue(FCDS->ParamByName(S("LL_ID"))->Value());
    FAfdruk->ParamByName(S("SC_ID"))->SetValue(SchoolID());
    FAfdruk->Open();
    FAfdruk->SetFilter(filter);
    FAfdruk->SetFiltered(true);
    return TQumoDBForm::DoBeforePrint(reportName);
}

// Offers the filtered rows to the report next to the datasets of the form itself. DoBeforePrint
// must have run first, as it is what fills them.
QList<TDataSet*> TCursistEigenCurriculumForm::ExtraReportDataSets() const
{
    return {FAfdruk};
}

// Adds the parameters of this form before those of the base class. CU_IDS is passed only when the
// user picked curricula in the dialog, not when the enrolment moment determined them.
void TCursistEigenCurriculumForm::DoOnGetPrintParams(QStringList& params)
{
    if (!FCurriculaIDs.isEmpty())
        params << S("CU_IDS=") + FCurriculaIDs;
    params << S("#Copies=1") << S("LL_ID=%1").arg(FCDS->ParamByName(S("LL_ID"))->AsInteger());
    const QString& rapport = FRapport;
    if (rapport == S(cEducatiefVerlof) || rapport == S(cVormingsVerlof)) {
        params << S("IsVorming=") + S(rapport == S(cVormingsVerlof) ? "1" : "0");
        bool semester = false;
        // Tests the second bit of IS_FLAGS: the values 2 and 3 give IsSemester=1, the values 1 and
        // 4 give 0. Without an institution or without that field it stays 0.
        if (FInstellingMaster != nullptr && FInstellingMaster->DataSet() != nullptr)
            if (const TField* vlaggen = FInstellingMaster->DataSet()->FindField(S("IS_FLAGS")))
                semester = (vlaggen->AsInteger() & 2) != 0;
        params << S("IsSemester=") + S(semester ? "1" : "0");
    }
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TCursistEigenCurriculumForm::GetReportFileName(const QString& reportName)
{
    return Cursrapporten::Bestand(TQumoDBForm::GetReportFileName(reportName));
}
