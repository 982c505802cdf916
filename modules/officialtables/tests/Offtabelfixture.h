#pragma once
// Rows of the school's own that the demo school leaves out of tables other
// screens list whole: an administrative group, a school holiday of one day
// (a Saturday of the second school year) and a country of the school's
// own. Header only, for the module's tests.

#include "rtl/Literal.h"

#include <QString>

#include <functional>

namespace Offtabelfixture {

inline void EigenRijen(const std::function<void(const QString&)>& exec)
{
    exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_RECORDTYPE, AG_OMSCHRIJVING, AG_OMSCHRIJVINGVOLLEDIG, "
           "AG_GELDIGVAN, AG_GELDIGTOT, AG_TELLINGTYPES, AG_HOOFDSTRUCTUUR_FKP, AG_OFFOSPOPLEIDING_FK) VALUES "
           "(332001, '999001', 'U', 'Eigen groep', 'Eigen groep van de school', '1900-01-01', '2999-12-31', 2, "
           "9003, 0)"));
    exec(S("INSERT INTO SCHOOLVAKANTIE (SVA_ID, SVA_SCHOOLJAAR_FK, SVA_VAN, SVA_VANUUR, SVA_TOT, SVA_TOTUUR, "
           "SVA_OMSCHRIJVING, SVA_FLAGS, SVA_TYPERECORD) VALUES "
           "(332001, 2, '2027-05-01', 1, '2027-05-01', 2, 'Dag van de arbeid', 0, 'U')"));
    exec(S("INSERT INTO LANDEN (LN_ID, LN_NISCODE, LN_RECORDTYPE, LN_NAAM, LN_FLAGS, LN_ACTIEF) VALUES "
           "(332001, '00998', 'U', 'Eigen land', 3, '-')"));
}

} // namespace Offtabelfixture
