/*
 * Turns the memo screen into one for tasks, which have record kind 1, their own code table and an
 * end date. The base class does the loading and the layout; this class keeps the data source of
 * the contract to propose dates and to check them before a row is posted. A task must lie within
 * the contract's dates as far as these are filled in.
 */
#include "Frmdienstverbandtaken.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

} // namespace

TDienstverbandTakenForm::TDienstverbandTakenForm(QWidget* parent) : TDienstverbandMemoForm(parent, 1, "DVMT")
{
    SetCaption(S("PS Dienstverband bijkomende taken"));
    SetTabCaption(S("Dienstverband Taken"));
    FMemo->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
}

void TDienstverbandTakenForm::DoSetMasterBrowser(TDataSource* master)
{
    // The contract's data source is kept for NewRecord and BeforePost. Both date fields are
    // checked before the base class gets the master, so an unsuitable one is refused before it is
    // linked. A null master is allowed and clears the link.
    FDienstVerband = master ? FindDataSourceWithField(master, S("DV_VAN")) : nullptr;
    if (master && (!FDienstVerband || !FDienstVerband->DataSet() || !FDienstVerband->DataSet()->FindField(S("DV_VAN"))))
        Qumoutils::RaiseClientError(S("Veld dienstverband van niet gevonden"));
    if (master && !FDienstVerband->DataSet()->FindField(S("DV_TOT")))
        Qumoutils::RaiseClientError(S("Veld dienstverband tot niet gevonden"));
    TDienstverbandMemoForm::DoSetMasterBrowser(master);
}

void TDienstverbandTakenForm::NewRecord(TDataSet& dataSet)
{
    TDienstverbandMemoForm::NewRecord(dataSet);
    if (!FDienstVerband || !FDienstVerband->DataSet())
        return;
    const QDate van = FDienstVerband->DataSet()->FieldByName(S("DV_VAN"))->AsDate();
    // The proposed begin is never before the contract: on 15 August, a contract from 1 September
    // gives 1 September, and one from 1 March gives 15 August.
    dataSet.FieldByName(S("DVM_DATUM"))->SetAsDate(std::max(QDate::currentDate(), van));
    TField* tot = FDienstVerband->DataSet()->FieldByName(S("DV_TOT"));
    // For a contract without an end no end date is proposed, and the user must fill it in before
    // BeforePost accepts the row.
    if (!tot->IsNull())
        dataSet.FieldByName(S("DVM_EINDDATUM"))->SetAsDate(tot->AsDate());
}

void TDienstverbandTakenForm::BeforePost(TDataSet& dataSet)
{
    TField* begin = dataSet.FieldByName(S("DVM_DATUM"));
    TField* einde = dataSet.FieldByName(S("DVM_EINDDATUM"));
    // A task without an end runs on past every begin: refused as ending
    // before it begins.
    if (einde->IsNull() || (!begin->IsNull() && einde->AsDate() < begin->AsDate()))
        Qumoutils::RaiseClientError(S("Begindatum moet voor einddatum vallen"));
    if (!FDienstVerband || !FDienstVerband->DataSet())
        return;
    TField* van = FDienstVerband->DataSet()->FieldByName(S("DV_VAN"));
    TField* tot = FDienstVerband->DataSet()->FieldByName(S("DV_TOT"));
    // Both bounds are inclusive: a task may begin on the contract's first day and end on its last.
    // A contract date that is null sets no bound.
    if (!van->IsNull() && begin->AsDate() < van->AsDate())
        Qumoutils::RaiseClientError(S("Startdatum taak moet vallen na startdatum dienstverband %1").arg(Datum(van->AsDate())));
    if (!tot->IsNull() && einde->AsDate() > tot->AsDate())
        Qumoutils::RaiseClientError(S("Einddatum taak moet vallen voor einddatum dienstverband %1").arg(Datum(tot->AsDate())));
}
