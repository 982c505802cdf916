#pragma once
// The PERS overviews: the institutions (TPersBrowseInstellingenForm), the
// forms of an institution (TPersPerInstellingForm) and those of a staff
// member (TPersPerPersoneelForm, opened from the staff list's link "PERS
// documenten"). Both overviews share TPersOverzichtForm: the computed
// columns PersType and DetailForm, the 22 user filters of the types, the
// link "Details", which opens the screen of the current form's type, and
// "Nieuwe PERS", the wizard preset with the overview's institution or
// staff member; after the wizard made a form the list reads its rows again
// and stands on the new form.

#include "Frmbrowseinstelling.h"

#include <QString>

class TPersWizardForm;

class TPersBrowseInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TPersBrowseInstellingenForm)
public:
    explicit TPersBrowseInstellingenForm(QWidget* parent = nullptr);
    ~TPersBrowseInstellingenForm() override;
};

class TPersOverzichtForm : public TBrowseBasisForm
{
public:
    ~TPersOverzichtForm() override;

    // The wizard made the form: the list reads its rows and moves to it.
    void NieuwePers(TPersWizardForm& wizard);

protected:
    // masterKey: the parameter the master browser feeds ("IS_ID", "PS_ID").
    TPersOverzichtForm(QWidget* parent, const char* provider, const char* masterKey);

    void DoAfterOpen() override;
    void DoBeforeCreateLinkForm(const TQumoFormLink& link) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    // The report of the current row's type prints the rows of that type:
    // the type's filter is on while it prints.
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    void SetTypeRapport(const QString& reportName) { FTypeRapport = reportName; }

private:
    void ZetDetailForm();
    QString FMasterKey;
    QString FTypeRapport;
    // The type filters that were on before such a print.
    QStringList FFiltersVoorAfdruk;
};

class TPersPerInstellingForm : public TPersOverzichtForm
{
    QUMO_FORM_CLASS(TPersPerInstellingForm)
public:
    explicit TPersPerInstellingForm(QWidget* parent = nullptr);
    ~TPersPerInstellingForm() override;
};

class TPersPerPersoneelForm : public TPersOverzichtForm
{
    QUMO_FORM_CLASS(TPersPerPersoneelForm)
public:
    explicit TPersPerPersoneelForm(QWidget* parent = nullptr);
    ~TPersPerPersoneelForm() override;
};
