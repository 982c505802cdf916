#include "Veldrijen.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QFormLayout>

namespace Veldrijen {

TQumoFieldLabel* Rij(QFormLayout& form, QWidget* parent, TDataSource* bron, const char* veld, QWidget* editor)
{
    auto* label = new TQumoFieldLabel(parent);
    label->Bind(bron, S(veld));
    form.addRow(label, editor);
    return label;
}

TQumoFieldLabel* Rij(QFormLayout& form, QWidget* parent, TDataSource* bron, const char* veld, QLayout* editor)
{
    auto* label = new TQumoFieldLabel(parent);
    label->Bind(bron, S(veld));
    form.addRow(label, editor);
    return label;
}

void Edits(QFormLayout& form, QWidget* parent, TDataSource* bron,
           std::initializer_list<std::pair<const char*, const char*>> velden)
{
    for (const auto& [veld, naam] : velden) {
        auto* edit = Named<TQumoDBEdit>(S(naam), parent);
        edit->Bind(bron, S(veld));
        Rij(form, parent, bron, veld, edit);
    }
}

} // namespace Veldrijen
