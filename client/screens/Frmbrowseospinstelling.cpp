#include "Frmbrowseospinstelling.h"

#include "Frmbrowseinstelling.h"
#include "Iscolor.h"

namespace {

constexpr auto cOSPProvider = "DSPBrowseOSPInstellingen";

} // namespace

TBrowseOSPInstellingForm::TBrowseOSPInstellingForm(QWidget* parent)
    : TBrowseOSPInstellingForm(parent, QString::fromLatin1(cOSPProvider),
                               QStringLiteral("Overzicht CVO Instellingen"))
{
}

TBrowseOSPInstellingForm::TBrowseOSPInstellingForm(QWidget* parent, const QString& providerName,
                                                   const QString& caption)
    : TBrowseBasisForm(parent, providerName, QString())
{
    SetCaption(caption);
    SetTabCaption(QStringLiteral("Instellingen"));
    SetGroup(QStringLiteral("Cursisten"));
    SetColumns(Frmbrowseinstelling::InstellingKolommen());
    SetSortField(QStringLiteral("IS_CODE"));
    SetFieldsToParams({QStringLiteral("IS_ID"), QStringLiteral("SC_ID")});
    // A refresh (after a tab applied its changes) stays on the institution.
    CDSBrowse()->SetIDField(QStringLiteral("IS_ID"));
    Iscolor::UseISColorScheme(*DBGBrowse());
}

void TBrowseOSPInstellingForm::DoAfterOpen()
{
    Frmbrowseinstelling::LocateVoorkeurInstelling(*CDSBrowse());
}
