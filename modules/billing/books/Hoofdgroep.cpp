/*
 * Repoints lists at a main group and reads them again, so that no list keeps rows of an earlier
 * group.
 */
#include "books/Hoofdgroep.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace Hoofdgroep {

void Volg(TDataSource* hoofdgroep, std::initializer_list<TQumoClientDataSet*> lijsten)
{
    for (TQumoClientDataSet* dataSet : lijsten) {
        if (hoofdgroep) {
            dataSet->SetMasterdataSource(hoofdgroep, S("MG_ID"));
        } else {
            dataSet->SetMasterdataSource(nullptr, QString());
            dataSet->ParamByName(S("MG_ID"))->SetValue(0);
        }
        // Closing first makes Open fetch with the new parameter.
        dataSet->Close();
        dataSet->Open();
    }
}

} // namespace Hoofdgroep
