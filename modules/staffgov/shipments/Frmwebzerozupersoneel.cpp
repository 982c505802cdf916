/*
 * Sets up the staff variants of the two shipment forms, per institution and per school group, and
 * the dialog that configures a scheduled job. The two forms do their work in their constructors:
 * they set the kind of data, link the form for return shipments and wrap the AfterOpen handlers of
 * the base's data sets, so that their columns are adjusted after the base's own handling. In the
 * dialog the radio buttons and the institution lookup together determine one institution id, which
 * goes to the job as its configuration, with -1 for all institutions.
 */
#include "Frmwebzerozupersoneel.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cPersoneel = "PERSONEEL";
constexpr auto cZerozuWSProvider = "DSPSelectInstellingSchoolZerozuWS";

// Shows the creator of each row in the shipments grid and in the grid of
// return shipments to fetch, after what the base shows.
void ToonAangemaaktDoor(TQumoClientDataSet* dataSet)
{
    // The former handler is copied into the new one, because the assignment below replaces it.
    // Without that call the base's column settings would be lost.
    TDataSetNotifyEvent former = dataSet->AfterOpen;
    dataSet->AfterOpen = [former](TDataSet& data) {
        if (former)
            former(data);
        // FindField gives null for a data set without this column, which is then left as it is.
        if (TField* field = data.FindField(S("AANGEMAAKTDOOR"))) {
            field->SetVisible(true);
            field->SetReadOnly(true);
            field->SetDisplayLabel(S("Aangemaakt door"));
        }
    };
}

} // namespace

TWebZerozuVersturenPersoneelForm::TWebZerozuVersturenPersoneelForm(QWidget* parent) : TWebZerozuVersturenForm(parent)
{
    SetCaption(S("PS WebZerozu personeelszendingen"));
    SetTabCaption(S("WebZerozu personeelszendingen"));
    // Staff data (kind 0); fetched return shipments are processed at once.
    FSoortGegevens = S(cPersoneel);
    FSoortGegInt = TWebZerozuVersturenPersoneelForm::SoortPersoneel;
    FProcessTerugzendingen = true;
    SetDefaultBrowserForm(S("TPSBrowseWebZerozuInstellingenForm"));
    SetDefaultBrowserFilters({S("zerozuschool")});
    AddFormLink(S("Terugzendingen verwerken"), S("Terugzendingen verwerken"), S("TRLTerugzendingForm"));
    // The linked form follows the institution chosen here, through a data source on the lookup's
    // own data set. Without a link or a data set this step is skipped.
    if (TQumoFormLink* link = FindFormLink(S("Terugzendingen verwerken"))) {
        if (TDataSet* instellingen = LEinstelling()->LookupDataSet())
            link->MasterSource = CreateDataSource(instellingen);
    }
    // The overview names who made the shipment and when it was sent (the
    // server keeps no send date yet: the column stays empty).
    TDataSetNotifyEvent overzicht = CDSOverzicht()->AfterOpen;
    // The field must exist before the data set opens; the handler below then gives it its label.
    CDSOverzicht()->AddCalcField(S("WEZ_VERZONDENOP"), TFieldType::ftDate);
    CDSOverzicht()->AfterOpen = [overzicht](TDataSet& data) {
        if (overzicht)
            overzicht(data);
        data.SetDisplayLabels({{"U_NAAM", "Aangemaakt door"}, {"WEZ_VERZONDENOP", "Datum verzonden"}});
    };
    ToonAangemaaktDoor(CDSZending());
    ToonAangemaaktDoor(CDSTerugZendingen());
    // Same chaining as in ToonAangemaaktDoor: the base's handler first, then the extra label.
    TDataSetNotifyEvent nietVerwerkt = CDSNietVerwerkt()->AfterOpen;
    CDSNietVerwerkt()->AfterOpen = [nietVerwerkt](TDataSet& data) {
        if (nietVerwerkt)
            nietVerwerkt(data);
        data.SetDisplayLabels({{"J_NIETVERWERKTFOUT", "Reden niet verwerkt"}});
    };
    // A shipment whose choice is not known yet shows a greyed tick; a tick
    // is kept in the row until the user leaves its cell.
    GRZending()->SetTriStateCheckField(S("SELECTED"), true);
}

TWebZerozuVersturenPersoneelForm::~TWebZerozuVersturenPersoneelForm() = default;

// Repeats the kind, processing and creator settings of the form per institution, since the two
// share no staff base class. The calculated send date, the reason label and the three-state tick
// are set in the other form only.
TWebZerozuVersturenPersoneelPerSGForm::TWebZerozuVersturenPersoneelPerSGForm(QWidget* parent)
    : TWebZerozuVersturenPerSGForm(parent)
{
    SetCaption(S("PS WebZerozu personeelszendingen (scholengemeenschap)"));
    SetTabCaption(S("WebZerozu personeelszendingen"));
    // Staff data (kind 0); fetched return shipments are processed at once.
    FSoortGegevens = S(cPersoneel);
    FSoortGegInt = TWebZerozuVersturenPersoneelForm::SoortPersoneel;
    FProcessTerugzendingen = true;
    SetDefaultBrowserForm(S("TZerozuBrowseSGForm"));
    AddFormLink(S("Terugzendingen verwerken"), S("Terugzendingen verwerken"), S("TRLTerugzendingSGForm"));
    if (TQumoFormLink* link = FindFormLink(S("Terugzendingen verwerken"))) {
        // Unlike in the form per institution, the link is hidden here. It still gets its master
        // source, the chosen school group.
        link->Hidden = true;
        if (TDataSet* groepen = LEScholengemeenschap()->LookupDataSet())
            link->MasterSource = CreateDataSource(groepen);
    }
    ToonAangemaaktDoor(CDSZending());
    ToonAangemaaktDoor(CDSTerugZendingen());
}

TWebZerozuVersturenPersoneelPerSGForm::~TWebZerozuVersturenPersoneelPerSGForm() = default;

// --- dialog 456

TRaadpleegWebZerozuScheduleConfigDialog::TRaadpleegWebZerozuScheduleConfigDialog(QWidget* parent)
    : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Raadpleeg WebZerozu zendingen"));
    SetJobNumber(JobNumber);
    FCDSInstellingen = CreateClientDataSet(S(cZerozuWSProvider), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    FCDSInstellingen->AfterOpen = [](TDataSet& data) {
        data.SetDisplayLabels({{"IS_CODE", "Code"},
                               {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                               {"IS_NAAMGEBRUIKER", "Instelling"}});
        data.HideFields({"IS_ID", "SC_ID", "IS_HOOFDSTRUCTUUR", "SC_NAAM", "IS_FLAGS2"});
    };

    auto* kies = Named<QGroupBox>(S("RGKies"), S("Kies"), this);
    // Both buttons have the group box as parent, which makes Qt treat them as exclusive: checking
    // one unchecks the other.
    FRBAlle = Named<QRadioButton>(S("RBAlle"), S("voor alle instellingen"), kies);
    FRBEen = Named<QRadioButton>(S("RBEen"), S("voor 1 instelling"), kies);
    FRBAlle->setChecked(true);
    auto* kiesLayout = new QVBoxLayout(kies);
    kiesLayout->addWidget(FRBAlle);
    kiesLayout->addWidget(FRBEen);

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLBInstelling = Named<QLabel>(S("LBInstelling"), this);
    auto* caption = new QLabel(S("Instelling"), this);
    caption->setBuddy(FLEInstelling->Editor());

    FBOK = Named<QPushButton>(S("BOK"), S("&OK"), this);
    FBOK->setDefault(true);
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(FBOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kies);
    auto* instelling = new QHBoxLayout();
    instelling->addWidget(caption);
    instelling->addWidget(FLEInstelling);
    instelling->addWidget(FLBInstelling, 1);
    layout->addLayout(instelling);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch();
    knoppen->addWidget(FBOK);
    knoppen->addWidget(annuleren);
    layout->addLayout(knoppen);

    // Runs for a choice by the user and for SetLookupID calls that change the value, so label and
    // OK button follow the lookup.
    FLEInstelling->OnChange = [this] {
        ShowInstelling();
        UpdateOK();
    };
    // The signal is clicked, not toggled, so setChecked calls from code do not run KiesClick; the
    // code that makes them has to update the other controls itself.
    connect(FRBAlle, &QRadioButton::clicked, this, Guarded([this] { KiesClick(); }));
    connect(FRBEen, &QRadioButton::clicked, this, Guarded([this] { KiesClick(); }));

    // Prepare, execute and clean get the same parameters, built from the controls at the moment of
    // the call.
    OnGetPrepareConfig = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    OnGetCleanConfig = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    // Puts a stored configuration back into the controls, the reverse of ConfigData. Null data
    // leaves the dialog as it stands, and an empty list or a null first value counts as -1. A
    // stored 12 checks "voor 1 instelling", enables the lookup and selects 12; a stored -1 checks
    // "voor alle instellingen" and disables it.
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        if (data.isNull())
            return;
        const QVariant first = data.toList().value(0);
        const int is = first.isNull() ? -1 : first.toInt();
        // Both calls are needed: Qt ignores setChecked(false) on the checked button of an
        // exclusive group, so for -1 it is the next line that switches the choice.
        FRBEen->setChecked(is != -1);
        FRBAlle->setChecked(is == -1);
        FLEInstelling->setEnabled(is != -1);
        FLEInstelling->SetLookupID(is);
        ShowInstelling();
        UpdateOK();
    };

    // Opened before the first lookup value is set, because the label and the lookup read from this
    // data set.
    RunUserAction([this] { FCDSInstellingen->Open(); });
    // Matches the initial "voor alle instellingen": no institution, and a lookup that cannot be
    // used until the other button is clicked.
    FLEInstelling->SetLookupID(-1);
    FLEInstelling->setEnabled(false);
    UpdateOK();
}

TRaadpleegWebZerozuScheduleConfigDialog::~TRaadpleegWebZerozuScheduleConfigDialog() = default;

// Folds 0 and negative ids into -1, the value for all institutions. The radio buttons are not
// consulted; this works because KiesClick clears the lookup when "voor alle instellingen" is
// clicked.
int TRaadpleegWebZerozuScheduleConfigDialog::GekozenIS() const
{
    const qint64 id = FLEInstelling->GetLookupID();
    return id > 0 ? int(id) : -1;
}

QVariant TRaadpleegWebZerozuScheduleConfigDialog::ConfigData() const
{
    // The institution goes first, where OnSetExecuteConfig reads it back; the two empty strings
    // keep the places of the other parameters.
    return CreateJobData({GekozenIS(), QString(), QString()});
}

void TRaadpleegWebZerozuScheduleConfigDialog::UpdateOK()
{
    // Blocks OK for one institution without a choice, since GekozenIS would then return -1 and the
    // job would be set up for all institutions.
    FBOK->setEnabled(!(FRBEen->isChecked() && FLEInstelling->GetLookupID() <= 0));
}

void TRaadpleegWebZerozuScheduleConfigDialog::KiesClick()
{
    // Clearing the lookup is more than display. If 12 was chosen and the user goes back to all
    // institutions, ConfigData would otherwise still pass 12.
    if (FRBAlle->isChecked()) {
        FLEInstelling->SetLookupID(-1);
        FLEInstelling->setEnabled(false);
    } else {
        // The lookup is still empty after a switch from all institutions, so UpdateOK below keeps
        // OK disabled until one is chosen.
        FLEInstelling->setEnabled(true);
    }
    ShowInstelling();
    UpdateOK();
}

// The label shows the chosen institution's number and name.
void TRaadpleegWebZerozuScheduleConfigDialog::ShowInstelling()
{
    const qint64 is = FLEInstelling->GetLookupID();
    // Active is tested before Locate, because the handlers can run while the data set is not open.
    // An unknown id empties the label instead of leaving the previous name.
    FLBInstelling->setText(is > 0 && FCDSInstellingen->Active() && FCDSInstellingen->Locate(S("IS_ID"), is)
                               ? FCDSInstellingen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() + S(" ")
                                     + FCDSInstellingen->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()
                               : QString());
}
