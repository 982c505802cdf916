#pragma once
// The sixteen role columns of an assigned list: bit fields FA_ROL1 to
// FA_ROL16 (TBitBooleanField) on the role mask FA_EXTRADATA (bit k: role
// LVR_ID k), shown as a mark in the list's grid. Captioned
// "Rol 1" to "Rol 16" until the session's roles give their codes.
//
//     Rolvelden::Voegtoe(*cds);                 // before the dataset opens
//     Rolvelden::Captions(*cds, dm->GetLVSRollen());

class TDataSet;
class TLVSRollen;

namespace Rolvelden {
inline constexpr int RolCount = 16;
void Voegtoe(TDataSet& dataSet);
void Captions(TDataSet& dataSet, TLVSRollen* rollen);
} // namespace Rolvelden
