#pragma once
// The family tab of a pupil's card ("LL Steekkaart Gezin"): father, mother
// and guardian with their contact data and addresses, the parents'
// relation, the brothers and sisters, the family counts, the family's bank
// account (guarded while a direct-debit mandate uses it), the payer of the
// childcare fiscal attest with co-parenting, and one memo about the family.
//
// Saving a changed phone, e-mail address, profession, nationality or civil
// state of a parent of a card opened from a list of an institution offers
// the same change to the brothers and sisters in the school (job 470).
//
// TSearchLeerlingGezinForm is the same tab below the pupil search.

#include "Frmleerlinggezinbase.h"

#include <QList>
#include <QString>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBEdit;
class TQumoDBMemo;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TLeerlingGezinForm : public TLeerlingGezinBaseForm
{
    QUMO_FORM_CLASS(TLeerlingGezinForm)
public:
    explicit TLeerlingGezinForm(QWidget* parent = nullptr);
    ~TLeerlingGezinForm() override;

    // The change markers as the bits of job 470, and their description
    // ("e-mail moeder en beroep vader").
    int WijzigingMasker() const;
    static QString WijzigingOmschrijving(int masker);
    // Father's and mother's share of a co-parenting split for the payer type
    // and the percentage text; both -1 when there is none.
    static std::pair<int, int> CoouderschapVerdeling(const QString& lastendragerCode, const QString& percentage);
    // The payer type's code of the current row ("?", "1" to "4"; empty
    // when none).
    QString LastendragerCode();

    TQumoClientDataSet* CDSGezinMemo() const { return FCDSGezinMemo; }
    QLabel* LCoouderschap() const { return FLCoouderschap; }
    bool WijzigBankrekening() const { return gWijzigBankrekening; }

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void BindFields(TDataSet& dataSet) override;
    void OpenDetails() override;
    void GezinChanged() override;

private:
    void BuildControls();
    void ControleRijksregister(TField& field, const QString& wie);
    void ControleGSM(TField& field, bool* marker);
    void ControleEmail(TField& field);
    void TelefoonFormaat(TField& field);
    void BankrekeningChanged(TField& field);
    void UpdateBankControls();
    void AIbanExecute();
    void BBANToIBAN();
    void SelectBIC();
    void GezinBeforePost(TDataSet& dataSet);
    void CheckLastendragerValues();
    void AfterApplied();
    void ClearMarkers();
    void LastendragerTypeChanged();
    void CoouderschapChanged(bool checked);
    void ShowCoouderschapVerdeling();
    void MemoNewRecord(TDataSet& dataSet);
    int InstellingID() const;

    TQumoClientDataSet* FCDSGezinMemo = nullptr;
    TDataSource* FDSGezinMemo = nullptr;
    TQumoClientDataSet* FCDSMeerdereMandaten = nullptr;
    TQumoParamClientDataset* FLastendragerTypes = nullptr;
    TQumoParamClientDataset* FMemoTypes = nullptr;

    TQumoDBEdit* FBankrekening = nullptr;
    TQumoDBEdit* FBIC = nullptr;
    QToolButton* FIbanButton = nullptr;
    QToolButton* FBICButton = nullptr;
    QPushButton* FWijzig = nullptr;
    TQumoDBEdit* FLastendragerNaam = nullptr;
    TQumoDBEdit* FLastendragerVoornaam = nullptr;
    TQumoDBEdit* FLastendragerRR = nullptr;
    TQumoLookupEdit* FLastendragerAdres = nullptr;
    TQumoDBEdit* FCoouderschapPercentage = nullptr;
    TQumoDBCheckFlags* FCoouderschap = nullptr;
    QLabel* FLCoouderschap = nullptr;
    QWidget* FVader = nullptr;
    QWidget* FMoeder = nullptr;

    bool FVaderGSMHasChange = false;
    bool FMoederGSMHasChange = false;
    bool FVaderEmailHasChange = false;
    bool FMoederEmailHasChange = false;
    bool FVaderBeroepHasChange = false;
    bool FMoederBeroepHasChange = false;
    bool FVaderNationaliteitHasChange = false;
    bool FMoederNationaliteitHasChange = false;
    bool FVaderBurgerlijkeStaatHasChange = false;
    bool FMoederBurgerlijkeStaatHasChange = false;
    bool gWijzigBankrekening = false;
    bool FDoFormatTel = false;
    bool fFormatting = false;
    bool FChangingEmail = false;
    bool FCoouderschapAan = false;
    bool FRebinding = false;
    QString FBoundCode;
    int FPreviousCoouderschapPercentage = 50;
    qint64 gIDfromCode = -1;
};

class TSearchLeerlingGezinForm : public TLeerlingGezinForm
{
    QUMO_FORM_CLASS(TSearchLeerlingGezinForm)
public:
    explicit TSearchLeerlingGezinForm(QWidget* parent = nullptr);
};
