#pragma once
// One training given to many staff members at once (server job 487):
// choose the institution, "Ophalen" lists its staff in service on the work
// date, tick the members, fill in the training and "&Toekennen" gives each
// ticked member the training with a detail per active contract.
// "Leegmaken" forgets the list and the job.

#include "widgets/Qumodbform.h"

#include <memory>

#include "rtl/Currency.h"

#include <QDate>
#include <QVariant>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Pstabs {
class TInstellingKeuze;
}
class TQumoParamClientDataset;

namespace Frmvormingeningroep {

inline constexpr int JobVormingenInGroep = 487;

// An amount as typed: every "." read as ",", then as a currency amount;
// -1 for a text that is no amount, 0 for an empty text.
Currency LeesBedrag(const QString& text);

} // namespace Frmvormingeningroep

class TVormingenInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVormingenInGroepForm)
public:
    explicit TVormingenInGroepForm(QWidget* parent = nullptr);
    ~TVormingenInGroepForm() override;

    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    // -1 while the screen holds no job.
    int JobID() const { return FJobID; }
    void Ophalen();
    void Leegmaken();
    void SelecteerAlles(bool selected);
    void Toekennen();
    // The eleven values "&Toekennen" sends to the job, after the checks.
    QVariantList JobWaarden() const;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingChanged();
    void BetaaltChanged();
    void UpdateActions();
    void Controleer() const;

    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoParamClientDataset* FAttesten = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    std::unique_ptr<Pstabs::TInstellingKeuze> FKeuze;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    QLineEdit* FEDAantal = nullptr;
    QComboBox* FCBDuur = nullptr;
    QComboBox* FCBAttest = nullptr;
    QLineEdit* FEDOmschrijving = nullptr;
    QLineEdit* FEDOrganisator = nullptr;
    QLineEdit* FEDAttestOmschrijving = nullptr;
    QCheckBox* FCBBetaalt = nullptr;
    QCheckBox* FCBGedeeltelijk = nullptr;
    QLabel* FLBedrag = nullptr;
    QLineEdit* FEDBedrag = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;
    QAction* FAToekennen = nullptr;
    QToolButton* FBOphalen = nullptr;
    int FISID = -1;
    int FJobID = -1;
};
