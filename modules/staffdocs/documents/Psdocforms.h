#pragma once
// The screen that shows a staff document of each type: the overviews and
// the document wizard open a document by the class name these give. A
// name that no loaded module registered opens nothing.

#include "types/Admtypescodes.h"

#include <QString>

namespace Psdocforms {

// The class name of the screen of a document of the type; the care-credit
// request is a service-interruption agreement (dtDOOvereenk) whose
// description is exactly "Aanvraag zorgkrediet". dtUnknown and
// dtArbeidsOngevalPreventie have none (empty name).
QString DocTypeToForm(TDocType type, const QString& omschrijving);
// The same for a type code (Admtypes::GetDocType, any case).
QString DocCodeToForm(const QString& code, const QString& omschrijving);

} // namespace Psdocforms
