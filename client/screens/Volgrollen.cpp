/*
 * Ties each role to one bit of an integer mask and offers two views of it: a yes/no field per bit
 * for a grid and a bound check box per bit for a form. Both start with numbered captions; the real
 * ones follow in a separate step that matches on a role's LVRID, not on its place in the list.
 * Bits count from 1, so bit 0 has no field or box.
 */
#include "Volgrollen.h"

#include "db/Booleanfields.h"
#include "db/Db.h"
#include "pupils/Mijnleerlingen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QGridLayout>

namespace Volgrollen {

void AddFields(TDataSet& dataSet, const QString& prefix, const QString& maskField)
{
    for (int rol = 1; rol <= RolCount; ++rol) {
        TField* field = TBitBooleanField::Create(dataSet, prefix + QString::number(rol), maskField, rol);
        field->SetDisplayLabel(S("Rol %1").arg(rol));
        field->SetDisplayWidth(4);
        // A set bit shows as a mark and a clear one as an empty cell, so the grid shows no
        // true/false text.
        field->OnGetText = [](TField& veld, QString& text, bool) { text = veld.AsBoolean() ? S("X") : QString(); };
    }
}

void SetCaptions(TDataSet& dataSet, const QString& prefix, TLVSRollen* rollen)
{
    if (!rollen)
        return;
    for (int i = 0; i < rollen->Count(); ++i) {
        const TLVSRol* rol = rollen->GetR(i);
        // An id outside 1 to 16 has no bit column here, so such a role is passed over.
        if (rol->LVRID() < 1 || rol->LVRID() > RolCount)
            continue;
        if (TField* field = dataSet.FindField(prefix + QString::number(rol->LVRID()))) {
            field->SetDisplayLabel(rol->Description());
            field->SetGridCaption(rol->Code());
        }
    }
}

QList<TQumoDBCheckFlags*> AddBoxes(QWidget* parent, QGridLayout* layout, int firstRow, TDataSource* source,
                                   const QString& maskField)
{
    QList<TQumoDBCheckFlags*> boxes;
    for (int rol = 1; rol <= RolCount; ++rol) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBRol%1").arg(rol), parent);
        box->setText(S("Rol %1").arg(rol));
        box->Bind(source, maskField, rol);
        // Role 8 lands in row firstRow + 7 of column 0, role 9 in row firstRow of column 1.
        layout->addWidget(box, firstRow + (rol - 1) % 8, (rol - 1) / 8);
        boxes << box;
    }
    return boxes;
}

void SetBoxCaptions(const QList<TQumoDBCheckFlags*>& boxes, TLVSRollen* rollen)
{
    if (!rollen)
        return;
    for (int i = 0; i < rollen->Count(); ++i) {
        const TLVSRol* rol = rollen->GetR(i);
        // Box n - 1 stands for role n, so the id is checked against the list's size before it
        // becomes an index.
        if (rol->LVRID() >= 1 && rol->LVRID() <= boxes.size())
            boxes.at(rol->LVRID() - 1)->setText(rol->Description());
    }
}

} // namespace Volgrollen
