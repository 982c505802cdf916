#pragma once
// The participants of the school of the institution list's row on one
// tariff in the chosen period. The list stays closed until a tariff is
// chosen in the picker "Tarief" (the tariffs valid on the work date); each
// choice with an id above 0 loads it again.

#include "Frmbrowsevwocursisten.h"

class QComboBox;
class QLabel;
class TQumoClientDataSet;

class TBrowseVWOCursistenPerTariefForm : public TBrowseVWOCursistenForm
{
    QUMO_FORM_CLASS(TBrowseVWOCursistenPerTariefForm)
public:
    explicit TBrowseVWOCursistenPerTariefForm(QWidget* parent = nullptr);
    bool HaveInstelling() const override { return true; }

    // The chosen tariff; 0 while none is chosen.
    int TariefID() const { return FTariefID; }
    // Chooses the tariff as the picker does.
    void KiesTarief(int tariefID);
    QComboBox* TariefPicker() const { return FPicker; }
    TQumoClientDataSet* Tarieven() const { return FTarieven; }

protected:
    void InitDataModule() override;
    void DoBeforeOpen() override;
    void SituatieGewijzigd() override;

private:
    void VulPicker();
    void Laad();

    TQumoClientDataSet* FTarieven = nullptr;
    QComboBox* FPicker = nullptr;
    QLabel* FTariefLabel = nullptr;
    int FTariefID = 0;
};
