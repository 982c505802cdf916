#pragma once
// Job 10015, the Dimona private key of a governing body sealed with a
// public key of the server.
//
// Prepare (job data 0) writes one row of the job with the server's public
// key in J_MEMO. The key pair is the server's own (SERVERSLEUTEL "Dimona"),
// made on first use; its private key is kept sealed with the server's
// secret key (Secrets) and never leaves the server.
//
// Execute, with [ciphertext, 0, file name], stores the ciphertext as it came
// under the file name in the server's file data, where the declarations
// read it; nothing is decrypted into a table. The file name is
// "Dimona_<database>_<body code>.dat".
//
// Both need the edit right of the governing-body fiche.

#include "qumoserver_export.h"

#include <QString>

class TEmbeddedServer;
class TEmbeddedSession;

namespace Dimonacredentialjobs {

inline constexpr int JobDimonaCredentials = 10015;

// The public key (PEM) of the server's Dimona key pair, made when missing.
QUMOSERVER_EXPORT QString PublicKey(TEmbeddedSession& session);
// The private key (PEM), opened from its sealed form (for the declarations
// and for tests).
QUMOSERVER_EXPORT QString PrivateKey(TEmbeddedSession& session);

QUMOSERVER_EXPORT void RegisterDimonaCredentialJobs(TEmbeddedServer& server);

} // namespace Dimonacredentialjobs
