/*
 * Shows one pupil's enrolments in a grid with three tabs of fields, and withdraws, deletes,
 * reports and prints them. BindFields attaches handlers that derive dependent values while the
 * user edits; FBezig is set while the code itself writes, so that they keep quiet. RowChanged
 * adapts labels and editors to the current row and ends in UpdateActions, which sets the actions.
 * Changes that need values from the server set FNeedRefresh, upon which AfterApplied reads the
 * rows again. An enrolment without a withdrawal carries the date FEndDate, so code that asks
 * whether it is open must compare with that date.
 */
#include "Frminuit.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Dlginuitverwijderen.h"
#include "Dlgleerlinglb.h"
#include "Dlgraadpleegdiscimus.h"
#include "Dlgstudiebewijsondertekenaar.h"
#include "Dmqumoadmin.h"
#include "Fichevelden.h"
#include "Frmdiscimusverwijderwizard.h"
#include "Frmuitschrijving.h"
#include "Iscolor.h"
#include "Leerlingutils.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "types/Departementconst.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Fichevelden::Bit;
using Fichevelden::Datum;
using Fichevelden::Rij;

constexpr auto cProvider = "DSPLeerlingInUit";
constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cVorigStamboekProvider = "DSPVorigStamboeknr";
constexpr auto cVolgendProvider = "DSPVolgendInschrijving";
constexpr auto cLoopbaanCountProvider = "DSPLoobaanCountNaDatum";
constexpr auto cLLOCountProvider = "DSPLLOCountNaDatum";
constexpr auto cVerwijderingLBProvider = "DSPVerwijderingLB";
constexpr auto cIROptiesProvider = "DSPIRSelOpties";
constexpr auto cWeigeringProvider = "DSPGeweigerdeInschrijvingen";
constexpr auto cInfoWeigeringProvider = "DSPInfoWeigeringZittendeLL";
constexpr auto cDidditProvider = "DSPInUitDidditActions";
constexpr auto cGetuigschriftGenerator = "GEN_GETUIGSCHRIFT";
constexpr auto cSchooljaarProvider = "DSPSchooljaarBijDatum";
constexpr auto cVolgendSchooljaarProvider = "DSPVolgendSchooljaar";
constexpr auto cCallsProvider = "DSPDiscimusIU";
// Section of the settings file for the print choices. Saving and restoring both use this name
// instead of the section they are handed, so the two must stay the same.
constexpr auto cSection = "Uitschrijving";

// These captions are also keys: AddReportDef registers a report under them, DoUitschrijven prints
// by them and DoBeforePrint compares with them to decide what to prepare.
constexpr auto cRegFicheVoltijds = "Registratiefiche voltijds";
constexpr auto cRegFicheDeeltijds = "Registratiefiche deeltijds";
constexpr auto cCAttestUit = "C-Attest-Uit";
constexpr auto cAttestUit = "Attest van uitschrijving tijdens het schooljaar";

// Shown after a quick deletion, and after a withdrawal when register options exist for the
// following school year.
constexpr auto cRegisterWaarschuwing = "Het inschrijvingsregister moet waarschijnlijk\r\nnog aangepast en bijgewerkt worden.";
// Raised by AVerwijderenSnel when LoopbaanCount gives more than 1 for the enrolment.
constexpr auto cMeerdereSchooljaren =
    "Aan de betrokken inschrijving zijn loopbanen \r\nvan meer dan één schooljaar gekoppeld. \r\n"
    "Deze leerling moet waarschijnlijk uitgeschreven worden. \r\n"
    "Gelieve de helpdesk te contacteren, indien u deze inschrijving toch wilt verwijderen.";

// The bits of IU_FLAGS this tab shows.
constexpr int cBitPublicatie = 15;
// Once this bit is set, RowChanged locks the choice of institution and MeldenToegelaten answers
// false, which disables the check box as well.
constexpr int cBitMelden = 16;
constexpr int cBitIndicator = 17;
// A queue row of an enrolment (TSyncSourceType sstinuit).
constexpr int cSourceTypeInuit = 9;

// The class name shown when a step fails.
QString KlasseVan(const std::exception& error)
{
    // The more specific classes are tested first: a dynamic_cast to a base class also succeeds for
    // an error of a derived class, which would then get the broader name.
    if (dynamic_cast<const EServerError*>(&error))
        return S("EServerError");
    if (dynamic_cast<const EClientError*>(&error))
        return S("EClientError");
    if (dynamic_cast<const EQumoError*>(&error))
        return S("EQumoError");
    if (dynamic_cast<const Exception*>(&error))
        return S("Exception");
    return S("std::exception");
}

// The text of an error: Message() for the program's own exceptions, what() read as UTF-8 for
// others.
QString Boodschap(const std::exception& error)
{
    if (const auto* e = dynamic_cast<const Exception*>(&error))
        return e->Message();
    return QString::fromUtf8(error.what());
}

} // namespace

// Sets up the datasets and their events first and builds the controls last, because the controls
// bind to the data source and to the actions.
TInUitschrijvingForm::TInUitschrijvingForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Inschrijvingen"));
    SetTabCaption(S("Inschrijvingen"));
    SetHelpContext(800050);
    SetDefaultBrowserForm(S("TLeerlingOverzichtForm"));
    // Stands for "not withdrawn". The withdrawal date is a required field, so an open enrolment
    // holds 30 June 2999 rather than nothing.
    FEndDate = QDate(2999, 6, 30);

    FCDSLeerlingInUit = CreateClientDataSet(S(cProvider), S("CDSLeerlingInUit"));
    FCDSLeerlingInUit->SetIDField(S("IU_ID"));
    FDSLeerlingInUit = CreateDataSource(FCDSLeerlingInUit);
    SetMainDataSource(FDSLeerlingInUit);
    SetMasterKey(FCDSLeerlingInUit, S("LL_ID"));
    SetFieldsToParams({S("LL_ID=IU_LEERLING_FK"), S("DatumUitschrijving=IU_DATUMUITSCHRIJVING"), S("IU_ID=IU_ID"),
                       S("IS_ID=IS_ID"), S("SC_ID=IU_SCHOOL_FK")});
    FCDSLeerlingInUit->AfterOpen = [this](TDataSet& dataSet) { BindFields(dataSet); };
    // A scroll and a refresh both adapt the screen, but the refresh passes false, so the check of
    // the master's school is left out when the box "Melden bij Discimus" is enabled.
    FCDSLeerlingInUit->AfterScroll = [this](TDataSet&) { RowChanged(true); };
    FCDSLeerlingInUit->AfterRefresh = [this](TDataSet&) { RowChanged(false); };
    FCDSLeerlingInUit->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    FCDSLeerlingInUit->AfterPost = [this](TDataSet&) { AfterPost(); };
    FCDSLeerlingInUit->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    // The two registration editors are not bound to a field, so cancelling does not restore them
    // by itself; they are filled from the row again.
    FCDSLeerlingInUit->AfterCancel = [this](TDataSet&) { AanmeldingLaden(); };
    FCDSLeerlingInUit->AfterEdit = [this](TDataSet& dataSet) {
        // The proposal follows the enrolment date only while the user left
        // the withdrawal date empty.
        FIsMyDate = dataSet.FieldByName(S("IU_DATUMUITSCHRIJVING"))->IsNull();
    };
    FCDSLeerlingInUit->AddAppliedNotification([this](TQumoClientDataSet&) { AfterApplied(); });

    FCDSSelInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSSelInstelling"));
    FCDSGetVorigStamboek = CreateClientDataSet(S(cVorigStamboekProvider), S("CDSGetVorigStamboek"));
    FCDSDefaultUitschrijvingsdatum = CreateClientDataSet(S(cVolgendProvider), S("cdsGetDefaultUitschrijvingsdatum"));
    FCDSCountLoopbanen = CreateClientDataSet(S(cLoopbaanCountProvider), S("CDSCountLoopbanen"));
    FCDSCountLeerlingOndersteuning = CreateClientDataSet(S(cLLOCountProvider), S("CDSCountLeerlingOndersteuning"));
    FCDSVerwijderingLB = CreateClientDataSet(S(cVerwijderingLBProvider), S("CDSVerwijderingLB"));
    FDSVerwijderingLB = CreateDataSource(FCDSVerwijderingLB);
    FCDSActions = CreateClientDataSet(S(cDidditProvider), S("CDSActions"));

    AddFormLink(S("Vrije velden"), S("Vrije velden"), S("TInUitVrijVeldForm"), true);
    AddReportDef(S("Overzicht inschrijvingen"), S("OInUit.arf"), true);
    AddReportDef(S("Fiche inschrijvingen"), S("FInUit.arf"));
    AddReportDef(S(cRegFicheVoltijds), S("regfiche.arf"));
    AddReportDef(S(cRegFicheDeeltijds), S("RegFicheD.arf"));
    AddReportDef(S("Mededeling van schoolverandering"), S("md_schoolva.arf"));
    AddReportDef(S(cCAttestUit), S("cattestuit.arf"));
    AddReportDef(S(cAttestUit), S("AttestUit.arf"));
    SetSaveOnPrint(true);
    // Leaves the decision to the session through CheckEdit; UpdateActions asks the same question
    // for its buttons.
    OnCanEdit = [this](TQumoDBForm&) { return CheckEdit(); };
    OnCanInsert = [this](TQumoDBForm&) { return true; };
    // The framework's own delete is never offered: an enrolment goes only
    // through the three delete actions.
    OnCanDelete = [this](TQumoDBForm&) { return FCheckingDeletePerm; };
    SetRecordDescriptionEvent(FCDSLeerlingInUit, [this](TDataSet& dataSet) { return RecordDescriptionText(dataSet); });
    // Toon calls this function for the dialogs, so the way they are shown can be replaced in one
    // place.
    ShowDialog = [](TQumoForm& dialog) { return dialog.ShowModal(); };

    BuildControls();
}

TInUitschrijvingForm::~TInUitschrijvingForm() = default;

// Finds an action by its object name, or gives nullptr. Callers such as UpdateActions use the
// result without a check, so the names given in BuildActions and those asked for elsewhere must
// match exactly.
QAction* TInUitschrijvingForm::Action(const QString& objectName) const
{
    for (QAction* action : FActions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

int TInUitschrijvingForm::Toon(TQumoForm& dialog)
{
    return ShowDialog(dialog);
}

// Creates the actions; menus, buttons and UpdateActions find them by name afterwards, so this must
// run before the rest of BuildControls.
void TInUitschrijvingForm::BuildActions()
{
    // Every action runs inside RunUserAction, and the enabled states are worked out again
    // afterwards, whatever the handler changed.
    const auto add = [this](const char* name, const char* caption, std::function<void()> handler) {
        auto* action = Named<QAction>(S(name), S(caption), this);
        connect(action, &QAction::triggered, this, [this, handler] {
            RunUserAction(handler);
            UpdateActions();
        });
        FActions << action;
        return action;
    };
    add("ACorrection", "Manuele &correctie", [this] { ACorrectionExecute(); });
    // The number is the reason passed on to the server job: 1 for a pupil who does not turn up, 0
    // for an administrative mistake.
    add("AInschrijvingAnnuleren", "Verwijderen: Leerling komt niet opdagen", [this] { AVerwijderenSnel(1); });
    add("AAdminVergissing", "Verwijderen: Administratieve vergissing", [this] { AVerwijderenSnel(0); });
    add("AVerwijderen", "Verwijderen", [this] { AVerwijderenExecute(); });
    // The rows are read again after any normal return, also when the user cancelled the dialog.
    add("AUitschrijving", "Uitschrijven", [this] {
        DoUitschrijven();
        FCDSLeerlingInUit->Refresh();
    });
    add("AUitschrijvingOngedaan", "Uitschrijving ongedaan maken", [this] { AUitschrijvingOngedaanExecute(); });
    add("ADiscComm", "&Overzicht communicatie", [this] { ADiscCommExecute(); });
    // The last argument chooses the record to ask about: false for the current enrolment, true for
    // the pupil.
    add("ARPIns", "Raadpleeg Ins", [this] {
        Raadpleeg(S("Raadpleeg ins en ins ADM "), int(TDiscimusLiveCallTaak::DLCDLCTaakRaadpleegINSFromInuit), false);
    });
    add("AOphalenSchoolloopbanen", "Ophalen schoolloopbanen", [this] {
        Raadpleeg(S("Ophalen schoolloopbanen"), int(TDiscimusLiveCallTaak::DLCTaakRaadpleegInschrijvingenSchoolloopbaan),
                  true);
        // Read again afterwards, so that what the call changed on the server becomes visible.
        FCDSLeerlingInUit->Refresh();
    });
    add("AOphalenStudiebewijzen", "Ophalen studiebewijzen",
        [this] { Raadpleeg(S("Ophalen studiebewijzen"), int(TDiscimusLiveCallTaak::DLCDLCTaakRaadpleegSBAlle), true); });
    add("ADiddit", "Naar Diddit sturen", [this] { ADidditExecute(); });
    add("AOudste", "&Oudste berekenen", [this] { AOudsteExecute(); });
}

// Builds the toolbar, the grid and the three tabs. The field editors write straight to the
// dataset; the institution and the registration moment do not, and have their own handlers at the
// end.
void TInUitschrijvingForm::BuildControls()
{
    BuildActions();
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    auto* discimus = Named<QToolButton>(S("BDiscimus"), this);
    discimus->setDefaultAction(Action(S("ADiscComm")));
    discimus->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(discimus);
    for (const char* name : {"ARPIns", "AOphalenSchoolloopbanen", "AOphalenStudiebewijzen"})
        menu->addAction(Action(S(name)));
    discimus->setMenu(menu);
    bar->addSeparator();
    bar->addWidget(discimus);
    layout->addWidget(bar);

    FGrid = Named<TQumoDBgrid>(S("GRInUit"), this);
    FGrid->SetDataSource(FDSLeerlingInUit);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    layout->addWidget(FGrid, 1);
    Iscolor::UseISColorScheme(*FGrid);

    FPages = Named<QTabWidget>(S("PCInUit"), this);
    layout->addWidget(FPages);
    // These helpers name an editor after its field, with "E" or "CB" in front: IU_KASTNUMMER gives
    // EIU_KASTNUMMER. The names serve to find the editors again.
    const auto edit = [this](QWidget* page, const char* field) {
        auto* e = Named<TQumoDBEdit>(S("E") + S(field), page);
        e->Bind(FDSLeerlingInUit, S(field));
        return e;
    };
    const auto datum = [this](QWidget* page, const char* field) {
        auto* e = Named<TQumoDBDateEdit>(S("E") + S(field), page);
        e->Bind(FDSLeerlingInUit, S(field));
        return e;
    };
    // A drop-down of the codes of one parameter type, bound to a field that holds the id of the
    // code; CodeID looks up such ids for the defaults.
    const auto code = [this](QWidget* page, const char* field, const char* type) {
        auto* c = Named<TQumoParamLookupCombo>(S("CB") + S(field), page);
        c->SetParamType(S(type));
        c->Bind(FDSLeerlingInUit, S(field));
        return c;
    };
    // Each box shows one bit of IU_FLAGS. The three boxes share the field, so the row's flags must
    // be changed bit by bit and not overwritten as a whole.
    const auto vlag = [this](QWidget* page, const char* name, const char* caption, int bit) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), page);
        box->setText(S(caption));
        box->Bind(FDSLeerlingInUit, S("IU_FLAGS"), bit);
        return box;
    };
    const QString kleur = S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name());

    // Inschrijving
    auto* inschrijving = Named<QWidget>(S("TSInschrijving"), FPages);
    auto* fi = new QFormLayout(inschrijving);
    auto* stamboek = edit(inschrijving, "IU_STAMBOEKNUMMER");
    stamboek->setMaxLength(7);
    // Lets through digits alone, with seven as the maximum. A shorter number is accepted here,
    // while ACorrectionExecute insists on exactly seven.
    stamboek->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), stamboek));
    Rij(fi, inschrijving, S("Stamboeknummer"), stamboek);
    FCBInstelling = Named<QComboBox>(S("CBInstelling"), inschrijving);
    Rij(fi, inschrijving, S("Instelling"), FCBInstelling);
    FLSchool = Named<QLabel>(S("LSchool"), inschrijving);
    fi->addRow(FLSchool);
    auto* datumIn = datum(inschrijving, "IU_DATUMINSCHRIJVING");
    Rij(fi, inschrijving, S("Inschrijvingsdatum"), datumIn);
    // Date and time have an editor each but share the field IU_DATUMAANMELDING. AanmeldingLaden
    // splits the value over them and BeforePost puts it together again.
    FEAanmeldDatum = Named<QLineEdit>(S("EAanmeldDatum"), inschrijving);
    FEAanmeldTijd = Named<QLineEdit>(S("EAanmeldTijd"), inschrijving);
    auto* aanmelding = new QHBoxLayout;
    aanmelding->addWidget(FEAanmeldDatum);
    aanmelding->addWidget(FEAanmeldTijd);
    fi->addRow(S("Aanmelding"), aanmelding);
    // InitDataModule finds this combo by its object name to fill it, so the name must not change
    // on its own.
    auto* type = Named<TQumoDBComboBox>(S("CBIU_CARRIERE"), inschrijving);
    type->Bind(FDSLeerlingInUit, S("IU_CARRIERE"));
    Rij(fi, inschrijving, S("Type inschrijving"), type);
    auto* taal = code(inschrijving, "IU_TAALINSCHRIJVING_FKP", "ITRE");
    Rij(fi, inschrijving, S("Taal"), taal);
    FLVorigeSchool = Named<QLabel>(S("LVorigeSchool"), inschrijving);
    fi->addRow(FLVorigeSchool);
    Rij(fi, inschrijving, S("Datum overleg CLB late inschrijving"), datum(inschrijving, "IU_DATUMCLBLATEINSCHRIJVING"));
    Rij(fi, inschrijving, S("Datum inschrijvingsverslag"), datum(inschrijving, "IU_DATUMINSCHRIJVINGSVERSLAG"));
    FCBTypeVerslag = Rij(fi, inschrijving, S("Type verslag"), code(inschrijving, "IU_TYPEVERSLAG_FKP", "TLLV"));
    fi->addRow(vlag(inschrijving, "CBPublicatie", "Toestemming publicatie beeldmateriaal", cBitPublicatie));
    FCBMelden = vlag(inschrijving, "CBMelden", "Melden bij Discimus", cBitMelden);
    fi->addRow(FCBMelden);
    fi->addRow(vlag(inschrijving, "CBIndicator", "Indicator leerling", cBitIndicator));
    auto* correctie = new QToolButton(inschrijving);
    correctie->setDefaultAction(Action(S("ACorrection")));
    fi->addRow(correctie);
    FPages->addTab(inschrijving, S("Inschrijving"));
    for (QWidget* w : std::initializer_list<QWidget*>{stamboek, FCBInstelling, datumIn, FEAanmeldDatum, FEAanmeldTijd, taal})
        w->setStyleSheet(kleur);

    // Uitschrijving
    auto* uitschrijving = Named<QWidget>(S("TSUitschrijving"), FPages);
    auto* fu = new QFormLayout(uitschrijving);
    FEDatumUit = datum(uitschrijving, "IU_DATUMUITSCHRIJVING");
    Rij(fu, uitschrijving, S("Uitschrijvingsdatum"), FEDatumUit);
    FCBRedenUit = Rij(fu, uitschrijving, S("Reden"), code(uitschrijving, "IU_REDENUITSCHRIJVING_FKP", "RDUI"));
    FCBSituatieUit = Rij(fu, uitschrijving, S("Situatie"), code(uitschrijving, "IU_SITUATIENAUITSCHRIJVING_FKP", "SNUI"));
    FLVolgendeSchool = Named<QLabel>(S("LVolgendeSchool"), uitschrijving);
    fu->addRow(FLVolgendeSchool);
    FEVroegeUit = datum(uitschrijving, "IU_DATUMCLBVROEGEUITSCHRIJVING");
    Rij(fu, uitschrijving, S("Datum overleg CLB vroege uitschrijving"), FEVroegeUit);
    FRedenSchoolVerlaten = edit(uitschrijving, "IU_REDENSCHOOLVERLATEN");
    Rij(fu, uitschrijving, S("Reden school verlaten (stamboek)"), FRedenSchoolVerlaten);
    auto* knoppen = new QHBoxLayout;
    auto* verwijderen = Named<QToolButton>(S("BVerwijderen"), uitschrijving);
    verwijderen->setDefaultAction(Action(S("AVerwijderen")));
    auto* verwijderMenu = new QMenu(verwijderen);
    verwijderMenu->addAction(Action(S("AInschrijvingAnnuleren")));
    verwijderMenu->addAction(Action(S("AAdminVergissing")));
    verwijderen->setMenu(verwijderMenu);
    verwijderen->setPopupMode(QToolButton::MenuButtonPopup);
    FBUitschrijven = Named<QPushButton>(S("BUitschrijven"), S("Uitschrijven"), uitschrijving);
    // One button serves two actions. UpdateActions makes the date read-only while the enrolment is
    // open, so a read-only date means the button withdraws; otherwise it undoes the withdrawal.
    // The caption follows the same condition.
    connect(FBUitschrijven, &QPushButton::clicked, this, Guarded([this] {
        QAction* a = Action(FEDatumUit->isReadOnly() ? S("AUitschrijving") : S("AUitschrijvingOngedaan"));
        if (a->isEnabled())
            a->trigger();
    }));
    knoppen->addWidget(verwijderen);
    knoppen->addWidget(FBUitschrijven);
    knoppen->addStretch();
    fu->addRow(knoppen);
    FPages->addTab(uitschrijving, S("Uitschrijving"));
    for (QWidget* w : std::initializer_list<QWidget*>{FEDatumUit, FCBRedenUit, FCBSituatieUit})
        w->setStyleSheet(kleur);

    // Andere
    auto* andere = Named<QWidget>(S("TSAndere"), FPages);
    auto* fa = new QFormLayout(andere);
    auto* oudste = new QHBoxLayout;
    auto* gezinsoudste = Named<TQumoDBCheckBox>(S("CBGezinsoudste"), andere);
    gezinsoudste->setText(S("&Gezinsoudste"));
    gezinsoudste->Bind(FDSLeerlingInUit, S("IU_GEZINSOUDSTE"));
    auto* oudsteKnop = new QToolButton(andere);
    oudsteKnop->setDefaultAction(Action(S("AOudste")));
    oudste->addWidget(gezinsoudste);
    oudste->addWidget(oudsteKnop);
    fa->addRow(oudste);
    auto* kast = edit(andere, "IU_KASTNUMMER");
    kast->setMaxLength(10);
    Rij(fa, andere, S("&Kastnummer"), kast);
    auto* historiek = new QGroupBox(S("Historische gegevens"), andere);
    auto* fh = new QFormLayout(historiek);
    auto* anderstalig = code(historiek, "IU_ANDERSTALIGE_FKP", "IANT");
    // The historical values are shown for information, so these editors stay disabled whatever the
    // state of the row.
    anderstalig->setEnabled(false);
    Rij(fh, historiek, S("Anderstalige nieuwkomer"), anderstalig);
    auto* afwijking = Named<TQumoDBCheckBox>(S("CBAfwijking"), historiek);
    afwijking->setText(S("Afwijking toelating anderstalige nieuwkomer"));
    afwijking->Bind(FDSLeerlingInUit, S("IU_AFWIJKINGTOELATINGAN"));
    afwijking->setEnabled(false);
    fh->addRow(afwijking);
    fh->addRow(new QLabel(S("Sinds april 2016 staan de gegevens over de anderstalige nieuwkomers bij de loopbaan van de "
                            "leerling.\r\nDe gegegevens die je hier ziet zijn er enkel om informatie over de vorige "
                            "schooljaren te zien."),
                          historiek));
    fa->addRow(historiek);
    auto* domiciliering = edit(andere, "IU_DOMICILIERING");
    // In a Qt input mask a 0 is an optional digit, so the field can be left blank. The groups of
    // 3, 7 and 2 make twelve digits; the dashes reach the field's OnSetText, which removes them.
    domiciliering->setInputMask(S("000-0000000-00;_"));
    Rij(fa, andere, S("&Domiciliering DOM80"), domiciliering);
    auto* diddit = new QToolButton(andere);
    diddit->setDefaultAction(Action(S("ADiddit")));
    fa->addRow(diddit);
    FPages->addTab(andere, S("Andere"));

    for (QAction* action : FActions)
        addAction(action);
    // The signal activated comes when the user picks an item, not when RowChanged sets the index,
    // so moving to another row does not start an edit.
    connect(FCBInstelling, &QComboBox::activated, this, [this](int index) {
        RunUserAction([this, index] {
            const QVariant school = FCBInstelling->itemData(index);
            if (!school.isValid() || !FCDSLeerlingInUit->Active())
                return;
            // A choice made while browsing opens the row for editing first. Writing the school
            // then runs SchoolChanged, which fills in the register number and the name.
            if (FCDSLeerlingInUit->State() == dsBrowse)
                FCDSLeerlingInUit->Edit();
            FCDSLeerlingInUit->FieldByName(S("IU_SCHOOL_FK"))->SetAsInteger(school.toInt());
        });
    });
    // Typing in these unbound editors changes no field, so the row is put in edit state by hand;
    // otherwise there would be nothing to post. The flag tells BeforePost to read the texts.
    const auto aanmeldingGetypt = [this] {
        if (FBezig || !FCDSLeerlingInUit->Active() || FCDSLeerlingInUit->IsEmpty())
            return;
        RunUserAction([this] {
            if (FCDSLeerlingInUit->State() == dsBrowse)
                FCDSLeerlingInUit->Edit();
            // Set after Edit, so that a refused edit leaves no change marked.
            FAanmeldingGewijzigd = true;
        });
    };
    connect(FEAanmeldDatum, &QLineEdit::textEdited, this, aanmeldingGetypt);
    connect(FEAanmeldTijd, &QLineEdit::textEdited, this, aanmeldingGetypt);
    // Attached last, when all the controls that UpdateActions touches exist.
    FDSLeerlingInUit->OnStateChange = [this](TDataSource&) { UpdateActions(); };
}

void TInUitschrijvingForm::InitDataModule()
{
    auto* type = findChild<TQumoDBComboBox*>(S("CBIU_CARRIERE"));
    QStringList teksten;
    QStringList waarden;
    // The stored value of IU_CARRIERE is the index in the table of texts, which is why the values
    // run from 1 to 6 and the text at 0 is left out.
    for (int i = 1; i <= 6; ++i) {
        teksten << Admtypes::CarriereTekst[i].toString();
        waarden << QString::number(i);
    }
    type->SetItems(teksten, waarden);
    // The reason for leaving school is shown in a primary school and hidden in other types.
    FRedenSchoolVerlaten->setVisible(Adminprefs::TypeSchool() == tsBasisSchool);
    const int rechten = RightsMask();
    // One of the three rights bits is enough: a mask of 4 gives true, a mask of 1 gives false.
    FbCanShowDiscimus = (rechten & (2 | 4 | 8)) != 0;
    FCDSSelInstelling->Open();
    FCBInstelling->clear();
    // The item's data is SC_ID, with which RowChanged finds the item of a row. The caption is the
    // code with the user's own name for the institution, or the school's name when that is empty.
    // A row of a school outside this list leaves the combo without a selection.
    for (FCDSSelInstelling->First(); !FCDSSelInstelling->Eof(); FCDSSelInstelling->Next()) {
        const QString naam = FCDSSelInstelling->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString();
        FCBInstelling->addItem(FCDSSelInstelling->FieldByName(S("IS_CODE"))->AsString() + S(" - ")
                                   + (naam.isEmpty() ? FCDSSelInstelling->FieldByName(S("SC_NAAM"))->AsString() : naam),
                               FCDSSelInstelling->FieldByName(S("SC_ID"))->AsInteger());
    }
}

// Looks through the chain of master browsers for a source with the school and one with the pupil.
// Either may be missing: MasterSchool then gives -1, and the description leaves out the pupil's
// name.
void TInUitschrijvingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FSchoolDS = FindDataSourceInChain(master, S("SC_ID"));
    TDataSource* leerling = FindDataSourceInChain(master, S("LL_NAAM"));
    FLeerlingDS = leerling ? leerling->DataSet() : nullptr;
    UpdateActions();
}

// The school chosen in the master browser, or -1 when there is no source, no open dataset, no such
// field or no value. Callers test for 0 or more before comparing it with the school of the row.
int TInUitschrijvingForm::MasterSchool() const
{
    if (FSchoolDS == nullptr || FSchoolDS->DataSet() == nullptr || !FSchoolDS->DataSet()->Active())
        return -1;
    const TField* field = FSchoolDS->DataSet()->FindField(S("SC_ID"));
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

// Runs after every opening of the dataset: it sets up the labels, the required fields and the
// change handlers, asks the delete right and finally adapts the screen to the first row.
void TInUitschrijvingForm::BindFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                              {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                              {"SC_NAAM", "School"},
                              {"IU_DATUMINSCHRIJVING", "Inschrijvingsdatum"},
                              {"IU_DATUMUITSCHRIJVING", "Uitschrijvingsdatum"},
                              {"IU_CARRIERE", "Type inschrijving"},
                              {"IU_TAALINSCHRIJVING_FKP", "Taal"},
                              {"IU_REDENUITSCHRIJVING_FKP", "Reden uitschrijving"},
                              {"IU_SITUATIENAUITSCHRIJVING_FKP", "Situatie na uitschrijving"},
                              {"IU_DATUMCLBLATEINSCHRIJVING", "Datum overleg CLB late inschrijving"},
                              {"IU_DATUMCLBVROEGEUITSCHRIJVING", "Datum overleg CLB vroege uitschrijving"},
                              {"IU_REDENSCHOOLVERLATEN", "Reden school verlaten (stamboek)"},
                              {"IU_DATUMINSCHRIJVINGSVERSLAG", "Datum inschrijvingsverslag"},
                              {"IU_TYPEVERSLAG_FKP", "Type verslag"},
                              {"IU_DOMICILIERING", "Domiciliering"},
                              {"IU_GEZINSOUDSTE", "Gezinsoudste"},
                              {"IU_KASTNUMMER", "Kastnummer"}});
    dataSet.HideFields({"IU_ID", "IU_LEERLING_FK", "IU_SCHOOL_FK", "IS_ID", "IS_FLAGS", "IU_FLAGS", "IU_DATUMAANMELDING",
                        "DISCIMUSSTAMBOEK", "VORIGESCHOOLID", "VOLGENDESCHOOLID", "IS_HEEFTDIDDIT", "IS_HOOFDSTRUCTUUR",
                        "SC_HOOFDSTRUCTUUR", "SC_STRAAT", "SC_STRAATNR", "GM_DEELGEMEENTE", "IU_VERANDERDDOOR",
                        "IU_VERANDERDOP", "IU_ANDERSTALIGE_FKP", "IU_AFWIJKINGTOELATINGAN", "IU_DATUMOVERLEGCLBBO"});
    for (const char* name : {"IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING", "IU_DATUMCLBLATEINSCHRIJVING",
                             "IU_DATUMCLBVROEGEUITSCHRIJVING", "IU_DATUMINSCHRIJVINGSVERSLAG"})
        dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    // NewRecord fills in most of these required fields beforehand; the school and the enrolment
    // date are left to the user.
    for (const char* name : {"IU_LEERLING_FK", "IU_SCHOOL_FK", "IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING",
                             "IU_TAALINSCHRIJVING_FKP", "IU_REDENUITSCHRIJVING_FKP", "IU_SITUATIENAUITSCHRIJVING_FKP",
                             "IU_CARRIERE", "IU_AFWIJKINGTOELATINGAN"})
        dataSet.FieldByName(S(name))->SetRequired(true);
    dataSet.FieldByName(S("IU_DATUMINSCHRIJVING"))->OnChange = [this](TField& f) { DatumInschrijvingChanged(f); };
    dataSet.FieldByName(S("IU_DATUMUITSCHRIJVING"))->OnChange = [this](TField& f) { DatumUitschrijvingChanged(f); };
    dataSet.FieldByName(S("IU_SCHOOL_FK"))->OnChange = [this](TField& f) { SchoolChanged(f); };
    dataSet.FieldByName(S("IU_STAMBOEKNUMMER"))->OnChange = [this](TField& f) { StamboekChanged(f); };
    // A changed flag has no dependent field to fill here; it just asks for the rows to be read
    // again once the change has been applied.
    dataSet.FieldByName(S("IU_FLAGS"))->OnChange = [this](TField&) { FNeedRefresh = true; };
    // The account is kept as its twelve digits; the editor shows the old
    // Belgian form. Only blanks (or the mask's separators) empty it.
    TField* domiciliering = dataSet.FieldByName(S("IU_DOMICILIERING"));
    // Typing 001-2345678-90 stores 001234567890. A mask left blank delivers just its dashes, which
    // leaves nothing after the removal and clears the field instead of storing an empty text.
    domiciliering->OnSetText = [](TField& f, const QString& text) {
        QString cijfers = text;
        cijfers.remove(QLatin1Char('-')).remove(QLatin1Char('_'));
        if (cijfers.trimmed().isEmpty())
            f.Clear();
        else
            f.SetAsString(cijfers.trimmed());
    };
    // Works on the stored form, without dashes. An empty number is accepted; anything else goes to
    // the account check.
    domiciliering->OnValidate = [](TField& f) {
        const QString nummer = f.AsString().trimmed();
        if (!nummer.isEmpty())
            Dbchecks::CheckAccountNumber(nummer, S("Ongeldig domicilieringsnummer"));
    };
    // The delete right is asked once, with the screen's own delete check
    // letting it through.
    FCheckingDeletePerm = true;
    // Kept for UpdateActions, which cannot ask CanDelete itself: outside these lines OnCanDelete
    // answers false.
    FHasDeletePermission = CanDelete();
    FCheckingDeletePerm = false;
    // The screen is adapted last, because the delete actions depend on the permission just stored.
    RowChanged(true);
}

// Leaves the answer to the session's AllowLeerlingEdit for the institution of the current row.
// Without an administration session, with a closed dataset or without the field IS_ID, editing is
// allowed. The answer is also kept in FchckPermissionToEdit.
bool TInUitschrijvingForm::CheckEdit()
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    const TField* isID = FCDSLeerlingInUit->Active() ? FCDSLeerlingInUit->FindField(S("IS_ID")) : nullptr;
    FchckPermissionToEdit = session == nullptr || isID == nullptr || session->AllowLeerlingEdit(isID);
    return FchckPermissionToEdit;
}

// A row without IS_ID belongs to a school that is not one of the institutions kept here. Such a
// row is deleted directly instead of through a server job.
bool TInUitschrijvingForm::RijInAndereSchool() const
{
    return FCDSLeerlingInUit->FieldByName(S("IS_ID"))->IsNull();
}

// Tells whether the box "Melden bij Discimus" may be ticked. Refused are a row already ticked, a
// row without an institution and a type other than 1, 2 or 5; types 1 and 5 also need a
// registration moment.
bool TInUitschrijvingForm::MeldenToegelaten(bool metMaster) const
{
    if (!FCDSLeerlingInUit->Active() || FCDSLeerlingInUit->IsEmpty())
        return false;
    const TDataSet& ds = *FCDSLeerlingInUit;
    if (Bit(ds.FieldByName(S("IU_FLAGS")), cBitMelden))
        return false;
    const int type = ds.FieldByName(S("IU_CARRIERE"))->AsInteger();
    // Type 2 needs no registration date, so it passes at once.
    bool ok = type == 2;
    if (type == 1 || type == 5) {
        const TField* aanmelding = ds.FieldByName(S("IU_DATUMAANMELDING"));
        const QDateTime moment = aanmelding->IsNull() ? QDateTime() : Sysutils::DateTimeToQDateTime(aanmelding->AsDateTime());
        const bool datum = moment.isValid() && moment.date().isValid();
        // Midnight counts as "no time entered", in line with what BeforePost stores for an empty
        // time. A row of type 1 registered on 3 March 2021 at 00:00 is therefore refused for an
        // enrolment in school year 2021, while the same row with 08:30 is accepted. For school
        // years before 2020 the date alone is enough.
        const bool tijd = datum && moment.time() != QTime(0, 0);
        const QDate in = ds.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate();
        ok = datum && (tijd || (in.isValid() && Dbchecks::GetSchooljaarFrom(in) < 2020));
    }
    if (!ok || ds.FieldByName(S("IS_ID"))->IsNull())
        return false;
    if (!metMaster)
        return true;
    // With metMaster the row must also belong to the school chosen in the master browser; without
    // such a choice the answer is false.
    return MasterSchool() >= 0 && MasterSchool() == ds.FieldByName(S("IU_SCHOOL_FK"))->AsInteger();
}

// Brings everything that is not bound to a field in line with the current row. An empty dataset
// clears the labels and the editors instead of reading fields.
void TInUitschrijvingForm::RowChanged(bool metMaster)
{
    if (!FCDSLeerlingInUit->Active())
        return;
    const bool leeg = FCDSLeerlingInUit->IsEmpty();
    // The institution of an enrolment marked for Discimus can no longer be changed.
    const bool vergrendeld = !leeg && Bit(FCDSLeerlingInUit->FieldByName(S("IU_FLAGS")), cBitMelden);
    FCBInstelling->setEnabled(!vergrendeld);
    // A type of report can be chosen once the report has a date.
    FCBTypeVerslag->setEnabled(!leeg && !FCDSLeerlingInUit->FieldByName(S("IU_DATUMINSCHRIJVINGSVERSLAG"))->IsNull());
    SchoolLabel();
    const QString vorige = leeg ? QString() : FCDSLeerlingInUit->FieldByName(S("VORIGESCHOOL"))->AsString();
    const QString volgende = leeg ? QString() : FCDSLeerlingInUit->FieldByName(S("VOLGENDESCHOOL"))->AsString();
    FLVorigeSchool->setText(S("Vorige school: ") + vorige);
    FLVorigeSchool->setVisible(!vorige.isEmpty());
    FLVolgendeSchool->setText(S("Volgende school: ") + volgende);
    FLVolgendeSchool->setVisible(!volgende.isEmpty());
    AanmeldingLaden();
    FCBMelden->setEnabled(MeldenToegelaten(metMaster));
    if (!leeg) {
        const int school = FCDSLeerlingInUit->FieldByName(S("IU_SCHOOL_FK"))->AsInteger();
        // For a school that is not in the list findData gives -1, which leaves the combo empty
        // instead of showing the school of the previous row.
        FCBInstelling->setCurrentIndex(FCBInstelling->findData(school));
    }
    UpdateActions();
}

// Shows the name, followed by the address as soon as the municipality or the street is known, for
// example "School A ( Heule - Dorpsstraat 5 )".
void TInUitschrijvingForm::SchoolLabel()
{
    if (FCDSLeerlingInUit->IsEmpty()) {
        FLSchool->clear();
        return;
    }
    const TDataSet& ds = *FCDSLeerlingInUit;
    QString tekst = ds.FieldByName(S("SC_NAAM"))->AsString();
    if (!ds.FieldByName(S("GM_DEELGEMEENTE"))->IsNull() || !ds.FieldByName(S("SC_STRAAT"))->IsNull())
        tekst += S(" ( ") + ds.FieldByName(S("GM_DEELGEMEENTE"))->AsString() + S(" - ")
                 + ds.FieldByName(S("SC_STRAAT"))->AsString() + QLatin1Char(' ')
                 + ds.FieldByName(S("SC_STRAATNR"))->AsString() + S(" )");
    FLSchool->setText(tekst);
}

// Fills the two registration editors from the row and forgets what was typed in them. It therefore
// runs on each change of row, after a refresh and after a cancel.
void TInUitschrijvingForm::AanmeldingLaden()
{
    FBezig = true;
    const TField* veld = FCDSLeerlingInUit->Active() && !FCDSLeerlingInUit->IsEmpty()
                             ? FCDSLeerlingInUit->FieldByName(S("IU_DATUMAANMELDING"))
                             : nullptr;
    const QDateTime moment = veld == nullptr || veld->IsNull() ? QDateTime() : Sysutils::DateTimeToQDateTime(veld->AsDateTime());
    FEAanmeldDatum->setText(moment.isValid() ? Datum(moment.date()) : QString());
    // A time of midnight is shown as an empty editor, because it is also what BeforePost stores
    // when no time was given.
    FEAanmeldTijd->setText(moment.isValid() && moment.time() != QTime(0, 0) ? moment.time().toString(S("HH:mm"))
                                                                             : QString());
    // The texts now equal the field, so BeforePost must not write them back.
    FAanmeldingGewijzigd = false;
    FBezig = false;
}

// Derives all enabled states from the dataset, the rights and the master's school. It runs after
// each action, on state changes and at the end of RowChanged, so it must change no data.
void TInUitschrijvingForm::UpdateActions()
{
    // Events can arrive before BuildActions has run; there is nothing to set then.
    if (FActions.isEmpty())
        return;
    const bool actief = FCDSLeerlingInUit->Active();
    const bool leeg = !actief || FCDSLeerlingInUit->IsEmpty();
    const TDataSetState state = actief ? FCDSLeerlingInUit->State() : dsInactive;
    const bool inserting = state == dsInsert;
    const bool magBewerken = !leeg && CheckEdit();
    // The correction starts an edit and posts it at once, which would also post other unfinished
    // changes; hence it is offered in browse state alone.
    Action(S("ACorrection"))->setEnabled(!leeg && state == dsBrowse && magBewerken);
    for (const char* name : {"AInschrijvingAnnuleren", "AAdminVergissing", "AVerwijderen"})
        Action(S(name))->setEnabled(!leeg && !inserting && FHasDeletePermission);
    // Withdrawing takes the rights bit 4 on top of the right to edit, and a row that has already
    // been saved.
    const bool uitschrijven = !leeg && !inserting && (RightsMask() & 4) != 0 && CanEdit();
    Action(S("AUitschrijving"))->setEnabled(uitschrijven);
    Action(S("AUitschrijvingOngedaan"))->setEnabled(uitschrijven);
    const QDate uit = leeg ? QDate() : FCDSLeerlingInUit->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate();
    // With 30 June 2999, or without a date, the enrolment is open: the withdrawal fields are
    // locked and are filled through the dialog. With 15 January 2025 they can be edited and the
    // button offers to undo the withdrawal.
    const bool open = !uit.isValid() || uit == FEndDate;
    FEDatumUit->setReadOnly(open);
    FEVroegeUit->setReadOnly(open);
    FEDatumUit->setEnabled(!open);
    FCBRedenUit->setEnabled(!open);
    FCBSituatieUit->setEnabled(!open);
    FBUitschrijven->setText(open ? S("Uitschrijven") : S("Uitschrijving ongedaan maken"));
    FBUitschrijven->setFixedWidth(open ? 110 : 199);
    FBUitschrijven->setEnabled(uitschrijven);
    // The Discimus actions need the rights from InitDataModule and a row of the very school chosen
    // in the master browser; in a boarding school they stay off.
    const bool discimus = !leeg && FbCanShowDiscimus && MasterSchool() >= 0
                          && MasterSchool() == FCDSLeerlingInUit->FieldByName(S("IU_SCHOOL_FK"))->AsInteger()
                          && Adminprefs::TypeSchool() != tsInternaat;
    for (const char* name : {"ADiscComm", "ARPIns", "AOphalenSchoolloopbanen", "AOphalenStudiebewijzen"})
        Action(S(name))->setEnabled(discimus);
    // Diddit is offered for an institution that has it, marked with "+", and to a user who may
    // edit the row.
    Action(S("ADiddit"))->setEnabled(!leeg && FCDSLeerlingInUit->FieldByName(S("IS_HEEFTDIDDIT"))->AsString() == S("+")
                                     && magBewerken);
    // Enabled on an empty list too; AOudsteExecute then explains that an enrolment is needed.
    Action(S("AOudste"))->setEnabled(actief);
}

// --- the open end -----------------------------------------------------------------------

QDate TInUitschrijvingForm::RetrieveUitschrijvingsDatum(const QDate& datum, bool* gevonden)
{
    // Proposes the withdrawal date for an enrolment that starts on datum, by looking up the
    // pupil's next enrolment. Without one, or with one of a type other than 1, the proposal is the
    // open end date.
    FCDSDefaultUitschrijvingsdatum->Close();
    FCDSDefaultUitschrijvingsdatum->ParamByName(S("IU_DATUMINSCHRIJVING"))->SetValue(datum);
    FCDSDefaultUitschrijvingsdatum->ParamByName(S("IU_LEERLING_FK"))
        ->SetValue(FCDSLeerlingInUit->FieldByName(S("IU_LEERLING_FK"))->Value());
    FCDSDefaultUitschrijvingsdatum->Open();
    const bool er = !FCDSDefaultUitschrijvingsdatum->IsEmpty();
    // Tells the caller that a next enrolment exists, also when its type keeps it from setting the
    // proposal.
    if (gevonden)
        *gevonden = er;
    if (er && FCDSDefaultUitschrijvingsdatum->FieldByName(S("IU_CARRIERE"))->AsInteger() == 1) {
        const QDate volgende = FCDSDefaultUitschrijvingsdatum->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate();
        // A next enrolment on 1 September follows the summer holidays, so the previous one ends
        // with the school year: 1 September 2025 gives 30 June 2025. On any other day it ends the
        // day before: 12 January 2026 gives 11 January 2026.
        if (volgende.month() == 9 && volgende.day() == 1)
            return QDate(volgende.year(), 6, 30);
        return volgende.addDays(-1);
    }
    return FEndDate;
}

// Handles a new enrolment date: it warns for career lines that would be lost and then lets the
// proposed withdrawal date follow. The warning comes first, because refusing it restores the old
// date and nothing else may have changed by then.
void TInUitschrijvingForm::DatumInschrijvingChanged(TField& field)
{
    if (FBezig)
        return;
    // Outside editing and inserting there is no choice of the user to react to.
    const TDataSetState state = FCDSLeerlingInUit->State();
    if (state != dsEdit && state != dsInsert)
        return;
    const QDate nieuw = field.AsDate();
    // A later date removes the career lines before it: the user sees them
    // first and may keep the old date.
    if (state == dsEdit && nieuw.isValid()) {
        const QDate oud = field.OldValue().toDate();
        // Moving the date back loses nothing, so the career lines are looked up for a later date
        // alone.
        if (oud.isValid() && nieuw > oud) {
            FCDSVerwijderingLB->Close();
            FCDSVerwijderingLB->ParamByName(S("NEWDATUM"))->SetValue(nieuw);
            FCDSVerwijderingLB->ParamByName(S("IU_ID"))->SetValue(FCDSLeerlingInUit->FieldByName(S("IU_ID"))->Value());
            FCDSVerwijderingLB->Open();
            if (!FCDSVerwijderingLB->IsEmpty()) {
                QPointer<TLeerlingLBForm> dialog = new TLeerlingLBForm(this);
                dialog->SetDataSource(FDSVerwijderingLB);
                const int result = Toon(*dialog);
                delete dialog.data();
                // Anything but OK counts as a refusal.
                if (result != mrOk) {
                    // Without FBezig, putting the old date back would run this handler again.
                    FBezig = true;
                    field.SetValue(oud);
                    FBezig = false;
                    return;
                }
            }
        }
    }
    // FIsMyDate is true while the withdrawal date is still the program's own proposal. FBezig must
    // be set around the write, or DatumUitschrijvingChanged would take the proposal for a choice
    // of the user and clear FIsMyDate.
    if (FIsMyDate && nieuw.isValid()) {
        FBezig = true;
        FCDSLeerlingInUit->FieldByName(S("IU_DATUMUITSCHRIJVING"))->SetAsDate(RetrieveUitschrijvingsDatum(nieuw));
        FBezig = false;
    }
}

// A withdrawal date changed by the user ends the automatic proposal, also when the user empties
// the field.
void TInUitschrijvingForm::DatumUitschrijvingChanged(TField& field)
{
    if (FBezig)
        return;
    FIsMyDate = false;
    if (!field.IsNull())
        return;
    bool gevonden = false;
    const QDate in = FCDSLeerlingInUit->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate();
    const QDate voorstel = RetrieveUitschrijvingsDatum(in, &gevonden);
    // With a later enrolment the user is told the limit and the field stays empty for another
    // date. Without one the open end date is filled in, as the field may not stay empty.
    if (gevonden) {
        Qumodlg::MessageDlg(Sysutils::Format(S("De uitschrijvingsdatum moet voor %s liggen."), {Datum(voorstel)}),
                            mtWarning, {mbOK});
        return;
    }
    FBezig = true;
    field.SetAsDate(FEndDate);
    FBezig = false;
}

// --- register numbers -------------------------------------------------------------------

void TInUitschrijvingForm::SchoolChanged(TField& field)
{
    // Handles another school: it takes over the pupil's earlier register number there and copies
    // the school's name and number into the row, so that they are right on the screen before the
    // rows are read again.
    if (FBezig)
        return;
    const TDataSetState state = FCDSLeerlingInUit->State();
    if (state == dsEdit || state == dsInsert) {
        FCDSGetVorigStamboek->Close();
        FCDSGetVorigStamboek->ParamByName(S("IU_SCHOOL_FK"))->SetValue(field.Value());
        FCDSGetVorigStamboek->ParamByName(S("IU_LEERLING_FK"))
            ->SetValue(FCDSLeerlingInUit->FieldByName(S("IU_LEERLING_FK"))->Value());
        // An enrolment not yet saved may have no id; -1 then takes its place in the query, which
        // looks for the pupil's other enrolments in this school.
        FCDSGetVorigStamboek->ParamByName(S("IU_ID"))->SetValue(
            FCDSLeerlingInUit->FieldByName(S("IU_ID"))->IsNull() ? -1 : FCDSLeerlingInUit->FieldByName(S("IU_ID"))->AsInteger());
        FCDSGetVorigStamboek->Open();
        // Keeps StamboekChanged from asking its question about a number that the program fills in.
        FBezig = true;
        TField* nummer = FCDSLeerlingInUit->FieldByName(S("IU_STAMBOEKNUMMER"));
        // Without an earlier enrolment in this school the number is cleared, so the number of the
        // former school does not stay behind.
        if (FCDSGetVorigStamboek->IsEmpty())
            nummer->Clear();
        else
            nummer->SetAsString(FCDSGetVorigStamboek->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString());
        // Three cases: no school empties the name fields, a school from the list fills them, and a
        // school outside the list leaves them until the refresh.
        if (field.IsNull()) {
            FCDSLeerlingInUit->FieldByName(S("SC_INSTELLINGSNUMMER"))->Clear();
            FCDSLeerlingInUit->FieldByName(S("SC_NAAM"))->Clear();
        } else if (FCDSSelInstelling->Locate(S("SC_ID"), field.Value())) {
            FCDSLeerlingInUit->FieldByName(S("SC_INSTELLINGSNUMMER"))
                ->SetAsString(FCDSSelInstelling->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString());
            FCDSLeerlingInUit->FieldByName(S("SC_NAAM"))->SetAsString(FCDSSelInstelling->FieldByName(S("SC_NAAM"))->AsString());
            // IS_ID has to follow the school, because CheckEdit and RijInAndereSchool judge the
            // row by it.
            FCDSLeerlingInUit->FieldByName(S("IS_ID"))->SetValue(FCDSSelInstelling->FieldByName(S("IS_ID"))->Value());
        }
        FBezig = false;
    }
    SchoolLabel();
    // The row also shows values that are not copied above, so it is read again once the change has
    // been applied.
    FNeedRefresh = true;
}

// Asks for a confirmation when the typed number differs from the one received through Discimus.
// Without a received number, or with the same number apart from surrounding blanks, nothing is
// asked.
void TInUitschrijvingForm::StamboekChanged(TField& field)
{
    if (FBezig)
        return;
    const QString discimus = FCDSLeerlingInUit->FieldByName(S("DISCIMUSSTAMBOEK"))->AsString().trimmed();
    const QString nieuw = field.AsString().trimmed();
    if (!discimus.isEmpty() && nieuw != discimus) {
        const TModalResult antwoord = Qumodlg::QuestionDlgDefault(
            QString(),
            Sysutils::Format(S("Het ingegeven stamboeknummer %s  verschilt van het doorgestuurde nummer %s via Discimus.\r\n"
                               "Nummer toch aanpassen?"),
                             {nieuw, discimus}),
            mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Nee")}}, mrNo);
        // No is the default button, and closing the question any other way counts as No as well:
        // the former number returns, under FBezig so that the question is not repeated.
        if (antwoord != mrYes) {
            FBezig = true;
            field.SetValue(field.OldValue());
            FBezig = false;
            return;
        }
    }
    FNeedRefresh = true;
}

// Runs when changes have reached the server. It first reads the rows again if a handler asked for
// that, and then compares the register number with the pupil's other numbers in the same school.
void TInUitschrijvingForm::AfterApplied()
{
    if (FNeedRefresh) {
        // Cleared before the refresh, so that the request is carried out once.
        FNeedRefresh = false;
        FCDSLeerlingInUit->Refresh();
    }
    if (FCDSLeerlingInUit->IsEmpty())
        return;
    const QString nummer = FCDSLeerlingInUit->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString().trimmed();
    if (nummer.isEmpty())
        return;
    FCDSGetVorigStamboek->Close();
    FCDSGetVorigStamboek->ParamByName(S("IU_SCHOOL_FK"))->SetValue(FCDSLeerlingInUit->FieldByName(S("IU_SCHOOL_FK"))->Value());
    FCDSGetVorigStamboek->ParamByName(S("IU_LEERLING_FK"))
        ->SetValue(FCDSLeerlingInUit->FieldByName(S("IU_LEERLING_FK"))->Value());
    FCDSGetVorigStamboek->ParamByName(S("IU_ID"))->SetValue(FCDSLeerlingInUit->FieldByName(S("IU_ID"))->Value());
    FCDSGetVorigStamboek->Open();
    for (FCDSGetVorigStamboek->First(); !FCDSGetVorigStamboek->Eof(); FCDSGetVorigStamboek->Next()) {
        const QString ander = FCDSGetVorigStamboek->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString().trimmed();
        // The first different number is enough for the message; further ones are not reported.
        if (ander != nummer) {
            Qumodlg::QumoMessageFmt(S("Er komen 2 of meer stamboeknummers voor \r\nin de instelling voor de leerling (%s en %s)"),
                                    {nummer, ander});
            break;
        }
    }
}

// Reminds the user that a saved enrolment is not yet marked for Discimus. This applies to an
// enrolment of type 1, 2 or 5 that has a register number, and while the first tab is shown.
void TInUitschrijvingForm::AfterPost()
{
    if (FCDSLeerlingInUit->IsEmpty())
        return;
    const QString nummer = FCDSLeerlingInUit->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString().trimmed();
    const int type = FCDSLeerlingInUit->FieldByName(S("IU_CARRIERE"))->AsInteger();
    if (!nummer.isEmpty() && !Bit(FCDSLeerlingInUit->FieldByName(S("IU_FLAGS")), cBitMelden)
        && (type == 1 || type == 2 || type == 5) && FPages->currentIndex() == 0) {
        Qumodlg::MessageDlg(S("'Melden bij Discimus' moet aangevinkt worden\r\nindien de gegevens naar Discimus mogen "
                              "gestuurd worden."),
                            mtWarning, {mbOK});
        FCBMelden->setEnabled(true);
        FCBMelden->setFocus();
        // A refresh would run RowChanged, which works out again whether the box may be used.
        // Dropping the request keeps the box enabled and focused, so the user can tick it.
        FNeedRefresh = false;
    }
}

// Replaces the register number in one step: ask, check, edit and post. A faulty number raises an
// error before the row is touched.
void TInUitschrijvingForm::ACorrectionExecute()
{
    QString nummer;
    if (!Qumodlg::InputQuery(S("Stamboeknummer"), S("Geef het nieuwe stamboeknummer in..."), nummer))
        return;
    bool getal = false;
    nummer.toLongLong(&getal);
    // The conversion also accepts a sign, so "+123456" would pass as seven characters that form a
    // number; the last two tests refuse it.
    if (nummer.size() != 7 || !getal || nummer.startsWith(QLatin1Char('-')) || nummer.startsWith(QLatin1Char('+')))
        Qumoutils::RaiseClientError(S("Geen geldig stamboeknummer"));
    FCDSLeerlingInUit->Edit();
    // Goes through the normal change handler, so a number that differs from the Discimus one still
    // has to be confirmed.
    FCDSLeerlingInUit->FieldByName(S("IU_STAMBOEKNUMMER"))->SetAsString(nummer);
    FCDSLeerlingInUit->Post();
}

// --- posting ----------------------------------------------------------------------------

void TInUitschrijvingForm::BeforePost(TDataSet& dataSet)
{
    if (FEAanmeldDatum->hasFocus())
        setFocus();
    // Joins the two registration texts into one field: "03/09/2024" and "08:30" become 3 September
    // 2024 08:30. An unreadable or empty time becomes midnight; an unreadable or empty date clears
    // the field, whatever the time. Without the flag the field is left as it is, which keeps rows
    // that were changed elsewhere intact.
    if (FAanmeldingGewijzigd) {
        const QDate datum = QDate::fromString(FEAanmeldDatum->text().trimmed(), S("dd/MM/yyyy"));
        QTime tijd = QTime::fromString(FEAanmeldTijd->text().trimmed(), S("HH:mm"));
        if (!tijd.isValid())
            tijd = QTime(0, 0);
        TField* veld = dataSet.FieldByName(S("IU_DATUMAANMELDING"));
        if (datum.isValid())
            veld->SetAsDateTime(Sysutils::QDateTimeToDateTime(QDateTime(datum, tijd)));
        else
            veld->Clear();
        FAanmeldingGewijzigd = false;
    }
}

// Gives the id of a code within a parameter type, or -1 when it does not exist. The source names
// codes and looks up their ids in the database, so no id has to be fixed here. Each call opens its
// own list.
int TInUitschrijvingForm::CodeID(const char* type, const char* code)
{
    TQumoClientDataSet lijst(S("ParmDropDown"), GetConnection());
    lijst.ParamByName(S("P_TYPE"))->SetValue(S(type));
    lijst.Open();
    if (lijst.Locate(S("P_CODE"), S(code)))
        return lijst.FieldByName(S("P_ID"))->AsInteger();
    return -1;
}

// Fills the required fields of a new enrolment with neutral values, so the user need not touch the
// withdrawal tab. A default whose code is missing in the database is skipped.
void TInUitschrijvingForm::NewRecord(TDataSet& dataSet)
{
    // From here on the withdrawal date follows the enrolment date until the user changes it.
    FIsMyDate = true;
    // Needed above all for the end date below: its change handler would otherwise clear FIsMyDate
    // again.
    FBezig = true;
    // The pupil is the one for whom the list was opened, so it is taken from the query's
    // parameter.
    if (dataSet.FieldByName(S("IU_LEERLING_FK"))->IsNull())
        dataSet.FieldByName(S("IU_LEERLING_FK"))->SetValue(FCDSLeerlingInUit->ParamByName(S("LL_ID"))->Value());
    const auto standaard = [&](const char* field, const char* type, const char* code) {
        const int id = CodeID(type, code);
        if (id >= 0)
            dataSet.FieldByName(S(field))->SetAsInteger(id);
    };
    standaard("IU_ANDERSTALIGE_FKP", "IANT", "0");
    standaard("IU_REDENUITSCHRIJVING_FKP", "RDUI", "NVT");
    standaard("IU_SITUATIENAUITSCHRIJVING_FKP", "SNUI", "00");
    standaard("IU_TAALINSCHRIJVING_FKP", "ITRE", "1");
    if (dataSet.FieldByName(S("IU_GEZINSOUDSTE"))->IsNull())
        dataSet.FieldByName(S("IU_GEZINSOUDSTE"))->SetAsString(S("-"));
    if (dataSet.FieldByName(S("IU_CARRIERE"))->IsNull())
        dataSet.FieldByName(S("IU_CARRIERE"))->SetAsInteger(1);
    dataSet.FieldByName(S("IU_AFWIJKINGTOELATINGAN"))->SetAsString(S("-"));
    dataSet.FieldByName(S("IU_FLAGS"))->SetAsInteger(0);
    dataSet.FieldByName(S("IU_DATUMUITSCHRIJVING"))->SetAsDate(FEndDate);
    FBezig = false;
}

// --- deleting ---------------------------------------------------------------------------

int TInUitschrijvingForm::LoopbaanCount(int iuID, const QDate& datum)
{
    // Gives the count the server returns for this enrolment and date. The deletions pass a date
    // before any enrolment and compare with 1; DoUitschrijven passes the withdrawal date and
    // compares with 0.
    FCDSCountLoopbanen->Close();
    FCDSCountLoopbanen->ParamByName(S("IU_ID"))->SetValue(iuID);
    FCDSCountLoopbanen->ParamByName(S("DATUM"))->SetValue(datum);
    FCDSCountLoopbanen->Open();
    return FCDSCountLoopbanen->FieldByName(S("THECOUNT"))->AsInteger();
}

bool TInUitschrijvingForm::VerwijderAndereSchool()
{
    // Deals with a row of another school. False means that the row is one of our own and that the
    // caller goes on with its normal deletion.
    if (!RijInAndereSchool())
        return false;
    // An enrolment in another school goes without the server's job, but
    // only once the user confirmed it.
    if (Qumodlg::QumoQuestion(S("Wil je dit record verwijderen?")) == mrYes)
        FCDSLeerlingInUit->Delete();
    // Also true when the user answered no: the row has been dealt with, and the caller must not go
    // on to the server job.
    return true;
}

// Deletes an enrolment for a reason fixed in the menu. The steps run from the check for another
// school and the dialog to the count of school years and the job, so nothing is removed before the
// last of them.
void TInUitschrijvingForm::AVerwijderenSnel(int reden)
{
    if (VerwijderAndereSchool())
        return;
    const int iuID = FCDSLeerlingInUit->FieldByName(S("IU_ID"))->AsInteger();
    // The dialog is deleted on both ways out, also when its initialisation raises; the QPointer
    // becomes null if the dialog goes away earlier, and deleting null is harmless.
    QPointer<TInuitVerwijderenDialog> dialog = new TInuitVerwijderenDialog(this);
    int result = mrCancel;
    try {
        dialog->initDialog(DMQumo(), iuID, reden == 0);
        result = Toon(*dialog);
    } catch (...) {
        delete dialog.data();
        throw;
    }
    delete dialog.data();
    if (result != mrOk)
        return;
    // With more than one the error ends the method here, before the job runs, and the enrolment
    // stays.
    if (LoopbaanCount(iuID, QDate(1899, 12, 30)) > 1)
        Qumoutils::RaiseClientError(S(cMeerdereSchooljaren));
    ExecuteJob(JobAnnuleren, -1, CreateJobData({iuID, reden}));
    // The row no longer exists on the server, so the list is opened anew, which also runs
    // BindFields again.
    FCDSLeerlingInUit->Close();
    FCDSLeerlingInUit->Open();
    Qumodlg::MessageDlg(S(cRegisterWaarschuwing), mtWarning, {mbOK});
}

// Deletes through the wizard, which does the work itself; this method prepares it and reads the
// rows again afterwards.
void TInUitschrijvingForm::AVerwijderenExecute()
{
    if (VerwijderAndereSchool())
        return;
    const int iuID = FCDSLeerlingInUit->FieldByName(S("IU_ID"))->AsInteger();
    QPointer<TQumoForm> form =
        FormManager().CreateForm(this, TInuitUitDiscimusWizardForm::StaticClassName(), nullptr, GetConnection());
    // The form manager creates the form by class name and returns the general type. If no such
    // form comes back, nothing happens.
    auto* wizard = dynamic_cast<TInuitUitDiscimusWizardForm*>(form.data());
    if (wizard == nullptr)
        return;
    try {
        wizard->Init(DMQumo(), iuID);
        // With career lines in more than one school year only the removal
        // from the register is offered.
        if (LoopbaanCount(iuID, QDate(1899, 12, 30)) > 1)
            if (auto* tweede = wizard->findChild<QRadioButton*>(S("RBType1")))
                tweede->setEnabled(false);
    } catch (...) {
        delete wizard;
        throw;
    }
    Leerling::Utils::CentreOn(wizard, this);
    const int result = Toon(*wizard);
    // The wizard may have been destroyed while it was shown; the QPointer is null then.
    if (form)
        delete form.data();
    // Other results leave the list as it is.
    if (result == 8)
        FCDSLeerlingInUit->Refresh();
}

// --- withdrawing ------------------------------------------------------------------------

void TInUitschrijvingForm::AUitschrijvingOngedaanExecute()
{
    // Puts the row back in the state NewRecord gives an open enrolment: the open end date, the
    // neutral reason and situation, and no further withdrawal data. Career lines that were removed
    // by the withdrawal are not brought back here.
    FCDSLeerlingInUit->Edit();
    // Keeps the handler of the withdrawal date from reacting to the write.
    FBezig = true;
    FCDSLeerlingInUit->FieldByName(S("IU_DATUMUITSCHRIJVING"))->SetAsDate(FEndDate);
    for (const auto& [field, type, code] : {std::tuple{"IU_REDENUITSCHRIJVING_FKP", "RDUI", "NVT"},
                                            std::tuple{"IU_SITUATIENAUITSCHRIJVING_FKP", "SNUI", "00"}}) {
        const int id = CodeID(type, code);
        if (id >= 0)
            FCDSLeerlingInUit->FieldByName(S(field))->SetAsInteger(id);
    }
    FCDSLeerlingInUit->FieldByName(S("IU_DATUMCLBVROEGEUITSCHRIJVING"))->Clear();
    FCDSLeerlingInUit->FieldByName(S("IU_REDENSCHOOLVERLATEN"))->Clear();
    FBezig = false;
    FCDSLeerlingInUit->Post();
}

// Withdraws the pupil: dialog, optional fetch of careers, warning for what will be removed, save,
// and then the prints and registrations. Up to the save the user can still back out with the
// enrolment unchanged; after it, the remaining steps work with values copied beforehand and no
// longer with the current row.
void TInUitschrijvingForm::DoUitschrijven()
{
    QPointer<TUitschrijvingsform> dialog = new TUitschrijvingsform(this);
    // Deletes the dialog on every way out, including the early returns and errors.
    const auto opruimen = qScopeGuard([&dialog] { delete dialog.data(); });
    // The boxes start with the choices of the last time, which are also kept in the settings file.
    dialog->CBAttestUit()->setChecked(FAttestuit);
    dialog->CBCAttest()->setChecked(FCAttest);
    dialog->CBRegFiche()->setChecked(FRegFiche);
    dialog->CBRegFicheDeel()->setChecked(FRegFicheDeel);
    QString hoofdstructuur;
    QString naam;
    const int school = FCDSLeerlingInUit->FieldByName(S("IU_SCHOOL_FK"))->AsInteger();
    // The institution list gives the structure and a readable name for the dialog; for a school
    // outside the list both stay empty.
    if (FCDSSelInstelling->Active() && FCDSSelInstelling->Locate(S("SC_ID"), school)) {
        hoofdstructuur = FCDSSelInstelling->FieldByName(S("IS_HOOFDSTRUCTUUR"))->AsString();
        naam = FCDSSelInstelling->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString();
        if (naam.isEmpty())
            naam = FCDSSelInstelling->FieldByName(S("IS_CODE"))->AsString() + QLatin1Char(' ')
                   + FCDSSelInstelling->FieldByName(S("SC_NAAM"))->AsString();
    }
    const int isID = FCDSLeerlingInUit->FieldByName(S("IS_ID"))->IsNull() ? -1 : FCDSLeerlingInUit->FieldByName(S("IS_ID"))->AsInteger();
    const int iuID = FCDSLeerlingInUit->FieldByName(S("IU_ID"))->AsInteger();
    // Saving the withdrawal makes the pupil list read its rows again; a
    // pupil who left it moves the list, and the tab with it. What the steps
    // after the save need is kept here.
    const int leerling = FCDSLeerlingInUit->FieldByName(S("IU_LEERLING_FK"))->AsInteger();
    // Decides in RegistreerWeigering where the location comes from: from the dialog for such an
    // institution, otherwise from the pupil's data.
    const bool virtueel = (FCDSLeerlingInUit->FieldByName(S("IS_FLAGS"))->AsInteger() & 1) != 0;
    const QString hoofdstructuurIU = FCDSLeerlingInUit->FieldByName(S("IS_HOOFDSTRUCTUUR"))->AsString();
    const QDate datumIn = FCDSLeerlingInUit->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate();
    dialog->Init(FCDSLeerlingInUit->GetConnection(), datumIn, hoofdstructuur, naam, isID, FCDSLeerlingInUit->FieldByName(S("IS_FLAGS"))->AsInteger());
    if (Toon(*dialog) != mrOk)
        return;
    const TUitschrijvingWaarden w = dialog->Waarden();
    // Comes before the counts, so that they see what the fetch added. A failure comes back as text
    // and is shown, and the withdrawal goes on.
    if (dialog->Ophalen())
        if (const QString tekst = MaybeAddSchoolloopbanen(iuID, w.Datum); !tekst.isEmpty())
            Qumodlg::MessageDlg(tekst, mtInformation, {mbOK});
    // The certificates and forms apply outside primary education. For a primary school the boxes
    // are ignored and the remembered choices stay as they were.
    const bool secundair = !dialog->Basis();
    const bool attestUit = secundair && dialog->CBAttestUit()->isChecked();
    const bool cAttest = secundair && dialog->CBCAttest()->isChecked();
    const bool regFiche = secundair && dialog->CBRegFiche()->isChecked();
    const bool regFicheDeel = secundair && dialog->CBRegFicheDeel()->isChecked();
    if (secundair) {
        FAttestuit = attestUit;
        FCAttest = cAttest;
        FRegFiche = regFiche;
        FRegFicheDeel = regFicheDeel;
    }
    FCDSCountLeerlingOndersteuning->Close();
    FCDSCountLeerlingOndersteuning->ParamByName(S("IU_ID"))->SetValue(iuID);
    FCDSCountLeerlingOndersteuning->ParamByName(S("DATUM"))->SetValue(w.Datum);
    FCDSCountLeerlingOndersteuning->Open();
    // One career line or one support record after the date is enough for the question, as the
    // withdrawal removes them. No ends the method before the row is edited.
    if (LoopbaanCount(iuID, w.Datum) > 0 || FCDSCountLeerlingOndersteuning->FieldByName(S("THECOUNT"))->AsInteger() > 0) {
        if (Qumodlg::MessageDlg(
                Sysutils::Format(S("Er zijn nog loopbanen en/of leerlingondersteuningen na de uitschrijfdatum %s. \r\n"
                                   "Deze zullen bij uitschrijving verwijderd worden. Toch uitschrijven op deze datum?"),
                                 {Datum(w.Datum)}),
                mtWarning, {mbYes, mbNo})
            != mrYes)
            return;
    }
    FCDSLeerlingInUit->Edit();
    // The values come as a whole from the dialog, so the date handler must not interfere with its
    // own proposals.
    FBezig = true;
    FCDSLeerlingInUit->FieldByName(S("IU_DATUMUITSCHRIJVING"))->SetAsDate(w.Datum);
    FCDSLeerlingInUit->FieldByName(S("IU_REDENUITSCHRIJVING_FKP"))->SetAsInteger(w.Reden);
    FCDSLeerlingInUit->FieldByName(S("IU_SITUATIENAUITSCHRIJVING_FKP"))->SetAsInteger(w.SituatieNa);
    // An early consultation date and a reason for leaving are written when given; otherwise the
    // row keeps what it had.
    if (w.Vroege.isValid())
        FCDSLeerlingInUit->FieldByName(S("IU_DATUMCLBVROEGEUITSCHRIJVING"))->SetAsDate(w.Vroege);
    if (!w.RedenUit.isEmpty())
        FCDSLeerlingInUit->FieldByName(S("IU_REDENSCHOOLVERLATEN"))->SetAsString(w.RedenUit);
    FBezig = false;
    FCDSLeerlingInUit->Post();
    // The prints are of the withdrawn enrolment, wherever the tab moved.
    FAfdrukInschrijving = TAfdrukInschrijving{iuID, isID, datumIn, w.Datum};
    // Prints made later must follow the current row again, so the pinned enrolment is dropped on
    // leaving, also after an error.
    const auto terug = qScopeGuard([this] { FAfdrukInschrijving.reset(); });
    // Each print on its own: one failing does not keep the others back.
    if (attestUit)
        RunUserAction([&] {
            MaakAttest(1, isID, iuID, w.Datum);
            AfdrukkenMetFout(S(cAttestUit));
        });
    if (cAttest)
        RunUserAction([&] {
            MaakAttest(0, isID, iuID, w.Datum);
            AfdrukkenMetFout(S(cCAttestUit));
        });
    // With both boxes ticked the full-time form is printed and the part-time one is not.
    if (regFiche)
        AfdrukkenMetFout(S(cRegFicheVoltijds));
    else if (regFicheDeel)
        AfdrukkenMetFout(S(cRegFicheDeeltijds));
    if (w.Weigering)
        RunUserAction([&] { RegistreerWeigering(w, isID, leerling, virtueel, hoofdstructuurIU); });
    // The register of the school year after the withdrawal.
    RunUserAction([&] {
        // The warning is given when a next school year exists and this institution has register
        // options for it; in other cases there is no register to bring up to date.
        TQumoClientDataSet volgend(S(cVolgendSchooljaarProvider), GetConnection());
        volgend.ParamByName(S("DATUM"))->SetValue(w.Datum);
        volgend.Open();
        if (volgend.IsEmpty())
            return;
        TQumoClientDataSet opties(S(cIROptiesProvider), GetConnection());
        opties.ParamByName(S("IS_ID"))->SetValue(isID);
        opties.ParamByName(S("SJ_ID"))->SetValue(volgend.FieldByName(S("SJ_ID"))->AsInteger());
        opties.Open();
        if (!opties.IsEmpty())
            Qumodlg::MessageDlg(S(cRegisterWaarschuwing), mtWarning, {mbOK});
    });
}

// Shows a failing print as a message and does not pass the error on, so that the steps after it in
// DoUitschrijven still run.
void TInUitschrijvingForm::AfdrukkenMetFout(const QString& report)
{
    try {
        Print(report);
    } catch (const std::exception& error) {
        Qumodlg::QumoError(Boodschap(error));
    }
}

// Fetches the pupil's careers in other schools and lets a second job add them to the enrolment
// data. It gives the text to show, which is empty when there is nothing to tell. Errors are
// returned as text too, so the caller never has to stop for them.
QString TInUitschrijvingForm::MaybeAddSchoolloopbanen(int iuID, const QDate& datum)
{
    try {
        // One job number is requested and then reused; on later calls the rows of an earlier
        // fetch, which may have ended halfway, are removed first.
        if (FJobIDRplSchoolloopbanen == -1)
            FJobIDRplSchoolloopbanen = GetJobID();
        else
            CleanJob(JobDiscimusLive, FJobIDRplSchoolloopbanen, QVariant());
        const int leerling = FCDSLeerlingInUit->FieldByName(S("IU_LEERLING_FK"))->AsInteger();
        const int isID = FCDSLeerlingInUit->FieldByName(S("IS_ID"))->AsInteger();
        const int scID = FCDSLeerlingInUit->FieldByName(S("IU_SCHOOL_FK"))->AsInteger();
        ExecuteJob(JobDiscimusLive, FJobIDRplSchoolloopbanen,
                   CreateJobData({isID, scID, DMQumo()->DatabaseName(), 16, leerling, S("+"), S("-"), 120, -1,
                                  QString(), 0}));
        // The second job reads what the first one stored under the shared number, so the cleaning
        // has to wait until it is done.
        const QString tekst =
            ExecuteJob(JobSchoolloopbanen, -1, CreateJobData({leerling, FJobIDRplSchoolloopbanen, datum, iuID}));
        CleanJob(JobDiscimusLive, FJobIDRplSchoolloopbanen, QVariant());
        return tekst;
    } catch (const std::exception& error) {
        return S("Het ophalen/toevoegen van volgende inschrijvingen/loopbanen in een andere school is mislukt.") + S("\n\r")
               + S("Error '") + KlasseVan(error) + S("', met boodschap: '") + Boodschap(error) + S("'");
    }
}

// Lets the server make a certificate, with soort 1 for the withdrawal certificate and 0 for the C
// certificate. The new id is kept in FGTID, and GetPrintParams hands it to the report as GT_ID;
// each certificate must therefore be printed before the next one is made.
void TInUitschrijvingForm::MaakAttest(int soort, int isID, int iuID, const QDate& datum)
{
    FGTID = GetConnection()->GetNewID(S(cGetuigschriftGenerator));
    ExecuteJob(JobAttest, -1, CreateJobData({isID, iuID, datum, FGTID, soort}));
}

// Records a refused enrolment for the next step of the pupil. It gathers the school year and the
// pupil's data at the withdrawal date, fills one row and sends it. It takes its values as
// arguments, because the current row may have moved since the save.
void TInUitschrijvingForm::RegistreerWeigering(const TUitschrijvingWaarden& w, int isID, int leerling, bool virtueel,
                                               const QString& hoofdstructuur)
{
    TQumoClientDataSet schooljaar(S(cSchooljaarProvider), GetConnection());
    schooljaar.ParamByName(S("DATUM"))->SetValue(w.Datum);
    schooljaar.Open();
    // -1 stands for a date outside the known school years.
    const int sjID = schooljaar.IsEmpty() ? -1 : schooljaar.FieldByName(S("SJ_ID"))->AsInteger();
    TQumoClientDataSet info(S(cInfoWeigeringProvider), GetConnection());
    info.ParamByName(S("LL_ID"))->SetValue(leerling);
    info.ParamByName(S("UITSCHRIJVINGSDATUM"))->SetValue(w.Datum);
    info.ParamByName(S("IS_ID"))->SetValue(isID);
    info.Open();
    // Without these data the row would lack the group and the location, so the method stops with a
    // message that names the keys it searched with.
    if (info.IsEmpty())
        Qumoutils::RaiseClientError(S("Geen informatie gevonden voor deze leerling (LL_ID = %1, IS_ID = %2, "
                                      "Uitschrijvingsdatum = %3\n\rHeeft de leerling een inschrijving en een loopbaan?")
                                        .arg(leerling)
                                        .arg(isID)
                                        .arg(Datum(w.Datum)));
    TQumoClientDataSet weigering(S(cWeigeringProvider), GetConnection());
    weigering.ParamByName(S("IS_ID"))->SetValue(isID);
    weigering.ParamByName(S("SJ_ID"))->SetValue(sjID);
    // The row is sent with ApplyUpdates below instead of on Post, so that an error of the server
    // can be read and raised here.
    weigering.SetAutoCommit(false);
    weigering.Open();
    weigering.Append();
    // Leaves a field untouched when there is no value, so that it stays null.
    const auto zet = [&weigering](const char* field, const QVariant& value) {
        if (value.isValid() && !value.isNull())
            weigering.FieldByName(S(field))->SetValue(value);
    };
    // The dialog's ids count from 1; 0 or less means that nothing was chosen and becomes an empty
    // value.
    const auto id = [](int value) { return value > 0 ? QVariant(value) : QVariant(); };
    zet("DWE_INSTELLING_FK", isID);
    zet("DWE_SCHOOLJAAR_FK", sjID);
    zet("DWE_LEERLING_FK", leerling);
    weigering.FieldByName(S("DWE_TIJDSTIP"))->SetAsDateTime(Sysutils::QDateTimeToDateTime(QDateTime(w.Weigeringsdatum, w.Weigeringstijdstip)));
    zet("DWE_VESTIGINGSPLAATS_FK", virtueel ? id(w.Vestigingsplaats)
                                       : info.FieldByName(S("KL_VESTIGINGSPLAATS_FK"))->Value());
    zet("DWE_ADMGROEP_FK", info.FieldByName(S("LB_ADMGROEP_FK"))->Value());
    if (hoofdstructuur == QLatin1String("321"))
        zet("DWE_TYPEBO_FKP", info.FieldByName(S("LB_TYPEBO_FKP"))->Value());
    if (w.WeigeringRedenCode == QLatin1String("DU") && w.StartUitsluiting.isValid())
        weigering.FieldByName(S("DWE_STARTUITSLUITING"))->SetAsDate(w.StartUitsluiting);
    // Capacity and waiting list belong to this reason alone; for other reasons the fields stay
    // empty, even if the dialog still holds values for them.
    if (w.WeigeringRedenCode == QLatin1String("CAP")) {
        zet("DWE_CAPACITEITSOORT_FKP", id(w.Capaciteitsoort));
        // An empty text is skipped, since toInt would turn it into 0, and that would read as a
        // capacity of none.
        if (!w.Capaciteit.isEmpty())
            zet("DWE_CAPACITEIT", w.Capaciteit.toInt());
        zet("DWE_WACHTRIJSOORT_FKP", id(w.Wachtrijsoort));
        if (!w.Wachtrijplaats.isEmpty())
            zet("DWE_WACHTRIJPLAATS", w.Wachtrijplaats.toInt());
        if (w.CapaciteitsoortCode == QLatin1String("PED_EENH"))
            zet("DWE_PEDAGOGISCHEEENHEID_FK", id(w.PedagogischeEenheid));
    }
    zet("DWE_REDEN_FKP", id(w.WeigeringReden));
    weigering.FieldByName(S("DWE_FLAGS"))->SetAsInteger(0);
    weigering.Post();
    // The first error is raised as a normal client error, so the user gets the server's own
    // message.
    if (weigering.ApplyUpdates(0) > 0 && !weigering.LastApplyErrors().isEmpty())
        Qumoutils::RaiseClientError(weigering.LastApplyErrors().first().Message);
}

// --- department, Diddit, the eldest ------------------------------------------------------

void TInUitschrijvingForm::ADiscCommExecute()
{
    // Shows the calls made for this enrolment. The key is passed as text: enrolment 5 in school 3
    // gives "IU_ID=5,SC_ID=3".
    const TDataSet& ds = *FCDSLeerlingInUit;
    Leerling::Utils::ToonDepartementCalls(
        this,
        Sysutils::Format(S("Discimus communicatie voor inschrijving %s-%s: %s %s"),
                         {ds.FieldByName(S("IU_DATUMINSCHRIJVING"))->DisplayText(),
                          ds.FieldByName(S("IU_DATUMUITSCHRIJVING"))->DisplayText(),
                          ds.FieldByName(S("SC_INSTELLINGSNUMMER"))->DisplayText(), ds.FieldByName(S("SC_NAAM"))->DisplayText()}),
        S(cCallsProvider),
        S("IU_ID=%1,SC_ID=%2").arg(ds.FieldByName(S("IU_ID"))->AsInteger()).arg(ds.FieldByName(S("IU_SCHOOL_FK"))->AsInteger()));
}

// Opens the dialog for one kind of Discimus question. The record is the pupil from the list's
// parameter or the enrolment from the current row, depending on leerling.
void TInUitschrijvingForm::Raadpleeg(const QString& caption, int taak, bool leerling)
{
    const TDataSet& ds = *FCDSLeerlingInUit;
    const int record = leerling ? FCDSLeerlingInUit->ParamByName(S("LL_ID"))->Value().toInt()
                                : ds.FieldByName(S("IU_ID"))->AsInteger();
    TRaadPleegDiscimusDialog* dialog =
        TRaadPleegDiscimusDialog::Create(this, record, ds.FieldByName(S("IU_SCHOOL_FK"))->AsInteger(),
                                         ds.FieldByName(S("IS_ID"))->AsInteger(), caption, TDiscimusLiveCallTaak(taak));
    if (dialog == nullptr)
        return;
    // Watches the dialog while it is shown, so that it is not deleted a second time if it has
    // already gone.
    QPointer<TQumoForm> form = dialog;
    if (leerling)
        dialog->SetVanopInuit(true);
    Leerling::Utils::CentreOn(dialog, this);
    Toon(*dialog);
    if (form)
        form->deleteLater();
}

void TInUitschrijvingForm::ADidditExecute()
{
    // Puts a row in the synchronisation queue; the sending itself does not happen here. The source
    // type and the source key together tell that the row is about this enrolment.
    FCDSActions->Close();
    FCDSActions->Open();
    FCDSActions->Append();
    FCDSActions->FieldByName(S("SQA_ACTION"))->SetAsString(S("U"));
    FCDSActions->FieldByName(S("SQA_EXTRAINT1"))->SetValue(FCDSLeerlingInUit->FieldByName(S("IS_ID"))->Value());
    FCDSActions->FieldByName(S("SQA_PROCESSTIMESTAMP"))->SetAsDateTime(Sysutils::QDateTimeToDateTime(QDateTime::currentDateTime()));
    FCDSActions->FieldByName(S("SQA_SOURCETYPE"))->SetAsInteger(cSourceTypeInuit);
    FCDSActions->FieldByName(S("SQA_SOURCE_FK"))->SetValue(FCDSLeerlingInUit->FieldByName(S("IU_ID"))->Value());
    FCDSActions->Post();
    Qumodlg::ShowMessage(S("Synchronisatie actie is aangemaakt om deze leerling op te sturen naar Diddit in deze instelling"));
}

// Lets the server work out the eldest of the family at a reference date and then reads the rows
// again to show the result.
void TInUitschrijvingForm::AOudsteExecute()
{
    if (FCDSLeerlingInUit->IsEmpty())
        Qumoutils::RaiseClientError(S("Kan de oudste van het gezin niet bepalen zonder inschrijving."));
    const QDate in = FCDSLeerlingInUit->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate();
    const QDate uit = FCDSLeerlingInUit->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate();
    const QDate werk = Adminprefs::WerkDatum().date();
    // The work date counts when it lies strictly within the enrolment. For 1 September 2024 to 15
    // January 2025, a work date of 10 October 2024 is used as it is, while 1 August 2024, or 15
    // January 2025 itself, gives 1 September 2024.
    const QDate referentie = werk > in && werk < uit ? werk : in;
    ExecuteJob(JobGezinsoudste, -1,
               CreateJobData({referentie, FCDSLeerlingInUit->FieldByName(S("IU_LEERLING_FK"))->AsInteger(),
                              FCDSLeerlingInUit->FieldByName(S("IU_SCHOOL_FK"))->AsInteger()}));
    FCDSLeerlingInUit->Refresh();
}

// --- printing ---------------------------------------------------------------------------

TInUitschrijvingForm::TAfdrukInschrijving TInUitschrijvingForm::AfdrukInschrijving() const
{
    // During a withdrawal the pinned enrolment is used; otherwise the current row supplies the
    // values. Code that prepares a print has to ask here and not read the row itself.
    if (FAfdrukInschrijving)
        return *FAfdrukInschrijving;
    const TDataSet& ds = *FCDSLeerlingInUit;
    return {ds.FieldByName(S("IU_ID"))->AsInteger(), ds.FieldByName(S("IS_ID"))->AsInteger(),
            ds.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate(), ds.FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate()};
}

// The work date, brought within the enrolment. For 1 September 2024 to 15 January 2025, a work
// date of 3 March 2025 gives 15 January 2025 and one of 1 August 2024 gives 1 September 2024. Both
// limits count as inside.
QDate TInUitschrijvingForm::Referentiedatum() const
{
    const TAfdrukInschrijving iu = AfdrukInschrijving();
    const QDate werk = Adminprefs::WerkDatum().date();
    if (werk < iu.Van)
        return iu.Van;
    if (iu.Tot.isValid() && werk > iu.Tot)
        return iu.Tot;
    return werk;
}

// Prepares what a report needs before it is printed. The registration forms get a job with their
// data, the certificates get a signer, and other reports go on without either.
bool TInUitschrijvingForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // Each print names its own reference date and signer.
    FReferentiedatum = QDate();
    FOndertekenaar = -1;
    if (reportName == S(cRegFicheVoltijds) || reportName == S(cRegFicheDeeltijds)) {
        // The rows of the previous form are removed now and not right after printing. One job at
        // most is held, and closeEvent removes the last.
        if (FJobID != -1)
            CleanJob(JobRegistratiefiche, FJobID, QVariant());
        FJobID = GetJobID();
        FReferentiedatum = Referentiedatum();
        PrepareJob(JobRegistratiefiche, FJobID, CreateJobData({AfdrukInschrijving().IUID, FReferentiedatum, 0}));
    } else if (reportName == S(cCAttestUit) || reportName == S(cAttestUit)) {
        // Without a signer the error stops the print before a report is made.
        const TStudiebewijsOndertekenaar signer =
            GetStudiebewijsOndertekenaar(DMQumo(), AfdrukInschrijving().ISID, true);
        FOndertekenaar = signer.FICID;
        if (FOndertekenaar == -1)
            Qumoutils::RaiseClientError(S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
    }
    return true;
}

// Adds this form's parameters first and then lets the base class add its own.
void TInUitschrijvingForm::DoOnGetPrintParams(QStringList& params)
{
    GetPrintParams(params);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Hands over what DoBeforePrint prepared. The date is passed when it differs from the work date,
// for example "werkdatum=15/01/2025" for a withdrawn pupil. Signer and certificate id go together,
// so reports that need no signer get neither.
void TInUitschrijvingForm::GetPrintParams(QStringList& params)
{
    params << S("JobID=%1").arg(FJobID) << S("Duplicaat=0");
    if (FReferentiedatum.isValid() && FReferentiedatum != Adminprefs::WerkDatum().date())
        params << S("werkdatum=") + Datum(FReferentiedatum);
    if (FOndertekenaar != -1)
        params << S("IC_ID=%1").arg(FOndertekenaar) << S("GT_ID=%1").arg(FGTID);
}

// Removes the job of the last registration form once the window really closes; a refused close
// keeps it. The number is reset even if the cleaning fails, so it is not tried again.
void TInUitschrijvingForm::closeEvent(QCloseEvent* event)
{
    TQumoDBForm::closeEvent(event);
    if (event->isAccepted() && FJobID != -1) {
        RunUserAction([this] { CleanJob(JobRegistratiefiche, FJobID, QVariant()); });
        FJobID = -1;
    }
}

// --- settings and description ------------------------------------------------------------

void TInUitschrijvingForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    // Saves the choices under the fixed section, next to what the base class stores in its own.
    // The keys must equal those read in DoRestoreQumoFormSettings.
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(S(cSection), S("AttestUit"), FAttestuit);
    ini.WriteBool(S(cSection), S("CAttest"), FCAttest);
    ini.WriteBool(S(cSection), S("RegFiche"), FRegFiche);
    ini.WriteBool(S(cSection), S("RegFicheDeel"), FRegFicheDeel);
    ini.WriteBool(S(cSection), S("AttestLesbij"), FattestLesbij);
    ini.WriteBool(S(cSection), S("VroegeUit"), FVroegeUit);
}

// Without saved settings the withdrawal certificate and the full-time form start ticked and the
// other choices do not.
void TInUitschrijvingForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    FAttestuit = ini.ReadBool(S(cSection), S("AttestUit"), true);
    FCAttest = ini.ReadBool(S(cSection), S("CAttest"), false);
    FRegFiche = ini.ReadBool(S(cSection), S("RegFiche"), true);
    FRegFicheDeel = ini.ReadBool(S(cSection), S("RegFicheDeel"), false);
    FattestLesbij = ini.ReadBool(S(cSection), S("AttestLesbij"), false);
    FVroegeUit = ini.ReadBool(S(cSection), S("VroegeUit"), false);
}

// Builds a text such as "01/09/2024 - 15/01/2025 : 12345 School A". When the master chain supplies
// the pupil, the first name and name go in front; the first name is left out if the browser lacks
// that field.
QString TInUitschrijvingForm::RecordDescriptionText(TDataSet& dataSet) const
{
    QString tekst = dataSet.FieldByName(S("IU_DATUMINSCHRIJVING"))->DisplayText() + S(" - ")
                    + dataSet.FieldByName(S("IU_DATUMUITSCHRIJVING"))->DisplayText() + S(" : ")
                    + dataSet.FieldByName(S("SC_INSTELLINGSNUMMER"))->DisplayText() + QLatin1Char(' ')
                    + dataSet.FieldByName(S("SC_NAAM"))->DisplayText();
    if (FLeerlingDS != nullptr && FLeerlingDS->Active()) {
        QString leerling = FLeerlingDS->FieldByName(S("LL_NAAM"))->AsString() + S(" : ");
        if (const TField* voornaam = FLeerlingDS->FindField(S("LL_VOORNAAM")))
            leerling = voornaam->AsString() + QLatin1Char(' ') + leerling;
        tekst = leerling + tekst;
    }
    return tekst;
}

// --- the search variant ------------------------------------------------------------------

TSearchInUitschrijvingForm::TSearchInUitschrijvingForm(QWidget* parent)
    : TInUitschrijvingForm(parent)
{
    SetCaption(S("Zoeken Leerling Inschrijvingen"));
    SetDefaultBrowserForm(QString());
    // The base constructor added this link under the same caption; here it is pointed at the
    // search variant of the form. If the caption changes there, it must change here too.
    FindFormLink(S("Vrije velden"))->FormClassName = S("TSearchInUitVrijVeldForm");
}
