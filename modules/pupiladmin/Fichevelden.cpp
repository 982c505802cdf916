/*
 * Builds labelled, bound editors for record forms and holds small conversions for dates, flag bits
 * and colours. TFicheEditors keeps the owner and the data source, and its public makers name an
 * editor, bind it and pass it to Rij, which leaves the row itself to Veldrijen.
 */
#include "Fichevelden.h"

#include "Adminprefs.h"
#include "Fraleerlinggetuigschrift.h"
#include "Iscolor.h"
#include "Veldrijen.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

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
    // Bits count from 0: for the value 12, bit 2 is set (12 >> 2 = 3, which is odd) and bit 0 is
    // not.
    return field != nullptr && !field->IsNull() && ((field->AsLargeInt() >> bit) & 1) != 0;
}

QWidget* Rij(QFormLayout* form, QWidget* parent, const QString& label, QWidget* editor)
{
    form->addRow(new QLabel(label, parent), editor);
    return editor;
}

void Zerozu(QWidget* editor)
{
    // This replaces any style sheet the editor already had.
    editor->setStyleSheet(S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name()));
}

TQumoDBComboBox* TypeAanvulling(QWidget* owner, TDataSource* bron)
{
    auto* combo = Named<TQumoDBComboBox>(S("CBTypeAanvulling"), owner);
    QStringList waarden;
    // Texts and values pair up by index, so both lists must keep the same length and order. The
    // value -2 becomes an empty string; the others are written as numbers, -1 as "-1".
    for (int w : Getuigschriftregels::TypeAanvullingWaarden())
        waarden << (w == -2 ? QString() : QString::number(w));
    combo->SetItems(Getuigschriftregels::TypeAanvullingTeksten(), waarden);
    combo->Bind(bron, S("GT_TYPECLAUSULERING"));
    combo->setEnabled(false);
    return combo;
}

} // namespace Fichevelden

TFicheEditors::TFicheEditors(QWidget* owner, TDataSource* bron) : FOwner(owner), FBron(bron) {}

void TFicheEditors::Rij(QFormLayout* form, const char* veld, QWidget* editor) const
{
    Veldrijen::Rij(*form, FOwner, FBron, veld, editor);
}

template <class T>
T* TFicheEditors::Veld(QFormLayout* form, const char* veld, const char* naam) const
{
    auto* editor = Named<T>(S(naam), FOwner);
    editor->Bind(FBron, S(veld));
    Rij(form, veld, editor);
    return editor;
}

TQumoDBEdit* TFicheEditors::Edit(QFormLayout* form, const char* veld, const char* naam) const
{
    return Veld<TQumoDBEdit>(form, veld, naam);
}

TQumoDBDateEdit* TFicheEditors::Datum(QFormLayout* form, const char* veld, const char* naam) const
{
    return Veld<TQumoDBDateEdit>(form, veld, naam);
}

TQumoParamLookupCombo* TFicheEditors::Code(QFormLayout* form, const char* veld, const char* type,
                                           const char* naam) const
{
    // Does not go through Veld because the code table has to be set as well, here before the combo
    // is bound.
    auto* combo = Named<TQumoParamLookupCombo>(S(naam), FOwner);
    combo->SetParamType(S(type));
    combo->Bind(FBron, S(veld));
    Rij(form, veld, combo);
    return combo;
}
