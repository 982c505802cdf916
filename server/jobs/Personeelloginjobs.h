#pragma once
// The jobs of the staff file's login tab. Every job runs without a job id
// on the login of one staff member (PS_ID, the first value of its data) and
// checks the rights of the tab itself (TPersoneelLoginForm). Passwords only
// travel towards the server, which keeps a salted hash and checks its own
// rules for them again; no job returns one.
//
// 10830 "Login bewaren": data [PS_ID, U_NAAM, U_NAAMVOLLEDIG, password,
//     U_APPFLAGS, U_GELDIGTOT, U_KANVERANDERPASW, U_PWGELDIGTOT, U_EMAIL,
//     profile ids]. Without a login it makes one (insert right; the password
//     is required and must pass the database's rules,
//     TQumoAuthComn::CheckPolicy) and links it to the staff member; with one it changes
//     its fields and profiles (edit right; the password is ignored). A user
//     name taken by another user is refused.
// 10831 "Login ontkoppelen": data [PS_ID]. Clears the link, the user stays.
//     Edit right; while the database option "login data only by an
//     administrator" (DBP_OPTIONS bit 1) is set, administrators only.
// 10832 "Login pogingen resetten": data [PS_ID]. Clears the failed logins.
//     Edit right.
// 10833 "Wachtwoord opnieuw instellen": data [PS_ID, password]. Edit right;
//     the password must pass the database's rules.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Personeelloginjobs {

inline constexpr int JobLoginBewaren = 10830;
inline constexpr int JobLoginOntkoppelen = 10831;
inline constexpr int JobLoginPogingenReset = 10832;
inline constexpr int JobLoginWachtwoord = 10833;

QUMOSERVER_EXPORT void RegisterPersoneelLoginJobs(TEmbeddedServer& server);

} // namespace Personeelloginjobs
