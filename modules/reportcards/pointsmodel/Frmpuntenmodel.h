#pragma once
// The points models of an institution: each joins a subject model, a period
// model and optionally an attitude model, and holds the model itself
// (MU_MODEL) and the spreadsheet generated and compiled from it
// (MU_SPREADSHEET), both written after the editor closes with OK.

#include "widgets/Qumodbform.h"

#include <memory>

class QAction;
class QLabel;
class TCustomIniFile;
class TDataSource;
class TPuntenModelOptions;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TPuntenModelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPuntenModelForm)
public:
    explicit TPuntenModelForm(QWidget* parent = nullptr);
    ~TPuntenModelForm() override;

    TQumoClientDataSet* CDSPuntenModel() const { return FModel; }
    QAction* ABewerken() const { return FABewerken; }
    QLabel* LSlot() const { return FSlot; }
    TQumoLookupEdit* LEVakkenModel() const { return FVakkenLookup; }
    TQumoLookupEdit* LEPeriodeModel() const { return FPeriodeLookup; }
    TQumoLookupEdit* LEAttitudeModel() const { return FAttitudeLookup; }
    const TPuntenModelOptions& DefaultOptions() const { return *FDefaultOptions; }
    bool DeleteAllowed() const { return FDeleteAllowed; }

    // "Be&werken": the editor on the current record (for a model of the
    // older kind the editor of its sheet).
    void Bewerken();
    void BewerkOudRekenblad();

    // The settings section of the default options and its keys.
    static void SaveOptions(const TPuntenModelOptions& options, TCustomIniFile& ini);
    static void LoadOptions(TPuntenModelOptions& options, TCustomIniFile& ini);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void NewRecord(TDataSet& dataSet);
    void BeforePost(TDataSet& dataSet);
    void AfterScroll();
    void ZetFilters();
    void KopieerLookup(TQumoClientDataSet* lookup, const char* idField, const char* fkField,
                       std::initializer_list<const char*> velden);
    TQumoLookupEdit* AddLookup(QWidget* parent, const char* field, TQumoClientDataSet* lookup, const char* idField,
                               const char* codeField, const char* labelField, const char* formClass);
    void UpdateActies();

    TQumoClientDataSet* FModel = nullptr;
    TQumoClientDataSet* FVakkenModellen = nullptr;
    TQumoClientDataSet* FPeriodeModellen = nullptr;
    TQumoClientDataSet* FAttitudeModellen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FLaadVakken = nullptr;
    TQumoClientDataSet* FLaadPeriodes = nullptr;
    TQumoClientDataSet* FWegingModellen = nullptr;
    TQumoClientDataSet* FPeriodeWegingen = nullptr;
    TDataSource* FDSModel = nullptr;
    std::unique_ptr<TPuntenModelOptions> FDefaultOptions;
    bool FDeleteAllowed = true;
    QLabel* FSlot = nullptr;
    QAction* FABewerken = nullptr;
    TQumoLookupEdit* FVakkenLookup = nullptr;
    TQumoLookupEdit* FPeriodeLookup = nullptr;
    TQumoLookupEdit* FAttitudeLookup = nullptr;
};
