#include "Personaniveau.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodbform.h"

namespace Personaniveau {

void OpenLijst(TQumoClientDataSet& lijst, const TPersonaNiveau& niveau)
{
    for (const auto& [name, value] : niveau.ListParams)
        lijst.ParamByName(name)->SetValue(value);
    lijst.Open();
    if (!niveau.ListSort.isEmpty())
        lijst.SetIndexFieldNames(niveau.ListSort);
    if (!niveau.ListFilter.isEmpty()) {
        lijst.SetFilter(niveau.ListFilter);
        lijst.SetFiltered(true);
    }
    QStringList visible;
    for (const auto& [field, caption] : niveau.Columns) {
        visible << field;
        if (!caption.isEmpty())
            lijst.FieldByName(field)->SetDisplayLabel(caption);
    }
    for (int i = 0; i < lijst.FieldCount(); ++i) {
        TField* f = lijst.Fields(i);
        f->SetVisible(visible.contains(f->FieldName()));
    }
}

void ControleerMaster(TDataSource* master, const TPersonaNiveau& niveau)
{
    TDataSource* found = master ? TQumoDBForm::FindDataSourceInChain(master, niveau.KeyField) : nullptr;
    if (!found || !found->DataSet())
        Qumoutils::RaiseClientError(niveau.MasterError);
}

} // namespace Personaniveau
