#pragma once
// The data of a bank payment file as the extra-data dialogs give them (the
// ordering account, the file name, the message, the BIC and the type), and
// how a screen keeps the last ones: in the section "vorige" below its own,
// keys "Bestand", "Rekening", "Mededeling", "BIC" and "Type".

#include "basescreens_export.h"

#include <QString>

class TCustomIniFile;

struct TCodaGegevens
{
    QString rekeningnr;
    QString bestandsnaam;
    QString mededeling;
    QString BIC;
    int CodaType = 0; // 0 "Belgische", 1 "Europese"
};

namespace Codagegevens {

// The section the screen's last file data go in.
BASESCREENS_EXPORT QString VorigeSectie(const QString& section);
// Reads the last file data; missing keys read as empty, a missing or
// unknown type as 0. Without `metBic` the BIC is left as it is.
BASESCREENS_EXPORT void Lees(TCustomIniFile& ini, const QString& section, TCodaGegevens& gegevens, bool metBic);
BASESCREENS_EXPORT void Schrijf(TCustomIniFile& ini, const QString& section, const TCodaGegevens& gegevens,
                                bool metBic);

} // namespace Codagegevens
