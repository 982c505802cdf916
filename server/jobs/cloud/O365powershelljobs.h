#pragma once
// The unattended Office 365 work, the user import and the logs.
//
// 443 "Import office 365 users": data [text, single]. Each line of the text
//     "QumoID;LL_PS;UserPrincipalName;ObjectId;Licentie" (a first line with
//     these headers is skipped) ties an existing account to the pupil ("L")
//     or staff member ("P"): the person's account in the communication
//     entity of the address's domain (made when there is none) takes the
//     address, the Graph object id when given, state 3 (created) and the
//     licence bit (bit 2 of OFF_FLAGS, "J" set, "N" cleared, empty kept).
//     The answer names every refused line ("lijn %d: ...") and ends with the
//     counts. With single true (the account screen's one line) a refused
//     line raises instead, and the edit right on TOffice365UserForm is
//     needed; a file (single false) only an administrator or the user with
//     id 0 may import.
// 426 "Overzicht Office 365 logboek": data [0 communication log or 1
//     scheduler log, Office object kind (0 pupil, 1 staff, 2 group), database
//     name, from, to]. Puts the log rows of the database into the job's rows:
//     the calls logged for Office objects of the kind between from and to
//     (record type 0: J_BIGINT1 the log id, J_BIGINT2 the Office object,
//     J_INTEGER3 the call kind, J_INTEGER4 the status, J_DATE1 the day,
//     J_EXTRALONGTEXT1 the error text), or the scheduler log of the Office 365
//     jobs (SL_SCHEDULERTYPE 0) from `from` on (record type 1: J_INTEGER1
//     and J_BIGINT2 the log id, J_DATE1 the day, J_INTEGER4 the log type,
//     J_INTEGER2 the call kind, J_INTEGER3 the source kind, J_BIGINT1 the
//     source id, J_EXTRALONGTEXT1 the description). Needs the read right on
//     the log screen of that kind.
// 425 "Sync queue actions to Office 365 calls": data [database, threads,
//     number of threads, priority, log level]. Makes the Graph call of every
//     open action of the queue (OFFICEQUEUE) as job 419 makes it and stamps
//     the action done; a failed call stays open and is logged as an error.
//     The scheduler log gets the start, the count and the stop (log level
//     1 and 2), a detailed row per action (2) and every error (always).
//     Debug logging (level 2) and the thread options are the top
//     administrator's (user id 0): the server refuses them from anyone else.
//     This server works the queue in one thread whatever the configuration.
// 428 "Office 365 synchronisatie groepsleden schedulen": data [database,
//     skip group members, skip pupils of teams, skip teachers of teams, skip
//     team names, compare every school year, skip disabled accounts]. Makes
//     the member synchronisation (job 420, call 46) of every open pending
//     synchronisation (OFFICEGROEPSYNC) of a created group or team that the
//     configuration does not skip, and stamps it done.
// 434 "Office 365 powershell synchronisatie": data [database]. Queues the
//     PowerShell commands (OFFICEPOWERSHELL) of the distribution lists, which
//     Graph cannot change: creating and removing planned lists, their
//     individual members for a pending synchronisation (stamped done) and
//     the moderator of a created list (flag bit 0). A command already queued
//     for the same object is not queued again.
//
// DSPO365PowerShellWachtwoord (computed, parameter AAD_ID): the tenant's
//     PowerShell password, opened when the server keeps it sealed.
//
// 425, 428 and 434 run when they are executed: the embedded server has no
// scheduler of its own. Each needs the edit right on its dialog's key.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace O365powershelljobs {

inline constexpr int JobImportUsers = 443;
inline constexpr int JobLogboek = 426;
inline constexpr int JobActiesVerwerken = 425;
inline constexpr int JobSyncGroepsleden = 428;
inline constexpr int JobSyncPowershell = 434;
// The PowerShell password of a tenant (AAD_ID), which no other provider
// sends: only the export, when it writes a script, with its read right.
inline constexpr const char* WachtwoordProvider = "DSPO365PowerShellWachtwoord";
// SL_SCHEDULERTYPE of the Office 365 jobs.
inline constexpr int SchedulerTypeOffice365 = 0;

SERVERJOBS_EXPORT void RegisterO365powershellJobs(TEmbeddedServer& server);

} // namespace O365powershelljobs
