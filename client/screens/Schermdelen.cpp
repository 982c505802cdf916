#include "Schermdelen.h"

#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

namespace Schermdelen {

TQumoDBgrid* Grid(QWidget* parent, const char* name, TDataSource* source)
{
    auto* grid = new TQumoDBgrid(parent);
    grid->setObjectName(S(name));
    grid->SetDataSource(source);
    return grid;
}

TQumoLookupEdit* Keuze(QWidget* parent, const char* name, TDataSet* list, const char* id, const char* text)
{
    auto* edit = new TQumoLookupEdit(parent);
    edit->setObjectName(S(name));
    edit->SetLookupDataSet(list, S(id), S(text));
    return edit;
}

QPushButton* Knop(QWidget* parent, const QString& caption, const char* name, std::function<void()> click)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(S(name));
    QObject::connect(button, &QPushButton::clicked, parent, TQumoForm::Guarded(std::move(click)));
    return button;
}

TQumoDBCheckFlags* Vlag(QWidget* parent, const char* name, const QString& text, TDataSource* source,
                        const char* field, int bit)
{
    auto* flag = new TQumoDBCheckFlags(parent);
    flag->setObjectName(S(name));
    flag->setText(text);
    flag->Bind(source, S(field), bit);
    return flag;
}

TQumoParamLookupCombo* Codelijst(QWidget* parent, const char* name, const char* type, TDataSource* source,
                                 const char* field)
{
    auto* combo = new TQumoParamLookupCombo(parent);
    combo->setObjectName(S(name));
    combo->SetParamType(S(type));
    combo->Bind(source, S(field));
    return combo;
}

QCheckBox* Vink(QWidget* parent, const QString& text, const char* name)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(S(name));
    return box;
}

QAction* Actie(QWidget* owner, const QString& text, const char* name, std::function<void()> trigger)
{
    auto* action = new QAction(text, owner);
    action->setObjectName(S(name));
    QObject::connect(action, &QAction::triggered, owner, TQumoForm::Guarded(std::move(trigger)));
    return action;
}

} // namespace Schermdelen
