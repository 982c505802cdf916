#pragma once
// The extra data of a bank payment file: the type (Belgian or European),
// one of the institution's bank accounts (its code table "NRBR"), the BIC
// (European type only; filled from the session's bank table when an
// account is chosen), a message of at most 106 characters and the file
// name. "Ok" needs a file name, an account and, for the European type, a
// BIC.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TInstellingParamClientDataset;
class TQumoAdminDataModule;

class BASESCREENS_EXPORT TCodaExtraGegevensForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCodaExtraGegevensForm)
public:
    // The longest message a payment file takes.
    static constexpr int MaxMededeling = 106;

    explicit TCodaExtraGegevensForm(QWidget* parent = nullptr);
    ~TCodaExtraGegevensForm() override;

    // Binds the dialog to the session (its bank table gives the BICs).
    void InitDialog(TQumoAdminDataModule* dataModule);

    bool GetEuropees() const { return FEuropees; }
    void SetEuropees(bool value) { FEuropees = value; }
    int GetInstelling() const;
    void SetInstelling(int isID);
    // Chooses the account with that number (description); when none has
    // it, the BIC is emptied and the choice stays.
    void SetRekening(const QString& rekening);
    // The chosen account's number.
    QString Getrekening() const;
    // The chosen account's id; -1 when none.
    qint64 RekeningID() const;
    // Chooses the account by its position in the list (-1: none).
    void ChooseRekening(int index);
    QString GetBestandsnaam() const;
    void SetBestandsnaam(const QString& value);
    QString GetMededeling() const;
    void SetMededeling(const QString& value);
    QString GetBIC() const;
    void SetBIC(const QString& value);

    QComboBox* CBType() const { return FType; }
    QComboBox* CBRekening() const { return FRekening; }
    QLabel* LRekening() const { return FRekeningTekst; }
    QLabel* LBIC() const { return FBICLabel; }
    QLineEdit* EDBIC() const { return FBIC; }
    QLineEdit* EDMededeling() const { return FMededeling; }
    QLineEdit* EDBestandsnaam() const { return FBestandsnaam; }
    QPushButton* BOk() const { return FOk; }
    QPushButton* BCancel() const { return FCancel; }
    TInstellingParamClientDataset* CDSRekeningen() const { return FRekeningen.get(); }
    void UpdateOk();

protected:
    void InitDataModule() override;

private:
    void TypeChanged();
    void RekeningChosen();
    void FillRekeningen();

    TQumoAdminDataModule* FDataModule = nullptr;
    std::unique_ptr<TInstellingParamClientDataset> FRekeningen;
    QComboBox* FType = nullptr;
    QComboBox* FRekening = nullptr;
    QLabel* FRekeningTekst = nullptr;
    QLabel* FBICLabel = nullptr;
    QLineEdit* FBIC = nullptr;
    QLineEdit* FMededeling = nullptr;
    QLineEdit* FBestandsnaam = nullptr;
    QToolButton* FKiesBestand = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FCancel = nullptr;
    bool FEuropees = false;
    bool FFilling = false;
};
