#include "Regfigures.h"

#include "Frmcubestats.h"
#include "Frmstatbrowseinstelling.h"
#include "Frmstatllperinst.h"
#include "Frmstatspspop.h"
#include "Frmstatcursperinst.h"
#include "Frmstatvwocursperinst.h"
#include "Frmstatsuren.h"
#include "rtl/Literal.h"
#include "widgets/Moduleinit.h"

namespace Regfigures {

namespace {

// The order of the menus: each screen of the module at its place.
const QList<TRegistratie> cRegistraties = {
    {1, "TStatBrowseInstellingenForm", "", ""},
    {2, "TStatBrowseOSPInstellingenForm", "", ""},
    {3, "TStatBrowseVWOInstellingenForm", "", ""},
    {4, "TStatLLPerInstellingForm", "Leerlingen", "Statistieken|Ingeschreven Leerlingen"},
    {5, "TStatsPSUrenForm", "Personeel", "Statistieken|Ingerichte uren voor ambt 6/7"},
    {6, "TStatsPSPopulatieForm", "Personeel", "Statistieken|Samenstelling Personeel"},
    {7, "TStatVWOCursistenPerInstellingForm", "VWO", "Statistieken|Ingeschreven cursisten"},
    {8, "TOLAPStatsForm", "Schoolstructuur", "Hulpschermen|Statistieken"},
};

constexpr auto cLinkScherm = "TStatCursistenPerInstellingForm";

TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

const QList<TRegistratie>& Registraties() { return cRegistraties; }

QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        // The institution overviews the statistics screens open on.
        TStatBrowseInstellingenForm, TStatBrowseOSPInstellingenForm, TStatBrowseVWOInstellingenForm,
        // Pupils per institution, staff hours and staff population.
        TStatLLPerInstellingForm, TStatsPSUrenForm, TStatsPSPopulatieForm,
        // The course-participant statistics of both adult-education models; the
        // older model's screen has no menu entry and opens through its
        // overview's link.
        TStatCursistenPerInstellingForm, TStatVWOCursistenPerInstellingForm,
        // The stored statistics queries as a cube.
        TOLAPStatsForm>();
}

void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    const QString module = S(ModuleName);
    manager.SetModuleCaption(module, S(ModuleCaption));
    for (const TRegistratie& entry : cRegistraties) {
        const auto found = classes.constFind(S(entry.ClassName));
        if (found == classes.constEnd())
            continue;
        manager.RegisterModuleForm(*found, module, S(entry.MenuPath), S(entry.TopMenu));
    }
    // Outside the ordered table and the menus: the screen opens only through
    // the link of the overview of adult-education institutions, which finds
    // it by class name.
    const auto link = classes.constFind(S(cLinkScherm));
    if (link != classes.constEnd())
        manager.RegisterModuleForm(*link, module, QString(), QString());
}

void RegisterForms(TFormManager& manager)
{
    RegisterForms(manager, Klassen());
}

void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regfigures
