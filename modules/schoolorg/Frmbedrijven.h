#pragma once
// The companies with which pupils have contracts (a list per institution
// and the company's fiche with contacts, identifications, guides and free
// fields) and the projects of those contracts.

#include "widgets/Qumodbform.h"

class QCheckBox;
class QTabWidget;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoParamClientDataset;
class TQumoLookupEdit;

namespace Bedrijven {

// The address the web button opens: as it stands when it begins with
// "http://" or "https://" (any case), else behind "http://".
QString WebAdres(const QString& adres);

} // namespace Bedrijven

class TLijstBedrijvenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLijstBedrijvenForm)
public:
    explicit TLijstBedrijvenForm(QWidget* parent = nullptr);
    ~TLijstBedrijvenForm() override;

    TQumoClientDataSet* CDSBedrijven = nullptr;
    QCheckBox* CBActief = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void ActiefChanged();

    TDataSource* DSBedrijven = nullptr;
};

class TFicheBedrijfForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TFicheBedrijfForm)
public:
    explicit TFicheBedrijfForm(QWidget* parent = nullptr);
    ~TFicheBedrijfForm() override;

    // Free-field captions from code table "BDVVC": the cache is refreshed
    // first.
    void BRefreshCaptionsClick();
    void BMailClick();
    void BWebClick();

    TQumoClientDataSet* CDSBedrijf = nullptr;
    TQumoParamClientDataset* CDSCaptions = nullptr;
    QToolButton* BMail = nullptr;
    QToolButton* BWeb = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyCaptions();
    void UpdateButtons();
    void NieuwBedrijf(TDataSet& dataSet);

    TDataSource* DSBedrijf = nullptr;
    TDataSource* FInstelling = nullptr;
    QTabWidget* PCBedrijf = nullptr;
    bool FCaptionsShown = false;
};

class TProjectenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TProjectenForm)
public:
    explicit TProjectenForm(QWidget* parent = nullptr);
    ~TProjectenForm() override;

    TQumoClientDataSet* CDSProjecten = nullptr;
    TQumoClientDataSet* CDSBedrijven = nullptr;
    TQumoLookupEdit* LEBedrijf = nullptr;

    // While the company field has the focus, only active companies are
    // offered.
    void SetOnlyActive(bool value);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDataSource* DSProjecten = nullptr;
    TDataSource* FInstelling = nullptr;
};
