#pragma once
// Runs small scripts against a script function library: one function "F" is
// compiled over the units of a fresh function table, with a fresh functions
// object made on that table (counters and variables start empty).
//
//   TScriptRun<TMyFunctions> run;
//   EXPECT_EQ(run.Eval("AlignLeft('ab', 4)"), "ab  ");

#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"
#include "script/Scriptlibs.h"

#include <QString>

#include <memory>
#include <stdexcept>

template<class TFunctions>
class TScriptRun
{
public:
    TScriptRun() : Functions(std::make_shared<TFunctions>(Table)) { Table.Keep(Functions); }

    // Runs the body of F; a compile or load error throws std::runtime_error.
    TScriptValue Run(const QString& body)
    {
        TScriptCompiler compiler;
        compiler.OnUses = [this](TScriptCompiler& c, const QString& unit) {
            if (unit.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0)
                for (const QString& u : Table.Units())
                    Table.DeclareUnit(c, u);
            return true;
        };
        const QString source = QStringLiteral("Function F : Variant;\nbegin\n%1\nend;\n").arg(body);
        if (!compiler.Compile(source))
            throw std::runtime_error(compiler.LastErrorText().toStdString() + " in " + source.toStdString());
        TScriptExec exec;
        Table.RegisterAll(exec);
        if (!exec.LoadProgram(compiler.Program()))
            throw std::runtime_error(exec.LastError().toStdString());
        return exec.RunProcByName(QStringLiteral("F"));
    }

    QString Eval(const QString& expression) { return Run(QStringLiteral("Result := %1;").arg(expression)).ToString(); }
    // A date result as dd/mm/yyyy.
    QString EvalDate(const QString& expression)
    {
        return Eval(QStringLiteral("FormatDateTime('dd/mm/yyyy', %1)").arg(expression));
    }

    TScriptFunctionTable Table;
    std::shared_ptr<TFunctions> Functions;
};
