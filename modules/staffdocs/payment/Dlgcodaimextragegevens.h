#pragma once
// The extra data of an allowance payment file on the screen per governing
// body: the ordering account typed as a Belgian IBAN (two letters, two
// digits, then 3, 7 and 2 digits shown with hyphens; the value is the
// compact IBAN of 16 characters), the file name, a message of at most 106
// characters and, for the European type only, the BIC, which every change
// of the account fills from the session's bank table. "Ok" needs a file
// name, an account and, for the European type, a BIC.

#include "widgets/Qumodbform.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TQumoAdminDataModule;

class TCodaIMExtraGegevensForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCodaIMExtraGegevensForm)
public:
    static constexpr int MaxMededeling = 106;

    explicit TCodaIMExtraGegevensForm(QWidget* parent = nullptr);

    bool GetEuropees() const { return FEuropees; }
    void SetEuropees(bool value) { FEuropees = value; }
    // Shows or hides the BIC row by the European flag; the bank table of
    // the session gives the BICs (none without a module).
    void InitDialog(TQumoAdminDataModule* dataModule = nullptr);

    QString GetBestandsnaam() const;
    void SetBestandsnaam(const QString& value);
    // The account without the hyphens of the mask.
    QString Getrekening() const;
    void SetRekening(const QString& value);
    QString GetMededeling() const;
    void SetMededeling(const QString& value);
    QString GetBIC() const;
    void SetBIC(const QString& value);

    QLineEdit* EDRekening() const { return FRekening; }
    QLineEdit* EDBestandsnaam() const { return FBestandsnaam; }
    QToolButton* BKiesBestand() const { return FKiesBestand; }
    QLineEdit* EDMededeling() const { return FMededeling; }
    QLabel* LBIC() const { return FBICLabel; }
    QLineEdit* EDBIC() const { return FBIC; }
    QPushButton* BOk() const { return FOk; }
    QPushButton* BCancel() const { return FCancel; }

private:
    void RekeningChanged();
    void UpdateOk();

    TQumoAdminDataModule* FDataModule = nullptr;
    QLineEdit* FRekening = nullptr;
    QLineEdit* FBestandsnaam = nullptr;
    QToolButton* FKiesBestand = nullptr;
    QLineEdit* FMededeling = nullptr;
    QLabel* FBICLabel = nullptr;
    QLineEdit* FBIC = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FCancel = nullptr;
    bool FEuropees = false;
};
