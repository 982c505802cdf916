/*
 * Three forms around companies: a read-only list per institution, an editable record for one
 * company, and the projects of an institution with a company lookup. The list hands the chosen
 * BD_ID on, and the record form takes it as its master key; the list and the projects are keyed on
 * IS_ID instead. Where a form needs the institution itself, it finds it through
 * Schoolorgutils::InstellingSource, starting from the master browser's source. Datasets do most of
 * their work in events: parameters are filled before opening, labels and field rules are set after
 * it, and defaults come with a new record. Whether a company is active is one bit of BD_FLAGS,
 * which the record form edits and the projects form filters on.
 */
#include "Frmbedrijven.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Schoolorgutils.h"
#include "Vrijveldcaptions.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoflags.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>


namespace {

constexpr auto cLijstProvider = "DSPBedrijvenPerIS";
constexpr auto cFicheProvider = "DSPFicheBedrijf";
constexpr auto cProjectenProvider = "DSPProjecten";
constexpr auto cSelectBedrijfProvider = "DSPSelectBedrijf";
constexpr auto cSettingsSection = "Settings";
constexpr auto cSettingActief = "actieve bedrijven";
constexpr auto cCaptionType = "BDVVC";
// A bit position, not a mask: position 0 has the value 1, so BD_FLAGS 5 (binary 101) is an active
// company and 4 (binary 100) is not. The checkbox of the record form, the default for a new
// company and the calculated field of the projects form all build on it and must stay in step.
constexpr int cActiefBit = 0;

// Called by both the list and the record form, so that the two offer the same reports under the
// same names.
void AddBedrijfReports(TQumoDBForm& form)
{
    form.AddReportDef(S("Fiche bedrijf"), S("fbedrijf.arf"));
    form.AddReportDef(S("Overzicht bedijven"), S("obedrijf.arf"), true);
    form.AddReportDef(S("Lijst leerlingen in bedrijf"), S("obedlln.arf"));
}

// Gives the institution as text for the IS_ID print parameter. Without a master source, without a
// dataset or with a closed one the answer is "-1", so the parameter is passed in every case.
QString InstellingID(TQumoDBForm& form)
{
    TDataSource* instelling = form.MasterBrowserSource()
        ? Schoolorgutils::InstellingSource(form, form.MasterBrowserSource())
        : nullptr;
    // The order counts: each test guards the next, and the field is read only from a dataset that
    // exists and is open.
    if (!instelling || !instelling->DataSet() || !instelling->DataSet()->Active())
        return S("-1");
    return instelling->DataSet()->FieldByName(S("IS_ID"))->AsString();
}

} // namespace

namespace Bedrijven {

QString WebAdres(const QString& adres)
{
    const QString trimmed = adres.trimmed();
    const QString lower = trimmed.toLower();
    if (lower.startsWith(S("http://")) || lower.startsWith(S("https://")))
        return trimmed;
    return S("http://") + trimmed;
}

} // namespace Bedrijven

// --- the list

TLijstBedrijvenForm::TLijstBedrijvenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Bedrijven Overzicht (llncontracten) per instelling"));
    SetTabCaption(S("Lijst bedrijven"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISKeuzelijstenForm"));

    CDSBedrijven = CreateClientDataSet(S(cLijstProvider), S("CDSBedrijven"));
    CDSBedrijven->SetReadOnly(true);
    CDSBedrijven->SetIDField(S("BD_ID"));
    // The checkbox is read at each opening, so a changed filter takes effect only when the dataset
    // is opened again. The lambda uses CBActief, which is created further down in the constructor;
    // the dataset must not be opened before that.
    CDSBedrijven->BeforeOpen = [this](TDataSet&) {
        CDSBedrijven->ParamByName(S("actief"))->SetAsInteger(CBActief->isChecked() ? 1 : 0);
    };
    CDSBedrijven->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"BD_NAAM", "Naam"},
                                  {"BD_STRAAT", "Straat"},
                                  {"BD_STRAATBUS", "Bus"},
                                  {"BD_STRAATNR", "Nummer"},
                                  {"GM_DEELGEMEENTE", "Gemeente"},
                                  {"GM_POSTNUMMER", "Postnummer"},
                                  {"LN_NAAM", "Land"},
                                  {"BD_TEL", "Telefoon"},
                                  {"BD_GSM", "Gsm"},
                                  {"BD_EMAIL", "E-mail"},
                                  {"BD_FAX", "Fax"},
                                  {"BD_PUBLIEK", "Publiek"},
                                  {"BD_WEBSTEK", "www"}});
        // Hidden from view but still in the dataset: BD_ID is needed for the link to the record
        // form and for the print parameters.
        dataSet.HideFields({"BD_ID", "BD_FLAGS", "BD_INSTELLING_FK"});
    };
    DSBedrijven = CreateDataSource(CDSBedrijven);
    SetMainDataSource(DSBedrijven);
    SetMasterKey(CDSBedrijven, S("IS_ID"));
    // BD_ID is also the master key of the record form, which is how that form follows the selected
    // row.
    SetFieldsToParams({S("BD_ID")});
    AddFormLink(S("Fiche bedrijf"), S("Fiche bedrijf"), S("TFicheBedrijfForm"), true);
    AddBedrijfReports(*this);

    auto* tools = Named<QToolBar>(S("TBBedrijven"), this);
    CBActief = Named<QCheckBox>(S("CBActief"), S("Alleen actieve bedrijven"), tools);
    // Checked before the signal is connected, so building the form does not run ActiefChanged. The
    // value matches the default used when settings are restored.
    CBActief->setChecked(true);
    connect(CBActief, &QCheckBox::toggled, this, Guarded([this] { ActiefChanged(); }));
    tools->addWidget(CBActief);
    auto* grid = Schermdelen::Grid(this, "GBedrijven", DSBedrijven);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    Schoolorgutils::StackLayout(this, {tools, grid});
}

TLijstBedrijvenForm::~TLijstBedrijvenForm() = default;

void TLijstBedrijvenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TLijstBedrijvenForm::DoOnGetPrintParams(QStringList& params)
{
    // Actief follows the checkbox, so a report gets the same choice as the list on screen. BD_ID
    // is added only when there is a current row, and the base class gets the parameters after
    // these have been added.
    params << S("IS_ID=") + InstellingID(*this) << S("Werkdatum=") + Adminprefs::WerkDatum().toString(S("dd/MM/yyyy"))
           << S("Actief=") + (CBActief->isChecked() ? S("1") : S("0"));
    if (CDSBedrijven->Active() && !CDSBedrijven->IsEmpty())
        params << S("BD_ID=") + CDSBedrijven->FieldByName(S("BD_ID"))->AsString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Reopening is what brings the checkbox into the query, since BeforeOpen is where the parameter is
// set. A closed list stays closed and picks up the new state at its next opening.
void TLijstBedrijvenForm::ActiefChanged()
{
    if (CDSBedrijven->Active()) {
        CDSBedrijven->Close();
        CDSBedrijven->Open();
    }
}

void TLijstBedrijvenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section, S(cSettingActief), CBActief->isChecked());
}

void TLijstBedrijvenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the read below, so that a value brought over from the general section is
    // found under this form's own section.
    MoveOldSettings(ini, S(cSettingsSection), section, {S(cSettingActief)});
    // Without the blocker, setChecked would emit toggled on a change and reload the list, after
    // which the direct call below would load it a second time. Now an open list is reloaded
    // exactly once, whether or not the stored value differs.
    const QSignalBlocker block(CBActief);
    CBActief->setChecked(ini.ReadBool(section, S(cSettingActief), true));
    ActiefChanged();
}

// --- the fiche

TFicheBedrijfForm::TFicheBedrijfForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Fiche bedrijf"));
    SetTabCaption(S("Bedrijf fiche"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TLijstBedrijvenForm"));

    CDSCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cCaptionType)));

    CDSBedrijf = CreateClientDataSet(S(cFicheProvider), S("CDSBedrijf"));
    CDSBedrijf->SetIDField(S("BD_ID"));
    CDSBedrijf->AfterOpen = [](TDataSet& dataSet) {
        // These five labels belong to the same five fields that are made required below.
        dataSet.SetDisplayLabels({{"BD_NAAM", "Naam"},
                                  {"BD_GEMEENTE_FK", "Gemeente"},
                                  {"BD_NACE_FKP", "NACE code"},
                                  {"BD_SECTOR_FKP", "Sector"},
                                  {"BD_RSZKENGETAL_FKP", "RSZ kengetal"}});
        // A company without institution serves every institution (rows kept
        // by the contracts), so the institution is not required here.
        Schoolorgutils::SetRequired(dataSet, {"BD_NAAM", "BD_GEMEENTE_FK", "BD_NACE_FKP",
                                              "BD_SECTOR_FKP", "BD_RSZKENGETAL_FKP"});
        // The field names are written out in this loop and the next, apart from the edits made in
        // the constructor. A new mail or phone field gets its check or format only when it is
        // added here as well.
        for (const char* name : {"BD_EMAIL", "BD_BEGELEIDERMAIL1", "BD_BEGELEIDERMAIL2", "BD_BEGELEIDERMAIL3",
                                 "BD_BEGELEIDERMAIL4", "BD_BEGELEIDERMAIL5", "BD_MENTOREMAIL"})
            Schoolorgutils::CheckEmailField(dataSet.FieldByName(S(name)));
        for (const char* name : {"BD_TEL", "BD_FAX", "BD_GSM", "BD_BEGELEIDERTEL1", "BD_BEGELEIDERTEL2",
                                 "BD_BEGELEIDERTEL3", "BD_BEGELEIDERTEL4", "BD_BEGELEIDERTEL5", "BD_MENTORTEL"})
            Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S(name)));
    };
    CDSBedrijf->OnNewRecord = [this](TDataSet& dataSet) { NieuwBedrijf(dataSet); };
    DSBedrijf = CreateDataSource(CDSBedrijf);
    // Keeps the mail and web buttons in line with the record as it is scrolled or edited. The call
    // at the end of the constructor gives them their first state.
    DSBedrijf->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
    SetMainDataSource(DSBedrijf);
    SetMasterKey(CDSBedrijf, S("BD_ID"));
    SetFieldsToParams({S("BD_ID")});
    AddBedrijfReports(*this);

    auto* tools = CreateRecordToolBar(S("TBBedrijf"));
    auto* refresh = Named<QToolButton>(S("BRefreshCaptions"), tools);
    refresh->setIcon(Basescreens::AdminIcon(abmRefreshCaption));
    refresh->setToolTip(S("Benamingen vrije velden ophalen"));
    connect(refresh, &QToolButton::clicked, this, Guarded([this] { BRefreshCaptionsClick(); }));
    tools->addWidget(refresh);

    PCBedrijf = new QTabWidget(this);
    PCBedrijf->setObjectName(S("PCBedrijf"));

    // "Bedrijf": general data, identifications, guides and mentor.
    auto* bedrijf = new QWidget(PCBedrijf);
    auto* bedrijfLayout = new QHBoxLayout(bedrijf);
    auto* algemeen = new QGroupBox(S("ALGEMEEN"), bedrijf);
    auto* algemeenLayout = new QFormLayout(algemeen);
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDNaam", DSBedrijf, "BD_NAAM", "&Naam");
    Schoolorgutils::AddGemeente(algemeenLayout, algemeen, DSBedrijf, "BD_GEMEENTE_FK");
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDStraat", DSBedrijf, "BD_STRAAT", "&Straat");
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDStraatNr", DSBedrijf, "BD_STRAATNR", "Nu&mmer");
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDStraatBus", DSBedrijf, "BD_STRAATBUS", "B&us");
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDTel", DSBedrijf, "BD_TEL", "&Telefoon");
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDFax", DSBedrijf, "BD_FAX", "&Fax");
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDGsm", DSBedrijf, "BD_GSM", "&Gsm");
    auto* web = new QHBoxLayout;
    auto* edWeb = Schermdelen::Veld<TQumoDBEdit>(algemeen, "EDWebstek", DSBedrijf, "BD_WEBSTEK");
    BWeb = new QToolButton(algemeen);
    BWeb->setObjectName(S("BWeb"));
    BWeb->setIcon(Basescreens::AdminIcon(abmEarth));
    BWeb->setToolTip(S("Openen in webbrowser"));
    connect(BWeb, &QToolButton::clicked, this, Guarded([this] { BWebClick(); }));
    web->addWidget(edWeb, 1);
    web->addWidget(BWeb);
    algemeenLayout->addRow(S("&Webstek"), web);
    auto* mail = new QHBoxLayout;
    auto* edMail = Schermdelen::Veld<TQumoDBEdit>(algemeen, "EDEmail", DSBedrijf, "BD_EMAIL");
    BMail = new QToolButton(algemeen);
    BMail->setObjectName(S("BMail"));
    BMail->setIcon(Basescreens::AdminIcon(abmMail));
    BMail->setToolTip(S("Bericht zenden"));
    connect(BMail, &QToolButton::clicked, this, Guarded([this] { BMailClick(); }));
    mail->addWidget(edMail, 1);
    mail->addWidget(BMail);
    algemeenLayout->addRow(S("&E-mail"), mail);
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDPubliek", DSBedrijf, "BD_PUBLIEK", "&Publiek");
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDVertegenwoordiger", DSBedrijf, "BD_VERTEGENWOORDIGER",
                            "&Vertegenwoordiger");
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDRekeningnummer", DSBedrijf, "BD_REKENINGNUMMER",
                            "&Rekeningnummer");
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDRekeninghouder", DSBedrijf, "BD_REKENINGHOUDER",
                            "Rekening&houder");
    // Shares its object name with the checkbox of the list but does something else: this one edits
    // the active bit of the current company, the other one filters the list.
    auto* actief = Schermdelen::Vlag(algemeen, "CBActief", S("Actief"), DSBedrijf, "BD_FLAGS", cActiefBit);
    algemeenLayout->addRow(QString(), actief);
    bedrijfLayout->addWidget(algemeen);

    auto* identificaties = new QGroupBox(S("IDENTIFICATIES"), bedrijf);
    auto* idLayout = new QFormLayout(identificaties);
    // Makes a combo that offers the values of one parameter type and is bound to the field that
    // holds the choice. The types NACE, SECC and RSZK return in NieuwBedrijf, where the defaults
    // are looked up; a type changed here must be changed there too. The type BDVM gets no default.
    const auto addParam = [&](const char* name, const char* type, const char* field, const char* caption) {
        auto* combo = Named<TQumoParamLookupCombo>(S(name), identificaties);
        combo->SetParamType(S(type));
        combo->Bind(DSBedrijf, S(field));
        idLayout->addRow(S(caption), combo);
    };
    addParam("CBBedrijfsvorm", "BDVM", "BD_BEDRIJFSVORM_FKP", "Bedrijfs&vorm");
    Schoolorgutils::AddEdit(idLayout, identificaties, "EDBtw", DSBedrijf, "BD_BTWNUMMER", "&BTW nummer");
    Schoolorgutils::AddEdit(idLayout, identificaties, "EDParitair", DSBedrijf, "BD_PARITAIRNUMMER", "&Paritair comité");
    Schoolorgutils::AddEdit(idLayout, identificaties, "EDRsz", DSBedrijf, "BD_RSZNUMMER", "RSZ &nummer");
    addParam("CBNace", "NACE", "BD_NACE_FKP", "NA&CE code");
    Schoolorgutils::AddEdit(idLayout, identificaties, "EDOndernemingsnummer", DSBedrijf, "BD_ONDERNEMINGSNUMMER",
                            "&Ondernemingsnummer");
    addParam("CBSector", "SECC", "BD_SECTOR_FKP", "&Sector");
    addParam("CBRszKengetal", "RSZK", "BD_RSZKENGETAL_FKP", "RSZ &kengetal");
    bedrijfLayout->addWidget(identificaties);

    auto* begeleiders = new QGroupBox(S("BEGELEIDERS/MENTOR"), bedrijf);
    auto* begLayout = new QGridLayout(begeleiders);
    // The counter is at once the grid row, the number in the caption and the end of the field
    // name. For i = 3, the phone edit is EDBegeleiderTel3 on BD_BEGELEIDERTEL3, in row 3, column
    // 2. Counting from 0 would break the field names.
    for (int i = 1; i <= 5; ++i) {
        const auto edit = [&](const QString& name, const QString& field, int column) {
            auto* ed = Named<TQumoDBEdit>(name, begeleiders);
            ed->Bind(DSBedrijf, field);
            begLayout->addWidget(ed, i, column);
        };
        begLayout->addWidget(new QLabel(S("Begeleider %1").arg(i), begeleiders), i, 0);
        edit(S("EDBegeleider%1").arg(i), S("BD_BEGELEIDER%1").arg(i), 1);
        edit(S("EDBegeleiderTel%1").arg(i), S("BD_BEGELEIDERTEL%1").arg(i), 2);
        edit(S("EDBegeleiderMail%1").arg(i), S("BD_BEGELEIDERMAIL%1").arg(i), 3);
    }
    begLayout->addWidget(new QLabel(S("Mentor"), begeleiders), 6, 0);
    // Starts at 1 because column 0 holds the caption. Name, phone and mail of the mentor then fall
    // in columns 1, 2 and 3, under those of the guides, in row 6 just below the last guide.
    int column = 1;
    for (const auto& [name, field] : {std::pair{"EDMentor", "BD_MENTOR"}, std::pair{"EDMentorTel", "BD_MENTORTEL"},
                                      std::pair{"EDMentorMail", "BD_MENTOREMAIL"}}) {
        auto* ed = Named<TQumoDBEdit>(S(name), begeleiders);
        ed->Bind(DSBedrijf, S(field));
        begLayout->addWidget(ed, 6, column++);
    }
    bedrijfLayout->addWidget(begeleiders);
    PCBedrijf->addTab(bedrijf, S("Be&drijf"));

    auto* vrij = new QWidget(PCBedrijf);
    auto* vrijLayout = new QGridLayout(vrij);
    // Numbers run from 1 to 5 and grid rows from 0 to 4, hence i - 1. The captions given here are
    // placeholders until ApplyCaptions runs. It matches on the end of a label's object name, so
    // renaming these objects can leave a label with its placeholder.
    for (int i = 1; i <= 5; ++i)
        Schoolorgutils::AddFreeField(vrijLayout, i - 1, S("LVrijVeld%1").arg(i), S("Vrij veld %1").arg(i), DSBedrijf,
                                     S("BD_VRIJVELD%1").arg(i));
    PCBedrijf->addTab(vrij, S("Vrije velden"));

    Schoolorgutils::StackLayout(this, {tools, PCBedrijf});
    UpdateButtons();
}

TFicheBedrijfForm::~TFicheBedrijfForm() = default;

void TFicheBedrijfForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Kept for NieuwBedrijf, which reads the institution from it when a company is added. It is
    // looked up again at every change of master.
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
}

void TFicheBedrijfForm::DoOnGetPrintParams(QStringList& params)
{
    // No Actief parameter here, unlike in the list: this form shows one company and has no such
    // filter.
    params << S("IS_ID=") + InstellingID(*this) << S("Werkdatum=") + Adminprefs::WerkDatum().toString(S("dd/MM/yyyy"));
    if (CDSBedrijf->Active() && !CDSBedrijf->IsEmpty())
        params << S("BD_ID=") + CDSBedrijf->FieldByName(S("BD_ID"))->AsString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TFicheBedrijfForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Once per opening, not on every show.
    if (!FCaptionsShown) {
        // Set before the captions are fetched, so a failure is not repeated at every later show.
        // The refresh button remains as the way to try again.
        FCaptionsShown = true;
        RunUserAction([this] { ApplyCaptions(); });
    }
}

// Fills a new company with the default NACE code, sector and RSZ number, the institution of the
// master if that is open, and the active flag. Without an open institution BD_INSTELLING_FK is
// left unset, which the field rules of this form allow.
void TFicheBedrijfForm::NieuwBedrijf(TDataSet& dataSet)
{
    const auto standaard = [&](const char* veld, const char* type) {
        // A short-lived lookup on the form's own connection, one for each type. An id of -1 means
        // the type has no default; the field is then left alone, and because it is required the
        // user has to choose a value before saving.
        TQumoParamClientDataset lijst(S(type), GetConnection());
        const qint64 id = lijst.GetDefaultID();
        if (id != -1)
            dataSet.FieldByName(S(veld))->SetAsLargeInt(id);
    };
    standaard("BD_NACE_FKP", "NACE");
    standaard("BD_SECTOR_FKP", "SECC");
    standaard("BD_RSZKENGETAL_FKP", "RSZK");
    if (FInstelling && FInstelling->DataSet() && FInstelling->DataSet()->Active())
        dataSet.FieldByName(S("BD_INSTELLING_FK"))->SetValue(FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value());
    // Starts from 0, so no other flag is set: the field becomes 1, which reads back as active.
    dataSet.FieldByName(S("BD_FLAGS"))->SetAsInteger(Qumoflags::SetBit(0, cActiefBit));
}

void TFicheBedrijfForm::ApplyCaptions()
{
    // Each code names the first label whose object name ends with it; a
    // code without label is reported and the next one is still tried.
    Vrijveldcaptions::PasLabelNamenToe(*CDSCaptions, findChildren<QLabel*>());
}

void TFicheBedrijfForm::BRefreshCaptionsClick()
{
    // The labels are filled from CDSCaptions, so its cache has to be renewed first; the other way
    // round the old names would be shown again.
    CDSCaptions->RefreshCache();
    ApplyCaptions();
}

// Runs at each data change, also when the dataset is closed or empty. Fields are therefore read
// only when there is a row, and empty texts stand in for them otherwise. A website of spaces only
// counts as empty and leaves its button disabled.
void TFicheBedrijfForm::UpdateButtons()
{
    const bool open = CDSBedrijf->Active() && !CDSBedrijf->IsEmpty();
    const QString email = open ? CDSBedrijf->FieldByName(S("BD_EMAIL"))->AsString() : QString();
    const QString web = open ? CDSBedrijf->FieldByName(S("BD_WEBSTEK"))->AsString().trimmed() : QString();
    BMail->setEnabled(TQumoEmail::ValidEmail(email));
    BWeb->setEnabled(!web.isEmpty());
}

void TFicheBedrijfForm::BMailClick()
{
    const QString email = CDSBedrijf->FieldByName(S("BD_EMAIL"))->AsString();
    // The same test as for enabling the button, repeated at the click so that an address that is
    // no longer valid does not open a message.
    if (TQumoEmail::ValidEmail(email))
        Desktop::OpenMail(email);
}

void TFicheBedrijfForm::BWebClick()
{
    const QString web = CDSBedrijf->FieldByName(S("BD_WEBSTEK"))->AsString().trimmed();
    // Needed before WebAdres, which would turn an empty text into a scheme without a host.
    if (!web.isEmpty())
        Desktop::OpenLink(Bedrijven::WebAdres(web));
}

// --- the projects

TProjectenForm::TProjectenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Projecten per instelling"));
    SetTabCaption(S("Projecten"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISKeuzelijstenForm"));

    CDSBedrijven = CreateClientDataSet(S(cSelectBedrijfProvider), S("CDSBedrijven"));
    CDSBedrijven->SetReadOnly(true);
    // Gives the filter in SetOnlyActive a plain field to compare with. The shift and mask leave
    // just the active bit: BD_FLAGS 7 gives 1 and BD_FLAGS 6 gives 0, whatever the other flags
    // are.
    CDSBedrijven->AddCalcField(S("BD_ACTIEF"), TFieldType::ftInteger);
    CDSBedrijven->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("BD_ACTIEF"))
            ->SetAsInteger((dataSet.FieldByName(S("BD_FLAGS"))->AsInteger() >> cActiefBit) & 1);
    };

    CDSProjecten = CreateClientDataSet(S(cProjectenProvider), S("CDSProjecten"));
    CDSProjecten->SetIDField(S("PJ_ID"));
    // Loads the companies ahead of the projects, so the lookup has its rows when the projects
    // appear.
    CDSProjecten->BeforeOpen = [this](TDataSet&) {
        // The companies follow the institution, all of them (unfiltered).
        SetOnlyActive(false);
        // The projects' own parameter is the fallback; an open institution source takes precedence
        // over it.
        QVariant instelling = CDSProjecten->ParamByName(S("IS_ID"))->Value();
        if (FInstelling && FInstelling->DataSet() && FInstelling->DataSet()->Active())
            instelling = FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value();
        CDSBedrijven->ParamByName(S("IS_ID"))->SetValue(instelling);
        // Closed first because the dataset may still be open on the previous institution; the new
        // parameter counts from the next opening.
        CDSBedrijven->Close();
        CDSBedrijven->Open();
    };
    CDSProjecten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PJ_OMSCHRIJVING", "Omschrijving"},
                                  {"PJ_TOT", "Tot"},
                                  {"PJ_VAN", "Van"},
                                  {"PJ_BEDRIJF", "Bedrijf"}});
        // Hides everything and then shows four fields, so a column added to the query later stays
        // out of the grid until it is named here.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"PJ_OMSCHRIJVING", "PJ_TOT", "PJ_VAN", "PJ_BEDRIJF"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        Schoolorgutils::SetRequired(dataSet, {"PJ_OMSCHRIJVING"});
    };
    CDSProjecten->OnNewRecord = [this](TDataSet& dataSet) {
        // Takes the institution from the parameter the projects were opened with, so a new project
        // belongs to the same institution as the rows around it.
        dataSet.FieldByName(S("PJ_INSTELLING_FK"))->SetValue(CDSProjecten->ParamByName(S("IS_ID"))->Value());
    };
    DSProjecten = CreateDataSource(CDSProjecten);
    SetMainDataSource(DSProjecten);
    SetMasterKey(CDSProjecten, S("IS_ID"));
    SetFieldsToParams({S("PJ_ID")});

    auto* tools = CreateRecordToolBar(S("TBProjecten"));
    auto* grid = Schermdelen::Grid(this, "GProjecten", DSProjecten);
    auto* fiche = new QWidget(this);
    auto* layout = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(layout, fiche, "EDOmschrijving", DSProjecten, "PJ_OMSCHRIJVING", "&Omschrijving");
    // Stores BD_ID in the project and shows BD_NAAM. The rows come from CDSBedrijven, so a filter
    // on that dataset also limits what the lookup can offer.
    LEBedrijf = Schermdelen::Keuze(fiche, "LEBedrijf", CDSBedrijven, "BD_ID", "BD_NAAM");
    LEBedrijf->Bind(DSProjecten, S("PJ_BEDRIJF_FK"));
    LEBedrijf->SetRecordForm(S("TFicheBedrijfForm"));
    // Installed on the inner editor, because that is the object eventFilter compares with when
    // focus comes and goes.
    LEBedrijf->Editor()->installEventFilter(this);
    layout->addRow(S("&Bedrijf"), LEBedrijf);
    auto* van = Schermdelen::Veld<TQumoDBDateEdit>(fiche, "EDVan", DSProjecten, "PJ_VAN");
    layout->addRow(S("V&an"), van);
    auto* tot = Schermdelen::Veld<TQumoDBDateEdit>(fiche, "EDTot", DSProjecten, "PJ_TOT");
    layout->addRow(S("&Tot"), tot);
    auto* opmerking = Schermdelen::Veld<TQumoDBMemo>(fiche, "MOpmerking", DSProjecten, "PJ_OPMERKING");
    layout->addRow(S("Op&merking"), opmerking);

    Schoolorgutils::StackLayout(this, {tools, grid, fiche});
}

TProjectenForm::~TProjectenForm() = default;

void TProjectenForm::DoSetMasterBrowser(TDataSource* master)
{
    // The companies follow the institution the projects open on.
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    // Comes after FInstelling is set: should this call open the projects, their BeforeOpen already
    // finds the new institution and not the previous one.
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Narrows the companies to the active ones, or shows them all again. It works on the rows already
// loaded, so switching needs no reopening.
void TProjectenForm::SetOnlyActive(bool value)
{
    CDSBedrijven->SetFilter(value ? S("BD_ACTIEF = 1") : QString());
    CDSBedrijven->SetFiltered(value);
}

// While the lookup has focus only active companies are offered; once it loses focus all of them
// are back. A project may refer to a company that is no longer active, and its name has to be
// found among the rows when the user is just browsing.
bool TProjectenForm::eventFilter(QObject* watched, QEvent* event)
{
    if (LEBedrijf && watched == LEBedrijf->Editor()) {
        if (event->type() == QEvent::FocusIn)
            SetOnlyActive(true);
        else if (event->type() == QEvent::FocusOut)
            SetOnlyActive(false);
    }
    // The focus events are passed on and not consumed, so the editor still handles them itself.
    return TQumoDBForm::eventFilter(watched, event);
}
