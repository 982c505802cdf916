#pragma once
// Which half days the classes of a primary-school institution entered on
// the web platform in one month: one row per class and one column per day,
// each half day the class register marks green on top of the class's
// calendar (weekends, holidays and other calendar codes). Read-only.

#include "widgets/Qumodbform.h"

#include <memory>

class QAction;
class QLabel;
class QToolButton;
class TCalendarGrid;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;
class TRangeManager;

class TConsultContrIngAfwForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TConsultContrIngAfwForm)
public:
    explicit TConsultContrIngAfwForm(QWidget* parent = nullptr);
    ~TConsultContrIngAfwForm() override;

    void Ophalen();
    void Leegmaken();
    // Takes over the month (as leaving the month edit does).
    void SetMaand(const QDate& date);
    int Maand() const { return FMaand; }
    int Jaar() const { return FJaar; }

    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoDBDateEdit* EDMaand = nullptr;
    QLabel* LMaand = nullptr;
    QToolButton* BActie = nullptr;
    QAction* AFetch = nullptr;
    QAction* AClear = nullptr;
    TCalendarGrid* GOverzicht = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    void MaandChange();
    void BuildOverzicht();
    void FillOverzicht();
    void UpdateActions();

    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSKlasreg = nullptr;
    TQumoClientDataSet* CDSKalender = nullptr;
    TQumoClientDataSet* CDSKalenderCodes = nullptr;
    TDataSource* DSKlasreg = nullptr;
    TDataSource* DSKalender = nullptr;
    std::unique_ptr<TRangeManager> FRangeManager;
    int FMaand = -1;
    int FJaar = -1;
    int FSJID = -1;
    bool FGetoond = false;
};
