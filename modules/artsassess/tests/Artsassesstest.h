#pragma once
// What the tests of the evaluation screens share: the module loaded on the
// demo school with Kunstacademie Zonnedal (7702) as the preferred
// institution, the jobs of the evaluation models registered and recorded
// as the server got them, prints as their PDF text and small helpers to
// drive the screens.

#include "jobs/artsassess/Dkoevaluatiejobs.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"

#include <QPointer>
#include <QTemporaryDir>

#include <utility>

class ArtsassessTest : public TModuleTest
{
protected:
    static constexpr int cZonnedal = 7702;
    static constexpr int cPiano = 30201;
    static constexpr int cDans = 30202;
    static constexpr int cTechniek = 30211;
    static constexpr int cMuzikaliteit = 30212;
    static constexpr int cBeweging = 30213;
    static constexpr int cExpressie = 30214;

    explicit ArtsassessTest(const char* key) : TModuleTest(key) {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cZonnedal;
        LoadModule("artsassess");
        Dkoevaluatiejobs::RegisterDkoevaluatieJobs(FServer.Server());
        for (const int job : {Dkoevaluatiejobs::JobKopieerModel, Dkoevaluatiejobs::JobKopieerCriteria,
                              Dkoevaluatiejobs::JobOverdrachtModellen}) {
            const TServerJobHandler echt = FServer.Server().JobHandler(job);
            TServerJobHandler opgenomen = echt;
            opgenomen.Execute = [this, echt, job](TEmbeddedSession& session, int jobID, const QVariant& data) {
                FJobs << std::pair{job, data.toList()};
                EXPECT_EQ(jobID, -1);
                return echt.Execute(session, jobID, data);
            };
            FServer.Server().RegisterJobHandler(job, opgenomen);
        }
    }

    // The id of a code of the evaluation periods.
    qint64 Periode(const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DKEP' AND P_CODE = '%1'").arg(S(code))).toLongLong();
    }

    // "code|period code|order|type|weight|flags" of a part's criteria.
    QStringList Criteria(int onderdeel)
    {
        return Rows(S("SELECT DEC_CODE, P_CODE, DEC_VOLGORDE, DEC_TYPE, COALESCE(DEC_GEWICHT, -1), DEC_FLAGS "
                      "FROM DKOEVALUATIECRITERIUM JOIN PARMTAB ON P_ID = DEC_PERIODE_FKP "
                      "WHERE DEC_VAK_FK = %1 ORDER BY P_CODE, DEC_VOLGORDE, DEC_CODE, DEC_ID")
                        .arg(onderdeel));
    }

    // Runs a user action of the screen (a button, an action): an error is
    // shown through the scripted handler, as the program shows it.
    static void Doe(const std::function<void()>& actie) { Qumodlg::RunAction(actie); }

    template <class T>
    T* Link(TQumoDBForm* form, const char* link)
    {
        QPointer<TQumoForm> opened;
        Qumodlg::RunAction([&] { opened = form->OpenFormLink(S(link)); });
        auto* result = dynamic_cast<T*>(opened.data());
        EXPECT_NE(result, nullptr) << link << ": " << FDialogs.Texts().join(u'|').toStdString();
        return result;
    }

    // The report as PDF text, with the parameters it got.
    QString Afdruk(TQumoForm* form, const char* rapport, QStringList* params = nullptr)
    {
        const QString file = FDir.filePath(S("%1.pdf").arg(++FAfdrukken));
        const auto eigen = form->OnGetPrintParams;
        form->OnGetPrintParams = [&](TQumoForm& sender, QStringList& lines) {
            if (eigen)
                eigen(sender, lines);
            if (params)
                *params = lines;
        };
        form->ReportExport(S(rapport), S("PDF"), file, false);
        form->OnGetPrintParams = eigen;
        return Pdftext::Text(file);
    }

    QList<std::pair<int, QVariantList>> FJobs;
    QTemporaryDir FDir;
    int FAfdrukken = 0;
};
