/*
 * Builds the confirmation tree anew on each load: LoadData gathers the pupils,
 * Dkoiwbevestigingregels::Boom turns them and the enrolment into nodes, and VoegToe copies the
 * nodes into tree items. The print choice lives in FPrint: InitFrame sets its default, a click on
 * the checkbox changes it and LoadData shows it. One template serves both decrees, told apart by
 * the page base and a flag.
 */
#include "Fradkoiwbevestiging.h"

#include "Dkoiwbevestigingregels.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Adds the node and, by recursion, its children under the given item, which owns them. Only the
// first bar splits the text: "a|b|c" gives "a" and "b|c", and a text without a bar fills the first
// column alone.
void VoegToe(QTreeWidgetItem* ouder, const Dkoiwbevestigingregels::TKnoop& knoop)
{
    const qsizetype streep = knoop.Tekst.indexOf(u'|');
    auto* item = new QTreeWidgetItem(ouder);
    item->setText(0, streep < 0 ? knoop.Tekst : knoop.Tekst.left(streep));
    if (streep >= 0)
        item->setText(1, knoop.Tekst.mid(streep + 1));
    for (const Dkoiwbevestigingregels::TKnoop& kind : knoop.Kinderen)
        VoegToe(item, kind);
}

} // namespace

template <class B>
TDKOBevestigingsBase<B>::TDKOBevestigingsBase(bool nieuwDecreet, QWidget* parent)
    : B(parent), FNieuwDecreet(nieuwDecreet)
{
    auto* layout = new QVBoxLayout(this->Inhoud);
    TSConfirm = new QTreeWidget(this->Inhoud);
    TSConfirm->setObjectName(S("TSConfirm"));
    TSConfirm->setColumnCount(2);
    // Not a dataset: the texts of the enrolment model.
    TSConfirm->setHeaderLabels({S("Item"), S("Details")});
    TSConfirm->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(TSConfirm, 1);
    CBInschrijfingsfiche = new QCheckBox(S("Afdrukken Inschrijvingsfiche"), this->Inhoud);
    CBInschrijfingsfiche->setObjectName(S("CBInschrijfingsfiche"));
    layout->addWidget(CBInschrijfingsfiche);
    // The click stores the choice at once, so the page needs no SaveData of its own for it.
    QObject::connect(CBInschrijfingsfiche, &QCheckBox::clicked, this,
                     TQumoForm::Guarded([this] { this->FPrint = CBInschrijfingsfiche->isChecked(); }));
}

template <class B>
TDKOBevestigingsBase<B>::~TDKOBevestigingsBase() = default;

template <class B>
void TDKOBevestigingsBase<B>::GetNextCaption(QString& text)
{
    text = S("Uitvoeren");
}

template <class B>
void TDKOBevestigingsBase<B>::InitFrame()
{
    B::InitFrame();
    this->FPrint = this->FStandaardPrint;
}

template <class B>
void TDKOBevestigingsBase<B>::LoadData()
{
    B::LoadData();
    // A page can be loaded again after earlier steps changed, so the old tree has to go first or
    // the roots would appear twice.
    TSConfirm->clear();
    QList<const TDKOLeerling*> leerlingen;
    // A single current pupil goes before the list of all pupils; with neither, the tree is built
    // from an empty list.
    if (this->FLeerling)
        leerlingen << this->FLeerling;
    else if (this->FAlleLeerlingen)
        for (int i = 0; i < this->FAlleLeerlingen->Count(); ++i)
            leerlingen << this->FAlleLeerlingen->GetLeerling(i);
    for (const Dkoiwbevestigingregels::TKnoop& root :
         Dkoiwbevestigingregels::Boom(leerlingen, this->FInschrijving, FNieuwDecreet)) {
        VoegToe(TSConfirm->invisibleRootItem(), root);
        // The root just added is the last top-level item. It can be expanded only once it is in
        // the tree; its deeper levels stay closed.
        TSConfirm->topLevelItem(TSConfirm->topLevelItemCount() - 1)->setExpanded(true);
    }
    CBInschrijfingsfiche->setChecked(this->FPrint);
}

// The template's members are defined in this source file and the header declares both instances
// extern, so a further page base needs its own instantiation here.
template class TDKOBevestigingsBase<TDKOInschrijvingNDFrame>;
template class TDKOBevestigingsBase<TDKOInschrijvingFrame>;

// The flag has to agree with the page base, because Boom receives only the flag: true goes with
// TDKOInschrijvingNDFrame, false with TDKOInschrijvingFrame.
TDKOBevestigingsNDFrame::TDKOBevestigingsNDFrame(QWidget* parent) : TDKOBevestigingsBase(true, parent) {}
TDKOBevestigingsNDFrame::~TDKOBevestigingsNDFrame() = default;

TDKOBevestigingsFrame::TDKOBevestigingsFrame(QWidget* parent) : TDKOBevestigingsBase(false, parent) {}
TDKOBevestigingsFrame::~TDKOBevestigingsFrame() = default;
