#pragma once
// The flag boxes of the follow-up conversations, captioned from their code
// table: a code names the bit of its box (Opvolgingregels::VlagBit), its
// description is the box's caption.

#include "Opvolgingregels.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"

#include <QList>

namespace Opvolgingvlaggen {

// Opens the code table when it is not open yet; a code whose bit has no
// box is passed over.
inline void ToonCaptions(TQumoClientDataSet& namen, const QList<TQumoDBCheckFlags*>& vlaggen)
{
    if (!namen.Active())
        namen.Open();
    for (namen.First(); !namen.Eof(); namen.Next()) {
        const int bit = Opvolgingregels::VlagBit(namen.FieldByName(S("P_CODE"))->AsString());
        if (bit >= 1 && bit <= vlaggen.size())
            vlaggen.at(bit - 1)->setText(namen.FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

} // namespace Opvolgingvlaggen
