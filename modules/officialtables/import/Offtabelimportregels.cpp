/*
 * Decides which tables the import screen offers and which others go along with a choice. The
 * registry carries the state: KopieerKeuze sets the user's flags, MarkeerAfhankelijke then adds
 * what those tables depend on, and MarkeerMetgezellen adds companions. Run in that order the rules
 * combine: TModuleEpdVwoImporter leads to TOpleidingVWOImporter, and that one, once marked, to
 * TOpleidingHistVwoImporter.
 */
#include "Offtabelimportregels.h"

#include "exchange/offtables/Offtabellenimporter.h"
#include "rtl/Literal.h"

namespace Offtabelimportregels {

namespace {

// Goes through the registry once. That is enough because no target in either rule table is also a
// Bron in the same table; a chained rule would make the result depend on registry order. Names are
// compared as text, so renaming an importer class means changing the rules too, and a target that
// is not registered is skipped silently.
void Markeer(TRegisteredImporters& reg, const QList<TRegel>& regels, bool force)
{
    for (int i = 0; i < reg.Count(); ++i) {
        const TRegisteredImporter* row = reg.Items(i);
        if (!row->DoImport())
            continue;
        const QString bron = row->TableImporterClass()->ClassName();
        for (const TRegel& regel : regels) {
            if (regel.Bron != bron)
                continue;
            // A forced target gets the download link of the table that pulled it in, not its own.
            const QString link = force ? reg.DownloadLink(row->TableImporterClass()) : QString();
            for (const QString& doel : regel.Doelen)
                if (const TRegisteredImporter* target = reg.GetImporterInfoByClassName(doel))
                    reg.SetDoImport(target->TableImporterClass(), force, link);
        }
    }
}

} // namespace

QList<int> AangebodenTabellen(TOffTabellenImporter& importer)
{
    QList<int> result;
    TRegisteredImporters& reg = importer.RegisteredImporters();
    for (int i = 0; i < reg.Count(); ++i) {
        const TTableImporterClass cls = reg.Items(i)->TableImporterClass();
        if (cls->IsVwoTable() && !importer.HasVWO())
            continue;
        if (!cls->Selectable())
            continue;
        result << i;
    }
    return result;
}

// Choices outside the registry are skipped: with 5 entries, index 5 is ignored. Entries without a
// choice keep their flags.
void KopieerKeuze(TRegisteredImporters& reg, const QList<TKeuze>& keuzes)
{
    for (const TKeuze& keuze : keuzes) {
        if (keuze.Index < 0 || keuze.Index >= reg.Count())
            continue;
        TRegisteredImporter* row = reg.Items(keuze.Index);
        row->SetDoeImport(keuze.Importeren);
        row->SetVOlledigeImport(keuze.Volledig);
    }
}

const QList<TRegel>& Afhankelijkheden()
{
    static const QList<TRegel> regels = {
        {S("TIngerichteAmbtenImporter"), {S("TAmbtCodes")}},
        {S("TIngerichteVakkenImporter"), {S("TAmbtCodes"), S("TVakCodesImporter")}},
        {S("TOpleidingStudiegebiedVWoImporter"), {S("TOpleidingVWOImporter"), S("TStudiegebiedVwoImporter")}},
        {S("TModuleEpdVwoImporter"), {S("TOpleidingVWOImporter")}},
        {S("TZwevendeModuleEpdVwo"), {S("TStudiegebiedVwoImporter")}},
    };
    return regels;
}

void MarkeerAfhankelijke(TRegisteredImporters& reg) { Markeer(reg, Afhankelijkheden(), false); }

const QList<TRegel>& Metgezellen()
{
    static const QList<TRegel> regels = {
        {S("TOpleidingVWOImporter"), {S("TOpleidingHistVwoImporter")}},
        {S("TStructuurOnderdeelGroepAPIImporter"),
         {S("TStructuurOnderdeelImporter"), S("TStructuurOnderdeelParamsImporter"),
          S("TStructuurOnderdeelDetailsImporter"), S("TStudieBKImporter"), S("TOTrajectImporter"),
          S("TStructuurOnderdeelDetailItemImporter")}},
        {S("TBeroepsKwalificatieAPIImporter"), {S("TDeelKwalificatieAPIImporter")}},
    };
    return regels;
}

void MarkeerMetgezellen(TRegisteredImporters& reg) { Markeer(reg, Metgezellen(), true); }

QStringList Overzicht(const TRegisteredImporters& reg)
{
    QStringList lines{S("Importeren van geselecteerde tabellen:")};
    for (int i = 0; i < reg.Count(); ++i)
        if (reg.Items(i)->DoImport())
            lines << reg.Items(i)->Description();
    return lines;
}

} // namespace Offtabelimportregels
