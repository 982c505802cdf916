/*
 * Edit and Datum create the named editor, bind it and pass it on to Rij, which adds the label and
 * puts both in the form. Label and editor are bound to the same field of the same source, and the
 * editor that comes back already has its place.
 */
#include "Sollicitantvelden.h"

#include "widgets/Dbcontrols.h"
#include "rtl/Named.h"

#include <QFormLayout>

namespace Sollicitantvelden {

void Rij(QFormLayout* form, QWidget* owner, TDataSource* bron, const char* veld, QWidget* editor)
{
    auto* label = new TQumoFieldLabel(owner);
    label->Bind(bron, QString::fromLatin1(veld));
    // The buddy lets a shortcut letter in the caption move the focus to the editor.
    label->setBuddy(editor);
    form->addRow(label, editor);
}

TQumoDBEdit* Edit(QFormLayout* form, QWidget* owner, TDataSource* bron, const char* veld, const char* naam)
{
    auto* editor = Named<TQumoDBEdit>(QString::fromLatin1(naam), owner);
    editor->Bind(bron, QString::fromLatin1(veld));
    Rij(form, owner, bron, veld, editor);
    return editor;
}

TQumoDBDateEdit* Datum(QFormLayout* form, QWidget* owner, TDataSource* bron, const char* veld, const char* naam)
{
    auto* editor = Named<TQumoDBDateEdit>(QString::fromLatin1(naam), owner);
    editor->Bind(bron, QString::fromLatin1(veld));
    Rij(form, owner, bron, veld, editor);
    return editor;
}

} // namespace Sollicitantvelden
