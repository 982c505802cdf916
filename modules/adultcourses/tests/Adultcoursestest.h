#pragma once
// The fixture of the adult-education module's tests: the demo school on the
// embedded server (TModuleTest) with the module's registration compiled in,
// so that the screens the test casts to are the ones it runs, and every
// screen closed after the test. With it the small helpers the tests share:
// a screen's link opened as the user opens it, the links a screen offers,
// a field's values, a caption, the codes of the parameter tables, a print
// and its parameters, the error an action raises, a dialog answered and a
// server job noted as it runs.
//
//     class VwocursiststageTest : public TAdultcoursesTest
//     {
//     protected:
//         VwocursiststageTest() : TAdultcoursesTest("VwocursiststageTest") {}
//     };

#include "Regadultcourses.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "widgets/Qumodlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <ostream>
#include <utility>

// Texts in failure messages as they read.
QT_BEGIN_NAMESPACE
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
[[maybe_unused]] static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

class TAdultcoursesTest : public TModuleTest
{
protected:
    using TModuleTest::TModuleTest;

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        SluitAlles();
        TModuleTest::TearDown();
    }

    // Every open screen closed, in the order they were opened (a screen
    // opened from another one may go with it).
    static void SluitAlles()
    {
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
    }

    // The screen the link of `form` opens, shown; a failure of the test
    // when it opens none of class T.
    template <class T>
    T* OpenLink(TQumoDBForm* form, const char* link)
    {
        if (form == nullptr)
            return nullptr;
        TQumoForm* geopend = nullptr;
        Qumodlg::RunAction([&] { geopend = form->OpenFormLink(S(link)); });
        auto* result = dynamic_cast<T*>(geopend);
        EXPECT_NE(result, nullptr) << link;
        if (result != nullptr)
            result->show();
        return result;
    }

    // The links a screen offers now, by name.
    static QStringList Beschikbaar(const TQumoDBForm& form)
    {
        QStringList names;
        for (const TQumoFormLink& link : form.FormLinks())
            if (link.Available)
                names << link.Name;
        return names;
    }

    // The values of a field over the rows of a data set.
    static QStringList Waarden(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }

    // Runs `actie` and hands the dialog of class T it shows to `doe`.
    template <class T>
    void MetDialoog(const std::function<void()>& actie, std::function<void(T&)> doe)
    {
        EXPECT_TRUE(Modaldialogs::Answer<T>(actie, std::move(doe)));
    }

    // The text of the label or the box of that name on a screen.
    static QString Tekst(QWidget* form, const QString& name)
    {
        if (auto* label = form->findChild<QLabel*>(name))
            return label->text();
        if (auto* box = form->findChild<QAbstractButton*>(name))
            return box->text();
        return S("<geen %1>").arg(name);
    }

    // A new code of the parameter table, and of an institution's table.
    void NieuweCode(const char* type, const char* code, const char* omschrijving)
    {
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT MAX(P_ID) + 1, '%1', '%2', '%3' FROM PARMTAB")
                 .arg(S(type), S(code), S(omschrijving)));
    }
    void InstellingCode(int instelling, const char* type, const char* code, const char* omschrijving)
    {
        Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
               "SELECT MAX(IP_ID) + 1, %1, '%2', '%3', '%4' FROM INSTELLINGPARMTAB")
                 .arg(instelling)
                 .arg(S(type), S(code), S(omschrijving)));
    }

    // The P_ID of a code of the parameter table.
    qint64 Code(const char* type, const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)))
            .toLongLong();
    }

    // The report printed to the PDF file `pdf`, and its parameters as the
    // screen hands them to the print.
    static QStringList PrintParams(TQumoForm* form, const QString& report, const QString& pdf)
    {
        QStringList params;
        form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        form->ReportExport(report, S("PDF"), pdf, false);
        form->OnGetPrintParams = nullptr;
        return params;
    }

    // The text of the error `actie` raises; empty when none.
    static QString Fout(const std::function<void()>& actie)
    {
        try {
            actie();
        } catch (const Exception& e) {
            return e.Message();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

    // Server job `job` runs as the server runs it (its handler registered
    // first), each call noted in FJobs as "<voor><id>:<value>,<value>" with
    // every value as `tekst` writes it; while FAntwoord is set, the job
    // answers that instead of running.
    void NoteerJob(int job, std::function<QString(const QVariant&)> tekst, const QString& voor = QString())
    {
        TServerJobHandler echt = FServer.Server().JobHandler(job);
        TServerJobHandler genoteerd = echt;
        genoteerd.Execute = [this, echt, tekst = std::move(tekst), voor](TEmbeddedSession& session, int id,
                                                                        const QVariant& data) {
            QStringList waarden;
            for (const QVariant& waarde : data.toList())
                waarden << tekst(waarde);
            FJobs << voor + S("%1:").arg(id) + waarden.join(S(","));
            if (!FAntwoord.isEmpty())
                return TJobResult{FAntwoord};
            return echt.Execute(session, id, data);
        };
        FServer.Server().RegisterJobHandler(job, genoteerd);
    }

    QStringList FJobs;
    QString FAntwoord;
};
