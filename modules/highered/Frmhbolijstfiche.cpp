/*
 * Lays out a list above two tabs and guards the move to the second one. A derived form sets its
 * main data source, builds its widgets and hands them to BouwScherm; from then on each change of
 * tab passes through PaginaGewijzigd, which either turns it back or calls TweedeTabGetoond.
 */
#include "Frmhbolijstfiche.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QLayout>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

THBOLijstFicheForm::THBOLijstFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    FPages = new QTabWidget(this);
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { PaginaGewijzigd(index); }); });
}

void THBOLijstFicheForm::BouwScherm(QLayout* boven, QToolBar* tools, QWidget* lijst, QWidget* fiche, QWidget* tweede,
                                    const QString& tweedeTitel, const QString& pagesName)
{
    FPages->setObjectName(pagesName);
    {
        // Adding the first tab makes it current: nothing to tell yet.
        const QSignalBlocker stil(FPages);
        FPages->addTab(fiche, S("Fiche"));
        FPages->addTab(tweede, tweedeTitel);
    }
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(lijst);
    splitter->addWidget(FPages);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (boven != nullptr)
        layout->addLayout(boven);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    resize(900, 620);
}

// False without a main dataset, so it can be called before one is set.
bool THBOLijstFicheForm::Bewerkt() const
{
    const TDataSet* dataSet = MainDataSet();
    return dataSet != nullptr && (dataSet->State() == dsEdit || dataSet->State() == dsInsert);
}

void THBOLijstFicheForm::ToonFiche()
{
    FPages->setCurrentIndex(TabFiche);
}

// The main data source must be set before this is called, as the editor is bound to it at once.
TQumoDBEdit* THBOLijstFicheForm::FicheEdit(QWidget* fiche, const char* name, const char* field)
{
    auto* edit = Named<TQumoDBEdit>(S(name), fiche);
    edit->Bind(MainDataSource(), S(field));
    return edit;
}

void THBOLijstFicheForm::PaginaGewijzigd(int index)
{
    if (index == TabTweede && Bewerkt()) {
        // Going back is itself a change of page; with signals blocked it does not come back into
        // this handler.
        const QSignalBlocker stil(FPages);
        FPages->setCurrentIndex(FVorigePagina);
        return;
    }
    FVorigePagina = index;
    if (index == TabTweede)
        TweedeTabGetoond();
}
