#include "Frmlbmodules.h"

#include "db/Db.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Searchcontrol.h"
#include "Pickerbasis.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The administrative groups whose modules have an admission condition on
// the diploma supplement.
constexpr auto cToelatingsgroepen = "/036997/036998/036999/037000/037001/032984/032985";

} // namespace

TLBModulesForm::TLBModulesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Loopbaan Modules"));
    SetTabCaption(S("Loopbaanmodules"));
    SetGroup(S("Loopbaan"));
    SetDefaultBrowserForm(S("TLoopbaanForm"));

    CDSSelectopleidingmodules = CreateClientDataSet(S("DSPSelectOpleidingmodules"), S("CDSSelectopleidingmodules"));
    CDSSelectopleidingmodules->SetReadOnly(true);
    CDSSelectModules = CreateClientDataSet(S("DSPSelectModuleIng"), S("CDSSelectModules"));
    CDSSelectModules->SetReadOnly(true);
    CDSSelectModules->SetIDField(S("MO_ID"));
    CDSSelectModules->AddCalcField(S("MOInOpleiding"), TFieldType::ftString, 1);
    CDSSelectModules->AddCalcField(S("MO_OPLEIDING_FK"), TFieldType::ftInteger);
    CDSSelectModules->OnCalcFields = [this](TDataSet& ds) {
        qint64 opleiding = -1;
        TQumoClientDataSet* links = CDSSelectopleidingmodules;
        if (links->Active()) {
            const qint64 module = ds.FieldByName(S("MO_ID"))->AsLargeInt();
            const TBookmark plaats = links->GetBookmark();
            if (links->Locate(S("OMO_MODULE_FK"), module))
                opleiding = links->FieldByName(S("OMO_OPLEIDING_FK"))->AsLargeInt();
            if (links->BookmarkValid(plaats))
                links->GotoBookmark(plaats);
        }
        ds.FieldByName(S("MOInOpleiding"))->SetAsString(opleiding >= 0 ? S("+") : S("-"));
        ds.FieldByName(S("MO_OPLEIDING_FK"))->SetValue(opleiding);
    };
    FDSSelectModules = CreateDataSource(CDSSelectModules);
    CDSToelatingsvoorwaarde = CreateClientDataSet(S("ParmDropDown"), S("CDSToelatingsvoorwaarde"));
    CDSToelatingsvoorwaarde->SetReadOnly(true);
    CDSToelatingsvoorwaarde->ParamByName(S("P_TYPE"))->SetValue(S("TVMO"));

    CDSLBModules = CreateClientDataSet(S("DSPLBModules"), S("CDSLBModules"));
    CDSLBModules->SetIDField(S("LD_ID"));
    CDSLBModules->SetChangedByField(S("LD_VERANDERDDOOR"));
    CDSLBModules->SetChangedOnField(S("LD_VERANDERDOP"));
    CDSLBModules->AddCalcField(S("LD_Type"), TFieldType::ftString, 1);
    CDSLBModules->AddCalcField(S("LD_Module"), TFieldType::ftString, 63);
    CDSLBModules->AddCalcField(S("LD_FLAGSGeslaagd"), TFieldType::ftBoolean);
    CDSLBModules->AddCalcField(S("LD_FLAGSVrijgesteld"), TFieldType::ftBoolean);
    CDSLBModules->OnCalcFields = [this](TDataSet& ds) {
        const int flags = ds.FieldByName(S("LD_FLAGS"))->AsInteger();
        ds.FieldByName(S("LD_FLAGSGeslaagd"))->SetAsBoolean((flags & 1) != 0);
        ds.FieldByName(S("LD_FLAGSVrijgesteld"))->SetAsBoolean((flags & 2) != 0);
        const QVariant module = ds.FieldByName(S("LD_MODULE_FK"))->Value();
        if (module.isNull() || !CDSSelectModules->Active())
            return;
        TDataSet* m = CDSSelectModules;
        const bool filter = m->Filtered();
        const TBookmark plaats = m->GetBookmark();
        if (filter)
            m->SetFiltered(false);
        if (m->Locate(S("MO_ID"), module)) {
            ds.FieldByName(S("LD_Type"))->SetAsString(m->FieldByName(S("MO_TYPE"))->AsInteger() == 1 ? S("M") : S("O"));
            ds.FieldByName(S("LD_Module"))->SetAsString(m->FieldByName(S("MO_AFKORTING"))->AsString() + S(" (")
                                                        + m->FieldByName(S("MO_CODE"))->AsString() + S(")"));
        }
        if (filter)
            m->SetFiltered(true);
        if (m->BookmarkValid(plaats))
            m->GotoBookmark(plaats);
    };
    CDSLBModules->BeforeOpen = [this](TDataSet&) { VoorOpenen(); };
    CDSLBModules->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"LD_Type", "M/O"},
                           {"LD_Module", "Omschrijving"},
                           {"LD_BEGINDATUM", "Begin datum"},
                           {"LD_EINDDATUM", "Eind datum"},
                           {"LD_FLAGSGeslaagd", "Geslaagd"},
                           {"LD_FLAGSVrijgesteld", "Vrijgesteld"}});
        ToonToelating();
    };
    CDSLBModules->AfterScroll = [this](TDataSet&) { ToonToelating(); };
    CDSLBModules->AfterInsert = [this](TDataSet& ds) {
        const QVariant van = Loopbaanveld("LB_VAN");
        const QVariant tot = Loopbaanveld("LB_TOT");
        if (!van.isNull())
            ds.FieldByName(S("LD_BEGINDATUM"))->SetValue(van);
        if (!tot.isNull())
            ds.FieldByName(S("LD_EINDDATUM"))->SetValue(tot);
        ds.FieldByName(S("LD_FLAGS"))->SetAsInteger(0);
        ds.FieldByName(S("LD_LOOPBAAN_FK"))->SetValue(CDSLBModules->ParamByName(S("LB_ID"))->Value());
    };
    CDSLBModules->BeforePost = [](TDataSet& ds) {
        for (const char* veld : {"LD_MODULE_FK", "LD_BEGINDATUM", "LD_EINDDATUM"})
            if (ds.FieldByName(S(veld))->IsNull())
                Qumoutils::RaiseClientError(S("Veld %1 moet ingevuld zijn").arg(S(veld)));
    };
    FDSModules = CreateDataSource(CDSLBModules);
    FDSModules->OnDataChange = [this](TDataSource&, TField* field) {
        if (FCEModule == nullptr || (field != nullptr && field->FieldName() != S("LD_MODULE_FK")))
            return;
        FSync = true;
        const TField* module = CDSLBModules->Active() ? CDSLBModules->FindField(S("LD_MODULE_FK")) : nullptr;
        FCEModule->SetLookupID(module && !module->IsNull() ? module->AsLargeInt() : -1);
        FSync = false;
    };
    SetMasterKey(CDSLBModules, S("LB_ID"));
    SetMainDataSource(FDSModules);
    AddReportDef(S("Verklaring gevolgde module"), S("ATTMOD.arf"), true);
    SetSaveOnPrint(true);

    FGrid = Named<TQumoDBgrid>(S("GRModules"), this);
    FGrid->SetDataSource(FDSModules);
    FGrid->SetReadOnly(true);

    FCEModule = Named<TDBSearchControl>(S("CELD_MODULE_FK"), this);
    FCEModule->SetDataSource(FDSSelectModules, S("MO_ID"), S("MO_CODE"));
    FCEModule->SetLookupFicheName(S("TLookupModuleForm"));
    FCEModule->OnChange = [this] {
        if (FSync || !CDSLBModules->Active())
            return;
        // Every module can be typed and named.
        CDSSelectModules->SetFiltered(false);
        const qint64 id = FCEModule->GetLookupID();
        if (CDSLBModules->State() == dsBrowse)
            CDSLBModules->Edit();
        CDSLBModules->FieldByName(S("LD_MODULE_FK"))->SetValue(id >= 0 ? QVariant(id) : QVariant());
        FLModule->setText(id >= 0 && CDSSelectModules->Locate(S("MO_ID"), id)
                              ? CDSSelectModules->FieldByName(S("MO_OMSCHRIJVING"))->AsString()
                              : QString());
    };
    FLModule = Named<QLabel>(S("LModuleOmschrijving"), this);
    FDEBegin = Basescreens::DateBox(this, S("ELD_BEGINDATUM"));
    FDEBegin->Bind(FDSModules, S("LD_BEGINDATUM"));
    FDEEinde = Basescreens::DateBox(this, S("ELD_EINDDATUM"));
    FDEEinde->Bind(FDSModules, S("LD_EINDDATUM"));
    FLToelating = Named<QLabel>(S("LToelatingsvoorwaarde"), S("Toelatingsvoorwaarde"), this);
    FCBToelating = Named<TQumoParamLookupCombo>(S("CBLD_TOELATINGSVOORWAARDE_FKP"), this);
    FCBToelating->setToolTip(S("Toelatingsvoorwaarde tot de module voor het diplomasupplement"));
    FCBToelating->SetParamType(S("TVMO"));
    FCBToelating->Bind(FDSModules, S("LD_TOELATINGSVOORWAARDE_FKP"));
    FCBGeslaagd = Named<TQumoDBCheckFlags>(S("CBGeslaagd"), this);
    FCBGeslaagd->setText(S("Geslaagd"));
    FCBGeslaagd->Bind(FDSModules, S("LD_FLAGS"), 0);
    FCBVrijgesteld = Named<TQumoDBCheckFlags>(S("CBVrijgesteld"), this);
    FCBVrijgesteld->setText(S("Vrijgesteld"));
    FCBVrijgesteld->Bind(FDSModules, S("LD_FLAGS"), 1);

    auto* record = Named<QFormLayout>(S("PRecord"));
    record->addRow(S("Module"), FCEModule);
    record->addRow(QString(), FLModule);
    record->addRow(S("Begin datum"), FDEBegin);
    record->addRow(S("Eind datum"), FDEEinde);
    record->addRow(FLToelating, FCBToelating);
    record->addRow(QString(), FCBGeslaagd);
    record->addRow(QString(), FCBVrijgesteld);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    layout->addLayout(record);
    resize(720, 480);
}

TLBModulesForm::~TLBModulesForm() = default;

QVariant TLBModulesForm::Loopbaanveld(const char* naam) const
{
    if (FLoopbaanDS == nullptr || FLoopbaanDS->DataSet() == nullptr || !FLoopbaanDS->DataSet()->Active())
        return {};
    TField* f = FLoopbaanDS->DataSet()->FindField(S(naam));
    return f ? f->Value() : QVariant();
}

void TLBModulesForm::DoSetMasterBrowser(TDataSource* master)
{
    FLoopbaanDS = master ? FindDataSourceWithField(master, S("LB_VAN")) : nullptr;
    TDataSet* lb = FLoopbaanDS ? FLoopbaanDS->DataSet() : nullptr;
    FAGCode = lb ? lb->FindField(S("AG_CODE")) : nullptr;
    FOPLID = lb ? lb->FindField(S("AG_OPLEIDING_FK")) : nullptr;
    FLLDS = master ? FindDataSourceWithField(master, S("LL_ID")) : nullptr;
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TLBModulesForm::VoorOpenen()
{
    if (!CDSSelectopleidingmodules->Active())
        CDSSelectopleidingmodules->Open();
    const qint64 opleiding = FOPLID && !FOPLID->IsNull() && FOPLID->AsLargeInt() > 0 ? FOPLID->AsLargeInt() : -1;
    CDSSelectopleidingmodules->MaybeApplyFilter(QString());
    CDSSelectopleidingmodules->MaybeApplyFilter(S("(OMO_OPLEIDING_FK = %1)").arg(opleiding));
    CDSSelectModules->Close();
    CDSSelectModules->MaybeApplyFilter(QString());
    CDSSelectModules->Open();
}

void TLBModulesForm::ToonToelating()
{
    const QString code = FAGCode ? FAGCode->AsString().trimmed() : QString();
    FToelatingZichtbaar = !code.isEmpty() && S(cToelatingsgroepen).contains(S("/") + code);
    if (FLToelating) {
        FLToelating->setVisible(FToelatingZichtbaar);
        FCBToelating->setVisible(FToelatingZichtbaar);
    }
}

void TLBModulesForm::DoOnGetPrintParams(QStringList& params)
{
    if (CDSLBModules->Active() && !CDSLBModules->IsEmpty())
        params << S("LD_MODULE_FK=%1").arg(CDSLBModules->FieldByName(S("LD_MODULE_FK"))->AsString());
    const QVariant lb = Loopbaanveld("LB_ID");
    if (!lb.isNull())
        params << S("LB_ID=%1").arg(lb.toString());
    if (FLLDS && FLLDS->DataSet() && FLLDS->DataSet()->Active()) {
        if (TField* ll = FLLDS->DataSet()->FindField(S("LL_ID")); ll && !ll->IsNull())
            params << S("LL_ID=%1").arg(ll->AsString());
    }
    params << S("attestdatum=") + Sysutils::DateToStr(Sysutils::QDateToDateTime(QDate::currentDate()));
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TLBModulesForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager && !file.isEmpty() ? manager->ReportFileOrShipped(file, S(":/pupiladmin/reports")) : file;
}

TSearchLBModulesForm::TSearchLBModulesForm(QWidget* parent) : TLBModulesForm(parent)
{
    SetCaption(S("Zoeken Leerling Loopbaan Modules"));
}

TSearchLBModulesForm::~TSearchLBModulesForm() = default;
