/*
 * Shows one staff member's card for the Persona platform, with two levels of tabs above a
 * notification log, and starts making, consulting, deleting and printing notifications. Opening
 * the staff member's dataset drives the rest: its AfterOpen loads residences and family, puts
 * status icons on the tabs, fills the log and opens the detail data of the visible tab. The tag
 * property on tabs and actions links everything: it selects the dataset, the log filter, the data
 * key and the kind of notification. Lookups, labels and the log must exist before that first open,
 * so the constructor builds them before it hooks up the open handlers. After a change the card is
 * read again, in full through Reload or in part through RefreshStatus and RefreshLog.
 */
#include "Frmpersonapersoneel.h"

#include "Dmqumoadmin.h"
#include "Frapersonalog.h"
#include "Frapersonameldingviewer.h"
#include "Frapersoneelfiscaal.h"
#include "Frmpersonamelding.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaUtils.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Notifyevents.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

using namespace PersonaTypes;

namespace {

constexpr auto cFicheProvider = "DSPSelectPersonaFiche";
constexpr auto cVerblijfplaatsProvider = "DSPSelectPersonaVerblijfPlaats";
constexpr auto cGezinProvider = "DSPPersoneelGezin";
constexpr auto cPlageProvider = "DSPSelectpersonaPlage";
constexpr auto cVAAProvider = "DSPSelectPersonaVAA";
constexpr auto cFietsleaseProvider = "DSPSelectPersonaFietslease";
constexpr auto cAPIStatusProvider = "DSPPersonaSelectAPIStatus";
constexpr auto cObjectStatusProvider = "DSPPersonaSelectObjectStatus";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cISProvider = "DSPSelectIS";
// NotifyEvent compares the sender of an event with this name, so it has to stay equal to the class
// name under which the notification form sends its events.
constexpr auto cMeldingFormClass = "TPersonaMeldingForm";
constexpr auto cReportName = "Melding fiche";
constexpr auto cReportFile = "PersonaMeldingFiche.arf";
// Bit 8 of PEM_FLAGS: the stored request uses the short keys.
constexpr int cCompactVlag = 8;

// Bits of PS_FLAGS.
constexpr int cBitInvalide = 22;
// These are bit positions, not masks: position 23 stands for the value 1 << 23, which is 8388608.
// The flag check boxes take the position itself, while Excluded does the shift.
constexpr int cBitPartnerInvalide = 23;
constexpr int cBitMKaart = 24;
constexpr int cBitGeenPersona = 25;

// Unlike the PS_FLAGS constants these two are masks, tested directly against RightsMask(). A mask
// of 10 (2 + 8) gives both rights, a mask of 3 gives the make right but not the delete right.
constexpr int cMakeRight = 2;
constexpr int cDeleteRight = 8;

constexpr int TagOf(TPersonaIDType type) { return int(type); }

// One picture per platform id status (0 to 3), for the grids and tabs.
QIcon StatusIcon(int status)
{
    // Indexed by the status value, so the order matters: 0 is grey, 1 green, 2 red and 3 orange.
    // The range check below has to grow along with this table.
    static const QColor colours[] = {QColor(Qt::lightGray), QColor(Qt::darkGreen), QColor(Qt::darkRed),
                                     QColor(255, 165, 0)};
    // A status outside the table gives a null icon, which the grid turns into an empty decoration
    // and which leaves a tab without a picture.
    if (status < 0 || status > 3)
        return {};
    QPixmap pixmap(12, 12);
    pixmap.fill(colours[status]);
    return QIcon(pixmap);
}

QString IDStatusText(const TField* status, int size)
{
    // Null is tested first, so that a row without a status shows no text instead of the text of
    // status 0.
    if (status->IsNull())
        return {};
    const int value = status->AsInteger();
    // Guards the cast and the table look-up below: the value comes from the database and may lie
    // outside the enumeration. Such a value gives an empty text.
    if (value < 0 || value > int(TPersonaIDStatus::isDeleted))
        return {};
    // Cut to the size of the calculated field that receives it, 10 characters for the callers
    // here.
    return PersonaTypes::cPersonaIDStatus[TPersonaIDStatus(value)].toString().left(size);
}

// Gives 0 for a null widget and for a widget without the property. Callers can therefore pass the
// result of ActiveSheet() unchecked, and Make treats 0 as no data type.
int Tag(const QWidget* w) { return w ? w->property("tag").toInt() : 0; }

} // namespace

// Sets up datasets, lookups, report hooks, layout and event handlers, but opens nothing itself.
// The order counts: a lookup dataset must exist before a field refers to it, and the layout before
// the handlers that write to its widgets.
TPersonaPersoneelForm::TPersonaPersoneelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Persona"));
    SetTabCaption(S("Persona"));
    SetGroup(S("Persona"));
    SetRightsKey(ClassName());

    FCDSSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaar"));
    FCDSSelectIS = CreateClientDataSet(S(cISProvider), S("CDSSelectIS"));
    // Three parameter lists used as lookup sources below: INKP for the partner's income, VAAT for
    // the type of benefit and ADTS for the administrative code of a benefit.
    FCDSINKP = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("INKP")));
    FCDSVAAT = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("VAAT")));
    FCDSADTS = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("ADTS")));

    FCDSPersona = CreateClientDataSet(S(cFicheProvider), S("CDSPersona"));
    FCDSPersona->SetIDField(S("PS_ID"));
    // The card only shows this data. Changes reach the platform through notifications, not by
    // posting this dataset.
    FCDSPersona->SetReadOnly(true);
    FCDSPersona->AddCalcField(S("NaamVoornaam"), TFieldType::ftString, 101);
    FCDSPersona->AddLookupField(S("PartnerInkomen"), TFieldType::ftString, 100, S("PS_PARTNERINKOMEN_FKP"), FCDSINKP,
                                S("P_ID"), S("P_OMSCHRIJVING"));
    FCDSPersona->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("NaamVoornaam"))
            ->SetAsString(ds.FieldByName(S("PS_NAAM"))->AsString() + S(" ") +
                          ds.FieldByName(S("PS_VOORNAAM"))->AsString());
    };
    // The PartnerInkomen field looks its text up in this list, so the list has to be open before
    // the first card row is read.
    FCDSPersona->BeforeOpen = [this](TDataSet&) { FCDSINKP->Open(); };
    FDSPersona = CreateDataSource(FCDSPersona);
    SetMainDataSource(FDSPersona);
    SetMasterKey(FCDSPersona, S("PS_ID"));

    FCDSVerblijfplaats = CreateClientDataSet(S(cVerblijfplaatsProvider), S("CDSVerblijfplaats"));
    FCDSVerblijfplaats->SetIDField(S("PA_ID"));
    FCDSVerblijfplaats->SetReadOnly(true);
    FDSVerblijfplaats = CreateDataSource(FCDSVerblijfplaats);

    FCDSPersoneelGezin = CreateClientDataSet(S(cGezinProvider), S("CDSPersoneelGezin"));
    FCDSPersoneelGezin->SetReadOnly(true);

    // Adds a ten-character status text, calculated from PID_STATUS, to a detail dataset. The
    // handler keeps the bare name pointer, so pass a string literal, which lives as long as the
    // program.
    const auto statusDesc = [](TQumoClientDataSet* ds, const char* name) {
        ds->AddCalcField(S(name), TFieldType::ftString, 10);
        ds->OnCalcFields = [name](TDataSet& d) {
            d.FieldByName(S(name))->SetAsString(IDStatusText(d.FieldByName(S("PID_STATUS")), 10));
        };
    };
    FCDSPlage = CreateClientDataSet(S(cPlageProvider), S("CDSPlage"));
    FCDSPlage->SetIDField(S("PP_ID"));
    FCDSPlage->SetReadOnly(true);
    // The four lookups turn the keys of a plage row into readable text: one through the school
    // year, three through the same institution key. They rely on the BeforeOpen handler further
    // down, which opens both lookup datasets first.
    FCDSPlage->AddLookupField(S("Schooljaar"), TFieldType::ftString, 10, S("PP_SCHOOLJAAR_FK"), FCDSSchooljaar,
                              S("SJ_ID"), S("SJ_CODE"));
    FCDSPlage->AddLookupField(S("ISCode"), TFieldType::ftString, 10, S("PP_INSTELLING_FK"), FCDSSelectIS, S("IS_ID"),
                              S("IS_CODE"));
    FCDSPlage->AddLookupField(S("IsNaamGebruiker"), TFieldType::ftString, 100, S("PP_INSTELLING_FK"), FCDSSelectIS,
                              S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FCDSPlage->AddLookupField(S("ISNummer"), TFieldType::ftString, 20, S("PP_INSTELLING_FK"), FCDSSelectIS,
                              S("IS_ID"), S("SC_INSTELLINGSNUMMER"));
    statusDesc(FCDSPlage, "Status");
    FDSPlage = CreateDataSource(FCDSPlage);

    FCDSVoordelen = CreateClientDataSet(S(cVAAProvider), S("CDSVoordelen"));
    FCDSVoordelen->SetIDField(S("VAA_ID"));
    FCDSVoordelen->SetReadOnly(true);
    FCDSVoordelen->AddLookupField(S("VAATypeVoordeel"), TFieldType::ftString, 100, S("VAA_TYPEVOORDEEL_FKP"),
                                  FCDSVAAT, S("P_ID"), S("P_OMSCHRIJVING"));
    FCDSVoordelen->AddLookupField(S("VAA_ATO"), TFieldType::ftString, 10, S("VAA_ADMTOESTAND_FKP"), FCDSADTS,
                                  S("P_ID"), S("P_CODE"));
    FCDSVoordelen->AddLookupField(S("VAA_INSTELLINGNR"), TFieldType::ftString, 20, S("IS_ID"), FCDSSelectIS,
                                  S("IS_ID"), S("SC_INSTELLINGSNUMMER"));
    FCDSVoordelen->AddLookupField(S("VAA_INSTELLINGCODE"), TFieldType::ftString, 10, S("IS_ID"), FCDSSelectIS,
                                  S("IS_ID"), S("IS_CODE"));
    // P_EXTRA of the benefit type holds the data type number that the tabs carry as their tag. The
    // filter below and the check in Make both depend on this field.
    FCDSVoordelen->AddLookupField(S("VAA_PERSONAIDTYPE"), TFieldType::ftString, 20, S("VAA_TYPEVOORDEEL_FKP"),
                                  FCDSVAAT, S("P_ID"), S("P_EXTRA"));
    statusDesc(FCDSVoordelen, "PID_STATUSDESC");
    // The three benefit tabs share this one dataset, and the filter leaves the rows of the tab
    // last opened. The text is trimmed before conversion; a text that is not a number converts to
    // 0 and so matches no benefit tab.
    FCDSVoordelen->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        accept = ds.FieldByName(S("VAA_PERSONAIDTYPE"))->AsString().trimmed().toInt() == FFilterVoordeelID;
    };
    FDSVoordelen = CreateDataSource(FCDSVoordelen);

    FcdsFietsLease = CreateClientDataSet(S(cFietsleaseProvider), S("cdsFietsLease"));
    FcdsFietsLease->SetIDField(S("FL_ID"));
    FcdsFietsLease->SetReadOnly(true);
    FcdsFietsLease->AddLookupField(S("FL_INSTELLINGNR"), TFieldType::ftString, 20, S("IS_ID"), FCDSSelectIS,
                                   S("IS_ID"), S("SC_INSTELLINGSNUMMER"));
    FcdsFietsLease->AddLookupField(S("FL_INSTELLINGCODE"), TFieldType::ftString, 10, S("IS_ID"), FCDSSelectIS,
                                   S("IS_ID"), S("IS_CODE"));
    statusDesc(FcdsFietsLease, "PID_STATUSDESC");
    FDSFietsLease = CreateDataSource(FcdsFietsLease);

    FCDSAPISTATUS = CreateClientDataSet(S(cAPIStatusProvider), S("CDSAPISTATUS"));
    FCDSOBJECTSTATUS = CreateClientDataSet(S(cObjectStatusProvider), S("CDSOBJECTSTATUS"));

    AddReportDef(S(cReportName), S(cReportFile), true);
    // A report dataset is offered only when the log has a current notification of a known type and
    // that type uses the dataset. The test for a negative type comes first, because -1 must not be
    // cast to the enumeration.
    OnEnableReportDataset = [this](TQumoForm&, const QString& name) {
        const int type = LogType();
        return type >= 0 && TPersonaUtils::EnableReportDataset(name, TPersonaMeldingTypes(type));
    };
    OnGetReportDataFile = [this](TQumoForm&, const QString& name, QString& fileName) {
        GetReportDataFile(name, fileName);
    };
    // Has to run before the handlers below are set: they write to the name label, the tabs, the
    // fiscal frame and the log, which are created here.
    BuildLayout();

    FCDSPersona->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"PS_PERSONAID", "Persona ID"},
                             {"PS_RIJKSREGISTERNUMMER", "INSZ nummer"},
                             {"PS_BANKREKENING", "Bankrekening (IBAN)"},
                             {"PS_BANKREKENINGBIC", "BIC"},
                             {"PS_OVERLIJDENSDATUM", "Datum overlijden"},
                             {"PartnerInkomen", "Partner beroepsinkomen"}});
        AfterPersonaOpen();
    };
    // With the card closed, PSID() is -1 and Excluded() is true, so this call disables the make
    // and consult buttons until the next open.
    FCDSPersona->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FCDSVerblijfplaats->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"PA_STRAAT", "Straat"},
                             {"PA_STRAATNR", "Nr"},
                             {"PA_STRAATBUS", "bus"},
                             {"PA_VAN", "Van"},
                             {"PA_TOT", "Tot"},
                             {"GM_POSTNUMMER", "Postcode"},
                             {"GM_DEELGEMEENTE", "Deelgemeente"}});
        ds.HideFields({"PA_ID", "LN_NISCODE"});
        UpdateActions();
    };
    // Recalculates only when the fiscal tab is in front. When the user goes to that tab later,
    // PageChange does the calculation from the rows already loaded.
    FCDSPersoneelGezin->AfterOpen = [this](TDataSet& ds) {
        if (Tag(ActiveSheet()) == TagOf(TPersonaIDType::FiscaleToestand))
            FfraFiscaal->Calculate(&ds, GetConnection()->GetServerDateTime().date());
    };
    // Makes a scroll handler for one tab. The log filter follows a scroll only while that tab is
    // in front; otherwise a dataset moving in the background would replace the filter that belongs
    // to the visible tab.
    const auto scroll = [this](int kind) {
        return [this, kind](TDataSet&) {
            if (Tag(ActiveSheet()) == kind)
                FilterLog();
            UpdateActions();
        };
    };
    FCDSVerblijfplaats->AfterScroll = scroll(TagOf(TPersonaIDType::Verblijfplaats));
    FCDSPlage->AfterScroll = scroll(TagOf(TPersonaIDType::Plage));
    // Cannot use the helper above, because this dataset serves three tabs: a scroll counts when
    // any of the benefit types is in front.
    FCDSVoordelen->AfterScroll = [this](TDataSet&) {
        if (VAaTypes.contains(TPersonaIDType(Tag(ActiveSheet()))))
            FilterLog();
        UpdateActions();
    };
    FcdsFietsLease->AfterScroll = scroll(TagOf(TPersonaIDType::FietsLease));
    FCDSPlage->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"ISCode", "ISCode"}, {"IsNaamGebruiker", "Instelling"}, {"ISNummer", "Nummer"}});
        ds.HideFields({"PP_ID", "PP_INSTELLING_FK", "PP_PERSONEEL_FK", "PP_SCHOOLJAAR_FK"});
        UpdateActions();
    };
    FCDSVoordelen->AfterOpen = [this](TDataSet& ds) {
        // Counts real openings of the dataset. Moving between benefit tabs of the same staff
        // member only switches the filter and should leave the count as it was.
        ++FVoordelenOpenCount;
        ds.SetDisplayLabels({{"VAA_BEGINDATUM", "Begindatum"},
                             {"VAA_EINDDATUM", "Einddatum"},
                             {"VAA_ATO", "ATO"},
                             {"VAATypeVoordeel", "Type voordeel"},
                             {"VAA_NUMMERPLAAT", "Nummerplaat"},
                             {"VAA_INSTELLINGNR", "Instellingsnummer"},
                             {"VAA_INSTELLINGCODE", "Instelling"},
                             {"PID_STATUSDESC", "Status"}});
        // VAA_PERSONAIDTYPE is hidden but must remain in the dataset, since the filter and Make
        // read it.
        ds.HideFields({"VAA_ID", "IS_ID", "VAA_TYPEVOORDEEL_FKP", "VAA_ADMTOESTAND_FKP", "PID_TYPE", "VAA_FLAGS",
                       "VAA_PERSONAIDTYPE"});
        UpdateActions();
    };
    FcdsFietsLease->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"FL_FLEXBUDGET", "Flexbudget"},
                             {"FL_GEVORDERDELEASEKOST", "Gevorderde leasekost"},
                             {"FL_BEGINDATUMLEASEKOST", "Begindatum"},
                             {"FL_EINDDATUMLEASEKOST", "Einddatum"},
                             {"FL_INSTELLINGNR", "Instellingsnummer"},
                             {"FL_INSTELLINGCODE", "Instelling"},
                             {"PID_STATUSDESC", "Status"}});
        ds.HideFields({"FL_ID", "IS_ID", "FL_GUID", "FL_FLAGS"});
        UpdateActions();
    };
    // Before opening, the detail datasets open their look-ups and take the
    // card's staff member and scope.
    for (TQumoClientDataSet* ds : {FCDSPlage, FCDSVoordelen, FcdsFietsLease})
        ds->BeforeOpen = [this](TDataSet& d) {
            // Opened for all three datasets alike, although each uses only some of them, so that
            // one handler will do and no lookup field meets a closed source.
            FCDSSchooljaar->Open();
            FCDSSelectIS->Open();
            FCDSVAAT->Open();
            FCDSADTS->Open();
            // The cast holds because the loop assigns this handler to client datasets only.
            auto& cds = static_cast<TQumoClientDataSet&>(d);
            // OpenDetailDataSet later compares these three parameters with the wanted values to
            // decide whether the rows are still good. Change the scope here and there together, or
            // the datasets will be fetched again on every tab change.
            cds.ParamByName(S("GROEPTYPE"))->SetAsInteger(int(TPersonaStatusVoor::svAlles));
            cds.ParamByName(S("GROEPID"))->SetAsInteger(-1);
            cds.ParamByName(S("PS_ID"))->SetAsInteger(PSID());
        };
    // Gives the actions their first state. No card is open yet, so making, consulting and deleting
    // all start disabled.
    UpdateActions();
}

// Owns: the temporary report data file.
TPersonaPersoneelForm::~TPersonaPersoneelForm()
{
    SilenceData();
    // The name stays empty until a report has been prepared, so without printing there is nothing
    // to remove.
    if (!FReportCDSFileName.isEmpty())
        QFile::remove(FReportCDSFileName);
}

// Creates a page and stores its type number in the tag property. Outer pages carry a
// TPersonaAPIType and inner pages a TPersonaIDType; RefreshStatus looks both up in their own
// status dataset, so the two numberings must not be mixed.
QWidget* TPersonaPersoneelForm::AddTab(QTabWidget* pc, const QString& name, const QString& caption, int tag)
{
    auto* sheet = Named<QWidget>(name, pc);
    sheet->setProperty("tag", tag);
    pc->addTab(sheet, caption);
    return sheet;
}

// The tag holds the notification type that Make and Consult read back from the action. Delete
// actions for benefits and leases pass -1, because their handlers do not use it.
QAction* TPersonaPersoneelForm::AddAction(const char* name, const QString& caption, int tag)
{
    auto* a = Named<QAction>(S(name), caption, this);
    a->setProperty("tag", tag);
    // Adding the action to the form as well as to its button keeps it reachable through the form's
    // own list of actions.
    addAction(a);
    return a;
}

// Builds the tabs and the log in code, starting with small helpers that create and wire the
// repeated controls. Object names matter here: buttons, inner tab widgets and grids derive theirs
// from the name of an action or page, and ActiveSheet finds its way by them.
void TPersonaPersoneelForm::BuildLayout()
{
    // Makes a button that follows an action. The first letter of the action's name is replaced, so
    // AMKaart gives BMKaart. Both start out enabled, and from then on each change of the action is
    // copied to the button, so UpdateActions needs to deal with actions only.
    const auto button = [](QWidget* parent, QAction* a) {
        auto* b = Named<QPushButton>(S("B") + a->objectName().mid(1), a->text(), parent);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        return b;
    };
    const auto edit = [this](QWidget* parent, QFormLayout* form, const QString& caption, const char* field) {
        auto* e = Named<TQumoDBEdit>(S("E") + S(field), parent);
        e->setReadOnly(true);
        e->Bind(FDSPersona, S(field));
        form->addRow(caption, e);
        return e;
    };
    // Shows one bit of PS_FLAGS as a check box. It is disabled because the card does not edit
    // these flags.
    const auto flag = [this](QWidget* parent, QFormLayout* form, const QString& caption, int bit) {
        auto* c = Named<TQumoDBCheckFlags>(S("CBFlag%1").arg(bit), parent);
        c->setText(caption);
        c->setEnabled(false);
        c->Bind(FDSPersona, S("PS_FLAGS"), bit);
        form->addRow(QString(), c);
        return c;
    };
    // Registers the action in FMakeActions, the list UpdateActions walks. An action made without
    // this helper needs its own line there, as the delete actions have.
    const auto make = [this](const char* name, const QString& caption, TPersonaMeldingTypes type) {
        QAction* a = AddAction(name, caption, int(type));
        FMakeActions << a;
        connect(a, &QAction::triggered, this, Guarded([this, a] { Make(a); }));
        return a;
    };
    // Consult actions may carry the same notification type as a make action. The separate list
    // keeps them apart, so that they get their own enabling rule.
    const auto consult = [this](const char* name, const QString& caption, TPersonaMeldingTypes type) {
        QAction* a = AddAction(name, caption, int(type));
        FConsultActions << a;
        connect(a, &QAction::triggered, this, Guarded([this, a] { Consult(a); }));
        return a;
    };
    const auto grid = [](QWidget* parent, const char* name, TDataSource* ds) {
        auto* g = Named<TQumoDBgrid>(S(name), parent);
        g->SetDataSource(ds);
        g->SetReadOnly(true);
        // Draws a coloured square in the PID_STATUS cells and leaves other columns, null values
        // and unknown statuses undecorated.
        g->Model().OnGetCellDecoration = [](const TGridRow&, const TField& field) -> QVariant {
            if (field.FieldName().compare(S("PID_STATUS"), Qt::CaseInsensitive) != 0 || field.IsNull())
                return {};
            const QIcon icon = StatusIcon(field.AsInteger());
            return icon.isNull() ? QVariant() : QVariant(icon);
        };
        return g;
    };

    FLNaam = Named<QLabel>(S("LNaam"), this);
    QFont f = FLNaam->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    FLNaam->setFont(f);

    FPCDetails = Named<QTabWidget>(S("PCDetails"), this);
    QWidget* tsPersonalia = AddTab(FPCDetails, S("TSPersonalia"), S("Personalia"), int(TPersonaAPIType::apiPersoon));
    QWidget* tsAangifte = AddTab(FPCDetails, S("TSAangifte"), S("Aangifte"), int(TPersonaAPIType::apiAangiften));
    QWidget* tsVoordelen = AddTab(FPCDetails, S("TSVoordelen"), S("Voordelen"), int(TPersonaAPIType::apiVoordelen));
    // Puts an inner tab widget in an outer page and names it after that page, with TS replaced by
    // PC: TSPersonalia gives PCPersonalia. ActiveSheet repeats this replacement to find the inner
    // widget, so the two must stay alike.
    const auto inner = [this](QWidget* top) {
        QString name = top->objectName();
        const int at = name.indexOf(S("TS"), 0, Qt::CaseInsensitive);
        if (at >= 0)
            name.replace(at, 2, S("PC"));
        auto* pc = Named<QTabWidget>(name, top);
        auto* l = new QVBoxLayout(top);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(pc);
        FInnerPages << pc;
        return pc;
    };
    // The order of these calls fixes the order in FInnerPages; showEvent takes index 0 to be the
    // personal data pages.
    QTabWidget* pcPersonalia = inner(tsPersonalia);
    QTabWidget* pcAangifte = inner(tsAangifte);
    QTabWidget* pcVoordelen = inner(tsVoordelen);

    // Persoon
    QWidget* ts = AddTab(pcPersonalia, S("TSPersoon"), S("Persoon"), TagOf(TPersonaIDType::Persoon));
    {
        auto* l = new QVBoxLayout(ts);
        auto* form = new QFormLayout;
        edit(ts, form, S("Persona ID"), "PS_PERSONAID");
        edit(ts, form, S("INSZ nummer"), "PS_RIJKSREGISTERNUMMER");
        l->addLayout(form);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(button(ts, make("APersonaIDOphalen", S("PersonaID ophalen"), TPersonaMeldingTypes::GetPersoon)));
        buttons->addWidget(button(ts, make("AAanvraagPersoneelsdossier", S("Aanvraag personeelsdossier melding"),
                                           TPersonaMeldingTypes::CreatePersoon)));
        l->addLayout(buttons);
        auto* raadpleeg = new QHBoxLayout;
        // The consult buttons for benefits and leases stand on the person page, which is why
        // Consult passes the staff member's own key instead of that of a benefit row.
        raadpleeg->addWidget(button(ts, consult("ARaadpleegMultimedia", S("Raadpleeg VAA multimedia"),
                                                TPersonaMeldingTypes::MultimediaMelding)));
        raadpleeg->addWidget(button(ts, consult("ARaadpleegHuisbewaarder", S("Raadpleeg VAA huisbewaarder"),
                                                TPersonaMeldingTypes::HuisbewaarderMelding)));
        raadpleeg->addWidget(button(ts, consult("ARaadpleegBedrijfswagen", S("Raadpleeg VAA bedrijfswagen"),
                                                TPersonaMeldingTypes::BedrijfsWagenMelding)));
        raadpleeg->addWidget(button(ts, consult("ARaadpleegFietslease", S("Raadpleeg fietslease"),
                                                TPersonaMeldingTypes::FietsLeaseMelding)));
        l->addLayout(raadpleeg);
        l->addWidget(button(ts, make("APersoonsgegevens", S("Persoonsgegevens melding maken"),
                                     TPersonaMeldingTypes::UpdatePersoonsGegevens)));
        l->addStretch(1);
    }
    ts = AddTab(pcPersonalia, S("TSVerblijfplaats"), S("Verblijfplaats"), TagOf(TPersonaIDType::Verblijfplaats));
    {
        auto* l = new QVBoxLayout(ts);
        l->addWidget(grid(ts, "GVerblijfplaats", FDSVerblijfplaats), 1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(button(ts, make("AVerblijfplaats", S("Verblijfplaats melding maken"),
                                           TPersonaMeldingTypes::UpdateVerblijfPlaats)));
        buttons->addWidget(button(ts, make("AStopzettingVerblijfplaats", S("Stopzetting verblijfplaats melding maken"),
                                           TPersonaMeldingTypes::DeleteVerblijfplaats)));
        l->addLayout(buttons);
    }
    ts = AddTab(pcPersonalia, S("TSBetalingsgegevens"), S("Betalingsgegevens"),
                TagOf(TPersonaIDType::Betalingsgegevens));
    {
        auto* l = new QVBoxLayout(ts);
        auto* form = new QFormLayout;
        edit(ts, form, S("Bankrekening (IBAN)"), "PS_BANKREKENING");
        edit(ts, form, S("BIC"), "PS_BANKREKENINGBIC");
        l->addLayout(form);
        l->addWidget(button(ts, make("ABetalingsgegevens", S("Betalingsgegevens melding maken"),
                                     TPersonaMeldingTypes::UpdateBetalingsGegevens)));
        l->addStretch(1);
    }
    ts = AddTab(pcPersonalia, S("TSFiscaleToestand"), S("Fiscale toestand"), TagOf(TPersonaIDType::FiscaleToestand));
    {
        auto* l = new QVBoxLayout(ts);
        FfraFiscaal = Named<TPersoneelFiscaalFrame>(S("fraFiscaal"), ts);
        l->addWidget(FfraFiscaal);
        auto* form = new QFormLayout;
        edit(ts, form, S("Partner beroepsinkomen"), "PartnerInkomen");
        flag(ts, form, S("Partner invalide"), cBitPartnerInvalide);
        flag(ts, form, S("Invalide"), cBitInvalide);
        l->addLayout(form);
        l->addWidget(button(ts, make("AFiscaleToestand", S("Fiscale toestand melding maken"),
                                     TPersonaMeldingTypes::UpdateFiscaleToestand)));
        l->addStretch(1);
    }
    ts = AddTab(pcPersonalia, S("TSMKaart"), S("M-Kaart"), TagOf(TPersonaIDType::MKaart));
    {
        auto* l = new QVBoxLayout(ts);
        auto* form = new QFormLayout;
        flag(ts, form, S("M-Kaart"), cBitMKaart);
        l->addLayout(form);
        l->addWidget(button(ts, make("AMKaart", S("M-Kaart melding maken"), TPersonaMeldingTypes::UpdateMKaart)));
        l->addStretch(1);
    }
    ts = AddTab(pcPersonalia, S("TSOverlijdensdatum"), S("Overlijdensdatum"), TagOf(TPersonaIDType::Overlijden));
    {
        auto* l = new QVBoxLayout(ts);
        auto* form = new QFormLayout;
        edit(ts, form, S("Datum overlijden"), "PS_OVERLIJDENSDATUM");
        l->addLayout(form);
        l->addWidget(button(ts, make("AOverlijdensdatum", S("Overlijdensdatum melding maken"),
                                     TPersonaMeldingTypes::UpdateOverlijden)));
        l->addStretch(1);
    }
    ts = AddTab(pcAangifte, S("TSIGU"), S("Inkomensgarantie-uitkering"), TagOf(TPersonaIDType::IGU));
    {
        auto* l = new QVBoxLayout(ts);
        l->addWidget(button(ts, make("AIGU", S("IGU Melding maken"), TPersonaMeldingTypes::CreateIGU)));
        l->addStretch(1);
    }
    ts = AddTab(pcAangifte, S("TSPlage"), S("Plage"), TagOf(TPersonaIDType::Plage));
    {
        auto* l = new QVBoxLayout(ts);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(button(ts, make("APlage", S("Plage melding maken"), TPersonaMeldingTypes::PlageMelding)));
        // Created with AddAction rather than the make helper: it carries the plage type, but it
        // must follow the delete right and not the rules for making.
        FAPlageVerwijderen = AddAction("APlageVerwijderen", S("Plage melding verwijderen"),
                                       int(TPersonaMeldingTypes::PlageMelding));
        connect(FAPlageVerwijderen, &QAction::triggered, this, Guarded([this] { DeletePlage(); }));
        buttons->addWidget(button(ts, FAPlageVerwijderen));
        l->addLayout(buttons);
        TQumoDBgrid* g = grid(ts, "GPlage", FDSPlage);
        g->SetColumnOrder({S("Schooljaar"), S("ISCode"), S("IsNaamGebruiker"), S("PID_STATUS"), S("Status"),
                           S("ISNummer")});
        l->addWidget(g, 1);
    }
    // Builds one benefit page. Names are derived by dropping the first two letters: TSMultimedia
    // gives the action AVerwijderenMultimedia and the grid GMultimedia.
    const auto voordeel = [&](const char* name, const QString& caption, TPersonaIDType type, const char* makeName,
                              const QString& makeCaption, TPersonaMeldingTypes melding) {
        QWidget* sheet = AddTab(pcVoordelen, S(name), caption, TagOf(type));
        auto* l = new QVBoxLayout(sheet);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(button(sheet, make(makeName, makeCaption, melding)));
        // The converted name is a temporary that lives until the end of this statement, so
        // AddAction may use the pointer during the call but must not keep it. The same goes for
        // the grid name below.
        QAction* del = AddAction(QString(S("AVerwijderen") + S(name).mid(2)).toLatin1().constData(),
                                 S("Verwijderen uit persona"), -1);
        FAVoordeelVerwijderen << del;
        connect(del, &QAction::triggered, this, Guarded([this] { DeleteVoordeel(false); }));
        buttons->addWidget(button(sheet, del));
        l->addLayout(buttons);
        // All three benefit grids show the same data source. What differs per page is the filter
        // value, not the data.
        TQumoDBgrid* g = grid(sheet, QString(S("G") + S(name).mid(2)).toLatin1().constData(), FDSVoordelen);
        FVoordeelGrids << g;
        l->addWidget(g, 1);
    };
    voordeel("TSMultimedia", S("Multimedia"), TPersonaIDType::Multimedia, "AMultimedia", S("Multimedia melding maken"),
             TPersonaMeldingTypes::MultimediaMelding);
    voordeel("TSBedrijfswagen", S("Bedrijfswagen"), TPersonaIDType::BedrijfsWagen, "ABedrijfswagen",
             S("Bedrijfswagen melding maken"), TPersonaMeldingTypes::BedrijfsWagenMelding);
    voordeel("TSHuisbewaarder", S("Huisbewaarder"), TPersonaIDType::Huisbewaarder, "AHuisbewaarder",
             S("Huisbewaarder melding maken"), TPersonaMeldingTypes::HuisbewaarderMelding);
    ts = AddTab(pcVoordelen, S("TSFietslease"), S("Fietslease"), TagOf(TPersonaIDType::FietsLease));
    {
        auto* l = new QVBoxLayout(ts);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(
            button(ts, make("AFietslease", S("Fietslease melding maken"), TPersonaMeldingTypes::FietsLeaseMelding)));
        // The last action that is created here. UpdateActions uses its pointer to see whether the
        // layout is complete, so later additions should go before it.
        FALeaseVerwijderen = AddAction("AVerwijderenFietslease", S("Verwijderen uit persona"), -1);
        connect(FALeaseVerwijderen, &QAction::triggered, this, Guarded([this] { DeleteVoordeel(true); }));
        buttons->addWidget(button(ts, FALeaseVerwijderen));
        l->addLayout(buttons);
        l->addWidget(grid(ts, "GFietslease", FDSFietsLease), 1);
    }

    FfraLog = Named<TPersonaLogFrame>(S("fraLog"), this);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(FPCDetails);
    splitter->addWidget(FfraLog);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLNaam);
    layout->addWidget(splitter, 1);

    // Connected at the very end, because QTabWidget already emits currentChanged when its first
    // page is added, at a moment when the log frame does not exist yet.
    connect(FPCDetails, &QTabWidget::currentChanged, this, Guarded([this] { PageChange(); }));
    connect(pcPersonalia, &QTabWidget::currentChanged, this, Guarded([this] { PageChange(); }));
    connect(pcAangifte, &QTabWidget::currentChanged, this, Guarded([this] { PageChange(); }));
    // The benefit pages have a handler of their own, because moving between them normally needs
    // another filter rather than a new fetch.
    connect(pcVoordelen, &QTabWidget::currentChanged, this, Guarded([this] { BenefitsPageChange(); }));
    resize(1000, 750);
}

void TPersonaPersoneelForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    // A notification deleted in the log can change the status of the tabs and details, so the
    // whole card is read again.
    FfraLog->AfterDeleteMelding = [this](TPersonaLogFrame&) { Reload(); };
}

void TPersonaPersoneelForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Only the first show selects the first pages. When the form is hidden and shown again, the
    // user keeps the tab that was open.
    if (FShown)
        return;
    FShown = true;
    FfraLog->AfterDeleteMelding = [this](TPersonaLogFrame&) { Reload(); };
    // Selecting a page that is already current emits no signal. The data of the first page is
    // loaded by AfterPersonaOpen, so this does not matter.
    FPCDetails->setCurrentIndex(0);
    FInnerPages[0]->setCurrentIndex(0);
}

// --- state

int TPersonaPersoneelForm::PSID() const
{
    // A closed or empty card gives -1. This value also goes to the detail queries and the log as
    // the staff member's ID, so it has to remain a number that no staff member has.
    if (!FCDSPersona->Active() || FCDSPersona->IsEmpty())
        return -1;
    return FCDSPersona->FieldByName(S("PS_ID"))->AsInteger();
}

bool TPersonaPersoneelForm::MakeRight() const { return (RightsMask() & cMakeRight) != 0; }

bool TPersonaPersoneelForm::DeleteRight() const { return (RightsMask() & cDeleteRight) != 0; }

bool TPersonaPersoneelForm::Excluded() const
{
    // Without a card the answer is yes, so that code asking this question blocks notifications
    // instead of allowing them.
    if (!FCDSPersona->Active() || FCDSPersona->IsEmpty())
        return true;
    // Read and shifted as 64 bits, so that the test also holds for flag values beyond the range of
    // an int. Position 25 is the value 33554432.
    return (FCDSPersona->FieldByName(S("PS_FLAGS"))->AsLargeInt() & (qint64(1) << cBitGeenPersona)) != 0;
}

bool TPersonaPersoneelForm::PersonaIDOrINSZ() const
{
    if (!FCDSPersona->Active() || FCDSPersona->IsEmpty())
        return false;
    // Either identification is enough, and a value of blanks counts as missing.
    if (!FCDSPersona->FieldByName(S("PS_PERSONAID"))->AsString().trimmed().isEmpty())
        return true;
    return !FCDSPersona->FieldByName(S("PS_RIJKSREGISTERNUMMER"))->AsString().trimmed().isEmpty();
}

// The basic condition for notifications: the make right, some identification and a staff member
// who is not excluded. UpdateActions narrows it for some types and replaces it for others.
bool TPersonaPersoneelForm::CanMake() const { return MakeRight() && PersonaIDOrINSZ() && !Excluded(); }

// Returns the visible inner page, the one whose tag tells the data type. It goes from the current
// outer page to its inner tab widget by name, ignoring case, and gives null when either cannot be
// found.
QWidget* TPersonaPersoneelForm::ActiveSheet() const
{
    QWidget* top = FPCDetails->currentWidget();
    if (!top)
        return nullptr;
    QString name = top->objectName();
    const int at = name.indexOf(S("TS"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.replace(at, 2, S("PC"));
    for (QTabWidget* pc : FInnerPages)
        if (pc->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return pc->currentWidget();
    return nullptr;
}

// Returns the key of the record that belongs to a data type: the current row for residence, plage,
// benefits and lease, and the staff member for other types. It is -1 when the dataset concerned is
// closed or empty.
qint64 TPersonaPersoneelForm::CurrentDataKey(int idType) const
{
    const auto key = [](TQumoClientDataSet* ds, const char* field) -> qint64 {
        if (!ds->Active() || ds->IsEmpty())
            return -1;
        return ds->FieldByName(S(field))->AsLargeInt();
    };
    switch (TPersonaIDType(idType)) {
    case TPersonaIDType::Verblijfplaats:
        return key(FCDSVerblijfplaats, "PA_ID");
    case TPersonaIDType::Plage:
        return key(FCDSPlage, "PP_ID");
    case TPersonaIDType::Multimedia:
    case TPersonaIDType::BedrijfsWagen:
    case TPersonaIDType::Huisbewaarder:
        return key(FCDSVoordelen, "VAA_ID");
    case TPersonaIDType::FietsLease:
        return key(FcdsFietsLease, "FL_ID");
    default:
        return PSID();
    }
}

void TPersonaPersoneelForm::UpdateActions()
{
    // Dataset handlers can call this before BuildLayout has finished. Without this test the delete
    // actions below would be used as null pointers.
    if (!FALeaseVerwijderen)
        return;
    const bool make = MakeRight();
    const bool excluded = Excluded();
    const bool insz = FCDSPersona->Active() && !FCDSPersona->IsEmpty() &&
                      !FCDSPersona->FieldByName(S("PS_RIJKSREGISTERNUMMER"))->AsString().trimmed().isEmpty();
    const bool personaID = FCDSPersona->Active() && !FCDSPersona->IsEmpty() &&
                           !FCDSPersona->FieldByName(S("PS_PERSONAID"))->AsString().trimmed().isEmpty();
    const bool canMake = CanMake();
    // The detail datasets open when their tab is first visited, so for a benefit or lease this is
    // false until then.
    const auto rows = [](TQumoClientDataSet* ds) { return ds->Active() && !ds->IsEmpty(); };
    const bool overlijden = FCDSPersona->Active() && !FCDSPersona->IsEmpty() &&
                            !FCDSPersona->FieldByName(S("PS_OVERLIJDENSDATUM"))->IsNull();
    for (QAction* a : FMakeActions) {
        // Starting value for types without a case of their own, among them plage, which therefore
        // does not need an existing row.
        bool enabled = canMake;
        switch (TPersonaMeldingTypes(a->property("tag").toInt())) {
        case TPersonaMeldingTypes::GetPersoon:
            // Fetching the Persona ID requires the INSZ number; a Persona ID already on the card
            // is not enough on its own.
            enabled = make && insz && !excluded;
            break;
        case TPersonaMeldingTypes::CreatePersoon:
            // Requesting a personnel file also requires that there is no Persona ID yet, so the
            // button goes out once the staff member has one.
            enabled = make && !personaID && insz && !excluded;
            break;
        case TPersonaMeldingTypes::UpdateVerblijfPlaats:
        case TPersonaMeldingTypes::DeleteVerblijfplaats:
            enabled = canMake && rows(FCDSVerblijfplaats);
            break;
        case TPersonaMeldingTypes::UpdateOverlijden:
            // Adds to the basic condition that a date of death is filled in, since that date is
            // what the notification is about.
            enabled = make && PersonaIDOrINSZ() && overlijden && !excluded;
            break;
        case TPersonaMeldingTypes::MultimediaMelding:
        case TPersonaMeldingTypes::BedrijfsWagenMelding:
        case TPersonaMeldingTypes::HuisbewaarderMelding:
            enabled = canMake && rows(FCDSVoordelen);
            break;
        case TPersonaMeldingTypes::FietsLeaseMelding:
            enabled = canMake && rows(FcdsFietsLease);
            break;
        default:
            break;
        }
        a->setEnabled(enabled);
    }
    // Consulting follows the same condition as making, the make right included, and does not look
    // at the benefit rows.
    for (QAction* a : FConsultActions)
        a->setEnabled(canMake);
    // Deleting a platform object needs the delete right, checked again by
    // the server.
    FAPlageVerwijderen->setEnabled(DeleteRight() && rows(FCDSPlage));
    // A benefit or lease can be deleted with status 1 or 2. Status 0, status 3 and a row without a
    // status keep the button off; the null test is separate, so that the outcome does not hang on
    // how null converts to a number.
    const auto deletable = [&](TQumoClientDataSet* ds) {
        if (!DeleteRight() || !rows(ds))
            return false;
        const int status = ds->FieldByName(S("PID_STATUS"))->AsInteger();
        return !ds->FieldByName(S("PID_STATUS"))->IsNull() && (status == 1 || status == 2);
    };
    for (QAction* a : FAVoordeelVerwijderen)
        a->setEnabled(deletable(FCDSVoordelen));
    FALeaseVerwijderen->setEnabled(deletable(FcdsFietsLease));
}

// --- loading

void TPersonaPersoneelForm::AfterPersonaOpen()
{
    // Reached after every opening, also with no row; the name of the previous staff member is then
    // cleared.
    FLNaam->setText(FCDSPersona->IsEmpty() ? QString() : FCDSPersona->FieldByName(S("NaamVoornaam"))->AsString());
    // Makes PageChange fetch the details again, even when the staff member is the same as before.
    // OpenDetailDataSet resets it.
    FForceDetailrefresh = true;
    // The residences and the family follow the staff member.
    for (TQumoClientDataSet* ds : {FCDSVerblijfplaats, FCDSPersoneelGezin}) {
        // Closed first, because a new parameter value takes effect at the next opening.
        ds->Close();
        ds->ParamByName(S("PS_ID"))->SetAsInteger(PSID());
        ds->Open();
    }
    RefreshStatus();
    // Comes before PageChange, which ends by filtering the log: the log must by then hold the
    // notifications of this staff member.
    RefreshLog();
    PageChange();
    UpdateActions();
}

// Closes and opens the card, so that AfterPersonaOpen refreshes residences, statuses, log and
// visible details in one go. Make, a deletion in the log and NotifyEvent all end here.
void TPersonaPersoneelForm::Reload()
{
    FCDSPersona->DisableControls();
    FForceDetailrefresh = true;
    // Restores the controls and the flag in a destructor, so this also happens when the opening
    // raises an error. Otherwise the card would stay frozen on the screen.
    struct TEnable
    {
        TPersonaPersoneelForm* Form;
        ~TEnable()
        {
            Form->FForceDetailrefresh = false;
            Form->FCDSPersona->EnableControls();
        }
    } enable{this};
    FCDSPersona->Close();
    FCDSPersona->Open();
}

// Reads the statuses of the outer and inner tabs and puts an icon on the tabs that need attention.
// Both queries have the same parameters and columns, so one helper handles them with a different
// list of tab widgets.
void TPersonaPersoneelForm::RefreshStatus()
{
    const int ps = PSID();
    const auto status = [ps](TQumoClientDataSet* ds, const QList<QTabWidget*>& pages) {
        ds->Close();
        ds->ParamByName(S("PS_ID"))->SetAsInteger(ps);
        ds->ParamByName(S("Groeptype"))->SetAsInteger(int(TPersonaStatusVoor::svAlles));
        ds->ParamByName(S("GroepID"))->SetAsInteger(-1);
        ds->Open();
        for (QTabWidget* pc : pages)
            for (int i = 0; i < pc->count(); ++i) {
                // Stays -1 when the platform status list has no row for this tab; the tab then
                // gets no icon.
                int value = -1;
                if (ds->Locate(S("IDTYPE"), Tag(pc->widget(i))))
                    value = ds->FieldByName(S("STATUS"))->AsInteger();
                // Only 2 (red) and 3 (orange) are shown on a tab. Setting an empty icon in the
                // other cases matters, because it wipes the icon left by the previous staff
                // member.
                pc->setTabIcon(i, value == 2 || value == 3 ? StatusIcon(value) : QIcon());
                pc->widget(i)->setProperty("statusImage", value == 2 || value == 3 ? value : -1);
            }
        // The rows are needed only while the icons are set, and a later call reads them afresh.
        ds->Close();
    };
    status(FCDSAPISTATUS, {FPCDetails});
    status(FCDSOBJECTSTATUS, FInnerPages);
}

void TPersonaPersoneelForm::RefreshLog()
{
    FfraLog->SetParams(PSID(), TPersonaStatusVoor::svAlles, true, -1);
}

// Opens the dataset behind a tab when that is needed. For a benefit tab it also switches the
// filter; tabs without a detail dataset return early.
void TPersonaPersoneelForm::OpenDetailDataSet(int tag, bool force)
{
    // Resets the request for a refresh. Its value has already arrived in force, as callers pass a
    // copy.
    FForceDetailrefresh = false;
    TQumoClientDataSet* ds = nullptr;
    if (tag == TagOf(TPersonaIDType::Plage))
        ds = FCDSPlage;
    else if (VAaTypes.contains(TPersonaIDType(tag))) {
        ds = FCDSVoordelen;
        FFilterVoordeelID = tag;
    } else if (tag == TagOf(TPersonaIDType::FietsLease)) {
        ds = FcdsFietsLease;
        FFilterVoordeelID = tag;
    }
    if (!ds)
        return;
    // The parameters still hold the values of the last opening. After going from staff member 12
    // to 15 they say 12, so the rows are fetched again; on a second visit to the tab they say 15
    // and the rows are kept.
    const bool differs = !ds->Active() || ds->ParamByName(S("PS_ID"))->AsInteger() != PSID() ||
                         ds->ParamByName(S("GROEPTYPE"))->AsInteger() != int(TPersonaStatusVoor::svAlles) ||
                         ds->ParamByName(S("GROEPID"))->AsInteger() != -1;
    if (ds == FCDSVoordelen) {
        // The scroll handler stays off while the filter is switched.
        auto scroll = std::move(FCDSVoordelen->AfterScroll);
        FCDSVoordelen->AfterScroll = nullptr;
        if (force || differs) {
            ds->Close();
            ds->Open();
        }
        // The filter compares with FFilterVoordeelID, and the dataset cannot see that this value
        // has changed. Switching the filter off and on makes it test the rows again: going from
        // Multimedia to Huisbewaarder hides the first kind and shows the second.
        FCDSVoordelen->SetFiltered(false);
        FCDSVoordelen->SetFiltered(true);
        // From here on scrolling updates the log filter again. The callers run FilterLog
        // themselves, which makes up for the scrolls that were suppressed.
        FCDSVoordelen->AfterScroll = std::move(scroll);
        return;
    }
    if (force || differs) {
        ds->Close();
        ds->Open();
    }
}

// Runs after a change of the outer page or of most inner pages, and after the card has loaded. The
// details are opened first, because FilterLog takes its key from the current detail row.
void TPersonaPersoneelForm::PageChange()
{
    if (!FCDSPersona->Active())
        return;
    QWidget* sheet = ActiveSheet();
    if (sheet)
        OpenDetailDataSet(Tag(sheet), FForceDetailrefresh);
    // Uses the server's date, so that the result does not depend on the clock of the workstation.
    // With no visible page the tag is 0 and this is skipped.
    if (Tag(sheet) == TagOf(TPersonaIDType::FiscaleToestand) && FCDSPersoneelGezin->Active())
        FfraFiscaal->Calculate(FCDSPersoneelGezin, GetConnection()->GetServerDateTime().date());
    FilterLog();
    UpdateActions();
}

void TPersonaPersoneelForm::BenefitsPageChange()
{
    if (!FCDSPersona->Active())
        return;
    QWidget* sheet = ActiveSheet();
    const int tag = Tag(sheet);
    // No forced fetch: the rows of all benefit types are already in the shared dataset, unless it
    // is closed or belongs to another staff member.
    OpenDetailDataSet(tag, false);
    FFilterVoordeelID = tag;
    FilterLog();
    UpdateActions();
}

// Limits the log to the data type of the visible page and to its current record. On the residence
// page that is the selected residence, on the payment page the staff member.
void TPersonaPersoneelForm::FilterLog()
{
    QWidget* sheet = ActiveSheet();
    if (!sheet) {
        // Without a visible page the set of types is empty and the key is 0, so that no filter of
        // an earlier page remains.
        FfraLog->SetIDTypes(TPersonaIDTypes{});
        FfraLog->SetFilterDataFK(0);
    } else {
        const int tag = Tag(sheet);
        FfraLog->SetIDTypes(TPersonaIDTypes{TPersonaIDType(tag)});
        FfraLog->SetFilterDataFK(CurrentDataKey(tag));
    }
    FfraLog->ApplyFilter();
}

// --- actions

void TPersonaPersoneelForm::Make(QAction* action)
{
    QWidget* sheet = ActiveSheet();
    const int tag = Tag(sheet);
    // RaiseClientError leaves the method by an exception, so the code below can count on a real
    // page and a positive type.
    if (!sheet || tag <= 0)
        Qumoutils::RaiseClientError(S("Kon datatype niet bepalen "));
    const auto idType = TPersonaIDType(tag);
    qint64 key = -1;
    switch (idType) {
    case TPersonaIDType::Verblijfplaats:
        key = CurrentDataKey(tag);
        break;
    case TPersonaIDType::Plage:
        key = CurrentDataKey(tag);
        break;
    case TPersonaIDType::Multimedia:
    case TPersonaIDType::BedrijfsWagen:
    case TPersonaIDType::Huisbewaarder:
        // Checks that the current row really is of this page's type, because three types share the
        // dataset. If it is not, the key stays -1 and no record of another type is passed on.
        if (FCDSVoordelen->Active() && !FCDSVoordelen->IsEmpty() &&
            FCDSVoordelen->FieldByName(S("VAA_PERSONAIDTYPE"))->AsString().trimmed().toInt() == tag)
            key = FCDSVoordelen->FieldByName(S("VAA_ID"))->AsLargeInt();
        break;
    case TPersonaIDType::FietsLease:
        key = CurrentDataKey(tag);
        break;
    default:
        // Types without their own record may use the staff member's ID as key, but only when they
        // are listed as bound to the person. A newly added type therefore fails here until it has
        // been given a key.
        if (!PersoonsGebondenIDS.contains(idType))
            Qumoutils::RaiseClientError(S("Kon de dataID niet bepalen"));
        key = PSID();
        break;
    }
    const int pemID = TPersonaMeldingForm::ShowMeldingForm(
        this, TPersonaMeldingTypes(action->property("tag").toInt()), FDSPersona, PSID(),
        FCDSPersona->FieldByName(S("PS_NAAM"))->AsString(), FCDSPersona->FieldByName(S("PS_VOORNAAM"))->AsString(),
        key, idType);
    // The form's answer -1 means there is nothing to show. Any other value is the ID of a
    // notification, which may have changed statuses and details, so the whole card is read again.
    if (pemID != -1)
        Reload();
}

void TPersonaPersoneelForm::Consult(QAction* action)
{
    const auto type = TPersonaMeldingTypes(action->property("tag").toInt());
    // A range test on enumeration values: it works as long as the benefit and lease types stand
    // next to each other, from MultimediaMelding up to FietsLeaseMelding.
    if (int(type) < int(TPersonaMeldingTypes::MultimediaMelding) || int(type) > int(TPersonaMeldingTypes::FietsLeaseMelding))
        Qumoutils::RaiseClientError(S("Ongekend meldingtype voor GetRaadplegingDataID"));
    const int result = TPersonaMeldingForm::ShowRaadplegingForm(
        this, type, FDSPersona, PSID(), FCDSPersona->FieldByName(S("PS_NAAM"))->AsString(),
        FCDSPersona->FieldByName(S("PS_VOORNAAM"))->AsString(), PSID(), TPersonaIDType::Persoon);
    // A consultation adds to the log but does not change the card, so refreshing the log is
    // enough.
    if (result != -1)
        RefreshLog();
}

void TPersonaPersoneelForm::DeletePlage()
{
    if (!FCDSPlage->Active() || FCDSPlage->IsEmpty())
        return;
    // The order of the values is fixed by the job: institution, staff member, record key, data
    // type, and a last place that RunDelete fills. The last argument asks for a new fetch only
    // when the plage page is in front.
    RunDelete({FCDSPlage->FieldByName(S("PP_INSTELLING_FK"))->Value(),
               FCDSPlage->FieldByName(S("PP_PERSONEEL_FK"))->AsInteger(),
               FCDSPlage->FieldByName(S("PP_ID"))->AsLargeInt(), TagOf(TPersonaIDType::Plage), QVariant()},
              Tag(ActiveSheet()) == TagOf(TPersonaIDType::Plage));
}

void TPersonaPersoneelForm::DeleteVoordeel(bool lease)
{
    TQumoClientDataSet* ds = lease ? FcdsFietsLease : FCDSVoordelen;
    if (!ds->Active() || ds->IsEmpty())
        return;
    // Has the same five places as for a plage. Key field and data type depend on the dataset:
    // FL_ID for a lease, VAA_ID for a benefit, whose type is that of the visible page.
    RunDelete({ds->FieldByName(S("IS_ID"))->Value(), PSID(),
               ds->FieldByName(S(lease ? "FL_ID" : "VAA_ID"))->AsLargeInt(),
               lease ? TagOf(TPersonaIDType::FietsLease) : Tag(ActiveSheet()), QVariant()},
              true);
}

// Runs the delete job and handles its answer for plage, benefits and leases alike. The list must
// have five values, because the place with index 4 is overwritten below.
void TPersonaPersoneelForm::RunDelete(const QVariantList& values, bool forcePage)
{
    QVariantList data = values;
    // The session's text for the platform: sent, never kept or shown here.
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    data[4] = dm ? dm->GetServerID() : QString();
    const QString answer = ExecuteJob(JobPersonaVerwijdering, -1, CreateJobData(data));
    auto result = std::make_unique<TQumoCreateMeldingResult>();
    result->FromJsonString(answer);
    if (result->SuccesSend()) {
        // After a successful deletion the tab icons, the log and the details are out of date. The
        // flag is set just before PageChange, which passes it on and has it reset.
        RefreshStatus();
        RefreshLog();
        FForceDetailrefresh = forcePage;
        PageChange();
        return;
    }
    FfraLog->Refresh();
    // After a failure the log is moved to the notification concerned and its second page is
    // opened, so that the user sees what went wrong. An ID of -1 means that there is no
    // notification to go to.
    if (result->PEMID() != -1 && FfraLog->CDSMeldingen()->Locate(S("PEM_ID"), result->PEMID()))
        FfraLog->PCLog()->setCurrentIndex(1);
}

// --- printing and events

void TPersonaPersoneelForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    TQumoClientDataSet* log = FfraLog->CDSMeldingen();
    // Printing always concerns the current notification of the log. AllowsPrint lets an empty log
    // through, so this is where the user gets the message.
    if (!log || !log->Active() || log->IsEmpty())
        Qumoutils::RaiseClientError(S("Geem melding geslecteerd"));
    // Gives the report its selection as text: for notification 481 the parameter is PEM_ID=481.
    params << S("PEM_ID=%1").arg(log->FieldByName(S("PEM_ID"))->AsInteger());
    AddSignParams(params);
}

// Returns the type of the log's current notification, or -1 when there is no row or the number is
// unknown. A result of 0 or more can therefore be cast to TPersonaMeldingTypes and used as an
// index.
int TPersonaPersoneelForm::LogType() const
{
    TQumoClientDataSet* log = FfraLog ? FfraLog->CDSMeldingen() : nullptr;
    if (!log || !log->Active() || log->IsEmpty())
        return -1;
    const int type = log->FieldByName(S("PEM_TYPEMELDING"))->AsInteger();
    return type >= 0 && type < PersonaTypes::EnumCount<TPersonaMeldingTypes> ? type : -1;
}

QString TPersonaPersoneelForm::GetReportFileName(const QString& reportName)
{
    // Comes before the request for the print manager, which may not have been set up yet. If there
    // is still none, the plain file name is returned for the fiche.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    if (reportName.compare(S(cReportName), Qt::CaseInsensitive) == 0)
        return manager ? manager->ReportFileOrShipped(S(cReportFile), S(":/staffgov/reports")) : S(cReportFile);
    return TQumoDBForm::GetReportFileName(reportName);
}

// The fiche's data: the log's current notification as its request class
// reads it, read again through the log's notification viewer.
void TPersonaPersoneelForm::GetReportDataFile(const QString& dataName, QString& fileName)
{
    // An empty name tells the caller that there is no data file. Every early return below relies
    // on this having been done first.
    fileName.clear();
    const int type = LogType();
    if (type < 0 || !TPersonaUtils::EnableReportDataset(dataName, TPersonaMeldingTypes(type)))
        return;
    TQumoClientDataSet* log = FfraLog->CDSMeldingen();
    TPersonaMeldingViewerFrame* viewer = FfraLog->fraDetails();
    // Points the viewer at the notification, after which its dataset holds the stored request.
    // Reading that dataset before this call would give the request of an earlier notification.
    viewer->SetPemID(log->FieldByName(S("PEM_ID"))->AsInteger());
    TQumoClientDataSet* vraag = viewer->CDSLog;
    if (!vraag->Active() || vraag->IsEmpty())
        return;
    const QString json = vraag->FieldByName(S("PEM_REQUESTDATA"))->AsString();
    const int method = vraag->FieldByName(S("PEM_METHOD"))->AsInteger();
    const int flags = log->FieldByName(S("PEM_FLAGS"))->AsInteger();
    // Guards the cast to THTTPMethod below, since the number comes from a stored row.
    if (method < 0 || method >= PersonaTypes::EnumCount<THTTPMethod>)
        return;
    TDataSet data;
    data.SetName(dataName);
    // Rebuilds the dataset from the stored JSON. The last argument tells which key names to
    // expect: flags of 12 contain bit 8 and mean short keys, flags of 4 mean the long ones.
    TPersonaUtils::PersonaVraagToDataset(TPersonaMeldingTypes(type), THTTPMethod(method), &data, json,
                                         (flags & cCompactVlag) != 0);
    if (!data.Active())
        return;
    // Makes the freshly added rows ordinary data, so that the file does not also carry a log of
    // pending changes.
    data.MergeChangeLog();
    // The name is chosen once and reused, so later prints overwrite the same file and the
    // destructor has just one to remove.
    if (FReportCDSFileName.isEmpty()) {
        Appqumoglue::MaybeInitAppPrint();
        const QString temp = Printmanager::PrintManager()->TempDataFilename();
        const QFileInfo info(temp);
        // Removes the temporary file itself; only its folder and base name are used. A name such
        // as rep12.tmp leads to rep12.CDS in the same folder.
        QFile::remove(temp);
        FReportCDSFileName = info.dir().filePath(info.completeBaseName() + S(".CDS"));
    }
    data.SaveToFile(FReportCDSFileName);
    fileName = FReportCDSFileName;
}

bool TPersonaPersoneelForm::AllowsPrint() const
{
    if (!TQumoDBForm::AllowsPrint())
        return false;
    TQumoClientDataSet* log = FfraLog ? FfraLog->CDSMeldingen() : nullptr;
    // With an empty log printing stays allowed, and DoOnGetPrintParams then explains that no
    // notification is selected.
    if (!log || !log->Active() || log->IsEmpty())
        return true;
    // Depends on the order of THTTPMethod: methods before mtGET can be printed, mtGET and those
    // after it cannot.
    return log->FieldByName(S("PEM_METHOD"))->AsInteger() < int(THTTPMethod::mtGET);
}

// --- signing

namespace {

// Gives a field of the log's current row, or null when the log has no dataset, no row or no such
// field. The dataset owns the field, so the pointer should not be kept after use.
const TField* LogField(TPersonaLogFrame* log, const char* name)
{
    TQumoClientDataSet* ds = log->CDSMeldingen();
    return ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(S(name)) : nullptr;
}

// Turns a missing row, a missing field and a null value all into -1, so that the signing methods
// below need no checks of their own.
int LogInt(TPersonaLogFrame* log, const char* name)
{
    const TField* f = LogField(log, name);
    return f && !f->IsNull() ? f->AsInteger() : -1;
}

} // namespace

QString TPersonaPersoneelForm::PackageName(const QString&)
{
    const int type = LogInt(FfraLog, "PEM_TYPEMELDING");
    // The type is checked against the enumeration before it is used as an index; without a known
    // type the description stays empty.
    const QString omschrijving =
        type >= 0 && type < PersonaTypes::EnumCount<TPersonaMeldingTypes>
            ? PersonaTypes::cPersonaMeldingTypes[TPersonaMeldingTypes(type)].Omschrijving.toString()
            : QString();
    const QString naam = FCDSPersona->Active() && !FCDSPersona->IsEmpty()
                             ? FCDSPersona->FieldByName(S("NaamVoornaam"))->AsString()
                             : QString();
    // Passing both texts in one arg call fills them in a single pass, so a percent sign with a
    // digit inside the description is not taken for a place to fill.
    return S("Persona melding %1 - %2").arg(omschrijving, naam);
}

QString TPersonaPersoneelForm::DocumentName(const QString& reportDefinition) { return PackageName(reportDefinition); }

int TPersonaPersoneelForm::GetPersoonID() { return PSID(); }

int TPersonaPersoneelForm::GetDocumentSourceType()
{
    TQumoParamClientDataset types(S("DSDT"), GetConnection());
    // The document type code is PM followed by the notification type, so type 7 is looked up as
    // PM7. Without a current notification the code becomes PM-1.
    return int(types.IDFromCode(S("PM%1").arg(LogInt(FfraLog, "PEM_TYPEMELDING"))));
}

int TPersonaPersoneelForm::GetDocumentSourceId() { return LogInt(FfraLog, "PEM_ID"); }

TField* TPersonaPersoneelForm::GetInstellingIDField()
{
    TQumoClientDataSet* ds = FfraLog->CDSMeldingen();
    // Tests for an open dataset but not for rows, so the field may be returned while the log is
    // empty. The log's dataset remains its owner.
    return ds && ds->Active() ? ds->FindField(S("PEM_INSTELLING_FK")) : nullptr;
}

int TPersonaPersoneelForm::GetStafPsID() { return LogInt(FfraLog, "PEM_HANDTEKENINGVAN_FK"); }

// --- events

void TPersonaPersoneelForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TQumoDBForm::NotifyEvent(event);
    if (event.Type != 0 || event.Sender.compare(S(cMeldingFormClass), Qt::CaseInsensitive) != 0)
        return;
    // An event whose key is this class's own name causes no reload here, because Make already
    // reloads when its form returns an ID. With a closed card there is nothing to read again.
    if (event.Key.compare(StaticClassName(), Qt::CaseInsensitive) != 0 && FCDSPersona->Active())
        Reload();
    // Set in both cases, so an event that needed no reload also counts as dealt with.
    event.Handled = true;
}
