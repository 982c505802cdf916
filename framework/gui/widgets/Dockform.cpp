/*
 * Hosts screens as pages of a closable tab widget and keeps the settings for such windows in
 * function-local statics, shared by the whole process. The tab widget is the one list of hosted
 * screens: AddForm fills it, and Forms and CurrentForm read it back. NewDockForm asks the factory
 * held by DockFormClass, so a program sets that before its first dock window.
 */
#include "widgets/Dockform.h"

#include "widgets/Qumoform.h"
#include "rtl/Named.h"

#include <QTabWidget>
#include <QVBoxLayout>

TQumoDockForm::TQumoDockForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DockForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FTabs = Named<QTabWidget>(QStringLiteral("PCScreens"), this);
    FTabs->setTabsClosable(true);
    FTabs->setDocumentMode(true);
    // A tab closes as its screen does: only when the screen agrees.
    connect(FTabs, &QTabWidget::tabCloseRequested, this, [this](int index) {
        if (QWidget* page = FTabs->widget(index); page && page->close()) {
            // The index is looked up again because closing the screen can run code that moves the
            // tabs. Removing a tab leaves the page alive, hence the deleteLater.
            FTabs->removeTab(FTabs->indexOf(page));
            page->deleteLater();
        }
    });
    layout->addWidget(FTabs);
}

TQumoDockForm::~TQumoDockForm() = default;

void TQumoDockForm::AddForm(TQumoForm& form)
{
    if (FTabs->indexOf(&form) < 0)
        FTabs->addTab(&form, form.Caption().isEmpty() ? form.windowTitle() : form.Caption());
    FTabs->setCurrentWidget(&form);
}

QList<TQumoForm*> TQumoDockForm::Forms() const
{
    QList<TQumoForm*> forms;
    for (int i = 0; i < FTabs->count(); ++i)
        if (auto* form = dynamic_cast<TQumoForm*>(FTabs->widget(i)))
            forms.append(form);
    return forms;
}

TQumoForm* TQumoDockForm::CurrentForm() const
{
    return dynamic_cast<TQumoForm*>(FTabs->currentWidget());
}

namespace Mgrdock {

TDockFormClass& DockFormClass()
{
    static TDockFormClass dockClass;
    return dockClass;
}

TQumoDockForm* NewDockForm(QWidget* parent)
{
    return DockFormClass() ? DockFormClass()(parent) : new TQumoDockForm(parent);
}

} // namespace Mgrdock

namespace Frmmdidock {

bool& ShowDockTabs()
{
    static bool show = true;
    return show;
}

int& PlaceSubModules()
{
    static int place = 0;
    return place;
}

} // namespace Frmmdidock
