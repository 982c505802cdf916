#pragma once
// The customers that the accounting exports hand over, taken from one
// institution: its pupils (TExpLLForm), staff members (TExpPSForm) or
// adult-education participants (TExpCursistForm). Each concrete export
// derives from one of them, sets its application key (the settings section
// the exports are told apart by) and its field separator in
// QumoDBFormCreate, and writes its files in BExportClick. The institutions
// come from the browse the screen opens under.

#include "widgets/Qumodbform.h"

#include <QString>

#include <utility>

class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TCustomIniFile;
class TExpKeuze;
class TExpMap;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TExpKlantForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TExpKlantForm)
public:
    explicit TExpKlantForm(QWidget* parent = nullptr);

    QString Toepassing;
    QString Sep;
    QString FExportDirectory;

    TQumoClientDataSet* CDSInstellingen = nullptr;
    TDataSource* DSInstellingen = nullptr;
    // The customers of the export (pupils, staff or participants).
    TQumoClientDataSet* CDSExport = nullptr;

    TExpMap* Map = nullptr;
    QLineEdit* EDirectory = nullptr;
    TQumoLookupEdit* SEInstelling = nullptr;
    QLabel* LBInstelling = nullptr;
    QLabel* LDatum = nullptr;
    QDateEdit* EDatum = nullptr;
    QLabel* LIdenCode = nullptr;
    TExpKeuze* RGIdenCode = nullptr;
    QLabel* LKenmerk = nullptr;
    QLineEdit* EKenmerk = nullptr;
    QLabel* LKlanten = nullptr;
    QLineEdit* EKlanten = nullptr;
    QPushButton* BExport = nullptr;

    // Opens the customers of the chosen institution from the date, read
    // again on every run.
    void OpenExport();

    virtual void BExportClick() {}

protected:
    // kind: "L" pupils, "P" staff, "C" participants.
    TExpKlantForm(QWidget* parent, const QString& kind);

    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    // The steps the concrete exports take over, calling these first.
    virtual void QumoDBFormCreate();
    virtual void QumoDBFormSaveSettings(TCustomIniFile& ini);
    virtual void QumoDBFormRestoreSettings(TCustomIniFile& ini);

    QFormLayout* FForm = nullptr;
    QString FKind;
    bool FGetoond = false;
};

class TExpLLForm : public TExpKlantForm
{
    QUMO_FORM_CLASS(TExpLLForm)
public:
    explicit TExpLLForm(QWidget* parent = nullptr);
};

class TExpPSForm : public TExpKlantForm
{
    QUMO_FORM_CLASS(TExpPSForm)
public:
    explicit TExpPSForm(QWidget* parent = nullptr);
};

class TExpCursistForm : public TExpKlantForm
{
    QUMO_FORM_CLASS(TExpCursistForm)
public:
    explicit TExpCursistForm(QWidget* parent = nullptr);
};

// A customer screen whose file is written by an export part of its own
// (TExport: made on the screen and its rows of fields, with Exporteer,
// SaveSettings and RestoreSettings). The part keeps its settings beside the
// screen's; `toepassing` is the application key, `sep` the field separator
// (nullptr for none).
template <class TBasis, class TExport>
class TExpKlantExportForm : public TBasis
{
public:
    void BExportClick() override { FExport.Exporteer(); }

protected:
    template <class... TArgs>
    TExpKlantExportForm(QWidget* parent, const char* toepassing, const char* sep, TArgs&&... args)
        : TBasis(parent)
        , FExport(*this, this->FForm, std::forward<TArgs>(args)...)
        , FToepassing(toepassing)
        , FSep(sep)
    {
    }

    void QumoDBFormCreate() override
    {
        TBasis::QumoDBFormCreate();
        this->Toepassing = QString::fromUtf8(FToepassing);
        this->Sep = FSep ? QString::fromUtf8(FSep) : QString();
    }

    void QumoDBFormSaveSettings(TCustomIniFile& ini) override
    {
        TBasis::QumoDBFormSaveSettings(ini);
        FExport.SaveSettings(ini);
    }

    void QumoDBFormRestoreSettings(TCustomIniFile& ini) override
    {
        TBasis::QumoDBFormRestoreSettings(ini);
        FExport.RestoreSettings(ini);
    }

    TExport FExport;

private:
    const char* FToepassing;
    const char* FSep;
};

namespace Expklant {

// 1 September of the school year of `vandaag`: of its year from September
// on, of the year before until August.
QDate BeginSchooljaar(const QDate& vandaag);

} // namespace Expklant
