/*
 * Extends the framework's signing dialog with the institution of the owner and an optional staff
 * co-signer. The parameter hooks call the base version first and then add the institution. Once
 * the template details are open, a row that asks for the staff signature decides whether the staff
 * e-mail addresses are read and the staff group is shown.
 */
#include "Dlgqumodigitaaltekenen.h"

#include "Qumodocsign.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QWidget>

namespace {
constexpr auto cAppUserProvider = "DSPSelectDocSignAppUser";
constexpr auto cPersoonEmailProvider = "DSPPersoonEmail";
constexpr auto cStaffSignature = "QumoStaffSignature";
} // namespace

TQumoDigitaalTekenenDlg::TQumoDigitaalTekenenDlg(QWidget* owner, TDataSet* loopDataset,
                                                 const QString& reportDefinition)
    : TDigitaalTekenenDlg(owner, loopDataset, reportDefinition)
    , FParent(dynamic_cast<IQumoDocSignParent*>(owner))
    , FStaffEmails(std::make_unique<TQumoClientDataSet>(QString::fromLatin1(cPersoonEmailProvider)))
{
    // The cast gives null for an owner that lacks the interface; the later hooks use FParent
    // without testing it, so construction stops here.
    if (!FParent)
        Qumoutils::RaiseClientError(
            QStringLiteral("Interne fout: Qumo parent form moet overerven van IQumoDocSignParent"));
    SetCaption(QStringLiteral("Qumo administratie digitaal tekenen"));
    AppDataSet().SetProvName(QString::fromLatin1(cAppUserProvider));
    if (AppDataSet().OwnConnection())
        FStaffEmails->SetConnection(AppDataSet().OwnConnection());
    // Runs the signer parameters, institution included, before the staff addresses are opened.
    FStaffEmails->BeforeOpen = [this](TDataSet& dataSet) { SetSignerParams(dataSet); };
    FStaffGroupVisible = loopDataset == nullptr;
}

TQumoDigitaalTekenenDlg::~TQumoDigitaalTekenenDlg()
{
    if (AppDataSet().OwnConnection())
        FStaffEmails->SetConnection(AppDataSet().OwnConnection());
    // The handler holds a pointer to this dialog, so it is detached before the members go.
    FStaffEmails->BeforeOpen = nullptr;
}

void TQumoDigitaalTekenenDlg::GetAppParams()
{
    TDigitaalTekenenDlg::GetAppParams();
    Qumodocsign::SetInstellingParam(AppDataSet(), FParent->GetInstellingIDField());
}

void TQumoDigitaalTekenenDlg::SetSignerParams(TDataSet& dataset)
{
    TDigitaalTekenenDlg::SetSignerParams(dataset);
    Qumodocsign::SetInstellingParam(dataset, FParent->GetInstellingIDField());
}

void TQumoDigitaalTekenenDlg::DoTemplateDetailsAfterOpen()
{
    TDigitaalTekenenDlg::DoTemplateDetailsAfterOpen();
    TDataSet& details = TemplateDetails();
    const bool staffSignature = details.Active()
        && details.Locate(QStringLiteral("DTD_SEARCHTEXT"), QString::fromLatin1(cStaffSignature), loCaseInsensitive);
    if (staffSignature) {
        FNeedStaffSigner = true;
        const int stafPsID = FParent->GetStafPsID();
        OpenAndSetEmail(*FStaffEmails, stafPsID, FStaffEmail, FStaffEmailTag);
        FStafPsID = stafPsID;
        // With a loop dataset the group stays hidden although a staff signer is needed.
        FStaffGroupVisible = LoopDataset() == nullptr;
    } else {
        FNeedStaffSigner = false;
        FStaffEmails->Close();
        FStaffGroupVisible = false;
    }
}
