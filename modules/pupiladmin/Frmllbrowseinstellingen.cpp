/*
 * Builds four browsers of institutions on one shared base form, TBrowseInstellingenForm. The work
 * happens in the constructors, which set the caption and group and, for the pupil-file and
 * register-number browsers, add links to further screens. The two help-screen browsers add no
 * links and differ from each other in their caption alone.
 */
#include "Frmllbrowseinstellingen.h"

TLLBrowseInstellingenForm::TLLBrowseInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(QStringLiteral("LL Steekkaart Overzicht instellingen"));
    SetGroup(QStringLiteral("Instelling"));
    SetHelpContext(800101);
    // The target screen is given by class name as a string, so the compiler doesn't notice when a
    // screen class is renamed; the string has to be changed along with it.
    AddFormLink(QStringLiteral("Leerlingen steekkaarten"), QStringLiteral("Leerlingen steekkaarten"),
                QStringLiteral("TBrowseLeerlingForm"), true);
    AddFormLink(QStringLiteral("Vestigingsplaatsen"), QStringLiteral("Vestigingsplaatsen"),
                QStringLiteral("TLLBrowseVestigingsPlaatsForm"));
    AddFormLink(QStringLiteral("Klassen"), QStringLiteral("Klassen"), QStringLiteral("TLLBrowseKlassenForm"));
    AddFormLink(QStringLiteral("Vakkenpakketten"), QStringLiteral("Vakkenpakketten"),
                QStringLiteral("TLLBrowseVakkenPakketForm"));
    SetSaveOnPrint(true);
    ShowLinkBar();
}

TLLBrowseInstellingenForm::~TLLBrowseInstellingenForm() = default;

namespace {

// Shared by both help-screen browsers and the register-number browser, so a change here moves the
// three of them to another group together.
constexpr auto cHulpGroep = "Leerling Hulpschermen";

} // namespace

TLLHulpBrowseISForm::TLLHulpBrowseISForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(QStringLiteral("LL Hulpschermen Overzicht instellingen"));
    SetGroup(QString::fromLatin1(cHulpGroep));
}

TLLHulpBrowseISForm::~TLLHulpBrowseISForm() = default;

TLLHulpBrowseISBasisForm::TLLHulpBrowseISBasisForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(QStringLiteral("LL Hulpschermen Overzicht instellingen basisonderwijs"));
    SetGroup(QString::fromLatin1(cHulpGroep));
}

TLLHulpBrowseISBasisForm::~TLLHulpBrowseISBasisForm() = default;

TLLStamBrowseISForm::TLLStamBrowseISForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(QStringLiteral("LL Stamboek overzicht instellingen"));
    SetGroup(QString::fromLatin1(cHulpGroep));
    // Has to be added before FindFormLink asks for the same name, because the result is
    // dereferenced without a null check; change both strings together.
    AddFormLink(QStringLiteral("Toekennen Stamboeknummers"), QStringLiteral("Toekennen Stamboeknummers"),
                QStringLiteral("TStamboekToekennenForm"), true);
    // The grid opens it; it has no button of its own.
    FindFormLink(QStringLiteral("Toekennen Stamboeknummers"))->Hidden = true;
    AddFormLink(QStringLiteral("Controle stamboeknummers"), QStringLiteral("Controle stamboeknummers"),
                QStringLiteral("TStamboekControleForm"));
    AddFormLink(QStringLiteral("Stamboekregisters"), QStringLiteral("Stamboekregisters"),
                QStringLiteral("TStamboekForm"));
    AddFormLink(QStringLiteral("Stamboekregisters Internaat"), QStringLiteral("Stamboekregisters Internaat"),
                QStringLiteral("TStamboekInternaatForm"));
}

TLLStamBrowseISForm::~TLLStamBrowseISForm() = default;
