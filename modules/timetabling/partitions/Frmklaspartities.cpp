/*
 * Builds two database screens, a list of the class partitions of one institution and the details
 * of one partition, each with a grid and edit fields on a single data source. The constructors do
 * the wiring: dataset, event handlers, master key parameter, report and layout. That master key,
 * IS_ID in the list and KR_ID in the details, is used again as the foreign key of new records and
 * as a print parameter. Both screens send their report names through GedeeldRapport to find the
 * layout file.
 */
#include "Frmklaspartities.h"

#include "Schermdelen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cShippedReports = ":/timetabling/reports";

// Binds the edit to its field before the form layout receives it as a captioned row. The parent
// has to be the widget that carries the layout.
TQumoDBEdit* Edit(QWidget* parent, QFormLayout* form, const char* naam, const char* caption, TDataSource* bron,
                  const char* veld)
{
    auto* edit = Named<TQumoDBEdit>(S(naam), parent);
    edit->Bind(bron, S(veld));
    form->addRow(S(caption), edit);
    return edit;
}

// Turns a value into the name=value text that reports receive. A null becomes -1, so a missing
// KR_ID gives KR_ID=-1 and not an empty value.
QString Param(const char* naam, const QVariant& waarde)
{
    return S(naam) + S("=") + (waarde.isNull() ? S("-1") : waarde.toString());
}

} // namespace

// With a print manager the choice of file is left to ReportFileOrShipped. Without one, only the
// bare file name is looked up in the resources: reports/oklaspartities.arf becomes
// :/timetabling/reports/oklaspartities.arf. If no such resource exists, the path comes back
// unchanged.
QString GedeeldRapport(const QString& file)
{
    if (TPrintManager* manager = Printmanager::PrintManager())
        return manager->ReportFileOrShipped(file, S(cShippedReports));
    const QString shipped = S(cShippedReports) + QLatin1Char('/') + QFileInfo(file).fileName();
    return QFileInfo::exists(shipped) ? shipped : file;
}

// --- TKlasPartitiesForm

TKlasPartitiesForm::TKlasPartitiesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc: Klaspartities"));
    SetTabCaption(S("Klaspartities"));
    SetGroup(S("Structuur"));
    SetRightsKey(S("TKlasPartitiesForm"));
    SetDefaultBrowserForm(S("TISOrganisatieForm"));

    CDSKlasPartities = CreateClientDataSet(S("DSPKlasPartities"), S("CDSKlasPartities"));
    CDSKlasPartities->SetIDField(S("KR_ID"));
    CDSKlasPartities->Sort(S("KR_CODE"));
    // These two fields exist only in the client and are derived from KR_FLAGS, so the grid can
    // show the bits as separate columns. Bit 0 is Geslacht and bit 1 Levensbeschouwing: flags 2
    // gives false and true, flags 3 gives true for both.
    CDSKlasPartities->AddCalcField(S("KR_GESLACHT"), TFieldType::ftBoolean);
    CDSKlasPartities->AddCalcField(S("KR_LEVENSBESCHOUWING"), TFieldType::ftBoolean);
    CDSKlasPartities->OnCalcFields = [](TDataSet& d) {
        const int flags = d.FieldByName(S("KR_FLAGS"))->AsInteger();
        d.FieldByName(S("KR_GESLACHT"))->SetAsBoolean((flags & 1) != 0);
        d.FieldByName(S("KR_LEVENSBESCHOUWING"))->SetAsBoolean((flags & 2) != 0);
    };
    // A new partition belongs to the institution whose list is open, taken from the query
    // parameter. The flags start at 0 so that neither bit is set.
    CDSKlasPartities->OnNewRecord = [this](TDataSet& d) {
        d.FieldByName(S("KR_INSTELLING_FK"))->SetValue(CDSKlasPartities->ParamByName(S("IS_ID"))->Value());
        d.FieldByName(S("KR_FLAGS"))->SetAsInteger(0);
    };
    CDSKlasPartities->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"KR_CODE", "Code"},
                            {"KR_OMSCHRIJVING", "Omschrijving"},
                            {"KR_FLAGS", "Vlaggen"},
                            {"KR_GESLACHT", "Geslacht"},
                            {"KR_LEVENSBESCHOUWING", "Levensbeschouwing"}});
        // KR_FLAGS is hidden because the calculated columns already show its bits; the check boxes
        // still edit the field itself.
        d.HideFields({"KR_ID", "KR_INSTELLING_FK", "KR_FLAGS", "KR_VERANDERDDOOR", "KR_VERANDERDOP"});
    };
    DSKlasPartities = CreateDataSource(CDSKlasPartities);
    SetMainDataSource(DSKlasPartities);
    SetMasterKey(CDSKlasPartities, S("IS_ID"));
    AddFormLink(S("Details klaspartitie"), S("Details klaspartitie"), S("TKlasPartitieDetailsForm"), true);
    AddReportDef(S("Overzicht"), S("oklaspartities.arf"), true);

    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBKlasPartities"));
    layout->addWidget(tools);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    GPartities = Schermdelen::Grid(splitter, "GPartities", DSKlasPartities);
    GPartities->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* paneel = new QWidget(splitter);
    auto* form = new QFormLayout(paneel);
    Edit(paneel, form, "EDCode", "Code", DSKlasPartities, "KR_CODE");
    Edit(paneel, form, "EDOmschrijving", "Omschrijving", DSKlasPartities, "KR_OMSCHRIJVING");
    // Both check boxes work on the same KR_FLAGS field, told apart by the last argument, 0 here
    // and 1 below. Keep these in step with the masks 1 and 2 in OnCalcFields, or the grid and the
    // boxes will disagree.
    auto* geslacht = Schermdelen::Vlag(paneel, "CBGeslacht", S("&Geslacht"), DSKlasPartities, "KR_FLAGS", 0);
    form->addRow(QString(), geslacht);
    auto* levensbeschouwing = Schermdelen::Vlag(paneel, "CBLevensbeschouwing", S("&Levensbeschouwing"),
                                                DSKlasPartities, "KR_FLAGS", 1);
    form->addRow(QString(), levensbeschouwing);
    layout->addWidget(splitter, 1);
}

void TKlasPartitiesForm::DoOnGetPrintParams(QStringList& params)
{
    params << Param("IS_ID", CDSKlasPartities->ParamByName(S("IS_ID"))->Value());
    // The current partition is read only when the dataset is open and has a record. Otherwise the
    // null QVariant makes Param send KR_ID=-1.
    params << Param("KR_ID", CDSKlasPartities->Active() && !CDSKlasPartities->IsEmpty()
                                 ? CDSKlasPartities->FieldByName(S("KR_ID"))->Value()
                                 : QVariant());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TKlasPartitiesForm::GetReportFileName(const QString& reportName)
{
    return GedeeldRapport(TQumoDBForm::GetReportFileName(reportName));
}

// --- TKlasPartitieDetailsForm

TKlasPartitieDetailsForm::TKlasPartitieDetailsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc: Details klaspartitie"));
    SetTabCaption(S("Details klaspartitie"));
    SetGroup(S("Structuur"));
    SetRightsKey(S("TKlasPartitieDetailsForm"));
    SetDefaultBrowserForm(S("TKlasPartitiesForm"));

    CDSDetails = CreateClientDataSet(S("DSPKlasPartitieDetails"), S("CDSDetails"));
    CDSDetails->SetIDField(S("KRD_ID"));
    CDSDetails->Sort(S("KRD_CODE"));
    // The parent key comes from the KR_ID parameter the details were queried with, so a new detail
    // falls under the partition on screen even when the list is still empty.
    CDSDetails->OnNewRecord = [this](TDataSet& d) {
        d.FieldByName(S("KRD_KLASPARTITIE_FK"))->SetValue(CDSDetails->ParamByName(S("KR_ID"))->Value());
    };
    CDSDetails->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"KRD_CODE", "Code"}, {"KRD_OMSCHRIJVING", "Omschrijving"}});
        d.HideFields({"KRD_ID", "KRD_KLASPARTITIE_FK", "KRD_LEVENSBESCHOUWING_FKP", "KRD_VERANDERDDOOR",
                      "KRD_VERANDERDOP"});
    };
    DSDetails = CreateDataSource(CDSDetails);
    SetMainDataSource(DSDetails);
    SetMasterKey(CDSDetails, S("KR_ID"));
    AddReportDef(S("Overzicht"), S("fklaspartitie.arf"), true);

    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBDetails"));
    layout->addWidget(tools);
    auto* grid = Schermdelen::Grid(this, "GDetails", DSDetails);
    layout->addWidget(grid, 1);
    auto* form = new QFormLayout;
    Edit(this, form, "EDCode", "Code", DSDetails, "KRD_CODE");
    Edit(this, form, "EDOmschrijving", "Omschrijving", DSDetails, "KRD_OMSCHRIJVING");
    layout->addLayout(form);
}

void TKlasPartitieDetailsForm::DoOnGetPrintParams(QStringList& params)
{
    // KR_ID is taken from the query parameter and not from a record, so no test for an empty
    // dataset is needed here.
    params << Param("KR_ID", CDSDetails->ParamByName(S("KR_ID"))->Value());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TKlasPartitieDetailsForm::GetReportFileName(const QString& reportName)
{
    return GedeeldRapport(TQumoDBForm::GetReportFileName(reportName));
}
