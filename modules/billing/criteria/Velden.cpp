#include "criteria/Velden.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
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
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(S(name));
    if (cijfers)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(S("\\d*")), edit));
    return edit;
}

QPushButton* Knop(QWidget* parent, const char* name, const char* caption)
{
    auto* knop = new QPushButton(S(caption), parent);
    knop->setObjectName(S(name));
    return knop;
}

QDateEdit* Datum(QWidget* parent, const char* name)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(S(name));
    edit->setDisplayFormat(S("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

QComboBox* Keuze(QWidget* parent, const char* name, const QStringList& items, int index)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(S(name));
    combo->addItems(items);
    combo->setCurrentIndex(index);
    return combo;
}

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
    auto* keuze = new TQumoLookupEdit(parent);
    keuze->setObjectName(S(naam));
    keuze->SetLookupDataSet(lijst, S(id), S(code));
    if (*fiche)
        keuze->SetRecordForm(S(fiche));
    return keuze;
}

std::pair<TQumoLookupEdit*, QLabel*> KeuzeMetOmschrijving(QWidget* parent, const char* naam, const char* labelNaam,
                                                          TQumoClientDataSet* lijst, const char* id, const char* code,
                                                          const char* omschrijving, const char* fiche)
{
    TQumoLookupEdit* keuze = Opzoeken(parent, naam, lijst, id, code, fiche);
    auto* label = new QLabel(parent);
    label->setObjectName(S(labelNaam));
    const QString idVeld = S(id);
    const QString omschrijvingVeld = S(omschrijving);
    keuze->OnChange = [keuze, label, lijst, idVeld, omschrijvingVeld] {
        label->setText(keuze->GetLookupID() != -1 && lijst->Active() && lijst->LocateID(keuze->GetLookupID(), idVeld)
                           ? lijst->FieldByName(omschrijvingVeld)->AsString()
                           : QString());
    };
    return {keuze, label};
}

} // namespace Velden
