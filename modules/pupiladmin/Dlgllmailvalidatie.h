#pragma once
// Two small mail dialogs that other modules show: TLLMailValidatieForm lets
// the user write a remark on a validation (recipient, subject and body; the
// caller sends it when the result is OK) and TLLValidatieMailenNaarForm
// lets him choose its recipient among the ones offered.

#include "widgets/Qumoform.h"

#include <QStringList>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

class TLLMailValidatieForm : public TQumoForm
{
    QUMO_FORM_CLASS(TLLMailValidatieForm)
public:
    explicit TLLMailValidatieForm(QWidget* parent = nullptr);

    void setontvanger(const QString& text);
    void setonderwerp(const QString& text);
    void setbody(const QString& text);
    QString getontvanger() const;
    QString getonderwerp() const;
    QString getbody() const;
    // "&Stuur e-mail": enabled when recipient, subject and body are filled.
    QAction* AStuurEmail() const { return FStuur; }

private:
    void UpdateStuur();

    QLineEdit* FNaar = nullptr;
    QLineEdit* FOnderwerp = nullptr;
    QPlainTextEdit* FBody = nullptr;
    QAction* FStuur = nullptr;
};

class TLLValidatieMailenNaarForm : public TQumoForm
{
    QUMO_FORM_CLASS(TLLValidatieMailenNaarForm)
public:
    explicit TLLValidatieMailenNaarForm(QWidget* parent = nullptr);

    // One radio item per text, in list order.
    void setontvangers(const QStringList& ontvangers);
    // The caption of the chosen item; empty when none is chosen.
    QString getontvanger() const;
    // Do nothing.
    QStringList getontvangers() const { return {}; }
    void setontvanger(const QString&) {}

private:
    QGroupBox* FOntvangers = nullptr;
    QVBoxLayout* FRadios = nullptr;
    QButtonGroup* FGroep = nullptr;
};
