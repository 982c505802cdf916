/*
 * Stateless rules for the taxonomy import: flags, a model or an action go in, and a go-ahead, the
 * kinds to read, a matching importer or a log text comes out.
 */
#include "Taxonomieregels.h"

#include "comn/Qumoutils.h"
#include "exchange/taxonomy/Davincitaxonomie.h"
#include "exchange/taxonomy/Davincitaxonomieimport.h"
#include "exchange/taxonomy/Kbitaxonomie.h"
#include "exchange/taxonomy/Kbitaxonomieimport.h"
#include "rtl/Literal.h"

#include <iterator>

namespace Taxonomieregels {

bool ImportMogelijk(bool lokaal, bool bestandBestaat, bool davinci, bool kbi)
{
    return !lokaal || (bestandBestaat && (davinci || kbi));
}

QList<TSoort> TeImporteren(bool lokaal, bool davinci, bool kbi)
{
    if (!lokaal)
        return {TSoort::tsDavinci, TSoort::tsKBI};
    // A local file yields at most one kind: with both flags set the list is {tsDavinci} and kbi is
    // ignored.
    if (davinci)
        return {TSoort::tsDavinci};
    if (kbi)
        return {TSoort::tsKBI};
    return {};
}

// Both casts give null for a null model, so that too ends in the error.
std::unique_ptr<TTaxonomieImport> MaakImport(Taxonomie::TTaxonomie* model)
{
    if (dynamic_cast<Taxonomie::TDavinciTaxonomie*>(model))
        return std::make_unique<TDavinciTaxonomieImport>(model);
    if (dynamic_cast<Taxonomie::TKBITaxonomie*>(model))
        return std::make_unique<TKBITaxonomieImport>(model);
    Qumoutils::RaiseQumoError(S("Onbekend type taxonomie"));
    return nullptr;
}

QString Omschrijving(TTaxonomieAfterImportAction action)
{
    // As size_t a negative value becomes huge, so the one upper-bound test rejects it too.
    const auto index = size_t(action);
    return index < std::size(Admtypes::cTaxonomieAfterImportActionDesc)
               ? Admtypes::cTaxonomieAfterImportActionDesc[index].toString()
                                                               : QString();
}

} // namespace Taxonomieregels
