#pragma once
// The fixture of the detail-screen tests: the staff-document module on the
// demo school, a document made through the wizard's menu entry with "Nieuw
// document dadelijk openen", a screen opened on an existing document, and
// the text of a print.

#include "Frmdocdetails.h"
#include "Frmdocumentwizard.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "staffdocs/Psdocumentjobs.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Dockform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

namespace {

constexpr int Zonnebloem = 1;
constexpr int Bart = 2;

class DocdetailsTest : public TModuleTest
{
protected:
    DocdetailsTest() : TModuleTest("DocdetailsTest") {}

    void PrepareServer() override { Psdocumentjobs::RegisterPsdocumentJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffdocs");
    }

    // Makes the document of the kind through the wizard from its menu
    // entry, with the new document opened at once; the screen it opened.
    template <class T>
    T* Maak(const char* kind, const std::function<void(TDocumentWizardForm*)>& invullen = {})
    {
        auto* wizard = OpenFromMenu<TDocumentWizardForm>();
        EXPECT_NE(wizard, nullptr);
        if (!wizard)
            return nullptr;
        wizard->LUInstelling->SetLookupID(Zonnebloem);
        wizard->LUPersoneel->SetLookupID(Bart);
        wizard->CBNieuwOpenen->setChecked(true);
        const int index = wizard->CBType->findText(S(kind));
        EXPECT_GE(index, 0) << kind;
        wizard->CBType->setCurrentIndex(index);
        if (invullen)
            invullen(wizard);
        EXPECT_TRUE(wizard->BAanmaken->isEnabled());
        wizard->BAanmaken->click();
        FDialogs.Clear();
        for (TQumoForm* form : FormManager().OpenForms())
            if (form->ClassName() == T::StaticClassName())
                return dynamic_cast<T*>(form);
        ADD_FAILURE() << "no screen " << T::StaticClassName().toStdString();
        return nullptr;
    }

    // The screen of the class opened on the document's PU_ID, as the
    // overviews open it.
    template <class T>
    T* Open(qint64 puID)
    {
        auto* screen = dynamic_cast<T*>(Mgrdock::NewQumoForm(nullptr, T::StaticClassName()));
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        Mgrdock::ShowQumoForm(*screen);
        screen->MemberDataSet()->ParamByName(S("PU_ID"))->SetValue(puID);
        screen->OpenDocument();
        return screen;
    }

    // The text of the screen's report exported to PDF.
    static QString Pdf(TQumoForm* screen, const char* rapport)
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(S("rapport.pdf"));
        screen->ReportExport(S(rapport), S("PDF"), file, false);
        return Pdftext::Text(file);
    }

    static QString Tekst(QWidget* screen, const char* name)
    {
        auto* edit = screen->findChild<QLineEdit*>(S(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit ? edit->text() : QString();
    }
};

} // namespace
