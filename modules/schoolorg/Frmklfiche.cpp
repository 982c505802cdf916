/*
 * The class screen of an institution: a grid with a record card, free fields, free parameters and
 * flag boxes, and links to the forms that hang under a class. When a master is set, the server
 * date is fetched first, then the lookups are tied to the institution, and then the school-year
 * list is reopened. That reopening finds the work year, which new classes receive, and decides
 * whether a calendar may be linked yet. Each class row also carries the subject package of its
 * standard class group, so after a post the form creates that group or updates its package through
 * separate server commands.
 */
#include "Frmklfiche.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

constexpr auto cKlasProvider = "DSPKLFiche";
constexpr auto cActionsProvider = "DSPDidditActions";
constexpr auto cKalenderProvider = "DSPSelectKalender";
constexpr auto cTijdsvensterProvider = "DSPSelectTijdsvenster";
constexpr auto cStandaardKlasgroep = "SchoolorgStandaardKlasgroep";
constexpr auto cStandaardPakket = "SchoolorgStandaardVakkenpakket";
// The %s is left for ApplyLabelCaptions to fill in, unlike the %1 texts elsewhere, which are
// completed here with arg().
constexpr auto cLabelNietGevonden = "Kon label \"%s\" niet vinden.";
// A calendar may be linked this many days before the school year starts.
constexpr int cKalenderDagenVooraf = 12;
// Sent with a KL_ID when a Diddit action is queued; the class-group form sends 4 with a KG_ID.
constexpr int cBronKlas = 3;

} // namespace

TKLFicheForm::TKLFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Klassen"));
    SetTabCaption(S("Klassen"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISOrganisatieForm"));

    // The handler keeps its own copy of the dataset pointer, so it goes on working after the
    // constructor and this helper are gone. It must be given only datasets that have a WerkDatum
    // parameter, and the date is read again at each open.
    const auto werkDatum = [](TQumoClientDataSet* cds) {
        cds->BeforeOpen = [cds](TDataSet&) {
            cds->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
        };
    };
    CDSSchooljaar = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaar"));
    CDSSchooljaar->SetReadOnly(true);
    // The handler uses the calendar controls, which are made further down. That works because this
    // list is opened from DoSetMasterBrowser and not in the constructor.
    CDSSchooljaar->AfterOpen = [this](TDataSet& dataSet) { CDSSchooljaarAfterOpen(dataSet); };
    CDSVestigingen = CreateClientDataSet(S("DSPSelectVPPerIS"), S("CDSVestigingen"));
    CDSVestigingen->SetReadOnly(true);
    CDSLokalen = CreateClientDataSet(S("DSPSelectLokaalPerIS"), S("CDSLokalen"));
    CDSLokalen->SetReadOnly(true);
    CDSVakkenpakket = CreateClientDataSet(S("DSPSelectVakkenpakket"), S("CDSVakkenpakket"));
    CDSVakkenpakket->SetReadOnly(true);
    werkDatum(CDSVakkenpakket);
    CDSKalender = CreateClientDataSet(S(cKalenderProvider), S("CDSKalender"));
    CDSKalender->SetReadOnly(true);
    werkDatum(CDSKalender);
    CDSKalender->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AK_CODE", "Code"}, {"AK_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"AK_ID", "AK_SCHOOLJAAR_FK"});
    };
    // A class takes a detailed time window only.
    CDSTijdsvenster = CreateClientDataSet(S(cTijdsvensterProvider), S("CDSTijdsvenster"));
    CDSTijdsvenster->SetReadOnly(true);
    CDSTijdsvenster->AfterOpen = [](TDataSet& dataSet) {
        // The filter is set again at each open and works on the rows already fetched: windows with
        // another TV_TYPE are loaded but not offered.
        dataSet.SetFilter(S("TV_TYPE=1"));
        dataSet.SetFiltered(true);
        dataSet.SetDisplayLabels({{"TV_CODE", "Code"}, {"TV_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"TV_ID", "TV_TYPE"});
    };
    CDSUurschema = Schoolorgutils::CreateISParam(*this, "USKA", "CDSUurschema");
    CDSKLVVC = Schoolorgutils::CreateISParam(*this, "KLVVC", "CDSKLVVC");
    CDSKLVVC->Sort(S("P_CODE"));
    // Fills the list in the order 1 to 5, so that index i - 1 belongs to KL_VRIJPARAM i. The
    // controls below depend on that order. The converted names are temporaries that live until the
    // call returns.
    for (int i = 1; i <= 5; ++i)
        CDSVrijParams << Schoolorgutils::CreateISParam(*this, QStringLiteral("KLVP%1").arg(i).toLatin1().constData(),
                                                       QStringLiteral("CDSVrijParam%1").arg(i).toLatin1().constData());
    CDSActions = CreateClientDataSet(S(cActionsProvider), S("CDSActions"));
    CDSActions->SetIDField(S("SQA_ID"));

    CDSKLFiche = CreateClientDataSet(S(cKlasProvider), S("CDSKLFiche"));
    CDSKLFiche->SetIDField(S("KL_ID"));
    CDSKLFiche->Sort(S("KL_CODE"));
    werkDatum(CDSKLFiche);
    CDSKLFiche->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KL_CODE", "Code"},
                                  {"KL_OMSCHRIJVING", "Klas Omschrijving"},
                                  {"VP_CODE", "Vestiging"},
                                  {"VP_NAAM", "Vestiging naam"},
                                  {"LokaalCode", "Lokaal"},
                                  {"LokaalOmschrijving", "Lokaal Omschrijving"},
                                  {"KL_MAXLEERLINGEN", "Max. lln"},
                                  {"KG_VAKKENPAKKET_FK", "Vakkenpakket"}});
        // Everything is hidden first and only the named columns are shown again, so new provider
        // fields do not turn up in the grid by themselves.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"KL_CODE", "KL_OMSCHRIJVING", "VP_CODE", "VP_NAAM", "LokaalCode",
                                 "LokaalOmschrijving", "KL_MAXLEERLINGEN"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        // KG_VAKKENPAKKET_FK is a field of the standard class group that travels in the class row.
        // It is required because CDSKLFicheAfterPost passes it on to that group.
        Schoolorgutils::SetRequired(dataSet, {"KL_CODE", "KL_SCHOOLJAAR_FK", "KL_VESTIGINGSPLAATS_FK",
                                              "KG_VAKKENPAKKET_FK"});
        // Never a negative maximum.
        dataSet.FieldByName(S("KL_MAXLEERLINGEN"))->OnChange = [](TField& field) {
            // An empty maximum stays empty, and -5 becomes 0. Setting the field from its own
            // OnChange can call the handler again, but 0 is no longer negative, so it ends there.
            if (!field.IsNull() && field.AsInteger() < 0)
                field.SetAsInteger(0);
        };
    };
    CDSKLFiche->OnNewRecord = [this](TDataSet& dataSet) {
        // The id is 0 until the school-year list has been opened; the year is then left empty
        // rather than filled with a key that means nothing.
        if (FSchooljaarID > 0)
            dataSet.FieldByName(S("KL_SCHOOLJAAR_FK"))->SetAsInteger(FSchooljaarID);
        if (FInstelling && FInstelling->DataSet())
            dataSet.FieldByName(S("KL_INSTELLING_FK"))
                ->SetValue(FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value());
        // The only location of the institution is the class's.
        if (CDSVestigingen->Active() && CDSVestigingen->RecordCount() == 1) {
            CDSVestigingen->First();
            dataSet.FieldByName(S("KL_VESTIGINGSPLAATS_FK"))
                ->SetValue(CDSVestigingen->FieldByName(S("VP_ID"))->Value());
        }
        dataSet.FieldByName(S("KL_FLAGS"))->SetAsInteger(0);
    };
    // Runs before the row is stored, for two reasons: the code can still be corrected, and the old
    // subject package can still be read.
    CDSKLFiche->BeforePost = [this](TDataSet& dataSet) {
        TField* code = dataSet.FieldByName(S("KL_CODE"));
        // The field is written only when trimming changes something: " 3A " becomes "3A", while
        // "3A" is not touched.
        if (code->AsString() != code->AsString().trimmed())
            code->SetAsString(code->AsString().trimmed());
        // Kept for CDSKLFicheAfterPost, because after the post the old value can no longer be told
        // from the new one.
        FPakketVoorPost = dataSet.FieldByName(S("KG_VAKKENPAKKET_FK"))->OldValue();
    };
    CDSKLFiche->AfterPost = [this](TDataSet&) { CDSKLFicheAfterPost(); };
    CDSKLFiche->AfterScroll = [this](TDataSet&) { UpdateDiddit(); };
    DSKLFiche = CreateDataSource(CDSKLFiche);
    SetMainDataSource(DSKLFiche);
    SetMasterKey(CDSKLFiche, S("IS_ID"));
    SetFieldsToParams({S("KL_ID")});

    // The forms are named by text, so the compiler does not notice when one of these classes is
    // renamed; the name has to be changed here too.
    AddFormLink(S("Klasgroepen"), S("Klasgroepen"), S("TKGFichePerKlasForm"), true);
    AddFormLink(S("Contactpersonen"), S("Contactpersonen"), S("TKLContactForm"));
    AddFormLink(S("Leseenheden"), S("Leseenheden"), S("TLesEenheidPerKlasForm"));
    AddFormLink(S("Lesactiviteiten"), S("Lesactiviteiten"), S("TLesActiviteitPerKlasForm"));
    AddFormLink(S("Memos"), S("Memos"), S("TKlasMemoForm"));
    AddReportDef(S("Fiche"), S("FKlas.arf"), true);
    AddReportDef(S("Lijst klasgroepen"), S("OKlasKG.arf"));
    AddReportDef(S("Lijst leerlingen per klas"), S("OKlasLL.arf"));

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBKlas"));
    BDiddit = new QPushButton(S("Naar Diddit sturen"), this);
    BDiddit->setObjectName(S("BDiddit"));
    BDiddit->setEnabled(false);
    connect(BDiddit, &QPushButton::clicked, this, Guarded([this] { BDidditClick(); }));
    tools->addWidget(BDiddit);
    auto* grid = Schermdelen::Grid(this, "GKlassen", DSKLFiche);

    auto* pages = Named<QTabWidget>(S("PCKlas"), this);
    auto* fiche = new QWidget(pages);
    auto* form = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(form, fiche, "EDCode", DSKLFiche, "KL_CODE", "&Code");
    Schoolorgutils::AddEdit(form, fiche, "EDOmschrijving", DSKLFiche, "KL_OMSCHRIJVING", "&Omschrijving");
    // Makes a lookup, binds it to a class field and adds it to the card. It returns the control so
    // that the caller can go on with settings only some lookups need, such as read-only or a
    // record form. It captures by reference and is therefore for use inside this constructor only.
    const auto lookup = [&](const char* name, const char* caption, TQumoClientDataSet* cds, const char* id,
                            const char* display, const char* field) {
        auto* edit = Named<TQumoLookupEdit>(S(name), fiche);
        edit->SetLookupDataSet(cds, S(id), S(display));
        edit->Bind(DSKLFiche, S(field));
        form->addRow(S(caption), edit);
        return edit;
    };
    // The year is shown but not chosen: OnNewRecord fills in the work year.
    lookup("LESchooljaar", "&Schooljaar", CDSSchooljaar, "SJ_ID", "SJ_CODE", "KL_SCHOOLJAAR_FK")->SetReadOnly(true);
    lookup("LEVestiging", "&Vestigingsplaats", CDSVestigingen, "VP_ID", "VP_CODE", "KL_VESTIGINGSPLAATS_FK")
        ->SetRecordForm(S("TVPFicheForm"), {S("IS_ID")});
    lookup("LELokaal", "&Lokaal", CDSLokalen, "LK_ID", "LK_CODE", "KL_LOKAAL_FK")
        ->SetRecordForm(S("TLokaalForm"), {S("IS_ID")});
    lookup("LEUurschema", "Lesuurschema", CDSUurschema, "P_ID", "P_OMSCHRIJVING", "KL_UURSCHEMA_FKP");
    auto* max = Schoolorgutils::AddEdit(form, fiche, "EDMaxLeerlingen", DSKLFiche, "KL_MAXLEERLINGEN", "Max. leerlingen");
    // Limits what can be typed to 0 up to 9999. The OnChange above also catches negative values
    // that reach the field without passing through this box.
    max->setValidator(new QIntValidator(0, 9999, max));
    lookup("LEVakkenpakket", "Standaard klasgroep: &vakkenpakket", CDSVakkenpakket, "VK_ID", "VK_CODE",
           "KG_VAKKENPAKKET_FK")
        ->SetRecordForm(S("TVakkenpakketForm"), {S("IS_ID")});
    // The label, the box and the info line are kept as members, unlike the other lookups, because
    // CDSSchooljaarAfterOpen switches them on and off.
    LKalender = new QLabel(S("&Kalender"), fiche);
    LKalender->setObjectName(S("LKalender"));
    CBKalender = Schermdelen::Keuze(fiche, "CBKalender", CDSKalender, "AK_ID", "AK_CODE");
    CBKalender->Bind(DSKLFiche, S("KL_KALENDER_FK"));
    CBKalender->SetRecordForm(S("TKalenderForm"), {S("IS_ID")});
    // The label's shortcut must land on the edit box inside the lookup, not on the composite
    // control around it.
    LKalender->setBuddy(CBKalender->Editor());
    form->addRow(LKalender, CBKalender);
    LKalenderInfo = new QLabel(fiche);
    LKalenderInfo->setObjectName(S("LKalenderInfo"));
    // Hidden until the school-year list has been opened and it is known whether a calendar may be
    // linked.
    LKalenderInfo->setVisible(false);
    form->addRow(QString(), LKalenderInfo);
    lookup("LETijdsvenster", "&Tijdsvenster", CDSTijdsvenster, "TV_ID", "TV_CODE", "KL_TIJDSVENSTER_FK");
    pages->addTab(fiche, S("Fiche"));

    PVrijeVelden = new QWidget(pages);
    PVrijeVelden->setObjectName(S("PVrijeVelden"));
    auto* vrij = new QGridLayout(PVrijeVelden);
    // Both loops fill one grid: text fields 1 to 5 take rows 0 to 4, and dates 1 to 4, placed at i
    // + 4, take rows 5 to 8. Adding a text field means moving the dates down.
    for (int i = 1; i <= 5; ++i)
        Schoolorgutils::AddFreeField(vrij, i - 1, S("VELD%1").arg(i), S("VELD%1").arg(i), DSKLFiche,
                                     S("KL_VRIJVELD%1").arg(i));
    for (int i = 1; i <= 4; ++i)
        Schoolorgutils::AddFreeField(vrij, i + 4, S("DAT%1").arg(i), S("DAT%1").arg(i), DSKLFiche,
                                     S("KL_VRIJDATUM%1").arg(i), true);
    pages->addTab(PVrijeVelden, S("Vrije velden"));

    PVrijeParameters = new QWidget(pages);
    PVrijeParameters->setObjectName(S("PVrijeParameters"));
    auto* params = new QGridLayout(PVrijeParameters);
    for (int i = 1; i <= 5; ++i)
        Schoolorgutils::AddFreeParam(params, i - 1, S("PARM%1").arg(i), S("PARM%1").arg(i), CDSVrijParams.at(i - 1),
                                     DSKLFiche, S("KL_VRIJPARAM%1_FKP").arg(i));
    pages->addTab(PVrijeParameters, S("Vrije parameters"));

    auto* andere = new QWidget(pages);
    auto* andereLayout = new QVBoxLayout(andere);
    // Pairs of a bit in KL_FLAGS and its caption. Mind the sense of each caption: some bits switch
    // something off when ticked ("niet"), others switch it on. The bit numbers are stored data, so
    // giving one another meaning changes existing classes.
    const std::pair<int, const char*> flags[] = {{24, "klas niet synchroniseren met Bingel"},
                                                 {25, "Stages mogelijk (klas tonen in dimonascherm)"},
                                                 {26, "klas niet synchroniseren met DIABE"},
                                                 {29, "klas synchroniseren met Quickstage"},
                                                 {30, "klas niet synchroniseren met Oudermailer"}};
    for (const auto& [bit, caption] : flags) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(bit), andere);
        box->setText(S(caption));
        // The five boxes share one integer field, each with its own bit: the box for 24 stands for
        // the value 16777216. A new row starts with KL_FLAGS at 0, so none is ticked.
        box->Bind(DSKLFiche, S("KL_FLAGS"), bit);
        andereLayout->addWidget(box);
    }
    andereLayout->addStretch();
    pages->addTab(andere, S("Andere"));

    Schoolorgutils::StackLayout(this, {tools, grid, pages});
}

TKLFicheForm::~TKLFicheForm() = default;

// The order counts: the server date before the school years, because their AfterOpen compares with
// it, and the school years before the base form, so that the work year is known when the base form
// goes on with the new master.
void TKLFicheForm::DoSetMasterBrowser(TDataSource* master)
{
    FServerDatum = GetConnection()->GetServerDatum();
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    QList<TQumoClientDataSet*> followers{CDSVestigingen,  CDSLokalen,   CDSVakkenpakket, CDSKalender,
                                         CDSTijdsvenster, CDSUurschema, CDSKLVVC};
    followers << CDSVrijParams;
    for (TQumoClientDataSet* cds : followers)
        Schoolorgutils::FollowInstelling(FInstelling, {cds});
    // Closed and opened again even when it is already open, so that AfterOpen runs anew and takes
    // up a changed work year or server date.
    if (CDSSchooljaar->Active())
        CDSSchooljaar->Close();
    CDSSchooljaar->Open();
    if (FInstelling) {
        // QTabWidget puts its pages in an inner stack, so the parent of this page holds the other
        // pages as well. That way the captions of the free parameters are reached too, not just
        // those of the free fields.
        Schoolorgutils::ApplyLabelCaptions(*PVrijeVelden->parentWidget(), *CDSKLVVC, S(cLabelNietGevonden));
    }
    TQumoDBForm::DoSetMasterBrowser(master);
    UpdateDiddit();
}

// Places the list on the work year and derives from it what the form needs: the id for new classes
// and the first day on which a calendar may be linked. If the year is missing the error comes
// before any member is changed.
void TKLFicheForm::CDSSchooljaarAfterOpen(TDataSet& dataSet)
{
    // A partial match is enough: SJ_CODE only has to begin with the text of the work year.
    if (!dataSet.Locate(S("SJ_CODE"), QVariant(Adminprefs::WerkJaarAsString()), TLocateOptions(loPartialKey)))
        Qumoutils::RaiseClientError(S("Kon schooljaar %1 niet vinden.").arg(Adminprefs::WerkJaar()));
    FSchooljaarID = dataSet.FieldByName(S("SJ_ID"))->AsInteger();
    // For a year valid from 1 September the first day is 20 August, twelve days earlier. That day
    // itself counts, since the comparison is >=.
    FKalenderVanaf = dataSet.FieldByName(S("SJ_GELDIGVAN"))->AsDate().addDays(-cKalenderDagenVooraf);
    FMagKalender = FServerDatum >= FKalenderVanaf;
    // Before that day the box stays in place but is disabled, and its label gives way to the info
    // line with the date. The label and the info line are never both switched on.
    CBKalender->setEnabled(FMagKalender);
    LKalender->setEnabled(FMagKalender);
    LKalender->setVisible(FMagKalender);
    LKalenderInfo->setText(
        S("De kalender kan pas gekoppeld worden vanaf %1.").arg(FKalenderVanaf.toString(S("dd/MM/yyyy"))));
    LKalenderInfo->setVisible(!FMagKalender);
}

// Keeps the standard class group in step with the class row, with commands sent directly to the
// server instead of through a dataset. It needs the FPakketVoorPost that BeforePost has just
// saved.
void TKLFicheForm::CDSKLFicheAfterPost()
{
    // The standard class group carries the class's subject package.
    const QVariant klas = CDSKLFiche->FieldByName(S("KL_ID"))->Value();
    const QVariant pakket = CDSKLFiche->FieldByName(S("KG_VAKKENPAKKET_FK"))->Value();
    IQumoAppServer& server = GetConnection()->Server();
    // No KG_ID means that the class has no standard group yet, as with a new class, so one is made
    // whatever the old package was. The new id is asked for under the provider of the class
    // groups, since it is a KG_ID and not a KL_ID.
    if (CDSKLFiche->FieldByName(S("KG_ID"))->IsNull()) {
        const qint64 id = GetConnection()->GetNewID(S("DSPKGFiche"));
        server.ExecuteCommand(S(cStandaardKlasgroep), {{S("KG_ID"), id}, {S("KL_ID"), klas},
                                                        {S("KG_VAKKENPAKKET_FK"), pakket}});
    } else if (pakket != FPakketVoorPost) {
        // Reached only when the group exists and its package differs. Changing just the
        // description of a class, for instance, sends no command at all.
        server.ExecuteCommand(S(cStandaardPakket), {{S("KL_ID"), klas}, {S("KG_VAKKENPAKKET_FK"), pakket}});
    }
}

// Called at each move to another row and once more after a change of master, when the list may be
// closed or empty. The flag is read only if there is a row, and only "+" enables the button.
void TKLFicheForm::UpdateDiddit()
{
    BDiddit->setEnabled(CDSKLFiche->Active() && !CDSKLFiche->IsEmpty()
                        && CDSKLFiche->FieldByName(S("IS_HEEFTDIDDIT"))->AsString() == S("+"));
}

// Queues one action carrying the class's KL_ID, which stands for all its groups, where the
// class-group form queues a single KG_ID. It is stamped with the server's time and uses the
// current row, so the button must be off when there is none.
void TKLFicheForm::BDidditClick()
{
    Schoolorgutils::QueueDidditAction(*CDSActions, S("I"), cBronKlas, CDSKLFiche->FieldByName(S("KL_ID"))->Value(),
                                      CDSKLFiche->FieldByName(S("IS_ID"))->Value(), GetConnection()->GetServerDateTime());
    Qumodlg::ShowMessage(
        S("Synchronisatie actie is aangemaakt om alle klasgroepen van deze klas op te sturen naar Diddit"));
}
