#include "Frmdkoleerlingfiche.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Dlgselectbic.h"
#include "Dmqumoadmin.h"
#include "Frawscdisplaylist.h"
#include "Frmdkoinschrijfwizard.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "Iscolor.h"
#include "Mgrfoto.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "checks/Bankiban.h"
#include "checks/Insz.h"
#include "checks/Omrekening.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPDKOLeerlingFiche";
constexpr auto cNationaliteitProvider = "DSPSelectNationaliteit";
constexpr auto cCallsProvider = "DSPDiscimusDKOLL";
constexpr auto cHistoriekProvider = "DSPDKOLeerlingHistoriek";
constexpr auto cAdresProvider = "DSPDKOLeerlingFicheAdres";
constexpr auto cAdresTypeProvider = "DSPDKOLeerlingFicheAdresType";
constexpr auto cBelgie = "00150";

// The editors of what the department receives.
constexpr const char* cZerozuEditors[] = {"EDRijksregisternr", "EDBisnummer", "EDGeboortedatum", "CBGeboortedatumOngekend",
                                          "EDVoornaam", "CBGeslacht", "EDNaam", "LENationaliteit", "EDStraat",
                                          "EDBus", "EDNummer", "LEPostcode", "LEGemeente"};

bool& ToonFotoWaarde()
{
    static bool toon = false;
    return toon;
}

} // namespace

TDKOLeerlingFicheForm::TDKOLeerlingFicheForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("DKO leerling fiche"));
    SetTabCaption(S("Leerling fiche"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOLeerlingenForm"));
    SetFieldsToParams({S("LL_ID")});

    FLeerling = CreateClientDataSet(S(cProvider), S("CDSLeerling"));
    FLeerling->SetIDField(S("LL_ID"));
    FLeerling->SetChangedByField(S("LL_VERANDERDDOOR"));
    FLeerling->SetChangedOnField(S("LL_VERANDERDOP"));
    FDSLeerling = CreateDataSource(FLeerling);
    SetMainDataSource(FDSLeerling);
    SetMasterKey(FLeerling, S("LL_ID"));
    FLeerling->AfterOpen = [this](TDataSet& dataSet) { BindFields(dataSet); };
    FLeerling->AfterInsert = [this](TDataSet& dataSet) { AfterInsert(dataSet); };
    FLeerling->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    FLeerling->AfterScroll = [this](TDataSet&) { RecordGetoond(); };
    FLeerling->AfterRefresh = [this](TDataSet&) { RecordGetoond(); };
    FLeerling->AfterCancel = [this](TDataSet&) { RecordGetoond(); };

    FNationaliteiten = CreateClientDataSet(S(cNationaliteitProvider), S("CDSSelectNationaliteit"));
    FNationaliteiten->SetIndexFieldNames(S("NA_OMSCHRIJVING"));
    FGemeenten = CreateClientDataSet(S("DSPSelectGemeenteLand"), S("CDSSelectGemeenteLand"));
    FPlaats = CreateClientDataSet(S("ParmDropDown"), S("CDSPlaats"));
    FHistoriek = CreateClientDataSet(S(cHistoriekProvider), S("CDSHistoriek"));
    FAdres = CreateClientDataSet(S(cAdresProvider), S("CDSAdres"));
    FAdres->SetIDField(S("LA_ID"));
    FAdresType = CreateClientDataSet(S(cAdresTypeProvider), S("CDSAdresType"));
    // The address is a row of its own, written once the server accepted
    // the pupil.
    FLeerling->AddAppliedNotification([this](TQumoClientDataSet&) { AdresBewaren(); });

    AddFormLink(S("Inschrijfwizard oude decreet"), S("Inschrijfwizard oude decreet"), S("TDKOInschrijfWizardForm"));
    FindFormLink(S("Inschrijfwizard oude decreet"))->Modal = false;
    AddFormLink(S("Inschrijfwizard nieuw decreet"), S("Inschrijfwizard nieuw decreet"), S("TDKOInschrijfWizardNDForm"));
    FindFormLink(S("Inschrijfwizard nieuw decreet"))->Modal = false;
    AddFormLink(S("Identiteitskaart inlezen"), S("Identiteitskaart inlezen"), S("TDKOLeerlingIDCardForm"));
    AddFormLink(S("Beheer ID kaarten"), S("Beheer ID kaarten"), S("TLeerlingCardDefForm"));
    AddFormLink(S("VT-Statuut"), S("VT-Statuut"), S("TDKOLeerlingVTStatuutForm"));

    AddReportDef(S("Fiche"), S("artscoursesllfiche.arf"), true);
    AddReportDef(S("Fiche met historiek cursussen"), S("dkollhistoriek.arf"));
    SetSaveOnPrint(true);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});

    FFotoMgr = new TLeerlingFotoManager(this);
    FFotoMgr->SetFormName(ClassName());
    FFotoMgr->SetDataSource(FDSLeerling);

    FPlaceholder = QImage(120, 160, QImage::Format_RGB32);
    FPlaceholder.fill(QColor(0xE0, 0xE0, 0xE0));

    BuildActions();
    BuildControls();
}

TSettingsFrameClass TDKOLeerlingFicheForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TFicheDKOLeerlingFrame>(S("TFicheDKOLeerlingFrame"));
}

bool TDKOLeerlingFicheForm::ToonFoto()
{
    return ToonFotoWaarde();
}

void TDKOLeerlingFicheForm::SetToonFoto(bool value)
{
    ToonFotoWaarde() = value;
}

QAction* TDKOLeerlingFicheForm::Action(const QString& objectName) const
{
    for (QAction* action : FActions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

void TDKOLeerlingFicheForm::BuildActions()
{
    const auto add = [this](const char* name, const QString& text, std::function<void()> run) {
        auto* action = new QAction(text, this);
        action->setObjectName(S(name));
        connect(action, &QAction::triggered, this, Guarded(std::move(run)));
        FActions << action;
        return action;
    };
    add("ADiscimusComm", S("Overzicht communicatie"), [this] { OverzichtCommunicatie(); });
    add("AMail", S("Bericht zenden"), [this] { MailTo(); })->setToolTip(S("Bericht zenden"));
    add("ADownloadFoto", S("Foto &van server kopieren"), [this] { DownloadFoto(); });
    add("AUploadFoto", S("Foto &naar server kopieren"), [this] { UploadFoto(); });
}

void TDKOLeerlingFicheForm::BuildControls()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(S("TBFiche"));
    bar->addActions(RecordActions());
    bar->addSeparator();

    // The Discimus button: a click runs the communication overview.
    FDiscimusMenu = new QMenu(S("Discimus DKO"), this);
    FDiscimusMenu->setObjectName(S("PMDiscimus"));
    FDiscimusMenu->addAction(Action(S("ADiscimusComm")));
    auto* discimus = new QToolButton(this);
    discimus->setObjectName(S("BDiscimus"));
    discimus->setText(S("Discimus DKO"));
    discimus->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    discimus->setPopupMode(QToolButton::MenuButtonPopup);
    discimus->setMenu(FDiscimusMenu);
    connect(discimus, &QToolButton::clicked, this, Guarded([this] {
                if (Action(S("ADiscimusComm"))->isEnabled())
                    OverzichtCommunicatie();
            }));
    bar->addWidget(discimus);

    const auto label = [this](const char* field) {
        auto* l = new TQumoFieldLabel(this);
        l->Bind(FDSLeerling, S(field));
        return l;
    };
    const auto edit = [&](QFormLayout* form, const char* field, const char* name) {
        auto* editor = new TQumoDBEdit(this);
        editor->setObjectName(S(name));
        editor->Bind(FDSLeerling, S(field));
        form->addRow(label(field), editor);
        return editor;
    };
    const auto lookup = [&](QFormLayout* form, const char* field, const char* name, TDataSet* lijst, const char* id,
                            const char* tekst) {
        auto* editor = new TQumoLookupEdit(this);
        editor->setObjectName(S(name));
        editor->SetLookupDataSet(lijst, S(id), S(tekst));
        editor->Bind(FDSLeerling, S(field));
        form->addRow(label(field), editor);
        return editor;
    };

    auto* identiteit = new QGroupBox(S("Identiteit"), this);
    auto* links = new QFormLayout(identiteit);
    edit(links, "LL_ID", "EDID")->setReadOnly(true);
    edit(links, "LL_NAAM", "EDNaam");
    auto* voornaam = edit(links, "LL_VOORNAAM", "EDVoornaam");
    voornaam->installEventFilter(this);
    edit(links, "LL_VOORNAAM2", "EDVoornaam2");
    edit(links, "LL_ROEPNAAM", "EDRoepnaam");
    {
        auto* box = new QWidget(this);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        auto* datum = new TQumoDBDateEdit(box);
        datum->setObjectName(S("EDGeboortedatum"));
        datum->Bind(FDSLeerling, S("LL_GEBOORTEDATUM"));
        FLeeftijd = new QLabel(box);
        FLeeftijd->setObjectName(S("LBLeeftijd"));
        boxLayout->addWidget(datum, 1);
        boxLayout->addWidget(FLeeftijd);
        links->addRow(label("LL_GEBOORTEDATUM"), box);
    }
    auto* ongekend = new TQumoDBCheckBox(this);
    ongekend->setObjectName(S("CBGeboortedatumOngekend"));
    ongekend->setText(S("Geboortedatum ongekend"));
    ongekend->SetValueChecked(S("+"));
    ongekend->SetValueUnchecked(S("-"));
    ongekend->Bind(FDSLeerling, S("LL_GEBOORTEDATUMONGEKEND"));
    links->addRow(QString(), ongekend);
    lookup(links, "LL_GEBOORTEGEMEENTE_FK", "LEGebGemeente", FGemeenten, "GM_ID", "GM_DEELGEMEENTE");
    auto* land = new TQumoLookupEdit(this);
    land->setObjectName(S("LEGebLand"));
    land->SetLookupDataSet(FGemeenten, S("GM_ID"), S("LN_NAAM"));
    land->Bind(FDSLeerling, S("LL_GEBOORTEGEMEENTE_FK"));
    land->setEnabled(false);
    links->addRow(S("Geboorteland:"), land);
    auto* geslacht = new TQumoDBComboBox(this);
    geslacht->setObjectName(S("CBGeslacht"));
    geslacht->SetItems({S("M"), S("V")});
    geslacht->Bind(FDSLeerling, S("LL_GESLACHT"));
    links->addRow(label("LL_GESLACHT"), geslacht);
    lookup(links, "LL_NATIONALITEIT_FK", "LENationaliteit", FNationaliteiten, "NA_ID", "NA_OMSCHRIJVING");
    edit(links, "LL_RIJKSREGISTERNR", "EDRijksregisternr");
    edit(links, "LL_BISNUMMER", "EDBisnummer");
    {
        auto* datum = new TQumoDBDateEdit(this);
        datum->setObjectName(S("EDOverlijdensdatum"));
        datum->Bind(FDSLeerling, S("LL_OVERLIJDENSDATUM"));
        links->addRow(label("LL_OVERLIJDENSDATUM"), datum);
    }

    auto* contact = new QGroupBox(S("Adres en contact"), this);
    auto* rechts = new QFormLayout(contact);
    edit(rechts, "LA_STRAAT", "EDStraat");
    edit(rechts, "LA_STRAATNR", "EDNummer");
    edit(rechts, "LA_STRAATBUS", "EDBus");
    lookup(rechts, "LA_GEMEENTE_FK", "LEPostcode", FGemeenten, "GM_ID", "GM_POSTNUMMER");
    auto* gemeente = new TQumoLookupEdit(this);
    gemeente->setObjectName(S("LEGemeente"));
    gemeente->SetLookupDataSet(FGemeenten, S("GM_ID"), S("GM_DEELGEMEENTE"));
    gemeente->Bind(FDSLeerling, S("LA_GEMEENTE_FK"));
    rechts->addRow(S("Gemeente:"), gemeente);
    edit(rechts, "LA_TELEFOON", "EDTelefoon");
    edit(rechts, "LL_GSM", "EDGsm");
    edit(rechts, "LL_NOODTELEFOON", "EDNoodtelefoon");
    auto* bij = new TQumoParamLookupCombo(this);
    bij->setObjectName(S("LCNoodtelefoonBij"));
    bij->SetParamType(S("PLAA"));
    bij->Bind(FDSLeerling, S("LL_NOODTELEFOONBIJ_FKP"));
    rechts->addRow(label("LL_NOODTELEFOONBIJ_FKP"), bij);
    const auto metKnop = [&](const char* field, const char* name, QToolButton* knop) {
        auto* box = new QWidget(this);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        auto* editor = new TQumoDBEdit(box);
        editor->setObjectName(S(name));
        editor->Bind(FDSLeerling, S(field));
        knop->setParent(box);
        boxLayout->addWidget(editor, 1);
        boxLayout->addWidget(knop);
        rechts->addRow(label(field), box);
    };
    {
        auto* button = new QToolButton;
        button->setObjectName(S("BMail"));
        Action(S("AMail"))->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(15)))));
        button->setDefaultAction(Action(S("AMail")));
        metKnop("LL_EMAIL", "EDEmail", button);
    }
    {
        auto* iban = new QToolButton;
        iban->setObjectName(S("BIBAN"));
        iban->setToolTip(S("Belgisch rekeningnummer omzetten naar IBAN"));
        iban->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(16)))));
        connect(iban, &QToolButton::clicked, this, Guarded([this] { IBANFromBBAN(); }));
        metKnop("LL_BANKREKENING", "EDBankrekening", iban);
    }
    {
        auto* kies = new QToolButton;
        kies->setObjectName(S("BBIC"));
        kies->setToolTip(S("BIC selecteren uit een lijst"));
        kies->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(10)))));
        connect(kies, &QToolButton::clicked, this, Guarded([this] { SelectBIC(); }));
        metKnop("LL_BANKREKENINGBIC", "EDBIC", kies);
    }
    edit(rechts, "LL_NUMMERPLAAT", "EDNummerplaat");
    {
        auto* kies = new QToolButton;
        kies->setObjectName(S("BFoto"));
        kies->setText(S("..."));
        kies->setToolTip(S("Foto kiezen"));
        connect(kies, &QToolButton::clicked, this, Guarded([this] { KiesFoto(); }));
        metKnop("LL_FOTO", "EDFoto", kies);
    }

    auto* vlaggen = new QGroupBox(S("Voorkeuren"), this);
    auto* vlagLayout = new QVBoxLayout(vlaggen);
    const auto vlag = [&](QLayout* layout, int bit, const char* caption, const char* name) {
        auto* box = new TQumoDBCheckFlags(this);
        box->setObjectName(S(name));
        box->setText(S(caption));
        box->Bind(FDSLeerling, S("LL_FLAGS"), bit);
        layout->addWidget(box);
    };
    vlag(vlagLayout, 11, "Carpooling", "CBCarpooling");
    auto* sms = new QGroupBox(S("Voorkeur SMS naar"), this);
    auto* smsLayout = new QVBoxLayout(sms);
    vlag(smsLayout, 19, "Leerling", "CBSmsLeerling");
    vlag(smsLayout, 20, "Vader", "CBSmsVader");
    vlag(smsLayout, 21, "Moeder", "CBSmsMoeder");
    vlag(smsLayout, 22, "Noodtelefoon", "CBSmsNoodtelefoon");
    vlagLayout->addWidget(sms);
    auto* mail = new QGroupBox(S("Voorkeur E-Mail naar"), this);
    auto* mailLayout = new QVBoxLayout(mail);
    vlag(mailLayout, 24, "Leerling", "CBMailLeerling");
    vlag(mailLayout, 25, "Vader", "CBMailVader");
    vlag(mailLayout, 26, "Moeder", "CBMailMoeder");
    vlagLayout->addWidget(mail);

    FFoto = new QLabel(this);
    FFoto->setObjectName(S("IMFoto"));
    FFoto->setFixedSize(150, 190);
    FFoto->setAlignment(Qt::AlignCenter);
    FFoto->setFrameShape(QFrame::StyledPanel);
    FFoto->setContextMenuPolicy(Qt::ActionsContextMenu);
    FFoto->addAction(Action(S("ADownloadFoto")));
    FFoto->addAction(Action(S("AUploadFoto")));
    FFoto->setPixmap(QPixmap::fromImage(FPlaceholder));
    FFotoBron = S("placeholder");

    // What goes to the department stands out.
    const QString kleur = S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name());
    for (const char* name : cZerozuEditors)
        if (auto* widget = findChild<QWidget*>(S(name)))
            widget->setStyleSheet(kleur);

    auto* grid = new QGridLayout;
    grid->addWidget(identiteit, 0, 0, 2, 1);
    grid->addWidget(contact, 0, 1, 2, 1);
    grid->addWidget(FFoto, 0, 2, Qt::AlignTop);
    grid->addWidget(vlaggen, 1, 2, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(grid);
    layout->addStretch();
    resize(1100, 650);
}

void TDKOLeerlingFicheForm::BindFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_ID", "ID"},
                              {"LL_NAAM", "Naam"},
                              {"LL_VOORNAAM", "Voornaam"},
                              {"LL_VOORNAAM2", "Andere voornaam"},
                              {"LL_ROEPNAAM", "Roepnaam"},
                              {"LL_GEBOORTEDATUM", "Geboortedatum"},
                              {"LL_GEBOORTEDATUMONGEKEND", "Geboortedatum ongekend"},
                              {"LL_GEBOORTEGEMEENTE_FK", "Geboortegemeente"},
                              {"LL_OVERLIJDENSDATUM", "Overlijdensdatum"},
                              {"LL_GESLACHT", "Geslacht"},
                              {"LL_NATIONALITEIT_FK", "Nationaliteit"},
                              {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
                              {"LL_BISNUMMER", "Bisnummer"},
                              {"LA_STRAAT", "Straat"},
                              {"LA_STRAATNR", "Nr"},
                              {"LA_STRAATBUS", "Bus"},
                              {"LA_GEMEENTE_FK", "Postcode"},
                              {"LA_TELEFOON", "Thuistelefoon"},
                              {"LL_GSM", "GSM"},
                              {"LL_NOODTELEFOON", "Noodtelefoon"},
                              {"LL_NOODTELEFOONBIJ_FKP", "Bij"},
                              {"LL_EMAIL", "E-mail"},
                              {"LL_BANKREKENING", "Bankrekening (IBAN)"},
                              {"LL_BANKREKENINGBIC", "BIC"},
                              {"LL_NUMMERPLAAT", "Nummerplaat"},
                              {"LL_FOTO", "Foto"}});
    for (const char* name : {"LL_GEBOORTEDATUM", "LL_OVERLIJDENSDATUM"})
        dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    dataSet.HideFields({"LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_SOUNDEXNAAM", "LL_SOUNDEXVOORNAAM"});
    // The address is edited here and written through its own row.
    for (const char* name : {"LA_STRAAT", "LA_STRAATNR", "LA_STRAATBUS", "LA_GEMEENTE_FK", "LA_TELEFOON"})
        dataSet.FieldByName(S(name))->SetReadOnly(false);

    TField* mail = dataSet.FieldByName(S("LL_EMAIL"));
    mail->OnSetText = [](TField& field, const QString& text) { field.SetAsString(text.trimmed()); };
    // A changed address is checked before it is taken: a refused one
    // leaves the field as it was.
    mail->OnValidate = [](TField& field) {
        const QString adres = field.AsString().trimmed();
        if (adres.isEmpty())
            return;
        const QString fout = TQumoEmail::CheckEmail(adres);
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    };
    mail->OnChange = [this](TField&) { UpdateActions(); };
    for (const char* name : {"LL_GSM", "LA_TELEFOON", "LL_NOODTELEFOON"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField& f) { FormatTelefoon(f); };
    TField* rekening = dataSet.FieldByName(S("LL_BANKREKENING"));
    rekening->OnGetText = [](TField& field, QString& text, bool) {
        text = field.AsString();
        if (!text.isEmpty() && Bankiban::TryCheckIban(text).isEmpty())
            text = Bankiban::FormatIban(text);
    };
    rekening->OnSetText = [](TField& field, const QString& text) { field.SetAsString(Bankiban::TrimIban(text)); };
    rekening->OnValidate = [](TField& field) {
        if (!field.AsString().isEmpty())
            Bankiban::CheckIban(field.AsString());
    };
    rekening->OnChange = [this](TField& f) { BankrekeningChange(f); };
    dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->OnChange = [this](TField&) { ToonLeeftijd(); };
    dataSet.FieldByName(S("LL_FOTO"))->OnChange = [this](TField&) { FotoTonen(); };
}

void TDKOLeerlingFicheForm::InitDataModule()
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FFormatTel = session != nullptr && session->GetDBParams().DoFormatTel();
    FindFormLink(S("VT-Statuut"))->Available =
        session != nullptr && session->GetDBParams().Maatwerktype() == TMaatwerktype::mtVendal;
    FNationaliteiten->Open();
    FGemeenten->Open();
    if (!FLeerling->Active() && MasterBrowserSource() == nullptr)
        FLeerling->Open();
    RecordGetoond();
}

void TDKOLeerlingFicheForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FWerkSchooljaar = Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date());
    UpdateActions();
}

QVariant TDKOLeerlingFicheForm::MasterWaarde(const QString& field) const
{
    // The school and institution come from the master that has SC_ID.
    TDataSource* source = FindDataSourceInChain(MasterBrowserSource(), S("SC_ID"));
    if (source == nullptr || source->DataSet() == nullptr || !source->DataSet()->Active()
        || source->DataSet()->IsEmpty())
        return QVariant();
    TField* f = source->DataSet()->FindField(field);
    return f == nullptr || f->IsNull() ? QVariant() : f->Value();
}

QVariant TDKOLeerlingFicheForm::SchoolID() const
{
    return MasterWaarde(S("SC_ID"));
}

QVariant TDKOLeerlingFicheForm::InstellingID() const
{
    return MasterWaarde(S("IS_ID"));
}

bool TDKOLeerlingFicheForm::HasPermissions() const
{
    return (CanInsert() || CanEdit() || CanDelete()) && SchoolID().isValid();
}

// --- new rows and the field rules ------------------------------------------------------

void TDKOLeerlingFicheForm::AfterInsert(TDataSet& dataSet)
{
    const auto leeg = [&dataSet](const char* name) {
        TField* f = dataSet.FieldByName(S(name));
        return f->IsNull() || f->AsString().trimmed().isEmpty();
    };
    if (leeg("LL_FLAGS"))
        dataSet.FieldByName(S("LL_FLAGS"))->SetAsInteger(0);
    if (leeg("LL_GESLACHT"))
        dataSet.FieldByName(S("LL_GESLACHT"))->SetAsString(S("M"));
    if (leeg("LL_NATIONALITEIT_FK") && FNationaliteiten->Active()) {
        const QVariant belg = FNationaliteiten->Lookup(S("NA_NISCODE"), S(cBelgie), S("NA_ID"));
        if (belg.isValid() && !belg.isNull())
            dataSet.FieldByName(S("LL_NATIONALITEIT_FK"))->SetValue(belg);
    }
    dataSet.FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->SetAsString(S("-"));
    // The default code of the "PLAA" list, when it has one.
    FPlaats->Close();
    FPlaats->ParamByName(S("P_TYPE"))->SetAsString(S("PLAA"));
    FPlaats->Open();
    const QVariant standaard = FPlaats->Lookup(S("P_CODE"), S("?"), S("P_ID"));
    FPlaats->Close();
    if (standaard.isValid() && !standaard.isNull() && standaard.toLongLong() != -1)
        dataSet.FieldByName(S("LL_NOODTELEFOONBIJ_FKP"))->SetValue(standaard);
}

void TDKOLeerlingFicheForm::BeforePost(TDataSet& dataSet)
{
    if (!FControleRR)
        return;
    CheckNummer(*dataSet.FieldByName(S("LL_RIJKSREGISTERNR")), false);
    CheckNummer(*dataSet.FieldByName(S("LL_BISNUMMER")), true);
}

void TDKOLeerlingFicheForm::AdresBewaren()
{
    if (!FLeerling->Active() || FLeerling->IsEmpty())
        return;
    const QVariant leerling = FLeerling->FieldByName(S("LL_ID"))->Value();
    const auto waarde = [this](const char* name) { return FLeerling->FieldByName(S(name))->Value(); };
    const auto leeg = [](const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().isEmpty(); };
    const auto gelijk = [&leeg](const QVariant& a, const QVariant& b) {
        return (leeg(a) && leeg(b)) || (!leeg(a) && !leeg(b) && a.toString() == b.toString());
    };
    const char* velden[] = {"LA_STRAAT", "LA_STRAATNR", "LA_STRAATBUS", "LA_GEMEENTE_FK", "LA_TELEFOON"};
    const auto sluiten = qScopeGuard([this] {
        FAdres->Close();
        FAdresType->Close();
    });
    FAdres->Close();
    FAdres->ParamByName(S("LL_ID"))->SetValue(leerling);
    FAdres->Open();
    bool gewijzigd = false;
    bool gevuld = false;
    for (const char* name : velden) {
        const QVariant nieuw = waarde(name);
        gevuld = gevuld || !leeg(nieuw);
        if (FAdres->IsEmpty() ? !leeg(nieuw) : !gelijk(nieuw, FAdres->FieldByName(S(name))->Value()))
            gewijzigd = true;
    }
    if (!gewijzigd || (!gevuld && FAdres->IsEmpty()))
        return;
    if (FAdres->IsEmpty()) {
        FAdresType->Open();
        if (FAdresType->IsEmpty())
            Qumoutils::RaiseClientError(S("Het adrestype \"Officieel adres\" ontbreekt."));
        FAdres->Append();
        FAdres->FieldByName(S("LA_LEERLING_FK"))->SetValue(leerling);
        FAdres->FieldByName(S("LA_TYPEADRES_FKP"))->SetValue(FAdresType->FieldByName(S("P_ID"))->Value());
    } else {
        FAdres->Edit();
    }
    for (const char* name : velden)
        FAdres->FieldByName(S(name))->SetValue(waarde(name));
    // The texts other screens read beside the municipality.
    const QVariant gemeente = waarde("LA_GEMEENTE_FK");
    if (!leeg(gemeente) && FGemeenten->Active()) {
        FAdres->FieldByName(S("LA_POSTNUMMER"))->SetValue(FGemeenten->Lookup(S("GM_ID"), gemeente, S("GM_POSTNUMMER")));
        FAdres->FieldByName(S("LA_GEMEENTE"))->SetValue(FGemeenten->Lookup(S("GM_ID"), gemeente, S("GM_DEELGEMEENTE")));
    }
    FAdres->Post();
}

void TDKOLeerlingFicheForm::CheckNummer(const TField& field, bool bisVeld)
{
    const QString nummer = field.AsString().trimmed();
    if (nummer.isEmpty())
        return;
    const TInszresult result = TINSZ::ControleINSZNummerErr(
        nummer, FLeerling->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate(),
        FLeerling->FieldByName(S("LL_GESLACHT"))->AsString(),
        FLeerling->FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->AsString() == QLatin1String("+"));
    if (!result.Foutcode.isEmpty())
        Qumoutils::RaiseClientError(result.Foutcode.trimmed());
    if (result.ValidINSZNummer && result.IsBis && !bisVeld)
        Qumoutils::RaiseClientError(S("Gelieve het bisnummer niet in het veld rijksregisternummer te bewaren"));
    if (result.ValidINSZNummer && !result.IsBis && bisVeld)
        Qumoutils::RaiseClientError(S("Gelieve rijksregisternummer niet in het veld bisnummer te bewaren"));
}

void TDKOLeerlingFicheForm::FormatTelefoon(TField& field)
{
    if (!FFormatTel || FTelefoonFormaat)
        return;
    FTelefoonFormaat = true;
    const auto klaar = qScopeGuard([this] { FTelefoonFormaat = false; });
    const QString formatted = Omrekening::ChangePhoneFormat(field.AsString());
    if (formatted != field.AsString())
        field.SetAsString(formatted);
}

void TDKOLeerlingFicheForm::BankrekeningChange(TField& field)
{
    const QString iban = field.AsString();
    if (iban.isEmpty())
        return;
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    TIBANData* banken = session != nullptr ? session->GetIBanData() : nullptr;
    if (banken == nullptr)
        return;
    const QString bic = banken->BIBANToBIC(iban);
    if (!bic.isEmpty())
        FLeerling->FieldByName(S("LL_BANKREKENINGBIC"))->SetAsString(bic);
}

void TDKOLeerlingFicheForm::VoornaamVerlaten()
{
    if (!FLeerling->Active() || (FLeerling->IsEmpty() && FLeerling->State() != dsInsert))
        return;
    if (!FLeerling->FieldByName(S("LL_ROEPNAAM"))->AsString().isEmpty())
        return;
    if (FLeerling->State() != dsEdit && FLeerling->State() != dsInsert)
        FLeerling->Edit();
    FLeerling->FieldByName(S("LL_ROEPNAAM"))->SetAsString(FLeerling->FieldByName(S("LL_VOORNAAM"))->AsString());
}

bool TDKOLeerlingFicheForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched->objectName() == QLatin1String("EDVoornaam"))
        RunUserAction([this] { VoornaamVerlaten(); });
    return TQumoDBForm::eventFilter(watched, event);
}

// --- what the file shows per record ---------------------------------------------------

void TDKOLeerlingFicheForm::RecordGetoond()
{
    FotoTonen();
    ToonLeeftijd();
    UpdateActions();
}

QString TDKOLeerlingFicheForm::LeeftijdTekst(const QDate& geboren, const QDate& op)
{
    // Day 0 (30/12/1899) and before stand for no birth date.
    if (!geboren.isValid() || geboren <= QDate(1899, 12, 30) || !op.isValid())
        return QString();
    int jaren = op.year() - geboren.year();
    if (op.month() < geboren.month() || (op.month() == geboren.month() && op.day() < geboren.day()))
        --jaren;
    return Sysutils::Format(S("(%d jaar)"), {jaren});
}

void TDKOLeerlingFicheForm::ToonLeeftijd()
{
    if (FLeeftijd == nullptr)
        return;
    const QDate geboren =
        FLeerling->Active() && !FLeerling->IsEmpty() ? FLeerling->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate() : QDate();
    FLeeftijd->setText(LeeftijdTekst(geboren, Adminprefs::WerkDatum().date()));
}

QString TDKOLeerlingFicheForm::FotoPad(const QString& naam, const QString& fotoMap)
{
    QString pad = naam.trimmed();
    if (pad.length() > 2 && pad.startsWith(QLatin1Char('\\')) && !pad.startsWith(S("\\\\")))
        pad.remove(0, 1);
    if (pad.isEmpty())
        return QString();
    // A network path or an absolute name stands as typed.
    if (pad.startsWith(S("\\\\")) || QDir::isAbsolutePath(pad) || (pad.length() > 1 && pad.at(1) == QLatin1Char(':')))
        return pad;
    pad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(fotoMap + QLatin1Char('/') + pad);
}

void TDKOLeerlingFicheForm::FotoTonen()
{
    if (!ToonFoto() || FFoto == nullptr)
        return;
    const auto placeholder = [this] {
        FFoto->setPixmap(QPixmap::fromImage(FPlaceholder));
        FFotoBron = S("placeholder");
    };
    if (!FLeerling->Active() || FLeerling->IsEmpty())
        return placeholder();
    const QString pad = FotoPad(FLeerling->FieldByName(S("LL_FOTO"))->AsString(), Adminprefs::FotoMap());
    if (pad.isEmpty() || !QFileInfo(pad).isFile())
        return placeholder();
    QImage foto(pad);
    if (foto.isNull())
        return placeholder();
    FFoto->setPixmap(QPixmap::fromImage(foto).scaled(FFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FFotoBron = S("bestand:") + pad;
}

void TDKOLeerlingFicheForm::UpdateActions()
{
    if (FActions.isEmpty())
        return;
    Action(S("ADiscimusComm"))->setEnabled(HasPermissions());
    Action(S("AMail"))->setEnabled(FLeerling->Active() && !FLeerling->IsEmpty()
                                   && TQumoEmail::ValidEmail(FLeerling->FieldByName(S("LL_EMAIL"))->AsString().trimmed()));
    const bool foto = FLeerling->Active() && !FLeerling->IsEmpty()
                      && !FLeerling->FieldByName(S("LL_FOTO"))->AsString().trimmed().isEmpty() && FFotoMgr->CheckFotoKast();
    Action(S("ADownloadFoto"))->setEnabled(foto);
    Action(S("AUploadFoto"))->setEnabled(foto);
}

// --- the actions ------------------------------------------------------------------------

void TDKOLeerlingFicheForm::OverzichtCommunicatie()
{
    const QVariant school = SchoolID();
    if (!school.isValid()) {
        Qumodlg::MessageDlg(S("Kon de juiste school niet vaststellen, open de DKO-leerlingfiche via\r\nDKO > Leerlingen"),
                            mtWarning, {mbOK});
        return;
    }
    auto* dialog = new TDepartementCallsDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetConnection(GetConnection());
    dialog->SetHeader(S("Discimus DKO communicatie voor leerling %s %s"),
                      {FLeerling->FieldByName(S("LL_VOORNAAM"))->AsString(),
                       FLeerling->FieldByName(S("LL_NAAM"))->AsString()});
    dialog->CallsFrame()->SetFilterLeerlingKenmerken(true);
    dialog->InitData(DMQumo(), S(cCallsProvider),
                     S("LL_ID=%1,SC_ID=%2").arg(FLeerling->FieldByName(S("LL_ID"))->AsString(), school.toString()));
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
}

void TDKOLeerlingFicheForm::MailTo()
{
    const QString adres = FLeerling->FieldByName(S("LL_EMAIL"))->AsString().trimmed();
    // Only a checked address goes to the desktop, as a "mailto:" link.
    if (!TQumoEmail::ValidEmail(adres))
        return;
    Desktop::OpenMail(adres);
}

void TDKOLeerlingFicheForm::ToonFotoResultaat(bool ok, const QString& succes)
{
    if (ok)
        Qumodlg::ShowMessage(succes);
    else if (!FFotoMgr->LastError().isEmpty())
        Qumodlg::MessageDlg(Sysutils::Format(S("Er is een fout opgetreden tijdens het kopiëren van de foto:\r\n%s"),
                                             {FFotoMgr->LastError()}),
                            mtWarning, {mbOK});
    else
        Qumodlg::ShowMessage(S("Er is geen foto beschikbaar voor deze leerling"));
}

void TDKOLeerlingFicheForm::DownloadFoto()
{
    const bool ok = FFotoMgr->DownloadFromKast();
    ToonFotoResultaat(ok, S("De leerling foto werd met succes uit de kast gekopiëerd"));
    if (ok)
        FotoTonen();
}

void TDKOLeerlingFicheForm::UploadFoto()
{
    ToonFotoResultaat(FFotoMgr->UploadToKast(), S("De leerling foto werd met succes naar de kast gekopiëerd"));
}

void TDKOLeerlingFicheForm::SelectBIC()
{
    TSelectBICForm dialog(this);
    dialog.SetQumoAdmin(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    dialog.SetBIC(FLeerling->FieldByName(S("LL_BANKREKENINGBIC"))->AsString());
    if (dialog.ShowModal() != mrOk)
        return;
    if (FLeerling->State() == dsBrowse)
        FLeerling->Edit();
    FLeerling->FieldByName(S("LL_BANKREKENINGBIC"))->SetAsString(dialog.GetBIC());
}

void TDKOLeerlingFicheForm::IBANFromBBAN()
{
    const QString iban = GetIBANFromBBAN(QString());
    if (iban.isEmpty())
        return;
    if (FLeerling->State() == dsBrowse)
        FLeerling->Edit();
    FLeerling->FieldByName(S("LL_BANKREKENING"))->SetAsString(Bankiban::TrimIban(iban));
}

// A file of the photo folder, kept by its name relative to that folder.
void TDKOLeerlingFicheForm::KiesFoto()
{
    const QString basis = FFotoBasisMap.isEmpty() ? Adminprefs::FotoMap() : FFotoBasisMap;
    QFileDialog dialog(this, S("Foto kiezen"), basis, S("Afbeeldingen (*.jpg *.jpeg *.png *.bmp)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString gekozen = QDir::cleanPath(dialog.selectedFiles().constFirst());
    const QString map = QDir::cleanPath(basis);
    const QString naam = gekozen.startsWith(map + QLatin1Char('/')) ? QDir(map).relativeFilePath(gekozen) : gekozen;
    if (FLeerling->State() == dsBrowse)
        FLeerling->Edit();
    FLeerling->FieldByName(S("LL_FOTO"))->SetAsString(naam);
}

// --- links, print and settings -----------------------------------------------------------

void TDKOLeerlingFicheForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (!FLeerling->Active() || FLeerling->IsEmpty())
        return;
    const int leerling = FLeerling->FieldByName(S("LL_ID"))->AsInteger();
    if (auto* wizard = dynamic_cast<TDKOInschrijfWizardForm*>(&form))
        wizard->SetleerlingID(leerling);
    else if (auto* nd = dynamic_cast<TDKOInschrijfWizardNDForm*>(&form))
        nd->SetleerlingID(leerling);
}

void TDKOLeerlingFicheForm::DoOnGetPrintParams(QStringList& params)
{
    // The first IS_ID of the screen's sources and their masters.
    TDataSource* source = FindDataSourceInChain(MasterBrowserSource(), S("IS_ID"));
    TDataSet* dataSet = source != nullptr ? source->DataSet() : nullptr;
    if (dataSet != nullptr && dataSet->Active() && !dataSet->IsEmpty())
        params << S("is_id=%1").arg(dataSet->FieldByName(S("IS_ID"))->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TDKOLeerlingFicheForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // The enrolment history of the pupil as saved.
    FHistoriek->Close();
    FHistoriek->ParamByName(S("LL_ID"))->SetValue(
        FLeerling->Active() && !FLeerling->IsEmpty() ? FLeerling->FieldByName(S("LL_ID"))->Value() : QVariant(-1));
    FHistoriek->Open();
    return true;
}

QList<TDataSet*> TDKOLeerlingFicheForm::ExtraReportDataSets() const
{
    return {FHistoriek};
}

// The layouts shipped with the module while the report folder has none of
// that name.
QString TDKOLeerlingFicheForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/artscourses/pupils/reports")) : fileName;
}

void TDKOLeerlingFicheForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section, S("ControleRijksregisternummer"), FControleRR);
    ini.WriteBool(section, S("ToonFoto"), ToonFoto());
}

void TDKOLeerlingFicheForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    FControleRR = ini.ReadBool(section, S("ControleRijksregisternummer"), true);
    SetToonFoto(ini.ReadBool(section, S("ToonFoto"), ToonFoto()));
    FFotoBasisMap = Adminprefs::FotoMap();
    FotoTonen();
}

// --- the preference frame --------------------------------------------------------------

TFicheDKOLeerlingFrame::TFicheDKOLeerlingFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    CBControleRR = new QCheckBox(S("&Controle op rijksregisternummer"), this);
    CBControleRR->setObjectName(S("CBControleRR"));
    CBToonFoto = new QCheckBox(S("&Foto tonen"), this);
    CBToonFoto->setObjectName(S("CBToonFoto"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBControleRR);
    layout->addWidget(CBToonFoto);
    layout->addStretch();
}

QString TFicheDKOLeerlingFrame::GetTabCaption()
{
    return S("DKO Fiche Leerling");
}

void TFicheDKOLeerlingFrame::Load()
{
    if (auto* fiche = FormAs<TDKOLeerlingFicheForm>())
        CBControleRR->setChecked(fiche->ControleRijksregisternummer());
    CBToonFoto->setChecked(TDKOLeerlingFicheForm::ToonFoto());
}

bool TFicheDKOLeerlingFrame::Modified()
{
    auto* fiche = FormAs<TDKOLeerlingFicheForm>();
    return (fiche != nullptr && CBControleRR->isChecked() != fiche->ControleRijksregisternummer())
           || CBToonFoto->isChecked() != TDKOLeerlingFicheForm::ToonFoto();
}

void TFicheDKOLeerlingFrame::Save()
{
    if (auto* fiche = FormAs<TDKOLeerlingFicheForm>()) {
        fiche->SetControleRijksregisternummer(CBControleRR->isChecked());
        TDKOLeerlingFicheForm::SetToonFoto(CBToonFoto->isChecked());
        fiche->FotoTonen();
    }
}
