#include "Vwoinstellingkeuze.h"

#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

namespace Vwoinstellingkeuze {

TQumoLookupEdit* Keuze(QWidget* parent, const QString& idField, std::function<void()> onChange)
{
    auto* keuze = new TQumoLookupEdit(parent);
    keuze->setObjectName(S("LEInstelling"));
    keuze->SetLookupDataSet(nullptr, idField, S("IS_CODE"));
    keuze->SetSearchTitle(S("Selecteer een instelling"));
    keuze->OnChange = std::move(onChange);
    return keuze;
}

} // namespace Vwoinstellingkeuze
