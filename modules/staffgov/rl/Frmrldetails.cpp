#include "Frmrldetails.h"

#include "Docsignutils.h"
#include "Frmrlfoutdetails.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "staff/Rljobdata.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cShowRLProvider = "DSPShowRL";
constexpr auto cRLGenerator = "DSPRLPerPersoneel";
constexpr auto cDocumentTypes = "DSDT";
constexpr auto cRLDetailProvider = "DSPRLDetail";
constexpr auto cReportFiche = "Fiche RL";

// The type datasets: RL_TYPE and provider.
const struct
{
    int Type;
    const char* Provider;
} cTypeDataSets[] = {{1, "DSPShowRL1"},   {2, "DSPShowRL2"},   {4, "DSPShowRL4"},   {5, "DSPShowRLA"},
                     {6, "DSPShowRLA"},   {7, "DSPShowRL7"},   {8, "DSPShowRL8"},   {9, "DSPShowRL9"},
                     {10, "DSPShowRL10"}, {11, "DSPShowRL11"}, {13, "DSPShowRL13"}, {14, "DSPShowRL14"},
                     {16, "DSPShowRL16"}, {17, "DSPShowRL17"}, {18, "DSPShowRL18"}};

// The cancelling and stopping messages: the button, the document's type
// and the range of its event code.
enum TAnnulatieIndex { aRL2, aRL5, aRL10, aRL11, aRL13 };

QString Text(TDataSet& dataSet, const char* field)
{
    return dataSet.FieldByName(S(field))->AsString();
}

} // namespace

TRLDetailsForm::TRLDetailsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart/Zerozu Bekijken details RL"));
    SetTabCaption(S("RL Details"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TRLPerPersoneelForm"));
    SetRightsKey(S("TRLPerPersoneelForm"));

    FShowRL = CreateClientDataSet(S(cShowRLProvider), S("CDSShowRL"));
    FShowRL->SetIDField(S("RL_ID"));
    FShowRL->SetChangedByField(S("RL_VERANDERDDOOR"));
    FShowRL->SetChangedOnField(S("RL_VERANDERDOP"));
    for (const char* name : {"IS_OMSCHRIJVING", "RL_STATUSOMSCHRIJVING", "CP_OMSCHRIJVING", "RL_HANDTEKENING",
                             "RL_OMSCHRIJVING", "PS_DESCRIPTION"})
        FShowRL->AddCalcField(S(name), TFieldType::ftString, 200);
    FShowRL->AddCalcField(S("RL_VERZENDDATUM"), TFieldType::ftDate);
    FShowRL->OnCalcFields = [this](TDataSet& dataSet) { ShowRLCalcFields(dataSet); };
    FShowRL->AfterOpen = [this](TDataSet& dataSet) { ShowRLAfterOpen(dataSet); };
    FShowRL->BeforeClose = [this](TDataSet&) {
        if (FCurrentRLDataset)
            FCurrentRLDataset->Close();
        FCurrentRLDataset = nullptr;
    };
    FShowRL->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    FDSShowRL = CreateDataSource(FShowRL);
    SetMainDataSource(FDSShowRL);
    SetMasterKey(FShowRL, S("RL_ID"));
    // What the document reports, for its print.
    FRLDetail = CreateClientDataSet(S(cRLDetailProvider), S("CDSRLDetail"));

    for (const auto& def : cTypeDataSets) {
        TQumoClientDataSet*& dataSet = FTypeDataSets[def.Type];
        // RL 5 and 6 share the address dataset.
        for (const auto& other : cTypeDataSets)
            if (other.Type < def.Type && QLatin1String(other.Provider) == QLatin1String(def.Provider))
                dataSet = FTypeDataSets.value(other.Type);
        if (!dataSet) {
            dataSet = CreateClientDataSet(S(def.Provider), S("CDS%1").arg(S(def.Provider).mid(3)));
            FTypeSources[def.Type] = CreateDataSource(dataSet);
        } else {
            FTypeSources[def.Type] = FTypeSources.value(5);
        }
    }
    TQumoClientDataSet* rl7 = FTypeDataSets.value(7);
    rl7->AddCalcField(S("RL7_BURGSTAATOMSCHRIJVING"), TFieldType::ftString, 40);
    rl7->OnCalcFields = [](TDataSet& dataSet) {
        bool ok = false;
        int code = dataSet.FieldByName(S("RL7_BURGSTAAT"))->AsString().trimmed().toInt(&ok);
        if (!ok)
            code = 0;
        dataSet.FieldByName(S("RL7_BURGSTAATOMSCHRIJVING"))->SetAsString(BurgerlijkeStaat(code));
    };

    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanEdit = [](TQumoDBForm&) { return false; };
    OnCanDelete = [this](TQumoDBForm&) { return MagVerwijderen(); };

    AddReportDef(S(cReportFiche), S("rl.arf"), true);
    BuildLayout();
}

QString TRLDetailsForm::StatusOmschrijving(const QString& status)
{
    static const struct
    {
        const char* Letter;
        const char* Text;
    } statussen[] = {{"B", "Bevestigd"}, {"F", "Fout bericht"},     {"O", "In opmaak"},
                     {"V", "Verzonden"}, {"X", "Te verzenden"}, {"Z", "Zending aangemaakt"}};
    if (status.size() == 1)
        for (const auto& s : statussen)
            if (status.compare(S(s.Letter), Qt::CaseInsensitive) == 0)
                return status + S(" - ") + S(s.Text);
    return status + S(" - ") + S("Onbekende status");
}

QString TRLDetailsForm::BurgerlijkeStaat(int code)
{
    switch (code) {
    case 1:
        return S("Ongehuwd");
    case 2:
        return S("Gehuwd");
    case 3:
        return S("Weduwe of weduwnaar");
    case 4:
        return S("Gescheiden");
    case 5:
        return S("Feitelijk gescheiden");
    case 7:
        return S("Geestelijke : ongehuwd");
    case 8:
        return S("Geestelijke : gehuwd");
    default:
        return QString();
    }
}

void TRLDetailsForm::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* header = new QGridLayout;
    const struct
    {
        const char* Caption;
        const char* Field;
        const char* Name;
    } controls[] = {{"Datum", "RL_DATUMGELDIGHEID", "EDatum"},    {"Zending", "RL_OMSCHRIJVING", "EZending"},
                    {"WS", "RL_BESTEMMING", "EWS"},              {"Status", "RL_STATUSOMSCHRIJVING", "EStatus"},
                    {"Ref.", "RL_ZENDING", "ERefZending"},       {"Verzonden", "RL_VERZENDDATUM", "EVerzonden"},
                    {"Terug", "RL_DATUMTERUGZENDING", "ETerug"}, {"Ref.", "RL_TERUGZENDING", "ERefTerug"},
                    {"Instelling", "IS_OMSCHRIJVING", "EInstelling"}, {"Contact", "CP_OMSCHRIJVING", "EContact"},
                    {"Personeel", "PS_DESCRIPTION", "EPersoneel"}, {"Handtekening", "RL_HANDTEKENING", "EHandtekening"}};
    int i = 0;
    for (const auto& control : controls) {
        auto* label = new QLabel(S(control.Caption), this);
        auto* edit = new TQumoDBEdit(this);
        edit->setObjectName(S(control.Name));
        edit->setReadOnly(true);
        edit->Bind(FDSShowRL, S(control.Field));
        label->setBuddy(edit);
        header->addWidget(label, i / 2, (i % 2) * 2);
        header->addWidget(edit, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    layout->addLayout(header);
    FToonFouten = new QPushButton(S("&Toon fouten"), this);
    FToonFouten->setObjectName(S("BToonFouten"));
    connect(FToonFouten, &QPushButton::clicked, this, Guarded([this] { ToonFouten(); }));
    layout->addWidget(FToonFouten, 0, Qt::AlignLeft);

    FPages = new QStackedWidget(this);
    FPages->setObjectName(S("PCDetails"));
    FPages->addWidget(new QWidget(FPages)); // type 0: no page
    const struct
    {
        int Type;
        const char* Button;
        const char* ButtonName;
        QList<std::pair<const char*, const char*>> Fields;
    } pages[] = {
        {2, "&Melding annulatie aanmaken", "BAnnulatieRL2",
         {{"RL2_EINDDATUM", "Einddatum"}, {"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}}},
        {5, "&Melding stopzetting aanmaken", "BStopzettingRL5", {{"RLA_STRAAT", "Straat"}, {"RLA_POSTNR", "Postnr."}}},
        {10, "&Melding annulatie aanmaken", "BAnnulatieRL10", {{"RL10_PLAGEUREN", "&Plageuren"}}},
        {11, "&Melding annulatie aanmaken", "BAnnulatieRL11", {{"RL11_DATUMUITDIENST", "Datum uit dienst"}}},
        {13, "&Annulatie melding", "BAnnulatieRL13",
         {{"RL13_ADMTOESTAND", "Adm. Toestand"}, {"RL13_BEDRAG", "Bedrag premie"}, {"RL13_TYPEPREMIE", "Type Premie"}}},
        {7, nullptr, nullptr, {{"RL7_BURGSTAAT", "Burg. staat"}, {"RL7_BURGSTAATOMSCHRIJVING", "Burg. staat"}}},
        {18, nullptr, nullptr, {{"RL18_REDENCODE", "Reden stopzetting"}, {"RL18_REDENDESC", "Reden stopzetting"}}},
    };
    for (const auto& page : pages) {
        auto* widget = new QWidget(FPages);
        widget->setObjectName(S("TSRL%1").arg(page.Type));
        auto* form = new QFormLayout(widget);
        for (const auto& [field, caption] : page.Fields) {
            auto* edit = new TQumoDBEdit(widget);
            edit->setObjectName(S("E%1").arg(S(field)));
            edit->setReadOnly(true);
            edit->Bind(FTypeSources.value(page.Type), S(field));
            form->addRow(S(caption), edit);
        }
        if (page.Button) {
            auto* button = new QPushButton(S(page.Button), widget);
            button->setObjectName(S(page.ButtonName));
            const int index = int(FAnnulatieButtons.size());
            connect(button, &QPushButton::clicked, this, Guarded([this, index] { MaakAnnulatie(index); }));
            FAnnulatieButtons << button;
            form->addRow(button);
        }
        FTypePages[page.Type] = FPages->addWidget(widget);
    }
    FTypePages[6] = FTypePages.value(5);
    // The other types show their stored rows.
    for (const auto& def : cTypeDataSets) {
        if (FTypePages.contains(def.Type))
            continue;
        auto* grid = new TQumoDBgrid(FPages);
        grid->setObjectName(S("GRRL%1").arg(def.Type));
        grid->SetDataSource(FTypeSources.value(def.Type));
        grid->SetReadOnly(true);
        FTypePages[def.Type] = FPages->addWidget(grid);
    }
    layout->addWidget(FPages, 1);
    UpdateActions();
}

void TRLDetailsForm::InitDataModule()
{
    TParam* param = FShowRL->FindParam(S("RL_ID"));
    if (!FShowRL->Active() && param && !param->IsNull() && param->Value().toInt() > 0)
        FShowRL->Open();
}

void TRLDetailsForm::ShowRLCalcFields(TDataSet& dataSet)
{
    dataSet.FieldByName(S("IS_OMSCHRIJVING"))
        ->SetAsString(Text(dataSet, "IS_CODE") + S(" - ") + Text(dataSet, "SC_INSTELLINGSNUMMER") + S(" ")
                      + Text(dataSet, "IS_NAAMGEBRUIKER") + S(" (") + Text(dataSet, "P_CODE") + S(")"));
    dataSet.FieldByName(S("RL_STATUSOMSCHRIJVING"))->SetAsString(StatusOmschrijving(Text(dataSet, "RL_STATUSVERZENDING")));
    dataSet.FieldByName(S("CP_OMSCHRIJVING"))
        ->SetAsString(Text(dataSet, "IC_TELEFOON") + S(" ") + Text(dataSet, "IC_VOORNAAM") + S(" ") + Text(dataSet, "IC_NAAM"));
    dataSet.FieldByName(S("RL_HANDTEKENING"))
        ->SetAsString(Text(dataSet, "RL_HANDTEKENINGVOORNAAM") + S(" ") + Text(dataSet, "RL_HANDTEKENINGNAAM"));
    dataSet.FieldByName(S("RL_OMSCHRIJVING"))
        ->SetAsString(Sysutils::Format(S("%2d - %5d - %s "), {dataSet.FieldByName(S("RL_TYPE"))->AsInteger(),
                                                              dataSet.FieldByName(S("RL_GEBEURTENISCODE"))->AsInteger(),
                                                              Text(dataSet, "DC_OMSCHRIJVING")}));
    dataSet.FieldByName(S("PS_DESCRIPTION"))
        ->SetAsString(Sysutils::Format(S("%:5s - %s - %s %s"), {Text(dataSet, "PS_CODE"), Text(dataSet, "PS_STAMBOEKNUMMER"),
                                                                Text(dataSet, "PS_VOORNAAM"), Text(dataSet, "PS_NAAM")}));
    const TField* verzonden = dataSet.FieldByName(S("RL_DATUMVERZENDING"));
    if (verzonden->IsNull())
        dataSet.FieldByName(S("RL_VERZENDDATUM"))->Clear();
    else
        dataSet.FieldByName(S("RL_VERZENDDATUM"))->SetAsDate(Sysutils::DateTimeToQDateTime(verzonden->AsDateTime()).date());
}

void TRLDetailsForm::ShowRLAfterOpen(TDataSet& dataSet)
{
    FAnnulatieGemaakt = false;
    dataSet.SetDisplayLabels({{"RL_DATUMGELDIGHEID", "Datum"},
                              {"RL_OMSCHRIJVING", "Zending"},
                              {"RL_BESTEMMING", "WS"},
                              {"RL_STATUSOMSCHRIJVING", "Status"},
                              {"RL_ZENDING", "Ref."},
                              {"RL_VERZENDDATUM", "Verzonden"},
                              {"RL_DATUMTERUGZENDING", "Terug"},
                              {"RL_TERUGZENDING", "Ref."},
                              {"IS_OMSCHRIJVING", "Instelling"},
                              {"CP_OMSCHRIJVING", "Contact"},
                              {"PS_DESCRIPTION", "Personeel"},
                              {"RL_HANDTEKENING", "Handtekening"}});
    FCurrentRLDataset = nullptr;
    if (dataSet.IsEmpty()) {
        FPages->setCurrentIndex(0);
        UpdateActions();
        return;
    }
    const int type = dataSet.FieldByName(S("RL_TYPE"))->AsInteger();
    if (type == 0) {
        FPages->setCurrentIndex(0);
    } else {
        TQumoClientDataSet* typeData = FTypeDataSets.value(type);
        if (!typeData) {
            FPages->setCurrentIndex(0);
            UpdateActions();
            Qumoutils::RaiseClientError(Sysutils::Format(S("Interne fout : Onbekend RL type %d."), {type}));
        }
        typeData->Close();
        typeData->ParamByName(S("RL_ID"))->SetValue(dataSet.FieldByName(S("RL_ID"))->AsInteger());
        typeData->Open();
        FCurrentRLDataset = typeData;
        FPages->setCurrentIndex(FTypePages.value(type));
    }
    UpdateActions();
}

bool TRLDetailsForm::MagVerwijderen() const
{
    if (!FShowRL->Active() || FShowRL->IsEmpty())
        return false;
    const QString status = FShowRL->FieldByName(S("RL_STATUSVERZENDING"))->AsString();
    if (status == S("F") || status == S("P") || status == S("X"))
        return true;
    // A document left "In opmaak" for more than a day may go.
    if (status == S("O")) {
        const TField* changed = FShowRL->FieldByName(S("RL_VERANDERDOP"));
        return !changed->IsNull() && changed->AsDateTime() + 1 < Sysutils::Now();
    }
    return false;
}

namespace {

struct TAnnulatieDef
{
    int Type;
    int EventFrom;
    int EventTo;
};
constexpr TAnnulatieDef cAnnulaties[] = {
    {2, 23001, 23999}, {5, 21001, 21001}, {10, 21014, 21014}, {11, 21016, 21016}, {13, 21020, 21020}};

} // namespace

bool TRLDetailsForm::AnnulatieMogelijk(const TAnnulatie& annulatie) const
{
    if (FAnnulatieGemaakt || !FShowRL->Active() || FShowRL->IsEmpty())
        return false;
    const QString status = FShowRL->FieldByName(S("RL_STATUSVERZENDING"))->AsString();
    const int event = FShowRL->FieldByName(S("RL_GEBEURTENISCODE"))->AsInteger();
    return FShowRL->FieldByName(S("RL_TYPE"))->AsInteger() == annulatie.Type && event >= annulatie.EventFrom
           && event <= annulatie.EventTo && (status == S("V") || status == S("B"));
}

void TRLDetailsForm::UpdateActions()
{
    for (int i = 0; i < FAnnulatieButtons.size(); ++i) {
        const TAnnulatieDef& def = cAnnulaties[i];
        FAnnulatieButtons.at(i)->setEnabled(AnnulatieMogelijk({nullptr, def.Type, def.EventFrom, def.EventTo}));
    }
    if (FToonFouten)
        FToonFouten->setEnabled(FShowRL->Active() && !FShowRL->IsEmpty()
                                && FShowRL->FieldByName(S("RL_STATUSVERZENDING"))->AsString() == S("F"));
}

void TRLDetailsForm::MaakAnnulatie(int index)
{
    const TAnnulatieDef& def = cAnnulaties[index];
    if (!AnnulatieMogelijk({nullptr, def.Type, def.EventFrom, def.EventTo}))
        return;
    TQumoClientDataSet& rl = *FShowRL;
    if (index == aRL2 && FCurrentRLDataset && !FCurrentRLDataset->IsEmpty()
        && (FCurrentRLDataset->FieldByName(S("RL2_FLAGS"))->AsInteger() & 2) != 0
        && Qumodlg::MessageDlg(S("Deze RL2 werd reeds eerder geannuleerd.  Wenst U hem nogmaals te annuleren ?"),
                               mtWarning, {mbYes, mbNo})
               != mrYes)
        return;
    const std::shared_ptr<TCustomQumoConnection> connection = FindConnection();
    if (!connection)
        Qumoutils::RaiseClientError(S("Interne fout: Geen connectie om ID RL op te vragen?"));
    const int newID = int(connection->GetNewID(S(cRLGenerator)));

    const int n[] = {2, 0, 1, 1, 1};
    QVariantList data = Rljobdata::Create(n[index]);
    Rljobdata::TRLCommon common;
    common.ISID = rl.FieldByName(S("IS_ID"))->AsInteger();
    common.RLID = newID;
    common.TypeRL = rl.FieldByName(S("RL_TYPE"))->AsInteger();
    common.HSID = rl.FieldByName(S("RL_HOOFDSTRUCTUUR_FKP"))->AsInteger();
    common.PSID = rl.FieldByName(S("RL_PERSONEEL_FK"))->AsInteger();
    common.CPID = rl.FieldByName(S("RL_CONTACT_FK"))->AsInteger();
    common.VIPSID = rl.FieldByName(S("RL_HANDTEKENINGVAN_FK"))->AsInteger();
    common.VINaam = Text(rl, "RL_HANDTEKENINGNAAM");
    common.VIVoornaam = Text(rl, "RL_HANDTEKENINGVOORNAAM");
    common.Geldigheid = rl.FieldByName(S("RL_DATUMGELDIGHEID"))->AsDate();
    common.Status = S("X");
    const int rlID = rl.FieldByName(S("RL_ID"))->AsInteger();
    int job = 0;
    switch (index) {
    case aRL2:
        Rljobdata::SetCommon(data, common, Rljobdata::Int32(rl.FieldByName(S("RL_GEBEURTENISCODE"))->AsInteger() + 2000));
        data[15] = Rljobdata::Int32(rlID);
        data[16] = true;
        job = 32;
        break;
    case aRL5:
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21008));
        job = 34;
        break;
    case aRL10:
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21015));
        data[15] = Rljobdata::UInt8(0);
        job = 39;
        break;
    case aRL11:
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21017));
        data[15] = FCurrentRLDataset ? FCurrentRLDataset->FieldByName(S("RL11_DATUMUITDIENST"))->AsDate() : QDate();
        job = 40;
        break;
    case aRL13:
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21021));
        data[15] = Rljobdata::Int32(rlID);
        job = 232;
        break;
    }
    // Item 13 stays unassigned for these messages.
    data[13] = QVariant();
    ExecuteJob(job, -1, CreateJobData(data));
    FAnnulatieGemaakt = true;
    UpdateActions();
    const int types[] = {2, 5, 10, 11, 13};
    Qumodlg::MessageDlg(S("Met succes annulatie RL %1 aangemaakt.").arg(types[index]), mtInformation, {mbOK});
}

void TRLDetailsForm::ToonFouten()
{
    if (!FShowRL->Active() || FShowRL->IsEmpty())
        return;
    if (!FFoutenForm) {
        FFoutenForm = new TRLFoutDetailsForm(this);
        FFoutenForm->SetConnection(GetConnection());
    }
    FFoutenForm->Initialize(FShowRL->FieldByName(S("IS_ID"))->AsInteger(), FDSShowRL);
    FFoutenForm->show();
}

// --- printing

void TRLDetailsForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    if (FShowRL->Active() && !FShowRL->IsEmpty())
        params << S("PS_ID=%1").arg(FShowRL->FieldByName(S("RL_PERSONEEL_FK"))->AsInteger())
               << S("RL_ID=%1").arg(FShowRL->FieldByName(S("RL_ID"))->AsInteger())
               << S("IS_ID=%1").arg(FShowRL->FieldByName(S("IS_ID"))->AsInteger());
    params << S("DSD_ID=%1").arg(FCurrentDSDID) << S("DAT_ID=%1").arg(FDocSignTemplateID);
}

QString TRLDetailsForm::GetReportFileName(const QString& reportName)
{
    if (reportName == S(cReportFiche) && FShowRL->Active() && !FShowRL->IsEmpty()) {
        // Each type prints its own layout: the report folder's, else the
        // one the module ships.
        const QString file = S("rl%1.arf").arg(FShowRL->FieldByName(S("RL_TYPE"))->AsInteger());
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* manager = Printmanager::PrintManager();
        return manager ? manager->ReportFileOrShipped(file, S(":/staffgov/reports")) : file;
    }
    return TQumoDBForm::GetReportFileName(reportName);
}

TDataSet* TRLDetailsForm::ListReportDataSet(const QString& reportName)
{
    if (reportName == S(cReportFiche))
        return FShowRL;
    return TQumoDBForm::ListReportDataSet(reportName);
}

QList<TDataSet*> TRLDetailsForm::ExtraReportDataSets() const
{
    if (!FShowRL->Active() || FShowRL->IsEmpty())
        return {};
    FRLDetail->Close();
    FRLDetail->ParamByName(S("RL_ID"))->SetAsInteger(FShowRL->FieldByName(S("RL_ID"))->AsInteger());
    FRLDetail->Open();
    return {FShowRL, FRLDetail};
}

// --- signing

QString TRLDetailsForm::GetDialogClass()
{
    return S("TDocSignPsSingleDlg");
}

QString TRLDetailsForm::PackageName(const QString&)
{
    return TQumoDocsignUtils::RLDescription(FShowRL);
}

QString TRLDetailsForm::DocumentName(const QString&)
{
    return TQumoDocsignUtils::RLDocumentName(Text(*FShowRL, "RL_TYPE"),
                                             FShowRL->FieldByName(S("RL_DATUMGELDIGHEID"))->AsDate());
}

int TRLDetailsForm::GetPersoonID()
{
    return FShowRL->FieldByName(S("RL_PERSONEEL_FK"))->AsInteger();
}

int TRLDetailsForm::GetDocumentSourceType()
{
    TQumoParamClientDataset types(S(cDocumentTypes), GetConnection());
    return int(types.IDFromCode(S("RL%1").arg(FShowRL->FieldByName(S("RL_TYPE"))->AsInteger())));
}

int TRLDetailsForm::GetDocumentSourceId()
{
    return FShowRL->FieldByName(S("RL_ID"))->AsInteger();
}

TField* TRLDetailsForm::GetInstellingIDField()
{
    return FShowRL->FieldByName(S("IS_ID"));
}

int TRLDetailsForm::GetStafPsID()
{
    return FShowRL->FieldByName(S("RL_HANDTEKENINGVAN_FK"))->AsInteger();
}
