/*
 * Builds one row widget with a year edit and a month edit, each bound to its own field of the
 * given data source, and hands both edits back through the reference parameters so that the screen
 * can reach them.
 */
#include "documents/Documentperiode.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QHBoxLayout>

namespace Documentperiode {

QWidget* Rij(QWidget* scherm, TDataSource* bron, const char* jaarVeld, const char* maandVeld,
             TQumoDBEdit*& jaar, TQumoDBEdit*& maand)
{
    jaar = Named<TQumoDBEdit>(S("EDJaar"), scherm);
    jaar->Bind(bron, S(jaarVeld));
    maand = Named<TQumoDBEdit>(S("EDMaand"), scherm);
    maand->Bind(bron, S(maandVeld));
    auto* periode = new QHBoxLayout;
    periode->setContentsMargins(0, 0, 0, 0);
    periode->addWidget(jaar);
    periode->addWidget(maand);
    auto* rij = new QWidget(scherm);
    rij->setLayout(periode);
    return rij;
}

} // namespace Documentperiode
