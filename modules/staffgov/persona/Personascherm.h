#pragma once
// What the Persona overview and sending screens share besides their
// levels: reading a notification row's fields, a notification type's
// description, and a combo box in which Escape chooses nothing.

#include <QComboBox>
#include <QString>

class QKeyEvent;
class TDataSet;

namespace Personascherm {

// The field's text; its whole number (0 when empty).
QString FieldText(const TDataSet* dataSet, const char* field);
int FieldInt(const TDataSet* dataSet, const char* field);
// The description of a notification type; empty for a number that is none.
QString Omschrijving(int type);

// A combo box in which Escape (with the list closed) chooses nothing.
class TLeegbareCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace Personascherm
