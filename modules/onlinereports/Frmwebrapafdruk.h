#pragma once
// The four web-report print screens on TWebRapBaseAfdrukForm: per class
// group of an entity or of one institution (one print job per ticked class
// group), and per pupil of a chosen class group of an entity or of one
// institution (one print job for all ticked pupils). They differ in their
// providers, their master, the print level (2 or 4), the source flag of
// job 488 (1 entity, 0 institution) and its seventh value (the class group
// of the pupil screens).

#include "Frmwebrapbaseafdruk.h"

class QLabel;

class TWebRapAfdrukPerKlasgroepForm : public TWebRapBaseAfdrukForm
{
    QUMO_FORM_CLASS(TWebRapAfdrukPerKlasgroepForm)
public:
    explicit TWebRapAfdrukPerKlasgroepForm(QWidget* parent = nullptr);

protected:
    int AfdrukLevel() const override;
    QString ProgressLabelText() const override;
};

class TWebRapAfdrukKlasgroepPerInstellingForm : public TWebRapBaseAfdrukForm
{
    QUMO_FORM_CLASS(TWebRapAfdrukKlasgroepPerInstellingForm)
public:
    explicit TWebRapAfdrukKlasgroepPerInstellingForm(QWidget* parent = nullptr);

protected:
    int AfdrukLevel() const override;
    QString ProgressLabelText() const override;
    bool BronIsEntiteit() const override { return false; }
};

class TWebRapAfdrukLeerlingEntiteitForm : public TWebRapBaseAfdrukForm
{
    QUMO_FORM_CLASS(TWebRapAfdrukLeerlingEntiteitForm)
public:
    explicit TWebRapAfdrukLeerlingEntiteitForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlasgroepen = nullptr;
    // The chosen class group; -1 none.
    int KlasgroepID() const;

protected:
    TWebRapAfdrukLeerlingEntiteitForm(QWidget* parent, const TWebRapAfdrukConfig& config,
                                      const QString& klasgroepenProvider);

    // The master's id field, its code field, the parameter that carries it
    // and the source flag; marks the source as set.
    virtual void SetSource();

    void QumoDBFormSetMasterBrowser(TDataSource* master) override;
    void LESchooljaarPropertiesChange() override;
    void AddAfdrukJobs(int mode) override;
    int AfdrukLevel() const override;
    QString ProgressLabelText() const override;
    bool BronIsEntiteit() const override { return FBronVlag == 1; }
    int JobKlasgroep() const override;
    bool CanPrepare() const override;
    void SitesOpened() override;

    void SetSourceFields(const QString& idField, const QString& codeField, const QString& paramName, int vlag);
    void MarkSourceSet() { FSourceSet = true; }

private:
    void OpenKlasgroepen();

    TQumoCustomLookupEdit* LEKlasgroep = nullptr;
    QLabel* LKlasgroep = nullptr;
    QString FSourceID;
    QString FSourceCode;
    QString FSourceParam;
    int FBronVlag = 1;
    bool FSourceSet = false;
};

class TWebRapAfdrukLeerlingInstellingForm : public TWebRapAfdrukLeerlingEntiteitForm
{
    QUMO_FORM_CLASS(TWebRapAfdrukLeerlingInstellingForm)
public:
    explicit TWebRapAfdrukLeerlingInstellingForm(QWidget* parent = nullptr);

protected:
    void SetSource() override;
};
