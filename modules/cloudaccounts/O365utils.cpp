#include "O365utils.h"

#include "Tenantregels.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumoform.h"

namespace O365utils {

QString DatabaseName(const TQumoForm& form)
{
    const auto connection = form.GetConnection();
    if (TDMQumo* session = DMQumo(); session && session->SessionActive()) {
        try {
            if (session->GetConnection() == connection)
                return session->DatabaseName();
        } catch (const EQumoError&) {
            // The session module has no connection: ask this screen's.
        }
    }
    return connection ? connection->Server().GetDatabaseNames().value(0) : QString();
}

void AddLogTexts(TQumoClientDataSet& log)
{
    log.AddCalcField(S("RequestType"), TFieldType::ftString, 50);
    log.AddCalcField(S("Brontype"), TFieldType::ftString, 30);
    log.AddCalcField(S("Callstatus"), TFieldType::ftString, 80);
    log.OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("RequestType"))
            ->SetAsString(Tenantregels::RequestTypeTekst(dataSet.FieldByName(S("CL_REQUESTTYPE"))->AsInteger()));
        dataSet.FieldByName(S("Brontype"))
            ->SetAsString(Tenantregels::BronTekst(dataSet.FieldByName(S("CL_SOURCETYPE"))->AsInteger()));
        dataSet.FieldByName(S("Callstatus"))
            ->SetAsString(Tenantregels::StatusTekst(dataSet.FieldByName(S("CL_STATUS"))->AsInteger()));
    };
}

} // namespace O365utils
