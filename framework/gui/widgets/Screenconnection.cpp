#include "Screenconnection.h"

#include "Qumoform.h"

namespace Screenconnection {

std::shared_ptr<TCustomQumoConnection> Of(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoForm*>(w))
            return form->FindConnection();
    return nullptr;
}

} // namespace Screenconnection
