#pragma once
// The prints of the staff screens' lists of governing bodies and school
// boards (IM/SB): the body's fiche, the lists of bodies, of their
// institutions, contact persons and staff, and the parameter that keeps the
// staff lists to the active or the non-active staff members.

#include "rtl/Literal.h"
#include "widgets/Qumodbform.h"

#include <QLatin1String>
#include <QString>

namespace Imrapporten {

// Adds the prints to the screen, the fiche as its default.
inline void AddRapporten(TQumoDBForm& form)
{
    const struct
    {
        const char* Name;
        const char* File;
    } reports[] = {
        {"Fiche", "FIM.arf"},
        {"Lijst van IM/SB", "OIM.arf"},
        {"Lijst van Inst. per IM/SB", "OIMInst.arf"},
        {"Lijst van Cont. pers. per IM/SB", "OIMCp.arf"},
        {"Lijst van Personeelsleden per IM/SB", "OIMPers.arf"},
        {"Lijst van Actieve Personeelsleden per IM/SB", "OIMAPers.arf"},
        {"Lijst van Niet-Actieve Personeelsleden per IM/SB", "OIMNAPers.arf"},
    };
    for (const auto& report : reports)
        form.AddReportDef(S(report.Name), S(report.File),
                          QLatin1String(report.Name) == QLatin1String("Fiche"));
}

// The print parameter of a staff list: "PS_Actief=+" for the active,
// "PS_Actief=-" for the non-active staff members; empty otherwise.
inline QString ActiefParam(const QString& reportName)
{
    if (reportName == QLatin1String("Lijst van Niet-Actieve Personeelsleden per IM/SB"))
        return S("PS_Actief=-");
    if (reportName == QLatin1String("Lijst van Actieve Personeelsleden per IM/SB"))
        return S("PS_Actief=+");
    return QString();
}

} // namespace Imrapporten
