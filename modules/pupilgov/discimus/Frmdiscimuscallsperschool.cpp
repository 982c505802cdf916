/*
 * Lets a user pick a school, a period and up to three kinds of Discimus calls, fetches the
 * matching logged calls into a read-only grid and shows one call with its attempts on a double
 * click. The form switches between two states, decided by whether the calls dataset is open: while
 * closed the choices can be edited, while open they are locked until the list is emptied.
 * UpdateKnoppen derives the state of the inputs and both buttons from that dataset, so it runs
 * after each open, close or change of school or date. The school can come from a master browser or
 * from the lookup, and missing dates are filled in at the first show.
 */
#include "discimus/Frmdiscimuscallsperschool.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dlgdepartementcallinfo.h"
#include "Frminstellingendepartement.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "exchange/calllog/Webservicecalls.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Departementutils.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cProvider = "DSPDiscimusSchoolCalls";
constexpr auto cDetailsProvider = "DSPWSCDetails";

} // namespace

// Builds datasets first, then the inputs, grid and layout. The handlers set here call
// UpdateKnoppen, which touches the inputs and both buttons, so no school or date may be filled in
// before the last of these widgets exists.
TDiscimusCallsPerSchoolForm::TDiscimusCallsPerSchoolForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Discimus Overzicht calls voor school"));
    SetTabCaption(S("Discimus calls"));
    SetDefaultBrowserForm(TInstellingenDepartementForm::StaticClassName());

    FCDSInstellingen = CreateClientDataSet(S("DSPBrowseInstellingDepartement"), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    FCDSDetails = CreateClientDataSet(S(cDetailsProvider), S("CDSDetails"));
    FCDSDetails->SetReadOnly(true);

    FCDSCalls = CreateClientDataSet(S(cProvider), S("CDSCalls"));
    FCDSCalls->SetReadOnly(true);
    // The calculated fields are added while the dataset is still closed; their values come from
    // OnCalcFields, not from the server.
    FCDSCalls->AddCalcField(S("WC_STATUS"), TFieldType::ftString, 60);
    FCDSCalls->AddCalcField(S("WC_FOUT"), TFieldType::ftString, 60);
    FCDSCalls->AddCalcField(S("WC_TYPE"), TFieldType::ftString, 80);
    // Works only on the dataset passed in, turning the stored codes of the row being calculated
    // into readable text.
    FCDSCalls->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("WC_STATUS"))->SetAsString(TDepUtils::StatusString(ds.FieldByName(S("WC_CALLSTATUS"))->AsString()));
        ds.FieldByName(S("WC_FOUT"))->SetAsString(TDepUtils::FoutcodeString(ds.FieldByName(S("WC_CALLFOUTCODE"))->AsString()));
        ds.FieldByName(S("WC_TYPE"))
            ->SetAsString(TDiscimusUtils::DiscimusCallTypeToString(ds.FieldByName(S("WC_CALLTYPE"))->AsInteger()));
    };
    // Set as a handler because the dataset is closed and opened again for each fetch; labels and
    // hidden columns are applied anew each time.
    FCDSCalls->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"WC_ID", "Id"},
                             {"WC_CALLTYPE", "Type"},
                             {"WC_CALLSTATUS", "Status"},
                             {"WC_CALLFOUTCODE", "Foutcode"},
                             {"WC_AANMAAKOP", "Aanmaak op"},
                             {"WC_EERSTECALL", "Eerste poging"},
                             {"WC_LAATSTECALL", "Laatste poging"},
                             {"PS_RIJKSREGISTERNUMMER", "Zender Rijksregisternummer"},
                             {"PS_NAAM", "Zender Naam"},
                             {"PS_VOORNAAM", "Zender Voornaam"},
                             {"WC_STATUS", "Status"},
                             {"WC_FOUT", "Resultaat"},
                             {"WC_TYPE", "Soort call"}});
        // The letters and the type number read as their texts.
        ds.HideFields({"WC_CALLSTATUS", "WC_CALLFOUTCODE", "WC_FLAGS", "WC_DISCIMUSID_FK", "WC_SCHOOL_FK",
                       "WC_PERSONEEL_FK", "WC_AANMAAKDOOR", "WC_VERANDERDDOOR", "WC_VERANDERDOP", "ID_DATA_FK",
                       "ID_STATUSOBJECT"});
    };
    auto* dsCalls = CreateDataSource(FCDSCalls);
    SetMainDataSource(dsCalls);
    Screenrights::NoRecordChanges(*this);

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("SC_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    // Keeps the chosen id in FSCID, which the button state and the query both read; zero or less
    // counts as no school chosen.
    FLEInstelling->OnChange = [this] {
        FSCID = int(FLEInstelling->GetLookupID());
        UpdateKnoppen();
    };
    FEDVan = Named<TQumoDBDateEdit>(S("EDVan"), this);
    FEDTot = Named<TQumoDBDateEdit>(S("EDTot"), this);
    // Reacts to the text and not to a finished date, so Ophalen goes grey as soon as a half-typed
    // date is no longer valid.
    for (TQumoDBDateEdit* datum : {FEDVan, FEDTot})
        connect(datum, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    // Makes a box that starts checked, so a first fetch asks for all three kinds unless the user
    // narrows it.
    const auto vak = [this](const char* caption, const char* naam) {
        auto* box = Named<QCheckBox>(S(naam), S(caption), this);
        box->setChecked(true);
        return box;
    };
    FCBPersoon = vak("Geregistreerd persoon", "CBGeregistreerdPersoon");
    FCBInschrijvingen = vak("Inschrijvingen", "CBInschrijvingen");
    FCBInschrijvingenADM = vak("InschrijvingenADM", "CBInschrijvingenADM");
    FBOphalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), this);
    connect(FBOphalen, &QPushButton::clicked, this, [this] { RunUserAction([this] { Ophalen(); }); });
    FBLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), this);
    connect(FBLeegmaken, &QPushButton::clicked, this, [this] { RunUserAction([this] { Leegmaken(); }); });

    FGrid = Named<TQumoDBgrid>(S("GRCalls"), this);
    FGrid->SetDataSource(dsCalls);
    FGrid->OnDblClick = Guarded([this] { ToonDetails(); });

    auto* keuze = new QFormLayout;
    keuze->addRow(S("&Instelling"), FLEInstelling);
    keuze->addRow(S("Va&n"), FEDVan);
    keuze->addRow(S("&Tot"), FEDTot);
    auto* soorten = new QGroupBox(S("Soorten calls"), this);
    auto* soortenLayout = new QVBoxLayout(soorten);
    for (QCheckBox* box : {FCBPersoon, FCBInschrijvingen, FCBInschrijvingenADM})
        soortenLayout->addWidget(box);
    auto* knoppen = new QVBoxLayout;
    knoppen->addWidget(FBOphalen);
    knoppen->addWidget(FBLeegmaken);
    knoppen->addStretch(1);
    auto* boven = new QHBoxLayout;
    boven->addLayout(keuze, 1);
    boven->addWidget(soorten);
    boven->addLayout(knoppen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FGrid, 1);
    resize(900, 600);
    UpdateKnoppen();
}

// Opens the school list before the lookup is preset from the master. This may happen before or
// after the first show, so both places check whether the list is already open.
void TDiscimusCallsPerSchoolForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!FCDSInstellingen->Active())
        FCDSInstellingen->Open();
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

// Does its preparation once; showing the form again leaves the user's dates alone. Dates that are
// already valid at the first show are kept too.
void TDiscimusCallsPerSchoolForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    if (!FCDSInstellingen->Active())
        FCDSInstellingen->Open();
    // The work year so far.
    if (!FEDVan->Date().isValid())
        FEDVan->SetDate(Adminprefs::StartOfWerkJaar());
    if (!FEDTot->Date().isValid())
        FEDTot->SetDate(Adminprefs::WerkDatum().date());
    UpdateKnoppen();
}

// Ophalen needs a school and an end date strictly after the start: 1 to 2 September is accepted, 1
// to 1 September is not. Locking the choices while rows are shown keeps them in step with the
// grid.
void TDiscimusCallsPerSchoolForm::UpdateKnoppen()
{
    const bool open = FCDSCalls->Active();
    const QDate van = FEDVan->Date();
    const QDate tot = FEDTot->Date();
    FBOphalen->setEnabled(!open && FSCID > 0 && van.isValid() && tot.isValid() && tot > van);
    FBLeegmaken->setEnabled(open);
    for (QWidget* keuze : std::initializer_list<QWidget*>{FLEInstelling, FEDVan, FEDTot, FCBPersoon, FCBInschrijvingen,
                                                          FCBInschrijvingenADM})
        keuze->setEnabled(!open);
}

// Repeats the conditions of the button, so a call by another route can't send an incomplete query.
// The parameters are set while the dataset is closed and used by the Open that follows.
void TDiscimusCallsPerSchoolForm::Ophalen()
{
    const QDate van = FEDVan->Date();
    const QDate tot = FEDTot->Date();
    if (FSCID <= 0 || !van.isValid() || !tot.isValid() || tot <= van)
        return;
    FCDSCalls->Close();
    FCDSCalls->ParamByName(S("SC_ID"))->SetValue(FSCID);
    // Every call of the last day counts.
    FCDSCalls->ParamByName(S("BEGINDATUM"))->SetValue(QDateTime(van, QTime(0, 0)));
    FCDSCalls->ParamByName(S("EINDDATUM"))->SetValue(QDateTime(tot, QTime(23, 59, 59, 999)));
    FCDSCalls->ParamByName(S("GEREGISTREERDPERSOON"))->SetValue(FCBPersoon->isChecked() ? 1 : 0);
    FCDSCalls->ParamByName(S("INSCHRIJVINGEN"))->SetValue(FCBInschrijvingen->isChecked() ? 1 : 0);
    FCDSCalls->ParamByName(S("INSCHRIJVINGENADM"))->SetValue(FCBInschrijvingenADM->isChecked() ? 1 : 0);
    FCDSCalls->Open();
    UpdateKnoppen();
    FGrid->setFocus();
}

void TDiscimusCallsPerSchoolForm::Leegmaken()
{
    // Closing comes first, as UpdateKnoppen reads the open state; the lookup must be enabled again
    // before it can take the focus.
    FCDSCalls->Close();
    UpdateKnoppen();
    FLEInstelling->setFocus();
}

// Builds the display object for the current row's call type, fills it from that row, then adds the
// attempts and shows the dialog. An empty or closed list does nothing.
void TDiscimusCallsPerSchoolForm::ToonDetails()
{
    if (!FCDSCalls->Active() || FCDSCalls->IsEmpty())
        return;
    const int type = FCDSCalls->FieldByName(S("WC_CALLTYPE"))->AsInteger();
    const TWebserviceCallDisplayManager& manager = Webservicecalls::WebServiceCallDisplayManager();
    // Both lookups can come back empty for an unknown type; the error must leave the method, since
    // the results are called as functions below.
    const TWebserviceCallDisplayClass klasse = manager.GetClassForType(type);
    if (!klasse)
        Qumoutils::RaiseClientError(S("Kan type %d niet tonen"), {type});
    const TWebserviceCallFieldmapClass map = manager.GetFieldMapForType(type);
    if (!map)
        Qumoutils::RaiseClientError(S("Kan type %d niet lezen"), {type});
    const std::unique_ptr<TWebServiceCallFieldMap> velden(map(FCDSCalls, false));
    const std::unique_ptr<TWebserviceCallDisplay> call(klasse());
    call->LoadFromDataset(velden.get());
    // All its attempts.
    FCDSDetails->Close();
    // The id comes from the loaded call, so LoadFromDataset has to run before this query.
    FCDSDetails->ParamByName(S("WC_ID"))->SetValue(call->ID());
    FCDSDetails->Open();
    TWebserviceCallDetailFieldmap detailVelden(FCDSDetails);
    call->Details().LoadFromDataset(FCDSDetails, &detailVelden);
    FCDSDetails->Close();
    TDepartementCallInfo::ShowDepartementCallInfo(*call, this);
}
