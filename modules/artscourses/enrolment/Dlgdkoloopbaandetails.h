#pragma once
// The dialog "Details voor vak" of one career line of an enrolment option, with the
// option's second-option flag, fundability and admission condition, the
// line's admission period, exemption and reason (an academy chosen with
// the school button for exemption "3"). The caller hands in the code lists;
// OK writes the line and its option back, Cancel changes nothing.

#include "widgets/Qumodlg.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDKOLoopbaan;
class TDataSet;
class TDataSource;
class TQumoLookupEdit;

class TDKOLoopbaanDetailsForm : public TQumoDlg
{
public:
    explicit TDKOLoopbaanDetailsForm(QWidget* parent = nullptr);
    ~TDKOLoopbaanDetailsForm() override;

    // The lists of the fundability, exemption and admission-condition
    // look-ups and of the academies of the school button.
    void Init(TDataSource* financierbaarheid, TDataSource* vrijstelling, TDataSource* toelatingsvoorwaarde,
              TDataSource* scholen);
    void SetLoopbaan(TDKOLoopbaan* loopbaan);
    TDKOLoopbaan* Loopbaan() const { return FLoopbaan; }
    int SchoolID() const { return FSchoolID; }

    void LoopbaanToForm();
    void FormToLoopbaan();
    void BOKClick();
    void BSchoolClick();
    void CheckReden();

    QLabel* LVak = nullptr;
    QLabel* LLeraar = nullptr;
    QLabel* LOptie = nullptr;
    QLabel* LKlas = nullptr;
    QCheckBox* CBTweedeOptie = nullptr;
    QCheckBox* CBToelatingsperiode = nullptr;
    TQumoLookupEdit* LEVrijstelling = nullptr;
    QLineEdit* EREDEN = nullptr;
    QPushButton* BSchool = nullptr;
    TQumoLookupEdit* LEFin = nullptr;
    TQumoLookupEdit* LEToelatingsvoorwaarde = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

private:
    void LEVrijstellingChange();
    QString VrijstellingCode() const;

    TDKOLoopbaan* FLoopbaan = nullptr;
    TDataSource* FDSScholen = nullptr;
    int FSchoolID = -1;
    bool FTonen = false;
};
