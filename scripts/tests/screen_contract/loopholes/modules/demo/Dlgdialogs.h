/*
 * Derives dialogs from Qt's own classes by a qualified name, an alias and the wizard class, and
 * creates more inside a form's method.
 */
#pragma once
#include "Frmbasis.h" // Fixture: dialogs past the program's dialog base.

class TGekwalificeerdDialog : public ::QDialog
{
};

using TDialoogBasis = QDialog;
class TAliasDialog : public TDialoogBasis
{
};

class TStappenWizard : public QWizard
{
};

class TLokaalForm : public TQumoDBForm
{
    void Vraag()
    {
        QDialog dialog(this);
        QMessageBox::warning(this, S("Let op"), S("Tekst"));
        auto* vraag = Named<QDialog>(S("DLVraag"), this);
    }
};
