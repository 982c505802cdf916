#pragma once
// A screen that shows a page of the sister web platform Velmora inside the
// client (registered with TFormManager::RegisterVelmoraLinkForm, kind
// fkVelmoraLink). A derived screen only names the page (VelmoraLinkForm)
// and the site the page belongs to (VelmoraSiteType).
//
// The platform's contract (its addresses and its sign-on) is not part of
// this installation: the screen says so in its body instead of a page.
//
//     TDocSignOpvolgingForm::TDocSignOpvolgingForm(QWidget* parent) : TVelmoraLinkForm(parent)
//     {
//         SetVelmoraLinkForm("documentendigitaaltekenenopvolging");
//         SetVelmoraSiteType(TVelmoraSiteType::stLeerkracht);
//     }

#include "qumogui_export.h"
#include "widgets/Qumoform.h"

#include <QString>

class QLabel;

// The part of the platform a page belongs to.
enum class TVelmoraSiteType { stLeerling, stOuder, stLeerkracht, stAdministratie };

class QUMOGUI_EXPORT TVelmoraLinkForm : public TQumoForm
{
public:
    explicit TVelmoraLinkForm(QWidget* parent = nullptr);
    ~TVelmoraLinkForm() override;

    // The platform's page the screen shows.
    const QString& VelmoraLinkForm() const { return FLinkForm; }
    void SetVelmoraLinkForm(const QString& page) { FLinkForm = page; }
    TVelmoraSiteType VelmoraSiteType() const { return FSiteType; }
    void SetVelmoraSiteType(TVelmoraSiteType type) { FSiteType = type; }
    // Whether the platform can be reached from this installation.
    static bool Available() { return false; }
    // What the body shows while the platform cannot be reached.
    static QString NotAvailableText();

    QLabel* LBMelding = nullptr;

private:
    QString FLinkForm;
    TVelmoraSiteType FSiteType = TVelmoraSiteType::stLeerkracht;
};
