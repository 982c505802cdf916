/*
 * Holds the screens that maintain a tenant's communication entities, link institutions to them and
 * list the result. The entity form follows the tenant row of its master form and shows pupil or
 * staff pages by the entity's type. The link form takes its entity from its master and moves
 * institutions between two filtered views of one provider by writing or clearing a foreign key,
 * which the type selects. The code form edits one field per institution, and the overview form
 * filters institutions by link and app type, with two subclasses that differ in filter and
 * caption.
 */
#include "Frmo365coe.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Entiteitregels.h"
#include "MSGraphTypes.h"
#include "O365utils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using O365utils::PijlKnop;

namespace {

constexpr auto cCOEProvider = "DSPO365COEOverzicht";
constexpr auto cDomeinenProvider = "DSPO365SelectADDomains";
constexpr auto cOCEFicheProvider = "DSPO365SelectOCEFiche";
constexpr auto cOCEInstellingenProvider = "DSPO365OCEInstellingen";
constexpr auto cISMetOCEProvider = "DSPO365SelectISMetOCE";
constexpr auto cInstellingenProvider = "DSPO365Instellingen";
constexpr auto cTenantScherm = "TAzureActiveDirectoriesForm";

// Copies a fixed table of string views into the list a combo box takes. The order is kept, because
// Keuze lets an item's position be the stored value.
template <std::size_t N>
QStringList Teksten(const std::array<QStringView, N>& captions)
{
    QStringList result;
    for (const QStringView& caption : captions)
        result << caption.toString();
    return result;
}

// Makes a combo box whose field holds the position of the chosen item, not its text. The item
// tables thus fix the meaning of stored data: a new text can be added at the end, but one inserted
// before position 2 would turn a stored 2 into another choice.
TQumoDBComboBox* Keuze(QWidget* parent, const char* name, TDataSource* source, const char* field,
                       const QStringList& items)
{
    auto* combo = Named<TQumoDBComboBox>(S(name), parent);
    combo->SetItems(items);
    combo->SetStoreIndex(true);
    combo->Bind(source, S(field));
    return combo;
}

} // namespace

// ---------------------------------------------------------------- TO365COEForm

TO365COEForm::TO365COEForm(QWidget* parent) : TQumoDBForm(parent)
{
    // The order in this constructor matters: BuildLayout comes last, because its controls bind to
    // FDSCOE and look up in FCDSDomeinen, which must both exist by then.
    SetCaption(S("Office365: Communicatie entiteiten"));
    SetTabCaption(S("Communicatie entiteiten"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S(cTenantScherm));

    FCDSDomeinen = CreateClientDataSet(S(cDomeinenProvider), S("CDSDomeinen"));
    FCDSDomeinen->SetReadOnly(true);

    FCDSCOE = CreateClientDataSet(S(cCOEProvider), S("CDSCOE"));
    FCDSCOE->SetIDField(S("OCE_ID"));
    FCDSCOE->SetChangedByField(S("OCE_VERANDERDDOOR"));
    FCDSCOE->SetChangedOnField(S("OCE_VERANDERDOP"));
    FCDSCOE->SetIndexFieldNames(S("OCE_NAAM"));
    // These two columns exist on the client and are filled by CalcFields, so that the grid can
    // show text where the record holds a type number and a domain key.
    FCDSCOE->AddCalcField(S("TYPETEKST"), TFieldType::ftString, 20);
    FCDSCOE->AddCalcField(S("DOMEIN"), TFieldType::ftString, 150);
    FCDSCOE->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    // The entities' domains are the tenant's as they stand now.
    FCDSCOE->BeforeOpen = [this](TDataSet&) {
        FCDSDomeinen->Close();
        FCDSDomeinen->Open();
    };
    FCDSCOE->OnNewRecord = [this](TDataSet& dataSet) {
        // The type has to be set before the flags. Its change handler, TypeGewijzigd, sets
        // OCE_FLAGS to 0 while a record is being inserted, so default flags written earlier would
        // be lost.
        dataSet.FieldByName(S("OCE_TYPE"))->SetAsInteger(Entiteitregels::TypeLeerling);
        dataSet.FieldByName(S("OCE_FLAGS"))->SetAsInteger(Entiteitregels::NieuweFlags);
        dataSet.FieldByName(S("OCE_FLAGSBIS"))->SetAsInteger(Entiteitregels::NieuweFlagsBis);
        dataSet.FieldByName(S("OCE_SCHEIDINGGROEPEN"))->SetAsString(S("_"));
        for (const char* veld : {"OCE_OPBOUWGEBRUIKERSNAAM", "OCE_OPBOUWWEERGAVENAAM", "OCE_OPBOUWGROEPSNAAM",
                                 "OCE_ISGROEPVAKANTIESYNCDATE"})
            dataSet.FieldByName(S(veld))->SetAsInteger(0);
        // Ties the new entity to the tenant row that is current in the master form. Without an
        // open tenant list the key is left unset.
        if (FTenant && FTenant->DataSet() && FTenant->DataSet()->Active())
            dataSet.FieldByName(S("OCE_AZUREAD_FK"))->SetValue(FTenant->DataSet()->FieldByName(S("AAD_ID"))->Value());
    };
    // The type, the flags and the user name format are handed over together, as they stand in the
    // record about to be posted, so new and changed entities go through the same check.
    FCDSCOE->BeforePost = [](TDataSet& dataSet) {
        Entiteitregels::ControleerVoorBewaren(dataSet.FieldByName(S("OCE_TYPE"))->AsInteger(),
                                              dataSet.FieldByName(S("OCE_FLAGS"))->AsLargeInt(),
                                              dataSet.FieldByName(S("OCE_OPBOUWGEBRUIKERSNAAM"))->AsInteger());
    };
    // Another row can have another type and other name formats, so the visible pages and the notes
    // follow the cursor.
    FCDSCOE->AfterScroll = [this](TDataSet&) {
        ShowTypePages();
        UpdateNotes();
    };
    FCDSCOE->AfterOpen = [this](TDataSet& dataSet) {
        // The calculated columns and the fields behind them get the same label: TYPETEKST and
        // OCE_TYPE are both "Type", DOMEIN and OCE_EXTERNSYSTEEM_FK both "Domein". The grid below
        // shows the calculated one of each pair.
        dataSet.SetDisplayLabels({{"OCE_CODE", "Code"},
                                  {"OCE_NAAM", "Naam"},
                                  {"TYPETEKST", "Type"},
                                  {"DOMEIN", "Domein"},
                                  {"OCE_TYPE", "Type"},
                                  {"OCE_EXTERNSYSTEEM_FK", "Domein"},
                                  {"OCE_OPBOUWGEBRUIKERSNAAM", "Opbouw gebruikersnaam"},
                                  {"OCE_OPBOUWWEERGAVENAAM", "Opbouw weergavenaam"},
                                  {"OCE_SCHEIDINGGROEPEN", "Scheidingsteken groepsnaam"},
                                  {"OCE_OPBOUWGROEPSNAAM", "Opbouw groepsnaam"},
                                  {"OCE_ISGROEPVAKANTIESYNCDATE", "Vakantie sync datum instellingsgroepen"}});
        dataSet.ShowOnlyFields({{"OCE_CODE", "Code"}, {"OCE_NAAM", "Naam"}, {"TYPETEKST", "Type"}, {"DOMEIN", "Domein"}});
        dataSet.FieldByName(S("OCE_NAAM"))->SetDisplayWidth(30);
        dataSet.FieldByName(S("DOMEIN"))->SetDisplayWidth(30);
        dataSet.FieldByName(S("OCE_CODE"))->SetRequired(true);
        dataSet.FieldByName(S("OCE_NAAM"))->SetRequired(true);
        // The change handlers hang on the fields, so they are set again at each opening. They
        // react to a changed value, while moving to another row is covered by AfterScroll; the
        // group name dialogs therefore do not pop up while browsing.
        dataSet.FieldByName(S("OCE_TYPE"))->OnChange = [this](TField& field) { TypeGewijzigd(field); };
        dataSet.FieldByName(S("OCE_OPBOUWGEBRUIKERSNAAM"))->OnChange = [this](TField&) { UpdateNotes(); };
        dataSet.FieldByName(S("OCE_OPBOUWWEERGAVENAAM"))->OnChange = [this](TField&) { UpdateNotes(); };
        dataSet.FieldByName(S("OCE_OPBOUWGROEPSNAAM"))->OnChange = [this](TField&) { GroepsnaamGewijzigd(); };
        // Brings the pages and notes in line with the opened list, also when it is empty and there
        // is no row to scroll to.
        ShowTypePages();
        UpdateNotes();
    };
    FDSCOE = CreateDataSource(FCDSCOE);
    SetMainDataSource(FDSCOE);
    SetStatusFields({S("OCE_NAAM")});
    AddFormLink(S("Gekoppelde instellingen"), S("Gekoppelde instellingen"), S("TO365COEInstellingenForm"), true);
    AddFormLink(S("Licentie profielen"), S("Licentie profielen"), S("TO365LicentieProfielenForm"));
    BuildLayout();
}

TO365COEForm::~TO365COEForm() = default;

// Finds the check box of a bit in OCE_FLAGS and gives null for a bit without one. Boxes on
// OCE_FLAGSBIS are not in this map, since the same bit numbers occur there with another meaning.
TQumoDBCheckFlags* TO365COEForm::FlagBox(int bit) const
{
    return FFlagBoxes.value(bit);
}

// Accepts a master that has AAD_ID somewhere in its chain of data sources, then shows the entities
// of its current tenant. The field is checked before the base class takes the master, so an
// unsuitable one is refused first.
void TO365COEForm::DoSetMasterBrowser(TDataSource* master)
{
    FTenant = master ? FindDataSourceWithField(master, S("AAD_ID")) : nullptr;
    if (!FTenant)
        Qumoutils::RaiseClientError(S("Interne fout: kon veld AAD_ID niet vinden"));
    TQumoDBForm::DoSetMasterBrowser(master);
    // When the master is the tenant screen, its own detail panel is hidden. The class name is
    // compared without regard to case, and another master form is left as it is.
    if (TQumoForm* masterForm = GetMasterBrowserForm();
        masterForm && masterForm->ClassName().compare(S(cTenantScherm), Qt::CaseInsensitive) == 0)
        if (auto* fiche = masterForm->findChild<QWidget*>(S("PCFiche")))
            fiche->hide();
    // The tenants serve here to choose from, so their list is locked against editing. Reaching
    // this line implies that master is not null, because FTenant was found through it.
    if (auto* tenants = dynamic_cast<TQumoClientDataSet*>(master->DataSet()))
        tenants->SetReadOnly(true);
    // The domains need their master before the entities are opened: FCDSCOE's BeforeOpen reopens
    // them, and CalcFields then looks up in what was loaded.
    FCDSDomeinen->SetMasterdataSource(FTenant, S("AAD_ID"));
    FCDSCOE->Close();
    FCDSCOE->SetMasterdataSource(FTenant, S("AAD_ID"));
    FCDSCOE->Open();
}

void TO365COEForm::CalcFields(TDataSet& dataSet)
{
    const int type = dataSet.FieldByName(S("OCE_TYPE"))->AsInteger();
    // The stored type is an index in the table of type names. A number below 0 or past the end
    // gives an empty text, where at() would fail.
    dataSet.FieldByName(S("TYPETEKST"))
        ->SetAsString(type >= 0 && type < int(MSGraphTypes::CCommunicatieEntiteitTypes.size())
                          ? MSGraphTypes::CCommunicatieEntiteitTypes.at(type).toString()
                          : QString());
    QString domein;
    // An entity without a domain, or a moment at which the domain list is closed, gives an empty
    // column. The field is still written in that case.
    if (FCDSDomeinen->Active() && !dataSet.FieldByName(S("OCE_EXTERNSYSTEEM_FK"))->IsNull())
        domein = FCDSDomeinen->Lookup(S("ES_ID"), dataSet.FieldByName(S("OCE_EXTERNSYSTEEM_FK"))->Value(),
                                      S("ES_DOMAIN"))
                     .toString();
    dataSet.FieldByName(S("DOMEIN"))->SetAsString(domein);
}

void TO365COEForm::BuildLayout()
{
    auto* grid = Named<TQumoDBgrid>(S("GRCOE"), this);
    grid->SetDataSource(FDSCOE);
    grid->SetReadOnly(true);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    FPCCOE = Named<QTabWidget>(S("PCCOE"), this);
    // The page is kept in a member because TypeGewijzigd sends the user back to it.
    FTSFiche = BuildFiche(FPCCOE);
    FPCCOE->addTab(FTSFiche, S("Fiche"));
    FPCCOE->addTab(BuildGebruikers(FPCCOE), S("Gebruikers"));
    FPCCOE->addTab(BuildGroepen(FPCCOE), S("Groepen"));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(grid);
    splitter->addWidget(FPCCOE);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBCOE")));
    layout->addWidget(splitter, 1);
    resize(900, 700);
}

QWidget* TO365COEForm::BuildFiche(QWidget* parent)
{
    auto* page = Named<QWidget>(S("TSFiche"), parent);
    auto* form = new QFormLayout(page);
    auto* code = Named<TQumoDBEdit>(S("EDCode"), page);
    code->Bind(FDSCOE, S("OCE_CODE"));
    form->addRow(S("Code:"), code);
    auto* naam = Named<TQumoDBEdit>(S("EDNaam"), page);
    naam->Bind(FDSCOE, S("OCE_NAAM"));
    form->addRow(S("Naam:"), naam);
    form->addRow(S("Type:"), Keuze(page, "CBType", FDSCOE, "OCE_TYPE", Teksten(MSGraphTypes::CCommunicatieEntiteitTypes)));
    auto* domein = Named<TQumoLookupEdit>(S("LUDomein"), page);
    // Shares its data set with CalcFields: the same ES_ID and ES_DOMAIN pair serves the choice
    // here and the text in the grid.
    domein->SetLookupDataSet(FCDSDomeinen, S("ES_ID"), S("ES_DOMAIN"));
    domein->Bind(FDSCOE, S("OCE_EXTERNSYSTEEM_FK"));
    form->addRow(S("Domein:"), domein);

    auto* gebruikersnaam = new QWidget(page);
    auto* gebruikersnaamRow = new QHBoxLayout(gebruikersnaam);
    gebruikersnaamRow->setContentsMargins(0, 0, 0, 0);
    gebruikersnaamRow->addWidget(Keuze(gebruikersnaam, "CBOpbouwGebruikersnaam", FDSCOE, "OCE_OPBOUWGEBRUIKERSNAAM",
                                       Teksten(MSGraphTypes::cOpbouwGebruikersNaam)),
                                 1);
    // Both notes get their fixed text here; UpdateNotes decides for each row whether they are
    // visible.
    FLNotaGebruikersnaam =
        Named<QLabel>(S("LNotaGebruikersnaam"), Entiteitregels::RoepnaamNota(), gebruikersnaam);
    gebruikersnaamRow->addWidget(FLNotaGebruikersnaam);
    form->addRow(S("Opbouw gebruikersnaam:"), gebruikersnaam);

    auto* weergavenaam = new QWidget(page);
    auto* weergavenaamRow = new QHBoxLayout(weergavenaam);
    weergavenaamRow->setContentsMargins(0, 0, 0, 0);
    weergavenaamRow->addWidget(Keuze(weergavenaam, "CBOpbouwWeergavenaam", FDSCOE, "OCE_OPBOUWWEERGAVENAAM",
                                     Teksten(MSGraphTypes::cOpbouwWeergaveNaam)),
                               1);
    FLNotaWeergavenaam = Named<QLabel>(S("LNotaWeergavenaam"), Entiteitregels::RoepnaamNota(), weergavenaam);
    weergavenaamRow->addWidget(FLNotaWeergavenaam);
    form->addRow(S("Opbouw weergavenaam:"), weergavenaam);

    // Unlike the other choices this one stores a text, not a position: the first list is what the
    // user reads and the second what goes into the field, such as the "_" a new record starts
    // with. The two tables must keep the same order.
    auto* scheiding = Named<TQumoDBComboBox>(S("CBScheidingsteken"), page);
    scheiding->SetItems(Teksten(MSGraphTypes::cScheidingsTekenGroepsnaamDesc),
                        Teksten(MSGraphTypes::cScheidingsTekenGroepsnaam));
    scheiding->Bind(FDSCOE, S("OCE_SCHEIDINGGROEPEN"));
    form->addRow(S("Scheidingsteken groepsnaam:"), scheiding);
    form->addRow(S("Opbouw groepsnaam:"),
                 Keuze(page, "CBOpbouwGroepsnaam", FDSCOE, "OCE_OPBOUWGROEPSNAAM",
                       Teksten(MSGraphTypes::COpbouwGroepsnaam)));
    form->addRow(S("Vakantie sync datum instellingsgroepen:"),
                 Keuze(page, "CBVakantieSyncDatum", FDSCOE, "OCE_ISGROEPVAKANTIESYNCDATE",
                       Teksten(MSGraphTypes::cVakantieSyncDate)));
    // Bound to the second flags field, so the clearing of OCE_FLAGS at a change of type does not
    // touch it. ShowTypePages hides the box for staff entities.
    FCBVakantieTeamleden = Named<TQumoDBCheckFlags>(S("CBVakantieTeamleden"), page);
    FCBVakantieTeamleden->setText(S("Tijdens vakantie 30/06 nemen om leden in teams op te halen"));
    FCBVakantieTeamleden->Bind(FDSCOE, S("OCE_FLAGSBIS"), Entiteitregels::BitBisVakantieTeamleden);
    form->addRow(QString(), FCBVakantieTeamleden);
    return page;
}

// Makes a check box for one bit of a flags field and names it after the field and the bit. Bit 3
// shows why both are needed: in OCE_FLAGS it is the pupil's mother and becomes CBFlag3, in
// OCE_FLAGSBIS it is about mail addresses and becomes CBFlagBis3.
TQumoDBCheckFlags* TO365COEForm::AddFlag(QWidget* parent, QLayout* layout, const QString& field, int bit,
                                         const QString& text)
{
    auto* box = new TQumoDBCheckFlags(parent);
    box->setText(text);
    box->Bind(FDSCOE, field, bit);
    if (field == S("OCE_FLAGS")) {
        box->setObjectName(S("CBFlag%1").arg(bit));
        FFlagBoxes.insert(bit, box);
    } else {
        box->setObjectName(S("CBFlagBis%1").arg(bit));
    }
    layout->addWidget(box);
    return box;
}

// Builds a pupil page and a staff page in one tab widget. Both exist for the whole life of the
// form and are bound to the same record; ShowTypePages brings the fitting one to the front.
QWidget* TO365COEForm::BuildGebruikers(QWidget* parent)
{
    auto* page = new QWidget(parent);
    FPCGebruikers = Named<QTabWidget>(S("PCGebruikers"), page);
    // Without a tab bar the user cannot switch to the page of the other type, whose bits do not
    // apply to the entity.
    FPCGebruikers->tabBar()->hide();
    const QString flags = S("OCE_FLAGS");
    const QString bis = S("OCE_FLAGSBIS");

    FTSGebruikersLL = new QWidget(FPCGebruikers);
    auto* ll = new QVBoxLayout(FTSGebruikersLL);
    AddFlag(FTSGebruikersLL, ll, flags, 0, S("Leerlingen als GEBRUIKERS aanmaken in Office365"));
    ll->addWidget(new QLabel(S("Contacten:"), FTSGebruikersLL));
    AddFlag(FTSGebruikersLL, ll, flags, 2, S("Vader leerling"));
    AddFlag(FTSGebruikersLL, ll, flags, 3, S("Moeder leerling"));
    AddFlag(FTSGebruikersLL, ll, flags, 4, S("Voogd leerling"));
    AddFlag(FTSGebruikersLL, ll, flags, 5, S("Externe adressen"));
    AddFlag(FTSGebruikersLL, ll, flags, Entiteitregels::BitNegeerMailontvanger, S("Vinkje mailontvanger negeren"))
        ->setToolTip(Entiteitregels::NegeerMailontvangerHint().join(QLatin1Char('\n')));
    // From here the bits belong to OCE_FLAGSBIS, so a number such as 3 or 5 can come back with
    // another meaning than above.
    AddFlag(FTSGebruikersLL, ll, bis, 3, S("Office365 mailadressen opnemen in 'Voorkeur e-mail(s) leerling'"));
    AddFlag(FTSGebruikersLL, ll, bis, 5, S("Geen extra gebruikers aanmaken als er al gekoppeld zijn (domein switch)"));
    ll->addStretch(1);
    FPCGebruikers->addTab(FTSGebruikersLL, S("Leerling"));

    FTSGebruikersPS = new QWidget(FPCGebruikers);
    auto* ps = new QVBoxLayout(FTSGebruikersPS);
    AddFlag(FTSGebruikersPS, ps, flags, 1, S("Personeel als GEBRUIKERS aanmaken in Office365"));
    AddFlag(FTSGebruikersPS, ps, bis, 1, S("Stamboeknummer naar EmployeeID"));
    ps->addStretch(1);
    FPCGebruikers->addTab(FTSGebruikersPS, S("Personeel"));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(FPCGebruikers);
    return page;
}

// Works like BuildGebruikers, but takes the bits and their captions from Entiteitregels, so a
// group bit added to those lists gets its check box without a change here.
QWidget* TO365COEForm::BuildGroepen(QWidget* parent)
{
    auto* page = new QWidget(parent);
    FPCGroepen = Named<QTabWidget>(S("PCGroepen"), page);
    FPCGroepen->tabBar()->hide();
    const QString flags = S("OCE_FLAGS");

    FTSGroepenLL = new QWidget(FPCGroepen);
    auto* ll = new QVBoxLayout(FTSGroepenLL);
    for (int bit : Entiteitregels::LeerlingGroepBits())
        AddFlag(FTSGroepenLL, ll, flags, bit, Entiteitregels::GroepBitCaption(bit));
    // Made without AddFlag but named by the same pattern for bit 0 of OCE_FLAGSBIS, so it can be
    // found in the same way as the others.
    auto* titularis = Named<TQumoDBCheckFlags>(S("CBFlagBis0"), FTSGroepenLL);
    titularis->setText(S("Klastitularis opnemen in distributielijst klas"));
    titularis->Bind(FDSCOE, S("OCE_FLAGSBIS"), 0);
    ll->addWidget(titularis);
    ll->addStretch(1);
    FPCGroepen->addTab(FTSGroepenLL, S("Leerling"));

    FTSGroepenPS = new QWidget(FPCGroepen);
    auto* ps = new QVBoxLayout(FTSGroepenPS);
    for (int bit : Entiteitregels::PersoneelGroepBits())
        AddFlag(FTSGroepenPS, ps, flags, bit, Entiteitregels::GroepBitCaption(bit));
    ps->addStretch(1);
    FPCGroepen->addTab(FTSGroepenPS, S("Personeel"));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(FPCGroepen);
    return page;
}

// Reacts to a new type in the open record. Pupil and staff entities use different bits, and a bit
// left from the old type would stay set on a page that is no longer shown, so the flags start
// again from 0. OCE_FLAGSBIS keeps its value.
void TO365COEForm::TypeGewijzigd(TField& field)
{
    TDataSet* dataSet = field.DataSet();
    // Outside an edit or insert there is no record to write to, and just the pages are brought up
    // to date.
    if (dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert)) {
        dataSet->FieldByName(S("OCE_FLAGS"))->SetAsInteger(0);
        FPCCOE->setCurrentWidget(FTSFiche);
    }
    ShowTypePages();
}

// Chooses between the pupil and staff pages by the type of the current entity. A closed or empty
// list, and a type other than staff, shows the pupil pages.
void TO365COEForm::ShowTypePages()
{
    // Data set events may come before the layout is built, when there are no pages yet to switch.
    if (!FPCGebruikers)
        return;
    const bool personeel = FCDSCOE->Active() && !FCDSCOE->IsEmpty()
                           && FCDSCOE->FieldByName(S("OCE_TYPE"))->AsInteger() == Entiteitregels::TypePersoneel;
    FPCGebruikers->setCurrentWidget(personeel ? FTSGebruikersPS : FTSGebruikersLL);
    FPCGroepen->setCurrentWidget(personeel ? FTSGroepenPS : FTSGroepenLL);
    FCBVakantieTeamleden->setVisible(!personeel);
}

// Shows each note when the chosen name format calls for it, by the rules in Entiteitregels.
// Without a current row both are hidden, so no field is read from an empty list.
void TO365COEForm::UpdateNotes()
{
    if (!FLNotaGebruikersnaam)
        return;
    const bool rij = FCDSCOE->Active() && !FCDSCOE->IsEmpty();
    FLNotaGebruikersnaam->setVisible(
        rij && Entiteitregels::RoepnaamNotaBijGebruikersnaam(FCDSCOE->FieldByName(S("OCE_OPBOUWGEBRUIKERSNAAM"))->AsInteger()));
    FLNotaWeergavenaam->setVisible(
        rij && Entiteitregels::RoepnaamNotaBijWeergavenaam(FCDSCOE->FieldByName(S("OCE_OPBOUWWEERGAVENAAM"))->AsInteger()));
}

// Speaks up for one group name format, the one without the institution: first a warning, then an
// explanation, each to be confirmed. It does not undo the choice.
void TO365COEForm::GroepsnaamGewijzigd()
{
    if (FCDSCOE->FieldByName(S("OCE_OPBOUWGROEPSNAAM"))->AsInteger() != Entiteitregels::OpbouwGroepZonderInstelling)
        return;
    Qumodlg::MessageDlg(Entiteitregels::GroepsnaamWaarschuwing().join(QLatin1Char('\n')), mtWarning, {mbOK}, 0);
    Qumodlg::MessageDlg(Entiteitregels::GroepsnaamInformatie().join(QLatin1Char('\n')), mtInformation, {mbOK}, 0);
}

// ---------------------------------------------------------------- TO365COEInstellingenForm

TO365COEInstellingenForm::TO365COEInstellingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Communicatie entiteiten gekoppelde instellingen"));
    SetTabCaption(S("Instellingen"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S("TO365COEForm"));
    // The links are made with the buttons, never by editing the lists.
    Screenrights::NoRecordChanges(*this);

    // Makes one of the two lists. Both read the same provider and differ in the filter, so an
    // institution changes sides when its key is written or cleared.
    const auto institutions = [this](const char* name, bool gekoppeld) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(cOCEInstellingenProvider), S(name));
        cds->OnFilterRecord = [this, gekoppeld](TDataSet& dataSet, bool& accept) {
            // Before a master is set there is no entity to compare with, so both lists stay empty.
            if (!FEntiteit || !FEntiteit->DataSet()) {
                accept = false;
                return;
            }
            const TField* field = dataSet.FieldByName(EntiteitVeld());
            // For an entity with OCE_ID 7, the linked list keeps rows whose key is 7 and the
            // available list rows whose key is null. An institution with key 9 belongs to another
            // entity and appears in neither, so it cannot be taken over from here.
            accept = gekoppeld ? !field->IsNull()
                                     && field->AsInteger() == FEntiteit->DataSet()->FieldByName(S("OCE_ID"))->AsInteger()
                               : field->IsNull();
        };
        cds->SetFiltered(true);
        cds->AfterOpen = [](TDataSet& dataSet) {
            dataSet.ShowOnlyFields({{"IS_CODE", "Code"}, {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                    {"IS_NAAMGEBRUIKER", "Naam"}});
        };
        return cds;
    };
    FCDSBeschikbaar = institutions("CDSBeschikbaar", false);
    FCDSGekoppeld = institutions("CDSGekoppeld", true);
    // This assignment replaces the handler set in the helper, which is why the columns are named
    // again. It also makes the available list the leading one: opening it renews the title and
    // reopens the linked list, so one opening refreshes the whole form.
    FCDSBeschikbaar->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"IS_CODE", "Code"}, {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                {"IS_NAAMGEBRUIKER", "Naam"}});
        FLTitel->setText(Titel());
        FCDSGekoppeld->Close();
        FCDSGekoppeld->Open();
    };
    FCDSFiche = CreateClientDataSet(S(cOCEFicheProvider), S("CDSOCEFiche"));
    FCDSFiche->SetReadOnly(true);
    TDataSource* beschikbaar = CreateDataSource(FCDSBeschikbaar);
    TDataSource* gekoppeld = CreateDataSource(FCDSGekoppeld);
    SetMainDataSource(gekoppeld);
    // Moving through either list, or opening and closing it, can change what the buttons may do,
    // so both sources report to UpdateButtons.
    for (TDataSource* source : {beschikbaar, gekoppeld}) {
        source->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
        source->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    }

    FLTitel = Named<QLabel>(S("LTitel"), this);
    FGRBeschikbaar = Named<TQumoDBgrid>(S("GRBeschikbaar"), this);
    FGRBeschikbaar->SetDataSource(beschikbaar);
    FGRBeschikbaar->SetReadOnly(true);
    FGRBeschikbaar->OnDblClick = Guarded([this] { Toevoegen(false); });
    FGRGekoppeld = Named<TQumoDBgrid>(S("GRGekoppeld"), this);
    FGRGekoppeld->SetDataSource(gekoppeld);
    FGRGekoppeld->SetReadOnly(true);
    FGRGekoppeld->OnDblClick = Guarded([this] { Verwijderen(false); });

    FBToevoegen = PijlKnop(this, "BToevoegen", ABMRIGHTARROW, S("Toevoegen"));
    FBAllesToevoegen = PijlKnop(this, "BAllesToevoegen", ABMDOUBLERIGHTARROW, S("Alles toevoegen"));
    FBVerwijderen = PijlKnop(this, "BVerwijderen", ABMLEFTARROW, S("Verwijderen"));
    FBAllesVerwijderen = PijlKnop(this, "BAllesVerwijderen", ABMDOUBLELEFTARROW, S("Alles verwijderen"));
    connect(FBToevoegen, &QToolButton::clicked, this, Guarded([this] { Toevoegen(false); }));
    connect(FBAllesToevoegen, &QToolButton::clicked, this, Guarded([this] { Toevoegen(true); }));
    connect(FBVerwijderen, &QToolButton::clicked, this, Guarded([this] { Verwijderen(false); }));
    connect(FBAllesVerwijderen, &QToolButton::clicked, this, Guarded([this] { Verwijderen(true); }));

    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    for (QToolButton* button : {FBToevoegen, FBAllesToevoegen, FBVerwijderen, FBAllesVerwijderen})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(S("Beschikbare instellingen"), this));
    left->addWidget(FGRBeschikbaar, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(S("Gekoppelde instellingen"), this));
    right->addWidget(FGRGekoppeld, 1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(buttons);
    lists->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLTitel);
    layout->addLayout(lists, 1);
    resize(800, 500);
    UpdateButtons();
}

TO365COEInstellingenForm::~TO365COEInstellingenForm() = default;

// Finds the entity to link to through the master. Besides OCE_ID it demands the name, used in the
// title, and the type, which picks the key field; a master without one of these is refused before
// the base class takes it.
void TO365COEInstellingenForm::DoSetMasterBrowser(TDataSource* master)
{
    FEntiteit = master ? FindDataSourceWithField(master, S("OCE_ID")) : nullptr;
    TDataSet* entiteit = FEntiteit ? FEntiteit->DataSet() : nullptr;
    if (!entiteit || !entiteit->FindField(S("OCE_NAAM")) || !entiteit->FindField(S("OCE_TYPE")))
        Qumoutils::RaiseClientError(S("Interne fout: veld niet gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
    Heropen();
}

// Loads the lists again if the entity is already known. Without one nothing is opened, and
// DoSetMasterBrowser does it once the master arrives.
void TO365COEInstellingenForm::InitDataModule()
{
    if (FEntiteit)
        Heropen();
}

// An institution has one key for its pupil entity and one for its staff entity, so it can be
// linked to both kinds at once. The filters, Toevoegen and Verwijderen all ask this method, which
// keeps what is shown and what is written on the same field. Without an entity it answers with the
// pupil key.
QString TO365COEInstellingenForm::EntiteitVeld() const
{
    const bool personeel = FEntiteit && FEntiteit->DataSet()
                           && FEntiteit->DataSet()->FieldByName(S("OCE_TYPE"))->AsInteger() == Entiteitregels::TypePersoneel;
    return personeel ? S("IS_OFFICECOMMENTITEITPS_FK") : S("IS_OFFICECOMMENTITEITLL_FK");
}

// Puts the entity's name and the plural of its type in the heading, and gives an empty text as
// long as there is no entity.
QString TO365COEInstellingenForm::Titel() const
{
    if (!FEntiteit || !FEntiteit->DataSet())
        return QString();
    TDataSet* entiteit = FEntiteit->DataSet();
    return S("Instellingen koppelen aan communicatie entiteit: %1 (%2)")
        .arg(entiteit->FieldByName(S("OCE_NAAM"))->AsString(),
             Entiteitregels::TypeMeervoud(entiteit->FieldByName(S("OCE_TYPE"))->AsInteger()));
}

// Reopens just the available list; its AfterOpen handler takes the linked list along.
void TO365COEInstellingenForm::Heropen()
{
    FCDSBeschikbaar->Close();
    FCDSBeschikbaar->Open();
    UpdateButtons();
}

// Allows "all" as soon as a list has rows, and a single move when there is a current row as well.
void TO365COEInstellingenForm::UpdateButtons()
{
    // The data sources report here from before the buttons are made.
    if (!FBToevoegen)
        return;
    // The linked list has to be open too, because it is closed and reopened while the available
    // list is already active; the add buttons stay disabled in between.
    const bool beschikbaar = FCDSGekoppeld->Active() && FCDSBeschikbaar->Active() && !FCDSBeschikbaar->IsEmpty();
    FBAllesToevoegen->setEnabled(beschikbaar);
    FBToevoegen->setEnabled(beschikbaar && FCDSBeschikbaar->RecNo() > 0);
    const bool gekoppeld = FCDSGekoppeld->Active() && !FCDSGekoppeld->IsEmpty();
    FBAllesVerwijderen->setEnabled(gekoppeld);
    FBVerwijderen->setEnabled(gekoppeld && FCDSGekoppeld->RecNo() > 0);
}

// Links the current institution, or all available ones, to the entity by writing its id in the key
// field for its type. With no entity or nothing available it does nothing, so a double click on an
// empty grid has no effect.
void TO365COEInstellingenForm::Toevoegen(bool alle)
{
    if (!FEntiteit || FCDSBeschikbaar->IsEmpty())
        return;
    TDataSet* entiteit = FEntiteit->DataSet();
    const int id = entiteit->FieldByName(S("OCE_ID"))->AsInteger();
    const int type = entiteit->FieldByName(S("OCE_TYPE"))->AsInteger();
    // The entity is read again from the server by its id, since the row in the master may be
    // older. The parameter is set before the reopening, so the query runs for this entity.
    FCDSFiche->ParamByName(S("OCE_ID"))->SetValue(id);
    FCDSFiche->Close();
    FCDSFiche->Open();
    if (FCDSFiche->IsEmpty())
        Qumoutils::RaiseClientError(
            S("Interne fout (GetCommunicatieentiteitType): Communicatie entiteit met id %d niet gevonden"), {id});
    // The type decides which key is written. Had the entity meanwhile become a staff entity while
    // the master still says pupil, the id would land in the pupil key, so a difference stops the
    // linking before a row is changed.
    if (FCDSFiche->FieldByName(S("OCE_TYPE"))->AsInteger() != type)
        Qumoutils::RaiseClientError(Entiteitregels::AndereTypeFout(type));
    const QString veld = EntiteitVeld();
    // Posting the key makes the row fail the filter of the available list. The loop below depends
    // on that: with three rows it links the first one three times over and ends on an empty list,
    // without a call to move on.
    const auto koppel = [this, &veld, id] {
        FCDSBeschikbaar->Edit();
        FCDSBeschikbaar->FieldByName(veld)->SetAsInteger(id);
        FCDSBeschikbaar->Post();
    };
    if (alle) {
        // A linked row leaves the filtered list: the next one comes first.
        FCDSBeschikbaar->First();
        while (!FCDSBeschikbaar->IsEmpty())
            koppel();
    } else {
        koppel();
    }
    Heropen();
}

// The reverse of Toevoegen: clears the key of the current or of all linked institutions, which
// brings them back to the available list. The type is not checked against the server here, as no
// entity id is written.
void TO365COEInstellingenForm::Verwijderen(bool alle)
{
    if (FCDSGekoppeld->IsEmpty())
        return;
    const QString veld = EntiteitVeld();
    const auto ontkoppel = [this, &veld] {
        FCDSGekoppeld->Edit();
        FCDSGekoppeld->FieldByName(veld)->Clear();
        FCDSGekoppeld->Post();
    };
    if (alle) {
        FCDSGekoppeld->First();
        // Ends because a cleared key no longer matches the entity, so each pass takes the current
        // row out of the filtered list.
        while (!FCDSGekoppeld->IsEmpty())
            ontkoppel();
    } else {
        ontkoppel();
    }
    Heropen();
}

// ---------------------------------------------------------------- TO365InstellingCodesForm

TO365InstellingCodesForm::TO365InstellingCodesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Alternatieve instellingcodes"));
    SetTabCaption(S("Alternatieve codes"));
    SetGroup(S("Office365"));
    Screenrights::NoInsertOrDelete(*this);

    FCDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FCDSInstellingen->SetChangedByField(S("IS_VERANDERDDOOR"));
    FCDSInstellingen->SetChangedOnField(S("IS_VERANDERDOP"));
    FCDSInstellingen->SetIndexFieldNames(S("IS_CODE"));
    FCDSInstellingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"IS_CODE", "Code"},
                                {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                {"IS_NAAMGEBRUIKER", "Naam"},
                                {"IS_OFFICECODE", "Office 365 code"}});
        dataSet.SetGridCaptions({{"IS_OFFICECODE", "Alternatieve code"}});
        // These columns tell which institution a row is about; they are locked so that the
        // alternative code is what remains to edit.
        for (const char* veld : {"IS_CODE", "SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER"})
            dataSet.FieldByName(S(veld))->SetReadOnly(true);
    };
    // Cleans the code on the way to storage, whether it was typed in the grid or in the edit box,
    // as both write to the same field. An empty code is skipped, so no text is written to a field
    // without a value.
    FCDSInstellingen->BeforePost = [](TDataSet& dataSet) {
        TField* code = dataSet.FieldByName(S("IS_OFFICECODE"));
        if (!code->AsString().isEmpty())
            code->SetAsString(Entiteitregels::ZonderSpaties(code->AsString()));
    };
    TDataSource* source = CreateDataSource(FCDSInstellingen);
    SetMainDataSource(source);
    SetStatusFields({S("IS_CODE")});

    auto* grid = Named<TQumoDBgrid>(S("GRInstellingen"), this);
    grid->SetDataSource(source);
    auto* code = Named<TQumoDBEdit>(S("EDOfficeCode"), this);
    code->Bind(source, S("IS_OFFICECODE"));
    auto* label = new TQumoFieldLabel(this);
    label->Bind(source, S("IS_OFFICECODE"));
    label->setBuddy(code);
    auto* uitleg =
        Named<QLabel>(S("LUitleg"), Entiteitregels::AlternatieveCodeUitleg().join(QLatin1Char('\n')), this);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(code);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBInstellingCodes")));
    layout->addWidget(grid, 1);
    layout->addLayout(row);
    layout->addWidget(uitleg);
    resize(700, 500);
}

TO365InstellingCodesForm::~TO365InstellingCodesForm() = default;

void TO365InstellingCodesForm::InitDataModule()
{
    FCDSInstellingen->Open();
}

// ---------------------------------------------------------------- TO365InstellingenEntiteitenForm

TO365InstellingenEntiteitenForm::TO365InstellingenEntiteitenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Overzicht instellingen met communicatie entiteit"));
    SetTabCaption(S("Overzicht instellingen"));
    SetGroup(S("Office365"));
    SetReadOnly(true);
    FCDSInstellingen = CreateClientDataSet(S(cISMetOCEProvider), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    // Joins code and name into one column for the grid and the status bar, so code "A1" with name
    // "Noord" reads "A1 Noord".
    FCDSInstellingen->AddCalcField(S("CODENAAM"), TFieldType::ftString, 90);
    FCDSInstellingen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("CODENAAM"))
            ->SetAsString(S("%1 %2").arg(dataSet.FieldByName(S("IS_CODE"))->AsString(),
                                         dataSet.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()));
    };
    // Both filters start switched off; InitDataModule turns on the one that EntiteitFilter names.
    FCDSInstellingen->AddNamedFilter(S("CommEntLL"), S("IS_OFFICECOMMENTITEITLL_FK IS NOT NULL"), false);
    FCDSInstellingen->AddNamedFilter(S("CommEntPS"), S("IS_OFFICECOMMENTITEITPS_FK IS NOT NULL"), false);
    // An app type of 0 stands for no restriction and accepts each row. Another value keeps the
    // institutions whose tenant row carries the same AAD_APPTYPE.
    FCDSInstellingen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = FAppType == 0 || dataSet.FieldByName(S("AAD_APPTYPE"))->AsInteger() == FAppType;
    };
    FCDSInstellingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"CODENAAM", "Instelling"},
                                {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                {"IS_OFFICECODE", "Office 365 code"}});
    };
    TDataSource* source = CreateDataSource(FCDSInstellingen);
    SetMainDataSource(source);
    SetStatusFields({S("CODENAAM")});
    auto* grid = Named<TQumoDBgrid>(S("GRInstellingen"), this);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    resize(600, 400);
}

TO365InstellingenEntiteitenForm::~TO365InstellingenEntiteitenForm() = default;

// Sets the filters before the opening, so the list appears filtered at once. EntiteitFilter is
// asked here and not in the constructor, where the call could not yet reach the subclass's answer.
// An empty answer leaves both named filters off.
void TO365InstellingenEntiteitenForm::InitDataModule()
{
    const QString filter = EntiteitFilter();
    if (!filter.isEmpty())
        FCDSInstellingen->SetNamedFilterActive(filter, true);
    FCDSInstellingen->SetFiltered(true);
    FCDSInstellingen->Open();
}

// Stores the value first, because the filter reads FAppType while RefreshFilter runs. Passing 0
// lifts the restriction again.
void TO365InstellingenEntiteitenForm::SetAppType(int value)
{
    FAppType = value;
    FCDSInstellingen->SetFiltered(true);
    FCDSInstellingen->RefreshFilter();
}

TO365InstellingenLLEntiteitenForm::TO365InstellingenLLEntiteitenForm(QWidget* parent)
    : TO365InstellingenEntiteitenForm(parent)
{
    // The base constructor has already set the general caption; this one replaces it, while the
    // tab caption stays shared.
    SetCaption(S("Office365: Overzicht instellingen met leerling communicatie entiteit"));
}

// Must match the name given to AddNamedFilter in the base constructor, since InitDataModule looks
// the filter up by this text.
QString TO365InstellingenLLEntiteitenForm::EntiteitFilter() const
{
    return S("CommEntLL");
}

TO365InstellingenPSEntiteitenForm::TO365InstellingenPSEntiteitenForm(QWidget* parent)
    : TO365InstellingenEntiteitenForm(parent)
{
    SetCaption(S("Office365: Overzicht instellingen met personeel communicatie entiteit"));
}

// Selects on the staff key, so an institution with both a pupil and a staff entity appears in this
// list and in the pupil list.
QString TO365InstellingenPSEntiteitenForm::EntiteitFilter() const
{
    return S("CommEntPS");
}
