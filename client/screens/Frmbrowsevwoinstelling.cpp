/*
 * Passes its own provider and caption to the shared institution list, which does the rest.
 */
#include "Frmbrowsevwoinstelling.h"

namespace {

constexpr auto cVWOProvider = "DSPBrowseVWOInstellingen";

} // namespace

TBrowseVWOInstellingForm::TBrowseVWOInstellingForm(QWidget* parent)
    : TBrowseOSPInstellingForm(parent, QString::fromLatin1(cVWOProvider),
                               QStringLiteral("Overzicht VWO Instellingen"))
{
}
