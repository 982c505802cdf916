/*
 * Shows a block of text about certificates from other institutions, with an explanation above it
 * and a single OK button below. The dialog fetches nothing itself: the caller writes the text
 * through MVreemdeSB before showing it.
 */
#include "Dlgllvreemdestudiebewijzen.h"

#include "Dlgstudiebewijsdelen.h"

#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TLLVreemdeSBDialog::TLLVreemdeSBDialog(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Studiebewijzen uit Discimus"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    auto* uitleg = new QLabel(QStringLiteral("Dit is een overzicht van de studiebewijzen die deze leerling gekregen "
                                             "heeft in instellingen die niet in deze databank voorkomen. De gegevens "
                                             "werden opgehaald uit Discimus."),
                              this);
    uitleg->setObjectName(QStringLiteral("LUitleg"));
    uitleg->setWordWrap(true);
    FMVreemdeSB = Named<QPlainTextEdit>(QStringLiteral("MVreemdeSB"), this);
    // Read-only stops typing by the user but not setPlainText, so the caller can still fill the
    // memo.
    FMVreemdeSB->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(uitleg);
    layout->addWidget(FMVreemdeSB, 1);
    // The button row is built by the helper shared with the certificate dialogs; its one entry
    // ends the dialog with mrOk.
    layout->addLayout(
        Dlgstudiebewijsdelen::Knoppenrij(this, {{"BOK", QStringLiteral("OK"), [this] { SetModalResult(mrOk); }}}));
    resize(600, 400);
}

TLLVreemdeSBDialog::~TLLVreemdeSBDialog() = default;
