/*
 * Provides the common ground of the pupil screens: a frame that holds a pupil, school and work
 * date, and a form with a pupil card on top whose dataset is the form's main one. ShowDataFor on
 * the form hands the selection to that card. Printing is bracketed by DoBeforePrint and
 * DoAfterPrint, which save and restore the current row. A dataset of guidance interventions is
 * optional; it is created first, opened separately, and joins the report datasets once it exists.
 */
#include "Frallobase.h"

#include "Fralloleerlingfiche.h"
#include "Llovolgregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QVBoxLayout>

TLLOBaseFrame::TLLOBaseFrame(TQumoDBForm* form, QWidget* parent) : QWidget(parent), FForm(form) {}

void TLLOBaseFrame::CheckGeldigheidsPeriodeParameter(TDataSet& codes, const QDate& datum)
{
    Llovolgregels::CheckGeldigheidsPeriode(codes.FieldByName(S("P_CODE"))->AsString(),
                                           codes.FieldByName(S("P_OMSCHRIJVING"))->AsString(),
                                           codes.FieldByName(S("P_GELDIGVAN"))->AsDate(),
                                           codes.FieldByName(S("P_GELDIGTOT"))->AsDate(), datum);
}

void TLLOBaseFrame::ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum)
{
    SetLeerlingID(leerlingID);
    SetSchoolID(schoolID);
    SetWerkDatum(datum);
}

TLLOBaseForm::TLLOBaseForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Leerling"));
    FCard = Named<TLLOleerlingFicheFrame>(S("LLOleerlingFicheFr"), this, this);
    FCard->setFixedHeight(120);
    // Needs the card created above, since the main data source belongs to it.
    SetMainDataSource(FCard->DSLLOLeerlingData());
    SetSaveOnPrint(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FCard);
}

void TLLOBaseForm::ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum)
{
    FCard->ShowDataFor(leerlingID, schoolID, datum);
}

// Relies on RaiseClientError throwing, because source is dereferenced right after the block. A
// missing field other than SC_ID or LL_ID is reported as a missing institution.
TField* TLLOBaseForm::FindMasterField(TDataSource* master, const QString& fieldName)
{
    TDataSource* source = master ? FindDataSourceWithField(master, fieldName) : nullptr;
    if (source == nullptr || source->DataSet() == nullptr) {
        if (fieldName == QLatin1String("SC_ID"))
            Qumoutils::RaiseClientError(S("Geen SCHOOL-ID gevonden"));
        if (fieldName == QLatin1String("LL_ID"))
            Qumoutils::RaiseClientError(S("Geen LEERLING-ID gevonden"));
        Qumoutils::RaiseClientError(S("Geen INSTELLING-ID gevonden"));
    }
    return source->DataSet()->FindField(fieldName);
}

// Gives -1 when there is no usable id: no field, a null value, or a closed or empty dataset.
int TLLOBaseForm::IDOf(const TField* field)
{
    if (field == nullptr || field->IsNull() || !field->DataSet()->Active() || field->DataSet()->IsEmpty())
        return -1;
    return field->AsInteger();
}

QString TLLOBaseForm::GetReportFileName(const QString& reportName)
{
    return ShippedReportFileName(TQumoDBForm::GetReportFileName(reportName));
}

// Without a print manager the name comes back unchanged.
QString TLLOBaseForm::ShippedReportFileName(const QString& fileName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/pupilcare/views/reports")) : fileName;
}

bool TLLOBaseForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    TDataSet* main = MainDataSet();
    // -1 marks that there is no row to return to.
    FPrintRij = main && main->Active() && !main->IsEmpty() ? main->GetBookmark() : -1;
    return true;
}

void TLLOBaseForm::DoAfterPrint(const QString& reportName)
{
    TDataSet* main = MainDataSet();
    // The row may have vanished during printing, so the bookmark is checked before the jump.
    if (FPrintRij >= 0 && main && main->Active() && main->BookmarkValid(FPrintRij))
        main->GotoBookmark(FPrintRij);
    FPrintRij = -1;
    TQumoDBForm::DoAfterPrint(reportName);
}

QList<TDataSet*> TLLOBaseForm::ExtraReportDataSets() const
{
    QList<TDataSet*> dataSets{FCard->CDSLLOLeerlingData()};
    if (FBGInterventies != nullptr)
        dataSets << FBGInterventies;
    return dataSets;
}

// A second call reuses the dataset and only links it to the given guidance source, by pupil and
// guidance id. It does not open it; OpenBGInterventies does.
TQumoClientDataSet* TLLOBaseForm::CreateBGInterventies(TDataSource* guidance)
{
    if (FBGInterventies == nullptr) {
        FBGInterventies = CreateClientDataSet(S("DSPLLOLeerlingInterventies"), S("CDSBGInterventies"));
        FBGInterventies->SetReadOnly(true);
        FBGInterventies->AfterOpen = [](TDataSet& dataSet) {
            dataSet.FieldByName(S("LI_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        };
    }
    FBGInterventies->SetMasterdataSource(guidance, S("LL_ID;BG_ID"));
    return FBGInterventies;
}

void TLLOBaseForm::OpenBGInterventies()
{
    if (FBGInterventies != nullptr && !FBGInterventies->Active())
        FBGInterventies->Open();
}

// The photo is laid out after the base class has handled the event, here and on each resize.
void TLLOBaseForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FCard->LayoutFoto();
}

void TLLOBaseForm::resizeEvent(QResizeEvent* event)
{
    TQumoDBForm::resizeEvent(event);
    FCard->LayoutFoto();
}
