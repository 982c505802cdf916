#pragma once
// The counted initialisation of a plug-in's registration unit. The loader may
// initialise a unit more than once in a process: only the first
// initialisation registers the module's screens, and the form manager
// finalises the unit (one count less) when it drops the module.

#include "Formmanager.h"
#include "qumogui_export.h"

#include <QHash>
#include <QList>
#include <QString>

class QUMOGUI_EXPORT TModuleInitialisatie
{
public:
    using TRegisterForms = void (*)(TFormManager&);

    // `module` names the module with the form manager; `registerForms`
    // registers its screens. Constant-initialised, so a unit's global is
    // ready before any other unit's initialisation can reach it.
    constexpr TModuleInitialisatie(const char* module, TRegisterForms registerForms)
        : FModule(module), FRegisterForms(registerForms)
    {
    }

    void Initialize(TFormManager& manager);
    void Finalize();
    int Count() const { return FCount; }

private:
    const char* FModule;
    TRegisterForms FRegisterForms;
    int FCount = 0;
};

// The class references of Forms by class name, for a module's list of the
// screens it holds.
template <class... Forms> QHash<QString, TQumoFormClass> FormClasses()
{
    QHash<QString, TQumoFormClass> classes;
    (classes.insert(Forms::StaticClassName(), FormClass<Forms>()), ...);
    return classes;
}

// Gives the module its caption in the module navigator, then walks its table
// of screens in order and hands each row whose class the module holds now
// to `registerRow(row, formClass, moduleName)`: the menus keep the table's
// order whatever screens come later.
template <class Row, class RegisterRow>
void RegisterTable(TFormManager& manager, const char* module, const char* caption, const QList<Row>& rows,
                   const QHash<QString, TQumoFormClass>& classes, RegisterRow registerRow)
{
    const QString name = QString::fromUtf8(module);
    manager.SetModuleCaption(name, QString::fromUtf8(caption));
    for (const Row& row : rows) {
        const auto found = classes.constFind(QString::fromUtf8(row.ClassName));
        if (found != classes.constEnd())
            registerRow(row, *found, name);
    }
}
