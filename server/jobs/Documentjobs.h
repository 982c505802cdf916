#pragma once
// The jobs of the document cabinet. Every write and every read of a
// document's contents checks the user's rights on the document's cabinet
// (rights key 'KAST:' and the cabinet's code: read 1 fetch, insert 2 add,
// edit 4 change, delete 8 delete; an administrator has all).
//
// 7901 save a document's record. Data: [D_ID, D_KAST_FK, D_BRON_FK, D_NAAM,
//      D_ORIGINELENAAM, D_OPSLAGNAAM, D_OMSCHRIJVING, D_REFERENTIE1,
//      D_REFERENTIE2, D_AANGEMAAKTDOOR, D_AANGEMAAKTOP, D_LAATSTEWIJZIGING].
//      A new record needs the add right, a change the add or change right;
//      a document never moves to another cabinet.
// 7902 store a document's contents. Data: [D_ID, D_KAST_FK, bytes]. Needs
//      the add right; the contents may come before the record.
// 7903 read a document's contents. Data: [D_ID]. Needs the fetch right;
//      the result is the contents in base64.
// 7904 delete a document. Data: [D_ID, remove the contents too]. Needs the
//      delete right.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Documentjobs {

inline constexpr int JobSaveDocument = 7901;
inline constexpr int JobPutContents = 7902;
inline constexpr int JobGetContents = 7903;
inline constexpr int JobDeleteDocument = 7904;

QUMOSERVER_EXPORT void RegisterDocumentJobs(TEmbeddedServer& server);

} // namespace Documentjobs
