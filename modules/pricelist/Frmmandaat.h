#pragma once
// The SEPA mandates of a creditor. The list ("Fact : Basisgevens-Mandaten
// Europese domiciliëring : overzicht ") opens from the creditor's link
// "Mandaten" and prints the overview and the mandates. The fiche
// ("... -Mandaten : fiche") edits one mandate of a pupil or a staff member:
// a new one is numbered on from the creditor's highest reference; after
// its first save the account, the reference and the creditor name are
// locked, each behind its "Wijzig" question that marks the change to
// report at the next collection; the save refuses the combinations the
// bank does not accept. The mandate's account is the debtor's own account.

#include "widgets/Qumodbform.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoDBEdit;
class TQumoDBgrid;

class ToMandatenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToMandatenForm)
public:
    explicit ToMandatenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSMandaten = nullptr;
    TQumoDBgrid* GRMandaten = nullptr;

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QString FLaatsteRapport;
};

class TfMandaatForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfMandaatForm)
public:
    explicit TfMandaatForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSMandaat = nullptr;
    TDataSource* DSMandaat = nullptr;
    TQumoClientDataSet* CDSNamen = nullptr;
    TQumoClientDataSet* CDSAdressen = nullptr;

    TQumoDBComboBox* CBType = nullptr;
    QLineEdit* ECode = nullptr;
    QLineEdit* ENaam = nullptr;
    QLineEdit* EVoornaam = nullptr;
    QPushButton* BZoeken = nullptr;
    TQumoDBEdit* EDMandaatreferte = nullptr;
    TQumoDBEdit* EDMandaatreferteVorig = nullptr;
    TQumoDBComboBox* CBWijzigIdentificatie = nullptr;
    QPushButton* BMandaatreferte = nullptr;
    TQumoDBComboBox* CBSchuldeiserNaam = nullptr;
    QPushButton* BIdentificatie = nullptr;
    TQumoDBEdit* EDRekeninghouder = nullptr;
    TQumoDBComboBox* CBAdres = nullptr;
    TQumoDBEdit* EDIbanLL = nullptr;
    TQumoDBEdit* EDBicLL = nullptr;
    TQumoDBEdit* EDIbanPS = nullptr;
    TQumoDBEdit* EDBicPS = nullptr;
    QToolButton* SBSelectBIC = nullptr;
    TQumoDBEdit* EDIbanVorig = nullptr;
    TQumoDBEdit* EDBicVorig = nullptr;
    QToolButton* SBSelectBICVorig = nullptr;
    TQumoDBComboBox* CBWijzigBankrekening = nullptr;
    QPushButton* BBankrekening = nullptr;
    TQumoDBEdit* EDDomiciliering = nullptr;
    TQumoDBComboBox* CBMigratieDom80 = nullptr;
    TQumoDBComboBox* CBEerste = nullptr;
    TQumoDBComboBox* CBActief = nullptr;
    QLabel* LOndertekening = nullptr;
    QWidget* EDOndertekening = nullptr;

    // Enables and shows the editors as the mandate and the "Wijzig" answers
    // allow (run on every change).
    void Action1Update();
    // Fetches the debtor of the typed code; true when it marked an account
    // change.
    bool ZoekPersoonViaCode(const QString& code);

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoOnGetPrintParams(QStringList& params) override;
    // Escape in an IBAN edit or the Dom'80 edit clears its field.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CDSMandaatAfterInsert(TDataSet& dataSet);
    void CDSMandaatBeforePost(TDataSet& dataSet);
    void CDSMandaatAfterAutoCommit();
    void CDSMandaatCalcFields(TDataSet& dataSet);
    void InitFields(TDataSet& dataSet);
    void ECodeExit();
    void BZoekenClick();
    void BBankrekeningClick();
    void BMandaatreferteClick();
    void BIdentificatieClick();
    void SelectBIC(bool vorig);
    void IniIndividueel();
    QString CheckBIC(const QString& iban) const;
    void ReadSchuldeiser();
    void OpenNamen();
    void OpenAdressen();
    void ShowCode();
    bool IsNieuw() const;
    bool Bewerkt() const;
    void EnsureEdit();
    QString Veld(const char* name) const;

    QString gTypeIden = QStringLiteral("L");
    QDate gOndertekening = QDate::currentDate();
    bool gWijzigBankrekening = false;
    bool gWijzigMandaatreferte = false;
    bool gWijzigSchuldeiserIdentificatie = false;
    bool gAfterInsert = false;

    int FSchuldeiserID = -1;
    int FNamenVan = -2;
    bool FWasZonderNaam = false;
    QString FBewaardeIban;
    QString FBewaardeBic;
    bool FBewaard = false;
    bool FUpdating = false;
};
