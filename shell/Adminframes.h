#pragma once
// The program's own page of the user's preferences and its dock window.

#include "qumoadminapp_export.h"
#include "widgets/Dockform.h"
#include "widgets/Settingsframe.h"

class QCheckBox;
class QWidget;

#include <functional>

// "Gebruiker": who is logged in, and whether the work date follows the
// system date at each login ("GebruikSysteemDatumBijAanmelden").
class QUMOADMINAPP_EXPORT TQumoUserPrefsFrame : public TBaseUserPrefsFrame
{
public:
    explicit TQumoUserPrefsFrame(QWidget* parent = nullptr);
    ~TQumoUserPrefsFrame() override;

    void Init() override;
    void Load() override;
    void Save() override;

private:
    QCheckBox* FCBSysteemDatum = nullptr;
};

// The dock window of a module's screens.
class QUMOADMINAPP_EXPORT TQumoDBDockForm : public TQumoDockForm
{
public:
    explicit TQumoDBDockForm(QWidget* parent = nullptr);
    ~TQumoDBDockForm() override;
};

namespace Adminframes {

// What the program sets up before its entry point does anything else, in
// this order: the dock window class, the cabinet filter of the screens, the
// JWT consumer "csqumoadmin" with the installation's public key
// (AdminJwtPublicKey).
QUMOADMINAPP_EXPORT void InitUnits();

// The installation's public key of the JWT consumer: the PEM file
// "jwt-csqumoadmin.pem" in the settings folder; empty when there is none
// (every token is then refused). There is no built-in key.
QUMOADMINAPP_EXPORT QString AdminJwtPublicKey();

// The start once the application object exists: the splash, then (the
// splash removed in all cases, also when it throws) the application's
// title "QUMO Administratie Client", its help file "Referentie.hlp" and the
// main window from `create`; then tool tips stay 7500 ms. What `create`
// throws is passed on.
QUMOADMINAPP_EXPORT QWidget* StartMainForm(const std::function<QWidget*()>& create);

} // namespace Adminframes
