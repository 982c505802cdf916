// Pascal programs run by Free Pascal in Delphi mode and by our engine
// (data/pascal; the CTest setup step RunFpcPrograms.cmake runs Free
// Pascal). A program that runs must give the same output with both (its
// function Main, or "Exception: " and the message); one that Free Pascal
// refuses, ours must refuse too, each with the message the file names in
// its "Ours:" and "Free Pascal:" comments.

#include "OracleVectors.h"

#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"
#include "Testpaths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TPascalProgram
{
    QString Name;
    QString Source;
    QString OurError;
    QString FpcError;
};

QString Marker(const QString& source, const QString& label)
{
    const QRegularExpression re(QStringLiteral("\\{ %1: (.*) \\}").arg(label));
    const QRegularExpressionMatch m = re.match(source);
    return m.hasMatch() ? m.captured(1) : QString();
}

std::vector<TPascalProgram> Programs()
{
    std::vector<TPascalProgram> programs;
    const QDir dir(Testpaths::Path(Testpaths::ScriptProgramsDir));
    for (const QString& file : dir.entryList({QStringLiteral("*.pas")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        TPascalProgram p;
        p.Name = file.chopped(4);
        p.Source = QString::fromUtf8(f.readAll());
        p.OurError = Marker(p.Source, QStringLiteral("Ours"));
        p.FpcError = Marker(p.Source, QStringLiteral("Free Pascal"));
        programs.push_back(p);
    }
    return programs;
}

// name -> (status, text) as Free Pascal gave them.
const QHash<QString, QStringList>& FpcResults()
{
    static const QHash<QString, QStringList> results = [] {
        QHash<QString, QStringList> r;
        for (const QStringList& v : OracleVectors::Load(QStringLiteral("script_programs"))) {
            if (v.size() == 3)
                r.insert(v[0], {v[1], v[2]});
        }
        return r;
    }();
    return results;
}

// The same two fields from our engine.
QStringList RunOurs(const QString& source)
{
    TScriptCompiler compiler;
    if (!compiler.Compile(source))
        return {QStringLiteral("compile"), compiler.LastErrorText()};
    TScriptExec exec;
    if (!exec.LoadData(compiler.GetOutput()))
        return {QStringLiteral("load"), exec.LastError()};
    try {
        return {QStringLiteral("run"), exec.RunProcByName(QStringLiteral("Main")).ToString()};
    } catch (const EScriptRuntimeError& e) {
        return {QStringLiteral("run"), QStringLiteral("Exception: ") + e.ErrorText()};
    }
}

class PascalPrograms : public ::testing::TestWithParam<TPascalProgram>
{
};

TEST_P(PascalPrograms, BehaveAsFreePascal)
{
    const TPascalProgram& p = GetParam();
    const auto fpc = FpcResults().constFind(p.Name);
    ASSERT_NE(fpc, FpcResults().constEnd()) << "Free Pascal did not run " << p.Name.toStdString();
    const QStringList ours = RunOurs(p.Source);
    if (p.FpcError.isEmpty()) {
        EXPECT_EQ(fpc->at(0), QStringLiteral("run")) << fpc->at(1).toStdString();
        EXPECT_EQ(ours.at(0).toStdString(), "run") << ours.at(1).toStdString();
        EXPECT_EQ(ours.at(1).toStdString(), fpc->at(1).toStdString());
    } else {
        EXPECT_EQ(fpc->at(0), QStringLiteral("compile"));
        EXPECT_EQ(fpc->at(1).toStdString(), p.FpcError.toStdString());
        EXPECT_EQ(ours.at(0).toStdString(), "compile");
        EXPECT_EQ(ours.at(1).toStdString(), p.OurError.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PascalPrograms, ::testing::ValuesIn(Programs()),
                         [](const ::testing::TestParamInfo<TPascalProgram>& info) {
                             std::string name = info.param.Name.toStdString();
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return name;
                         });

TEST(PascalPrograms, TableIsComplete)
{
    // Every program of the folder went through Free Pascal, and a file that
    // expects a compile error names our message too.
    const std::vector<TPascalProgram> programs = Programs();
    EXPECT_GE(programs.size(), 20u);
    EXPECT_EQ(qsizetype(programs.size()), FpcResults().size());
    for (const TPascalProgram& p : programs)
        EXPECT_EQ(p.OurError.isEmpty(), p.FpcError.isEmpty()) << p.Name.toStdString();
}

} // namespace
