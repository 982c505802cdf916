#include "Personascherm.h"

#include "db/Db.h"
#include "persona/PersonaTypes.h"
#include "rtl/Literal.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace Personascherm {

QString FieldText(const TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString();
}

int FieldInt(const TDataSet* dataSet, const char* field)
{
    const TField* f = dataSet->FieldByName(S(field));
    return f->IsNull() ? 0 : f->AsInteger();
}

QString Omschrijving(int type)
{
    return type >= 0 && type < PersonaTypes::EnumCount<TPersonaMeldingTypes>
               ? PersonaTypes::cPersonaMeldingTypes[TPersonaMeldingTypes(type)].Omschrijving.toString()
               : QString();
}

void TLeegbareCombo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !view()->isVisible()) {
        setCurrentIndex(-1);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace Personascherm
