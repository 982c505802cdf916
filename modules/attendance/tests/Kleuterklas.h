/*
 * Inserts the class and its pupils through the caller's `exec`, one statement per call, with rows
 * that others refer to first: class before class group, then pupil, enrolment and career row.
 * School 1, school year 2 and calendar 2102 are referred to but not made here, so the test's
 * database has to supply them.
 */
#pragma once
// The nursery class K3 (950) of the primary school in 2026-2027 on calendar
// 2102, as the absence entry tests build it: the toddler Mila Aerts (950,
// born 2022) and, when asked, Jules Bogaerts (951, born 2021: the added
// year of part-time compulsory schooling).

#include <QString>

#include <functional>

namespace Kleuterklas {

inline void Maak(const std::function<void(const QString&)>& exec, bool metJules)
{
    const auto S = [](const char* text) { return QString::fromUtf8(text); };
    // The id follows the highest one present, so PARMTAB must already hold a row: MAX over an
    // empty table gives NULL.
    exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
           "SELECT MAX(P_ID) + 1, 'HOOF', '111', 'Gewoon kleuteronderwijs' FROM PARMTAB"));
    // The id made above is not known in the code, so it is looked up again by type and code.
    exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, "
           "AG_HOOFDSTRUCTUUR_FKP) SELECT 7950, '111003', 'Derde kleuterklas', 'S', '2018-09-01', "
           "MAX(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '111'"));
    exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, "
           "KL_KALENDER_FK) VALUES (950, 1, 2, 'K3', 'Derde kleuterklas', 2102)"));
    exec(S("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING) "
           "VALUES (950, 950, 'K3', 'Derde kleuterklas')"));
    // Mila is 4 when the school year starts on 2026-09-01; Jules, born 2021-02-11, is 5 by then.
    exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM) "
           "VALUES (950, 'Aerts', 'Mila', 'aerts', 'mila', '2022-05-04')"));
    exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (950, 950, 1, '2026-09-01', '2999-06-30')"));
    exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK, LB_ADMGROEP_FK) "
           "VALUES (950, 950, '2026-09-01', '2027-06-30', '+', 950, 7950)"));
    if (!metJules)
        return;
    exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM) "
           "VALUES (951, 'Bogaerts', 'Jules', 'bogaerts', 'jules', '2021-02-11')"));
    exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (951, 951, 1, '2026-09-01', '2999-06-30')"));
    // Jules shares class group 950 and group 7950 with Mila; only his pupil, enrolment and career
    // rows are his own, under 951.
    exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK, LB_ADMGROEP_FK) "
           "VALUES (951, 951, '2026-09-01', '2027-06-30', '+', 950, 7950)"));
}

} // namespace Kleuterklas
