#include "Klasselectie.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodbform.h"

namespace Klasselectie {

TQumoClientDataSet* CreateRows(TQumoDBForm& form)
{
    TQumoClientDataSet* rows = form.CreateClientDataSet(QStringLiteral("DSPKlasSelector"), QStringLiteral("CDSKlassen"));
    rows->SetIDField(QStringLiteral("J_ID"));
    rows->SetCheckField(QStringLiteral("J_BOOLEAN1"));
    rows->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", " "}, {"J_SHORTTEXT1", "Klas"}, {"J_LONGTEXT1", "Klas omschrijving"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
    };
    return rows;
}

TQumoDBgrid* CreateGrid(QWidget* owner, TDataSource* source)
{
    auto* grid = new TQumoDBgrid(owner);
    grid->setObjectName(QStringLiteral("GRKlassen"));
    grid->SetDataSource(source);
    grid->SetCheckField(QStringLiteral("J_BOOLEAN1"));
    return grid;
}

void Open(TQumoClientDataSet& rows, int jobID)
{
    rows.Close();
    rows.ParamByName(QStringLiteral("J_JOBID"))->SetValue(jobID);
    rows.ParamByName(QStringLiteral("J_TYPERECORD"))->SetValue(0);
    rows.Open();
}

void PostPending(TQumoClientDataSet& rows)
{
    if (rows.Active() && (rows.State() == dsEdit || rows.State() == dsInsert))
        rows.Post();
}

bool HasRows(const TQumoClientDataSet& rows)
{
    return rows.Active() && !rows.IsEmpty();
}

} // namespace Klasselectie
