/*
 * Creates single input controls, each with an object name and a parent, and returns them for the
 * caller to lay out. Opzoeken ties a look-up to a dataset, and KeuzeMetOmschrijving builds on it
 * by adding a label that follows the choice. Nothing is kept here: the controls belong to the
 * parent widget, and the datasets stay the caller's.
 */
#include "criteria/Velden.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>

namespace Velden {

QLineEdit* Edit(QWidget* parent, const char* name, bool cijfers)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    // The pattern has to match the whole text: "12" passes, "12a" is refused, and an empty field
    // is allowed.
    if (cijfers)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(S("\\d*")), edit));
    return edit;
}

QPushButton* Knop(QWidget* parent, const char* name, const char* caption)
{
    auto* knop = Named<QPushButton>(S(name), S(caption), parent);
    return knop;
}

QDateEdit* Datum(QWidget* parent, const char* name)
{
    auto* edit = Named<QDateEdit>(S(name), parent);
    edit->setDisplayFormat(S("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

QComboBox* Keuze(QWidget* parent, const char* name, const QStringList& items, int index)
{
    auto* combo = Named<QComboBox>(S(name), parent);
    combo->addItems(items);
    combo->setCurrentIndex(index);
    return combo;
}

// Adding the two controls to the layout makes the new row widget their parent, whatever parent
// they were created with.
QWidget* Paar(QWidget* parent, QWidget* links, QWidget* rechts)
{
    auto* rij = new QWidget(parent);
    auto* layout = new QHBoxLayout(rij);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(links);
    layout->addWidget(rechts, 1);
    return rij;
}

TQumoLookupEdit* Opzoeken(QWidget* parent, const char* naam, TQumoClientDataSet* lijst, const char* id,
                          const char* code, const char* fiche)
{
    auto* keuze = Named<TQumoLookupEdit>(S(naam), parent);
    keuze->SetLookupDataSet(lijst, S(id), S(code));
    // The first character is tested, so "" means no record screen; a null pointer may not be
    // passed.
    if (*fiche)
        keuze->SetRecordForm(S(fiche));
    return keuze;
}

std::pair<TQumoLookupEdit*, QLabel*> KeuzeMetOmschrijving(QWidget* parent, const char* naam, const char* labelNaam,
                                                          TQumoClientDataSet* lijst, const char* id, const char* code,
                                                          const char* omschrijving, const char* fiche)
{
    TQumoLookupEdit* keuze = Opzoeken(parent, naam, lijst, id, code, fiche);
    auto* label = Named<QLabel>(S(labelNaam), parent);
    const QString idVeld = S(id);
    const QString omschrijvingVeld = S(omschrijving);
    // The field names are kept as QString copies for later calls. LocateID moves the cursor of
    // `lijst`, so other users of that dataset see its current row change. Assigning OnChange again
    // on the returned look-up replaces this handler, and the label then no longer follows the
    // choice.
    keuze->OnChange = [keuze, label, lijst, idVeld, omschrijvingVeld] {
        label->setText(keuze->GetLookupID() != -1 && lijst->Active() && lijst->LocateID(keuze->GetLookupID(), idVeld)
                           ? lijst->FieldByName(omschrijvingVeld)->AsString()
                           : QString());
    };
    return {keuze, label};
}

} // namespace Velden
