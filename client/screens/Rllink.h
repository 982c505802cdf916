#pragma once
// Opens the staff exchange's RL wizard ("TRLWizardForm", registered by the
// staff exchange module) on a staff member, not modally:
//
//     Rllink::ShowRLForm(typeRL, psID, isID);
//     Rllink::ShowRLForm(typeRL, psID, DSPersoneel, QDate(2025, 9, 1));
//
// The wizard's properties "TypeRL", "ISID", "PSID" and "DatumGeldigHeid"
// are set by name (Qt properties of the screen), each only when given: -1
// and an invalid date mean "not given". With a data source the institution
// is the IS_ID of the first source in its chain that has that field (-1
// when none). The form manager reports a wizard that is not registered.

#include "basescreens_export.h"

#include <QDate>

class TDataSource;
class TQumoForm;

namespace Rllink {

BASESCREENS_EXPORT TQumoForm* ShowRLForm(int TypeRL, int PSID, int ISID);
BASESCREENS_EXPORT TQumoForm* ShowRLForm(int TypeRL, int PSID, int ISID, const QDate& DatumGeldigHeid);
BASESCREENS_EXPORT TQumoForm* ShowRLForm(int TypeRL, int PSID, TDataSource* source);
BASESCREENS_EXPORT TQumoForm* ShowRLForm(int TypeRL, int PSID, TDataSource* source, const QDate& DatumGeldigHeid);

} // namespace Rllink
