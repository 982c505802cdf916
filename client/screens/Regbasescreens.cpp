#include "Regbasescreens.h"

#include "Dlgdocsignpssingle.h"
#include "Dlgdocviewer.h"
#include "Dlgeiddetails.h"
#include "Dlgfloatinputbox.h"
#include "Dlgqumodigitaaltekenen.h"
#include "Dlgselectdeelgemeente.h"

#include "widgets/Formmanager.h"

namespace {

template <class T>
void RegisterSigningDialog(const QString& className)
{
    Docsign::RegisterDialogClass(className, [](QWidget* owner, TDataSet* loopDataset, const QString& report) {
        return std::unique_ptr<TDigitaalTekenenDlg>(new T(owner, loopDataset, report));
    });
}

} // namespace

namespace Regbasescreens {

void RegisterBaseScreens(TFormManager& manager)
{
    const QString module = QString::fromLatin1(ModuleName);
    manager.RegisterDialog(FormClass<TFloatInputBoxDlg>(), module);
    manager.RegisterDialog(FormClass<TSelectDeelgemeenteForm>(), module);
    manager.RegisterDialog(FormClass<TEIDDetailsForm>(), module);
    manager.RegisterDialog(FormClass<TDocViewer>(), module);
    RegisterSigningDialog<TQumoDigitaalTekenenDlg>(QStringLiteral("TQumoDigitaalTekenenDlg"));
    RegisterSigningDialog<TDocSignPsSingleDlg>(QStringLiteral("TDocSignPsSingleDlg"));
    RegisterSigningDialog<TDocSignStaffMemberStudentDocDlg>(QStringLiteral("TDocSignStaffMemberStudentDocDlg"));
}

} // namespace Regbasescreens
