#pragma once
// What the taxonomy import decides without a screen: when it may start,
// which kinds it reads, the importer that fits a model and the job data of
// the follow-up tasks.

#include "types/Admtypescodes.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class TTaxonomieImport;
namespace Taxonomie {
class TTaxonomie;
}

namespace Taxonomieregels {

enum class TSoort { tsDavinci, tsKBI };

// The website: always; a local file: when it exists and a kind is chosen.
bool ImportMogelijk(bool lokaal, bool bestandBestaat, bool davinci, bool kbi);
// The website: both kinds, adult education first; a local file: the kind
// chosen (adult education before KBI), none when neither is.
QList<TSoort> TeImporteren(bool lokaal, bool davinci, bool kbi);
// The importer of the model's class; raises "Onbekend type taxonomie" for
// any other model.
std::unique_ptr<TTaxonomieImport> MaakImport(Taxonomie::TTaxonomie* model);
// The log text of a follow-up action.
QString Omschrijving(TTaxonomieAfterImportAction action);

} // namespace Taxonomieregels
