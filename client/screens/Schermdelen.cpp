#include "Schermdelen.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QPushButton>

namespace Schermdelen {

TQumoDBgrid* Grid(QWidget* parent, const char* name, TDataSource* source)
{
    auto* grid = Named<TQumoDBgrid>(S(name), parent);
    grid->SetDataSource(source);
    return grid;
}

TQumoLookupEdit* Keuze(QWidget* parent, const char* name, TDataSet* list, const char* id, const char* text)
{
    auto* edit = Named<TQumoLookupEdit>(S(name), parent);
    edit->SetLookupDataSet(list, S(id), S(text));
    return edit;
}

QPushButton* Knop(QWidget* parent, const QString& caption, const char* name, std::function<void()> click)
{
    auto* button = Named<QPushButton>(S(name), caption, parent);
    QObject::connect(button, &QPushButton::clicked, parent, TQumoForm::Guarded(std::move(click)));
    return button;
}

TQumoDBCheckFlags* Vlag(QWidget* parent, const char* name, const QString& text, TDataSource* source,
                        const char* field, int bit)
{
    auto* flag = Named<TQumoDBCheckFlags>(S(name), parent);
    flag->setText(text);
    flag->Bind(source, S(field), bit);
    return flag;
}

TQumoParamLookupCombo* Codelijst(QWidget* parent, const char* name, const char* type, TDataSource* source,
                                 const char* field)
{
    auto* combo = Named<TQumoParamLookupCombo>(S(name), parent);
    combo->SetParamType(S(type));
    combo->Bind(source, S(field));
    return combo;
}

QAction* Actie(QWidget* owner, const QString& text, const char* name, std::function<void()> trigger)
{
    auto* action = Named<QAction>(S(name), text, owner);
    QObject::connect(action, &QAction::triggered, owner, TQumoForm::Guarded(std::move(trigger)));
    return action;
}

} // namespace Schermdelen
