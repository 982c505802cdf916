#include "Frmsearchleerlingfiche.h"

TSearchLeerlingFicheForm::TSearchLeerlingFicheForm(QWidget* parent) : TLeerlingFicheForm(parent)
{
    SetCaption(QStringLiteral("Zoeken Leerling Fiche"));
    SetDefaultBrowserForm(QString());
    // The card's links, on its own data source, to the search variants.
    FindFormLink(QStringLiteral("Identiteitskaart lezen"))->FormClassName = QStringLiteral("TSearchLLIDCardForm");
    FindFormLink(QStringLiteral("Beheer ID kaarten"))->FormClassName = QStringLiteral("TSearchLLCardDefForm");
    FindFormLink(QStringLiteral("Gebruikers"))->FormClassName = QStringLiteral("TSearchLeerlingGebruikersForm");
}
