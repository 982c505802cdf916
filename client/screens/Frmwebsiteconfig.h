#pragma once
// The base of the configuration dialogs of the school's websites: the
// website's configuration text (an ini file kept with the website on the
// server, WW_CONFIG) and its extra data (WW_EXTRA) are read into the dialog
// and written back on OK. A package derives the dialog of its kind of
// website and registers it with the form manager with that kind
// (TQumoFormDef::WebsiteKind); the websites list opens it by class name.
//
//     class TWebDKOExtraData : public TEXtraWebsiteData {};
//     class TDKOWebConfigDialog : public TWebsiteConfigForm {
//         void ConfigToScreen(TCustomIniFile& ini) override;   // the page's section
//         void ScreenToConfig(TCustomIniFile& ini) override;
//         void CheckOK() override;                               // raises to keep it open
//     };
//
// OK runs CheckOK, writes the website, tells "Wijzigingen in de website
// worden pas van kracht na herstart website!!!" and closes with OK; Cancel
// closes without writing.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

#include <memory>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class TCustomIniFile;
class TQumoClientDataSet;

// What a kind of website keeps beside its configuration (WW_EXTRA); the
// base keeps nothing.
class BASESCREENS_EXPORT TEXtraWebsiteData
{
public:
    TEXtraWebsiteData();
    virtual ~TEXtraWebsiteData();
    virtual void Load(TCustomIniFile& ini);
    virtual void Save(TCustomIniFile& ini);
};

class BASESCREENS_EXPORT TWebsiteConfigForm : public TQumoForm
{
    QUMO_FORM_CLASS(TWebsiteConfigForm)
public:
    explicit TWebsiteConfigForm(QWidget* parent = nullptr);
    ~TWebsiteConfigForm() override;

    // Reads the website's configuration into the dialog; raises "Website %d
    // niet gevonden" for an id the server does not have.
    void LoadWebsite(int websiteID);
    int WebsiteID() const { return FWebsiteID; }
    TQumoClientDataSet* CDSWebsite() const { return FCDSWebsite; }
    TEXtraWebsiteData* ExtraData() const { return FExtraData.get(); }
    QPushButton* BOK() const { return FBOK; }
    QPushButton* BAnnuleren() const { return FBAnnuleren; }

    void OKClick();

    virtual void ConfigToScreen(TCustomIniFile& ini);
    virtual void ScreenToConfig(TCustomIniFile& ini);
    // The checks of OK; a client error keeps the dialog open.
    virtual void CheckOK();

protected:
    // The extra data of the dialog's kind of website.
    virtual std::unique_ptr<TEXtraWebsiteData> CreateExtraData();
    // Where a derived dialog lays out its pages, above the buttons.
    QVBoxLayout* PageLayout() const { return FPageLayout; }

private:
    int FWebsiteID = -1;
    TQumoClientDataSet* FCDSWebsite = nullptr;
    std::unique_ptr<TEXtraWebsiteData> FExtraData;
    QVBoxLayout* FPageLayout = nullptr;
    QPushButton* FBOK = nullptr;
    QPushButton* FBAnnuleren = nullptr;
};
