#pragma once
// The sixteen role columns of a follow-up list (pupil tracking and the
// adult-education follow-up alike): bit fields <prefix>1 to <prefix>16 on
// a role mask (bit n: the role whose id is n), shown as a mark in the grid
// and captioned "Rol 1" to "Rol 16" until the roles give theirs; and the
// sixteen boxes of the current row's roles, in two columns of eight.
//
//     Volgrollen::AddFields(*cds, S("VLF_ROL"), S("VLF_ROLLEN"));   // closed
//     Volgrollen::SetCaptions(*cds, S("VLF_ROL"), rollen);           // open
//     boxes = Volgrollen::AddBoxes(panel, grid, 1, source, S("VLF_ROLLEN"));

#include "basescreens_export.h"

#include <QList>
#include <QString>

class QGridLayout;
class QWidget;
class TDataSet;
class TDataSource;
class TLVSRollen;
class TQumoDBCheckFlags;

namespace Volgrollen {

inline constexpr int RolCount = 16;
// The mask of all sixteen roles.
inline constexpr int AlleRollen = 0x1FFFE;

BASESCREENS_EXPORT void AddFields(TDataSet& dataSet, const QString& prefix, const QString& maskField);
// Each role's field gets the role's description as its label and its code
// as its column title; fields of ids without a role keep theirs.
BASESCREENS_EXPORT void SetCaptions(TDataSet& dataSet, const QString& prefix, TLVSRollen* rollen);
// Sixteen boxes on the mask's bits, from row `firstRow` of the layout:
// roles 1 to 8 in column 0, 9 to 16 in column 1; named CBRol1 to CBRol16.
BASESCREENS_EXPORT QList<TQumoDBCheckFlags*> AddBoxes(QWidget* parent, QGridLayout* layout, int firstRow,
                                                     TDataSource* source, const QString& maskField);
// The box of each role gets the role's description.
BASESCREENS_EXPORT void SetBoxCaptions(const QList<TQumoDBCheckFlags*>& boxes, TLVSRollen* rollen);

} // namespace Volgrollen
