/*
 * Builds the screen that records an accident and the two lists that show the recorded ones, with
 * their reports and filters. On the recording screen the institution and the kind of person decide
 * which dataset feeds the person search; a change of either drops the person picked before, and
 * the create button follows institution, date and person together. Creating draws a new document
 * ID, runs a server job with it and opens the detail form on that same ID. The lists share one
 * base class, in which period changes run through ApplyFilter: it reopens an open query, sets the
 * menu ticks and rewrites the caption. The person type, by contrast, is filtered on the rows
 * already loaded.
 */
#include "Frmmeldenarbeidsongeval.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dlgperiode.h"
#include "Frmarbeidsongeval.h"
#include "Frmongevalpreventie.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "types/Admtypes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>


namespace {

constexpr auto cInstellingenProvider = "DSPISOverzichtAlg";
constexpr auto cPersoneelProvider = "DSPSelectPersoneelIndienst";
constexpr auto cLeerlingenProvider = "DSPBrowseLLPerInstelling";
constexpr auto cDocGenerator = "DSPDocPerPersoneel";
constexpr auto cFilterOnbekend = "Geen onbekende instelling";
constexpr int cJobOngeval = 262;

// Joined to the form's own section name when the period is saved; on its own it is the old section
// that DoRestoreQumoFormSettings moves the values from.
constexpr auto cPeriodeSection = "PeriodeFilter";
// Used both to write and to parse the saved period. With another format, dates saved earlier no
// longer parse and the period falls back to the work date.
constexpr auto cDatumFormaat = "yyyy-MM-dd";

} // namespace

// --- TISAOPForm

TISAOPForm::TISAOPForm(QWidget* parent) : TISOverzichtForm(parent, S(cInstellingenProvider), QString(), S("IS_CODE"))
{
    SetCaption(S("Struc Arbeidsongevalpreventie Overzicht instellingen"));
    SetGroup(S("Structuur"));
    AddFormLink(S("Fiche"), S("Fiche"), S("TISFicheForm"), true);
    AddFormLink(S("Contactpersonen"), S("Contactpersonen"), S("TISContactForm"));
    AddFormLink(S("Vestigingsplaatsen"), S("Vestigingsplaatsen"), S("TVPFicheForm"));
    AddFormLink(S("Lokalen"), S("Lokalen"), S("TLokaalForm"));
    AddFormLink(S("Overzicht meldingen"), S("Overzicht meldingen"), S("TBrowseAOPPerISForm"));
}

// --- TMeldenArbeidsOngevalForm

TMeldenArbeidsOngevalForm::TMeldenArbeidsOngevalForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Aanmaken melding arbeidsongeval-preventie"));
    SetTabCaption(S("Aanmaken melding arbeidsongeval-preventie"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TISAOPForm"));

    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    // The row with IS_ID 0 is the unknown institution. It is kept out of the look-up, and
    // UpdateAanmaken would not accept it either, because it asks for an ID above 0.
    CDSInstellingen->AddNamedFilter(S(cFilterOnbekend), S("IS_ID <> 0"), true, 1);
    CDSInstellingen->SetNamedFilterActive(S(cFilterOnbekend), true);
    CDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    CDSPersoneel->SetReadOnly(true);
    CDSLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    CDSLeerlingen->SetReadOnly(true);

    auto* form = new QFormLayout;
    LEInstelling = Schermdelen::Keuze(this, "LEInstelling", CDSInstellingen, "IS_ID", "IS_CODE");
    // Guarded returns a callable, so the trailing () runs it at once. Where a signal is connected,
    // the callable itself is passed on.
    LEInstelling->OnChange = [this] { Guarded([this] { InstellingChanged(); })(); };
    form->addRow(S("&Instelling"), LEInstelling);

    auto* keuze = new QHBoxLayout;
    auto* groep = new QButtonGroup(this);
    RBPersoneel = new QRadioButton(S("&Personeelslid"), this);
    RBPersoneel->setObjectName(S("RBPersoneel"));
    RBLeerling = new QRadioButton(S("&Leerling/Cursist"), this);
    RBLeerling->setObjectName(S("RBLeerling"));
    RBAndere = new QRadioButton(S("A&ndere"), this);
    RBAndere->setObjectName(S("RBAndere"));
    for (QRadioButton* rb : {RBPersoneel, RBLeerling, RBAndere}) {
        groep->addButton(rb);
        keuze->addWidget(rb);
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            // A switch toggles two buttons, one off and one on; testing "on" makes KeuzeChanged
            // run once. SCPersoon is still null when setChecked below fires this signal for the
            // first time, and KeuzeChanged would dereference it.
            if (on && SCPersoon)
                Guarded([this] { KeuzeChanged(); })();
        });
    }
    RBPersoneel->setChecked(true);
    form->addRow(S("&Ongeval door"), keuze);

    EDDatum = new TQumoDBDateEdit(this);
    EDDatum->setObjectName(S("EDDatum"));
    // UpdateAanmaken uses BAanmaken, which is created further down, so the date may be filled only
    // after that. InitDataModule does it.
    connect(EDDatum, &QLineEdit::textChanged, this, [this] { UpdateAanmaken(); });
    form->addRow(S("D&atum"), EDDatum);

    SCPersoon = new TCustomSearchControl(this);
    SCPersoon->setObjectName(S("SCPersoon"));
    SCPersoon->OnChange = [this] { PersoonChanged(); };
    LPersoon = new QLabel(this);
    LPersoon->setObjectName(S("LPersoon"));
    auto* persoon = new QHBoxLayout;
    persoon->addWidget(SCPersoon);
    persoon->addWidget(LPersoon);
    form->addRow(S("Per&soon"), persoon);

    BAanmaken = new QPushButton(S("&Aanmaken"), this);
    BAanmaken->setObjectName(S("BAanmaken"));
    BAanmaken->setEnabled(false);
    connect(BAanmaken, &QPushButton::clicked, this, Guarded([this] { BAanmakenClick(); }));
    BSluiten = new QPushButton(S("&Sluiten"), this);
    BSluiten->setObjectName(S("BSluiten"));
    connect(BSluiten, &QPushButton::clicked, this, [this] { close(); });
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(BAanmaken);
    knoppen->addWidget(BSluiten);

    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(knoppen);
    v->addStretch();
}

TMeldenArbeidsOngevalForm::~TMeldenArbeidsOngevalForm() = default;

// Fills the work date as the default and loads the persons for the radio button checked in the
// constructor, whose toggled signal came too early to do so.
void TMeldenArbeidsOngevalForm::InitDataModule()
{
    if (!CDSInstellingen->Active())
        CDSInstellingen->Open();
    EDDatum->SetDate(Adminprefs::WerkDatum().date());
    KeuzeChanged();
}

void TMeldenArbeidsOngevalForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Opened from an institution list: the look-up chooses from that list.
    TDataSource* instelling = master ? FindDataSourceInChain(master, S("IS_ID")) : nullptr;
    // Without a master that has an open dataset with IS_ID, the look-up stays on CDSInstellingen.
    if (instelling && instelling->DataSet() && instelling->DataSet()->Active()) {
        TDataSet* lijst = instelling->DataSet();
        // An empty list has no current record to read, so -1 is passed, the value that stands for
        // no choice throughout this form.
        const qint64 id = lijst->IsEmpty() ? -1 : lijst->FieldByName(S("IS_ID"))->AsLargeInt();
        // From here the look-up reads the caller's dataset. The filter on IS_ID 0 belongs to
        // CDSInstellingen and does not work on this one.
        LEInstelling->SetLookupDataSet(lijst, S("IS_ID"), S("IS_CODE"));
        LEInstelling->SetLookupID(id);
    }
}

// Codes the choice as 1 for staff, 2 for pupil or course participant and 0 for other. The lists
// below use the same codes in RO_PERSOONTYPE, and their menu tags are these codes plus 10.
int TMeldenArbeidsOngevalForm::PersoonType() const
{
    return RBPersoneel->isChecked() ? 1 : RBLeerling->isChecked() ? 2 : 0;
}

// The persons on offer depend on the institution, so a new one goes through KeuzeChanged, which
// drops the chosen person and queries again.
void TMeldenArbeidsOngevalForm::InstellingChanged()
{
    FISID = LEInstelling->GetLookupID();
    KeuzeChanged();
}

// Puts the person search on the dataset that fits the radio buttons. The person is cleared first,
// in the field as well as in the control, because an ID from one dataset means nothing in the
// other.
void TMeldenArbeidsOngevalForm::KeuzeChanged()
{
    FPersoonID = -1;
    SCPersoon->SetLookupID(-1);
    LPersoon->clear();
    if (RBPersoneel->isChecked()) {
        // The parameter counts from the next Open, so the dataset is closed first. Staff are
        // queried even while FISID is still -1, whereas the pupils below wait for a real
        // institution.
        CDSPersoneel->Close();
        CDSPersoneel->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSPersoneel->Open();
        SCPersoon->SetLookupDataSet(CDSPersoneel, S("PS_ID"), S("PS_CODE"));
        SCPersoon->setEnabled(CDSPersoneel->Active());
    } else if (RBLeerling->isChecked()) {
        if (FISID > 0) {
            const QDate werkdatum = Adminprefs::WerkDatum().date();
            CDSLeerlingen->Close();
            CDSLeerlingen->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
            CDSLeerlingen->ParamByName(S("WerkDatum2"))->SetValue(werkdatum);
            CDSLeerlingen->ParamByName(S("IS_ID"))->SetValue(FISID);
            CDSLeerlingen->Open();
        }
        SCPersoon->SetLookupDataSet(CDSLeerlingen, S("LL_ID"), S("LL_NAAM"));
        SCPersoon->setEnabled(CDSLeerlingen->Active());
    } else {
        // For another kind of person there is nothing to search in; UpdateAanmaken then does
        // without a person.
        SCPersoon->SetLookupDataSet(nullptr, QString(), QString());
        SCPersoon->setEnabled(false);
    }
    UpdateAanmaken();
}

// Takes over the chosen ID and shows the full name beside the code. IDField is the key that
// KeuzeChanged set, PS_ID or LL_ID, so the same search works for both datasets.
void TMeldenArbeidsOngevalForm::PersoonChanged()
{
    FPersoonID = SCPersoon->GetLookupID();
    LPersoon->clear();
    if (FPersoonID > 0 && SCPersoon->LookupDataSet()) {
        TDataSet* ds = SCPersoon->LookupDataSet();
        ds->Locate(SCPersoon->IDField(), FPersoonID);
        // The dataset in use tells whether the name fields start with PS_ or LL_; the radio
        // buttons are not needed for it.
        const bool staff = ds == CDSPersoneel;
        LPersoon->setText(ds->FieldByName(S(staff ? "PS_VOORNAAM" : "LL_VOORNAAM"))->AsString() + S(" ")
                          + ds->FieldByName(S(staff ? "PS_NAAM" : "LL_NAAM"))->AsString());
    }
    UpdateAanmaken();
}

// Decides on its own whether an accident can be created, and so runs after each change of
// institution, date, kind or person. With FISID 5, a valid date and Personeelslid chosen,
// FPersoonID -1 keeps the button disabled; with Andere chosen it is enabled.
void TMeldenArbeidsOngevalForm::UpdateAanmaken()
{
    BAanmaken->setEnabled(FISID > 0 && EDDatum->Date().isValid()
                          && (RBAndere->isChecked() || FPersoonID > 0));
}

void TMeldenArbeidsOngevalForm::BAanmakenClick()
{
    // The method is public and can be called without the button, so the conditions are worked out
    // again and the button state serves as the answer.
    UpdateAanmaken();
    if (!BAanmaken->isEnabled())
        return;
    auto connection = GetConnection();
    if (!connection)
        Qumoutils::RaiseClientError(S("Geen connectie om document ID op te halen"));
    // The ID is drawn before the job runs, so that the job and the form opened afterwards work on
    // the same document.
    const qint64 docID = connection->GetNewID(S(cDocGenerator));
    const int type = PersoonType();
    // The order is that of the job's arguments: institution, document, date, person, type. For
    // another kind of person the fourth value is -1. The list is kept so that JobData() can return
    // what was last sent.
    FJobData = {FISID, docID, EDDatum->Date(), FPersoonID, type};
    // The job comes before the form, because the form is opened on the document ID handed to this
    // job. An exception here leaves the method without opening a form.
    ExecuteJob(cJobOngeval, -1, CreateJobData(FJobData));
    if (type == 1) {
        auto* form = dynamic_cast<TArbeidsOngevalPreventieForm*>(
            Mgrdock::NewQumoForm(this, TArbeidsOngevalPreventieForm::StaticClassName()));
        if (!form)
            return;
        form->SetSimpleLayout(true);
        form->SetDocID(docID);
        Mgrdock::ShowQumoForm(*form);
    } else {
        auto* form = dynamic_cast<TOngevalPreventieForm*>(
            Mgrdock::NewQumoForm(this, TOngevalPreventieForm::StaticClassName()));
        if (!form)
            return;
        // Set only for a newly created accident; DetailsClick opens the same form without it.
        form->SetEerst(true);
        form->SetDocID(docID);
        Mgrdock::ShowQumoForm(*form);
    }
}

// --- the accident lists

TBrowseAOPBaseForm::TBrowseAOPBaseForm(QWidget* parent, const char* provider, bool perInstelling)
    : TQumoDBForm(parent), FPerInstelling(perInstelling)
{
    SetGroup(S("Structuur"));
    CDSBrowse = CreateClientDataSet(S(provider), S("CDSBrowse"));
    CDSBrowse->SetReadOnly(true);
    CDSBrowse->AddCalcField(S("RO_PERSOONTYPEDESC"), TFieldType::ftString, 50);
    // The text of the person type is worked out from the code for each row, so it is never part of
    // the query.
    CDSBrowse->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("RO_PERSOONTYPEDESC"))
            ->SetAsString(Admtypes::GetAOPPersoonType(ds.FieldByName(S("RO_PERSOONTYPE"))->AsInteger()));
    };
    // Runs at each open, so also after each change of period, and sets the labels, formats and
    // hidden columns anew.
    CDSBrowse->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"RO_ID", "Nummer"},
                             {"RO_PERSOONNAAM", "Naam"},
                             {"RO_PERSOONVOORNAAM", "Voornaam"},
                             {"RO_ONGEVALDATUM", "Datum ongeval"},
                             {"DC_DATUM", "Datum"},
                             {"RO_DOSSIERNRINTERN", "Dossiernummer intern"},
                             {"RO_PERSOONTYPEDESC", "Type persoon"}});
        if (!FPerInstelling)
            ds.SetDisplayLabels({{"IS_CODE", "Instelling"},
                                 {"IS_NAAMGEBRUIKER", "Naam instelling"},
                                 {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                 {"RO_RISICOBEPALING", "Risico"}});
        ds.HideFields({"DC_ID", "DC_INSTELLING_FK", "RO_PERSOON_FK", "RO_PERSOONTYPE"});
        for (const char* name : {"RO_ONGEVALDATUM", "DC_DATUM"})
            ds.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        // A person-type filter that is on survives a change of period. Its column then has to stay
        // hidden, and a filled sTypePersoon is the sign of that.
        ds.FieldByName(S("RO_PERSOONTYPEDESC"))->SetVisible(sTypePersoon.isEmpty());
    };
    auto* source = CreateDataSource(CDSBrowse);
    SetMainDataSource(source);
    if (FPerInstelling) {
        SetDefaultBrowserForm(S("TISAOPForm"));
        SetMasterKey(CDSBrowse, S("IS_ID"));
    }

    const char* namen[] = {"Overzicht meldingen", "Ongevallen per locatie (statistiek)",
                           "Personen met vermoedelijke blijvend letsel", "Aantal dagen verlet te wijten aan ongeval",
                           "Aantal ongevallen met PS,  LL/cursisten tijdens praktijklessen"};
    // Names and files are joined by position, so both lists need the same five entries in the same
    // order. For i = 3 the report on days of absence gets aopDagenVerletIS.arf for one institution
    // and aopDagenVerlet.arf for all.
    const QStringList bestanden = FPerInstelling
                                      ? QStringList{S("oaopperis.arf"), S("aopOngevalLocatieIS.arf"),
                                                    S("oapBlijvendLetselIS.arf"), S("aopDagenVerletIS.arf"),
                                                    S("aopOngevalPraktijkIS.arf")}
                                      : QStringList{S("oaopperiode.arf"), S("aopOngevalLocatie.arf"),
                                                    S("oapBlijvendLetsel.arf"), S("aopDagenVerlet.arf"),
                                                    S("aopOngevalPraktijk.arf")};
    for (int i = 0; i < 5; ++i)
        AddReportDef(S(namen[i]), bestanden.at(i), i == 0);
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        if (FPerInstelling)
            if (TParam* is = CDSBrowse->FindParam(S("IS_ID")))
                params << S("IS_ID=%1").arg(is->AsString());
        params << S("BeginDatum=%1").arg(FPeriodeVan.toString(S("dd/MM/yyyy")))
               << S("EindDatum=%1").arg(FPeriodeTot.toString(S("dd/MM/yyyy")));
        // The IDs of the current accident are passed only when there is a current row; the period
        // is passed in either case.
        if (CDSBrowse->Active() && !CDSBrowse->IsEmpty())
            params << S("RO_ID=%1").arg(CDSBrowse->FieldByName(S("RO_ID"))->AsString())
                   << S("DC_ID=%1").arg(CDSBrowse->FieldByName(S("DC_ID"))->AsString());
    };

    auto* tools = CreateRecordToolBar(S("TBBrowse"));
    BFilter = new QToolButton(this);
    BFilter->setObjectName(S("BFilter"));
    BFilter->setText(S("Zet filter..."));
    BFilter->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(ABMFILTER))));
    BFilter->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(BFilter);
    auto* periodes = new QActionGroup(menu);
    const struct
    {
        const char* Text;
        // The tag is the filter number for ApplyFilter. Only -1 takes another route, since
        // PeriodeClick has to ask for the dates first.
        int Tag;
        const char* Name;
    } periodeItems[] = {{"Deze week", 1, "MIDezeWeek"},
                        {"Deze maand", 2, "MIDezeMaand"},
                        {"Dit schooljaar", 3, "MIDitSchooljaar"},
                        {"Dit en vorig schooljaar", 4, "MIDitEnVorigSchooljaar"},
                        {"Periode...", -1, "MIPeriode"}};
    for (const auto& item : periodeItems) {
        QAction* action = menu->addAction(S(item.Text));
        action->setObjectName(S(item.Name));
        action->setCheckable(true);
        action->setData(item.Tag);
        periodes->addAction(action);
        PeriodeActions << action;
        const int tag = item.Tag;
        connect(action, &QAction::triggered, this,
                Guarded([this, tag] { tag == -1 ? PeriodeClick() : ApplyFilter(tag); }));
    }
    menu->addSeparator();
    auto* types = new QActionGroup(menu);
    // This group allows the ticked item to be unticked, which shows all persons again. The period
    // group keeps the default, where one item stays ticked.
    types->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const struct
    {
        const char* Text;
        // The tag is the person type plus 10; PersoonTypeClick subtracts the 10 again.
        int Tag;
        const char* Name;
    } typeItems[] = {{"Personeelslid", 11, "MIPersoneelslid"},
                     {"Cursist/leerling", 12, "MICursistLeerling"},
                     {"Andere", 10, "MIAndere"}};
    for (const auto& item : typeItems) {
        QAction* action = menu->addAction(S(item.Text));
        action->setObjectName(S(item.Name));
        action->setCheckable(true);
        action->setData(item.Tag);
        types->addAction(action);
        TypeActions << action;
        const int tag = item.Tag;
        connect(action, &QAction::triggered, this,
                [this, tag](bool checked) { Guarded([this, tag, checked] { PersoonTypeClick(tag, checked); })(); });
    }
    BFilter->setMenu(menu);
    tools->addWidget(BFilter);
    BDetails = Schermdelen::Knop(this, S("Details"), "BDetails", [this] { DetailsClick(); });
    tools->addWidget(BDetails);

    LCaption = new QLabel(this);
    LCaption->setObjectName(S("LCaption"));
    GRBrowse = Schermdelen::Grid(this, "GRBrowse", source);
    GRBrowse->OnDblClick = Guarded([this] { DetailsClick(); });
    Schoolorgutils::StackLayout(this, {tools, LCaption, GRBrowse});

    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FPeriodeVan = werkdatum;
    FPeriodeTot = werkdatum;
}

TBrowseAOPBaseForm::~TBrowseAOPBaseForm() = default;

// ApplyFilter reopens only a dataset that was open, so on a closed one it just sets the dates. The
// list of all institutions is then opened here; the one for a single institution is left closed.
void TBrowseAOPBaseForm::InitDataModule()
{
    ApplyFilter(2);
    if (!FPerInstelling && !CDSBrowse->Active())
        CDSBrowse->Open();
}

// The present period goes in and the one for the filter comes back in the same variables. For -1
// the user's dates must therefore already be in FPeriodeVan and FPeriodeTot, as PeriodeClick and
// DoRestoreQumoFormSettings see to.
void TBrowseAOPBaseForm::ApplyFilter(int filter)
{
    QDateTime van(FPeriodeVan, QTime());
    QDateTime tot(FPeriodeTot, QTime());
    Admtypes::GetAOPFilterPeriode(filter, Adminprefs::WerkDatum().date(), van, tot);
    FPeriodeFilter = filter;
    FPeriodeVan = van.date();
    FPeriodeTot = tot.date();
    const bool open = CDSBrowse->Active();
    CDSBrowse->Close();
    CDSBrowse->ParamByName(S("BeginDatum"))->SetValue(FPeriodeVan);
    CDSBrowse->ParamByName(S("EindDatum"))->SetValue(FPeriodeTot);
    if (open)
        CDSBrowse->Open();
    // setChecked does not emit triggered, so setting the ticks does not call this method again.
    for (QAction* action : std::as_const(PeriodeActions))
        action->setChecked(action->data().toInt() == filter);
    UpdateCaption();
}

// The dialog works on copies, so a cancelled dialog leaves the period as it was.
void TBrowseAOPBaseForm::PeriodeClick()
{
    QDate van = FPeriodeVan;
    QDate tot = FPeriodeTot;
    if (GetPeriodeDatums(van, tot, false)) {
        FPeriodeVan = van;
        FPeriodeTot = tot;
        ApplyFilter(-1);
    } else {
        // The click has already moved the tick to "Periode...", so after a cancel it goes back to
        // the filter still in force.
        for (QAction* action : std::as_const(PeriodeActions))
            action->setChecked(action->data().toInt() == FPeriodeFilter);
    }
}

void TBrowseAOPBaseForm::PersoonTypeClick(int tag, bool checked)
{
    if (!CDSBrowse->Active())
        return;
    TField* kolom = CDSBrowse->FieldByName(S("RO_PERSOONTYPEDESC"));
    if (checked) {
        // Filters the loaded rows without a new query: tag 11 becomes RO_PERSOONTYPE=1, tag 10
        // becomes RO_PERSOONTYPE=0. The column is hidden because each remaining row would show the
        // same text.
        CDSBrowse->SetFilter(S("RO_PERSOONTYPE=%1").arg(tag - 10));
        CDSBrowse->SetFiltered(true);
        sTypePersoon = Admtypes::GetAOPPersoonType(tag - 10);
        kolom->SetVisible(false);
    } else {
        CDSBrowse->SetFiltered(false);
        CDSBrowse->SetFilter(QString());
        sTypePersoon.clear();
        kolom->SetVisible(true);
    }
    for (QAction* action : std::as_const(TypeActions))
        action->setChecked(checked && action->data().toInt() == tag);
    UpdateCaption();
}

QString TBrowseAOPBaseForm::TopCaption() const
{
    QString text = S("Overzicht meldingen tussen %1 en %2")
                       .arg(FPeriodeVan.toString(S("dd/MM/yyyy")), FPeriodeTot.toString(S("dd/MM/yyyy")));
    if (!sTypePersoon.isEmpty())
        text += S(", type persoon: %1").arg(sTypePersoon);
    return text;
}

void TBrowseAOPBaseForm::UpdateCaption()
{
    LCaption->setText(TopCaption());
}

void TBrowseAOPBaseForm::DetailsClick()
{
    if (!CDSBrowse->Active() || CDSBrowse->IsEmpty())
        return;
    const qint64 docID = CDSBrowse->FieldByName(S("DC_ID"))->AsLargeInt();
    TQumoForm* opened = nullptr;
    // Type 1, staff, has its own form; types 0 and 2 share the other one, the same division as in
    // BAanmakenClick.
    if (CDSBrowse->FieldByName(S("RO_PERSOONTYPE"))->AsInteger() != 1) {
        auto* form = dynamic_cast<TOngevalPreventieForm*>(
            Mgrdock::NewQumoForm(this, TOngevalPreventieForm::StaticClassName()));
        if (!form)
            return;
        form->SetDocID(docID);
        opened = form;
    } else {
        auto* form = dynamic_cast<TArbeidsOngevalPreventieForm*>(
            Mgrdock::NewQumoForm(this, TArbeidsOngevalPreventieForm::StaticClassName()));
        if (!form)
            return;
        form->SetSimpleLayout(FPerInstelling);
        form->SetDocID(docID);
        opened = form;
    }
    // The form deletes itself on closing, so "opened" must not be used after ShowModal. The
    // refresh then picks up what was changed in it.
    opened->setAttribute(Qt::WA_DeleteOnClose, true);
    opened->ShowModal();
    CDSBrowse->Refresh();
}

void TBrowseAOPBaseForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section + S(".") + S(cPeriodeSection), S("Van"), FPeriodeVan.toString(S(cDatumFormaat)));
    ini.WriteString(section + S(".") + S(cPeriodeSection), S("Tot"), FPeriodeTot.toString(S(cDatumFormaat)));
    ini.WriteInteger(section + S(".") + S(cPeriodeSection), S("Filter"), FPeriodeFilter);
}

void TBrowseAOPBaseForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Must come before the reads below, which look only in the section of this form.
    MoveOldSettings(ini, S(cPeriodeSection), section + S(".") + S(cPeriodeSection),
                    {S("Van"), S("Tot"), S("Filter")});
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const QDate van = QDate::fromString(
        ini.ReadString(section + S(".") + S(cPeriodeSection), S("Van"), QString()), S(cDatumFormaat));
    const QDate tot = QDate::fromString(
        ini.ReadString(section + S(".") + S(cPeriodeSection), S("Tot"), QString()), S(cDatumFormaat));
    // A missing or unreadable date becomes the work date, so that the period is valid in any case.
    FPeriodeVan = van.isValid() ? van : werkdatum;
    FPeriodeTot = tot.isValid() ? tot : werkdatum;
    // Accepts -1 and 1 to 4; another number, such as 0 or 7, becomes 2, the month, which is also
    // the default when nothing was saved.
    int filter = ini.ReadInteger(section + S(".") + S(cPeriodeSection), S("Filter"), 2);
    if (filter != -1 && (filter < 1 || filter > 4))
        filter = 2;
    ApplyFilter(filter);
}

TBrowseAOPForm::TBrowseAOPForm(QWidget* parent)
    : TBrowseAOPBaseForm(parent, "DSPBrowseOngevalOpvolgingPerPeriode", false)
{
    SetCaption(S("Struc Overzicht meldingen  arbeidsongeval - preventie"));
    SetTabCaption(S("Overzicht meldingen arbeidsongeval - preventie"));
}

TBrowseAOPPerISForm::TBrowseAOPPerISForm(QWidget* parent)
    : TBrowseAOPBaseForm(parent, "DSPBrowseOngevalOpvolgingPerIS", true)
{
    SetCaption(S("Struc Overzicht meldingen arbeidsongeval - preventie per instelling "));
    SetTabCaption(S("Overzicht meldingen  arbeidsongeval - preventie"));
}
