#include "Fichevelden.h"

#include "db/Db.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QFormLayout>
#include <QLabel>

namespace Fichevelden {

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

bool Bit(const TField* field, int bit)
{
    return field != nullptr && !field->IsNull() && ((field->AsLargeInt() >> bit) & 1) != 0;
}

QWidget* Rij(QFormLayout* form, QWidget* parent, const QString& label, QWidget* editor)
{
    form->addRow(new QLabel(label, parent), editor);
    return editor;
}

} // namespace Fichevelden
