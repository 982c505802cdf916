#include "Vwoinstellingkeuze.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

namespace Vwoinstellingkeuze {

TQumoLookupEdit* Keuze(QWidget* parent, const QString& idField, std::function<void()> onChange)
{
    auto* keuze = Named<TQumoLookupEdit>(S("LEInstelling"), parent);
    keuze->SetLookupDataSet(nullptr, idField, S("IS_CODE"));
    keuze->SetSearchTitle(S("Selecteer een instelling"));
    keuze->OnChange = std::move(onChange);
    return keuze;
}

} // namespace Vwoinstellingkeuze
