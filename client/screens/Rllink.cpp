#include "Rllink.h"

#include "db/Db.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"

#include <QVariant>

namespace {

constexpr auto cRLWizardForm = "TRLWizardForm";

int ISIDOf(TDataSource* source)
{
    TDataSource* found = TQumoDBForm::FindDataSourceInChain(source, QStringLiteral("IS_ID"));
    TDataSet* dataSet = found ? found->DataSet() : nullptr;
    if (!dataSet || !dataSet->Active())
        return -1;
    return dataSet->FieldByName(QStringLiteral("IS_ID"))->AsInteger();
}

} // namespace

namespace Rllink {

TQumoForm* ShowRLForm(int TypeRL, int PSID, int ISID, const QDate& DatumGeldigHeid)
{
    TQumoForm* form = Mgrdock::NewQumoForm(nullptr, QString::fromLatin1(cRLWizardForm));
    if (TypeRL != -1)
        form->setProperty("TypeRL", TypeRL);
    if (ISID != -1)
        form->setProperty("ISID", ISID);
    if (PSID != -1)
        form->setProperty("PSID", PSID);
    if (DatumGeldigHeid.isValid())
        form->setProperty("DatumGeldigHeid", DatumGeldigHeid);
    Mgrdock::ShowQumoForm(*form);
    return form;
}

TQumoForm* ShowRLForm(int TypeRL, int PSID, int ISID)
{
    return ShowRLForm(TypeRL, PSID, ISID, QDate());
}

TQumoForm* ShowRLForm(int TypeRL, int PSID, TDataSource* source, const QDate& DatumGeldigHeid)
{
    return ShowRLForm(TypeRL, PSID, ISIDOf(source), DatumGeldigHeid);
}

TQumoForm* ShowRLForm(int TypeRL, int PSID, TDataSource* source)
{
    return ShowRLForm(TypeRL, PSID, ISIDOf(source), QDate());
}

} // namespace Rllink
