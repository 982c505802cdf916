#pragma once
// The jobs of the career manager and the withdrawal cancellation of adult education.
//
// They work on the career lines (VWOLOOPBAAN) and amounts due
// (VWOTEBETALEN) of one enrolment. Both need the edit right on
// TVWOCursistVWOInschrijvingenForm (deleting lines: the delete right too).
//
// 321 "VWO vervroegd uitschrijven" [VWI_ID, date, options, official refund,
//     material refund, extra refund, payment method, withdrawal reason,
//     career ids ("3,17"), location, administrative cost, accounting
//     reference]: the careers stop on the date with the reason and the
//     placement status "UITGESCHREVEN"; with option bit 0 careers starting
//     after the date are deleted with their amounts. The official and extra
//     refunds become lines of types 3 and 5 (negative), spread over the
//     careers that stay in their order, each at most what the career still
//     has of that fee (so a deleted career's fee is not refunded twice); the
//     material rows of the job (record type 0: J_INTEGER1 career,
//     J_INTEGER2 material, J_CURRENCY1 refund) lines of type 4, the cost a
//     line of type 7 on the first career. Option bit 1 also writes the refund
//     paid back as a payment (negative) with the payment method and location.
// 369 "VWO Uitschrijving teniet doen" [career ids, amount ids, VWI_ID,
//     accounting reference]: the careers run again (stop date and reason
//     cleared, "INGESCHREVEN" again where they were "UITGESCHREVEN"); each
//     chosen amount is charged again: a refund (types 3, 4 and 5) by a line
//     that undoes it, any other amount by a new line of that amount.
//
// Amounts travel as currencies; the result text is empty on success.

#include "serverjobs_export.h"

#include <QList>
#include <QString>

class TEmbeddedServer;

namespace Vwoloopbaanjobs {

inline constexpr int JobVervroegdUitschrijven = 321;
inline constexpr int JobUitschrijvingTenietDoen = 369;

inline constexpr int OptieWissen = 1;
inline constexpr int OptieBetaling = 2;

// The ids of an id-list text ("3,17,42"); an empty text gives none, a text
// that is no list raises.
SERVERJOBS_EXPORT QList<int> IdsOf(const QString& text, int jobType);

SERVERJOBS_EXPORT void RegisterVwoloopbaanJobs(TEmbeddedServer& server);

} // namespace Vwoloopbaanjobs
