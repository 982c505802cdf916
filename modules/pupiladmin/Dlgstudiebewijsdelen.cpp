/*
 * Builds the grids, buttons and pages that the certificate dialogs are put together from, with
 * small helpers for columns, edit state and yes/no questions. The builders create widgets under
 * the given parent and hand them back for the caller to place. Click and double-click actions pass
 * through TQumoForm::Guarded instead of being attached bare. Nothing is remembered between calls.
 */
#include "Dlgstudiebewijsdelen.h"

#include "db/Db.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "rtl/Named.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Dlgstudiebewijsdelen {

TQumoDBgrid* Grid(QWidget* parent, const char* name, TDataSource* source)
{
    auto* result = Named<TQumoDBgrid>(QString::fromUtf8(name), parent);
    result->SetDataSource(source);
    result->setSelectionBehavior(QAbstractItemView::SelectRows);
    return result;
}

QToolButton* PijlKnop(QWidget* parent, const char* name, const QString& hint, TAdminBitmapType glyph,
                      std::function<void()> actie)
{
    auto* result = Named<QToolButton>(QString::fromUtf8(name), parent);
    if (!hint.isEmpty())
        result->setToolTip(hint);
    result->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph))));
    // The parent is the context object, so the connection ends with it and the action cannot run
    // after the parent is gone.
    QObject::connect(result, &QToolButton::clicked, parent, TQumoForm::Guarded(std::move(actie)));
    return result;
}

void DubbelKlik(TQumoDBgrid* grid, QToolButton* knop, std::function<void()> bijwerken, std::function<void()> actie)
{
    // The button state may be stale when the double-click arrives, so bijwerken runs first and
    // only then is the button consulted. A double-click thus obeys the same condition as the
    // button. The button is held as a bare pointer and must live as long as this handler.
    grid->OnDblClick = TQumoForm::Guarded([knop, bijwerken = std::move(bijwerken), actie = std::move(actie)] {
        bijwerken();
        if (knop->isEnabled())
            actie();
    });
}

// Adding the widgets to this layout makes them children of the new page, whatever parent they were
// created with. The outer columns share the width equally and the arrows keep their own size,
// centred by the stretches around them.
QWidget* Lijstenpaar(QWidget* parent, QLabel* linksTitel, QWidget* links, QToolButton* toe, QToolButton* weg,
                     const QString& rechtsTitel, QWidget* rechts)
{
    auto* result = new QWidget(parent);
    auto* layout = new QGridLayout(result);
    layout->addWidget(linksTitel, 0, 0);
    layout->addWidget(links, 1, 0);
    auto* knoppen = new QVBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(toe);
    knoppen->addWidget(weg);
    knoppen->addStretch();
    layout->addLayout(knoppen, 1, 1);
    layout->addWidget(new QLabel(rechtsTitel, result), 0, 2);
    layout->addWidget(rechts, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    return result;
}

QWidget* StandaardPagina(QWidget* parent, TDataSource* source, const char* tekstVeld, const QString& tekstTitel,
                         const QString& knopTekst, std::function<void()> kies, QPushButton** knop)
{
    auto* result = Named<QWidget>(QStringLiteral("TSStandaard"), parent);
    auto* grid = Grid(result, "GRStandaard", source);
    auto* tekst = Named<TQumoDBMemo>(QStringLiteral("MStandaard"), result);
    tekst->Bind(source, QString::fromUtf8(tekstVeld));
    tekst->setReadOnly(true);
    auto* button = Named<QPushButton>(QStringLiteral("BSelecteerStandaard"), knopTekst, result);
    QObject::connect(button, &QPushButton::clicked, result, TQumoForm::Guarded(kies));
    // Unlike DubbelKlik, this handler has no refresh step: it trusts the button's current state,
    // so the caller has to keep that up to date. The action serves both click and double-click,
    // hence it is copied, not moved. The knop argument is written unconditionally and must not be
    // null.
    grid->OnDblClick = TQumoForm::Guarded([button, kies] {
        if (button->isEnabled())
            kies();
    });
    auto* layout = new QVBoxLayout(result);
    layout->addWidget(grid, 1);
    layout->addWidget(new QLabel(tekstTitel, result));
    layout->addWidget(tekst);
    layout->addWidget(button, 0, Qt::AlignLeft);
    *knop = button;
    return result;
}

QLayout* Knoppenrij(QWidget* parent, std::initializer_list<std::tuple<const char*, QString, std::function<void()>>> knoppen)
{
    auto* result = new QHBoxLayout;
    result->addStretch();
    for (const auto& [naam, tekst, actie] : knoppen) {
        auto* knop = Named<QPushButton>(QString::fromUtf8(naam), tekst, parent);
        // The stretch already counts as one item, so the count is 1 for the first button and 2 for
        // the second: the first one listed becomes the default.
        knop->setDefault(result->count() == 1);
        QObject::connect(knop, &QPushButton::clicked, parent, TQumoForm::Guarded(actie));
        result->addWidget(knop);
    }
    return result;
}

void Kolommen(TDataSet& dataSet, std::initializer_list<std::pair<const char*, const char*>> zichtbaar)
{
    // Fields that are not listed are hidden, so an empty list hides every column. Names match
    // regardless of case, and a listed name the dataset lacks is silently passed over. The order
    // of the list does not reorder the columns.
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields(i);
        bool tonen = false;
        for (const auto& [naam, titel] : zichtbaar)
            if (field->FieldName().compare(QString::fromUtf8(naam), Qt::CaseInsensitive) == 0) {
                field->SetDisplayLabel(QString::fromUtf8(titel));
                tonen = true;
            }
        field->SetVisible(tonen);
    }
}

bool InBewerking(std::initializer_list<TDataSet*> dataSets)
{
    for (TDataSet* ds : dataSets)
        if (ds->State() == dsEdit || ds->State() == dsInsert)
            return true;
    return false;
}

bool VraagJaNee(const QString& tekst, bool standaardJa)
{
    // Any answer other than mrYes counts as no; standaardJa only picks the preselected button.
    return Qumodlg::QuestionDlgDefault(QString(), tekst, mtConfirmation,
                                       {{mrYes, QStringLiteral("Ja")}, {mrNo, QStringLiteral("Nee")}},
                                       standaardJa ? mrYes : mrNo)
        == mrYes;
}

} // namespace Dlgstudiebewijsdelen
