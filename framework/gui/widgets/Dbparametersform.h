#pragma once
// The base of the screen that keeps the options of a whole database (its
// one parameter row, provider "DSPNEWDBParams"). The base supplies the tab
// control with a first tab on the users' password and login rules, opens
// the row, and after every save the server accepted lets the derived screen
// take the saved row (DoReloadParams), has the session module read the
// database's options again (LoadDBParams) so the session works with them at
// once, and shows the derived screen's warning that a web server must be
// restarted:
//
//     class TDatabankParametersForm : public TFRDBParametersForm
//     {
//         QUMO_FORM_CLASS(TDatabankParametersForm)
//     protected:
//         QString RestartWebMessage() override { return "... herstart ..."; }
//     };
//
// The derived screen adds its tabs to PCParams() and binds its controls to
// DSDBParams().

#include "qumogui_export.h"
#include "widgets/Qumodbform.h"

class QLabel;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;

class QUMOGUI_EXPORT TFRDBParametersForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TFRDBParametersForm)
public:
    explicit TFRDBParametersForm(QWidget* parent = nullptr);
    ~TFRDBParametersForm() override;

    QTabWidget* PCParams() const { return FPCParams; }
    TQumoClientDataSet* CDSDBParams() const { return FCDSDBParams; }
    TDataSource* DSDBParams() const { return FDSDBParams; }
    // The first tab, with the rules of the users' passwords and logins.
    QWidget* TSWachtwoord() const { return FTSWachtwoord; }

protected:
    // After a save the server accepted, before the session reads the
    // database's options again: a derived screen takes what it keeps of
    // the saved row (the base does nothing).
    virtual void DoReloadParams();
    // The warning shown after a save; empty shows none.
    virtual QString RestartWebMessage();

    void InitDataModule() override;

private:
    void ParamsApplied();

    QTabWidget* FPCParams = nullptr;
    QWidget* FTSWachtwoord = nullptr;
    TQumoClientDataSet* FCDSDBParams = nullptr;
    TDataSource* FDSDBParams = nullptr;
};
