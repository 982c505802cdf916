/*
 * Sets up the shared account form for staff. The constructor hands it the two providers, and the
 * overrides supply the ID type with its flag and the person link on PS_ID. The management form
 * builds on that and only changes the caption here.
 */
#include "Frmpsoffice365.h"

#include "MSGraphTypes.h"

namespace {

constexpr auto cEntiteitProvider = "DSPO365SelectOCEFromISPS";
constexpr auto cPersoneelProvider = "DSPO365SelectPSData";
// OCE_FLAGS bit value 2: the entity makes staff accounts.
constexpr int cMaakPersoneelGebruikers = 2;

} // namespace

TPSOffice365Form::TPSOffice365Form(QWidget* parent)
    : TOffice365UserForm(parent, cEntiteitProvider, cPersoneelProvider)
{
    SetCaption(QStringLiteral("PS Office 365 gegevens"));
    SetGroup(QStringLiteral("Personeel"));
}

TPSOffice365Form::~TPSOffice365Form() = default;

void TPSOffice365Form::InitOfficeIDType()
{
    SetOfficeIDType(TOfficeIDType::oIDPersoneel, cMaakPersoneelGebruikers);
}

void TPSOffice365Form::DoSetMasterBrowser(TDataSource* master)
{
    TOffice365UserForm::DoSetMasterBrowser(master);
    LinkPersoon(master, QStringLiteral("PS_ID"));
}

TPSOffice365BeheerForm::TPSOffice365BeheerForm(QWidget* parent) : TPSOffice365Form(parent)
{
    // Replaces the caption that the base constructor has just set; the group it set stays.
    SetCaption(QStringLiteral("PS Office 365 gegevens (beheer)"));
}

TPSOffice365BeheerForm::~TPSOffice365BeheerForm() = default;
