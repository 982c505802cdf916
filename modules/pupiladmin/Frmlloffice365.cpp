/*
 * Fits the shared Office 365 account screen to pupils by handing the base class its two providers,
 * the kind of account and the key field of the person; the rest of the work is left to that base
 * class.
 */
#include "Frmlloffice365.h"

#include "MSGraphTypes.h"

namespace {

constexpr auto cEntiteitProvider = "DSPO365SelectOCEFromISLL";
constexpr auto cLeerlingProvider = "DSPO365SelectLLData";
// OCE_FLAGS bit 0: the entity makes pupil accounts.
constexpr int cMaakLeerlingGebruikers = 1;

} // namespace

TLLOffice365Form::TLLOffice365Form(QWidget* parent)
    : TOffice365UserForm(parent, cEntiteitProvider, cLeerlingProvider)
{
    SetCaption(QStringLiteral("LL Office 365 gegevens"));
}

TLLOffice365Form::~TLLOffice365Form() = default;

void TLLOffice365Form::InitOfficeIDType()
{
    SetOfficeIDType(TOfficeIDType::oIDLeerling, cMaakLeerlingGebruikers);
}

// The base class takes the master first; then the person is linked to it through LL_ID, the
// pupil's key.
void TLLOffice365Form::DoSetMasterBrowser(TDataSource* master)
{
    TOffice365UserForm::DoSetMasterBrowser(master);
    LinkPersoon(master, QStringLiteral("LL_ID"));
}

// Runs the pupil constructor first and then replaces the caption it set.
TLLOffice365BeheerForm::TLLOffice365BeheerForm(QWidget* parent) : TLLOffice365Form(parent)
{
    SetCaption(QStringLiteral("LL Office 365 gegevens (beheer)"));
}

TLLOffice365BeheerForm::~TLLOffice365BeheerForm() = default;
