#pragma once
// Small helpers of the pupil's record tabs (enrolments, school careers,
// certificates, the pupil, family, address and transport): a date as the
// tabs write it, one bit of a flags field, a labelled row of a form and the
// bound editors of a record's form.
//
//     const TFicheEditors velden(this, FDSLeerlingAdressen);
//     velden.Code(form, "LA_TYPEADRES_FKP", "TPAD", "LCTypeAdres");
//     Fichevelden::Zerozu(velden.Edit(form, "LA_STRAAT", "EDStraat"));

class QDate;
class QFormLayout;
class QString;
class QWidget;
class TDataSource;
class TField;
class TQumoDBComboBox;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoParamLookupCombo;

namespace Fichevelden {

// The date as dd/MM/yyyy.
QString Datum(const QDate& date);

// Whether bit `bit` of the integer field is set; false without a field or
// for a null.
bool Bit(const TField* field, int bit);

// Adds the editor to the form behind a label of `parent` with the text;
// returns the editor.
QWidget* Rij(QFormLayout* form, QWidget* parent, const QString& label, QWidget* editor);

// Paints the editor in the colour of the data the department receives.
void Zerozu(QWidget* editor);

// The certificate's kind of supplement (GT_TYPECLAUSULERING of `bron`) as a
// disabled combo "CBTypeAanvulling": the kind follows from the supplement
// the user enters.
TQumoDBComboBox* TypeAanvulling(QWidget* owner, TDataSource* bron);

} // namespace Fichevelden

// The editors of a record's form, made on `owner` and bound to the fields
// of `bron`, each with its object name in a row beside its field's title.
class TFicheEditors
{
public:
    TFicheEditors(QWidget* owner, TDataSource* bron);

    void Rij(QFormLayout* form, const char* veld, QWidget* editor) const;
    TQumoDBEdit* Edit(QFormLayout* form, const char* veld, const char* naam) const;
    TQumoDBDateEdit* Datum(QFormLayout* form, const char* veld, const char* naam) const;
    // A code of the code table `type`.
    TQumoParamLookupCombo* Code(QFormLayout* form, const char* veld, const char* type, const char* naam) const;

private:
    // An editor of class T with the name, bound to the field, in its row.
    template <class T>
    T* Veld(QFormLayout* form, const char* veld, const char* naam) const;

    QWidget* FOwner;
    TDataSource* FBron;
};
