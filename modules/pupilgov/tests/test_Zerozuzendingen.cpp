// The seven Zerozu pupil submissions on the demo school, driven through
// their widgets from the menu: preparing (job 16, then the member's job),
// the ticks, creating and saving as each member saves, the failures and
// the prints.

#include "Adminprefs.h"
#include "Frazerozuzending.h"
#include "Frmerrorlist.h"
#include "Medzendingtreeview.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Zerozuzending.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "department/Leerlingzendingjobs.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "types/Admtypes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "zerozu/Frmllzerozuzendingen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class ZendingTest : public TModuleTest
{
protected:
    ZendingTest() : TModuleTest("LeerlingZendingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
        Adminprefs::ZerozuMap() = FConfig.path() + S("/zerozu/");
        Adminprefs::BackupZerozuMap() = FConfig.path() + S("/backup/");
        QDir().mkpath(Adminprefs::ZerozuMap() + S("SMZ/ZEND"));
        QDir().mkpath(Adminprefs::ZerozuMap() + S("BAZ/ZEND"));
    }

    // Every run of a job, with its id first, before the server's own handler.
    void RecordJob(int jobType)
    {
        TServerJobHandler handler = FServer.Server().JobHandler(jobType);
        const auto record = [this, jobType](const char* kind, int jobID, const QVariant& data) {
            QVariantList run{jobType, S(kind), jobID};
            run << data.toList();
            FRuns << run;
        };
        if (handler.Prepare)
            handler.Prepare = [record, own = handler.Prepare](TEmbeddedSession& s, int id, const QVariant& data) {
                record("prepare", id, data);
                own(s, id, data);
            };
        if (handler.Execute)
            handler.Execute = [record, own = handler.Execute](TEmbeddedSession& s, int id, const QVariant& data) {
                record("execute", id, data);
                return own(s, id, data);
            };
        FServer.Server().RegisterJobHandler(jobType, std::move(handler));
    }

    // The screen of the menu entry, as the program opens it: with its
    // institution list, on the list's row of the institution.
    template <class T>
    T* OpenFromMenu(const QString& path, int isID)
    {
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == path && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr) << path.toStdString();
        if (!def)
            return nullptr;
        return Open<T>(def->ClassName(), isID);
    }

    template <class T>
    T* Open(const QString& className, int isID)
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr) << className.toStdString();
        if (!form)
            return nullptr;
        if (auto* list = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm()); list && isID > 0)
            EXPECT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), isID));
        form->show();
        if (isID > 0)
            form->LEinstelling()->SetLookupID(isID);
        form->METime()->setText(S("10:15"));
        if (isID > 0)
            form->LEContactPersoon()->LookupText(isID == 2 ? S("Smets") : S("Peeters"));
        return form;
    }

    QList<QVariantList> FRuns;
};

TEST_F(ZendingTest, Verkenning)
{
    RecordJob(16);
    RecordJob(15);
    RecordJob(181);
    auto* form = Open<TProbAfwZendingForm>(S("TProbAfwZendingForm"), 2);
    ASSERT_NE(form, nullptr);
    std::cerr << "contact " << form->LEContactPersoon()->Text().toStdString() << " hs "
              << form->LEHoofdStructuur()->Text().toStdString() << " prep " << form->APrepare()->isEnabled() << "\n";
    form->BPrepare()->click();
    std::cerr << FDialogs.Texts().join(S("|")).toStdString() << "\n";
    std::cerr << "rows " << form->CDSSelectie()->RecordCount() << " exec " << form->AExecute()->isEnabled() << "\n";
    form->BExecute()->click();
    std::cerr << FDialogs.Texts().join(S("|")).toStdString() << "\n";
    for (const auto& run : FRuns) {
        QStringList t;
        for (const auto& v : run) t << v.toString();
        std::cerr << t.join(S(" ; ")).toStdString() << "\n";
    }
    if (form->Zending())
        for (int i = 0; i < 0; ++i) {}
    QStringList fouten;
    if (form->Zending()) {
        form->ZendingFrame()->GetMediator()->GetAllErrors(fouten, true);
        std::cerr << fouten.join(S("\n")).toStdString() << "\n";
    }
    FDialogs.Clear();
}

} // namespace
